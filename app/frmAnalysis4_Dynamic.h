// A note on what a vibration analysis needs.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "platform/forms.h"

class frmAnalysis4_Dynamic : public forms::Form<QDialog> {
    Q_OBJECT
public:
    frmAnalysis4_Dynamic();
    void cmdOk_Click();

    QLabel* Label1;
    QLabel* Label2;
    QPushButton* cmdOk;
};
