// Temperature change and fabrication error of a member: added from the
// board's member-load tool or the element information's Add, changed or
// removed through its Modify.
#pragma once

#include <QDialog>

#include "dialogs/dialog_common.h"
#include "platform/forms.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class frmNonMech : public forms::Form<QDialog> {
public:
    frmNonMech();
    void Form_Load() override;
    void ResetInputs();
    void FillFromRecord(int kind);
    void cmdOK_Click();
    void cmdCancel_Click();

    QGroupBox* fraKind;
    QCheckBox* chkTemper;
    QCheckBox* chkFabri;
    QGroupBox* fraTemper;
    QLineEdit* txtAlpha;
    QLineEdit* txtDT;
    QGroupBox* fraFabri;
    QLineEdit* txtDL;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    WrittenNumbers written;

private:
    bool modify_ = false;
    int kind_ = 0;  // in modify mode 8 temperature, 9 fabrication
    int record_ = 0;  // the row the dialog edits, LoopK when it loaded
};

// The board line of the member of the last temperature row RGB(255, 100, 0),
// of the last fabrication row RGB(0, 100, 250).
void ColourNewTemperatureElement();
void ColourNewFabricationElement();
