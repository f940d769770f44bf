// Area selection on the frame of the edit tests: rubber bands, Shift-clicks,
// the highlight and its undoing, the enabling of the selection commands.
#include "select_fixture.h"

namespace {

using Nodes = std::vector<int>;

// Frame pixels at zoom 1, grid spacing 1: (x, y) -> (1000 + 20x, 1000 - 20y).
// Node 1 (0, 0), 2 (5, 0), 3 (5, 4), 4 (10, 4), 5 (10, 0); members 1-2, 2-3,
// 3-4, 4-5.
class SelectionTest : public SelectTest {
protected:
    // The base fixture comes first, then the frame. HighlightTest calls this SetUp from its own,
    // so its supports and discontinuities land on nodes and members that already exist.
    void SetUp() override {
        SelectTest::SetUp();
        build_frame();
    }
};

// The points (x1, y1) and (x2, y2) are opposite corners of the band in model units, in either
// order. The lists are compared as vectors, so their order counts, and unselected holds the nodes
// of 1 to 5 that are missing from nodes.
struct BandCase {
    const char* what;
    double x1, y1, x2, y2;
    Nodes nodes, members, unselected;
};

TEST_F(SelectionTest, RubberBandTakesNodesStrictlyInsideAndTheMembersBetweenThem) {
    // At 20 pixels per unit the first band covers X 980 to 1100 and Y 980 to 1020. Node 1 at
    // (1000, 1000) is inside, while node 2 at (1100, 1000) sits on the right edge. Member 1 needs
    // both of its ends, so it stays out until node 2 is in.
    const BandCase cases[] = {
        // The band's right edge lies exactly on node 2 (X = 5): node 2 is out.
        {"edge of a node", -1, 1, 5, -1, {1}, {}, {2, 3, 4, 5}},
        {"one pixel past it", -1, 1, 6, -1, {1, 2}, {1}, {3, 4, 5}},
        // The left, top and bottom edges on nodes leave them out as well.
        {"left edge on nodes 2 and 3", 5, 5, 11, -1, {4, 5}, {4}, {1, 2, 3}},
        {"top edge on nodes 3 and 4", -1, 4, 11, -1, {1, 2, 5}, {1}, {3, 4}},
        {"bottom edge on nodes 1, 2 and 5", -1, 5, 11, 0, {3, 4}, {3}, {1, 2, 5}},
        // Nodes 2 and 3 with member 2 between them; members 1 and 3 lead out.
        {"two joined nodes and a third", 4, 5, 6, -1, {2, 3}, {2}, {1, 4, 5}},
        {"lower right to upper left", 6, -1, 4, 5, {2, 3}, {2}, {1, 4, 5}},
        {"everything", -1, 5, 11, -1, {1, 2, 3, 4, 5}, {1, 2, 3, 4}, {}},
    };
    for (const BandCase& c : cases) {
        // From the second pass on, this runs while the previous case's selection is still held, so
        // entering the mode again must drop the old selection before the next band.
        select_mode();
        band(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Store.EditMode, ModeSelectionHeld) << c.what;
        EXPECT_EQ(selected_nodes(), c.nodes) << c.what;
        EXPECT_EQ(selected_members(), c.members) << c.what;
        EXPECT_EQ(unselected_nodes(), c.unselected) << c.what;
        EXPECT_TRUE(band_shown()) << c.what;
        EXPECT_TRUE(commands_enabled(true)) << c.what;
        // Undo is checked apart from commands_enabled, because selecting alone must not turn it
        // on.
        EXPECT_FALSE(board->mnuEditUndo->isEnabled()) << c.what;
        EXPECT_FALSE(board->ToolboxButton("Undo")->isEnabled()) << c.what;
        EXPECT_EQ(status(2), "편집 모드") << c.what;
        EXPECT_EQ(status(3), "선택 완료") << c.what;
        EXPECT_TRUE(selection_consistent()) << c.what;
    }
    script.expect({});
}

// Nodes 2 and 3 are taken, and the rectangle fits their dots, not the band that was drawn. With 3
// pixels on each side of a centre, left is 1100 - 3 = 1097, top is 920 - 3 = 917 and bottom is
// 1000 + 3 = 1003. The centre Y is then (917 + 1003) / 2 = 960.
TEST_F(SelectionTest, RectangleIsTheBoundingBoxOfTheSelectedDots) {
    select_mode();
    band(4, 5, 6, -1);
    // Dots 6 px wide at (1100, 1000) and (1100, 920).
    EXPECT_DOUBLE_EQ(sel().SelectionLeft, 1097);
    EXPECT_DOUBLE_EQ(sel().SelectionRight, 1103);
    EXPECT_DOUBLE_EQ(sel().SelectionTop, 917);
    EXPECT_DOUBLE_EQ(sel().SelectionBottom, 1003);
    EXPECT_DOUBLE_EQ(sel().SelectionCentreX, 1100);
    EXPECT_DOUBLE_EQ(sel().SelectionCentreY, 960);
    // The last press point ends up on the centre of the rectangle, although the drag ran between
    // the corners (1080, 900) and (1120, 1020).
    EXPECT_DOUBLE_EQ(board->Drag.LastPressX, 1100);
    EXPECT_DOUBLE_EQ(board->Drag.LastPressY, 960);
    struct Edge {
        int line;
        double x1, y1, x2, y2;
    };
    const Edge edges[] = {{1, 1097, 917, 1103, 917},
                          {2, 1097, 917, 1097, 1003},
                          {3, 1097, 1003, 1103, 1003},
                          {4, 1103, 917, 1103, 1003}};
    for (const Edge& e : edges) {
        const LineObject& l = board->linElPhan[e.line];
        EXPECT_EQ((std::vector<double>{l.X1(), l.Y1(), l.X2(), l.Y2()}), (std::vector<double>{e.x1, e.y1, e.x2, e.y2}))
            << e.line;
    }
}

TEST_F(SelectionTest, EmptyBandReturnsToWaitingWithTheBandHiddenAndCommandsOff) {
    select_mode();
    // The band lies right of X = 10 and above Y = 4, the limits of the frame, so it cannot touch a
    // node.
    band(12, 12, 14, 10);
    EXPECT_EQ(Store.EditMode, ModeSelectWaiting);
    EXPECT_TRUE(band_hidden());
    EXPECT_TRUE(commands_enabled(false));
    EXPECT_EQ(status(2), "선택 모드");
    EXPECT_EQ(status(3), "");
    EXPECT_EQ(unselected_nodes(), (Nodes{1, 2, 3, 4, 5}));
    script.expect({});
}

// The clicks build on one another: each expectation holds only for the selection left by the steps
// before it.
TEST_F(SelectionTest, ShiftClicksToggleNodesAndMembers) {
    select_mode();
    band(4, 5, 6, -1);
    // Node 3 goes with member 2, which ends on it.
    shift_click(5, 4);
    EXPECT_EQ(selected_nodes(), (Nodes{2}));
    EXPECT_EQ(selected_members(), (Nodes{}));
    // The band left {1, 4, 5} unselected. A node that is dropped goes to the end of that list,
    // which is why 3 comes last instead of in numeric order.
    EXPECT_EQ(unselected_nodes(), (Nodes{1, 4, 5, 3}));
    EXPECT_EQ(board->shpNode[3].FillColor(), Store.Current.NodeColor);
    EXPECT_EQ(board->linElem[2].BorderColor(), Store.Current.ElementColor);
    // Member 4 (4-5) with both ends unselected: the member and both ends.
    shift_click(10, 2);
    EXPECT_EQ(selected_nodes(), (Nodes{2, 4, 5}));
    // Member 3 stays out although node 4 is now selected, because its other end, node 3, is not.
    EXPECT_EQ(selected_members(), (Nodes{4}));
    EXPECT_EQ(unselected_nodes(), (Nodes{1, 3}));
    EXPECT_EQ(board->linElem[4].BorderColor(), Store.SelectedElementColor);
    EXPECT_EQ(board->shpNode[5].FillColor(), Store.SelectedNodeColor);
    // The member again: it leaves, its ends stay.
    shift_click(10, 2);
    // Dropping is not symmetric: a node takes its selected members with it, but a member leaves
    // its nodes behind.
    EXPECT_EQ(selected_nodes(), (Nodes{2, 4, 5}));
    EXPECT_EQ(selected_members(), (Nodes{}));
    // Node 3 again: member 2 to node 2 and member 3 to node 4 join with it.
    shift_click(5, 4);
    // Member 4 stays out even though both its ends, 4 and 5, are selected. Only members that meet
    // the clicked node join, so a selection may hold two ends without the member between them.
    EXPECT_EQ(selected_members(), (Nodes{2, 3}));
    EXPECT_TRUE(selection_consistent());
    // The rectangle follows: nodes 2 (1100, 1000) to 4 (1200, 920).
    EXPECT_DOUBLE_EQ(sel().SelectionLeft, 1097);
    EXPECT_DOUBLE_EQ(sel().SelectionRight, 1203);
    EXPECT_DOUBLE_EQ(sel().SelectionTop, 917);
    // These clicks drop nodes 2, 5, 3 and 4 in turn. The last one empties the selection, which
    // must end in the same waiting state as a band that caught nothing.
    for (double x : {5.0, 10.0}) shift_click(x, 0);
    for (double x : {5.0, 10.0}) shift_click(x, 4);
    EXPECT_EQ(selected_nodes(), (Nodes{}));
    EXPECT_EQ(Store.EditMode, ModeSelectWaiting);
    EXPECT_TRUE(band_hidden());
    EXPECT_TRUE(commands_enabled(false));
    script.expect({});
}

TEST_F(SelectionTest, ShiftClickStartsAFreshSelectionAmongEveryNode) {
    select_mode();
    band(4, 5, 6, -1);
    // A press outside lets the selection go.
    press(QPoint(1600, 1600));
    release(QPoint(1600, 1600));
    EXPECT_EQ(Store.EditMode, ModeSelectWaiting);
    EXPECT_EQ(status(3), "구조물 고정");
    // The first band left nodes 1, 4 and 5 unselected. If the click worked on that leftover list,
    // the check further down would find {1, 5} and miss nodes 2 and 3.
    shift_click(10, 4);
    EXPECT_EQ(Store.EditMode, ModeSelectionHeld);
    EXPECT_EQ(selected_nodes(), (Nodes{4}));
    EXPECT_TRUE(band_shown());
    EXPECT_TRUE(commands_enabled(true));
    EXPECT_EQ(status(2), "편집 모드");
    press(QPoint(1600, 1600));
    release(QPoint(1600, 1600));
    // Every other node is a partner candidate once; none is 0.
    EXPECT_EQ(unselected_nodes(), (Nodes{1, 2, 3, 5}));
    EXPECT_TRUE(selection_consistent());
    script.expect({});
}

TEST_F(SelectionTest, CommandsStartDisabledWithTheirToolBoxKeys) {
    for (const char* key : {"Undo", "Copy", "Cut", "Delete", "Paste", "Mirror", "Rotate"})
        EXPECT_FALSE(board->ToolboxButton(key)->isEnabled()) << key;
    EXPECT_TRUE(commands_enabled(false));
    EXPECT_FALSE(board->mnuEditUndo->isEnabled());
    EXPECT_FALSE(board->mnuEditPaste->isEnabled());
    EXPECT_TRUE(board->mnuEditSelect->isEnabled());
    EXPECT_TRUE(board->ToolboxButton("Select")->isEnabled());
    // The tool-box key reaches the Select command.
    board->ToolboxButton("Select")->trigger();
    EXPECT_EQ(Store.EditMode, ModeSelectWaiting);
    EXPECT_EQ(status(1), "복사와 붙이기");
    // Entering the mode loads the four band lines but keeps them hidden until there is something
    // to frame.
    for (int i = 1; i <= 4; ++i) EXPECT_TRUE(board->linElPhan.isLoaded(i)) << i;
    EXPECT_TRUE(band_hidden());
}

// Puts a support or a discontinuity on each node of the frame, so that no two nodes look alike for
// the same reason. A release that painted every dot in one color would then fail.
class HighlightTest : public SelectionTest {
protected:
    void SetUp() override {
        SelectionTest::SetUp();
        // The three flags after the node stand for X, Y and rotation in both helpers, but with
        // opposite sense: 1 holds the direction in a support and frees it in a discontinuity.
        give_support(2, 1, 1, 1);                  // fixed, kind 7
        give_support(5, 0, 1, 1);                  // guided, kind 4
        slide = give_discontinuity(1, 1, 0, 0);    // X slide mark
        hinge = give_discontinuity(3, 0, 0, 1);    // rotation released
        both = give_discontinuity(4, 1, 1, 0);     // X and Y: a label
        script.expect({});
    }

