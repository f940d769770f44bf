// Removals through the removal modes and called directly: gaps closed with
// the companions, references renumbered, the old last item's objects gone,
// the colours and counts derived again.
#include "edit_fixture.h"

namespace {

// Hangs supports, springs, loads, settlements and releases on a small frame, removes some by a
// click in a removal mode or by a direct call, and checks what is left. The lists start at 1 and
// have no gaps: later records move down, and references to higher node or member numbers drop with
// them. Companion arrays and drawn objects belong to a position in a list, so they have to follow
// their record. The tests therefore give each record values that tell it from its neighbours, and
// call consistent() after the removal.
constexpr int32_t Settled = 0xFA00FA;  // RGB(250, 0, 250)

// The records are packed: a double of a record at an odd place is copied
// (double{...}) before a check takes it by reference.

template <typename R>
std::vector<int> nodes_of(const Array1<R>& list, int count) {
    // Reads positions 1 to count and ignores whatever lies beyond. The result keeps the list
    // order, so a comparison checks the order as well as the content.
    std::vector<int> v;
    for (int k = 1; k <= count; ++k) v.push_back(list[k].Node);
    return v;
}

// Same idea as nodes_of, for the member loads: entry 0 of the result is the member of load 1.
std::vector<int> members_of_loads() {
    std::vector<int> v;
    for (int k = 1; k <= Store.ElementLoadCount; ++k) v.push_back(Store.ElementLoads[k].Element);
    return v;
}

// Starts each test with the frame: nodes 1 (0, 0), 2 (5, 0), 3 (5, 4), 4 (10, 4), 5 (10, 0), and
// members 1 to 4 joining each node to the next.
class RemovalTest : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        build_frame();
    }
    // SetUp runs once per test, so a test that loops over cases calls this to get an untouched
    // frame for each of them.
    void fresh() {
        open_board();
        build_frame();
    }
    // Entry 0 is a filler, so that a node number is its own index: node 3 is at (xOf[3], yOf[3]) =
    // (5, 4).
    const std::vector<double> xOf = {0, 0, 5, 5, 10, 10};
    const std::vector<double> yOf = {0, 0, 0, 4, 4, 0};
    // Valid for nodes 1 to 5 as built. After a node has been deleted the numbers no longer match
    // these coordinates.
    void click_node(int mode, int n) { click_in(mode, xOf[static_cast<size_t>(n)], yOf[static_cast<size_t>(n)]); }
};

// The callbacks hide which list is meant, so one test body can serve five kinds of record.
struct SingleCase {
    const char* what;
    int mode;
    // Adds one record at the node and fills its companion arrays at the same position.
    std::function<void(RemovalTest&, int node)> give;
    std::function<std::vector<int>()> nodes;
    // The record now at position k still holds what was given at its node.
    std::function<bool(int k)> whole;
    // Gets both the node and the position before the removal, because some texts name the record
    // and others the node.
    std::function<QString(int node, int k)> panel3;
};

