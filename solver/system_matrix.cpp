/*
 * Assembles the global stiffness matrix, factorises its free block and solves with the factors, in
 * a banded or a dense form. build() comes first, since it fixes the order of the free equations
 * and the band width that add() relies on. Banded entries between two free equations go into the
 * reordered band, and those touching a restrained equation go into a map keyed by the model's own
 * numbers. factorise() overwrites the band with its factors, so at() for free pairs and the
 * definiteness test belong before it and solve() after it. The map outlives factorisation, so
 * settlements and reactions can still use it.
 */
#include "system_matrix.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "assembly.h"
#include "element_matrices.h"
#include "lapack.h"

namespace varkel::solver {

namespace {

// Breadth-first levels from root over the vertices not yet placed; returns
// the vertices in visiting order and leaves dist set for them (the caller
// resets it).
int bfs_levels(const std::vector<std::vector<int>>& nb, const std::vector<char>& placed, int root,
               std::vector<int>& dist, std::vector<int>& visited)
{
    // The visited list doubles as the queue, which is why the loop runs by index while the list
    // grows. dist must be -1 for the unplaced vertices on entry, because a negative value is what
    // marks a vertex as not yet reached. On the path 0-1-2, root 0 gives a depth of 2.
    visited.clear();
    visited.push_back(root);
    dist[static_cast<std::size_t>(root)] = 0;
    int depth = 0;
    for (std::size_t k = 0; k < visited.size(); ++k) {
        const int v = visited[k];
        const int dv = dist[static_cast<std::size_t>(v)];
        depth = std::max(depth, dv);
        for (int w : nb[static_cast<std::size_t>(v)])
            if (!placed[static_cast<std::size_t>(w)] && dist[static_cast<std::size_t>(w)] < 0) {
                dist[static_cast<std::size_t>(w)] = dv + 1;
                visited.push_back(w);
            }
    }
    return depth;
}

// Undoes a search by touching just the vertices it reached, so the cost follows the component and
// not the whole graph.
void reset(std::vector<int>& dist, const std::vector<int>& visited)
{
    for (int v : visited) dist[static_cast<std::size_t>(v)] = -1;
}

}  // namespace

// Numbers one connected component after another, then reverses the whole list. With edges 0-2 and
// 2-1, the start is 0, the visiting order is 0, 2, 1 and the result is 1, 2, 0: both edges now
// join adjacent positions, where the original numbers 0 and 2 were two apart.
std::vector<int> reverse_cuthill_mckee(const std::vector<std::vector<int>>& nb)
{
    const int n = static_cast<int>(nb.size());
    auto degree = [&](int v) { return static_cast<int>(nb[static_cast<std::size_t>(v)].size()); };
    // Equal degrees fall back on the vertex number, so the ordering is the same on every run.
    auto fewer = [&](int a, int b) { return degree(a) < degree(b) || (degree(a) == degree(b) && a < b); };
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(n));
    std::vector<char> placed(static_cast<std::size_t>(n), 0);
    std::vector<int> dist(static_cast<std::size_t>(n), -1), visited, next;
    // An unplaced s opens a new component; an isolated vertex is a component of its own.
    for (int s = 0; s < n; ++s) {
        if (placed[static_cast<std::size_t>(s)]) continue;
        // A start far from the rest of its component (George and Liu): the
        // lowest degree of the component, then the lowest-degree vertex of
        // the last level while that lengthens the level structure.
        bfs_levels(nb, placed, s, dist, visited);
        int root = *std::min_element(visited.begin(), visited.end(), fewer);
        reset(dist, visited);
        int depth = bfs_levels(nb, placed, root, dist, visited);
        // Ends because the depth must grow strictly on each further pass and cannot exceed the
        // component's size. A candidate is always found, as some visited vertex lies on the last
        // level.
        for (;;) {
            int candidate = -1;
            for (int v : visited)
                if (dist[static_cast<std::size_t>(v)] == depth && (candidate < 0 || fewer(v, candidate))) candidate = v;
            // Both searches share dist, so the marks of one must go before the next starts.
            reset(dist, visited);
            const int d = bfs_levels(nb, placed, candidate, dist, next);
            reset(dist, next);
            if (d <= depth) break;
            root = candidate;
            depth = bfs_levels(nb, placed, root, dist, visited);
        }
        // Cuthill-McKee from the root, neighbours by rising degree.
        const std::size_t first = order.size();
        order.push_back(root);
        placed[static_cast<std::size_t>(root)] = 1;
        // The order list is itself the queue here. A vertex is marked as placed when it is queued,
        // not when it is expanded; otherwise two neighbours could both append it.
        for (std::size_t k = first; k < order.size(); ++k) {
            next.clear();
            for (int w : nb[static_cast<std::size_t>(order[k])])
                if (!placed[static_cast<std::size_t>(w)]) {
                    placed[static_cast<std::size_t>(w)] = 1;
                    next.push_back(w);
                }
            std::sort(next.begin(), next.end(), fewer);
            order.insert(order.end(), next.begin(), next.end());
        }
    }
    // Reversal leaves the distance between any two positions unchanged, so the half-bandwidth
    // stays the same.
    std::reverse(order.begin(), order.end());
    return order;
}

