// The axial window's truss display: members coloured by the sign of their
// force, with two arrowhead marks each.
#include <cmath>

#include "model/solver_binding.h"
#include "viewers/frmForce.h"

namespace {

constexpr int32_t kTensionColor = 0xFAFA00;      // RGB(0, 250, 250)
constexpr int32_t kCompressionColor = 0x0000FF;  // RGB(255, 0, 0)

void point(int p, double x, double y) {
    Store.FigurePoints(1, p) = x;
    Store.FigurePoints(2, p) = y;
}

double X(int p) { return Store.FigurePoints(1, p); }
double Y(int p) { return Store.FigurePoints(2, p); }

float fx(int p) { return static_cast<float>(Store.FigurePoints(1, p)); }
float fy(int p) { return static_cast<float>(Store.FigurePoints(2, p)); }

}  // namespace

void ForceWindow::DrawTrussForces() {
    const double S = Store.*design_.viewScale, Ox = Store.*design_.viewOriginX, Oy = Store.*design_.viewOriginY;
    Store.DiagramKind = 1;
    bool solverThere = true;
    for (int k = 1; k <= Store.ElementCount; ++k) {
        Store.LoopK = k;
        const int base = TrussMarkIndex(k, 1) - 1;
        for (int m = 1; m <= 4; ++m) linDefl.Load(base + m);
        // A member the solver has nothing for shows no force, like one
        // whose force is 0: a zero-length member has no direction to mark.
        if (!solverThere || !member_has_results(k)) continue;

        SetMemberScratch(k, S);
        Store.DiagramElement = k;
        if (!CallDiagram(Store)) {
            solverThere = false;
            continue;
        }
        if (!diagram_finite()) continue;
        const double N = Store.Elements[k].Orientation * Store.DiagramValues(1, 1);
        int32_t color;
        if (N > 1e-10) color = kTensionColor;
        else if (N < -1e-10) color = kCompressionColor;
        else continue;

        const double dX = Store.ElementDX, dY = Store.ElementDY;
        const double x1 = Ox + Store.ElementX1, y1 = Oy - Store.ElementY1;
        const double x2 = Ox + Store.ElementX2, y2 = Oy - Store.ElementY2;
        point(1, x1 + dX / 4, y1 - dY / 4);
        point(4, x2 - dX / 4, y2 + dY / 4);
        // Tension heads point to the middle, compression heads to the nodes.
        const double sign = color == kTensionColor ? 1 : -1;
        point(2, X(1) + sign * (-dX / 8 + dY / 12), Y(1) + sign * (dX / 12 + dY / 8));
        point(3, X(2) + sign * (-dY / 6), Y(2) + sign * (-dX / 6));
        point(5, X(4) + sign * (dX / 8 - dY / 12), Y(4) + sign * (-dY / 8 - dX / 12));
        point(6, X(5) + sign * (dY / 6), Y(5) + sign * (dX / 6));
        bool drawable = true;
        for (int p = 1; p <= 6; ++p) drawable = drawable && std::isfinite(fx(p)) && std::isfinite(fy(p));
        if (!drawable) continue;

        linOriginal[k].setBorderColor(color);
        const int from[4] = {1, 1, 4, 4}, to[4] = {2, 3, 5, 6};
        for (int m = 1; m <= 4; ++m) {
            LineObject& line = linDefl[base + m];
            line.setBorderColor(color);
            line.setBorderWidth(2);
            line.setLine(fx(from[m - 1]), fy(from[m - 1]), fx(to[m - 1]), fy(to[m - 1]));
            line.setVisible(true);
        }
    }
}
