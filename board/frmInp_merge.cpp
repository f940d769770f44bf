// Letting go of a held selection: selected nodes lying on unselected ones are
// joined to them after a question, members that became duplicates go, and
// one Undo brings back what the join removed.
#include <QString>

#include <algorithm>
#include <cmath>
#include <string>

#include "board/board_symbols.h"
#include "board/frmInp.h"
#include "board/removals.h"
#include "board/selection.h"
#include "model/ModelStore.h"
#include "model/edit_modes.h"
#include "platform/msgbox.h"

namespace {

constexpr char CR = '\r';
// Dot positions come from the model's rounding: offsets this close agree.
constexpr double OffsetTolerance = 0.01;

frmInp* board() { return InputBoard(); }
// Returns a reference, so changes made through it go straight into the board's own selection
// state.
SelectionState& sel() { return board()->Selection; }

// Falls back to the template when dot n is not loaded; size and position are then the template's.
const ShapeObject& dot(int n) {
    frmInp* b = board();
    return b->shpNode.isLoaded(n) ? b->shpNode[n] : b->shpNode.tmpl();
}

// MergeCandidates holds positions in SelectedNodes, not node numbers, so the partner is reached in
// two steps.
bool already_partner(int u) {
    const SelectionState& s = sel();
    for (int k = 1; k <= s.MergeCandidateCount; ++k)
        if (s.SelectedNodes[s.MergeCandidates[k]].Partner == u) return true;
    return false;
}

// Step 2: the first unselected node under each selected dot. An unselected
// node takes one partner only: two selected nodes on one place would
// otherwise both be joined to it.
void find_pairs() {
    SelectionState& s = sel();
    // Must be 0 before the search, because already_partner looks through the candidates found so
    // far and would see those of an earlier release.
    s.MergeCandidateCount = 0;
    const int unselected = Store.NodeCount - s.SelectedNodeCount;
    for (int k = 1; k <= s.SelectedNodeCount; ++k) {
        SelectionNodeRecord& e = s.SelectedNodes[k];
        e.Partner = 0;
        const ShapeObject& a = dot(e.Node);
        for (int j = 1; j <= unselected; ++j) {
            const int u = s.UnselectedNodes[j];
            const ShapeObject& b = dot(u);
            // Dots pair when they overlap in both directions. With a width of 8, Left values 100
            // and 107 differ by 7 and overlap; 100 and 108 do not.
            if (std::fabs(a.Left() - b.Left()) >= b.Width() || std::fabs(a.Top() - b.Top()) >= b.Height()) continue;
            if (already_partner(u)) continue;
            e.Partner = u;
            // The position k is stored rather than the node number, and the search stops at the
            // first free partner.
            s.MergeCandidates[++s.MergeCandidateCount] = k;
            break;
        }
    }
}

// Selected dot minus partner dot, in board units.
struct Offset {
    double dx = 0, dy = 0;
};

// Meant for paired positions only: with Partner 0 there would be no dot to measure against.
Offset offset_of(int position) {
    const SelectionNodeRecord& e = sel().SelectedNodes[position];
    const ShapeObject& a = dot(e.Node);
    const ShapeObject& b = dot(e.Partner);
    return {a.Left() - b.Left(), a.Top() - b.Top()};
}

bool offsets_agree(const Offset& reference) {
    const SelectionState& s = sel();
    // Starts at 2 because candidate 1 supplied the reference; a single pair therefore agrees at
    // once. Against a dx of 3, 3.005 passes and 3.02 fails.
    for (int k = 2; k <= s.MergeCandidateCount; ++k) {
        const Offset o = offset_of(s.MergeCandidates[k]);
        if (std::fabs(o.dx - reference.dx) > OffsetTolerance || std::fabs(o.dy - reference.dy) > OffsetTolerance)
            return false;
    }
    return true;
}

void tie_discontinuities_to_entries() {
    SelectionState& s = sel();
    for (int k = 1; k <= s.SelectedDiscontinuityCount; ++k) {
        // 0 marks a discontinuity whose node is not in the selection. Undo uses the stored
        // position to find the node again after its number has changed.
        s.DiscontinuityEntry[k] = 0;
        for (int j = 1; j <= s.SelectedNodeCount; ++j)
            if (s.SelectedNodes[j].Node == s.SelectedDiscontinuities[k].Node) s.DiscontinuityEntry[k] = j;
    }
}

// After node v went, every number above it in the selection lists drops by
// one; `unselected` is the length the partner list had when the join began.
void renumber_nodes_above(int v, int unselected) {
    SelectionState& s = sel();
    // With v = 5, node 7 becomes 6 while 3 and 5 stay. A Partner of 0 also stays 0, so unpaired
    // entries keep their mark.
    auto drop = [v](int32_t& n) {
        if (n > v) --n;
    };
    for (int k = 1; k <= s.SelectedNodeCount; ++k) {
        drop(s.SelectedNodes[k].Node);
        drop(s.SelectedNodes[k].Partner);
    }
    for (int k = 1; k <= s.SelectedElementCount; ++k) {
        drop(s.SelectedElements[k].Node[0]);
        drop(s.SelectedElements[k].Node[1]);
    }
    for (int k = 1; k <= s.SelectedDiscontinuityCount; ++k) drop(s.SelectedDiscontinuities[k].Node);
    for (int k = 1; k <= unselected; ++k) drop(s.UnselectedNodes[k]);
}

// The node deletion took the members still at the node (NodeElements, old
// numbers): the selected members above them move down as the model's did.
void renumber_members_after_deletion() {
    SelectionState& s = sel();
    for (int k = 1; k <= s.SelectedElementCount; ++k) {
        int32_t& m = s.SelectedElements[k].Element;
        int below = 0;
        // Counts the deleted members below m: if 2 and 6 went, member 7 becomes 5 and member 4
        // becomes 3.
        for (int i = 1; i <= Store.NodeElementCount; ++i) below += Store.NodeElements[i] < m ? 1 : 0;
        m -= below;
    }
}

void join_node(int position, const Offset& o, int unselected) {
    SelectionState& s = sel();
    SelectionNodeRecord& e = s.SelectedNodes[position];
    NodeRecord& node = Store.Nodes[e.Node];
    // Applies to unpaired nodes as well, so the whole selection shifts by one offset and keeps its
    // shape: a recorded X of 120 with dx = 3 goes to 117. The recorded X and Y are not changed,
    // and Undo depends on them.
    node.Coord[0] = BoardToModelX(static_cast<float>(e.X - o.dx));
    node.Coord[1] = BoardToModelY(static_cast<float>(e.Y - o.dy));
    if (e.Partner == 0) return;
    const int v = e.Node, p = e.Partner;
    // Member ends must leave v before DeleteNode runs, or the deletion would take these members
    // along with the node. The selection record and the model are changed together to stay in
    // step.
    for (int k = 1; k <= s.SelectedElementCount; ++k) {
        SelectionElementRecord& m = s.SelectedElements[k];
        for (int end = 0; end < 2; ++end) {
            if (m.Node[end] != v) continue;
            m.Node[end] = p;
            Store.Elements[m.Element].Node[end] = p;
        }
    }
    Store.CurrentNode = v;
    // Cleared so that renumber_members_after_deletion does not count members listed by an earlier
    // operation.
    Store.NodeElementCount = 0;
    DeleteNode();
    renumber_members_after_deletion();
    renumber_nodes_above(v, unselected);
}

// Direction does not matter: a member from 1 to 2 equals one from 2 to 1.
bool same_ends(int a, int b) {
    const ElementRecord& x = Store.Elements[a];
    const ElementRecord& y = Store.Elements[b];
    return (x.Node[0] == y.Node[0] && x.Node[1] == y.Node[1]) || (x.Node[0] == y.Node[1] && x.Node[1] == y.Node[0]);
}

// Selected members joining the same two nodes as another member go. A
// removal below the member under test moves it down one place.
void remove_duplicates() {
    SelectionState& s = sel();
    Store.EditMode = ModeRemoveElement;
    for (int i = 1; i <= Store.ElementCount; ++i) {
        for (int k = 1; k <= s.SelectedElementCount; ++k) {
            SelectionElementRecord& e = s.SelectedElements[k];
            const int m = e.Element;
            // Skips members already removed, the member compared with itself and pairs with
            // different ends.
            if (e.Removed != 0 || m == i || !same_ends(m, i)) continue;
            // Removed holds the number of the surviving twin; any value other than 0 marks the
            // member for Undo. Element is pointed at the twin too, as the old number no longer
            // belongs to this member.
            e.Removed = i;
            e.Element = i;
            Store.CurrentElement = m;
            RemoveElement();
            for (int j = 1; j <= s.SelectedElementCount; ++j) {
                SelectionElementRecord& other = s.SelectedElements[j];
                // Closes the gap in the numbers. If member 4 goes and its twin is 9, both Element
                // and Removed of this entry become 8.
                if (other.Element > m) --other.Element;
                if (other.Removed > m) --other.Removed;
            }
            // Keeps i on the same member: after member 4 is removed, the former 9 is tested on as
            // 8.
            if (m < i) --i;
        }
    }
}

// Shared ending of a release with or without a join. The early returns in ReleaseSelection do not
// come here, so the selection stays held after them.
void end_release() {
    SelectionState& s = sel();
    ShowSelectionLines(false);
    s.SelectionReleased = VbTrue;
    EnableSelectionCommands(false);
    SetBoardStatus(2, "선택 모드");
    SetBoardStatus(3, "구조물 고정");
    Store.EditMode = ModeSelectWaiting;
    board()->Drag.DragActive = 0;
}

void warn(const std::string& prompt) {
    Beep();
    Store.MsgAnswer = MsgBox(prompt, 16, "Warning!");
}

}  // namespace

