// Preview of the result window named by ActiveWindowName.
#pragma once

#include <QDialog>

#include "platform/forms.h"

class frmPreViewOut : public forms::Form<QDialog> {
public:
    frmPreViewOut();
    void Form_Load() override;
};
