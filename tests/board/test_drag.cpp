// Press, move and release on the board picture: snapping, the read-out, the
// node move, the whole move, and moving a held selection.
#include "select_fixture.h"

namespace {

using Nodes = std::vector<int>;

// Each test sends mouse events to the picture and then reads three places: the model in the store,
// the drawn objects, and the phantoms that exist while a drag is under way. The frame's nodes 1 to
// 5 lie at pixels (1000, 1000), (1100, 1000), (1100, 920), (1200, 920) and (1200, 1000).
class DragTest : public SelectTest {
protected:
    void SetUp() override {
        SelectTest::SetUp();
        build_frame();
    }

    // The centre of a line's label on the picture.
    static QPointF label_centre(const LabelObject& l) { return {l.Left() + l.Width() / 2, l.Top() + l.Height() / 2}; }
    // An object's Left and Top give its corner, so the centre is needed to compare a dot with the
    // pixel of its node.
    static QPointF dot_centre(const ShapeObject& d) { return {d.Left() + d.Width() / 2, d.Top() + d.Height() / 2}; }
};

TEST_F(DragTest, PressMoveAndReleaseSnapAlike) {
    board->mnuViewZoom12_Click();
    ASSERT_EQ(Store.BoardZoom, 2);
    // Snap step BoardZoom x SnapPitch = 40 px.
    const std::pair<int, double> cases[] = {{59, 40}, {60, 80}, {61, 80}};
    for (const auto& [at, snapped] : cases) {
        const QPoint p(at + 400, at + 400);
        press(p);
        EXPECT_EQ(board->picInput->CurrentX, snapped + 400) << "press " << at;
        EXPECT_EQ(board->picInput->CurrentY, snapped + 400) << "press " << at;
        move(p);
        EXPECT_EQ(board->picInput->CurrentX, snapped + 400) << "move " << at;
        EXPECT_EQ(board->linVmg->X1(), snapped + 400) << "cross-hair " << at;
        EXPECT_EQ(board->linHmg->Y1(), snapped + 400) << "cross-hair " << at;
        release(QPoint(p.x(), p.y()));
        EXPECT_EQ(board->picInput->CurrentX, snapped + 400) << "release " << at;
        // The stored press point is the snapped one, so a drag is measured between snapped points.
        EXPECT_EQ(board->Drag.LastPressX, snapped + 400) << at;
    }
    script.expect({});
}

TEST_F(DragTest, MoveShowsTheModelPointInScientificForm) {
    // The point (1.5, -2) is pixel (1030, 1040). With a pitch of 20 the X would snap to 1040 and
    // read 2.00E+00; a pitch of 10 leaves it where it is.
    Store.Current.SnapPitch = 10;
    move(pixel(1.5, -2), Qt::NoButton);
    EXPECT_EQ(status(4), "Current : ( 1.50E+00  ,  -2.00E+00 )");
    move(QPoint(1000, 1000), Qt::NoButton);
    EXPECT_EQ(status(4), "Current : ( 0.00E+00  ,  0.00E+00 )");
}

TEST_F(DragTest, PendingMemberPhantomFollowsTheRawCursor) {
    click_in(ModeAddElement, 0, 0);
    // Phase 2 means the first end has been picked and the second is awaited.
    ASSERT_EQ(Store.ElementPickPhase, 2);
    move(QPoint(1033, 977), Qt::NoButton);
    EXPECT_EQ(board->linPickPhantom->X1(), 1000);
    // Snapping would have given (1040, 980); the line's free end stays at the cursor itself.
    EXPECT_EQ(board->linPickPhantom->X2(), 1033);
    EXPECT_EQ(board->linPickPhantom->Y2(), 977);
    EXPECT_TRUE(board->linPickPhantom->Visible());
}

TEST_F(DragTest, CtrlOrAltClickActsAsAPlainClick) {
    for (Qt::KeyboardModifier mod : {Qt::ControlModifier, Qt::AltModifier}) {
        const int before = Store.NodeCount;
        Store.EditMode = ModeAddNode;
        // The row depends on the node count, so the second click goes to (3, 9) and not onto the
        // node just made at (3, 8).
        QTest::mouseClick(surface(), Qt::LeftButton, mod, pixel(3, 3 + before));
        EXPECT_EQ(board->ClickKind, 1) << mod;
        EXPECT_EQ(Store.NodeCount, before + 1) << mod;
    }
    script.expect({});
}

TEST_F(DragTest, NodeMoveNeedsANode) {
    Store.EditMode = ModeMoveNode;
    press(pixel(2, 2));
    release(pixel(2, 2));
    script.expect(std::vector<ShownMessage>{Warning("위치를 수정할 절점을 클릭해 주세요.")});
    EXPECT_EQ(beeps(), 1);
    // A press on an empty place starts no drag, so the release that follows has nothing to drop.
    EXPECT_EQ(board->Drag.DragActive, 0);
    script.expect({});
    press(pixel(5, 4));
    EXPECT_EQ(status(3), "Node 3");
    EXPECT_EQ(board->Drag.MovingNode, 3);
    EXPECT_EQ(Store.ModelDirty, VbTrue);
    release(pixel(5, 4));
    script.expect({});
}

// Node 1 at the middle with three members: 1-2 (end 1), 3-1 (end 2), 1-4 (end 1).
TEST_F(DragTest, NodeMoveCarriesOneEndOfEachMemberAndCentresTheirLabels) {
    // Running at two grid spacings shows that the way from pixel to model and back uses the same
    // spacing, since the drop must read (2, 2) both times.
    for (double spacing : {1.0, 2.0}) {
        open_board();
        Store.Current.GridSpacing = spacing;
        build({{0, 0}, {4, 0}, {0, 4}, {-4, 0}}, {{1, 2}, {3, 1}, {1, 4}});
        Store.EditMode = ModeMoveNode;
        const QPoint to = pixel(2, 2);
        press(pixel(0, 0));
        move(to);
        // While held: one phantom per member with its end on the cursor, and the dot.
        ASSERT_TRUE(board->linElPhan.isLoaded(3)) << spacing;
        EXPECT_FALSE(board->linElPhan.isLoaded(4)) << spacing;
        // The end that follows the cursor depends on how the member was entered. Members 1 and 3
        // start at node 1, so their first end moves; member 2 runs from 3 to 1, so its second end
        // moves and its first stays at (0, 4).
        EXPECT_EQ(QPointF(board->linElPhan[1].X1(), board->linElPhan[1].Y1()), QPointF(to)) << spacing;
        EXPECT_EQ(QPointF(board->linElPhan[2].X2(), board->linElPhan[2].Y2()), QPointF(to)) << spacing;
        EXPECT_EQ(QPointF(board->linElPhan[2].X1(), board->linElPhan[2].Y1()), QPointF(pixel(0, 4))) << spacing;
        EXPECT_EQ(dot_centre(board->shpPhan[1]), QPointF(to)) << spacing;
        EXPECT_EQ(board->shpPhan[1].FillColor(), 0xFFFFFF) << spacing;
        release(to);

        EXPECT_EQ(Store.Nodes[1].Coord[0], 2) << spacing;
        EXPECT_EQ(Store.Nodes[1].Coord[1], 2) << spacing;
        // Releasing removes the phantoms; one left behind would stay on the picture and be in the
        // way of the next drag.
        EXPECT_FALSE(board->linElPhan.isLoaded(1)) << spacing;
        EXPECT_FALSE(board->shpPhan.isLoaded(1)) << spacing;
        EXPECT_EQ(dot_centre(board->shpNode[1]), QPointF(to)) << spacing;
        // Each pair is a member and its end that is not node 1.
        const std::pair<int, int> farEnds[] = {{1, 2}, {2, 3}, {3, 4}};
        for (const auto& [m, other] : farEnds) {
            const LineObject& l = board->linElem[m];
            const QPointF a(l.X1(), l.Y1()), b(l.X2(), l.Y2());
            // The redrawn line may run in either direction, so each point is looked for at both
            // ends.
            EXPECT_TRUE(a == QPointF(to) || b == QPointF(to)) << spacing << " member " << m;
            EXPECT_TRUE(a == QPointF(pixel(Store.Nodes[other].Coord[0], Store.Nodes[other].Coord[1])) ||
                        b == QPointF(pixel(Store.Nodes[other].Coord[0], Store.Nodes[other].Coord[1])))
                << spacing << " member " << m;
            // The label at the middle of the redrawn line.
            EXPECT_EQ(label_centre(board->lblElem[m]), (a + b) / 2) << spacing << " member " << m;
        }
        const LabelObject& number = board->lblNode[1];
        const ShapeObject& dot = board->shpNode[1];
        // The number sits 2 px to the right of the dot and 2 px above it.
        EXPECT_EQ(number.Left(), dot.Left() + dot.Width() + 2) << spacing;
        EXPECT_EQ(number.Top(), dot.Top() - number.Height() - 2) << spacing;
        // The mode stays on, so another node can be moved without choosing the command again.
        EXPECT_EQ(Store.EditMode, ModeMoveNode) << spacing;
        EXPECT_TRUE(consistent()) << spacing;
    }
    script.expect({});
}

TEST_F(DragTest, NodeDropOntoAJoinedNeighbourIsRefusedOntoAnUnjoinedNodeTaken) {
    Store.EditMode = ModeMoveNode;
    // Cleared first, so that the flag shows which of the two drops counted as a change.
    Store.ModelDirty = VbFalse;
    // Node 2 onto node 1: member 1 would join a point to itself.
    drag(pixel(5, 0), pixel(0, 0));
    script.expect(std::vector<ShownMessage>{Warning("같은 절점으로는 부재를 만들 수 없습니다!")});
    EXPECT_EQ(beeps(), 1);
    // The refusal comes before anything is written: the coordinates, the dot and the dirty flag
    // are as they were, and the phantoms are gone.
    EXPECT_EQ(Store.Nodes[2].Coord[0], 5);
    EXPECT_EQ(Store.Nodes[2].Coord[1], 0);
    EXPECT_EQ(dot_centre(board->shpNode[2]), QPointF(pixel(5, 0)));
    EXPECT_FALSE(board->linElPhan.isLoaded(1));
    EXPECT_FALSE(board->shpPhan.isLoaded(1));
    EXPECT_EQ(Store.ModelDirty, VbFalse);
    EXPECT_EQ(board->Drag.DragActive, 0);
    script.expect({});
    // Node 2 onto node 5: no member between them, two nodes on one place.
    drag(pixel(5, 0), pixel(10, 0));
    script.expect({});
    EXPECT_EQ(Store.Nodes[2].Coord[0], 10);
    // The nodes are not merged. Nodes 2 and 5 share (10, 0) and both keep their numbers.
    EXPECT_EQ(Store.NodeCount, 5);
    EXPECT_EQ(Store.ModelDirty, VbTrue);
    EXPECT_TRUE(consistent());
}

TEST_F(DragTest, EverySymbolAtAMovedNodeFollows) {
    // A file can bring two supports to one node.
    give_support(2, 1, 1, 0);
    give_support(2, 1, 1, 0);
    give_joint_load(2, 0, -1, 0);
    give_member_load(1, -1);
    // Every end of the shown lines of a block, relative to node 2's dot.
    auto offsets = [this](const ObjectArray<LineObject>& lines, int first, int count) {
        const QPointF node = dot_centre(board->shpNode[2]);
        std::vector<QPointF> v;
        for (int j = first; j < first + count; ++j) {
            if (!lines[j].Visible()) continue;
            v.push_back(QPointF(lines[j].X1(), lines[j].Y1()) - node);
            v.push_back(QPointF(lines[j].X2(), lines[j].Y2()) - node);
        }
        return v;
    };
    // These are absolute positions, because a member load is drawn along its member and can't be
    // compared by its offset from one node.
    auto ends = [](const ObjectArray<LineObject>& lines, int count) {
        std::vector<double> v;
        for (int j = 1; j <= count; ++j) v.insert(v.end(), {lines[j].X1(), lines[j].Y1(), lines[j].X2(), lines[j].Y2()});
        return v;
    };
    const auto support1 = offsets(board->linSupp, 1, 8), support2 = offsets(board->linSupp, 9, 8);
    const auto load = offsets(board->linLoad, 1, 8);
    // Two empty lists would compare equal later and prove nothing.
    ASSERT_FALSE(support2.empty());
    ASSERT_FALSE(load.empty());
    const auto memberLoad = ends(board->linElemLd, 17);
    Store.EditMode = ModeMoveNode;
    drag(pixel(5, 0), pixel(6, -2));
    ASSERT_EQ(Store.Nodes[2].Coord[0], 6);
    EXPECT_EQ(offsets(board->linSupp, 1, 8), support1);
    EXPECT_EQ(offsets(board->linSupp, 9, 8), support2);
    EXPECT_EQ(offsets(board->linLoad, 1, 8), load);
    // Member 1 now runs from (0, 0) to (6, -2): its load is drawn along it anew.
    EXPECT_NE(ends(board->linElemLd, 17), memberLoad);
    EXPECT_TRUE(consistent());
    script.expect({});
}

TEST_F(DragTest, WholeMoveShiftsEveryNodeByTheDrag) {
    board->mnuEditMove->trigger();
    ASSERT_EQ(Store.EditMode, ModeMoveStructure);
    EXPECT_EQ(status(2), "전체 이동");
    // A whole move can start anywhere; there is no node at (2, 2).
    press(pixel(2, 2));
    // The box: X from 0 to 10, Y from 0 to 4; line 1 the right edge.
    ASSERT_TRUE(board->linElPhan.isLoaded(4));
    EXPECT_EQ(board->linElPhan[1].X1(), 1200);
    EXPECT_EQ(board->linElPhan[4].Y1(), 920);
    move(pixel(2, 2) + QPoint(40, 0));
    EXPECT_EQ(board->linElPhan[1].X1(), 1240);
    EXPECT_EQ(board->linElPhan[2].X1(), 1040);
    release(pixel(2, 2) + QPoint(40, 0));
    // 40 px at 20 px per grid step of 1.
    const double xs[] = {2, 7, 7, 12, 12}, ys[] = {0, 0, 4, 4, 0};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(Store.Nodes[n].Coord[0], xs[n - 1]) << n;
        EXPECT_EQ(Store.Nodes[n].Coord[1], ys[n - 1]) << n;
        EXPECT_EQ(dot_centre(board->shpNode[n]), QPointF(pixel(xs[n - 1], ys[n - 1]))) << n;
    }
    EXPECT_FALSE(board->linElPhan.isLoaded(1));
    // The command stays active after the drop, as with the node move.
    EXPECT_EQ(Store.EditMode, ModeMoveStructure);
    EXPECT_TRUE(consistent());
    script.expect({});
}

