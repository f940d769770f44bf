#include "viewers/frmInfluence.h"

#include <cmath>

#include "app/ModelStore.h"
#include "viewers/diagram_call.h"
#include "viewers/view_fit.h"

frmInfluence::frmInfluence() : DeformedShapeWindow(ResultFrameLayout{8295, 6015, 7995, 5655, 285, 345, 0}, false) {
    setObjectName("frmInfluence");
    setWindowTitle("Varkel  영향선");
    setWindowFlag(Qt::Tool, true);
}

void frmInfluence::Form_Load() {
    if (Store.AnalysisType != 2 || Store.AnalysisDone != 1) return;
    Store.OpenWindows(7) = 1;

    const DisplaySettings& c = Store.Current;
    for (LineObject* t : {&linDefl.tmpl(), &linSupp1.tmpl(), &linSpring1.tmpl()}) t->setBorderColor(c.DeformedShapeColor);
    shpSpring1.tmpl().setBorderColor(c.DeformedShapeColor);
    shpRoll1.tmpl().setFillColor(c.DeformedShapeColor);
    shpOrgNode.tmpl().setFillColor(c.DeformedStructureColor);
    linOriginal.tmpl().setBorderColor(c.DeformedStructureColor);
    linSupp.tmpl().setBorderColor(c.SupportColor);
    linSpring.tmpl().setBorderColor(c.SupportColor);
    shpSpring.tmpl().setBorderColor(c.SupportColor);
    shpRoll.tmpl().setFillColor(c.SupportColor);
    linDefl.tmpl().setBorderWidth(c.DeformedShapeLineWidth);
    linOriginal.tmpl().setBorderWidth(c.DeformedStructureLineWidth);

    DrawInfluenceView();
}

void frmInfluence::DrawInfluenceView() {
    FitInfluenceView();
    ComputeDeflectionRatio();
    DrawOriginalStructureAndNodes();
    DrawInfluenceLine();
}

void frmInfluence::FitInfluenceView() {
    const double W = picMove->width(), H = picMove->height();
    FitRule rule;
    rule.numerator = 0.65;
    rule.denominator = 1;
    FitStructureView(Store, W, H, rule);  // the node box and the centres
    const double xRange = Store.BoxX1 - Store.BoxX2, yRange = Store.BoxY1 - Store.BoxY2;
    // A single point sits on the centre at the scale of a unit extent.
    const double S = xRange > yRange ? 0.65 * W / xRange : 0.65 * H / (yRange > 0 ? yRange : 1);
    Store.DeformedViewScale = S;
    Store.DeformedViewOriginX = Store.PictureCentreX - S * Store.BoxCentreX;
    Store.DeformedViewOriginY = Store.PictureCentreY + S * Store.BoxCentreY;
}

DeformedShapeWindow::Factors frmInfluence::factors_of(int i) const {
    const double S = Store.DeformedViewScale, R = Store.DeflectionRatio;
    if (i != Store.Influence.Element || Store.Influence.Node != 0) return ratio_factors();
    const NodeRecord& A = Store.Nodes[Store.Elements[i].Node[0]];
    const NodeRecord& B = Store.Nodes[Store.Elements[i].Node[1]];
    const double dX = B.Coord[0] - A.Coord[0], dY = B.Coord[1] - A.Coord[1];
    if (std::fabs(dY) < 1e-5) return {S, 0, 0, R};
    if (std::fabs(dX) < 1e-5) return {R, 0, 0, S};
    // An inclined member: (dx, dy) split into its along- and across-axis
    // parts, the first at the structure's scale, the second at the ratio.
    const double L = std::hypot(dX, dY), cx = dX / L, cy = dY / L;
    return {S * cx * cx + R * cy * cy, (S - R) * cx * cy, (S - R) * cx * cy, S * cy * cy + R * cx * cx};
}

void frmInfluence::DrawInfluenceLine() {
    Store.DiagramKind = 4;
    const int div = divisions();
    bool solverThere = true;
    for (int i = 1; i <= Store.ElementCount; ++i) {
        for (int j = 1; j <= div; ++j) linDefl.Load(SegmentIndex(i, j, div));
        if (!solverThere || !member_has_results(i)) continue;
        Store.DiagramElement = i;
        if (!CallDiagram(Store)) {
            solverThere = false;
            continue;
        }
        if (values_finite()) place_member_curve(i, factors_of(i), true);
    }
}

void frmInfluence::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)UnloadMode;
    Cancel = 0;
    Store.OpenWindows(7) = 0;
    Store.ActiveWindowName.clear();
}
