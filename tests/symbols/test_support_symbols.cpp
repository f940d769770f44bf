// Support symbols on the input board: the seven figures on their sides, the
// dispatch by edit mode, the node dots and the supports a file can bring.
#include "tests/symbols/symbol_board_fixture.h"

#include <cmath>
#include <string>

#include "board/frmInp.h"

namespace {

// Places supports on nodes, draws them with DrawSupports and compares lines, rollers and node dots
// with exact pixel positions. A table gives the expected figure for each kind and side; the later
// tests reuse its offsets at other anchors. A support owns 8 line slots and 2 rollers, and its
// kind, 1 to 7, follows from the three restraint flags. EditMode, SupportState, LoopK,
// CurrentSupport and SupportCount in the shared Store choose which supports a draw touches.
// Objects must be created with LoadSupportObjects before the draw, and marked slots reveal what a
// draw left alone.
struct KindCase {
    std::string name;
    // In the figures dir 0 is below, 1 above, 2 left and 3 right. The fix flags restrain X, Y and
    // rotation, in that order.
    int fixX, fixY, fixR, dir;
    double ax, ay;  // the anchor: the board origin with the node at (0, 0)
    // Kept in slot order: entry 0 is compared with line slot 1, and the start and end of a segment
    // are not interchangeable.
    std::vector<Segment> lines;
    std::vector<Corner> rollers;  // top-left corners of the 7 x 7 rollers
};

// Lines and rollers as the figures of the seven kinds give them, angle 0.
const std::vector<KindCase>& kind_cases() {
    // Built on the first call and kept, so the returned reference stays valid for the loop over
    // it. Example, "X roller right": the triangle's tip is at the node (100, 200) and its base at
    // x = 110, the 7 px rollers fill 110 to 117, the ground line stands at 117 and reaches 13 px
    // to both sides, and the hatches end 10 px further at 127.
    static const std::vector<KindCase> cases = {
        {"rotation above", 0, 0, 1, 1, 100, 200,
         {{90, 200, 90, 190}, {90, 190, 110, 190}, {110, 190, 110, 200}, {110, 200, 90, 200}}, {}},
        {"rotation below", 0, 0, 1, 0, 100, 200,
         {{90, 200, 90, 210}, {90, 210, 110, 210}, {110, 210, 110, 200}, {110, 200, 90, 200}}, {}},
        {"rotation left", 0, 0, 1, 2, 100, 200,
         {{100, 190, 90, 190}, {90, 190, 90, 210}, {90, 210, 100, 210}, {100, 210, 100, 190}}, {}},
        {"rotation right", 0, 0, 1, 3, 100, 200,
         {{100, 190, 110, 190}, {110, 190, 110, 210}, {110, 210, 100, 210}, {100, 210, 100, 190}}, {}},

        {"X roller right", 1, 0, 0, 3, 100, 200,
         {{100, 200, 110, 210}, {100, 200, 110, 190}, {110, 210, 110, 190}, {117, 213, 117, 187},
          {117, 210, 127, 215}, {117, 200, 127, 205}, {117, 190, 127, 195}},
         {{110, 201.5}, {110, 191.5}}},
        {"X roller left", 1, 0, 0, 2, 100, 200,
         {{100, 200, 90, 210}, {100, 200, 90, 190}, {90, 210, 90, 190}, {83, 213, 83, 187},
          {83, 210, 73, 205}, {83, 200, 73, 195}, {83, 190, 73, 185}},
         {{83, 201.5}, {83, 191.5}}},
        // Below and above draw on the left.
        {"X roller side 0", 1, 0, 0, 0, 100, 200,
         {{100, 200, 90, 210}, {100, 200, 90, 190}, {90, 210, 90, 190}, {83, 213, 83, 187},
          {83, 210, 73, 205}, {83, 200, 73, 195}, {83, 190, 73, 185}},
         {{83, 201.5}, {83, 191.5}}},
        {"X roller side 1", 1, 0, 0, 1, 100, 200,
         {{100, 200, 90, 210}, {100, 200, 90, 190}, {90, 210, 90, 190}, {83, 213, 83, 187},
          {83, 210, 73, 205}, {83, 200, 73, 195}, {83, 190, 73, 185}},
         {{83, 201.5}, {83, 191.5}}},

        {"Y roller below", 0, 1, 0, 0, 100, 200,
         {{100, 200, 90, 210}, {100, 200, 110, 210}, {90, 210, 110, 210}, {87, 217, 113, 217},
          {90, 217, 85, 227}, {100, 217, 95, 227}, {110, 217, 105, 227}},
         {{91.5, 210}, {101.5, 210}}},
        {"Y roller above", 0, 1, 0, 1, 100, 200,
         {{100, 200, 90, 190}, {100, 200, 110, 190}, {90, 190, 110, 190}, {87, 183, 113, 183},
          {90, 183, 95, 173}, {100, 183, 105, 173}, {110, 183, 115, 173}},
         {{91.5, 183}, {101.5, 183}}},
        // Left and right draw as above.
        {"Y roller side 2", 0, 1, 0, 2, 100, 200,
         {{100, 200, 90, 190}, {100, 200, 110, 190}, {90, 190, 110, 190}, {87, 183, 113, 183},
          {90, 183, 95, 173}, {100, 183, 105, 173}, {110, 183, 115, 173}},
         {{91.5, 183}, {101.5, 183}}},
        {"Y roller side 3", 0, 1, 0, 3, 100, 200,
         {{100, 200, 90, 190}, {100, 200, 110, 190}, {90, 190, 110, 190}, {87, 183, 113, 183},
          {90, 183, 95, 173}, {100, 183, 105, 173}, {110, 183, 115, 173}},
         {{91.5, 183}, {101.5, 183}}},

        {"Y guided below", 0, 1, 1, 0, 100, 100,
         {{90, 100, 90, 110}, {90, 110, 110, 110}, {110, 110, 110, 100}, {110, 100, 90, 100},
          {87, 117, 113, 117}, {90, 117, 85, 127}, {100, 117, 95, 127}, {110, 117, 105, 127}},
         {{91.5, 110}, {101.5, 110}}},
        {"Y guided above", 0, 1, 1, 1, 100, 100,
         {{90, 100, 90, 90}, {90, 90, 110, 90}, {110, 90, 110, 100}, {110, 100, 90, 100},
          {87, 83, 113, 83}, {90, 83, 95, 73}, {100, 83, 105, 73}, {110, 83, 115, 73}},
         {{91.5, 83}, {101.5, 83}}},
        {"Y guided left", 0, 1, 1, 2, 100, 100,
         {{100, 90, 80, 90}, {80, 90, 80, 110}, {80, 110, 100, 110}, {100, 110, 100, 90},
          {77, 117, 103, 117}, {80, 117, 75, 127}, {90, 117, 85, 127}, {100, 117, 95, 127}},
         {{81.5, 110}, {91.5, 110}}},
        {"Y guided right", 0, 1, 1, 3, 100, 100,
         {{100, 90, 120, 90}, {120, 90, 120, 110}, {120, 110, 100, 110}, {100, 110, 100, 90},
          {123, 117, 97, 117}, {120, 117, 115, 127}, {110, 117, 105, 127}, {100, 117, 95, 127}},
         {{111.5, 110}, {101.5, 110}}},

        {"X guided below", 1, 0, 1, 0, 100, 100,
         {{90, 100, 90, 120}, {90, 120, 110, 120}, {110, 120, 110, 100}, {110, 100, 90, 100},
          {83, 97, 83, 123}, {83, 100, 73, 105}, {83, 110, 73, 115}, {83, 120, 73, 125}},
         {{83, 101.5}, {83, 111.5}}},
        {"X guided above", 1, 0, 1, 1, 100, 100,
         {{90, 100, 90, 80}, {90, 80, 110, 80}, {110, 80, 110, 100}, {110, 100, 90, 100},
          {83, 77, 83, 103}, {83, 80, 73, 85}, {83, 90, 73, 95}, {83, 100, 73, 105}},
         {{83, 81.5}, {83, 91.5}}},
        {"X guided left", 1, 0, 1, 2, 100, 100,
         {{100, 90, 90, 90}, {90, 90, 90, 110}, {90, 110, 100, 110}, {100, 110, 100, 90},
          {83, 87, 83, 113}, {83, 90, 73, 95}, {83, 100, 73, 105}, {83, 110, 73, 115}},
         {{83, 91.5}, {83, 101.5}}},
        {"X guided right", 1, 0, 1, 3, 100, 100,
         {{100, 90, 110, 90}, {110, 90, 110, 110}, {110, 110, 100, 110}, {100, 110, 100, 90},
          {117, 87, 117, 113}, {117, 90, 127, 85}, {117, 100, 127, 95}, {117, 110, 127, 105}},
         {{110, 91.5}, {110, 101.5}}},

        {"pin below", 1, 1, 0, 0, 100, 200,
         {{100, 200, 90, 210}, {100, 200, 110, 210}, {87, 210, 113, 210}, {90, 210, 85, 220},
          {100, 210, 95, 220}, {110, 210, 105, 220}},
         {}},
        {"pin left", 1, 1, 0, 2, 100, 200,
         {{100, 200, 90, 190}, {100, 200, 90, 210}, {90, 187, 90, 213}, {90, 190, 80, 185},
          {90, 200, 80, 195}, {90, 210, 80, 205}},
         {}},
        {"pin above", 1, 1, 0, 1, 100, 200,
         {{100, 200, 90, 190}, {100, 200, 110, 190}, {87, 190, 113, 190}, {90, 190, 95, 180},
          {100, 190, 105, 180}, {110, 190, 115, 180}},
         {}},
        {"pin right", 1, 1, 0, 3, 100, 200,
         {{100, 200, 110, 190}, {100, 200, 110, 210}, {110, 187, 110, 213}, {110, 190, 120, 195},
          {110, 200, 120, 205}, {110, 210, 120, 215}},
         {}},

        {"fixed below", 1, 1, 1, 0, 100, 200,
         {{87, 200, 113, 200}, {90, 200, 85, 210}, {100, 200, 95, 210}, {110, 200, 105, 210}}, {}},
        {"fixed right", 1, 1, 1, 3, 100, 200,
         {{100, 187, 100, 213}, {100, 190, 110, 185}, {100, 200, 110, 195}, {100, 210, 110, 205}}, {}},
        {"fixed above", 1, 1, 1, 1, 100, 200,
         {{87, 200, 113, 200}, {90, 200, 95, 190}, {100, 200, 105, 190}, {110, 200, 115, 190}}, {}},
        {"fixed left", 1, 1, 1, 2, 100, 200,
         {{100, 187, 100, 213}, {100, 190, 90, 195}, {100, 200, 90, 205}, {100, 210, 90, 215}}, {}},
    };
    return cases;
}

}  // namespace