// A drag up or down moves every node in Y (pixels grow downwards), by the
// pixels over 20 x zoom per grid step of GridSpacing; the box follows the
// pointer on the way.
TEST_F(DragTest, WholeMoveDraggedVerticallyShiftsEveryNodeInY) {
    struct Case {
        double zoom, spacing;
        QPoint by;
        double dx, dy;  // expected model shift
    };
    const Case cases[] = {
        {1, 1, {0, -60}, 0, 3},   // 60 px up: 3 steps
        {1, 1, {0, 40}, 0, -2},   // 40 px down
        {2, 1, {0, -80}, 0, 2},   // 40 px per step at 1:2
        {1, 2, {20, 20}, 2, -2},  // one step of 2 each way
        {0.5, 1, {0, -30}, 0, 3}, // 10 px per step at 1:0.5
    };
    const double xs[] = {0, 5, 5, 10, 10}, ys[] = {0, 0, 4, 4, 0};
    for (const Case& c : cases) {
        const std::string what = "zoom " + std::to_string(c.zoom) + " spacing " + std::to_string(c.spacing) +
                                 " by " + std::to_string(c.by.x()) + "," + std::to_string(c.by.y());
        open_board();
        if (c.zoom == 2) board->mnuViewZoom12_Click();
        if (c.zoom == 0.5) board->mnuViewZoomHalf_Click();
        Store.Current.GridSpacing = c.spacing;
        build_frame();
        board->mnuEditMove->trigger();
        const QPoint from = pixel(2, 2);
        press(from);
        const double top = board->linElPhan[4].Y1();
        move(from + c.by);
        EXPECT_EQ(board->linElPhan[4].Y1(), top + c.by.y()) << what;
        release(from + c.by);
        for (int n = 1; n <= 5; ++n) {
            EXPECT_DOUBLE_EQ(Store.Nodes[n].Coord[0], xs[n - 1] + c.dx) << what << " node " << n;
            EXPECT_DOUBLE_EQ(Store.Nodes[n].Coord[1], ys[n - 1] + c.dy) << what << " node " << n;
            EXPECT_EQ(dot_centre(board->shpNode[n]), QPointF(pixel(Store.Nodes[n].Coord[0], Store.Nodes[n].Coord[1])))
                << what << " node " << n;
        }
        EXPECT_TRUE(consistent()) << what;
    }
    script.expect({});
}

