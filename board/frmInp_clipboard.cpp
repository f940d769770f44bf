// The board's own clipboard: Copy, Cut, Delete and Paste of a held
// selection. A paste lands with its centre on the last press and stays
// selected, so that it can be moved before it is let go.
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include "board/board_symbols.h"
#include "board/frmInp.h"
#include "board/removals.h"
#include "board/selection.h"
#include "model/ModelStore.h"
#include "model/edit_modes.h"
#include "platform/msgbox.h"

namespace {


// Copies slots 1..count only. Later slots of the target keep old entries, so the matching count
// has to be copied along with the list.
template <typename T>
void copy_entries(const Array1<T>& from, Array1<T>& to, int count) {
    for (int k = 1; k <= count; ++k) to[k] = from[k];
}

// Lists, counts, rectangle and centre are taken over together, because a paste works out its shift
// from the rectangle and centre and applies it to the listed nodes. An earlier clipboard is
// overwritten.
void fill_clipboard(SelectionState& s) {
    copy_entries(s.SelectedNodes, s.ClipboardNodes, s.SelectedNodeCount);
    copy_entries(s.SelectedElements, s.ClipboardElements, s.SelectedElementCount);
    copy_entries(s.SelectedDiscontinuities, s.ClipboardDiscontinuities, s.SelectedDiscontinuityCount);
    s.ClipboardNodeCount = s.SelectedNodeCount;
    s.ClipboardElementCount = s.SelectedElementCount;
    s.ClipboardDiscontinuityCount = s.SelectedDiscontinuityCount;
    s.ClipboardLeft = s.SelectionLeft;
    s.ClipboardTop = s.SelectionTop;
    s.ClipboardRight = s.SelectionRight;
    s.ClipboardBottom = s.SelectionBottom;
    s.ClipboardCentreX = s.SelectionCentreX;
    s.ClipboardCentreY = s.SelectionCentreY;
}

// The selected nodes go from the highest number down (the selection order
// is the clicking order), so the numbers still to go stay valid.
void delete_selected_nodes(SelectionState& s) {
    ShowSelectionLines(false);
    // The mode stays at ModeRemoveNode on return; Cut and Delete set ModeSelectWaiting afterwards.
    Store.EditMode = ModeRemoveNode;
    std::vector<int> numbers;
    for (int k = 1; k <= s.SelectedNodeCount; ++k) numbers.push_back(s.SelectedNodes[k].Node);
    // Nodes clicked in the order 2, 5, 3 are deleted as 5, 3, 2. If 2 went first, the old node 5
    // would no longer be number 5 when its turn came.
    std::sort(numbers.begin(), numbers.end(), std::greater<>());
    for (int n : numbers) {
        Store.CurrentNode = n;
        Store.NodeElementCount = 0;
        DeleteNode();
    }
}

// Nothing is held after Cut and Delete: every node is a partner candidate.
void empty_selection(SelectionState& s) {
    s.SelectedNodeCount = s.SelectedElementCount = s.SelectedDiscontinuityCount = 0;
    ListUnselectedNodes();
}

// All three totals are tested before the paste writes anything, so it happens whole or not at all.
// Filling a list exactly is allowed: with a limit of 100 and 95 nodes, 5 more pass and 6 are
// refused. Only the first total that is over gets a message.
bool paste_refused(const SelectionState& s) {
    struct Check {
        bool over;
        const char* prompt;
    };
    // Nodes are held to the board's own node limit as well, so that none
    // is refused part-way.
    const Check checks[] = {
        {Store.NodeCount + s.ClipboardNodeCount > std::min(BoardNodeLimit, Store.MaxNodes),
         "붙이기를 하면 절점의 갯수가 기본설정값을 초과합니다."},
        {Store.ElementCount + s.ClipboardElementCount > Store.MaxElements,
         "붙이기를 하면 부재의 갯수가 기본설정값을 초과합니다."},
        {Store.DiscontinuityCount + s.ClipboardDiscontinuityCount > Store.MaxDiscontinuities,
         "붙이기를 하면 불연속의 갯수가 기본설정값을 초과합니다."},
    };
    for (const Check& c : checks) {
        if (!c.over) continue;
        Beep();
        Store.MsgAnswer = MsgBox(c.prompt, 16, "Warning!");
        return true;
    }
    return false;
}

// The clipboard rectangle over the last press, kept on the picture; returns
// the shift from the copied positions.
void place_paste(SelectionState& s, DragState& d, double width, double height, double& dx, double& dy) {
    // Example for x: a copied rectangle from 100 to 300 with centre 200, pasted at a press of 50,
    // would run from -50 to 150. The shift of 50 moves it to 0..200, LastPressX becomes 100 and dx
    // is -100.
    double left = s.ClipboardLeft + d.LastPressX - s.ClipboardCentreX;
    double right = s.ClipboardRight + d.LastPressX - s.ClipboardCentreX;
    double top = s.ClipboardTop + d.LastPressY - s.ClipboardCentreY;
    double bottom = s.ClipboardBottom + d.LastPressY - s.ClipboardCentreY;
    double shiftX = 0, shiftY = 0;
    if (right > width) shiftX = width - right;
    else if (left < 0) shiftX = -left;
    if (bottom > height) shiftY = height - bottom;
    else if (top < 0) shiftY = -top;
    // The press point moves along with the rectangle, so it stays on the centre and dx and dy
    // already contain the correction.
    d.LastPressX += shiftX;
    d.LastPressY += shiftY;
    s.SelectionLeft = left + shiftX;
    s.SelectionRight = right + shiftX;
    s.SelectionTop = top + shiftY;
    s.SelectionBottom = bottom + shiftY;
    dx = d.LastPressX - s.ClipboardCentreX;
    dy = d.LastPressY - s.ClipboardCentreY;
}

// Each copied node number maps to its copy's number; every reference is
// translated once, through the map, never entry by entry in place.
void paste_nodes(SelectionState& s, double dx, double dy) {
    Store.EditMode = ModeAddNode;
    std::vector<std::pair<int, int>> renamed;
    // The map is built before any node is added, since both the old numbers and NodeCount change
    // in the last loop. Example: cutting nodes 4 and 11 out of 12 leaves 10, so 4 maps to 11 and
    // 11 to 12.
    for (int k = 1; k <= s.SelectedNodeCount; ++k)
        renamed.emplace_back(s.SelectedNodes[k].Node, Store.NodeCount + k);
    auto translate = [&renamed](int32_t& n) {
        for (const auto& [from, to] : renamed)
            if (n == from) {
                n = to;
                // The search stops at the first match. In the example above, a reference to 4
                // becomes 11 and must not go on to become 12.
                return;
            }
    };
    for (int k = 1; k <= s.SelectedElementCount; ++k) {
        translate(s.SelectedElements[k].Node[0]);
        translate(s.SelectedElements[k].Node[1]);
    }
    for (int k = 1; k <= s.SelectedDiscontinuityCount; ++k) translate(s.SelectedDiscontinuities[k].Node);
    for (int k = 1; k <= s.SelectedNodeCount; ++k) {
        SelectionNodeRecord& e = s.SelectedNodes[k];
        // NodeCount grows by one each round, so these numbers are the ones the map promised. That
        // holds only while the order of the list is unchanged.
        e.Node = Store.NodeCount + 1;
        e.Partner = 0;
        e.X = static_cast<float>(e.X + dx);
        e.Y = static_cast<float>(e.Y + dy);
        // The entries hold board positions, while the click point is in model coordinates.
        // PlaceNewNode follows the same steps as for a clicked node, so ClickX and ClickY are
        // overwritten by a paste.
        Store.ClickX = BoardToModelX(e.X);
        Store.ClickY = BoardToModelY(e.Y);
        Store.NodeCount += 1;
        PlaceNewNode();
    }
}

// Runs after paste_nodes, because the entries must already name the new nodes and those nodes must
// exist.
void paste_members(SelectionState& s) {
    Store.EditMode = ModeAddElement;
    for (int k = 1; k <= s.SelectedElementCount; ++k) {
        s.SelectedElements[k].Removed = 0;
        AddSelectedMember(s.SelectedElements[k]);
    }
}

void paste_discontinuities(SelectionState& s) {
    for (int k = 1; k <= s.SelectedDiscontinuityCount; ++k) {
        // The count is raised first and the entry goes into that new last slot, which is the one
        // drawn next. Its node number was translated in paste_nodes.
        Store.Discontinuities[++Store.DiscontinuityCount] = s.SelectedDiscontinuities[k];
        DrawLastDiscontinuity();
    }
}

}  // namespace

