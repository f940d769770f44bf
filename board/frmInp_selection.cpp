// Area selection: the Select command, building the selection from a rubber
// band or Shift-clicks, its rectangle, its highlight, letting it go and the
// end of the selection mode.
#include <QApplication>
#include <QString>

#include <algorithm>
#include <cassert>
#include <vector>

#include "model/ModelStore.h"
#include "model/edit_modes.h"
#include "board/frmInp.h"
#include "board/selection.h"
#include "platform/board_items.h"

namespace {

constexpr int32_t White = 0xFFFFFF;

frmInp* board() { return InputBoard(); }
SelectionState& sel() { return board()->Selection; }

// True in both stages: waiting for something to be picked, and holding a selection.
bool selection_mode() { return Store.EditMode == ModeSelectWaiting || Store.EditMode == ModeSelectionHeld; }

// Discontinuities are numbered from 1, so 0 can stand for none and callers use the result directly
// as a condition.
int first_discontinuity_at(int node) {
    for (int d = 1; d <= Store.DiscontinuityCount; ++d)
        if (Store.Discontinuities[d].Node == node) return d;
    return 0;
}

// Looks through the supports until one at the node has its third restraint, the rotation, set to
// 1.
bool rotation_fixed_at(int node) {
    for (int k = 1; k <= Store.SupportCount; ++k)
        if (Store.Supports[k].Node == node && Store.Supports[k].Fix[2] == 1) return true;
    return false;
}

// Unlike first_discontinuity_at, this goes on past a discontinuity of the node that leaves the
// rotation alone, so a later one at the same node still counts.
bool rotation_released_at(int node) {
    for (int d = 1; d <= Store.DiscontinuityCount; ++d)
        if (Store.Discontinuities[d].Node == node && Store.Discontinuities[d].Release[2] == 1) return true;
    return false;
}

// UnselectedNodes has no count of its own: its length follows from SelectedNodeCount. Code that
// changes one must change the other, and the moment at which this is called decides which slot it
// names.
int unselected_count() { return Store.NodeCount - sel().SelectedNodeCount; }

// Position of node n in SelectedNodes, or 0.
int selected_position(int n) {
    SelectionState& s = sel();
    for (int k = 1; k <= s.SelectedNodeCount; ++k)
        if (s.SelectedNodes[k].Node == n) return k;
    return 0;
}

// Position of member m in SelectedElements, or 0 when it is not selected.
int selected_member_position(int m) {
    SelectionState& s = sel();
    for (int k = 1; k <= s.SelectedElementCount; ++k)
        if (s.SelectedElements[k].Element == m) return k;
    return 0;
}


// Band lines exist only between entering and leaving the selection mode, so a line that is not
// loaded is passed over.
void set_band_line(int i, double x1, double y1, double x2, double y2) {
    frmInp* b = board();
    if (b->linElPhan.isLoaded(i)) b->linElPhan[i].setLine(x1, y1, x2, y2);
}


// Sizes the lists for the largest model and empties them, clipboard included. The append functions
// below write to the next slot without checking for room, so this has to run before them.
void size_buffers() {
    SelectionState& s = sel();
    s.SelectedNodes.resize(Store.MaxNodes);
    s.ClipboardNodes.resize(Store.MaxNodes);
    s.SelectedElements.resize(Store.MaxElements);
    s.ClipboardElements.resize(Store.MaxElements);
    s.SelectedDiscontinuities.resize(Store.MaxDiscontinuities);
    s.ClipboardDiscontinuities.resize(Store.MaxDiscontinuities);
    s.MergeCandidates.resize(Store.MaxNodes);
    s.UnselectedNodes.resize(Store.MaxNodes);
    s.SelectedNodeCount = s.SelectedElementCount = s.SelectedDiscontinuityCount = 0;
    s.ClipboardNodeCount = s.ClipboardElementCount = s.ClipboardDiscontinuityCount = 0;
    s.MergeCandidateCount = 0;
    s.DiscontinuityEntry.resize(Store.MaxDiscontinuities);
    // With nothing selected every node is a candidate partner.
    ListUnselectedNodes();
    s.BuffersSized = true;
}

// Puts the whole state back to its defaults, the clipboard and SelectionReleased with it; whatever
// is still needed from it must be read before this call.
void release_buffers() {
    SelectionState& s = sel();
    s = SelectionState{};
}

// Stores the centre of the node's dot in board pixels: a dot with Left 95 and Width 10 gives X =
// 100. The dot must be loaded, and the caller makes sure that n is not yet selected.
void append_selected_node(int n) {
    SelectionState& s = sel();
    const ShapeObject& dot = board()->shpNode[n];
    SelectionNodeRecord& e = s.SelectedNodes[++s.SelectedNodeCount];
    e.Node = n;
    e.X = static_cast<float>(dot.Left() + dot.Width() / 2);
    e.Y = static_cast<float>(dot.Top() + dot.Height() / 2);
    e.Partner = 0;
}

void append_selected_member(int m) {
    SelectionState& s = sel();
    SelectionElementRecord& e = s.SelectedElements[++s.SelectedElementCount];
    e.Element = m;
    // The end nodes are copied into the entry, so the selection checks can read them without going
    // back to the model.
    e.Node[0] = Store.Elements[m].Node[0];
    e.Node[1] = Store.Elements[m].Node[1];
    e.Removed = 0;
}

// Copies the node's first discontinuity by value; a node without one adds nothing. A node
// therefore has at most one copy in the list.
void append_discontinuity_copy_of(int n) {
    SelectionState& s = sel();
    if (const int d = first_discontinuity_at(n)) s.SelectedDiscontinuities[++s.SelectedDiscontinuityCount] = Store.Discontinuities[d];
}

void remove_discontinuity_copy_of(int n) {
    SelectionState& s = sel();
    for (int k = 1; k <= s.SelectedDiscontinuityCount; ++k) {
        if (s.SelectedDiscontinuities[k].Node != n) continue;
        // Later copies move down one place, so the list keeps its order and has no gap.
        for (int j = k; j < s.SelectedDiscontinuityCount; ++j) s.SelectedDiscontinuities[j] = s.SelectedDiscontinuities[j + 1];
        --s.SelectedDiscontinuityCount;
        return;
    }
}

// Entries after the position move down by one, so a caller that walks the list while removing must
// go from the end to the start.
void remove_selected_member_at(int position) {
    SelectionState& s = sel();
    for (int j = position; j < s.SelectedElementCount; ++j) s.SelectedElements[j] = s.SelectedElements[j + 1];
    --s.SelectedElementCount;
}

void take_out_of_unselected(int n) {
    SelectionState& s = sel();
    // Taken while n still counts as unselected. After the shift the last slot holds a leftover
    // value, which falls outside the list once the selected count grows.
    const int count = unselected_count();
    for (int k = 1; k <= count; ++k) {
        if (s.UnselectedNodes[k] != n) continue;
        for (int j = k; j < count; ++j) s.UnselectedNodes[j] = s.UnselectedNodes[j + 1];
        return;
    }
}

// A node joins the selection: its entry, its discontinuity copy, and it
// leaves the partner candidates. The count of unselected nodes follows from
// the selected count, so the list shrinks before the count grows.
void select_node(int n) {
    take_out_of_unselected(n);
    append_selected_node(n);
    append_discontinuity_copy_of(n);
}

void deselect_node(int position) {
    SelectionState& s = sel();
    // The number is saved first, because the shift further down overwrites this entry.
    const int n = s.SelectedNodes[position].Node;
    // A selected member needs both ends selected, so the members at n go with it. The loop runs
    // backwards because a removal moves only the later entries, which have been looked at already.
    for (int k = s.SelectedElementCount; k >= 1; --k) {
        const SelectionElementRecord& e = s.SelectedElements[k];
        if (e.Node[0] == n || e.Node[1] == n) remove_selected_member_at(k);
    }
    for (int j = position; j < s.SelectedNodeCount; ++j) s.SelectedNodes[j] = s.SelectedNodes[j + 1];
    --s.SelectedNodeCount;
    remove_discontinuity_copy_of(n);
    // The selected count has already dropped, so unselected_count() names the new last slot. With
    // 10 nodes and 4 selected there were 6 unselected; now 3 are selected and n goes to slot 7.
    s.UnselectedNodes[unselected_count()] = n;
}

// The first node whose dot holds the point strictly inside.
int node_at_pixel(double px, double py) {
    frmInp* b = board();
    for (int n = 1; n <= Store.NodeCount; ++n) {
        if (!b->shpNode.isLoaded(n)) continue;
        const ShapeObject& dot = b->shpNode[n];
        if (dot.Left() < px && px < dot.Left() + dot.Width() && dot.Top() < py && py < dot.Top() + dot.Height())
            return n;
    }
    return 0;
}

// Switches one node in or out. On the way in it also brings the members whose other end is already
// selected; on the way out deselect_node drops the members that touch it.
void toggle_node(int n) {
    if (const int position = selected_position(n)) {
        deselect_node(position);
        return;
    }
    select_node(n);
    // Members from n to nodes already selected join it.
    for (int m = 1; m <= Store.ElementCount; ++m) {
        const ElementRecord& e = Store.Elements[m];
        if (e.Node[0] != n && e.Node[1] != n) continue;
        const int other = e.Node[0] == n ? e.Node[1] : e.Node[0];
        // Passes over a member with both ends at n, one whose far end is not selected, and one
        // already in the list, which would otherwise be entered twice.
        if (other == n || !selected_position(other) || selected_member_position(m)) continue;
        append_selected_member(m);
    }
}

// Taking a member out leaves its end nodes selected; putting one in also selects the ends that are
// missing, so no selected member has an unselected end.
void toggle_member(int m) {
    if (const int position = selected_member_position(m)) {
        remove_selected_member_at(position);
        return;
    }
    append_selected_member(m);
    for (int end = 0; end < 2; ++end) {
        const int n = Store.Elements[m].Node[end];
        // The test keeps a node that is already selected from getting a second entry.
        if (!selected_position(n)) select_node(n);
    }
}

void paint_discontinuity(int d, int32_t color) {
    frmInp* b = board();
    for (int j = DiscontinuityObjects * (d - 1) + 1; j <= DiscontinuityObjects * d; ++j) {
        if (b->linDisc.isLoaded(j)) b->linDisc[j].setBorderColor(color);
        if (b->shpDisc.isLoaded(j)) b->shpDisc[j].setFillColor(color);
    }
}

}  // namespace

