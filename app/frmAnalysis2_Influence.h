// The influence-line request: the unit-load point and the force it shows.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/forms.h"

// Declares the dialog that takes one position in txtX and txtY and a choice of axial force, shear
// or moment from three radio buttons; Form_Load and cmdOk_Click are its two handlers.
class frmAnalysis2_Influence : public forms::Form<QDialog> {
    Q_OBJECT
public:
    frmAnalysis2_Influence();
    void Form_Load() override;
    void cmdOk_Click();

    QGroupBox* frmInfluence;
    QRadioButton* optAxial;
    QRadioButton* optShear;
    QRadioButton* optMoment;
    QGroupBox* fmXcoordinate;
    QLabel* Label2;
    QLineEdit* txtX;
    QLabel* Label3;
    QLineEdit* txtY;
    QLabel* lbWarning;
    QLabel* Label1;
    QPushButton* cmdOk;
};
