#pragma once

#include <QDialog>
#include <QLabel>

#include "platform/forms.h"

// The structure kind and the counts of the model's items, as they were when
// the window opened.
class frmInformation : public forms::Form<QDialog> {
    Q_OBJECT
public:
    frmInformation();
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

    QLabel* lblType;
    QLabel* lblNode;
    QLabel* lblElem;
    QLabel* lblSupp;
    QLabel* lblSpring;
    QLabel* lblJointload;
    QLabel* lblSettle;
    QLabel* lblElemLoad;
    QLabel* lblTemp;
    QLabel* lblFabri;
};
