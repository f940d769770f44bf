// Global matrices and the solution of the free equations.
#pragma once

#include <cstddef>
#include <type_traits>
#include <vector>

#include "solver_context.h"

namespace varkel::solver {

// The free block (equations 1..n) of a column-major array of leading
// dimension ld: additions to a restrained equation are dropped, so the
// eigenproblem assembles straight into the blocks it solves.
struct FreeBlock {
    double* a;
    int n;
    std::size_t ld;
    void add(int i, int j, double v)
    {
        if (i <= n && j <= n) a[static_cast<std::size_t>(j - 1) * ld + static_cast<std::size_t>(i - 1)] += v;
    }
};

// Adds every element and the springs into K, and by AnalysisType the
// geometric term into K (type 0, times AxialForce), into KG (type 1, times
// -AxialForce) or the mass into M (type 3). Matrices have order
// NumberedDofCount; KG and M may be null when the type does not use them.
// Never clears the matrices.
// K is a DenseMatrix, a SystemMatrix or a FreeBlock; KG and M are
// DenseMatrix unless named (FreeBlock).
template <class Matrix, class Pair = DenseMatrix>
void ASSEMBLE_MATRICES(const Model& m, Matrix& K, std::type_identity_t<Pair>* KG, std::type_identity_t<Pair>* M);

// Adds the leading n x n block of E into G at the equation numbers of element i.
template <class Matrix>
void SCATTER_ADD(const Model& m, Matrix& G, const Mat6& E, int n, int i);

// LU-factorises the leading N x N block of K in place and sets SolverError = 1
// when the reciprocal 1-norm condition estimate is below 1e-16, not a number,
// or the factorisation meets a zero pivot. The factors and pivots serve the
// solve that follows. Returns the estimate (0 after a zero pivot).
double CHECK_SINGULAR(Model& m, DenseMatrix& K, std::vector<int>& pivots);

}  // namespace varkel::solver
