// Placing nodes, members and labels; limits; full redraw; colours.
#include <QDir>
#include <QImage>
#include <QPixmap>

#include <cmath>

#include "board_fixture.h"
#include "board/board_symbols.h"
#include "platform/msgbox.h"
#include "platform/qt_platform.h"
#include "symbols/symbols.h"
#include "support/screenshot.h"

namespace {

// Left and Top give the corner of the dot's box, so half the size is added to reach the model
// point. Position checks made through this don't depend on NodeSymbolSize.
QPointF centre(const ShapeObject& dot) { return {dot.Left() + dot.Width() / 2, dot.Top() + dot.Height() / 2}; }

}  // namespace

// Follows three nodes and two members from model coordinates to pixels, first at the opening scale
// and then after a zoom. Node 3 at (4, 3) lands at x = 1000 + 4 * 20 = 1080 and y = 1000 - 3 * 20
// = 940.
TEST_F(BoardTest, NodesAndMembersSitWhereTheMappingPutsThem) {
    add_node(0, 0);
    add_node(4, 0);
    add_node(4, 3);
    ASSERT_TRUE(add_member(1, 2));
    ASSERT_TRUE(add_member(2, 3));
    EXPECT_TRUE(objects_match());
    EXPECT_EQ(Store.Nodes[3].Coord[0], 4);
    EXPECT_EQ(Store.Nodes[3].Coord[1], 3);

    // Origin (1000, 1000), 20 pixels a grid step, y upwards.
    EXPECT_EQ(centre(board->shpNode[1]), QPointF(1000, 1000));
    EXPECT_EQ(centre(board->shpNode[3]), QPointF(1080, 940));
    const ShapeObject& dot = board->shpNode[2];
    EXPECT_EQ(dot.Width(), Store.Current.NodeSymbolSize);
    EXPECT_EQ(dot.FillColor(), Store.Current.NodeColor);
    EXPECT_EQ(dot.Shape(), 3);
    EXPECT_TRUE(dot.Visible());

    const LineObject& member = board->linElem[2];
    // Member 2 runs from node 2 at (4, 0) to node 3 at (4, 3), a vertical line whose midpoint is
    // (1080, 970). The label checks below use that midpoint.
    EXPECT_EQ(QLineF(member.X1(), member.Y1(), member.X2(), member.Y2()), QLineF(1080, 1000, 1080, 940));
    EXPECT_EQ(member.BorderWidth(), 4);
    EXPECT_EQ(member.BorderColor(), Store.Current.ElementColor);
    // The mask pen ANDs its colour with what is already drawn, so where lines cross the result is
    // a mix of bits and not simply the last colour drawn.
    EXPECT_EQ(member.DrawMode(), vbMaskPen);
    EXPECT_TRUE(member.Visible());
    // add_member fills in only the nodes and the material, so the helper itself does nothing to
    // make the type agree with StructureKind.
    EXPECT_EQ(Store.Elements[2].ElementType, Store.StructureKind);

    // Node labels above and right of the dot; member labels on the midpoint.
    const LabelObject& nodeLabel = board->lblNode[3];
    EXPECT_EQ(nodeLabel.Caption(), "(3)");
    // dot belongs to node 2 and lends only its width, which works because the dots share one
    // symbol size. The label starts 2 pixels right of node 3's dot, and its bottom edge ends 2
    // pixels above that dot.
    EXPECT_DOUBLE_EQ(nodeLabel.Left(), dot.Width() + 2 + board->shpNode[3].Left());
    EXPECT_DOUBLE_EQ(nodeLabel.Top(), board->shpNode[3].Top() - nodeLabel.Height() - 2);
    const LabelObject& memberLabel = board->lblElem[2];
    EXPECT_EQ(memberLabel.Caption(), "[2]");
    EXPECT_DOUBLE_EQ(memberLabel.Left() + memberLabel.Width() / 2, 1080);
    EXPECT_DOUBLE_EQ(memberLabel.Top() + memberLabel.Height() / 2, 970);
    EXPECT_GT(memberLabel.Width(), 0);

    // At zoom 1:2 the gap between dot and node label doubles too.
    board->mnuViewZoom12_Click();
    const ShapeObject& dot3 = board->shpNode[3];
    // Zoom doubles the whole picture, origin included: (1080, 940) becomes (2160, 1880). nodeLabel
    // was bound before the zoom, so these checks also need the loaded label to be moved in place,
    // not replaced by a new object.
    EXPECT_EQ(centre(dot3), QPointF(2160, 1880));
    EXPECT_DOUBLE_EQ(nodeLabel.Left(), dot3.Left() + dot3.Width() + 4);
    EXPECT_DOUBLE_EQ(nodeLabel.Top(), dot3.Top() - nodeLabel.Height() - 4);
    EXPECT_TRUE(objects_match());
    script.expect({});
}