void ShowSelectionLines(bool visible) {
    frmInp* b = board();
    for (int i = 1; i <= 4; ++i)
        if (b->linElPhan.isLoaded(i)) b->linElPhan[i].setVisible(visible);
}

void ListUnselectedNodes() {
    // Rebuilds the list in ascending order from SelectedNodes, so the selected entries and their
    // count must be right before the call.
    SelectionState& s = sel();
    int count = 0;
    for (int n = 1; n <= Store.NodeCount; ++n)
        if (!selected_position(n)) s.UnselectedNodes[++count] = n;
}

void EnableSelectionCommands(bool enabled) {
    // Undo and Paste are left out because they do not depend on a held selection in the same way
    // and have their own switches below.
    frmInp* b = board();
    for (const char* key : {"Cut", "Copy", "Delete", "Mirror", "Rotate"}) b->SetEditCommandEnabled(key, enabled);
}

void EnableUndo(bool enabled) { board()->SetEditCommandEnabled("Undo", enabled); }
void EnablePaste(bool enabled) { board()->SetEditCommandEnabled("Paste", enabled); }

void frmInp::mnuEditSelect_Click() {
    // An element pick in phase 2 is taken back to phase 1 and its first node forgotten, so it does
    // not hang on through the selection mode.
    if (Store.ElementPickPhase == 2) {
        Store.ElementPickPhase = 1;
        ShowPendingElement();
        Store.NewElementNode1 = 0;
    }
    // Done only on the way in from another mode: choosing Select again while already selecting
    // must not empty the clipboard lists.
    if (!selection_mode()) {
        for (int i = 1; i <= 4; ++i) linElPhan.Reload(i);
        size_buffers();
    }
    SetBoardStatus(1, "복사와 붙이기");
    SetBoardStatus(2, "선택 모드");
    SetBoardStatus(3, QString());
    if (Store.EditMode == ModeSelectionHeld) {
        // The outcome is reported in SelectionReleased, which decides whether the command goes on
        // to the waiting mode or leaves the selection held.
        ReleaseSelection();
        // Declined or refused: the selection stays held, as after Copy.
        if (Selection.SelectionReleased == VbFalse) {
            CheckSelection();
            return;
        }
    }
    Store.EditMode = ModeSelectWaiting;
    CheckSelection();
}

