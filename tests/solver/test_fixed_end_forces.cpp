// Fixed-end forces of the member-load styles: on a member clamped at both
// ends (no free equation) the end forces are the fixed-end forces themselves.
#include <gtest/gtest.h>

#include "solver_model.h"

namespace varkel::test {
namespace {

struct FefCase {
    const char* name;
    int style;
    double v[4];
    double expected[6];  // X1, Y1, M1, X2, Y2, M2 on a member of length 10
};

TEST(FixedEndForces, ClampedMemberCarriesTheClosedFormEndForcesOfEachStyle)
{
    const FefCase cases[] = {
        // P b^2 (3a + b) / L^3, P a b^2 / L^2, P a^2 (a + 3b) / L^3, -P a^2 b / L^2
        {"point load across, a = 4", 1, {1, 4, 0, 0}, {0, 0.648, 1.44, 0, 0.352, -0.96}},
        // 6 M a b / L^3, M b (2a - b) / L^2, -6 M a b / L^3, M a (2b - a) / L^2
        {"couple, a = 4", 5, {1, 4, 0, 0}, {0, 0.144, 0.12, 0, -0.144, 0.32}},
        // integrals of q(x) against the cubic shape functions over [2, 7]
        {"trapezoid across, 1 to 4", 2, {1, 4, 2, 3}, {0, 249.0 / 40, 689.0 / 48, 0, 251.0 / 40, -701.0 / 48}},
        // -(integral of q (1 - x/L)), -(integral of q x/L)
        {"trapezoid along, 1 to 4", 4, {1, 4, 2, 3}, {-25.0 / 4, 0, 0, -25.0 / 4, 0, 0}},
        // -P (L - a) / L, -P a / L
        {"point load along, a = 4", 3, {1, 4, 0, 0}, {-0.6, 0, 0, -0.4, 0, 0}},
        // qL/2, qL^2/12
        {"uniform across", 2, {2, 2, 0, 0}, {0, 10, 100.0 / 6, 0, 10, -100.0 / 6}},
    };
    for (const FefCase& tc : cases) {
        SolverModel m;
        m.node(0, 0);
        m.node(10, 0);
        m.member(1, 2, kFrame);
        m.support(1, 1, 1, 1);
        m.support(2, 1, 1, 1);
        m.member_load(1, tc.style, 1, tc.v[0], tc.v[1], tc.v[2], tc.v[3]);
        m.run(kLinear);
        ASSERT_EQ(m.SolverError, 0) << tc.name;
        ASSERT_EQ(m.FreeDofCount, 0) << tc.name;
        for (int j = 1; j <= 6; ++j) EXPECT_NEAR(m.end_force(1, j), tc.expected[j - 1], 1e-12) << tc.name << " " << j;
    }
}

TEST(FixedEndForces, ReleasedEndPassesItsShareToTheOtherEnd)
{
    // Propped member (hinge at the right end, code 42 on a beam): a point
    // load P at a from the left gives M1 = P a b (L + b) / 2L^2, Y2 = P a^2 (3L - a) / 2L^3.
    const double L = 10, P = 1, a = 4, b = L - a;
    SolverModel m;
    m.node(0, 0);
    m.node(10, 0);
    m.node(20, 0);
    m.member(1, 2, kBeam);
    m.member(2, 3, kBeam);
    m.support(1, 1, 1, 1);
    m.support(2, 1, 1, 1);
    m.support(3, 1, 1, 1);
    m.discontinuity(2, 0, 0, 1);
    m.member_load(1, 1, 1, P, a);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    EXPECT_EQ(m.Elements[0].EndCode, 42);
    EXPECT_NEAR(m.end_force(1, 3), P * a * b * (L + b) / (2 * L * L), 1e-12);
    EXPECT_NEAR(m.end_force(1, 5), P * a * a * (3 * L - a) / (2 * L * L * L), 1e-12);
    EXPECT_NEAR(m.end_force(1, 6), 0.0, 1e-12);
    EXPECT_NEAR(m.end_force(2, 3), 0.0, 1e-12);
}

}  // namespace
}  // namespace varkel::test
