// Vibration of one free direction held by a member with released ends:
// each case isolates one stiffness and one mass entry of the member, so
// omega^2 = k / m follows from the closed-form condensed matrices. Then the
// mode shapes of truss bars and of a member without free ends.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "solver_model.h"

namespace varkel::test {
namespace {


TEST(MemberMasses, OneFreeDirectionVibratesWithItsCondensedStiffnessAndMass)
{
    const double L = 2, EI = 3, mbar = 0.5, k = 7;
    struct Case {
        std::string what;
        std::function<void(SolverModel&)> build;  // nodes (0,0) and (L,0), member 1 between them
        int endCode;
        double omega2;
    };
    const Case cases[] = {
        // truss: transverse mass interpolated linearly, mbar L / 3 at the end
        {"truss 66",
         [&](SolverModel& m) {
             m.member(1, 2, kTruss);
             m.support(1, 1, 1, 0);
             m.support(2, 1, 0, 0);
             m.spring(2, 0, k, 0);
         },
         66, 3 * k / (mbar * L)},
        // beam hinged at both ends: condensed transverse mass mbar L / 15
        {"beam 22",
         [&](SolverModel& m) {
             m.member(1, 2, kBeam);
             m.support(1, 0, 1, 0);
             m.discontinuity(1, 0, 0, 1);
             m.discontinuity(2, 0, 0, 1);
             m.spring(2, 0, k, 0);
         },
         22, 15 * k / (mbar * L)},
        // frame axially released at its left end: no axial stiffness, mass
        // mbar L / 4 at the right end
        {"frame 47",
         [&](SolverModel& m) {
             m.member(1, 2, kFrame);
             m.support(1, 1, 1, 1);
             m.support(2, 0, 1, 1);
             m.discontinuity(1, 1, 0, 0);
             m.spring(2, k, 0, 0);
         },
         47, 4 * k / (mbar * L)},
        // frame transversely released at its left end, left end turning:
        // K(3,3) = EI/L, M(3,3) = mbar L^3 / 468
        {"frame 57 left",
         [&](SolverModel& m) {
             m.member(1, 2, kFrame);
             m.support(1, 1, 1, 0);
             m.support(2, 1, 1, 1);
             m.discontinuity(1, 0, 1, 0);
         },
         57, 468 * EI / (mbar * L * L * L * L)},
        // the same member turning at its right end: M(6,6) = mbar L^3 / 144
        {"frame 57 right",
         [&](SolverModel& m) {
             m.member(1, 2, kFrame);
             m.support(1, 1, 1, 1);
             m.support(2, 1, 1, 0);
             m.discontinuity(1, 0, 1, 0);
         },
         57, 144 * EI / (mbar * L * L * L * L)},
        // beam transversely released at its left end: same bending block
        {"beam 34",
         [&](SolverModel& m) {
             m.member(1, 2, kBeam);
             m.support(1, 0, 1, 1);
             m.support(2, 0, 1, 0);
             m.discontinuity(1, 0, 1, 0);
         },
         34, 144 * EI / (mbar * L * L * L * L)},
    };
    for (const Case& c : cases) {
        SolverModel m;
        m.material(1, 100, EI, 1.0, mbar);
        m.node(0, 0);
        m.node(L, 0);
        c.build(m);
        m.run(kVibration);
        ASSERT_EQ(m.SolverError, 0) << c.what;
        EXPECT_EQ(m.Elements[0].EndCode, c.endCode) << c.what;
        ASSERT_EQ(m.FreeDofCount, 1) << c.what;
        EXPECT_NEAR(m.eigenvalue_of_mode(1), c.omega2, 1e-10 * c.omega2) << c.what;
    }
}

// A truss bar's end rotations are released: in every mode its points lie
// on the straight line between its end nodes' displacements.
TEST(MemberMasses, TrussBarModeShapeIsTheStraightLineBetweenItsNodes)
{
    SolverModel m;
    m.material(1, 5, 0.7, 1.0, 0.4);
    m.node(0, 0);
    m.node(6, 0);
    m.node(3, 4);
    m.member(1, 2, kTruss);
    m.member(1, 3, kTruss);
    m.member(2, 3, kTruss);
    m.support(1, 1, 1, 0);
    m.support(2, 0, 1, 0);
    m.run(kVibration);
    ASSERT_EQ(m.SolverError, 0);
    const int n = 5;
    for (int k = 1; k <= m.FreeDofCount; ++k) {
        const int mode = m.ModeOrder[SolverModel::idx(k)];
        if (mode <= 0) continue;
        for (int e = 1; e <= 3; ++e) {
            double values[42] = {};
            m.mode_shape(e, n, mode, values);
            const int a = m.Elements[SolverModel::idx(e)].Node[0], b = m.Elements[SolverModel::idx(e)].Node[1];
            for (int p = 1; p <= n + 1; ++p) {
                const double t = (p - 1.0) / n;
                for (int j = 1; j <= 2; ++j)
                    EXPECT_NEAR(values[2 * (p - 1) + (j - 1)], (1 - t) * m.disp(a, j) + t * m.disp(b, j), 1e-12)
                        << "mode " << k << " member " << e << " point " << p << " component " << j;
            }
        }
    }
}

// A member whose end directions are all restrained stays at rest in every
// mode: cantilever 1-2 vibrating, member 1-3 between two clamped nodes.
TEST(MemberMasses, MemberBetweenClampedNodesStaysAtRest)
{
    SolverModel m;
    m.material(1, 50, 2, 1.0, 1.0);
    m.node(0, 0);
    m.node(3, 0);
    m.node(0, -2);
    m.member(1, 2, kFrame);
    m.member(1, 3, kFrame);
    m.support(1, 1, 1, 1);
    m.support(3, 1, 1, 1);
    m.run(kVibration);
    ASSERT_EQ(m.SolverError, 0);
    const int mode = m.ModeOrder[0];
    ASSERT_GT(mode, 0);
    double values[42];
    for (double& v : values) v = 9.0;
    m.mode_shape(2, 8, mode, values);
    for (int i = 0; i < 2 * 9; ++i) EXPECT_EQ(values[i], 0.0) << i;
    // while the cantilever's tip moves
    m.mode_shape(1, 8, mode, values);
    EXPECT_NE(values[2 * 8 + 1], 0.0);
}

// Four DOFs reserved per node: the eigenvector columns are TotalDof =
// 4 MaxNodes long. A simply supported beam member still vibrates at
// omega^2 = 120 EI / (mbar L^4), and its mode shape runs between the node
// values with the Hermite mid-span value theta1 L / 4 of the symmetric mode.
TEST(MemberMasses, MoreDofsReservedPerNodeKeepTheModesAndTheirShapes)
{
    const double L = 2, EI = 3, mbar = 0.5;
    Capacities caps;
    caps.DofPerNode = 4;
    SolverModel m(caps);
    m.material(1, 100, EI, 1.0, mbar);
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kBeam);
    m.support(1, 1, 1, 0);
    m.support(2, 0, 1, 0);
    m.run(kVibration);
    ASSERT_EQ(m.SolverError, 0);
    ASSERT_EQ(m.TotalDof, 4 * m.MaxNodes);
    const double omega2 = 120 * EI / (mbar * L * L * L * L);
    EXPECT_NEAR(m.eigenvalue_of_mode(1), omega2, 1e-10 * omega2);
    double values[42] = {};
    m.mode_shape(1, 2, m.ModeOrder[0], values);
    const double theta1 = m.disp(1, 3);
    EXPECT_NE(theta1, 0.0);
    EXPECT_NEAR(m.disp(2, 3), -theta1, 1e-12);
    EXPECT_EQ(m.disp(1, 4), 0.0);
    EXPECT_NEAR(values[1], 0.0, 1e-15);
    EXPECT_NEAR(values[3], theta1 * L / 4, 1e-12);
    EXPECT_NEAR(values[5], 0.0, 1e-15);
}

}  // namespace
}  // namespace varkel::test