// Appends a member between the entry's two nodes and writes its number back into the entry, so the
// selection points at the new member. Material 1 and the current StructureKind are used, whatever
// a copied member had. No limit is tested here; the caller has to make sure there is room.
void AddSelectedMember(SelectionElementRecord& e) {
    const MaterialRecord& m1 = Store.Materials[1];
    const int m = ++Store.ElementCount;
    e.Element = m;
    ElementRecord& r = Store.Elements[m];
    r.Node[0] = e.Node[0];
    r.Node[1] = e.Node[1];
    r.Material = 1;
    r.ElementType = Store.StructureKind;
    Store.ElemEA[m] = m1.EA;
    Store.ElemEI[m] = m1.EI;
    Store.ElemArea[m] = m1.Area;
    Store.ElemWeight[m] = m1.WeightPerArea;
    PlaceNewElement();
}

// The clipboard is filled before ReleaseSelection lets the selection go. The status texts appear
// only if the selection was really released.
void frmInp::mnuEditCopy_Click() {
    SelectionState& s = Selection;
    {
        WaitCursor wait;
        fill_clipboard(s);
        s.ClipboardFull = VbTrue;
        EnablePaste(true);
        ReleaseSelection();
    }
    if (s.SelectionReleased == VbTrue) {
        SetBoardStatus(2, "선택 모드");
        SetBoardStatus(3, "복사 완료");
    }
    CheckSelection();
}

