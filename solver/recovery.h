// From the solved free equations to axial forces, reactions and end forces.
#pragma once

#include <span>
#include <vector>

#include "solver_context.h"
#include "loads.h"
#include "system_matrix.h"

namespace varkel::solver {

// Displacements(e) := x(e) for every free equation e of a node.
void COPY_FREE_DISPLACEMENTS(Model& m, const Array1<double>& x);

// COPY_FREE_DISPLACEMENTS, then AxialForce of every element.
void AXIAL_FORCES(Model& m, const Array1<double>& x);

// Reaction(1..3) of every support from the assembled K (rows N+1..NT) and the
// fixed-end forces of every member action.
// kept: the member loads' fixed-end forces of the load vector, if at hand.
void REACTIONS(Model& m, const SystemMatrix& K, const LoadForces* kept = nullptr);

// ElementEndForces(i) for every element.
void STORE_END_FORCES(Model& m, const LoadForces* kept = nullptr);

// The action records of every member, by kind and in record order, so that
// a recovery over the whole model reads each record once.
class MemberActions {
public:
    enum Kind { EndRelease, ElementLoad, FixedEndForce, FabricationError, Temperature, KindCount };
    explicit MemberActions(const Model& m);
    // The records of the kind on element i (1..ElementCount).
    std::span<const int> of(Kind kind, int i) const;

private:
    std::vector<int> first_[KindCount], records_[KindCount];
};

// End forces f, member-axis end displacements d and unreduced fixed-end-force
// total fef of element i; sets its InitialElongation. Without actions the
// records are found by a scan of each list.
void ELEMENT_END_FORCES(Model& m, int i, Vec6& f, Vec6& d, Vec6& fef, const MemberActions* actions = nullptr,
                        const LoadForces* kept = nullptr);

// Member-axis end displacements of element i from Displacements.
Vec6 element_end_displacements(const Model& m, int i);

}  // namespace varkel::solver