// Switches the two kinds of number label on and off separately and adds objects while they are on.
// The menu text names what the next click will do, so it reads "show" while the labels are hidden
// and "hide" while they are visible.
TEST_F(BoardTest, NumberLabelsFollowTheViewMenu) {
    add_node(0, 0);
    add_node(2, 0);
    ASSERT_TRUE(add_member(1, 2));
    EXPECT_EQ(board->mnuNodeNumber->text(), "절점 번호 보기 (&N)");
    EXPECT_FALSE(board->lblNode[1].Visible());
    EXPECT_FALSE(board->lblElem[1].Visible());

    board->mnuNodeNumber_Click();
    EXPECT_EQ(board->mnuNodeNumber->text(), "절점 번호 감추기 (&N)");
    EXPECT_EQ(status(2), "절점 번호 보임");
    EXPECT_TRUE(board->lblNode[1].Visible());
    EXPECT_TRUE(board->lblNode[2].Visible());
    EXPECT_FALSE(board->lblElem[1].Visible());
    // A node placed while numbers are on must come up with its label visible. Placement therefore
    // has to respect the current menu state, not just the state at the time of the click.
    add_node(2, 2);
    EXPECT_TRUE(board->lblNode[3].Visible());

    board->mnuElemNumber_Click();
    EXPECT_EQ(board->mnuElemNumber->text(), "부재 번호 감추기 (&E)");
    EXPECT_EQ(status(2), "부재 번호 보임");
    EXPECT_TRUE(board->lblElem[1].Visible());
    ASSERT_TRUE(add_member(2, 3));
    EXPECT_TRUE(board->lblElem[2].Visible());

    board->mnuNodeNumber_Click();
    EXPECT_EQ(board->mnuNodeNumber->text(), "절점 번호 보기 (&N)");
    EXPECT_EQ(status(2), "절점 번호 안보임");
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(board->lblNode[n].Visible());
    board->mnuElemNumber_Click();
    EXPECT_EQ(board->mnuElemNumber->text(), "부재 번호 보기 (&E)");
    EXPECT_EQ(status(2), "부재 번호 감추기");
    // Member 2 was added while member numbers were on, so hiding has to reach labels loaded after
    // the switch as well as those that existed before it.
    EXPECT_FALSE(board->lblElem[2].Visible());
    // A redraw keeps the menu's state.
    RedrawModel();
    EXPECT_FALSE(board->lblElem[1].Visible());
    EXPECT_TRUE(objects_match());
}

// Fills the board to its limit and then tries one node more. add_node raises NodeCount before it
// calls the placer, so a refusal has to take the count back as well as leave the record alone.
TEST_F(BoardTest, NodeLimitRefusesTheNodeBeforeItsRecordIsWritten) {
    struct Case {
        int maxNodes, accepted;
    };
    // The board takes 100 nodes, or MaxNodes when the records hold fewer.
    const Case cases[] = {{120, 100}, {10, 10}};
    // The effective limit is the smaller of 100 and MaxNodes: 120 records still give 100 nodes,
    // while 10 records give 10. Each round opens a new board so that the counts start again.
    for (const Case& c : cases) {
        open_board(c.maxNodes);
        // The beep counter runs on across both rounds, so the check further down compares against
        // this starting value.
        const int beeps = script.beeps();
        // The last digit of n becomes x and the rest becomes y, so no two nodes coincide: 37 goes
        // to (7, 3) and 100 to (0, 10).
        for (int n = 1; n <= c.accepted; ++n) add_node(n % 10, n / 10);
        EXPECT_EQ(Store.NodeCount, c.accepted);
        script.expect({});

        // None of the accepted nodes has a negative coordinate. If the refused point were written
        // to the next record, -7 would show there in place of the 0 checked below.
        add_node(-7, -7);
        // The text names 100 even in the round where the store's own limit of 10 is what refuses
        // the node.
        script.expect({ShownMessage{"Maximun Number of Nodes is 100!", 16, "Warning!"}});
        EXPECT_EQ(script.beeps() - beeps, 1) << c.maxNodes;
        EXPECT_EQ(Store.NodeCount, c.accepted);
        EXPECT_EQ(Store.Nodes[c.accepted + 1].Coord[0], 0);
        EXPECT_EQ(Store.Nodes[c.accepted + 1].Coord[1], 0);
        EXPECT_TRUE(objects_match());
    }
}

