#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "eigen.h"
#include "lapack.h"

namespace varkel::solver {

namespace {

std::vector<double> leading_block(const DenseMatrix& A, int N)
{
    std::vector<double> out(static_cast<std::size_t>(N) * static_cast<std::size_t>(N));
    for (int j = 1; j <= N; ++j)
        for (int i = 1; i <= N; ++i)
            out[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(N) + static_cast<std::size_t>(i - 1)] = A(i, j);
    return out;
}

// Each vector scaled to a largest magnitude of 1, with the first entry of
// that magnitude (to a relative 1e-8, so that symmetric modes do not turn
// on rounding) positive: the printed vectors do not depend on the LAPACK
// build or the method.
void normalise_columns(std::vector<double>& v, int N)
{
    for (int j = 0; j < N; ++j) {
        double* col = v.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(N);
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

// B z = mu A z with A positive definite; lambda = 1 / mu as alpha = 1, beta = mu.
// Returns 1 on success, 0 when A is not positive definite, -1 on failure.
int solve_symmetric(const DenseMatrix& A, const DenseMatrix& B, int N, EigenSolution& out)
{
    std::vector<double> a = leading_block(B, N), b = leading_block(A, N), w(static_cast<std::size_t>(N));
    const int itype = 1;
    int lwork = -1, liwork = -1, info = 0, iwq = 0;
    double wq = 0.0;
    dsygvd_(&itype, "V", "U", &N, a.data(), &N, b.data(), &N, w.data(), &wq, &lwork, &iwq, &liwork, &info, 1, 1);
    if (info != 0) return -1;
    lwork = static_cast<int>(wq) + 1;
    liwork = iwq + 1;
    std::vector<double> work(static_cast<std::size_t>(lwork));
    std::vector<int> iwork(static_cast<std::size_t>(liwork));
    dsygvd_(&itype, "V", "U", &N, a.data(), &N, b.data(), &N, w.data(), work.data(), &lwork, iwork.data(),
            &liwork, &info, 1, 1);
    if (info > N) return 0;
    if (info != 0) return -1;
    out.N = N;
    out.alpha.assign(static_cast<std::size_t>(N), 1.0);
    out.beta = w;
    out.vectors = std::move(a);
    return 1;
}

bool solve_general(const DenseMatrix& A, const DenseMatrix& B, int N, EigenSolution& out)
{
    std::vector<double> a = leading_block(A, N), b = leading_block(B, N);
    std::vector<double> ar(static_cast<std::size_t>(N)), ai(static_cast<std::size_t>(N)), beta(static_cast<std::size_t>(N));
    std::vector<double> vr(static_cast<std::size_t>(N) * static_cast<std::size_t>(N));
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
    for (int j = 0; j + 1 < N; ++j)
        if (ai[static_cast<std::size_t>(j)] != 0.0) {
            std::memcpy(vr.data() + static_cast<std::size_t>(j + 1) * static_cast<std::size_t>(N),
                        vr.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(N),
                        sizeof(double) * static_cast<std::size_t>(N));
            ++j;
        }
    out.N = N;
    out.alpha = std::move(ar);
    out.beta = std::move(beta);
    out.vectors = std::move(vr);
    return true;
}

}  // namespace

bool solve_eigenproblem(const DenseMatrix& A, const DenseMatrix& B, int N, EigenMethod method, EigenSolution& out)
{
    out = EigenSolution{};
    if (N <= 0) return true;
    bool ok = false;
    if (method == EigenMethod::Symmetric) {
        const int r = solve_symmetric(A, B, N, out);
        ok = r == 1 || (r == 0 && solve_general(A, B, N, out));
        if (r == -1) ok = solve_general(A, B, N, out);
    } else {
        ok = solve_general(A, B, N, out);
    }
    if (ok) {
        clear_rounding_denominators(out.beta);
        normalise_columns(out.vectors, N);
    }
    return ok;
}

void ORDER_MODES(int TotalDof, int N, double* EigenValues, double* EigenVectors, const EigenSolution& sol,
                 int32_t* ModeOrder)
{
    const std::size_t ld = static_cast<std::size_t>(TotalDof);
    std::memset(EigenVectors, 0, sizeof(double) * ld * ld);
    for (int j = 0; j < N; ++j) {
        const double beta = sol.beta[static_cast<std::size_t>(j)];
        EigenValues[j] = beta != 0.0 ? sol.alpha[static_cast<std::size_t>(j)] / beta : 0.0;
        std::memcpy(EigenVectors + static_cast<std::size_t>(j) * ld,
                    sol.vectors.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(N),
                    sizeof(double) * static_cast<std::size_t>(N));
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
