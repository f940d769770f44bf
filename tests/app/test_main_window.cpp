/*
 * Runs the main window's commands through menu handlers, toolbar actions, shortcuts and
 * window-state changes, then checks what they leave behind. The evidence comes from four places:
 * the status panels, the menu captions, the recorded messages and the shared Store, whose
 * OpenWindows slots say which windows count as open. Tests set Store fields such as AnalysisDone
 * first, because the same command refuses or opens a window depending on them. Dialogs that a
 * command opens are read through a when_shown hook, which has to be set before the command runs.
 * Forms are looked up again by type or name after each command, since closing one can unload it.
 */
#include <algorithm>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>

#include "app/frmAnaType.h"
#include "app/frmAnalysis2_Influence.h"
#include "app/frmAnalysis3_Nonlinear.h"
#include "dialogs/frmInformation.h"
#include "app/frmPreference.h"
#include "app/frmSetGrp.h"
#include "app/frmSetupStructure.h"
#include "app/frmVklAbout.h"
#include "board/frmInp.h"
#include "main_window_fixture.h"
#include "printing/frmPreView.h"
#include "printing/frmPreViewOut.h"
#include "printing/frmSetPrint.h"
#include "printing/frmSetPrintOut.h"
#include "support/screenshot.h"
#include "viewers/result_windows.h"
#include "support/usable_printer.h"

namespace {

// The message expected from an output command when a test has not set Store.AnalysisDone. It is
// shared so that the menu, toolbar and shortcut tests all demand the same refusal.
const ShownMessage NoAnalysis{"해석이 실행되지 않아 출력을 할 수 없읍니다.", 16, "Varkel"};

// Takes all four panels, numbered from 1, in one vector, so a single comparison also catches a
// panel that should have been left alone or blanked.
std::vector<std::string> panels(frmMain* m) {
    return {S(m->StatusPanel(1)), S(m->StatusPanel(2)), S(m->StatusPanel(3)), S(m->StatusPanel(4))};
}

// Puts a marker in every panel before a command runs. Afterwards "old" means the command did not
// touch the panel, while an empty string means it cleared it.
void fill_panels(frmMain* m) {
    for (int p = 1; p <= 4; ++p) m->SetStatusPanel(p, "old");
}

// The items of a menu as "caption|shortcut", separators as "-".
std::vector<std::string> items_of(QMenu* menu) {
    std::vector<std::string> out;
    // The bar is added even without a shortcut, so such an item ends in a bare "|", as in
    // "인쇄설정(&E)|". Losing a shortcut therefore changes the string and fails the comparison.
    for (QAction* a : menu->actions())
        out.push_back(a->isSeparator() ? "-" : S(a->text()) + "|" + S(a->shortcut().toString()));
    return out;
}

}  // namespace

