// Node displacements and the displacements of released member ends.
#pragma once

#include <functional>

#include "solver_context.h"

namespace varkel::solver {

// Displacement of nodes 1..NodeCount and of the released-end records after
// them (ReleasedEndCount of them), from Displacements.
void NODE_DISPLACEMENTS(Model& m);

// Completes the released positions of d (member axes) of element e from its
// own stiffness: x = A_rr^-1 (F_r - fef_r - A_rc d_c). Returns false when the
// released block is not positive definite (d is then left unchanged).
bool RECOVER_RELEASED_DOFS(const Model& m, int e, const Vec6& fef, const Vec6& F, Vec6& d);

// Writes the released-end records after NodeCount in their fixed order (by
// discontinuity record, then member number), each from the member-axis end
// displacements `end_displacements(e)` of member e; sets ReleasedEndCount.
void write_released_ends(Model& m, const std::function<Vec6(int e)>& end_displacements);

// Number of released-end records the discontinuities call for.
int count_released_ends(const Model& m);

}  // namespace varkel::solver
