// Influence lines: ANALYSIS with type 2, then DIAGRAM kind 4 per member.
// Ordinates are the global Y displacements of the points; by the
// Mueller-Breslau principle they equal the force at the point under a unit
// downward load at that place (moment sagging-positive, shear positive when
// the part left of the point is pushed down).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "diagram_fixture.h"
#include "influence.h"
#include "internal_model.h"
#include "preparation.h"

namespace {

using varkel::test::DiagramModel;
using varkel::test::kInfluence;
using varkel::test::kBeam;
using varkel::test::kTruss;
using varkel::test::kFrame;

constexpr double kTol = 1e-9;
enum ForceType { kAxial = 1, kShear = 2, kMoment = 3 };

// Span L of one beam member, pin at node 1, roller at node 2.
DiagramModel simple_beam(double L)
{
    DiagramModel m;
    m.material(1, 1000, 2);
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kBeam);
    m.support(1, 1, 1, 0);
    m.support(2, 0, 1, 0);
    return m;
}

// The member that holds the point is drawn as two halves: with d
// divisions and the cut at LE, Y = int(LE (d - 1) / L); points 1..Y+1
// spread over [0, LE], points Y+2..d+1 over [LE, L], both ends included.
double split_position(int p, double LE, double L, int d)
{
    const int Y = static_cast<int>(LE * (d - 1) / L);
    if (p <= Y + 1) return Y > 0 ? (p - 1) * LE / Y : 0.0;
    const int parts = d - Y - 1;
    return LE + (parts > 0 ? (p - Y - 2) * (L - LE) / parts : 0.0);
}

// Simple beam, point at c inside the member. Moment: y = x(L - c)/L left of
// c, c(L - x)/L right of it, peak c(L - c)/L (L/4 at midspan). Shear:
// y = -x/L left, 1 - x/L right, a jump of 1 at the point. The beam's own
// uniform load takes no part.
TEST(Influence, SimpleBeamMomentAndShearAtAPointInsideTheMember)
{
    const double L = 4;
    const int d = 20;
    struct Case {
        int type;
        double c;
        double (*line)(double x, double c, double L, bool right);
    };
    const Case cases[] = {
        {kMoment, 2.0, [](double x, double c, double L, bool right) { return right ? c * (L - x) / L : x * (L - c) / L; }},
        {kMoment, 1.0, [](double x, double c, double L, bool right) { return right ? c * (L - x) / L : x * (L - c) / L; }},
        {kShear, 2.0, [](double x, double, double L, bool right) { return right ? 1 - x / L : -x / L; }},
        {kShear, 3.0, [](double x, double, double L, bool right) { return right ? 1 - x / L : -x / L; }},
        // 0.3 L: Y = int(0.3 * 19) = 5, points 1..6 on the first half
        {kMoment, 1.2, [](double x, double c, double L, bool right) { return right ? c * (L - x) / L : x * (L - c) / L; }},
    };
    for (const Case& k : cases) {
        DiagramModel m = simple_beam(L);
        m.member_load(1, 2, 1, 5, 5, 0, 0);
        m.influence(k.c, 0, k.type);
        ASSERT_EQ(m.analyse(kInfluence), 0);
        EXPECT_EQ(m.Influence.Element, 1);
        EXPECT_EQ(m.Influence.Node, 0);
        m.diagram(1, 4, d);
        const int Y = static_cast<int>(k.c * (d - 1) / L);
        for (int p = 1; p <= d + 1; ++p) {
            const double x = split_position(p, k.c, L, d);
            const bool right = p > Y + 1;
            EXPECT_NEAR(m.y_of(p), k.line(x, k.c, L, right), kTol)
                << "type " << k.type << " c " << k.c << " point " << p << " x " << x;
            // the first component moves each point from its nominal place
            // (p - 1) L / d to its place on its half
            EXPECT_NEAR(m.x_of(p), x - (p - 1) * L / d, kTol);
        }
    }
}

