// The generalised eigenproblem of buckling and vibration.
#pragma once

#include <cstdint>
#include <vector>

#include "solver_context.h"
#include "solver_settings.h"

namespace varkel::solver {


// lambda(j) = alpha(j) / beta(j); vectors column by column, order N,
// each scaled so that its entry of largest magnitude is +1.
struct EigenSolution {
    int N = 0;
    std::vector<double> alpha;
    std::vector<double> beta;
    std::vector<double> vectors;
};

// Solves A z = lambda B z on the leading N x N blocks. The symmetric path
// needs A symmetric positive definite and B symmetric (LAPACK dsygvd on
// B z = mu A z, lambda = 1 / mu); it falls back to the general QZ method
// (dggev) when A is not positive definite. Returns false when the
// eigensolver fails.
bool solve_eigenproblem(const DenseMatrix& A, const DenseMatrix& B, int N, EigenMethod method,
                        EigenSolution& out);

// Eigenvalues and vectors into the caller's arrays (leading dimension
// TotalDof) and the order of the positive eigenvalues into ModeOrder: one
// slot each, equal values in index order.
void ORDER_MODES(int TotalDof, int N, double* EigenValues, double* EigenVectors,
                 const EigenSolution& sol, int32_t* ModeOrder);

}  // namespace varkel::solver
