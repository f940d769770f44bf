/*
 * Builds the main window's menus, toolbar and status bar and sets up the program's starting state.
 * The constructor makes the widgets; Form_Load then sizes the shared Store, creates the input
 * board and leaves it hidden. Menu items and toolbar buttons end in the same mnu..._Click
 * handlers, so a command behaves alike from either place. Status panels are addressed by numbers
 * from 1.
 */
#include "app/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "model/ModelStore.h"
#include "app/lifecycle.h"
#include "platform/icons.h"
#include "platform/qt_platform.h"
#include "platform/twips.h"

frmMain* MainForm() { return forms::load<frmMain>(); }

namespace {

// The name becomes the action's object name; a null shortcut leaves the item without a key.
QAction* add_item(QMenu* menu, const char* name, const char* caption, const char* shortcut = nullptr) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (shortcut) a->setShortcut(QKeySequence(shortcut));
    return a;
}

}  // namespace

frmMain::frmMain() {
    setObjectName("frmMain");
    setWindowTitle("Varkel   [구조 해석 교육용 프로그램 ]");
    // CustomizeWindowHint drops the default title-bar buttons, so just those listed appear:
    // minimize and close, with no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    // The menus come first because build_toolbar also puts icons on the menu actions made here.
    build_menus();
    build_toolbar();
    build_status_bar();
    // At 15 twips to a pixel the width is 8355 / 15 = 557 pixels; the height follows the size
    // hint, so the bars must exist by now.
    resize(static_cast<int>(TwipsToPixels(8355)), sizeHint().height());
}

