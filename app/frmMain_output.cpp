// The Output menu, which opens and closes the result windows, and Print and
// Preview, which act on the window last used.
#include <QAction>

#include "model/ModelStore.h"
#include "app/frmMain.h"
#include "app/lifecycle.h"
#include "platform/msgbox.h"
#include "platform/twips.h"
#include "viewers/result_windows.h"

namespace {

// One result window and its menu item. slot is the window's index in Store.OpenWindows, the "* "
// in openCaption marks the item while the window is open, and left and top are in twips, not
// pixels.
struct OutputToggle {
    int slot;
    const char* panel2;
    const char* openCaption;
    const char* closedCaption;
    int left;
    int top;
};

// Panels 1 to 4 as every Output command writes them; false (after the
// refusal) while no analysis has been run.
bool start_output_command(frmMain* m, const char* panel2, bool needsResults) {
    m->SetStatusPanel(1, "출력창");
    m->SetStatusPanel(2, panel2);
    m->ClearStatusPanels(3, 4);
    // The panels are already written here, so a refused command still shows its name in the status
    // bar.
    if (needsResults && Store.AnalysisDone == 0) {
        MsgBox("해석이 실행되지 않아 출력을 할 수 없읍니다.", 16, "Varkel");
        return false;
    }
    return true;
}

// Opens the window if its flag in Store.OpenWindows is not 1, else closes it. The flag decides,
// not whether the form exists, so code that closes a result window another way has to keep flag
// and caption in step. Window must be the form that belongs to t.slot.
template <typename Window>
void toggle(frmMain* m, QAction* item, const OutputToggle& t) {
    if (!start_output_command(m, t.panel2, true)) return;
    if (Store.OpenWindows(t.slot) == 1) {
        Store.OpenWindows(t.slot) = 0;
        item->setText(t.closedCaption);
        forms::unload<Window>();
    } else {
        Store.OpenWindows(t.slot) = 1;
        item->setText(t.openCaption);
        Window* w = forms::load<Window>();
        w->move(static_cast<int>(TwipsToPixels(t.left)), static_cast<int>(TwipsToPixels(t.top)));
        w->show();
    }
}

// Slots 3 to 6 must match the positions of the same forms in FlaggedWindows (frmMain_windows.cpp),
// by which minimising the main window hides them. The positions form a cascade, each window 350
// twips right of and 300 below the one before: 380, 730, 1080, 1430 across.
constexpr OutputToggle Axial{3, "축력도", "* 축력도 (&A)", "축력도 (&A)", 380, 1400};
constexpr OutputToggle Shear{4, "전단력도", "* 전단력도 (&S)", "전단력도 (&S)", 730, 1700};
constexpr OutputToggle Moment{5, "모멘트도", "* 모멘트도 (&M)", "모멘트도 (&M)", 1080, 2000};
constexpr OutputToggle Deflection{6, "처짐곡선", "* 처짐곡선 (&D)", "처짐곡선 (&D)", 1430, 2300};

}  // namespace

void frmMain::mnuOutAxial_Click() { toggle<frmAxial>(this, mnuOutAxial, Axial); }
void frmMain::mnuOutShear_Click() { toggle<frmShear>(this, mnuOutShear, Shear); }
void frmMain::mnuOutMoment_Click() { toggle<frmMoment>(this, mnuOutMoment, Moment); }
void frmMain::mnuOutDeflection_Click() { toggle<frmDeflection>(this, mnuOutDeflection, Deflection); }

void frmMain::mnuOutAll_Click() {
    // Each command called below repeats this check; testing first gives one refusal instead of
    // four when there are no results.
    if (!start_output_command(this, "모두보기", true)) return;
    mnuOutAxial->setText("축력도 (&X)");
    mnuOutShear->setText("전단력도 (&S)");
    mnuOutMoment->setText("모멘트도 (&M)");
    mnuOutDeflection->setText("처짐곡선 (&D)");
    mnuOutAxial_Click();
    mnuOutShear_Click();
    mnuOutMoment_Click();
    mnuOutDeflection_Click();
}

void frmMain::mnuOutBuckl_Click() {
    // With needsResults false the call only writes the panels and returns true, so its result is
    // not looked at.
    start_output_command(this, "좌굴형상", false);
    forms::run_modal<frmBuckl>();
}

void frmMain::mnuOutDynamic_Click() {
    // The vibration list borrows the buckling form, so it cannot be relabelled and run again while
    // that form is already running.
    if (forms::running<frmBuckl>()) return;
    start_output_command(this, "진동모드", false);
    frmBuckl* list = forms::load<frmBuckl>();
    list->setWindowTitle("Varkel 진동모드");
    list->Frame1->setTitle("진동 모드와 고유 진동수");
    list->Label1->setText("출력가능한 진동 모드의 수:");
    list->Label3->setText("진동 모드");
    list->Label4->setText("고유 진동수(Hz)");
    list->exec();
    // Unloaded after exec so that the buckling command, which uses the same form, does not find
    // the vibration labels on it.
    forms::unload<frmBuckl>();
}

void frmMain::mnuOutInflunce_Click() {
    start_output_command(this, "영향선", false);
    forms::load<frmInfluence>()->show();
}

namespace {

// The print or preview command of a result window, when it is loaded.
template <typename Window>
void run_on(bool print) {
    // find does not load anything: if the window is gone, the command does nothing.
    Window* w = forms::find<Window>();
    if (!w) return;
    if (print) w->mnuPrintStart_Click();
    else w->mnuPrintPreView_Click();
}

void print_or_preview(bool print) {
    // The active window is known by a short name, not its class name. "DBuckl" and "Dynamic" share
    // one form, the input board goes through its own functions, and a name not listed here is
    // ignored.
    const std::string& name = Store.ActiveWindowName;
    if (name == "Deflection") run_on<frmDeflection>(print);
    else if (name == "Axial") run_on<frmAxial>(print);
    else if (name == "Moment") run_on<frmMoment>(print);
    else if (name == "Shear") run_on<frmShear>(print);
    else if (name == "DBuckl" || name == "Dynamic") run_on<frmDBuckl>(print);
    else if (name == "Influence") run_on<frmInfluence>(print);
    else if (name == "Input") {
        if (print) BoardPrintStart();
        else BoardPrintPreView();
    }
}

}  // namespace

void frmMain::mnuPrintStart_Click() { print_or_preview(true); }
void frmMain::mnuPrintPreView_Click() { print_or_preview(false); }
