// The axial window's truss display after real runs: bar colours by the sign
// of the axial force and the two arrowhead marks of every bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "model/ModelStore.h"
#include "support/message_script.h"
#include "viewers/analysed_model.h"
#include "viewers/frmForce.h"

using viewers_test::AnalysedModel;
using viewers_test::close_window;

namespace {

constexpr int32_t kTension = 0 | (250 << 8) | (250 << 16);
constexpr int32_t kCompression = 255;

using Segment = std::array<double, 4>;

// Mark lines of member k relative to the picture point (x0, y0).
std::vector<Segment> marks(const ForceWindow& w, int k, double x0, double y0) {
    std::vector<Segment> out;
    for (int m = 1; m <= 4; ++m) {
        const LineObject& l = w.linDefl[ForceWindow::TrussMarkIndex(k, m)];
        out.push_back({l.X1() - x0, l.Y1() - y0, l.X2() - x0, l.Y2() - y0});
    }
    return out;
}

void expect_segments(const std::vector<Segment>& got, const std::vector<Segment>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        for (size_t c = 0; c < 4; ++c) EXPECT_NEAR(got[i][c], want[i][c], 2e-3) << "line " << i + 1 << " end " << c;
}

std::vector<Segment> sorted(std::vector<Segment> s) {
    std::sort(s.begin(), s.end());
    return s;
}

}  // namespace

// Bars (0,0)-(1,0) and (1,0)-(3.288,0) along X, pin at node 1, rollers
// (Y fixed) at nodes 2 and 3, axial load P at node 3: both bars carry P.
// The box spans 3.288, so the axial fit gives S = 4/5 * 411 / 3.288 = 100
// px and bar 1 is dX = 100 px long. Its marks (L = 100): tips at L/4 = 25
// from each end, strokes L/8 = 12.5 along and L/12 = 8.33 across; tension
// heads point to the middle, compression heads to the nodes.
TEST(TrussForces, MarksOfAHundredPixelBarInTensionAndCompression) {
    const double h = 100.0 / 12;
    struct Case {
        double load;
        bool reversed;
        int32_t color;
        std::vector<Segment> lines;  // P1-P2, P1-P3, P4-P5, P4-P6 from the left end
    };
    const std::vector<Segment> tension{{25, 0, 12.5, h}, {25, 0, 12.5, -h}, {75, 0, 87.5, -h}, {75, 0, 87.5, h}};
    const std::vector<Segment> compression{
        {25, 0, 37.5, -h}, {25, 0, 37.5, h}, {75, 0, 62.5, h}, {75, 0, 62.5, -h}};
    const Case cases[] = {
        {10, false, kTension, tension},
        {-10, false, kCompression, compression},
        {10, true, kTension, tension},
        {-10, true, kCompression, compression},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "load " << c.load << (c.reversed ? " right to left" : ""));
        MessageScript script;
        AnalysedModel m;
        const int a = m.node(0, 0), b = m.node(1, 0), d = m.node(3.288, 0);
        if (c.reversed) m.member(b, a, kTruss);
        else m.member(a, b, kTruss);
        m.member(b, d, kTruss);
        m.support(a, 1, 1, 0);
        m.support(b, 0, 1, 0);
        m.support(d, 0, 1, 0);
        m.joint_load(d, c.load, 0, 0);
        ASSERT_TRUE(m.analyse());

        frmAxial* w = forms::load<frmAxial>();
        ASSERT_NEAR(Store.AxialViewScale, 100, 1e-9);
        const double x0 = Store.AxialViewOriginX, y0 = Store.AxialViewOriginY;
        EXPECT_TRUE(w->linDefl.loadedExactly(8));
        for (int k = 1; k <= 2; ++k) {
            EXPECT_EQ(w->linOriginal[k].BorderColor(), c.color) << k;
            for (int i = 1; i <= 4; ++i) {
                const LineObject& l = w->linDefl[ForceWindow::TrussMarkIndex(k, i)];
                EXPECT_TRUE(l.Visible()) << k << " " << i;
                EXPECT_EQ(l.BorderColor(), c.color) << k << " " << i;
                EXPECT_EQ(l.BorderWidth(), 2) << k << " " << i;
            }
        }
        // Lines 1 and 2 belong to the end at node 1: entered right to left
        // the same four strokes appear with the ends swapped.
        if (c.reversed) expect_segments(sorted(marks(*w, 1, x0, y0)), sorted(c.lines));
        else expect_segments(marks(*w, 1, x0, y0), c.lines);
        close_window<frmAxial>();
        script.expect({});
    }
}

