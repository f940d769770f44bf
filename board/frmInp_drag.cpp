// Press, move and release on the board picture: the snapped cursor, the
// cross-hair and the coordinate read-out, and the four drags: a node (mode
// 100), the whole structure (150), the rubber band (300) and a held
// selection (320).
#include <QApplication>
#include <QString>

#include <cmath>

#include "model/ModelStore.h"
#include "board/board_symbols.h"
#include "model/edit_modes.h"
#include "board/frmInp.h"
#include "board/selection.h"
#include "platform/msgbox.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"
#include "symbols/symbols.h"
#include "platform/board_items.h"

namespace {

frmInp* board() { return InputBoard(); }

// LoadRedrawInPlace is 1 exactly while a member load is redrawn in place.
class RedrawInPlaceScope {
public:
    RedrawInPlaceScope() { Store.LoadRedrawInPlace = 1; }
    // The destructor runs on every way out of the scope. It writes 0 and not the earlier value, so
    // these scopes must not be nested.
    ~RedrawInPlaceScope() { Store.LoadRedrawInPlace = 0; }
    // A copy would clear the flag when it was destroyed, while the first object was still in use.
    RedrawInPlaceScope(const RedrawInPlaceScope&) = delete;
    RedrawInPlaceScope& operator=(const RedrawInPlaceScope&) = delete;
};


// The whole-move box at the nodes' bounds, shifted by (dx, dy) px.
void place_box(double dx, double dy) {
    // The box is worked out from the stored bounds on each call, so dx and dy are the whole
    // distance from the press and not the step since the last move.
    frmInp* b = board();
    const DragState& d = b->Drag;
    const double x1 = ModelToBoardX(d.BoxMaxX) + dx, x2 = ModelToBoardX(d.BoxMinX) + dx;
    const double y1 = ModelToBoardY(d.BoxMaxY) + dy, y2 = ModelToBoardY(d.BoxMinY) + dy;
    b->linElPhan[1].setLine(x1, y1, x1, y2);
    b->linElPhan[2].setLine(x2, y2, x2, y1);
    b->linElPhan[3].setLine(x2, y2, x1, y2);
    b->linElPhan[4].setLine(x1, y1, x2, y1);
}

void unload_box() {
    // The node move and the rubber band use the same line array, so the box gives its four lines
    // back when the drag ends.
    for (int i = 1; i <= 4; ++i) board()->linElPhan.Unload(i);
}

void press_node_move() {
    ModelStore& s = Store;
    // A press that hits no node leaves all four at 0; for a hit, PrepareNodeMove looks them up
    // again.
    s.CurrentSupport = s.CurrentJointLoad = s.CurrentSpring = s.CurrentDiscontinuity = 0;
    // The lowest numbered node that is hit wins, and the search stops there.
    for (int n = 1; n <= s.NodeCount; ++n) {
        if (!NodeHit(n)) continue;
        DragState& d = board()->Drag;
        // Kept before ModelDirty is set below, so that release_node_move can put the old value
        // back when it refuses the drop.
        d.DirtyBeforeMove = s.ModelDirty;
        d.DragActive = 1;
        // PrepareNodeMove reads MovingNode, so it has to be set before that call.
        d.MovingNode = n;
        PrepareNodeMove();
        s.ModelDirty = VbTrue;
        SetBoardStatus(3, "Node " + QString::number(n));
        return;
    }
    Beep();
    s.MsgAnswer = MsgBox("위치를 수정할 절점을 클릭해 주세요.", 16, "Warning!");
}

void press_whole_move() {
    ModelStore& s = Store;
    frmInp* b = board();
    b->Drag.DragActive = 1;
    // The start is the snapped cursor in board pixels; place_box and release_whole_move measure
    // the shift from it.
    b->Drag.DragStartX = b->picInput->CurrentX;
    b->Drag.DragStartY = b->picInput->CurrentY;
    DragState& d = b->Drag;
    // The bounds start at node 1 and are widened by the others, in model coordinates: nodes at x
    // 2, -1 and 5 give BoxMinX -1 and BoxMaxX 5.
    d.BoxMaxX = d.BoxMinX = s.Nodes[1].Coord[0];
    d.BoxMaxY = d.BoxMinY = s.Nodes[1].Coord[1];
    for (int n = 2; n <= s.NodeCount; ++n) {
        d.BoxMaxX = std::max(d.BoxMaxX, s.Nodes[n].Coord[0]);
        d.BoxMinX = std::min(d.BoxMinX, s.Nodes[n].Coord[0]);
        d.BoxMaxY = std::max(d.BoxMaxY, s.Nodes[n].Coord[1]);
        d.BoxMinY = std::min(d.BoxMinY, s.Nodes[n].Coord[1]);
    }
    for (int i = 1; i <= 4; ++i) b->linElPhan.Load(i);
    // The lines are placed before they are made visible, so they first show at the bounds.
    place_box(0, 0);
    for (int i = 1; i <= 4; ++i) b->linElPhan[i].setVisible(true);
}

void press_band() {
    frmInp* b = board();
    b->Drag.DragActive = 1;
    const double x = b->picInput->CurrentX, y = b->picInput->CurrentY;
    for (int i = 1; i <= 4; ++i) {
        if (!b->linElPhan.isLoaded(i)) continue;
        b->linElPhan[i].setLine(x, y, x, y);
        b->linElPhan[i].setVisible(true);
    }
}

void press_selection() {
    frmInp* b = board();
    SelectionState& s = b->Selection;
    const double x = b->picInput->CurrentX, y = b->picInput->CurrentY;
    // The comparisons are strict, so a press exactly on an edge counts as outside and releases the
    // selection.
    if (s.SelectionLeft < x && x < s.SelectionRight && s.SelectionTop < y && y < s.SelectionBottom) {
        b->Drag.DragActive = 1;
        b->picInput->viewport()->setCursor(Qt::SizeAllCursor);
        SetBoardStatus(3, "선택영역 이동");
        // During a drag these fields hold the press point, not the middle of the rectangle;
        // move_selection and release_selection measure the shift from it.
        s.SelectionCentreX = x;
        s.SelectionCentreY = y;
        return;
    }
    ReleaseSelection();
}

void move_node_phantoms(double x, double y) {
    ModelStore& s = Store;
    frmInp* b = board();
    // Phantom k stands for the k-th member that PrepareNodeMove listed at the node, not for member
    // number k.
    for (int k = 1; k <= s.NodeElementCount; ++k) {
        LineObject& line = b->linElPhan[k];
        // End 1 means that the line's first point follows the pointer; otherwise its second point
        // does. The far end is read back from the line and stays put.
        if (b->Drag.NodeElementEnds[k] == 1) line.setLine(x, y, line.X2(), line.Y2());
        else line.setLine(line.X1(), line.Y1(), x, y);
    }
    ShapeObject& dot = b->shpPhan[1];
    dot.move(x - dot.Width() / 2, y - dot.Height() / 2, dot.Width(), dot.Height());
}

void move_band(double cx, double cy) {
    frmInp* b = board();
    for (int i = 1; i <= 4; ++i)
        if (!b->linElPhan.isLoaded(i)) return;
    const double px = b->linElPhan[1].X1(), py = b->linElPhan[1].Y1();
    b->linElPhan[1].setLine(px, py, cx, py);
    b->linElPhan[2].setLine(px, py, px, cy);
    b->linElPhan[3].setLine(px, cy, cx, cy);
    b->linElPhan[4].setLine(cx, py, cx, cy);
}

void move_selection(double x, double y) {
    const SelectionState& s = board()->Selection;
    const double dx = x - s.SelectionCentreX, dy = y - s.SelectionCentreY;
    // The stored rectangle is not changed during the drag; release_selection moves it once, at the
    // end.
    PlaceSelectionLines(s.SelectionLeft + dx, s.SelectionTop + dy, s.SelectionRight + dx, s.SelectionBottom + dy);
}

// The other end of a member at the moving node lies on (x, y).
bool drop_on_joined_node(double x, double y) {
    const ModelStore& s = Store;
    const DragState& d = board()->Drag;
    // The search covers the nodes that share a member with the moving node; a drop on some other
    // node is not refused here.
    for (int k = 1; k <= s.NodeElementCount; ++k) {
        const ElementRecord& e = s.Elements[s.NodeElements[k]];
        const int other = d.NodeElementEnds[k] == 1 ? e.Node[1] : e.Node[0];
        // A member with both ends at the moving node has no other end to compare; without this
        // test its own old position would count as a hit.
        if (other == d.MovingNode) continue;
        // The coordinates are compared exactly, so a drop that is merely close to the other end
        // passes.
        if (s.Nodes[other].Coord[0] == x && s.Nodes[other].Coord[1] == y) return true;
    }
    return false;
}

// Every record of a list at the node is drawn again with LoopK set to it.
template <typename R>
void redraw_records_at(const Array1<R>& list, int count, int node, void (*draw)()) {
    // The draw functions take no argument and find their record through Store.LoopK. LoopK keeps
    // the last match afterwards.
    for (int k = 1; k <= count; ++k) {
        if (list[k].Node != node) continue;
        Store.LoopK = k;
        draw();
    }
}

void release_node_move(double x, double y) {
    ModelStore& s = Store;
    frmInp* b = board();
    DragState& d = b->Drag;
    const int n = d.MovingNode;
    // The phantoms go and the drag ends before the drop is judged, so a refused drop leaves
    // neither behind.
    for (int k = 1; k <= s.NodeElementCount; ++k) b->linElPhan.Unload(k);
    b->shpPhan.Unload(1);
    d.DragActive = 0;
    // A member would join the node to itself.
    if (drop_on_joined_node(s.ClickX, s.ClickY)) {
        // No coordinate has changed yet at this point, so the flag from before the press is still
        // right.
        s.ModelDirty = d.DirtyBeforeMove;
        Beep();
        s.MsgAnswer = MsgBox("같은 절점으로는 부재를 만들 수 없습니다!", 16, "Warning!");
        return;
    }
    // The model takes ClickX and ClickY, while x and y are board pixels for the drawing. The
    // records are written before the labels and symbols below, which are placed from them.
    s.Nodes[n].Coord[0] = s.ClickX;
    s.Nodes[n].Coord[1] = s.ClickY;
    for (int k = 1; k <= s.NodeElementCount; ++k) {
        const int m = s.NodeElements[k];
        if (!b->linElem.isLoaded(m)) continue;
        LineObject& line = b->linElem[m];
        // The member's own line follows just as its phantom did: the end at the node moves and the
        // other is kept.
        if (d.NodeElementEnds[k] == 1) line.setLine(x, y, line.X2(), line.Y2());
        else line.setLine(line.X1(), line.Y1(), x, y);
        if (!b->lblElem.isLoaded(m)) continue;
        const ElementRecord& e = s.Elements[m];
        // Both ends are converted from the model again, which already holds the new position. Ends
        // at 100 and 160 px give the middle 130, and a label 20 px wide starts at 120.
        const double mx = (ModelToBoardX(s.Nodes[e.Node[0]].Coord[0]) + ModelToBoardX(s.Nodes[e.Node[1]].Coord[0])) / 2;
        const double my = (ModelToBoardY(s.Nodes[e.Node[0]].Coord[1]) + ModelToBoardY(s.Nodes[e.Node[1]].Coord[1])) / 2;
        LabelObject& label = b->lblElem[m];
        label.move(mx - label.Width() / 2, my - label.Height() / 2);
    }
    ShapeObject& dot = b->shpNode[n];
    // The dot moves before its label, because the label is placed from the dot's edges.
    dot.move(x - dot.Width() / 2, y - dot.Height() / 2, dot.Width(), dot.Height());
    if (b->lblNode.isLoaded(n)) {
        LabelObject& label = b->lblNode[n];
        label.move(dot.Left() + dot.Width() + 2 * s.BoardZoom, dot.Top() - label.Height() - 2 * s.BoardZoom);
    }
    // A file can hold two records of a kind at one node: every one follows.
    redraw_records_at(s.Springs, s.SpringCount, n, &DrawSpring);
    redraw_records_at(s.JointLoads, s.JointLoadCount, n, &DrawJointLoads);
    redraw_records_at(s.Supports, s.SupportCount, n, &DrawSupports);
    redraw_records_at(s.Discontinuities, s.DiscontinuityCount, n, &DrawDiscontinuities);
    for (int k = 1; k <= s.NodeElementCount; ++k) {
        const int m = s.NodeElements[k];
        // Loads on the joined members are drawn again as well, since the members' length or
        // direction may have changed although the loads did not.
        for (int j = 1; j <= s.ElementLoadCount; ++j) {
            if (s.ElementLoads[j].Element != m) continue;
            s.LoopK = j;
            // The scope lies inside the loop, so the flag is back at 0 before the next load is
            // looked at.
            RedrawInPlaceScope inPlace;
            DrawElementLoad();
        }
    }
}

void release_whole_move(double x, double y) {
    ModelStore& s = Store;
    DragState& d = board()->Drag;
    d.DragActive = 0;
    const double step = BoardPixelsPerGrid * s.BoardZoom;
    // Whole pixels are divided by the pixels of one grid step at this zoom and multiplied by the
    // grid spacing: 60 px with a step of 20 px and a spacing of 0.5 move the nodes by 1.5.
    const double dx = std::nearbyint(x - d.DragStartX) / step * s.Current.GridSpacing;
    // The difference is taken the other way round because board y grows downwards and model y
    // upwards.
    const double dy = std::nearbyint(d.DragStartY - y) / step * s.Current.GridSpacing;
    for (int n = 1; n <= s.NodeCount; ++n) {
        s.Nodes[n].Coord[0] += dx;
        s.Nodes[n].Coord[1] += dy;
    }
    // The coordinates are final before this call, which places nodes, members and symbols from the
    // records.
    RedrawModel();
    unload_box();
    s.ModelDirty = VbTrue;
}

void release_band() {
    frmInp* b = board();
    SelectionState& s = b->Selection;
    // Cleared before the test below, so the drag ends even when there is nothing to collect.
    b->Drag.DragActive = 0;
    if (!s.BuffersSized || !b->linElPhan.isLoaded(1) || !b->linElPhan.isLoaded(2)) return;
    const LineObject& top = b->linElPhan[1];
    const LineObject& side = b->linElPhan[2];
    // The band can be pulled in any direction: pressed at (200, 150) and released at (120, 90), it
    // gives left 120, right 200, top 90 and bottom 150.
    s.SelectionLeft = std::min(top.X1(), top.X2());
    s.SelectionRight = std::max(top.X1(), top.X2());
    s.SelectionTop = std::min(side.Y1(), side.Y2());
    s.SelectionBottom = std::max(side.Y1(), side.Y2());
    CollectSelection();
}

void release_selection(double x, double y) {
    frmInp* b = board();
    SelectionState& s = b->Selection;
    // A press and release at one point ends the drag without touching the nodes or ModelDirty.
    if (x == s.SelectionCentreX && y == s.SelectionCentreY) {
        b->Drag.DragActive = 0;
        b->picInput->viewport()->unsetCursor();
        return;
    }
    WaitCursor wait;
    double dx = x - s.SelectionCentreX, dy = y - s.SelectionCentreY;
    // The rectangle stays on the picture.
    if (s.SelectionRight + dx > b->ScaleWidth()) dx = b->ScaleWidth() - s.SelectionRight;
    else if (s.SelectionLeft + dx < 0) dx = -s.SelectionLeft;
    // Height is limited apart from width, so a move stopped at the right edge can still run its
    // full distance up or down. With a height of 600 and the bottom at 590, a dy of 30 becomes 10.
    if (s.SelectionBottom + dy > b->ScaleHeight()) dy = b->ScaleHeight() - s.SelectionBottom;
    else if (s.SelectionTop + dy < 0) dy = -s.SelectionTop;
    s.SelectionLeft += dx;
    s.SelectionRight += dx;
    s.SelectionTop += dy;
    s.SelectionBottom += dy;
    PlaceSelectionLines(s.SelectionLeft, s.SelectionTop, s.SelectionRight, s.SelectionBottom);
    for (int k = 1; k <= s.SelectedNodeCount; ++k) {
        SelectionNodeRecord& e = s.SelectedNodes[k];
        // The records keep each node's board position. The limited shift is added there, and the
        // model coordinates are converted back from the sum.
        e.X = static_cast<float>(e.X + dx);
        e.Y = static_cast<float>(e.Y + dy);
        Store.Nodes[e.Node].Coord[0] = BoardToModelX(e.X);
        Store.Nodes[e.Node].Coord[1] = BoardToModelY(e.Y);
    }
    RedrawModel();
    // The redraw gives member lines their plain colours again, so the highlight comes after it.
    HighlightSelection(0);
    // The press point is replaced by the true middle of the moved rectangle, and the last press is
    // set to match.
    s.SelectionCentreX = (s.SelectionLeft + s.SelectionRight) / 2;
    s.SelectionCentreY = (s.SelectionTop + s.SelectionBottom) / 2;
    b->Drag.LastPressX = s.SelectionCentreX;
    b->Drag.LastPressY = s.SelectionCentreY;
    Store.ModelDirty = VbTrue;
    b->Drag.DragActive = 0;
    b->picInput->viewport()->unsetCursor();
    SetBoardStatus(3, "이동 완료");
}

}  // namespace

