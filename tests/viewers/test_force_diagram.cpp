#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/ModelStore.h"
#include "platform/solver_library.h"
#include "viewers/analysed_model.h"
#include "model/solver_binding.h"
#include "viewers/frmForce.h"

using viewers_test::AnalysedModel;
using viewers_test::close_window;

namespace {

// Simply supported beam (0,0)-(L,0), uniform load q down, in `members`
// equal members.
void simply_supported(AnalysedModel& m, double L, double q, int members) {
    int previous = m.node(0, 0);
    for (int k = 1; k <= members; ++k) {
        const int next = m.node(L * k / members, 0);
        m.uniform_load(m.member(previous, next, kBeam), q);
        previous = next;
    }
    m.support(1, 1, 1, 0);
    m.support(previous, 0, 1, 0);
}

// Ordinate of a diagram point off the horizontal member line at y0, and
// its distance along the member from x = 0.
struct Ordinate {
    double s, offset;  // offset > 0: above the member on the picture
};

std::vector<Ordinate> chain_points(const ForceWindow& w, int k, int divisions, double S, double Ox, double y0) {
    std::vector<Ordinate> points;
    for (int j = 1; j <= divisions; ++j) {
        const LineObject& l = w.linDefl[ForceWindow::DiagramLineIndex(k, j + 2, divisions)];
        points.push_back({(l.X1() - Ox) / S, y0 - l.Y1()});
        if (j == divisions) points.push_back({(l.X2() - Ox) / S, y0 - l.Y2()});
    }
    return points;
}

bool all_lines_finite(const ObjectArray<LineObject>& lines) {
    for (int i = 1; i < lines.slots(); ++i) {
        if (!lines.isLoaded(i)) continue;
        const LineObject& l = lines[i];
        if (!std::isfinite(l.X1()) || !std::isfinite(l.Y1()) || !std::isfinite(l.X2()) || !std::isfinite(l.Y2()))
            return false;
    }
    return true;
}

}  // namespace

// q = 2, L = 10: M(s) = q s (L - s) / 2 up to qL^2/8 = 25 at midspan,
// V(s) = q (L/2 - s) from +qL/2 = 10 to -10 (member axes: V(0) is the
// force on the left end along +y, M positive when the member bends concave
// towards +y), no axial force. The largest magnitude spans 350/15 px.
TEST(ForceDiagram, SimplySupportedBeamUnderUniformLoadIsDrawnToScale) {
    const double L = 10, q = 2;
    AnalysedModel m;
    simply_supported(m, L, q, 1);
    ASSERT_TRUE(m.analyse());
    ASSERT_EQ(Store.Divisions, 20);

    {
        frmMoment* w = forms::load<frmMoment>();
        const double D = 350 / (15 * (q * L * L / 8));
        EXPECT_NEAR(Store.MomentDiagramScale, D, 1e-12);
        EXPECT_NEAR(Store.MomentElementDiagramScale, 169 / (5 * (q * L * L / 8)), 1e-12);
        EXPECT_EQ(w->lblPos->text(), "2.50E+01");
        EXPECT_EQ(w->lblNeg->text(), "0.00E+00");
        EXPECT_TRUE(w->linDefl.loadedExactly(22));
        const std::vector<Ordinate> pts = chain_points(*w, 1, 20, 35, 29.5, 179);
        double highest = 0;
        for (const Ordinate& p : pts) {
            EXPECT_NEAR(p.offset, D * q * p.s * (L - p.s) / 2, 1e-3) << "s = " << p.s;
            highest = std::max(highest, p.offset);
        }
        EXPECT_NEAR(highest, 350.0 / 15, 1e-3);
        // The moment is zero at the supports: both closing lines are points.
        const LineObject& start = w->linDefl[1];
        EXPECT_FLOAT_EQ(static_cast<float>(start.X1()), 29.5f);
        EXPECT_NEAR(start.Y2(), 179, 1e-3);
        close_window<frmMoment>();
    }
    {
        frmShear* w = forms::load<frmShear>();
        const double D = 350 / (15 * (q * L / 2));
        EXPECT_EQ(w->lblPos->text(), "1.00E+01");
        EXPECT_EQ(w->lblNeg->text(), "-1.00E+01");
        for (const Ordinate& p : chain_points(*w, 1, 20, 35, 29.5, 179))
            EXPECT_NEAR(p.offset, D * q * (L / 2 - p.s), 1e-3) << "s = " << p.s;
        const LineObject& start = w->linDefl[1];
        const LineObject& end = w->linDefl[2];
        EXPECT_NEAR(start.Y2(), 179 - 350.0 / 15, 1e-3);
        EXPECT_NEAR(end.X1(), 379.5, 1e-3);
        EXPECT_NEAR(end.Y2(), 179 + 350.0 / 15, 1e-3);
        close_window<frmShear>();
    }
    {
        // No axial force: both scales 0, every line on the member, no labels.
        frmAxial* w = forms::load<frmAxial>();
        EXPECT_EQ(Store.AxialDiagramScale, 0);
        EXPECT_EQ(Store.AxialElementDiagramScale, 0);
        EXPECT_EQ(w->lblPos->text(), "");
        EXPECT_EQ(w->lblNeg->text(), "");
        for (int i = 1; i <= 22; ++i) {
            EXPECT_TRUE(w->linDefl[i].Visible());
            EXPECT_FLOAT_EQ(static_cast<float>(w->linDefl[i].Y1()), 180.5f) << i;
            EXPECT_FLOAT_EQ(static_cast<float>(w->linDefl[i].Y2()), 180.5f) << i;
        }
        close_window<frmAxial>();
    }
}