void ReleaseSelection() {
    SelectionState& s = sel();
    // Both flags are cleared before the question, so an answer of No or unequal offsets leaves
    // them false.
    s.SelectionReleased = VbFalse;
    s.SelectionMerged = VbFalse;
    // Marks from an earlier release would make Undo bring back members that this one did not
    // remove.
    for (int k = 1; k <= s.SelectedElementCount; ++k) s.SelectedElements[k].Removed = 0;
    find_pairs();
    if (s.MergeCandidateCount == 0) {
        HighlightSelection(1);
        end_release();
        return;
    }
    const std::string question = "인접한 " + std::to_string(s.MergeCandidateCount) + "쌍의 절점들을 연결하겠습니까?";
    Store.MsgAnswer = MsgBox(question, 36, "Varkel");
    // Nothing in the model has changed yet. The partners found stay recorded, but find_pairs works
    // them out again at the next release.
    if (Store.MsgAnswer == vbNo) return;
    const Offset reference = offset_of(s.MergeCandidates[1]);
    // All nodes are shifted by one offset, so pairs with different offsets could not all meet; the
    // join is refused as a whole.
    if (!offsets_agree(reference)) {
        warn(std::string("연결되는 절점들의 상대 위치가 달라서") + CR + "절점들을 연결할 수 없습니다!");
        return;
    }
    {
        WaitCursor wait;
        HighlightSelection(1);
        // Has to come before the joins. Once node 5 is joined, the old node 6 becomes 5 while the
        // joined entry still says 5, and a search by number could match the wrong entry.
        tie_discontinuities_to_entries();
        Store.EditMode = ModeRemoveNode;
        // Taken before the loop because NodeCount changes as nodes are deleted, while the partner
        // list keeps its length.
        const int unselected = Store.NodeCount - s.SelectedNodeCount;
        for (int k = 1; k <= s.SelectedNodeCount; ++k) join_node(k, reference, unselected);
        RedrawModel();
        Store.ModelDirty = VbTrue;
        // One pair can make a duplicate too: a member from a joined node to
        // a node already joined to its partner.
        remove_duplicates();
        // Without this flag mnuEditUndo_Click would skip the restoring part.
        s.SelectionMerged = VbTrue;
        EnableUndo(true);
    }
    end_release();
}

