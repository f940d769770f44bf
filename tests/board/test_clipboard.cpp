// Copy, Cut, Delete and Paste of a held selection on the real board.
#include "board/lifecycle_board.h"
#include "select_fixture.h"

namespace {

using Nodes = std::vector<int>;

// Frame: 1 (0, 0), 2 (5, 0), 3 (5, 4), 4 (10, 4), 5 (10, 0); members 1-2,
// 2-3, 3-4, 4-5. Pixels (1000 + 20x, 1000 - 20y).
class ClipboardTest : public SelectTest {
protected:
    // Runs after the base set-up, which supplies the board. A test that calls open_board() again
    // has to call build_frame() itself if it wants the frame.
    void SetUp() override {
        SelectTest::SetUp();
        build_frame();
    }

    // The band runs from (-1, 5) to (11, -1), one grid step clear of the outer nodes, so it takes
    // in all five nodes and four members. Copy then lets the selection go, which leaves the board
    // in ModeSelectWaiting, the state press_at() relies on.
    void copy_everything() {
        select_mode();
        band(-1, 5, 11, -1);
        board->mnuEditCopy->trigger();
    }
    // A press in the waiting mode only marks the paste target.
    void press_at(QPoint p) {
        press(p);
        release(p);
    }
    // The press has to come first, because Paste takes its target from the last press point and
    // not from the cursor at the time of the command.
    void paste_at(QPoint p) {
        press_at(p);
        board->mnuEditPaste->trigger();
    }

    // A snapshot of the model's size. The defaulted comparison checks all three counts at once, so
    // a paste that added just its nodes before being refused would show.
    struct Counts {
        int nodes, members, discontinuities;
        bool operator==(const Counts&) const = default;
    };
    static Counts counts() { return {Store.NodeCount, Store.ElementCount, Store.DiscontinuityCount}; }
};

TEST_F(ClipboardTest, CopyLetsTheSelectionGoAndEnablesPaste) {
    EXPECT_FALSE(board->mnuEditPaste->isEnabled());
    copy_everything();
    EXPECT_EQ(Store.EditMode, ModeSelectWaiting);
    // The flag holds -1 for true, as in Visual Basic, so a comparison with 1 would fail.
    EXPECT_EQ(sel().ClipboardFull, -1);
    EXPECT_EQ(sel().ClipboardNodeCount, 5);
    EXPECT_EQ(sel().ClipboardElementCount, 4);
    EXPECT_TRUE(board->mnuEditPaste->isEnabled());
    EXPECT_TRUE(board->ToolboxButton("Paste")->isEnabled());
    EXPECT_TRUE(commands_enabled(false));
    EXPECT_EQ(status(2), "선택 모드");
    EXPECT_EQ(status(3), "복사 완료");
    script.expect({});
}

TEST_F(ClipboardTest, PasteLandsItsCentreOnThePressAndStaysHeld) {
    copy_everything();
    // The copied rectangle 997..1203 x 917..1003 has its centre at (1100, 960).
    paste_at(QPoint(1500, 700));
    ASSERT_EQ(Store.NodeCount, 10);
    EXPECT_EQ(Store.EditMode, ModeSelectionHeld);
    EXPECT_DOUBLE_EQ(sel().SelectionCentreX, 1500);
    EXPECT_DOUBLE_EQ(sel().SelectionCentreY, 700);
    // The rectangle moves with the nodes: 997 + 400 = 1397.
    EXPECT_DOUBLE_EQ(sel().SelectionLeft, 1397);
    // Shift (400, -260) px = (20, 13) grid steps.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_DOUBLE_EQ(Store.Nodes[5 + k].Coord[0], Store.Nodes[k].Coord[0] + 20) << k;
        EXPECT_DOUBLE_EQ(Store.Nodes[5 + k].Coord[1], Store.Nodes[k].Coord[1] + 13) << k;
    }
    // Pasted records are appended in the order of the originals, so the copy of node k is 5 + k
    // and the copy of member m is 4 + m. The selection passes to the copies and the originals are
    // let go.
    EXPECT_EQ(selected_nodes(), (Nodes{6, 7, 8, 9, 10}));
    EXPECT_EQ(selected_members(), (Nodes{5, 6, 7, 8}));
    EXPECT_EQ(unselected_nodes(), (Nodes{1, 2, 3, 4, 5}));
    // Member 8 copies member 4, which joins nodes 4 and 5; its ends must name the copies 9 and 10,
    // not the originals.
    EXPECT_EQ(Store.Elements[8].Node[0], 9);
    EXPECT_EQ(Store.Elements[8].Node[1], 10);
    EXPECT_TRUE(band_shown());
    EXPECT_TRUE(commands_enabled(true));
    EXPECT_EQ(board->shpNode[8].FillColor(), Store.SelectedNodeColor);
    EXPECT_EQ(status(2), "편집 모드");
    EXPECT_EQ(status(3), "붙이기 완료");
    EXPECT_TRUE(consistent());
    // While held a second Paste does nothing.
    board->mnuEditPaste->trigger();
    EXPECT_EQ(Store.NodeCount, 10);
    script.expect({});
}