// Adds nothing to its base; TEST_F takes the suite's name from the fixture class, so this gives
// the support tests a name of their own.
class SupportSymbols : public SymbolBoardTest {};

TEST_F(SupportSymbols, EveryKindOnItsSidesPlacesItsLinesAndRollers) {
    for (const KindCase& c : kind_cases()) {
        SCOPED_TRACE(c.name);
        ClearModel(Store);
        set_origin(c.ax, c.ay);
        const int n = node_at(0, 0);
        // The block as the dialog creates it, with the slots the kind does
        // not use marked, then drawn in the add-support mode.
        const int k = ++Store.SupportCount;
        Store.Supports[k].Node = n;
        Store.Supports[k].Fix[0] = c.fixX, Store.Supports[k].Fix[1] = c.fixY, Store.Supports[k].Fix[2] = c.fixR;
        Store.SupportDir[k] = c.dir;
        LoadSupportObjects(k);
        const int used = static_cast<int>(c.lines.size());
        // For a figure of 8 lines the first slot is 9, so no line is marked, but both rollers
        // still are.
        mark_support_block(k, used + 1);
        Store.EditMode = ModeAddSupport;
        DrawSupports();

        for (int j = 1; j <= used; ++j) {
            // Slots count from 1 and the vector from 0, hence j - 1.
            EXPECT_TRUE(same_line(supp_line(k, j), c.lines[static_cast<size_t>(j - 1)])) << "line " << j;
            EXPECT_EQ(supp_line(k, j).BorderWidth(), 2) << "line " << j;
            EXPECT_TRUE(supp_line(k, j).Visible()) << "line " << j;
        }
        // Holds because add mode does not hide the block before drawing; modify and move mode do,
        // as their tests show.
        for (int j = used + 1; j <= 8; ++j) EXPECT_TRUE(line_marked(k, j)) << "slot " << j << " was touched";
        // A kind without rollers must not touch the two roller objects, so their marks survive.
        if (c.rollers.empty()) {
            EXPECT_TRUE(roller_marked(k, 1));
            EXPECT_TRUE(roller_marked(k, 2));
        }
        for (int j = 1; j <= static_cast<int>(c.rollers.size()); ++j) {
            const ShapeObject& r = roller(k, j);
            EXPECT_EQ(r.Left(), c.rollers[static_cast<size_t>(j - 1)].left) << "roller " << j;
            EXPECT_EQ(r.Top(), c.rollers[static_cast<size_t>(j - 1)].top) << "roller " << j;
            // The marks gave the rollers a size of 3 x 4, so 7 x 7 can only come from this draw.
            EXPECT_EQ(r.Width(), 7);
            EXPECT_EQ(r.Height(), 7);
            EXPECT_TRUE(r.Visible());
        }
        EXPECT_TRUE(objects_match());
    }
}

