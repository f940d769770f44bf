/*
 * Works back from the solved free equations to displacements, axial forces, support reactions and
 * member end forces. Reactions and end forces follow the same pattern: stiffness times
 * displacements, plus the fixed-end forces of the member actions, minus the part due to
 * end-release loads. Displacements must be filled first, which AXIAL_FORCES does before it
 * computes the forces that a nonlinear recovery reads. MemberActions sorts the action records by
 * element, so a pass over the whole model need not scan the lists for each member.
 */
#include <algorithm>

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
        const int e = m.Elements[i].EquationNo[j - 1];
        // An equation number of -1 marks a component this end does not connect, and it is skipped.
        // Slot 0 of w stays unused.
        if (e > 0) w[static_cast<std::size_t>(e)] += sign * g(j);
    }
}

// Calls each(k) for the records k of the kind on element i, in record order.
template <class Record, class Each>
void for_member(const MemberActions* actions, MemberActions::Kind kind, const Array1<Record>& records, int count,
                int i, Each each)
{
    // Both routes visit the same records in the same order, so the floating-point sums agree to
    // the last bit.
    if (actions) {
        for (int k : actions->of(kind, i)) each(k);
        return;
    }
    for (int k = 1; k <= count; ++k)
        if (records[k].Element == i) each(k);
}

// A counting sort: the records of element e end up in list[first[e]] up to, but not including,
// list[first[e + 1]]. Records on elements 2, 1, 2 give first = 0, 0, 1, 3 and list = 2, 1, 3, so
// element 2 owns records 1 and 3, in record order.
template <class Record>
void index_kind(const Array1<Record>& records, int count, int elements, std::vector<int>& first,
                std::vector<int>& list)
{
    auto member = [&](int k) { return records[k].Element; };
    first.assign(static_cast<std::size_t>(elements) + 2, 0);
    // Counting one slot further on makes the running sum below yield starts instead of ends.
    // Records naming no existing element are left out here and in the filling loop alike; the two
    // tests must stay the same.
    for (int k = 1; k <= count; ++k)
        if (member(k) >= 1 && member(k) <= elements) ++first[static_cast<std::size_t>(member(k)) + 1];
    for (std::size_t e = 1; e < first.size(); ++e) first[e] += first[e - 1];
    list.assign(static_cast<std::size_t>(first.back()), 0);
    // The starts are copied because filling advances them, while first has to keep its values for
    // lookups.
    std::vector<int> next(first.begin(), first.end() - 1);
    for (int k = 1; k <= count; ++k)
        if (member(k) >= 1 && member(k) <= elements) list[static_cast<std::size_t>(next[member(k)]++)] = k;
}

}  // namespace

// Holds record numbers, not records, so it must be built again once a list or an Element field
// changes.
MemberActions::MemberActions(const Model& m)
{
    const int E = std::max(0, m.ElementCount);
    index_kind(m.EndReleases, m.EndReleaseCount, E, first_[EndRelease], records_[EndRelease]);
    index_kind(m.ElementLoads, m.ElementLoadCount, E, first_[ElementLoad], records_[ElementLoad]);
    index_kind(m.FixedEndForces, m.FixedEndForceCount, E, first_[FixedEndForce], records_[FixedEndForce]);
    index_kind(m.FabricationErrors, m.FabricationErrorCount, E, first_[FabricationError], records_[FabricationError]);
    index_kind(m.Temperatures, m.TemperatureCount, E, first_[Temperature], records_[Temperature]);
}

std::span<const int> MemberActions::of(Kind kind, int i) const
{
    const std::vector<int>& first = first_[kind];
    // An element outside the indexed range has no records. The returned span points into this
    // object and must not outlive it.
    if (i < 1 || static_cast<std::size_t>(i) + 1 >= first.size()) return {};
    const auto begin = static_cast<std::size_t>(first[static_cast<std::size_t>(i)]);
    const auto end = static_cast<std::size_t>(first[static_cast<std::size_t>(i) + 1]);
    return std::span<const int>(records_[kind]).subspan(begin, end - begin);
}

Vec6 element_end_displacements(const Model& m, int i)
{
    Vec6 dg;
    for (int j = 1; j <= 6; ++j) {
        const int q = m.Elements[i].EquationNo[j - 1];
        // Components without an equation, or beyond the array, count as zero. Restrained equations
        // are read too, so a support displacement stored there takes part.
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
            // The upper limit keeps the restrained entries of Displacements as they are.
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
        // Tension is positive, and the initial elongation causes no force: EA 1000, length 2, end
        // displacements 0 and 0.004 and an elongation of 0.001 give 1000 * 0.003 / 2 = 1.5. A zero
        // length gives zero instead of a division by zero.
        el.AxialForce = el.Length > 0.0 ? EA * (d(4) - d(1) - el.InitialElongation) / el.Length : 0.0;
        const NodeRecord& a = m.Nodes[el.Node[0]];
        const NodeRecord& b = m.Nodes[el.Node[1]];
        // A member whose axial direction has no equation carries no axial force.
        if (a.Coord[0] == b.Coord[0] && (a.EquationNo[1] == -1 || b.EquationNo[1] == -1)) el.AxialForce = 0.0;
        if (a.Coord[1] == b.Coord[1] && (a.EquationNo[0] == -1 || b.EquationNo[0] == -1)) el.AxialForce = 0.0;
    }
}