void CollectSelection() {
    // Turns the rubber band, given as the Selection rectangle in pixels, into the lists of nodes,
    // discontinuity copies and members, then shrinks the rectangle to the nodes found.
    SelectionState& s = sel();
    s.SelectedNodeCount = s.SelectedElementCount = s.SelectedDiscontinuityCount = 0;
    const double xmin = BoardToModelX(static_cast<float>(s.SelectionLeft));
    const double xmax = BoardToModelX(static_cast<float>(s.SelectionRight));
    // Board y grows downwards, so the bottom edge in pixels is the smaller y in the model.
    const double ymin = BoardToModelY(static_cast<float>(s.SelectionBottom));
    const double ymax = BoardToModelY(static_cast<float>(s.SelectionTop));
    if (Store.NodeCount == 0) return;

    // One pass puts each node in exactly one of the two lists, so the unselected part ends up with
    // NodeCount minus SelectedNodeCount entries. A node exactly on the band's edge stays out.
    int unselected = 0;
    for (int n = 1; n <= Store.NodeCount; ++n) {
        const NodeRecord& r = Store.Nodes[n];
        if (xmin < r.Coord[0] && r.Coord[0] < xmax && ymin < r.Coord[1] && r.Coord[1] < ymax) append_selected_node(n);
        else s.UnselectedNodes[++unselected] = n;
    }
    // With no node inside the band this hides the lines and goes back to the waiting mode, so the
    // empty case below has only Undo left to deal with.
    FitSelectionRectangle();
    if (s.SelectedNodeCount == 0) {
        EnableUndo(false);
        return;
    }
    for (int k = 1; k <= s.SelectedNodeCount; ++k) append_discontinuity_copy_of(s.SelectedNodes[k].Node);
    // Runs once the node list is complete, since it looks up the far end there. Matching on the
    // first end alone finds a member once: member 2-5 is added at node 2 and not again at node 5.
    for (int k = 1; k <= s.SelectedNodeCount; ++k) {
        const int n = s.SelectedNodes[k].Node;
        for (int m = 1; m <= Store.ElementCount; ++m)
            if (Store.Elements[m].Node[0] == n && selected_position(Store.Elements[m].Node[1])) append_selected_member(m);
    }
    // Needs the three lists finished, because it colours what they hold.
    HighlightSelection(0);
    EnableUndo(false);
    EnableSelectionCommands(true);
    Store.EditMode = ModeSelectionHeld;
    SetBoardStatus(2, "편집 모드");
    SetBoardStatus(3, "선택 완료");
}

