#include "factorisation.h"

#include <algorithm>
#include <cmath>

#include "lapack.h"

namespace varkel::solver {

double one_norm(const BandMatrix& a)
{
    const int n = a.order(), kd = a.kd(), ld = a.ld();
    if (n <= 0) return 0.0;
    if (a.layout() == BandMatrix::Layout::SymmetricLower) {
        // Column j of the whole matrix: its stored part and row j of the
        // stored columns before it.
        std::vector<double> sum(static_cast<std::size_t>(n), 0.0);
        for (int j = 0; j < n; ++j) {
            const double* col = a.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(ld) - j;
            // Its own sum in row order, held apart so that the additions to
            // the later columns' sums can run in vector registers.
            const int last = std::min(n - 1, j + kd);
            double own = sum[static_cast<std::size_t>(j)];
            for (int i = j; i <= last; ++i) own += std::fabs(col[i]);
            sum[static_cast<std::size_t>(j)] = own;
            for (int i = j + 1; i <= last; ++i) sum[static_cast<std::size_t>(i)] += std::fabs(col[i]);
        }
        double value = 0.0;
        for (double s : sum)
            if (value < s || std::isnan(s)) value = s;
        return value;
    }
    // dlangb's sums, column by column in row order, without its calls per
    // entry; the kd rows dgbtrf keeps for fill-in are not read.
    const double* band = a.general_band();
    double value = 0.0;
    for (int j = 0; j < n; ++j) {
        const double* col = band + static_cast<std::size_t>(j) * static_cast<std::size_t>(ld) + kd - j;
        double sum = 0.0;
        for (int i = std::max(0, j - kd); i <= std::min(n - 1, j + kd); ++i) sum += std::fabs(col[i]);
        if (value < sum || std::isnan(sum)) value = sum;
    }
    return value;
}

namespace {

// Entry (i, j), i >= j, of a SymmetricLower band at ab + j (ld - 1) + i: the
// band read as a column-major matrix of leading dimension kd, which BLAS
// takes for any block whose entries all lie inside the band.
struct LowerBand {
    double* ab;
    int kd;
    double& operator()(int i, int j) const
    {
        return ab[static_cast<std::size_t>(j) * static_cast<std::size_t>(kd) + static_cast<std::size_t>(i)];
    }
    double* at(int i, int j) const { return &(*this)(i, j); }
};

// Unblocked LDL^T of the columns k0..k1-1 over the rows up to `last` of each.
bool ldlt_columns(const LowerBand& A, int k0, int k1, int n, int kd)
{
    for (int k = k0; k < k1; ++k) {
        const double d = A(k, k);
        if (!(d > 0.0)) return false;
        const int last = std::min(n - 1, k + kd);
        for (int j = k + 1; j <= std::min(last, k1 - 1); ++j) {
            const double m = A(j, k) / d;
            for (int i = j; i <= last; ++i) A(i, j) -= A(i, k) * m;
        }
        for (int i = k + 1; i <= last; ++i) A(i, k) /= d;
    }
    return true;
}

}  // namespace

bool BandFactors::ldlt(BandMatrix& a)
{
    const int n = a.order(), kd = a.kd();
    kind_ = Kind::None;
    if (n <= 0) return true;
    constexpr int nb = 32;
    if (kd <= nb) {
        // A narrow band: the columns one by one, each over its whole band.
        if (!ldlt_columns(LowerBand{a.data(), kd}, 0, n, n, kd)) return false;
        kind_ = Kind::Ldlt;
        return true;
    }
    const LowerBand A{a.data(), kd};
    std::vector<double> W, V, T(static_cast<std::size_t>(nb) * nb);
    const double one = 1.0, minus = -1.0;
    for (int k0 = 0; k0 < n; k0 += nb) {
        const int k1 = std::min(n, k0 + nb), b = k1 - k0;
        // The diagonal block A11 = L11 D1 L11^T.
        if (!ldlt_columns(A, k0, k1, k1, kd)) return false;
        const int m2 = std::min(n, k1 + kd) - k1;  // rows below that the block's band reaches
        if (m2 <= 0) continue;
        // W = A21 L11^-T = L21 D1, with the entries outside the band zero.
        const std::size_t rows = static_cast<std::size_t>(m2);
        W.resize(rows * static_cast<std::size_t>(b));
        for (int k = k0; k < k1; ++k) {
            // Column k's stored rows below the block lie one after another.
            double* w = W.data() + static_cast<std::size_t>(k - k0) * rows;
            const std::size_t inside = static_cast<std::size_t>(std::min(n - 1, k + kd) - k1 + 1);
            std::copy_n(A.at(k1, k), inside, w);
            std::fill(w + inside, w + rows, 0.0);
        }
        dtrsm_("R", "L", "T", "U", &m2, &b, &one, A.at(k0, k0), &kd, W.data(), &m2, 1, 1, 1, 1);
        // L21 = W D1^-1, into the band where it lies inside.
        V.resize(W.size());
        for (int k = k0; k < k1; ++k) {
            const double d = A(k, k);
            for (std::size_t r = 0; r < rows; ++r) {
                const std::size_t at = static_cast<std::size_t>(k - k0) * rows + r;
                V[at] = W[at] / d;
            }
            for (int i = k1; i <= std::min(n - 1, k + kd); ++i)
                A(i, k) = V[static_cast<std::size_t>(k - k0) * rows + static_cast<std::size_t>(i - k1)];
        }
        // A22 -= L21 W^T on the lower triangle, in column blocks: below each
        // diagonal block straight into the band, the block itself through T.
        for (int jb = 0; jb < m2; jb += nb) {
            const int w = std::min(nb, m2 - jb);
            // The block's lower triangle into T (zeros above it, which no
            // one reads), updated there and put back.
            for (int j = 0; j < w; ++j) {
                double* t = T.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(w);
                std::fill(t, t + j, 0.0);
                std::copy_n(A.at(k1 + jb + j, k1 + jb + j), w - j, t + j);
            }
            dgemm_("N", "T", &w, &w, &b, &minus, V.data() + jb, &m2, W.data() + jb, &m2, &one, T.data(), &w, 1, 1);
            for (int j = 0; j < w; ++j)
                std::copy_n(T.data() + static_cast<std::size_t>(j) * static_cast<std::size_t>(w) + j, w - j,
                            A.at(k1 + jb + j, k1 + jb + j));
            const int below = m2 - jb - w;
            if (below > 0)
                dgemm_("N", "T", &below, &w, &b, &minus, V.data() + jb + w, &m2, W.data() + jb, &m2, &one,
                       A.at(k1 + jb + w, k1 + jb), &kd, 1, 1);
        }
    }
    kind_ = Kind::Ldlt;
    return true;
}

bool positive_definite(BandMatrix& a)
{
    const int n = a.order(), kd = a.kd(), ld = a.ld();
    if (n <= 0) return true;
    int info = 0;
    dpbtrf_("L", &n, &kd, a.data(), &ld, &info, 1);
    return info == 0;
}

bool BandFactors::factorise(BandMatrix& a)
{
    const int n = a.order(), kd = a.kd(), ld = a.ld();
    kind_ = Kind::None;
    pivots_.assign(static_cast<std::size_t>(std::max(n, 1)), 0);
    if (n <= 0) return true;
    int info = 0;
    dgbtrf_(&n, &n, &kd, &kd, a.data(), &ld, pivots_.data(), &info);
    if (info != 0) return false;
    kind_ = Kind::Lu;
    return true;
}

double BandFactors::rcond(const BandMatrix& f, double anorm) const
{
    const int n = f.order();
    if (std::isnan(anorm)) return anorm;
    if (n <= 0 || kind_ == Kind::None || !(anorm > 0.0)) return 0.0;
    std::vector<double> v(static_cast<std::size_t>(n)), x(static_cast<std::size_t>(n));
    std::vector<int> isgn(static_cast<std::size_t>(n));
    int kase = 0, isave[3] = {0, 0, 0};
    double est = 0.0;
    for (;;) {
        dlacn2_(&n, v.data(), x.data(), isgn.data(), &est, &kase, isave);
        if (kase == 0) break;
        // A refused solve gives no estimate: the block counts as singular.
        if (!solve(f, x.data(), kase == 2)) return 0.0;
    }
    // An estimate that overflowed gives 0, one that is not a number stays so.
    return est != 0.0 ? (1.0 / est) / anorm : 0.0;
}

double BandFactors::rcond_dgbcon(const BandMatrix& f, double anorm) const
{
    const int n = f.order(), kd = f.kd(), ld = f.ld();
    if (n <= 0 || kind_ != Kind::Lu) return 0.0;
    std::vector<double> work(static_cast<std::size_t>(3 * n));
    std::vector<int> iwork(static_cast<std::size_t>(n));
    double rcond = 0.0;
    int info = 0;
    dgbcon_("1", &n, &kd, &kd, f.data(), &ld, pivots_.data(), &anorm, &rcond, work.data(), iwork.data(), &info, 1);
    return info == 0 ? rcond : 0.0;
}

bool BandFactors::solve(const BandMatrix& f, double* x, bool transposed) const
{
    const int n = f.order(), kd = f.kd(), ld = f.ld(), one = 1;
    if (n <= 0) return true;
    if (kind_ == Kind::Ldlt) {
        // L D L^T x = b: the unit triangles by dtbsv, D between them.
        dtbsv_("L", "N", "U", &n, &kd, f.data(), &ld, x, &one, 1, 1, 1);
        for (int k = 0; k < n; ++k) x[k] /= f.data()[static_cast<std::size_t>(k) * static_cast<std::size_t>(ld)];
        dtbsv_("L", "T", "U", &n, &kd, f.data(), &ld, x, &one, 1, 1, 1);
        return true;
    }
    int info = 0;
    dgbtrs_(transposed ? "T" : "N", &n, &kd, &kd, &one, f.data(), &ld, pivots_.data(), x, &n, &info, 1);
    return info == 0;
}

}  // namespace varkel::solver
