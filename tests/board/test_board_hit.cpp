// Hit-testing of the click point against nodes and members.
#include <utility>
#include <vector>

#include "board_fixture.h"
#include "platform/msgbox.h"

namespace {

// End points in model units. The order matters: (x1, y1) becomes the member's first node and (x2,
// y2) its second, the "end node 2" of the case names.
struct Segment {
    double x1, y1, x2, y2;
};

}  // namespace

class HitTest : public BoardTest {
protected:
    // Members as given, each with two nodes of its own.
    void build(const std::vector<Segment>& members) {
        // Opening a board on each call is what lets every case count its nodes and members from 1
        // again.
        open_board(30);
        for (const Segment& s : members) {
            add_node(s.x1, s.y1);
            add_node(s.x2, s.y2);
            // Nodes are numbered from 1, so NodeCount is the node just added and NodeCount - 1 the
            // one before it. A failed assertion leaves only build, not the test that called it.
            ASSERT_TRUE(add_member(Store.NodeCount - 1, Store.NodeCount));
        }
        Store.EditMode = ModeIdle;
    }
    // The pointer and its snapped point both at (x, y).
    // The pointer and its snapped point both at (x, y).
    void click(double x, double y) {
        Store.ClickX = x;
        Store.ClickY = y;
        board->picInput->PointerX = x;
        board->picInput->PointerY = y;
    }
};

TEST_F(HitTest, MemberTestCoversEveryKindOfMemberAndMiss) {
    const Segment horizontal{0, 0, 4, 0}, vertical{0, 0, 0, 3}, inclined{0, 0, 4, 2};
    const Segment far{10, 10, 12, 10};
    constexpr MemberFound Hit = MemberFound::Hit, Off = MemberFound::OffAxis, Nothing = MemberFound::Nothing;
    struct Case {
        const char* what;
        std::vector<Segment> members;
        double zoom, x, y;
        MemberFound found;
        int member;
    };
    // For the member (0, 0)-(4, 2) a click at (2, 1) leaves 2 and 1 to node 2, in the proportion
    // of 4 and 2, so it is on the axis. A click at (2, 1.5) leaves 2 and 0.5 and is off it at zoom
    // 1, yet a hit at zoom 2. With a far member after it the same miss comes out as Nothing,
    // because the outcome of the last member examined replaces the OffAxis.
    const Case cases[] = {
        {"horizontal within 0.1", {horizontal}, 1, 2, 0.1, Hit, 1},
        {"horizontal beyond 0.1", {horizontal}, 1, 2, 0.11, Nothing, 0},
        {"horizontal, X range has no tolerance", {horizontal}, 1, 4.05, 0, Nothing, 0},
        {"horizontal end included", {horizontal}, 1, 4, 0, Hit, 1},
        {"vertical within 0.1", {vertical}, 1, -0.1, 1, Hit, 1},
        {"vertical beyond its end", {vertical}, 1, 0, 3.01, Nothing, 0},
        {"vertical too far across", {vertical}, 1, 0.12, 1, Nothing, 0},
        {"inclined on the axis", {inclined}, 1, 2, 1, Hit, 1},
        {"inclined in the box off the axis, last member", {inclined}, 1, 2, 1.5, Off, 0},
        {"inclined in the box off the axis at zoom 2", {inclined}, 2, 2, 1.5, Hit, 1},
        {"inclined off the axis, not the last member", {inclined, far}, 1, 2, 1.5, Nothing, 0},
        {"inclined outside its box", {inclined}, 1, 4.1, 2.05, Nothing, 0},
        {"inclined, click on end node 2", {inclined}, 1, 4, 2, Hit, 1},
        {"inclined, click straight below end node 2", {inclined}, 1, 4, 1, Off, 0},
        // |dX| = 1 < dY / PickDY = 4 / 0.1.
        {"steep member, click just below end node 2", {{0, 0, 1, 4}}, 1, 1, 3.9, Hit, 1},
        {"crossing members: the lower number wins", {{0, 0, 4, 4}, {0, 4, 4, 0}}, 1, 2, 2, Hit, 1},
        {"second member hit", {far, horizontal}, 1, 1, 0, Hit, 2},
        {"no members", {}, 1, 0, 0, Nothing, 0},
    };
    for (const Case& c : cases) {
        build(c.members);
        // Set after build, so the zoom of the case holds whatever the newly opened board starts
        // with.
        Store.BoardZoom = c.zoom;
        click(c.x, c.y);
        const MemberAtClick r = FindElementAt();
        EXPECT_EQ(r.found, c.found) << c.what;
        EXPECT_EQ(r.member, c.member) << c.what;
    }
    // The search shows no message box of its own; the warnings appear when PickElement is called.
    script.expect({});
}

