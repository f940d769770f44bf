// Moving the fixed-end forces a released end cannot carry to the other ends.
#pragma once

#include "solver_context.h"

namespace varkel::solver {

// out = in reduced to the EndCode of element e. An end code without a rule
// writes its two lines on standard output and sets out to zero.
void CONDENSE_FORCE(const Model& m, int e, const Vec6& in, Vec6& out);

}  // namespace varkel::solver
