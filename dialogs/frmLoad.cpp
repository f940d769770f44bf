/*
 * Lets the user enter the X force, Y force and moment on one node and writes them to the joint
 * load list in Store. Outside ModeModify, OK appends a row at JointLoadCount + 1, whose Node must
 * already be filled in. In ModeModify the dialog starts from the node's present load, and OK adds,
 * changes or removes that row and then refreshes the node information. A tick enables its text box
 * and, for the forces, the choice of side. Refused input leaves the dialog open.
 */
#include "dialogs/frmLoad.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

#include "model/ModelStore.h"
#include "model/edit_modes.h"
#include "board/frmInp.h"
#include "board/load_symbols.h"
#include "board/removals.h"
#include "dialogs/dialog_common.h"
#include "dialogs/frmInfoNode.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"

namespace {

// The ticked components in the order X, Y, moment; nothing, after the
// number message, when a ticked text does not convert.
std::optional<std::array<double, 3>> read_ticked(const std::array<QCheckBox*, 3>& ticks,
                                                 const std::array<QLineEdit*, 3>& boxes) {
    // An unticked component stays 0 here, and its box is not converted at all.
    std::array<double, 3> v{};
    for (size_t k = 0; k < 3; ++k) {
        if (!ticks[k]->isChecked()) continue;
        const std::optional<double> x = BoxNumber(boxes[k]);
        if (!x) {
            ShowNumberMessage();
            return std::nullopt;
        }
        v[k] = *x;
    }
    return v;
}

}  // namespace

