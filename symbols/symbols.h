// Drawers of the support and spring symbols on the input board. They take no
// arguments and act on the model store and the board's object arrays
// (frmInp::linSupp, shpRoll, linSpr, shpSpr), looping with Store.LoopK.
// They write end points, positions, sizes, widths and visibility; the only
// colour they set is SupportColor on the lines of the X spring.
#pragma once

// Draws the supports the edit mode names (one support in modes 3, 100 and
// 200 with SupportState 1, every support otherwise) into objects that already
// exist, then shows the node dots and hides those of nodes fixed in rotation
// or with a single released direction.
void DrawSupports();

// Stores the kind of support LoopK from its restraints (a flag counts only
// where it is exactly 1). A support without any gets kind 0 and one warning
// per model.
void ClassifySupport();

// Shows every node dot, then hides the dots of nodes whose support fixes
// rotation or whose discontinuity releases exactly one of X and Y.
void UpdateNodeDots();

// The board drawers of the seven kinds, for support LoopK.
void DrawRollerSupportX();
void DrawRollerSupportY();
void DrawRotationSupport();
void DrawGuidedSupportY();
void DrawGuidedSupportX();
void DrawPinSupport();
void DrawFixedSupport();

// Draws spring LoopK during a full redraw and in mode 100 (LoopK comes back
// unchanged), CurrentSpring in mode 200 with SpringState 1, the last spring
// in mode 3; in every other mode it creates the objects of every spring
// 1..SpringCount just before drawing it.
void DrawSpring();

// Object blocks of spring k: 27 lines 27(k-1)+1..27k of linSpr and 3 shapes
// 3(k-1)+1..3k of shpSpr. Loading replaces a loaded object by a fresh hidden
// copy of its template; unloading a missing one does nothing.
void LoadSpringObjects(int k);
void UnloadSpringObjects(int k);

// Object blocks of support k: 8 lines 8(k-1)+1..8k of linSupp and the two
// roller circles 2k-1, 2k of shpRoll, with the same rules.
void LoadSupportObjects(int k);
void UnloadSupportObjects(int k);
