// Preview of the input board's print region at half or full size.
#pragma once

#include "printing/preview_frame.h"

class frmPreView : public printing::PreviewFrame {
public:
    frmPreView();

    void Form_Load() override;
    void picPrinter_DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