frmLoad::frmLoad() {
    setObjectName("frmLoad");
    setWindowTitle("Varkel  하중 정보");
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    fraDirection = new QGroupBox("방향", this);
    auto* dirs = new QVBoxLayout(fraDirection);
    chkXDir = new QCheckBox("X     방향", fraDirection);
    chkYDir = new QCheckBox("Y     방향", fraDirection);
    chkMnt = new QCheckBox("모멘트", fraDirection);
    for (QCheckBox* c : {chkXDir, chkYDir, chkMnt}) dirs->addWidget(c);
    grid->addWidget(fraDirection, 0, 0);

    fraValue = new QGroupBox("크기", this);
    auto* values = new QGridLayout(fraValue);
    auto box = [this, values](int row, const char* label) {
        values->addWidget(new QLabel(label, fraValue), row, 0);
        auto* b = new QLineEdit("0", fraValue);
        values->addWidget(b, row, 1);
        return b;
    };
    txtXDir = box(0, "X   방향");
    txtYDir = box(1, "Y   방향");
    txtMnt = box(2, "모멘트");
    grid->addWidget(fraValue, 0, 1);

    // Radio buttons exclude each other within one parent, so the two group boxes keep the X side
    // and the Y side as independent choices.
    fraLocaX = new QGroupBox("X 방향힘의 위치", this);
    auto* lx = new QVBoxLayout(fraLocaX);
    optLft = new QRadioButton("절점의 왼쪽", fraLocaX);
    optRgh = new QRadioButton("절점의 오른쪽", fraLocaX);
    lx->addWidget(optLft);
    lx->addWidget(optRgh);
    grid->addWidget(fraLocaX, 1, 0);
    fraLocaY = new QGroupBox("Y 방향힘의 위치", this);
    auto* ly = new QVBoxLayout(fraLocaY);
    optAbv = new QRadioButton("절점의 위쪽", fraLocaY);
    optBlw = new QRadioButton("절점의 아래쪽", fraLocaY);
    ly->addWidget(optAbv);
    ly->addWidget(optBlw);
    grid->addWidget(fraLocaY, 1, 1);

    QHBoxLayout* buttons = OkCancelRow(this, "확인 (&O)", "취소(&C)", cmdOK, cmdCancle);
    grid->addLayout(buttons, 2, 0, 1, 2);

    // clicked fires on user action but not on setChecked. Code that ticks a box itself must call
    // the matching handler, as ShowNodeJointLoad does.
    connect(chkXDir, &QCheckBox::clicked, this, [this] { chkXDir_Click(); });
    connect(chkYDir, &QCheckBox::clicked, this, [this] { chkYDir_Click(); });
    connect(chkMnt, &QCheckBox::clicked, this, [this] { chkMnt_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancle, &QPushButton::clicked, this, [this] { cmdCancle_Click(); });
    forms::FixedDialogFrame(this);
}

// Starts with zeros, disabled boxes and the left and upper sides, then lays the node's stored load
// over that in ModeModify. The last step blocks components that a discontinuity releases.
void frmLoad::Form_Load() {
    const bool nodeInfo = Store.EditMode == ModeModify;
    cmdOK->setText(nodeInfo ? "적용 (&A)" : "확인 (&O)");
    for (QLineEdit* b : {txtXDir, txtYDir, txtMnt}) {
        b->setText("0");
        b->setEnabled(false);
    }
    UpdateLoadSideOptions();
    optLft->setChecked(true);
    optAbv->setChecked(true);
    if (nodeInfo) ShowNodeJointLoad();

    const int next = Store.JointLoadCount + 1;
    // When adding, the node is read from the row after the last one. The bound check keeps a full
    // list from being indexed past its end; node is then 0.
    const int node = nodeInfo ? Store.CurrentNode : next <= Store.MaxJointLoads ? Store.JointLoads[next].Node : 0;
    for (int d = 1; d <= Store.DiscontinuityCount; ++d) {
        const DiscontinuityRecord& r = Store.Discontinuities[d];
        if (r.Node != node) continue;
        // A Release of 1 disables that tick. With releases 0, 0, 1 the two forces can be ticked
        // but the moment cannot. The first row found for the node decides.
        chkXDir->setEnabled(r.Release[0] != 1);
        chkYDir->setEnabled(r.Release[1] != 1);
        chkMnt->setEnabled(r.Release[2] != 1);
        break;
    }
}

void frmLoad::chkXDir_Click() {
    txtXDir->setEnabled(chkXDir->isChecked());
    // Putting the text back to "0" matters beyond the display: ApplyNodeJointLoad reads the boxes
    // and not the ticks, so unticking a component is what clears it there.
    if (!chkXDir->isChecked()) txtXDir->setText("0");
    UpdateLoadSideOptions();
}

void frmLoad::chkYDir_Click() {
    txtYDir->setEnabled(chkYDir->isChecked());
    if (!chkYDir->isChecked()) txtYDir->setText("0");
    UpdateLoadSideOptions();
}

void frmLoad::chkMnt_Click() {
    txtMnt->setEnabled(chkMnt->isChecked());
    if (!chkMnt->isChecked()) txtMnt->setText("0");
}

// Enables a pair of side buttons only while its force is ticked. Disabling does not change which
// button is checked, so store_sides can still read a choice.
void frmLoad::UpdateLoadSideOptions() {
    optLft->setEnabled(chkXDir->isChecked());
    optRgh->setEnabled(chkXDir->isChecked());
    optAbv->setEnabled(chkYDir->isChecked());
    optBlw->setEnabled(chkYDir->isChecked());
}

// Does nothing unless NodeHasJointLoad is 1, since CurrentJointLoad names a row of this node only
// then.
void frmLoad::ShowNodeJointLoad() {
    if (Store.NodeHasJointLoad != 1) return;
    const int k = Store.CurrentJointLoad;
    const JointLoadRecord& r = Store.JointLoads[k];
    const std::array<QCheckBox*, 3> ticks{chkXDir, chkYDir, chkMnt};
    const std::array<QLineEdit*, 3> boxes{txtXDir, txtYDir, txtMnt};
    for (size_t d = 0; d < 3; ++d) {
        ticks[d]->setChecked(r.Load[d] != 0);
        // setChecked does not emit clicked, so the handler is called by hand to enable the box or,
        // for a zero component, to put "0" in it.
        if (d == 0) chkXDir_Click();
        else if (d == 1) chkYDir_Click();
        else chkMnt_Click();
        if (r.Load[d] != 0) boxes[d]->setText(Q(GeneralNumber(r.Load[d])));
    }
    (r.Load[0] != 0 && Store.JointLoadSideX[k] != 0 ? optRgh : optLft)->setChecked(true);
    (r.Load[1] != 0 && Store.JointLoadSideY[k] != 0 ? optBlw : optAbv)->setChecked(true);
    UpdateLoadSideOptions();
}

// Writes 0 for left or above and 1 for right or below. ShowNodeJointLoad reads the same coding
// back, but for a zero force it shows the default side.
void frmLoad::store_sides(int n) {
    Store.JointLoadSideX[n] = optLft->isChecked() ? 0 : 1;
    Store.JointLoadSideY[n] = optAbv->isChecked() ? 0 : 1;
}

// Stores load n when one of its ticked components is given, counts it and
// draws it; false when the input was refused (the dialog stays open).
bool frmLoad::StoreJointLoad(int n) {
    // Conversion comes first, so a bad text returns before the row is touched. Unticked components
    // keep what the row holds, which is why both callers fill Load beforehand.
    const std::optional<std::array<double, 3>> v = read_ticked({chkXDir, chkYDir, chkMnt}, {txtXDir, txtYDir, txtMnt});
    if (!v) return false;
    JointLoadRecord& r = Store.JointLoads[n];
    for (size_t k = 0; k < 3; ++k)
        if ((k == 0 ? chkXDir : k == 1 ? chkYDir : chkMnt)->isChecked()) r.Load[k] = (*v)[k];
    // Absolute values keep opposite loads from cancelling: 5 and -5 give 10 and are accepted,
    // while a plain sum would give 0.
    if (std::abs(r.Load[0]) + std::abs(r.Load[1]) + std::abs(r.Load[2]) == 0) {
        ShowNumberMessage();
        return false;
    }
    // n must be JointLoadCount + 1, because it becomes the new count. The count rises only after
    // the checks, so refused input does not lengthen the list.
    Store.JointLoadCount = n;
    LoadJointLoadObjects(n);
    DrawJointLoads();
    return true;
}

void frmLoad::cmdOK_Click() {
    if (Store.EditMode == ModeModify) {
        if (!ApplyNodeJointLoad()) return;
        // Runs after the change so that the node's flags and current records are worked out from
        // the new list.
        ShowNodeInfo();
        Store.ModelDirty = VbTrue;
        forms::unload<frmLoad>();
        return;
    }
    if (ListFull(Store.JointLoadCount, Store.MaxJointLoads, "절점하중")) return;
    const int n = Store.JointLoadCount + 1;
    JointLoadRecord& r = Store.JointLoads[n];
    // Clears the row because StoreJointLoad writes only the ticked components; leftover values
    // would otherwise join the new load. Node is left as it stands.
    r.Load[0] = r.Load[1] = r.Load[2] = 0;
    store_sides(n);
    if (!StoreJointLoad(n)) return;
    Store.ModelDirty = VbTrue;
    forms::unload<frmLoad>();
}

// False when the input was refused (the dialog stays open).
bool frmLoad::ApplyNodeJointLoad() {
    // Chooses between adding, removing and changing from NodeHasJointLoad and whether a value is
    // non-zero. With no load before and none given, it changes nothing and returns true. All three
    // boxes are converted before the first write.
    std::array<double, 3> v{};
    const std::array<QLineEdit*, 3> boxes{txtXDir, txtYDir, txtMnt};
    for (size_t k = 0; k < 3; ++k) {
        const std::optional<double> x = BoxNumber(boxes[k]);
        if (!x) {
            ShowNumberMessage();
            return false;
        }
        v[k] = *x;
    }
    const bool given = v[0] != 0 || v[1] != 0 || v[2] != 0;
    const int k = Store.CurrentJointLoad;
    if (Store.NodeHasJointLoad == 0 && given) {
        if (ListFull(Store.JointLoadCount, Store.MaxJointLoads, "절점하중")) return false;
        // For a node without a load, CurrentJointLoad is count + 1, the row StoreJointLoad needs
        // to append.
        JointLoadRecord& r = Store.JointLoads[k];
        r.Node = Store.CurrentNode;
        for (size_t d = 0; d < 3; ++d) r.Load[d] = v[d];
        store_sides(k);
        Store.JointLoadState = 1;
        return StoreJointLoad(k);
    } else if (Store.NodeHasJointLoad == 1 && !given) {
        // The state is set before RemoveJointLoad runs and put back to 0 once it returns.
        Store.JointLoadState = 11;
        RemoveJointLoad();
        Store.JointLoadState = 0;
    } else if (Store.NodeHasJointLoad == 1) {
        store_sides(k);
        JointLoadRecord& r = Store.JointLoads[k];
        r.Node = Store.CurrentNode;
        for (size_t d = 0; d < 3; ++d) r.Load[d] = v[d];
        Store.JointLoadState = 10;
        DrawJointLoads();
    }
    return true;
}

void frmLoad::cmdCancle_Click() {
    // Takes the node out of the unused row after the last, so a cancelled entry leaves none there.
    // With 4 loads and room for 5, row 5 is cleared; with 5 loads, row 6 is beyond the limit and
    // is not touched.
    if (Store.JointLoadCount + 1 <= Store.MaxJointLoads) Store.JointLoads[Store.JointLoadCount + 1].Node = 0;
    forms::unload<frmLoad>();
}
