// The node-displacement dialog of the deflection window: the displacements
// of the picked marker's record, at a released node those of every member
// end in turn, and the reactions of the node's support.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "platform/forms.h"

class frmDispl2 : public forms::Form<QDialog> {
public:
    frmDispl2();

    void Form_Load() override;
    void hsbNElem_Change();
    void cmdOK_Click();

    QGroupBox* frmDispl = nullptr;
    QLabel* lblHDispl = nullptr;
    QLabel* lblVDispl = nullptr;
    QLabel* lblRDispl = nullptr;
    QLabel* lblElNumber = nullptr;
    QScrollBar* hsbNElem = nullptr;
    QGroupBox* frmReact = nullptr;
    QLabel* lblHReact = nullptr;
    QLabel* lblVReact = nullptr;
    QLabel* lblRReact = nullptr;
    QPushButton* cmdOK = nullptr;

    // The record of Nodes shown with the member bar at 1.
    int FirstSlot = 0;

private:
    void show_record(int slot);
    int discontinuity() const;
};
