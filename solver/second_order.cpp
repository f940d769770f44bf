#include "second_order.h"

#include <cmath>

namespace varkel::solver {

BeamColumn::BeamColumn(double P0, double EI) : P0_(P0), EI_(EI), k2_(P0 / EI), k_(std::sqrt(std::fabs(P0 / EI))) {}

// Compression: sin(kz)/k, cos(kz). Tension (k = i kappa): sinh/kappa, cosh.
double BeamColumn::s(double z) const
{
    return P0_ > 0 ? std::sin(k_ * z) / k_ : std::sinh(k_ * z) / k_;
}

double BeamColumn::c(double z) const
{
    return P0_ > 0 ? std::cos(k_ * z) : std::cosh(k_ * z);
}

bool use_second_order(const Model& m, int e, double L, double EI)
{
    if (m.AnalysisType != kNonlinear || !(EI > 0) || !(L > 0)) return false;
    // Only axial forces of at least 1e10 switch the diagrams to the
    // beam-column forms; smaller ones draw the first-order shapes.
    const double P0 = -m.Elements[e].AxialForce;
    return std::fabs(P0) >= 1e10;
}

double point_load_moment(const BeamColumn& w, double P, double z) { return -P * w.s(z); }

double point_load_deflection(const BeamColumn& w, double P, double zu)
{
    return P / w.P0() * (w.s(zu) - zu);
}

// M = -int w(s) sin(k(x - s))/k ds over the loaded part before the station.
double distributed_load_moment(const BeamColumn& w, double q1, double r, double z, double t)
{
    const double u = z - t;
    return -(q1 * (w.c(u) - w.c(z)) + r * (t * w.c(u) + w.s(u) - w.s(z))) / w.k2();
}

// v = (1/P0) int w(s) (sin(k(xu - s))/k - (xu - s)) ds over the same part.
double distributed_load_deflection(const BeamColumn& w, double q1, double r, double zu, double t)
{
    const double u = zu - t;
    const double k2 = w.k2();
    const double uniform = (w.c(u) - w.c(zu)) / k2 - (zu * t - t * t / 2);
    const double linear = t * w.c(u) / k2 + (w.s(u) - w.s(zu)) / k2 - (zu * t * t / 2 - t * t * t / 3);
    return (q1 * uniform + r * linear) / w.P0();
}

double moment_load_moment(const BeamColumn& w, double M0, double z) { return -M0 * w.c(z); }

double moment_load_deflection(const BeamColumn& w, double M0, double zu)
{
    return -M0 / w.P0() * (1 - w.c(zu));
}

// M = EI v'' = -M1 + V1 x + P0 (v1 - v): the moment equilibrium of the
// deflected member.
double end_state_moment(const BeamColumn& w, const MemberEndState& st, double x)
{
    return -st.M1 * w.c(x) + (st.V1 - w.P0() * st.theta1) * w.s(x);
}

double end_state_slope(const BeamColumn& w, const MemberEndState& st, double x)
{
    const double P0 = w.P0();
    return st.V1 / P0 + (st.theta1 - st.V1 / P0) * w.c(x) - st.M1 / P0 * w.k2() * w.s(x);
}

double end_state_deflection(const BeamColumn& w, const MemberEndState& st, double xu)
{
    const double P0 = w.P0();
    return st.v1 + st.V1 / P0 * xu + (st.theta1 - st.V1 / P0) * w.s(xu) - st.M1 / P0 * (1 - w.c(xu));
}

}  // namespace varkel::solver