void frmMain::build_menus() {
    mnuFile = menuBar()->addMenu("파일(&F)");
    mnuFile->setObjectName("mnuFile");
    mnuFileNew = add_item(mnuFile, "mnuFileNew", "새파일(&N)", "Ctrl+N");
    mnuFileOpen = add_item(mnuFile, "mnuFileOpen", "불러오기(&O)", "Ctrl+O");
    mnuFileClose = add_item(mnuFile, "mnuFileClose", "닫기(&C)", "Ctrl+C");
    mnuFile->addSeparator();
    mnuFileSave = add_item(mnuFile, "mnuFileSave", "저장하기(&S)", "Ctrl+S");
    mnuFileSaveAs = add_item(mnuFile, "mnuFileSaveAs", "새이름으로 저장하기");
    mnuFile->addSeparator();
    mnuPrintPreView = add_item(mnuFile, "mnuPrintPreView", "미리보기(&V)");
    mnuPrintStart = add_item(mnuFile, "mnuPrintStart", "인쇄(&P)", "Ctrl+P");
    mnuPrintSetup = add_item(mnuFile, "mnuPrintSetup", "인쇄설정(&E)");
    mnuFile->addSeparator();
    mnuFileSetUp = add_item(mnuFile, "mnuFileSetUp", "기본 설정(&U)");
    mnuFile->addSeparator();
    mnuFileToolbar = add_item(mnuFile, "mnuFileToolbar", "Toolbar 감추기(&T)", "Ctrl+T");
    mnuFileStatusBar = add_item(mnuFile, "mnuFileStatusBar", "상태바 감추기(&H)");
    mnuFile->addSeparator();
    mnuFileExit = add_item(mnuFile, "mnuFileExit", "종료(&X)", "Ctrl+X");

    mnuSetup = menuBar()->addMenu("기본값 설정(&S)");
    mnuSetup->setObjectName("mnuSetup");
    mnuSetupStructure = add_item(mnuSetup, "mnuSetupStructure", "구조물 특성(&K)", "Ctrl+K");
    mnuSetupGraphic = add_item(mnuSetup, "mnuSetupGraphic", "그래픽 환경(&G)", "Ctrl+G");

    mnuOut = menuBar()->addMenu("출력창(&O)");
    mnuOut->setObjectName("mnuOut");
    mnuOutAll = add_item(mnuOut, "mnuOutAll", "모두 보기 (&A)", "Ctrl+A");
    mnuOutAxial = add_item(mnuOut, "mnuOutAxial", "축력도 (&X)");
    mnuOutShear = add_item(mnuOut, "mnuOutShear", "전단력도 (&S)");
    mnuOutMoment = add_item(mnuOut, "mnuOutMoment", "모멘트도 (&M)");
    mnuOutDeflection = add_item(mnuOut, "mnuOutDeflection", "처짐곡선 (&D)");
    mnuOut->addSeparator();
    mnuOutBuckl = add_item(mnuOut, "mnuOutBuckl", "좌굴 형상 (&B)");
    mnuOut->addSeparator();
    mnuOutDynamic = add_item(mnuOut, "mnuOutDynamic", "진동 모드 (&N)");
    mnuOut->addSeparator();
    mnuOutInflunce = add_item(mnuOut, "mnuOutInflunce", "영향선 (&I)");

    mnuHelp = menuBar()->addMenu("도움말(&H)");
    mnuHelp->setObjectName("mnuHelp");
    mnuHelpGuide = add_item(mnuHelp, "mnuHelpGuide", "프로그램 사용에 대하여(&G)", "Ctrl+H");
    mnuHelpAbout = add_item(mnuHelp, "mnuHelpAbout", "프로그램에 대하여(&A)");

    // Handlers run after the menu has closed, as a menu command does.
    auto wire = [this](QAction* a, void (frmMain::*handler)()) {
        // The member pointer is captured by value, since wire's arguments are gone by the time the
        // action fires.
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); }, Qt::QueuedConnection);
    };
    wire(mnuFileNew, &frmMain::mnuFileNew_Click);
    wire(mnuFileOpen, &frmMain::mnuFileOpen_Click);
    wire(mnuFileClose, &frmMain::mnuFileClose_Click);
    // Save and Save As return bool and so do not fit wire's void handler type; the lambda drops
    // the result, which matters just to commands that save first.
    connect(mnuFileSave, &QAction::triggered, this, [this] { mnuFileSave_Click(); }, Qt::QueuedConnection);
    connect(mnuFileSaveAs, &QAction::triggered, this, [this] { mnuFileSaveAs_Click(); }, Qt::QueuedConnection);
    wire(mnuPrintPreView, &frmMain::mnuPrintPreView_Click);
    wire(mnuPrintStart, &frmMain::mnuPrintStart_Click);
    wire(mnuPrintSetup, &frmMain::mnuPrintSetup_Click);
    wire(mnuFileSetUp, &frmMain::mnuFileSetUp_Click);
    wire(mnuFileToolbar, &frmMain::mnuFileToolbar_Click);
    wire(mnuFileStatusBar, &frmMain::mnuFileStatusBar_Click);
    wire(mnuFileExit, &frmMain::mnuFileExit_Click);
    wire(mnuSetupStructure, &frmMain::mnuSetupStructure_Click);
    wire(mnuSetupGraphic, &frmMain::mnuSetupGraphic_Click);
    wire(mnuOutAll, &frmMain::mnuOutAll_Click);
    wire(mnuOutAxial, &frmMain::mnuOutAxial_Click);
    wire(mnuOutShear, &frmMain::mnuOutShear_Click);
    wire(mnuOutMoment, &frmMain::mnuOutMoment_Click);
    wire(mnuOutDeflection, &frmMain::mnuOutDeflection_Click);
    wire(mnuOutBuckl, &frmMain::mnuOutBuckl_Click);
    wire(mnuOutDynamic, &frmMain::mnuOutDynamic_Click);
    wire(mnuOutInflunce, &frmMain::mnuOutInflunce_Click);
    wire(mnuHelpGuide, &frmMain::mnuHelpGuide_Click);
    wire(mnuHelpAbout, &frmMain::mnuHelpAbout_Click);
    // Opening a menu triggers no action, so the Help status text hangs on aboutToShow. This
    // connection is not queued: the panels are set before the menu appears.
    connect(mnuHelp, &QMenu::aboutToShow, this, &frmMain::mnuHelp_Click);
}

