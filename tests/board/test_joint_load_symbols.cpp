// Joint-load symbols on the input board: the X and Y arrows by side and sign,
// the moment circle and its head, and which loads each state draws.
#include "board/load_symbols.h"
#include "tests/symbols/symbol_board_fixture.h"

#include <cmath>
#include <utility>

namespace {

// Checks the lines and circles that DrawJointLoads leaves on the board against coordinates worked
// out by hand. The helper add_joint_load() writes a record to the global Store, creates its
// objects and draws it at once, so zoom, unit length and the node must be set before it is called.
// The first tests cover the geometry of the force arrows and the moment figure. The later ones
// change the edit mode, state and indices in the Store, call the drawer again and see which lines
// moved, vanished or kept their old ends.
struct Arrow {
    double tipX, tipY, tailX, tailY, barb1X, barb1Y, barb2X, barb2Y;
};

}  // namespace

class JointLoadSymbols : public SymbolBoardTest {
protected:
    void SetUp() override {
        SymbolBoardTest::SetUp();
        Store.Current.UnitLoadLength = 1;
    }

    // The count is raised first, so k is the new 1-based index that the record, the two side
    // arrays and the board objects share. The objects must exist before DrawJointLoads can place
    // them.
    int add_joint_load(int node, double fx, double fy, double m, int sideX, int sideY) {
        const int k = ++Store.JointLoadCount;
        JointLoadRecord& r = Store.JointLoads[k];
        r.Node = node;
        r.Load[0] = fx, r.Load[1] = fy, r.Load[2] = m;
        Store.JointLoadSideX[k] = sideX, Store.JointLoadSideY[k] = sideY;
        LoadJointLoadObjects(k);
        Store.EditMode = ModeAddJointLoad;
        DrawJointLoads();
        return k;
    }

    LineObject& load_line(int k, int j) { return board->linLoad[8 * (k - 1) + j]; }

