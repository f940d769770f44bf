// Mirror and rotate of a held selection about its pivot.
#include "select_fixture.h"

namespace {

using Nodes = std::vector<int>;
using Point = std::pair<double, double>;

class TurnTest : public SelectTest {
protected:
    Point at(int n) const { return {Store.Nodes[n].Coord[0], Store.Nodes[n].Coord[1]}; }
    std::vector<double> rectangle() const {
        return {sel().SelectionLeft, sel().SelectionTop, sel().SelectionRight, sel().SelectionBottom};
    }
    ::testing::AssertionResult lines_on_rectangle() const {
        const double l = sel().SelectionLeft, t = sel().SelectionTop, r = sel().SelectionRight,
                     b = sel().SelectionBottom;
        // Same order as linElPhan 1 to 4: top, left, bottom, right. This list counts from 0 and
        // the lines from 1, hence i - 1 below.
        const std::vector<double> expected[] = {{l, t, r, t}, {l, t, l, b}, {l, b, r, b}, {r, t, r, b}};
        for (int i = 1; i <= 4; ++i) {
            const LineObject& line = board->linElPhan[i];
            const std::vector<double> got{line.X1(), line.Y1(), line.X2(), line.Y2()};
            if (got != expected[i - 1]) return ::testing::AssertionFailure() << "line " << i;
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(TurnTest, LeftRightMirrorAboutTheCentre) {
    // Board x = 1100, 1140, 1200: the rectangle 1097..1203 has its centre at 1150.
    build({{5, 0}, {7, 1}, {10, 0}}, {{1, 2}});
    select_mode();
    band(4, 2, 11, -1);
    board->mnuEditMirrorH->trigger();
    EXPECT_EQ(status(3), "좌우 대칭이동");
    // To 1200, 1160 and 1100; Y stays.
    EXPECT_EQ(at(1), (Point{10, 0}));
    // The mirror maps x to 2 * 1150 - x: node 2 goes from 1140 to 1160, which is model X (1160 -
    // 1000) / 20 = 8.
    EXPECT_EQ(at(2), (Point{8, 1}));
    EXPECT_EQ(at(3), (Point{5, 0}));
    EXPECT_EQ(rectangle(), (std::vector<double>{1097, 977, 1203, 1003}));
    EXPECT_EQ(board->shpNode[2].FillColor(), Store.SelectedNodeColor);
    EXPECT_EQ(Store.ModelDirty, VbTrue);
    EXPECT_TRUE(consistent());
    script.expect({});
}

TEST_F(TurnTest, EveryCommandWithItsStatusText) {
    struct Case {
        // A pointer to member rather than an action, so the table does not depend on the board,
        // which is opened anew for each case.
        QAction* frmInp::*item;
        const char* status;
        Point node2;
    };
    // Node 2 at board (1140, 960), the centre at (1150, 980): mirrored to
    // (1160, 960) and (1140, 1000); turned left to (1150 + (960 - 980),
    // 980 - (1140 - 1150)) = (1130, 990), half to (1160, 1000), right to
    // (1150 - (960 - 980), 980 + (1140 - 1150)) = (1170, 970).
    const Case cases[] = {
        {&frmInp::mnuEditMirrorH, "좌우 대칭이동", {8, 2}},
        {&frmInp::mnuEditMirrorV, "상하 대칭이동", {7, 0}},
        {&frmInp::mnuEditRotate90, "90도 회전", {6.5, 0.5}},
        {&frmInp::mnuEditRotate180, "180도 회전", {8, 0}},
        {&frmInp::mnuEditRotate270, "270도 회전", {8.5, 1.5}},
    };
    for (const Case& c : cases) {
        // The commands move the nodes in the store, so a case without a rebuilt model would start
        // from the result of the one before.
        open_board();
        build({{5, 0}, {7, 2}, {10, 0}}, {{1, 2}});
        select_mode();
        band(4, 3, 11, -1);
        ASSERT_DOUBLE_EQ(sel().SelectionCentreX, 1150) << c.status;
        ASSERT_DOUBLE_EQ(sel().SelectionCentreY, 980) << c.status;
        (board->*c.item)->trigger();
        EXPECT_EQ(status(3), c.status);
        // After the left turn board (1130, 990) is model ((1130 - 1000) / 20, (1000 - 990) / 20) =
        // (6.5, 0.5), between the grid points: a turned node is not snapped to the grid.
        EXPECT_NEAR(at(2).first, c.node2.first, 1e-9) << c.status;
        EXPECT_NEAR(at(2).second, c.node2.second, 1e-9) << c.status;
        EXPECT_TRUE(lines_on_rectangle()) << c.status;
        EXPECT_EQ(Store.EditMode, ModeSelectionHeld) << c.status;
        EXPECT_TRUE(consistent()) << c.status;
    }
    script.expect({});
}

TEST_F(TurnTest, FourQuarterTurnsReturnEveryNode) {
    build_frame();
    select_mode();
    band(4, 5, 11, -1);
    std::vector<Point> before;
    for (int n = 1; n <= 5; ++n) before.push_back(at(n));
    // Node 3 goes round (1150, 960) from (1100, 920) through (1110, 1010), (1200, 1000) and (1190,
    // 910) back to its start. The circle closes because the pivot stays put between the turns.
    for (int turn = 0; turn < 4; ++turn) board->mnuEditRotate90->trigger();
    for (int n = 1; n <= 5; ++n) {
        EXPECT_NEAR(at(n).first, before[static_cast<size_t>(n - 1)].first, 0.01) << n;
        EXPECT_NEAR(at(n).second, before[static_cast<size_t>(n - 1)].second, 0.01) << n;
    }
    script.expect({});
}

TEST_F(TurnTest, QuarterTurnsTurnTheRectangleAboutItsCentre) {
    for (QAction* frmInp::*item : {&frmInp::mnuEditRotate90, &frmInp::mnuEditRotate270}) {
        open_board();
        // Dots 6 px at (1000, 1000) and (1194, 926): a rectangle 200 x 80.
        build({{0, 0}, {9.7, 3.7}}, {{1, 2}});
        select_mode();
        band(-1, 5, 11, -1);
        ASSERT_EQ(rectangle(), (std::vector<double>{997, 923, 1197, 1003}));
        (board->*item)->trigger();
        // Width and height swap about the centre (1097, 963): 40 px to either side and 100 px up
        // and down. Left and right turns give the same rectangle.
        EXPECT_EQ(rectangle(), (std::vector<double>{1057, 863, 1137, 1063}));
        EXPECT_DOUBLE_EQ(sel().SelectionCentreX, 1097);
        EXPECT_DOUBLE_EQ(sel().SelectionCentreY, 963);
        EXPECT_TRUE(lines_on_rectangle());
        // A press inside the turned rectangle moves the selection.
        const QPoint inside(1100, 880);
        // (1100, 880) lies above the old top edge at 923, so the press hits the selection just
        // when the turned rectangle is the one tested. The 20 px of the drag then take the left
        // edge from 1057 to 1077.
        drag(inside, inside + QPoint(20, 0));
        EXPECT_EQ(status(3), "이동 완료");
        EXPECT_DOUBLE_EQ(sel().SelectionLeft, 1077);
    }
    script.expect({});
}

TEST_F(TurnTest, MemberToAnUnselectedNodeIsStretched) {
    build_frame();
    select_mode();
    band(9, 5, 11, -1);  // nodes 4 (10, 4) and 5 (10, 0)
    board->mnuEditRotate90->trigger();
    // Centre (1200, 960): node 4 (1200, 920) -> (1160, 960), node 5 -> (1240, 960).
    EXPECT_EQ(at(4), (Point{8, 2}));
    EXPECT_EQ(at(5), (Point{12, 2}));
    const LineObject& member3 = board->linElem[3];  // 3-4, node 3 stays at (5, 4)
    // The member keeps its end at node 3 and follows node 4 with the other, from (1200, 920) to
    // (1160, 960).
    EXPECT_EQ((std::vector<double>{member3.X1(), member3.Y1(), member3.X2(), member3.Y2()}),
              (std::vector<double>{1100, 920, 1160, 960}));
    EXPECT_TRUE(consistent());
}

TEST_F(TurnTest, ClickInsideWithoutMovingIsThePivotAndTheRectangleFollows) {
    build_frame();
    select_mode();
    band(4, 5, 11, 3);  // nodes 3 (5, 4) and 4 (10, 4): 1097..1203 x 917..923
    const QPoint pivot(1100, 920);
    press(pivot);
    // Released on the spot where it was pressed, the mouse drags nothing; the point replaces the
    // centre (1150, 920) as the pivot.
    release(pivot);
    board->mnuEditRotate180->trigger();
    // About (1100, 920): node 4 (1200, 920) -> (1000, 920); node 3 stays.
    EXPECT_EQ(at(3), (Point{5, 4}));
    EXPECT_EQ(at(4), (Point{0, 4}));
    // The half turn maps x to 2200 - x, so the edges change places: the right one at 1203 gives
    // the new left 997, the left one at 1097 the new right 1103.
    EXPECT_EQ(rectangle(), (std::vector<double>{997, 917, 1103, 923}));
    EXPECT_DOUBLE_EQ(sel().SelectionCentreX, 1050);
    EXPECT_TRUE(lines_on_rectangle());
    grab_picture(QRect(950, 860, 300, 180), "selection_turned");
    // The mirror about a clicked pivot takes the rectangle along as well.
    press(QPoint(1000, 920));
    // The new pivot is where node 4 now lies, inside 997..1103. A press outside the rectangle
    // would let the selection go.
    release(QPoint(1000, 920));
    board->mnuEditMirrorH->trigger();
    EXPECT_EQ(at(4), (Point{0, 4}));
    EXPECT_EQ(at(3), (Point{-5, 4}));
    // Here x becomes 2000 - x: the right edge 1103 gives the new left 897, and the left edge 997
    // the new right 1003.
    EXPECT_EQ(rectangle(), (std::vector<double>{897, 917, 1003, 923}));
    grab_picture(QRect(850, 860, 300, 180), "selection_mirrored");
    EXPECT_TRUE(consistent());
    script.expect({});
}

}  // namespace