TEST_F(MainWindowTest, StartsWithItsCaptionStatusAndBars) {
    EXPECT_EQ(main->windowTitle(), "Varkel   [구조 해석 교육용 프로그램 ]");
    EXPECT_EQ(main->StatusPanel(1), "프로그램 시작");
    // The search goes through all descendants, so any extra QLabel placed in the status bar, even
    // a nested one, would break this count.
    EXPECT_EQ(main->sbrInp->findChildren<QLabel*>().size(), 4);
    EXPECT_FALSE(main->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(main->mnuFileToolbar->text(), "Toolbar 감추기(&T)");
    EXPECT_EQ(main->mnuFileStatusBar->text(), "상태바 감추기(&H)");
    EXPECT_EQ(main->pos(), QPoint(1, 1));  // 15 twips
    messages.expect({});
}

// Whole lists are compared, so moving an item, dropping a separator or changing an access letter
// fails just as a wrong caption does. A new menu item has to be added here at its exact position.
TEST_F(MainWindowTest, MenusHaveTheirCaptionsShortcutsAndSeparators) {
    std::vector<std::string> titles;
    for (QAction* a : main->menuBar()->actions()) titles.push_back(S(a->text()));
    EXPECT_EQ(titles, (std::vector<std::string>{"파일(&F)", "기본값 설정(&S)", "출력창(&O)", "도움말(&H)"}));
    EXPECT_EQ(items_of(main->mnuFile),
              (std::vector<std::string>{"새파일(&N)|Ctrl+N", "불러오기(&O)|Ctrl+O", "닫기(&C)|Ctrl+C", "-",
                                        "저장하기(&S)|Ctrl+S", "새이름으로 저장하기|", "-", "미리보기(&V)|",
                                        "인쇄(&P)|Ctrl+P", "인쇄설정(&E)|", "-", "기본 설정(&U)|", "-",
                                        "Toolbar 감추기(&T)|Ctrl+T", "상태바 감추기(&H)|", "-", "종료(&X)|Ctrl+X"}));
    EXPECT_EQ(items_of(main->mnuSetup),
              (std::vector<std::string>{"구조물 특성(&K)|Ctrl+K", "그래픽 환경(&G)|Ctrl+G"}));
    EXPECT_EQ(items_of(main->mnuOut),
              (std::vector<std::string>{"모두 보기 (&A)|Ctrl+A", "축력도 (&X)|", "전단력도 (&S)|", "모멘트도 (&M)|",
                                        "처짐곡선 (&D)|", "-", "좌굴 형상 (&B)|", "-", "진동 모드 (&N)|", "-",
                                        "영향선 (&I)|"}));
    EXPECT_EQ(items_of(main->mnuHelp),
              (std::vector<std::string>{"프로그램 사용에 대하여(&G)|Ctrl+H", "프로그램에 대하여(&A)|"}));
}

TEST_F(MainWindowTest, ToolbarButtonsRunTheirCommands) {
    std::vector<std::string> keys;
    // The key is read from the action's data, not its text. The order matters below, where the
    // buttons are triggered by position: 6 is "Show_All" and 8 is "Help", counting from 0.
    for (QAction* a : main->Toolbar1->actions()) keys.push_back(S(a->data().toString()));
    EXPECT_EQ(keys, (std::vector<std::string>{"New", "Open", "Save", "Close", "Structure_Kind", "Graphic_Setup",
                                              "Show_All", "Print", "Help"}));
    // A click on a button runs the command after the click has been handled.
    main->Toolbar1->actions()[6]->trigger();
    QApplication::processEvents();
    messages.expect({NoAnalysis});
    // The command writes its panel even though it then refuses to show anything.
    EXPECT_EQ(main->StatusPanel(2), "모두보기");
    main->Toolbar1->actions()[8]->trigger();
    QApplication::processEvents();
    EXPECT_EQ(main->StatusPanel(1), "프로그램 사용에 대하여");
}

// Records the order in which windows are hidden.
class HideRecorder : public QObject {
public:
    // Object names in the order their hide events arrive. A window hidden twice appears twice, so
    // the reader has to reduce the list to first occurrences.
    std::vector<std::string> order;

protected:
    // Only observes: returning false lets the event go on to the window, so its normal hide and
    // close handling still runs.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide) order.push_back(S(watched->objectName()));
        return false;
    }
};

// Loads the main window while thirteen other forms are open and checks which get closed, in what
// order, and which one survives.
TEST_F(MainWindowTest, LoadUnloadsTheProgramWindowsThatAreLoadedInTheirOrder) {
    // The main window that already exists has to go first, so that the load further down really
    // runs its start-up work again.
    forms::unload<frmMain>();
    QApplication::processEvents();
    HideRecorder recorder;
    // The filter goes on after show(), so the recorder reports only what happens to the window
    // from then on.
    auto open = [&recorder](QWidget* w) {
        w->show();
        w->installEventFilter(&recorder);
    };
    // The forms are opened in an order that differs from the expected closing order, so the check
    // cannot pass merely because windows close in the sequence they were opened.
    open(forms::load<frmShear>());
    open(forms::load<frmMoment>());
    open(forms::load<frmInfluence>());
    open(forms::load<frmVklAbout>());
    open(forms::load<frmAnalysis3_Nonlinear>());
    open(forms::load<frmAnalysis2_Influence>());
    open(forms::load<frmDispl2>());
    open(forms::load<frmDeflection>());
    open(forms::load<frmDBuckl>());
    open(forms::load<frmBuckl>());
    open(forms::load<frmAxial>());
    open(forms::load<frmAnaType>());
    open(forms::load<frmInp>());
    EXPECT_EQ(Store.OpenWindows(2), 1);
    // The buckling window, loaded without results, says so.
    messages.expect({{"출력 가능한 좌굴 모드가 없습니다.", 16, "Varkel"}});

    main = forms::load<frmMain>();
    // The reset before the unloading closes the result windows first, in its
    // own order; the rest go in the order of the load.
    const std::vector<std::string> expected = {
        "frmDBuckl",  "frmAxial", "frmShear",  "frmMoment", "frmDeflection",          "frmInfluence",
        "frmAnaType", "frmBuckl", "frmDispl2", "frmAnalysis2_Influence", "frmAnalysis3_Nonlinear", "frmInp",
        "frmVklAbout"};
    // Keeps only the first hide of each window, because closing and then destroying a window can
    // report more than one. A record of A, B, A becomes A, B.
    std::vector<std::string> firstHides;
    for (const std::string& name : recorder.order)
        if (std::find(firstHides.begin(), firstHides.end(), name) == firstHides.end()) firstHides.push_back(name);
    EXPECT_EQ(firstHides, expected);
    // Every form except the board must be gone altogether, not just hidden.
    for (const std::string& name : expected) {
        if (name != "frmInp") {
            EXPECT_EQ(FindNamedForm(name), nullptr) << name;
        }
    }
    EXPECT_EQ(Store.OpenWindows(2), 0);
    EXPECT_EQ(Store.OpenWindows(7), 0);
    // The board is only hidden by its close handling.
    ASSERT_NE(FindNamedForm("frmInp"), nullptr);
    EXPECT_FALSE(FindNamedForm("frmInp")->isVisible());
    // The board is still loaded here, so its link to the recorder, a local object, is taken off
    // before the test ends.
    FindNamedForm("frmInp")->removeEventFilter(&recorder);
}

