// Letting go of a held selection: the join question, the offsets, the join
// itself with its duplicate members, and the one Undo.
#include "board/lifecycle_board.h"
#include "select_fixture.h"

namespace {

using Nodes = std::vector<int>;

const ShownMessage JoinTwo{"인접한 2쌍의 절점들을 연결하겠습니까?", 36, "Varkel"};
const ShownMessage JoinOne{"인접한 1쌍의 절점들을 연결하겠습니까?", 36, "Varkel"};

class MergeTest : public SelectTest {
protected:
    // Outside every node: lets a held selection go.
    void let_go() {
        press(QPoint(1800, 200));
        release(QPoint(1800, 200));
    }
    // The held selection dragged by (dx, dy) px from a point inside it.
    void drag_selection(QPoint inside, int dx, int dy) { drag(inside, inside + QPoint(dx, dy)); }

    std::vector<std::pair<int, int>> members() const {
        std::vector<std::pair<int, int>> v;
        for (int m = 1; m <= Store.ElementCount; ++m) v.emplace_back(Store.Elements[m].Node[0], Store.Elements[m].Node[1]);
        return v;
    }
    std::pair<double, double> at(int n) const { return {Store.Nodes[n].Coord[0], Store.Nodes[n].Coord[1]}; }
};

// An L of two members, 1 (0, 0) - 2 (0, 4) - 3 (4, 4), and a diagonal
// 4 (10, 0) - 5 (14, 4). A copy of the L pasted 10 steps to the right puts
// its ends on nodes 4 and 5.
class FrameJoinTest : public MergeTest {
protected:
    void SetUp() override {
        MergeTest::SetUp();
        build({{0, 0}, {0, 4}, {4, 4}, {10, 0}, {14, 4}}, {{1, 2}, {2, 3}, {4, 5}});
    }
    void paste_the_l_on_the_diagonal() {
        select_mode();
        band(-1, 5, 5, -1);
        board->mnuEditCopy->trigger();
        // The copy's centre (1040, 960) goes 200 px right.
        press(QPoint(1240, 960));
        release(QPoint(1240, 960));
        board->mnuEditPaste->trigger();
        ASSERT_EQ(Store.NodeCount, 8);
        ASSERT_EQ(at(6), (std::pair<double, double>{10, 0}));
        ASSERT_EQ(at(8), (std::pair<double, double>{14, 4}));
    }
};

TEST_F(FrameJoinTest, PastedFrameOnTwoNodesJoinsThemAfterTheQuestion) {
    paste_the_l_on_the_diagonal();
    grab_picture(QRect(960, 880, 360, 160), "paste_before_join");
    script.answer(vbYes);
    let_go();
    script.expect(std::vector<ShownMessage>{JoinTwo});
    // Copies 6 and 8 went; copy 7 is node 6 now, between partners 4 and 5.
    EXPECT_EQ(Store.NodeCount, 6);
    EXPECT_EQ(at(6), (std::pair<double, double>{10, 4}));
    EXPECT_EQ(members(), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {4, 5}, {4, 6}, {6, 5}}));
    EXPECT_EQ(Store.EditMode, ModeSelectWaiting);
    EXPECT_EQ(status(3), "구조물 고정");
    EXPECT_TRUE(board->mnuEditUndo->isEnabled());
    EXPECT_TRUE(board->ToolboxButton("Undo")->isEnabled());
    EXPECT_EQ(sel().SelectionMerged, -1);
    EXPECT_TRUE(band_hidden());
    EXPECT_EQ(board->shpNode[6].FillColor(), Store.Current.NodeColor);
    EXPECT_TRUE(consistent());
    grab_picture(QRect(960, 880, 360, 160), "paste_after_join");
}

TEST_F(FrameJoinTest, NoKeepsTheSelectionHeldAndMovable) {
    paste_the_l_on_the_diagonal();
    script.answer(vbNo);
    let_go();
    script.expect(std::vector<ShownMessage>{JoinTwo});
    EXPECT_EQ(Store.NodeCount, 8);
    EXPECT_EQ(Store.EditMode, ModeSelectionHeld);
    EXPECT_EQ(board->shpNode[7].FillColor(), Store.SelectedNodeColor);
    EXPECT_TRUE(band_shown());
    EXPECT_EQ(sel().SelectionReleased, 0);
    // Still movable: off the diagonal, no question any more.
    drag_selection(pixel(12, 4), 0, -100);
    EXPECT_EQ(at(7), (std::pair<double, double>{10, 9}));
    let_go();
    script.expect({});  // the question came once, before
    EXPECT_EQ(status(3), "구조물 고정");
}

