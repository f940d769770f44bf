/*
 * Sums element and spring contributions into global matrices, and factorises a dense free block
 * with a check on its condition. ASSEMBLE_MATRICES takes each element's matrices, turns them to
 * global axes and passes them to SCATTER_ADD, which places them by equation number. Both only add,
 * so the caller has to supply zeroed matrices.
 */
#include <cmath>
#include <cstring>
#include <type_traits>

#include "assembly.h"
#include "element_matrices.h"
#include "lapack.h"
#include "system_matrix.h"

namespace varkel::solver {

namespace {

void scale(Mat6& E, double f)
{
    for (double& x : E.a) x *= f;
}

}  // namespace

// A number of zero or less means no equation, and its row and column are dropped. With eq = {0, 0,
// 0, 1, 2, 3}, E(4, 5) is added to G(1, 2).
template <class Matrix>
void SCATTER_ADD(const Model& m, Matrix& G, const Mat6& E, int n, int i)
{
    int32_t eq[6];
    std::memcpy(eq, m.Elements[i].EquationNo, sizeof eq);
    // SystemMatrix takes the block whole, with the equation numbers unfiltered.
    if constexpr (std::is_same_v<Matrix, SystemMatrix>) {
        G.add_block(eq, E, n);
        return;
    }
    for (int b = 1; b <= n; ++b) {
        const int eb = eq[b - 1];
        if (eb <= 0) continue;
        for (int a = 1; a <= n; ++a) {
            const int ea = eq[a - 1];
            if (ea > 0) G.add(ea, eb, E(a, b));
        }
    }
}

template <class Matrix, class Pair>
void ASSEMBLE_MATRICES(const Model& m, Matrix& K, std::type_identity_t<Pair>* KG, std::type_identity_t<Pair>* M)
{
    Mat6 Ke, KGe, Me, R;
    for (int i = 1; i <= m.ElementCount; ++i) {
        ELEMENT_MATRICES(m, i, Ke, KGe, Me);
        ROTATION_MATRIX(m, i, R);
        const int n = element_order(m, i);
        const auto rotate = [n, &R](Mat6& E) {
            if (n == 6)
                rotate_plane_to_global(R, E);
            else
                rotate_to_global(R, E, n);
        };
        rotate(Ke);
        SCATTER_ADD(m, K, Ke, n, i);
        const double N = m.Elements[i].AxialForce;
        switch (m.AnalysisType) {
        case kNonlinear:
            rotate(KGe);
            // N comes from the previous pass; while it is zero, K stays the elastic stiffness.
            scale(KGe, N);
            SCATTER_ADD(m, K, KGe, n, i);
            break;
        case kBuckling:
            // Null during the static step of a buckling run, which has to solve with the elastic
            // stiffness alone.
            if (KG) {
                rotate(KGe);
                scale(KGe, -N);
                SCATTER_ADD(m, *KG, KGe, n, i);
            }
            break;
        case kVibration:
            if (M) {
                rotate(Me);
                SCATTER_ADD(m, *M, Me, n, i);
            }
            break;
        default: break;
        }
    }
    // Springs act on single node directions, so they touch only the diagonal.
    for (int s = 1; s <= m.SpringCount; ++s) {
        const SpringRecord& sp = m.Springs[s];
        for (int j = 0; j < m.NodeDofCount; ++j) {
            const int e = m.Nodes[sp.Node].EquationNo[j];
            if (e > 0) K.add(e, e, sp.Stiffness[j]);
        }
    }
}

// The templates are defined in this source file, so a new matrix type needs its own line here to
// link.
template void SCATTER_ADD(const Model&, DenseMatrix&, const Mat6&, int, int);
template void SCATTER_ADD(const Model&, SystemMatrix&, const Mat6&, int, int);
template void SCATTER_ADD(const Model&, FreeBlock&, const Mat6&, int, int);
template void ASSEMBLE_MATRICES<DenseMatrix, DenseMatrix>(const Model&, DenseMatrix&, DenseMatrix*, DenseMatrix*);
template void ASSEMBLE_MATRICES<SystemMatrix, DenseMatrix>(const Model&, SystemMatrix&, DenseMatrix*, DenseMatrix*);
template void ASSEMBLE_MATRICES<FreeBlock, FreeBlock>(const Model&, FreeBlock&, FreeBlock*, FreeBlock*);

double CHECK_SINGULAR(Model& m, DenseMatrix& K, std::vector<int>& pivots)
{
    const int N = m.FreeDofCount;
    pivots.assign(static_cast<std::size_t>(N > 0 ? N : 1), 0);
    if (N <= 0) return 0.0;
    const int ld = K.ld();
    std::vector<double> work(static_cast<std::size_t>(4 * N));
    std::vector<int> iwork(static_cast<std::size_t>(N));
    // Taken before dgetrf overwrites K, because dgecon needs the norm of the unfactored matrix.
    const double anorm = dlange_("1", &N, &N, K.data(), &ld, work.data(), 1);
    int info = 0;
    dgetrf_(&N, &N, K.data(), &ld, pivots.data(), &info);
    if (info != 0) {
        // An exact zero pivot: the free stiffness block is singular.
        m.SolverError = 1;
        return 0.0;
    }
    double rcond = 0.0;
    dgecon_("1", &N, K.data(), &ld, &anorm, &rcond, work.data(), iwork.data(), &info, 1);
    // The NaN test stands apart because a NaN is never below the limit.
    if (info != 0 || std::isnan(rcond) || rcond < 1e-16) m.SolverError = 1;
    return rcond;
}

}  // namespace varkel::solver