TEST_F(HitTest, MemberTestLeavesTheDifferencesOfTheLastMemberExamined) {
    build({{0, 0, 4, 2}});
    click(2, 1.5);
    const MemberAtClick r = FindElementAt();
    // dX and dY run from node 1 to node 2, the pick differences from the click to node 2: 4 - 2 =
    // 2 and 2 - 1.5 = 0.5.
    EXPECT_DOUBLE_EQ(r.dX, 4);
    EXPECT_DOUBLE_EQ(r.dY, 2);
    EXPECT_DOUBLE_EQ(r.pickDX, 2);
    EXPECT_DOUBLE_EQ(r.pickDY, 0.5);
}

TEST_F(HitTest, PickWarnsOnEveryKindOfMiss) {
    struct Case {
        double x, y;
        int member;
        const char* warning;
    };
    const Case cases[] = {
        {2, 1, 1, nullptr},
        {2, 1.5, 0, "부재의 중립축을 선택해 주세요!"},
        {9, 9, 0, "부재를 선택해주세요!"},
    };
    for (const Case& c : cases) {
        build({{0, 0, 4, 2}});
        // Taken after build, so the difference below covers just the pick.
        const int beeps = script.beeps();
        click(c.x, c.y);
        EXPECT_EQ(PickElement(), c.member);
        if (c.warning) {
            script.expect({ShownMessage{c.warning, 16, "Warning!"}});
            EXPECT_EQ(script.beeps() - beeps, 1);
        } else {
            script.expect({});
        }
    }
    // With no members the answer cannot depend on the click, so none is set.
    build({});
    EXPECT_EQ(PickElement(), 0);
    script.expect({ShownMessage{"부재를 선택해주세요!", 16, "Warning!"}});
}

TEST_F(HitTest, NodeCatchZoneIsOneDotWidthAtZoomOneWhateverTheZoom) {
    struct Case {
        int dotSize;
        double spacing, zoom, x, y;
        bool hit;
    };
    // Half-width of the zone: w / 20 x GridSpacing; the bounds are strict.
    const Case cases[] = {
        {8, 1, 1, 1.39, 1, true},  {8, 1, 1, 1.4, 1, false},  {8, 1, 1, 0.61, 1, true},
        {8, 1, 1, 1, 0.6, false},  {8, 1, 1, 1, 1.39, true},  {8, 1, 2, 1.39, 1, true},
        {8, 1, 2, 1.4, 1, false},  {8, 2, 1, 1.79, 1, true},  {8, 2, 1, 1.8, 1, false},
        {6, 1, 0.5, 1.29, 1, true}, {6, 1, 0.5, 1.3, 1, false},
    };
    // Dot 8 at spacing 1 gives 8 / 20 x 1 = 0.4, so 1.39 hits the node at 1 and 1.4 does not;
    // spacing 2 doubles the half-width to 0.8.
    for (const Case& c : cases) {
        open_board();
        Store.Current.NodeSymbolSize = c.dotSize;
        board->ApplyTemplates();
        Store.Current.GridSpacing = c.spacing;
        Store.BoardZoom = c.zoom;
        add_node(1, 1);
        click(c.x, c.y);
        EXPECT_EQ(NodeHit(1), c.hit) << "dot " << c.dotSize << " spacing " << c.spacing << " zoom " << c.zoom
                                     << " at (" << c.x << ", " << c.y << ")";
    }
}

TEST_F(HitTest, SamePlaceTestNeedsBothCoordinatesExactly) {
    build({{0, 0, 4, 2}});
    // (4, 2) and (0, 0) are the two nodes. (2, 1) lies on the member but on no node, and a
    // hundredth off in either coordinate is enough to miss.
    const std::pair<std::pair<double, double>, bool> cases[] = {
        {{4, 2}, true}, {{0, 0}, true}, {{4, 2.01}, false}, {{3.99, 2}, false}, {{2, 1}, false}};
    for (const auto& [point, expected] : cases) {
        click(point.first, point.second);
        EXPECT_EQ(NodeAtClickPoint(), expected) << point.first << ", " << point.second;
    }
}