// A moved node's label sits above and right of its dot by 2 x zoom, where a
// full redraw puts it too.
TEST_F(DragTest, NodeLabelAfterAMoveAtEveryZoomSitsWhereARedrawPutsIt) {
    for (double zoom : {0.5, 2.0}) {
        open_board();
        if (zoom == 2) board->mnuViewZoom12_Click();
        else board->mnuViewZoomHalf_Click();
        build_frame();
        board->mnuNodeNumber_Click();
        Store.EditMode = ModeMoveNode;
        press(pixel(5, 4));
        move(pixel(7, 6));
        release(pixel(7, 6));
        ASSERT_EQ(Store.Nodes[3].Coord[0], 7) << zoom;
        const ShapeObject& dot = board->shpNode[3];
        const LabelObject& label = board->lblNode[3];
        EXPECT_EQ(dot_centre(dot), QPointF(pixel(7, 6))) << zoom;
        EXPECT_DOUBLE_EQ(label.Left(), dot.Left() + dot.Width() + 2 * zoom) << zoom;
        EXPECT_DOUBLE_EQ(label.Top(), dot.Top() - label.Height() - 2 * zoom) << zoom;
        EXPECT_TRUE(label.Visible()) << zoom;
        const QPointF moved(label.Left(), label.Top());
        RedrawModel();
        EXPECT_EQ(QPointF(board->lblNode[3].Left(), board->lblNode[3].Top()), moved) << zoom;
    }
    script.expect({});
}