// Every action of the model's own is left out of the influence run: joint
// loads, self weight, a settlement, a temperature gradient and a
// fabrication error on a simple beam of two members leave the moment line
// at c = L/4 the triangle x(L - c)/L, c(L - x)/L.
TEST(Influence, ModelActionsOfEveryKindTakeNoShareInTheLine)
{
    const double L = 8, c = L / 4;
    const int d = 4;
    DiagramModel m;
    m.material(1, 1000, 2, 0.5, 3);
    m.node(0, 0);
    m.node(L / 2, 0);
    m.node(L, 0);
    m.member(1, 2, kFrame);
    m.member(2, 3, kFrame);
    m.support(1, 1, 1, 0);
    m.support(3, 0, 1, 0);
    m.SelfWeightFlag = 1;
    m.joint_load(2, 1, -4, 2);
    m.settlement(3, 0, -0.1, 0);
    m.temperature_gradient(2, 1e-2, 0.2, 0, 50);
    m.fabrication(1, 0.05);
    m.influence(c, 0, kMoment);
    ASSERT_EQ(m.analyse(kInfluence), 0);
    ASSERT_EQ(m.Influence.Element, 1);
    m.diagram(1, 4, d);
    const int Y = static_cast<int>(c * (d - 1) / (L / 2));
    for (int p = 1; p <= d + 1; ++p) {
        const double x = split_position(p, c, L / 2, d);
        EXPECT_NEAR(m.y_of(p), p > Y + 1 ? c * (L - x) / L : x * (L - c) / L, kTol) << "member 1 point " << p;
    }
    m.diagram(2, 4, d);
    for (int p = 1; p <= d + 1; ++p) {
        const double x = L / 2 + (p - 1) * (L / 2) / d;
        EXPECT_NEAR(m.y_of(p), c * (L - x) / L, kTol) << "member 2 point " << p;
    }
}

// One division: each half of the split member gets a single point, placed
// at the start of its half: the left support (0) and the cut seen from the
// right half (the peak L/4 of the moment line).
TEST(Influence, OneDivisionPutsOnePointOnEachHalf)
{
    const double L = 4;
    DiagramModel m = simple_beam(L);
    m.influence(L / 2, 0, kMoment);
    ASSERT_EQ(m.analyse(kInfluence), 0);
    m.diagram(1, 4, 1);
    EXPECT_NEAR(m.y_of(1), 0, kTol);
    EXPECT_NEAR(m.y_of(2), L / 4, kTol);
    EXPECT_TRUE(std::isfinite(m.x_of(1)) && std::isfinite(m.x_of(2)));
    EXPECT_NEAR(m.x_of(2), L / 2 - L, kTol);  // at L/2, nominally at L
}

// Propped cantilever (fixed at 0, roller at L), moment at L/2, 9 divisions:
// R_B(a) = a^2 (3L - a)/(2L^3), M(L/2) = R_B L/2 - (a - L/2 if a > L/2):
// 0, 11L/256, 5L/32, 5L/32, 17L/256, 0 at points 1, 3, 5, 6, 8, 10.
TEST(Influence, ProppedCantileverMomentAtMidspan)
{
    const double L = 8;
    DiagramModel m;
    m.material(1, 1000, 3);
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kBeam);
    m.support(1, 1, 1, 1);
    m.support(2, 0, 1, 0);
    m.influence(L / 2, 0, kMoment);
    ASSERT_EQ(m.analyse(kInfluence), 0);
    m.diagram(1, 4, 9);
    const struct {
        int point;
        double y;
    } expected[] = {{1, 0}, {3, 11 * L / 256}, {5, 5 * L / 32}, {6, 5 * L / 32}, {8, 17 * L / 256}, {10, 0}};
    for (const auto& e : expected) EXPECT_NEAR(m.y_of(e.point), e.y, kTol) << "point " << e.point;
}

