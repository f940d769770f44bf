/*
 * Builds the result windows and ties them to the shared Store. Three of them derive from one base
 * that supplies a fixed-size picture and the print commands; the buckling and displacement dialogs
 * are built separately as modal forms. Loading and closing update flags in Store.OpenWindows,
 * while activating or printing writes the window's name to Store.ActiveWindowName. Printing first
 * stores the name and picture region, then runs a dialog.
 */
#include "viewers/stand_ins.h"

#include <QAction>
#include <QVBoxLayout>

#include "app/ModelStore.h"
#include "app/frmMain.h"
#include "platform/qt_platform.h"
#include "printing/stand_ins.h"

namespace {

// A result window that closes while results exist gives its Output item
// back its plain caption.
void close_force_window(int slot, QAction* item, const char* plainCaption) {
    // Without finished results the slot and the menu caption stay as they are; only the active
    // name is cleared.
    if (Store.AnalysisDone == 1) {
        Store.OpenWindows(slot) = 0;
        if (item) item->setText(plainCaption);
    }
    Store.ActiveWindowName = "";
}

frmMain* main_if_loaded() { return forms::find<frmMain>(); }

}  // namespace

ResultWindowBase::ResultWindowBase(const char* name, const char* caption)
    : forms::Form<QWidget>(nullptr, Qt::Window) {
    setObjectName(name);
    setWindowTitle(caption);
    setStyleSheet("background: white;");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    picMove = new QWidget(this);
    picMove->setObjectName("picMove");
    picMove->setFixedSize(411, 361);
    layout->addWidget(picMove);
}

void ResultWindowBase::Form_Activate() { Store.ActiveWindowName = WindowName(); }

// Must run before a print dialog opens. The region is the whole picture from its top left, 411 x
// 361 as the constructor fixes it.
void ResultWindowBase::set_print_region() {
    Store.ActiveWindowName = WindowName();
    Store.PrintRegionWidth = picMove->width();
    Store.PrintRegionHeight = picMove->height();
    Store.PrintRegionLeft = 0;
    Store.PrintRegionTop = 0;
}

void ResultWindowBase::mnuPrintStart_Click() {
    set_print_region();
    // Printing goes on without status text when the main window is not loaded.
    if (frmMain* main = main_if_loaded()) {
        main->SetStatusPanel(1, Q(PrintStatusText()));
        for (int p = 2; p <= 4; ++p) main->SetStatusPanel(p, "");
    }
    // exec blocks until the dialog closes, so the form is unloaded only after the user has
    // finished with it.
    forms::load<frmSetPrintOut>()->exec();
    forms::unload<frmSetPrintOut>();
}

void ResultWindowBase::mnuPrintPreView_Click() {
    set_print_region();
    forms::load<frmPreViewOut>()->exec();
    forms::unload<frmPreViewOut>();
}

frmDeflection::frmDeflection() : ResultWindowBase("frmDeflection", "Varkel  Output[처짐곡선]") {}
void frmDeflection::Form_Load() {
    if (Store.AnalysisDone == 1) Store.OpenWindows(6) = 1;
}
void frmDeflection::Form_QueryUnload(int&, int) {
    frmMain* m = main_if_loaded();
    // A null item is accepted: the slot is still cleared, only the caption is skipped.
    close_force_window(6, m ? m->mnuOutDeflection : nullptr, "처짐곡선 (&D)");
}

frmInfluence::frmInfluence() : ResultWindowBase("frmInfluence", "Varkel  영향선") {}
// Unlike the deflection window, slot 7 is set and cleared whatever AnalysisDone holds.
void frmInfluence::Form_Load() { Store.OpenWindows(7) = 1; }
void frmInfluence::Form_QueryUnload(int&, int) {
    Store.OpenWindows(7) = 0;
    Store.ActiveWindowName = "";
}

frmDBuckl::frmDBuckl() : ResultWindowBase("frmDBuckl", "Varkel 좌굴 형상") {}
void frmDBuckl::Form_Load() {
    if (Store.AnalysisType == 3) setWindowTitle("Varkel 진동 모드 ");
}
void frmDBuckl::Form_QueryUnload(int&, int) { Store.ActiveWindowName = ""; }
// Read from the Store at each call, whereas the title is chosen once on load.
std::string frmDBuckl::WindowName() const { return Store.AnalysisType == 3 ? "Dynamic" : "DBuckl"; }
std::string frmDBuckl::PrintStatusText() const {
    return Store.AnalysisType == 3 ? " 진동모드 인쇄" : " 좌굴형상도 인쇄";
}

frmBuckl::frmBuckl() {
    setObjectName("frmBuckl");
    setWindowTitle("Varkel 좌굴 해석 결과");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    Frame1 = new QGroupBox("좌굴 모드와 좌굴 하중", this);
    auto* inner = new QVBoxLayout(Frame1);
    Label1 = new QLabel(" 출력 가능한 좌굴 모드의 수 :", Frame1);
    Label3 = new QLabel("좌굴 모드", Frame1);
    Label4 = new QLabel("좌굴 하중 P-critical", Frame1);
    inner->addWidget(Label1);
    inner->addWidget(Label3);
    inner->addWidget(Label4);
    layout->addWidget(Frame1);
}

frmDispl2::frmDispl2() {
    setObjectName("frmDispl2");
    setWindowTitle("절점 변위(불연속)");
    setModal(true);
}
