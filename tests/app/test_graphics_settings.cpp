// The graphics settings dialog on a board that holds every kind of item:
// each tab's apply and cancel, what reaches the board's objects, and the
// writing of the defaults.
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QStandardPaths>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/frmSetGrp.h"
#include "app/lifecycle.h"
#include "model/model_file.h"
#include "model/settings_file.h"
#include "app/startup.h"
#include "model/edit_modes.h"
#include "dialogs/dialog_common.h"
#include "platform/qt_platform.h"
#include "support/dialog_script.h"
#include "user_settings_folder.h"
#include "tests/symbols/symbol_board_fixture.h"
#include "viewers/frmDeflection.h"
#include "viewers/frmForce.h"

namespace {

// The refusal for text that is no number, for zero and for a value above what a box accepts. A
// negative column count gets it too, while a negative size or spacing gets positive_message
// instead.
ShownMessage number_message() { return {"숫자를 정확히 입력해 주세요.", 16, "Varkel"}; }
ShownMessage positive_message() { return {"양수를 입력해 주세요.", 16, "Varkel"}; }
// A typed empty list, so that the case tables can hold it where other rows hold just(...).
std::vector<ShownMessage> none() { return {}; }

// The colour dialog offers black first, whatever the colour it changes.
common_dialogs::Request color_request() {
    common_dialogs::Request r;
    r.kind = common_dialogs::Kind::Color;
    return r;
}

common_dialogs::Request font_request(const std::string& name, int size, bool bold) {
    common_dialogs::Request r;
    r.kind = common_dialogs::Kind::Font;
    r.fontName = name;
    r.fontSize = size;
    r.fontBold = bold;
    return r;
}
std::vector<ShownMessage> just(const ShownMessage& m) { return {m}; }

// Brings the tab of a control of the dialog to the front, as the user would.
void show_tab_of(QWidget* control) {
    // A control in any other window leaves the tabs alone. Within the dialog a control that lies
    // on no page matches nothing in the loop, and the current tab stays in front.
    auto* d = dynamic_cast<frmSetGrp*>(control->window());
    if (!d) return;
    for (int i = 0; i < d->SSTab1->count(); ++i)
        if (d->SSTab1->widget(i)->isAncestorOf(control)) d->SSTab1->setCurrentIndex(i);
}

// Clears the box and sends one key event per character, so code listening to the text sees each
// stage: "101" passes through "1" and "10". With an empty text no key follows the deletion, and
// the box is left blank.
void type_into(QLineEdit* box, const QString& text) {
    show_tab_of(box);
    box->selectAll();
    box->del();
    QTest::keyClicks(box, text);
}

// Near the left edge, where an option's mark is.
void click(QAbstractButton* b) {
    show_tab_of(b);
    // A radio button reacts only over its mark and caption, so the middle of a wide one with a
    // short caption could miss. 8 pixels from the left hits the mark; a button 10 pixels wide is
    // clicked at 5.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(std::min(8, b->width() / 2), b->height() / 2));
}

// Uses the folder named by the environment variable, or the system's temporary folder when it is
// unset. The folder has to exist already, because saving an image does not create it.
QString screenshot_path(const QString& name) {
    const char* dir = std::getenv("VARKEL_SCREENSHOT_DIR");
    return QDir(dir ? QString::fromLocal8Bit(dir) : QDir::tempPath()).filePath(name + ".png");
}

// Every object of the board as numbers: geometry, visibility, widths.
std::vector<double> board_geometry(frmInp* b) {
    // Two results are comparable because each value group starts with its slot number: an object
    // that was unloaded or hidden in between changes the list even if the others stand still. Slot
    // 0, the template, is left out.
    std::vector<double> out;
    auto lines = [&out](ObjectArray<LineObject>& a) {
        for (int i = 1; i < a.slots(); ++i)
            if (a.isLoaded(i) && a[i].Visible())
                out.insert(out.end(), {double(i), a[i].X1(), a[i].Y1(), a[i].X2(), a[i].Y2()});
    };
    // Left, top, width and height are taken, so both a moved and a resized shape show up as a
    // difference.
    auto shapes = [&out](ObjectArray<ShapeObject>& a) {
        for (int i = 1; i < a.slots(); ++i)
            if (a.isLoaded(i) && a[i].Visible())
                out.insert(out.end(), {double(i), a[i].Left(), a[i].Top(), a[i].Width(), a[i].Height()});
    };
    // Unlike lines and shapes, labels are recorded whether visible or not, and by position only,
    // since their size follows from font and text.
    auto labels = [&out](ObjectArray<LabelObject>& a) {
        for (int i = 1; i < a.slots(); ++i)
            if (a.isLoaded(i)) out.insert(out.end(), {double(i), a[i].Left(), a[i].Top()});
    };
    // The groups carry no name in the result, so this order is what ties a number to its kind of
    // item. Add a new array here when the board gains one, or its movement goes unnoticed.
    shapes(b->shpNode);
    labels(b->lblNode);
    lines(b->linElem);
    labels(b->lblElem);
    lines(b->linSupp);
    shapes(b->shpRoll);
    lines(b->linSpr);
    shapes(b->shpSpr);
    lines(b->linLoad);
    shapes(b->shpMnt);
    lines(b->linElemLd);
    shapes(b->shpElMnt);
    lines(b->linDisc);
    shapes(b->shpDisc);
    labels(b->lblFDisc);
    return out;
}

}  // namespace

class GraphicsSettings : public SymbolBoardTest {
protected:
    void SetUp() override {
        // The base has to go first: open_model draws on its board and checks its message script.
        SymbolBoardTest::SetUp();
        open_model("open-every-section.vkl");
    }

    // Takes down in the reverse order of SetUp: the dialog goes and pending events run while the
    // board it works on still exists.
    void TearDown() override {
        forms::unload<frmSetGrp>();
        QApplication::processEvents();
        SymbolBoardTest::TearDown();
    }

    // A model with every kind of item, read and drawn as File Open does.
    void open_model(const char* name, const std::string& folder = VARKEL_FIXTURES) {
        // Old items and settings are cleared before the read, so nothing from the previous case of
        // a table can survive into the next one.
        ClearModel(Store);
        ResetModelDefaults(Store);
        // The board size has to be remembered here, because the read below replaces it in Current.
        Store.PrevBoardWidth = Store.Current.BoardWidth;
        Store.PrevBoardHeight = Store.Current.BoardHeight;
        // A failed ASSERT leaves only this function. Called from SetUp, it keeps the test body
        // from running; called from inside a test, the body goes on after the failure is recorded.
        ASSERT_EQ(ReadModelFile(folder + "/" + name, Store), ModelReadStatus::Complete);
        // The canvas takes the size the file gave before the items are drawn on it.
        ResizeBoardCanvas();
        RebuildBoard();
        // Idle mode and a clean model are the baseline: a later VbTrue in ModelDirty can then only
        // come from what the test did.
        Store.EditMode = ModeIdle;
        Store.ModelDirty = VbFalse;
        script.expect(none());
    }

    // Opens the form anew each time, since it picks up the settings while loading. Set Store
    // before calling this, and drop any pointer from an earlier call, because that form has been
    // unloaded.
    frmSetGrp* dialog() {
        forms::unload<frmSetGrp>();
        QApplication::processEvents();
        frmSetGrp* d = forms::load<frmSetGrp>();
        d->show();
        return d;
    }