// Shift held while letting go still drops what was dragged; pressing again starts afresh.
TEST_F(DragTest, ShiftReleaseEndsANodeOrWholeMove) {
    struct Case {
        const char* name;
        bool whole;
        QPoint from, to;
        double node3X;  // node 3 starts at (5, 4)
    };
    // Whole move: 40 px at 20 px per grid step of 1 is +2.
    const Case cases[] = {
        {"node move", false, pixel(5, 4), pixel(6, 4), 6},
        {"whole move", true, pixel(2, 2), pixel(2, 2) + QPoint(40, 0), 7},
    };
    for (const Case& c : cases) {
        open_board();
        build_frame();
        if (c.whole) board->mnuEditMove->trigger();
        else Store.EditMode = ModeMoveNode;
        press(c.from);
        move(c.to);
        release(c.to, Qt::ShiftModifier);
        EXPECT_EQ(board->Drag.DragActive, 0) << c.name;
        EXPECT_FALSE(board->linElPhan.isLoaded(1)) << c.name;
        EXPECT_FALSE(board->shpPhan.isLoaded(1)) << c.name;
        EXPECT_EQ(Store.Nodes[3].Coord[0], c.node3X) << c.name;
        EXPECT_EQ(Store.Nodes[3].Coord[1], 4) << c.name;
        EXPECT_TRUE(consistent()) << c.name;
        // Node 3 is now under the release point in both cases.
        press(c.to);
        // Had the Shift release left the first drag open, this press could not start a new one
        // cleanly. Released at the same point, the new drag must leave node 3 where the first one
        // put it.
        EXPECT_EQ(board->Drag.DragActive, 1) << c.name;
        release(c.to);
        EXPECT_EQ(board->Drag.DragActive, 0) << c.name;
        EXPECT_EQ(Store.Nodes[3].Coord[0], c.node3X) << c.name;
        EXPECT_FALSE(board->linElPhan.isLoaded(1)) << c.name;
        EXPECT_TRUE(consistent()) << c.name;
    }
    script.expect({});
}

