// Beam-column solutions of EI v'''' + P0 v'' = q for the member diagrams
// after a nonlinear run; P0 > 0 is compression.
#pragma once

#include "diagram.h"
#include "solver_context.h"

namespace varkel::solver {

// The wave functions of one member: s(z) = sin(kz)/k, c(z) = cos(kz) with
// k^2 = P0/EI (hyperbolic for tension).
class BeamColumn {
public:
    BeamColumn(double P0, double EI);
    double P0() const { return P0_; }
    double k2() const { return k2_; }
    double s(double z) const;
    double c(double z) const;

private:
    double P0_, EI_, k2_, k_;
};

// Whether the second-order formulas apply to member e: after a nonlinear run,
// when the axial force is large enough for them to differ from the
// first-order ones (|P0| L^2 / EI >= 1e-6); below that the two agree to
// rounding and the beam-column terms would only lose digits.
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
