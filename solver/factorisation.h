// Factorisations of the reordered free block in band storage, their solves,
// and the reciprocal 1-norm condition estimate that decides singularity.
#pragma once

#include <vector>

#include "band_storage.h"

namespace varkel::solver {

// The factors of one free block, their solves and their condition
// estimate: the LDL^T of a positive definite symmetric band, or the LU with
// row interchanges of a general one. LDL^T rather than Cholesky: without
// square roots, the multipliers of equal stiffnesses (a stiff member's axial
// pair) come out exact as in the LU, where a Cholesky loses digits of the
// bending terms beside them.
class BandFactors {
public:
    enum class Kind { None, Ldlt, Lu };

    // LDL^T in place of a SymmetricLower band (unit L below the diagonal, D
    // on it), blocked over the band; false when a pivot of D is not
    // positive (the block is not positive definite), a then spoilt.
    bool ldlt(BandMatrix& a);
    // LU in place of a General band; false on an exact zero pivot.
    bool factorise(BandMatrix& a);
    Kind kind() const { return kind_; }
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
    Kind kind_ = Kind::None;
    std::vector<int> pivots_;
};

// The 1-norm of the assembled band (either layout).
double one_norm(const BandMatrix& a);

// Whether the SymmetricLower band a is positive definite: its Cholesky in
// place, so a holds no matrix afterwards.
bool positive_definite(BandMatrix& a);

}  // namespace varkel::solver