// The rubber band and a selection move end on a release with Shift held as
// well: the band collects what it holds, the selection lands, and a move
// with no button held afterwards drags nothing along.
TEST_F(DragTest, ShiftReleaseEndsARubberBandOrASelectionMove) {
    for (bool band_only : {true, false}) {
        const char* what = band_only ? "rubber band" : "selection move";
        open_board();
        build_frame();
        select_mode();
        if (!band_only) {
            band(9, 1, 11, -1);
            ASSERT_EQ(selected_nodes(), (Nodes{5})) << what;
        }
        const QPoint from = band_only ? pixel(9, 1) : pixel(10, 0);
        const QPoint to = band_only ? pixel(11, -1) : pixel(12, 0);
        press(from);
        move(to);
        release(to, Qt::ShiftModifier);
        EXPECT_EQ(board->Drag.DragActive, 0) << what;
        EXPECT_EQ(Store.EditMode, ModeSelectionHeld) << what;
        EXPECT_EQ(selected_nodes(), (Nodes{5})) << what;
        const double x = band_only ? 10 : 12;
        EXPECT_EQ(Store.Nodes[5].Coord[0], x) << what;
        EXPECT_EQ(dot_centre(board->shpNode[5]), QPointF(pixel(x, 0))) << what;
        const double left = sel().SelectionLeft;
        EXPECT_EQ(left, pixel(x, 0).x() - 3) << what;  // fitted to the 6 px dot

        move(to + QPoint(100, 60), Qt::NoButton);
        EXPECT_EQ(sel().SelectionLeft, left) << what;
        EXPECT_EQ(board->linElPhan[1].X1(), left) << what;
        EXPECT_EQ(Store.Nodes[5].Coord[0], x) << what;
        EXPECT_TRUE(consistent()) << what;
    }
    script.expect({});
}