// Member k owns lines (k - 1)(Divisions + 2) + 1 .. k(Divisions + 2): the
// start closing line at node 1, the end closing line at node 2, then the
// joins, one chain from node 1 to node 2.
TEST(ForceDiagram, EveryMemberOwnsDivisionsPlusTwoLines) {
    for (int divisions : {1, 20}) {
        SCOPED_TRACE(divisions);
        AnalysedModel m;
        simply_supported(m, 10, 2, 2);
        Store.Divisions = divisions;
        ASSERT_TRUE(m.analyse());
        frmShear* w = forms::load<frmShear>();
        const int per = divisions + 2;
        EXPECT_TRUE(w->linDefl.loadedExactly(2 * per));
        const double S = Store.ShearViewScale, Ox = Store.ShearViewOriginX;
        for (int k = 1; k <= 2; ++k) {
            const double x1 = Ox + S * 5 * (k - 1), x2 = Ox + S * 5 * k;
            const LineObject& start = w->linDefl[(k - 1) * per + 1];
            const LineObject& end = w->linDefl[(k - 1) * per + 2];
            EXPECT_NEAR(start.X1(), x1, 1e-3);
            EXPECT_NEAR(end.X1(), x2, 1e-3);
            const LineObject& first = w->linDefl[(k - 1) * per + 3];
            const LineObject& last = w->linDefl[k * per];
            EXPECT_NEAR(first.X1(), start.X2(), 1e-3);
            EXPECT_NEAR(first.Y1(), start.Y2(), 1e-3);
            EXPECT_NEAR(last.X2(), end.X2(), 1e-3);
            EXPECT_NEAR(last.Y2(), end.Y2(), 1e-3);
            for (int j = 3; j < per; ++j) {
                EXPECT_NEAR(w->linDefl[(k - 1) * per + j].X2(), w->linDefl[(k - 1) * per + j + 1].X1(), 1e-3);
                EXPECT_NEAR(w->linDefl[(k - 1) * per + j].Y2(), w->linDefl[(k - 1) * per + j + 1].Y1(), 1e-3);
            }
        }
        close_window<frmShear>();
    }
}

