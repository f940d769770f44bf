#include "second_order.h"

#include <cmath>

namespace varkel::solver {

namespace {

constexpr double kFactorial[6] = {1, 1, 2, 6, 24, 120};

// Up to |y| = 4 the series converge fast and lose at most a few units in
// the last place; beyond, the closed forms lose no more.
constexpr double kSeriesLimit = 4.0;

}  // namespace

double wave_series(int n, double y)
{
    if (std::fabs(y) <= kSeriesLimit) {
        double term = 1.0 / kFactorial[n], sum = term;
        for (int j = 0; j < 40; ++j) {
            term *= -y / ((2 * j + n + 1) * (2 * j + n + 2));
            sum += term;
            if (std::fabs(term) <= 1e-18 * std::fabs(sum)) break;
        }
        return sum;
    }
    if (n >= 2) return (1.0 / kFactorial[n - 2] - wave_series(n - 2, y)) / y;
    const double s = std::sqrt(std::fabs(y));
    if (y > 0) return n == 0 ? std::cos(s) : std::sin(s) / s;
    return n == 0 ? std::cosh(s) : std::sinh(s) / s;
}

BeamColumn::BeamColumn(double P0, double EI) : P0_(P0), EI_(EI), k2_(P0 / EI) {}

double BeamColumn::F(int n, double z) const { return std::pow(z, n) * wave_series(n, k2_ * z * z); }

bool use_second_order(const Model& m, int e, double L, double EI)
{
    if (m.AnalysisType != kNonlinear || !(EI > 0) || !(L > 0)) return false;
    const double P0 = -m.Elements[e].AxialForce;
    return std::fabs(P0) * L * L / EI >= kFirstOrderLimit;
}

// M = -int w(s) F1(x - s) ds, v = -(1/EI) int w(s) F3(xu - s) ds over the
// loaded part before the point; with w = q1 + r (s - a) and u = x - s the
// integrals close in F2..F5.
double point_load_moment(const BeamColumn& w, double P, double z) { return -P * w.F(1, z); }

double point_load_deflection(const BeamColumn& w, double P, double zu) { return -P * w.F(3, zu) / w.EI(); }

double distributed_load_moment(const BeamColumn& w, double q1, double r, double z, double t)
{
    const double u = z - t;
    return -(q1 * (w.F(2, z) - w.F(2, u)) + r * (w.F(3, z) - w.F(3, u) - t * w.F(2, u)));
}

double distributed_load_deflection(const BeamColumn& w, double q1, double r, double zu, double t)
{
    const double u = zu - t;
    return -(q1 * (w.F(4, zu) - w.F(4, u)) + r * (w.F(5, zu) - w.F(5, u) - t * w.F(4, u))) / w.EI();
}

double moment_load_moment(const BeamColumn& w, double M0, double z) { return -M0 * w.F(0, z); }

double moment_load_deflection(const BeamColumn& w, double M0, double zu) { return -M0 * w.F(2, zu) / w.EI(); }

// M = EI v'' = -M1 + V1 x + P0 (v1 - v): the moment equilibrium of the
// deflected member.
double end_state_moment(const BeamColumn& w, const MemberEndState& st, double x)
{
    return -st.M1 * w.F(0, x) + (st.V1 - w.P0() * st.theta1) * w.F(1, x);
}

double end_state_slope(const BeamColumn& w, const MemberEndState& st, double x)
{
    return st.theta1 * w.F(0, x) + (st.V1 * w.F(2, x) - st.M1 * w.F(1, x)) / w.EI();
}

double end_state_deflection(const BeamColumn& w, const MemberEndState& st, double xu)
{
    return st.v1 + st.theta1 * w.F(1, xu) + (st.V1 * w.F(3, xu) - st.M1 * w.F(2, xu)) / w.EI();
}

}  // namespace varkel::solver
