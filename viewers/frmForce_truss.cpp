// The axial window's truss display: members coloured by the sign of their
// force, with two arrowhead marks each.
#include <array>
#include <cmath>

#include "model/solver_binding.h"
#include "viewers/frmForce.h"

namespace {

constexpr int32_t kTensionColor = 0xFAFA00;      // RGB(0, 250, 250)
constexpr int32_t kCompressionColor = 0x0000FF;  // RGB(255, 0, 0)

// The six points of a member's two marks, by point number.
struct MarkPoints {
    std::array<double, 7> x{}, y{};
    void point(int p, double px, double py) {
        x[static_cast<size_t>(p)] = px;
        y[static_cast<size_t>(p)] = py;
    }
    double X(int p) const { return x[static_cast<size_t>(p)]; }
    double Y(int p) const { return y[static_cast<size_t>(p)]; }
    float fx(int p) const { return static_cast<float>(X(p)); }
    float fy(int p) const { return static_cast<float>(Y(p)); }
};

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
        MarkPoints f;
        f.point(1, x1 + dX / 4, y1 - dY / 4);
        f.point(4, x2 - dX / 4, y2 + dY / 4);
        // Tension heads point to the middle, compression heads to the nodes.
        const double sign = color == kTensionColor ? 1 : -1;
        f.point(2, f.X(1) + sign * (-dX / 8 + dY / 12), f.Y(1) + sign * (dX / 12 + dY / 8));
        f.point(3, f.X(2) + sign * (-dY / 6), f.Y(2) + sign * (-dX / 6));
        f.point(5, f.X(4) + sign * (dX / 8 - dY / 12), f.Y(4) + sign * (-dY / 8 - dX / 12));
        f.point(6, f.X(5) + sign * (dY / 6), f.Y(5) + sign * (dX / 6));
        bool drawable = true;
        for (int p = 1; p <= 6; ++p) drawable = drawable && std::isfinite(f.fx(p)) && std::isfinite(f.fy(p));
        if (!drawable) continue;

        linOriginal[k].setBorderColor(color);
        const int from[4] = {1, 1, 4, 4}, to[4] = {2, 3, 5, 6};
        for (int m = 1; m <= 4; ++m) {
            LineObject& line = linDefl[base + m];
            line.setBorderColor(color);
            line.setBorderWidth(2);
            line.setLine(f.fx(from[m - 1]), f.fy(from[m - 1]), f.fx(to[m - 1]), f.fy(to[m - 1]));
            line.setVisible(true);
        }
    }
}