TEST_F(DragTest, SelectionMoveStaysOnThePicture) {
    struct Case {
        const char* what;
        QPoint to;
        double left, top;  // expected rectangle corner
        double x, y;       // expected model point of node 5
    };
    // Node 5 alone: dot 6 px at (1200, 1000), rectangle 1197..1203 x 997..1003;
    // the picture is 2000 x 2000. 1 px is 0.05 of a grid step.
    const Case cases[] = {
        {"inside", QPoint(1300, 900), 1297, 897, 15, 5},
        {"past the right border", QPoint(2600, 1000), 1994, 997, 49.85, 0},
        {"past the left border", QPoint(-400, 1000), 0, 997, -49.85, 0},
        {"past the bottom", QPoint(1200, 2600), 1197, 1994, 10, -49.85},
        {"past the top", QPoint(1200, -400), 1197, 0, 10, 49.85},
    };
    for (const Case& c : cases) {
        open_board();
        build_frame();
        select_mode();
        band(9, 1, 11, -1);
        ASSERT_EQ(selected_nodes(), (Nodes{5})) << c.what;
        // A press inside the held rectangle starts a move of the selection; one outside would let
        // it go.
        press(pixel(10, 0));
        EXPECT_EQ(status(3), "선택영역 이동") << c.what;
        EXPECT_EQ(board->picInput->viewport()->cursor().shape(), Qt::SizeAllCursor) << c.what;
        move(c.to);
        release(c.to);
        EXPECT_DOUBLE_EQ(sel().SelectionLeft, c.left) << c.what;
        EXPECT_DOUBLE_EQ(sel().SelectionTop, c.top) << c.what;
        EXPECT_DOUBLE_EQ(sel().SelectionRight, c.left + 6) << c.what;
        EXPECT_EQ(board->linElPhan[4].X1(), c.left + 6) << c.what;
        EXPECT_EQ(board->linElPhan[1].Y1(), c.top) << c.what;
        EXPECT_DOUBLE_EQ(Store.Nodes[5].Coord[0], c.x) << c.what;
        EXPECT_DOUBLE_EQ(Store.Nodes[5].Coord[1], c.y) << c.what;
        // Node 4 is joined to node 5 but not selected, so it stays and their member is stretched.
        EXPECT_EQ(Store.Nodes[4].Coord[0], 10) << c.what;
        EXPECT_DOUBLE_EQ(sel().SelectionCentreX, c.left + 3) << c.what;
        // The press point follows the centre of the rectangle where it came to rest, not the
        // cursor, which may be far outside the picture.
        EXPECT_DOUBLE_EQ(board->Drag.LastPressY, c.top + 3) << c.what;
        EXPECT_EQ(board->shpNode[5].FillColor(), Store.SelectedNodeColor) << c.what;
        EXPECT_EQ(Store.EditMode, ModeSelectionHeld) << c.what;
        EXPECT_EQ(status(3), "이동 완료") << c.what;
        EXPECT_EQ(board->picInput->viewport()->cursor().shape(), Qt::ArrowCursor) << c.what;
        EXPECT_TRUE(consistent()) << c.what;
    }
    script.expect({});
}

