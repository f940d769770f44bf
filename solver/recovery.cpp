/*
 * Turns a solution of the free equations into member axial forces, support reactions and member
 * end forces. AXIAL_FORCES first copies the solution into m.Displacements; the reaction and
 * end-force steps read it from there, so they describe whichever solution was copied last. Both
 * add the fixed-end vectors of the member actions to stiffness times displacement, with the same
 * signs. In a nonlinear run the end forces also use the stored AxialForce, so AXIAL_FORCES has to
 * come before STORE_END_FORCES.
 */
#include "element_matrices.h"
#include "loads.h"
#include "recovery.h"

namespace varkel::solver {

namespace {

// w(e(j)) += sign * (R^T out)(j) at every numbered equation of element i.
void scatter_numbered(const Model& m, int i, const Vec6& out, double sign, std::vector<double>& w)
{
    Mat6 R;
    ROTATION_MATRIX(m, i, R);
    const int n = element_order(m, i);
    const Vec6 g = to_global(R, out, n);
    for (int j = 1; j <= n; ++j) {
        // Equation numbers are 1-based and w keeps slot 0 unused, so w needs one entry more than
        // the highest number.
        const int e = m.Elements[i].EquationNo[j - 1];
        if (e > 0) w[static_cast<std::size_t>(e)] += sign * g(j);
    }
}

}  // namespace

Vec6 element_end_displacements(const Model& m, int i)
{
    Vec6 dg;
    for (int j = 1; j <= 6; ++j) {
        const int q = m.Elements[i].EquationNo[j - 1];
        // Directions without an equation, or with a number past the bound, are not looked up.
        // Restrained but numbered directions are, so prescribed support movements enter the member
        // displacements too.
        if (q > 0 && q <= m.Displacements.bound()) dg(j) = m.Displacements[q];
    }
    Mat6 R;
    ROTATION_MATRIX(m, i, R);
    return to_member(R, dg);
}

void COPY_FREE_DISPLACEMENTS(Model& m, const Array1<double>& x)
{
    const int N = m.FreeDofCount;
    for (int n = 1; n <= m.NodeCount; ++n)
        for (int j = 0; j < m.NodeDofCount; ++j) {
            const int e = m.Nodes[n].EquationNo[j];
            // Entries above N are left alone: they belong to restrained equations, and REACTIONS
            // and the end forces still need their values.
            if (e > 0 && e <= N) m.Displacements[e] = x[e];
        }
}

void AXIAL_FORCES(Model& m, const Array1<double>& x)
{
    COPY_FREE_DISPLACEMENTS(m, x);
    for (int i = 1; i <= m.ElementCount; ++i) {
        ElementRecord& el = m.Elements[i];
        const Vec6 d = element_end_displacements(m, i);
        const double EA = m.Materials[el.Material].EA;
        // Tension is positive. With EA = 1000, Length = 2, d(4) - d(1) = 0.03 and
        // InitialElongation = 0.01 the force is 1000 * 0.02 / 2 = 10. A zero length gives 0
        // instead of a division by zero.
        el.AxialForce = el.Length > 0.0 ? EA * (d(4) - d(1) - el.InitialElongation) / el.Length : 0.0;
        const NodeRecord& a = m.Nodes[el.Node[0]];
        const NodeRecord& b = m.Nodes[el.Node[1]];
        // A member whose axial direction has no equation carries no axial force.
        if (a.Coord[0] == b.Coord[0] && (a.EquationNo[1] == -1 || b.EquationNo[1] == -1)) el.AxialForce = 0.0;
        // The same rule for a member with equal second coordinates, whose axis runs along the
        // first direction. Just -1 triggers it; a restrained direction with a positive number
        // keeps its force.
        if (a.Coord[1] == b.Coord[1] && (a.EquationNo[0] == -1 || b.EquationNo[0] == -1)) el.AxialForce = 0.0;
    }
}

void REACTIONS(Model& m, const SystemMatrix& K)
{
    const int N = m.FreeDofCount, NT = m.NumberedDofCount;
    std::vector<double> w(static_cast<std::size_t>(NT) + 1, 0.0);
    // Starts w with the stiffness part, K times displacement in rows N+1..NT; the loops below add
    // the member actions to it.
    K.add_restrained_rows(m.Displacements, w);
    Vec6 raw, out;
    for (int k = 1; k <= m.ElementLoadCount; ++k) {
        ELEMENT_LOAD_FEF(m, k, raw, out);
        scatter_numbered(m, m.ElementLoads[k].Element, out, +1.0, w);
    }
    for (int k = 1; k <= m.FixedEndForceCount; ++k) {
        GENERIC_FEF(m, k, raw, out);
        scatter_numbered(m, m.FixedEndForces[k].Element, out, +1.0, w);
    }
    for (int k = 1; k <= m.EndReleaseCount; ++k) {
        END_RELEASE_LOAD_FEF(m, k, out);
        // Release loads enter with the opposite sign to the other actions, as in
        // ELEMENT_END_FORCES.
        scatter_numbered(m, m.EndReleases[k].Element, out, -1.0, w);
    }
    for (int k = 1; k <= m.FabricationErrorCount; ++k) {
        FABRICATION_FEF(m, k, raw, out);
        scatter_numbered(m, m.FabricationErrors[k].Element, out, +1.0, w);
    }
    for (int k = 1; k <= m.TemperatureCount; ++k) {
        TEMPERATURE_FEF(m, k, raw, out);
        scatter_numbered(m, m.Temperatures[k].Element, out, +1.0, w);
    }
    for (int s = 1; s <= m.SupportCount; ++s) {
        SupportRecord& sup = m.Supports[s];
        for (int j = 0; j < m.NodeDofCount; ++j) {
            const int e = m.Nodes[sup.Node].EquationNo[j];
            // The scatter also filled free equations, but these are no reactions, so e <= N reads
            // as 0. With N = 10, equation 12 gives w[12] and equation 7 gives 0.
            sup.Reaction[j] = e > N ? w[static_cast<std::size_t>(e)] : 0.0;
        }
    }
}

void ELEMENT_END_FORCES(Model& m, int i, Vec6& f, Vec6& d, Vec6& fef)
{
    ElementRecord& el = m.Elements[i];
    d = element_end_displacements(m, i);
    Mat6 K, KG, M;
    ELEMENT_MATRICES(m, i, K, KG, M);
    f.clear();
    fef.clear();
    // For the other analysis types f starts at zero and collects just the load terms below.
    if (m.AnalysisType == kLinear || m.AnalysisType == kInfluence || m.AnalysisType == kNonlinear) {
        // The axial force scales KG in a nonlinear run alone; with N = 0 the sum reduces to K
        // times d.
        const double N = m.AnalysisType == kNonlinear ? el.AxialForce : 0.0;
        for (int r = 1; r <= 6; ++r) {
            double sum = 0.0;
            for (int c = 1; c <= 6; ++c) sum += (K(r, c) + N * KG(r, c)) * d(c);
            f(r) = sum;
        }
    }

    Vec6 raw, out;
    Mat6 R;
    ROTATION_MATRIX(m, i, R);
    for (int k = 1; k <= m.EndReleaseCount; ++k) {
        const EndReleaseRecord& er = m.EndReleases[k];
        if (er.Element != i) continue;
        END_RELEASE_LOAD_FEF(m, k, out);
        for (int j = 1; j <= 6; ++j) f(j) -= out(j);
        Vec6 V;
        if (er.Node == el.Node[0] || er.Node == el.Node[1]) {
            // Components 1..3 belong to the first end and 4..6 to the second, so a release at the
            // second node writes to V(4)..V(6).
            const int base = er.Node == el.Node[0] ? 0 : 3;
            for (int j = 1; j <= 3; ++j)
                if (er.Release[j - 1] == 1) V(base + j) = er.Load[j - 1];
        } else {
            report(" ERROR!!  SUBROUTINE  DIAGRAM ");
        }
        // The release loads are turned into member axes before they join f, which is in member
        // axes throughout.
        const Vec6 l = to_member(R, V);
        for (int j = 1; j <= 6; ++j) f(j) += l(j);
    }
    // f takes the same vector that REACTIONS scatters, while fef collects the unreduced one.
    // Release loads bypass this and leave fef unchanged.
    auto add = [&](const Vec6& rw, const Vec6& o) {
        for (int j = 1; j <= 6; ++j) {
            f(j) += o(j);
            fef(j) += rw(j);
        }
    };
    for (int k = 1; k <= m.ElementLoadCount; ++k)
        if (m.ElementLoads[k].Element == i) {
            ELEMENT_LOAD_FEF(m, k, raw, out);
            add(raw, out);
        }
    for (int k = 1; k <= m.FixedEndForceCount; ++k)
        if (m.FixedEndForces[k].Element == i) {
            GENERIC_FEF(m, k, raw, out);
            add(raw, out);
        }
    for (int k = 1; k <= m.FabricationErrorCount; ++k)
        if (m.FabricationErrors[k].Element == i) {
            FABRICATION_FEF(m, k, raw, out);
            add(raw, out);
        }
    for (int k = 1; k <= m.TemperatureCount; ++k)
        if (m.Temperatures[k].Element == i) {
            TEMPERATURE_FEF(m, k, raw, out);
            add(raw, out);
        }
    // Stored for AXIAL_FORCES, which subtracts it from the member's stretch the next time it runs.
    el.InitialElongation = initial_elongation(m, i);
}

void STORE_END_FORCES(Model& m)
{
    // Grows the array when it is too small and never shrinks it, so entries past ElementCount may
    // be left from a larger model.
    if (m.ElementEndForces.bound() < m.ElementCount) m.ElementEndForces.resize(m.ElementCount);
    Vec6 f, d, fef;
    for (int i = 1; i <= m.ElementCount; ++i) {
        ELEMENT_END_FORCES(m, i, f, d, fef);
        m.ElementEndForces[i] = f;
    }
}

}  // namespace varkel::solver
