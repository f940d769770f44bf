// Supports, springs, settlements and member actions at the edges of what a
// model can hold: restrained directions, repeated records, records that
// carry nothing, members drawn top-down.
#include <gtest/gtest.h>

#include <cmath>

#include "solver_model.h"

namespace {

using varkel::test::SolverModel;
using varkel::test::kLinear;
using varkel::test::kBeam;
using varkel::test::kFrame;


// Frame cantilever fixed at node 1, free tip at node 2, tip load P down.
SolverModel frame_cantilever(double L, double EI, double P)
{
    SolverModel m;
    m.material(1, 1e6, EI);
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kFrame);
    m.support(1, 1, 1, 1);
    m.joint_load(2, 0, -P, 0);
    return m;
}

// Fixed beam, right end settled by D down: the later of two settlement
// records for the node is the one that acts. Fixed-fixed member with a
// relative end translation D: V = 12EI D/L^3, end moments 6EI D/L^2.
TEST(SupportsAndActions, LaterSettlementRecordOfANodeIsTheOneThatActs)
{
    const double L = 4, EI = 3, D = 0.02;
    SolverModel m;
    m.material(1, 1e6, EI);
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kBeam);
    m.support(1, 1, 1, 1);
    m.support(2, 1, 1, 1);
    m.settlement(2, 0, -0.5, 0);
    m.settlement(2, 0, -D, 0);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    EXPECT_NEAR(m.disp(2, 2), -D, 1e-15);
    EXPECT_NEAR(m.reaction(2, 2), -12 * EI * D / (L * L * L), 1e-12);
    EXPECT_NEAR(m.reaction(1, 2), 12 * EI * D / (L * L * L), 1e-12);
    EXPECT_NEAR(m.reaction(1, 3), 6 * EI * D / (L * L), 1e-12);
}

// A spring at a restrained direction changes the reaction there, never the
// solution: with the support settled by s the cantilever moves rigidly
// (tip -PL^3/3EI + s) and the support reacts P + k s.
TEST(SupportsAndActions, SpringAtARestrainedDirectionOnlyChangesItsReaction)
{
    const double L = 2, EI = 5, P = 3, k = 40, s = 0.01;
    for (bool withSpring : {false, true}) {
        SolverModel m = frame_cantilever(L, EI, P);
        m.settlement(1, 0, s, 0);
        if (withSpring) m.spring(1, 0, k, 0);
        m.run(kLinear);
        ASSERT_EQ(m.SolverError, 0);
        EXPECT_NEAR(m.disp(2, 2), -P * L * L * L / (3 * EI) + s, 1e-12);
        EXPECT_NEAR(m.disp(2, 3), -P * L * L / (2 * EI), 1e-12);
        EXPECT_NEAR(m.reaction(1, 2), P + (withSpring ? k * s : 0.0), 1e-9) << "spring " << withSpring;
        EXPECT_NEAR(m.reaction(1, 3), P * L, 1e-9);
    }
}

// Records that carry nothing for the analysis: a joint load on a fully
// restrained node (neither applied nor deducted from the reaction),
// temperatures of a kind other than 1 and 2. The cantilever keeps
// -PL^3/3EI, -PL^2/2EI and (0, P, PL). (A member-load style outside 1..5
// is refused, PreparationMessages.UnknownCodesAreRefused.)
TEST(SupportsAndActions, RecordsThatCarryNoActionLeaveTheResults)
{
    const double L = 2, EI = 5, P = 3;
    enum What { kJointLoadOnSupport, kTemperatureKind0, kTemperatureKind3 };
    for (What w : {kJointLoadOnSupport, kTemperatureKind0, kTemperatureKind3}) {
        SolverModel m = frame_cantilever(L, EI, P);
        switch (w) {
        case kJointLoadOnSupport: m.joint_load(1, 7, 11, 13); break;
        case kTemperatureKind0:
        case kTemperatureKind3: {
            m.temperature_uniform(1, 1e-2, 50);
            m.temperature_gradient(1, 1e-2, 0.3, 0, 60);
            for (int t = 1; t <= 2; ++t) m.Temperatures[t - 1].Kind = w == kTemperatureKind0 ? 0 : 3;
            break;
        }
        }
        m.run(kLinear);
        ASSERT_EQ(m.SolverError, 0) << "case " << w;
        EXPECT_NEAR(m.disp(2, 1), 0, 1e-12) << "case " << w;
        EXPECT_NEAR(m.disp(2, 2), -P * L * L * L / (3 * EI), 1e-12) << "case " << w;
        EXPECT_NEAR(m.disp(2, 3), -P * L * L / (2 * EI), 1e-12) << "case " << w;
        EXPECT_NEAR(m.reaction(1, 1), 0, 1e-9) << "case " << w;
        EXPECT_NEAR(m.reaction(1, 2), P, 1e-9) << "case " << w;
        EXPECT_NEAR(m.reaction(1, 3), P * L, 1e-9) << "case " << w;
        EXPECT_NEAR(m.end_force(1, 4), 0, 1e-9) << "case " << w;
        EXPECT_NEAR(m.axial(1), 0, 1e-9) << "case " << w;
    }
}

