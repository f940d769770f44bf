/*
 * Shows the influence line by drawing each member's solver curve as a deformed shape over the
 * undeformed structure. Loading goes on only after a finished influence analysis, then fits the
 * view, derives the deflection ratio from the fitted box, and draws the structure before the line.
 * The scale, origin and ratio pass between these steps through the Store, so their order matters.
 * The per-member factors let one member be drawn with different scales along and across its axis.
 */
#include "viewers/frmInfluence.h"

#include <cmath>

#include "model/ModelStore.h"
#include "model/solver_binding.h"
#include "viewers/view_fit.h"

frmInfluence::frmInfluence() : DeformedShapeWindow(ResultFrameLayout{8295, 6015, 7995, 5655, 285, 345, 0}, false) {
    setObjectName("frmInfluence");
    setWindowTitle("Varkel  영향선");
    setWindowFlag(Qt::Tool, true);
    printing::ResultWindowObjects objects = PrintObjects(false);
    objects.shpOrgNode = &shpOrgNode;
    HandOverObjects(printing::ResultKind::Influence, objects);
}

void frmInfluence::Form_Load() {
    if (Store.AnalysisType != AnalysisInfluence || Store.AnalysisDone != 1) return;
    Store.OpenWindows(7) = 1;

    apply_templates(Store.Current.SupportColor, Store.Current.DeformedShapeColor);
    DrawInfluenceView();
}

void frmInfluence::DrawInfluenceView() {
    const ViewTransform fit = FitInfluenceView();
    ComputeDeflectionRatio(fit.Box);
    DrawOriginalStructureAndNodes();
    DrawInfluenceLine();
}

ViewTransform frmInfluence::FitInfluenceView() {
    const double W = picMove->width(), H = picMove->height();
    FitRule rule;
    rule.numerator = 0.65;
    rule.denominator = 1;
    // Only the box and the picture centres of this result are used. The scale is worked out again
    // below, so a caller must read it from the Store and not from the returned transform.
    const ViewTransform fit = FitStructureView(Store, W, H, rule);  // the node box and the centres
    const double xRange = fit.Box.XRange(), yRange = fit.Box.YRange();
    // A single point sits on the centre at the scale of a unit extent.
    const double S = xRange > yRange ? 0.65 * W / xRange : 0.65 * H / (yRange > 0 ? yRange : 1);
    Store.DeformedViewScale = S;
    Store.DeformedViewOriginX = fit.PictureCentreX - S * fit.Box.CentreX();
    Store.DeformedViewOriginY = fit.PictureCentreY + S * fit.Box.CentreY();
    return fit;
}

DeformedShapeWindow::Factors frmInfluence::factors_of(int i) const {
    const double S = Store.DeformedViewScale, R = Store.DeflectionRatio;
    // A non-zero Node means the load point is at a node, so no member needs the split.
    if (i != Store.Influence.Element || Store.Influence.Node != 0) return ratio_factors();
    const NodeRecord& A = Store.Nodes[Store.Elements[i].Node[0]];
    const NodeRecord& B = Store.Nodes[Store.Elements[i].Node[1]];
    const double dX = B.Coord[0] - A.Coord[0], dY = B.Coord[1] - A.Coord[1];
    // A horizontal member has its axis along x, so x takes S and y takes R; the vertical case
    // below swaps them.
    if (std::fabs(dY) < 1e-5) return {S, 0, 0, R};
    if (std::fabs(dX) < 1e-5) return {R, 0, 0, S};
    // An inclined member: (dx, dy) split into its along- and across-axis
    // parts, the first at the structure's scale, the second at the ratio.
    const double L = std::hypot(dX, dY), cx = dX / L, cy = dY / L;
    // At 45 degrees with S = 20 and R = 100 this gives 60, -40, -40, 60. A displacement (1, 1)
    // along the axis becomes (20, 20), and (-1, 1) across it becomes (-100, 100).
    return {S * cx * cx + R * cy * cy, (S - R) * cx * cy, (S - R) * cx * cy, S * cy * cy + R * cx * cx};
}

void frmInfluence::DrawInfluenceLine() {
    // The kind must be set before draw_curves, which is handed CallDiagram to run.
    Store.DiagramKind = 4;
    draw_curves(CallDiagram, [this](int i) { return factors_of(i); }, true);
}

void frmInfluence::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)UnloadMode;
    // Closing is not refused, and the open mark set on loading is taken back.
    Cancel = 0;
    Store.OpenWindows(7) = 0;
    Store.ActiveWindowName.clear();
}
