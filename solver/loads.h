// The right-hand side of the free equations and the fixed-end forces of the
// member actions.
#pragma once

#include "solver_context.h"
#include "system_matrix.h"

namespace varkel::solver {

// Builds F(1..N) from joint loads, member loads, given end forces, end-release
// loads, fabrication errors, temperatures and settlements; sets
// InitialElongation of every element and Displacements to the settlement
// values at the restrained equations (0 elsewhere). K is the assembled
// stiffness matrix (its columns N+1..NT are read).
void LOAD_VECTOR(Model& m, const SystemMatrix& K, Array1<double>& F);

// Fixed-end forces of one action in member axes: raw unreduced, out reduced
// to the element's end code (CONDENSE_FORCE).
void ELEMENT_LOAD_FEF(const Model& m, int k, Vec6& raw, Vec6& out);
void GENERIC_FEF(const Model& m, int k, Vec6& raw, Vec6& out);
void FABRICATION_FEF(const Model& m, int k, Vec6& raw, Vec6& out);
void TEMPERATURE_FEF(const Model& m, int k, Vec6& raw, Vec6& out);
void END_RELEASE_LOAD_FEF(const Model& m, int k, Vec6& out);

// Sum of the fabrication errors and uniform-temperature elongations of element e.
double initial_elongation(const Model& m, int e);

}  // namespace varkel::solver