// Cantilever fixed at node 1, moment at the fixed end (a node with a
// support): the member turns about the support, y = -x from 0 to -L.
TEST(Influence, CantileverMomentAtTheFixedEnd)
{
    const double L = 5;
    const int d = 5;
    DiagramModel m;
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kFrame);
    m.support(1, 1, 1, 1);
    m.influence(0, 0, kMoment);
    ASSERT_EQ(m.analyse(kInfluence), 0);
    EXPECT_EQ(m.Influence.Element, 0);
    EXPECT_EQ(m.Influence.Node, 1);
    EXPECT_EQ(m.Influence.Support, 0);
    m.diagram(1, 4, d);
    for (int p = 1; p <= d + 1; ++p) {
        const double x = (p - 1) * L / d;
        EXPECT_NEAR(m.y_of(p), -x, kTol);
        EXPECT_NEAR(m.x_of(p), 0, kTol);
    }
}

// Shear at a support node fixed in Y: the support's reaction. Simple beam
// of two members, point at the left support: y = 1 - x/L.
TEST(Influence, ShearAtASupportIsTheReactionLine)
{
    const double L = 6;
    const int d = 3;
    DiagramModel m;
    m.node(0, 0);
    m.node(L / 2, 0);
    m.node(L, 0);
    m.member(1, 2, kBeam);
    m.member(2, 3, kBeam);
    m.support(1, 1, 1, 0);
    m.support(3, 0, 1, 0);
    m.influence(0, 0, kShear);
    ASSERT_EQ(m.analyse(kInfluence), 0);
    EXPECT_EQ(m.Influence.Node, 1);
    EXPECT_EQ(m.Influence.Support, 1);
    EXPECT_EQ(m.Supports[0].Fix[1], 1) << "the support is fixed again after the run";
    for (int e = 1; e <= 2; ++e) {
        m.diagram(e, 4, d);
        for (int p = 1; p <= d + 1; ++p) {
            const double x = (e - 1) * L / 2 + (p - 1) * (L / 2) / d;
            EXPECT_NEAR(m.y_of(p), 1 - x / L, kTol) << "member " << e << " x " << x;
        }
    }
}

// Cantilever fixed at 0 in two members meeting at a node at a (no support
// there): a unit load beyond a is carried past the point, one before it is
// not. Shear: 0 up to a, 1 beyond; moment: 0 up to a, -(x - a) beyond.
TEST(Influence, ShearAndMomentAtANodeBetweenTwoMembers)
{
    const double a = 2, L = 5;
    const int d = 4;
    for (int type : {kShear, kMoment}) {
        DiagramModel m;
        m.node(0, 0);
        m.node(a, 0);
        m.node(L, 0);
        m.member(1, 2, kBeam);
        m.member(2, 3, kBeam);
        m.support(1, 1, 1, 1);
        m.influence(a, 0, type);
        ASSERT_EQ(m.analyse(kInfluence), 0);
        EXPECT_EQ(m.Influence.Element, 0);
        EXPECT_EQ(m.Influence.Node, 2);
        EXPECT_EQ(m.Influence.Support, 0);
        EXPECT_EQ(m.EndReleaseCount, 0);
        for (int e = 1; e <= 2; ++e) {
            m.diagram(e, 4, d);
            for (int p = 1; p <= d + 1; ++p) {
                const double x = e == 1 ? (p - 1) * a / d : a + (p - 1) * (L - a) / d;
                const double y = e == 1 ? 0.0 : (type == kShear ? 1.0 : -(x - a));
                EXPECT_NEAR(m.y_of(p), y, kTol) << "type " << type << " member " << e << " x " << x;
            }
        }
    }
}

