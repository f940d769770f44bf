// The settlement dialog in add mode and in node-information mode.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "dialogs/frmSettle.h"
#include "node_fixture.h"

namespace {

// Drives the settlement dialog and checks the stored settlements, the colors of supports and
// springs on the board, and the messages. open_add opens it for a support picked in add mode,
// while after AtNode it changes, removes or adds the settlement of one node. Settlements are
// stored by node but colored by support, so the fixture puts support 2 at node 3 to keep the two
// numbers apart.
constexpr int32_t Settled = 0xFA00FA;  // RGB(250, 0, 250)

class SettlementTest : public NodeDialogTest {
protected:
    void SetUp() override {
        NodeDialogTest::SetUp();
        GiveSupport(1, 0, 1, 0);  // a roller: its circles are drawn
        GiveSupport(3, 1, 1, 0);
        Store.SupportDir[1] = 0;
        // Drawn after the supports and the direction are set, so that the board shows their final
        // state.
        DrawSupports();
        GiveSpring(1, 100, 0, 50);
        GiveSpring(3, 100, 200, 50);
        // Taken from the template line, so the tests compare with the board's own unsettled color
        // instead of a fixed number.
        support_color = InputBoard()->linSupp.tmpl().BorderColor();
    }

    // The board's part of a click on the node of support k in edit mode 7.
    frmSettle* open_add(int k) {
        // k is a place in the support list, not a node: open_add(2) settles node 3.
        Store.EditMode = ModeAddSettlement;
        Store.CurrentSupport = k;
        ResetInputs();
        return Open<frmSettle>();
    }

    static void expect_support_color(int k, int32_t lines, int32_t rollers) {
        frmInp* b = InputBoard();
        for (int j = 8 * (k - 1) + 1; j <= 8 * k; ++j) EXPECT_EQ(b->linSupp[j].BorderColor(), lines) << "line " << j;
        for (int j = 2 * k - 1; j <= 2 * k; ++j) EXPECT_EQ(b->shpRoll[j].FillColor(), rollers) << "roller " << j;
    }

