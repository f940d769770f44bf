// Linear static analysis through ANALYSIS, checked against closed-form
// results of beam and truss theory.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "solver_model.h"

namespace varkel::test {
namespace {


double rel_tol(double expected, double rel = 1e-9) { return std::fabs(expected) * rel + 1e-14; }

// Cantilever of length L along X, fixed at node 1, EI = 2, EA = 1e6.
struct Cantilever {
    SolverModel m;
    const double L = 3.0, EI = 2.0, EA = 1e6;
    Cantilever()
    {
        m.material(1, EA, EI);
        m.node(0, 0);
        m.node(L, 0);
        m.member(1, 2, kFrame);
        m.support(1, 1, 1, 1);
    }
};

TEST(LinearAnalysis, CantileverTipLoadGivesBeamTheoryDeflectionReactionsAndEndForces)
{
    Cantilever c;
    const double P = 5.0;
    c.m.joint_load(2, 0.0, -P, 0.0);
    c.m.run(kLinear);
    ASSERT_EQ(c.m.SolverError, 0);
    const double L = c.L, EI = c.EI;
    // v = -P L^3 / 3EI, theta = -P L^2 / 2EI
    EXPECT_NEAR(c.m.disp(2, 2), -P * L * L * L / (3 * EI), rel_tol(P * L * L * L / (3 * EI)));
    EXPECT_NEAR(c.m.disp(2, 3), -P * L * L / (2 * EI), rel_tol(P * L * L / (2 * EI)));
    // Support: Y = P, M = P L (counter-clockwise)
    EXPECT_NEAR(c.m.reaction(1, 1), 0.0, 1e-12);
    EXPECT_NEAR(c.m.reaction(1, 2), P, rel_tol(P));
    EXPECT_NEAR(c.m.reaction(1, 3), P * L, rel_tol(P * L));
    const double expected[6] = {0, P, P * L, 0, -P, 0};
    for (int j = 1; j <= 6; ++j) EXPECT_NEAR(c.m.end_force(1, j), expected[j - 1], 1e-9) << "column " << j;
    EXPECT_EQ(c.m.FreeDofCount, 3);
    EXPECT_EQ(c.m.NumberedDofCount, 6);
}

TEST(LinearAnalysis, CantileverTipMomentGivesUniformCurvature)
{
    Cantilever c;
    const double M0 = 4.0;
    c.m.joint_load(2, 0.0, 0.0, M0);
    c.m.run(kLinear);
    ASSERT_EQ(c.m.SolverError, 0);
    // v = M L^2 / 2EI, theta = M L / EI
    EXPECT_NEAR(c.m.disp(2, 2), M0 * c.L * c.L / (2 * c.EI), 1e-9);
    EXPECT_NEAR(c.m.disp(2, 3), M0 * c.L / c.EI, 1e-9);
    EXPECT_NEAR(c.m.reaction(1, 3), -M0, 1e-9);
}

TEST(LinearAnalysis, TipSpringSharesTheLoadWithTheCantilever)
{
    Cantilever c;
    const double P = 5.0, k = 0.7;
    c.m.joint_load(2, 0.0, -P, 0.0);
    c.m.spring(2, 0.0, k, 0.0);
    c.m.run(kLinear);
    ASSERT_EQ(c.m.SolverError, 0);
    // v = -P / (3EI/L^3 + k)
    const double expected = -P / (3 * c.EI / (c.L * c.L * c.L) + k);
    EXPECT_NEAR(c.m.disp(2, 2), expected, rel_tol(expected));
}

// Simply supported beam of span L under a uniform load q, given four ways.
struct UniformLoadCase {
    const char* name;
    bool reversed;       // member drawn from right to left
    int coordSystem;     // 0 global, 1 member axes, -1 self weight
};

TEST(LinearAnalysis, SimplySupportedUniformLoadIsTheSameHoweverItIsGiven)
{
    const UniformLoadCase cases[] = {
        {"member axes", false, 1},
        {"global axes", false, 0},
        {"self weight", false, -1},
        {"member drawn right to left", true, 1},
        {"global load on reversed member", true, 0},
    };
    const double L = 6.0, q = 2.0, EI = 3.0;
    for (const UniformLoadCase& tc : cases) {
        SolverModel m;
        m.material(1, 1e6, EI, 0.5, q / 0.5);
        const int left = m.node(0, 0), right = m.node(L, 0);
        const int e = tc.reversed ? m.member(right, left, kBeam) : m.member(left, right, kBeam);
        m.support(left, 1, 1, 0);
        m.support(right, 0, 1, 0);
        if (tc.coordSystem == 1) m.member_load(e, 2, 1, q, q, 0, 0);
        if (tc.coordSystem == 0) m.member_load(e, 2, 0, -q, -q, 0, 0);
        if (tc.coordSystem == -1) m.SelfWeightFlag = 1;
        m.run(kLinear);
        ASSERT_EQ(m.SolverError, 0) << tc.name;
        // R = qL/2; theta = -/+ q L^3 / 24 EI
        const double theta = q * L * L * L / (24 * EI);
        EXPECT_NEAR(m.reaction(1, 2), q * L / 2, 1e-9) << tc.name;
        EXPECT_NEAR(m.reaction(2, 2), q * L / 2, 1e-9) << tc.name;
        EXPECT_NEAR(m.disp(left, 3), -theta, rel_tol(theta)) << tc.name;
        EXPECT_NEAR(m.disp(right, 3), theta, rel_tol(theta)) << tc.name;
        EXPECT_EQ(m.ElementLoadCount, tc.coordSystem == -1 ? 0 : 1) << tc.name;
    }
}

TEST(LinearAnalysis, FixedAndProppedBeamsUnderUniformLoadHaveTheirEndMoments)
{
    const double L = 4.0, q = 3.0;
    // Fixed-fixed: M = qL^2/12 at both ends; propped: M = qL^2/8 at the fixed
    // end, reactions 5qL/8 and 3qL/8. Two members, the load on both.
    for (bool propped : {false, true}) {
        SolverModel m;
        m.node(0, 0);
        m.node(L / 2, 0);
        m.node(L, 0);
        m.member(1, 2, kBeam);
        m.member(2, 3, kBeam);
        m.support(1, 1, 1, 1);
        m.support(3, 0, 1, propped ? 0 : 1);
        m.member_load(1, 2, 1, q, q, 0, 0);
        m.member_load(2, 2, 1, q, q, 0, 0);
        m.run(kLinear);
        ASSERT_EQ(m.SolverError, 0);
        if (propped) {
            EXPECT_NEAR(m.reaction(1, 3), q * L * L / 8, 1e-9);
            EXPECT_NEAR(m.reaction(1, 2), 5 * q * L / 8, 1e-9);
            EXPECT_NEAR(m.reaction(2, 2), 3 * q * L / 8, 1e-9);
            EXPECT_NEAR(m.end_force(2, 6), 0.0, 1e-9);
        } else {
            EXPECT_NEAR(m.end_force(1, 3), q * L * L / 12, 1e-9);
            EXPECT_NEAR(m.end_force(2, 6), -q * L * L / 12, 1e-9);
            EXPECT_NEAR(m.reaction(1, 2), q * L / 2, 1e-9);
            EXPECT_NEAR(m.reaction(2, 3), -q * L * L / 12, 1e-9);
        }
    }
}

TEST(LinearAnalysis, TriangleTrussMemberForcesFollowFromJointEquilibrium)
{
    SolverModel m;
    const double P = 8.0;
    m.node(0, 0);
    m.node(6, 0);
    m.node(3, 4);
    m.member(1, 2, kTruss);
    m.member(1, 3, kTruss);
    m.member(2, 3, kTruss);
    m.support(1, 1, 1, 0);
    m.support(2, 0, 1, 0);
    m.joint_load(3, 0, -P, 0);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    // chord +3P/8, diagonals -5P/8, reactions P/2
    EXPECT_NEAR(m.axial(1), 3 * P / 8, 1e-9);
    EXPECT_NEAR(m.axial(2), -5 * P / 8, 1e-9);
    EXPECT_NEAR(m.axial(3), -5 * P / 8, 1e-9);
    EXPECT_NEAR(m.reaction(1, 2), P / 2, 1e-9);
    EXPECT_NEAR(m.reaction(2, 2), P / 2, 1e-9);
    EXPECT_NEAR(m.reaction(1, 1), 0.0, 1e-9);
    EXPECT_NEAR(m.end_force(1, 4), 3 * P / 8, 1e-9);
    EXPECT_EQ(m.FreeDofCount, 3);
}

TEST(LinearAnalysis, PortalFrameSwayAndBaseMomentsMatchSlopeDeflection)
{
    SolverModel m;
    const double L = 4.0, EI = 2.0, H = 3.0;
    m.material(1, 1e10, EI);
    m.node(0, 0);
    m.node(0, L);
    m.node(L, L);
    m.node(L, 0);
    m.member(1, 2, kFrame);
    m.member(2, 3, kFrame);
    m.member(3, 4, kFrame);
    m.support(1, 1, 1, 1);
    m.support(4, 1, 1, 1);
    m.joint_load(2, H, 0, 0);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    // sway 5HL^3/84EI, base moments 2HL/7 (equal columns and beam)
    const double sway = 5 * H * L * L * L / (84 * EI);
    EXPECT_NEAR(m.disp(2, 1), sway, sway * 1e-6);
    EXPECT_NEAR(m.disp(3, 1), sway, sway * 1e-6);
    EXPECT_NEAR(m.reaction(1, 3), 2 * H * L / 7, 2 * H * L / 7 * 1e-6);
    EXPECT_NEAR(m.reaction(2, 3), 2 * H * L / 7, 2 * H * L / 7 * 1e-6);
    EXPECT_NEAR(m.reaction(1, 1) + m.reaction(2, 1), -H, 1e-9);
}

TEST(LinearAnalysis, HingeReleasesTheMemberEndsAndRecordsEachEndsRotation)
{
    // Cantilever AB with a hinge at B to a link BC on a roller at C: the
    // link carries nothing, so B deflects P L^3 / 3EI; member 1 ends at B
    // with the cantilever slope, the link turns rigidly by delta / L.
    SolverModel m;
    const double L = 2.0, EI = 1.5, P = 1.2;
    m.material(1, 1.0, EI);
    m.node(0, 0);
    m.node(L, 0);
    m.node(2 * L, 0);
    m.member(1, 2, kBeam);
    m.member(2, 3, kBeam);
    m.support(1, 1, 1, 1);
    m.support(3, 0, 1, 0);
    m.discontinuity(2, 0, 0, 1);
    m.joint_load(2, 0, -P, 0);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    const double delta = P * L * L * L / (3 * EI);
    EXPECT_EQ(m.Elements[0].EndCode, 42);
    EXPECT_EQ(m.Elements[1].EndCode, 24);
    EXPECT_EQ(m.Nodes[1].EquationNo[2], -1);
    EXPECT_NEAR(m.disp(2, 2), -delta, rel_tol(delta));
    // released-end records: member 1 right end, then member 2 left end
    EXPECT_NEAR(m.released(1, 2), -delta, rel_tol(delta));
    EXPECT_NEAR(m.released(1, 3), -P * L * L / (2 * EI), 1e-9);
    EXPECT_NEAR(m.released(2, 2), -delta, rel_tol(delta));
    EXPECT_NEAR(m.released(2, 3), delta / L, 1e-9);
    EXPECT_NEAR(m.disp(3, 3), delta / L, 1e-9);
    EXPECT_NEAR(m.end_force(1, 6), 0.0, 1e-9);
    EXPECT_NEAR(m.reaction(1, 3), P * L, 1e-9);
    EXPECT_EQ(m.EndReleaseCount, 0);
}

TEST(LinearAnalysis, SupportSettlementBendsAFixedBeam)
{
    // Right end of a fixed-fixed beam settles by D: end moments 6EI D / L^2,
    // shear 12 EI D / L^3, mid-span deflection -D/2.
    SolverModel m;
    const double L = 5.0, EI = 4.0, D = 0.02;
    m.material(1, 1.0, EI);
    m.node(0, 0);
    m.node(L / 2, 0);
    m.node(L, 0);
    m.member(1, 2, kBeam);
    m.member(2, 3, kBeam);
    m.support(1, 1, 1, 1);
    m.support(3, 1, 1, 1);
    m.settlement(3, 0, -D, 0);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    EXPECT_NEAR(m.disp(3, 2), -D, 1e-15);
    EXPECT_NEAR(m.disp(2, 2), -D / 2, 1e-12);
    EXPECT_NEAR(m.reaction(1, 2), 12 * EI * D / (L * L * L), 1e-12);
    EXPECT_NEAR(m.reaction(1, 3), 6 * EI * D / (L * L), 1e-12);
    EXPECT_NEAR(m.end_force(1, 3), 6 * EI * D / (L * L), 1e-12);
}

TEST(LinearAnalysis, SettlementInAFreeDirectionIsNoLoad)
{
    // A roller free in X cannot impose an X settlement: the unloaded beam
    // stays undeformed.
    SolverModel m;
    m.node(0, 0);
    m.node(4, 0);
    m.member(1, 2, kFrame);
    m.support(1, 1, 1, 0);
    m.support(2, 0, 1, 0);
    m.settlement(2, 0.01, 0, 0);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(m.disp(2, j), 0.0) << j;
    EXPECT_EQ(m.axial(1), 0.0);
    EXPECT_EQ(m.reaction(1, 1), 0.0);
}

TEST(LinearAnalysis, TemperatureChangesStrainOrStressTheMember)
{
    const double L = 3.0, EA = 50.0, EI = 2.0, alpha = 1e-3, dT = 20.0;
    {
        // Held at both ends: N = -EA alpha dT; free at one end: u = alpha dT L.
        for (bool held : {true, false}) {
            SolverModel m;
            m.material(1, EA, EI);
            m.node(0, 0);
            m.node(L, 0);
            m.member(1, 2, kFrame);
            m.support(1, 1, 1, 1);
            if (held) m.support(2, 1, 1, 0);
            m.temperature_uniform(1, alpha, dT);
            m.run(kLinear);
            ASSERT_EQ(m.SolverError, 0);
            EXPECT_NEAR(m.Elements[0].InitialElongation, alpha * dT * L, 1e-15);
            if (held) {
                EXPECT_NEAR(m.axial(1), -EA * alpha * dT, 1e-12);
                // the compressed bar pushes the right support outward; it pushes back
                EXPECT_NEAR(m.reaction(2, 1), -EA * alpha * dT, 1e-12);
            } else {
                EXPECT_NEAR(m.disp(2, 1), alpha * dT * L, 1e-15);
                EXPECT_NEAR(m.axial(1), 0.0, 1e-12);
            }
        }
    }
    {
        // Gradient on a cantilever: curvature alpha (Tl - Tu) / h, tip
        // rotation kappa L, tip deflection kappa L^2 / 2 (upward, lower face warmer).
        SolverModel m;
        const double h = 0.5, Tu = -5.0, Tl = 15.0;
        m.material(1, EA, EI);
        m.node(0, 0);
        m.node(L, 0);
        m.member(1, 2, kFrame);
        m.support(1, 1, 1, 1);
        m.temperature_gradient(1, alpha, h, Tu, Tl);
        m.run(kLinear);
        ASSERT_EQ(m.SolverError, 0);
        const double kappa = alpha * (Tl - Tu) / h;
        EXPECT_NEAR(m.disp(2, 3), kappa * L, 1e-12);
        EXPECT_NEAR(m.disp(2, 2), kappa * L * L / 2, 1e-12);
        EXPECT_NEAR(m.disp(2, 1), 0.0, 1e-15);
    }
}

TEST(LinearAnalysis, FabricationErrorsOfOneMemberAddUp)
{
    // A bar too long by d1 + d2 between two fixed pins: N = -EA (d1 + d2) / L.
    const double L = 2.0, EA = 10.0, d1 = 0.003, d2 = 0.001;
    SolverModel m;
    m.material(1, EA, 1.0);
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kFrame);
    m.support(1, 1, 1, 0);
    m.support(2, 1, 1, 0);
    m.fabrication(1, d1);
    m.fabrication(1, d2);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    EXPECT_NEAR(m.axial(1), -EA * (d1 + d2) / L, 1e-12);
    EXPECT_NEAR(m.end_force(1, 4), -EA * (d1 + d2) / L, 1e-12);
    EXPECT_NEAR(m.Elements[0].InitialElongation, d1 + d2, 1e-15);
}

TEST(LinearAnalysis, GivenFixedEndForcesActLikeTheLoadTheyStandFor)
{
    // Fixed-end forces of a uniform load q on a propped cantilever give its
    // reactions 5qL/8 and 3qL/8.
    const double L = 4.0, q = 1.5;
    SolverModel m;
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kBeam);
    m.support(1, 1, 1, 1);
    m.support(2, 0, 1, 0);
    const double f[6] = {0, q * L / 2, q * L * L / 12, 0, q * L / 2, -q * L * L / 12};
    m.fixed_end_forces(1, f);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    EXPECT_NEAR(m.reaction(1, 2), 5 * q * L / 8, 1e-9);
    EXPECT_NEAR(m.reaction(2, 2), 3 * q * L / 8, 1e-9);
    EXPECT_NEAR(m.reaction(1, 3), q * L * L / 8, 1e-9);
}