// Sets the rectangle and its centre from the selected nodes. An empty selection instead hides the
// lines, disables the edit commands and returns to the waiting mode, which is how toggling off the
// last node ends a held selection.
void FitSelectionRectangle() {
    SelectionState& s = sel();
    if (s.SelectedNodeCount == 0) {
        ShowSelectionLines(false);
        SetBoardStatus(2, "선택 모드");
        SetBoardStatus(3, QString());
        EnableSelectionCommands(false);
        Store.EditMode = ModeSelectWaiting;
        return;
    }
    // The entries hold dot centres, so the template dot's half size is added on each side. Centres
    // at X 100 and 200 with a dot 10 wide give 95 to 205 and a centre of 150.
    const ShapeObject& dot = board()->shpNode.tmpl();
    const double w = dot.Width(), h = dot.Height();
    double left = s.SelectedNodes[1].X, right = left, top = s.SelectedNodes[1].Y, bottom = top;
    for (int k = 2; k <= s.SelectedNodeCount; ++k) {
        left = std::min<double>(left, s.SelectedNodes[k].X);
        right = std::max<double>(right, s.SelectedNodes[k].X);
        top = std::min<double>(top, s.SelectedNodes[k].Y);
        bottom = std::max<double>(bottom, s.SelectedNodes[k].Y);
    }
    s.SelectionLeft = left - w / 2;
    s.SelectionRight = right + w / 2;
    s.SelectionTop = top - h / 2;
    s.SelectionBottom = bottom + h / 2;
    s.SelectionCentreX = (s.SelectionLeft + s.SelectionRight) / 2;
    s.SelectionCentreY = (s.SelectionTop + s.SelectionBottom) / 2;
    // The centre also becomes the last press position, replacing the point where the mouse went
    // down.
    board()->Drag.LastPressX = s.SelectionCentreX;
    board()->Drag.LastPressY = s.SelectionCentreY;
    PlaceSelectionLines(s.SelectionLeft, s.SelectionTop, s.SelectionRight, s.SelectionBottom);
}