// With no analysis done, each output command must name itself in the panels, show one message and
// leave no window, slot or caption changed.
TEST_F(MainWindowTest, OutputCommandsRefuseBeforeAnAnalysis) {
    struct Case {
        std::function<void()> command;
        const char* panel2;
    };
    frmMain* m = main;
    const Case cases[] = {
        {[m] { m->mnuOutAxial_Click(); }, "축력도"},
        {[m] { m->mnuOutShear_Click(); }, "전단력도"},
        {[m] { m->mnuOutMoment_Click(); }, "모멘트도"},
        {[m] { m->mnuOutDeflection_Click(); }, "처짐곡선"},
        {[m] { m->mnuOutAll_Click(); }, "모두보기"},
    };
    for (const Case& c : cases) {
        // Confirms that nothing is left over from the previous round, so the message checked below
        // belongs to this command.
        messages.expect({});
        fill_panels(main);
        c.command();
        messages.expect({NoAnalysis}, c.panel2);
        // The last two panels must be empty rather than "old": a refused command still clears
        // them.
        EXPECT_EQ(panels(main), (std::vector<std::string>{"출력창", c.panel2, "", ""}));
    }
    // The lookup must find nothing at all, since a form loaded but kept hidden would also be
    // wrong.
    for (const char* name : {"frmAxial", "frmShear", "frmMoment", "frmDeflection"})
        EXPECT_EQ(FindNamedForm(name), nullptr) << name;
    // Slots 3 to 6 belong to the axial, shear, moment and deflection windows, as the table in the
    // next test shows.
    for (int k = 3; k <= 6; ++k) EXPECT_EQ(Store.OpenWindows(k), 0);
    EXPECT_EQ(main->mnuOutAxial->text(), "축력도 (&X)");
}

// Runs each command twice: the first call must open the window, the second must unload it and put
// slot and caption back.
TEST_F(MainWindowTest, OutputTogglesOpenAndCloseTheirWindows) {
    struct Case {
        std::function<void()> command;
        QAction* item;
        const char* form;
        int slot;
        // Both captions are spelled out because the open one is not always the closed one with a
        // star in front: the axial item also changes its letter from X to A.
        const char* openCaption;
        const char* closedCaption;
        // The expected position in pixels, from twips divided by 15. For the axial window {25, 93}
        // stands for 375 and 1395 twips.
        QPoint at;  // twips / 15
    };
    frmMain* m = main;
    const Case cases[] = {
        {[m] { m->mnuOutAxial_Click(); }, m->mnuOutAxial, "frmAxial", 3, "* 축력도 (&A)", "축력도 (&X)", {25, 93}},
        {[m] { m->mnuOutShear_Click(); }, m->mnuOutShear, "frmShear", 4, "* 전단력도 (&S)", "전단력도 (&S)", {48, 113}},
        {[m] { m->mnuOutMoment_Click(); }, m->mnuOutMoment, "frmMoment", 5, "* 모멘트도 (&M)", "모멘트도 (&M)",
         {72, 133}},
        {[m] { m->mnuOutDeflection_Click(); }, m->mnuOutDeflection, "frmDeflection", 6, "* 처짐곡선 (&D)",
         "처짐곡선 (&D)", {95, 153}},
    };
    // Without this the commands would take the refusing path of the previous test.
    Store.AnalysisDone = 1;
    for (const Case& c : cases) {
        c.command();
        QWidget* w = FindNamedForm(c.form);
        ASSERT_NE(w, nullptr) << c.form;
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->pos(), c.at) << c.form;
        EXPECT_EQ(Store.OpenWindows(c.slot), 1);
        EXPECT_EQ(c.item->text(), c.openCaption);

        c.command();
        EXPECT_EQ(FindNamedForm(c.form), nullptr) << c.form;
        EXPECT_EQ(Store.OpenWindows(c.slot), 0);
        EXPECT_EQ(c.item->text(), c.closedCaption);
    }
    messages.expect({});
}