    int32_t support_color = 0;
};

// In add mode a settlement of zeros is still a settlement: it is stored and colors its support,
// while the other support keeps its colors.
TEST_F(SettlementTest, ZerosAreStoredAndColorTheSupport) {
    // Read before OK, because storing the settlement recolors this roller.
    const int32_t roller = InputBoard()->shpRoll[1].FillColor();
    frmSettle* d = open_add(1);
    EXPECT_EQ(d->windowTitle(), "Varkel 지점 침하");
    EXPECT_EQ(d->txtXDir->text(), "0");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(forms::isLoaded<frmSettle>());
    ASSERT_EQ(Store.SettlementCount, 1);
    EXPECT_EQ(Store.Settlements[1].Node, 1);
    EXPECT_EQ(Store.Settlements[1].Settle[1], 0);
    expect_support_color(1, Settled, Settled);
    expect_support_color(2, support_color, roller);
    messages.expect({});
}

TEST_F(SettlementTest, TheXAndYSpringsOfASettledNodeTakeTheColor) {
    frmSettle* d = open_add(2);
    Type(d->txtYdir, "-0.02");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    ASSERT_EQ(Store.SettlementCount, 1);
    EXPECT_EQ(Store.Settlements[1].Node, 3);
    EXPECT_EQ(Store.Settlements[1].Settle[1], -0.02);
    frmInp* b = InputBoard();
    // The second spring owns lines 28..54: 28..49 its X and Y springs.
    for (int j = 28; j <= 49; ++j) EXPECT_EQ(b->linSpr[j].BorderColor(), Settled) << "line " << j;
    // A spring owns 27 lines, and the last five of its block, here 50 to 54, keep their color.
    for (int j = 50; j <= 54; ++j) EXPECT_NE(b->linSpr[j].BorderColor(), Settled) << "line " << j;
    for (int j = 1; j <= 27; ++j) EXPECT_NE(b->linSpr[j].BorderColor(), Settled) << "line " << j;
}

// An empty box is not read as zero; OK refuses it and the dialog stays open.
TEST_F(SettlementTest, ABadTextStoresNothing) {
    frmSettle* d = open_add(1);
    Type(d->txtRotate, "");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    ExpectOnly(Msg("숫자를 정확히 입력해 주세요.", 16, "Varkel"));
    EXPECT_TRUE(forms::isLoaded<frmSettle>());
    EXPECT_EQ(Store.SettlementCount, 0);
    expect_support_color(1, support_color, InputBoard()->shpRoll.tmpl().FillColor());
}

TEST_F(SettlementTest, NodeInformationChangesAndRemovesTheSettlement) {
    frmSettle* d = open_add(1);
    Type(d->txtXDir, "0.5");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    FlushDeletes();
    d = open_add(2);
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    FlushDeletes();
    ASSERT_EQ(Store.SettlementCount, 2);

    AtNode(1);
    d = Open<frmSettle>();
    EXPECT_EQ(Store.CurrentSettlement, 1);
    // The text form of 0.5 has no leading zero.
    EXPECT_EQ(d->txtXDir->text(), ".5");
    Type(d->txtXDir, "0.25");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    EXPECT_EQ(Store.Settlements[1].Settle[0], 0.25);
    EXPECT_EQ(Store.ModelDirty, -1);
    FlushDeletes();

    AtNode(1);
    d = Open<frmSettle>();
    // X was the only nonzero part, so the settlement is now all zeros, which removes it here. Node
    // 3's settlement then moves from place 2 to place 1.
    Type(d->txtXDir, "0");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    ASSERT_EQ(Store.SettlementCount, 1);
    EXPECT_EQ(Store.Settlements[1].Node, 3);
    expect_support_color(1, support_color, InputBoard()->shpRoll.tmpl().FillColor());
    for (int j = 1; j <= 22; ++j) EXPECT_NE(InputBoard()->linSpr[j].BorderColor(), Settled) << "line " << j;
    expect_support_color(2, Settled, Settled);
    EXPECT_EQ(InputBoard()->linSpr[40].BorderColor(), Settled);
    messages.expect({});
}

TEST_F(SettlementTest, NodeInformationAddsOnlyAtASupport) {
    AtNode(3);
    frmSettle* d = Open<frmSettle>();
    Type(d->txtRotate, "0.001");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    ASSERT_EQ(Store.SettlementCount, 1);
    EXPECT_EQ(Store.Settlements[1].Node, 3);
    // The dialog finds the support from the node: node 3 gives support 2.
    EXPECT_EQ(Store.CurrentSupport, 2);
    expect_support_color(2, Settled, Settled);
    FlushDeletes();

    AtNode(2);  // no support
    d = Open<frmSettle>();
    Type(d->txtYdir, "-1");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    ExpectOnly(Msg("지점을 가지고 있는 절점을 클릭해주세요.", 16, "Varkel"));
    EXPECT_FALSE(forms::isLoaded<frmSettle>());
    EXPECT_EQ(Store.SettlementCount, 1);
}

TEST_F(SettlementTest, AFullListRefuses) {
    // The settlements share the supports' capacity.
    Store.SettlementCount = Store.MaxSupports;
    // All of them sit at node 1, so OK for node 3 can only mean adding one more.
    for (int s = 1; s <= Store.SettlementCount; ++s) Store.Settlements[s].Node = 1;
    frmSettle* d = open_add(2);
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    ExpectOnly(Msg("지점침하의 최대 갯수를 초과 했읍니다!", 16, "Warning!"));
    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_TRUE(forms::isLoaded<frmSettle>());
    EXPECT_EQ(Store.SettlementCount, Store.MaxSupports);
    expect_support_color(2, support_color, InputBoard()->shpRoll.tmpl().FillColor());
}

}  // namespace
