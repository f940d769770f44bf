// The two diagram passes of the force windows: the extremes and ordinate
// scales, then the diagram lines along every member.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/number_format.h"
#include "platform/qt_platform.h"
#include "model/solver_binding.h"
#include "viewers/frmForce.h"

namespace {

// Turns the solver's member forces into the diagram lines of a force window, in two passes that
// share their state through Store. ComputeForceDiagram runs the solver's diagram call member by
// member, gathers the extremes and stores the ordinate scales. DrawForceDiagram reads one of those
// scales, so it has to run second, and it repeats the solver calls because the diagram arrays hold
// one member at a time. Both passes skip a member without usable results and go on with the next.
struct Point {
    float x, y;
};

bool finite(const Point& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// -1 passes besides the numbers in range; 0 fails. With NumberedDofCount 12 and TotalDof 15,
// equation 12 passes and 13 does not.
bool numbered(int32_t equation) {
    return equation == -1 || (equation >= 1 && equation <= Store.NumberedDofCount && equation <= Store.TotalDof);
}

}  // namespace

// Checks nothing itself: the caller must know that k and both its node numbers are valid. Nodes at
// (0, 0) and (3, 4) with S = 10 give DX 30, DY 40 and length 50. The next call overwrites the
// values.
void SetMemberScratch(int k, double S) {
    const NodeRecord& A = Store.Nodes[Store.Elements[k].Node[0]];
    const NodeRecord& B = Store.Nodes[Store.Elements[k].Node[1]];
    Store.ElementX1 = S * A.Coord[0];
    Store.ElementY1 = S * A.Coord[1];
    Store.ElementX2 = S * B.Coord[0];
    Store.ElementY2 = S * B.Coord[1];
    Store.ElementDX = Store.ElementX2 - Store.ElementX1;
    Store.ElementDY = Store.ElementY2 - Store.ElementY1;
    Store.ElementLength = std::sqrt(Store.ElementDY * Store.ElementDY + Store.ElementDX * Store.ElementDX);
}

// One point more than there are divisions, so 2 to 21 whatever Divisions holds.
int ForceWindow::points() const { return std::clamp(Store.Divisions, 1, 20) + 1; }

bool ForceWindow::member_has_results(int e) const {
    const ElementRecord& el = Store.Elements[e];
    const int a = el.Node[0], b = el.Node[1];
    // Must come before the coordinates are read, since the node numbers index Store.Nodes.
    if (a < 1 || a > Store.NodeCount || b < 1 || b > Store.NodeCount) return false;
    const double* p = Store.Nodes[a].Coord;
    const double* q = Store.Nodes[b].Coord;
    if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(q[0]) || !std::isfinite(q[1])) return false;
    if (p[0] == q[0] && p[1] == q[1]) return false;
    // A member added after the run has no equations; the solver would read
    // its displacements outside the result vector.
    for (int j = 0; j < 6; ++j)
        if (!numbered(el.EquationNo[j])) return false;
    return true;
}

bool ForceWindow::diagram_finite() const {
    for (int j = 1; j <= points(); ++j)
        if (!std::isfinite(Store.DiagramValues(1, j)) || !std::isfinite(Store.DiagramStations[j])) return false;
    return true;
}

void ForceWindow::ComputeForceDiagram(const NodeBox& box) {
    StructureMaxValue = 0;
    StructureMinValue = 0;
    Store.DiagramMax = 0;
    Store.DiagramKind = design_.kind;
    for (int i = 1; i <= Store.ElementCount; ++i) {
        if (!member_has_results(i)) continue;
        Store.DiagramElement = i;
        // A failed call ends the pass, but the extremes gathered so far still set the scale below.
        if (!CallDiagram(Store)) break;
        if (!diagram_finite()) continue;
        Store.LoopI = i;
        UpdateStructureExtremes();
        // The scale needs the largest magnitude, so the sign and the member's Orientation play no
        // part here.
        for (int j = 1; j <= points(); ++j)
            Store.DiagramMax = std::max(Store.DiagramMax, std::fabs(Store.DiagramValues(1, j)));
    }
    // Avoids a division by a vanishing maximum. With scale 0 every ordinate has no height and the
    // diagram falls onto the member line.
    if (Store.DiagramMax < 1e-10) {
        Store.*design_.diagramScale = 0;
        Store.*design_.elementDiagramScale = 0;
        return;
    }
    const double xRange = box.XRange(), yRange = box.YRange();
    // The largest ordinate becomes 350 / 15, about 23 pixels, for a wide structure and 250 / 15,
    // about 17, otherwise. The pane scale below gives it 169 / 5, about 34.
    Store.*design_.diagramScale = (xRange > yRange ? 350 : 250) / (15 * Store.DiagramMax);
    Store.*design_.elementDiagramScale = 169 / (5 * Store.DiagramMax);
    lblPos->setText(Q(ScientificNumber(StructureMaxValue)));
    lblNeg->setText(Q(ScientificNumber(StructureMinValue)));
}