// Frame member between a pin at (0,0) and a roller at (10,0), pulled by 4
// at the roller and loaded upward by q = 2: tension N = 4 everywhere; the
// moment q s (L - s) / 2 bends it concave downward. Whichever way the
// member is entered, the tension is drawn above and the moment below: the
// solver negates the axial force of a member entered right to left and
// keeps its (then positive) moment, which lies left of the member's own
// direction, below it.
TEST(ForceDiagram, MemberDirectionDoesNotChangeThePicture) {
    const double L = 10, q = 2, P = 4;
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "entered right to left" : "entered left to right");
        AnalysedModel m;
        const int a = m.node(0, 0), b = m.node(L, 0);
        const int e = reversed ? m.member(b, a, kFrame) : m.member(a, b, kFrame);
        m.support(a, 1, 1, 0);
        m.support(b, 0, 1, 0);
        m.joint_load(b, P, 0, 0);
        m.uniform_load(e, -q);
        ASSERT_TRUE(m.analyse());

        frmAxial* axial = forms::load<frmAxial>();
        EXPECT_EQ(axial->lblPos->text(), "4.00E+00");
        EXPECT_EQ(axial->lblNeg->text(), "0.00E+00");
        for (int j = 3; j <= 22; ++j) {
            EXPECT_NEAR(axial->linDefl[j].Y1(), 180.5 - 350.0 / 15, 1e-3) << j;
            EXPECT_NEAR(axial->linDefl[j].Y2(), 180.5 - 350.0 / 15, 1e-3) << j;
        }
        close_window<frmAxial>();

        frmMoment* moment = forms::load<frmMoment>();
        EXPECT_EQ(moment->lblPos->text(), "0.00E+00");
        EXPECT_EQ(moment->lblNeg->text(), "-2.50E+01");
        const double D = 350 / (15 * (q * L * L / 8));
        for (const Ordinate& p : chain_points(*moment, 1, 20, 35, 29.5, 179))
            EXPECT_NEAR(-p.offset, D * q * p.s * (L - p.s) / 2, 1e-3) << "s = " << p.s;
        close_window<frmMoment>();
    }
}

// Cantilever fixed at (0,0), length 5, tip load 10 down: M(0) = -P L = -50
// (hogging), V = +10 all along. Only one sign in each window.
TEST(ForceDiagram, CantileverShowsItsFixedEndMoment) {
    AnalysedModel m;
    const int a = m.node(0, 0), b = m.node(5, 0);
    m.member(a, b, kBeam);
    m.support(a, 1, 1, 1);
    m.joint_load(b, 0, -10, 0);
    ASSERT_TRUE(m.analyse());

    frmMoment* moment = forms::load<frmMoment>();
    EXPECT_EQ(moment->lblPos->text(), "0.00E+00");
    EXPECT_EQ(moment->lblNeg->text(), "-5.00E+01");
    const LineObject& fixedEnd = moment->linDefl[1];
    EXPECT_NEAR(std::hypot(fixedEnd.X2() - fixedEnd.X1(), fixedEnd.Y2() - fixedEnd.Y1()), 350.0 / 15, 1e-3);
    EXPECT_NEAR(fixedEnd.Y2(), 179 + 350.0 / 15, 1e-3);
    const LineObject& tip = moment->linDefl[2];
    EXPECT_NEAR(std::hypot(tip.X2() - tip.X1(), tip.Y2() - tip.Y1()), 0, 1e-3);
    close_window<frmMoment>();

    frmShear* shear = forms::load<frmShear>();
    EXPECT_EQ(shear->lblPos->text(), "1.00E+01");
    EXPECT_EQ(shear->lblNeg->text(), "0.00E+00");
    close_window<frmShear>();
}

