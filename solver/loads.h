// The right-hand side of the free equations and the fixed-end forces of the
// member actions.
#pragma once

#include <vector>

#include "solver_context.h"
#include "system_matrix.h"

namespace varkel::solver {

// Builds F(1..N) from joint loads, member loads, given end forces, end-release
// loads, fabrication errors, temperatures and settlements; sets
// InitialElongation of every element and Displacements to the settlement
// values at the restrained equations (0 elsewhere). K is the assembled
// stiffness matrix (its columns N+1..NT are read).
// keep, when given, receives the fixed-end forces of the member loads for
// the recovery that follows on the same model.
struct LoadForces;
void LOAD_VECTOR(Model& m, const SystemMatrix& K, Array1<double>& F, LoadForces* keep = nullptr);

// The fixed-end forces of every member load (k = 1..ElementLoadCount) as the
// load vector took them: the reactions and the end forces of the same solve
// read them instead of integrating each load twice more.
struct LoadForces {
    std::vector<Vec6> raw, out;
};

// Fixed-end forces of one action in member axes: raw unreduced, out reduced
// to the element's end code (CONDENSE_FORCE).
void ELEMENT_LOAD_FEF(const Model& m, int k, Vec6& raw, Vec6& out);
// ELEMENT_LOAD_FEF, or its values kept by LOAD_VECTOR; a member whose end
// code the condensation refuses is taken again, so that its message is
// written each time as before.
void element_load_fef(const Model& m, int k, Vec6& raw, Vec6& out, const LoadForces* kept);
void GENERIC_FEF(const Model& m, int k, Vec6& raw, Vec6& out);
void FABRICATION_FEF(const Model& m, int k, Vec6& raw, Vec6& out);
void TEMPERATURE_FEF(const Model& m, int k, Vec6& raw, Vec6& out);
void END_RELEASE_LOAD_FEF(const Model& m, int k, Vec6& out);

// Sum of the fabrication errors and uniform-temperature elongations of element e.
double initial_elongation(const Model& m, int e);

}  // namespace varkel::solver
