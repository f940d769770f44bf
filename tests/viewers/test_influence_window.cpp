// The influence-line window: its own fit, the factors of the member that
// holds the unit-load point, the moment influence line of a beam against
// its triangle, and its opening and closing.
#include <gtest/gtest.h>

#include <QApplication>

#include <cmath>
#include <vector>

#include "model/ModelStore.h"
#include "support/message_script.h"
#include "viewers/analysed_model.h"
#include "viewers/frmInfluence.h"
#include "viewers/test_deflection_support.h"

using viewers_test::AnalysedModel;
using viewers_test::close_window;

namespace {

// Members along the chain of nodes, their equations as a run leaves them
// for restrained ones, influence results present.
void chain(AnalysedModel& m, const std::vector<std::pair<double, double>>& nodes) {
    for (auto [x, y] : nodes) m.node(x, y);
    for (int k = 1; k < Store.NodeCount; ++k) {
        const int e = m.member(k, k + 1, kBeam);
        for (int j = 0; j < 6; ++j) Store.Elements[e].EquationNo[j] = -1;
    }
    Store.AnalysisType = AnalysisInfluence;
    Store.AnalysisDone = 1;
}

// dx, dy of member e at point a.
double fake_dx(int e, int a) { return 0.01 * a * e; }
double fake_dy(int a) { return 0.02 * a; }

void fill_fake(ModelStore& s) {
    for (int a = 1; a <= 21; ++a) {
        s.DiagramValues(1, a) = fake_dx(s.DiagramElement, a);
        s.DiagramValues(2, a) = fake_dy(a);
    }
}

}  // namespace

TEST(InfluenceWindow, FitComparesTheExtentsOnly) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> nodes;
        double scale;
    } cases[] = {
        {"column by height", {{0, 0}, {0, 4}}, 0.65 * 377 / 4},
        {"beam by width", {{0, 0}, {10, 0}}, 0.65 * 533 / 10},
        {"equal extents by height", {{0, 0}, {4, 4}}, 0.65 * 377 / 4},
        // Taller than the picture's proportion, still wider than high.
        {"wide box by width", {{0, 0}, {10, 8}}, 0.65 * 533 / 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnalysedModel m;
        for (auto [x, y] : c.nodes) m.node(x, y);
        frmInfluence* w = forms::load<frmInfluence>();
        const ViewTransform fit = w->FitInfluenceView();
        EXPECT_DOUBLE_EQ(Store.DeformedViewScale, c.scale);
        EXPECT_DOUBLE_EQ(Store.DeformedViewOriginX, 266.5 - c.scale * fit.Box.CentreX());
        EXPECT_DOUBLE_EQ(Store.DeformedViewOriginY, 188.5 + c.scale * fit.Box.CentreY());
        close_window<frmInfluence>();
    }
}

TEST(InfluenceWindow, MemberHoldingThePointDrawsItsAxialPartAtTheStructuresScale) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> nodes;
        int element, node;  // Influence
    } cases[] = {
        {"point inside member 2 of a beam", {{0, 0}, {2, 0}, {4, 0}, {6, 0}}, 2, 0},
        {"point at a node", {{0, 0}, {2, 0}, {4, 0}, {6, 0}}, 2, 2},
        {"point inside a column", {{0, 0}, {0, 3}}, 1, 0},
        {"point inside an inclined member", {{0, 0}, {3, 4}, {6, 4}}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnalysedModel m;
        chain(m, c.nodes);
        Store.Influence.Element = c.element;
        Store.Influence.Node = c.node;
        viewers_test::SolverSeam seam(fill_fake);
        frmInfluence* w = forms::load<frmInfluence>();
        const int members = Store.ElementCount;
        EXPECT_EQ(viewers_test::diagram_calls(), 2 * members);
        ASSERT_EQ(w->linDefl.loadedCount(), 20 * members);
        const double S = Store.DeformedViewScale, R = Store.DeflectionRatio;
        ASSERT_GT(R, 0);
        for (int i = 1; i <= members; ++i) {
            const NodeRecord& A = Store.Nodes[Store.Elements[i].Node[0]];
            const NodeRecord& B = Store.Nodes[Store.Elements[i].Node[1]];
            const double dX = B.Coord[0] - A.Coord[0], dY = B.Coord[1] - A.Coord[1], L = std::hypot(dX, dY);
            const double cx = dX / L, cy = dY / L;
            const bool holds = i == c.element && c.node == 0;
            for (int j = 1; j <= 20; ++j) {
                const LineObject& seg = w->linDefl[(i - 1) * 20 + j];
                EXPECT_TRUE(seg.Visible());
                const double dx = fake_dx(i, j), dy = fake_dy(j);
                // Along the axis at S px per unit, across it at R.
                const double along = holds ? S : R;
                const double a = dx * cx + dy * cy, b = -dx * cy + dy * cx;
                const double ox = along * a * cx - R * b * cy, oy = along * a * cy + R * b * cx;
                const double bx = Store.DeformedViewOriginX + S * (A.Coord[0] + dX * (j - 1) / 20);
                const double by = Store.DeformedViewOriginY - S * (A.Coord[1] + dY * (j - 1) / 20);
                EXPECT_NEAR(seg.X1(), bx + ox, 1e-3) << i << " " << j;
                EXPECT_NEAR(seg.Y1(), by - oy, 1e-3) << i << " " << j;
            }
        }
        // No displaced symbols, the undisplaced ones in the support colour.
        EXPECT_EQ(w->linSupp1.loadedCount() + w->shpRoll1.loadedCount() + w->linSpring1.loadedCount(), 0);
        close_window<frmInfluence>();
    }
}

