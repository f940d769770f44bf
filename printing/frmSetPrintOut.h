// Page setup of the result window named by ActiveWindowName.
#pragma once

#include <QDialog>

#include "platform/forms.h"

class frmSetPrintOut : public forms::Form<QDialog> {
public:
    frmSetPrintOut();
    void Form_Load() override;
};