TEST_F(FrameJoinTest, PairsAPixelApartAreRefused) {
    // Node 5 one pixel (0.05 steps) to the right of where the copy's end lands.
    Store.Nodes[5].Coord[0] = 14.05;
    RedrawModel();
    paste_the_l_on_the_diagonal();
    script.answer(vbYes);
    let_go();
    const ShownMessage refusal = Warning("연결되는 절점들의 상대 위치가 달라서\r절점들을 연결할 수 없습니다!");
    script.expect(std::vector<ShownMessage>{JoinTwo, refusal});
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(Store.NodeCount, 8);
    EXPECT_EQ(Store.ElementCount, 5);
    EXPECT_EQ(Store.EditMode, ModeSelectionHeld);
    EXPECT_FALSE(board->mnuEditUndo->isEnabled());
    EXPECT_TRUE(consistent());
}

TEST_F(FrameJoinTest, TheSelectCommandAnsweredNoStaysHeld) {
    paste_the_l_on_the_diagonal();
    script.answer(vbNo);
    board->mnuEditSelect->trigger();
    script.expect(std::vector<ShownMessage>{JoinTwo});
    EXPECT_EQ(Store.EditMode, ModeSelectionHeld);
    EXPECT_TRUE(commands_enabled(true));
    EXPECT_EQ(board->shpNode[7].FillColor(), Store.SelectedNodeColor);
    EXPECT_TRUE(band_shown());
}

TEST_F(FrameJoinTest, ModeCommandAnsweredNoRestoresTheColorsAndEndsAnyway) {
    paste_the_l_on_the_diagonal();
    script.answer(vbNo);
    board->mnuInputNodeAdd->trigger();
    script.expect(std::vector<ShownMessage>{JoinTwo});
    EXPECT_EQ(Store.EditMode, ModeAddNode);
    EXPECT_EQ(Store.NodeCount, 8);
    EXPECT_EQ(board->shpNode[7].FillColor(), Store.Current.NodeColor);
    EXPECT_EQ(board->linElem[4].BorderColor(), Store.Current.ElementColor);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(board->linElPhan.isLoaded(i));
    EXPECT_TRUE(consistent());
}

TEST_F(FrameJoinTest, UndoBringsBackTheJoinedNodesWhereTheyWere) {
    give_discontinuity(1, 0, 0, 1);  // node 1 of the L is a hinge; its copy lands on node 4
    paste_the_l_on_the_diagonal();
    ASSERT_EQ(Store.DiscontinuityCount, 2);
    script.answer(vbYes);
    let_go();
    ASSERT_EQ(Store.NodeCount, 6);
    ASSERT_EQ(Store.DiscontinuityCount, 1);
    script.expect({{"인접한 2쌍의 절점들을 연결하겠습니까?", 36, "Varkel"}});
    board->mnuEditUndo->trigger();
    EXPECT_EQ(status(2), "편집 모드");
    EXPECT_EQ(status(3), "되살리기 완료");
    EXPECT_EQ(Store.EditMode, ModeSelectionHeld);
    EXPECT_EQ(Store.NodeCount, 8);
    // Re-created as 7 (on node 4) and 8 (on node 5); node 6 is the L's corner.
    EXPECT_EQ(at(7), (std::pair<double, double>{10, 0}));
    EXPECT_EQ(at(8), (std::pair<double, double>{14, 4}));
    EXPECT_EQ(members(), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {4, 5}, {7, 6}, {6, 8}}));
    ASSERT_EQ(Store.DiscontinuityCount, 2);
    EXPECT_EQ(Store.Discontinuities[2].Node, 7);
    EXPECT_EQ(Store.Discontinuities[2].Release[2], 1);
    EXPECT_EQ(selected_nodes(), (Nodes{7, 6, 8}));
    EXPECT_EQ(unselected_nodes(), (Nodes{1, 2, 3, 4, 5}));
    EXPECT_FALSE(board->mnuEditUndo->isEnabled());
    EXPECT_TRUE(commands_enabled(true));
    EXPECT_TRUE(band_shown());
    EXPECT_TRUE(consistent());
    EXPECT_TRUE(selection_consistent());
    // A second Undo only tells.
    board->mnuEditUndo->trigger();
    EXPECT_EQ(Store.NodeCount, 8);
    script.expect({});
}