TEST_F(SupportSymbols, XRollerAtZoomTwoFollowsOnlyItsAnchor) {
    // Origin (100, 300), zoom 2, spacing 1: node (2, 1) lies at (180, 260).
    Store.BoardZoom = 2;
    Store.Current.GridSpacing = 1;
    set_origin(100, 300);
    const int n = node_at(2, 1);
    // A roller template of another size: the rollers come out 7 px anyway.
    board->shpRoll.tmpl().move(0, 0, 25, 25);
    const int k = add_support(n, 1, 0, 0, 3);
    // The figure is the one of "X roller right" around (180, 260): ground line at 180 + 17 = 197,
    // reaching from 260 + 13 to 260 - 13. Zoom moved the anchor and scaled nothing else.
    EXPECT_TRUE(same_line(supp_line(k, 4), {197, 273, 197, 247}));
    for (int j = 5; j <= 7; ++j) EXPECT_EQ(supp_line(k, j).X2(), 207) << "hatch " << j;
    EXPECT_EQ(roller(k, 1).Left(), 190);
    // The half pixel is the figure's own offset, 260 + 1.5, and must not be rounded away.
    EXPECT_EQ(roller(k, 1).Top(), 261.5);
    EXPECT_EQ(roller(k, 1).Width(), 7);
    EXPECT_EQ(roller(k, 1).Height(), 7);
}

