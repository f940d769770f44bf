// The joint load of one node: added from the board, or shown and changed
// from the node information.
#pragma once

#include <QDialog>

#include <array>

#include "platform/forms.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmLoad : public forms::Form<QDialog> {
public:
    frmLoad();
    void Form_Load() override;

    void chkXDir_Click();
    void chkYDir_Click();
    void chkMnt_Click();
    void UpdateLoadSideOptions();
    void ShowNodeJointLoad();
    bool StoreJointLoad(int n);
    bool ApplyNodeJointLoad();
    void cmdOK_Click();
    void cmdCancle_Click();

    QGroupBox* fraDirection;
    QCheckBox *chkXDir, *chkYDir, *chkMnt;
    QGroupBox* fraValue;
    QLineEdit *txtXDir, *txtYDir, *txtMnt;
    QGroupBox* fraLocaX;
    QRadioButton *optLft, *optRgh;
    QGroupBox* fraLocaY;
    QRadioButton *optAbv, *optBlw;
    QPushButton* cmdOK;
    QPushButton* cmdCancle;

private:
    void store_sides(int n);
};
