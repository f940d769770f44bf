// Turning the model as the editor stores it into the form the analysis
// needs, equation numbering, and the way back.
#pragma once

#include "end_code.h"
#include "member_direction.h"
#include "solver_context.h"

namespace varkel::solver {

// Origin = 1 in the joint loads, end releases and element loads passed in.
void MARK_USER_LOADS(Model& m);

// SolverError = 0; lengths; end-release list from the discontinuities; self
// weight; global member loads resolved into member axes; member-axis loads of
// reversed members mirrored; beams of a buckling run listed; influence
// bookkeeping. May set SolverError = 1.
void POSTINPUT(Model& m);

// End codes and equation numbers; FreeDofCount, NumberedDofCount. Sets
// SolverError = 1 for an end whose releases leave no member matrix.
void LOCATE(Model& m);

// 1 horizontal, 2 vertical, 0 inclined.
int ELEMENT_DIRECTION(const Model& m, int e);

// Undoes what POSTINPUT and LOCATE changed in the input records.
void PREOUTPUT(Model& m);

void ZERO_ARRAY(double* a, int n);

// member_reversed with the preparation's tolerance.
bool element_reversed(const Model& m, int e);

}  // namespace varkel::solver
