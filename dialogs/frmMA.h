// The material values of one member, and the renumbering of the materials
// that follows every change of a member's values.
#pragma once

#include <QDialog>

#include <array>

#include "platform/forms.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmMA : public forms::Form<QDialog> {
public:
    frmMA();
    void Form_Load() override;
    void cmdOK_Click();
    void cmdCancel_Click();

    QLabel* lbl_EA;
    QLabel* lbl_EI;
    QLabel* lbl_A;
    QLabel* lblWeight;
    QLineEdit* txtEA;
    QLineEdit* txtEI;
    QLineEdit* txtKind_A;
    QLineEdit* txtWeight;
    QLabel* lbWeightWarning;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    // The values the load showed: a box the user has not edited gives its
    // value back exactly.
    std::array<double, 4> loaded_{};
};

// Finds or appends the material whose four values equal the copies of
// MaterialElement and gives every member the highest row equal to its
// copies. False, after the capacity warning, when a new row was needed and
// the table is full; the member's copies then keep the values of its row.
bool ReindexMaterials();