namespace {

int joined_count() {
    const SelectionState& s = sel();
    int n = 0;
    for (int k = 1; k <= s.SelectedNodeCount; ++k) n += s.SelectedNodes[k].Partner != 0 ? 1 : 0;
    return n;
}

int removed_count() {
    const SelectionState& s = sel();
    int n = 0;
    for (int k = 1; k <= s.SelectedElementCount; ++k) n += s.SelectedElements[k].Removed != 0 ? 1 : 0;
    return n;
}

int copies_of_joined() {
    const SelectionState& s = sel();
    int n = 0;
    for (int k = 1; k <= s.SelectedDiscontinuityCount; ++k) {
        // Entry 0 is tested before it is used as an index, so a discontinuity without a selected
        // node adds nothing.
        const int entry = s.DiscontinuityEntry[k];
        n += entry != 0 && s.SelectedNodes[entry].Partner != 0 ? 1 : 0;
    }
    return n;
}

// Every place Undo needs is there before anything changes.
bool undo_places_free() {
    // Uses the smaller of the board's and the model's limits. With a limit of 100, 98 nodes and 3
    // joined ones make 101, and Undo stops with a message.
    if (Store.NodeCount + joined_count() > std::min(BoardNodeLimit, Store.MaxNodes)) {
        warn("Maximun Number of Nodes is 100!");
        return false;
    }
    if (Store.ElementCount + removed_count() > Store.MaxElements) {
        warn("부재의 최대 갯수를 초과 했읍니다!");
        return false;
    }
    if (Store.DiscontinuityCount + copies_of_joined() > Store.MaxDiscontinuities) {
        warn("불연속의 최대 갯수를 초과 했읍니다!");
        return false;
    }
    return true;
}

void recreate_removed_members() {
    // Each member marked by remove_duplicates is handed to AddSelectedMember; unmarked ones are
    // still in the model.
    SelectionState& s = sel();
    for (int k = 1; k <= s.SelectedElementCount; ++k)
        if (s.SelectedElements[k].Removed != 0) AddSelectedMember(s.SelectedElements[k]);
}

void recreate_joined_node(int position) {
    SelectionState& s = sel();
    SelectionNodeRecord& e = s.SelectedNodes[position];
    const int p = e.Partner;
    // The node comes back at the end of the list, so its number may differ from the one it had
    // before the join.
    const int n = Store.NodeCount + 1;
    for (int k = 1; k <= s.SelectedElementCount; ++k) {
        SelectionElementRecord& m = s.SelectedElements[k];
        for (int end = 0; end < 2; ++end) {
            if (m.Node[end] != p) continue;
            // Reverses the step in join_node: ends that were moved to the partner go to the new
            // node, in the selection record and in the model.
            m.Node[end] = n;
            Store.Elements[m.Element].Node[end] = n;
        }
    }
    e.Node = n;
    // The recorded board position, from before the shift, is handed over as if it had been
    // clicked; NodeCount already includes the node when PlaceNewNode runs.
    Store.ClickX = BoardToModelX(e.X);
    Store.ClickY = BoardToModelY(e.Y);
    Store.NodeCount = n;
    PlaceNewNode();
    for (int k = 1; k <= s.SelectedDiscontinuityCount; ++k) {
        // Matched by position in SelectedNodes, since node numbers have changed since the join.
        if (s.DiscontinuityEntry[k] != position) continue;
        s.SelectedDiscontinuities[k].Node = n;
        // The count goes up first because DrawLastDiscontinuity draws the record at
        // DiscontinuityCount.
        Store.Discontinuities[++Store.DiscontinuityCount] = s.SelectedDiscontinuities[k];
        DrawLastDiscontinuity();
    }
}

}  // namespace