// Works on the member in Store.LoopI and on the values of the last diagram call, which must belong
// together. Both extremes start at 0, so a structure with values 2 to 7 keeps 0 as its minimum.
void ForceWindow::UpdateStructureExtremes() {
    const int i = Store.LoopI;
    for (int j = 1; j <= points(); ++j) {
        const double v = Store.Elements[i].Orientation * Store.DiagramValues(1, j);
        if (v > StructureMaxValue && v >= 0) StructureMaxValue = v;
        if (v < StructureMinValue && v <= 0) StructureMinValue = v;
    }
}

void ForceWindow::DrawForceDiagram() {
    const double S = Store.*design_.viewScale, Ox = Store.*design_.viewOriginX, Oy = Store.*design_.viewOriginY;
    const double D = Store.*design_.diagramScale;
    const int n = points();
    const int divisions = n - 1;
    Store.DiagramKind = design_.kind;
    bool solverThere = true;
    for (int k = 1; k <= Store.ElementCount; ++k) {
        for (int m = 1; m <= divisions + 2; ++m) linDefl.Load(DiagramLineIndex(k, m, divisions));
        if (!solverThere || !member_has_results(k)) continue;
        Store.DiagramElement = k;
        if (!CallDiagram(Store)) {
            // The loop goes on without the solver, only to load the lines of the remaining
            // members.
            solverThere = false;
            continue;
        }
        if (!diagram_finite()) continue;

        SetMemberScratch(k, S);
        const double L = Store.ElementLength, dX = Store.ElementDX, dY = Store.ElementDY;
        // Guards the divisions by L; written this way round it also stops a NaN length.
        if (!(L > 0)) continue;

        // Point at distance s from node 1, moved by the ordinate of v: D * v
        // pixels to the left of the member's direction in model axes.
        auto at = [&](double s, double v) {
            // Scene y grows downwards, hence the minus signs. For dX = L = 100, dY = 0, D = 2 and
            // v = 5 the point moves 10 pixels up. The station s is in model units, so S turns it
            // into pixels.
            return Point{static_cast<float>(Ox + Store.ElementX1 + S * dX * s / L - dY * D * v / L),
                         static_cast<float>(Oy - Store.ElementY1 - S * dY * s / L - dX * D * v / L)};
        };
        const Point end1{static_cast<float>(Ox + Store.ElementX1), static_cast<float>(Oy - Store.ElementY1)};
        const Point end2{static_cast<float>(Ox + Store.ElementX2), static_cast<float>(Oy - Store.ElementY2)};
        const double v1 = Store.DiagramValues(1, 1), vn = Store.DiagramValues(1, n);
        const Point tip1{static_cast<float>(end1.x - dY * D * v1 / L), static_cast<float>(end1.y - dX * D * v1 / L)};
        const Point tip2{static_cast<float>(end2.x - dY * D * vn / L), static_cast<float>(end2.y - dX * D * vn / L)};

        std::vector<Point> chain;
        chain.reserve(static_cast<size_t>(n));
        for (int j = 1; j <= n; ++j) chain.push_back(at(Store.DiagramStations[j], Store.DiagramValues(1, j)));
        // Tested after the narrowing to float, on the very values setLine gets, and before any
        // line of the member is touched, so a diagram is never half drawn.
        const bool drawable = finite(end1) && finite(end2) && finite(tip1) && finite(tip2) &&
                              std::all_of(chain.begin(), chain.end(), [](const Point& p) { return finite(p); });
        if (!drawable) continue;

        for (int j = 1; j <= divisions; ++j) {
            LineObject& join = linDefl[DiagramLineIndex(k, j + 2, divisions)];
            const Point& p = chain[static_cast<size_t>(j - 1)];
            const Point& q = chain[static_cast<size_t>(j)];
            join.setLine(p.x, p.y, q.x, q.y);
            join.setVisible(true);
        }
        LineObject& start = linDefl[DiagramLineIndex(k, 1, divisions)];
        start.setLine(end1.x, end1.y, tip1.x, tip1.y);
        LineObject& finish = linDefl[DiagramLineIndex(k, 2, divisions)];
        finish.setLine(end2.x, end2.y, tip2.x, tip2.y);
        start.setVisible(true);
        finish.setVisible(true);
    }
}