// A member-axis point load on a vertical cantilever column: drawn upward
// the load P at a pushes +X at height a; drawn downward the member counts
// as reversed and the load is the same load seen from the other end. Either
// way the base reacts (-P, 0, P a) and the top moves P a^2 (3L - a)/6EI.
TEST(SupportsAndActions, VerticalMemberDrawnDownwardCountsAsReversed)
{
    const double L = 3, EI = 7, P = 2, a = 1;
    for (bool downward : {false, true}) {
        SolverModel m;
        m.material(1, 1e8, EI);
        const int base = m.node(0, 0);
        const int top = m.node(0, L);
        if (downward)
            m.member(top, base, kFrame);
        else
            m.member(base, top, kFrame);
        m.support(base, 1, 1, 1);
        m.member_load(1, 1, 1, P, a);
        m.run(kLinear);
        ASSERT_EQ(m.SolverError, 0);
        EXPECT_NEAR(m.reaction(1, 1), -P, 1e-9) << "downward " << downward;
        EXPECT_NEAR(m.reaction(1, 2), 0, 1e-9) << "downward " << downward;
        EXPECT_NEAR(m.reaction(1, 3), P * a, 1e-9) << "downward " << downward;
        EXPECT_NEAR(m.disp(top, 1), P * a * a * (3 * L - a) / (6 * EI), 1e-9) << "downward " << downward;
        EXPECT_EQ(m.ElementLoads[0].Value[0], P);
        EXPECT_EQ(m.ElementLoads[0].Value[1], a);
    }
}

// An X release at the top of a vertical column refers to the member's
// transverse direction (flags swapped): the column end connects axial and
// rotation (digit 5, code 75); the horizontal beam's end at that node keeps
// transverse and rotation (digit 4, code 47). The column then carries the
// beam's load axially only: the node's X direction has no equation.
TEST(SupportsAndActions, XReleaseAtTheTopOfAColumnReleasesItsTransverseDirection)
{
    const double H = 3, B = 4, P = 5;
    SolverModel m;
    m.material(1, 100, 10);
    m.node(0, 0);
    m.node(0, H);
    m.node(B, H);
    m.member(1, 2, kFrame);
    m.member(2, 3, kFrame);
    m.support(1, 1, 1, 1);
    m.support(3, 1, 1, 0);
    m.discontinuity(2, 1, 0, 0);
    m.joint_load(2, 0, -P, 0);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    EXPECT_EQ(m.Elements[0].EndCode, 75);
    EXPECT_EQ(m.Elements[1].EndCode, 47);
    EXPECT_EQ(m.Nodes[1].EquationNo[0], -1);
    // no horizontal force crosses the release: the base reacts no shear and
    // no moment from a vertical load
    EXPECT_NEAR(m.reaction(1, 1), 0, 1e-9);
    EXPECT_NEAR(m.reaction(2, 1), 0, 1e-9);
}

