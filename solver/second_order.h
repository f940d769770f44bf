// Beam-column solutions of EI v'''' + P0 v'' = q for the member diagrams
// after a nonlinear run; P0 > 0 is compression.
#pragma once

#include "diagram.h"
#include "solver_context.h"

namespace varkel::solver {

// Below this |P0| L^2 / EI the beam-column terms differ from the
// first-order polynomials by less than the rounding of the values: the
// first correction of every wave function is (k z)^2 / 2 or smaller,
// under half a unit in the last place here.
inline constexpr double kFirstOrderLimit = 0x1p-53;

// The wave functions of one member, k^2 = P0/EI (negative in tension):
// F0(z) = cos kz, F1(z) = sin(kz)/k, and each F(n+1) the integral of Fn
// from 0 to z, so Fn(z) = z^n/n! at k = 0. They are summed as series where
// the closed forms would cancel, so they keep their digits for any kz.
class BeamColumn {
public:
    BeamColumn(double P0, double EI);
    double P0() const { return P0_; }
    double EI() const { return EI_; }
    // n = 0..5
    double F(int n, double z) const;

private:
    double P0_, EI_, k2_;
};

// c_n(y) = sum over j >= 0 of (-y)^j / (2j + n)!, n = 0..5, for any real y:
// c0(y) = cos(sqrt y), c1(y) = sin(sqrt y)/sqrt y, hyperbolic for y < 0.
double wave_series(int n, double y);

// Whether the second-order formulas apply to member e: after a nonlinear
// run, when |P0| L^2 / EI reaches kFirstOrderLimit.
bool use_second_order(const Model& m, int e, double L, double EI);

// Contributions at a station x (forces) or a point xu (deflection), added
// to the buffers by the engine; z = x - a, zu = xu - a from the load point.
double point_load_moment(const BeamColumn& w, double P, double z);
double point_load_deflection(const BeamColumn& w, double P, double zu);
// Distributed load q1 + r (s - a) over [a, a + t] before the point.
double distributed_load_moment(const BeamColumn& w, double q1, double r, double z, double t);
double distributed_load_deflection(const BeamColumn& w, double q1, double r, double zu, double t);
double moment_load_moment(const BeamColumn& w, double M0, double z);
double moment_load_deflection(const BeamColumn& w, double M0, double zu);

// End-state part from the left-end state.
double end_state_moment(const BeamColumn& w, const MemberEndState& st, double x);
double end_state_slope(const BeamColumn& w, const MemberEndState& st, double x);
double end_state_deflection(const BeamColumn& w, const MemberEndState& st, double xu);

}  // namespace varkel::solver
