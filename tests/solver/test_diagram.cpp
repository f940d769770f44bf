// Member diagrams through DIAGRAM after ANALYSIS. Sign conventions of the
// library: N tension-positive; on a member drawn left to right V(0) is the
// upward force of the left node and M is positive when it sags the member;
// kind 4 returns the global X and Y displacements of the equally spaced
// points.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "diagram_fixture.h"

namespace {

using varkel::test::DiagramModel;
using varkel::test::kLinear;
using varkel::test::kNonlinear;
using varkel::test::kBuckling;
using varkel::test::kBeam;
using varkel::test::kFrame;

constexpr double kTol = 1e-9;

// A horizontal simply supported beam of span L from node 1 (pin) to node 2
// (roller), one beam member.
DiagramModel simple_beam(double L, double EI)
{
    DiagramModel m;
    m.material(1, 1000, EI);
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kBeam);
    m.support(1, 1, 1, 0);
    m.support(2, 0, 1, 0);
    return m;
}

void expect_near_rel(double actual, double expected, const std::string& what)
{
    EXPECT_NEAR(actual, expected, kTol * std::max(1.0, std::fabs(expected))) << what;
}

// Uniform load q on a simple beam: V = q(L/2 - x), M = qx(L - x)/2,
// v = -qx(L^3 - 2Lx^2 + x^3)/(24EI); midspan M = qL^2/8, v = -5qL^4/(384EI).
TEST(Diagram, SimpleBeamUnderUniformLoad)
{
    const double L = 4, q = 3, EI = 2;
    const int n = 4;
    DiagramModel m = simple_beam(L, EI);
    m.member_load(1, 2, 1, q, q, 0, 0);
    ASSERT_EQ(m.analyse(kLinear), 0);

    // stations: the load's 0 and L, then 0, L/2, L; sorted
    const double stations[] = {0, 0, L / 2, L, L};
    m.diagram(1, 2, n);
    for (int p = 1; p <= n + 1; ++p) {
        const double x = stations[p - 1];
        EXPECT_NEAR(m.station(p), x, kTol);
        expect_near_rel(m.value(p), q * (L / 2 - x), "V at " + std::to_string(x));
    }
    m.diagram(1, 3, n);
    for (int p = 1; p <= n + 1; ++p) {
        const double x = stations[p - 1];
        expect_near_rel(m.value(p), q * x * (L - x) / 2, "M at " + std::to_string(x));
    }
    EXPECT_NEAR(m.value(3), q * L * L / 8, kTol);
    m.diagram(1, 4, n);
    for (int p = 1; p <= n + 1; ++p) {
        const double x = (p - 1) * L / n;
        EXPECT_NEAR(m.x_of(p), 0, kTol);
        expect_near_rel(m.y_of(p), -q * x * (L * L * L - 2 * L * x * x + x * x * x) / (24 * EI),
                        "v at " + std::to_string(x));
    }
    EXPECT_NEAR(m.y_of(3), -5 * q * L * L * L * L / (384 * EI), kTol);
}

// Point load P at L/2, 20 divisions: stations L/2, L/2 and 19 equal points
// 0, L/18, ..., L; three stations at L/2, the first with the shear left of
// the load (P/2), the others right of it (-P/2). M = Px/2 left of the load.
TEST(Diagram, PointLoadGivesTheStationOnBothSidesOfTheJump)
{
    const double L = 6, P = 4, EI = 3;
    DiagramModel m = simple_beam(L, EI);
    m.member_load(1, 1, 1, P, L / 2);
    ASSERT_EQ(m.analyse(kLinear), 0);

    m.diagram(1, 2, 20);
    std::array<double, 21> expected_stations{};
    for (int k = 0; k <= 18; ++k) expected_stations[static_cast<std::size_t>(k)] = k * L / 18;
    expected_stations[19] = expected_stations[20] = L / 2;
    std::sort(expected_stations.begin(), expected_stations.end());
    for (int p = 1; p <= 21; ++p) EXPECT_NEAR(m.station(p), expected_stations[static_cast<std::size_t>(p - 1)], kTol);
    // stations 10, 11, 12 lie at L/2
    EXPECT_NEAR(m.value(10), P / 2, kTol);
    EXPECT_NEAR(m.value(11), -P / 2, kTol);
    EXPECT_NEAR(m.value(12), -P / 2, kTol);
    for (int p = 1; p <= 9; ++p) EXPECT_NEAR(m.value(p), P / 2, kTol);
    for (int p = 13; p <= 21; ++p) EXPECT_NEAR(m.value(p), -P / 2, kTol);

    m.diagram(1, 3, 20);
    for (int p = 1; p <= 21; ++p) {
        const double x = m.station(p);
        const double M = x <= L / 2 ? P * x / 2 : P * (L - x) / 2;
        expect_near_rel(m.value(p), M, "M at " + std::to_string(x));
    }
    // v = -Px(3L^2 - 4x^2)/(48EI) for x <= L/2, symmetric beyond
    m.diagram(1, 4, 20);
    for (int p = 1; p <= 21; ++p) {
        double x = (p - 1) * L / 20;
        if (x > L / 2) x = L - x;
        expect_near_rel(m.y_of(p), -P * x * (3 * L * L - 4 * x * x) / (48 * EI), "v");
    }
}

