// Influence-line analysis.
#pragma once

#include "solver_context.h"

namespace varkel::solver {

// Runs the influence-line analysis on the prepared model (after POSTINPUT,
// before PREOUTPUT): splits the model at the point, numbers it, solves and
// merges it back. Sets m.SolverError = 1 on failure.
void run_influence_analysis(Model& m);

}  // namespace varkel::solver
