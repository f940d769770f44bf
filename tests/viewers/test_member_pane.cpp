// The member pane of the force windows after real runs: the one-member fit,
// the diagram along the member and the member's extremes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "model/ModelStore.h"
#include "support/message_script.h"
#include "viewers/analysed_model.h"
#include "viewers/frmForce.h"

using viewers_test::AnalysedModel;
using viewers_test::close_window;

namespace {

void show_member(ForceWindow* w, int member) {
    Store.LoopI = member;
    w->ShowMemberDiagram();
}

int visible_pane_lines(const ForceWindow& w) {
    int n = 0;
    for (int m = 0; m <= 22; ++m) n += (*w.linIndiDef)[m].Visible() ? 1 : 0;
    return n;
}

// Distance of (x, y) to the left of the direction from (x1, y1) to
// (x2, y2) on the picture (model axes: y up).
double left_offset(double x, double y, double x1, double y1, double x2, double y2) {
    const double ux = x2 - x1, uy = -(y2 - y1), L = std::hypot(ux, uy);
    return (ux * -(y - y1) - uy * (x - x1)) / L;
}

// Distance of (x, y) from (x1, y1) along the direction to (x2, y2).
double along(double x, double y, double x1, double y1, double x2, double y2) {
    const double ux = x2 - x1, uy = y2 - y1;
    return ((x - x1) * ux + (y - y1) * uy) / std::hypot(ux, uy);
}

}  // namespace