// Bars AC (0,0)-(0.8,0.6), EC (0.8,0)-(0.8,0.6), AE, ED, CD with D at
// (3.288, 0): pin at A, roller at D. The X span 3.288 governs, so S = 100
// px: AC is dX = 80, dY = 60 px (L = 100), EC dX = 0, dY = 60 (L = 60). A
// load P down at E hangs on EC alone (tension P), which AC and CD carry as
// compression; a load up reverses every sign. Relative to the bar's node-1
// end on the picture, with u = (dX, -dY) / L along the bar and n = (dY,
// dX) / L across it: tips P1 = L/4 u, P4 = 3L/4 u; strokes end L/8 along
// and L/12 to either side, back toward the nearer node in tension and
// toward the middle in compression:
//   AC  P1 (20, -15), P4 (60, -45), L/8 u = (10, -7.5), L/12 n = (5, 6.67)
//   EC  P1 (0, -15),  P4 (0, -45),  L/8 u = (0, -7.5),  L/12 n = (5, 0)
TEST(TrussForces, MarksOfInclinedAndVerticalBarsFollowTheirDirection) {
    const double h = 20.0 / 3;  // Y part of AC's L/12 n
    struct Case {
        double load;
        int32_t inclined, vertical;
        std::vector<Segment> ac, ec;  // P1-P2, P1-P3, P4-P5, P4-P6
    };
    const Case cases[] = {
        {-10, kCompression, kTension,
         // AC: P1 + L/8 u -/+ L/12 n, P4 - L/8 u +/- L/12 n
         {{20, -15, 25, -15 - 7.5 - h}, {20, -15, 35, -15 - 7.5 + h}, {60, -45, 55, -45 + 7.5 + h},
          {60, -45, 45, -45 + 7.5 - h}},
         // EC: P1 - L/8 u +/- L/12 n, P4 + L/8 u -/+ L/12 n
         {{0, -15, 5, -7.5}, {0, -15, -5, -7.5}, {0, -45, -5, -52.5}, {0, -45, 5, -52.5}}},
        {10, kTension, kCompression,
         // AC: P1 - L/8 u +/- L/12 n, P4 + L/8 u -/+ L/12 n; EC: the other way
         {{20, -15, 15, -15 + 7.5 + h}, {20, -15, 5, -15 + 7.5 - h}, {60, -45, 65, -45 - 7.5 - h},
          {60, -45, 75, -45 - 7.5 + h}},
         {{0, -15, -5, -22.5}, {0, -15, 5, -22.5}, {0, -45, 5, -37.5}, {0, -45, -5, -37.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "load " << c.load << " at E");
        MessageScript script;
        AnalysedModel m;
        const int a = m.node(0, 0), e = m.node(0.8, 0), cn = m.node(0.8, 0.6), d = m.node(3.288, 0);
        const int ac = m.member(a, cn, kTruss);
        const int ec = m.member(e, cn, kTruss);
        m.member(a, e, kTruss);
        m.member(e, d, kTruss);
        m.member(cn, d, kTruss);
        m.support(a, 1, 1, 0);
        m.support(d, 0, 1, 0);
        m.joint_load(e, 0, c.load, 0);
        ASSERT_TRUE(m.analyse());

        frmAxial* w = forms::load<frmAxial>();
        ASSERT_NEAR(Store.AxialViewScale, 100, 1e-9);
        const double Ox = Store.AxialViewOriginX, Oy = Store.AxialViewOriginY;
        EXPECT_EQ(w->linOriginal[ac].BorderColor(), c.inclined);
        EXPECT_EQ(w->linOriginal[ec].BorderColor(), c.vertical);
        expect_segments(marks(*w, ac, Ox, Oy), c.ac);
        expect_segments(marks(*w, ec, Ox + 80, Oy), c.ec);
        close_window<frmAxial>();
        script.expect({});
    }
}

// Triangle A(0,0), B(8,0), C(4,3), pin at A, roller at B. A load along AB
// at B (10 to the right) is carried by AB alone (N = 10); AC and CB carry
// nothing and keep the structure colour and four hidden marks, so that
// AB's marks stay at 9..12.
TEST(TrussForces, BarsWithoutForceKeepTheStructureColorAndHiddenMarks) {
    MessageScript script;
    AnalysedModel m;
    viewers_test::triangle_truss(m, 2, 10, 0);
    ASSERT_TRUE(m.analyse());

    frmAxial* w = forms::load<frmAxial>();
    EXPECT_TRUE(w->linDefl.loadedExactly(12));
    for (int k = 1; k <= 2; ++k) {
        EXPECT_EQ(w->linOriginal[k].BorderColor(), Store.Current.DiagramStructureColor) << k;
        for (int i = 1; i <= 4; ++i) {
            const LineObject& l = w->linDefl[ForceWindow::TrussMarkIndex(k, i)];
            EXPECT_FALSE(l.Visible()) << k << " " << i;
            EXPECT_EQ(l.BorderColor(), Store.Current.DiagramColor) << k << " " << i;
        }
    }
    EXPECT_EQ(w->linOriginal[3].BorderColor(), kTension);
    for (int i = 9; i <= 12; ++i) EXPECT_TRUE(w->linDefl[i].Visible()) << i;
    EXPECT_EQ(w->lblPos->text(), "1.00E+01");
    close_window<frmAxial>();
    script.expect({});
}

// A bar of zero length added after the run on node B's place and
// equations has no direction for its marks: they stay hidden and the bar
// keeps the structure colour, while AB beside it shows its tension.
TEST(TrussForces, AZeroLengthBarShowsNoMarks) {
    MessageScript script;
    AnalysedModel m;
    viewers_test::triangle_truss(m, 2, 10, 0);
    ASSERT_TRUE(m.analyse());
    const int b = 2;
    const int e = m.member(b, m.node(8, 0), kTruss);
    for (int j = 0; j < 3; ++j)
        Store.Elements[e].EquationNo[j] = Store.Elements[e].EquationNo[j + 3] = Store.Nodes[b].EquationNo[j];

    frmAxial* w = forms::load<frmAxial>();
    EXPECT_TRUE(w->linDefl.loadedExactly(16));
    EXPECT_EQ(w->linOriginal[3].BorderColor(), kTension);
    EXPECT_EQ(w->linOriginal[e].BorderColor(), Store.Current.DiagramStructureColor);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(w->linDefl[ForceWindow::TrussMarkIndex(e, i)].Visible()) << i;
    close_window<frmAxial>();
    script.expect({});
}

// Only the force at point 1, the node-1 end, decides. Bar (0,0)-(10,0) pinned
// at both ends under q = 2 along it toward +X: the left half is pulled, the
// right half pushed, N = q (L/2 - x) from +10 to -10. Entered left to right
// the bar shows tension; entered right to left its node 1 is the pushed end.
TEST(TrussForces, ABarWhoseForceChangesSignShowsTheSignAtItsNodeOneEnd) {
    for (bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        MessageScript script;
        AnalysedModel m;
        const int a = m.node(0, 0), b = m.node(10, 0);
        const int e = rightToLeft ? m.member(b, a, kTruss) : m.member(a, b, kTruss);
        Store.ElementLoads[++Store.ElementLoadCount] = ElementLoadRecord{{2, 2, 0, 0}, e, 1, 4, 0};
        m.support(a, 1, 1, 0);
        m.support(b, 1, 1, 0);
        ASSERT_TRUE(m.analyse());
        frmAxial* w = forms::load<frmAxial>();
        EXPECT_EQ(w->linOriginal[1].BorderColor(), rightToLeft ? kCompression : kTension);
        for (int i = 1; i <= 4; ++i) EXPECT_TRUE(w->linDefl[ForceWindow::TrussMarkIndex(1, i)].Visible()) << i;
        EXPECT_EQ(w->lblPos->text(), "1.00E+01");
        EXPECT_EQ(w->lblNeg->text(), "-1.00E+01");
        close_window<frmAxial>();
        script.expect({});
    }
}