// Covers both guards against too many members: the check add_member makes before it writes
// anything, and the one inside PlaceNewElement for a caller that has already raised the count.
TEST_F(BoardTest, MemberLimitRefusesTheMemberThatWouldNotFit) {
    for (int n = 0; n < 5; ++n) add_node(n, 0);
    add_node(0, 3);
    const int max = Store.MaxElements;
    // The start node cycles through 2, 3, 4, 5, 1 and the end is node 6, which lies off the row of
    // the other five, so no member has zero length. From the sixth member on the node pairs
    // repeat, and such duplicates must be accepted.
    for (int k = 1; k <= max; ++k) ASSERT_TRUE(add_member(1 + k % 5, 6)) << k;
    EXPECT_EQ(Store.ElementCount, max);
    script.expect({});

    // add_member returns before it touches the record or the count, so the message and the beep
    // come from ElementLimitReached alone.
    EXPECT_FALSE(add_member(1, 2));
    script.expect({ShownMessage{"부재의 최대 갯수를 초과 했읍니다!", 16, "Warning!"}});
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_EQ(Store.ElementCount, max);

    // A caller that raised the count anyway gets it back, nothing drawn.
    Store.ElementCount = max + 1;
    PlaceNewElement();
    // The same message is expected once more, not twice: expect accounts only for what was shown
    // since the previous call.
    script.expect({ShownMessage{"부재의 최대 갯수를 초과 했읍니다!", 16, "Warning!"}});
    EXPECT_EQ(Store.ElementCount, max);
    EXPECT_TRUE(objects_match());
}

// Gives node 2 one support or one release per case and reads its dot after a full redraw. The dot
// disappears when the rotation is fixed, or when just one of X and Y is released; releasing both,
// or the rotation alone, leaves it visible.
TEST_F(BoardTest, DotsOfRotationFixedOrSingleReleasedNodesAreHidden) {
    struct Case {
        const char* what;
        int fix[3];
        int release[3];
        bool dotShown;
    };
    // Both triples are in the order X, Y, rotation, where 1 means fixed in the first and released
    // in the second. No case sets both triples, so each result has a single cause.
    const Case cases[] = {
        {"hinge", {1, 1, 0}, {0, 0, 0}, true},
        {"clamp", {1, 1, 1}, {0, 0, 0}, false},
        {"rotation only", {0, 0, 1}, {0, 0, 0}, false},
        {"X released", {0, 0, 0}, {1, 0, 0}, false},
        {"Y released", {0, 0, 0}, {0, 1, 0}, false},
        {"rotation released", {0, 0, 0}, {0, 0, 1}, true},
        {"X and Y released", {0, 0, 0}, {1, 1, 0}, true},
    };
    for (const Case& c : cases) {
        open_board();
        add_node(0, 0);
        add_node(3, 0);
        ASSERT_TRUE(add_member(1, 2));
        Store.EditMode = ModeIdle;
        // A record is made only when the case has something to fix, so the release cases run
        // without a support at all. Count and record are filled in before the objects are loaded
        // from them.
        if (c.fix[0] + c.fix[1] + c.fix[2] > 0) {
            Store.SupportCount = 1;
            Store.Supports[1].Node = 2;
            for (int d = 0; d < 3; ++d) Store.Supports[1].Fix[d] = c.fix[d];
            LoadSupportObjects(1);
        }
        if (c.release[0] + c.release[1] + c.release[2] > 0) {
            Store.DiscontinuityCount = 1;
            Store.Discontinuities[1].Node = 2;
            for (int d = 0; d < 3; ++d) Store.Discontinuities[1].Release[d] = c.release[d];
            DrawLastDiscontinuity();
        }
        RedrawModel();
        EXPECT_EQ(board->shpNode[2].Visible(), c.dotShown) << c.what;
        // Node 1 has neither support nor release and serves as the control: its dot must stay
        // visible whatever happens at node 2.
        EXPECT_TRUE(board->shpNode[1].Visible()) << c.what;
        // The redraw must leave this flag cleared, since drawing code such as DrawSpring behaves
        // differently during a full redraw.
        EXPECT_EQ(Store.RedrawingAll, 0);
        EXPECT_TRUE(objects_match()) << c.what;
    }
    script.expect({});
}

