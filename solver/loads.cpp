/*
 * Turns member actions into fixed-end forces and gathers them, with joint loads and settlements,
 * into the right-hand side of the free equations. Each action first yields raw forces in member
 * axes, three per end, which CONDENSE_FORCE reduces to the element's end code. LOAD_VECTOR then
 * rotates the reduced forces and adds them at the free equations, with the sign reversed because
 * they are holding forces rather than loads. Equation numbers, element lengths and the stiffness
 * matrix must be ready before LOAD_VECTOR runs.
 */
#include <algorithm>
#include <cmath>

#include "condensation.h"
#include "element_matrices.h"
#include "end_code.h"
#include "loads.h"

namespace varkel::solver {

namespace {

// Integrals of x^n over [a, c], n = 0..4, taken once for all the shape
// functions of a load (pow is most of a load's cost).
struct Moments {
    // Five moments are needed because a linear load times a cubic shape function reaches x^4.
    double of[5];
    Moments(double a, double c)
    {
        for (int n = 0; n < 5; ++n) of[n] = (std::pow(c, n + 1) - std::pow(a, n + 1)) / (n + 1);
    }
};

// Integral over [a, c] of (alpha + beta x) times the cubic p0 + p1 x + p2 x^2 + p3 x^3.
double integrate(double alpha, double beta, const double p[4], const Moments& x)
{
    double sum = 0.0;
    // Each shape coefficient meets two moments, its own power for alpha and the next one for beta.
    for (int n = 0; n < 4; ++n) sum += p[n] * (alpha * x.of[n] + beta * x.of[n + 1]);
    return sum;
}

// A linear load from q1 at x = a to q2 at x = L - b, as alpha + beta x.
bool linear_load(const ElementLoadRecord& r, double L, double& alpha, double& beta, double& a, double& c)
{
    // Value[2] is measured from the first end and Value[3] from the second. With L = 10, q1 = 3,
    // q2 = 5, a = 2 and b = 4, the load ends at c = 6, so beta = 0.5 and alpha = 2.
    a = r.Value[2];
    c = L - r.Value[3];
    // Written as a negation so that NaN is refused too. The caller then returns with the forces
    // still at zero.
    if (!(c - a > 0.0)) return false;
    beta = (r.Value[1] - r.Value[0]) / (c - a);
    alpha = r.Value[0] - beta * a;
    return true;
}

// Weights the load with the beam's cubic shape functions. N1 and N3 add up to 1, so the two end
// shears carry the whole load. A uniform q over the full length gives q L / 2 at each end and
// moments of q L^2 / 12 and -q L^2 / 12.
void distributed_transverse(const ElementLoadRecord& r, double L, Vec6& raw)
{
    double alpha, beta, a, c;
    if (!linear_load(r, L, alpha, beta, a, c)) return;
    const double L2 = L * L, L3 = L2 * L;
    const double N1[4] = {1.0, 0.0, -3.0 / L2, 2.0 / L3};
    const double N2[4] = {0.0, 1.0, -2.0 / L, 1.0 / L2};
    const double N3[4] = {0.0, 0.0, 3.0 / L2, -2.0 / L3};
    const double N4[4] = {0.0, 0.0, -1.0 / L, 1.0 / L2};
    const Moments x(a, c);
    raw(2) = integrate(alpha, beta, N1, x);
    raw(3) = integrate(alpha, beta, N2, x);
    raw(5) = integrate(alpha, beta, N3, x);
    raw(6) = integrate(alpha, beta, N4, x);
}

// Uses the linear shape functions of a bar. The minus sign makes a positive load act along the
// member axis, as in style 3.
void distributed_axial(const ElementLoadRecord& r, double L, Vec6& raw)
{
    double alpha, beta, a, c;
    if (!linear_load(r, L, alpha, beta, a, c)) return;
    const double left[4] = {1.0, -1.0 / L, 0.0, 0.0};
    const double right[4] = {0.0, 1.0 / L, 0.0, 0.0};
    const Moments x(a, c);
    raw(1) = -integrate(alpha, beta, left, x);
    raw(4) = -integrate(alpha, beta, right, x);
}

// W(e(j)) += sign * (R^T out)(j) at the free equations of element i.
void scatter_free(const Model& m, int i, const Vec6& out, double sign, Array1<double>& W)
{
    Mat6 R;
    ROTATION_MATRIX(m, i, R);
    const int n = element_order(m, i);
    const Vec6 g = to_global(R, out, n);
    for (int j = 1; j <= n; ++j) {
        const int e = m.Elements[i].EquationNo[j - 1];
        // Numbers above FreeDofCount belong to restrained directions and those below 1 to no
        // equation; neither has a place in W.
        if (e > 0 && e <= m.FreeDofCount) W[e] += sign * g(j);
    }
}

}  // namespace

// A member without positive length gets zero raw forces but still goes through CONDENSE_FORCE,
// which is handed out in every case.
void ELEMENT_LOAD_FEF(const Model& m, int k, Vec6& raw, Vec6& out)
{
    raw.clear();
    const ElementLoadRecord& r = m.ElementLoads[k];
    const int e = r.Element;
    const double L = m.Elements[e].Length;
    if (L > 0.0) {
        const double L2 = L * L, L3 = L2 * L;
        // Here a and b have meaning for the point actions only (styles 1, 3 and 5). In the
        // distributed styles Value[1] is the second intensity, and linear_load reads the positions
        // itself.
        const double P = r.Value[0], a = r.Value[1], b = L - a;
        switch (r.Style) {
        case 1:
            // With P = 10, L = 10 and a = 4 the shears are 6.48 and 3.52, which add up to P, and
            // the moments are 14.4 and -9.6.
            raw(2) = P * b * b * (3.0 * a + b) / L3;
            raw(3) = P * a * b * b / L2;
            raw(5) = P * a * a * (a + 3.0 * b) / L3;
            raw(6) = -P * a * a * b / L2;
            break;
        case 2: distributed_transverse(r, L, raw); break;
        case 3:
            raw(1) = -P * (L - a) / L;
            raw(4) = -P * a / L;
            break;
        case 4: distributed_axial(r, L, raw); break;
        case 5:
            // A concentrated moment has no net force, so the shears are equal and opposite. At
            // midspan they are 1.5 P / L, and each end moment is P / 4.
            raw(2) = 6.0 * P * a * b / L3;
            raw(3) = P * b * (2.0 * a - b) / L2;
            raw(5) = -6.0 * P * a * b / L3;
            raw(6) = P * a * (2.0 * b - a) / L2;
            break;
        default: break;
        }
    }
    CONDENSE_FORCE(m, e, raw, out);
}

void element_load_fef(const Model& m, int k, Vec6& raw, Vec6& out, const LoadForces* kept)
{
    // Entry 0 is unused, so a load k has kept values only if k is below the size; later loads are
    // computed afresh. Nothing checks that a kept load is unchanged, so kept must come from the
    // same loads.
    if (kept && static_cast<std::size_t>(k) < kept->out.size() &&
        end_code_handled(m.Elements[m.ElementLoads[k].Element].EndCode)) {
        raw = kept->raw[static_cast<std::size_t>(k)];
        out = kept->out[static_cast<std::size_t>(k)];
        return;
    }
    ELEMENT_LOAD_FEF(m, k, raw, out);
}

void GENERIC_FEF(const Model& m, int k, Vec6& raw, Vec6& out)
{
    raw.clear();
    const FixedEndForceRecord& r = m.FixedEndForces[k];
    // The given forces are taken as member-axis values, positions 1 to 3 at the first end and 4 to
    // 6 at the second.
    for (int j = 1; j <= 6; ++j) raw(j) = r.Force[j - 1];
    CONDENSE_FORCE(m, r.Element, raw, out);
}

void FABRICATION_FEF(const Model& m, int k, Vec6& raw, Vec6& out)
{
    raw.clear();
    const FabricationErrorRecord& r = m.FabricationErrors[k];
    const ElementRecord& el = m.Elements[r.Element];
    if (el.Length > 0.0) {
        const double EA = m.Materials[el.Material].EA;
        // A member made too long is squeezed back between fixed ends. EA = 2000, an error of 0.01
        // and a length of 5 give 4 at the first end and -4 at the second.
        raw(1) = EA * r.Error / el.Length;
        raw(4) = -raw(1);
    }
    CONDENSE_FORCE(m, r.Element, raw, out);
}

void TEMPERATURE_FEF(const Model& m, int k, Vec6& raw, Vec6& out)
{
    raw.clear();
    const TemperatureRecord& r = m.Temperatures[k];
    const ElementRecord& el = m.Elements[r.Element];
    const MaterialRecord& mat = m.Materials[el.Material];
    if (r.Kind == 1) {
        // Thermal strain does not depend on length, so none appears here.
        raw(1) = mat.EA * r.Coeff * r.DeltaT;
        raw(4) = -raw(1);
    } else if (r.Kind == 2) {
        // A temperature difference across the depth bends the member uniformly: equal and opposite
        // end moments, no shear. Thickness is read for this kind only.
        raw(3) = mat.EI * r.Coeff * (r.LowerTemp - r.UpperTemp) / r.Thickness;
        raw(6) = -raw(3);
    }
    CONDENSE_FORCE(m, r.Element, raw, out);
}

void END_RELEASE_LOAD_FEF(const Model& m, int k, Vec6& out)
{
    const EndReleaseRecord& r = m.EndReleases[k];
    const ElementRecord& el = m.Elements[r.Element];
    Vec6 g;
    // Loads count only in directions that are released, and are given in global axes, hence the
    // rotation below.
    for (int j = 1; j <= m.NodeDofCount && j <= 3; ++j)
        if (r.Release[j - 1] == 1) g(j) = r.Load[j - 1];
    Mat6 R;
    ROTATION_MATRIX(m, r.Element, R);
    const Vec6 l = to_member(R, g, 3);
    // The three rotated components go to positions 1 to 3 for the first node and 4 to 6 otherwise.
    const int base = r.Node == el.Node[0] ? 0 : 3;
    Vec6 raw;
    for (int j = 1; j <= 3; ++j) raw(base + j) = l(j);
    CONDENSE_FORCE(m, r.Element, raw, out);
}

double initial_elongation(const Model& m, int e)
{
    // Every fabrication error and uniform temperature change of the member
    // lengthens it; several records add up.
    double sum = 0.0;
    for (int k = 1; k <= m.FabricationErrorCount; ++k)
        if (m.FabricationErrors[k].Element == e) sum += m.FabricationErrors[k].Error;
    for (int k = 1; k <= m.TemperatureCount; ++k) {
        const TemperatureRecord& t = m.Temperatures[k];
        // Kind 2 is left out because it curves the member without lengthening it. An error of
        // 0.002 plus 0.00001 * 40 * 5 gives 0.004.
        if (t.Element == e && t.Kind == 1) sum += t.Coeff * t.DeltaT * m.Elements[e].Length;
    }
    return sum;
}

void LOAD_VECTOR(Model& m, const SystemMatrix& K, Array1<double>& F, LoadForces* keep)
{
    const int N = m.FreeDofCount;
    Array1<double> W;
    W.resize(N);

    for (int k = 1; k <= m.JointLoadCount; ++k) {
        const JointLoadRecord& jl = m.JointLoads[k];
        for (int j = 0; j < m.NodeDofCount; ++j) {
            const int e = m.Nodes[jl.Node].EquationNo[j];
            // Joint loads enter without rotation, directly in the directions the node's equations
            // stand for.
            if (e > 0 && e <= N) W[e] += jl.Load[j];
        }
    }
    Vec6 raw, out;
    if (keep) {
        keep->raw.assign(static_cast<std::size_t>(std::max(0, m.ElementLoadCount)) + 1, Vec6{});
        keep->out = keep->raw;
    }
    for (int k = 1; k <= m.ElementLoadCount; ++k) {
        ELEMENT_LOAD_FEF(m, k, raw, out);
        // The ends hold the member with these forces, so the nodes receive the opposite.
        scatter_free(m, m.ElementLoads[k].Element, out, -1.0, W);
        if (keep) {
            keep->raw[static_cast<std::size_t>(k)] = raw;
            keep->out[static_cast<std::size_t>(k)] = out;
        }
    }
    for (int k = 1; k <= m.FixedEndForceCount; ++k) {
        GENERIC_FEF(m, k, raw, out);
        scatter_free(m, m.FixedEndForces[k].Element, out, -1.0, W);
    }
    for (int k = 1; k <= m.EndReleaseCount; ++k) {
        END_RELEASE_LOAD_FEF(m, k, out);
        // Added with a plus sign, unlike the others: these are applied loads, not holding forces.
        scatter_free(m, m.EndReleases[k].Element, out, +1.0, W);
    }
    // Runs over every element, so a member without such actions is set to 0 and keeps no old
    // value.
    for (int i = 1; i <= m.ElementCount; ++i) m.Elements[i].InitialElongation = initial_elongation(m, i);
    for (int k = 1; k <= m.FabricationErrorCount; ++k) {
        FABRICATION_FEF(m, k, raw, out);
        scatter_free(m, m.FabricationErrors[k].Element, out, -1.0, W);
    }
    for (int k = 1; k <= m.TemperatureCount; ++k) {
        TEMPERATURE_FEF(m, k, raw, out);
        scatter_free(m, m.Temperatures[k].Element, out, -1.0, W);
    }

    // Settlements prescribe restrained directions only; a settlement in a
    // direction the support leaves free is not a load.
    for (int q = 1; q <= m.Displacements.bound(); ++q) m.Displacements[q] = 0.0;
    for (int n = 1; n <= m.NodeCount; ++n) {
        int last = 0;
        // When a node has several settlement records, the last one replaces the earlier ones; they
        // are not summed.
        for (int s = 1; s <= m.SettlementCount; ++s)
            if (m.Settlements[s].Node == n) last = s;
        if (last == 0) continue;
        for (int j = 0; j < m.NodeDofCount; ++j) {
            const int e = m.Nodes[n].EquationNo[j];
            if (e > N) m.Displacements[e] = m.Settlements[last].Settle[j];
        }
    }
    // Must follow the settlement loop, since it reads the prescribed values. A stiffness term of
    // 50 and a settlement of -0.01 add 0.5 to the free equation.
    K.subtract_restrained_columns(m.Displacements, W);

    // F grows if it is too short but never shrinks, so entries beyond N keep whatever they held.
    if (F.bound() < N) F.resize(N);
    for (int i = 1; i <= N; ++i) F[i] = W[i];
}

}  // namespace varkel::solver