TEST_F(MergeTest, NoOverlapAsksNothing) {
    build_frame();
    select_mode();
    band(4, 5, 6, -1);
    let_go();
    script.expect({});
    EXPECT_EQ(status(3), "구조물 고정");
    EXPECT_FALSE(board->mnuEditUndo->isEnabled());
}

// p (0, 0) - t (4, 0) and s (4, 4) - t, with t and s selected and moved by
// (-4, -4) steps: s lands on p and its member to t repeats p - t.
TEST_F(MergeTest, OnePairCanMakeADuplicateWhichGoesAndUndoBringsItBack) {
    // Member 1 between p and t in either direction; member 2 runs s - t.
    for (const std::pair<int, int>& first : {std::pair{1, 2}, std::pair{2, 1}}) {
        open_board();
        build({{0, 0}, {4, 0}, {4, 4}}, {first, {3, 2}});
        give_support(3, 1, 1, 0);
        select_mode();
        band(3, 5, 5, -1);
        ASSERT_EQ(selected_members(), (Nodes{2}));
        drag_selection(pixel(4, 2), -80, 80);
        script.answer(vbYes);
        let_go();
        script.expect({JoinOne}, "first " + std::to_string(first.first));
        ASSERT_EQ(Store.NodeCount, 2);
        // Member 2 became (p, t), which member 1 already joins.
        EXPECT_EQ(members(), (std::vector<std::pair<int, int>>{first})) << first.first;
        EXPECT_EQ(at(2), (std::pair<double, double>{0, -4}));
        EXPECT_EQ(Store.SupportCount, 0);  // went with the joined node
        EXPECT_TRUE(consistent());
        board->mnuEditUndo->trigger();
        EXPECT_EQ(Store.NodeCount, 3);
        EXPECT_EQ(members(), (std::vector<std::pair<int, int>>{first, {3, 2}})) << first.first;
        EXPECT_EQ(at(3), (std::pair<double, double>{0, 0}));
        EXPECT_EQ(Store.SupportCount, 0);  // not brought back
        EXPECT_EQ(Store.Elements[2].ElementType, Store.StructureKind);
        EXPECT_TRUE(consistent());
        EXPECT_TRUE(selection_consistent());
        script.expect({});
    }
}

// a and b on one place, both joined to c; the pair is dragged onto u.
TEST_F(MergeTest, TwoSelectedNodesOnOnePlaceShareNoPartner) {
    build({{10, 0}, {0, 0}, {0, 0}, {0, 4}}, {{2, 4}, {3, 4}});
    select_mode();
    band(-1, 5, 1, -1);
    ASSERT_EQ(selected_nodes(), (Nodes{2, 3, 4}));
    drag_selection(pixel(0, 2), 200, 0);
    script.answer(vbYes);
    let_go();
    script.expect(std::vector<ShownMessage>{JoinOne});
    // Node 2 joined node 1; node 3 (now 2) stays on the same place.
    EXPECT_EQ(Store.NodeCount, 3);
    EXPECT_EQ(members(), (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}}));
    EXPECT_EQ(at(2), (std::pair<double, double>{10, 0}));
    EXPECT_TRUE(consistent());
}