// The lines are numbered 1 top, 2 left, 3 bottom, 4 right.
void PlaceSelectionLines(double left, double top, double right, double bottom) {
    set_band_line(1, left, top, right, top);
    set_band_line(2, left, top, left, bottom);
    set_band_line(3, left, bottom, right, bottom);
    set_band_line(4, right, top, right, bottom);
}

void StartShiftSelection() {
    SelectionState& s = sel();
    const BoardPicture* picture = board()->picInput;
    // The four lines start collapsed on the current point; ToggleSelectionAt then fits them to the
    // picked nodes or hides them again.
    for (int i = 1; i <= 4; ++i) set_band_line(i, picture->CurrentX, picture->CurrentY, picture->CurrentX, picture->CurrentY);
    ShowSelectionLines(true);
    s.SelectedNodeCount = s.SelectedElementCount = s.SelectedDiscontinuityCount = 0;
    // Partners are searched among these, so every node must be listed.
    ListUnselectedNodes();
    // Set before the toggle, because a click that hits nothing makes FitSelectionRectangle put the
    // mode back to waiting and disable the commands. In the other order an empty selection would
    // count as held.
    Store.EditMode = ModeSelectionHeld;
    SetBoardStatus(2, "편집 모드");
    SetBoardStatus(3, QString());
    EnableUndo(false);
    EnableSelectionCommands(true);
    ToggleSelectionAt();
}

void ToggleSelectionAt() {
    HighlightSelection(1);
    const BoardPicture* picture = board()->picInput;
    if (const int n = node_at_pixel(picture->CurrentX, picture->CurrentY)) {
        toggle_node(n);
    } else {
        const MemberAtClick found = FindElementAtPointer();
        if (found.found == MemberFound::Hit && found.member > 0) toggle_member(found.member);
    }
    HighlightSelection(0);
    FitSelectionRectangle();
}

void HighlightSelection(int flag) {
    SelectionState& s = sel();
    frmInp* b = board();
    const bool on = flag == 0;
    const int32_t nodeColor = on ? Store.SelectedNodeColor : Store.Current.NodeColor;
    for (int k = 1; k <= s.SelectedNodeCount; ++k) {
        const int n = s.SelectedNodes[k].Node;
        if (!b->shpNode.isLoaded(n)) continue;
        ShapeObject& dot = b->shpNode[n];
        // A support that fixes rotation hides the dot: a selection shows it.
        if (rotation_fixed_at(n)) dot.setVisible(on);
        dot.setFillColor(nodeColor);
    }
    const int32_t memberColor = on ? Store.SelectedElementColor : Store.Current.ElementColor;
    for (int k = 1; k <= s.SelectedElementCount; ++k) {
        const int m = s.SelectedElements[k].Element;
        if (b->linElem.isLoaded(m)) b->linElem[m].setBorderColor(memberColor);
    }
    for (int k = 1; k <= s.SelectedDiscontinuityCount; ++k) {
        const int n = s.SelectedDiscontinuities[k].Node;
        const int d = first_discontinuity_at(n);
        if (d == 0) continue;
        if (on) {
            paint_discontinuity(d, Store.SelectedNodeColor);
            continue;
        }
        // Only a released rotation shows as a white dot.
        if (b->shpNode.isLoaded(n)) b->shpNode[n].setFillColor(rotation_released_at(n) ? White : Store.Current.NodeColor);
        paint_discontinuity(d, Store.Current.DiscontinuityColor);
    }
}

