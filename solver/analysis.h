// The analysis drivers shared by the analysis types.
#pragma once

#include <vector>

#include "solver_context.h"
#include "loads.h"
#include "system_matrix.h"

namespace varkel::solver {

// One static solution on the numbered model: assemble K (with the geometric
// term for a nonlinear run), check it, build the load vector, solve, copy the
// free displacements and recover the axial forces. K keeps the assembled rows
// and columns of the restrained equations for REACTIONS. Returns false, with
// SolverError = 1, when the free stiffness block is singular.
bool solve_static(Model& m, SystemMatrix& K, LoadForces* keep = nullptr);

// Error measure of the nonlinear iteration; previous(1..ElementCount) holds
// the axial forces of the previous pass and takes the current ones.
void NONLINEAR_ERROR(const Model& m, double& error, int& passes, std::vector<double>& previous);

}  // namespace varkel::solver
