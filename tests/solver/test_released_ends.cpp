// Node records of the member ends at discontinuity nodes, as the static
// analyses leave them after the model's own node rows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "solver_model.h"

namespace {

using varkel::test::SolverModel;
using varkel::test::kLinear;
using varkel::test::kBeam;
using varkel::test::kTruss;
using varkel::test::kFrame;


// Marks the records after the model's nodes so that a write shows.
void mark_beyond(SolverModel& m, double mark)
{
    for (std::size_t k = static_cast<std::size_t>(m.NodeCount); k < m.Nodes.size(); ++k)
        for (int j = 0; j < 6; ++j) m.Nodes[k].Displacement[j] = mark;
}

// Without discontinuities no record after NodeCount is written.
TEST(ReleasedEnds, ModelWithoutDiscontinuitiesWritesOnlyItsNodeRows)
{
    SolverModel m;
    m.material(1, 100, 2);
    m.node(0, 0);
    m.node(3, 0);
    m.member(1, 2, kFrame);
    m.support(1, 1, 1, 1);
    m.joint_load(2, 0, -1, 0);
    mark_beyond(m, 123.5);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    EXPECT_NEAR(m.disp(2, 2), -27.0 / 6.0, 1e-12);  // -PL^3/3EI
    for (std::size_t k = 2; k < m.Nodes.size(); ++k)
        for (double d : m.Nodes[k].Displacement) ASSERT_EQ(d, 123.5) << "record " << k + 1;
}

// Frame member, pinned at its left end through a hinge (the node's rotation
// has no equation), fixed at the right, uniform load q: the released left
// end turns by -(fef(3)) / (4EI/L) = -qL^3/48EI, the propped-cantilever slope.
TEST(ReleasedEnds, RotationOfAHingedEndComesFromTheMembersOwnStiffnessAndLoad)
{
    const double L = 6, EI = 2.5, q = 1.5;
    SolverModel m;
    m.material(1, 1e5, EI);
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kFrame);
    m.support(1, 1, 1, 0);
    m.support(2, 1, 1, 1);
    m.discontinuity(1, 0, 0, 1);
    m.member_load(1, 2, 1, q, q, 0, 0);
    mark_beyond(m, 9.0);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    EXPECT_EQ(m.Elements[0].EndCode, 67);
    EXPECT_EQ(m.Nodes[0].EquationNo[2], -1);
    EXPECT_EQ(m.disp(1, 3), 0.0);
    EXPECT_NEAR(m.released(1, 1), 0, 1e-15);
    EXPECT_NEAR(m.released(1, 2), 0, 1e-15);
    EXPECT_NEAR(m.released(1, 3), -q * L * L * L / (48 * EI), 1e-12);
    EXPECT_EQ(m.released(2, 1), 9.0);  // one record only
    // propped cantilever: R_pin = 3qL/8, fixed-end moment qL^2/8
    EXPECT_NEAR(m.reaction(1, 2), 3 * q * L / 8, 1e-9);
    EXPECT_NEAR(m.reaction(2, 3), -q * L * L / 8, 1e-9);
}

// Cantilever AB, hinge at B to a link BC on a roller at C, P down at B,
// with the hinge entered twice at B: each discontinuity record gives one
// record per member end there, in record order, members ascending. B
// deflects -PL^3/3EI; member 1 ends with -PL^2/2EI, the link turns PL^2/3EI.
TEST(ReleasedEnds, TwoDiscontinuityRecordsOnANodeGiveTwoRecordsPerMemberEnd)
{
    const double L = 2, EI = 1.5, P = 1.2;
    SolverModel m;
    m.material(1, 1, EI);
    m.node(0, 0);
    m.node(L, 0);
    m.node(2 * L, 0);
    m.member(1, 2, kBeam);
    m.member(2, 3, kBeam);
    m.support(1, 1, 1, 1);
    m.support(3, 0, 1, 0);
    m.discontinuity(2, 0, 0, 1);
    m.discontinuity(2, 0, 0, 1);
    m.joint_load(2, 0, -P, 0);
    mark_beyond(m, 7.0);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    const double delta = P * L * L * L / (3 * EI);
    const double rotation[4] = {-P * L * L / (2 * EI), delta / L, -P * L * L / (2 * EI), delta / L};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(m.released(k, 1), 0, 1e-12) << "record " << k;
        EXPECT_NEAR(m.released(k, 2), -delta, 1e-9) << "record " << k;
        EXPECT_NEAR(m.released(k, 3), rotation[k - 1], 1e-9) << "record " << k;
    }
    EXPECT_EQ(m.released(5, 1), 7.0);
    EXPECT_EQ(m.EndReleaseCount, 0);
}