TEST_F(SupportSymbols, EverySymbolHasOneSizeAtEveryZoom) {
    // Row order is the kind number: row 0 is kind 1, the X roller, and row 6 is kind 7, the fixed
    // support. The assertion on SupportKind below relies on it.
    const int fixes[7][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}};
    // Offsets of every end point and roller corner from the anchor of node
    // (2, 1) with the origin at (500, 500).
    auto offsets = [&] {
        std::vector<double> v;
        // Node (2, 1) is 40 px right of the origin and 20 px above it at zoom 1, so the anchor is
        // (540, 480) there, (580, 460) at zoom 2 and (520, 490) at zoom 0.5. The lambda reads the
        // zoom when called, not when defined.
        const double ax = 500 + 40 * Store.BoardZoom, ay = 500 - 20 * Store.BoardZoom;
        for (int j = 1; j <= 8; ++j) {
            // Hidden slots are skipped, so a line that appears or vanishes with the zoom changes
            // the vector's length and fails the comparison too.
            if (!supp_line(1, j).Visible()) continue;
            v.insert(v.end(), {supp_line(1, j).X1() - ax, supp_line(1, j).Y1() - ay,
                               supp_line(1, j).X2() - ax, supp_line(1, j).Y2() - ay});
        }
        for (int j = 1; j <= 2; ++j)
            if (roller(1, j).Visible())
                v.insert(v.end(), {roller(1, j).Left() - ax, roller(1, j).Top() - ay, roller(1, j).Width()});
        return v;
    };
    for (int kind = 1; kind <= 7; ++kind)
        for (int side = 0; side <= 3; ++side) {
            // Kind and side read as two digits: 42 is kind 4 on side 2.
            SCOPED_TRACE(kind * 10 + side);
            ClearModel(Store);
            Store.BoardZoom = 1;
            set_origin(500, 500);
            const int n = node_at(2, 1);
            add_support(n, fixes[kind - 1][0], fixes[kind - 1][1], fixes[kind - 1][2], side);
            ASSERT_EQ(Store.SupportKind[1], kind);
            const std::vector<double> atOne = offsets();
            // The smallest figures, rotation and fixed, have 4 lines with 4 coordinates each.
            // Without this check two empty vectors would compare as equal and prove nothing.
            ASSERT_GE(atOne.size(), 16u);
            for (const double zoom : {0.5, 2.0}) {
                Store.BoardZoom = zoom;
                // Idle mode redraws every support, so the figure is placed anew at the changed
                // zoom.
                Store.EditMode = ModeIdle;
                DrawSupports();
                // Exact comparison works because the offsets are whole or half pixels and the
                // zooms are powers of two, which doubles hold without rounding.
                EXPECT_EQ(offsets(), atOne) << "zoom " << zoom;
            }
        }
}