// Only Divisions + 1 points belong to a call; all 21 are copied, so the
// points beyond hold what the earlier call with 20 divisions left.
TEST(Diagram, PointsBeyondTheDivisionsKeepTheEarlierCall)
{
    const double L = 6, P = 4;
    DiagramModel m = simple_beam(L, 3);
    m.member_load(1, 1, 1, P, L / 2);
    ASSERT_EQ(m.analyse(kLinear), 0);
    m.diagram(1, 3, 20);
    double before_values[42], before_stations[21];
    std::copy(std::begin(m.DiagramValues), std::end(m.DiagramValues), before_values);
    std::copy(std::begin(m.DiagramStations), std::end(m.DiagramStations), before_stations);

    m.diagram(1, 3, 5);
    // 5 divisions: stations L/2, L/2, then 0, L/3, 2L/3, L
    const double stations[] = {0, L / 3, L / 2, L / 2, 2 * L / 3, L};
    for (int p = 1; p <= 6; ++p) {
        EXPECT_NEAR(m.station(p), stations[p - 1], kTol);
        const double x = stations[p - 1];
        EXPECT_NEAR(m.value(p), x <= L / 2 ? P * x / 2 : P * (L - x) / 2, kTol);
    }
    for (int p = 7; p <= 21; ++p) {
        EXPECT_EQ(m.DiagramValues[2 * (p - 1)], before_values[2 * (p - 1)]) << p;
        EXPECT_EQ(m.DiagramStations[p - 1], before_stations[p - 1]) << p;
    }
}

// Cantilever fixed at x = 0 with a downward tip load P: V = P,
// M = -P(L - x), v = -Px^2(3L - x)/(6EI), no axial force.
TEST(Diagram, CantileverWithATipLoad)
{
    const double L = 5, P = 2, EI = 7;
    const int n = 10;
    DiagramModel m;
    m.material(1, 100, EI);
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kFrame);
    m.support(1, 1, 1, 1);
    m.joint_load(2, 0, -P, 0);
    ASSERT_EQ(m.analyse(kLinear), 0);

    m.diagram(1, 1, n);
    for (int p = 1; p <= n + 1; ++p) EXPECT_NEAR(m.value(p), 0, kTol);
    m.diagram(1, 2, n);
    for (int p = 1; p <= n + 1; ++p) EXPECT_NEAR(m.value(p), P, kTol);
    m.diagram(1, 3, n);
    for (int p = 1; p <= n + 1; ++p) expect_near_rel(m.value(p), -P * (L - m.station(p)), "M");
    m.diagram(1, 4, n);
    for (int p = 1; p <= n + 1; ++p) {
        const double x = (p - 1) * L / n;
        EXPECT_NEAR(m.x_of(p), 0, kTol);
        expect_near_rel(m.y_of(p), -P * x * x * (3 * L - x) / (6 * EI), "v at " + std::to_string(x));
    }
}