TEST(InfluenceWindow, MomentAtMidspanIsTheTriangle) {
    MessageScript script;
    AnalysedModel m;
    ASSERT_TRUE(viewers_test::read_example("beam-influence.vkl"));
    ASSERT_TRUE(viewers_test::run_analysis(Store.AnalysisType));
    EXPECT_EQ(Store.Influence.Element, 2);
    EXPECT_EQ(Store.Influence.Node, 0);
    viewers_test::SolverSeam calls;
    frmInfluence* w = forms::load<frmInfluence>();
    EXPECT_EQ(viewers_test::diagram_calls(), 2 * 3);
    EXPECT_EQ(Store.OpenWindows(7), 1);
    ASSERT_EQ(w->linDefl.loadedCount(), 60);

    // Moment at a = 3 of a span L = 6: eta(x) = x (L - a) / L left of the
    // point, a (L - x) / L right of it. Every drawn point lies on it at the
    // ratio; the member holding the point samples its two halves at their
    // own stations and says where, in model units along the member.
    const double L = 6, a = 3, S = Store.DeformedViewScale, Ox = Store.DeformedViewOriginX;
    const double Oy = Store.DeformedViewOriginY, R = Store.DeflectionRatio;
    EXPECT_NEAR(R * std::sqrt(Store.DiagramMax), 400.0 / 11, 1e-9);
    double sign = 0;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 20; ++j) {
            const LineObject& seg = w->linDefl[(i - 1) * 20 + j];
            const double base = 2.0 * (i - 1) + 2.0 * (j - 1) / 20;
            const double x = (seg.X1() - Ox) / S;
            if (i != 2) {
                EXPECT_NEAR(x, base, 1e-4) << i << " " << j;
            }
            EXPECT_NEAR(x, base, 0.15) << i << " " << j;
            const double eta = x <= a ? x * (L - a) / L : a * (L - x) / L;
            const double offset = Oy - seg.Y1();
            if (sign == 0 && std::fabs(offset) > 1) sign = offset > 0 ? 1 : -1;
            EXPECT_NEAR(sign * offset, R * eta, 0.01) << i << " " << j;
        }
    EXPECT_NE(sign, 0);
    // Node circles and the undisplaced supports, in their template colours.
    EXPECT_EQ(w->shpOrgNode.loadedCount(), 4);
    EXPECT_EQ(w->shpOrgNode[1].FillColor(), Store.Current.DeformedStructureColor);
    EXPECT_EQ(w->linSupp[1].BorderColor(), Store.Current.SupportColor);
    EXPECT_TRUE(w->linSupp[1].Visible());
    EXPECT_EQ(w->linOriginal[1].DrawMode(), vbMaskPen);
    close_window<frmInfluence>();
    script.expect({});
}

TEST(InfluenceWindow, NamesFlagsAndAnEmptyWindowWithoutResults) {
    AnalysedModel m;
    m.node(0, 0);
    m.node(1, 0);
    m.member(1, 2, kBeam);
    Store.OpenWindows(7) = 0;
    for (int type : {AnalysisLinear, AnalysisBuckling, AnalysisVibration}) {
        Store.AnalysisType = type;
        Store.AnalysisDone = 1;
        frmInfluence* w = forms::load<frmInfluence>();
        EXPECT_EQ(Store.OpenWindows(7), 0) << type;
        EXPECT_EQ(w->linOriginal.loadedCount() + w->linDefl.loadedCount() + w->shpOrgNode.loadedCount(), 0);
        close_window<frmInfluence>();
    }
    chain(m, {});
    frmInfluence* w = forms::load<frmInfluence>();
    EXPECT_EQ(w->windowTitle(), "Varkel  영향선");
    EXPECT_TRUE(w->windowFlags() & Qt::Tool);
    EXPECT_EQ(w->vsbPic->width(), 19);   // 285 twips
    EXPECT_EQ(w->hsbPic->height(), 23);  // 345 twips
    EXPECT_EQ(w->PrintStatusText(), " 영향선 인쇄");
    EXPECT_EQ(Store.OpenWindows(7), 1);
    w->Form_Activate();
    EXPECT_EQ(Store.ActiveWindowName, "Influence");
    w->close();
    QApplication::processEvents();
    EXPECT_EQ(Store.OpenWindows(7), 0);
    EXPECT_EQ(Store.ActiveWindowName, "");
    // Closed without results as well.
    Store.AnalysisDone = 0;
    Store.OpenWindows(7) = 1;
    forms::load<frmInfluence>();
    close_window<frmInfluence>();
    EXPECT_EQ(Store.OpenWindows(7), 0);
}
