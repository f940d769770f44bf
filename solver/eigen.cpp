#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "eigen.h"
#include "lapack.h"

namespace varkel::solver {

namespace {

// Each vector scaled to a largest magnitude of 1, with the first entry of
// that magnitude (to a relative 1e-8, so that symmetric modes do not turn
// on rounding) positive: the printed vectors do not depend on the LAPACK
// build or the method.
void normalise_columns(double* v, int N, std::size_t ld)
{
    for (int j = 0; j < N; ++j) {
        double* col = v + static_cast<std::size_t>(j) * ld;
        double big = 0.0;
        for (int i = 0; i < N; ++i) big = std::max(big, std::fabs(col[i]));
        if (big == 0.0 || !std::isfinite(big)) continue;
        int first = 0;
        while (std::fabs(col[first]) < (1.0 - 1e-8) * big) ++first;
        const double f = (col[first] > 0.0 ? 1.0 : -1.0) / big;
        for (int i = 0; i < N; ++i) col[i] *= f;
    }
}

// Denominators at rounding level against the largest one belong to
// infinite eigenvalues (directions the second matrix does not reach).
void clear_rounding_denominators(std::vector<double>& beta)
{
    double big = 0.0;
    for (double b : beta) big = std::max(big, std::fabs(b));
    const double tol = static_cast<double>(beta.size()) * 2.220446049250313e-16 * big;
    for (double& b : beta)
        if (std::fabs(b) <= tol) b = 0.0;
}

// Clears N columns of leading dimension ld, rows 0..N-1.
void clear_columns(double* a, int N, std::size_t ld)
{
    for (int j = 0; j < N; ++j) std::memset(a + static_cast<std::size_t>(j) * ld, 0, sizeof(double) * static_cast<std::size_t>(N));
}

// A's Cholesky factor U (upper) in a, order N, freshly assembled.
bool factor_of_A(int N, const PairAssembly& assemble, std::vector<double>& a)
{
    const std::size_t n = static_cast<std::size_t>(N);
    a.assign(n * n, 0.0);
    FreeBlock A{a.data(), N, n};
    assemble(A, nullptr);
    int info = 0;
    dpotrf_("U", &N, a.data(), &N, &info, 1);
    return info == 0;
}

// B z = mu A z with A positive definite; lambda = 1 / mu as alpha = 1, beta = mu.
// dsygvd's steps: the factor U of A, C = U^-T B U^-1 (dsygst), C's
// eigenvectors y (dsyevd), z = U^-1 y.
// Returns 1 on success, 0 when A is not positive definite, -1 on failure.
int solve_symmetric(int N, const PairAssembly& assemble, double* Z, std::size_t ldz, EigenSolution& out)
{
    const std::size_t n = static_cast<std::size_t>(N);
    const int ld = static_cast<int>(ldz), itype = 1;
    std::vector<double> a(n * n, 0.0), w(n);
    FreeBlock A{a.data(), N, n}, B{Z, N, ldz};
    clear_columns(Z, N, ldz);
    assemble(A, &B);
    int info = 0;
    dpotrf_("U", &N, a.data(), &N, &info, 1);
    if (info != 0) return 0;
    dsygst_(&itype, "U", &N, Z, &ld, a.data(), &N, &info, 1);
    if (info != 0) return -1;
    // The factor leaves while dsyevd's work of 2 N^2 is held.
    std::vector<double>().swap(a);
    {
        int lwork = -1, liwork = -1, iwq = 0;
        double wq = 0.0;
        dsyevd_("V", "U", &N, Z, &ld, w.data(), &wq, &lwork, &iwq, &liwork, &info, 1, 1);
        if (info != 0) return -1;
        lwork = static_cast<int>(wq) + 1;
        liwork = iwq + 1;
        std::vector<double> work(static_cast<std::size_t>(lwork));
        std::vector<int> iwork(static_cast<std::size_t>(liwork));
        dsyevd_("V", "U", &N, Z, &ld, w.data(), work.data(), &lwork, iwork.data(), &liwork, &info, 1, 1);
        if (info != 0) return -1;
    }
    // The same assembly and factorisation give the same factor again.
    if (!factor_of_A(N, assemble, a)) return -1;
    const double one = 1.0;
    dtrsm_("L", "U", "N", "N", &N, &N, &one, a.data(), &N, Z, &ld, 1, 1, 1, 1);
    out.N = N;
    out.alpha.assign(n, 1.0);
    out.beta = std::move(w);
    return 1;
}

bool solve_general(int N, const PairAssembly& assemble, double* Z, std::size_t ldz, EigenSolution& out)
{
    const std::size_t n = static_cast<std::size_t>(N);
    std::vector<double> a(n * n, 0.0), b(n * n, 0.0);
    FreeBlock A{a.data(), N, n}, B{b.data(), N, n};
    assemble(A, &B);
    std::vector<double> ar(n), ai(n), beta(n), vr(n * n);
    double vl = 0.0, wq = 0.0;
    const int one = 1;
    int lwork = -1, info = 0;
    dggev_("N", "V", &N, a.data(), &N, b.data(), &N, ar.data(), ai.data(), beta.data(), &vl, &one, vr.data(), &N,
           &wq, &lwork, &info, 1, 1);
    if (info != 0) return false;
    lwork = static_cast<int>(wq) + 1;
    std::vector<double> work(static_cast<std::size_t>(lwork));
    dggev_("N", "V", &N, a.data(), &N, b.data(), &N, ar.data(), ai.data(), beta.data(), &vl, &one, vr.data(), &N,
           work.data(), &lwork, &info, 1, 1);
    if (info != 0) return false;
    // A complex pair stores the real part of both vectors in its first column.
    for (std::size_t j = 0; j + 1 < n; ++j)
        if (ai[j] != 0.0) {
            std::memcpy(vr.data() + (j + 1) * n, vr.data() + j * n, sizeof(double) * n);
            ++j;
        }
    for (std::size_t j = 0; j < n; ++j) std::memcpy(Z + j * ldz, vr.data() + j * n, sizeof(double) * n);
    out.N = N;
    out.alpha = std::move(ar);
    out.beta = std::move(beta);
    return true;
}

}  // namespace

bool solve_eigenproblem(int N, const PairAssembly& assemble, EigenMethod method, double* Z, std::size_t ldz,
                        EigenSolution& out)
{
    out = EigenSolution{};
    if (N <= 0) return true;
    bool ok = false;
    if (method == EigenMethod::Symmetric) {
        const int r = solve_symmetric(N, assemble, Z, ldz, out);
        ok = r == 1 || solve_general(N, assemble, Z, ldz, out);
    } else {
        ok = solve_general(N, assemble, Z, ldz, out);
    }
    if (ok) {
        clear_rounding_denominators(out.beta);
        normalise_columns(Z, N, ldz);
    }
    out.in_place = true;
    return ok;
}

bool solve_eigenproblem(const DenseMatrix& A, const DenseMatrix& B, int N, EigenMethod method, EigenSolution& out)
{
    const std::size_t n = static_cast<std::size_t>(std::max(N, 0));
    std::vector<double> Z(n * n);
    const auto copy = [&](FreeBlock& a, FreeBlock* b) {
        for (int j = 1; j <= N; ++j)
            for (int i = 1; i <= N; ++i) {
                a.add(i, j, A(i, j));
                if (b) b->add(i, j, B(i, j));
            }
    };
    const bool ok = solve_eigenproblem(N, copy, method, Z.data(), std::max<std::size_t>(n, 1), out);
    out.vectors = std::move(Z);
    out.in_place = false;
    return ok;
}

void ORDER_MODES(int TotalDof, int N, double* EigenValues, double* EigenVectors, const EigenSolution& sol,
                 int32_t* ModeOrder)
{
    const std::size_t ld = static_cast<std::size_t>(TotalDof), n = static_cast<std::size_t>(std::max(N, 0));
    if (sol.in_place) {
        // Only what lies around the N x N block of vectors is cleared.
        for (std::size_t j = 0; j < n; ++j) std::memset(EigenVectors + j * ld + n, 0, sizeof(double) * (ld - n));
        std::memset(EigenVectors + n * ld, 0, sizeof(double) * ld * (ld - n));
    } else {
        std::memset(EigenVectors, 0, sizeof(double) * ld * ld);
        for (std::size_t j = 0; j < n; ++j)
            std::memcpy(EigenVectors + j * ld, sol.vectors.data() + j * n, sizeof(double) * n);
    }
    for (int j = 0; j < N; ++j) {
        const double beta = sol.beta[static_cast<std::size_t>(j)];
        EigenValues[j] = beta != 0.0 ? sol.alpha[static_cast<std::size_t>(j)] / beta : 0.0;
    }
    for (int k = 0; k < N; ++k) ModeOrder[k] = -1;
    for (int i = 0; i < N; ++i) {
        const double li = EigenValues[i];
        if (!(li > 0.0)) continue;
        // Equal values take consecutive ranks, the smaller index first, so
        // a repeated frequency or buckling load keeps every one of its modes.
        int rank = 1;
        for (int j = 0; j < N; ++j)
            if (EigenValues[j] > 0.0 && (li > EigenValues[j] || (li == EigenValues[j] && j < i))) ++rank;
        ModeOrder[rank - 1] = i + 1;
    }
}

}  // namespace varkel::solver