    // Answers are queued here before the click that opens a colour or font dialog, and expect()
    // afterwards checks what the form asked for.
    DialogScript dialogs;
};

TEST_F(GraphicsSettings, OpensOnTheCurrentSettingsAndShowsSixTabs) {
    // The file's display part: size 8, member width 3, grid .5 on 3000 x 2500,
    // snap 10, "Meter  "; a unit load of 2 grid steps.
    Store.Current.UnitLoadLength = 2;
    frmSetGrp* d = dialog();
    EXPECT_EQ(d->windowTitle(), "Varkel 그래픽 환경 설정");
    const char* captions[] = {"  크 기  ", "  색 상  ", "  Grid  ", "  글 꼴  ", "  마우스  ", "  출력판  "};
    ASSERT_EQ(d->SSTab1->count(), 6);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(d->SSTab1->tabText(i), captions[i]);
    EXPECT_TRUE(d->cmdClose->isDefault());

    const DisplaySettings& c = Store.Current;
    // The expectations below hold only for this size. 8 has an option of its own, so the "other"
    // label shows and the preview of another size is hidden.
    ASSERT_EQ(c.NodeSymbolSize, 8);
    EXPECT_TRUE(d->optNode8->isChecked());
    // isHidden() asks for the control's own state. isVisible() would be false for every control on
    // a tab that is not in front, and would tell nothing here.
    EXPECT_FALSE(d->lbNodeSizeOthers->isHidden());
    EXPECT_TRUE(d->picNode16->isHidden());
    EXPECT_EQ(d->txtNodeSize->text(), "8");
    // 3 has no option of its own, so the reverse of the node case holds: the "other" option is
    // chosen and a sample 3 high takes the place of its label.
    ASSERT_EQ(c.ElementLineWidth, 3);
    EXPECT_TRUE(d->optElement4->isChecked());
    EXPECT_TRUE(d->lbMemberSizeOthers->isHidden());
    EXPECT_EQ(d->shpElement4->Height(), 3);
    EXPECT_EQ(board->linElem.tmpl().BorderWidth(), 3);

    EXPECT_TRUE(d->optKorea->isChecked());
    // The unit is recognised by its exact text: "Meter" with two trailing blanks is system 2,
    // while plain "Meter" is system 1.
    EXPECT_EQ(d->UnitSystem, 2);
    EXPECT_EQ(d->lbGridUnit->text(), "Meter  ");
    EXPECT_EQ(d->lbMomentUnit->text(), "Grid");
    EXPECT_EQ(d->txtGridScale->text(), "0.5");
    // The board is shown in squares of 100: 3000 / 100 = 30 columns and 2500 / 100 = 25 rows.
    EXPECT_EQ(d->txtGridColumns->text(), "30");
    EXPECT_EQ(d->txtGridRows->text(), "25");
    EXPECT_TRUE(d->optMouse[1]->isChecked());  // snap 10: " 1 :  2"
    EXPECT_TRUE(d->optMouse[4]->isHidden());
    EXPECT_FALSE(d->optMouse[4]->isEnabled());

    // Unit load 2 grid steps: an arrow of 2 x 20 pixels, "2." in "##.##".
    EXPECT_EQ(d->HScroll1->value(), 40);
    EXPECT_EQ(d->linLoad->X2() - d->linLoad->X1(), 40);
    EXPECT_EQ(d->lbForceSize->text(), "2.");
    EXPECT_EQ(d->VScroll1->value(), board->linLoad.tmpl().BorderWidth());
    EXPECT_EQ(d->HScroll2->value(), board->shpMnt.tmpl().Height());
    EXPECT_EQ(d->picColorNode->Color(), c.NodeColor);
    EXPECT_EQ(d->lbNodeFontName->text(), "글꼴 이름:" + Q(Store.NodeNumberFontName));

    // Each page is also grabbed to an image, and a failed save fails the test.
    for (int i = 0; i < 6; ++i) {
        d->SSTab1->setCurrentIndex(i);
        EXPECT_TRUE(d->grab().save(screenshot_path(QString("graphics-settings-tab-%1").arg(i + 1))));
    }
}

TEST_F(GraphicsSettings, AnotherSizeOrUnitShowsTheOtherOptionAndNoUnit) {
    // 7 matches no node option and falls to the "other" one, whereas member width 6 below has its
    // own option, so the two halves of the tab end in different states.
    Store.Current.NodeSymbolSize = 7;
    Store.Current.ElementLineWidth = 6;
    Store.Current.GridUnitName = "Meter";
    frmSetGrp* d = dialog();
    EXPECT_TRUE(d->optNode16->isChecked());
    EXPECT_TRUE(d->lbNodeSizeOthers->isHidden());
    EXPECT_FALSE(d->picNode16->isHidden());
    EXPECT_EQ(d->shpNode16->Width(), 7);
    // The board was drawn with dots of 8 and nothing has been applied; opening the dialog is
    // enough to bring the template to the stored 7.
    EXPECT_EQ(board->shpNode.tmpl().Width(), 7);
    EXPECT_TRUE(d->optElement3->isChecked());
    EXPECT_TRUE(d->optMKS->isChecked());
    EXPECT_EQ(d->UnitSystem, 1);

    // The comparison is case-sensitive: a lower-case name matches no system, which gives 0 and
    // leaves all four options unchecked.
    Store.Current.GridUnitName = "meter";
    d = dialog();
    EXPECT_EQ(d->UnitSystem, 0);
    for (QRadioButton* o : {d->optMKS, d->optKorea, d->optCGS, d->optEngland}) EXPECT_FALSE(o->isChecked());
}

