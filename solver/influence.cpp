#include "influence.h"

namespace varkel::solver {

void run_influence_analysis(Model& m)
{
    m.SolverError = 1;
}

}  // namespace varkel::solver
