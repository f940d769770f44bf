// The analysis dialog: the choice of analysis, the result-file name and the
// run "해석 시작". Modeless; the input board's run command shows it.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <string>

#include "platform/forms.h"

class frmAnaType : public forms::Form<QDialog> {
    Q_OBJECT
public:
    frmAnaType();

    void Form_Load() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;

    void optNonLin_Click();
    void optInflu_Click();
    void optDynamic_Click();
    void txtOutName_Change();
    void cmdOutName_Click();
    void cmdCancel_Click();
    void cmdOK_Click();

    QGroupBox* Frame1;
    QRadioButton* optLin;
    QRadioButton* optNonLin;
    QRadioButton* optBuckl;
    QRadioButton* optInflu;
    QRadioButton* optDynamic;
    QLabel* lbOutName;
    QLineEdit* txtOutName;
    QPushButton* cmdOutName;
    QLabel* lbAnalysis_Influence;
    QLabel* lbWarning;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    int32_t chosen_analysis() const;
    // Sets the box; its change copies the text into OutputFileName.
    void show_out_name(const std::string& name);
    // The save prompts; false when the user cancels the run.
    bool offer_save(bool unnamed);
    void report_success();
};

// The input board's run command: loads the dialog and shows it modeless.
void ShowAnalysisDialog();