TEST_F(GraphicsSettings, SizeApplyTakesPresetsAndOtherSizes) {
    // Every case starts from node size 8 and member width 3, so a refused entry, or one for the
    // other kind, is expected to leave these two numbers as they are.
    struct Case {
        const char* what;
        std::function<void(frmSetGrp*)> choose;
        int dots;      // every node dot, width and height
        int lines;     // every member line
        bool otherNodeShown;
        std::vector<ShownMessage> messages;
    };
    // Rows without messages cover the link between box and option in both directions; the rest
    // cover refusals. 1e-320 is above zero but below the smallest normal double, and it is refused
    // like 0. A negative entry gets the other message.
    const Case cases[] = {
        {"option 12", [](frmSetGrp* d) { click(d->optNode12); }, 12, 3, false, none()},
        {"typed 8 selects the 8 option", [](frmSetGrp* d) {
             // This check runs before the apply button is pressed, so it is the typing itself that
             // moves the option.
             type_into(d->txtNodeSize, "8");
             EXPECT_TRUE(d->optNode8->isChecked());
         }, 8, 3, false, none()},
        {"typed 7 is another size", [](frmSetGrp* d) {
             type_into(d->txtNodeSize, "7");
             EXPECT_TRUE(d->optNode16->isChecked());
         }, 7, 3, true, none()},
        {"other option with 8 typed acts as 8", [](frmSetGrp* d) {
             // Typing 8 has already moved the mark to the 8 option; the click then moves it to the
             // "other" option, so on apply the option and the number in the box disagree about
             // being a preset. The number wins.
             type_into(d->txtNodeSize, "8");
             click(d->optNode16);
         }, 8, 3, false, none()},
        {"member 6 selects its option", [](frmSetGrp* d) {
             type_into(d->txtMemberSize, "6");
             EXPECT_TRUE(d->optElement3->isChecked());
         }, 8, 6, false, none()},
        {"member 8 is another width", [](frmSetGrp* d) {
             type_into(d->txtMemberSize, "8");
             EXPECT_TRUE(d->optElement4->isChecked());
         }, 8, 8, false, none()},
        {"node 0", [](frmSetGrp* d) { type_into(d->txtNodeSize, "0"); }, 8, 3, false, just(number_message())},
        {"node 1e-320", [](frmSetGrp* d) { type_into(d->txtNodeSize, "1e-320"); }, 8, 3, false,
         just(number_message())},
        {"node -1", [](frmSetGrp* d) { type_into(d->txtNodeSize, "-1"); }, 8, 3, false, just(positive_message())},
        {"node 101", [](frmSetGrp* d) { type_into(d->txtNodeSize, "101"); }, 8, 3, false, just(number_message())},
        {"node word", [](frmSetGrp* d) { type_into(d->txtNodeSize, "abc"); }, 8, 3, false, just(number_message())},
        {"member 0", [](frmSetGrp* d) { type_into(d->txtMemberSize, "0"); }, 8, 3, false, just(number_message())},
        {"member -2", [](frmSetGrp* d) { type_into(d->txtMemberSize, "-2"); }, 8, 3, false, just(positive_message())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read again for every case, because an accepted size would otherwise become the starting
        // point of the next.
        open_model("open-every-section.vkl");
        frmSetGrp* d = dialog();
        c.choose(d);
        // Typing alone must not bring up a message, not even for "abc"; the entry is judged when
        // it is applied.
        script.expect({});
        click(d->cmdSizeOK);
        script.expect(c.messages);
        EXPECT_EQ(Store.Current.NodeSymbolSize, c.dots);
        EXPECT_EQ(Store.Current.ElementLineWidth, c.lines);
        // The stored value alone would not show that the board followed, so each existing dot and
        // member line is looked at too.
        for (int k = 1; k <= Store.NodeCount; ++k) {
            EXPECT_EQ(board->shpNode[k].Width(), c.dots);
            EXPECT_EQ(board->shpNode[k].Height(), c.dots);
        }
        for (int k = 1; k <= Store.ElementCount; ++k) EXPECT_EQ(board->linElem[k].BorderWidth(), c.lines);
        // Only an accepted size other than the starting 8 says anything about the preview: 12 has
        // its own option and keeps it hidden, 7 shows it in place of the label.
        if (c.messages.empty() && c.dots != 8) {
            EXPECT_EQ(d->picNode16->isHidden(), !c.otherNodeShown);
            EXPECT_EQ(d->lbNodeSizeOthers->isHidden(), c.otherNodeShown);
            if (c.otherNodeShown) {
                EXPECT_EQ(d->shpNode16->Width(), c.dots);
            }
        }
    }

    // A node added after the change takes the new size.
    open_model("open-every-section.vkl");
    frmSetGrp* d = dialog();
    click(d->optNode12);
    click(d->cmdSizeOK);
    // The new node becomes the last one, so its dot is found at index NodeCount.
    add_node(1, 1);
    EXPECT_EQ(board->shpNode[Store.NodeCount].Width(), 12);
    EXPECT_EQ(board->shpNode[Store.NodeCount].Height(), 12);
}

// Another node size or member width shows its preview in place of "기타";
// the dialog keeps its size and its buttons stay where the user found them,
// after an apply and when it opens on those sizes.
TEST_F(GraphicsSettings, AnotherSizeMovesNoButton) {
    // Positions are mapped to the dialog because a button's own geometry is relative to its
    // parent, which for the buttons on a page would hide a shift of the page itself.
    auto place = [](frmSetGrp* d) {
        std::vector<QRect> out;
        for (QWidget* w : std::initializer_list<QWidget*>{d->cmdClose, d->cmdSystemSetup, d->cmdSizeOK, d->cmdSizeCancel})
            out.emplace_back(w->mapTo(d, QPoint()), w->size());
        return out;
    };
    // 8 and 4 both have options of their own, so the test starts with both previews hidden, as the
    // two ASSERT_TRUE lines below confirm.
    Store.Current.NodeSymbolSize = 8;
    Store.Current.ElementLineWidth = 4;
    frmSetGrp* d = dialog();
    show_tab_of(d->cmdSizeOK);
    // Lets pending layout work finish, so that the places noted are the settled ones.
    QApplication::processEvents();
    ASSERT_TRUE(d->picNode16->isHidden());
    ASSERT_TRUE(d->picElement4->isHidden());
    const QSize size = d->size();
    const std::vector<QRect> buttons = place(d);

    // 40 and 20 have no option, so applying them brings up both previews, the change that could
    // push the buttons.
    type_into(d->txtNodeSize, "40");
    type_into(d->txtMemberSize, "20");
    click(d->cmdSizeOK);
    QApplication::processEvents();
    script.expect(none());
    ASSERT_FALSE(d->picNode16->isHidden());
    ASSERT_FALSE(d->picElement4->isHidden());
    EXPECT_EQ(d->size(), size);
    EXPECT_EQ(place(d), buttons);

    // A new form now loads with 40 and 20 stored. It has to match the measurements taken from the
    // first form, although its previews show from the start.
    d = dialog();
    show_tab_of(d->cmdSizeOK);
    QApplication::processEvents();
    ASSERT_FALSE(d->picNode16->isHidden());
    EXPECT_EQ(d->size(), size);
    EXPECT_EQ(place(d), buttons);
}

TEST_F(GraphicsSettings, SizeApplyGivesEveryLoadSymbolThePreviewWidthsAndTheUnitLength) {
    frmSetGrp* d = dialog();
    // VScroll1 and HScroll1 are the line width and length of the force arrow, VScroll2 and
    // HScroll2 the line width and diameter of the moment symbol. Lengths are in pixels, 20 to a
    // grid step.
    d->VScroll1->setValue(5);
    d->VScroll2->setValue(4);
    d->HScroll2->setValue(40);
    d->HScroll1->setValue(30);
    EXPECT_EQ(d->lbForceSize->text(), "1.5");  // 30 / 20
    EXPECT_EQ(d->lbMomentSize->text(), "2");   // 40 / 20
    click(d->cmdSizeOK);
    script.expect(none());

    const DisplaySettings& c = Store.Current;
    // One preview serves two kinds of load: 5 goes to joint and element forces alike, and 4 to
    // both kinds of moment.
    EXPECT_EQ(c.JointLoadLineWidth, 5);
    EXPECT_EQ(c.ElementLoadLineWidth, 5);
    EXPECT_EQ(c.JointMomentLineWidth, 4);
    EXPECT_EQ(c.ElementMomentLineWidth, 4);
    // The single value of 40 sets height and width, which keeps the moment symbol round.
    EXPECT_EQ(c.MomentSymbolHeight, 40);
    EXPECT_EQ(c.MomentSymbolWidth, 40);
    EXPECT_EQ(c.UnitLoadLength, 1.5);
    // The bounds of the loops below rest on these counts, above all the fixed 2 in the loop over
    // the moment symbols.
    ASSERT_EQ(Store.JointLoadCount, 2);
    ASSERT_EQ(Store.ElementLoadCount, 2);
    // Each joint load owns 8 line slots, so two loads take 1 to 16. Not every slot need be loaded.
    // Slot 0 is the template and is checked without asking, so that loads added later get the
    // width too.
    for (int i = 0; i <= 8 * Store.JointLoadCount; ++i)
        if (i == 0 || board->linLoad.isLoaded(i)) {
            EXPECT_EQ(board->linLoad[i].BorderWidth(), 5) << i;
        }
    // Here an element load owns 17 slots, so two loads take 1 to 34.
    for (int i = 0; i <= 17 * Store.ElementLoadCount; ++i)
        if (i == 0 || board->linElemLd.isLoaded(i)) {
            EXPECT_EQ(board->linElemLd[i].BorderWidth(), 5) << i;
        }
    // A load has one moment symbol, so index 0 is the template and 1 and 2 belong to the two
    // loads.
    for (int k = 0; k <= 2; ++k) {
        EXPECT_EQ(board->shpMnt[k].BorderWidth(), 4);
        EXPECT_EQ(board->shpMnt[k].Height(), 40);
        EXPECT_EQ(board->shpElMnt[k].BorderWidth(), 4);
        EXPECT_EQ(board->shpElMnt[k].Width(), 40);
    }
    EXPECT_EQ(Store.ModelDirty, VbTrue);
}

TEST_F(GraphicsSettings, SizeCancelShowsTheStoredSizesAgain) {
    Store.Current.UnitLoadLength = 2;
    frmSetGrp* d = dialog();
    type_into(d->txtNodeSize, "13");
    type_into(d->txtMemberSize, "2");
    // 70 pixels stand for 70 / 20 = 3.5 grid steps. Cancel writes the stored 2 into the label
    // without moving the bar.
    d->HScroll1->setValue(70);
    click(d->cmdSizeCancel);
    EXPECT_TRUE(d->optNode8->isChecked());
    EXPECT_EQ(d->txtNodeSize->text(), "8");
    EXPECT_TRUE(d->optElement4->isChecked());
    EXPECT_EQ(d->txtMemberSize->text(), "3");
    EXPECT_EQ(d->lbForceSize->text(), "2");  // UnitLoadLength as plain text
    EXPECT_EQ(d->HScroll1->value(), 70);     // the previews stay as moved
    EXPECT_EQ(Store.Current.NodeSymbolSize, 8);
    script.expect(none());
}

TEST_F(GraphicsSettings, GridApplyTakesTheSpacingInTenthsAndTheBoardInSquaresOf100) {
    // A refused or ignored entry must leave all three stored values alone: spacing 0.5 and a board
    // of 3000 x 2500.
    struct Case {
        const char* spacing;
        const char* columns;
        const char* rows;
        std::vector<ShownMessage> messages;
        double grid;          // GridSpacing afterwards
        QString box;          // the spacing box afterwards
        double width, height; // board size afterwards
    };
    // The spacing travels through a scroll bar that counts tenths, which is why an accepted "1"
    // comes back as "1.". An empty box and "0." are passed over without a message, and then the
    // typed 20 x 10 is not taken either. In the rows with a bad count the box already reads "2."
    // though the spacing stays 0.5.
    const Case cases[] = {
        // 0.04 x 10 = 0.4, nearest whole number 0: below the scroll bar.
        {"0.04", "30", "25", just(number_message()), 0.5, "0.04", 3000, 2500},
        // 2.345 x 10 = 23.45 -> 23; the scroll bar writes 23 / 10 back.
        {"2.345", "30", "25", none(), 2.3, "2.3", 3000, 2500},
        {"1", "20", "10", none(), 1, "1.", 2000, 1000},
        {"-1", "20", "10", just(positive_message()), 0.5, "-1", 3000, 2500},
        {"", "20", "10", none(), 0.5, "", 3000, 2500},
        {"0.", "20", "10", none(), 0.5, "0.", 3000, 2500},
        {"abc", "20", "10", just(number_message()), 0.5, "abc", 3000, 2500},
        {"1001", "20", "10", just(number_message()), 0.5, "1001", 3000, 2500},
        // Rows and columns are whole numbers 1..100; a refused count changes
        // neither the board nor the spacing.
        {"2", "20", "0", just(number_message()), 0.5, "2.", 3000, 2500},
        {"2", "0", "10", just(number_message()), 0.5, "2.", 3000, 2500},
        {"2", "-3", "10", just(number_message()), 0.5, "2.", 3000, 2500},
        {"2", "101", "10", just(number_message()), 0.5, "2.", 3000, 2500},
        {"2", "20", "2.5", just(number_message()), 0.5, "2.", 3000, 2500},
        {"2", "20", "x", just(number_message()), 0.5, "2.", 3000, 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spacing) + " " + c.columns + " x " + c.rows);
        // Restores spacing and board size, which an accepted case has changed.
        open_model("open-every-section.vkl");
        frmSetGrp* d = dialog();
        type_into(d->txtGridScale, c.spacing);
        type_into(d->txtGridColumns, c.columns);
        type_into(d->txtGridRows, c.rows);
        click(d->cmdGridOK);
        script.expect(c.messages);
        EXPECT_EQ(Store.Current.GridSpacing, c.grid);
        EXPECT_EQ(d->txtGridScale->text(), c.box);
        EXPECT_EQ(Store.Current.BoardWidth, c.width);
        EXPECT_EQ(Store.Current.BoardHeight, c.height);
        EXPECT_EQ(board->ScaleWidth(), c.width);  // zoom 1
        EXPECT_EQ(board->ScaleHeight(), c.height);
        // Asked after refusals as well, since a half-applied change would show as objects out of
        // step with the model.
        EXPECT_TRUE(objects_match());
    }
}

