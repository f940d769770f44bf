// The deflection-ratio dialog: the current ratio and a new one.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms.h"

// Passes its result through Store.DeflectionRatio, not through a return value: OK writes it,
// Cancel leaves it alone, so the caller simply rereads the store.
class frmDeflRatio : public forms::Form<QDialog> {
public:
    frmDeflRatio();

    void Form_Load() override;
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* lblOldRatio = nullptr;
    QLineEdit* txtOldRatio = nullptr;
    QLabel* lblNewRatio = nullptr;
    QLineEdit* txtNewRatio = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};