// Axial actions on a member fixed at its left end, free at its right:
// uniform q along the member: N = q(L - x), u = (qLx - qx^2/2)/EA;
// point load P at a: N = P before a, 0 beyond; at a both sides.
TEST(Diagram, AxialForceAndAxialDisplacementAlongTheMember)
{
    const double L = 4, q = 1.5, EA = 10, P = 2;
    const int n = 4;
    {
        DiagramModel m;
        m.material(1, EA, 1);
        m.node(0, 0);
        m.node(L, 0);
        m.member(1, 2, kFrame);
        m.support(1, 1, 1, 1);
        m.member_load(1, 4, 1, q, q, 0, 0);
        ASSERT_EQ(m.analyse(kLinear), 0);
        m.diagram(1, 1, n);
        for (int p = 1; p <= n + 1; ++p) expect_near_rel(m.value(p), q * (L - m.station(p)), "N");
        m.diagram(1, 4, n);
        for (int p = 1; p <= n + 1; ++p) {
            const double x = (p - 1) * L / n;
            expect_near_rel(m.x_of(p), (q * L * x - q * x * x / 2) / EA, "u");
            EXPECT_NEAR(m.y_of(p), 0, kTol);
        }
    }
    {
        DiagramModel m;
        m.material(1, EA, 1);
        m.node(0, 0);
        m.node(L, 0);
        m.member(1, 2, kFrame);
        m.support(1, 1, 1, 1);
        m.member_load(1, 3, 1, P, 1.0);
        ASSERT_EQ(m.analyse(kLinear), 0);
        m.diagram(1, 1, n);
        // stations 0, 1, 1, 2, 4 (the load's two, then 0, L/2, L)
        const double stations[] = {0, 1, 1, 2, 4};
        const double N[] = {P, P, 0, 0, 0};
        for (int p = 1; p <= n + 1; ++p) {
            EXPECT_NEAR(m.station(p), stations[p - 1], kTol);
            EXPECT_NEAR(m.value(p), N[p - 1], kTol) << "station " << p;
        }
    }
}

// Counter-clockwise moment M0 at a on a simple beam: reactions M0/L up at
// the left and down at the right, V = M0/L, M = M0 x/L, lowered by M0
// beyond a.
TEST(Diagram, ConcentratedMomentLowersTheMomentBeyondItsPoint)
{
    const double L = 4, M0 = 8, a = 1;
    DiagramModel m = simple_beam(L, 2);
    m.member_load(1, 5, 1, M0, a);
    ASSERT_EQ(m.analyse(kLinear), 0);
    m.diagram(1, 3, 4);
    // stations: the moment's a, a, then 0, L/2, L
    const double stations[] = {0, 1, 1, 2, 4};
    for (int p = 1; p <= 5; ++p) {
        const double x = stations[p - 1];
        EXPECT_NEAR(m.station(p), x, kTol);
        const bool beyond = p >= 3;  // the second station at a is right of the jump
        EXPECT_NEAR(m.value(p), M0 * x / L - (beyond ? M0 : 0), kTol) << "station " << p;
    }
    m.diagram(1, 2, 4);
    for (int p = 1; p <= 5; ++p) EXPECT_NEAR(m.value(p), M0 / L, kTol);
}

// A counter-clockwise couple M0 at a from the left support of a simple
// beam, b = L - a, drawn from left to right and from right to left (the
// position is measured from the member's left end either way). The same
// structure: rotations at the supports
//   theta(0) = M0 (3b^2 - L^2)/(6 EI L),  theta(L) = M0 (3a^2 - L^2)/(6 EI L),
// and the deflection, 0 at both supports,
//   v(x) = theta(0) x + M0 x^3/(6 EI L) - M0 (x - a)^2/(2 EI) beyond a.
TEST(Diagram, CoupleOnASimpleBeamGivesTheSameBeamDrawnEitherWay)
{
    const double L = 4, EI = 2, M0 = 3, a = 1, b = L - a;
    const int n = 8;
    const double thetaA = M0 * (3 * b * b - L * L) / (6 * EI * L);
    const double thetaB = M0 * (3 * a * a - L * L) / (6 * EI * L);
    auto v = [&](double x) {
        return thetaA * x + M0 * x * x * x / (6 * EI * L) - (x > a ? M0 * (x - a) * (x - a) / (2 * EI) : 0.0);
    };
    for (const bool reversed : {false, true}) {
        DiagramModel m;
        m.material(1, 1000, EI);
        m.node(reversed ? L : 0, 0);
        m.node(reversed ? 0 : L, 0);
        m.member(1, 2, kBeam);
        m.support(reversed ? 2 : 1, 1, 1, 0);
        m.support(reversed ? 1 : 2, 0, 1, 0);
        m.member_load(1, 5, 1, M0, a);
        ASSERT_EQ(m.analyse(kLinear), 0);
        const std::string what = reversed ? "drawn right to left" : "drawn left to right";
        const int left = reversed ? 2 : 1, right = reversed ? 1 : 2;
        EXPECT_NEAR(m.disp(left, 3), thetaA, kTol) << what;
        EXPECT_NEAR(m.disp(right, 3), thetaB, kTol) << what;
        m.diagram(1, 4, n);
        for (int p = 1; p <= n + 1; ++p) {
            const double along = (p - 1) * L / n, x = reversed ? L - along : along;
            EXPECT_NEAR(m.y_of(p), v(x), kTol) << what << ", x " << x;
        }
    }
}