TEST_F(GraphicsSettings, LargestBoardAtZoom2OpensAndScrolls) {
    board->mnuViewZoom12_Click();
    frmSetGrp* d = dialog();
    // 100 is the highest count the grid tab accepts, so this is the largest board: 100 x 100 =
    // 10000 a side, and 20000 on the canvas at zoom 2.
    type_into(d->txtGridColumns, "100");
    type_into(d->txtGridRows, "100");
    click(d->cmdGridOK);
    script.expect(none());
    EXPECT_EQ(Store.Current.BoardWidth, 10000);
    EXPECT_EQ(board->ScaleWidth(), 20000);
    EXPECT_EQ(board->ScaleHeight(), 20000);
    // Applying keeps the width the board had before, here the file's 3000.
    EXPECT_EQ(Store.PrevBoardWidth, 3000);
    EXPECT_GT(board->hsbGRid->maximum(), 0);
    EXPECT_GT(board->vsbGrid->maximum(), 0);
    // Reading the value back at the far end shows that the bar can really be moved over its whole
    // range, and the last check then looks at the objects in the scrolled state.
    board->hsbGRid->setValue(board->hsbGRid->maximum());
    EXPECT_EQ(board->hsbGRid->value(), board->hsbGRid->maximum());
    EXPECT_TRUE(objects_match());
}