// Removes the record at position 1, 2 and 3 in turn: the first moves two records down, the second
// one, the last none.
TEST_F(RemovalTest, FirstMiddleAndLastRecordOfEachNodeList) {
    const SingleCase cases[] = {
        {"support", ModeRemoveSupport,
         [](RemovalTest& t, int n) {
             // Only node 3 gets the third restraint, so Fix[2] shows whether the restraints stayed
             // with their node.
             t.give_support(n, 1, 1, n == 3 ? 1 : 0);
             // The new support is the last one, so SupportCount is its position in the companion
             // arrays.
             Store.SupportDir[Store.SupportCount] = n;
             Store.SupportKind[Store.SupportCount] = 10 + n;
         },
         [] { return nodes_of(Store.Supports, Store.SupportCount); },
         [](int k) {
             // Takes the node from the record now at k and expects the companions to match it.
             // After node 1's support goes, position 1 holds node 3, so SupportDir[1] must be 3; a
             // companion left behind would still say 1.
             const int n = Store.Supports[k].Node;
             return Store.SupportDir[k] == n && Store.SupportKind[k] != 0 && Store.Supports[k].Fix[2] == (n == 3);
         },
         [](int, int k) { return QString("Support : %1").arg(k); }},
        {"spring", ModeRemoveSupport,
         [](RemovalTest& t, int n) {
             t.give_spring(n, 10 * n, 0, 0);
             Store.SpringSideX[Store.SpringCount] = n;
             // For nodes 1, 3 and 5 this gives 0, 1, 0, and the line below gives 1, 0, 1.
             // Neighbours always differ, so a side that did not move is noticed.
             Store.SpringSideY[Store.SpringCount] = n / 2 % 2;
             Store.SpringSideR[Store.SpringCount] = 1 - n / 2 % 2;
         },
         [] { return nodes_of(Store.Springs, Store.SpringCount); },
         [](int k) {
             const int n = Store.Springs[k].Node;
             // The stiffness proves the record itself, the three sides prove its companion arrays.
             return Store.Springs[k].Stiffness[0] == 10 * n && Store.SpringSideX[k] == n &&
                    Store.SpringSideY[k] == n / 2 % 2 && Store.SpringSideR[k] == 1 - n / 2 % 2;
         },
         [](int, int k) { return QString("Spring Support : %1").arg(k); }},
        {"joint load", ModeRemoveJointLoad,
         [](RemovalTest& t, int n) {
             t.give_joint_load(n, n, -n, 0);
             // Neighbouring records (nodes 1, 3, 5) differ in both sides.
             Store.JointLoadSideX[Store.JointLoadCount] = n / 2 % 2;
             Store.JointLoadSideY[Store.JointLoadCount] = 1 - n / 2 % 2;
         },
         [] { return nodes_of(Store.JointLoads, Store.JointLoadCount); },
         [](int k) {
             const JointLoadRecord& r = Store.JointLoads[k];
             // For node 3 the record must hold loads 3 and -3 with sides 1 and 0.
             return r.Load[0] == r.Node && r.Load[1] == -r.Node && Store.JointLoadSideX[k] == r.Node / 2 % 2 &&
                    Store.JointLoadSideY[k] == 1 - r.Node / 2 % 2;
         },
         [](int n, int) { return QString("Load On Node : %1").arg(n); }},
        {"settlement", ModeRemoveSettlement,
         [](RemovalTest& t, int n) {
             // The support comes first, so the settlement is given at a node that is already
             // supported.
             t.give_support(n, 1, 1, 0);
             t.give_settlement(n, -0.01 * n);
         },
         [] { return nodes_of(Store.Settlements, Store.SettlementCount); },
         [](int k) { return Store.Settlements[k].Settle[1] == -0.01 * Store.Settlements[k].Node; },
         [](int n, int) { return QString("Settlement On Node : %1").arg(n); }},
        {"discontinuity", ModeRemoveDiscontinuity,
         [](RemovalTest& t, int n) { t.give_discontinuity(n, n == 1, 0, n != 1); },
         [] { return nodes_of(Store.Discontinuities, Store.DiscontinuityCount); },
         [](int k) {
             const DiscontinuityRecord& r = Store.Discontinuities[k];
             // Node 1 is released in X, the others in rotation, so the two kinds must not get
             // mixed when records move.
             return r.Release[0] == (r.Node == 1) && r.Release[2] == (r.Node != 1);
         },
         [](int n, int) { return QString("절점  %1").arg(n); }},
    };
    // The nodes are not numbered like the positions: position 2 holds node 3 and position 3 holds
    // node 5. Mixing up the two shows.
    const std::vector<int> given = {1, 3, 5};
    for (const SingleCase& c : cases) {
        for (size_t r = 0; r < given.size(); ++r) {
            fresh();
            for (int n : given) c.give(*this, n);
            ASSERT_TRUE(consistent()) << c.what;
            // Giving the records may have marked the model as changed. Clearing the flag here ties
            // the later VbTrue to the removal.
            Store.ModelDirty = VbFalse;
            std::vector<int> expected = given;
            // With r = 1 this leaves {1, 5}, the order the list must have once its gap is closed.
            expected.erase(expected.begin() + static_cast<long>(r));
            click_node(c.mode, given[r]);
            EXPECT_EQ(c.nodes(), expected) << c.what << " " << r + 1;
            for (int k = 1; k <= 2; ++k) EXPECT_TRUE(c.whole(k)) << c.what << " record " << k;
            // The text carries the position before the removal, counted from 1, hence r + 1.
            EXPECT_EQ(status(3), c.panel3(given[r], static_cast<int>(r) + 1)) << c.what;
            EXPECT_EQ(Store.ModelDirty, VbTrue) << c.what;
            EXPECT_TRUE(consistent()) << c.what << " " << r + 1;
            script.expect({}, c.what);
        }
    }
}

