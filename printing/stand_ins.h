// Thin page-setup and preview dialogs: their names, captions and modality.
// Each class moves to a file of its own when its full dialog is built.
#pragma once

#include <QDialog>

#include "platform/forms.h"

// Page setup of the input board.
class frmSetPrint : public forms::Form<QDialog> {
    Q_OBJECT
public:
    frmSetPrint();
};

// Preview of the input board.
class frmPreView : public forms::Form<QDialog> {
    Q_OBJECT
public:
    frmPreView();
};

// Page setup of the result window named by ActiveWindowName.
class frmSetPrintOut : public forms::Form<QDialog> {
    Q_OBJECT
public:
    frmSetPrintOut();
    void Form_Load() override;
};

// Preview of the result window named by ActiveWindowName.
class frmPreViewOut : public forms::Form<QDialog> {
    Q_OBJECT
public:
    frmPreViewOut();
    void Form_Load() override;
};
