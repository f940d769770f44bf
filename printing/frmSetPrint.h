// Page setup of the input board; its OK prints the board's print region.
#pragma once

#include "printing/page_setup.h"

class frmSetPrint : public printing::PageSetupBase {
public:
    frmSetPrint();
    void Form_Load() override;
    void cmdOK_Click() override;
    void picPaper_DblClick() override;
};