// Two equal spans L, moment at the middle support B (a node without a
// support in the moment's direction): M_B(a) = -a(L^2 - a^2)/(4L^2) in the
// first span, mirrored in the second; -3L/32 at the middle of a span.
TEST(Influence, ContinuousBeamMomentAtTheInteriorSupport)
{
    const double L = 4;
    const int d = 4;
    DiagramModel m;
    m.node(0, 0);
    m.node(L, 0);
    m.node(2 * L, 0);
    m.member(1, 2, kBeam);
    m.member(2, 3, kBeam);
    m.support(1, 1, 1, 0);
    m.support(2, 0, 1, 0);
    m.support(3, 0, 1, 0);
    m.influence(L, 0, kMoment);
    ASSERT_EQ(m.analyse(kInfluence), 0);
    EXPECT_EQ(m.Influence.Node, 2);
    auto line = [&](double a) { return -a * (L * L - a * a) / (4 * L * L); };
    m.diagram(1, 4, d);
    for (int p = 1; p <= d + 1; ++p) EXPECT_NEAR(m.y_of(p), line((p - 1) * L / d), kTol) << "span 1 point " << p;
    EXPECT_NEAR(m.y_of(3), -3 * L / 32, kTol);
    m.diagram(2, 4, d);
    for (int p = 1; p <= d + 1; ++p) EXPECT_NEAR(m.y_of(p), line(L - (p - 1) * L / d), kTol) << "span 2 point " << p;
}

// A member drawn from right to left gives the same influence line of the
// moment: the signs of the unit actions follow the member's reading
// direction.
TEST(Influence, MomentLineDoesNotDependOnTheDrawingDirection)
{
    const double L = 4;
    const int d = 4;
    DiagramModel m;
    m.material(1, 1000, 2);
    m.node(L, 0);
    m.node(0, 0);
    m.member(1, 2, kBeam);
    m.support(2, 1, 1, 0);
    m.support(1, 0, 1, 0);
    m.influence(1.0, 0, kMoment);  // 1 from the left support
    ASSERT_EQ(m.analyse(kInfluence), 0);
    m.diagram(1, 4, d);
    // along the member from node 1 (x = L): the cut at LE = 3 from node 1
    for (int p = 1; p <= d + 1; ++p) {
        const double s = split_position(p, 3.0, L, d);
        const double x = L - s;
        const double y = x <= 1.0 ? x * (L - 1.0) / L : 1.0 * (L - x) / L;
        EXPECT_NEAR(m.y_of(p), y, kTol) << "point " << p;
    }
}

// The influence run changes nothing of the model: counts and records come
// back as passed, the point's member is reported, and every DIAGRAM call
// leaves them as well.
TEST(Influence, ModelIsRestoredAfterTheRunAndAfterEveryDiagram)
{
    DiagramModel m = simple_beam(4);
    m.member_load(1, 1, 1, 2, 1);
    m.influence(2, 0, kMoment);
    const DiagramModel before = m;
    ASSERT_EQ(m.analyse(kInfluence), 0);
    m.diagram(1, 4, 10);
    m.diagram(1, 3, 10);

    EXPECT_EQ(m.NodeCount, before.NodeCount);
    EXPECT_EQ(m.ElementCount, before.ElementCount);
    EXPECT_EQ(m.SupportCount, before.SupportCount);
    EXPECT_EQ(m.JointLoadCount, before.JointLoadCount);
    EXPECT_EQ(m.EndReleaseCount, before.EndReleaseCount);
    EXPECT_EQ(m.ElementLoadCount, before.ElementLoadCount);
    EXPECT_EQ(m.Elements[0].Node[0], 1);
    EXPECT_EQ(m.Elements[0].Node[1], 2);
    EXPECT_NEAR(m.Elements[0].Length, 4, kTol);
    EXPECT_EQ(m.Supports[0].Fix[1], 1);
    // the load is marked as given by the user, and otherwise kept
    varkel::ElementLoadRecord load = before.ElementLoads[0];
    load.Origin = 1;
    EXPECT_EQ(std::memcmp(&m.ElementLoads[0], &load, sizeof load), 0);
    EXPECT_EQ(m.Influence.Element, 1);
    EXPECT_EQ(m.Influence.Node, 0);
    EXPECT_EQ(m.Influence.ForceType, kMoment);
    // nothing is written into the records the split used beyond the counts
    for (std::size_t k = 1; k < m.JointLoads.size(); ++k)
        EXPECT_EQ(std::memcmp(&m.JointLoads[k], &before.JointLoads[k], sizeof m.JointLoads[k]), 0);
    EXPECT_EQ(std::memcmp(&m.Nodes[2], &before.Nodes[2], sizeof m.Nodes[2]), 0);
    EXPECT_EQ(std::memcmp(&m.Elements[1], &before.Elements[1], sizeof m.Elements[1]), 0);
}