// The clipboard is not touched, so something copied earlier can still be pasted.
void frmInp::mnuEditDelete_Click() {
    SelectionState& s = Selection;
    {
        WaitCursor wait;
        delete_selected_nodes(s);
        Store.ModelDirty = VbTrue;
        Store.EditMode = ModeSelectWaiting;
        empty_selection(s);
    }
    SetBoardStatus(2, "선택 모드");
    SetBoardStatus(3, "지우기 완료");
    EnableSelectionCommands(false);
    CheckSelection();
}

void frmInp::mnuEditCut_Click() {
    SelectionState& s = Selection;
    {
        WaitCursor wait;
        delete_selected_nodes(s);
        Store.ModelDirty = VbTrue;
        Store.EditMode = ModeSelectWaiting;
        // The entries keep the numbers the nodes had before they went.
        fill_clipboard(s);
        // The selection is emptied only after fill_clipboard, which takes its counts from it.
        empty_selection(s);
    }
    SetBoardStatus(2, "선택 모드");
    SetBoardStatus(3, "자르기 완료");
    EnableSelectionCommands(false);
    EnablePaste(true);
    s.ClipboardFull = VbTrue;
    CheckSelection();
}

void frmInp::mnuEditPaste_Click() {
    SelectionState& s = Selection;
    // A paste overwrites the selection lists, so it does nothing while a selection is held.
    if (Store.EditMode == ModeSelectionHeld) return;
    if (paste_refused(s)) return;
    {
        WaitCursor wait;
        // The paste works on copies in the selection lists. Renumbering and shifting leave the
        // clipboard as it was, so it can be pasted again.
        copy_entries(s.ClipboardNodes, s.SelectedNodes, s.ClipboardNodeCount);
        copy_entries(s.ClipboardElements, s.SelectedElements, s.ClipboardElementCount);
        copy_entries(s.ClipboardDiscontinuities, s.SelectedDiscontinuities, s.ClipboardDiscontinuityCount);
        s.SelectedNodeCount = s.ClipboardNodeCount;
        s.SelectedElementCount = s.ClipboardElementCount;
        s.SelectedDiscontinuityCount = s.ClipboardDiscontinuityCount;
        double dx = 0, dy = 0;
        // The order is fixed: the shift is needed for the nodes, and the nodes and their new
        // numbers for the members and discontinuities.
        place_paste(s, Drag, ScaleWidth(), ScaleHeight(), dx, dy);
        paste_nodes(s, dx, dy);
        paste_members(s);
        paste_discontinuities(s);
        HighlightSelection(0);
        // Set after the paste steps, which switch the mode to adding nodes and then members.
        Store.EditMode = ModeSelectionHeld;
        PlaceSelectionLines(s.SelectionLeft, s.SelectionTop, s.SelectionRight, s.SelectionBottom);
        ShowSelectionLines(true);
        // The centre is taken anew from the moved rectangle, so a later copy of this selection
        // starts from its present place.
        s.SelectionCentreX = (s.SelectionLeft + s.SelectionRight) / 2;
        s.SelectionCentreY = (s.SelectionTop + s.SelectionBottom) / 2;
    }
    SetBoardStatus(2, "편집 모드");
    SetBoardStatus(3, "붙이기 완료");
    EnableUndo(false);
    EnableSelectionCommands(true);
    // Comes after the paste, when the new nodes exist and are listed as selected.
    ListUnselectedNodes();
    Store.ModelDirty = VbTrue;
    CheckSelection();
}