// Covers the four combinations: member 1 has only a temperature load, member 2 only a fabrication
// error, member 3 both, and member 4 neither.
TEST_F(BoardTest, TemperatureAndFabricationColorMembersFabricationWinning) {
    for (int n = 0; n < 5; ++n) add_node(n, 0);
    for (int k = 1; k <= 4; ++k) ASSERT_TRUE(add_member(k, k + 1));
    Store.TemperatureCount = 2;
    Store.Temperatures[1].Element = 1;
    Store.Temperatures[2].Element = 3;
    Store.FabricationErrorCount = 2;
    Store.FabricationErrors[1].Element = 3;
    Store.FabricationErrors[2].Element = 2;
    ColourElements();
    const int32_t plain = board->linElem.tmpl().BorderColor();
    // Colours are stored with red in the lowest byte, so RGB(255, 100, 0) reads 0x0064FF: blue 00,
    // green 64, red FF.
    EXPECT_EQ(board->linElem[1].BorderColor(), 0x0064FF);  // RGB(255, 100, 0)
    EXPECT_EQ(board->linElem[2].BorderColor(), 0xFF6400);  // RGB(0, 100, 255)
    EXPECT_EQ(board->linElem[3].BorderColor(), 0xFF6400);
    EXPECT_EQ(board->linElem[4].BorderColor(), plain);

    // Colours are derived afresh: a removed load leaves no colour behind.
    Store.TemperatureCount = 0;
    // Only the counts are lowered; the old records keep their contents. Record 1 still names
    // member 3, while record 2 for member 2 now lies past the count and must be ignored.
    Store.FabricationErrorCount = 1;
    ColourElements();
    EXPECT_EQ(board->linElem[1].BorderColor(), plain);
    EXPECT_EQ(board->linElem[2].BorderColor(), plain);
    EXPECT_EQ(board->linElem[3].BorderColor(), 0xFF6400);
}

// Puts a support and a spring at each of two nodes and a settlement at node 2 only. Objects are
// numbered in fixed blocks per support or spring, so the index ranges below show which of them
// must change colour.
TEST_F(BoardTest, SettlementColorsOnlyTheSupportsAndSpringsAtItsNode) {
    add_node(0, 0);
    add_node(5, 0);
    ASSERT_TRUE(add_member(1, 2));
    Store.EditMode = ModeIdle;
    Store.SupportCount = 2;
    Store.Supports[1] = SupportRecord{};
    Store.Supports[1].Node = 1;
    Store.Supports[1].Fix[0] = Store.Supports[1].Fix[1] = 1;
    Store.Supports[2] = SupportRecord{};
    Store.Supports[2].Node = 2;
    Store.Supports[2].Fix[1] = 1;
    LoadSupportObjects(1);
    LoadSupportObjects(2);
    Store.SpringCount = 2;
    for (int s = 1; s <= 2; ++s) {
        Store.Springs[s] = SpringRecord{};
        Store.Springs[s].Node = s;
        // With all three stiffnesses nonzero, each spring has something to draw in every
        // direction.
        Store.Springs[s].Stiffness[0] = Store.Springs[s].Stiffness[1] = Store.Springs[s].Stiffness[2] = 10;
    }
    DrawSpring();  // outside the redraw and the edit modes it creates the objects
    ASSERT_TRUE(objects_match());
    Store.SettlementCount = 1;
    Store.Settlements[1].Node = 2;
    // The settlement is entered after the objects were drawn, so the redraw has to recolour
    // objects that already exist.
    RedrawModel();

    const int32_t settled = 0xFA00FA;  // RGB(250, 0, 250)
    const int32_t plain = Store.Current.SupportColor;
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(board->linSupp[j].BorderColor(), plain) << j;
    // A support owns eight lines, so support 2 has 8 + 1 = 9 up to 16.
    for (int j = 9; j <= 16; ++j) EXPECT_EQ(board->linSupp[j].BorderColor(), settled) << j;
    EXPECT_EQ(board->shpRoll[2].FillColor(), plain);
    EXPECT_EQ(board->shpRoll[3].FillColor(), settled);
    EXPECT_EQ(board->shpRoll[4].FillColor(), settled);
    for (int j = 1; j <= 27; ++j) EXPECT_EQ(board->linSpr[j].BorderColor(), plain) << j;
    // A spring owns 27 lines, so spring 2 has 28 to 54. A settlement recolours the first 22 of
    // them, 28 to 49; the last five, 50 to 54, keep the plain support colour.
    for (int j = 28; j <= 49; ++j) EXPECT_EQ(board->linSpr[j].BorderColor(), settled) << j;
    for (int j = 50; j <= 54; ++j) EXPECT_EQ(board->linSpr[j].BorderColor(), plain) << j;
    EXPECT_TRUE(objects_match());
}