// Beam 0-6-10 with a moment release of both member ends at node 2 (x = 6),
// pin at 0, roller at 10; node 2 held in X and Y and its rotation held by a
// support or by a spring, which neither released end feels. Moment at
// x = c = 3: the span 0-6 is simply supported, y = x (6 - c)/6 left of the
// point and c (6 - x)/6 right of it, 1.5 at the point; a load on 6-10 goes
// to the support at 6: y = 0 there. The split puts the release of member
// 1's end at node 2 on the half that now ends there.
TEST(Influence, HingeAtTheEndOfTheSplitMemberStaysAHinge)
{
    const double L = 6, c = 3;
    const int d = 10;
    for (const bool spring : {false, true}) {
        DiagramModel m;
        m.node(0, 0);
        m.node(L, 0);
        m.node(10, 0);
        m.member(1, 2, kBeam);
        m.member(2, 3, kBeam);
        m.support(1, 1, 1, 0);
        m.support(2, 1, 1, spring ? 0 : 1);
        if (spring) m.spring(2, 0, 0, 50);
        m.support(3, 0, 1, 0);
        m.discontinuity(2, 0, 0, 1);
        m.influence(c, 0, kMoment);
        ASSERT_EQ(m.analyse(kInfluence), 0);
        ASSERT_EQ(m.Influence.Element, 1);
        const std::string what = spring ? "rotational spring at the hinge" : "support holding the hinge node's rotation";
        m.diagram(1, 4, d);
        const int Y = static_cast<int>(c * (d - 1) / L);
        EXPECT_NEAR(m.y_of(Y + 1), c * (L - c) / L, kTol) << what << ": left of the point";
        EXPECT_NEAR(m.y_of(Y + 2), c * (L - c) / L, kTol) << what << ": right of the point";
        for (int p = 1; p <= d + 1; ++p) {
            const double x = split_position(p, c, L, d);
            const double y = p <= Y + 1 ? x * (L - c) / L : c * (L - x) / L;
            EXPECT_NEAR(m.y_of(p), y, kTol) << what << ", x " << x;
        }
        m.diagram(2, 4, d);
        for (int p = 1; p <= d + 1; ++p) EXPECT_NEAR(m.y_of(p), 0, kTol) << what << ", member 2 point " << p;
    }
}

// The release record of member 1's end at node 2 follows the split to the
// second half (element 3, from the point to node 2) and comes back to
// member 1 with the merge; the record of member 2's end stays where it is.
TEST(Influence, SplitAndMergeCarryTheReleaseOfTheFarEnd)
{
    DiagramModel t;
    t.node(0, 0);
    t.node(6, 0);
    t.node(10, 0);
    t.member(1, 2, kBeam);
    t.member(2, 3, kBeam);
    t.support(1, 1, 1, 0);
    t.support(2, 1, 1, 1);
    t.support(3, 0, 1, 0);
    t.discontinuity(2, 0, 0, 1);
    t.influence(3, 0, kMoment);
    t.AnalysisType = kInfluence;
    varkel::solver::Model m;
    ASSERT_TRUE(varkel::solver::load_model(varkel::test::caller_of(t), m));
    varkel::solver::POSTINPUT(m);
    ASSERT_EQ(m.EndReleaseCount, 2);
    auto owners = [&] { return std::make_pair(m.EndReleases[1].Element, m.EndReleases[2].Element); };
    ASSERT_EQ(owners(), std::make_pair(1, 2));
    varkel::solver::SplitState s;
    ASSERT_TRUE(varkel::solver::SPLIT_AT_POINT(m, s));
    EXPECT_EQ(m.ElementCount, 3);
    EXPECT_EQ(owners(), std::make_pair(3, 2));
    EXPECT_EQ(m.EndReleases[3].Element, 1) << "the cut's own release";
    varkel::solver::MERGE_AT_POINT(m, s);
    EXPECT_EQ(m.ElementCount, 2);
    EXPECT_EQ(owners(), std::make_pair(1, 2));
    varkel::solver::PREOUTPUT(m);
}