// One click removes both kinds of support at the node, while the spring at node 3 stays and moves
// to position 1.
TEST_F(RemovalTest, SupportAndSpringAtOneNodeGoTogether) {
    give_support(2, 1, 1, 0);
    give_spring(2, 0, 0, 100);
    give_spring(3, 50, 0, 0);
    click_node(ModeRemoveSupport, 2);
    EXPECT_EQ(Store.ItemFound, 2);
    EXPECT_EQ(Store.SupportCount, 0);
    EXPECT_EQ(nodes_of(Store.Springs, Store.SpringCount), std::vector<int>{3});
    // When both kinds go, the panel names the rigid support and not the spring.
    EXPECT_EQ(status(3), "Support : 1");
    EXPECT_TRUE(consistent());
}

// A support without restraint warns once when drawn. The redraw after a
// removal must find that it has warned at its new place and stay silent.
TEST_F(RemovalTest, ASupportThatHasWarnedStaysSilentWhenItMovesDown) {
    give_support(1, 1, 1, 0);
    // Stored at position 2, where it warns. Removing the support in front of it will move it to
    // position 1.
    give_support(3, 0, 0, 0);
    script.expect({Warning("정보가 부족합니다!")});
    give_support(5, 1, 1, 1);
    // The beep count keeps running, so the count before the removal is remembered and compared.
    const int beepsBefore = beeps();
    click_node(ModeRemoveSupport, 1);
    EXPECT_EQ(nodes_of(Store.Supports, Store.SupportCount), (std::vector<int>{3, 5}));
    script.expect({});
    EXPECT_EQ(beeps(), beepsBefore);
    // The mark has moved down from position 2 together with its support.
    EXPECT_EQ(Store.SupportWarned[1], 1);
    // Position 2 now belongs to the support of node 5, which has not warned; a 1 here would be
    // left over from its predecessor.
    EXPECT_EQ(Store.SupportWarned[2], 0);
    EXPECT_TRUE(consistent());
}

TEST_F(RemovalTest, RemovingASupportDropsItsSettlementsAndShowsItsDotAgain) {
    give_support(2, 1, 1, 1);  // fixed: the dot is hidden
    give_support(3, 1, 1, 0);
    // Given in the order 3, 2, 2: the two settlements to be dropped lie next to each other at the
    // end, so stopping after the first match would leave one.
    give_settlement(3, -0.02);
    give_settlement(2, -0.01);
    give_settlement(2, -0.03);
    EXPECT_FALSE(board->shpNode[2].Visible());
    click_node(ModeRemoveSupport, 2);
    EXPECT_EQ(nodes_of(Store.Supports, Store.SupportCount), std::vector<int>{3});
    EXPECT_EQ(nodes_of(Store.Settlements, Store.SettlementCount), std::vector<int>{3});
    EXPECT_EQ(double{Store.Settlements[1].Settle[1]}, -0.02);
    // The fixed support had hidden the dot, so taking it away has to make the dot visible again.
    EXPECT_TRUE(board->shpNode[2].Visible());
    EXPECT_TRUE(consistent());
}

TEST_F(RemovalTest, RemovingADiscontinuityRestoresTheDots) {
    // Keeps its own dot hidden, so a removal that simply showed all dots again would fail.
    give_support(4, 1, 1, 1);
    give_discontinuity(2, 1, 0, 0);  // X only: the dot is hidden
    give_discontinuity(3, 0, 0, 1);  // rotation: the dot is white
    EXPECT_FALSE(board->shpNode[2].Visible());
    EXPECT_EQ(board->shpNode[3].FillColor(), 0xFFFFFF);
    click_node(ModeRemoveDiscontinuity, 2);
    EXPECT_TRUE(board->shpNode[2].Visible());
    // The dot must return in the default colour as well as become visible.
    EXPECT_EQ(board->shpNode[2].FillColor(), board->shpNode.tmpl().FillColor());
    // The remaining release is drawn again, the fixed support's dot stays hidden.
    EXPECT_EQ(board->shpNode[3].FillColor(), 0xFFFFFF);
    EXPECT_FALSE(board->shpNode[4].Visible());
    EXPECT_TRUE(consistent());
}

