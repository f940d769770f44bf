// Factorisations of the reordered free block in band storage, their solves,
// and the reciprocal 1-norm condition estimate that decides singularity.
#pragma once

#include <vector>

#include "band_storage.h"

namespace varkel::solver {

// The band factors of one free block: the LU with row interchanges of the
// general layout.
class BandFactors {
public:
    // Factorises a in place; false on an exact zero pivot.
    bool factorise(BandMatrix& a);
    // The reciprocal 1-norm condition estimate of the factorised matrix,
    // anorm its 1-norm taken before the factorisation.
    double rcond(const BandMatrix& f, double anorm) const;
    // x := A^-1 x for the n places of the band; false when LAPACK refuses the call.
    [[nodiscard]] bool solve(const BandMatrix& f, double* x) const;

private:
    std::vector<int> pivots_;
};

// The 1-norm of the assembled band.
double one_norm(const BandMatrix& a);

}  // namespace varkel::solver
