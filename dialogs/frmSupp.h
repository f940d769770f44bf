// The support and spring of one node: added from the board, or shown and
// changed from the node information.
#pragma once

#include <QDialog>

#include <array>
#include <optional>

#include "platform/forms.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmSupp : public forms::Form<QDialog> {
public:
    frmSupp();
    void Form_Load() override;

    void chkXdirection_Click() { ApplyRestraintInterlock(); }
    void chkYdirection_Click() { ApplyRestraintInterlock(); }
    void chkRotation_Click() { ApplyRestraintInterlock(); }
    void chkXS_Click() { UpdateSpringBoxes(); }
    void chkYS_Click() { UpdateSpringBoxes(); }
    void chkMS_Click() { UpdateSpringBoxes(); }
    void txtXS_Change();
    void txtYS_Change();
    void txtMS_Change();
    void cmdOK_Click();
    void cmdCancle_Click();

    void ApplyRestraintInterlock();
    void UpdateSpringBoxes();
    void UpdateSpringSideOptions();
    void ShowNodeSupport();
    void AddSupportGraphics();
    void AddSpringGraphics();
    void ApplyNodeSupport();

    QGroupBox* fraCondition;
    QCheckBox *chkXdirection, *chkYdirection, *chkRotation;
    QGroupBox* fraDir;
    QRadioButton *optDN, *optUP, *optLft, *optRgh;
    QGroupBox* Frame1;
    QCheckBox *chkXS, *chkYS, *chkMS;
    QGroupBox* Frame2;
    QLineEdit *txtXS, *txtYS, *txtMS;
    QGroupBox *Frame3, *Frame4, *Frame5;
    QRadioButton *optSlft, *optSrgh;
    QRadioButton *optSup, *optSDn;
    QRadioButton *optRsUp, *optRsDn, *optRsLft, *optRsRgh;
    QPushButton* cmdOK;
    QPushButton* cmdCancle;

private:
    void check_stiffness_text(QLineEdit* box);
    // The constants of the ticked spring boxes (0 for the others); nothing,
    // after the number message, when a ticked box does not convert.
    std::optional<std::array<double, 3>> read_constants();
    bool any_restraint() const;
    void store_restraints(int k);
    void store_spring(int j, const std::array<double, 3>& c);

    std::array<double, 3> constants_{};
};