// Resultant (Fx, Fy) and moment about the origin of one member load, from
// statics, for a member from (x1, y1) to (x2, y2).
struct LoadCase {
    int style, coordSystem;
    double v1, v2, v3, v4;
};

TEST(LinearAnalysis, ReactionsBalanceEveryMemberLoadStyleOnAnInclinedMember)
{
    const LoadCase cases[] = {
        {1, 1, 2.0, 1.5, 0, 0}, {1, 0, 2.0, 1.5, 0, 0}, {2, 1, 1.0, 3.0, 0.5, 1.0},
        {2, 0, 1.0, 3.0, 0.5, 1.0}, {3, 1, 2.0, 1.0, 0, 0}, {3, 0, 2.0, 1.0, 0, 0},
        {4, 1, 1.0, 2.0, 1.0, 0.5}, {4, 0, 1.0, 2.0, 1.0, 0.5}, {5, 1, 3.0, 2.0, 0, 0},
    };
    for (bool reversed : {false, true})
        for (const LoadCase& tc : cases) {
            SolverModel m;
            m.material(1, 100.0, 10.0);
            const int a = m.node(1, 1), b = m.node(4, 5);  // length 5, c = 0.6, s = 0.8
            const int e = reversed ? m.member(b, a, kFrame) : m.member(a, b, kFrame);
            m.support(1, 1, 1, 1);
            m.support(2, 1, 1, 1);
            m.member_load(e, tc.style, tc.coordSystem, tc.v1, tc.v2, tc.v3, tc.v4);
            m.run(kLinear);
            const std::string what = "style " + std::to_string(tc.style) + " system " +
                                     std::to_string(tc.coordSystem) + (reversed ? " reversed" : "");
            ASSERT_EQ(m.SolverError, 0) << what;

            // Positions: member axes from the left end (a); global from node 1.
            const double L = 5.0, c = 0.6, s = 0.8;
            const double x0 = tc.coordSystem == 1 ? 1.0 : (reversed ? 4.0 : 1.0);
            const double y0 = tc.coordSystem == 1 ? 1.0 : (reversed ? 5.0 : 1.0);
            const double dirx = (x0 == 1.0) ? c : -c, diry = (x0 == 1.0) ? s : -s;
            // Resultant magnitude and its distance from the start point.
            double R = 0, at = 0;
            if (tc.style == 1 || tc.style == 3 || tc.style == 5) {
                R = tc.v1;
                at = tc.v2;
            } else {
                const double len = L - tc.v3 - tc.v4;
                R = (tc.v1 + tc.v2) / 2 * len;
                at = tc.v3 + len * (tc.v1 + 2 * tc.v2) / (3 * (tc.v1 + tc.v2));
            }
            double Fx = 0, Fy = 0, M0 = 0;
            const double px = x0 + dirx * at, py = y0 + diry * at;
            if (tc.style == 5) {
                M0 = R;
            } else if (tc.coordSystem == 0) {
                (tc.style <= 2 ? Fy : Fx) = R;
            } else if (tc.style <= 2) {
                // across: toward the right-hand side of the left-to-right direction
                Fx = R * s;
                Fy = -R * c;
            } else {
                Fx = R * c;
                Fy = R * s;
            }
            M0 += px * Fy - py * Fx;
            double Rx = 0, Ry = 0, Rm = 0;
            for (int k = 1; k <= 2; ++k) {
                const NodeRecord& n = m.Nodes[static_cast<std::size_t>(m.Supports[static_cast<std::size_t>(k - 1)].Node - 1)];
                Rx += m.reaction(k, 1);
                Ry += m.reaction(k, 2);
                Rm += m.reaction(k, 3) + n.Coord[0] * m.reaction(k, 2) - n.Coord[1] * m.reaction(k, 1);
            }
            EXPECT_NEAR(Rx, -Fx, 1e-9) << what;
            EXPECT_NEAR(Ry, -Fy, 1e-9) << what;
            EXPECT_NEAR(Rm, -M0, 1e-9) << what;
        }
}

}  // namespace
}  // namespace varkel::test
