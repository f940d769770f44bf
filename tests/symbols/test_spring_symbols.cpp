// Spring symbols on the input board: the X, Y and rotational figures, the
// four cases of the drawer and the colours they leave.
#include "tests/symbols/symbol_board_fixture.h"

// Draws springs through add_spring or a direct DrawSpring call and compares the placed objects
// with exact pixel coordinates. A spring owns 27 line slots, 1 to 11 for X, 12 to 22 for Y and 23
// to 27 for rotation, and three circles. Which springs a draw touches depends on EditMode,
// RedrawingAll, SpringState, LoopK, CurrentSpring and SpringCount in the shared Store, so the
// tests set these before they call DrawSpring again. Expected values rest on the fixture's origin
// (100, 200), 20 px per unit at zoom 1, with y growing downward.
class SpringSymbols : public SymbolBoardTest {
protected:
    // Both ends of the slot range are included. Circles are separate objects, so a fully hidden
    // spring needs circles_hidden as well.
    bool spring_hidden(int k, int firstSlot, int lastSlot) {
        for (int s = firstSlot; s <= lastSlot; ++s)
            if (spring_line(k, s).Visible()) return false;
        return true;
    }
    bool circles_hidden(int k) {
        return !spring_circle(k, 1).Visible() && !spring_circle(k, 2).Visible() && !spring_circle(k, 3).Visible();
    }
};

TEST_F(SpringSymbols, XSpringOnTheRightOfItsNode) {
    const int n = node_at(0, 0);
    const int k = add_spring(n, 5, 0, 0, 1, 0, 0);
    // The lead runs 10 px from the node, the coil ends at 131, and a second 10 px lead reaches the
    // wall at 100 + 41 = 141.
    EXPECT_TRUE(same_line(spring_line(k, 1), {100, 200, 110, 200}));
    EXPECT_TRUE(same_line(spring_line(k, 7), {131, 200, 141, 200}));
    EXPECT_TRUE(same_line(spring_line(k, 8), {141, 210, 141, 190}));
    for (int s = 1; s <= 11; ++s) {
        EXPECT_TRUE(spring_line(k, s).Visible()) << s;
        EXPECT_EQ(spring_line(k, s).BorderWidth(), 1) << s;
        EXPECT_EQ(spring_line(k, s).BorderColor(), Store.Current.SupportColor) << s;
    }
    // With zero Y and rotational stiffness those slots exist but must stay hidden.
    EXPECT_TRUE(spring_hidden(k, 12, 27));
    EXPECT_TRUE(circles_hidden(k));
    EXPECT_TRUE(objects_match());
}

TEST_F(SpringSymbols, SidesOfTheXAndYSprings) {
    struct Case {
        int sideX, sideY;
        Segment leadX, wallX, leadY, wallY;
    };
    // Side 0 puts X on the left and Y above, side 1 X on the right and Y below. The Y figure
    // repeats the X slots 11 further on: lead 1 becomes 12, wall 8 becomes 19.
    const Case cases[] = {
        {0, 0, {100, 200, 90, 200}, {59, 190, 59, 210}, {100, 200, 100, 190}, {90, 159, 110, 159}},
        {1, 1, {100, 200, 110, 200}, {141, 210, 141, 190}, {100, 200, 100, 210}, {110, 241, 90, 241}},
        // Out of range: X on the left, Y below, as the dialog shows them first.
        {5, 7, {100, 200, 90, 200}, {59, 190, 59, 210}, {100, 200, 100, 210}, {110, 241, 90, 241}},
    };
    for (const Case& c : cases) {
        ClearModel(Store);
        const int n = node_at(0, 0);
        const int k = add_spring(n, 1, 1, 0, c.sideX, c.sideY, 0);
        EXPECT_TRUE(same_line(spring_line(k, 1), c.leadX)) << c.sideX;
        EXPECT_TRUE(same_line(spring_line(k, 8), c.wallX)) << c.sideX;
        EXPECT_TRUE(same_line(spring_line(k, 12), c.leadY)) << c.sideY;
        EXPECT_TRUE(same_line(spring_line(k, 19), c.wallY)) << c.sideY;
        EXPECT_TRUE(spring_line(k, 22).Visible());
        EXPECT_TRUE(spring_hidden(k, 23, 27));
    }
}