void EndSelectMode() {
    // Outside the selection mode this does nothing, so callers such as the zoom can call it in
    // whatever mode the board is.
    if (!selection_mode()) return;
    frmInp* b = board();
    {
        WaitCursor wait;
        if (Store.EditMode == ModeSelectionHeld) {
            ReleaseSelection();
            // The mode ends even when the release was declined, so the highlight comes off here.
            // This must happen before release_buffers, which empties the lists it walks and resets
            // SelectionReleased.
            if (b->Selection.SelectionReleased == VbFalse) HighlightSelection(1);
        }
        for (int i = 1; i <= 4; ++i) b->linElPhan.Unload(i);
        release_buffers();
        for (const char* key : {"Undo", "Cut", "Copy", "Delete", "Paste", "Mirror", "Rotate"})
            b->SetEditCommandEnabled(key, false);
        for (int panel = 1; panel <= 3; ++panel) SetBoardStatus(panel, QString());
    }
    Store.EditMode = ModeIdle;
}

bool SelectionConsistent(QString* fault) {
    // Checks that the selected and unselected lists together hold each node once and that both
    // ends of each selected member are selected. The first mismatch is described in fault, which
    // may be null.
    const SelectionState& s = sel();
    auto fail = [fault](const QString& what) {
        if (fault) *fault = what;
        return false;
    };
    if (!s.BuffersSized) return true;
    // After a join the lists keep what it joined, with the numbers the
    // nodes had, until Undo reads them or a new selection replaces them.
    if (Store.EditMode == ModeSelectWaiting && s.SelectionMerged == VbTrue) return true;
    const int nodes = Store.NodeCount;
    const int unselected = nodes - s.SelectedNodeCount;
    if (unselected < 0) return fail("more nodes selected than exist");
    std::vector<int> seen(static_cast<size_t>(nodes) + 1, 0);
    // Rejects a number out of range or seen before. The two lists together have as many entries as
    // there are nodes, so if each passes, no node is missing: with 5 nodes, 2 selected and 3
    // unselected distinct numbers must be 1 to 5.
    auto count = [&](int n) {
        if (n < 1 || n > nodes) return false;
        return ++seen[static_cast<size_t>(n)] == 1;
    };
    for (int k = 1; k <= s.SelectedNodeCount; ++k)
        if (!count(s.SelectedNodes[k].Node)) return fail(QString("selected node %1").arg(s.SelectedNodes[k].Node));
    for (int k = 1; k <= unselected; ++k)
        if (!count(s.UnselectedNodes[k])) return fail(QString("unselected node %1").arg(s.UnselectedNodes[k]));
    for (int k = 1; k <= s.SelectedElementCount; ++k) {
        const SelectionElementRecord& e = s.SelectedElements[k];
        bool ends = true;
        for (int end = 0; end < 2; ++end) {
            bool found = false;
            for (int j = 1; j <= s.SelectedNodeCount; ++j) found = found || s.SelectedNodes[j].Node == e.Node[end];
            ends = ends && found;
        }
        if (!ends) return fail(QString("member %1 with an unselected end").arg(e.Element));
    }
    return true;
}

// Does its work in debug builds only; with NDEBUG defined the body is empty. A mismatch there ends
// the program through qFatal.
void CheckSelection() {
#ifndef NDEBUG
    if (!selection_mode()) return;
    QString fault;
    const bool ok = SelectionConsistent(&fault);
    if (!ok) qFatal("selection out of step: %s", qPrintable(fault));
#endif
}