TEST_F(SupportSymbols, ThirdSupportUsesItsOwnBlock) {
    const int a = node_at(0, 0), b = node_at(3, 0), c = node_at(6, 0);
    add_support(a, 1, 1, 1, 0);
    add_support(b, 1, 1, 0, 0);
    const int k = ++Store.SupportCount;
    Store.Supports[k].Node = c;
    Store.Supports[k].Fix[0] = 1;
    Store.SupportDir[k] = 3;
    LoadSupportObjects(k);
    mark_support_block(k, 8);
    Store.EditMode = ModeAddSupport;
    DrawSupports();
    // Support 3 starts after two blocks of 8 lines, 8 * 2 + 1 = 17, and its rollers after two
    // pairs, 2 * 2 + 1 = 5.
    for (int i = 17; i <= 23; ++i) EXPECT_TRUE(board->linSupp[i].Visible()) << i;
    EXPECT_TRUE(line_marked(3, 8));  // line object 24
    EXPECT_EQ(board->shpRoll[5].Width(), 7);
    EXPECT_EQ(board->shpRoll[6].Width(), 7);
    EXPECT_TRUE(objects_match());
}

TEST_F(SupportSymbols, AddModeDrawsOnlyTheLastSupport) {
    const int a = node_at(0, 0), b = node_at(2, 0);
    const int first = ++Store.SupportCount;
    Store.Supports[first] = SupportRecord{};
    Store.Supports[first].Node = a;
    Store.Supports[first].Fix[2] = 1;
    // The first support gets its objects but no draw, so it is still hidden when the second one is
    // added.
    LoadSupportObjects(first);
    add_support(b, 1, 1, 1, 0);
    EXPECT_TRUE(support_hidden(first));
    EXPECT_TRUE(supp_line(2, 1).Visible());
    // The kind is worked out during the draw, so a support that was passed over keeps 0.
    EXPECT_EQ(Store.SupportKind[first], 0);
    EXPECT_EQ(Store.SupportKind[2], 7);
}

TEST_F(SupportSymbols, ModifyModeHidesAndRedrawsTheCurrentSupportOnly) {
    const int a = node_at(0, 0), b = node_at(2, 0);
    add_support(a, 0, 1, 1, 0);  // Y guided: 8 lines, 2 rollers
    add_support(b, 1, 1, 1, 0);
    // Copied before node b moves, so the comparison below uses the place where support 2 was last
    // drawn.
    const Segment other{supp_line(2, 1).X1(), supp_line(2, 1).Y1(), supp_line(2, 1).X2(), supp_line(2, 1).Y2()};

    // The dialog turns support 1 into a fixed support on the right.
    Store.Supports[1].Fix[0] = 1;
    Store.SupportDir[1] = 3;
    Store.EditMode = ModeModify;
    Store.SupportState = 1;
    Store.CurrentSupport = 1;
    Store.Nodes[b].Coord[0] = 5;  // the other support is not redrawn
    DrawSupports();
    EXPECT_EQ(Store.LoopK, 1);
    EXPECT_EQ(Store.SupportKind[1], 7);
    for (int j = 1; j <= 4; ++j) EXPECT_TRUE(supp_line(1, j).Visible()) << j;
    for (int j = 5; j <= 8; ++j) EXPECT_FALSE(supp_line(1, j).Visible()) << j;
    EXPECT_FALSE(roller(1, 1).Visible());
    EXPECT_FALSE(roller(1, 2).Visible());
    EXPECT_TRUE(same_line(supp_line(1, 1), {100, 187, 100, 213}));
    EXPECT_TRUE(same_line(supp_line(2, 1), other));

    // With SupportState 0 or 2 every support is drawn.
    for (const int state : {0, 2}) {
        Store.SupportState = state;
        DrawSupports();
        // Node b now has x = 5, which is 5 * 20 = 100 px right of the origin at 100. The fixed
        // support's base line starts 13 px left of that, at 187; before this draw it was still at
        // 127.
        EXPECT_EQ(supp_line(2, 1).X1(), 100 + 100 - 13) << "state " << state;
    }
}