    // Record r owns the lines and circles 2r - 1 and 2r, so record 1 has 1 and 2, and record 3 has
    // 5 and 6.
    void expect_slide_color(int32_t color, const char* when) {
        for (int j = 2 * slide - 1; j <= 2 * slide; ++j) {
            EXPECT_EQ(board->linDisc[j].BorderColor(), color) << when << " line " << j;
            EXPECT_EQ(board->shpDisc[j].FillColor(), color) << when << " circle " << j;
        }
    }

    // The look each node must return to. Nodes 2 and 5 are checked for color as well as for being
    // hidden, since a highlight color left on a hidden dot would otherwise go unnoticed.
    void expect_normal(const char* when) {
        const int32_t node = Store.Current.NodeColor;
        for (int n : {2, 5}) {
            EXPECT_FALSE(board->shpNode[n].Visible()) << when << " node " << n;
            EXPECT_EQ(board->shpNode[n].FillColor(), node) << when << " node " << n;
        }
        EXPECT_EQ(board->shpNode[3].FillColor(), 0xFFFFFF) << when;  // hinge
        EXPECT_EQ(board->shpNode[4].FillColor(), node) << when;      // X and Y released
        EXPECT_FALSE(board->shpNode[1].Visible()) << when;           // under the slide mark
        expect_slide_color(Store.Current.DiscontinuityColor, when);
        for (int m = 1; m <= 4; ++m) EXPECT_EQ(board->linElem[m].BorderColor(), Store.Current.ElementColor) << when;
    }

