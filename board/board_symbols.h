// Drawers of the load and discontinuity symbols on the input board. They take
// no arguments and act on the model store and the board's object arrays.
#pragma once

// Joint loads: frmInp::linLoad (8 per load) and shpMnt (1 per load).
void DrawJointLoads();
// Member load LoopK during a full redraw; outside it and the edit modes it
// creates and draws the objects of every member load: linElemLd (17 per
// load) and shpElMnt (1 per load).
void DrawElementLoad();
// Discontinuities: lblFDisc (1), linDisc (2) and shpDisc (2) per record.
void DrawDiscontinuities();
// Creates and draws the objects of the last discontinuity record.
void DrawLastDiscontinuity();
