// Buckling and vibration: the generalised eigenproblem, the order of the
// modes and the mode shapes of EIG_DEFLC.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "eigen.h"
#include "solver_model.h"
#include "solver_switches.h"

namespace varkel::test {
namespace {


// Pinned column of height L in n frame members, top load P down.
SolverModel pinned_column(int n, double L, double EI, double P)
{
    SolverModel m;
    m.material(1, 1e6, EI);
    for (int k = 0; k <= n; ++k) m.node(0, L * k / n);
    for (int k = 1; k <= n; ++k) m.member(k, k + 1, kFrame);
    m.support(1, 1, 1, 0);
    m.support(n + 1, 1, 0, 0);
    m.joint_load(n + 1, 0, -P, 0);
    return m;
}

TEST(BucklingAnalysis, PinnedColumnConvergesToTheEulerLoad)
{
    // Consistent geometric stiffness: lambda = 12 (one member), 9.94385
    // (two), 9.87466 (four) for EI = L = P = 1, tending to pi^2; the second
    // mode of two members is 48.
    struct Case { int members; double first; } cases[] = {{1, 12.0}, {2, 9.94385}, {4, 9.87466}};
    for (const Case& tc : cases) {
        SolverModel m = pinned_column(tc.members, 1.0, 1.0, 1.0);
        m.run(kBuckling);
        ASSERT_EQ(m.SolverError, 0) << tc.members;
        EXPECT_NEAR(m.eigenvalue_of_mode(1), tc.first, 1e-5 * tc.first) << tc.members;
        if (tc.members == 2) {
            EXPECT_NEAR(m.eigenvalue_of_mode(2), 48.0, 48.0 * 1e-5);
        }
    }
    // Scaling: lambda P = pi^2 EI / L^2 within the discretisation of 8 members.
    const double L = 3.0, EI = 5.0, P = 2.0;
    SolverModel fine = pinned_column(8, L, EI, P);
    fine.run(kBuckling);
    ASSERT_EQ(fine.SolverError, 0);
    EXPECT_NEAR(fine.eigenvalue_of_mode(1) * P, M_PI * M_PI * EI / (L * L), 1e-4 * M_PI * M_PI * EI / (L * L));
    // The linear pass of the applied load is kept.
    EXPECT_NEAR(fine.axial(1), -P, 1e-9);
}

TEST(BucklingAnalysis, BeamMembersBuckleLikeFrameMembers)
{
    // The same column as a horizontal beam pushed along its axis.
    for (int members : {1, 2, 4}) {
        SolverModel frame = pinned_column(members, 1.0, 1.0, 1.0);
        frame.run(kBuckling);
        SolverModel beam;
        for (int k = 0; k <= members; ++k) beam.node(1.0 * k / members, 0);
        for (int k = 1; k <= members; ++k) beam.member(k, k + 1, kBeam);
        beam.material(1, 1e6, 1.0);
        beam.support(1, 1, 1, 0);
        beam.support(members + 1, 0, 1, 0);
        beam.joint_load(members + 1, -1.0, 0, 0);
        beam.run(kBuckling);
        ASSERT_EQ(beam.SolverError, 0);
        EXPECT_NEAR(beam.eigenvalue_of_mode(1), frame.eigenvalue_of_mode(1), 1e-8) << members;
        EXPECT_EQ(beam.Elements[0].ElementType, kBeam);
    }
}

TEST(BucklingAnalysis, CantileverColumnBucklesAtAQuarterOfTheEulerLoad)
{
    // lambda P = pi^2 EI / 4 L^2
    const double L = 2.0, EI = 3.0, P = 1.0;
    SolverModel m;
    m.material(1, 1e6, EI);
    for (int k = 0; k <= 4; ++k) m.node(0, L * k / 4);
    for (int k = 1; k <= 4; ++k) m.member(k, k + 1, kFrame);
    m.support(1, 1, 1, 1);
    m.joint_load(5, 0, -P, 0);
    m.run(kBuckling);
    ASSERT_EQ(m.SolverError, 0);
    const double exact = M_PI * M_PI * EI / (4 * L * L);
    EXPECT_NEAR(m.eigenvalue_of_mode(1) * P, exact, exact * 1e-4);  // four cubic members
}

// A compressed truss bar held across by a spring k at its loaded end: the
// bar's geometric stiffness -P/L across it meets k at lambda = kL/P; its
// axial direction gets no mode.
TEST(BucklingAnalysis, TrussBarOnASpringBucklesWhenItsGeometricStiffnessMeetsTheSpring)
{
    const double L = 3, P = 2, k = 5;
    SolverModel m;
    m.material(1, 100, 1);
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kTruss);
    m.support(1, 1, 1, 0);
    m.spring(2, 0, k, 0);
    m.joint_load(2, -P, 0, 0);
    m.run(kBuckling);
    ASSERT_EQ(m.SolverError, 0);
    ASSERT_EQ(m.FreeDofCount, 2);
    EXPECT_NEAR(m.axial(1), -P, 1e-12);
    EXPECT_NEAR(m.eigenvalue_of_mode(1), k * L / P, 1e-12);
    EXPECT_EQ(m.ModeOrder[1], -1);
}

TEST(BucklingAnalysis, StructureWithoutCompressionHasNoMode)
{
    SolverModel m = pinned_column(3, 2.0, 1.0, -1.0);  // pulled, not pushed
    m.run(kBuckling);
    ASSERT_EQ(m.SolverError, 0);
    ASSERT_GT(m.FreeDofCount, 0);
    for (int k = 1; k <= m.FreeDofCount; ++k) EXPECT_EQ(m.ModeOrder[SolverModel::idx(k)], -1) << k;
}

// ModeOrder(k) is the column of the k-th smallest positive eigenvalue;
// equal values follow one another in column order and every positive value
// has its own slot.
TEST(ModeOrder, EveryPositiveEigenvalueHasItsOwnRank)
{
    struct Case {
        const char* what;
        std::vector<double> alpha, beta;  // lambda = alpha / beta; beta = 0: none
        std::vector<int32_t> order;
    };
    const Case cases[] = {
        {"two equal above a smaller one, infinity and a negative value", {1, -1, 4, 1, 2}, {1, 1, 2, 0, 1},
         {1, 3, 5, -1, -1}},
        {"three equal", {3, 3, 1, 3}, {1, 1, 1, 1}, {3, 1, 2, 4}},
        {"equal at the top", {5, 1, 2, 5}, {1, 1, 1, 1}, {2, 3, 1, 4}},
        {"equal at the bottom", {2, 1, 3, 1}, {1, 1, 1, 1}, {2, 4, 1, 3}},
        {"zero, negative, beta zero of either sign mixed in", {0, 2, -3, 7, 2, 1, 5}, {1, 1, 1, 0, 1, 1, -0.0},
         {6, 2, 5, -1, -1, -1, -1}},
        {"all equal", {4, 4, 4}, {1, 1, 1}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        const int N = static_cast<int>(c.alpha.size()), total = N + 2;
        solver::EigenSolution sol;
        sol.N = N;
        sol.alpha = c.alpha;
        sol.beta = c.beta;
        sol.vectors.assign(static_cast<std::size_t>(N * N), 0.5);
        std::vector<double> values(static_cast<std::size_t>(total), 9.0),
            vectors(static_cast<std::size_t>(total * total), 9.0);
        std::vector<int32_t> order(static_cast<std::size_t>(total), 9);
        solver::ORDER_MODES(total, N, values.data(), vectors.data(), sol, order.data());
        std::vector<int32_t> expected = c.order;
        expected.push_back(9);  // entries beyond N are not written
        expected.push_back(9);
        EXPECT_EQ(order, expected) << c.what;
        for (int j = 0; j < N; ++j) {
            const double b = c.beta[static_cast<std::size_t>(j)];
            EXPECT_EQ(values[static_cast<std::size_t>(j)], b != 0.0 ? c.alpha[static_cast<std::size_t>(j)] / b : 0.0)
                << c.what << " value " << j + 1;
        }
        EXPECT_EQ(values[static_cast<std::size_t>(N)], 9.0) << c.what;
        EXPECT_EQ(vectors[static_cast<std::size_t>(N - 1)], 0.5) << c.what;
        EXPECT_EQ(vectors[static_cast<std::size_t>(N)], 0.0) << c.what << ": rows beyond N cleared";
        EXPECT_EQ(vectors.back(), 0.0) << c.what;

        // Vectors the eigensolver left in the caller's array stay, and only
        // what lies around them is cleared.
        std::vector<double> inPlace(static_cast<std::size_t>(total * total), 9.0);
        for (int j = 0; j < N; ++j)
            for (int i = 0; i < N; ++i) inPlace[static_cast<std::size_t>(j * total + i)] = 0.5;
        solver::EigenSolution placed = sol;
        placed.vectors.clear();
        placed.in_place = true;
        std::fill(order.begin(), order.end(), 9);
        solver::ORDER_MODES(total, N, values.data(), inPlace.data(), placed, order.data());
        EXPECT_EQ(order, expected) << c.what << " in place";
        for (int j = 0; j < total; ++j)
            for (int i = 0; i < total; ++i)
                ASSERT_EQ(inPlace[static_cast<std::size_t>(j * total + i)], i < N && j < N ? 0.5 : 0.0)
                    << c.what << " in place, row " << i + 1 << " column " << j + 1;
    }
}

// Simply supported beam of span L in n beam members, mass per length mbar.
SolverModel supported_beam(int n, double L, double EI, double mbar, int type = kBeam)
{
    SolverModel m(Capacities{.Nodes = n + 1 > 20 ? n + 1 : 20, .Elements = n > 20 ? n : 20});
    m.material(1, 1e4, EI, 1.0, mbar);
    for (int k = 0; k <= n; ++k) m.node(L * k / n, 0);
    for (int k = 1; k <= n; ++k) m.member(k, k + 1, type);
    m.support(1, 1, 1, 0);
    m.support(n + 1, 0, 1, 0);
    return m;
}

TEST(VibrationAnalysis, SimplySupportedBeamFrequenciesFromTheConsistentMass)
{
    // omega_1 sqrt(mbar L^4 / EI) = sqrt(120) (one member), 9.90856 (two),
    // 9.87217 (four), tending to pi^2.
    const double L = 2.0, EI = 3.0, mbar = 0.5;
    const double scale = std::sqrt(mbar * L * L * L * L / EI);
    struct Case { int members; double first; } cases[] = {{1, std::sqrt(120.0)}, {2, 9.90856}, {4, 9.87217}};
    for (const Case& tc : cases) {
        SolverModel m = supported_beam(tc.members, L, EI, mbar);
        m.joint_load(1, 0, -1, 0);
        m.Displacements.assign(m.Displacements.size(), 3.0);
        for (int j = 0; j < 3; ++j) m.Supports[0].Reaction[j] = 4.0;
        m.run(kVibration);
        ASSERT_EQ(m.SolverError, 0) << tc.members;
        EXPECT_NEAR(std::sqrt(m.eigenvalue_of_mode(1)) * scale, tc.first, 1e-5 * tc.first) << tc.members;
        for (double x : m.Displacements) EXPECT_EQ(x, 3.0);
        EXPECT_EQ(m.Supports[0].Reaction[1], 4.0);
    }
}

TEST(VibrationAnalysis, ProblemsOfMoreThanThreeHundredEquationsAreSolved)
{
    // 120 frame members: 360 equations; omega_1 = pi^2 sqrt(EI / mbar L^4).
    const double L = 10.0, EI = 2.0, mbar = 0.3;
    SolverModel m = supported_beam(120, L, EI, mbar, kFrame);
    m.material(1, 1e6, EI, 1.0, mbar);
    m.run(kVibration);
    ASSERT_EQ(m.SolverError, 0);
    EXPECT_GT(m.FreeDofCount, 300);
    const double exact = M_PI * M_PI * std::sqrt(EI / (mbar * L * L * L * L));
    EXPECT_NEAR(std::sqrt(m.eigenvalue_of_mode(1)), exact, exact * 1e-6);
}

TEST(VibrationAnalysis, GeneralEigensolverAgreesWithTheSymmetricOne)
{
    SolverModel sym = supported_beam(6, 3.0, 2.0, 1.0, kFrame);
    sym.run(kVibration);
    SolverModel gen = supported_beam(6, 3.0, 2.0, 1.0, kFrame);
    {
        const GeneralEigensolver general;
        gen.run(kVibration);
    }
    ASSERT_EQ(sym.SolverError, 0);
    ASSERT_EQ(gen.SolverError, 0);
    for (int k = 1; k <= 4; ++k) {
        const double ls = sym.eigenvalue_of_mode(k), lg = gen.eigenvalue_of_mode(k);
        EXPECT_NEAR(ls, lg, 1e-8 * ls) << k;
        // both scaled to a largest magnitude of 1, its first entry positive
        const int cs = sym.ModeOrder[SolverModel::idx(k)], cg = gen.ModeOrder[SolverModel::idx(k)];
        for (int q = 1; q <= sym.FreeDofCount; ++q)
            EXPECT_NEAR(sym.EigenVectors[SolverModel::idx(q) + SolverModel::idx(cs) * sym.TotalDof],
                        gen.EigenVectors[SolverModel::idx(q) + SolverModel::idx(cg) * gen.TotalDof], 1e-7)
                << "mode " << k << " row " << q;
    }
}

TEST(ModeShapes, MemberPointsFollowTheModeBetweenItsEndNodes)
{
    SolverModel m = supported_beam(1, 2.0, 1.0, 1.0);
    m.run(kVibration);
    ASSERT_EQ(m.SolverError, 0);
    const int mode = m.ModeOrder[0];
    double values[42];
    for (double& v : values) v = 99.0;
    m.mode_shape(1, 10, mode, values);
    // End points are the node values; the symmetric mode (theta1 = -theta2)
    // has its Hermite mid-span value theta1 L / 4.
    const double theta1 = m.disp(1, 3), L = 2.0;
    EXPECT_NE(theta1, 0.0);
    EXPECT_NEAR(m.disp(2, 3), -theta1, 1e-12);
    EXPECT_NEAR(values[1], m.disp(1, 2), 1e-15);
    EXPECT_NEAR(values[2 * 10 + 1], m.disp(2, 2), 1e-15);
    EXPECT_NEAR(values[2 * 5 + 1], theta1 * L / 4, 1e-12);
    for (int p = 11; p < 21; ++p) EXPECT_EQ(values[2 * p], 99.0) << p;
}

TEST(ModeShapes, HingeRecordsCarryEachMemberEndsOwnRotation)
{
    // Two-span beam on three supports with a hinge over the middle one: in
    // a mode each span end at the hinge turns by itself.
    SolverModel m;
    m.node(0, 0);
    m.node(2, 0);
    m.node(4, 0);
    m.member(1, 2, kBeam);
    m.member(2, 3, kBeam);
    m.material(1, 1.0, 1.0, 1.0, 1.0);
    m.support(1, 1, 1, 0);
    m.support(2, 0, 1, 0);
    m.support(3, 0, 1, 0);
    m.discontinuity(2, 0, 0, 1);
    m.run(kVibration);
    ASSERT_EQ(m.SolverError, 0);
    double values[42] = {};
    m.mode_shape(1, 4, m.ModeOrder[0], values);
    // A released end is recovered from the member's own stiffness with no
    // load on it: pinned at the hinge and turned by theta at its far end, it
    // turns by -theta / 2 there (4 theta_h + 2 theta = 0).
    EXPECT_NEAR(m.released(1, 3), -m.disp(1, 3) / 2, 1e-9);
    EXPECT_NEAR(m.released(2, 3), -m.disp(3, 3) / 2, 1e-9);
    EXPECT_TRUE(m.disp(1, 3) != 0.0 || m.disp(3, 3) != 0.0);
    EXPECT_EQ(m.released(1, 2), 0.0);
}

// A beam model buckles with its beams numbered as frames; they come back
// as beams but keep those equation numbers, which the mode shape reads. One
// member pinned at both ends: lambda = 12 EI / P L^2, the symmetric mode
// theta1 = -theta2 with its Hermite mid-span value theta1 L / 4.
TEST(ModeShapes, BeamModelAfterBucklingUsesTheFrameNumbering)
{
    const double L = 2, EI = 4, P = 1;
    SolverModel m;
    m.material(1, 1e6, EI);
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kBeam);
    m.support(1, 1, 1, 0);
    m.support(2, 0, 1, 0);
    m.joint_load(2, -P, 0, 0);
    m.run(kBuckling);
    ASSERT_EQ(m.SolverError, 0);
    EXPECT_EQ(m.Elements[0].ElementType, kBeam);
    EXPECT_EQ(m.Elements[0].EndCode, 44);
    EXPECT_GT(m.Nodes[1].EquationNo[0], 0);  // the roller's X, numbered as a frame's
    EXPECT_NEAR(m.eigenvalue_of_mode(1), 12 * EI / (P * L * L), 1e-9);
    double values[42] = {};
    m.mode_shape(1, 2, m.ModeOrder[0], values);
    const double theta1 = m.disp(1, 3);
    EXPECT_NE(theta1, 0.0);
    EXPECT_NEAR(m.disp(2, 3), -theta1, 1e-12);
    EXPECT_NEAR(values[0], m.disp(1, 1), 1e-15);
    EXPECT_NEAR(values[1], 0.0, 1e-15);
    EXPECT_NEAR(values[3], theta1 * L / 4, 1e-12);
    EXPECT_NEAR(values[4], m.disp(2, 1), 1e-15);
    EXPECT_NEAR(values[5], 0.0, 1e-15);
}

// What each eigen analysis writes besides its eigen results: buckling the
// linear pass (Displacements, AxialForce), vibration nothing; neither
// writes reactions, end forces or node displacements.
TEST(VibrationAnalysis, EigenAnalysesLeaveTheStaticResultsAlone)
{
    const double mark = 4.25;
    for (int type : {kBuckling, kVibration}) {
        SolverModel m = pinned_column(2, 3.0, 2.0, 1.0);
        m.material(1, 1e6, 2.0, 1.0, 0.5);
        // records are packed: fields by index, never bound to a reference
        for (ElementRecord& e : m.Elements) e.AxialForce = mark;
        for (NodeRecord& n : m.Nodes)
            for (int j = 0; j < 6; ++j) n.Displacement[j] = mark;
        for (SupportRecord& s : m.Supports)
            for (int j = 0; j < 6; ++j) s.Reaction[j] = mark;
        m.Displacements.assign(m.Displacements.size(), mark);
        m.ElementEndForces.assign(m.ElementEndForces.size(), mark);
        m.run(type);
        ASSERT_EQ(m.SolverError, 0) << type;
        EXPECT_GT(m.eigenvalue_of_mode(1), 0.0) << type;
        for (double f : m.ElementEndForces) EXPECT_EQ(f, mark) << type;
        for (int k = 1; k <= m.SupportCount; ++k)
            for (int j = 1; j <= 6; ++j) EXPECT_EQ(m.reaction(k, j), mark) << type;
        for (int n = 1; n <= m.NodeCount; ++n)
            for (int j = 1; j <= 6; ++j) EXPECT_EQ(m.disp(n, j), mark) << type;
        if (type == kBuckling) {
            EXPECT_NEAR(m.axial(1), -1.0, 1e-12);  // the top load P = 1 down
            EXPECT_NEAR(m.axial(2), -1.0, 1e-12);
            EXPECT_NE(m.Displacements[0], mark);
        } else {
            for (int e = 1; e <= m.ElementCount; ++e) EXPECT_EQ(m.axial(e), mark);
            for (double d : m.Displacements) EXPECT_EQ(d, mark);
        }
    }
}

// Three members meet at one hinge, but after a full node list the node
// array holds two more records: the mode shape still fills the node rows
// and the member's points, and writes no released-end record at all.
TEST(ModeShapes, ReleasedEndsWithoutRoomInTheNodeArrayAreLeftOut)
{
    Capacities caps;
    caps.Nodes = 4;
    caps.Discontinuities = 1;
    SolverModel m(caps);
    m.material(1, 1e3, 2.0, 1.0, 1.0);
    m.node(0, 0);
    m.node(4, 0);
    m.node(8, 0);
    m.node(4, 4);
    m.member(1, 2, kFrame);
    m.member(2, 3, kFrame);
    m.member(2, 4, kFrame);
    m.support(1, 1, 1, 1);
    m.support(3, 1, 1, 1);
    m.support(4, 1, 1, 1);
    m.discontinuity(2, 0, 0, 1);
    m.run(kVibration);
    ASSERT_EQ(m.SolverError, 0);
    ASSERT_EQ(m.Nodes.size(), 6u);
    for (NodeRecord& n : m.Nodes)
        for (int j = 0; j < 6; ++j) n.Displacement[j] = 5.0;
    double values[42];
    for (double& v : values) v = 99.0;
    ::testing::internal::CaptureStdout();
    m.mode_shape(1, 4, m.ModeOrder[0], values);
    const std::string said = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find(" ERROR!!! NO ROOM FOR THE RELEASED MEMBER ENDS IN THE NODE ARRAY "), std::string::npos);
    for (int n = 1; n <= 4; ++n)
        for (int j = 1; j <= 6; ++j) EXPECT_NE(m.disp(n, j), 5.0) << "node " << n;  // every row written
    EXPECT_NEAR(values[2 * 4], m.disp(2, 1), 1e-15);
    EXPECT_NEAR(values[2 * 4 + 1], m.disp(2, 2), 1e-15);
    for (int k = 1; k <= 2; ++k)
        for (int j = 1; j <= 6; ++j) EXPECT_EQ(m.released(k, j), 5.0) << "record " << k;
}

TEST(ModeShapes, OutOfRangeRequestsWriteNothing)
{
    SolverModel m = supported_beam(2, 2.0, 1.0, 1.0);
    m.run(kVibration);
    ASSERT_EQ(m.SolverError, 0);
    for (NodeRecord& n : m.Nodes)
        for (int j = 0; j < 6; ++j) n.Displacement[j] = 5.0;
    double values[42];
    for (double& v : values) v = 99.0;
    struct Case { int element, divisions, mode; } cases[] = {
        {0, 4, 1}, {3, 4, 1}, {1, 0, 1}, {1, 21, 1}, {1, 4, 0}, {1, 4, m.TotalDof + 1}};
    for (const Case& tc : cases) {
        m.mode_shape(tc.element, tc.divisions, tc.mode, values);
        for (double v : values) EXPECT_EQ(v, 99.0);
        for (const NodeRecord& n : m.Nodes) EXPECT_EQ(n.Displacement[0], 5.0);
    }
}

}  // namespace
}  // namespace varkel::test