// The same member drawn from right to left: Orientation -1, and kinds 1 to
// 3 come back negated at the mirrored stations, kind 4 at the mirrored
// points. A point load at L/4 from the left support makes it unsymmetric.
TEST(Diagram, MemberDrawnRightToLeftMirrorsAndNegatesTheForces)
{
    const double L = 8, P = 3;
    const int n = 8;
    DiagramModel fwd = simple_beam(L, 2);
    fwd.member_load(1, 1, 1, P, L / 4);
    ASSERT_EQ(fwd.analyse(kLinear), 0);

    DiagramModel rev;
    rev.material(1, 1000, 2);
    rev.node(L, 0);
    rev.node(0, 0);
    rev.member(1, 2, kBeam);
    rev.support(2, 1, 1, 0);
    rev.support(1, 0, 1, 0);
    // member axes: a from the member's left end, as the editor stores it
    rev.member_load(1, 1, 1, P, L / 4);
    ASSERT_EQ(rev.analyse(kLinear), 0);

    for (int kind = 1; kind <= 3; ++kind) {
        fwd.diagram(1, kind, n);
        rev.diagram(1, kind, n);
        EXPECT_EQ(fwd.Elements[0].Orientation, 1);
        EXPECT_EQ(rev.Elements[0].Orientation, -1);
        // sorted stations run the other way along the structure: station p
        // of one is at L - station(n + 2 - p) of the other, except at the
        // load where the two sides of the jump swap places
        for (int p = 1; p <= n + 1; ++p) {
            const double x = rev.station(p);
            if (std::fabs(x - 3 * L / 4) < 1e-9) continue;
            const int q = n + 2 - p;
            EXPECT_NEAR(fwd.station(q), L - x, kTol);
            EXPECT_NEAR(rev.value(p), -fwd.value(q), kTol) << "kind " << kind << " station " << x;
        }
    }
    fwd.diagram(1, 4, n);
    rev.diagram(1, 4, n);
    for (int p = 1; p <= n + 1; ++p) {
        EXPECT_NEAR(rev.y_of(p), fwd.y_of(n + 2 - p), kTol);
        EXPECT_NEAR(rev.x_of(p), 0, kTol);
    }
}

// Orientation of vertical members: drawn upward +1, downward -1. A column
// fixed at its base pulled up by T at its top: tension T, which a downward
// member returns negated.
TEST(Diagram, VerticalMemberOrientationFollowsItsDirection)
{
    struct Case {
        bool upward;
        int orientation;
        double sign;
    };
    const double H = 3, T = 5;
    for (const Case& c : {Case{true, 1, 1.0}, Case{false, -1, -1.0}}) {
        DiagramModel m;
        m.material(1, 10, 1);
        const int base = m.node(0, 0);
        const int top = m.node(0, H);
        if (c.upward)
            m.member(base, top, kFrame);
        else
            m.member(top, base, kFrame);
        m.support(base, 1, 1, 1);
        m.joint_load(top, 0, T, 0);
        ASSERT_EQ(m.analyse(kLinear), 0);
        m.Elements[0].Orientation = 0;
        m.diagram(1, 1, 2);
        EXPECT_EQ(m.Elements[0].Orientation, c.orientation);
        for (int p = 1; p <= 3; ++p) EXPECT_NEAR(m.value(p), c.sign * T, kTol);
        // the top rises by TH/EA whichever way the member runs
        m.diagram(1, 4, 2);
        const int top_point = c.upward ? 3 : 1;
        EXPECT_NEAR(m.x_of(top_point), 0, kTol);
        EXPECT_NEAR(m.y_of(top_point), T * H / 10, kTol);
    }
}