// Switches the display of a half-picked member on and off for an ordinary node and for one with
// released rotation. Phase 2 shows it and phase 1 takes it back, when the dot must regain the
// colour that suits its node.
TEST_F(BoardTest, PendingMemberShowsRedDotAndPhantomLine) {
    add_node(0, 0);
    add_node(3, 3);
    Store.DiscontinuityCount = 1;
    Store.Discontinuities[1].Node = 2;
    Store.Discontinuities[1].Release[2] = 1;
    DrawLastDiscontinuity();

    for (int node : {1, 2}) {
        // The current point of the picture supplies the free end of the phantom line; its other
        // end is the centre of the picked dot.
        board->picInput->CurrentX = 1200;
        board->picInput->CurrentY = 900;
        Store.NewElementNode1 = node;
        Store.ElementPickPhase = 2;
        ShowPendingElement();
        const ShapeObject& dot = board->shpNode[node];
        EXPECT_EQ(dot.FillColor(), 0x0000FF);
        const LineObject* phantom = board->linPickPhantom;
        EXPECT_TRUE(phantom->Visible());
        EXPECT_EQ(QPointF(phantom->X1(), phantom->Y1()), centre(dot));
        EXPECT_EQ(QPointF(phantom->X2(), phantom->Y2()), QPointF(1200, 900));
        // With red in the lowest byte, 0xFF0000 is blue, while the 0x0000FF of the dot above is
        // red.
        EXPECT_EQ(phantom->BorderColor(), 0xFF0000);
        EXPECT_EQ(phantom->BorderStyle(), 2);

        Store.ElementPickPhase = 1;
        ShowPendingElement();
        // A node whose rotation is released shows a white dot.
        EXPECT_EQ(dot.FillColor(), node == 2 ? 0xFFFFFF : Store.Current.NodeColor);
        EXPECT_FALSE(phantom->Visible());
    }
    // A pick ended by a mode command (node 0) touches no dot.
    Store.NewElementNode1 = 0;
    Store.ElementPickPhase = 1;
    ShowPendingElement();
    EXPECT_TRUE(objects_match());
}

// Two nodes on the same point give a member without length. Dividing by that length would put
// infinities or NaN into the label position or the hit test, which is what the isfinite checks
// catch.
TEST_F(BoardTest, ZeroLengthMemberDrawsAndPicksWithoutDividingByZero) {
    add_node(2, 2);
    add_node(2, 2);
    ASSERT_TRUE(add_member(1, 2));
    const LineObject& line = board->linElem[1];
    EXPECT_EQ(line.X1(), line.X2());
    EXPECT_EQ(line.Y1(), line.Y2());
    // 1000 + 2 * 20 = 1040, which the zoom below doubles to 2080.
    EXPECT_DOUBLE_EQ(line.X1(), 1040);
    const LabelObject& label = board->lblElem[1];
    EXPECT_TRUE(std::isfinite(label.Left()) && std::isfinite(label.Top()));
    board->mnuViewZoom12_Click();
    EXPECT_DOUBLE_EQ(board->linElem[1].X1(), 2080);
    EXPECT_TRUE(std::isfinite(board->lblElem[1].Left()));

    Store.ClickX = 2;
    Store.ClickY = 2;
    MemberAtClick found = FindElementAt();
    EXPECT_EQ(found.member, 1);
    EXPECT_EQ(found.found, MemberFound::Hit);
    // A click only 0.05 by 0.01 away from the point already counts as a miss, so a member without
    // length is hit at its point but not in this surrounding area.
    Store.ClickX = 2.05;
    Store.ClickY = 2.01;
    found = FindElementAt();
    EXPECT_EQ(found.found, MemberFound::Nothing);
    EXPECT_TRUE(objects_match());
}