void REACTIONS(Model& m, const SystemMatrix& K, const LoadForces* kept)
{
    const int N = m.FreeDofCount, NT = m.NumberedDofCount;
    std::vector<double> w(static_cast<std::size_t>(NT) + 1, 0.0);
    // Starts w with the stiffness part of the restrained rows; the loops below add the member
    // actions to it.
    K.add_restrained_rows(m.Displacements, w);
    Vec6 raw, out;
    for (int k = 1; k <= m.ElementLoadCount; ++k) {
        element_load_fef(m, k, raw, out, kept);
        scatter_numbered(m, m.ElementLoads[k].Element, out, +1.0, w);
    }
    for (int k = 1; k <= m.FixedEndForceCount; ++k) {
        GENERIC_FEF(m, k, raw, out);
        scatter_numbered(m, m.FixedEndForces[k].Element, out, +1.0, w);
    }
    // Loads on released ends enter with the opposite sign to the other actions, as they do in
    // ELEMENT_END_FORCES.
    for (int k = 1; k <= m.EndReleaseCount; ++k) {
        END_RELEASE_LOAD_FEF(m, k, out);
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
            // Only equations above N are restrained. A free or unconnected direction gives zero,
            // although the loops above may have added to its slot in w.
            sup.Reaction[j] = e > N ? w[static_cast<std::size_t>(e)] : 0.0;
        }
    }
}

void ELEMENT_END_FORCES(Model& m, int i, Vec6& f, Vec6& d, Vec6& fef, const MemberActions* actions,
                        const LoadForces* kept)
{
    ElementRecord& el = m.Elements[i];
    d = element_end_displacements(m, i);
    Mat6 K, KG, M;
    ELEMENT_MATRICES(m, i, K, KG, M);
    f.clear();
    fef.clear();
    // For other analysis types f starts from zero and holds only the contributions of the actions.
    if (m.AnalysisType == kLinear || m.AnalysisType == kInfluence || m.AnalysisType == kNonlinear) {
        // KG is scaled by the member's axial force, so a nonlinear run needs AXIAL_FORCES before
        // this.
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
    for_member(actions, MemberActions::EndRelease, m.EndReleases, m.EndReleaseCount, i, [&](int k) {
        const EndReleaseRecord& er = m.EndReleases[k];
        END_RELEASE_LOAD_FEF(m, k, out);
        for (int j = 1; j <= 6; ++j) f(j) -= out(j);
        Vec6 V;
        if (er.Node == el.Node[0] || er.Node == el.Node[1]) {
            // The load acts at the released end itself, so it is put back there after the
            // fixed-end part is taken off: components 1 to 3 for Node[0], 4 to 6 for Node[1].
            const int base = er.Node == el.Node[0] ? 0 : 3;
            for (int j = 1; j <= 3; ++j)
                if (er.Release[j - 1] == 1) V(base + j) = er.Load[j - 1];
        } else {
            report(" ERROR!!  SUBROUTINE  DIAGRAM ");
        }
        const Vec6 l = to_member(R, V);
        for (int j = 1; j <= 6; ++j) f(j) += l(j);
    });
    // The end forces take the values reduced for the end releases, while fef sums the unreduced
    // ones. End-release loads go into f alone.
    auto add = [&](const Vec6& rw, const Vec6& o) {
        for (int j = 1; j <= 6; ++j) {
            f(j) += o(j);
            fef(j) += rw(j);
        }
    };
    for_member(actions, MemberActions::ElementLoad, m.ElementLoads, m.ElementLoadCount, i, [&](int k) {
        element_load_fef(m, k, raw, out, kept);
        add(raw, out);
    });
    for_member(actions, MemberActions::FixedEndForce, m.FixedEndForces, m.FixedEndForceCount, i, [&](int k) {
        GENERIC_FEF(m, k, raw, out);
        add(raw, out);
    });
    for_member(actions, MemberActions::FabricationError, m.FabricationErrors, m.FabricationErrorCount, i, [&](int k) {
        FABRICATION_FEF(m, k, raw, out);
        add(raw, out);
    });
    for_member(actions, MemberActions::Temperature, m.Temperatures, m.TemperatureCount, i, [&](int k) {
        TEMPERATURE_FEF(m, k, raw, out);
        add(raw, out);
    });
    el.InitialElongation = initial_elongation(m, i);
}

void STORE_END_FORCES(Model& m, const LoadForces* kept)
{
    // The array only grows, so entries beyond ElementCount may remain from a larger model.
    if (m.ElementEndForces.bound() < m.ElementCount) m.ElementEndForces.resize(m.ElementCount);
    // Built once for the whole loop; the calls below change elements but not the action lists, so
    // the index stays valid.
    const MemberActions actions(m);
    Vec6 f, d, fef;
    for (int i = 1; i <= m.ElementCount; ++i) {
        ELEMENT_END_FORCES(m, i, f, d, fef, &actions, kept);
        m.ElementEndForces[i] = f;
    }
}

}  // namespace varkel::solver