// u (10, 0); s1 (0, 0) a hinge, s2 (0, 4) an X slide, member s1 - s2. The
// pair is dropped 2 px off u, so the join moves it by 2 px.
TEST_F(MergeTest, UndoPutsEverySelectedNodeBackAndEachReleaseOnItsOwnNode) {
    Store.Current.SnapPitch = 1;
    build({{10, 0}, {0, 0}, {0, 4}}, {{2, 3}});
    give_discontinuity(2, 0, 0, 1);
    give_discontinuity(3, 1, 0, 0);
    select_mode();
    band(-1, 5, 1, -1);
    drag_selection(pixel(0, 2), 198, 0);
    ASSERT_EQ(at(3), (std::pair<double, double>{9.9, 4}));
    script.answer(vbYes);
    let_go();
    script.expect({JoinOne});
    ASSERT_EQ(Store.NodeCount, 2);
    EXPECT_EQ(at(2), (std::pair<double, double>{10, 4}));  // moved with the join
    ASSERT_EQ(Store.DiscontinuityCount, 1);
    EXPECT_EQ(Store.Discontinuities[1].Node, 2);
    board->mnuEditUndo->trigger();
    ASSERT_EQ(Store.NodeCount, 3);
    EXPECT_EQ(at(2), (std::pair<double, double>{9.9, 4}));
    EXPECT_EQ(at(3), (std::pair<double, double>{9.9, 0}));
    ASSERT_EQ(Store.DiscontinuityCount, 2);
    EXPECT_EQ(Store.Discontinuities[1].Node, 2);
    EXPECT_EQ(Store.Discontinuities[1].Release[0], 1);
    EXPECT_EQ(Store.Discontinuities[2].Node, 3);
    EXPECT_EQ(Store.Discontinuities[2].Release[2], 1);
    EXPECT_EQ(members(), (std::vector<std::pair<int, int>>{{3, 2}}));
    EXPECT_TRUE(consistent());
}

// The same pair dropped 2 px below u: the join lifts it by 0.1, and Undo
// puts the node without a partner back at its dropped Y as well.
TEST_F(MergeTest, UndoPutsANodeWithoutAPartnerBackAtItsY) {
    Store.Current.SnapPitch = 1;
    build({{10, 0}, {0, 0}, {0, 4}}, {{2, 3}});
    select_mode();
    band(-1, 5, 1, -1);
    drag_selection(pixel(0, 2), 200, 2);
    ASSERT_EQ(at(2), (std::pair<double, double>{10, -0.1}));
    ASSERT_EQ(at(3), (std::pair<double, double>{10, 3.9}));
    script.answer(vbYes);
    let_go();
    script.expect({JoinOne});
    ASSERT_EQ(Store.NodeCount, 2);
    EXPECT_EQ(at(2), (std::pair<double, double>{10, 4}));  // lifted with the join
    board->mnuEditUndo->trigger();
    ASSERT_EQ(Store.NodeCount, 3);
    EXPECT_EQ(at(2), (std::pair<double, double>{10, 3.9}));
    EXPECT_EQ(at(3), (std::pair<double, double>{10, -0.1}));
    EXPECT_EQ(members(), (std::vector<std::pair<int, int>>{{3, 2}}));
    EXPECT_EQ(QPointF(board->shpNode[2].Left() + board->shpNode[2].Width() / 2,
                      board->shpNode[2].Top() + board->shpNode[2].Height() / 2),
              QPointF(pixel(10, 3.9)));
    EXPECT_TRUE(consistent());
    EXPECT_TRUE(selection_consistent());
}

// w (-4, 0) - a (0, 0) is member 1, a - b (0, 4) member 2, u (10, 0) alone;
// a and b are dropped with a on u. The join takes a and member 1 with it,
// so member 2 becomes member 1 between u and b, in the model and in the
// selection's lists. Undo brings a back where it was dropped and the
// selected member, now number 1, ends at it again; w's member stays gone.
TEST_F(MergeTest, MembersAboveOneTheJoinTookMoveDownAndUndoFindsThem) {
    build({{-4, 0}, {0, 0}, {0, 4}, {10, 0}}, {{1, 2}, {2, 3}});
    select_mode();
    band(-1, 5, 1, -1);
    ASSERT_EQ(selected_nodes(), (Nodes{2, 3}));
    ASSERT_EQ(selected_members(), (Nodes{2}));
    drag_selection(pixel(0, 2), 200, 0);
    script.answer(vbYes);
    let_go();
    script.expect({JoinOne});
    ASSERT_EQ(Store.NodeCount, 3);
    // w is 1, b is 2, u is 3.
    EXPECT_EQ(members(), (std::vector<std::pair<int, int>>{{3, 2}}));
    EXPECT_EQ(sel().SelectedElements[1].Element, 1);
    EXPECT_EQ(sel().SelectedElements[1].Node[0], 3);
    EXPECT_EQ(sel().SelectedElements[1].Node[1], 2);
    EXPECT_EQ(at(2), (std::pair<double, double>{10, 4}));
    EXPECT_TRUE(consistent());
    board->mnuEditUndo->trigger();
    ASSERT_EQ(Store.NodeCount, 4);
    EXPECT_EQ(at(4), (std::pair<double, double>{10, 0}));  // a again, on u's place
    EXPECT_EQ(members(), (std::vector<std::pair<int, int>>{{4, 2}}));
    EXPECT_EQ(selected_nodes(), (Nodes{4, 2}));
    EXPECT_EQ(selected_members(), (Nodes{1}));
    EXPECT_TRUE(consistent());
    EXPECT_TRUE(selection_consistent());
    script.expect({});
}

