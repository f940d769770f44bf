// The generalised eigenproblem of buckling and vibration.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "assembly.h"
#include "solver_context.h"
#include "solver_settings.h"

namespace varkel::solver {


// lambda(j) = alpha(j) / beta(j); vectors column by column, order N,
// each scaled so that its entry of largest magnitude is +1: in vectors, or,
// when in_place, already in the caller's array the solve was given.
struct EigenSolution {
    int N = 0;
    std::vector<double> alpha;
    std::vector<double> beta;
    std::vector<double> vectors;
    bool in_place = false;
};

// Fills the free blocks, both cleared before: A (the stiffness) always, B
// (the mass or the geometric stiffness) when it is given.
using PairAssembly = std::function<void(FreeBlock& A, FreeBlock* B)>;

// Solves A z = lambda B z on the N x N free blocks that assemble fills. The
// symmetric path needs A symmetric positive definite and B symmetric: B z =
// mu A z, lambda = 1 / mu, as LAPACK's dsygvd solves it, but with B and then
// the vectors in Z (N columns of leading dimension ldz, the caller's result
// array) and A's Cholesky factor taken again after the tridiagonal solve
// rather than kept beside its work, so that the peak is Z and two N x N
// blocks. It falls back to the general QZ method (dggev) when A is not
// positive definite or dsyevd fails. Returns false when the eigensolver
// fails; Z is then not defined.
bool solve_eigenproblem(int N, const PairAssembly& assemble, EigenMethod method, double* Z, std::size_t ldz,
                        EigenSolution& out);

// The same on the leading N x N blocks of A and B, the vectors in out.vectors.
bool solve_eigenproblem(const DenseMatrix& A, const DenseMatrix& B, int N, EigenMethod method,
                        EigenSolution& out);

// Eigenvalues and vectors into the caller's arrays (leading dimension
// TotalDof; vectors solved in place are only cleared around) and the order of the positive eigenvalues into ModeOrder: one
// slot each, equal values in index order.
void ORDER_MODES(int TotalDof, int N, double* EigenValues, double* EigenVectors,
                 const EigenSolution& sol, int32_t* ModeOrder);

}  // namespace varkel::solver
