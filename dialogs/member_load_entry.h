// The first two steps of a member load: its category and, for a mechanical
// load, its type, which opens the value dialog of that type.
#pragma once

#include <QDialog>

#include "platform/forms.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmSELoad : public forms::Form<QDialog> {
public:
    frmSELoad();
    void cmdOK_Click();
    void cmdCancel_Click();

    QGroupBox* fraSelect;
    QRadioButton* optMecha;
    QRadioButton* optNonMecha;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;
};

class frmTypeElLd : public forms::Form<QDialog> {
public:
    frmTypeElLd();
    void cmdOK_Click();
    void CmdCancel_Click();

    QGroupBox* Frame1;
    QRadioButton* optConY;
    QRadioButton* optConX;
    QRadioButton* optCenCon;
    QRadioButton* optDisY;
    QRadioButton* optDisX;
    QRadioButton* optDist;
    QRadioButton* optMnt;
    QPushButton* cmdOK;
    QPushButton* CmdCancel;
};


// A dialog of the chain gives up its modality and stays on screen while the
// next one runs modally.
void StayOnScreenWithoutModality(QDialog* dialog);