TEST_F(SpringSymbols, RotationalSpringSizedFromTheNodeDot) {
    Store.Current.NodeSymbolSize = 8;
    board->ApplyTemplates();
    struct Case {
        int side;
        Segment tangent, bar;
    };
    // Tangents start on the outer circle, whose radius is (8 + 4 * 3) / 2 = 10, hence 110, 90, 190
    // and 210. Each is 18 px long and ends in the middle of a 20 px bar.
    const Case cases[] = {
        {0, {110, 200, 110, 182}, {120, 182, 100, 182}},
        {1, {90, 200, 90, 218}, {80, 218, 100, 218}},
        {2, {100, 190, 82, 190}, {82, 180, 82, 200}},
        {3, {100, 210, 118, 210}, {118, 220, 118, 200}},
        {9, {100, 210, 118, 210}, {118, 220, 118, 200}},  // out of range: right
    };
    // Templates wider than the figure's width 1.
    board->shpSpr.tmpl().setBorderWidth(3);
    board->linSpr.tmpl().setBorderWidth(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.side);
        ClearModel(Store);
        const int n = node_at(0, 0);
        const int k = add_spring(n, 0, 0, 3, 0, 0, c.side);
        for (int i = 1; i <= 3; ++i) {
            const ShapeObject& circle = spring_circle(k, i);
            EXPECT_EQ(circle.Width(), 8 + 4 * i);
            EXPECT_EQ(circle.Height(), 8 + 4 * i);
            // Left and Top are corners, so half the size is added to show that all three circles
            // share the node as centre.
            EXPECT_EQ(circle.Left() + circle.Width() / 2, 100);
            EXPECT_EQ(circle.Top() + circle.Height() / 2, 200);
            EXPECT_EQ(circle.BorderWidth(), 1);
            EXPECT_TRUE(circle.Visible());
        }
        EXPECT_TRUE(same_line(spring_line(k, 23), c.tangent));
        EXPECT_TRUE(same_line(spring_line(k, 24), c.bar));
        if (c.side == 0) {
            EXPECT_TRUE(same_line(spring_line(k, 26), {110, 182, 113, 175}));
        }
        for (int s = 23; s <= 27; ++s) EXPECT_EQ(spring_line(k, s).BorderWidth(), 1);
        EXPECT_TRUE(spring_hidden(k, 1, 22));
    }
}

TEST_F(SpringSymbols, ZoomMovesOnlyTheAnchor) {
    const int n = node_at(1, 1);
    const int k = add_spring(n, 1, 0, 0, 1, 0, 0);
    // Node (1, 1) lies at (120, 180), so the wall is at x = 120 + 41 = 161.
    EXPECT_TRUE(same_line(spring_line(k, 8), {161, 190, 161, 170}));
    Store.BoardZoom = 2;
    Store.RedrawingAll = 1;
    Store.LoopK = k;
    DrawSpring();
    Store.RedrawingAll = 0;
    // At zoom 2 the node lies at (140, 160). The wall keeps its distance of 41 and its half length
    // of 10, giving x = 181 and y from 170 to 150.
    EXPECT_TRUE(same_line(spring_line(k, 8), {181, 170, 181, 150}));
}

TEST_F(SpringSymbols, ModifyingHidesTheSpringFirst) {
    const int n = node_at(0, 0);
    const int k = add_spring(n, 5, 5, 0, 1, 1, 0);
    ASSERT_TRUE(spring_line(k, 12).Visible());
    // The Y figure is on screen but no longer wanted. Drawing only the X figure would leave slots
    // 12 to 22 visible, so the drawer has to hide the block before it draws.
    Store.Springs[k].Stiffness[1] = 0;
    Store.Nodes[n].Coord[0] = 1;
    Store.EditMode = ModeModify;
    Store.SpringState = 1;
    Store.CurrentSpring = k;
    // LoopK starts at a value that names no spring; the draw must set it from CurrentSpring.
    Store.LoopK = 0;
    DrawSpring();
    EXPECT_EQ(Store.LoopK, k);
    EXPECT_TRUE(spring_hidden(k, 12, 22));
    EXPECT_TRUE(same_line(spring_line(k, 1), {120, 200, 130, 200}));
    for (int s = 1; s <= 11; ++s) EXPECT_TRUE(spring_line(k, s).Visible());
}

TEST_F(SpringSymbols, FullRedrawAndNodeMoveDrawSpringLoopKAndLeaveIt) {
    const int a = node_at(0, 0), b = node_at(2, 0);
    add_spring(a, 1, 0, 0, 1, 0, 0);
    add_spring(b, 1, 0, 0, 1, 0, 0);
    // Both nodes move up one unit after their springs were drawn, so a redrawn spring shows at y =
    // 180 and an untouched one stays at 200.
    Store.Nodes[a].Coord[1] = 1;
    Store.Nodes[b].Coord[1] = 1;
    for (const int mode : {ModeIdle, ModeMoveNode}) {
        Store.EditMode = mode;
        Store.RedrawingAll = mode == 0 ? 1 : 0;
        Store.LoopK = 2;
        DrawSpring();
        EXPECT_EQ(Store.LoopK, 2);
    }
    Store.RedrawingAll = 0;
    EXPECT_TRUE(same_line(spring_line(2, 1), {140, 180, 150, 180}));
    // Checked after both passes, so neither of them may have drawn spring 1.
    EXPECT_TRUE(same_line(spring_line(1, 1), {100, 200, 110, 200}));
}