// A temperature difference across the depth curves a free member by
// kappa = alpha (T_lower - T_upper) / h: a simply supported beam takes
// v = kappa x (x - L)/2 and carries no moment; a beam fixed at both ends
// stays straight and carries M = -EI kappa.
TEST(Diagram, ThermalGradientCurvesTheMemberItself)
{
    const double L = 4, EI = 6, alpha = 1e-3, h = 0.5, upper = 10, lower = 30;
    const double kappa = alpha * (lower - upper) / h;
    const int n = 4;
    struct Case {
        bool fixed;
        std::function<double(double)> v;
        double M;
    };
    const Case cases[] = {
        {false, [&](double x) { return kappa * x * (x - L) / 2; }, 0.0},
        {true, [](double) { return 0.0; }, -EI * kappa},
    };
    for (const Case& c : cases) {
        DiagramModel m;
        m.material(1, 1000, EI);
        m.node(0, 0);
        m.node(L, 0);
        m.member(1, 2, kBeam);
        m.support(1, 1, 1, c.fixed ? 1 : 0);
        m.support(2, 0, 1, c.fixed ? 1 : 0);
        m.temperature_gradient(1, alpha, h, upper, lower);
        ASSERT_EQ(m.analyse(kLinear), 0);
        m.diagram(1, 4, n);
        for (int p = 1; p <= n + 1; ++p) {
            const double x = (p - 1) * L / n;
            EXPECT_NEAR(m.y_of(p), c.v(x), kTol) << (c.fixed ? "fixed" : "simple") << " x " << x;
        }
        m.diagram(1, 3, n);
        for (int p = 1; p <= n + 1; ++p) EXPECT_NEAR(m.value(p), c.M, kTol);
    }
}

// Three point loads need six stations, which 4 divisions cannot hold: the
// values stay right at the stations there are, nothing runs past 21.
TEST(Diagram, MoreLoadStationsThanDivisionsDoNotOverflow)
{
    const double L = 8, P = 1;
    DiagramModel m = simple_beam(L, 2);
    for (double a : {2.0, 4.0, 6.0}) m.member_load(1, 1, 1, P, a);
    ASSERT_EQ(m.analyse(kLinear), 0);
    for (double& s : m.DiagramStations) s = -7;
    ::testing::internal::CaptureStdout();
    m.diagram(1, 3, 4);
    ::testing::internal::GetCapturedStdout();
    // reactions 3P/2 each; M(x) = 3Px/2 - P sum of (x - a) over loads left of x
    for (int p = 1; p <= 5; ++p) {
        const double x = m.station(p);
        EXPECT_GE(x, 0);
        EXPECT_LE(x, L);
        if (p > 1) {
            EXPECT_GE(x, m.station(p - 1));
        }
        double M = 1.5 * P * x;
        for (double a : {2.0, 4.0, 6.0})
            if (x > a) M -= P * (x - a);
        EXPECT_NEAR(m.value(p), M, kTol);
    }
    for (int p = 6; p <= 21; ++p) EXPECT_EQ(m.station(p), -7);
}

// A distributed load of no loaded length (a + b = L) is passed over with a
// line on standard output; the diagram is that of the other loads.
TEST(Diagram, DistributedLoadWithoutLoadedLengthIsSkipped)
{
    const double L = 4, q = 2;
    DiagramModel m = simple_beam(L, 2);
    m.member_load(1, 2, 1, q, q, 0, 0);
    m.member_load(1, 2, 1, 5, 5, 1, 3);
    ASSERT_EQ(m.analyse(kLinear), 0);
    ::testing::internal::CaptureStdout();
    m.diagram(1, 3, 4);
    const std::string said = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("NO LOADED LENGTH"), std::string::npos);
    for (int p = 1; p <= 5; ++p) {
        const double x = m.station(p);
        EXPECT_NEAR(m.value(p), q * x * (L - x) / 2, kTol);
    }
}