TEST_F(GraphicsSettings, UnitCaptionsDifferOnApplyAndCancel) {
    struct Case {
        // Held as a pointer to member, because every case opens a new dialog and needs the option
        // button of that one.
        QRadioButton* frmSetGrp::*option;
        const char* name;
        const char* onApply;
        const char* onCancel;
        int system;
    };
    // Only the second system differs between the two ways: "t - m" after an apply, "t-m" after a
    // cancel. The difference is expected, so do not merge the two columns.
    const Case cases[] = {
        {&frmSetGrp::optMKS, "Meter", "N-m ", "N-m ", 1},
        {&frmSetGrp::optKorea, "Meter  ", "t - m", "t-m", 2},
        {&frmSetGrp::optCGS, "Cm", "dyne-cm", "dyne-cm", 3},
        {&frmSetGrp::optEngland, "Feet", "lb-feet", "lb-feet", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmSetGrp* d = dialog();
        click(d->*c.option);
        click(d->cmdGridOK);
        EXPECT_EQ(Store.Current.GridUnitName, c.name);
        EXPECT_EQ(d->UnitSystem, c.system);
        EXPECT_EQ(d->lbMomentUnit->text(), c.onApply);
        EXPECT_EQ(d->lbGridUnit->text(), c.name);
        // Chooses some system other than the one just applied, CGS when that was MKS and MKS
        // otherwise, so that Cancel has something to take back.
        click(d->optMKS == d->*c.option ? d->optCGS : d->optMKS);
        click(d->cmdGridCancel);
        EXPECT_TRUE((d->*c.option)->isChecked());
        EXPECT_EQ(d->lbMomentUnit->text(), c.onCancel);
        script.expect(none());
    }
}

// A spacing change redraws every item where the new spacing puts it, in
// whatever mode the board is; the mode stays, a held selection ends.
TEST_F(GraphicsSettings, SpacingApplyMovesEveryItemInEveryMode) {
    // The spacing change has to reach the board from any of these modes. Only a held selection is
    // given up, which modeAfter expresses as a return to idle.
    struct Case {
        const char* what;
        int mode;
        bool withSupports;
        int modeAfter;
    };
    const Case cases[] = {
        {"add support, none on the board", ModeAddSupport, false, ModeAddSupport},
        {"add support, three on the board", ModeAddSupport, true, ModeAddSupport},
        {"add joint load", ModeAddJointLoad, true, ModeAddJointLoad},
        {"move node", ModeMoveNode, true, ModeMoveNode},
        {"selection held", ModeSelectionHeld, true, ModeIdle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open_model("open-every-section.vkl");
        if (c.withSupports) {
            // The file brings two supports and this adds the third.
            add_support(3, 1, 1, 0, 0);
            ASSERT_EQ(Store.SupportCount, 3);
        } else {
            // Only the first support is drawn in the add-support mode: see
            // that no other drawer's leftovers stand in for it.
            for (; Store.SupportCount > 0; --Store.SupportCount) {
                // Objects are unloaded for the last support first, while SupportCount still names
                // it: 8 lines and 2 roller shapes each. The loop then lowers the count.
                UnloadItemObjects(board->linSupp, 8, Store.SupportCount);
                UnloadItemObjects(board->shpRoll, 2, Store.SupportCount);
            }
            // Settlements belong to supports, so none may remain once the supports are gone.
            Store.SettlementCount = 0;
            // Idle is the mode of the full redraw, which brings the board in line with the emptied
            // list before the mode under test is set.
            Store.EditMode = ModeIdle;
            RedrawModel();
        }
        // Set only now, after the preparation has drawn and marked the model, so that the snapshot
        // and the dirty flag reflect nothing but the spacing change.
        Store.EditMode = c.mode;
        Store.ModelDirty = VbFalse;
        const std::vector<double> before = board_geometry(board);

        frmSetGrp* d = dialog();
        // From 0.5 to 1 the distance between two items on the board halves, so the two snapshots
        // cannot be equal if the items were redrawn.
        type_into(d->txtGridScale, "1");
        click(d->cmdGridOK);
        script.expect(none());
        EXPECT_EQ(Store.Current.GridSpacing, 1);
        EXPECT_EQ(Store.EditMode, c.modeAfter);
        EXPECT_EQ(Store.ModelDirty, VbTrue);
        const std::vector<double> after = board_geometry(board);
        EXPECT_NE(after, before);

        // The full redraw of the idle mode is where everything belongs.
        const int mode = Store.EditMode;
        Store.EditMode = ModeIdle;
        RedrawModel();
        Store.EditMode = mode;
        // Exact equality is meant: a kind of item that the redraw in the tested mode skipped would
        // still stand at its old place and differ here.
        EXPECT_EQ(board_geometry(board), after);
    }
}

TEST_F(GraphicsSettings, EachBoardColorReachesItsTableOfObjects) {
    // Has to be a colour that nothing on the board has at the start; the checks after the first,
    // cancelled dialog make sure of it.
    constexpr int32_t Chosen = 0x336699;
    struct Case {
        const char* what;
        QPushButton* frmSetGrp::*button;
        int32_t DisplaySettings::*setting;
        bool marksDirty;
        std::function<void(frmInp*, std::vector<int32_t>&)> colors;  // of every object it recolours
    };
    // The three collectors share one pattern: slot 0 first and without asking, then whatever is
    // loaded up to n. The template must take the colour as well, or items drawn later would appear
    // in the old one.
    auto lines = [](ObjectArray<LineObject>& a, int n, std::vector<int32_t>& out) {
        for (int i = 0; i <= n; ++i)
            if (i == 0 || a.isLoaded(i)) out.push_back(a[i].BorderColor());
    };
    auto borders = [](ObjectArray<ShapeObject>& a, int n, std::vector<int32_t>& out) {
        for (int i = 0; i <= n; ++i)
            if (i == 0 || a.isLoaded(i)) out.push_back(a[i].BorderColor());
    };
    auto fills = [](ObjectArray<ShapeObject>& a, int n, std::vector<int32_t>& out) {
        for (int i = 0; i <= n; ++i)
            if (i == 0 || a.isLoaded(i)) out.push_back(a[i].FillColor());
    };
    const Case cases[] = {
        {"node", &frmSetGrp::cmdColorNode, &DisplaySettings::NodeColor, true,
         [&](frmInp* b, std::vector<int32_t>& out) {
             // The dot of node 2, whose rotation is released, stays white.
             for (int i = 0; i <= Store.NodeCount; ++i)
                 if (i != 2) out.push_back(b->shpNode[i].FillColor());
         }},
        {"member", &frmSetGrp::cmdColorElement, &DisplaySettings::ElementColor, true,
         [&](frmInp* b, std::vector<int32_t>& out) { lines(b->linElem, Store.ElementCount, out); }},
        {"load", &frmSetGrp::cmdColorLoad, &DisplaySettings::LoadColor, true,
         [&](frmInp* b, std::vector<int32_t>& out) {
             // The load colour spreads over four arrays: 8 lines for each joint load, 17 for each
             // element load and one moment symbol for each of either kind.
             lines(b->linLoad, 8 * Store.JointLoadCount, out);
             lines(b->linElemLd, 17 * Store.ElementLoadCount, out);
             borders(b->shpMnt, Store.JointLoadCount, out);
             borders(b->shpElMnt, Store.ElementLoadCount, out);
         }},
        {"support", &frmSetGrp::cmdColorSupport, &DisplaySettings::SupportColor, true,
         [&](frmInp* b, std::vector<int32_t>& out) {
             // Support 2 is settled and drawn in the settlement colour.
             lines(b->linSupp, 8, out);
             // A spring has 27 line slots and 3 shapes. Rollers are checked for border and fill,
             // spring shapes for the border only.
             lines(b->linSpr, 27 * Store.SpringCount, out);
             borders(b->shpRoll, 2, out);
             fills(b->shpRoll, 2, out);
             borders(b->shpSpr, 3 * Store.SpringCount, out);
         }},
        {"discontinuity", &frmSetGrp::cmdColorDiscontinuity, &DisplaySettings::DiscontinuityColor, false,
         [&](frmInp* b, std::vector<int32_t>& out) {
             // Each discontinuity has two lines and two dots; for the dots it is the fill that
             // carries the colour.
             lines(b->linDisc, 2 * Store.DiscontinuityCount, out);
             fills(b->shpDisc, 2 * Store.DiscontinuityCount, out);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open_model("open-every-section.vkl");
        if (c.button == &frmSetGrp::cmdColorElement) {
            // Members with temperatures or fabrication errors have colours of their own.
            Store.TemperatureCount = Store.UniformTempCount = Store.NonuniformTempCount = 0;
            Store.FabricationErrorCount = 0;
            RedrawModel();
        }
        frmSetGrp* d = dialog();
        // The cancelled round comes first: it shows that the setting and the objects do not have
        // the chosen colour yet, so the second round cannot pass by accident.
        dialogs.cancel();
        click(d->*c.button);
        dialogs.expect({color_request()});
        EXPECT_NE(Store.Current.*c.setting, Chosen);
        std::vector<int32_t> before;
        c.colors(board, before);
        EXPECT_EQ(std::count(before.begin(), before.end(), Chosen), 0);

        Store.ModelDirty = VbFalse;
        common_dialogs::Answer a;
        a.color = Chosen;
        dialogs.answer(a);
        click(d->*c.button);
        dialogs.expect({color_request()});
        EXPECT_EQ(Store.Current.*c.setting, Chosen);
        std::vector<int32_t> after;
        c.colors(board, after);
        // Compared with a list of the same length filled with the chosen colour, so one object
        // left behind fails. The template slot keeps the list from being empty, and the length
        // check below catches objects lost in the refresh.
        EXPECT_EQ(after, std::vector<int32_t>(after.size(), Chosen));
        EXPECT_EQ(after.size(), before.size());
        // The refresh after the dialog marks the model in every case.
        EXPECT_EQ(Store.ModelDirty, VbTrue);
        script.expect(none());
    }
}

TEST_F(GraphicsSettings, ColorDialogMarksTheModelOnlyForTheFourBoardTables) {
    // Without nodes the refresh does not run, so only the button marks.
    ClearModel(Store);
    // With no nodes there is no board refresh to set the flag, which is what separates this test
    // from the one before it.
    Store.NodeCount = 0;
    struct Case {
        QPushButton* frmSetGrp::*button;
        ColorSwatch* frmSetGrp::*swatch;
        int32_t DisplaySettings::*setting;
        bool marks;
    };
    const Case cases[] = {
        {&frmSetGrp::cmdColorNode, &frmSetGrp::picColorNode, &DisplaySettings::NodeColor, true},
        {&frmSetGrp::cmdColorElement, &frmSetGrp::picColorElement, &DisplaySettings::ElementColor, true},
        {&frmSetGrp::cmdColorLoad, &frmSetGrp::picColorLoad, &DisplaySettings::LoadColor, true},
        {&frmSetGrp::cmdColorSupport, &frmSetGrp::picColorSupport, &DisplaySettings::SupportColor, true},
        {&frmSetGrp::cmdColorDiscontinuity, &frmSetGrp::picColorDiscontinuity, &DisplaySettings::DiscontinuityColor,
         false},
        {&frmSetGrp::cmdColorStructure, &frmSetGrp::picColorStructure, &DisplaySettings::DiagramStructureColor, false},
        {&frmSetGrp::cmdColorDiagram, &frmSetGrp::picColorDiagram, &DisplaySettings::DiagramColor, false},
        {&frmSetGrp::cmdColorStructure1, &frmSetGrp::picColorStructure1, &DisplaySettings::DeformedStructureColor,
         false},
        {&frmSetGrp::cmdColorDeformedShape, &frmSetGrp::picColorDeformedShape, &DisplaySettings::DeformedShapeColor,
         false},
    };
    // Raised by one for each case, so every button gets a colour of its own (0x102031 for the
    // first) and a swatch or setting written by an earlier case cannot satisfy a later one.
    int32_t color = 0x102030;
    for (const Case& c : cases) {
        frmSetGrp* d = dialog();
        Store.ModelDirty = VbFalse;
        common_dialogs::Answer a;
        a.color = ++color;
        dialogs.answer(a);
        click(d->*c.button);
        dialogs.expect({color_request()});
        EXPECT_EQ(Store.Current.*c.setting, color);
        EXPECT_EQ((d->*c.swatch)->Color(), color);
        EXPECT_EQ(Store.ModelDirty, c.marks ? VbTrue : VbFalse);
    }
    // Every queued answer was used, so each of the buttons opened its dialog exactly once.
    EXPECT_EQ(dialogs.pending(), 0u);
    script.expect(none());
}

// Cancel keeps every colour but the board is refreshed all the same: an item
// drawn out of place is put back, and the model counts as changed.
TEST_F(GraphicsSettings, ACancelledColorDialogStillRefreshesTheBoard) {
    frmInp* b = InputBoard();
    ASSERT_GT(Store.NodeCount, 0);
    const double left = b->shpNode[1].Left(), top = b->shpNode[1].Top();
    const int32_t colors[] = {Store.Current.NodeColor, Store.Current.ElementColor};
    frmSetGrp* d = dialog();
    // Only the drawn dot is displaced, not the node in the model, so a refresh that draws from the
    // model puts it back. The two offsets differ from each other to tell the axes apart.
    b->shpNode[1].setLeft(left + 37);
    b->shpNode[1].setTop(top + 41);
    Store.ModelDirty = VbFalse;
    dialogs.cancel();
    click(d->cmdColorNode);
    dialogs.expect({color_request()});
    // The place has to be the one noted before the shift, though nothing was chosen in the dialog.
    EXPECT_EQ(b->shpNode[1].Left(), left);
    EXPECT_EQ(b->shpNode[1].Top(), top);
    EXPECT_EQ(Store.Current.NodeColor, colors[0]);
    EXPECT_EQ(Store.Current.ElementColor, colors[1]);
    EXPECT_EQ(Store.ModelDirty, VbTrue);
    script.expect(none());
}

TEST_F(GraphicsSettings, SelectionColorsStayApartFromTheNodeAndMemberColors) {
    struct Case {
        QPushButton* frmSetGrp::*button;
        int32_t chosen;
        int32_t selectedNode, selectedElement;
    };
    // The usual selection colours are 0xFF00FF for nodes and 0x00FF00 for members. Only a clash
    // with the item's own new colour switches to the half-bright form; the second row, without a
    // clash, keeps both.
    const Case cases[] = {
        // RGB 255, 0, 255 for the nodes: the selection takes RGB 128, 0, 128.
        {&frmSetGrp::cmdColorNode, 0xFF00FF, 0x800080, 0x00FF00},
        {&frmSetGrp::cmdColorNode, 0x0000FF, 0xFF00FF, 0x00FF00},
        // RGB 0, 255, 0 for the members: the selection takes RGB 0, 128, 0.
        {&frmSetGrp::cmdColorElement, 0x00FF00, 0xFF00FF, 0x008000},
    };
    for (const Case& c : cases) {
        open_model("open-every-section.vkl");
        // Both colours start at 0, which clashes with neither selection colour, so a switch can
        // only come from the colour chosen in the case.
        Store.Current.NodeColor = Store.Current.ElementColor = 0;
        Store.EditMode = ModeSelectionHeld;
        frmSetGrp* d = dialog();
        common_dialogs::Answer a;
        a.color = c.chosen;
        dialogs.answer(a);
        click(d->*c.button);
        dialogs.expect({color_request()});
        EXPECT_EQ(Store.SelectedNodeColor, c.selectedNode);
        EXPECT_EQ(Store.SelectedElementColor, c.selectedElement);
        // A colour change keeps the held selection, whereas a spacing change ends it.
        EXPECT_EQ(Store.EditMode, ModeSelectionHeld);
    }
    script.expect(none());
}

TEST_F(GraphicsSettings, FontReachesEveryNumberLabelWithItsSevenAttributes) {
    for (bool nodes : {true, false}) {
        SCOPED_TRACE(nodes ? "nodes" : "members");
        // The second pass needs this: the first leaves the node labels in italics, and the check
        // of the other kind at the end would fail if they were not drawn anew.
        open_model("open-every-section.vkl");
        frmSetGrp* d = dialog();
        // The dialog shows the labels' font as it stands.
        const common_dialogs::Request asked =
            font_request(nodes ? Store.NodeNumberFontName : Store.ElementNumberFontName, 9,
                         (nodes ? Store.Current.NodeNumberFontBold : Store.Current.ElementNumberFontBold) != 0);
        dialogs.cancel();
        click(nodes ? d->cmdFontNode : d->cmdFontElement);
        dialogs.expect({asked});
        EXPECT_EQ((nodes ? Store.Current.NodeNumberFontSize : Store.Current.ElementNumberFontSize), 9);

        // In order: name, size, bold, italic, underline, strike-out and colour. All differ from
        // the starting font where the test can see it, for instance size 14 against 9.
        dialogs.font({"바탕", 14, true, true, true, true, 0x0000C0});
        click(nodes ? d->cmdFontNode : d->cmdFontElement);
        dialogs.expect({asked});  // Cancel left the font as it was
        EXPECT_EQ(nodes ? Store.NodeNumberFontName : Store.ElementNumberFontName, "바탕");
        EXPECT_EQ(nodes ? Store.Current.NodeNumberFontSize : Store.Current.ElementNumberFontSize, 14);
        EXPECT_EQ(nodes ? Store.Current.NodeNumberFontBold : Store.Current.ElementNumberFontBold, VbTrue);
        EXPECT_EQ((nodes ? d->lbNodeFontName : d->lbElementFontName)->text(), "글꼴 이름:바탕");
        EXPECT_EQ((nodes ? d->lbNodeFontSize : d->lbElementFontSize)->text(), "번호 크기:14");

        // The family is compared with what InstalledFontFamily gives for the name, while Store
        // keeps the name as it was chosen. Colour is passed in apart, because a QFont does not
        // hold one.
        auto seven = [](const QFont& f, int32_t color) {
            return f.family() == InstalledFontFamily("바탕") && f.pointSize() == 14 && f.bold() && f.italic() &&
                   f.underline() && f.strikeOut() && color == 0x0000C0;
        };
        QLabel* sample = nodes ? d->lblNodeFont : d->lblElementFont;
        // The sample is an ordinary label, whose text colour sits in its palette; the board's
        // labels have ForeColor for it.
        EXPECT_TRUE(seven(sample->font(), RgbFromColor(sample->palette().color(QPalette::WindowText))));
        ObjectArray<LabelObject>& labels = nodes ? board->lblNode : board->lblElem;
        const int count = nodes ? Store.NodeCount : Store.ElementCount;
        // Starts at 0 so that the template is included and numbers of items added later look the
        // same.
        for (int i = 0; i <= count; ++i) EXPECT_TRUE(seven(labels[i].Font(), labels[i].ForeColor())) << i;
        // The other kind's labels are left alone.
        ObjectArray<LabelObject>& others = nodes ? board->lblElem : board->lblNode;
        EXPECT_FALSE(others[1].Font().italic());
    }
    script.expect(none());
}

TEST_F(GraphicsSettings, MouseOptionsSetTheSnapStep) {
    // The step is in pixels of a 20-pixel grid square, so the options stand for 1, 2, 5 and 10
    // steps to a square: 20 / 4 = 5, for example.
    const double pitches[] = {20, 10, 4, 2};
    for (size_t i = 0; i < 4; ++i) {
        frmSetGrp* d = dialog();
        click(d->optMouse[i]);
        click(d->cmdMouseOk);
        EXPECT_EQ(Store.Current.SnapPitch, pitches[i]);
    }
    // " 1 : 20" cannot be chosen; it shows selected only for a step of 1.
    Store.Current.SnapPitch = 1;
    frmSetGrp* d = dialog();
    EXPECT_TRUE(d->optMouse[4]->isChecked());
    // A step of 3 belongs to no option. None is shown as chosen, and applying in that state leaves
    // the 3 in place instead of falling back to an option.
    Store.Current.SnapPitch = 3;
    d = dialog();
    for (QRadioButton* o : d->optMouse) EXPECT_FALSE(o->isChecked());
    click(d->cmdMouseOk);
    EXPECT_EQ(Store.Current.SnapPitch, 3);
    script.expect(none());
}

TEST_F(GraphicsSettings, OutputCancelTouchesOnlyOpenResultWindows) {
    frmSetGrp* d = dialog();
    click(d->optDiagramSize[2]);  // 3
    click(d->optStructure2[3]);   // 8
    click(d->cmdOutOk);
    EXPECT_EQ(Store.Current.DiagramLineWidth, 3);
    EXPECT_EQ(Store.Current.DeformedStructureLineWidth, 8);

    // No result window is open: none is loaded by the Cancel.
    click(d->optDiagramSize[0]);
    // The option goes back to the stored width, while asking the result windows must not create
    // them as a side effect. The window counters for all seven kinds stay at 0 too.
    click(d->cmdOutCancel);
    EXPECT_TRUE(d->optDiagramSize[2]->isChecked());
    EXPECT_TRUE(d->optStructure2[3]->isChecked());
    for (bool loaded : {forms::isLoaded<frmAxial>(), forms::isLoaded<frmShear>(), forms::isLoaded<frmMoment>(),
                        forms::isLoaded<frmDeflection>()})
        EXPECT_FALSE(loaded);
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(Store.OpenWindows(k), 0) << k;

    // Open windows, made as their menu items make them, take the widths.
    auto* moment = new frmMoment;
    // Registered by hand, so that the dialog finds the window as an open one without a menu
    // command or any results.
    forms::registry()[typeid(frmMoment)] = moment;
    auto* deflection = new frmDeflection;
    forms::registry()[typeid(frmDeflection)] = deflection;
    // Written straight to Store and never applied, which shows that Cancel hands out the stored
    // widths: diagram 3, deformed structure 8 and deformed shape 2.
    Store.Current.DeformedShapeLineWidth = 2;
    click(d->cmdOutCancel);
    EXPECT_EQ(moment->linDefl.tmpl().BorderWidth(), 3);
    // This array is held through a pointer, so it is checked before the next line follows it.
    ASSERT_TRUE(moment->linIndiDef);
    EXPECT_EQ(moment->linIndiDef->tmpl().BorderWidth(), 3);
    EXPECT_EQ(deflection->linOriginal.tmpl().BorderWidth(), 8);
    EXPECT_EQ(deflection->linDefl.tmpl().BorderWidth(), 2);
    EXPECT_FALSE(forms::isLoaded<frmAxial>());
    // The registry has to let go of both windows before they are deleted, or it would keep
    // pointers to freed objects.
    forms::forget(moment);
    forms::forget(deflection);
    delete moment;
    delete deflection;
    script.expect(none());
}

TEST_F(GraphicsSettings, DefaultsButtonAppliesWhatIsTypedAndWritesItAsTheDefaults) {
    UserSettingsFolder user;
    user.copy_shipped();
    // Differs from the 8 typed below, so the stored 8 can only come from the button applying the
    // size tab.
    Store.Current.NodeSymbolSize = 6;
    frmSetGrp* d = dialog();
    type_into(d->txtNodeSize, "8");  // typed, not applied
    type_into(d->txtGridScale, "2");
    type_into(d->txtGridColumns, "20");
    type_into(d->txtGridRows, "10");
    // Together with the boxes above, the choices lie on the size, grid, mouse and output tabs: one
    // button has to apply them all, with none of the tabs' own buttons pressed.
    click(d->optMouse[2]);
    click(d->optDeform[3]);
    click(d->cmdSystemSetup);
    script.expect(none());

    EXPECT_EQ(Store.Current.NodeSymbolSize, 8);
    EXPECT_EQ(Store.Current.GridSpacing, 2);
    EXPECT_EQ(Store.Current.BoardWidth, 2000);
    EXPECT_EQ(Store.Current.SnapPitch, 4);
    EXPECT_EQ(Store.Current.DeformedShapeLineWidth, 4);
    DisplaySettings expected = Store.Current;
    // The defaults hold the unit length as a whole number. std::nearbyint rounds halves to the
    // even neighbour in the default mode, so 1.5 and 2.5 would both give 2.
    expected.UnitLoadLength = std::nearbyint(expected.UnitLoadLength);
    EXPECT_EQ(Store.Defaults, expected);
    EXPECT_EQ(Store.SettingsPath, user.path());

    const std::vector<std::string> lines = lines_of(user.path());
    ASSERT_EQ(lines.size(), 43u);
    // Each value stands between two blanks. The "\r" remains because the file ends its lines with
    // CR LF and the split takes away only the LF.
    EXPECT_EQ(lines[1], " 8 \r");      // line 2: the node size
    EXPECT_EQ(lines[19], " 2000 \r");  // line 20: the board width
    EXPECT_EQ(lines[21], " 2 \r");     // line 22: the spacing
    EXPECT_EQ(lines[22], " 4 \r");     // line 23: the snap step
    EXPECT_EQ(lines[27], " 4 \r");     // line 28: the deformed-shape width

    // Read back, the file gives the same defaults.
    ModelStore fresh;
    // Read into a separate store, so the values can only have come from the file.
    ASSERT_TRUE(ReadSettingsFile(user.path(), fresh).ok);
    EXPECT_EQ(fresh.Defaults, Store.Defaults);
}

TEST_F(GraphicsSettings, DefaultsThatCannotBeWrittenStayAsTheyWere) {
    UserSettingsFolder user;
    // A folder where the file should be: no file can be put there.
    QDir().mkpath(Q(user.path()));
    const DisplaySettings defaults = Store.Defaults;
    frmSetGrp* d = dialog();
    click(d->optNode12);
    click(d->cmdSystemSetup);
    // The message names the path it tried, so the expected text is built from the same function.
    script.expect(just({"설정 파일 " + SettingsWritePath() + " 에 쓸 수 없습니다.", 48, "Varkel"}));
    // The two halves of the button come apart here: the typed size is applied to the model all the
    // same, but Defaults changes only when the file could be written.
    EXPECT_EQ(Store.Current.NodeSymbolSize, 12);
    EXPECT_EQ(Store.Defaults, defaults);
}

TEST_F(GraphicsSettings, BoardAfterASizeColorAndSpacingChange) {
    open_model("portal-frame.vkl", std::string(VARKEL_SOURCE_DIR) + "/examples");
    frmSetGrp* d = dialog();
    click(d->optNode12);
    type_into(d->txtMemberSize, "6");
    d->VScroll1->setValue(4);
    click(d->cmdSizeOK);
    // One Answer object serves twice, with its colour changed between the two calls. Each click
    // uses up one answer, and the requests of both clicks are checked together afterwards.
    common_dialogs::Answer a;
    a.color = 0x00A000;
    dialogs.answer(a);
    click(d->cmdColorElement);
    a.color = 0xC000C0;
    dialogs.answer(a);
    click(d->cmdColorLoad);
    dialogs.expect({color_request(), color_request()});
    type_into(d->txtGridScale, "0.5");
    click(d->cmdGridOK);
    script.expect(none());
    EXPECT_EQ(Store.Current.GridSpacing, 0.5);
    for (int k = 1; k <= Store.ElementCount; ++k) {
        // Width and colour were set before the spacing, so this also shows that the redraw for the
        // new spacing keeps them.
        EXPECT_EQ(board->linElem[k].BorderWidth(), 6);
        EXPECT_EQ(board->linElem[k].BorderColor(), 0x00A000);
    }
    for (int k = 1; k <= Store.NodeCount; ++k) {
        // 20 pixels a grid step of .5: X / .5 x 20 from the origin.
        const ShapeObject& dot = board->shpNode[k];
        EXPECT_EQ(dot.Width(), 12);
        // The dot is 12 wide, so adding 6 gives its centre. A node at X = 4 lies 4 x 40 = 160
        // pixels right of the origin. Y is subtracted on the next line because the board counts
        // downwards.
        EXPECT_EQ(dot.Left() + 6, Store.BoardOriginX + Store.Nodes[k].Coord[0] * 40);
        EXPECT_EQ(dot.Top() + 6, Store.BoardOriginY - Store.Nodes[k].Coord[1] * 40);
    }

    // Cuts out a part of 440 x 320 that starts 100 left of the origin and 260 above it, for the
    // saved picture.
    const QRectF source(Store.BoardOriginX - 100, Store.BoardOriginY - 260, 440, 320);
    const QImage image = grab_board(board, source, "graphics-settings-board");
    EXPECT_FALSE(image.isNull());
}

// A second Graphics command that reaches the main window while the dialog
// runs (sent past the modal block) must leave the running dialog open, not
// unload it from under the user.
TEST_F(GraphicsSettings, ASecondCommandWhileTheDialogRunsLeavesItOpen) {
    forms::unload<frmSetGrp>();
    QApplication::processEvents();
    int seen = 0;
    bool upAfterTheSecond = false;
    // The menu command below does not return while the dialog is up, so the second command has to
    // come from a timer that fires inside the dialog's own event loop.
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // Ticks before the dialog is up return without counting. The first tick that finds it goes
        // on, because seen++ yields 0; any later one would only raise the count.
        if (!modal || modal != forms::find<frmSetGrp>() || seen++) return;
        // A QPointer turns null when its widget is deleted, so the checks after the second command
        // do not touch a freed dialog.
        QPointer<QWidget> d = modal;
        main->mnuSetupGraphic_Click();
        upAfterTheSecond = d && d->isVisible() && forms::find<frmSetGrp>() == d;
        // Closing ends the modal loop; without it the outer command would never return and the
        // test would hang.
        if (d) d->close();
    });
    timer.start();
    main->mnuSetupGraphic_Click();
    timer.stop();
    // 0 would mean that the dialog never came up, and more than 1 that a later tick found it
    // running again.
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(upAfterTheSecond);
    EXPECT_FALSE(forms::isLoaded<frmSetGrp>());
    script.expect(none());
}
