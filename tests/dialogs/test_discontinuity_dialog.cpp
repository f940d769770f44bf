// The discontinuity dialog in add mode and in node-information mode.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "dialogs/frmDisc.h"
#include "node_fixture.h"
#include "platform/msgbox.h"

namespace {

// Passed whole as the expected prompt, so the carriage return and the uneven spacing belong to the
// wording being checked.
constexpr const char* XQuestion =
    "수평 방향 불연속이 추가되면 수평력이 삭제 됩니다.\r수평 방향 불연 속을 추가 하시겠습니까?";
constexpr const char* RQuestion =
    "회전 방향 불연속이 추가되면 모멘트가 삭제 됩니다.\r회전 방향 불연 속을 추가 하시겠습니까?";
// All three colour bytes are full, so the value reads the same whichever end holds red.
constexpr int32_t White = 0xFFFFFF;

// Drives the dialog through the shared Store: a test puts the mode and node there, opens the form,
// clicks its boxes and OK, then reads back the records, the joint loads and the marks on the input
// board.
class DiscontinuityTest : public NodeDialogTest {
protected:
    // The unit length is set after the base set-up, so nothing done there can replace it.
    void SetUp() override {
        NodeDialogTest::SetUp();
        Store.Current.UnitLoadLength = 1;
    }
    // Open takes no arguments, so the mode and the node have to be in Store before the form is
    // created.
    frmDisc* open_add(int n) {
        Store.EditMode = ModeAddDiscontinuity;
        Store.DiscontinuityNode = n;
        return Open<frmDisc>();
    }
    // Counts the load lines that are both loaded and visible. Slot 0 is left out, and isLoaded
    // comes first so that Visible is asked only of a loaded line.
    static int visible_load_lines() {
        frmInp* b = InputBoard();
        int n = 0;
        for (int j = 1; j < b->linLoad.slots(); ++j) n += b->linLoad.isLoaded(j) && b->linLoad[j].Visible();
        return n;
    }
};

// Node 3 allows only the rotational release, while node 2 allows all three. FlushDeletes between
// the two openings finishes off the cancelled form before the next one is made.
TEST_F(DiscontinuityTest, AnInclinedMemberLeavesOnlyTheRotation) {
    frmDisc* d = open_add(3);
    EXPECT_EQ(d->windowTitle(), "불연속 정보 ");
    EXPECT_EQ(d->DiscontinuityMemberCount, 2);
    EXPECT_FALSE(d->chkXdir->isEnabled());
    EXPECT_FALSE(d->chkYdir->isEnabled());
    EXPECT_TRUE(d->chkRDir->isEnabled());
    Click(d->cmdCancel);
    FlushDeletes();
    d = open_add(2);
    EXPECT_TRUE(d->chkXdir->isEnabled() && d->chkYdir->isEnabled() && d->chkRDir->isEnabled());
}

TEST_F(DiscontinuityTest, AReleaseMeetingALoadAsksFirst) {
    // X force 10, Y force 5 and no moment, so only the X release clashes with a load in the part
    // that follows.
    GiveJointLoad(2, 10, 5, 0);
    const int drawn = visible_load_lines();
    // A baseline above zero is needed for the later check that fewer lines remain.
    ASSERT_GT(drawn, 0);
    // No: the release is dropped, nothing is left to release.
    messages.answer(vbNo);
    frmDisc* d = open_add(2);
    Click(d->chkXdir);
    Click(d->cmdOK);
    // Order matters here: the question comes first, and only after No empties the choice does the
    // rigid-joint message follow. The form still closes.
    messages.expect({Msg(XQuestion, 3, "Varkel"), Msg("불연속이 없는 강절입니다!", 16, "Varkel")});
    EXPECT_FALSE(forms::isLoaded<frmDisc>());
    EXPECT_EQ(Store.DiscontinuityCount, 0);
    EXPECT_EQ(Store.JointLoads[1].Load[0], 10);
    FlushDeletes();
    messages.expect({});

    // Yes: stored, the load keeps Y only and is drawn again.
    messages.answer(vbYes);
    d = open_add(2);
    Click(d->chkXdir);
    Click(d->cmdOK);
    ExpectOnly(Msg(XQuestion, 3, "Varkel"));
    EXPECT_FALSE(forms::isLoaded<frmDisc>());
    ASSERT_EQ(Store.DiscontinuityCount, 1);
    EXPECT_EQ(Store.Discontinuities[1].Node, 2);
    EXPECT_EQ(Store.Discontinuities[1].Release[0], 1);
    EXPECT_EQ(Store.JointLoads[1].Load[0], 0);
    EXPECT_EQ(Store.JointLoads[1].Load[1], 5);
    EXPECT_GT(visible_load_lines(), 0);
    // Together with the line before, this shows that the X arrow went while the Y arrow stayed.
    EXPECT_LT(visible_load_lines(), drawn);
}

// A rotational release only fills the node circle white; a translational one hides the circle and
// shows its own lines and shape.
TEST_F(DiscontinuityTest, TheMarkFollowsTheReleases) {
    frmInp* b = InputBoard();
    frmDisc* d = open_add(2);
    Click(d->chkRDir);
    Click(d->cmdOK);
    ASSERT_EQ(Store.DiscontinuityCount, 1);
    EXPECT_EQ(b->shpNode[2].FillColor(), White);
    EXPECT_TRUE(b->shpNode[2].Visible());
    EXPECT_FALSE(b->lblFDisc[1].Visible());
    FlushDeletes();

    d = open_add(1);
    Click(d->chkXdir);
    Click(d->cmdOK);
    ASSERT_EQ(Store.DiscontinuityCount, 2);
    EXPECT_FALSE(b->shpNode[1].Visible());
    EXPECT_TRUE(b->linDisc[3].Visible());
    EXPECT_TRUE(b->linDisc[4].Visible());
    EXPECT_TRUE(b->shpDisc[3].Visible());
    messages.expect({});
}

// A record with no release left means a rigid joint, and one with all three means a free end, so
// neither is kept. The first goes silently, the second with a message.
TEST_F(DiscontinuityTest, NodeInformationRemovesAnEmptyOrFullRelease) {
    GiveDiscontinuity(1, 0, 0, 1);
    GiveDiscontinuity(2, 0, 0, 1);
    AtNode(1);
    frmDisc* d = Open<frmDisc>();
    EXPECT_TRUE(d->chkRDir->isChecked());
    Click(d->chkRDir);
    Click(d->cmdOK);
    messages.expect({});
    EXPECT_FALSE(forms::isLoaded<frmDisc>());
    ASSERT_EQ(Store.DiscontinuityCount, 1);
    // The list closes up: the record of node 2 moves from slot 2 to slot 1.
    EXPECT_EQ(Store.Discontinuities[1].Node, 2);
    EXPECT_NE(InputBoard()->shpNode[1].FillColor(), White);
    FlushDeletes();

    AtNode(2);
    d = Open<frmDisc>();
    // Rotation is already ticked from the stored record, so adding X and Y makes the release full.
    Click(d->chkXdir);
    Click(d->chkYdir);
    Click(d->cmdOK);
    ExpectOnly(Msg("자유단 입니다!", 16, "Varkel"));
    EXPECT_EQ(Store.DiscontinuityCount, 0);
    EXPECT_EQ(InputBoard()->lblFDisc.loadedCount(), 0);
}

// Swapping rotation for X edits the record in place: the count stays 1, and the white circle gives
// way to the line mark.
TEST_F(DiscontinuityTest, NodeInformationChangesTheReleasesAndTheMark) {
    GiveDiscontinuity(2, 0, 0, 1);
    frmInp* b = InputBoard();
    ASSERT_EQ(b->shpNode[2].FillColor(), White);
    AtNode(2);
    frmDisc* d = Open<frmDisc>();
    Click(d->chkRDir);
    Click(d->chkXdir);
    Click(d->cmdOK);
    messages.expect({});
    EXPECT_FALSE(forms::isLoaded<frmDisc>());
    ASSERT_EQ(Store.DiscontinuityCount, 1);
    const DiscontinuityRecord& r = Store.Discontinuities[1];
    EXPECT_EQ(r.Release[0], 1);
    EXPECT_EQ(r.Release[2], 0);
    EXPECT_EQ(Store.DiscontinuityState, 0);
    // -1 is the Basic-style true value, so a plain comparison with 1 would fail.
    EXPECT_EQ(Store.ModelDirty, -1);
    EXPECT_TRUE(b->linDisc[1].Visible());
    EXPECT_FALSE(b->shpNode[2].Visible());
}

// Cancel differs from No: the form stays open, and neither the record nor the load is touched,
// although the boxes already show the new choice.
TEST_F(DiscontinuityTest, ACancelledQuestionLeavesEverythingAsItWas) {
    GiveJointLoad(2, 0, 0, 7);
    GiveDiscontinuity(2, 1, 0, 0);
    AtNode(2);
    frmDisc* d = Open<frmDisc>();
    Click(d->chkRDir);
    // The answer must be set before the click, because the question is raised and answered inside
    // it.
    messages.answer(vbCancel);
    Click(d->cmdOK);
    ExpectOnly(Msg(RQuestion, 3, "Varkel"));
    EXPECT_TRUE(forms::isLoaded<frmDisc>());
    const DiscontinuityRecord& r = Store.Discontinuities[1];
    EXPECT_EQ(r.Release[0], 1);
    EXPECT_EQ(r.Release[2], 0);
    EXPECT_EQ(Store.JointLoads[1].Load[2], 7);
    EXPECT_TRUE(InputBoard()->shpMnt[1].Visible());
    Click(d->cmdCancel);
    FlushDeletes();
    messages.expect({});

    // In add mode nothing of the OK remains either.
    messages.answer(vbCancel);
    GiveJointLoad(1, 4, 0, 0);
    d = open_add(1);
    Click(d->chkXdir);
    Click(d->cmdOK);
    ExpectOnly(Msg(XQuestion, 3, "Varkel"));
    EXPECT_TRUE(forms::isLoaded<frmDisc>());
    EXPECT_EQ(Store.DiscontinuityCount, 1);
    EXPECT_EQ(Store.JointLoads[2].Load[0], 4);
    // One label is the mark of node 2 alone, so the cancelled add left none behind for node 1.
    EXPECT_EQ(InputBoard()->lblFDisc.loadedCount(), 1);
}

TEST_F(DiscontinuityTest, AFullListRefusesInBothModes) {
    // Capacity 4, node 2 still free.
    for (int n : {1, 1, 3, 4}) GiveDiscontinuity(n, 0, 0, 1);
    // Ties the four records above to the real capacity. Node 1 is used twice so that node 2 has no
    // record and both modes must try to add one.
    ASSERT_EQ(Store.DiscontinuityCount, Store.MaxDiscontinuities);
    frmDisc* d = open_add(2);
    Click(d->chkRDir);
    Click(d->cmdOK);
    ExpectOnly(Msg("불연속의 최대 갯수를 초과 했읍니다!", 16, "Warning!"));
    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_TRUE(forms::isLoaded<frmDisc>());
    Click(d->cmdCancel);
    FlushDeletes();
    messages.expect({});

    AtNode(2);
    d = Open<frmDisc>();
    Click(d->chkRDir);
    Click(d->cmdOK);
    ExpectOnly(Msg("불연속의 최대 갯수를 초과 했읍니다!", 16, "Warning!"));
    EXPECT_TRUE(forms::isLoaded<frmDisc>());
    EXPECT_EQ(Store.DiscontinuityCount, Store.MaxDiscontinuities);
    // A refused add must not leave an extra label loaded on the board.
    EXPECT_EQ(InputBoard()->lblFDisc.loadedCount(), Store.MaxDiscontinuities);
}

// Node-information mode, Yes to the question: the record takes the new
// release, the load loses its X force and every arrow is drawn again; the
// mark becomes the "X" label with the white dot.
TEST_F(DiscontinuityTest, NodeInformationYesDeletesTheComponentAndRedraws) {
    GiveJointLoad(2, 5, 2, 0);
    GiveJointLoad(1, 3, 0, 0);
    GiveDiscontinuity(2, 0, 0, 1);
    // Three force components are given: X and Y at node 2, X at node 1. Yes removes just the
    // first.
    const int drawn = visible_load_lines();
    AtNode(2);
    frmDisc* d = Open<frmDisc>();
    Click(d->chkXdir);
    messages.answer(vbYes);
    Click(d->cmdOK);
    ExpectOnly(Msg(XQuestion, 3, "Varkel"));
    EXPECT_FALSE(forms::isLoaded<frmDisc>());
    ASSERT_EQ(Store.DiscontinuityCount, 1);
    const DiscontinuityRecord& r = Store.Discontinuities[1];
    EXPECT_EQ(r.Release[0], 1);
    EXPECT_EQ(r.Release[1], 0);
    EXPECT_EQ(r.Release[2], 1);
    EXPECT_EQ(Store.JointLoads[1].Load[0], 0);
    EXPECT_EQ(Store.JointLoads[1].Load[1], 2);
    // The load record survives because its Y force of 2 is not zero.
    EXPECT_EQ(Store.JointLoadCount, 2);
    // The X arrow of load 1 is gone; its Y arrow and load 2 are drawn.
    EXPECT_GT(visible_load_lines(), 0);
    EXPECT_LT(visible_load_lines(), drawn);
    EXPECT_EQ(Store.DiscontinuityState, 0);
    EXPECT_EQ(Store.ModelDirty, -1);
    frmInp* b = InputBoard();
    EXPECT_TRUE(b->lblFDisc[1].Visible());
    // The label names the released direction, while the white fill stands for the rotation that
    // was already released.
    EXPECT_EQ(b->lblFDisc[1].Caption(), "X");
    EXPECT_EQ(b->shpNode[2].FillColor(), White);
}

}  // namespace
