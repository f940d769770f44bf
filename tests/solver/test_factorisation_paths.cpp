// The banded factorisation of the reordered free block against the dense LU
// of the whole block: the same results on the same models, whatever the
// node numbering, and the same singularity decision, with the condition
// estimate by solves with the factors and with dgbcon's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "assembly.h"
#include "grid_frame.h"
#include "internal_model.h"
#include "path_comparison.h"
#include "preparation.h"
#include "solver_switches.h"
#include "system_matrix.h"

namespace varkel::test {
namespace {


// Runs the model on both paths and compares what the analysis type yields.
void expect_same_on_both_paths(const SolverModel& model, int type, double rel, const std::string& what)
{
    SolverModel banded = model, earlier = model, dense = model;
    banded.run(type);
    {
        const DgbconEstimate dgbcon;
        earlier.run(type);
    }
    {
        const DenseFactorisation reference;
        dense.run(type);
    }
    ASSERT_EQ(banded.SolverError, 0) << what;
    ASSERT_EQ(earlier.SolverError, 0) << what;
    expect_same_results(banded, dense, rel, what);
    expect_same_results(earlier, dense, rel, what + " (dgbcon)");
}

// Largest |position(a) - position(b)| over the edges after the ordering.
int bandwidth_after(const std::vector<std::vector<int>>& nb, const std::vector<int>& order)
{
    std::vector<int> where(nb.size(), -1);
    for (std::size_t k = 0; k < order.size(); ++k) where[static_cast<std::size_t>(order[k])] = static_cast<int>(k);
    int bw = 0;
    for (std::size_t a = 0; a < nb.size(); ++a)
        for (int b : nb[a]) bw = std::max(bw, std::abs(where[a] - where[static_cast<std::size_t>(b)]));
    return bw;
}

std::vector<std::vector<int>> graph(int n, const std::vector<std::pair<int, int>>& edges)
{
    std::vector<std::vector<int>> nb(static_cast<std::size_t>(n));
    for (auto [a, b] : edges) {
        nb[static_cast<std::size_t>(a)].push_back(b);
        nb[static_cast<std::size_t>(b)].push_back(a);
    }
    for (auto& l : nb) std::sort(l.begin(), l.end());
    return nb;
}

// r x c grid graph with its vertices numbered by `label`.
std::vector<std::pair<int, int>> grid_edges(int r, int c, const std::function<int(int)>& label)
{
    std::vector<std::pair<int, int>> e;
    for (int i = 0; i < r; ++i)
        for (int j = 0; j < c; ++j) {
            if (j + 1 < c) e.push_back({label(i * c + j), label(i * c + j + 1)});
            if (i + 1 < r) e.push_back({label(i * c + j), label((i + 1) * c + j)});
        }
    return e;
}

TEST(FactorisationPaths, ReorderingGivesTheNarrowBandOfTheGraphWhateverItsNumbering)
{
    const auto scrambled = [](int n) { return [n](int k) { return (k * 7 + 3) % n; }; };  // 7 prime to n
    struct Case {
        std::string what;
        int vertices;
        std::vector<std::pair<int, int>> edges;
        // Cuthill-McKee numbers level by level, so its band is at most
        // 2 w - 1 for level sets of width w: 1 for a chain, 7 for a 4 x 9 grid
        // started at a corner (diagonal levels of at most 4)
        int maxBandwidth;
    };
    std::vector<std::pair<int, int>> twoPaths = {{0, 5}, {5, 2}, {2, 7}, {1, 6}, {6, 3}};
    const Case cases[] = {
        {"path numbered out of order", 10, {{0, 9}, {9, 1}, {1, 8}, {8, 2}, {2, 7}, {7, 3}, {3, 6}, {6, 4}, {4, 5}}, 1},
        {"grid numbered the long way", 36, grid_edges(4, 9, [](int k) { return (k % 9) * 4 + k / 9; }), 7},
        {"grid numbered at random", 36, grid_edges(4, 9, scrambled(36)), 7},
        // separate parts and a lone vertex are ordered one after the other
        {"two paths and a lone vertex", 9, twoPaths, 1},
    };
    for (const Case& c : cases) {
        const auto nb = graph(c.vertices, c.edges);
        const std::vector<int> order = solver::reverse_cuthill_mckee(nb);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> all(static_cast<std::size_t>(c.vertices));
        std::iota(all.begin(), all.end(), 0);
        EXPECT_EQ(sorted, all) << c.what << ": every vertex once";
        EXPECT_LE(bandwidth_after(nb, order), c.maxBandwidth) << c.what;
    }
}

// A broom: a tail of `tail` vertices ending at X; X holds m leaves and a
// vertex B that holds c leaves. X and B take the lowest labels, so label
// order meets B before the leaves of X.
std::vector<std::pair<int, int>> broom_edges(int tail, int m, int c, int& vertices)
{
    const int X = 0, B = 1;
    int n = 2, previous = X;
    std::vector<std::pair<int, int>> e;
    for (int k = 0; k < tail; ++k, previous = n++) e.push_back({previous, n});
    e.push_back({X, B});
    for (int k = 0; k < m; ++k) e.push_back({X, n++});
    for (int k = 0; k < c; ++k) e.push_back({B, n++});
    vertices = n;
    return e;
}

TEST(FactorisationPaths, ReorderingTakesNeighboursByRisingDegree)
{
    // From either end of the broom, Cuthill-McKee numbers X's children (its m
    // leaves, then B, the one of highest degree) in one run, so X reaches B at
    // m + 1, and B's c leaves follow B at once: band max(m + 1, c). With B
    // ahead of the m leaves, B's last leaf lies m + c places after B.
    struct Case {
        std::string what;
        int tail, m, c;
        bool scrambled;
    };
    const Case cases[] = {
        {"short tail", 3, 3, 4, false},
        {"short tail, labels scrambled", 3, 3, 4, true},
        {"long tail, a bigger head", 6, 3, 5, false},
        {"hub of six leaves beside three", 1, 3, 6, false},
    };
    for (const Case& c : cases) {
        int n = 0;
        auto edges = broom_edges(c.tail, c.m, c.c, n);
        if (c.scrambled) {
            ASSERT_NE(n % 7, 0) << c.what;
            for (auto& [a, b] : edges) {
                a = (a * 7 + 3) % n;
                b = (b * 7 + 3) % n;
            }
        }
        const auto nb = graph(n, edges);
        const std::vector<int> order = solver::reverse_cuthill_mckee(nb);
        ASSERT_EQ(order.size(), static_cast<std::size_t>(n)) << c.what;
        EXPECT_LE(bandwidth_after(nb, order), std::max(c.m + 1, c.c)) << c.what;
    }
}

// The assembled free block read back through the band, against the dense
// matrix of the same model: the entries at the band's edge |i - j| = kd
// belong to the band.
TEST(FactorisationPaths, BandHoldsTheEntriesAtItsEdge)
{
    for (const bool shuffled : {false, true}) {
        SolverModel t = grid_frame({4, 5, shuffled});
        t.AnalysisType = kLinear;
        solver::Model m;
        ASSERT_TRUE(solver::load_model(caller_of(t), m));
        solver::POSTINPUT(m);
        solver::LOCATE(m);
        solver::SystemMatrix banded, dense;
        banded.build(m, solver::Factorisation::Banded);
        dense.build(m, solver::Factorisation::Dense);
        solver::ASSEMBLE_MATRICES(m, banded, nullptr, nullptr);
        solver::ASSEMBLE_MATRICES(m, dense, nullptr, nullptr);
        const int N = m.FreeDofCount, kd = banded.bandwidth();
        ASSERT_GT(kd, 0);
        std::vector<int> where(static_cast<std::size_t>(N));
        for (int k = 0; k < N; ++k) where[static_cast<std::size_t>(banded.placement()[static_cast<std::size_t>(k)])] = k;
        int atEdge = 0;
        for (int i = 1; i <= N; ++i)
            for (int j = 1; j <= N; ++j) {
                const double d = dense.at(i, j);
                EXPECT_EQ(banded.at(i, j), d) << "K(" << i << ", " << j << ")" << (shuffled ? " shuffled" : "");
                const int gap = std::abs(where[static_cast<std::size_t>(i - 1)] - where[static_cast<std::size_t>(j - 1)]);
                if (gap == kd && d != 0.0) ++atEdge;
            }
        // kd is the widest coupling, so some assembled entry lies on the edge
        EXPECT_GT(atEdge, 0) << (shuffled ? "shuffled" : "row by row");
    }
}

TEST(FactorisationPaths, GridFramesAgreeWithTheDenseLuHoweverTheNodesAreNumbered)
{
    struct Case {
        GridFrame grid;
        int type;
        double rel;
    };
    const Case cases[] = {
        {{7, 9, false}, kLinear, 1e-10},     {{7, 9, true}, kLinear, 1e-10},
        {{7, 9, false}, kNonlinear, 1e-8},   {{7, 9, true}, kNonlinear, 1e-8},
        {{7, 9, false}, kBuckling, 1e-10},   {{7, 9, true}, kVibration, 1e-10},
        {{21, 25, false}, kLinear, 1e-10},   {{21, 25, true}, kLinear, 1e-10},
        {{21, 25, false}, kNonlinear, 1e-8}, {{21, 25, true}, kNonlinear, 1e-8},
        {{42, 48, false}, kLinear, 1e-10},   {{42, 48, true}, kLinear, 1e-10},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.grid.columns * c.grid.levels) + " nodes" +
                                 (c.grid.shuffled ? " shuffled" : "") + ", analysis " + std::to_string(c.type);
        const bool eigen = c.type == kBuckling || c.type == kVibration;
        expect_same_on_both_paths(grid_frame(c.grid, eigen), c.type, c.rel, what);
    }
}

// Settlements, springs, a hinge and an inclined member: the entries of the
// restrained equations and the reordering of released ends.
TEST(FactorisationPaths, RestrainedEquationsAndReleasedEndsAgreeWithTheDenseLu)
{
    SolverModel m;
    m.material(1, 3e4, 2e3, 1.0, 0.2);
    m.node(0, 0);
    m.node(0, 4);
    m.node(5, 4);
    m.node(9, 7);
    m.node(9, 0);
    m.member(1, 2, kFrame);
    m.member(2, 3, kFrame);
    m.member(3, 4, kFrame);
    m.member(4, 5, kFrame);
    m.member(2, 4, kTruss);
    m.support(1, 1, 1, 1);
    m.support(5, 1, 1, 0);
    m.settlement(5, 0.002, -0.01, 0);
    m.spring(3, 0, 400, 0);
    m.discontinuity(3, 0, 0, 1);
    m.joint_load(2, 5, -3, 1);
    m.member_load(2, 2, 1, 4, 4);
    m.member_load(3, 1, 0, -6, 2.0);
    expect_same_on_both_paths(m, kLinear, 1e-10, "linear");
    expect_same_on_both_paths(m, kNonlinear, 1e-8, "second order");
}

// A cantilever frame member (EA = EI = L = 1) with a truss bar (EA = L = 1)
// along X to a node held across the bar only by a spring k: that direction
// is uncoupled from the rest, so ||K^-1||_1 = 1/k for small k and, with the
// largest column sum |12| + |6| = 18 of the member's transverse column,
// RCOND = k / 18 exactly.
SolverModel spring_held_bar(double k, bool supported = true)
{
    SolverModel m;
    m.material(1, 1, 1);
    m.node(0, 0);
    m.node(1, 0);
    m.node(2, 0);
    m.member(1, 2, kFrame);
    m.member(2, 3, kTruss);
    if (supported) m.support(1, 1, 1, 1);
    if (k > 0) m.spring(3, 0, k, 0);
    m.joint_load(2, 1, 1, 0);
    return m;
}

double rcond_on(SolverModel& t, solver::Factorisation f)
{
    t.AnalysisType = kLinear;
    solver::Model m;
    EXPECT_TRUE(solver::load_model(caller_of(t), m));
    solver::POSTINPUT(m);
    solver::LOCATE(m);
    solver::SystemMatrix K;
    K.build(m, f);
    solver::ASSEMBLE_MATRICES(m, K, nullptr, nullptr);
    K.factorise(m);
    return K.rcond();
}

TEST(FactorisationPaths, BothPathsTakeTheSameSingularityDecision)
{
    struct Case {
        std::string what;
        SolverModel model;
        int error;
    };
    const Case cases[] = {
        {"regular", spring_held_bar(1.0), 0},
        {"mechanism: nothing holds the bar's end across", spring_held_bar(0.0), 1},
        {"no support", spring_held_bar(1.0, false), 1},
        {"RCOND 3e-16, just above the threshold", spring_held_bar(18 * 3e-16), 0},
        {"RCOND 5e-17, just below the threshold", spring_held_bar(18 * 5e-17), 1},
    };
    for (const Case& c : cases) {
        SolverModel banded = c.model, earlier = c.model, dense = c.model;
        banded.run(kLinear);
        {
            const DgbconEstimate dgbcon;
            earlier.run(kLinear);
        }
        {
            const DenseFactorisation reference;
            dense.run(kLinear);
        }
        EXPECT_EQ(banded.SolverError, c.error) << c.what;
        EXPECT_EQ(earlier.SolverError, c.error) << c.what << " (dgbcon)";
        EXPECT_EQ(dense.SolverError, c.error) << c.what;
    }
    // the estimates near the threshold against the exact k / 18, and the
    // regular one, where the bar is not the weakest direction
    for (const double rcond : {3e-16, 5e-17, 1.0 / 18}) {
        SolverModel m = spring_held_bar(18 * rcond);
        const double b = rcond_on(m, solver::Factorisation::Banded);
        const double g = rcond_on(m, solver::Factorisation::BandedDgbcon);
        const double d = rcond_on(m, solver::Factorisation::Dense);
        if (rcond < 1e-3) {
            EXPECT_NEAR(b, rcond, 1e-3 * rcond);
            EXPECT_NEAR(g, rcond, 1e-3 * rcond);
            EXPECT_NEAR(d, rcond, 1e-3 * rcond);
        }
        // the estimate of the solves with the factors is dgbcon's to rounding
        EXPECT_NEAR(b, g, 1e-12 * g);
        char text[128];
        std::snprintf(text, sizeof text, "exact %.6e banded %.15e dgbcon %.15e dense %.15e", rcond, b, g, d);
        RecordProperty(rcond < 1e-16 ? "rcond_below" : rcond < 1e-3 ? "rcond_above" : "rcond_regular", text);
    }
}

// The cantilever of the spring-held bar under an axial force beyond its
// critical load (pi^2 EI / 4 L^2 = 2.47) in a second-order assembly: the free
// block is regular but not positive definite, so the banded form gives up
// its LDL^T for the band LU of the same block and must solve, and estimate,
// as the dense LU does; in tension it keeps the LDL^T.
TEST(FactorisationPaths, ABlockThatIsNotPositiveDefiniteIsSolvedByTheBandLu)
{
    for (const double N : {1.0, -10.0}) {
        SolverModel t = spring_held_bar(1.0);
        t.AnalysisType = kNonlinear;
        solver::Model m;
        ASSERT_TRUE(solver::load_model(caller_of(t), m));
        solver::POSTINPUT(m);
        solver::LOCATE(m);
        m.Elements[1].AxialForce = N;
        solver::SystemMatrix banded, dense;
        banded.build(m, solver::Factorisation::Banded);
        dense.build(m, solver::Factorisation::Dense);
        solver::ASSEMBLE_MATRICES(m, banded, nullptr, nullptr);
        solver::ASSEMBLE_MATRICES(m, dense, nullptr, nullptr);
        banded.factorise(m);
        dense.factorise(m);
        ASSERT_EQ(m.SolverError, 0) << "N " << N;
        EXPECT_EQ(banded.symmetric_factor(), N > 0) << "N " << N;
        EXPECT_NEAR(banded.rcond(), dense.rcond(), 1e-12 * dense.rcond()) << "N " << N;
        solver::Array1<double> xb, xd;
        xb.resize(m.FreeDofCount);
        for (int i = 1; i <= m.FreeDofCount; ++i) xb[i] = i;
        xd = xb;
        ASSERT_TRUE(banded.solve(xb));
        ASSERT_TRUE(dense.solve(xd));
        for (int i = 1; i <= m.FreeDofCount; ++i)
            EXPECT_NEAR(xb[i], xd[i], 1e-12 * std::fabs(xd[i]) + 1e-300) << "N " << N << ", equation " << i;
    }
}

}  // namespace
}  // namespace varkel::test