// Truss bars at a discontinuity node: their end rotations are released and
// come out as the chord rotation (v2 - v1)/L of each bar; X and Y are the
// node's. Triangle (0,0) pin, (6,0) roller, apex (3,4) loaded (3, -8).
TEST(ReleasedEnds, TrussBarsAtADiscontinuityTurnWithTheirChord)
{
    SolverModel m;
    m.material(1, 2, 0.5);
    m.node(0, 0);
    m.node(6, 0);
    m.node(3, 4);
    m.member(1, 2, kTruss);
    m.member(1, 3, kTruss);
    m.member(2, 3, kTruss);
    m.support(1, 1, 1, 0);
    m.support(2, 0, 1, 0);
    m.discontinuity(3, 0, 0, 1);
    m.joint_load(3, 3, -8, 0);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    // bar forces of joint equilibrium, N L / EA stretches: u2 = 4.5*6/2,
    // bar 1-3 and 2-3 forces -2.5 and -7.5 (length 5)
    const double u2 = 4.5 * 6 / 2, e13 = -2.5 * 5 / 2, e23 = -7.5 * 5 / 2;
    // apex from the two stretches: 0.6 u3 + 0.8 v3 = e13, -0.6 (u3 - u2) + 0.8 v3 = e23
    const double u3 = (e13 - e23 + 0.6 * u2) / 1.2, v3 = (e13 - 0.6 * u3) / 0.8;
    ASSERT_NEAR(m.disp(3, 1), u3, 1e-9);
    ASSERT_NEAR(m.disp(3, 2), v3, 1e-9);
    // chord rotation: transverse displacement (-s u + c v) difference / L
    const double chord13 = (-0.8 * u3 + 0.6 * v3) / 5;
    const double chord23 = (-0.8 * (u3 - u2) - 0.6 * v3) / 5;
    // records: bar 2 (1-3) right end, then bar 3 (2-3) right end
    EXPECT_NEAR(m.released(1, 1), u3, 1e-9);
    EXPECT_NEAR(m.released(1, 2), v3, 1e-9);
    EXPECT_NEAR(m.released(1, 3), chord13, 1e-9);
    EXPECT_NEAR(m.released(2, 1), u3, 1e-9);
    EXPECT_NEAR(m.released(2, 2), v3, 1e-9);
    EXPECT_NEAR(m.released(2, 3), chord23, 1e-9);
}

// Frame member clamped at node 1, uniform load q, its end at node 2 (held
// in every direction) released in rotation, in the transverse direction or
// in both. Beam theory of the member gives the reactions and the released
// end's own displacement:
//   rotation  (propped):  5qL/8, qL^2/8 | 3qL/8, 0         ; theta =  qL^3/48EI
//   transverse (guided):  qL, qL^2/3    | 0, qL^2/6         ; v = -qL^4/24EI
//   both (cantilever):    qL, qL^2/2    | 0, 0              ; v = -qL^4/8EI, theta = -qL^3/6EI
TEST(ReleasedEnds, ReleasedEndOfALoadedMemberFollowsItsBeamTheory)
{
    const double L = 3, EI = 2, q = 1.2;
    struct Case {
        int ry, rr, endCode;
        double V1, M1, V2, M2, v, theta;
    };
    const double L2 = L * L, L3 = L2 * L, L4 = L3 * L;
    const Case cases[] = {
        {0, 1, 76, 5 * q * L / 8, q * L2 / 8, 3 * q * L / 8, 0, 0, q * L3 / (48 * EI)},
        {1, 0, 75, q * L, q * L2 / 3, 0, q * L2 / 6, -q * L4 / (24 * EI), 0},
        {1, 1, 71, q * L, q * L2 / 2, 0, 0, -q * L4 / (8 * EI), -q * L3 / (6 * EI)},
    };
    for (const Case& c : cases) {
        SolverModel m;
        m.material(1, 1e4, EI);
        m.node(0, 0);
        m.node(L, 0);
        m.member(1, 2, kFrame);
        m.support(1, 1, 1, 1);
        m.support(2, 1, 1, 1);
        m.discontinuity(2, 0, c.ry, c.rr);
        m.member_load(1, 2, 1, q, q, 0, 0);
        m.run(kLinear);
        ASSERT_EQ(m.SolverError, 0) << c.endCode;
        EXPECT_EQ(m.Elements[0].EndCode, c.endCode);
        EXPECT_NEAR(m.reaction(1, 2), c.V1, 1e-9) << c.endCode;
        EXPECT_NEAR(m.reaction(1, 3), c.M1, 1e-9) << c.endCode;
        EXPECT_NEAR(m.reaction(2, 2), c.V2, 1e-9) << c.endCode;
        EXPECT_NEAR(m.reaction(2, 3), c.M2, 1e-9) << c.endCode;
        EXPECT_NEAR(m.released(1, 1), 0, 1e-12) << c.endCode;
        EXPECT_NEAR(m.released(1, 2), c.v, 1e-9) << c.endCode;
        EXPECT_NEAR(m.released(1, 3), c.theta, 1e-9) << c.endCode;
    }
}

