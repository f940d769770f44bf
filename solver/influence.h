// Influence lines by the Mueller-Breslau principle: the structure is cut at
// the point in the direction of the force, and the shape it takes under a
// unit relative displacement of the two sides is the influence line.
#pragma once

#include "diagram.h"
#include "solver_context.h"

namespace varkel::solver {

// Runs the influence-line analysis on the prepared model (after POSTINPUT,
// before PREOUTPUT): splits the model at the point, numbers it, solves and
// merges it back. Sets m.SolverError = 1 on failure.
void run_influence_analysis(Model& m);

// Influence line of member e (n equal parts) after an influence-line run,
// on the prepared model of DIAGRAM: fills DISP_BUF of b (and, for a member
// that does not hold the point, Stations and the force buffers); scale
// takes the factor of the run. Leaves b as it was when the point lies on no
// member and at no node.
void influence_member_diagram(Model& m, int e, int n, double* Stations, DiagramBuffers& b, double& scale);

// Where the point lies: Influence.Element (inside a member) or .Node, and
// .Support (a support at that node fixed in the force's direction).
void LOCATE_POINT(Model& m);

// What the split changed, so that the merge can take it back exactly.
struct SplitState {
    int NodeCount = 0, ElementCount = 0, JointLoadCount = 0, EndReleaseCount = 0;
    int FreedSupport = 0;  // support whose fixity was freed, 0 when none
    bool split = false;    // the model was changed
};

// LOCATE_POINT, then the model change at the point: inside a member a new
// node and element, the release at the cut and the unit pair; at a node the
// released member ends or the freed support and the unit action. Returns
// false, changing nothing, when the point is found nowhere or the arrays
// have no room.
bool SPLIT_AT_POINT(Model& m, SplitState& s);

// Takes the split back; Influence keeps Element, Node and Support.
void MERGE_AT_POINT(Model& m, const SplitState& s);

}  // namespace varkel::solver