// The store keeps EA and EI per member beside the material table. A changed material number takes
// effect in those copies when PlaceElements runs.
TEST_F(BoardTest, PlacingMembersRefreshesTheirMaterialCopies) {
    Store.MaterialCount = 2;
    Store.Materials[2] = MaterialRecord{5, 7, 1, 0.5};
    add_node(0, 0);
    add_node(1, 0);
    ASSERT_TRUE(add_member(1, 2));
    ASSERT_TRUE(add_member(2, 1));
    // Both members were placed with material 1. Changing the number afterwards leaves member 2's
    // copies out of date until the call below refreshes them to 5 and 7.
    Store.Elements[2].Material = 2;
    PlaceElements();
    EXPECT_EQ(Store.ElemEA[1], 1);
    EXPECT_EQ(Store.ElemEI[1], 1);
    EXPECT_EQ(Store.ElemEA[2], 5);
    EXPECT_EQ(Store.ElemEI[2], 7);
    EXPECT_EQ(Store.ElemArea[2], 0);  // not copied here
}

// Loads several kinds of object, clears the model, and then resets it with changed defaults. New
// objects take their look from the templates, so restyling those is what carries the defaults to
// nodes added later.
TEST_F(BoardTest, ClearAndResetEmptyTheBoardAndRestyleTheTemplates) {
    add_node(0, 0);
    add_node(1, 1);
    ASSERT_TRUE(add_member(1, 2));
    Store.SupportCount = 1;
    Store.Supports[1].Node = 1;
    Store.Supports[1].Fix[0] = 1;
    LoadSupportObjects(1);
    Store.SpringCount = 1;
    Store.Springs[1].Node = 2;
    LoadSpringObjects(1);
    Store.ElementLoadCount = 1;
    Store.ElementLoads[1] = ElementLoadRecord{{1, 0.5, 0, 0}, 1, 0, 1, 0};  // a point load, style 1
    Store.DiscontinuityCount = 1;
    Store.Discontinuities[1].Node = 2;
    Store.EditMode = ModeIdle;
    DrawElementLoad();
    DrawDiscontinuities();
    ASSERT_TRUE(objects_match());
    // Leaves a member pick half done, so that clearing also has to remove the phantom line, which
    // belongs to no model record.
    Store.ElementPickPhase = 2;
    board->linPickPhantom->setVisible(true);

    ClearModel(Store);
    EXPECT_TRUE(objects_match());
    // A loaded count can't be negative, so a sum of zero means each of these arrays is empty.
    EXPECT_EQ(board->shpNode.loadedCount() + board->linSupp.loadedCount() + board->linSpr.loadedCount() +
                  board->linElemLd.loadedCount() + board->lblFDisc.loadedCount(),
              0);
    EXPECT_FALSE(board->linPickPhantom->Visible());

    Store.Defaults.NodeColor = 0x00FFFF;
    Store.Defaults.NodeSymbolSize = 9;
    Store.Defaults.SupportColor = 0x123456;
    // Set to a value other than 4 so that the check on the member template below can tell whether
    // the reset used it.
    Store.Defaults.ElementLineWidth = 7;
    ResetModelDefaults(Store);
    EXPECT_EQ(board->shpNode.tmpl().FillColor(), 0x00FFFF);
    EXPECT_EQ(board->shpNode.tmpl().Width(), 9);
    EXPECT_EQ(board->linSupp.tmpl().BorderColor(), 0x123456);
    EXPECT_EQ(board->shpRoll.tmpl().FillColor(), 0x123456);
    // The member template keeps the form's width 4 on a reset.
    EXPECT_EQ(board->linElem.tmpl().BorderWidth(), 4);
    add_node(0, 0);
    // Clearing also set the node count back, so the new node is number 1 again and gets the
    // restyled template's colour and size.
    EXPECT_EQ(board->shpNode[1].FillColor(), 0x00FFFF);
    EXPECT_EQ(board->shpNode[1].Width(), 9);
}

