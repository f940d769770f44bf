// The structure dialog: the kind of every member (beam, truss or frame), the
// stiffness and weight of material 1 for every member, and a solver choice
// that is kept nowhere.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "platform/forms.h"

class frmSetupStructure : public forms::Form<QDialog> {
public:
    frmSetupStructure();
    void Form_Load() override;
    void cmdElementTypeOK_Click();
    void cmdElementTypeCancel_Click();
    void cmdMaterialWeightOk_Click();
    void cmdMaterialWeightCancel_Click();
    void cmdSolverOk_Click();
    void cmdSolverCancel_Click();

    QTabWidget* SSTab1;
    QRadioButton *optKindBeam, *optKindTruss, *optKindFrame;
    QPushButton *cmdElementTypeOK, *cmdElementTypeCancel;
    QLabel *lblKind_EA, *lblKind_EI, *lblKind_A, *lblWeight, *lbWeightWarning;
    QLineEdit *txtKind_EA, *txtKind_EI, *txtKind_A, *txtWeight;
    QPushButton *cmdMaterialWeightOk, *cmdMaterialWeightCancel;
    QRadioButton *optFullMatrix, *optBandSolver;
    QPushButton *cmdSolverOk, *cmdSolverCancel;

private:
    // Member 1's type as the selected kind and the Output items that fit it.
    void show_kind(int kind);
    double shown_[4] = {1, 1, 1, 1};  // EA, EI, area, weight as the boxes show them
};