TEST_F(SupportSymbols, NodeMoveRedrawsOnlyTheMovedNodesSupport) {
    const int a = node_at(0, 0), b = node_at(2, 0);
    add_support(a, 1, 1, 1, 0);
    add_support(b, 1, 1, 1, 0);
    // Slots the fixed symbol does not use: the moved support's are hidden
    // first, the other support's are left alone.
    mark_support_block(1, 5);
    mark_support_block(2, 5);
    // Both nodes are raised by one unit, so a support that is wrongly redrawn would show at y =
    // 180.
    Store.Nodes[a].Coord[1] = 1;
    Store.Nodes[b].Coord[1] = 1;
    Store.EditMode = ModeMoveNode;
    // In move mode LoopK is the input that names the support to redraw.
    Store.LoopK = 2;
    DrawSupports();
    EXPECT_TRUE(same_line(supp_line(2, 1), {127, 180, 153, 180}));
    EXPECT_TRUE(same_line(supp_line(1, 1), {87, 200, 113, 200}));
    for (int j = 5; j <= 8; ++j) {
        EXPECT_FALSE(supp_line(2, j).Visible()) << j;
        EXPECT_TRUE(line_marked(1, j)) << j;
    }
    EXPECT_FALSE(roller(2, 1).Visible());
    EXPECT_TRUE(roller_marked(1, 1));
}

TEST_F(SupportSymbols, RestraintFlagOtherThanOneCountsAsFree) {
    const int n = node_at(0, 0);
    const int k = add_support(n, 2, 1, 0, 0);
    // X has flag 2 and Y has flag 1. Only the 1 restrains, which gives kind 2, the Y roller;
    // counting the 2 as well would give kind 6, the pin.
    EXPECT_EQ(Store.SupportKind[k], 2);
    EXPECT_TRUE(same_line(supp_line(k, 4), {87, 217, 113, 217}));
    EXPECT_TRUE(roller(k, 1).Visible());
}

TEST_F(SupportSymbols, SelectionNamingNoSupportDrawsNothingButStillSetsTheDots) {
    const int n = node_at(0, 0);
    const int k = add_support(n, 1, 1, 0, 0);
    // Marks all 8 lines and both rollers, so drawing any part of the pin would overwrite a mark.
    mark_support_block(k, 1);
    struct Case {
        int mode, state, loopK, current, count;
    };
    // The selections are out of range on both sides: LoopK 0, -3 and 2, and CurrentSupport 2 and
    // -1, with one support in the store. They must be rejected before they are used as an index.
    const Case cases[] = {
        {ModeAddSupport, 0, 0, 0, 0},  // add mode with no support yet
        {ModeMoveNode, 0, 0, 0, 1},  // a node without a support
        {ModeMoveNode, 0, -3, 0, 1}, {ModeMoveNode, 0, 2, 0, 1}, {ModeModify, 1, 0, 2, 1}, {ModeModify, 1, 0, -1, 1},
    };
    for (const Case& c : cases) {
        Store.EditMode = c.mode;
        Store.SupportState = c.state;
        Store.LoopK = c.loopK;
        Store.CurrentSupport = c.current;
        Store.SupportCount = c.count;
        // Hidden before each draw, so a visible dot shows that the dots were set although no
        // support was drawn.
        board->shpNode[n].setVisible(false);
        DrawSupports();
        EXPECT_TRUE(line_marked(k, 1)) << "mode " << c.mode;
        EXPECT_TRUE(board->shpNode[n].Visible()) << "mode " << c.mode;
    }
    // A selection of 0 must not end up showing the template that new lines are made from.
    EXPECT_FALSE(board->linSupp.tmpl().Visible());
}

