// Removal of items from the model and the board. Each removal reads its
// target from the store (CurrentSupport, CurrentSpring, CurrentJointLoad,
// CurrentDiscontinuity, CurrentElement, CurrentNode; the settlement index in
// CurrentJointLoad), closes the gap in its list with the companion arrays,
// renumbers later references, unloads the objects of the old last item and
// has the board draw what remains. None asks or tells the user anything.
#pragma once

#include <QString>

void RemoveSupport();       // also the settlements at the support's node
void RemoveSpring();
void RemoveJointLoad();
void RemoveSettlement(int k);  // settlement record k
void RemoveDiscontinuity();
// Every member load of CurrentElement; in the modify mode only record LoopK.
// RemovedCount and RemovedElementLoads(1..RemovedCount) tell which went.
void RemoveElementLoads();
void RemoveTemperatureLoads();
void RemoveFabricationErrors();
// Row k alone, keeping the two temperature counts, and the member colours.
void RemoveTemperatureRow(int k);
void RemoveFabricationRow(int k);
// The member loads, temperature rows, fabrication errors and fixed-end-force
// rows of CurrentElement, without renumbering or drawing.
void RemoveAllLoadsOfElement();
// Member CurrentElement with its loads; the nodes stay.
void RemoveElement();
// Node CurrentNode with everything on it and every member at it.
void DeleteNode();

// The model's references are consistent: every node and member number in a
// record lies within its count, and the temperature rows split into
// UniformTempCount + NonuniformTempCount. `fault` names the first that is not.
bool ModelReferencesValid(QString* fault = nullptr);