void SystemMatrix::build(const Model& m, Factorisation f)
{
    form_ = f;
    // The free equations are 1..N and the restrained ones N+1..NT; the clamps keep 0 <= N <= NT.
    N_ = std::max(0, m.FreeDofCount);
    NT_ = std::max(N_, m.NumberedDofCount);
    pivots_.assign(static_cast<std::size_t>(std::max(N_, 1)), 0);
    rcond_ = 0.0;
    coupling_.clear();
    if (form_ == Factorisation::Dense) {
        dense_.resize(NT_);
        return;
    }
    dense_.resize(0);
    // Free equations that a member or a node ties together.
    std::vector<std::vector<int>> nb(static_cast<std::size_t>(N_));
    // Equation numbers outside 1..N are skipped. Both loops run over the full list, so each tie is
    // entered in both directions, and repeats from shared nodes are removed below.
    auto tie = [&](const int32_t* eq, int count) {
        for (int a = 0; a < count; ++a) {
            const int ea = eq[a];
            if (ea < 1 || ea > N_) continue;
            for (int b = 0; b < count; ++b) {
                const int eb = eq[b];
                if (eb >= 1 && eb <= N_ && eb != ea) nb[static_cast<std::size_t>(ea - 1)].push_back(eb - 1);
            }
        }
    };
    // These ties set the band width, so they must cover every free pair that add() will receive:
    // band() asserts that a pair lies inside the band.
    for (int i = 1; i <= m.ElementCount; ++i) tie(m.Elements[i].EquationNo, element_order(m, i));
    for (int n = 1; n <= m.NodeCount; ++n) tie(m.Nodes[n].EquationNo, std::min(m.NodeDofCount, 6));
    for (auto& list : nb) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    order_ = reverse_cuthill_mckee(nb);
    where_.assign(static_cast<std::size_t>(N_), 0);
    // where_ is the inverse of order_: it leads from a free equation to its position.
    for (int k = 0; k < N_; ++k) where_[static_cast<std::size_t>(order_[static_cast<std::size_t>(k)])] = k;
    kd_ = 0;
    for (int a = 0; a < N_; ++a)
        for (int b : nb[static_cast<std::size_t>(a)])
            kd_ = std::max(kd_, std::abs(where_[static_cast<std::size_t>(a)] - where_[static_cast<std::size_t>(b)]));
    // dgbtrf needs 2 kl + ku + 1 rows, with kl = ku = kd here. The top kd rows take the fill-in
    // from row exchanges. With kd = 2 there are 7 rows and the diagonal is row 4, counted from 0.
    ldab_ = 3 * kd_ + 1;
    ab_.assign(static_cast<std::size_t>(ldab_) * static_cast<std::size_t>(N_), 0.0);
}

