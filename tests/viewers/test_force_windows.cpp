#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QTest>
#include <QTimer>

#include "model/ModelStore.h"
#include "app/frmMain.h"
#include "printing/frmPreViewOut.h"
#include "printing/frmSetPrintOut.h"
#include "support/message_script.h"
#include "viewers/analysed_model.h"
#include "viewers/frmForce.h"
#include "support/usable_printer.h"

using viewers_test::AnalysedModel;
using viewers_test::close_window;

namespace {

void simple_beam(AnalysedModel& m) {
    const int a = m.node(0, 0), b = m.node(10, 0);
    m.uniform_load(m.member(a, b, kBeam), 2);
    m.support(a, 1, 1, 0);
    m.support(b, 0, 1, 0);
}

// Closes the page setup or preview the command is about to show modally.
void dismiss_next_dialog() {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer] {
        QDialog* d = forms::find<frmSetPrintOut>();
        if (!d) d = forms::find<frmPreViewOut>();
        if (!d || !d->isVisible()) return;
        d->reject();
        timer->deleteLater();
    });
    timer->start(5);
}

// The main window, loaded once for the whole run (the first load sizes
// and resets the store; every model here is built afterwards).
frmMain* main_window() { return forms::load<frmMain>(); }

}  // namespace

TEST(ForceWindows, CaptionsMenusAndSizesFollowTheWindowTable) {
    AnalysedModel m;
    struct Case {
        ForceWindow* (*open)();
        void (*close)();
        const char* caption;
        const char* zoom;
        const char* frames[3];
        QSize picture;
        bool whitePicture;
    };
    const Case cases[] = {
        {[]() -> ForceWindow* { return forms::load<frmAxial>(); }, close_window<frmAxial>,
         "Varkel  Output [축력도]", "확대 축소(&Z)", {"최대 축력", "부재별 축력도", "부재별 축력"}, {411, 361}, true},
        {[]() -> ForceWindow* { return forms::load<frmShear>(); }, close_window<frmShear>,
         "Varkel   Output[전단력도]", "확대 축소(&Z)", {"최대 전단력", "부재별 전단력도", "부재별 전단력"}, {411, 357},
         false},
        {[]() -> ForceWindow* { return forms::load<frmMoment>(); }, close_window<frmMoment>,
         " Varkel  OutPut[모멘트도]", "확대 죽소(&Z)", {"최대 모멘트", "부재별 모멘트도", "부재별 모멘트"}, {411, 357},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        ForceWindow* w = c.open();
        EXPECT_EQ(w->windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(w->mnuZoom->text(), QString::fromUtf8(c.zoom));
        EXPECT_EQ(w->mnuView->title(), "보기(&V)");
        EXPECT_EQ(w->mnuPrint->title(), "인쇄(&P)");
        EXPECT_EQ(w->mnuPrintPreView->text(), "미리보기(&V)");
        EXPECT_EQ(w->mnuPrintStart->text(), "인쇄시작(&S)");
        // Ctrl+P belongs to the window itself.
        EXPECT_EQ(w->mnuPrintStart->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        EXPECT_EQ(w->mnuPrintStart->shortcutContext(), Qt::WindowShortcut);
        EXPECT_EQ(w->Frame3->title(), QString::fromUtf8(c.frames[0]));
        EXPECT_EQ(w->Frame1->title(), QString::fromUtf8(c.frames[1]));
        EXPECT_EQ(w->Frame2->title(), QString::fromUtf8(c.frames[2]));
        EXPECT_EQ(w->picMove->size(), c.picture);
        EXPECT_EQ(w->picFix->width(), 195);  // 2925 twips
        EXPECT_EQ(w->scene->backgroundBrush().color(),
                  c.whitePicture ? QColor(Qt::white) : QApplication::palette().color(QPalette::Base));
        EXPECT_EQ(w->picIndi->size(), QSize(169, 169));
        EXPECT_EQ(w->Timer1->interval(), 500);
        EXPECT_TRUE(w->Timer1->isActive());  // the blink runs from load to unload
        c.close();
    }
}

TEST(ForceWindows, OpeningWithoutResultsDrawsNothing) {
    AnalysedModel m;
    simple_beam(m);  // not analysed: AnalysisDone 0
    frmMoment* w = forms::load<frmMoment>();
    EXPECT_EQ(Store.OpenWindows(5), 0);
    EXPECT_EQ(w->linOriginal.loadedCount(), 0);
    EXPECT_EQ(w->linDefl.loadedCount(), 0);
    EXPECT_EQ(w->lblPos->text(), "");
    EXPECT_EQ(w->lblNeg->text(), "");
    close_window<frmMoment>();
}

TEST(ForceWindows, StructureLinesTakeTheDisplaySettings) {
    AnalysedModel m;
    simple_beam(m);
    ASSERT_TRUE(m.analyse());
    Store.Current.DiagramStructureColor = 0x00AA00;
    Store.Current.DiagramStructureLineWidth = 6;
    Store.Current.DiagramColor = 0x0000CC;
    Store.Current.DiagramLineWidth = 3;
    frmShear* w = forms::load<frmShear>();
    EXPECT_EQ(Store.OpenWindows(4), 1);
    EXPECT_EQ(w->linOriginal[1].BorderColor(), 0x00AA00);
    EXPECT_EQ(w->linOriginal[1].BorderWidth(), 6);
    EXPECT_EQ(w->linOriginal[1].DrawMode(), vbMaskPen);
    EXPECT_EQ(w->linDefl[5].BorderColor(), 0x0000CC);
    EXPECT_EQ(w->linDefl[5].BorderWidth(), 3);
    EXPECT_EQ(w->linDefl[5].DrawMode(), vbCopyPen);
    EXPECT_EQ((*w->linIndiDef)[22].BorderWidth(), 3);
    EXPECT_EQ(w->linIndiOri->tmpl().BorderWidth(), 6);
    EXPECT_EQ(w->PickedElement, 0);
    close_window<frmShear>();
}

// The structure is drawn in mask mode: the pen colour combined by AND with
// the colour beneath, here the picture's background.
TEST(ForceWindows, StructureLinesMaskTheBackground) {
    AnalysedModel m;
    simple_beam(m);
    ASSERT_TRUE(m.analyse());
    Store.Current.DiagramStructureColor = 0x00FFFF;  // yellow: red in the low byte
    frmShear* w = forms::load<frmShear>();
    // A grey beneath, so that the AND shows: on white it gives the pen colour.
    const QColor background(0xA0, 0xB0, 0xC0);
    w->scene->setBackgroundBrush(background);
    const QImage picture = w->picMove->grab().toImage();
    // The beam runs along y = 179 from x = 29.5 to 379.5.
    const QColor drawn = picture.pixelColor(200, 179);
    EXPECT_EQ(drawn.red(), background.red() & 255);
    EXPECT_EQ(drawn.green(), background.green() & 255);
    EXPECT_EQ(drawn.blue(), background.blue() & 0);
    close_window<frmShear>();
}

// Every result picture shows the system's window colour, the one text boxes
// are filled with, or white: never the grey of a dialog's face.
TEST(ForceWindows, EveryResultPictureHasTheSameBackground) {
    MessageScript script;
    AnalysedModel m;
    simple_beam(m);
    ASSERT_TRUE(m.analyse());
    const QColor base = QApplication::palette().color(QPalette::Base);
    ASSERT_NE(base, QApplication::palette().color(QPalette::Window));
    auto corner = [](ResultFrame* w) {
        w->show();
        QApplication::processEvents();
        return w->picMove->grab(QRect(1, 1, 1, 1)).toImage().pixelColor(0, 0);
    };
    EXPECT_EQ(corner(forms::load<frmAxial>()), QColor(Qt::white));
    EXPECT_EQ(corner(forms::load<frmShear>()), base);
    EXPECT_EQ(corner(forms::load<frmMoment>()), base);
    close_window<frmAxial>();
    close_window<frmShear>();
    close_window<frmMoment>();
    script.expect({});
}

// Opened and closed through the main window's Output items; closed by the
// close box too. Slots and captions go back only while results exist.
TEST(ForceWindows, ActivationAndClosingKeepTheSharedFlags) {
    MessageScript script;
    frmMain* main = main_window();
    struct Case {
        void (frmMain::*toggle)();
        QAction* frmMain::*item;
        int slot;
        const char* name;
        const char* marked;
        const char* plain;
        bool (*loaded)();
        ForceWindow* (*find)();
    };
    const Case cases[] = {
        {&frmMain::mnuOutAxial_Click, &frmMain::mnuOutAxial, 3, "Axial", "* 축력도 (&A)", "축력도 (&X)",
         forms::isLoaded<frmAxial>, []() -> ForceWindow* { return forms::find<frmAxial>(); }},
        {&frmMain::mnuOutShear_Click, &frmMain::mnuOutShear, 4, "Shear", "* 전단력도 (&S)", "전단력도 (&S)",
         forms::isLoaded<frmShear>, []() -> ForceWindow* { return forms::find<frmShear>(); }},
        {&frmMain::mnuOutMoment_Click, &frmMain::mnuOutMoment, 5, "Moment", "* 모멘트도 (&M)", "모멘트도 (&M)",
         forms::isLoaded<frmMoment>, []() -> ForceWindow* { return forms::find<frmMoment>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AnalysedModel m;
        simple_beam(m);
        ASSERT_TRUE(m.analyse());

        (main->*c.toggle)();
        ASSERT_TRUE(c.loaded());
        ForceWindow* w = c.find();
        EXPECT_EQ(Store.OpenWindows(c.slot), 1);
        EXPECT_EQ((main->*c.item)->text(), QString::fromUtf8(c.marked));
        EXPECT_EQ(w->linOriginal.loadedCount(), 1);
        w->Form_Activate();
        EXPECT_EQ(Store.ActiveWindowName, c.name);

        // The close box, with results: slot and caption go back.
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(c.loaded());
        EXPECT_EQ(Store.OpenWindows(c.slot), 0);
        EXPECT_EQ((main->*c.item)->text(), QString::fromUtf8(c.plain));
        EXPECT_EQ(Store.ActiveWindowName, "");

        // Closed while AnalysisDone is 0: slot and caption stay.
        (main->*c.toggle)();
        ASSERT_TRUE(c.loaded());
        c.find()->Form_Activate();
        Store.AnalysisDone = 0;
        c.find()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(c.loaded());
        EXPECT_EQ(Store.OpenWindows(c.slot), 1);
        EXPECT_EQ((main->*c.item)->text(), QString::fromUtf8(c.marked));
        EXPECT_EQ(Store.ActiveWindowName, "");
    }
    script.expect({});
}

// The window brought to the front names itself, through the toolkit's
// activation, so the main window's Print and Preview act on it.
TEST(ForceWindows, TheWindowBroughtToTheFrontNamesItself) {
    AnalysedModel m;
    simple_beam(m);
    ASSERT_TRUE(m.analyse());
    std::vector<std::pair<ForceWindow*, const char*>> windows{
        {forms::load<frmAxial>(), "Axial"}, {forms::load<frmShear>(), "Shear"}, {forms::load<frmMoment>(), "Moment"}};
    for (auto& [w, name] : windows) w->show();
    // Twice round, so that each activation follows another window's.
    for (int round = 0; round < 2; ++round)
        for (auto& [w, name] : windows) {
            Store.ActiveWindowName = "Input";
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << name;
            EXPECT_EQ(Store.ActiveWindowName, name);
        }
    close_window<frmAxial>();
    close_window<frmShear>();
    close_window<frmMoment>();
    EXPECT_EQ(Store.ActiveWindowName, "");
}

// Print hands the whole picture over whatever is scrolled into view; the
// main window's Print reaches the window that was active last.
TEST(ForceWindows, PrintHandsOverTheWholePicture) {
    const UsablePrinter printer;
    MessageScript script;
    frmMain* main = main_window();
    AnalysedModel m;
    simple_beam(m);
    ASSERT_TRUE(m.analyse());

    frmAxial* axial = forms::load<frmAxial>();
    axial->show();
    axial->resize(500, 300);
    QApplication::processEvents();
    axial->hsbPic->setValue(axial->hsbPic->maximum());
    axial->vsbPic->setValue(axial->vsbPic->maximum());
    ASSERT_NE(axial->picMove->pos(), QPoint(0, 0));
    for (int p = 1; p <= 4; ++p) main->SetStatusPanel(p, "before");
    dismiss_next_dialog();
    axial->mnuPrintStart_Click();
    EXPECT_EQ(Store.ActiveWindowName, "Axial");
    EXPECT_EQ(Store.PrintRegionLeft, 0);
    EXPECT_EQ(Store.PrintRegionTop, 0);
    EXPECT_EQ(Store.PrintRegionWidth, 411);
    EXPECT_EQ(Store.PrintRegionHeight, 361);
    EXPECT_EQ(main->StatusPanel(1), " 축력도 인쇄");
    for (int p = 2; p <= 4; ++p) EXPECT_EQ(main->StatusPanel(p), "") << p;
    EXPECT_FALSE(forms::isLoaded<frmSetPrintOut>());

    // Preview: name and region, no panel touched.
    frmMoment* moment = forms::load<frmMoment>();
    Store.PrintRegionWidth = 0;
    for (int p = 1; p <= 4; ++p) main->SetStatusPanel(p, "before");
    dismiss_next_dialog();
    moment->mnuPrintPreView_Click();
    EXPECT_EQ(Store.ActiveWindowName, "Moment");
    EXPECT_EQ(Store.PrintRegionWidth, 411);
    EXPECT_EQ(Store.PrintRegionHeight, 357);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(main->StatusPanel(p), "before") << p;

    // The main window's Print acts on the window named last.
    frmShear* shear = forms::load<frmShear>();
    shear->Form_Activate();
    dismiss_next_dialog();
    main->mnuPrintStart_Click();
    EXPECT_EQ(main->StatusPanel(1), " 전단력도 인쇄");
    EXPECT_EQ(Store.PrintRegionHeight, 357);

    close_window<frmAxial>();
    close_window<frmShear>();
    close_window<frmMoment>();
    script.expect({});
}
