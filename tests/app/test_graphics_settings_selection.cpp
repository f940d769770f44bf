// The graphics settings dialog while the board holds a selection: a redraw
// paints the selection again, a grid change ends it.
#include <QTest>

#include "app/frmSetGrp.h"
#include "support/dialog_script.h"
#include "tests/board/select_fixture.h"

namespace {

// Brings the tab page that holds the button to the front first, so that the button is visible when
// the mouse event reaches it. The click lands at most 8 pixels from the left edge, which on a wide
// radio button is the indicator and not the empty space behind its text; a button 10 pixels wide
// is hit at 5. In a window that is no frmSetGrp the cast gives null and the loop is skipped.
void click_button(QAbstractButton* b) {
    auto* d = dynamic_cast<frmSetGrp*>(b->window());
    for (int i = 0; d && i < d->SSTab1->count(); ++i)
        if (d->SSTab1->widget(i)->isAncestorOf(b)) d->SSTab1->setCurrentIndex(i);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(8, b->width() / 2), b->height() / 2));
}

}  // namespace

class SettingsWithSelection : public SelectTest {
protected:
    void SetUp() override {
        SelectTest::SetUp();
        build_frame();
        select_mode();
        // The selection is made before the dialog opens, so each test starts with nodes 1 to 5
        // held. The two asserts stop a test whose band caught something else.
        band(-1, 5, 11, -1);
        ASSERT_EQ(Store.EditMode, ModeSelectionHeld);
        ASSERT_EQ(selected_nodes(), (std::vector<int>{1, 2, 3, 4, 5}));
        dialog = forms::load<frmSetGrp>();
        dialog->show();
    }
    // The dialog is unloaded and the pending events are run before the base teardown, the reverse
    // of the order in SetUp.
    void TearDown() override {
        forms::unload<frmSetGrp>();
        QApplication::processEvents();
        SelectTest::TearDown();
    }

    frmSetGrp* dialog = nullptr;
    DialogScript dialogs;
};

TEST_F(SettingsWithSelection, NodeColorOfTheSelectionIsRepaintedApart) {
    common_dialogs::Answer a;
    a.color = 0xFF00FF;  // RGB 255, 0, 255: the selection takes RGB 128, 0, 128
    dialogs.answer(a);
    click_button(dialog->cmdColorNode);
    common_dialogs::Request color;  // black offered first
    color.kind = common_dialogs::Kind::Color;
    dialogs.expect({color});
    EXPECT_EQ(Store.EditMode, ModeSelectionHeld);
    EXPECT_EQ(Store.SelectedNodeColor, 0x800080);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(board->shpNode[n].FillColor(), 0x800080) << n;
    for (int m = 1; m <= 4; ++m) EXPECT_EQ(board->linElem[m].BorderColor(), Store.SelectedElementColor) << m;
    script.expect({});
}

TEST_F(SettingsWithSelection, SizeApplyKeepsTheSelectionPainted) {
    click_button(dialog->optNode12);
    click_button(dialog->cmdSizeOK);
    EXPECT_EQ(Store.EditMode, ModeSelectionHeld);
    EXPECT_EQ(board->shpNode[3].Width(), 12);
    // The redraw gives members the board colour; the selection's comes back.
    for (int m = 1; m <= 4; ++m) EXPECT_EQ(board->linElem[m].BorderColor(), Store.SelectedElementColor) << m;
    EXPECT_TRUE(consistent());
    EXPECT_TRUE(selection_consistent());
    script.expect({});
}

TEST_F(SettingsWithSelection, GridApplyEndsTheSelectionFirst) {
    dialog->txtGridScale->setText("2");
    click_button(dialog->cmdGridOK);
    EXPECT_EQ(Store.Current.GridSpacing, 2);
    EXPECT_EQ(Store.EditMode, ModeIdle);
    EXPECT_FALSE(sel().BuffersSized);
    // Members back in the board colour show that the highlight was taken off, not merely that the
    // mode changed.
    for (int m = 1; m <= 4; ++m) EXPECT_EQ(board->linElem[m].BorderColor(), Store.Current.ElementColor) << m;
    // Node 3 at (5, 4) where the spacing of 2 puts it: 5 / 2 x 20 pixels right.
    const ShapeObject& dot = board->shpNode[3];
    EXPECT_EQ(dot.Left() + dot.Width() / 2, Store.BoardOriginX + 50);
    // 4 / 2 x 20 = 40 pixels up; subtracted, because pixel rows grow downwards.
    EXPECT_EQ(dot.Top() + dot.Height() / 2, Store.BoardOriginY - 40);
    script.expect({});
}
