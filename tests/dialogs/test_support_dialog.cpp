// The support and spring dialog in add mode and in node-information mode.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/frmSupp.h"
#include "node_fixture.h"

namespace {

// Checks how the support dialog turns ticked restraints and spring constants into store records
// and board objects. In add mode open_add plays the board's part by writing the node ahead of the
// count, and OK or Cancel settles what becomes of it. In node-information mode AtNode picks the
// node, the dialog shows what it already has, and OK changes, adds or removes items. The tests
// follow each click to the record counts, the loaded line counts and the messages, which they take
// off the list before going on.
constexpr const char* NumberText = "숫자를 정확히 입력해 주세요.";

class SupportTest : public NodeDialogTest {
protected:
    // The board's part of a click on node n in edit mode 3.
    frmSupp* open_add(int n) {
        Store.EditMode = ModeAddSupport;
        // The node goes into the slot just after the last counted support, and SupportCount stays
        // as it is. OK is what counts the slot, so this needs room for one more record.
        Store.Supports[Store.SupportCount + 1].Node = n;
        Store.SupportAddNode = n;
        return Open<frmSupp>();
    }
};

TEST_F(SupportTest, RestraintsSetTheSupportSides) {
    struct Case {
        int x, y, r;
        bool upDown, leftRight;
        const char* selected;
    };
    // X alone offers left and right, Y alone up and down, and rotation or X with Y offers all
    // four. The lower side is preselected unless X is held without Y: 1,0,1 gives the left side,
    // but 1,1,1 the lower one.
    const Case cases[] = {
        {1, 0, 0, false, true, "좌측"}, {0, 1, 0, true, false, "아래쪽"}, {1, 0, 1, true, true, "좌측"},
        {0, 0, 1, true, true, "아래쪽"}, {0, 1, 1, true, true, "아래쪽"}, {1, 1, 0, true, true, "아래쪽"},
        {1, 1, 1, true, true, "아래쪽"},
    };
    for (const Case& c : cases) {
        frmSupp* d = open_add(2);
        EXPECT_EQ(d->cmdOK->text(), "확인 (&O)");
        EXPECT_FALSE(d->optUP->isEnabled());
        EXPECT_FALSE(d->optLft->isEnabled());
        // Rotation first, so that the last click sees the whole set.
        if (c.r) Click(d->chkRotation);
        if (c.y) Click(d->chkYdirection);
        if (c.x) Click(d->chkXdirection);
        // Names the failing case by its three digits, such as 101 for X and rotation.
        const std::string at = std::to_string(c.x) + std::to_string(c.y) + std::to_string(c.r);
        EXPECT_EQ(d->optUP->isEnabled(), c.upDown) << at;
        EXPECT_EQ(d->optDN->isEnabled(), c.upDown) << at;
        EXPECT_EQ(d->optLft->isEnabled(), c.leftRight) << at;
        EXPECT_EQ(d->optRgh->isEnabled(), c.leftRight) << at;
        QString selected;
        // The text stays empty when no button is checked, which fails the comparison below.
        for (QRadioButton* o : {d->optDN, d->optUP, d->optLft, d->optRgh})
            if (o->isChecked()) selected = o->text();
        EXPECT_EQ(selected, QString(c.selected)) << at;
        Click(d->cmdCancle);
        EXPECT_EQ(Store.Supports[1].Node, 0) << at;  // Cancel takes the board's node back
        // The cancelled dialog has to be gone before the next case opens a new one.
        FlushDeletes();
    }
    messages.expect({});
}

TEST_F(SupportTest, ARestraintTakesItsSpringAway) {
    frmSupp* d = open_add(2);
    Click(d->chkXS);
    EXPECT_TRUE(d->txtXS->isEnabled());
    EXPECT_TRUE(d->optSlft->isEnabled());
    // Fixing X unticks the X spring and disables its box, text and side buttons, since a direction
    // is either held or sprung. The Y spring stays available.
    Click(d->chkXdirection);
    EXPECT_FALSE(d->chkXS->isChecked());
    EXPECT_FALSE(d->chkXS->isEnabled());
    EXPECT_FALSE(d->txtXS->isEnabled());
    EXPECT_FALSE(d->optSlft->isEnabled());
    EXPECT_FALSE(d->optSrgh->isEnabled());
    EXPECT_TRUE(d->chkYS->isEnabled());
    // Releasing X only makes the spring box available again. The earlier tick does not come back,
    // so the constant stays disabled until the box is ticked anew.
    Click(d->chkXdirection);
    EXPECT_TRUE(d->chkXS->isEnabled());
    EXPECT_FALSE(d->chkXS->isChecked());
    EXPECT_FALSE(d->txtXS->isEnabled());
}

TEST_F(SupportTest, OKStoresWhatWasGiven) {
    // A spring box ticked with 0 gives no spring.
    frmSupp* d = open_add(1);
    Click(d->chkXdirection);
    Click(d->chkYS);
    Click(d->cmdOK);
    EXPECT_FALSE(forms::isLoaded<frmSupp>());
    ASSERT_EQ(Store.SupportCount, 1);
    EXPECT_EQ(Store.Supports[1].Fix[0], 1);
    EXPECT_EQ(Store.Supports[1].Fix[1], 0);
    EXPECT_EQ(Store.SupportKind[1], 1);
    EXPECT_EQ(Store.SupportDir[1], 2);  // left, chosen by X alone
    EXPECT_EQ(Store.SpringCount, 0);
    // ItemFound is 1 after an OK that stored a support and 0 after the later one that stored a
    // spring alone.
    EXPECT_EQ(Store.ItemFound, 1);
    // One support is drawn with eight lines and two roller circles.
    EXPECT_EQ(InputBoard()->linSupp.loadedCount(), 8);
    EXPECT_EQ(InputBoard()->shpRoll.loadedCount(), 2);
    FlushDeletes();

    // Constants alone: a spring and no support, without a message.
    d = open_add(2);
    Click(d->chkYS);
    Type(d->txtYS, "250");
    Click(d->chkMS);
    Type(d->txtMS, "40");
    Click(d->optRsLft);
    Click(d->cmdOK);
    EXPECT_EQ(Store.SupportCount, 1);
    EXPECT_EQ(Store.Supports[2].Node, 2);  // written by the board, not counted
    ASSERT_EQ(Store.SpringCount, 1);
    const SpringRecord& s = Store.Springs[1];
    EXPECT_EQ(s.Node, 2);
    // The X box was never ticked, so its constant is stored as 0 beside the two given ones.
    EXPECT_EQ(s.Stiffness[0], 0);
    EXPECT_EQ(s.Stiffness[1], 250);
    EXPECT_EQ(s.Stiffness[2], 40);
    EXPECT_EQ(Store.SpringSideY[1], 1);  // below, preset
    EXPECT_EQ(Store.SpringSideR[1], 2);
    EXPECT_EQ(Store.ItemFound, 0);
    // A spring record loads all 27 of its lines, even with one of its constants zero.
    EXPECT_EQ(InputBoard()->linSpr.loadedCount(), 27);
    messages.expect({});
    FlushDeletes();

    // Nothing given.
    d = open_add(3);
    Click(d->cmdOK);
    ExpectOnly(Msg("지점의 정보가 부족합니다.", 16, "Warning!"));
    // Unlike a bad number, an empty choice closes the dialog after its message, and the earlier
    // support and spring stay.
    EXPECT_FALSE(forms::isLoaded<frmSupp>());
    EXPECT_EQ(Store.SupportCount, 1);
    EXPECT_EQ(Store.SpringCount, 1);
    EXPECT_EQ(Store.ModelDirty, -1);
}

TEST_F(SupportTest, ABadConstantStoresNothingUntilCorrected) {
    frmSupp* d = open_add(1);
    Click(d->chkXdirection);
    Click(d->chkYdirection);
    Click(d->chkMS);
    // The text is checked at each key: "1" passes and "1e" gives the message.
    Type(d->txtMS, "1e");
    ExpectOnly(Msg(NumberText, 16, "Varkel"));  // told as typed, and again at OK
    Click(d->cmdOK);
    ExpectOnly(Msg(NumberText, 16, "Varkel"));
    EXPECT_TRUE(forms::isLoaded<frmSupp>());
    // The restraints were valid, yet the support is held back too: one bad constant stops the
    // whole OK.
    EXPECT_EQ(Store.SupportCount, 0);
    // Retyping passes through "1e" again, hence one more message, and ends at 1e3, stored as 1000.
    Type(d->txtMS, "1e3");
    ExpectOnly(Msg(NumberText, 16, "Varkel"));  // at the key that makes "1e"
    Click(d->cmdOK);
    messages.expect({});
    EXPECT_EQ(Store.SupportCount, 1);
    EXPECT_EQ(Store.SpringCount, 1);
    EXPECT_EQ(Store.Springs[1].Stiffness[2], 1000);
    EXPECT_EQ(InputBoard()->linSupp.loadedCount(), 8);
    EXPECT_EQ(InputBoard()->linSpr.loadedCount(), 27);
}

TEST_F(SupportTest, TypingChecksTheConstant) {
    frmSupp* d = open_add(1);
    Click(d->chkXS);
    Type(d->txtXS, "-2");
    // Exactly one message for two keys: the complete "-2" is refused for its sign, without a
    // number message.
    ExpectOnly(Msg("양수를 입력해 주세요.", 16, "Varkel"));
    Type(d->txtXS, "a");
    ExpectOnly(Msg(NumberText, 16, "Varkel"));
    // A lone point is let through while typing, as the start of a number such as .5.
    Type(d->txtXS, ".");
    messages.expect({});
}

TEST_F(SupportTest, FullListsRefuseAndKeepTheDialogOpen) {
    while (Store.SupportCount < Store.MaxSupports) GiveSupport(Store.SupportCount + 1, 1, 1, 0);
    Store.EditMode = ModeAddSupport;
    // open_add is not used here, because with a full list it would write the node one place beyond
    // the capacity.
    Store.SupportAddNode = 2;
    frmSupp* d = Open<frmSupp>();
    Click(d->chkRotation);
    Click(d->cmdOK);
    ExpectOnly(Msg("지점의 최대 갯수를 초과 했읍니다!", 16, "Warning!"));
    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_TRUE(forms::isLoaded<frmSupp>());
    EXPECT_EQ(Store.SupportCount, Store.MaxSupports);
    // Eight lines for each stored support and none for the refused one.
    EXPECT_EQ(InputBoard()->linSupp.loadedCount(), 8 * Store.MaxSupports);
    Click(d->cmdCancle);
    FlushDeletes();

    messages.expect({});
    while (Store.SpringCount < Store.MaxSprings) GiveSpring(1, 1, 0, 0);
    // The loop above put a support at node 3 and all springs at node 1, so this OK has to add a
    // new spring to a full list.
    AtNode(3);
    d = Open<frmSupp>();
    EXPECT_EQ(d->cmdOK->text(), "적용 (&A)");
    Click(d->chkMS);  // node 3 is fixed in X and Y
    Type(d->txtMS, "5");
    Click(d->cmdOK);
    ExpectOnly(Msg("스프링의 최대 갯수를 초과 했읍니다!", 16, "Warning!"));
    EXPECT_TRUE(forms::isLoaded<frmSupp>());
    EXPECT_EQ(Store.SpringCount, Store.MaxSprings);
}

TEST_F(SupportTest, NodeInformationShowsAndAppliesTheNodesItems) {
    GiveSupport(2, 0, 1, 0, 1);
    // A negative constant already in the store is shown and kept, although typing one brings a
    // message.
    GiveSpring(2, -5, 0, 30);
    Store.SpringSideR[1] = 3;
    AtNode(2);
    frmSupp* d = Open<frmSupp>();
    EXPECT_TRUE(d->chkYdirection->isChecked());
    EXPECT_FALSE(d->chkXdirection->isChecked());
    EXPECT_TRUE(d->optUP->isChecked());
    EXPECT_TRUE(d->chkXS->isChecked());
    EXPECT_EQ(d->txtXS->text(), "-5");
    EXPECT_TRUE(d->txtXS->isEnabled());
    EXPECT_TRUE(d->chkMS->isChecked());
    EXPECT_EQ(d->txtMS->text(), "30");
    EXPECT_TRUE(d->optRsRgh->isChecked());
    // Y is restrained at this node, so its spring cannot be chosen.
    EXPECT_FALSE(d->chkYS->isEnabled());
    // OK without a change must give back what was loaded: the same counts, constants and sides,
    // with the spring updated and not added a second time.
    Click(d->cmdOK);
    EXPECT_FALSE(forms::isLoaded<frmSupp>());
    EXPECT_EQ(Store.SupportCount, 1);
    EXPECT_EQ(Store.SupportDir[1], 1);
    ASSERT_EQ(Store.SpringCount, 1);
    EXPECT_EQ(Store.Springs[1].Stiffness[0], -5);
    EXPECT_EQ(Store.Springs[1].Stiffness[2], 30);
    EXPECT_EQ(Store.SpringSideR[1], 3);
    messages.expect({});
}

TEST_F(SupportTest, RemovingEveryRestraintRemovesTheSupportAndItsSettlements) {
    GiveSupport(1, 1, 1, 0);
    GiveSupport(3, 0, 1, 0);
    Store.SettlementCount = 2;
    // The six values come first and the node last, so this is -0.01 in Y at node 1.
    Store.Settlements[1] = SettlementRecord{{0, -0.01, 0, 0, 0, 0}, 1};
    Store.Settlements[2] = SettlementRecord{{0, -0.02, 0, 0, 0, 0}, 3};
    AtNode(1);
    frmSupp* d = Open<frmSupp>();
    Click(d->chkXdirection);
    Click(d->chkYdirection);
    Click(d->cmdOK);
    // The support at node 1 goes and the one at node 3 moves down to index 1. Settlements are
    // matched by node, so the record for node 1 goes as well and the one for node 3 stays.
    ASSERT_EQ(Store.SupportCount, 1);
    EXPECT_EQ(Store.Supports[1].Node, 3);
    ASSERT_EQ(Store.SettlementCount, 1);
    EXPECT_EQ(Store.Settlements[1].Node, 3);
    EXPECT_EQ(InputBoard()->linSupp.loadedCount(), 8);
    EXPECT_EQ(Store.NodeHasSupport, 0);  // the node information was refreshed
    messages.expect({});
}

TEST_F(SupportTest, NodeInformationAddsAndRemovesASpring) {
    AtNode(3);
    frmSupp* d = Open<frmSupp>();
    Click(d->chkXdirection);
    Click(d->chkYS);
    Type(d->txtYS, "12");
    Click(d->cmdOK);
    ASSERT_EQ(Store.SupportCount, 1);
    EXPECT_EQ(Store.Supports[1].Node, 3);
    ASSERT_EQ(Store.SpringCount, 1);
    EXPECT_EQ(Store.Springs[1].Node, 3);
    EXPECT_EQ(Store.Springs[1].Stiffness[1], 12);
    FlushDeletes();

    AtNode(3);
    d = Open<frmSupp>();
    // The only constant becomes 0, which removes the spring and its 27 lines. The X restraint is
    // still ticked, so the support stays.
    Type(d->txtYS, "0");
    Click(d->cmdOK);
    EXPECT_EQ(Store.SpringCount, 0);
    EXPECT_EQ(InputBoard()->linSpr.loadedCount(), 0);
    EXPECT_EQ(Store.SupportCount, 1);
    messages.expect({});
}

// The two refusals the test above leaves out: a spring in add mode (nothing
// of the OK is stored, the support neither) and a support in
// node-information mode.
TEST_F(SupportTest, FullListsRefuseTheOtherItemToo) {
    while (Store.SpringCount < Store.MaxSprings) GiveSpring(1, 1, 0, 0);
    frmSupp* d = open_add(2);
    Click(d->chkYdirection);
    Click(d->chkXS);
    Type(d->txtXS, "5");
    Click(d->cmdOK);
    ExpectOnly(Msg("스프링의 최대 갯수를 초과 했읍니다!", 16, "Warning!"));
    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_TRUE(forms::isLoaded<frmSupp>());
    // The spring's capacity is tested before anything is counted. Otherwise the valid Y restraint
    // would leave a support behind.
    EXPECT_EQ(Store.SupportCount, 0);
    EXPECT_EQ(Store.SpringCount, Store.MaxSprings);
    EXPECT_EQ(InputBoard()->linSupp.loadedCount(), 0);
    Click(d->cmdCancle);
    FlushDeletes();
    messages.expect({});

    Store.SpringCount = 0;
    // Resetting the count does not touch the board, so the springs' drawing objects are cleared
    // separately.
    InputBoard()->ClearItemObjects();
    // All four supports sit at node 1, which fills the list and leaves node 3 without one. Ticking
    // a restraint there therefore asks for a new record.
    for (int n : {1, 1, 1, 1}) GiveSupport(n, 1, 1, 0);
    ASSERT_EQ(Store.SupportCount, Store.MaxSupports);
    AtNode(3);
    d = Open<frmSupp>();
    Click(d->chkRotation);
    Click(d->cmdOK);
    ExpectOnly(Msg("지점의 최대 갯수를 초과 했읍니다!", 16, "Warning!"));
    EXPECT_TRUE(forms::isLoaded<frmSupp>());
    EXPECT_EQ(Store.SupportCount, Store.MaxSupports);
    EXPECT_EQ(InputBoard()->linSupp.loadedCount(), 8 * Store.MaxSupports);
}

// Node-information mode converts before it applies anything: after the
// number message the support keeps its restraints and no spring exists;
// the dialog stays open and a corrected Apply stores both.
TEST_F(SupportTest, NodeInformationBadConstantAppliesNothing) {
    GiveSupport(2, 0, 1, 0);
    AtNode(2);
    frmSupp* d = Open<frmSupp>();
    Click(d->chkRotation);
    Click(d->chkXS);
    // "7." still passes as typed, and the second point brings the single message.
    Type(d->txtXS, "7..");
    ExpectOnly(Msg(NumberText, 16, "Varkel"));  // told as typed, and again at OK
    Click(d->cmdOK);
    ExpectOnly(Msg(NumberText, 16, "Varkel"));
    EXPECT_TRUE(forms::isLoaded<frmSupp>());
    EXPECT_EQ(Store.Supports[1].Fix[2], 0);
    EXPECT_EQ(Store.SupportKind[1], 2);  // Y alone, as drawn
    EXPECT_EQ(Store.SpringCount, 0);
    EXPECT_EQ(InputBoard()->linSpr.loadedCount(), 0);
    messages.expect({});

    // The new text replaces the old one, and the ticks made before the refusal are still set, so
    // rotation is stored along with the spring.
    Type(d->txtXS, "7");
    Click(d->cmdOK);
    EXPECT_FALSE(forms::isLoaded<frmSupp>());
    EXPECT_EQ(Store.SupportCount, 1);
    EXPECT_EQ(Store.Supports[1].Fix[2], 1);
    EXPECT_EQ(Store.SupportKind[1], 4);  // Y and rotation
    ASSERT_EQ(Store.SpringCount, 1);
    EXPECT_EQ(Store.Springs[1].Node, 2);
    EXPECT_EQ(Store.Springs[1].Stiffness[0], 7);
    EXPECT_EQ(InputBoard()->linSpr.loadedCount(), 27);
    messages.expect({});
}

}  // namespace