TEST_F(SpringSymbols, AddModeDrawsOnlyTheNewSpring) {
    const int a = node_at(0, 0), b = node_at(2, 0);
    const int first = add_spring(a, 1, 0, 0, 1, 0, 0);
    // Coordinates no figure has: they survive only if the next add leaves this spring alone.
    spring_line(first, 1).setLine(1, 2, 3, 4);
    add_spring(b, 0, 1, 0, 0, 1, 0);
    EXPECT_TRUE(same_line(spring_line(first, 1), {1, 2, 3, 4}));
    EXPECT_TRUE(same_line(spring_line(2, 12), {140, 200, 140, 210}));
}

TEST_F(SpringSymbols, EverySpringCaseCreatesTheObjectsOfEachSpring) {
    // No spring: nothing is created.
    Store.EditMode = ModeIdle;
    DrawSpring();
    EXPECT_EQ(board->linSpr.loadedCount(), 0);
    EXPECT_EQ(board->shpSpr.loadedCount(), 0);
    // With no spring to draw, LoopK ends one past the count, 0 + 1. Below, with one spring, it
    // ends at 2.
    EXPECT_EQ(Store.LoopK, 1);

    // After a removal every remaining spring is created and drawn.
    const int a = node_at(0, 0), b = node_at(2, 0);
    add_spring(a, 1, 0, 0, 1, 0, 0);
    add_spring(b, 0, 2, 3, 0, 1, 2);
    // Both blocks go before the records shift, so spring 1 has a record but no objects when the
    // draw begins.
    UnloadSpringObjects(1);
    UnloadSpringObjects(2);
    Store.Springs[1] = Store.Springs[2];
    Store.SpringSideX[1] = 0, Store.SpringSideY[1] = 1, Store.SpringSideR[1] = 2;
    Store.SpringCount = 1;
    Store.EditMode = ModeModify;
    Store.SpringState = 0;
    DrawSpring();
    EXPECT_EQ(Store.LoopK, 2);
    EXPECT_TRUE(objects_match());
    EXPECT_TRUE(spring_hidden(1, 1, 11));
    EXPECT_TRUE(same_line(spring_line(1, 12), {140, 200, 140, 210}));
    EXPECT_TRUE(spring_circle(1, 3).Visible());

    // Objects that already exist are replaced, never doubled.
    const int items = static_cast<int>(board->Scene->items().size());
    DrawSpring();
    EXPECT_EQ(static_cast<int>(board->Scene->items().size()), items);
    EXPECT_TRUE(objects_match());
    EXPECT_TRUE(spring_line(1, 12).Visible());
}

TEST_F(SpringSymbols, OnlyTheXSpringLinesTakeTheSupportColor) {
    const int n = node_at(0, 0);
    const int k = add_spring(n, 1, 1, 1, 1, 1, 1);
    // One colour is put on a line of each figure and on a circle, after the first draw, so the
    // redraw alone decides which of them change.
    const int32_t other = 0x123456;
    spring_line(k, 3).setBorderColor(other);
    spring_line(k, 14).setBorderColor(other);
    spring_line(k, 25).setBorderColor(other);
    spring_circle(k, 2).setBorderColor(other);
    Store.EditMode = ModeModify;
    Store.SpringState = 1;
    Store.CurrentSpring = k;
    DrawSpring();
    EXPECT_EQ(spring_line(k, 3).BorderColor(), Store.Current.SupportColor);
    EXPECT_EQ(spring_line(k, 14).BorderColor(), other);
    EXPECT_EQ(spring_line(k, 25).BorderColor(), other);
    EXPECT_EQ(spring_circle(k, 2).BorderColor(), other);
}

TEST_F(SpringSymbols, SelectionNamingNoSpringDrawsNothing) {
    const int n = node_at(0, 0);
    const int k = add_spring(n, 1, 0, 0, 1, 0, 0);
    spring_line(k, 1).setLine(1, 2, 3, 4);
    struct Case {
        int mode, redrawing, state, loopK, current;
    };
    // In turn: LoopK 0 during a node move, LoopK below and above the range in a full redraw, and
    // CurrentSpring 5 while only one spring exists.
    const Case cases[] = {
        {ModeMoveNode, 0, 0, 0, 0}, {ModeIdle, 1, 0, -1, 0}, {ModeIdle, 1, 0, 2, 0}, {ModeModify, 0, 1, 0, 5}};
    for (const Case& c : cases) {
        Store.EditMode = c.mode;
        Store.RedrawingAll = c.redrawing;
        Store.SpringState = c.state;
        Store.LoopK = c.loopK;
        Store.CurrentSpring = c.current;
        DrawSpring();
        EXPECT_TRUE(same_line(spring_line(k, 1), {1, 2, 3, 4})) << c.mode;
    }
    Store.RedrawingAll = 0;
    // Add mode draws the last spring, and a count of 0 leaves none, even though the objects of the
    // old one still exist.
    Store.SpringCount = 0;
    Store.EditMode = ModeAddSupport;
    DrawSpring();
    EXPECT_TRUE(same_line(spring_line(k, 1), {1, 2, 3, 4}));
}
