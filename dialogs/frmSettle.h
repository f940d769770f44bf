// The settlement of one supported node: added from the board, or shown and
// changed from the node information.
#pragma once

#include <QDialog>

#include "platform/forms.h"

class QLineEdit;
class QPushButton;

class frmSettle : public forms::Form<QDialog> {
public:
    frmSettle();
    void Form_Load() override;
    void ResetInputs();
    void FindNodeSettlement();
    void ShowSettlementValues();
    void cmdOK_Click();
    void cmdCancel_Click();

    QLineEdit* txtXDir;
    QLineEdit* txtYdir;
    QLineEdit* txtRotate;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

// The board's preparation before it shows the dialog: the three boxes "0",
// the dialog loaded first when it is not.
void ResetInputs();

// Support k and the X and Y springs at its node in the settlement colour.
void ColorSettledSupport(int k);