void frmInp::picInput_MouseDown(int Button, int Shift, float X, float Y) {
    // The snap comes first: the values read below and in the press functions are the snapped
    // CurrentX and CurrentY, not X and Y.
    SnapPress(X, Y);
    Drag.LastPressX = picInput->CurrentX;
    Drag.LastPressY = picInput->CurrentY;
    Store.MouseButton = Button;
    // A press with Shift is recorded as kind 2 and starts no drag, whatever the mode.
    if (Button == 1 && Shift == 1) {
        ClickKind = 2;
        return;
    }
    if (Button != 1) return;
    ClickKind = 1;
    switch (Store.EditMode) {
    case ModeMoveNode: press_node_move(); break;
    case ModeMoveStructure: press_whole_move(); break;
    case ModeSelectWaiting: press_band(); break;
    case ModeSelectionHeld: press_selection(); break;
    default: break;
    }
    CheckSelection();
}

void frmInp::picInput_MouseMove(int, int, float X, float Y) {
    SnapPress(X, Y);
    const double x = picInput->CurrentX, y = picInput->CurrentY;
    // The cross-hair and the read-out follow the pointer in every mode, with or without a drag.
    linVmg->setLine(x, 0, x, ScaleHeight());
    linHmg->setLine(0, y, ScaleWidth(), y);
    SetBoardStatus(4, "Current : ( " + Q(ScientificNumber(Store.ClickX)) + "  ,  " + Q(ScientificNumber(Store.ClickY)) +
                          " )");
    const bool dragging = Drag.DragActive == 1;
    switch (Store.EditMode) {
    case ModeMoveNode:
        if (dragging) move_node_phantoms(x, y);
        break;
    case ModeMoveStructure:
        if (dragging) place_box(x - Drag.DragStartX, y - Drag.DragStartY);
        break;
    case ModeAddElement:
        // The line to the second node of a new member follows the raw pointer, unlike the drags,
        // which use the snapped position.
        if (Store.ElementPickPhase == 2) linPickPhantom->setLine(linPickPhantom->X1(), linPickPhantom->Y1(), X, Y);
        break;
    case ModeSelectWaiting:
        if (dragging) move_band(x, y);
        break;
    case ModeSelectionHeld:
        if (dragging) move_selection(x, y);
        break;
    default: break;
    }
}

