// The nonlinear options: tolerance and largest number of passes.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>
#include <string>

#include "platform/forms.h"

class frmAnalysis3_Nonlinear : public forms::Form<QDialog> {
    Q_OBJECT
public:
    frmAnalysis3_Nonlinear();
    void Form_Load() override;
    void cmdOk_Click();

    QGroupBox* fmNonlinar;
    QLabel* lbLimit;
    QLineEdit* txLimit;
    QLabel* Label1;
    QLineEdit* txIteration;
    QLabel* lbWarning;
    QPushButton* cmdOk;
};

// The option dialogs read their boxes as the program reads numbers; a text
// that is not one gets the number message and nothing.
std::optional<double> OptionNumber(const QLineEdit* box);
std::optional<int32_t> OptionWholeNumber(const QLineEdit* box);
