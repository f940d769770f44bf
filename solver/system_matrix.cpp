/*
 * Keeps the stiffness matrix either as one square block or as a reordered free band plus separate
 * restrained couplings, and hides that choice behind equation numbers. The calls run build,
 * assembly through add or add_block, factorise, then solve; clear comes before a new assembly of
 * the same layout. Factorising works on the stored free block, while the restrained couplings of
 * the banded forms stay available for settlements and reactions.
 */
#include "system_matrix.h"

#include <algorithm>
#include <cmath>

#include "assembly.h"
#include "lapack.h"

namespace varkel::solver {

void SystemMatrix::build(const Model& m, Factorisation f, bool definiteness_only)
{
    form_ = f;
    N_ = std::max(0, m.FreeDofCount);
    // Keeps 0 <= N_ <= NT_ whatever the model holds, so the loops over N_ + 1..NT_ are empty at
    // worst.
    NT_ = std::max(N_, m.NumberedDofCount);
    rcond_ = 0.0;
    if (form_ == Factorisation::Dense) {
        dense_.resize(NT_);
        return;
    }
    dense_.resize(0);
    ordering_ = order_free_equations(m);
    // A definiteness check needs the lower band alone, even for the form that otherwise factorises
    // by LU.
    const bool symmetric = definiteness_only || form_ == Factorisation::Banded;
    band_.shape(N_, ordering_.kd, symmetric ? BandMatrix::Layout::SymmetricLower : BandMatrix::Layout::General);
    coupling_.build(m);
}

void SystemMatrix::clear()
{
    if (form_ == Factorisation::Dense) {
        dense_.clear();
    } else if (form_ == Factorisation::Banded && band_.layout() != BandMatrix::Layout::SymmetricLower) {
        // The block that needed the LU last time starts again from the
        // symmetric band: the next one may be positive definite.
        band_.shape(N_, ordering_.kd, BandMatrix::Layout::SymmetricLower);
        coupling_.clear();
    } else {
        band_.clear();
        coupling_.clear();
    }
    rcond_ = 0.0;
}

// With N_ = 4, entry (2, 3) goes to the band at its reordered places, while (2, 5) goes to the
// couplings under the model's own numbers.
void SystemMatrix::add(int i, int j, double v)
{
    if (form_ == Factorisation::Dense)
        dense_(i, j) += v;
    else if (i <= N_ && j <= N_)
        band_.add(place(i), place(j), v);
    else
        coupling_.add(i, j, v);
}

// n is at most 6, the size of pl and the order of E. Entries with an equation number of 0 or less
// are skipped.
void SystemMatrix::add_block(const int32_t* eq, const Mat6& E, int n)
{
    if (form_ == Factorisation::Dense) {
        for (int b = 1; b <= n; ++b) {
            if (eq[b - 1] <= 0) continue;
            for (int a = 1; a <= n; ++a)
                if (eq[a - 1] > 0) dense_(eq[a - 1], eq[b - 1]) += E(a, b);
        }
        return;
    }
    // The place in the band of each free equation, -1 for a restrained one.
    int pl[6];
    for (int a = 0; a < n; ++a) pl[a] = eq[a] > 0 && eq[a] <= N_ ? place(eq[a]) : -1;
    const bool lower = band_.layout() == BandMatrix::Layout::SymmetricLower;
    for (int b = 1; b <= n; ++b) {
        const int eb = eq[b - 1];
        if (eb <= 0) continue;
        for (int a = 1; a <= n; ++a) {
            const int ea = eq[a - 1];
            if (ea <= 0) continue;
            const int pa = pl[a - 1], pb = pl[b - 1];
            // E holds both (a, b) and (b, a), so the lower layout takes just the one on or below
            // the diagonal after reordering: for places 7 and 4, (7, 4) is added and (4, 7)
            // dropped. The test uses places, not equation numbers, because reordering can swap
            // which one is larger.
            if (pa < 0 || pb < 0)
                coupling_.add(ea, eb, E(a, b));
            else if (!lower || pa >= pb)
                band_.entry(pa, pb) += E(a, b);
        }
    }
}

double SystemMatrix::at(int i, int j) const
{
    if (form_ == Factorisation::Dense) return dense_(i, j);
    if (i <= N_ && j <= N_) return band_.at(place(i), place(j));
    return coupling_.at(i, j);
}

void SystemMatrix::factorise(Model& m)
{
    if (form_ == Factorisation::Dense) {
        rcond_ = CHECK_SINGULAR(m, dense_, dense_pivots_);
        return;
    }
    if (N_ <= 0) return;
    // The norm has to be taken before the factors overwrite the band. It also serves the LU
    // fallback below, since the matrix assembled again is the same.
    const double anorm = one_norm(band_);
    if (band_.layout() == BandMatrix::Layout::SymmetricLower) {
        if (factors_.ldlt(band_)) {
            rcond_ = factors_.rcond(band_, anorm);
            // NaN compares false with any limit, so it needs its own test.
            if (std::isnan(rcond_) || rcond_ < 1e-16) m.SolverError = 1;
            return;
        }
        // Not positive definite (a second-order pass past a critical load,
        // or a singular block): the LU of the whole band, assembled again
        // since the attempt spoilt the lower band. Keeping a copy instead
        // would cost every positive definite block a pass over its band.
        band_.shape(N_, ordering_.kd, BandMatrix::Layout::General);
        // The new assembly adds the restrained entries too; left in place, the old ones would
        // count twice.
        coupling_.clear();
        ASSEMBLE_MATRICES(m, *this, nullptr, nullptr);
    }
    if (!factors_.factorise(band_)) {
        // An exact zero pivot: the free stiffness block is singular.
        rcond_ = 0.0;
        m.SolverError = 1;
        return;
    }
    rcond_ = form_ == Factorisation::BandedDgbcon ? factors_.rcond_dgbcon(band_, anorm) : factors_.rcond(band_, anorm);
    if (std::isnan(rcond_) || rcond_ < 1e-16) m.SolverError = 1;
}

bool SystemMatrix::solve(Array1<double>& x) const
{
    const int N = N_, one = 1;
    if (N <= 0) return true;
    if (form_ == Factorisation::Dense) {
        const int ld = dense_.ld();
        int info = 0;
        // The order is N_ but the leading dimension is that of the whole block, so only the
        // leading free part is read. The final 1 is the length of the character argument.
        dgetrs_("N", &N, &one, dense_.data(), &ld, dense_pivots_.data(), x.data(), &N, &info, 1);
        return info == 0;
    }
    const std::vector<int>& order = ordering_.order;
    std::vector<double> y(order.size());
    // order is 0-based and x is 1-based: order {2, 0, 1} gives y = {x[3], x[1], x[2]}, and the
    // loop after the solve undoes this. A refused solve leaves x as it came.
    for (std::size_t k = 0; k < order.size(); ++k) y[k] = x[order[k] + 1];
    if (!factors_.solve(band_, y.data())) return false;
    for (std::size_t k = 0; k < order.size(); ++k) x[order[k] + 1] = y[k];
    return true;
}

void SystemMatrix::subtract_restrained_columns(const Array1<double>& d, Array1<double>& W) const
{
    if (form_ != Factorisation::Dense) {
        coupling_.subtract_restrained_columns(d, W);
        return;
    }
    // Moves known displacements to the load side: K(2, 5) = 100 with d(5) = 0.01 takes 1 off W(2).
    for (int j = N_ + 1; j <= NT_; ++j) {
        const double dj = d[j];
        if (dj == 0.0) continue;
        for (int i = 1; i <= N_; ++i) W[i] -= dense_(i, j) * dj;
    }
}

// w is indexed by equation number, element 0 unused, so it needs NT_ + 1 entries.
void SystemMatrix::add_restrained_rows(const Array1<double>& d, std::vector<double>& w) const
{
    if (form_ != Factorisation::Dense) {
        coupling_.add_restrained_rows(d, w);
        return;
    }
    for (int j = 1; j <= NT_; ++j) {
        const double dj = d[j];
        if (dj == 0.0) continue;
        for (int i = N_ + 1; i <= NT_; ++i) w[static_cast<std::size_t>(i)] += dense_(i, j) * dj;
    }
}

bool SystemMatrix::free_block_positive_definite()
{
    const int N = N_;
    if (N <= 0) return true;
    if (form_ != Factorisation::Dense && band_.layout() == BandMatrix::Layout::SymmetricLower)
        return positive_definite(band_);
    if (form_ == Factorisation::Dense) {
        const std::size_t n = static_cast<std::size_t>(N);
        // dpotrf overwrites its input, so it gets a copy and the assembled matrix survives.
        std::vector<double> free(n * n);
        for (std::size_t j = 0; j < n; ++j)
            std::copy_n(dense_.data() + j * static_cast<std::size_t>(dense_.ld()), n, free.data() + j * n);
        int info = 0;
        dpotrf_("L", &N, free.data(), &N, &info, 1);
        return info == 0;
    }
    // The lower band in the symmetric band layout of dpbtrf.
    BandMatrix lower;
    lower.shape(N, band_.kd(), BandMatrix::Layout::SymmetricLower);
    // With N = 5 and kd = 2, column 0 copies rows 0..2 and column 4 just its diagonal.
    for (int j = 0; j < N; ++j)
        for (int i = j; i <= std::min(N - 1, j + band_.kd()); ++i) lower.add(i, j, band_.at(i, j));
    return positive_definite(lower);
}

std::size_t SystemMatrix::bytes() const
{
    const std::size_t d = sizeof(double);
    if (form_ == Factorisation::Dense) return static_cast<std::size_t>(NT_) * static_cast<std::size_t>(NT_) * d;
    return band_.size() * d + coupling_.size() * sizeof(RestrainedCouplings::Entry) +
           (ordering_.where.size() + ordering_.order.size() + static_cast<std::size_t>(N_)) * sizeof(int);
}

}  // namespace varkel::solver
