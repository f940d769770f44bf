// The printed region of the board: whole 100-pixel cells around the dots of
// the outermost nodes.
#include "board/print_region.h"
#include "edit_fixture.h"

namespace {

class PrintRegionTest : public EditTest {
protected:
    // Puts the dot of node n at a given box, as a drawer would.
    void dot_at(int n, double left, double top, double width, double height) {
        board->shpNode[n].move(left, top, width, height);
    }
};

TEST_F(PrintRegionTest, OneDotGivesOneCell) {
    add_node(0, 0);
    dot_at(1, 237.4, 151, 8, 8);
    ComputeInputPrintRegion();
    // left: 237 -> 200; right: 245 -> 200 + 100; top: 151 -> 100;
    // bottom: 159 -> 100 + 100.
    EXPECT_EQ(Store.RegionLeft, 200);
    EXPECT_EQ(Store.RegionRight, 300);
    EXPECT_EQ(Store.RegionTop, 100);
    EXPECT_EQ(Store.RegionBottom, 200);
    EXPECT_EQ(Store.PrintRegionLeft, 200);
    EXPECT_EQ(Store.PrintRegionTop, 100);
    EXPECT_EQ(Store.PrintRegionWidth, 100);
    EXPECT_EQ(Store.PrintRegionHeight, 100);
    EXPECT_EQ(Store.PrintRegionAspect, 1);
}

TEST_F(PrintRegionTest, EdgesRoundHalfToEvenBeforeTheDigitsAreCleared) {
    struct Case {
        double left;
        double expectedLeft;
    };
    // 299.5 rounds to 300 (even) and stays 300; 199.5 rounds to 200;
    // 298.5 rounds to 298 and clears to 200.
    const Case cases[] = {{299.5, 300}, {199.5, 200}, {298.5, 200}, {99.4, 0}};
    add_node(0, 0);
    for (const Case& c : cases) {
        dot_at(1, c.left, 500, 8, 8);
        ComputeInputPrintRegion();
        EXPECT_EQ(Store.RegionLeft, c.expectedLeft) << c.left;
    }
}

TEST_F(PrintRegionTest, TheOutermostNodesSetTheEdgesAndTheLowerNumberWinsATie) {
    // Nodes 1 (0, 0), 2 (10, -5), 3 (10, 5), 4 (-3, 5): 2 and 3 share the
    // largest X, 3 and 4 the largest Y.
    add_node(0, 0);
    add_node(10, -5);
    add_node(10, 5);
    add_node(-3, 5);
    dot_at(2, 1197, 1097, 6, 6);
    dot_at(3, 1197, 897, 250, 6);   // wider: would push the right edge to 1400
    dot_at(4, 937, 897, 6, 330);    // taller: would push the bottom to 1400
    ComputeInputPrintRegion();
    EXPECT_EQ(Store.RegionLeft, 900);    // node 4: 937
    EXPECT_EQ(Store.RegionRight, 1300);  // node 2: 1197 + 6 = 1203
    EXPECT_EQ(Store.RegionTop, 800);     // node 3 (before 4): 897
    // Bottom: top of the lowest dot (node 2, 1097) + height of node 3's dot (6).
    EXPECT_EQ(Store.RegionBottom, 1200);
    EXPECT_EQ(Store.PrintRegionWidth, 400);
    EXPECT_EQ(Store.PrintRegionHeight, 400);
    EXPECT_EQ(Store.PrintRegionAspect, 1);
}

}  // namespace