TEST_F(MainWindowTest, ShowAllClosesAnOpenWindowAndOpensTheOthers) {
    Store.AnalysisDone = 1;
    main->mnuOutAxial_Click();
    // Show-all acts as four toggles in a row, not as a plain "open". The axial window is already
    // open, so its toggle closes it.
    main->mnuOutAll_Click();
    EXPECT_EQ(FindNamedForm("frmAxial"), nullptr);
    for (const char* name : {"frmShear", "frmMoment", "frmDeflection"}) EXPECT_NE(FindNamedForm(name), nullptr);
    // The panel ends with the deflection text, not "모두보기", because the last of the single commands
    // writes over what show-all put there.
    EXPECT_EQ(main->StatusPanel(2), "처짐곡선");
    EXPECT_EQ(main->mnuOutAxial->text(), "축력도 (&X)");
    EXPECT_EQ(main->mnuOutShear->text(), "* 전단력도 (&S)");
    EXPECT_EQ(main->mnuOutDeflection->text(), "* 처짐곡선 (&D)");
}

TEST_F(MainWindowTest, ClosingAWindowItselfGivesItsItemThePlainCaption) {
    Store.AnalysisDone = 1;
    main->mnuOutMoment_Click();
    // Closes the window directly instead of through the menu, so slot and caption can only be
    // right if the window's own closing updates them.
    FindNamedForm("frmMoment")->close();
    EXPECT_EQ(main->mnuOutMoment->text(), "모멘트도 (&M)");
    EXPECT_EQ(Store.OpenWindows(5), 0);
    // The next toggle opens it again rather than closing a window that is gone.
    main->mnuOutMoment_Click();
    EXPECT_NE(FindNamedForm("frmMoment"), nullptr);
}

// One form serves both vibration and buckling. The vibration command has to relabel it, and the
// buckling command run afterwards must show the designed texts again.
TEST_F(MainWindowTest, ModeListIsRelabelledForVibration) {
    // One mode to list.
    Store.FreeDofCount = 1;
    // The mode arrays are filled from index 1, matching the count of one above.
    Store.ModeOrder[1] = 1;
    Store.EigenValues[1] = 4;
    std::string caption, frame, label1, label3, label4;
    // The texts are copied out while the form is showing, into strings that outlive it. The hook
    // must be in place before the command that opens the form.
    auto timer = when_shown<frmBuckl>([&](frmBuckl* b) {
        caption = S(b->windowTitle());
        frame = S(b->Frame1->title());
        label1 = S(b->Label1->text());
        label3 = S(b->Label3->text());
        label4 = S(b->Label4->text());
    });
    main->mnuOutDynamic_Click();
    EXPECT_EQ(caption, "Varkel 진동모드");
    EXPECT_EQ(frame, "진동 모드와 고유 진동수");
    EXPECT_EQ(label1, "출력가능한 진동 모드의 수:");
    EXPECT_EQ(label3, "진동 모드");
    EXPECT_EQ(label4, "고유 진동수(Hz)");
    EXPECT_EQ(panels(main), (std::vector<std::string>{"출력창", "진동모드", "", ""}));

    // The buckling item shows the list as designed, with no analysis test.
    timer = when_shown<frmBuckl>([&](frmBuckl* b) {
        // Only the caption and the first label are read again, so the other strings still hold the
        // vibration texts and are not checked a second time.
        caption = S(b->windowTitle());
        label1 = S(b->Label1->text());
    });
    main->mnuOutBuckl_Click();
    EXPECT_EQ(caption, "Varkel 좌굴 해석 결과");
    EXPECT_EQ(label1, " 출력 가능한 좌굴 모드의 수 :");
    EXPECT_EQ(main->StatusPanel(2), "좌굴형상");
    messages.expect({});
    // Puts the count and the mode order back to zero so that Store no longer lists a mode.
    Store.FreeDofCount = 0;
    Store.ModeOrder[1] = 0;
}