// Allows a new assembly on the same model without another build(), since the ordering and band
// width stay valid.
void SystemMatrix::clear()
{
    if (form_ == Factorisation::Dense) {
        dense_.clear();
    } else {
        std::fill(ab_.begin(), ab_.end(), 0.0);
        coupling_.clear();
    }
    rcond_ = 0.0;
}

// Both indices are positions in the new order. With kd = 2, entry (3, 1) is row 4 + 3 - 1 = 6 of
// column 1, so element 1 * 7 + 6 = 13.
double& SystemMatrix::band(int i, int j)
{
    assert(std::abs(i - j) <= kd_);
    return ab_[static_cast<std::size_t>(j) * static_cast<std::size_t>(ldab_) +
               static_cast<std::size_t>(2 * kd_ + i - j)];
}

// Outside the band the formula would land in another column or off the array, so such a pair reads
// as the zero it stands for.
double SystemMatrix::band_at(int i, int j) const
{
    if (std::abs(i - j) > kd_) return 0.0;
    return ab_[static_cast<std::size_t>(j) * static_cast<std::size_t>(ldab_) +
               static_cast<std::size_t>(2 * kd_ + i - j)];
}

void SystemMatrix::add(int i, int j, double v)
{
    if (form_ == Factorisation::Dense) {
        dense_(i, j) += v;
    } else if (i <= N_ && j <= N_) {
        band(where_[static_cast<std::size_t>(i - 1)], where_[static_cast<std::size_t>(j - 1)]) += v;
    } else {
        coupling_[{i, j}] += v;
    }
}

double SystemMatrix::at(int i, int j) const
{
    if (form_ == Factorisation::Dense) return dense_(i, j);
    if (i <= N_ && j <= N_)
        return band_at(where_[static_cast<std::size_t>(i - 1)], where_[static_cast<std::size_t>(j - 1)]);
    // A lookup by find() leaves the map unchanged; a pair that was never added is zero.
    const auto it = coupling_.find({i, j});
    return it == coupling_.end() ? 0.0 : it->second;
}

void SystemMatrix::factorise(Model& m)
{
    if (form_ == Factorisation::Dense) {
        rcond_ = CHECK_SINGULAR(m, dense_, pivots_);
        return;
    }
    const int N = N_;
    // Without free equations there is nothing to factorise: SolverError stays as it was and rcond_
    // keeps its value.
    if (N <= 0) return;
    std::vector<double> work(static_cast<std::size_t>(3 * N));
    std::vector<int> iwork(static_cast<std::size_t>(N));
    // dlangb reads the band without the kd rows dgbtrf keeps for fill-in.
    const double anorm = dlangb_("1", &N, &kd_, &kd_, ab_.data() + kd_, &ldab_, work.data(), 1);
    int info = 0;
    // The norm had to be taken first, because this call replaces the matrix with its factors and
    // dgbcon needs the norm of the original.
    dgbtrf_(&N, &N, &kd_, &kd_, ab_.data(), &ldab_, pivots_.data(), &info);
    if (info != 0) {
        // An exact zero pivot: the free stiffness block is singular.
        rcond_ = 0.0;
        m.SolverError = 1;
        return;
    }
    dgbcon_("1", &N, &kd_, &kd_, ab_.data(), &ldab_, pivots_.data(), &anorm, &rcond_, work.data(), iwork.data(),
            &info, 1);
    // NaN is tested by itself because a comparison with it is false and would let it pass.
    if (info != 0 || std::isnan(rcond_) || rcond_ < 1e-16) m.SolverError = 1;
}

void SystemMatrix::solve(Array1<double>& x) const
{
    const int N = N_, one = 1;
    if (N <= 0) return;
    int info = 0;
    if (form_ == Factorisation::Dense) {
        // The free block is the leading part of the larger matrix, so the column stride is its
        // full order NT, not N.
        const int ld = dense_.ld();
        dgetrs_("N", &N, &one, dense_.data(), &ld, pivots_.data(), x.data(), &N, &info, 1);
        return;
    }
    std::vector<double> y(static_cast<std::size_t>(N));
    // The right-hand side is gathered into the band's order and the solution scattered back below.
    // Entries of x beyond N are not touched.
    for (int k = 0; k < N; ++k) y[static_cast<std::size_t>(k)] = x[order_[static_cast<std::size_t>(k)] + 1];
    dgbtrs_("N", &N, &kd_, &kd_, &one, ab_.data(), &ldab_, pivots_.data(), y.data(), &N, &info, 1);
    for (int k = 0; k < N; ++k) x[order_[static_cast<std::size_t>(k)] + 1] = y[static_cast<std::size_t>(k)];
}