void frmInp::picInput_MouseUp(int Button, int Shift, float X, float Y) {
    SnapPress(X, Y);
    if (Button != 1) return;
    const double x = picInput->CurrentX, y = picInput->CurrentY;
    // Letting go ends a drag whatever key is held, and such a release is a
    // plain one: a drag left open keeps its phantoms or its band, which then
    // follow the pointer with no button held.
    if (Shift == 1 && Drag.DragActive != 1) {
        ClickKind = 2;
        return;
    }
    ClickKind = 1;
    // The release functions clear DragActive themselves, so a release without an open drag goes
    // straight on to CheckSelection.
    if (Drag.DragActive == 1) {
        switch (Store.EditMode) {
        case ModeMoveNode: release_node_move(x, y); break;
        case ModeMoveStructure: release_whole_move(x, y); break;
        case ModeSelectWaiting: release_band(); break;
        case ModeSelectionHeld: release_selection(x, y); break;
        default: break;
        }
    }
    CheckSelection();
}

// Returns 0 when the node has no record; the lists are counted from 1, so 0 cannot be taken for
// one.
template <typename R>
static int first_record_at(const Array1<R>& list, int count, int node) {
    for (int k = 1; k <= count; ++k)
        if (list[k].Node == node) return k;
    return 0;
}