TEST_F(ClipboardTest, PastePastABorderIsShiftedBackOntoThePicture) {
    struct Case {
        const char* what;
        QPoint at;
        double left, top;  // of the pasted rectangle, 206 x 86 px
    };
    // Half the rectangle is 103 x 43 px. A press at X = 1960 would put the right edge at 2063, so
    // the rectangle is moved back to end at 2000 and starts at 1794. A press at Y = 20 would put
    // the top at -23, so it becomes 0.
    const Case cases[] = {
        {"right", QPoint(1960, 700), 2000 - 206, 700 - 43},
        {"left", QPoint(40, 700), 0, 700 - 43},
        {"bottom", QPoint(1500, 1980), 1500 - 103, 2000 - 86},
        {"top", QPoint(1500, 20), 1500 - 103, 0},
    };
    for (const Case& c : cases) {
        open_board();
        build_frame();
        copy_everything();
        paste_at(c.at);
        EXPECT_DOUBLE_EQ(sel().SelectionLeft, c.left) << c.what;
        EXPECT_DOUBLE_EQ(sel().SelectionTop, c.top) << c.what;
        EXPECT_DOUBLE_EQ(sel().SelectionRight, c.left + 206) << c.what;
        EXPECT_DOUBLE_EQ(sel().SelectionBottom, c.top + 86) << c.what;
        // Node 1's copy keeps its place in the rectangle: 3 px in, 83 px down.
        EXPECT_DOUBLE_EQ(ModelToBoardX(Store.Nodes[6].Coord[0]), c.left + 3) << c.what;
        EXPECT_DOUBLE_EQ(ModelToBoardY(Store.Nodes[6].Coord[1]), c.top + 83) << c.what;
        // The stored press point is moved to the centre of the shifted rectangle. In the "right"
        // case it becomes 1897, not the 1960 that was pressed.
        EXPECT_DOUBLE_EQ(board->Drag.LastPressX, c.left + 103) << c.what;
    }
    script.expect({});
}