// Renders a small frame and writes it where the build keeps its output; the
// picture is checked at the points the mapping gives.
TEST_F(BoardTest, ScreenshotShowsGridOriginDotsLinesAndLabels) {
    // In pixels the frame goes from (1000, 1000) up to (1000, 920), across to (1120, 920) and down
    // to (1120, 1000). The sample points below are chosen from these positions.
    add_node(0, 0);
    add_node(0, 4);
    add_node(6, 4);
    add_node(6, 0);
    ASSERT_TRUE(add_member(1, 2));
    ASSERT_TRUE(add_member(2, 3));
    ASSERT_TRUE(add_member(3, 4));
    board->mnuNodeNumber_Click();
    board->mnuElemNumber_Click();

    // In picture coordinates this covers x 900 to 1219 and y 800 to 1059, the frame with some
    // margin. Points sampled outside it would fall off the image.
    const QRect region(900, 800, 320, 260);
    const QImage image = board->picInput->grab(region).toImage();
    ASSERT_FALSE(image.isNull());
    const QString path = QDir(VARKEL_PROGRAM_DIR).absoluteFilePath("../board_screenshot.png");
    ASSERT_TRUE(image.save(path)) << path.toStdString();
    std::printf("board screenshot: %s\n", qPrintable(QDir::cleanPath(path)));

    // Takes picture coordinates and subtracts the corner of the grabbed region, so the checks can
    // use the same numbers as the mapping.
    auto pixel = [&](int x, int y) { return RgbFromColor(image.pixelColor(x - region.left(), y - region.top())); };
    const int32_t background = RgbFromColor(board->picInput->palette().color(QPalette::Base));
    // A grid dot off every line, the dotted grid, the solid axis, a dot, a member.
    EXPECT_EQ(pixel(1160, 1040), 0x800000);
    // x = 1150 lies midway between the grid positions 1140 and 1160, so nothing is drawn there.
    EXPECT_EQ(pixel(1150, 1040), background);
    // The Y axis lies under the red centre mark: grey AND red.
    EXPECT_EQ(pixel(1000, 1030), 0x808080 & 0x0000FF & background);
    int grey = 0;
    // A dotted line leaves gaps, so no single pixel can be relied on. The grey ones among the 99
    // between two grid crossings are counted instead.
    for (int x = 1101; x < 1200; ++x) grey += pixel(x, 900) == (0x808080 & background);
    EXPECT_GT(grey, 10);  // the dotted grid line at y = 900
    EXPECT_EQ(pixel(1000, 1000), Store.Current.NodeColor);
    // Member lines, away from the labels on their midpoints.
    EXPECT_EQ(pixel(1040, 920), Store.Current.ElementColor);
    EXPECT_EQ(pixel(1120, 940), Store.Current.ElementColor);
    // The label "[2]" sits on the top member's midpoint, above the line's
    // pixels it has text pixels of its own.
    const LabelObject& label = board->lblElem[2];
    // Counts pixels in the label's box that must be text: rows within 3 pixels of the member line
    // at y = 920 are left out, and so are background and grid dot colours.
    int dark = 0;
    for (int y = static_cast<int>(label.Top()); y < label.Top() + label.Height(); ++y)
        for (int x = static_cast<int>(label.Left()); x < label.Left() + label.Width(); ++x)
            dark += std::abs(y - 920) > 3 && pixel(x, y) != background && pixel(x, y) != 0x800000;
    EXPECT_GT(dark, 5);
}

// A reset brings a minimised board back to normal, but must not make a hidden one appear, even if
// that one is minimised too.
TEST_F(BoardTest, ResetRestoresAMinimisedBoard) {
    board->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(board->isMinimized());
    ResetModelDefaults(Store);
    EXPECT_FALSE(board->isMinimized());
    EXPECT_TRUE(board->isVisible());

    // A hidden board stays as it is.
    board->hide();
    board->setWindowState(Qt::WindowMinimized);
    ResetModelDefaults(Store);
    EXPECT_FALSE(board->isVisible());
}