void frmMain::build_toolbar() {
    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName("Toolbar1");
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    // With the toggle action hidden and the context menu off, Qt's own popup cannot hide the
    // toolbar.
    Toolbar1->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    addToolBar(Qt::TopToolBarArea, Toolbar1);
    // Standard pictures of the desktop theme where one fits, the program's
    // own otherwise and where the theme has none.
    struct Button {
        // One key serves four ends: Structure_Kind gives the picture
        // :/app/keys/structure_kind.svg, the object name Toolbar1_Structure_Kind, the action's
        // data and the word Toolbar1_ButtonClick compares. A change here needs the same change
        // there and in the picture's file name.
        const char* key;
        const char* theme;
        const char* tip;
    };
    const Button buttons[] = {
        {"New", "document-new", "새파일"},
        {"Open", "document-open", "불러오기"},
        {"Save", "document-save", "저장하기"},
        {"Close", "window-close", "닫기"},
        {"Structure_Kind", nullptr, "구조물 특성"},
        {"Graphic_Setup", nullptr, "그래픽 환경"},
        {"Show_All", nullptr, "모두 보기"},
        {"Print", "document-print", "인쇄"},
        {"Help", "help-contents", "프로그램 사용에 대하여"},
    };
    for (const Button& b : buttons) {
        const QString picture = ":/app/keys/" + QString(b.key).toLower() + ".svg";
        QAction* a = Toolbar1->addAction(b.theme ? ThemeIcon(b.theme, picture) : SvgIcon(picture), b.tip);
        a->setObjectName(QString("Toolbar1_") + b.key);
        a->setData(QString(b.key));
        // The lambda owns this copy; the table and b are gone once build_toolbar returns.
        const QString key = b.key;
        connect(a, &QAction::triggered, this, [this, key] { Toolbar1_ButtonClick(key); }, Qt::QueuedConnection);
    }
    mnuFileNew->setIcon(ThemeIcon("document-new", ":/app/keys/new.svg"));
    mnuFileOpen->setIcon(ThemeIcon("document-open", ":/app/keys/open.svg"));
    mnuFileSave->setIcon(ThemeIcon("document-save", ":/app/keys/save.svg"));
    mnuPrintPreView->setIcon(ThemeIcon("document-print-preview", ":/app/keys/print_preview.svg"));
    mnuPrintStart->setIcon(ThemeIcon("document-print", ":/app/keys/print.svg"));
    mnuHelpAbout->setIcon(ThemeIcon("help-about", ":/app/keys/about.svg"));
}

void frmMain::build_status_bar() {
    sbrInp = statusBar();
    sbrInp->setObjectName("sbrInp");
    sbrInp->setSizeGripEnabled(false);
    for (size_t i = 0; i < StatusBar1.size(); ++i) {
        StatusBar1[i] = new QLabel(this);
        StatusBar1[i]->setObjectName(QString("StatusBar1_Panel%1").arg(i + 1));
        StatusBar1[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Spare width is shared 3:2:2:2, so the first panel, which carries the command text, gets
        // a third of it.
        sbrInp->addWidget(StatusBar1[i], i == 0 ? 3 : 2);
    }
}

// Matching is exact and case-sensitive; a key not listed does nothing. Save's result is dropped,
// as it is for the menu item.
void frmMain::Toolbar1_ButtonClick(const QString& key) {
    if (key == "New") mnuFileNew_Click();
    else if (key == "Open") mnuFileOpen_Click();
    else if (key == "Save") mnuFileSave_Click();
    else if (key == "Close") mnuFileClose_Click();
    else if (key == "Structure_Kind") mnuSetupStructure_Click();
    else if (key == "Graphic_Setup") mnuSetupGraphic_Click();
    else if (key == "Show_All") mnuOutAll_Click();
    else if (key == "Print") mnuPrintStart_Click();
    else if (key == "Help") mnuHelpGuide_Click();
}

// Panels run from 1 to 4 and the array from 0. at() throws std::out_of_range for other numbers;
// panel 0 wraps to a huge index and throws too.
void frmMain::SetStatusPanel(int panel, const QString& text) {
    StatusBar1.at(static_cast<size_t>(panel - 1))->setText(text);
}

QString frmMain::StatusPanel(int panel) const { return StatusBar1.at(static_cast<size_t>(panel - 1))->text(); }

// Both ends are included, so 2 to 4 clears three panels; from greater than to clears none.
void frmMain::ClearStatusPanels(int from, int to) {
    for (int p = from; p <= to; ++p) SetStatusPanel(p, "");
}

void frmMain::Form_Load() {
    // The frame is the title and the menu bar: what stays with both bars hidden.
    for (QWidget* w : std::initializer_list<QWidget*>{this, menuBar(), Toolbar1, sbrInp}) w->ensurePolished();
    measure_frame_height();
    // Two coordinates and three freedoms per node are set before SizeModelStore is handed the
    // store.
    Store.CoordsPerNode = 2;
    Store.NodeDofCount = 3;
    move(static_cast<int>(TwipsToPixels(15)), static_cast<int>(TwipsToPixels(15)));
    fit_height_to_bars();

    SizeModelStore(Store);
    FillProgramPort();
    // The board size is copied from the defaults before the canvas is created, so the current size
    // is set by then.
    Store.Current.BoardWidth = Store.Defaults.BoardWidth;
    Store.Current.BoardHeight = Store.Defaults.BoardHeight;
    CreateBoardWithCanvas();

    ResetModelDefaults(Store);
    SetStatusPanel(1, "프로그램 시작");
    UnloadProgramWindows();
    // The board's close handling resets the store again, which writes "시작".
    SetStatusPanel(1, "프로그램 시작");
    // The board exists from here on but stays hidden until something shows it, as New and Open do.
    HideBoard();
    Store.MainWindowState = window_state_code();
    ShowBoardToolBox();
}