// The plain support of node 2 moves into position 1, whose lines and rollers were painted for the
// settled support. The redraw has to reset their colour.
TEST_F(RemovalTest, ASupportRedrawnIntoASettledSupportsObjectsGetsItsOwnColor) {
    give_support(1, 1, 1, 0);
    give_support(2, 1, 1, 0);
    give_settlement(1, -0.01);
    // Without this painted start the colour checks below would prove nothing.
    ASSERT_EQ(board->linSupp[1].BorderColor(), Settled);
    click_node(ModeRemoveSupport, 1);
    ASSERT_EQ(Store.SupportCount, 1);
    const int32_t plain = board->linSupp.tmpl().BorderColor();
    for (int j = 1; j <= 8; ++j) EXPECT_EQ(board->linSupp[j].BorderColor(), plain) << j;
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(board->shpRoll[j].FillColor(), board->shpRoll.tmpl().FillColor()) << j;
    EXPECT_TRUE(consistent());
}

TEST_F(RemovalTest, ASpringAtASettledNodeStaysPaintedAfterAnotherSpringGoes) {
    give_support(2, 0, 1, 0);
    give_settlement(2, -0.01);
    // Given before the spring of node 2, so that the settled spring sits at position 2 and has to
    // move down.
    give_spring(3, 10, 10, 10);
    give_spring(2, 10, 10, 10);
    click_node(ModeRemoveSupport, 3);  // node 3 has only the spring
    EXPECT_EQ(Store.ItemFound, 3);
    ASSERT_EQ(nodes_of(Store.Springs, Store.SpringCount), std::vector<int>{2});
    for (int j = 1; j <= 22; ++j) EXPECT_EQ(board->linSpr[j].BorderColor(), Settled) << j;
    for (int j = 23; j <= 27; ++j) EXPECT_NE(board->linSpr[j].BorderColor(), Settled) << j;
    EXPECT_EQ(status(3), "Spring Support : 1");
    EXPECT_TRUE(consistent());
}

TEST_F(RemovalTest, RemovingSettlementTwoOfThreeKeepsTheOthersPainted) {
    for (int n : {1, 2, 3}) give_support(n, 1, 1, 0);
    // Node 3 has a support and a spring, so its settlement has to keep both painted.
    give_spring(3, 10, 10, 0);
    for (int n : {1, 2, 3}) give_settlement(n, -0.01 * n);
    click_node(ModeRemoveSettlement, 2);
    EXPECT_EQ(nodes_of(Store.Settlements, Store.SettlementCount), (std::vector<int>{1, 3}));
    // The settlement of node 3 has moved from position 3 to 2 and kept its value.
    EXPECT_EQ(double{Store.Settlements[2].Settle[1]}, -0.03);
    EXPECT_EQ(board->linSupp[1].BorderColor(), Settled);
    // Each support uses eight lines: support 2 starts at 9 and is plain again, support 3 starts at
    // 17 and stays painted.
    EXPECT_EQ(board->linSupp[9].BorderColor(), board->linSupp.tmpl().BorderColor());
    EXPECT_EQ(board->shpRoll[3].FillColor(), board->shpRoll.tmpl().FillColor());
    EXPECT_EQ(board->linSupp[17].BorderColor(), Settled);
    EXPECT_EQ(board->linSpr[1].BorderColor(), Settled);
    EXPECT_TRUE(consistent());
}

// The remaining load moves into position 1, whose circle was drawn for a moment. It has no moment
// itself, so the circle must be hidden.
TEST_F(RemovalTest, ARemovedMomentLeavesNoCircleBehind) {
    give_joint_load(2, 0, 0, 5);
    give_joint_load(3, 1, 0, 0);
    ASSERT_TRUE(board->shpMnt[1].Visible());
    click_node(ModeRemoveJointLoad, 2);
    ASSERT_EQ(nodes_of(Store.JointLoads, Store.JointLoadCount), std::vector<int>{3});
    EXPECT_FALSE(board->shpMnt[1].Visible());
    EXPECT_TRUE(board->linLoad[1].Visible());  // the X arrow of the remaining load
    EXPECT_TRUE(consistent());
}