// The influence command opens its window even with no analysis done, unlike the force and
// deflection commands, and must raise no message in either case.
TEST_F(MainWindowTest, InfluenceWindowOpensWithoutAnAnalysisTest) {
    main->mnuOutInflunce_Click();
    QWidget* w = FindNamedForm("frmInfluence");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    messages.expect({});
    w->close();

    // After an influence-line run the window takes its slot.
    Store.AnalysisType = AnalysisInfluence;
    Store.AnalysisDone = 1;
    main->mnuOutInflunce_Click();
    w = FindNamedForm("frmInfluence");
    ASSERT_NE(w, nullptr);
    // Slot 7 is checked only in this second half, where both the analysis type and the done flag
    // are set.
    EXPECT_EQ(Store.OpenWindows(7), 1);
    EXPECT_EQ(main->StatusPanel(2), "영향선");
    messages.expect({});
    w->close();
    EXPECT_EQ(Store.OpenWindows(7), 0);
}

// Goes through all four combinations of visible bars and checks the outer height each time. The
// height must always be the frame plus the bars still shown. With a frame of 900 twips, a toolbar
// of 600 and a status bar of 300, say, it is 1800 in full and 1200 without the toolbar.
TEST_F(MainWindowTest, BarTogglesKeepTheWindowAsHighAsItsVisibleBars) {
    main->show();
    const int frame = Store.MainFrameHeight;
    const int full = main->OuterHeightTwips();
    // The size hint is used because it does not depend on whether the bar is showing. It is turned
    // from pixels into whole twips to match the unit of the outer height.
    const int toolbar = static_cast<int>(PixelsToTwips(main->Toolbar1->sizeHint().height()));
    const int status = static_cast<int>(PixelsToTwips(main->sbrInp->sizeHint().height()));
    EXPECT_EQ(full, frame + toolbar + status);

    main->mnuFileToolbar_Click();
    EXPECT_EQ(main->mnuFileToolbar->text(), "Toolbar 보이기(&T)");
    EXPECT_TRUE(main->Toolbar1->isHidden());
    EXPECT_EQ(main->OuterHeightTwips(), frame + status);
    main->mnuFileStatusBar_Click();
    EXPECT_EQ(main->mnuFileStatusBar->text(), "상태바 보이기(&H)");
    EXPECT_EQ(main->OuterHeightTwips(), frame);
    main->mnuFileToolbar_Click();
    EXPECT_EQ(main->OuterHeightTwips(), frame + toolbar);
    main->mnuFileToolbar_Click();
    // Hiding the toolbar with the status bar hidden leaves title and menus only.
    EXPECT_EQ(main->OuterHeightTwips(), frame);
    main->mnuFileStatusBar_Click();
    main->mnuFileToolbar_Click();
    EXPECT_EQ(main->OuterHeightTwips(), full);
    EXPECT_FALSE(main->Toolbar1->isHidden());
    EXPECT_FALSE(main->sbrInp->isHidden());

    // A caption that reads neither text changes nothing.
    main->mnuFileToolbar->setText("Toolbar");
    // The command decides what to do from the item's caption, so the caption is effectively the
    // toggle's state. Changing the wording of one without the other would stop the toggle working.
    main->mnuFileToolbar_Click();
    EXPECT_FALSE(main->Toolbar1->isHidden());
    EXPECT_EQ(main->OuterHeightTwips(), full);
}

// Minimising hides the windows whose OpenWindows slot is set, and restoring brings them back. The
// slot is what counts, not whether a window happens to be visible.
TEST_F(MainWindowTest, MinimisingHidesTheFlaggedWindowsAndRestoringShowsThem) {
    main->show();
    Store.AnalysisDone = 1;
    Store.AnalysisType = AnalysisInfluence;
    // These two are opened through their commands so that they take their slots. The mode-shape
    // window is loaded directly.
    main->mnuOutAxial_Click();
    main->mnuOutInflunce_Click();
    frmDBuckl* shape = forms::load<frmDBuckl>();
    shape->show();
    QWidget* axial = FindNamedForm("frmAxial");
    QWidget* influence = FindNamedForm("frmInfluence");

    main->setWindowState(Qt::WindowMinimized);
    // Store mirrors the window state as a number: 1 while minimised, 0 when normal again.
    EXPECT_EQ(Store.MainWindowState, 1);
    EXPECT_FALSE(axial->isVisible());
    EXPECT_FALSE(influence->isVisible());
    EXPECT_TRUE(shape->isVisible());  // the mode-shape window has no flag

    main->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(Store.MainWindowState, 0);
    EXPECT_TRUE(axial->isVisible());
    EXPECT_TRUE(influence->isVisible());
}

