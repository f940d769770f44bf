// What the dialogs learn of the current node's items, and the refresh of the
// element information (a stand-in until that dialog is built).
#pragma once

// Refreshes the element information dialog; nothing to refresh yet.
void ShowElementInfo();

// Finds, for CurrentNode, its support, spring, joint load, settlement and
// discontinuity: the NodeHas... flags, the Current... indices (the record, or
// count + 1) and the drawer requests SupportState, SpringState and
// JointLoadState (1 when the node has the item, else 0).
void ShowNodeInfo();