TEST_F(DragTest, PressAndReleaseAtOnePointInsideMovesNothing) {
    select_mode();
    band(4, 5, 11, -1);
    // Pixel (1200, 960) lies inside the held rectangle, 1097..1203 x 917..1003, so the press
    // starts a move and not a new band.
    const QPoint at = pixel(10, 2) + QPoint(0, 0);
    press(at);
    // The cursor goes 60 px away and comes back. The shift is the difference between press and
    // release, so the path between them must leave no trace in the model or in the dots.
    move(at + QPoint(60, 0));
    release(at);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(dot_centre(board->shpNode[n]), QPointF(pixel(Store.Nodes[n].Coord[0], Store.Nodes[n].Coord[1])));
    EXPECT_EQ(Store.Nodes[5].Coord[0], 10);
    EXPECT_EQ(Store.Nodes[3].Coord[0], 5);
    EXPECT_EQ(board->Drag.DragActive, 0);
    // The press point is the pivot of a later turn.
    EXPECT_DOUBLE_EQ(sel().SelectionCentreX, at.x());
    EXPECT_DOUBLE_EQ(sel().SelectionCentreY, at.y());
    // The rectangle itself has not moved. Its middle is at X = 1150, so the 1200 checked above can
    // only come from the press.
    EXPECT_DOUBLE_EQ(sel().SelectionLeft, 1097);
    EXPECT_EQ(Store.EditMode, ModeSelectionHeld);
    script.expect({});
}

TEST_F(DragTest, RubberBandFollowsTheCursorFromThePressPoint) {
    select_mode();
    // The band is drawn from lower right to upper left, against the usual direction, so the
    // corners must be put in order before nodes are looked for inside it.
    press(pixel(6, -1));
    move(pixel(4, 5));
    // Line 1 from P to (Cx, Py), line 2 from P to (Px, Cy).
    const QPoint p = pixel(6, -1), c = pixel(4, 5);
    EXPECT_EQ(QPointF(board->linElPhan[1].X2(), board->linElPhan[1].Y2()), QPointF(c.x(), p.y()));
    EXPECT_EQ(QPointF(board->linElPhan[2].X2(), board->linElPhan[2].Y2()), QPointF(p.x(), c.y()));
    EXPECT_EQ(QPointF(board->linElPhan[3].X2(), board->linElPhan[3].Y2()), QPointF(c));
    EXPECT_TRUE(band_shown());
    release(c);
    EXPECT_EQ(selected_nodes(), (Nodes{2, 3}));
}

}  // namespace