TEST_F(RemovalTest, MemberLoadsOfOneMemberGoInOneRemoval) {
    struct Case {
        std::vector<int> members;  // member of each load, in list order
        std::vector<int> removedAt;
        std::vector<int> left;     // values (= -position before) of the loads left
    };
    // Loads are valued -1, -2, -3 in list order. With members {2, 1, 2}, removing those of member
    // 2 takes positions 1 and 3 and leaves -2. The last row has no load on member 2, so nothing
    // may go.
    const Case cases[] = {
        {{2, 1, 2}, {1, 3}, {-2}},
        {{2, 2, 1}, {1, 2}, {-3}},
        {{1, 3, 4}, {}, {-1, -2, -3}},
    };
    for (const Case& c : cases) {
        fresh();
        // Load 1 lies on side 0, the others on side 1: a side left behind shows.
        for (size_t i = 0; i < c.members.size(); ++i)
            give_member_load(c.members[i], -static_cast<double>(i + 1), i == 0 ? 0 : 1);
        // No click chooses the member here, so the member and the mode have to be set before the
        // direct call.
        Store.CurrentElement = 2;
        Store.EditMode = ModeRemoveElementLoads;
        RemoveElementLoads();
        // The removed positions are recorded as they were before the list closed up, for example 1
        // and 3.
        EXPECT_EQ(Store.RemovedCount, static_cast<int>(c.removedAt.size()));
        for (size_t i = 0; i < c.removedAt.size(); ++i)
            EXPECT_EQ(Store.RemovedElementLoads[static_cast<int>(i) + 1], c.removedAt[i]);
        ASSERT_EQ(Store.ElementLoadCount, static_cast<int>(c.left.size()));
        for (size_t i = 0; i < c.left.size(); ++i) {
            const ElementLoadRecord& r = Store.ElementLoads[static_cast<int>(i) + 1];
            EXPECT_EQ(r.Value[0], c.left[i]);
            EXPECT_EQ(r.Value[1], c.left[i]);
            EXPECT_EQ(r.Style, 2);
            // The value identifies the load: -1 was load 1 on side 0, the others lay on side 1.
            EXPECT_EQ(Store.ElementLoadSide[static_cast<int>(i) + 1], c.left[i] == -1 ? 0 : 1);
        }
        EXPECT_TRUE(consistent());
    }
}

// All three loads are on member 1, yet in this mode just the one at position LoopK goes, not every
// load of the member.
TEST_F(RemovalTest, TheModifyModeRemovesOnlyRecordLoopK) {
    for (int i = 1; i <= 3; ++i) give_member_load(1, -i);
    Store.EditMode = ModeModify;
    Store.ElementInfoAction = 1;  // the member-information dialog reloads every load
    Store.CurrentElement = 1;
    Store.LoopK = 2;
    RemoveElementLoads();
    EXPECT_EQ(Store.RemovedCount, 1);
    EXPECT_EQ(Store.RemovedElementLoads[1], 2);
    ASSERT_EQ(Store.ElementLoadCount, 2);
    EXPECT_EQ(Store.ElementLoads[1].Value[0], -1);
    // Load 3 has closed the gap left by load 2.
    EXPECT_EQ(Store.ElementLoads[2].Value[0], -3);
    EXPECT_TRUE(consistent());
}

// One click clears three lists. Member 3 has a record in each of them, which shows that the
// removal stops at the chosen member.
TEST_F(RemovalTest, MemberLoadModeRemovesLoadsTemperaturesAndFabricationErrorsOfTheMember) {
    give_member_load(2, -1);
    give_member_load(3, -2);
    give_temperature(2, 1, 10);
    give_temperature(3, 2, 20);
    give_temperature(2, 2, 30);
    give_fabrication(3, 0.1);
    give_fabrication(2, 0.2);
    ASSERT_TRUE(consistent());
    // Member 2 runs from (5, 0) to (5, 4).
    click_in(ModeRemoveElementLoads, 5, 2);
    EXPECT_EQ(status(3), "Loads On Element 2");
    EXPECT_EQ(members_of_loads(), std::vector<int>{3});
    ASSERT_EQ(Store.TemperatureCount, 1);
    EXPECT_EQ(Store.Temperatures[1].Element, 3);
    EXPECT_EQ(Store.Temperatures[1].Kind, 2);
    EXPECT_EQ(Store.Temperatures[1].DeltaT, 20);
    // The temperature left is of kind 2, which counts as nonuniform; both uniform and nonuniform
    // counts have to be derived again.
    EXPECT_EQ(Store.UniformTempCount, 0);
    EXPECT_EQ(Store.NonuniformTempCount, 1);
    ASSERT_EQ(Store.FabricationErrorCount, 1);
    EXPECT_EQ(double{Store.FabricationErrors[1].Error}, 0.1);
    EXPECT_EQ(Store.RemovedCount, 1);  // the last removal, of fabrication errors
    // Member 2 has lost its fabrication error and returns to the template colour, while member 3
    // keeps the colour of its own.
    EXPECT_EQ(board->linElem[2].BorderColor(), board->linElem.tmpl().BorderColor());
    EXPECT_EQ(board->linElem[3].BorderColor(), 0xFF6400);
    EXPECT_TRUE(consistent());
    // A member without loads: nothing removed, still redrawn.
    click_in(ModeRemoveElementLoads, 5, 2);
    // Back to 0, so the count does not carry over from the click before.
    EXPECT_EQ(Store.RemovedCount, 0);
    EXPECT_EQ(Store.ElementLoadCount, 1);
    EXPECT_TRUE(consistent());
    script.expect({});
}

