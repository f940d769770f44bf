// Second-order analysis: the geometric stiffness of the axial forces,
// iterated until the axial forces settle.
#include <gtest/gtest.h>

#include <cmath>

#include "solver_model.h"

namespace varkel::test {
namespace {


// Cantilever column of height L in n members, fixed at its base, with an
// axial load P down and a lateral load H at its top.
SolverModel column(int n, double L, double EI, double P, double H)
{
    SolverModel m;
    m.material(1, 1e8, EI);
    for (int k = 0; k <= n; ++k) m.node(0, L * k / n);
    for (int k = 1; k <= n; ++k) m.member(k, k + 1, kFrame);
    m.support(1, 1, 1, 1);
    m.joint_load(n + 1, H, -P, 0);
    return m;
}

TEST(NonlinearAnalysis, CompressedCantileverSwayMatchesTheExactSecondOrderDeflection)
{
    const double L = 4.0, EI = 3.0, H = 0.01;
    const double Pcr = M_PI * M_PI * EI / (4 * L * L);
    for (double ratio : {0.2, 0.5, 0.8}) {
        const double P = ratio * Pcr;
        SolverModel m = column(8, L, EI, P, H);
        m.NonlinearTolerance = 1e-12;
        m.run(kNonlinear);
        ASSERT_EQ(m.SolverError, 0) << ratio;
        // delta = H / (P k) (tan kL - kL), k = sqrt(P / EI)
        const double k = std::sqrt(P / EI);
        const double exact = H / (P * k) * (std::tan(k * L) - k * L);
        const double first_order = H * L * L * L / (3 * EI);
        EXPECT_NEAR(m.disp(9, 1), exact, exact * 1e-4) << ratio;
        EXPECT_GT(m.disp(9, 1), first_order * (1 + 0.5 * ratio)) << ratio;
        EXPECT_NEAR(m.axial(1), -P, P * 1e-9) << ratio;
    }
}

// Portal frame with vertical loads on its corners and a lateral load: the
// column forces change with the sway, so every pass differs from the last.
SolverModel loaded_portal()
{
    SolverModel m;
    m.material(1, 1e3, 2.0);
    m.node(0, 0);
    m.node(0, 3);
    m.node(4, 3);
    m.node(4, 0);
    m.member(1, 2, kFrame);
    m.member(2, 3, kFrame);
    m.member(3, 4, kFrame);
    m.support(1, 1, 1, 1);
    m.support(4, 1, 1, 0);
    m.joint_load(2, 0.3, -0.4, 0);
    m.joint_load(3, 0, -0.4, 0);
    return m;
}

TEST(NonlinearAnalysis, EachPassStartsFromTheAxialForcesOfThePassBefore)
{
    // Three passes in one call equal three one-pass calls in a row, since a
    // call starts from the axial forces the records hold; two differ.
    SolverModel three = loaded_portal();
    three.NonlinearTolerance = -1.0;  // never reached
    three.NonlinearMaxIterations = 3;
    three.run(kNonlinear);
    ASSERT_EQ(three.SolverError, 0);

    SolverModel step = loaded_portal();
    step.NonlinearTolerance = -1.0;
    step.NonlinearMaxIterations = 1;
    step.run(kNonlinear);
    step.run(kNonlinear);
    const double after_two = step.disp(2, 1);
    step.run(kNonlinear);
    ASSERT_EQ(step.SolverError, 0);
    EXPECT_NE(after_two, three.disp(2, 1));
    for (int n = 1; n <= 4; ++n)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(step.disp(n, j), three.disp(n, j)) << n << "," << j;
    for (int e = 1; e <= 3; ++e) EXPECT_EQ(step.axial(e), three.axial(e));
    EXPECT_EQ(step.reaction(1, 3), three.reaction(1, 3));
}

TEST(NonlinearAnalysis, NoPassLimitOrAnUnreachableToleranceStillRunsOnePass)
{
    // One pass from zero axial forces is the linear solution, bit for bit.
    SolverModel linear = loaded_portal();
    linear.run(kLinear);
    for (int iterations : {0, -3}) {
        SolverModel m = loaded_portal();
        m.NonlinearMaxIterations = iterations;
        m.run(kNonlinear);
        ASSERT_EQ(m.SolverError, 0);
        EXPECT_EQ(m.disp(2, 1), linear.disp(2, 1));
        EXPECT_EQ(m.reaction(1, 3), linear.reaction(1, 3));
    }
    SolverModel big_tolerance = loaded_portal();
    big_tolerance.NonlinearTolerance = 1e38;
    big_tolerance.run(kNonlinear);
    ASSERT_EQ(big_tolerance.SolverError, 0);
    EXPECT_EQ(big_tolerance.disp(2, 1), linear.disp(2, 1));
}

TEST(NonlinearAnalysis, VanishingAxialForcesStopAfterTheFirstPass)
{
    // Axial forces of order 1e-7 (sum of squares below 1e-10): the error
    // measure is 0 after one pass instead of 1, so the result is the linear
    // one exactly, although a second pass would change it.
    SolverModel tiny = loaded_portal();
    for (int k = 0; k < 2; ++k) {
        tiny.JointLoads[static_cast<std::size_t>(k)].Load[0] *= 1e-6;
        tiny.JointLoads[static_cast<std::size_t>(k)].Load[1] *= 1e-6;
    }
    SolverModel linear = tiny;
    linear.run(kLinear);
    SolverModel two = tiny;
    two.NonlinearTolerance = -1.0;
    two.NonlinearMaxIterations = 2;
    two.run(kNonlinear);
    tiny.NonlinearTolerance = 0.0;  // an error measure of 1 would go on
    tiny.run(kNonlinear);
    ASSERT_EQ(tiny.SolverError, 0);
    EXPECT_EQ(tiny.disp(2, 1), linear.disp(2, 1));
    EXPECT_NE(two.disp(2, 1), linear.disp(2, 1));
}

struct SecondOrderStatus {
    int32_t flags = -1, passes = -1;
    double error = -1.0;
};

SecondOrderStatus last_status()
{
    SecondOrderStatus s;
    NONLINEAR_STATUS(&s.flags, &s.passes, &s.error);
    return s;
}

TEST(NonlinearAnalysis, StatusTellsAnUnsettledOrUnstableRunFromAConvergedOne)
{
    const double L = 4.0, EI = 3.0, H = 0.01;
    const double Pcr = M_PI * M_PI * EI / (4 * L * L);  // cantilever, effective length 2L
    struct Case {
        const char* what;
        double ratio;  // P / Pcr
        double tolerance;
        int iterations;
        int32_t flags;
    } cases[] = {
        {"below the critical load, settled", 0.5, 1e-12, 20, 0},
        {"below the critical load, pass limit first", 0.5, -1.0, 3, kNotSettled},
        // The column's axial force is P whatever the sway, so the iteration
        // settles at once, on the equilibrium that sways against H.
        {"past the first critical load", 1.5, 1e-7, 20, kTangentNotPositiveDefinite},
        {"at thirty times the critical load", 30.0, 1e-7, 20, kTangentNotPositiveDefinite},
    };
    for (const Case& c : cases) {
        SolverModel m = column(8, L, EI, c.ratio * Pcr, H);
        m.NonlinearTolerance = c.tolerance;
        m.NonlinearMaxIterations = c.iterations;
        m.run(kNonlinear);
        // The results of the last pass stand either way.
        ASSERT_EQ(m.SolverError, 0) << c.what;
        EXPECT_NE(m.disp(9, 1), 0.0) << c.what;
        EXPECT_NEAR(m.axial(1), -c.ratio * Pcr, c.ratio * Pcr * 1e-9) << c.what;
        const SecondOrderStatus s = last_status();
        EXPECT_EQ(s.flags, c.flags) << c.what;
        if (c.flags & kNotSettled) {
            EXPECT_EQ(s.passes, c.iterations) << c.what;
            EXPECT_GT(s.error, c.tolerance) << c.what;
        } else {
            EXPECT_LE(s.error, c.tolerance) << c.what;
        }
    }
    // Past the critical load the equilibrium found sways against H.
    SolverModel unstable = column(8, L, EI, 1.5 * Pcr, H);
    unstable.run(kNonlinear);
    EXPECT_LT(unstable.disp(9, 1), 0.0);
}

TEST(NonlinearAnalysis, StatusIsClearedByEveryCall)
{
    SolverModel flagged = loaded_portal();
    flagged.NonlinearTolerance = -1.0;
    flagged.NonlinearMaxIterations = 2;
    flagged.run(kNonlinear);
    ASSERT_EQ(last_status().flags, kNotSettled);
    SolverModel linear = loaded_portal();
    linear.NonlinearTolerance = -1.0;
    linear.run(kLinear);
    EXPECT_EQ(last_status().flags, 0);
    EXPECT_EQ(last_status().passes, 0);
}

TEST(NonlinearAnalysis, MechanismFailsInTheFirstPassWithoutResults)
{
    SolverModel m;
    m.node(0, 0);
    m.node(3, 0);
    m.member(1, 2, kFrame);
    m.support(1, 1, 1, 0);
    m.joint_load(2, 0, -1, 0);
    m.Displacements.assign(m.Displacements.size(), 7.0);
    m.run(kNonlinear);
    EXPECT_EQ(m.SolverError, 1);
    for (double x : m.Displacements) EXPECT_EQ(x, 7.0);
}

}  // namespace
}  // namespace varkel::test