    // Record numbers, not node numbers; they index the marks and are 0 until SetUp fills them.
    int slide = 0, hinge = 0, both = 0;
};

TEST_F(HighlightTest, SelectionShowsHiddenDotsAndReleaseGivesEachNodeItsOwnLook) {
    select_mode();
    band(-1, 5, 11, -1);
    ASSERT_EQ(selected_nodes(), (Nodes{1, 2, 3, 4, 5}));
    // The copies are listed by node: 1, 3 and 4 are the nodes that carry records 1, 2 and 3.
    EXPECT_EQ(discontinuity_copies(), (Nodes{1, 3, 4}));
    // Rotation fixed by kind 7 and by kind 4: both dots show in the highlight.
    for (int n : {2, 5}) {
        EXPECT_TRUE(board->shpNode[n].Visible()) << n;
        EXPECT_EQ(board->shpNode[n].FillColor(), Store.SelectedNodeColor) << n;
    }
    for (int n : {3, 4}) EXPECT_EQ(board->shpNode[n].FillColor(), Store.SelectedNodeColor) << n;
    expect_slide_color(Store.SelectedNodeColor, "held");
    for (int m = 1; m <= 4; ++m) EXPECT_EQ(board->linElem[m].BorderColor(), Store.SelectedElementColor) << m;
    grab_picture(QRect(950, 880, 300, 160), "selection_held");

    press(QPoint(1600, 1600));
    release(QPoint(1600, 1600));
    expect_normal("released");
    grab_picture(QRect(950, 880, 300, 160), "selection_released");
    script.expect({});
}

// The marks of each selected node's own record take the highlight, the
// marks of a node left out keep theirs: nodes 3 and 4 hold records 2 and 3.
TEST_F(HighlightTest, OnlyTheSelectedNodesDiscontinuityMarksTakeTheHighlight) {
    select_mode();
    // The band spans Y from 3 to 5, so it takes the two upper nodes and leaves out node 1 with its
    // slide mark.
    band(4, 5, 11, 3);
    ASSERT_EQ(selected_nodes(), (Nodes{3, 4}));
    ASSERT_EQ(discontinuity_copies(), (Nodes{3, 4}));
    auto expect_marks = [this](int record, int32_t color, const char* when) {
        for (int j = 2 * record - 1; j <= 2 * record; ++j) {
            EXPECT_EQ(board->linDisc[j].BorderColor(), color) << when << " record " << record << " line " << j;
            EXPECT_EQ(board->shpDisc[j].FillColor(), color) << when << " record " << record << " circle " << j;
        }
    };
    expect_marks(hinge, Store.SelectedNodeColor, "held");
    expect_marks(both, Store.SelectedNodeColor, "held");
    expect_marks(slide, Store.Current.DiscontinuityColor, "held");
    press(QPoint(1600, 1600));
    release(QPoint(1600, 1600));
    // The slide mark is checked again too, as the release must leave marks that were never
    // highlighted in their normal color.
    for (int record : {slide, hinge, both}) expect_marks(record, Store.Current.DiscontinuityColor, "released");
    script.expect({});
}

TEST_F(HighlightTest, ModeCommandWhileHeldRestoresColorsAndUnloadsTheBand) {
    select_mode();
    band(-1, 5, 11, -1);
    // No press outside comes first, so the command itself has to let the selection go. Unlike an
    // empty band, which only hides the band lines, it also unloads them.
    board->mnuInputNodeAdd->trigger();
    EXPECT_EQ(Store.EditMode, ModeAddNode);
    expect_normal("after the command");
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(board->linElPhan.isLoaded(i)) << i;
    EXPECT_TRUE(commands_enabled(false));
    EXPECT_FALSE(board->mnuEditPaste->isEnabled());
    EXPECT_TRUE(consistent());
    script.expect({});
}

TEST_F(HighlightTest, HighlightAgainAfterAColorChangeRepaints) {
    select_mode();
    band(4, 5, 6, -1);
    Store.SelectedNodeColor = 0x00FFFF;
    // The nodes are already highlighted in the old color, so this call must read the stored color
    // again and repaint them, not skip them as done.
    HighlightSelection(0);
    EXPECT_EQ(board->shpNode[3].FillColor(), 0x00FFFF);
    EXPECT_EQ(board->shpNode[2].FillColor(), 0x00FFFF);
    EXPECT_EQ(board->shpNode[4].FillColor(), Store.Current.NodeColor);  // not selected
}

}  // namespace