void frmInp::mnuEditUndo_Click() {
    SelectionState& s = Selection;
    // In other states nothing is restored; just the status texts and CheckSelection below run.
    if (Store.EditMode == ModeSelectWaiting && s.SelectionMerged == VbTrue) {
        if (!undo_places_free()) return;
        WaitCursor wait;
        Store.EditMode = ModeAddElement;
        // Members return before the nodes: they still end at the partner, and recreate_joined_node
        // then moves those ends to the new node.
        recreate_removed_members();
        Store.EditMode = ModeAddNode;
        for (int k = 1; k <= s.SelectedNodeCount; ++k) {
            if (s.SelectedNodes[k].Partner != 0) {
                recreate_joined_node(k);
                continue;
            }
            // The join moved the whole selection; each node goes back.
            const SelectionNodeRecord& e = s.SelectedNodes[k];
            // New nodes are added at the end, so the numbers of unpaired nodes stay valid
            // throughout this loop.
            Store.Nodes[e.Node].Coord[0] = BoardToModelX(e.X);
            Store.Nodes[e.Node].Coord[1] = BoardToModelY(e.Y);
        }
        // Cleared after the loop, because Partner is what tells joined nodes from nodes that were
        // only moved.
        for (int k = 1; k <= s.SelectedNodeCount; ++k) s.SelectedNodes[k].Partner = 0;
        s.SelectionMerged = VbFalse;
        // Members now end at the re-created nodes and the others moved back.
        RedrawModel();
        PlaceSelectionLines(s.SelectionLeft, s.SelectionTop, s.SelectionRight, s.SelectionBottom);
        ShowSelectionLines(true);
        HighlightSelection(0);
        EnableUndo(false);
        EnableSelectionCommands(true);
        Store.EditMode = ModeSelectionHeld;
        // Needed because re-created nodes have new numbers; a later release takes its partners
        // from this list.
        ListUnselectedNodes();
        Store.ModelDirty = VbTrue;
    }
    SetBoardStatus(2, "편집 모드");
    SetBoardStatus(3, "되살리기 완료");
    CheckSelection();
}