// Needs Drag.MovingNode. It fills NodeElements and NodeElementEnds side by side, and the move and
// release functions rely on both until the drag ends.
void PrepareNodeMove() {
    ModelStore& s = Store;
    frmInp* b = board();
    DragState& d = b->Drag;
    const int n = d.MovingNode;
    s.CurrentSupport = first_record_at(s.Supports, s.SupportCount, n);
    s.CurrentSpring = first_record_at(s.Springs, s.SpringCount, n);
    s.CurrentJointLoad = first_record_at(s.JointLoads, s.JointLoadCount, n);
    s.CurrentDiscontinuity = first_record_at(s.Discontinuities, s.DiscontinuityCount, n);

    // The ends need room for as many members as the model can hold, since all of them may meet at
    // one node.
    if (d.NodeElementEnds.upper() != s.MaxElements) d.NodeElementEnds.resize(s.MaxElements);
    s.NodeElementCount = 0;
    for (int m = 1; m <= s.ElementCount; ++m) {
        // For a member from node 2 to node 7, moving node 7 gives end 2 and moving node 2 gives
        // end 1. Members that do not touch the node keep 0 and are passed over.
        int end = 0;
        if (s.Elements[m].Node[0] == n) end = 1;
        else if (s.Elements[m].Node[1] == n) end = 2;
        if (end == 0) continue;
        s.NodeElements[++s.NodeElementCount] = m;
        d.NodeElementEnds[s.NodeElementCount] = end;
    }
    for (int k = 1; k <= s.NodeElementCount; ++k) {
        LineObject& line = b->linElPhan.Load(k);
        line.setBorderWidth(b->linElPhan[1].BorderWidth());
        const ElementRecord& e = s.Elements[s.NodeElements[k]];
        line.setLine(ModelToBoardX(s.Nodes[e.Node[0]].Coord[0]), ModelToBoardY(s.Nodes[e.Node[0]].Coord[1]),
                     ModelToBoardX(s.Nodes[e.Node[1]].Coord[0]), ModelToBoardY(s.Nodes[e.Node[1]].Coord[1]));
        line.setVisible(true);
    }
    ShapeObject& phantom = b->shpPhan.Load(1);
    const ShapeObject& dot = b->shpNode[n];
    const ShapeObject& first = b->shpNode.isLoaded(1) ? b->shpNode[1] : b->shpNode.tmpl();
    // The phantom starts at the moving node's dot but takes its size from node 1, or from the
    // template if that dot is not loaded.
    phantom.move(dot.Left(), dot.Top(), first.Width(), first.Height());
    phantom.setVisible(true);
}

void frmInp::mnuEditMove_Click() {
    SetBoardStatus(1, "구조물 편집");
    SetBoardStatus(2, "전체 이동");
    if (Store.ElementPickPhase == 2) {
        // The order matters: ShowPendingElement needs phase 1 to undo the mark and still needs
        // NewElementNode1 to find the dot, so the node is cleared last.
        Store.ElementPickPhase = 1;
        ShowPendingElement();
        Store.NewElementNode1 = 0;
    }
    EndSelectMode();
    Store.ModelDirty = VbTrue;
    // Set after EndSelectMode, so the new mode stands whatever that call leaves in EditMode.
    Store.EditMode = ModeMoveStructure;
}