    ::testing::AssertionResult arrow_at(int k, int first, const Arrow& a) {
        const Segment parts[] = {{a.tipX, a.tipY, a.tailX, a.tailY},
                                 {a.tipX, a.tipY, a.barb1X, a.barb1Y},
                                 {a.tipX, a.tipY, a.barb2X, a.barb2Y}};
        for (int j = 0; j < 3; ++j) {
            // Visibility is tested apart from position, because a hidden line still has
            // coordinates that could match.
            if (!load_line(k, first + j).Visible()) return ::testing::AssertionFailure() << "line " << first + j << " hidden";
            auto same = same_line(load_line(k, first + j), parts[j]);
            if (!same) return same << " (line " << first + j << ")";
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(JointLoadSymbols, ForceArrowsBySideAndSign) {
    struct Case {
        bool y;  // the component: X or Y
        int side;
        double f;
        // Tip and tail as multiples of the shaft length from the node along
        // the component's board axis (x right, y down); barbs 10 px back.
        double tip, tail, back;
    };
    // Side 1 puts the arrow right of the node for X and below it for Y; side 0 puts it left or
    // above. The sign only swaps tip and tail. First row at zoom 1: the shaft is 40 px, so the tip
    // is at x = 140, the tail at 100 and the barbs end at 130.
    const Case cases[] = {
        {false, 1, 2, 1, 0, -10},  {false, 1, -2, 0, 1, 10}, {false, 0, 2, 0, -1, -10},
        {false, 0, -2, -1, 0, 10}, {true, 1, 2, 0, 1, 10},   {true, 1, -2, 1, 0, -10},
        {true, 0, 2, -1, 0, 10},   {true, 0, -2, 0, -1, -10},
    };
    for (const double zoom : {1.0, 2.0})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (c.y ? "Y" : "X") << " side " << c.side << " F " << c.f
                                            << " zoom " << zoom);
            ClearModel(Store);
            // Set before the load is added, since adding it also draws it.
            Store.BoardZoom = zoom;
            const int n = node_at(0, 0);  // at (100, 200)
            const int k = c.y ? add_joint_load(n, 0, c.f, 0, 0, c.side) : add_joint_load(n, c.f, 0, 0, c.side, 0);
            // One grid step (20 px at zoom 1) per unit of force and unit length.
            const double len = 20 * zoom * 1 * 2;
            const double tip = c.tip * len, tail = c.tail * len;
            const Arrow a = c.y ? Arrow{100, 200 + tip, 100, 200 + tail, 95, 200 + tip + c.back, 105, 200 + tip + c.back}
                                : Arrow{100 + tip, 200, 100 + tail, 200, 100 + tip + c.back, 195, 100 + tip + c.back, 205};
            const int first = c.y ? 4 : 1;
            EXPECT_TRUE(arrow_at(k, first, a));
            for (int j = 1; j <= 8; ++j) {
                // The other arrow and the moment head have zero values, so their five lines must
                // stay hidden.
                if (j < first || j > first + 2) {
                    EXPECT_FALSE(load_line(k, j).Visible()) << j;
                }
            }
            EXPECT_EQ(load_line(k, first).BorderWidth(), Store.Current.JointLoadLineWidth);
            EXPECT_TRUE(objects_match());
        }
}

TEST_F(JointLoadSymbols, ShaftFollowsZoomAndUnitLengthWhileBarbsKeepTheirPixels) {
    Store.Current.UnitLoadLength = 2;
    Store.BoardZoom = 2;
    const int n = node_at(0, 0);
    // The tip lands at x = 100 - 240 = -140, left of the picture, and the arrow must still be
    // drawn and visible.
    const int k = add_joint_load(n, -3, 0, 0, 0, 0);
    // 20 x 2 x 2 x 3 = 240 px to the left; the barbs 10 px behind the tip.
    EXPECT_TRUE(arrow_at(k, 1, {-140, 200, 100, 200, -130, 195, -130, 205}));
}

TEST_F(JointLoadSymbols, MomentHeadAboveTheLeftmostPointForPositiveBelowForNegative) {
    struct Case {
        double zoom, unit, m, barbY;
    };
    // Circle 30 x 30 from the template, times the zoom; barbs 5 and 8 unit
    // lengths off the head, whatever the zoom.
    const Case cases[] = {{1, 1, 4, 192}, {1, 1, -4, 208}, {2, 1, 4, 192}, {1, 2, 4, 184}, {2, 2, -4, 216}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoom " << c.zoom << " unit " << c.unit << " M " << c.m);
        ClearModel(Store);
        Store.BoardZoom = c.zoom;
        Store.Current.UnitLoadLength = c.unit;
        const int k = add_joint_load(node_at(0, 0), 0, 0, c.m, 0, 0);
        const ShapeObject& circle = board->shpMnt[k];
        const double d = 30 * c.zoom;
        EXPECT_EQ(circle.Width(), d);
        EXPECT_EQ(circle.Height(), d);
        EXPECT_EQ(circle.Left(), 100 - d / 2);
        EXPECT_EQ(circle.Top(), 200 - d / 2);
        EXPECT_TRUE(circle.Visible());
        // The head sits on the circle's leftmost point, so it moves out with the zoom: x = 85 at
        // zoom 1 and 70 at zoom 2.
        const double hx = 100 - d / 2;
        EXPECT_TRUE(same_line(load_line(k, 7), {hx, 200, hx - 5 * c.unit, c.barbY}));
        EXPECT_TRUE(same_line(load_line(k, 8), {hx, 200, hx + 5 * c.unit, c.barbY}));
        EXPECT_TRUE(load_line(k, 7).Visible() && load_line(k, 8).Visible());
        for (int j = 1; j <= 6; ++j) EXPECT_FALSE(load_line(k, j).Visible());
    }
}

TEST_F(JointLoadSymbols, ZeroComponentLeavesItsLinesAsTheyWere) {
    const int n = node_at(0, 0);
    const int k = ++Store.JointLoadCount;
    Store.JointLoads[k].Node = n;
    Store.JointLoads[k].Load[1] = 5;
    Store.JointLoadSideY[k] = 1;
    LoadJointLoadObjects(k);
    for (const int j : {1, 2, 3, 7, 8}) {
        // Marker coordinates no drawing would give, set after the objects are created. If the
        // drawer touched a line of a zero component, they would change.
        load_line(k, j).setLine(1, 2, 3, 4);
        load_line(k, j).setVisible(true);
    }
    Store.EditMode = ModeAddJointLoad;
    DrawJointLoads();
    // A force of 5 is 100 px; on side 1 the tail is that far below the node, at y = 300, and the
    // tip is on the node.
    EXPECT_TRUE(arrow_at(k, 4, {100, 200, 100, 300, 95, 210, 105, 210}));
    for (const int j : {1, 2, 3, 7, 8}) {
        EXPECT_TRUE(same_line(load_line(k, j), {1, 2, 3, 4})) << j;
        EXPECT_TRUE(load_line(k, j).Visible()) << j;
    }
}

TEST_F(JointLoadSymbols, ChangedLoadLosesItsOldArrowAndTheOthersStay) {
    const int a = node_at(0, 0), b = node_at(5, 0);
    add_joint_load(a, 5, 0, 0, 1, 0);
    add_joint_load(b, 0, 0, 3, 0, 0);
    ASSERT_TRUE(load_line(1, 1).Visible());
    Store.JointLoads[1].Load[0] = 0;
    Store.JointLoads[1].Load[1] = 5;
    Store.JointLoadSideY[1] = 0;
    Store.EditMode = ModeModify;
    // In state 10 the drawer hides the load's old lines before drawing the new ones, then sets the
    // state to 1. The X lines must vanish here, whereas a plain draw leaves the lines of a zero
    // component alone.
    Store.JointLoadState = 10;
    Store.CurrentJointLoad = 1;
    DrawJointLoads();
    EXPECT_EQ(Store.JointLoadState, 1);
    for (int j = 1; j <= 3; ++j) EXPECT_FALSE(load_line(1, j).Visible()) << j;
    EXPECT_TRUE(arrow_at(1, 4, {100, 100, 100, 200, 95, 110, 105, 110}));
    EXPECT_TRUE(board->shpMnt[2].Visible());
    EXPECT_TRUE(load_line(2, 7).Visible());
}

TEST_F(JointLoadSymbols, EachStateDrawsItsLoads) {
    const int a = node_at(0, 0), b = node_at(5, 0);
    add_joint_load(a, 1, 0, 0, 1, 0);
    add_joint_load(b, 1, 0, 0, 1, 0);
    // Both nodes move; which loads follow them tells what was drawn.
    auto drawn = [&](int mode, int state, int current, int loopK) {
        // Each call lifts both nodes by one unit, so a load that is not redrawn keeps an outdated
        // height and cannot match by chance. After the first call y is 200 - 20 = 180. Both nodes
        // share a height, so one y serves for both loads.
        Store.Nodes[a].Coord[1] += 1;
        Store.Nodes[b].Coord[1] += 1;
        Store.EditMode = mode;
        Store.JointLoadState = state;
        Store.CurrentJointLoad = current;
        Store.LoopK = loopK;
        DrawJointLoads();
        const double y = 200 - 20 * Store.Nodes[a].Coord[1];
        return std::pair<bool, bool>{load_line(1, 1).Y1() == y, load_line(2, 1).Y1() == y};
    };
    // Mode 100 draws only the load named by LoopK.
    EXPECT_EQ(drawn(100, 0, 0, 2), std::make_pair(false, true));
    // Mode 200 in state 0 draws only the current load and moves the state to 1; state 11 draws
    // both and is kept.
    EXPECT_EQ(drawn(200, 0, 1, 0), std::make_pair(true, false));
    EXPECT_EQ(Store.JointLoadState, 1);
    EXPECT_EQ(drawn(200, 11, 1, 0), std::make_pair(true, true));
    EXPECT_EQ(Store.JointLoadState, 11);
    // Mode 4 draws the last load, although both indices passed are 0.
    EXPECT_EQ(drawn(4, 0, 0, 0), std::make_pair(false, true));
    EXPECT_EQ(drawn(0, 0, 0, 0), std::make_pair(true, true));
    EXPECT_TRUE(objects_match());
}

TEST_F(JointLoadSymbols, SelectionNamingNoLoadDrawsNothing) {
    const int n = node_at(0, 0);
    const int k = add_joint_load(n, 1, 0, 0, 1, 0);
    load_line(k, 1).setLine(1, 2, 3, 4);
    struct Case {
        int mode, state, current, loopK, count;
    };
    // Covers a count of zero and indices on either side of the valid range: LoopK 0 and 2, and
    // current load 3 and -1, with a single load in the store. The marker line set above shows
    // whether anything was drawn.
    const Case cases[] = {{ModeAddJointLoad, 0, 0, 0, 0}, {ModeMoveNode, 0, 0, 0, 1}, {ModeMoveNode, 0, 0, 2, 1},
                          {ModeModify, 0, 3, 0, 1},       {ModeModify, 0, -1, 0, 1},   {ModeIdle, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        Store.EditMode = c.mode;
        Store.JointLoadState = c.state;
        Store.CurrentJointLoad = c.current;
        Store.LoopK = c.loopK;
        Store.JointLoadCount = c.count;
        DrawJointLoads();
        EXPECT_TRUE(same_line(load_line(k, 1), {1, 2, 3, 4})) << c.mode;
    }
    EXPECT_FALSE(board->linLoad.tmpl().Visible());
    EXPECT_FALSE(board->shpMnt.tmpl().Visible());
}

TEST_F(JointLoadSymbols, LoadTooLargeForAnyCanvasStaysHidden) {
    const int n = node_at(0, 0);
    // The shaft would be 20 x 1e300 px, which a double can still hold but no canvas can, so the
    // range has to be checked before the lines are placed.
    const int k = add_joint_load(n, 1e300, -1e300, 0, 1, 1);
    for (int j = 1; j <= 8; ++j) {
        EXPECT_FALSE(load_line(k, j).Visible()) << j;
        // Hidden lines must keep finite ends too, not just be invisible.
        EXPECT_TRUE(std::isfinite(load_line(k, j).X1()) && std::isfinite(load_line(k, j).Y2())) << j;
    }
    // The load is left out without a message to the user.
    script.expect({});
}