// Requests DIAGRAM cannot serve write nothing; a kind outside 1..4 leaves
// the values; after a buckling run the values are zeros. The caller's
// arrays and counts are never changed apart from Orientation.
TEST(Diagram, RequestsOutsideTheRangesWriteNothingAndTheModelStays)
{
    DiagramModel m = simple_beam(4, 2);
    m.member_load(1, 2, 0, 1, 1, 0, 0);  // global: resolved and restored around every call
    m.member_load(1, 1, 1, 2, 1);
    ASSERT_EQ(m.analyse(kLinear), 0);
    const DiagramModel before = m;

    struct Case {
        int element, kind, divisions;
        bool computed;  // a kind outside 1..4 still runs the engine, which writes the stations
    };
    const Case untouched[] = {{0, 3, 4, false}, {2, 3, 4, false}, {1, 3, 0, false},
                              {1, 3, 21, false}, {1, 0, 4, true},  {1, 5, 4, true}};
    for (const Case& c : untouched) {
        std::fill(std::begin(m.DiagramValues), std::end(m.DiagramValues), 9.0);
        std::fill(std::begin(m.DiagramStations), std::end(m.DiagramStations), 9.0);
        ::testing::internal::CaptureStdout();
        m.diagram(c.element, c.kind, c.divisions);
        ::testing::internal::GetCapturedStdout();
        for (double v : m.DiagramValues) EXPECT_EQ(v, 9.0) << c.element << " " << c.kind << " " << c.divisions;
        if (!c.computed) {
            for (double v : m.DiagramStations) EXPECT_EQ(v, 9.0);
        }
    }
    // component 2 is left alone by kinds 1 to 3
    m.diagram(1, 3, 4);
    for (int p = 1; p <= 21; ++p) EXPECT_EQ(m.y_of(p), 9.0);

    using varkel::test::bytes_of;
    EXPECT_EQ(bytes_of(m.ElementLoads), bytes_of(before.ElementLoads));
    EXPECT_EQ(bytes_of(m.Nodes), bytes_of(before.Nodes));
    EXPECT_EQ(bytes_of(m.EndReleases), bytes_of(before.EndReleases));
    EXPECT_EQ(m.ElementLoadCount, before.ElementLoadCount);
    EXPECT_EQ(m.EndReleaseCount, before.EndReleaseCount);
    EXPECT_EQ(m.ElementCount, before.ElementCount);
    m.Elements[0].Orientation = before.Elements[0].Orientation;
    EXPECT_EQ(bytes_of(m.Elements), bytes_of(before.Elements));

    m.AnalysisType = kBuckling;
    m.diagram(1, 4, 4);
    for (double v : m.DiagramValues) EXPECT_EQ(v, 0.0);
}

// Beam-column after a nonlinear run: a simply supported beam under a
// uniform load q with an end force P along it, in 8 members of length h.
// With k^2 = |P|/EI the moment at x is
//   compression  q/k^2 (cos(k(x - L/2)) / cos(kL/2) - 1),
//   tension      q/k^2 (1 - cosh(k(x - L/2)) / cosh(kL/2)),
// inside a member as well as at the nodes, however large the forces are:
// the first-order parabola (Mi + Mj)/2 + q h^2/8 between the end values
// misses it. Every case keeps k^2 = 5 by scaling EI, q and P together; the
// tolerance covers the consistent geometric stiffness of the analysis.
TEST(Diagram, SecondOrderMomentAfterANonlinearRunAtEveryScale)
{
    const double L = 1, h = L / 8;
    const double k = std::sqrt(5.0);
    struct Case {
        double scale;   // EI = q = scale, P = 5 scale
        double sign;    // -1 compression, +1 tension
    };
    const Case cases[] = {{1e10, -1}, {1e10, +1}, {1e9, -1}, {1, -1}, {1, +1}, {1e-6, -1}};
    for (const Case& c : cases) {
        const double EI = c.scale, q = c.scale, P = 5 * c.scale;
        DiagramModel m;
        m.material(1, 1e7 * c.scale, EI);
        for (int i = 0; i <= 8; ++i) m.node(i * h, 0);
        for (int i = 1; i <= 8; ++i) {
            m.member(i, i + 1, kFrame);
            m.member_load(i, 2, 1, q, q, 0, 0);
        }
        m.support(1, 1, 1, 0);
        m.support(9, 0, 1, 0);
        m.joint_load(9, c.sign * P, 0, 0);
        ASSERT_EQ(m.analyse(kNonlinear), 0);

        m.diagram(4, 3, 2);
        auto at = [&](double x) {
            for (int p = 1; p <= 3; ++p)
                if (std::fabs(m.station(p) - x) < 1e-12) return m.value(p);
            ADD_FAILURE() << "no station at " << x;
            return 0.0;
        };
        const double first = (at(0) + at(h)) / 2 + q * h * h / 8;
        const double x = 3.5 * h;
        const double exact = c.sign < 0 ? q / (k * k) * (std::cos(k * (x - L / 2)) / std::cos(k * L / 2) - 1)
                                        : q / (k * k) * (1 - std::cosh(k * (x - L / 2)) / std::cosh(k * L / 2));
        EXPECT_NEAR(at(h / 2), exact, 2e-4 * exact) << "scale " << c.scale << " sign " << c.sign;
        EXPECT_GT(std::fabs(at(h / 2) - first), 2e-3 * exact) << "scale " << c.scale << " sign " << c.sign;

        // the shear stays first order: V = q(L/2 - x) at the member's left end
        m.diagram(4, 2, 2);
        EXPECT_NEAR(m.value(1), q * (L / 2 - 3 * h), kTol * c.scale);
    }
}

}  // namespace