// A file brought 101 nodes; a join leaves 100 and Undo would need 101.
TEST_F(MergeTest, UndoAtTheNodeLimitChangesNothingAndStaysEnabled) {
    open_board(120);
    Store.NodeCount = 101;
    for (int k = 1; k <= 99; ++k) {
        Store.Nodes[k].Coord[0] = -45 + (k - 1) % 10;
        Store.Nodes[k].Coord[1] = 40 - (k - 1) / 10;
    }
    Store.Nodes[100].Coord[0] = 10;
    Store.Nodes[101].Coord[0] = 0;
    RebuildBoard();
    ASSERT_TRUE(consistent());
    select_mode();
    band(-1, 1, 1, -1);
    ASSERT_EQ(selected_nodes(), (Nodes{101}));
    drag_selection(pixel(0, 0), 200, 0);
    script.answer(vbYes);
    let_go();
    ASSERT_EQ(Store.NodeCount, 100);
    script.expect({JoinOne});
    board->mnuEditUndo->trigger();
    script.expect(std::vector<ShownMessage>{Warning("Maximun Number of Nodes is 100!")});
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(Store.NodeCount, 100);
    EXPECT_EQ(Store.EditMode, ModeSelectWaiting);
    EXPECT_TRUE(board->mnuEditUndo->isEnabled());
    EXPECT_TRUE(consistent());
}

// The OnePair join with a hinge on the joined node: Undo needs one member
// and one discontinuity back. Each row leaves its table no room for them.
TEST_F(MergeTest, UndoShortOfMemberOrDiscontinuityRoomChangesNothingAndStaysEnabled) {
    struct Case {
        const char* what;
        int32_t ModelStore::*capacity;
        int32_t ModelStore::*count;
        std::string message;
    };
    const Case cases[] = {
        {"members", &ModelStore::MaxElements, &ModelStore::ElementCount, "부재의 최대 갯수를 초과 했읍니다!"},
        {"discontinuities", &ModelStore::MaxDiscontinuities, &ModelStore::DiscontinuityCount,
         "불연속의 최대 갯수를 초과 했읍니다!"},
    };
    for (const Case& c : cases) {
        open_board();
        build({{0, 0}, {4, 0}, {4, 4}}, {{1, 2}, {3, 2}});
        give_discontinuity(3, 0, 0, 1);
        select_mode();
        band(3, 5, 5, -1);
        drag_selection(pixel(4, 2), -80, 80);
        script.answer(vbYes);
        let_go();
        script.expect({JoinOne}, c.what);
        ASSERT_EQ(Store.NodeCount, 2) << c.what;
        ASSERT_EQ(members(), (std::vector<std::pair<int, int>>{{1, 2}})) << c.what;
        // The table is full as it stands.
        Store.*c.capacity = Store.*c.count;
        const int discontinuities = Store.DiscontinuityCount;
        const int beepsBefore = beeps();
        board->mnuEditUndo->trigger();
        script.expect({Warning(c.message)}, c.what);
        EXPECT_EQ(beeps() - beepsBefore, 1) << c.what;
        EXPECT_EQ(Store.NodeCount, 2) << c.what;
        EXPECT_EQ(members(), (std::vector<std::pair<int, int>>{{1, 2}})) << c.what;
        EXPECT_EQ(Store.DiscontinuityCount, discontinuities) << c.what;
        EXPECT_EQ(at(2), (std::pair<double, double>{0, -4})) << c.what;
        EXPECT_EQ(Store.EditMode, ModeSelectWaiting) << c.what;
        EXPECT_TRUE(board->mnuEditUndo->isEnabled()) << c.what;
        EXPECT_TRUE(consistent()) << c.what;
        script.expect({});
    }
}

}  // namespace
