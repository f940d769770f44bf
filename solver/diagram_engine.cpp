// One member's diagram: the part of every member load, integrated in closed
// form along the member, plus the part of the member's end state.
#include <cmath>
#include <cstdio>

#include "diagram.h"
#include "displacements.h"
#include "element_matrices.h"
#include "recovery.h"
#include "second_order.h"

namespace varkel::solver {
namespace {

// Zero stiffness gives zero flexibility, so the 1/EA or 1/EI terms drop out of the displacements
// instead of becoming infinite.
double inverse_or_zero(double x) { return x != 0 ? 1.0 / x : 0.0; }

bool is_distributed(int style) { return style == 2 || style == 4; }

// Loaded length of a distributed load; the formulas divide by it.
double loaded_length(const ElementLoadRecord& q, double L) { return L - q.Value[2] - q.Value[3]; }

bool belongs(const ElementLoadRecord& q, int e) { return q.Element == e && q.Style >= 1 && q.Style <= 5; }

// Everything one call needs about the member.
struct Member {
    double L = 0, EA = 0, EI = 0, invEA = 0, invEI = 0, tol = 0;
    bool second = false;
    // The initial value is a placeholder: wave is read only where second is true, and
    // ELEMENT_DIAGRAM replaces it in that case.
    BeamColumn wave{1.0, 1.0};
};

// Two stations per load at its position (or the ends of its loaded part);
// a load whose stations would leave fewer than two equal parts' worth of
// room keeps only its values, not its stations. Returns the count h.
int place_load_stations(const Model& m, int e, int n, const Member& mb, double* Stations)
{
    int h = 0;
    bool dropped = false;
    for (int k = 1; k <= m.ElementLoadCount; ++k) {
        const ElementLoadRecord& q = m.ElementLoads[k];
        if (!belongs(q, e)) continue;
        if (is_distributed(q.Style) && !(loaded_length(q, mb.L) > 0)) {
            std::printf(" DISTRIBUTED LOAD %d ON ELEMENT %d HAS NO LOADED LENGTH: SKIPPED\n", k, e);
            continue;
        }
        // Keeps h at n - 1 or less, so that n - h, the divisor of the equal stations in
        // ELEMENT_DIAGRAM, stays at least 1. With n = 4 one load takes two stations; a second
        // would need h = 4 > 3 and is dropped.
        if (h + 2 > n - 1) {
            dropped = true;
            continue;
        }
        // Value[2] and Value[3] are the unloaded lengths at the two ends: 1 and 2 with L = 6 give
        // stations at 1 and 4. A concentrated load gets two stations on its position, one for each
        // side of the jump.
        const double first = is_distributed(q.Style) ? q.Value[2] : q.Value[1];
        const double second = is_distributed(q.Style) ? mb.L - q.Value[3] : q.Value[1];
        Stations[h++] = first;
        Stations[h++] = second;
    }
    if (dropped) std::printf(" TOO MANY LOADS ON ELEMENT %d FOR THE DIVISIONS: LOAD STATIONS LEFT OUT\n", e);
    return h;
}

// N, V and M belong to station x, displacements to the equally spaced xu, so each p tests both
// positions against the load.
void add_point_load(const Member& mb, const ElementLoadRecord& q, int n, const double* St, DiagramBuffers& b)
{
    const double P = q.Value[0], a = q.Value[1];
    int f = 0;
    for (int p = 1; p <= n + 1; ++p) {
        const double x = St[p - 1], xu = (p - 1) * mb.L / n;
        // The first station on the load keeps f = 0, the value just left of it; later ones take
        // the full jump. For P = 10 the pair gets 0 and -10.
        if (std::fabs(x - a) <= mb.tol) {
            b.V(p) -= f * P;
            f = 1;
        } else if (x > a + mb.tol) {
            b.V(p) -= P;
            b.M(p) += mb.second ? point_load_moment(mb.wave, P, x - a) : -P * (x - a);
        }
        if (xu > a + mb.tol) {
            const double z = xu - a;
            b.D(2, p) += mb.second ? point_load_deflection(mb.wave, P, z) : -P * z * z * z / 6 * mb.invEI;
        }
    }
}

void add_transverse_distributed(const Member& mb, const ElementLoadRecord& q, int n, const double* St,
                                DiagramBuffers& b)
{
    const double q1 = q.Value[0], q2 = q.Value[1], a = q.Value[2];
    const double c = loaded_length(q, mb.L);
    // r is the change of intensity per unit length, W the total load: q1 = 2, q2 = 4 and c = 2
    // give r = 1 and W = 4 + 2 = 6.
    const double r = (q2 - q1) / c, W = q1 * c + r * c * c / 2;
    for (int p = 1; p <= n + 1; ++p) {
        const double x = St[p - 1], xu = (p - 1) * mb.L / n;
        // Past the loaded part the whole load acts: its moment about the loaded end, q1 c^2/2 + r
        // c^3/6, grows by W per unit of distance.
        if (x >= a + c - mb.tol) {
            b.V(p) -= W;
            b.M(p) += mb.second ? distributed_load_moment(mb.wave, q1, r, x - a, c)
                                : -((q1 * c * c / 2 + r * c * c * c / 6) + W * (x - a - c));
        } else if (x >= a - mb.tol) {
            const double t = x - a;
            b.V(p) -= q1 * t + r * t * t / 2;
            b.M(p) += mb.second ? distributed_load_moment(mb.wave, q1, r, t, t)
                                : -(q1 * t * t / 2 + r * t * t * t / 6);
        }
        if (xu >= a + c - mb.tol) {
            const double t = xu - a - c;
            // Before the factor 1/EI, the first-order cubic starts from the deflection, slope,
            // half the moment and a sixth of W at the end of the loaded part, so it joins the
            // branch below without step or kink.
            b.D(2, p) += mb.second
                             ? distributed_load_deflection(mb.wave, q1, r, xu - a, c)
                             : -((q1 * c / 6 + r * c * c / 12) * t * t * t + (q1 * c * c / 4 + r * c * c * c / 12) * t * t +
                                 (q1 * c * c * c / 6 + r * c * c * c * c / 24) * t +
                                 (q1 * c * c * c * c / 24 + r * c * c * c * c * c / 120)) *
                                   mb.invEI;
        } else if (xu >= a - mb.tol) {
            const double t = xu - a;
            b.D(2, p) += mb.second ? distributed_load_deflection(mb.wave, q1, r, t, t)
                                   : -(q1 * t * t * t * t / 24 + r * t * t * t * t * t / 120) * mb.invEI;
        }
    }
}

void add_axial_point_load(const Member& mb, const ElementLoadRecord& q, int n, const double* St, DiagramBuffers& b)
{
    const double P = q.Value[0], a = q.Value[1];
    int f = 0;
    for (int p = 1; p <= n + 1; ++p) {
        const double x = St[p - 1], xu = (p - 1) * mb.L / n;
        if (std::fabs(x - a) <= mb.tol) {
            b.N(p) -= f * P;
            f = 1;
        } else if (x > a + mb.tol) {
            b.N(p) -= P;
        }
        // Axial displacement takes the same form with and without second order: P times the length
        // behind the load, over EA.
        if (xu > a + mb.tol) b.D(1, p) -= P * (xu - a) * mb.invEA;
    }
}

void add_axial_distributed(const Member& mb, const ElementLoadRecord& q, int n, const double* St, DiagramBuffers& b)
{
    const double q1 = q.Value[0], q2 = q.Value[1], a = q.Value[2];
    const double c = loaded_length(q, mb.L);
    const double r = (q2 - q1) / c, W = q1 * c + r * c * c / 2;
    for (int p = 1; p <= n + 1; ++p) {
        const double x = St[p - 1], xu = (p - 1) * mb.L / n;
        if (x >= a + c - mb.tol) {
            b.N(p) -= W;
        } else if (x >= a - mb.tol) {
            const double t = x - a;
            b.N(p) -= q1 * t + r * t * t / 2;
        }
        if (xu >= a + c - mb.tol) {
            b.D(1, p) -= ((q1 * c * c / 2 + r * c * c * c / 6) + W * (xu - a - c)) * mb.invEA;
        } else if (xu >= a - mb.tol) {
            const double t = xu - a;
            b.D(1, p) -= (q1 * t * t / 2 + r * t * t * t / 6) * mb.invEA;
        }
    }
}

void add_moment_load(const Member& mb, const ElementLoadRecord& q, int n, const double* St, DiagramBuffers& b)
{
    const double M0 = q.Value[0], a = q.Value[1];
    int f = 0;
    for (int p = 1; p <= n + 1; ++p) {
        const double x = St[p - 1], xu = (p - 1) * mb.L / n;
        if (std::fabs(x - a) <= mb.tol) {
            b.M(p) -= f * M0;
            f = 1;
        } else if (x > a + mb.tol) {
            // The shear is left alone. To first order the moment steps by -M0 and stays there;
            // with second order it is computed from the distance to the load.
            b.M(p) += mb.second ? moment_load_moment(mb.wave, M0, x - a) : -M0;
        }
        if (xu > a + mb.tol) {
            const double z = xu - a;
            b.D(2, p) += mb.second ? moment_load_deflection(mb.wave, M0, z) : -M0 * z * z / 2 * mb.invEI;
        }
    }
}

void add_load_parts(const Model& m, int e, int n, const Member& mb, const double* St, DiagramBuffers& b)
{
    for (int k = 1; k <= m.ElementLoadCount; ++k) {
        const ElementLoadRecord& q = m.ElementLoads[k];
        if (!belongs(q, e)) continue;
        // Repeats the test of place_load_stations and keeps the division by c away from zero.
        // Loads whose stations were dropped for lack of room still contribute here.
        if (is_distributed(q.Style) && !(loaded_length(q, mb.L) > 0)) continue;
        switch (q.Style) {
        case 1: add_point_load(mb, q, n, St, b); break;
        case 2: add_transverse_distributed(mb, q, n, St, b); break;
        case 3: add_axial_point_load(mb, q, n, St, b); break;
        case 4: add_axial_distributed(mb, q, n, St, b); break;
        case 5: add_moment_load(mb, q, n, St, b); break;
        default: break;
        }
    }
}

void add_end_state(const Member& mb, const MemberEndState& st, double e0, int n, const double* St, DiagramBuffers& b)
{
    for (int p = 1; p <= n + 1; ++p) {
        const double x = St[p - 1], xu = (p - 1) * mb.L / n;
        // End forces act on the member, so the left section carries -N1: N1 = -10 is a tension of
        // 10.
        b.N(p) -= st.N1;
        b.V(p) += st.V1;
        if (mb.second) {
            b.M(p) += end_state_moment(mb.wave, st, x);
            b.S(p) += end_state_slope(mb.wave, st, x);
            b.D(2, p) += end_state_deflection(mb.wave, st, xu);
        } else {
            // Equilibrium of the part left of x. With L = 4, P = 10 at 2, V1 = 5 and M1 = 0, the
            // section at 3 gets 15 here and -10 from add_point_load, so 5.
            b.M(p) += st.V1 * x - st.M1;
            b.S(p) += st.theta1 + (st.V1 * x * x / 2 - st.M1 * x) * mb.invEI;
            b.D(2, p) += st.v1 + st.theta1 * xu + (st.V1 * xu * xu * xu / 6 - st.M1 * xu * xu / 2) * mb.invEI;
        }
        b.D(1, p) += st.u1 + (e0 / mb.L - st.N1 * mb.invEA) * xu;
    }
}

// A temperature difference across the depth curves the member by itself,
// kappa = alpha (T_lower - T_upper) / h; the end forces carry only the
// restraint of that curvature, so the free part is added here.
void add_thermal_curvature(const Model& m, int e, int n, const Member& mb, const double* St, DiagramBuffers& b)
{
    for (int k = 1; k <= m.TemperatureCount; ++k) {
        const TemperatureRecord& t = m.Temperatures[k];
        if (t.Element != e || t.Kind != 2 || t.Thickness == 0) continue;
        // A coefficient of 1e-5, a difference of 20 and a thickness of 0.2 give kappa = 0.001, so
        // 0.008 of deflection at xu = 4.
        const double kappa = t.Coeff * (t.LowerTemp - t.UpperTemp) / t.Thickness;
        for (int p = 1; p <= n + 1; ++p) {
            const double x = St[p - 1], xu = (p - 1) * mb.L / n;
            b.S(p) += kappa * x;
            b.D(2, p) += kappa * xu * xu / 2;
        }
    }
}

// Stable: equal stations keep the order in which they were generated.
void sort_stations(int n, double* St, DiagramBuffers& b)
{
    // Each pass brings the smallest remaining station forward, so n passes settle n + 1 entries.
    // The strict comparison keeps the left and right values at a load in order; D stays in place,
    // as its points are equally spaced already.
    for (int pass = 1; pass <= n; ++pass) {
        for (int j = n + 1; j >= 2; --j) {
            if (St[j - 1] < St[j - 2]) {
                std::swap(St[j - 1], St[j - 2]);
                std::swap(b.N(j), b.N(j - 1));
                std::swap(b.V(j), b.V(j - 1));
                std::swap(b.M(j), b.M(j - 1));
            }
        }
    }
}

void displacements_to_global(const Model& m, int e, int n, DiagramBuffers& b)
{
    Mat6 R;
    ROTATION_MATRIX(m, e, R);
    for (int p = 1; p <= n + 1; ++p) {
        // R takes global to member axes, so its transpose is applied; t holds the result because
        // each component needs all three old ones.
        double t[3] = {0, 0, 0};
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) t[i - 1] += R(j, i) * b.D(j, p);
        for (int i = 1; i <= 3; ++i) b.D(i, p) = t[i - 1];
    }
}

}  // namespace