TEST_F(SupportSymbols, NodeDotsHideUnderRotationFixesAndSingleReleases) {
    struct Case {
        std::string name;
        int fix[3];   // a support at the node unless all are 0
        int rel[3];   // a discontinuity at the node unless all are 0
        bool visible;
    };
    // A support hides the dot when it fixes rotation. A discontinuity hides it when it releases X
    // alone or Y alone; rotation alone and the listed pairs leave it visible.
    const Case cases[] = {
        {"no support", {0, 0, 0}, {0, 0, 0}, true},
        {"X roller", {1, 0, 0}, {0, 0, 0}, true},
        {"Y roller", {0, 1, 0}, {0, 0, 0}, true},
        {"rotation", {0, 0, 1}, {0, 0, 0}, false},
        {"Y guided", {0, 1, 1}, {0, 0, 0}, false},
        {"X guided", {1, 0, 1}, {0, 0, 0}, false},
        {"pin", {1, 1, 0}, {0, 0, 0}, true},
        {"fixed", {1, 1, 1}, {0, 0, 0}, false},
        {"X release", {0, 0, 0}, {1, 0, 0}, false},
        {"Y release", {0, 0, 0}, {0, 1, 0}, false},
        {"X and rotation release", {0, 0, 0}, {1, 0, 1}, true},
        {"rotation release", {0, 0, 0}, {0, 0, 1}, true},
        {"X and Y release", {0, 0, 0}, {1, 1, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearModel(Store);
        const int n = node_at(0, 0);
        const int other = node_at(2, 0);
        // An all-zero row creates no record at all, so "no support" tests a node with neither a
        // support nor a discontinuity.
        if (c.rel[0] || c.rel[1] || c.rel[2]) {
            Store.DiscontinuityCount = 1;
            Store.Discontinuities[1].Node = n;
            for (int i = 0; i < 3; ++i) Store.Discontinuities[1].Release[i] = c.rel[i];
        }
        if (c.fix[0] || c.fix[1] || c.fix[2]) add_support(n, c.fix[0], c.fix[1], c.fix[2], 0);
        Store.EditMode = ModeIdle;
        // This node has neither kind of record. Its dot must come back as well, so the draw has to
        // go over all nodes and not just those with supports.
        board->shpNode[other].setVisible(false);
        DrawSupports();
        EXPECT_EQ(board->shpNode[n].Visible(), c.visible);
        EXPECT_TRUE(board->shpNode[other].Visible());
    }
}

TEST_F(SupportSymbols, SupportWithoutRestraintWarnsOnceAndDrawsNothing) {
    const int a = node_at(0, 0), b = node_at(2, 0), c = node_at(4, 0);
    // As a file brings them: records first, then every block, then a draw.
    const int fixes[3][3] = {{1, 1, 1}, {0, 0, 0}, {1, 1, 0}};
    const int nodes[3] = {a, b, c};
    for (int k = 1; k <= 3; ++k) {
        Store.Supports[k].Node = nodes[k - 1];
        for (int i = 0; i < 3; ++i) Store.Supports[k].Fix[i] = fixes[k - 1][i];
        LoadSupportObjects(k);
    }
    Store.SupportCount = 3;
    // The draw has to reset the kind to 0; a stale 5 would still describe an X guided support.
    Store.SupportKind[2] = 5;  // left by a removed support
    Store.EditMode = ModeIdle;
    DrawSupports();

    // One message and one beep for the whole draw, although three supports were gone through.
    script.expect({ShownMessage{"정보가 부족합니다!", 16, "Warning!"}});
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_EQ(Store.MsgPrompt, "정보가 부족합니다!");
    EXPECT_EQ(Store.MsgTitle, "Warning!");
    EXPECT_EQ(Store.MsgButtons, 16);
    EXPECT_EQ(Store.SupportKind[2], 0);
    EXPECT_TRUE(support_hidden(2));
    EXPECT_TRUE(supp_line(1, 1).Visible());
    EXPECT_TRUE(supp_line(3, 1).Visible());
    EXPECT_EQ(Store.SupportKind[3], 6);

    // Redraws of the same model, the zoom's among them, say nothing more.
    DrawSupports();
    board->mnuViewZoom12_Click();
    // Expects no further message: the warning must not return with each redraw while the model
    // stays the same.
    script.expect({});
    EXPECT_TRUE(support_hidden(2));
    EXPECT_TRUE(supp_line(3, 1).Visible());
    EXPECT_TRUE(objects_match());
}

TEST_F(SupportSymbols, SideOutsideItsRangeDrawsOnTheDialogsPreselectedSide) {
    const int a = node_at(0, 0), b = node_at(0, 5), c = node_at(0, -5);
    // Drawn first with a valid side, so that a side kept over from an earlier draw would show up
    // in the next two figures.
    add_support(a, 1, 1, 1, 3);  // a figure drawn first leaves nothing behind
    const int rotation = add_support(b, 0, 0, 1, 7);   // below
    const int guideX = add_support(c, 1, 0, 1, -2);    // left
    // Node (0, 5) lies 100 px above the origin, at (100, 100). The box goes down to y = 110; drawn
    // above it would go up to 90.
    EXPECT_TRUE(same_line(supp_line(rotation, 1), {90, 100, 90, 110}));
    EXPECT_TRUE(same_line(supp_line(rotation, 3), {110, 110, 110, 100}));
    // Node (0, -5) lies at (100, 300). The ground line reaches 13 px to both sides, 287 to 313;
    // for the side below it would run from 297 to 323.
    EXPECT_TRUE(same_line(supp_line(guideX, 5), {83, 287, 83, 313}));
    EXPECT_EQ(roller(guideX, 1).Left(), 83);
    EXPECT_EQ(roller(guideX, 1).Top(), 291.5);
}

TEST_F(SupportSymbols, DrawersLeaveTheColorsOfSettledSupports) {
    const int n = node_at(0, 0);
    const int k = add_support(n, 0, 1, 1, 0);
    // Set after the first draw, on all lines but on one roller only, so the other roller serves as
    // the comparison.
    const int32_t settled = 0xFA00FA;
    for (int j = 1; j <= 8; ++j) supp_line(k, j).setBorderColor(settled);
    roller(k, 1).setFillColor(settled);
    Store.EditMode = ModeIdle;
    DrawSupports();
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(supp_line(k, j).BorderColor(), settled);
    EXPECT_EQ(roller(k, 1).FillColor(), settled);
    // Roller 2 was given no other colour, so it still has the support colour.
    EXPECT_EQ(roller(k, 2).FillColor(), Store.Current.SupportColor);
}

TEST_F(SupportSymbols, CreatingAnExistingBlockLeavesOneFreshBlock) {
    const int n = node_at(0, 0);
    const int k = add_support(n, 1, 1, 1, 0);
    // Counts the scene's items with one block in place; a second block beside the first would
    // raise the number.
    const int items = static_cast<int>(board->Scene->items().size());
    LoadSupportObjects(k);
    EXPECT_EQ(static_cast<int>(board->Scene->items().size()), items);
    // The support was visible before, so hidden objects show that the block is new and not the old
    // one kept.
    EXPECT_TRUE(support_hidden(k));
    // This support has no objects. Unloading it must do nothing, and above all not remove the
    // block of support k.
    UnloadSupportObjects(k + 1);
    EXPECT_TRUE(objects_match());
    // EditMode is still the add mode set by add_support, so this draws the last support, which is
    // k.
    DrawSupports();
    EXPECT_TRUE(supp_line(k, 1).Visible());
}

TEST_F(SupportSymbols, NodeFarBeyondAnyBoardShowsNoSymbol) {
    const int n = node_at(0, 0);
    // 1e300 is itself finite, and so is its pixel position of about 2e301, so a test for infinity
    // alone would not stop it.
    Store.Nodes[n].Coord[0] = 1e300;  // as a file can hold it
    const int k = add_support(n, 1, 1, 1, 0);
    EXPECT_TRUE(support_hidden(k));
    // All three stiffnesses are set, so each of the 27 line slots would be used if the spring were
    // drawn.
    const int s = add_spring(n, 1, 1, 1, 1, 1, 1);
    for (int j = 1; j <= 27; ++j) {
        EXPECT_FALSE(spring_line(s, j).Visible()) << j;
        // Hidden is not enough: the coordinates held by the objects must stay finite as well.
        EXPECT_TRUE(std::isfinite(spring_line(s, j).X1())) << j;
    }
    for (int j = 1; j <= 8; ++j) EXPECT_TRUE(std::isfinite(supp_line(k, j).X2())) << j;
}
