// The program's windows as the main window sees them: by class name, so that
// the main window does not depend on how each window is built.
#include <QAction>
#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>
#include <vector>

#include "model/ModelStore.h"
#include "model/program_port.h"
#include "app/analysis_run.h"
#include "app/frmMain.h"
#include "app/frmAnaType.h"
#include "app/lifecycle.h"
#include "platform/qt_platform.h"

namespace {

// Returned by reference, so SetEndProgramHandler and EndProgram work on the same function object.
// Being a local static, it is built on first use and does not depend on the order in which globals
// are initialised.
std::function<void()>& end_handler() {
    static std::function<void()> h;
    return h;
}

// Indexed by the slot number of Store.OpenWindows, 1 to 7. Slot 0 is a null filler and must not be
// looked up: building a std::string from it is undefined.
const char* const FlaggedWindows[8] = {
    nullptr, "frmInp", "frmAnaType", "frmAxial", "frmShear", "frmMoment", "frmDeflection", "frmInfluence",
};

// className is that of the object's own class, so a form matches without an object name being set;
// the object name is the second chance.
bool named(QWidget* w, const std::string& name) {
    return w->metaObject()->className() == name || S(w->objectName()) == name;
}

}  // namespace

QWidget* FindNamedForm(const std::string& name) {
    // An entry can outlive its form, hence the null test before the name is compared.
    for (auto& [type, form] : forms::registry())
        if (form && named(form.data(), name)) return form.data();
    return nullptr;
}

// Also returns true when no such form is loaded or the widget has no form handlers, as there is
// nothing to unload. Otherwise the result is that of unload_form.
bool UnloadNamedForm(const std::string& name) {
    QWidget* w = FindNamedForm(name);
    if (!w) return true;
    auto* handlers = dynamic_cast<forms::FormHandlers*>(w);
    if (!handlers) return true;
    return forms::unload_form(w, handlers, forms::vbFormCode);
}

void UnloadProgramWindows() {
    static const char* const order[] = {
        "frmAnaType",     "frmAxial",          "frmBuckl",     "frmDBuckl",
        "frmDeflection",  "frmDisc",           "frmDispl2",    "frmElemInfo",
        "frmAnalysis2_Influence", "frmAnalysis3_Nonlinear", "frmInp", "frmPreference",
        "frmVklAbout",    "frmSetupStructure", "frmInfluence", "frmInfoNode",
        "frmSupp",        "frmLoad",           "frmMA",        "frmSetGrp",
        "frmMoment",      "frmNonMech",        "frmSELoad",    "frmSettle",
        "frmShear",       "frmTypeElLd",
    };
    // Adding or dropping a name stops the build until this count is changed as well.
    static_assert(sizeof order / sizeof order[0] == 26);
    for (const char* name : order) UnloadNamedForm(name);
}

// k is not checked and must be 1 to 7, the range Form_Resize loops over.
void HideFlaggedWindow(int k) {
    if (QWidget* w = FindNamedForm(FlaggedWindows[k])) w->hide();
}

void ShowFlaggedWindow(int k) {
    if (QWidget* w = FindNamedForm(FlaggedWindows[k])) {
        // Clears only the minimised and maximised bits, so the window comes back at its normal
        // size and keeps its other state bits.
        w->setWindowState(w->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        w->show();
    }
}

// Slots 3 to 6 have a menu item to recaption; slot 7, the influence window, is only unloaded, and
// other slots are left alone. For k = 5 the moment item gets the caption and frmMoment is
// unloaded. An empty caption leaves the menu text as it is.
void CloseResultWindow(int k, const std::string& caption) {
    frmMain* m = forms::find<frmMain>();
    if (m && !caption.empty()) {
        QAction* items[8] = {nullptr, nullptr, nullptr, m->mnuOutAxial, m->mnuOutShear,
                             m->mnuOutMoment, m->mnuOutDeflection, nullptr};
        if (k >= 3 && k <= 6) items[k]->setText(Q(caption));
    }
    if (k >= 3 && k <= 7) UnloadNamedForm(FlaggedWindows[k]);
}

void CloseResultWindows() {
    for (const char* name : {"frmDBuckl", "frmAxial", "frmShear", "frmMoment", "frmDeflection", "frmInfluence"})
        UnloadNamedForm(name);
}

// Gives the model side its way to the windows without depending on them. The callbacks that need
// the main window look it up at each call instead of capturing it, so they may be installed before
// it exists; without it they do nothing, and statusPanel returns an empty string.
void FillProgramPort() {
    Port.setStatusPanel = [](int panel, const std::string& text) {
        if (frmMain* m = forms::find<frmMain>()) m->SetStatusPanel(panel, Q(text));
    };
    Port.statusPanel = [](int panel) {
        frmMain* m = forms::find<frmMain>();
        return m ? S(m->StatusPanel(panel)) : std::string();
    };
    Port.setMenuCaption = [](const std::string& item, const std::string& caption) {
        frmMain* m = forms::find<frmMain>();
        // The item is found by its object name, so each menu action reached this way needs one
        // equal to the string passed in.
        if (QAction* action = m ? m->findChild<QAction*>(Q(item)) : nullptr) action->setText(Q(caption));
    };
    Port.setMenuEnabled = [](const std::string& item, bool enabled) {
        frmMain* m = forms::find<frmMain>();
        if (QAction* action = m ? m->findChild<QAction*>(Q(item)) : nullptr) action->setEnabled(enabled);
    };
    Port.showAnalysisDialog = [] { ShowAnalysisDialog(); };
    Port.closeResultWindows = [] { CloseResultWindows(); };
    Port.closeResultWindow = [](int k, const std::string& caption) { CloseResultWindow(k, caption); };
    Port.analysisInputsChanged = [] { OutdateResults(Store); };
    Port.restoreBoardIfMinimised = [] {
        QWidget* board = FindNamedForm("frmInp");
        // A hidden board stays hidden; only one that is shown but minimised is restored.
        if (board && board->isVisible() && board->isMinimized()) board->showNormal();
    };
    Port.saveModel = [] {
        // The bool from the save command is dropped here, so the caller does not learn whether the
        // file was written.
        if (frmMain* m = forms::find<frmMain>()) m->mnuFileSave_Click();
    };
    Port.saveModelAs = [] {
        if (frmMain* m = forms::find<frmMain>()) m->mnuFileSaveAs_Click();
    };
}

void SetEndProgramHandler(std::function<void()> handler) { end_handler() = std::move(handler); }

void EndProgram() {
    // An installed handler replaces the whole ending: no window is hidden and quit is not called
    // here. Setting an empty function brings the normal ending back.
    if (end_handler()) {
        end_handler()();
        return;
    }
    // The command that ends the program belongs to a window about to go: the
    // windows are hidden now and destroyed as the event loop ends (Main
    // connects that), after the command has returned.
    for (auto& [type, form] : forms::registry())
        if (form) form->hide();
    QCoreApplication::quit();
}
