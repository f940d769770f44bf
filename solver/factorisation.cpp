#include "factorisation.h"

#include <algorithm>
#include <cmath>

#include "lapack.h"

namespace varkel::solver {

double one_norm(const BandMatrix& a)
{
    const int n = a.order(), kd = a.kd(), ld = a.ld();
    if (n <= 0) return 0.0;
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
    pivots_.assign(static_cast<std::size_t>(std::max(n, 1)), 0);
    if (n <= 0) return true;
    int info = 0;
    dgbtrf_(&n, &n, &kd, &kd, a.data(), &ld, pivots_.data(), &info);
    return info == 0;
}

double BandFactors::rcond(const BandMatrix& f, double anorm) const
{
    const int n = f.order();
    if (std::isnan(anorm)) return anorm;
    if (n <= 0 || !(anorm > 0.0)) return 0.0;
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
    if (n <= 0) return 0.0;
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
    int info = 0;
    dgbtrs_(transposed ? "T" : "N", &n, &kd, &kd, &one, f.data(), &ld, pivots_.data(), x, &n, &info, 1);
    return info == 0;
}

}  // namespace varkel::solver
