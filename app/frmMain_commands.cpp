// The Setup and Help commands and the printer setup.
#include "model/ModelStore.h"
#include "app/frmMain.h"
#include "app/frmVklAbout.h"
#include "app/lifecycle.h"
#include "platform/common_dialogs.h"

namespace {

// The settings dialogs, by name: shown when they are part of the program.
void show_named(const std::string& name, bool modal) {
    QWidget* w = FindNamedForm(name);
    if (!w) return;
    if (auto* dialog = qobject_cast<QDialog*>(w); dialog && modal) dialog->exec();
    else w->show();
}

}  // namespace

void frmMain::mnuPrintSetup_Click() {
    // Page numbers, no selection, device and information context, copies in
    // the device settings, no print to file.
    common_dialogs::ShowPrinter(this, 1311494);
}

void frmMain::mnuFileSetUp_Click() {
    show_named("frmPreference", false);
    SetStatusPanel(1, "지정된 기본값");
}

void frmMain::mnuSetupStructure_Click() {
    SetStatusPanel(1, "구조물 특성");
    ClearStatusPanels(2, 4);
    show_named("frmSetupStructure", false);
}

void frmMain::mnuSetupGraphic_Click() {
    ClearStatusPanels(1, 4);
    show_named("frmSetGrp", true);
}

void frmMain::mnuHelpAbout_Click() {
    SetStatusPanel(1, "프로그램에 대하여");
    ClearStatusPanels(2, 4);
    forms::load<frmVklAbout>()->show();
}

void frmMain::mnuHelpGuide_Click() { SetStatusPanel(1, "프로그램 사용에 대하여"); }

void frmMain::mnuHelp_Click() {
    SetStatusPanel(1, "도움말");
    ClearStatusPanels(2, 4);
}