// The same member turned round: clamped at node 2, its end at node 1 (held
// in every direction) released across the member, so it slides without
// turning. Beam, frame, and frame with its far end also released along
// it: end codes 34, 57, 54. The clamp carries the whole load; with the
// moment at the sliding end set by a zero end rotation, int M dx = 0:
//   uniform q:      M(0) = qL^2/6,        M(L) = -qL^2/3,  v(0) = -qL^4/24EI
//   P at a, b=L-a:  M(0) = P b^2/(2L),    M(L) = M(0) - P b,
//                   v(0) = -(M(0) L^2/2 - P b^3/6)/EI
// (M sagging; the support moments are -M(0) at node 1 and M(L) at node 2).
TEST(ReleasedEnds, EndSlidingAcrossTheMemberCarriesNoShearUnderMemberLoads)
{
    const double L = 3, EI = 2, q = 1.2, P = 2.5, a = 1.0, b = L - a;
    struct Load {
        int style;
        double M0, ML, v0;
    };
    const double MP = P * b * b / (2 * L);
    const Load loads[] = {
        {2, q * L * L / 6, -q * L * L / 3, -q * L * L * L * L / (24 * EI)},
        {1, MP, MP - P * b, -(MP * L * L / 2 - P * b * b * b / 6) / EI},
    };
    struct Member {
        int type, farRelease, endCode;
    };
    const Member members[] = {{kBeam, 0, 34}, {kFrame, 0, 57}, {kFrame, 1, 54}};
    for (const Member& mb : members)
        for (const Load& ld : loads) {
            SolverModel m;
            m.material(1, 1e4, EI);
            m.node(0, 0);
            m.node(L, 0);
            m.member(1, 2, mb.type);
            m.support(1, 1, 1, 1);
            m.support(2, 1, 1, 1);
            m.discontinuity(1, 0, 1, 0);
            if (mb.farRelease) m.discontinuity(2, 1, 0, 0);
            if (ld.style == 2)
                m.member_load(1, 2, 1, q, q, 0, 0);
            else
                m.member_load(1, 1, 1, P, a);
            m.run(kLinear);
            const std::string what = "code " + std::to_string(mb.endCode) + " style " + std::to_string(ld.style);
            ASSERT_EQ(m.SolverError, 0) << what;
            EXPECT_EQ(m.Elements[0].EndCode, mb.endCode) << what;
            const double load = ld.style == 2 ? q * L : P;
            EXPECT_NEAR(m.reaction(1, 2), 0, 1e-12) << what;
            EXPECT_NEAR(m.reaction(2, 2), load, 1e-9) << what;
            EXPECT_NEAR(m.reaction(1, 3), -ld.M0, 1e-9) << what;
            EXPECT_NEAR(m.reaction(2, 3), ld.ML, 1e-9) << what;
            EXPECT_NEAR(m.end_force(1, 3), -ld.M0, 1e-9) << what;
            EXPECT_NEAR(m.end_force(1, 6), ld.ML, 1e-9) << what;
            EXPECT_NEAR(m.released(1, 2), ld.v0, 1e-9) << what;
            EXPECT_NEAR(m.released(1, 3), 0, 1e-12) << what;
        }
}