TEST_F(RemovalTest, RemovingAMemberRenumbersItsFollowersAndTheirLoads) {
    for (int e = 1; e <= 4; ++e) {
        // Material, area and weight are derived from the member number, so each value still tells
        // which member it came from after the shift.
        Store.Elements[e].Material = e;
        Store.ElemArea[e] = 10 * e;
        Store.ElemWeight[e] = 100 * e;
    }
    Store.MaterialCount = 4;
    for (int m = 1; m <= 4; ++m) Store.Materials[m] = MaterialRecord{static_cast<double>(m), 2.0 * m, 10.0 * m, 100.0 * m};
    for (int e = 1; e <= 4; ++e) give_member_load(e, -e);
    give_temperature(2, 1, 10);
    give_temperature(4, 1, 40);
    give_fabrication(3, 0.3);
    give_fixed_end_forces(2, 2);
    give_fixed_end_forces(4, 4);
    Store.ModelDirty = VbFalse;
    click_in(ModeRemoveElement, 5, 2);  // member 2

    EXPECT_EQ(status(3), "Element 2 ( Node 2 -  Node 3 )");
    EXPECT_EQ(Store.ModelDirty, VbTrue);
    ASSERT_EQ(Store.ElementCount, 3);
    // Old member 3, from node 3 to node 4, is now member 2. The nodes keep their numbers because
    // no node was removed.
    EXPECT_EQ(Store.Elements[2].Node[0], 3);
    EXPECT_EQ(Store.Elements[2].Node[1], 4);
    // The members after the removed one keep their own material values.
    for (int e = 2; e <= 3; ++e) {
        // The number the member had before: member 2 was 3, so it must show material 3, EA 3, EI
        // 6, area 30 and weight 300.
        const int m = e + 1;
        // The material list is not renumbered, so the reference must stay as it was although the
        // member number changed.
        EXPECT_EQ(Store.Elements[e].Material, m);
        EXPECT_EQ(Store.ElemEA[e], m);
        EXPECT_EQ(Store.ElemEI[e], 2.0 * m);
        EXPECT_EQ(Store.ElemArea[e], 10.0 * m);
        EXPECT_EQ(Store.ElemWeight[e], 100.0 * m);
    }
    // Loads stay on their physical members: load -3 on old 3 (now 2), -4 on now 3.
    EXPECT_EQ(members_of_loads(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Store.ElementLoads[2].Value[0], -3);
    // The temperature of member 2 went with it; the one of member 4 now refers to member 3.
    ASSERT_EQ(Store.TemperatureCount, 1);
    EXPECT_EQ(Store.Temperatures[1].Element, 3);
    EXPECT_EQ(Store.UniformTempCount, 1);
    EXPECT_EQ(Store.FabricationErrors[1].Element, 2);
    ASSERT_EQ(Store.FixedEndForceCount, 1);
    EXPECT_EQ(Store.FixedEndForces[1].Element, 3);
    // The force tells that the record left is the one given to old member 4.
    EXPECT_EQ(double{Store.FixedEndForces[1].Force[0]}, 4);
    // The label shows the new number too, not just the stored member.
    EXPECT_EQ(board->lblElem[3].Caption(), "[3]");
    EXPECT_TRUE(consistent());
}

// No member follows the last one, so the others keep their ends and the load on member 1 keeps its
// reference.
TEST_F(RemovalTest, RemovingTheLastMemberMovesNothing) {
    give_member_load(1, -1);
    Store.EditMode = ModeRemoveElement;
    Store.CurrentElement = 4;
    RemoveElement();
    EXPECT_EQ(Store.ElementCount, 3);
    EXPECT_EQ(Store.Elements[3].Node[1], 4);
    EXPECT_EQ(members_of_loads(), std::vector<int>{1});
    EXPECT_TRUE(consistent());
}

// Node 6 carries no member and no record and has the highest number, so nothing has to be
// renumbered and the load on member 2 stays.
TEST_F(RemovalTest, DeletingABareLastNodeRemovesOnlyItsDotAndLabel) {
    add_node(-5, 3);
    Store.EditMode = ModeIdle;
    give_member_load(2, -1);
    click_in(ModeRemoveNode, -5, 3);
    EXPECT_EQ(status(3), "Node 6  ( -5 , 3 )");
    EXPECT_EQ(Store.NodeCount, 5);
    EXPECT_EQ(Store.ElementCount, 4);
    EXPECT_EQ(Store.NodeElementCount, 0);
    // The objects themselves must be unloaded, not merely hidden.
    EXPECT_FALSE(board->shpNode.isLoaded(6));
    EXPECT_FALSE(board->lblNode.isLoaded(6));
    EXPECT_EQ(members_of_loads(), std::vector<int>{2});
    EXPECT_TRUE(consistent());
}

// Uses EditTest because it builds its own structure of seven members. Two members that are not
// neighbours go at once: old 3 and 4 move down by one, 6 and 7 by two.
TEST_F(EditTest, DeletingANodeOfMembersTwoAndFiveOfSevenKeepsLoadsOnTheirMembers) {
    // Node 5 at (4, 4) carries members 2 = (2, 5) and 5 = (5, 6).
    build({{0, 0}, {4, 0}, {8, 0}, {0, 4}, {4, 4}, {8, 4}},
          {{1, 2}, {2, 5}, {2, 3}, {1, 4}, {5, 6}, {3, 6}, {4, 2}});
    for (int e = 1; e <= 7; ++e) give_member_load(e, -e);
    give_temperature(3, 1, 3);
    give_temperature(5, 2, 5);
    give_temperature(7, 2, 7);
    give_fabrication(2, 2);
    give_fabrication(6, 6);
    give_fixed_end_forces(5, 5);
    give_fixed_end_forces(7, 7);
    click_in(ModeRemoveNode, 4, 4);

    EXPECT_EQ(status(3), "Node 5  ( 4 , 4 )");
    EXPECT_EQ(Store.NodeElementCount, 2);
    // The members found at the node are listed by their old numbers, 2 and 5.
    EXPECT_EQ(Store.NodeElements[1], 2);
    EXPECT_EQ(Store.NodeElements[2], 5);
    ASSERT_EQ(Store.NodeCount, 5);
    // Old node 6 has taken number 5 and kept its place at (8, 4).
    EXPECT_EQ(Store.Nodes[5].Coord[0], 8);
    EXPECT_EQ(Store.Nodes[5].Coord[1], 4);
    ASSERT_EQ(Store.ElementCount, 5);
    // Old members 1, 3, 4, 6 and 7. An end above node 5 drops by one, so old 6 = (3, 6) becomes
    // (3, 5), while the other ends stay.
    const std::vector<std::pair<int, int>> ends = {{1, 2}, {2, 3}, {1, 4}, {3, 5}, {4, 2}};
    for (int e = 1; e <= 5; ++e) {
        EXPECT_EQ(Store.Elements[e].Node[0], ends[static_cast<size_t>(e - 1)].first) << e;
        EXPECT_EQ(Store.Elements[e].Node[1], ends[static_cast<size_t>(e - 1)].second) << e;
    }
    // A load of value -p was on old member p: old 1, 3, 4, 6, 7 are now 1..5.
    const std::vector<std::pair<double, int>> loads = {{-1, 1}, {-3, 2}, {-4, 3}, {-6, 4}, {-7, 5}};
    ASSERT_EQ(Store.ElementLoadCount, 5);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(Store.ElementLoads[k].Value[0], loads[static_cast<size_t>(k - 1)].first) << k;
        EXPECT_EQ(Store.ElementLoads[k].Element, loads[static_cast<size_t>(k - 1)].second) << k;
    }
    ASSERT_EQ(Store.TemperatureCount, 2);
    // Old member 3 is now 2 and old 7 is now 5; the temperature on old 5 is gone, which leaves one
    // of each kind.
    EXPECT_EQ(Store.Temperatures[1].Element, 2);
    EXPECT_EQ(Store.Temperatures[2].Element, 5);
    EXPECT_EQ(Store.Temperatures[2].DeltaT, 7);
    EXPECT_EQ(Store.UniformTempCount, 1);
    EXPECT_EQ(Store.NonuniformTempCount, 1);
    ASSERT_EQ(Store.FabricationErrorCount, 1);
    // Old member 6 is now 4; the fabrication error of member 2 went with it.
    EXPECT_EQ(Store.FabricationErrors[1].Element, 4);
    ASSERT_EQ(Store.FixedEndForceCount, 1);
    EXPECT_EQ(Store.FixedEndForces[1].Element, 5);
    EXPECT_EQ(double{Store.FixedEndForces[1].Force[0]}, 7);
    // Old member 6 = (3, 6) is drawn from node 3 to the moved node 5.
    EXPECT_EQ(board->linElem[4].X2(), ModelToBoardX(8));
    EXPECT_EQ(board->linElem[4].Y2(), ModelToBoardY(4));
    EXPECT_EQ(board->linElem[4].BorderColor(), 0xFF6400);  // old 6's fabrication error
    EXPECT_TRUE(consistent());
    script.expect({});
}