// A number label over a member line of its own colour: the digits show as on
// a clear picture, parted from the line by the picture's colour. Before, the
// black digit of a vertical member's label vanished in its black line.
TEST_F(BoardTest, NumbersOverMemberLinesStayReadable) {
    struct Case {
        const char* name;
        QPointF from, to;
        bool nodeLabel;  // else the member's label
    };
    const Case cases[] = {
        {"vertical member", {1, 1}, {1, 5}, false},
        {"horizontal member", {1, 1}, {5, 1}, false},
        {"diagonal member", {1, 1}, {5, 5}, false},
        {"node label on a member rising from its node", {1, 1}, {5, 5}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open_board();
        add_node(c.from.x(), c.from.y());
        add_node(c.to.x(), c.to.y());
        ASSERT_TRUE(add_member(1, 2));
        // Both kinds of label start hidden on a new board, so one click shows just the kind under
        // test and the other cannot add text to the picture.
        if (c.nodeLabel) board->mnuNodeNumber_Click();
        else board->mnuElemNumber_Click();
        LabelObject& label = c.nodeLabel ? board->lblNode[1] : board->lblElem[1];
        LineObject& line = board->linElem[1];
        ASSERT_TRUE(label.Visible());
        if (!c.nodeLabel) {
            // Still centred on the member's midpoint.
            EXPECT_DOUBLE_EQ(label.Left() + label.Width() / 2, (line.X1() + line.X2()) / 2);
            EXPECT_DOUBLE_EQ(label.Top() + label.Height() / 2, (line.Y1() + line.Y2()) / 2);
        }

        // Rounds outward to whole pixels, so no edge of the label is cut off when its position is
        // fractional.
        const QRect box = QRectF(label.Left(), label.Top(), label.Width(), label.Height()).toAlignedRect();
        // Grabs the same box with line and label switched separately. Comparing the four pictures
        // pixel by pixel tells line, text and background apart without knowing the font. RGB32
        // pixels have full alpha, so they compare directly with QColor::rgb().
        auto grab = [&](bool lineShown, bool labelShown) {
            line.setVisible(lineShown);
            label.setVisible(labelShown);
            return board->picInput->grab(box).toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage empty = grab(false, false), alone = grab(false, true), bare = grab(true, false),
                     over = grab(true, true);
        const QRgb lineColor = ColorFromRgb(Store.Current.ElementColor).rgb();
        // Accepts only the exact line colour, which leaves out the blended pixels along the edge
        // of a diagonal line.
        auto on_line = [&](int x, int y) { return bare.pixel(x, y) == lineColor && empty.pixel(x, y) != lineColor; };
        // A rim in the picture's own colour makes no difference on plain background, so what
        // changes there is the text itself.
        auto glyph = [&](int x, int y) { return alone.pixel(x, y) != empty.pixel(x, y); };
        // Within an eighth of the scale: the rim's own antialiased edge may
        // tint a text pixel slightly.
        auto near = [](QRgb a, QRgb b) {
            return std::abs(qRed(a) - qRed(b)) <= 32 && std::abs(qGreen(a) - qGreen(b)) <= 32 &&
                   std::abs(qBlue(a) - qBlue(b)) <= 32;
        };
        int glyphOnLine = 0, glyphChanged = 0, rim = 0, rimCovered = 0;
        for (int y = 0; y < box.height(); ++y)
            for (int x = 0; x < box.width(); ++x) {
                if (!on_line(x, y)) continue;
                if (glyph(x, y)) {
                    ++glyphOnLine;
                    glyphChanged += !near(over.pixel(x, y), alone.pixel(x, y));
                    continue;
                }
                // Looks at the eight neighbours for a text pixel, staying inside the box. A line
                // pixel that touches text belongs to the rim, which must hide the line; line
                // pixels further away are not judged.
                bool beside = false;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int u = x + dx, v = y + dy;
                        beside |= u >= 0 && v >= 0 && u < box.width() && v < box.height() && glyph(u, v);
                    }
                if (!beside) continue;
                ++rim;
                // Nearer the picture's colour than the line's.
                rimCovered += qGray(over.pixel(x, y)) > 127;
            }
        // The case puts text on the line at all.
        ASSERT_GT(glyphOnLine, 3);
        // The text's own pixels look as they do on a clear picture.
        EXPECT_EQ(glyphChanged, 0);
        // Next to them the line gives way to the picture's colour.
        ASSERT_GT(rim, 0);
        // The whole rim has to be covered: one touching pixel left in the line's colour fails the
        // case.
        EXPECT_EQ(rimCovered, rim);
        if (!c.nodeLabel && c.from.x() == c.to.x()) {
            line.setVisible(true);
            label.setVisible(true);
            // The saved picture takes in 40 pixels more on each side, so the member can be seen
            // running past its number.
            const QImage shot = board->picInput->grab(box.adjusted(-40, -40, 40, 40)).toImage();
            EXPECT_TRUE(shot.save(QDir(screenshot_dir()).filePath("board-vertical-member-number.png")));
        }
    }
    script.expect({});
}
