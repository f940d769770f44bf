// The area selection of the input board: the selected nodes, members and
// discontinuities, the partner candidates, the clipboard and the rectangle,
// and the drag state of the picture. The buffers exist from the Select
// command until EndSelectMode; the board owns them.
#pragma once

#include <QApplication>
#include <QString>

#include <cstdint>

#include "model/Array1.h"
#include "model/ModelStore.h"
#include "varkel/records.h"

// A selected node: its number, the centre of its dot (board px) and the
// unselected node it lies on (0 when none).
struct SelectionNodeRecord {
    int32_t Node = 0;
    float X = 0, Y = 0;
    int32_t Partner = 0;
};

// A selected member with its two end nodes; Removed names the member it
// duplicated after a join (0 when none).
struct SelectionElementRecord {
    int32_t Element = 0;
    int32_t Node[2] = {0, 0};
    int32_t Removed = 0;
};

struct SelectionState {
    Array1<SelectionNodeRecord> SelectedNodes;
    Array1<SelectionElementRecord> SelectedElements;
    Array1<varkel::DiscontinuityRecord> SelectedDiscontinuities;
    int32_t SelectedNodeCount = 0, SelectedElementCount = 0, SelectedDiscontinuityCount = 0;
    // The nodes outside the selection, 1..NodeCount - SelectedNodeCount.
    Array1<int32_t> UnselectedNodes;
    Array1<int32_t> MergeCandidates;
    int32_t MergeCandidateCount = 0;

    Array1<SelectionNodeRecord> ClipboardNodes;
    Array1<SelectionElementRecord> ClipboardElements;
    Array1<varkel::DiscontinuityRecord> ClipboardDiscontinuities;
    int32_t ClipboardNodeCount = 0, ClipboardElementCount = 0, ClipboardDiscontinuityCount = 0;
    double ClipboardLeft = 0, ClipboardTop = 0, ClipboardRight = 0, ClipboardBottom = 0;
    double ClipboardCentreX = 0, ClipboardCentreY = 0;
    int32_t ClipboardFull = VbFalse;

    // Board px; during a selection drag the centre holds the press point.
    double SelectionLeft = 0, SelectionTop = 0, SelectionRight = 0, SelectionBottom = 0;
    double SelectionCentreX = 0, SelectionCentreY = 0;

    int32_t SelectionReleased = VbFalse, SelectionMerged = VbFalse;
    // The node entry of each discontinuity copy, fixed when a join starts:
    // the join renumbers nodes, so a number can come to name another node.
    Array1<int32_t> DiscontinuityEntry;
    bool BuffersSized = false;
};

// The drag of a press on the picture.
struct DragState {
    int32_t DragActive = 0;
    int32_t MovingNode = 0;
    // Which end (1 or 2) of each member in NodeElements lies on MovingNode.
    Array1<int32_t> NodeElementEnds;
    double DragStartX = 0, DragStartY = 0;
    // The snapped point of the last press: the paste target.
    double LastPressX = 0, LastPressY = 0;
    // ModelDirty before the press of a node move, for a refused drop.
    int16_t DirtyBeforeMove = VbFalse;
    // The nodes' bounds (model units) of a whole move, from press to release.
    double BoxMinX = 0, BoxMaxX = 0, BoxMinY = 0, BoxMaxY = 0;
};

// The hourglass pointer while a command works.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// area selection
void CollectSelection();
void FitSelectionRectangle();
// The four rubber-band lines on a rectangle: top, left, bottom, right edge.
void PlaceSelectionLines(double left, double top, double right, double bottom);
void ToggleSelectionAt();
// The Shift-click in mode 300: a fresh selection starting at the point.
void StartShiftSelection();
// flag 0 paints the selection in the highlight colours, 1 gives it back its
// normal colours.
void HighlightSelection(int flag);
void ReleaseSelection();
// A new last member between the entry's two nodes, of the structure kind with
// material 1 (the copied member's own type and material are not kept); the
// entry takes its number. The edit mode must be the add-member mode.
void AddSelectedMember(SelectionElementRecord& e);
void ShowSelectionLines(bool visible);
// UnselectedNodes = the nodes outside the selection, ascending.
void ListUnselectedNodes();
// The selection commands (Cut, Copy, Delete, Mirror, Rotate) and Undo and
// Paste, each menu item with its tool-box key.
void EnableSelectionCommands(bool enabled);
void EnableUndo(bool enabled);
void EnablePaste(bool enabled);
// Every node is once either selected or unselected, and each selected member
// has both ends selected. `fault` says what is not so.
bool SelectionConsistent(QString* fault = nullptr);
// Checks SelectionConsistent in debug builds while a selection mode is on.
void CheckSelection();

// dragging
void PrepareNodeMove();
