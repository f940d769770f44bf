// The capacity dialog: the ten model capacities. The arrays are sized once
// at start-up, so new capacities go to the settings file and the program
// ends; the next start uses them.
#pragma once

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>

#include "platform/forms.h"

class frmPreference : public forms::Form<QDialog> {
public:
    frmPreference();
    void Form_Load() override;
    void cmdClose_Click();
    void cmdCancel_Click();

    QTabWidget* SSTab1;
    QLineEdit *txtMaxNode, *txtMaxElement, *txtMaxDiscontinuity, *txtMaxMaterial;
    QLineEdit *txtMaxSupport, *txtMaxSpring;
    QLineEdit *txtMaxJointLoad, *txtMaxElementLoad, *txtMaxFabrication, *txtMaxTemperature;
    QPushButton *cmdClose, *cmdCancel;
};