// Inclined member (0,0)-(3,4), L = 5, direction (0.6, 0.8), clamped at node
// 1 and free at node 2, warmed uniformly: it grows by alpha dT L along its
// axis without any force. Pinned at both ends instead, with node 1 settled
// by (dx, dy) and the bar too long by delta, the axial force is
// EA (0 - (0.6 dx + 0.8 dy) - alpha dT L - delta) / L.
TEST(SupportsAndActions, InclinedMemberStretchesAlongItsAxis)
{
    const double EA = 40, alpha = 1e-3, dT = 25, dx = 0.002, dy = -0.004, delta = 0.001;
    for (bool pinned : {false, true}) {
        SolverModel m;
        m.material(1, EA, 3);
        m.node(0, 0);
        m.node(3, 4);
        m.member(1, 2, kFrame);
        m.temperature_uniform(1, alpha, dT);
        if (pinned) {
            m.support(1, 1, 1, 0);
            m.support(2, 1, 1, 0);
            m.settlement(1, dx, dy, 0);
            m.fabrication(1, delta);
        } else {
            m.support(1, 1, 1, 1);
        }
        m.run(kLinear);
        ASSERT_EQ(m.SolverError, 0);
        if (!pinned) {
            EXPECT_NEAR(m.disp(2, 1), 0.6 * alpha * dT * 5, 1e-14);
            EXPECT_NEAR(m.disp(2, 2), 0.8 * alpha * dT * 5, 1e-14);
            EXPECT_NEAR(m.disp(2, 3), 0, 1e-14);
            EXPECT_NEAR(m.axial(1), 0, 1e-12);
            EXPECT_NEAR(m.Elements[0].InitialElongation, alpha * dT * 5, 1e-15);
        } else {
            const double N = EA * (-(0.6 * dx + 0.8 * dy) - alpha * dT * 5 - delta) / 5;
            EXPECT_NEAR(m.axial(1), N, 1e-12);
            // the bar pulls node 2 by -N (0.6, 0.8); the support holds it with
            // +N (0.6, 0.8), the other support with the opposite force
            EXPECT_NEAR(m.reaction(2, 1), 0.6 * N, 1e-12);
            EXPECT_NEAR(m.reaction(2, 2), 0.8 * N, 1e-12);
            EXPECT_NEAR(m.reaction(1, 1), -0.6 * N, 1e-12);
        }
    }
}

// Node 2 at (3,4) joins an inclined frame member from the clamped node 1
// (length 5, c = 0.6, s = 0.8) and a horizontal one of length 8 to the
// clamped node 3; a support leaves node 2 only its X direction. Its
// stiffness is c^2 EA/5 + s^2 12EI/5^3 + EA/8 = 0.072 EA + 0.06144 EI + EA/8,
// so a push H moves it by H over that sum.
TEST(SupportsAndActions, NodeBetweenAnInclinedAndAHorizontalMemberTakesBothStiffnesses)
{
    const double EA = 30, EI = 4, H = 2;
    SolverModel m;
    m.material(1, EA, EI);
    m.node(0, 0);
    m.node(3, 4);
    m.node(11, 4);
    m.member(1, 2, kFrame);
    m.member(2, 3, kFrame);
    m.support(1, 1, 1, 1);
    m.support(2, 0, 1, 1);
    m.support(3, 1, 1, 1);
    m.joint_load(2, H, 0, 0);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    ASSERT_EQ(m.FreeDofCount, 1);
    EXPECT_NEAR(m.disp(2, 1), H / (0.072 * EA + 0.06144 * EI + EA / 8), 1e-14);
}

// Inclined member (0,0)-(3,4) clamped at both ends, member-axis point load
// P at a = 2 (b = 3, L = 5): the left support takes the fixed-end forces
// Y1 = P b^2 (3a + b)/L^3 = 81P/125 across the member and M1 = P a b^2/L^2
// = 18P/25, i.e. (-0.8 Y1, 0.6 Y1, M1) = (-324P/625, 243P/625, 18P/25).
TEST(SupportsAndActions, ClampedInclinedMemberHandsItsFixedEndForcesToTheSupports)
{
    const double P = 5;
    SolverModel m;
    m.material(1, 30, 4);
    m.node(0, 0);
    m.node(3, 4);
    m.member(1, 2, kFrame);
    m.support(1, 1, 1, 1);
    m.support(2, 1, 1, 1);
    m.member_load(1, 1, 1, P, 2);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    EXPECT_NEAR(m.reaction(1, 1), -324 * P / 625, 1e-12);
    EXPECT_NEAR(m.reaction(1, 2), 243 * P / 625, 1e-12);
    EXPECT_NEAR(m.reaction(1, 3), 18 * P / 25, 1e-12);
}

}  // namespace