// Puts records at the deleted node and behind it, so that some must go and the rest must refer to
// a node number one lower.
TEST_F(RemovalTest, DeletingASettledSupportedNodeRenumbersEveryLaterReference) {
    give_support(2, 1, 1, 0);
    give_support(4, 1, 1, 0);
    give_settlement(2, -0.01);
    give_settlement(4, -0.04);
    give_spring(5, 10, 0, 0);
    give_joint_load(5, 1, 0, 0);
    give_discontinuity(3, 0, 0, 1);
    // A leftover selection that the deletion has to set back to 0.
    Store.CurrentJointLoad = 7;
    click_node(ModeRemoveNode, 2);
    EXPECT_EQ(Store.NodeCount, 4);
    // Just the support of old node 4 is left, now at node 3; its settlement goes with it in the
    // same way.
    EXPECT_EQ(nodes_of(Store.Supports, Store.SupportCount), std::vector<int>{3});
    EXPECT_EQ(nodes_of(Store.Settlements, Store.SettlementCount), std::vector<int>{3});
    EXPECT_EQ(double{Store.Settlements[1].Settle[1]}, -0.04);
    EXPECT_EQ(nodes_of(Store.Springs, Store.SpringCount), std::vector<int>{4});
    EXPECT_EQ(nodes_of(Store.JointLoads, Store.JointLoadCount), std::vector<int>{4});
    EXPECT_EQ(nodes_of(Store.Discontinuities, Store.DiscontinuityCount), std::vector<int>{2});
    // Members 1 = (1, 2) and 2 = (2, 3) went; (3, 4), (4, 5) are now (2, 3), (3, 4).
    ASSERT_EQ(Store.ElementCount, 2);
    EXPECT_EQ(Store.Elements[1].Node[0], 2);
    EXPECT_EQ(Store.Elements[2].Node[1], 4);
    // No selection may survive the deletion, since its number could now point to another record or
    // to none.
    EXPECT_EQ(Store.CurrentSupport, 0);
    EXPECT_EQ(Store.CurrentJointLoad, 0);
    EXPECT_EQ(Store.DeletingNode, 0);
    // The settled support keeps its colour, the released node its white dot.
    EXPECT_EQ(board->linSupp[1].BorderColor(), Settled);
    EXPECT_EQ(board->shpNode[2].FillColor(), 0xFFFFFF);
    EXPECT_TRUE(consistent());
}