// A portal as wide as it is high: the ordinate scale uses 250, so the
// largest ordinate (the moment at a corner: no member loads, the moment is
// linear along every member) is 250/15 px long.
TEST(ForceDiagram, EqualRangesUseTheSmallerSpan) {
    AnalysedModel m;
    const int n1 = m.node(0, 0), n2 = m.node(0, 10), n3 = m.node(10, 10), n4 = m.node(10, 0);
    m.member(n1, n2, kFrame);
    m.member(n2, n3, kFrame);
    m.member(n3, n4, kFrame);
    m.support(n1, 1, 1, 1);
    m.support(n4, 1, 1, 1);
    m.joint_load(n2, 10, 0, 0);
    ASSERT_TRUE(m.analyse());
    frmMoment* w = forms::load<frmMoment>();
    EXPECT_NEAR(Store.MomentDiagramScale, 250 / (15 * Store.DiagramMax), 1e-12);
    double longest = 0;
    for (int k = 1; k <= 3; ++k)
        for (int m2 : {1, 2}) {
            const LineObject& l = w->linDefl[ForceWindow::DiagramLineIndex(k, m2, 20)];
            longest = std::max(longest, std::hypot(l.X2() - l.X1(), l.Y2() - l.Y1()));
        }
    EXPECT_NEAR(longest, 250.0 / 15, 1e-3);
    close_window<frmMoment>();
}

namespace {

// Stands in for the solver.
enum class Corruption { NaNValue, PlusInfValue, MinusInfStation };
Corruption corruption = Corruption::NaNValue;

// The real diagram, then member 2 corrupted.
void corrupting_diagram(ModelStore& s) {
    LibraryRoutine(SolverRoutine::Diagram)(s);
    if (s.DiagramElement != 2) return;
    double* values = s.DiagramValues.data();
    double* stations = s.DiagramStations.data();
    switch (corruption) {
        case Corruption::NaNValue: values[2 * 2] = std::numeric_limits<double>::quiet_NaN(); break;
        case Corruption::PlusInfValue: values[2 * 4] = std::numeric_limits<double>::infinity(); break;
        case Corruption::MinusInfStation: stations[1] = -std::numeric_limits<double>::infinity(); break;
    }
}

}  // namespace

// Two members under q = 2 over L = 10; member 2 returns non-finite values.
// Member 1 alone counts: shear from +10 down to 0 (up to rounding).
TEST(ForceDiagram, NonFiniteSolverValuesDrawNothing) {
    ASSERT_NE(SolverLibrary::instance().diagram(), nullptr);
    for (Corruption c : {Corruption::NaNValue, Corruption::PlusInfValue, Corruption::MinusInfStation}) {
        SCOPED_TRACE(static_cast<int>(c));
        corruption = c;
        AnalysedModel m;
        simply_supported(m, 10, 2, 2);
        ASSERT_TRUE(m.analyse());
        ReplaceSolverRoutine(SolverRoutine::Diagram, corrupting_diagram);
        frmShear* w = forms::load<frmShear>();
        ReplaceSolverRoutine(SolverRoutine::Diagram, {});
        EXPECT_NEAR(Store.DiagramMax, 10, 1e-9);
        EXPECT_EQ(w->lblPos->text(), "1.00E+01");
        // V(5) = 0 up to rounding; member 2's -10 is not there.
        EXPECT_NEAR(w->lblNeg->text().toDouble(), 0, 1e-9);
        EXPECT_TRUE(all_lines_finite(w->linDefl));
        EXPECT_TRUE(all_lines_finite(w->linOriginal));
        for (int i = 1; i <= 22; ++i) EXPECT_TRUE(w->linDefl[i].Visible()) << i;
        for (int i = 23; i <= 44; ++i) EXPECT_FALSE(w->linDefl[i].Visible()) << i;
        close_window<frmShear>();
    }
}

namespace {

// Counts the solver calls for member 3 and passes every call on.
int calls_for_member_3 = 0;

void counting_diagram(ModelStore& s) {
    if (s.DiagramElement == 3) ++calls_for_member_3;
    LibraryRoutine(SolverRoutine::Diagram)(s);
}

}  // namespace