bool ELEMENT_DIAGRAM(Model& m, int e, int n, MemberEndState& st, double* Stations, DiagramBuffers& b)
{
    if (e < 1 || e > m.ElementCount || n < 1 || n > kMaxDivisions) return false;
    const ElementRecord& el = m.Elements[e];
    if (!(el.Length > 0) || el.Material < 1 || el.Material > m.Materials.bound()) return false;

    // The parts below accumulate with += and -=, so points 1..n+1 have to start from zero.
    for (int p = 1; p <= n + 1; ++p) {
        Stations[p - 1] = 0;
        b.N(p) = b.V(p) = b.M(p) = b.S(p) = 0;
        for (int c = 1; c <= 3; ++c) b.D(c, p) = 0;
    }

    Member mb;
    mb.L = el.Length;
    mb.EA = m.Materials[el.Material].EA;
    mb.EI = m.Materials[el.Material].EI;
    mb.invEA = inverse_or_zero(mb.EA);
    mb.invEI = inverse_or_zero(mb.EI);
    mb.tol = 1e-10 * mb.L;
    mb.second = use_second_order(m, e, mb.L, mb.EI);
    if (mb.second) mb.wave = BeamColumn(-el.AxialForce, mb.EI);
    st.EA = mb.EA;
    st.EI = mb.EI;

    const int h = place_load_stations(m, e, n, mb, Stations);
    // The slots after the h load stations run from 0 to L in n - h equal parts: n = 10 and h = 4
    // give steps of L/6, while the displacement points keep steps of L/10.
    for (int j = h + 1; j <= n + 1; ++j) Stations[j - 1] = static_cast<double>(j - h - 1) / (n - h) * mb.L;

    add_load_parts(m, e, n, mb, Stations, b);

    Vec6 F, d, fef;
    ELEMENT_END_FORCES(m, e, F, d, fef);
    // At a released left end the member's own displacement or rotation can differ from the node's,
    // so d has to be completed before u1, v1 and theta1 are taken from it.
    RECOVER_RELEASED_DOFS(m, e, fef, F, d);
    st.N1 = F(1);
    st.V1 = F(2);
    st.M1 = F(3);
    st.u1 = d(1);
    st.v1 = d(2);
    st.theta1 = d(3);

    add_end_state(mb, st, m.Elements[e].InitialElongation, n, Stations, b);
    add_thermal_curvature(m, e, n, mb, Stations, b);
    // Sorting waits until the load parts are added, since their jumps depend on generation order.
    sort_stations(n, Stations, b);
    displacements_to_global(m, e, n, b);
    return true;
}

}  // namespace varkel::solver