void SystemMatrix::subtract_restrained_columns(const Array1<double>& d, Array1<double>& W) const
{
    if (form_ == Factorisation::Dense) {
        for (int j = N_ + 1; j <= NT_; ++j) {
            const double dj = d[j];
            if (dj == 0.0) continue;
            for (int i = 1; i <= N_; ++i) W[i] -= dense_(i, j) * dj;
        }
        return;
    }
    for (const auto& [ij, v] : coupling_) {
        const auto [i, j] = ij;
        // The map also holds restrained rows, which this test leaves out.
        if (i <= N_ && j > N_ && d[j] != 0.0) W[i] -= v * d[j];
    }
}

// Adds to what w already holds. w is indexed by equation number, so it needs at least NT + 1
// elements.
void SystemMatrix::add_restrained_rows(const Array1<double>& d, std::vector<double>& w) const
{
    if (form_ == Factorisation::Dense) {
        for (int j = 1; j <= NT_; ++j) {
            const double dj = d[j];
            if (dj == 0.0) continue;
            for (int i = N_ + 1; i <= NT_; ++i) w[static_cast<std::size_t>(i)] += dense_(i, j) * dj;
        }
        return;
    }
    for (const auto& [ij, v] : coupling_) {
        const auto [i, j] = ij;
        if (i > N_ && d[j] != 0.0) w[static_cast<std::size_t>(i)] += v * d[j];
    }
}

// Tries a Cholesky factorisation on a copy, which succeeds only for a positive definite matrix;
// the stored matrix stays as assembled. An empty free block counts as positive definite.
bool SystemMatrix::free_block_positive_definite() const
{
    const int N = N_;
    if (N <= 0) return true;
    int info = 0;
    if (form_ == Factorisation::Dense) {
        std::vector<double> free(static_cast<std::size_t>(N) * static_cast<std::size_t>(N));
        for (int j = 1; j <= N; ++j)
            for (int i = 1; i <= N; ++i)
                free[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(N) + static_cast<std::size_t>(i - 1)] =
                    dense_(i, j);
        dpotrf_("L", &N, free.data(), &N, &info, 1);
        return info == 0;
    }
    // The lower band in the symmetric band layout of dpbtrf.
    const int ld = kd_ + 1;
    std::vector<double> lower(static_cast<std::size_t>(ld) * static_cast<std::size_t>(N), 0.0);
    // Column j starts at its diagonal, and the row limit cuts the band off at the last equation.
    // Reordering rows and columns alike does not change definiteness.
    for (int j = 0; j < N; ++j)
        for (int i = j; i <= std::min(N - 1, j + kd_); ++i)
            lower[static_cast<std::size_t>(j) * static_cast<std::size_t>(ld) + static_cast<std::size_t>(i - j)] =
                band_at(i, j);
    dpbtrf_("L", &N, &kd_, lower.data(), &ld, &info, 1);
    return info == 0;
}

// An estimate from element counts, not reserved capacity. The dense form counts the square alone:
// NT = 100 gives 80,000 bytes.
std::size_t SystemMatrix::bytes() const
{
    const std::size_t d = sizeof(double);
    if (form_ == Factorisation::Dense) return static_cast<std::size_t>(NT_) * static_cast<std::size_t>(NT_) * d;
    // a map node holds its key, value and three links
    return ab_.size() * d + coupling_.size() * (2 * sizeof(int) + d + 4 * sizeof(void*)) +
           (where_.size() + order_.size() + pivots_.size()) * sizeof(int);
}

}  // namespace varkel::solver
