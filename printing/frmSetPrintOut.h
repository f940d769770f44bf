// Page setup of the result window named by ActiveWindowName; its OK prints
// the window's whole picture.
#pragma once

#include "printing/page_setup.h"
#include "printing/result_window.h"

class frmSetPrintOut : public printing::PageSetupBase {
public:
    frmSetPrintOut();
    void Form_Load() override;
    void cmdOK_Click() override;
    void picPaper_DblClick() override;

    // One for each force window, each reading its own.
    void PrintForceDiagram(printing::ResultKind window);
    void PrintDeflection();
    void PrintModeShape();
    void PrintInfluenceLine();
};