TEST_F(ClipboardTest, PasteUpToTheCapacityIsTakenOneMoreRefusedWithNothingChanged) {
    struct Case {
        const char* what;
        int maxNodes, discontinuities, accepted;
        std::string message;
        int freeNodes = 0;  // lone nodes below the frame, out of the band
    };
    // Each row reaches one limit exactly and then goes past it. With 10 nodes allowed, 5 + 5 is
    // taken and 15 refused. The member row takes 4 + 4 + 4 = 12 and refuses 16, while its 20 nodes
    // would still fit, so the message must be the one for members.
    const Case cases[] = {
        {"nodes", 10, 0, 1, "붙이기를 하면 절점의 갯수가 기본설정값을 초과합니다."},
        // 12 members at most; 20 nodes fit.
        {"members", 20, 0, 2, "붙이기를 하면 부재의 갯수가 기본설정값을 초과합니다."},
        // 4 discontinuities at most.
        {"discontinuities", 20, 2, 1, "붙이기를 하면 불연속의 갯수가 기본설정값을 초과합니다."},
        // The board holds 100 nodes even where the settings allow 120:
        // 5 + 90 + 5 = 100 is taken, 105 refused.
        {"board node limit", 120, 0, 1, "붙이기를 하면 절점의 갯수가 기본설정값을 초과합니다.", 90},
    };
    for (const Case& c : cases) {
        open_board(c.maxNodes);
        build_frame();
        if (c.freeNodes > 0) {
            for (int k = 0; k < c.freeNodes; ++k) {
                const int n = ++Store.NodeCount;
                // The lone nodes lie in rows of nine from Y = -15 down to -33, below the band's
                // lower edge at -1. Copy therefore still takes five nodes and not 95.
                Store.Nodes[n].Coord[0] = 5 * (k % 9);
                Store.Nodes[n].Coord[1] = -15 - 2 * (k / 9);
            }
            // These nodes were written straight into the store without a click, so the board's
            // objects have to be rebuilt to match.
            RebuildBoard();
            ASSERT_TRUE(consistent()) << c.what;
        }
        for (int d = 1; d <= c.discontinuities; ++d) give_discontinuity(d, 0, 0, 1);
        copy_everything();
        // The targets are far enough apart that no paste lands on an earlier one, which could
        // raise the question about joining nodes. The entry after the accepted ones is used for
        // the refused paste.
        const QPoint targets[] = {QPoint(1500, 400), QPoint(400, 400), QPoint(1500, 1600)};
        for (int i = 0; i < c.accepted; ++i) {
            paste_at(targets[i]);
            ASSERT_EQ(Store.EditMode, ModeSelectionHeld) << c.what << " paste " << i;
            // A press away from everything lets the paste go.
            press_at(QPoint(200, 1800));
        }
        script.expect({}, c.what);
        // Counts and beeps are taken just before the refused paste, so that earlier pastes and
        // earlier rows don't enter the comparison.
        const Counts before = counts();
        const int beepsBefore = beeps();
        paste_at(targets[c.accepted]);
        script.expect({Warning(c.message)}, c.what);
        EXPECT_EQ(beeps() - beepsBefore, 1) << c.what;
        EXPECT_EQ(counts(), before) << c.what;
        EXPECT_EQ(Store.EditMode, ModeSelectWaiting) << c.what;
        EXPECT_TRUE(consistent()) << c.what;
        script.expect({});
    }
}

// Cutting nodes 5 and 9 leaves eight, so their copies become 9 and 10. If the member's ends were
// replaced in two passes over the same values, 5 would turn into 9 and then into 10, giving a
// member from 10 to 10.
TEST_F(ClipboardTest, CutAndPasteTranslatesEachNodeReferenceOnce) {
    open_board();
    // Ten nodes along X, one member from node 5 to node 9.
    for (int k = 1; k <= 10; ++k) add_node(2 * k, 0);
    add_member(5, 9);
    Store.EditMode = ModeIdle;
    select_mode();
    shift_click(10, 0);
    shift_click(18, 0);
    // Picking both end nodes is enough to select the member between them.
    ASSERT_EQ(selected_members(), (Nodes{1}));
    board->mnuEditCut->trigger();
    EXPECT_EQ(Store.NodeCount, 8);
    EXPECT_EQ(Store.ElementCount, 0);
    EXPECT_EQ(status(3), "자르기 완료");
    EXPECT_EQ(Store.EditMode, ModeSelectWaiting);
    EXPECT_TRUE(board->mnuEditPaste->isEnabled());
    EXPECT_TRUE(commands_enabled(false));
    EXPECT_TRUE(selection_consistent());
    paste_at(QPoint(1300, 600));
    ASSERT_EQ(Store.ElementCount, 1);
    EXPECT_EQ(Store.Elements[1].Node[0], 9);
    EXPECT_EQ(Store.Elements[1].Node[1], 10);
    EXPECT_TRUE(consistent());
    script.expect({});
}