// A Gerber beam: pin at 0, roller at 6, hinge at 8, roller at 12. Moment
// at x = 7 on the overhang, whose member ends at the hinge: a unit load
// on 7..8 gives -(x - 7), one on the suspended span 8..12 sends (12 - x)/4
// to the hinge and gives -(12 - x)/4, one left of 7 nothing. The run and
// the diagrams leave no error on the library's output.
TEST(Influence, GerberBeamLineAtTheOverhangWithoutErrorOutput)
{
    const double c = 7;
    const int d = 8;
    DiagramModel m;
    for (const double x : {0.0, 6.0, 8.0, 12.0}) m.node(x, 0);
    for (int e = 1; e <= 3; ++e) m.member(e, e + 1, kBeam);
    m.support(1, 1, 1, 0);
    m.support(2, 0, 1, 0);
    m.support(4, 0, 1, 0);
    m.discontinuity(3, 0, 0, 1);
    m.influence(c, 0, kMoment);
    auto line = [](double x) { return x <= 7 ? 0.0 : (x <= 8 ? -(x - 7) : -(12 - x) / 4); };
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(m.analyse(kInfluence), 0);
    ASSERT_EQ(m.Influence.Element, 2);
    const double start[] = {0, 6, 8}, length[] = {6, 2, 4};
    for (int e = 1; e <= 3; ++e) {
        m.diagram(e, 4, d);
        for (int p = 1; p <= d + 1; ++p) {
            const double x = start[e - 1] + (e == 2 ? split_position(p, c - 6, 2, d) : (p - 1) * length[e - 1] / d);
            EXPECT_NEAR(m.y_of(p), line(x), kTol) << "member " << e << " x " << x;
        }
    }
    const std::string said = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(said.find(" ERROR!! "), std::string::npos) << said;
}

// A point on no member and at no node: the run fails with the message
// instead of reporting the model's own load case as an influence line.
// (Frame members: a point beside an all-beam model is moved onto it.)
TEST(Influence, PointOffTheStructureFails)
{
    DiagramModel m;
    m.node(0, 0);
    m.node(4, 0);
    m.member(1, 2, kFrame);
    m.support(1, 1, 1, 0);
    m.support(2, 0, 1, 0);
    m.member_load(1, 2, 1, 1, 1, 0, 0);
    m.influence(2, 1, kMoment);
    ::testing::internal::CaptureStdout();
    const int error = m.analyse(kInfluence);
    const std::string said = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(error, 1);
    EXPECT_NE(said.find(" THE POINT THAT YOU ENTER IS NOT ON ELEMENTS OR NODS"), std::string::npos);
    EXPECT_EQ(m.Influence.Element, 0);
    EXPECT_EQ(m.Influence.Node, 0);
}

// A point 1e-5 L from a member's end node lies neither inside the member
// (closer than 1e-4 L to an end) nor at the node (farther than 1e-8).
TEST(Influence, PointJustBesideANodeIsFoundNowhere)
{
    DiagramModel m = simple_beam(4);
    m.influence(4e-5, 0, kShear);
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(m.analyse(kInfluence), 1);
    ::testing::internal::GetCapturedStdout();
}

