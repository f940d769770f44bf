// The discontinuity of one node: which directions the members meeting there
// are released in. Added from the board, or shown and changed from the node
// information.
#pragma once

#include <QDialog>

#include <array>
#include <vector>

#include "platform/forms.h"

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace varkel {
struct DiscontinuityRecord;
}
using varkel::DiscontinuityRecord;

class frmDisc : public forms::Form<QDialog> {
public:
    frmDisc();
    void Form_Load() override;
    void ShowNodeDiscontinuity();
    void CheckInclinedMembers();
    void cmdOK_Click();
    void cmdCancel_Click();
    void AddDiscontinuity();
    void CheckReleaseConflicts();

    QGroupBox* Frame1;
    QCheckBox *chkXdir, *chkYdir, *chkRDir;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

    // Members with an end at the node (one entry per end, in member order).
    std::vector<int> DiscontinuityMembers;
    int DiscontinuityMemberCount = 0;
    int DiscontinuityRecordIndex = 0;
    // The node's joint load before any question.
    std::array<double, 3> SavedJointLoad{};
    // 0 kept, 1 cancelled, 2 refused, 3 kept and a load component deleted.
    int DiscontinuityChoice = 0;

private:
    int node_() const;
    int joint_load_at(int node) const;
    void restore_joint_load(int node);
    void redraw_all_joint_loads();
    void ticks_into(DiscontinuityRecord& r) const;
};
