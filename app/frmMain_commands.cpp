// The Setup and Help commands and the printer setup.
#include "model/ModelStore.h"
#include "app/frmMain.h"
#include "app/frmPreference.h"
#include "app/frmSetGrp.h"
#include "app/frmSetupStructure.h"
#include "app/frmVklAbout.h"
#include "app/lifecycle.h"
#include "platform/common_dialogs.h"

void frmMain::mnuPrintSetup_Click() {
    // Page numbers, no selection, device and information context, copies in
    // the device settings, no print to file.
    common_dialogs::ShowPrinter(this, 1311494);
}

void frmMain::mnuFileSetUp_Click() {
    forms::load<frmPreference>()->show();
    SetStatusPanel(1, "지정된 기본값");
}

void frmMain::mnuSetupStructure_Click() {
    SetStatusPanel(1, "구조물 특성");
    ClearStatusPanels(2, 4);
    forms::load<frmSetupStructure>()->show();
}

void frmMain::mnuSetupGraphic_Click() {
    ClearStatusPanels(1, 4);
    // Closed by its close box, the dialog is still loaded: it opens afresh.
    forms::run_modal<frmSetGrp>();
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
