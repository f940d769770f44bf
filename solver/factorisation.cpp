#include "factorisation.h"

#include <algorithm>

#include "lapack.h"

namespace varkel::solver {

double one_norm(const BandMatrix& a)
{
    const int n = a.order(), kd = a.kd(), ld = a.ld();
    if (n <= 0) return 0.0;
    std::vector<double> work(static_cast<std::size_t>(n));
    // dlangb reads the band without the kd rows dgbtrf keeps for fill-in.
    return dlangb_("1", &n, &kd, &kd, a.general_band(), &ld, work.data(), 1);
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
    const int n = f.order(), kd = f.kd(), ld = f.ld();
    if (n <= 0) return 0.0;
    std::vector<double> work(static_cast<std::size_t>(3 * n));
    std::vector<int> iwork(static_cast<std::size_t>(n));
    double rcond = 0.0;
    int info = 0;
    dgbcon_("1", &n, &kd, &kd, f.data(), &ld, pivots_.data(), &anorm, &rcond, work.data(), iwork.data(), &info, 1);
    return info == 0 ? rcond : 0.0;
}

bool BandFactors::solve(const BandMatrix& f, double* x) const
{
    const int n = f.order(), kd = f.kd(), ld = f.ld(), one = 1;
    if (n <= 0) return true;
    int info = 0;
    dgbtrs_("N", &n, &kd, &kd, &one, f.data(), &ld, pivots_.data(), x, &n, &info, 1);
    return info == 0;
}

}  // namespace varkel::solver