// Printing and previewing choose their target from Store.ActiveWindowName. Each row gives a name,
// the form it stands for and the texts expected; two names, "DBuckl" and "Dynamic", lead to the
// same form.
TEST_F(MainWindowTest, PrintAndPreviewActOnTheWindowLastUsed) {
    // Declared first so that it stays in place for every print and preview command in the test.
    const UsablePrinter printer;
    struct Case {
        const char* name;
        int analysisType;
        const char* form;
        const char* panel1;
        // A null caption means that the dialog title is not checked for this row.
        const char* setupCaption;
        const char* previewCaption;
    };
    const Case cases[] = {
        {"Deflection", AnalysisLinear, "frmDeflection", " 처짐곡선 인쇄", "용지설정-처짐곡선", "미리보기-처짐곡선"},
        // The force windows hand over to their page setup themselves.
        {"Axial", AnalysisLinear, "frmAxial", " 축력도 인쇄", nullptr, nullptr},
        {"Moment", AnalysisLinear, "frmMoment", " 모멘트도 인쇄", nullptr, nullptr},
        {"Shear", AnalysisLinear, "frmShear", " 전단력도 인쇄", nullptr, nullptr},
        {"DBuckl", AnalysisBuckling, "frmDBuckl", " 좌굴형상도 인쇄", "용지설정-좌굴형상", "미리보기-좌굴형상"},
        {"Dynamic", AnalysisVibration, "frmDBuckl", " 진동모드 인쇄", "용지설정-진동모드", "미리보기-진동모드"},
        {"Influence", AnalysisInfluence, "frmInfluence", " 영향선 인쇄", "용지설정-출력창", "미리보기-영향선"},
    };
    Store.AnalysisDone = 1;
    forms::load<frmAxial>()->show();
    forms::load<frmShear>()->show();
    forms::load<frmMoment>()->show();
    forms::load<frmDeflection>()->show();
    forms::load<frmDBuckl>()->show();
    forms::load<frmInfluence>()->show();
    // Showing a window can activate it, and activation writes ActiveWindowName. Pending events are
    // handled here so that a late activation does not replace the name set in the loop.
    QApplication::processEvents();  // the windows are active in turn
    for (const Case& c : cases) {
        Store.AnalysisType = c.analysisType;
        Store.ActiveWindowName = c.name;
        // A non-zero marker, so the later check for 0 proves that the command resets the region's
        // corner.
        Store.PrintRegionLeft = Store.PrintRegionTop = 7;
        fill_panels(main);
        std::string setup;
        auto timer = when_shown<frmSetPrintOut>([&](frmSetPrintOut* d) { setup = S(d->windowTitle()); });
        main->mnuPrintStart_Click();
        if (c.setupCaption) {
            EXPECT_EQ(setup, c.setupCaption) << c.name;
        }
        EXPECT_EQ(panels(main), (std::vector<std::string>{c.panel1, "", "", ""})) << c.name;
        // The name must survive the page setup, because the preview below relies on it to find the
        // same window.
        EXPECT_EQ(Store.ActiveWindowName, c.name);
        EXPECT_EQ(Store.PrintRegionLeft, 0);
        EXPECT_EQ(Store.PrintRegionTop, 0);
        // The print region takes its width from the picMove child of the chosen form, which also
        // shows that the right form was picked.
        EXPECT_EQ(Store.PrintRegionWidth, FindNamedForm(c.form)->findChild<QWidget*>("picMove")->width());

        std::string preview;
        fill_panels(main);
        timer = when_shown<frmPreViewOut>([&](frmPreViewOut* d) { preview = S(d->windowTitle()); });
        main->mnuPrintPreView_Click();
        if (c.previewCaption) {
            EXPECT_EQ(preview, c.previewCaption) << c.name;
        }
        EXPECT_EQ(main->StatusPanel(1), "old");  // the preview writes no panel
    }

    // Any other name does nothing.
    for (const char* name : {"", "Output", "axial"}) {
        // The lower-case "axial" shows that names are matched by exact case, and the empty string
        // covers having no window in use.
        Store.ActiveWindowName = name;
        fill_panels(main);
        main->mnuPrintStart_Click();
        main->mnuPrintPreView_Click();
        EXPECT_EQ(main->StatusPanel(1), "old") << name;
        EXPECT_FALSE(forms::isLoaded<frmSetPrintOut>());
        EXPECT_FALSE(forms::isLoaded<frmPreViewOut>());
    }
}

