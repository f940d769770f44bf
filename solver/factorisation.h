// Factorisations of the reordered free block in band storage, their solves,
// and the reciprocal 1-norm condition estimate that decides singularity.
#pragma once

#include <vector>

#include "band_storage.h"

namespace varkel::solver {

// The LU with row interchanges of a general band, its solves and its
// condition estimate.
class BandFactors {
public:
    // LU in place of a General band; false on an exact zero pivot.
    bool factorise(BandMatrix& a);
    // The reciprocal 1-norm condition estimate of the factorised matrix,
    // anorm its 1-norm taken before the factorisation: Hager and Higham's
    // estimate of ||A^-1||_1 (dlacn2) driven by solves with the factors.
    double rcond(const BandMatrix& f, double anorm) const;
    // The same estimate by dgbcon (the earlier path: several times the
    // cost of the factorisation, in the scaled triangular solves).
    double rcond_dgbcon(const BandMatrix& f, double anorm) const;
    // x := A^-1 x, or A^-T x, for the n places of the band; false when
    // LAPACK refuses the call.
    [[nodiscard]] bool solve(const BandMatrix& f, double* x, bool transposed = false) const;

private:
    std::vector<int> pivots_;
};

// The 1-norm of the assembled band.
double one_norm(const BandMatrix& a);

// Whether the SymmetricLower band a is positive definite: its Cholesky in
// place, so a holds no matrix afterwards.
bool positive_definite(BandMatrix& a);

}  // namespace varkel::solver
