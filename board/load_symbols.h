// The load and discontinuity drawers beyond the board's entry points: the
// style drawers the member-load dialogs call after adding a load, and the
// object blocks of each item. They act on the model store and the board's
// object arrays and take what they draw from LoopK.
#pragma once

#include "board/board_symbols.h"

// The style drawers, for load LoopK whose objects exist; each takes the
// member's direction from the load's own member, whatever the member scratch
// holds.
void DrawConcentratedLoadYSymbol();  // style 1
void DrawDistributedLoadYSymbol();   // style 2
void DrawConcentratedLoadXSymbol();  // style 3
void DrawDistributedLoadXSymbol();   // style 4
void DrawMomentLoadSymbol();         // style 5

// Object blocks (loading replaces a loaded object by a fresh hidden copy of
// its template; unloading a missing one does nothing).
void LoadJointLoadObjects(int k);      // 8 lines of linLoad, shpMnt(k)
void UnloadJointLoadObjects(int k);
void LoadElementLoadObjects(int k);    // 17 lines of linElemLd, shpElMnt(k)
void UnloadElementLoadObjects(int k);
void LoadDiscontinuityObjects(int d);  // lblFDisc(d), 2 lines, 2 circles
void UnloadDiscontinuityObjects(int d);
