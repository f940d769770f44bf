// The viewers' call of the solver's member diagram for Store.DiagramElement
// and Store.DiagramKind, with the whole model of the store.
#pragma once

#include "model/ModelStore.h"
#include "varkel/solver_api.h"

// False when the solver routine is not available (the binding has said so).
bool CallDiagram(ModelStore& s);

// Puts another routine in the solver's place (tests); nullptr goes back to
// the library. Returns the routine that was set before.
DiagramFn SetDiagramRoutine(DiagramFn routine);
