// The member pane of the force windows: one member fitted alone, its
// diagram and its extremes.
#include <cmath>
#include <vector>

#include "platform/number_format.h"
#include "platform/qt_platform.h"
#include "model/solver_binding.h"
#include "viewers/frmForce.h"

namespace {

// Coordinates are held as float, the type setLine is given, so the finite test below sees the very
// numbers that would be drawn.
struct Point {
    float x, y;
};

bool finite(const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

}  // namespace

void ForceWindow::clear_member_pane() {
    for (int i = 1; i < linIndiOri->slots(); ++i)
        if (linIndiOri->isLoaded(i)) (*linIndiOri)[i].setVisible(false);
    for (int m = 1; m <= 22; ++m) (*linIndiDef)[m].setVisible(false);
    lblMaxPo->clear();
    lblMinPo->clear();
}

void ForceWindow::ShowMemberDiagram() {
    const int i = Store.LoopI;
    // The line stands in for the pane's template line, which never shows;
    // it exists once the window has drawn its results.
    if (!linIndiOri->isLoaded(1)) return;
    // A member the solver has nothing for, a zero-length one included,
    // leaves the pane empty rather than showing the previous member.
    if (i < 1 || i > Store.ElementCount || !member_has_results(i)) {
        clear_member_pane();
        return;
    }
    // CallDiagram gets only the Store, so the kind and the member have to be in place before the
    // call. Its results are read back from DiagramStations and DiagramValues.
    Store.DiagramKind = design_.kind;
    Store.DiagramElement = i;
    if (!CallDiagram(Store) || !diagram_finite()) {
        clear_member_pane();
        return;
    }
    // The fit writes the view scale and origin that are read just below, so it has to come before
    // them.
    FitMemberPane();
    ShowMemberExtremes();

    const double S = Store.ElementViewScale, Ox = Store.ElementViewOriginX, Oy = Store.ElementViewOriginY;
    const double E = Store.*design_.elementDiagramScale;
    const NodeRecord& A = Store.Nodes[Store.Elements[i].Node[0]];
    const NodeRecord& B = Store.Nodes[Store.Elements[i].Node[1]];
    LineObject& member = (*linIndiOri)[1];
    member.setLine(static_cast<float>(Ox + S * A.Coord[0]), static_cast<float>(Oy - S * A.Coord[1]),
                   static_cast<float>(Ox + S * B.Coord[0]), static_cast<float>(Oy - S * B.Coord[1]));
    member.setVisible(true);

    // The scratch fields hold ElementX1 to ElementY2 as pixel offsets from the origin. ElementDX
    // and ElementDY are used only divided by ElementLength, as direction cosines.
    SetMemberScratch(i, S);
    const double L = Store.ElementLength, dX = Store.ElementDX, dY = Store.ElementDY;

    const int n = points();
    const int divisions = n - 1;
    // Moves a point at right angles to the member by E * v pixels. With dX = L, dY = 0 and E * v =
    // 10 the point goes from y to y - 10, which is upwards because screen y grows downwards.
    auto offset_point = [&](double x, double y, double v) {
        return Point{static_cast<float>(x - dY * E * v / L), static_cast<float>(y - dX * E * v / L)};
    };
    std::vector<Point> chain;
    // Stations count from 1 and are distances from the node-1 end in model units, so S turns them
    // into pixels. Station j lands in chain[j - 1].
    for (int j = 1; j <= n; ++j) {
        const double s = Store.DiagramStations[j];
        chain.push_back(offset_point(Ox + Store.ElementX1 + S * dX * s / L, Oy - Store.ElementY1 - S * dY * s / L,
                                     Store.DiagramValues(1, j)));
    }
    const Point end1{static_cast<float>(Ox + Store.ElementX1), static_cast<float>(Oy - Store.ElementY1)};
    const Point end2{static_cast<float>(Ox + Store.ElementX2), static_cast<float>(Oy - Store.ElementY2)};
    const Point tip1 = offset_point(end1.x, end1.y, Store.DiagramValues(1, 1));
    const Point tip2 = offset_point(end2.x, end2.y, Store.DiagramValues(1, n));
    // Every point is tested before a diagram line is moved, so one bad value cannot leave half a
    // diagram on show.
    bool drawable = finite(end1) && finite(end2) && finite(tip1) && finite(tip2);
    for (const Point& p : chain) drawable = drawable && finite(p);
    for (int m = n + 2; m <= 22; ++m) (*linIndiDef)[m].setVisible(false);
    if (!drawable) {
        // Only the diagram goes here; the member line and the two extremes set above stay visible.
        for (int m = 1; m <= n + 1; ++m) (*linIndiDef)[m].setVisible(false);
        return;
    }
    for (int j = 1; j <= divisions; ++j) {
        LineObject& join = (*linIndiDef)[j + 2];
        join.setLine(chain[static_cast<size_t>(j - 1)].x, chain[static_cast<size_t>(j - 1)].y,
                     chain[static_cast<size_t>(j)].x, chain[static_cast<size_t>(j)].y);
        join.setVisible(true);
    }
    (*linIndiDef)[1].setLine(end1.x, end1.y, tip1.x, tip1.y);
    (*linIndiDef)[2].setLine(end2.x, end2.y, tip2.x, tip2.y);
    (*linIndiDef)[1].setVisible(true);
    (*linIndiDef)[2].setVisible(true);
}

// Centres the member on (84.5, 84.5). For a member from (0, 0) to (4, 3) the scale is 120 / 4 = 30
// and the origin is (24.5, 129.5), which puts the ends at (24.5, 129.5) and (144.5, 39.5).
void ForceWindow::FitMemberPane() {
    const int i = Store.LoopI;
    const NodeRecord& A = Store.Nodes[Store.Elements[i].Node[0]];
    const NodeRecord& B = Store.Nodes[Store.Elements[i].Node[1]];
    // A one-member box: X1, Y1 its node-1 end, X2, Y2 its node-2 end.
    NodeBox box;
    box.X1 = A.Coord[0];
    box.Y1 = A.Coord[1];
    box.X2 = B.Coord[0];
    box.Y2 = B.Coord[1];
    // The ranges are signed by the node order, so their absolute values are compared.
    const double wide = std::fabs(box.XRange()), high = std::fabs(box.YRange());
    // The longer projection spans 120 px; the callers never fit a member of
    // zero length.
    Store.ElementViewScale = 120 / (wide > high ? wide : high);
    const double centreX = 84.5, centreY = 84.5;
    Store.ElementViewOriginX = centreX - Store.ElementViewScale * box.CentreX();
    Store.ElementViewOriginY = box.CentreY() * Store.ElementViewScale + centreY;
}

void ForceWindow::ShowMemberExtremes() {
    const int i = Store.LoopI;
    // The start values lie far outside on the wrong side, so the first ordinary value replaces
    // both. The two tests below are independent for that reason.
    Store.ElementMaxValue = -1e24;
    Store.ElementMinValue = 1e24;
    for (int j = 1; j <= points(); ++j) {
        // Orientation is applied to the printed numbers only; the curve is drawn from the raw
        // values. With an Orientation of -1, values 2 and -5 give a maximum of 5 and a minimum of
        // -2.
        const double v = Store.Elements[i].Orientation * Store.DiagramValues(1, j);
        if (v > Store.ElementMaxValue) Store.ElementMaxValue = v;
        if (v < Store.ElementMinValue) Store.ElementMinValue = v;
    }
    lblMaxPo->setText(Q(ScientificNumber(Store.ElementMaxValue)));
    lblMinPo->setText(Q(ScientificNumber(Store.ElementMinValue)));
}