// The model changed after the run: a member to a new node has no
// equations of the run, a member whose nodes were moved together has no
// length. Neither draws a diagram nor counts in the extremes, and the
// solver is not asked for them.
TEST(ForceDiagram, MembersWithoutResultsDrawOnlyTheirStructureLine) {
    ASSERT_NE(SolverLibrary::instance().diagram(), nullptr);
    struct Case {
        const char* name;
        void (*edit)(AnalysedModel&);
    };
    const Case cases[] = {
        {"member added after the run",
         [](AnalysedModel& m) { m.member(3, m.node(15, 0), kBeam); }},
        {"member of zero length",
         [](AnalysedModel& m) {
             // Both ends at node 3's place, with node 3's equations.
             const int e = m.member(3, m.node(10, 0), kBeam);
             for (int j = 0; j < 3; ++j)
                 Store.Elements[e].EquationNo[j] = Store.Elements[e].EquationNo[j + 3] = Store.Nodes[3].EquationNo[j];
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysedModel m;
        simply_supported(m, 10, 2, 2);
        Store.Divisions = 4;
        ASSERT_TRUE(m.analyse());
        c.edit(m);
        calls_for_member_3 = 0;
        ReplaceSolverRoutine(SolverRoutine::Diagram, counting_diagram);
        for (int window = 0; window < 3; ++window) {
            ForceWindow* w = window == 0 ? static_cast<ForceWindow*>(forms::load<frmAxial>())
                           : window == 1 ? static_cast<ForceWindow*>(forms::load<frmShear>())
                                         : static_cast<ForceWindow*>(forms::load<frmMoment>());
            EXPECT_TRUE(w->linOriginal.loadedExactly(3));
            EXPECT_TRUE(w->linOriginal[3].Visible());
            EXPECT_TRUE(w->linDefl.loadedExactly(18));
            for (int i = 1; i <= 12; ++i) EXPECT_TRUE(w->linDefl[i].Visible()) << i;
            for (int i = 13; i <= 18; ++i) EXPECT_FALSE(w->linDefl[i].Visible()) << i;
            EXPECT_TRUE(all_lines_finite(w->linDefl));
            if (window == 1) {
                EXPECT_EQ(w->lblPos->text(), "1.00E+01");
                EXPECT_EQ(w->lblNeg->text(), "-1.00E+01");
            }
            if (window == 0) close_window<frmAxial>();
            else if (window == 1) close_window<frmShear>();
            else close_window<frmMoment>();
        }
        ReplaceSolverRoutine(SolverRoutine::Diagram, {});
        EXPECT_EQ(calls_for_member_3, 0);
    }
}

// Truss A(0,0)-B(8,0) with top node C(4,3), pin at A, roller at B, 10 down
// at C. Bars AC and CB (length 5, sin = 3/5): 2 N sin = 10, N = -25/3
// (compression); bar AB: N cos = 25/3 * 4/5 = 20/3 (tension). The axial
// window of a truss shows these extremes and, in place of a diagram along
// the bars, each bar in the colour of its sign with four marks.
TEST(ForceDiagram, TrussAxialWindowColorsEveryBarBySign) {
    AnalysedModel m;
    viewers_test::triangle_truss(m, 3, 0, -10);
    ASSERT_TRUE(m.analyse());
    ASSERT_EQ(Store.StructureKind, 2);

    frmAxial* w = forms::load<frmAxial>();
    EXPECT_EQ(w->lblPos->text(), "6.67E+00");
    EXPECT_EQ(w->lblNeg->text(), "-8.33E+00");
    EXPECT_NEAR(Store.DiagramMax, 25.0 / 3, 1e-9);
    EXPECT_TRUE(w->linOriginal.loadedExactly(3));
    const int32_t compression = 255, tension = (250 << 8) | (250 << 16);
    const int32_t colors[] = {compression, compression, tension};
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(w->linOriginal[k].Visible()) << k;
        EXPECT_EQ(w->linOriginal[k].BorderColor(), colors[k - 1]) << k;
        for (int i = 1; i <= 4; ++i) {
            EXPECT_TRUE(w->linDefl[ForceWindow::TrussMarkIndex(k, i)].Visible()) << k << " " << i;
            EXPECT_EQ(w->linDefl[ForceWindow::TrussMarkIndex(k, i)].BorderColor(), colors[k - 1]) << k << " " << i;
        }
    }
    EXPECT_TRUE(w->linDefl.loadedExactly(12));
    close_window<frmAxial>();
}
