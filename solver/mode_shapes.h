// The displaced shape of one buckling or vibration mode.
#pragma once

#include "solver_context.h"

namespace varkel::solver {

// The mode's value at every equation 1..NumberedDofCount (0 for none).
struct ModeVector {
    const double* column = nullptr;  // column SelectedMode of EigenVectors
    int count = 0;                   // NumberedDofCount
    double at(int q) const { return (q >= 1 && q <= count) ? column[q - 1] : 0.0; }
};

// Mode into Displacement of nodes 1..NodeCount and of the released-end
// records after them (ReleasedEndCount of them).
void MODE_NODE_DISPLACEMENTS(Model& m, const ModeVector& w);

// Member-axis end displacements of element e in the mode, released
// positions completed from the member's own stiffness.
Vec6 MODE_END_DISPLACEMENTS(const Model& m, int e, const ModeVector& w);

}  // namespace varkel::solver