// Members that the releases leave statically determinate, clamped supports
// at both nodes: code 56 slides at node 1 and is hinged at node 2, 65 the
// other way round, 17 is joined at node 1 only along it (a cantilever from
// node 2). Statics give the end moments (sagging, W the load, b = L - a):
//   56: M(0) = qL^2/2 | Pb,  M(L) = 0;  65: M(0) = 0, M(L) = qL^2/2 | Pa;
//   17: M(0) = 0, M(L) = -qL^2/2 | -Pb;
// and the released end displacements follow from v = 0 and v' = 0 where
// the member is held.
TEST(ReleasedEnds, StaticallyDeterminateMembersUnderMemberLoads)
{
    const double L = 3, EI = 2, q = 1.2, P = 2.5, a = 1.0, b = L - a;
    const double L2 = L * L, L3 = L2 * L, L4 = L3 * L;
    struct Released {
        int record, dof;
        double value;
    };
    struct Case {
        int endCode, y1, r1, y2, r2, style;
        double M0, ML, Y1;
        Released released[2];
    };
    const double W[3] = {0, P, q * L};
    const Case cases[] = {
        {56, 1, 0, 0, 1, 2, q * L2 / 2, 0, 0, {{1, 2, -5 * q * L4 / (24 * EI)}, {2, 3, q * L3 / (3 * EI)}}},
        {56, 1, 0, 0, 1, 1, P * b, 0, 0,
         {{1, 2, -(P * b * L2 / 2 - P * b * b * b / 6) / EI}, {2, 3, (P * b * L - P * b * b / 2) / EI}}},
        {65, 0, 1, 1, 0, 2, 0, q * L2 / 2, q * L, {{1, 3, -q * L3 / (3 * EI)}, {2, 2, -5 * q * L4 / (24 * EI)}}},
        {65, 0, 1, 1, 0, 1, 0, P * a, P,
         {{1, 3, -(P * L2 - P * b * b) / (2 * EI)},
          {2, 2, ((P * L3 - P * b * b * b) / 6 - (P * L2 - P * b * b) * L / 2) / EI}}},
        {17, 1, 1, 0, 0, 2, 0, -q * L2 / 2, 0, {{1, 2, -q * L4 / (8 * EI)}, {1, 3, q * L3 / (6 * EI)}}},
        {17, 1, 1, 0, 0, 1, 0, -P * b, 0,
         {{1, 2, (P * b * b * b / 6 - P * b * b * L / 2) / EI}, {1, 3, P * b * b / (2 * EI)}}},
    };
    for (const Case& c : cases) {
        SolverModel m;
        m.material(1, 1e4, EI);
        m.node(0, 0);
        m.node(L, 0);
        m.member(1, 2, kFrame);
        m.support(1, 1, 1, 1);
        m.support(2, 1, 1, 1);
        m.discontinuity(1, 0, c.y1, c.r1);
        if (c.y2 || c.r2) m.discontinuity(2, 0, c.y2, c.r2);
        if (c.style == 2)
            m.member_load(1, 2, 1, q, q, 0, 0);
        else
            m.member_load(1, 1, 1, P, a);
        m.run(kLinear);
        const std::string what = "code " + std::to_string(c.endCode) + " style " + std::to_string(c.style);
        ASSERT_EQ(m.SolverError, 0) << what;
        EXPECT_EQ(m.Elements[0].EndCode, c.endCode) << what;
        EXPECT_NEAR(m.reaction(1, 2), c.Y1, 1e-9) << what;
        EXPECT_NEAR(m.reaction(2, 2), W[c.style] - c.Y1, 1e-9) << what;
        EXPECT_NEAR(m.reaction(1, 3), -c.M0, 1e-9) << what;
        EXPECT_NEAR(m.reaction(2, 3), c.ML, 1e-9) << what;
        EXPECT_NEAR(m.end_force(1, 3), -c.M0, 1e-9) << what;
        EXPECT_NEAR(m.end_force(1, 6), c.ML, 1e-9) << what;
        for (const Released& r : c.released)
            EXPECT_NEAR(m.released(r.record, r.dof), r.value, 1e-9) << what << ", record " << r.record;
    }
}

}  // namespace