TEST_F(RemovalTest, DeletingANodeRemovesEveryRecordAtItNotOnlyTheFirst) {
    // Two of each at node 3, as a file may hold them, one of each at node 5.
    for (int n : {3, 5, 3}) {
        give_support(n, 1, 1, 0);
        give_spring(n, 10, 0, 0);
        give_settlement(n, -0.01);
        give_joint_load(n, 1, 0, 0);
        give_discontinuity(n, 0, 0, 1);
    }
    ASSERT_TRUE(consistent());
    click_node(ModeRemoveNode, 3);
    // Old node 5 is now 4. A record of node 3 that was missed would appear as a second entry.
    EXPECT_EQ(nodes_of(Store.Supports, Store.SupportCount), std::vector<int>{4});
    EXPECT_EQ(nodes_of(Store.Springs, Store.SpringCount), std::vector<int>{4});
    EXPECT_EQ(nodes_of(Store.Settlements, Store.SettlementCount), std::vector<int>{4});
    EXPECT_EQ(nodes_of(Store.JointLoads, Store.JointLoadCount), std::vector<int>{4});
    EXPECT_EQ(nodes_of(Store.Discontinuities, Store.DiscontinuityCount), std::vector<int>{4});
    EXPECT_TRUE(consistent());
}

}  // namespace