// Simply supported beam of span 10 under q = 2, drawn level and at 45
// degrees: the longer projection spans 120 px, so S = 12 in both, and the
// member's midpoint lies on the pane centre (84.5, 84.5). The moment is
// q s (L - s) / 2, at most q L^2 / 8 (25 level, 50 on the 10 sqrt 2 long
// inclined member); the pane draws it E = 169 / (5 DiagramMax) px per unit
// to the left of the member.
TEST(MemberPane, FitsTheMemberAndDrawsItsMomentToThePaneScale) {
    struct Case {
        const char* name;
        double x2, y2;
        double originX, originY;
        const char* max;
    };
    const Case cases[] = {
        {"level", 10, 0, 24.5, 84.5, "2.50E+01"},
        {"45 degrees", 10, 10, 24.5, 144.5, "5.00E+01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageScript script;
        AnalysedModel m;
        viewers_test::single_span(m, c.x2, c.y2, 2);
        ASSERT_TRUE(m.analyse());
        const double L = std::hypot(c.x2, c.y2), Mmax = 2 * L * L / 8;

        frmMoment* w = forms::load<frmMoment>();
        EXPECT_FALSE((*w->linIndiOri)[1].Visible());
        EXPECT_EQ(visible_pane_lines(*w), 0);
        show_member(w, 1);
        EXPECT_NEAR(Store.ElementViewScale, 12, 1e-12);
        EXPECT_NEAR(Store.ElementViewOriginX, c.originX, 1e-9);
        EXPECT_NEAR(Store.ElementViewOriginY, c.originY, 1e-9);
        const LineObject& member = (*w->linIndiOri)[1];
        EXPECT_TRUE(member.Visible());
        EXPECT_FLOAT_EQ(member.X1(), c.originX);
        EXPECT_FLOAT_EQ(member.Y1(), c.originY);
        EXPECT_FLOAT_EQ(member.X2(), c.originX + 12 * c.x2);
        EXPECT_FLOAT_EQ(member.Y2(), c.originY - 12 * c.y2);
        EXPECT_EQ(member.BorderColor(), Store.Current.DiagramStructureColor);

        const double E = 169 / (5 * Mmax);
        EXPECT_NEAR(Store.MomentElementDiagramScale, E, 1e-12);
        for (int j = 1; j <= 20; ++j) {
            const LineObject& join = (*w->linIndiDef)[j + 2];
            ASSERT_TRUE(join.Visible()) << j;
            // Distance of the join's start along the member, model units.
            const double s = along(join.X1(), join.Y1(), member.X1(), member.Y1(), member.X2(), member.Y2()) / 12;
            EXPECT_NEAR(left_offset(join.X1(), join.Y1(), member.X1(), member.Y1(), member.X2(), member.Y2()),
                        E * 2 * s * (L - s) / 2, 1e-3)
                << j;
            const double e = along(join.X2(), join.Y2(), member.X1(), member.Y1(), member.X2(), member.Y2()) / 12;
            EXPECT_NEAR(e, Store.DiagramStations[j + 1], 1e-4) << j;
            EXPECT_NEAR(left_offset(join.X2(), join.Y2(), member.X1(), member.Y1(), member.X2(), member.Y2()),
                        E * 2 * e * (L - e) / 2, 1e-3)
                << j;
        }
        EXPECT_NEAR(Store.ElementMaxValue, Mmax, 1e-9);
        EXPECT_EQ(w->lblMaxPo->text(), c.max);
        close_window<frmMoment>();
        script.expect({});
    }
}

// Divisions n uses pane lines 1..n + 2; line 0 and the rest stay hidden.
// The shear V = q (L/2 - s) runs from +10 at node 1 to -10 at node 2, so
// E = 169 / (5 * 10) = 3.38 and, with S = 12 and origin (24.5, 84.5), the
// ordinate at s lies at (24.5 + 12 s, 84.5 - 3.38 V(s)): line 1 closes at
// node 1 up to 84.5 - 33.8, line 2 at node 2 down to 84.5 + 33.8, and join
// j runs from station j to station j + 1 as the solver returns them.
TEST(MemberPane, UsesDivisionsPlusTwoLines) {
    for (int divisions : {1, 20}) {
        SCOPED_TRACE(divisions);
        AnalysedModel m;
        viewers_test::single_span(m, 10, 0, 2);
        Store.Divisions = divisions;
        ASSERT_TRUE(m.analyse());
        frmShear* w = forms::load<frmShear>();
        show_member(w, 1);
        EXPECT_FALSE((*w->linIndiDef)[0].Visible());
        for (int i = 1; i <= 22; ++i) EXPECT_EQ((*w->linIndiDef)[i].Visible(), i <= divisions + 2) << i;
        ASSERT_NEAR(Store.ShearElementDiagramScale, 3.38, 1e-12);
        ASSERT_NEAR(Store.DiagramStations[1], 0, 1e-12);
        ASSERT_NEAR(Store.DiagramStations[divisions + 1], 10, 1e-12);
        auto x = [](double s) { return 24.5 + 12 * s; };
        auto y = [](double s) { return 84.5 - 3.38 * 2 * (5 - s); };
        auto expect_line = [&](int i, double x1, double y1, double x2, double y2) {
            const LineObject& l = (*w->linIndiDef)[i];
            EXPECT_NEAR(l.X1(), x1, 1e-4) << i;
            EXPECT_NEAR(l.Y1(), y1, 1e-4) << i;
            EXPECT_NEAR(l.X2(), x2, 1e-4) << i;
            EXPECT_NEAR(l.Y2(), y2, 1e-4) << i;
        };
        expect_line(1, 24.5, 84.5, 24.5, 84.5 - 33.8);
        expect_line(2, 144.5, 84.5, 144.5, 84.5 + 33.8);
        for (int j = 1; j <= divisions; ++j) {
            const double s0 = Store.DiagramStations[j], s1 = Store.DiagramStations[j + 1];
            expect_line(j + 2, x(s0), y(s0), x(s1), y(s1));
        }
        EXPECT_EQ(w->lblMaxPo->text(), "1.00E+01");
        EXPECT_EQ(w->lblMinPo->text(), "-1.00E+01");
        close_window<frmShear>();
    }
}

// No axial force in the beam: the axial window's pane scale is 0, so every
// pane line lies on the member, while the labels still show its values.
TEST(MemberPane, WithoutForceEveryLineLiesOnTheMember) {
    AnalysedModel m;
    viewers_test::single_span(m, 10, 0, 2);
    ASSERT_TRUE(m.analyse());
    frmAxial* w = forms::load<frmAxial>();
    ASSERT_EQ(Store.AxialElementDiagramScale, 0);
    show_member(w, 1);
    EXPECT_EQ(visible_pane_lines(*w), 22);
    for (int i = 1; i <= 22; ++i) {
        EXPECT_FLOAT_EQ((*w->linIndiDef)[i].Y1(), 84.5f) << i;
        EXPECT_FLOAT_EQ((*w->linIndiDef)[i].Y2(), 84.5f) << i;
    }
    EXPECT_EQ(w->lblMaxPo->text(), "0.00E+00");
    EXPECT_EQ(w->lblMinPo->text(), "0.00E+00");
    close_window<frmAxial>();
}

// The truss of the force-diagram tests: bar AB (0,0)-(8,0) carries
// N = 20/3, the largest magnitude is 25/3. The pane draws the bar's axial
// force as a band E N = 169 / (5 * 25/3) * 20/3 = 27.04 px above it; a
// column (0,0)-(0,10) clamped at its foot under 10 down carries -10 along
// its length, so its maximum is negative like its minimum.
TEST(MemberPane, AxialBandOfATrussBarAndAColumnInCompression) {
    {
        AnalysedModel m;
        viewers_test::triangle_truss(m, 3, 0, -10);
        ASSERT_TRUE(m.analyse());
        frmAxial* w = forms::load<frmAxial>();
        show_member(w, 3);
        EXPECT_NEAR(Store.ElementViewScale, 15, 1e-12);
        for (int i = 3; i <= 22; ++i) {
            EXPECT_NEAR((*w->linIndiDef)[i].Y1(), 84.5 - 27.04, 1e-3) << i;
            EXPECT_NEAR((*w->linIndiDef)[i].Y2(), 84.5 - 27.04, 1e-3) << i;
        }
        EXPECT_EQ(w->lblMaxPo->text(), "6.67E+00");
        EXPECT_EQ(w->lblMinPo->text(), "6.67E+00");
        close_window<frmAxial>();
    }
    {
        AnalysedModel m;
        const int a = m.node(0, 0), b = m.node(0, 10);
        m.member(a, b, kFrame);
        m.support(a, 1, 1, 1);
        m.joint_load(b, 0, -10, 0);
        ASSERT_TRUE(m.analyse());
        frmAxial* w = forms::load<frmAxial>();
        show_member(w, 1);
        EXPECT_NEAR(Store.ElementViewScale, 12, 1e-12);
        EXPECT_NEAR(Store.ElementViewOriginX, 84.5, 1e-12);
        EXPECT_NEAR(Store.ElementViewOriginY, 144.5, 1e-12);
        EXPECT_EQ(w->lblMaxPo->text(), "-1.00E+01");
        EXPECT_EQ(w->lblMinPo->text(), "-1.00E+01");
        close_window<frmAxial>();
    }
}

// A member of zero length added after the run (its ends on node 2's place
// and equations) has no direction to fit: its pane is empty instead of
// dividing by 0 or keeping the member shown before.
TEST(MemberPane, AZeroLengthMemberLeavesThePaneEmpty) {
    AnalysedModel m;
    viewers_test::single_span(m, 10, 0, 2);
    ASSERT_TRUE(m.analyse());
    const int b = 2;
    const int e = m.member(b, m.node(10, 0), kBeam);
    for (int j = 0; j < 3; ++j)
        Store.Elements[e].EquationNo[j] = Store.Elements[e].EquationNo[j + 3] = Store.Nodes[b].EquationNo[j];
    frmShear* w = forms::load<frmShear>();
    show_member(w, 1);
    ASSERT_EQ(visible_pane_lines(*w), 22);
    show_member(w, e);
    EXPECT_FALSE((*w->linIndiOri)[1].Visible());
    EXPECT_EQ(visible_pane_lines(*w), 0);
    EXPECT_EQ(w->lblMaxPo->text(), "");
    EXPECT_EQ(w->lblMinPo->text(), "");
    EXPECT_TRUE(std::isfinite(Store.ElementViewScale));
    close_window<frmShear>();
}

// A member entered right to left shows the extremes of the same member
// entered left to right: its values come back negated with Orientation -1,
// and the pane orients them. Beam 0 - 10 on a pin and a roller, 10 down at
// node (2.5, 0): member 1 runs from the pin to the load, its moment from 0
// to P a b / L = 10 x 2.5 x 7.5 / 10 = 18.75.
TEST(MemberPane, AMemberDrawnRightToLeftShowsTheSameExtremes) {
    struct Shown {
        std::string max, min;
        double maxValue, minValue;
    };
    auto show = [](bool rightToLeft) {
        MessageScript script;
        AnalysedModel m;
        const int a = m.node(0, 0), p = m.node(2.5, 0), b = m.node(10, 0);
        if (rightToLeft) m.member(p, a, kBeam);
        else m.member(a, p, kBeam);
        m.member(p, b, kBeam);
        m.support(a, 1, 1, 0);
        m.support(b, 0, 1, 0);
        m.joint_load(p, 0, -10, 0);
        EXPECT_TRUE(m.analyse());
        frmMoment* w = forms::load<frmMoment>();
        show_member(w, 1);
        const Shown s{w->lblMaxPo->text().toStdString(), w->lblMinPo->text().toStdString(), Store.ElementMaxValue,
                      Store.ElementMinValue};
        close_window<frmMoment>();
        script.expect({});
        return s;
    };
    const Shown l2r = show(false), r2l = show(true);
    // The labels agree up to their last digit: 18.75 +- round-off shows as
    // 1.87E+01 or 1.88E+01.
    EXPECT_NEAR(std::stod(r2l.max), std::stod(l2r.max), 0.1 + 1e-9);
    EXPECT_NEAR(std::stod(r2l.min), std::stod(l2r.min), 1e-9);
    EXPECT_NEAR(r2l.maxValue, l2r.maxValue, 1e-9);
    EXPECT_NEAR(r2l.minValue, l2r.minValue, 1e-9);
    EXPECT_NEAR(std::max(std::fabs(l2r.maxValue), std::fabs(l2r.minValue)), 18.75, 1e-9);
    EXPECT_NEAR(std::min(std::fabs(l2r.maxValue), std::fabs(l2r.minValue)), 0, 1e-9);
}
