// The joint-load dialog in add mode and in node-information mode.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "dialogs/frmLoad.h"
#include "node_fixture.h"

namespace {

constexpr const char* NumberText = "숫자를 정확히 입력해 주세요.";

// The tests share two ways into the dialog: open_add for the add mode, and the inherited AtNode
// followed by Open for a node's own loads. Both read and write the same Store, so whatever a test
// needs there has to be in place before the dialog opens.
class JointLoadTest : public NodeDialogTest {
protected:
    void SetUp() override {
        NodeDialogTest::SetUp();
        Store.Current.UnitLoadLength = 1;
    }
    // The board's part of a click on node n in edit mode 4.
    frmLoad* open_add(int n) {
        // The node goes into the record one past the count, and the count itself stays as it is.
        // The record is therefore only pending: OK has to count it in, and a cancel has to leave
        // the count alone.
        Store.EditMode = ModeAddJointLoad;
        Store.JointLoads[Store.JointLoadCount + 1].Node = n;
        return Open<frmLoad>();
    }
    // Load k owns eight line copies and one moment shape. The lines run from 8(k - 1) + 1 to 8k,
    // so load 2 has copies 9 to 16.
    static bool arrows_loaded(int k) {
        frmInp* b = InputBoard();
        for (int j = 8 * (k - 1) + 1; j <= 8 * k; ++j)
            if (!b->linLoad.isLoaded(j)) return false;
        return b->shpMnt.isLoaded(k);
    }
};

TEST_F(JointLoadTest, TicksEnableTheirBoxesAndSides) {
    frmLoad* d = open_add(2);
    EXPECT_EQ(d->cmdOK->text(), "확인 (&O)");
    for (QWidget* w : std::initializer_list<QWidget*>{d->txtXDir, d->txtYDir, d->txtMnt, d->optLft, d->optRgh,
                                                      d->optAbv, d->optBlw})
        EXPECT_FALSE(w->isEnabled());
    Click(d->chkXDir);
    EXPECT_TRUE(d->txtXDir->isEnabled());
    EXPECT_TRUE(d->optLft->isEnabled());
    EXPECT_TRUE(d->optRgh->isEnabled());
    EXPECT_FALSE(d->optAbv->isEnabled());
    Click(d->chkYDir);
    EXPECT_TRUE(d->optBlw->isEnabled());
    Type(d->txtXDir, "12");
    // Unticking with 12 typed in has to put the text back to 0, so that a value from a direction
    // no longer chosen cannot linger in the box.
    Click(d->chkXDir);
    EXPECT_EQ(d->txtXDir->text(), "0");
    EXPECT_FALSE(d->txtXDir->isEnabled());
    EXPECT_FALSE(d->optLft->isEnabled());
    Click(d->chkMnt);
    Type(d->txtMnt, "3");
    Click(d->chkMnt);
    EXPECT_EQ(d->txtMnt->text(), "0");
    EXPECT_FALSE(d->txtMnt->isEnabled());
}

TEST_F(JointLoadTest, ReleasedDirectionsCannotBeLoaded) {
    struct Case {
        int x, y, r;
    };
    // A 1 marks a released direction. The first case releases only the rotation and the second
    // both translations, so each box is seen enabled and disabled.
    for (const Case c : {Case{0, 0, 1}, Case{1, 1, 0}}) {
        // Without this reset the second case would add its discontinuity to the one that the first
        // case left on node 2.
        Store.DiscontinuityCount = 0;
        GiveDiscontinuity(2, c.x, c.y, c.r);
        frmLoad* d = open_add(2);
        EXPECT_EQ(d->chkXDir->isEnabled(), c.x == 0);
        EXPECT_EQ(d->chkYDir->isEnabled(), c.y == 0);
        EXPECT_EQ(d->chkMnt->isEnabled(), c.r == 0);
        Click(d->cmdCancle);
        FlushDeletes();
        // Another node keeps every box.
        d = open_add(1);
        EXPECT_TRUE(d->chkXDir->isEnabled() && d->chkYDir->isEnabled() && d->chkMnt->isEnabled());
        Click(d->cmdCancle);
        FlushDeletes();
    }
}

TEST_F(JointLoadTest, ARefusedAddCanBeCorrected) {
    frmLoad* d = open_add(3);
    Click(d->cmdOK);  // nothing ticked
    ExpectOnly(Msg(NumberText, 16, "Varkel"));
    EXPECT_TRUE(forms::isLoaded<frmLoad>());
    EXPECT_EQ(Store.JointLoadCount, 0);
    messages.expect({});
    Click(d->chkYDir);
    // The Y value is valid and the moment text is not. One bad entry refuses the whole load, so
    // the count below stays 0.
    Type(d->txtYDir, "-4.5");
    Click(d->chkMnt);
    Type(d->txtMnt, "x");
    Click(d->cmdOK);
    ExpectOnly(Msg(NumberText, 16, "Varkel"));
    EXPECT_EQ(Store.JointLoadCount, 0);
    messages.expect({});
    Type(d->txtMnt, "2");
    Click(d->optBlw);
    Click(d->cmdOK);
    EXPECT_FALSE(forms::isLoaded<frmLoad>());
    ASSERT_EQ(Store.JointLoadCount, 1);
    // Records count from 1, while Load counts from 0 in the order X, Y, moment. The unticked X is
    // stored as 0.
    const JointLoadRecord& r = Store.JointLoads[1];
    EXPECT_EQ(r.Node, 3);
    EXPECT_EQ(r.Load[0], 0);
    EXPECT_EQ(r.Load[1], -4.5);
    EXPECT_EQ(r.Load[2], 2);
    // A side value of 1 stands for the lower choice clicked above; the untouched X side stays 0.
    EXPECT_EQ(Store.JointLoadSideY[1], 1);
    EXPECT_EQ(Store.JointLoadSideX[1], 0);
    EXPECT_TRUE(arrows_loaded(1));
    EXPECT_EQ(Store.ModelDirty, -1);
    messages.expect({});
}

TEST_F(JointLoadTest, CancelAfterARefusalKeepsTheCount) {
    GiveJointLoad(1, 1, 0, 0);
    frmLoad* d = open_add(2);
    // A ticked direction needs a value other than 0, so the 0 the box starts with is refused.
    Click(d->chkXDir);
    Click(d->cmdOK);  // X ticked with 0
    ExpectOnly(Msg(NumberText, 16, "Varkel"));
    Click(d->cmdCancle);
    EXPECT_FALSE(forms::isLoaded<frmLoad>());
    EXPECT_EQ(Store.JointLoadCount, 1);
    // open_add had put node 2 into this pending record, and the cancel has to clear it again.
    EXPECT_EQ(Store.JointLoads[2].Node, 0);
    EXPECT_EQ(InputBoard()->linLoad.loadedCount(), 8);
}

TEST_F(JointLoadTest, NodeInformationRewritesAndRemovesTheLoad) {
    GiveJointLoad(1, 3, 0, 0);
    GiveJointLoad(2, 0, 6, 4);
    // The side is set before the dialog opens, because the lower option must come up checked from
    // it.
    Store.JointLoadSideY[2] = 1;
    AtNode(2);
    frmLoad* d = Open<frmLoad>();
    EXPECT_EQ(d->cmdOK->text(), "적용 (&A)");
    EXPECT_FALSE(d->chkXDir->isChecked());
    EXPECT_EQ(d->txtXDir->text(), "0");
    EXPECT_TRUE(d->chkYDir->isChecked());
    EXPECT_EQ(d->txtYDir->text(), "6");
    EXPECT_TRUE(d->txtYDir->isEnabled());
    EXPECT_TRUE(d->optBlw->isChecked());
    EXPECT_EQ(d->txtMnt->text(), "4");
    Type(d->txtYDir, "-2");
    Click(d->cmdOK);
    EXPECT_FALSE(forms::isLoaded<frmLoad>());
    EXPECT_EQ(Store.JointLoads[2].Load[1], -2);
    EXPECT_EQ(Store.JointLoads[2].Load[2], 4);
    EXPECT_EQ(Store.JointLoadState, 1);  // the drawer redrew every load
    EXPECT_TRUE(InputBoard()->shpMnt[2].Visible());
    FlushDeletes();

    AtNode(2);
    d = Open<frmLoad>();
    // With both directions unticked nothing is left of the load, so OK removes record 2 and only
    // the load on node 1 remains, with its eight arrow lines.
    Click(d->chkYDir);
    Click(d->chkMnt);
    Click(d->cmdOK);
    ASSERT_EQ(Store.JointLoadCount, 1);
    EXPECT_EQ(Store.JointLoads[1].Node, 1);
    EXPECT_EQ(InputBoard()->linLoad.loadedCount(), 8);
    EXPECT_EQ(Store.NodeHasJointLoad, 0);
    messages.expect({});
}

TEST_F(JointLoadTest, NodeInformationAddsALoadAndRefusesABadText) {
    AtNode(3);
    frmLoad* d = Open<frmLoad>();
    Click(d->chkXDir);
    Type(d->txtXDir, "1..");
    Click(d->cmdOK);
    ExpectOnly(Msg(NumberText, 16, "Varkel"));
    EXPECT_TRUE(forms::isLoaded<frmLoad>());
    EXPECT_EQ(Store.JointLoadCount, 0);
    Type(d->txtXDir, "1.5");
    Click(d->optRgh);
    Click(d->cmdOK);
    ASSERT_EQ(Store.JointLoadCount, 1);
    EXPECT_EQ(Store.JointLoads[1].Node, 3);
    EXPECT_EQ(Store.JointLoads[1].Load[0], 1.5);
    EXPECT_EQ(Store.JointLoadSideX[1], 1);
    EXPECT_TRUE(arrows_loaded(1));
}

TEST_F(JointLoadTest, AFullListRefusesInBothModes) {
    while (Store.JointLoadCount < Store.MaxJointLoads) GiveJointLoad(1, 1, 0, 0);
    Store.EditMode = ModeAddJointLoad;
    // open_add is not used here: with a full list it would write to record MaxJointLoads + 1.
    frmLoad* d = Open<frmLoad>();
    Click(d->chkXDir);
    Type(d->txtXDir, "2");
    Click(d->cmdOK);
    ExpectOnly(Msg("절점하중의 최대 갯수를 초과 했읍니다!", 16, "Warning!"));
    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_TRUE(forms::isLoaded<frmLoad>());
    Click(d->cmdCancle);
    FlushDeletes();
    messages.expect({});

    // Every stored load sits on node 1, so a load for node 4 needs a new record and meets the same
    // limit.
    AtNode(4);
    d = Open<frmLoad>();
    Click(d->chkMnt);
    Type(d->txtMnt, "2");
    Click(d->cmdOK);
    ExpectOnly(Msg("절점하중의 최대 갯수를 초과 했읍니다!", 16, "Warning!"));
    EXPECT_TRUE(forms::isLoaded<frmLoad>());
    EXPECT_EQ(Store.JointLoadCount, Store.MaxJointLoads);
    EXPECT_EQ(InputBoard()->linLoad.loadedCount(), 8 * Store.MaxJointLoads);
}

}  // namespace