TEST_F(MainWindowTest, ActivationNamesTheWindowAndClosingForgetsIt) {
    Store.AnalysisType = AnalysisVibration;
    // The handler is called directly, so the result does not depend on the desktop really giving
    // the window focus. The analysis type decides which of two names this form reports.
    forms::load<frmDBuckl>()->Form_Activate();
    EXPECT_EQ(Store.ActiveWindowName, "Dynamic");
    Store.AnalysisType = AnalysisBuckling;
    forms::find<frmDBuckl>()->Form_Activate();
    EXPECT_EQ(Store.ActiveWindowName, "DBuckl");
    forms::unload<frmDBuckl>();
    EXPECT_EQ(Store.ActiveWindowName, "");
    // A force window closing while no results exist keeps its slot and caption.
    Store.AnalysisDone = 0;
    // Slot and caption are set by hand to the open state. With AnalysisDone at 0, closing the
    // window must leave both as they are, unlike the close after an analysis.
    Store.OpenWindows(3) = 1;
    main->mnuOutAxial->setText("* 축력도 (&A)");
    forms::load<frmAxial>();
    forms::unload<frmAxial>();
    EXPECT_EQ(Store.OpenWindows(3), 1);
    EXPECT_EQ(main->mnuOutAxial->text(), "* 축력도 (&A)");
    // Clears the slot that was set by hand, since closing the window did not.
    Store.OpenWindows(3) = 0;
}

TEST_F(MainWindowTest, SetupAndHelpCommandsWriteTheirPanels) {
    struct Case {
        std::function<void()> command;
        // "old" marks a panel the command must leave alone. The preferences and guide commands
        // write only the first panel; the others set all four.
        std::vector<std::string> panels;
    };
    frmMain* m = main;
    const Case cases[] = {
        {[m] { m->mnuFileSetUp_Click(); }, {"지정된 기본값", "old", "old", "old"}},
        {[m] { m->mnuSetupStructure_Click(); }, {"구조물 특성", "", "", ""}},
        {[this, m] {
             bool modal = false;
             // Modality can only be read while the dialog is showing, so the hook stores it. By
             // the time the command returns, the dialog must be unloaded again.
             auto closer = when_shown<frmSetGrp>([&modal](frmSetGrp* d) { modal = d->isModal(); });
             m->mnuSetupGraphic_Click();
             EXPECT_TRUE(modal);
             EXPECT_FALSE(forms::isLoaded<frmSetGrp>());
         },
         {"", "", "", ""}},
        {[m] { m->mnuHelpGuide_Click(); }, {"프로그램 사용에 대하여", "old", "old", "old"}},
        {[m] { m->mnuHelp_Click(); }, {"도움말", "", "", ""}},
        {[m] { m->mnuHelpAbout_Click(); }, {"프로그램에 대하여", "", "", ""}},
    };
    for (const Case& c : cases) {
        fill_panels(main);
        c.command();
        EXPECT_EQ(panels(main), c.panels);
    }
    // The windows checked from here on were opened by commands in the loop and must still be open,
    // which also shows that none of them blocked the test.
    frmVklAbout* about = forms::find<frmVklAbout>();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    for (QWidget* w : std::initializer_list<QWidget*>{forms::find<frmPreference>(), forms::find<frmSetupStructure>()}) {
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(w->isModal());
    }
}

TEST_F(MainWindowTest, PrinterSetupGoesThroughTheCommonDialog) {
    common_dialogs::Request printer;
    printer.kind = common_dialogs::Kind::Printer;
    printer.flags = 1311494;
    // The cancelled answer is set up before the command, because the command asks for the dialog
    // straight away.
    dialogs.cancel();
    main->mnuPrintSetup_Click();
    // Kind and flags must match the request built above, and no other dialog may have been asked
    // for.
    dialogs.expect({printer});
}

TEST_F(MainWindowTest, AboutBoxSwapsItsPanelsAndClosesOnAClickOrKey) {
    main->mnuHelpAbout_Click();
    frmVklAbout* about = forms::find<frmVklAbout>();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), " Varkel 에 대하여");
    // True only when the information text and the creator button are both showing and their
    // counterparts are both hidden, so a half-finished swap fails.
    auto opening = [about] {
        return !about->lbInformation->isHidden() && !about->cmdCreator->isHidden() &&
               about->lbCreator->isHidden() && about->cmdInf->isHidden();
    };
    EXPECT_TRUE(opening());
    EXPECT_TRUE(about->lbInformation->text().contains(VARKEL_VERSION));
    QTest::mouseClick(about->cmdCreator, Qt::LeftButton);
    EXPECT_TRUE(!about->lbCreator->isHidden() && !about->cmdInf->isHidden() && about->lbInformation->isHidden() &&
                about->cmdCreator->isHidden());
    QTest::mouseClick(about->cmdInf, Qt::LeftButton);
    EXPECT_TRUE(opening());

    // A click on the background closes the box.
    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(forms::isLoaded<frmVklAbout>());

    // A key closes it while the window itself has the focus, not a button.
    main->mnuHelpAbout_Click();
    // Fetched again because the earlier box was unloaded by the click, which leaves the old
    // pointer unusable.
    about = forms::find<frmVklAbout>();
    about->cmdCreator->setFocus();
    QTest::keyClick(about, Qt::Key_A);
    EXPECT_TRUE(forms::isLoaded<frmVklAbout>());
    about->setFocus();
    QTest::keyClick(about, Qt::Key_A);
    EXPECT_FALSE(forms::isLoaded<frmVklAbout>());
}

