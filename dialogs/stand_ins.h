// Procedures the dialogs call whose real versions belong to windows and
// drawers that are not built yet. Each stand-in does the least its callers
// rely on.
#pragma once

// Refreshes the element information dialog; nothing to refresh yet.
void ShowElementInfo();

// Finds, for CurrentNode, its support, spring, joint load, settlement and
// discontinuity: the NodeHas... flags, the Current... indices (the record, or
// count + 1) and the drawer requests SupportState, SpringState and
// JointLoadState (1 when the node has the item, else 0).
void ShowNodeInfo();