// Deleting a node renumbers those after it. If node 3 goes first, node 5 becomes node 4, so
// numbers noted at selection time must not be used unadjusted in click order.
TEST_F(ClipboardTest, DeleteTakesTheSelectedNodesWhateverTheClickOrder) {
    for (const std::pair<double, double>& order : {std::pair{10.0, 5.0}, std::pair{5.0, 10.0}}) {
        open_board();
        build_frame();
        select_mode();
        // Node 5 at (10, 0) and node 3 at (5, 4), in either order.
        shift_click(order.first, order.first == 10 ? 0 : 4);
        shift_click(order.second, order.second == 10 ? 0 : 4);
        ASSERT_EQ(sel().SelectedNodeCount, 2);
        board->mnuEditDelete->trigger();
        ASSERT_EQ(Store.NodeCount, 3) << order.first;
        // Nodes 1, 2 and 4 remain, in their order.
        const double xs[] = {0, 5, 10}, ys[] = {0, 0, 4};
        for (int n = 1; n <= 3; ++n) {
            EXPECT_EQ(Store.Nodes[n].Coord[0], xs[n - 1]) << order.first << " node " << n;
            EXPECT_EQ(Store.Nodes[n].Coord[1], ys[n - 1]) << order.first << " node " << n;
        }
        EXPECT_EQ(Store.ElementCount, 1) << order.first;  // 1-2 alone stays
        EXPECT_EQ(Store.EditMode, ModeSelectWaiting);
        EXPECT_EQ(status(3), "지우기 완료");
        EXPECT_TRUE(band_hidden());
        EXPECT_TRUE(commands_enabled(false));
        // Delete doesn't fill the clipboard, so Paste stays disabled, unlike after Cut.
        EXPECT_FALSE(board->mnuEditPaste->isEnabled());
        EXPECT_TRUE(consistent());
        EXPECT_TRUE(selection_consistent());
    }
    script.expect({});
}

TEST_F(ClipboardTest, PastedMembersAreOfTheStructureKindWithMaterialOne) {
    Store.StructureKind = 3;
    // The two materials differ in each value, and member 2 gets its own material, type and EA. A
    // paste that carried over the source member's properties would therefore show up in the checks
    // below.
    Store.Materials[1] = MaterialRecord{7, 8, 9, 10};
    Store.Materials[2] = MaterialRecord{1, 2, 3, 4};
    Store.Elements[2].Material = 2;
    Store.Elements[2].ElementType = 2;
    Store.ElemEA[2] = 1;
    select_mode();
    band(4, 5, 6, -1);  // nodes 2, 3 and member 2
    board->mnuEditCopy->trigger();
    paste_at(QPoint(1500, 700));
    ASSERT_EQ(Store.ElementCount, 5);
    const ElementRecord& e = Store.Elements[5];
    EXPECT_EQ(e.Material, 1);
    EXPECT_EQ(e.ElementType, 3);
    EXPECT_EQ(Store.ElemEA[5], 7);
    EXPECT_EQ(Store.ElemEI[5], 8);
    EXPECT_EQ(Store.ElemArea[5], 9);
    EXPECT_EQ(Store.ElemWeight[5], 10);
    script.expect({});
}

TEST_F(ClipboardTest, CopyOverLyingNodesAsksAndNoKeepsTheSelectionAndTheClipboard) {
    // Node 1 alone, pasted onto node 2 and copied again there.
    select_mode();
    band(-1, 1, 1, -1);
    board->mnuEditCopy->trigger();
    paste_at(pixel(5, 0));
    ASSERT_EQ(Store.NodeCount, 6);
    ASSERT_EQ(Store.Nodes[6].Coord[0], 5);
    // The answer is queued before the command, because the question is asked while Copy is still
    // running.
    script.answer(vbNo);
    board->mnuEditCopy->trigger();
    script.expect(std::vector<ShownMessage>{{"인접한 1쌍의 절점들을 연결하겠습니까?", 36, "Varkel"}});
    EXPECT_EQ(Store.EditMode, ModeSelectionHeld);
    EXPECT_EQ(sel().ClipboardFull, -1);
    // The entry names node 6, the pasted node now held, and not node 1 from the first copy.
    EXPECT_EQ(sel().ClipboardNodes[1].Node, 6);
    EXPECT_TRUE(commands_enabled(true));
    EXPECT_EQ(board->shpNode[6].FillColor(), Store.SelectedNodeColor);
    EXPECT_EQ(status(3), "붙이기 완료");
    // Answering No joins nothing: nodes 2 and 6 both stay at (5, 0).
    EXPECT_EQ(Store.NodeCount, 6);
}

}  // namespace
