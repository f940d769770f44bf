// From the solved free equations to axial forces, reactions and end forces.
#pragma once

#include "solver_context.h"
#include "system_matrix.h"

namespace varkel::solver {

// Displacements(e) := x(e) for every free equation e of a node.
void COPY_FREE_DISPLACEMENTS(Model& m, const Array1<double>& x);

// COPY_FREE_DISPLACEMENTS, then AxialForce of every element.
void AXIAL_FORCES(Model& m, const Array1<double>& x);

// Reaction(1..3) of every support from the assembled K (rows N+1..NT) and the
// fixed-end forces of every member action.
void REACTIONS(Model& m, const SystemMatrix& K);

// ElementEndForces(i) for every element.
void STORE_END_FORCES(Model& m);

// End forces f, member-axis end displacements d and unreduced fixed-end-force
// total fef of element i; sets its InitialElongation.
void ELEMENT_END_FORCES(Model& m, int i, Vec6& f, Vec6& d, Vec6& fef);

// Member-axis end displacements of element i from Displacements.
Vec6 element_end_displacements(const Model& m, int i);

}  // namespace varkel::solver
