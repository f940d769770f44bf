// Drawers of the support and spring symbols on the input board. They take no
// arguments and act on the model store and the board's object arrays
// (frmInp::linSupp, shpRoll, linSpr, shpSpr), looping with Store.LoopK.
#pragma once

// Draws the supports the edit mode names (one support in modes 3, 100 and
// 200 with SupportState 1, every support otherwise) into objects that already
// exist, then shows the node dots and hides those of nodes fixed in rotation
// or with a single released direction.
void DrawSupports();

// Draws spring LoopK during a full redraw and in mode 100, CurrentSpring in
// mode 200 with SpringState 1, the last spring in mode 3; in every other mode
// it creates the objects of every spring 1..SpringCount and draws them.
void DrawSpring();

// Object blocks of spring k: 27 lines 27(k-1)+1..27k of linSpr and 3 shapes
// 3(k-1)+1..3k of shpSpr. Loading a loaded block or unloading a missing one
// does nothing.
void LoadSpringObjects(int k);
void UnloadSpringObjects(int k);

// Object blocks of support k: 8 lines 8(k-1)+1..8k of linSupp and the two
// roller circles 2k-1, 2k of shpRoll.
void LoadSupportObjects(int k);
void UnloadSupportObjects(int k);