TEST_F(MainWindowTest, StructureInformationShowsTheKindAndTheCounts) {
    // Kinds 1 to 3 have their own text. The values 0 and 4, just outside that range on either
    // side, must both give the mixed-structure text.
    const std::pair<int, const char*> kinds[] = {{1, "보"}, {2, "트러스"}, {3, "프레임"}, {0, "혼합 구조물"}, {4, "혼합 구조물"}};
    for (auto [kind, text] : kinds) {
        Store.StructureKind = kind;
        frmInformation* info = forms::load<frmInformation>();
        EXPECT_EQ(info->lblType->text(), text) << kind;
        // Unloaded in every round because the labels are filled when the form loads; a form still
        // open would keep showing the previous kind.
        forms::unload<frmInformation>();
    }
    ResetModelDefaults(Store);  // a new, empty model
    frmInformation* info = forms::load<frmInformation>();
    EXPECT_EQ(info->windowTitle(), " Varkel  구조물 정보");
    // The same text as kind 2 in the table above, so a freshly reset model is of that kind.
    EXPECT_EQ(info->lblType->text(), "트러스");
    for (QLabel* l : {info->lblNode, info->lblElem, info->lblSupp, info->lblSpring, info->lblJointload,
                      info->lblSettle, info->lblElemLoad, info->lblTemp, info->lblFabri})
        EXPECT_EQ(l->text(), "0") << S(l->objectName());
    forms::unload<frmInformation>();

    Store.NodeCount = 12;
    Store.ElementCount = 3;
    Store.FabricationErrorCount = 1;
    info = forms::load<frmInformation>();
    EXPECT_EQ(info->lblNode->text(), "12");
    EXPECT_EQ(info->lblElem->text(), "3");
    EXPECT_EQ(info->lblFabri->text(), "1");
    Store.NodeCount = 13;  // shown as it was when the window opened
    EXPECT_EQ(info->lblNode->text(), "12");
    forms::unload<frmInformation>();
    // Returns the shared model to its defaults so that the counts set here do not stay in Store.
    ResetModelDefaults(Store);
}

TEST_F(MainWindowTest, ShortcutsRunTheirCommands) {
    main->show();
    main->activateWindow();
    // Shortcuts are delivered to the active window, so the test stops here if activation fails
    // rather than reporting misleading errors below.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    QTest::keyClick(main, Qt::Key_T, Qt::ControlModifier);
    // The command runs only once pending events have been handled, so each result is checked after
    // this call.
    QApplication::processEvents();
    EXPECT_EQ(main->mnuFileToolbar->text(), "Toolbar 보이기(&T)");
    QTest::keyClick(main, Qt::Key_A, Qt::ControlModifier);
    QApplication::processEvents();
    messages.expect(std::vector<ShownMessage>{NoAnalysis});
    QTest::keyClick(main, Qt::Key_H, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(main->StatusPanel(1), "프로그램 사용에 대하여");
}

// Each toolbar key shows a picture of its own: no second floppy disk for
// Print, no blank or broken picture for Help, whatever the desktop theme.
TEST_F(MainWindowTest, EveryToolbarKeyHasAPictureOfItsOwnAndATip) {
    std::vector<std::pair<QString, QImage>> seen;
    const QList<QAction*> keys = main->Toolbar1->actions();
    ASSERT_EQ(keys.size(), 9);
    for (const QAction* a : keys) {
        const QString key = a->data().toString();
        SCOPED_TRACE(key.toStdString());
        // All pictures are brought to one pixel format, so that the comparison below is about
        // content and not about how each icon was stored.
        const QImage image = a->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) drawn += qAlpha(image.pixel(x, y)) > 0;
        // Counts pixels that are not fully transparent. For a 24 by 24 picture the limit is 576 /
        // 10 = 57 in whole numbers, so at least 58 must be drawn.
        EXPECT_GT(drawn, 24 * 24 / 10);
        // Each picture is compared with all earlier ones, which covers every pair: 36 comparisons
        // for nine keys.
        for (const auto& [other, otherImage] : seen) EXPECT_NE(image, otherImage) << "same picture as " << other.toStdString();
        seen.emplace_back(key, image);
        EXPECT_FALSE(a->toolTip().isEmpty());
    }
    main->show();
    save_screenshot(main, "main-window-toolbar");
}
