// The global stiffness matrix of the static solutions. Banded: the free
// block, reordered inside the library by reverse Cuthill-McKee, in LAPACK
// band storage, and the entries of the restrained rows and columns (for the
// settlements and the reactions) kept apart. Dense: the whole numbered block
// as one square matrix, the reference the banded path is compared with.
// Either way equation numbers 1..NT are the model's own.
#pragma once

#include <vector>

#include "band_storage.h"
#include "factorisation.h"
#include "ordering.h"
#include "solver_context.h"
#include "solver_settings.h"

namespace varkel::solver {

class SystemMatrix {
public:
    // Sizes the storage for the numbered equations of m; the banded forms
    // order the free equations by the members and nodes that couple them.
    // definiteness_only: the banded forms keep only the lower band, for
    // free_block_positive_definite() alone.
    void build(const Model& m, Factorisation f, bool definiteness_only = false);
    Factorisation form() const { return form_; }
    int order() const { return NT_; }
    // All entries zero, the ordering kept.
    void clear();

    // K(i, j) += v for equation numbers 1..NT.
    void add(int i, int j, double v);
    // K(eq[a], eq[b]) += E(a, b) for a, b = 1..n with eq > 0, column by
    // column as add() would, the places in the band looked up once.
    void add_block(const int32_t* eq, const Mat6& E, int n);
    // K(i, j) as assembled; only before factorise() for free i and j.
    double at(int i, int j) const;

    // Factorises the free block and estimates its reciprocal 1-norm
    // condition; SolverError = 1 when the estimate is below 1e-16, not a
    // number, or an LU pivot is exactly zero. Banded: the LDL^T of the
    // symmetric band, whose success is the definiteness check, and the band
    // LU when the block is not positive definite, for which the whole band
    // is assembled again from m (the model the matrix was assembled from,
    // unchanged since); BandedDgbcon and Dense: LU.
    void factorise(Model& m);
    double rcond() const { return rcond_; }
    // Whether the last factorise() took the LDL^T (banded form).
    bool symmetric_factor() const { return factors_.kind() == BandFactors::Kind::Ldlt; }
    // x(1..N) := K^-1 x with the factors; false when LAPACK refuses the call.
    [[nodiscard]] bool solve(Array1<double>& x) const;

    // W(i) -= K(i, j) d(j) over restrained j, for free i (settlements).
    void subtract_restrained_columns(const Array1<double>& d, Array1<double>& W) const;
    // w(i) += K(i, j) d(j) over all numbered j, for restrained i (reactions).
    void add_restrained_rows(const Array1<double>& d, std::vector<double>& w) const;

    // Whether the free block as assembled is positive definite; after a
    // build for definiteness only, the check is a Cholesky in place and only
    // build() may follow.
    bool free_block_positive_definite();

    // Half-bandwidth of the reordered free block and its order: placement()[k]
    // is the free equation (0-based) placed k-th (banded form).
    int bandwidth() const { return ordering_.kd; }
    const std::vector<int>& placement() const { return ordering_.order; }
    // Bytes held by the matrix storage.
    std::size_t bytes() const;

private:
    // The place in the band of free equation e (1..N).
    int place(int e) const { return ordering_.where[static_cast<std::size_t>(e - 1)]; }

    Factorisation form_ = Factorisation::Banded;
    int N_ = 0, NT_ = 0;
    DenseMatrix dense_;
    std::vector<int> dense_pivots_;
    BandOrdering ordering_;
    BandMatrix band_;
    BandFactors factors_;
    RestrainedCouplings coupling_;
    double rcond_ = 0.0;
};

}  // namespace varkel::solver