// Axial force at the middle of a truss bar held in X at both ends: the unit
// pair pushes the two sides of the cut together, so the left half
// stretches and the right half shortens by the same amount, u = x/L left
// of the cut and x/L - 1 right of it; nothing moves across the bar.
TEST(Influence, AxialForceInsideATrussBar)
{
    const double L = 4;
    const int d = 4;
    DiagramModel m;
    m.material(1, 5, 1);
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kTruss);
    m.support(1, 1, 1, 0);
    m.support(2, 1, 1, 0);
    m.influence(L / 2, 0, kAxial);
    ASSERT_EQ(m.analyse(kInfluence), 0);
    m.diagram(1, 4, d);
    for (int p = 1; p <= d + 1; ++p) {
        const double x = split_position(p, L / 2, L, d);
        const bool right = p > static_cast<int>(L / 2 * (d - 1) / L) + 1;
        const double u = right ? x / L - 1 : x / L;
        EXPECT_NEAR(m.x_of(p) - (x - (p - 1) * L / d), u, kTol) << "point " << p;
        EXPECT_NEAR(m.y_of(p), 0, kTol);
    }
}

// A determinate L-frame: column (0,0)-(0,h) clamped at its base, beam
// (0,h)-(b,h) free at its tip. Moment at the beam's midpoint c: 0 up to c,
// -(x - c) beyond; shear there: 0 up to c, 1 beyond; the column stays put.
// Axial force at the column's midpoint: a unit load anywhere on the beam
// compresses the column by 1, so the beam drops rigidly by 1.
TEST(Influence, DeterminateFrameLinesOfMomentShearAndColumnForce)
{
    const double h = 3, b = 4, c = b / 2;
    const int d = 4;
    for (int type : {kMoment, kShear, kAxial}) {
        DiagramModel m;
        m.material(1, 50, 7);
        m.node(0, 0);
        m.node(0, h);
        m.node(b, h);
        m.member(1, 2, kFrame);
        m.member(2, 3, kFrame);
        m.support(1, 1, 1, 1);
        if (type == kAxial)
            m.influence(0, h / 2, type);
        else
            m.influence(c, h, type);
        ASSERT_EQ(m.analyse(kInfluence), 0) << type;
        EXPECT_EQ(m.Influence.Element, type == kAxial ? 1 : 2);
        if (type == kAxial) {
            m.diagram(2, 4, d);
            for (int p = 1; p <= d + 1; ++p) {
                EXPECT_NEAR(m.x_of(p), 0, kTol) << "point " << p;
                EXPECT_NEAR(m.y_of(p), -1, kTol) << "point " << p;
            }
            // the column itself: along its axis (global Y) 0 below the cut and
            // -1 above it, plus the shift of each point to its place on its half
            m.diagram(1, 4, d);
            const int Y = static_cast<int>(h / 2 * (d - 1) / h);
            for (int p = 1; p <= d + 1; ++p) {
                const double y = split_position(p, h / 2, h, d);
                const double line = p > Y + 1 ? -1.0 : 0.0;
                EXPECT_NEAR(m.x_of(p), 0, kTol) << "column point " << p;
                EXPECT_NEAR(m.y_of(p), line + (y - (p - 1) * h / d), kTol) << "column point " << p;
            }
            continue;
        }
        m.diagram(1, 4, d);
        for (int p = 1; p <= d + 1; ++p) {
            EXPECT_NEAR(m.x_of(p), 0, kTol) << "type " << type << " column point " << p;
            EXPECT_NEAR(m.y_of(p), 0, kTol) << "type " << type << " column point " << p;
        }
        m.diagram(2, 4, d);
        const int Y = static_cast<int>(c * (d - 1) / b);
        for (int p = 1; p <= d + 1; ++p) {
            const double x = split_position(p, c, b, d);
            const bool right = p > Y + 1;
            const double y = !right ? 0.0 : (type == kMoment ? -(x - c) : 1.0);
            EXPECT_NEAR(m.y_of(p), y, kTol) << "type " << type << " beam point " << p << " x " << x;
        }
    }
}

}  // namespace
