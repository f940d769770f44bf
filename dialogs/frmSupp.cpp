/*
 * Builds the dialog that gives one node its restraints and elastic springs, and writes them into
 * the lists in Store. Form_Load either resets the form for an addition or, in ModeModify, fills it
 * from the records of the current node. Each tick runs the interlock that decides which springs,
 * boxes and drawing sides stay available. OK first turns the ticked boxes into constants_, then
 * appends new records or passes to ApplyNodeSupport, which adds, changes or removes the existing
 * ones. The NodeHas... flags and Current... indices in Store must be up to date before the form is
 * loaded in ModeModify.
 */
#include "dialogs/frmSupp.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "model/ModelStore.h"
#include "model/edit_modes.h"
#include "board/removals.h"
#include "dialogs/dialog_common.h"
#include "dialogs/frmInfoNode.h"
#include "platform/msgbox.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"
#include "symbols/symbols.h"

namespace {

// Looks the restraint combination up in a table indexed by three 0/1 flags; any other value would
// read outside it. X alone gives kinds[1][0][0] = 1, Y with rotation gives kinds[0][1][1] = 4, and
// all three give 7.
int kind_of(int x, int y, int r) {
    static const int kinds[2][2][2] = {{{0, 3}, {2, 4}}, {{1, 5}, {6, 7}}};
    return kinds[x][y][r];
}

// Hands the new box's layout back through the reference. The constructor reuses one variable for
// all groups, so the add calls of a group must come before the next call of group.
QGroupBox* group(QWidget* parent, const char* caption, QLayout*& layout, bool vertical = true) {
    auto* g = new QGroupBox(caption, parent);
    layout = vertical ? static_cast<QLayout*>(new QVBoxLayout(g)) : static_cast<QLayout*>(new QHBoxLayout(g));
    return g;
}

// Adding to the group's layout makes the box the button's parent. Qt keeps radio buttons of one
// parent mutually exclusive, so each group holds its own independent choice.
template <typename B>
B* add(QLayout* layout, QWidget* parent, const char* caption) {
    auto* b = new B(caption, parent);
    layout->addWidget(b);
    return b;
}

}  // namespace

frmSupp::frmSupp() {
    setObjectName("frmSupp");
    setWindowTitle("Varkel 지점 정보");
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    QLayout* l = nullptr;

    fraCondition = group(this, "지점 조건", l);
    chkXdirection = add<QCheckBox>(l, fraCondition, "수평 방향 구속");
    chkYdirection = add<QCheckBox>(l, fraCondition, "수직 방향 구속");
    chkRotation = add<QCheckBox>(l, fraCondition, "회전 방향 구속");
    grid->addWidget(fraCondition, 0, 0);

    fraDir = group(this, "지점을 그릴 위치", l);
    optDN = add<QRadioButton>(l, fraDir, "아래쪽");
    optUP = add<QRadioButton>(l, fraDir, "위쪽");
    optLft = add<QRadioButton>(l, fraDir, "좌측");
    optRgh = add<QRadioButton>(l, fraDir, "우측");
    grid->addWidget(fraDir, 0, 1);

    Frame1 = group(this, "탄성 지지 여부", l);
    chkXS = add<QCheckBox>(l, Frame1, "수평 방항 탄성 지지");
    chkYS = add<QCheckBox>(l, Frame1, "수직 방항 탄성 지지");
    chkMS = add<QCheckBox>(l, Frame1, "회전 방항 탄성 지지");
    grid->addWidget(Frame1, 1, 0);

    Frame2 = new QGroupBox("탄성 지지 계수", this);
    auto* constants = new QGridLayout(Frame2);
    auto box = [this, constants](int row, const char* label) {
        constants->addWidget(new QLabel(label, Frame2), row, 0);
        auto* b = new QLineEdit("0", Frame2);
        constants->addWidget(b, row, 1);
        return b;
    };
    txtXS = box(0, "수평");
    txtYS = box(1, "수직");
    txtMS = box(2, "회전");
    grid->addWidget(Frame2, 1, 1);

    Frame3 = group(this, "스프링을 그릴 위치(수평)", l, false);
    optSlft = add<QRadioButton>(l, Frame3, "좌측");
    optSrgh = add<QRadioButton>(l, Frame3, "우측");
    grid->addWidget(Frame3, 2, 0);
    Frame4 = group(this, "스프링을 그릴 위치(수직)", l, false);
    optSup = add<QRadioButton>(l, Frame4, "위쪽");
    optSDn = add<QRadioButton>(l, Frame4, "아래쪽");
    grid->addWidget(Frame4, 2, 1);
    Frame5 = group(this, "스프링을 그릴 위치(회전)", l, false);
    optRsUp = add<QRadioButton>(l, Frame5, "위쪽");
    optRsDn = add<QRadioButton>(l, Frame5, "아래쪽");
    optRsLft = add<QRadioButton>(l, Frame5, "좌측");
    optRsRgh = add<QRadioButton>(l, Frame5, "우측");
    grid->addWidget(Frame5, 3, 0, 1, 2);

    QHBoxLayout* buttons = OkCancelRow(this, "확인 (&O)", "취소", cmdOK, cmdCancle);
    grid->addLayout(buttons, 4, 0, 1, 2);

    // clicked follows the user's action, not setChecked, so code that sets a tick must run the
    // handler itself, as ShowNodeSupport does. textChanged, by contrast, also follows setText when
    // the text differs.
    connect(chkXdirection, &QCheckBox::clicked, this, [this] { chkXdirection_Click(); });
    connect(chkYdirection, &QCheckBox::clicked, this, [this] { chkYdirection_Click(); });
    connect(chkRotation, &QCheckBox::clicked, this, [this] { chkRotation_Click(); });
    connect(chkXS, &QCheckBox::clicked, this, [this] { chkXS_Click(); });
    connect(chkYS, &QCheckBox::clicked, this, [this] { chkYS_Click(); });
    connect(chkMS, &QCheckBox::clicked, this, [this] { chkMS_Click(); });
    connect(txtXS, &QLineEdit::textChanged, this, [this] { txtXS_Change(); });
    connect(txtYS, &QLineEdit::textChanged, this, [this] { txtYS_Change(); });
    connect(txtMS, &QLineEdit::textChanged, this, [this] { txtMS_Change(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancle, &QPushButton::clicked, this, [this] { cmdCancle_Click(); });
    forms::FixedDialogFrame(this);
}

void frmSupp::Form_Load() {
    const bool nodeInfo = Store.EditMode == ModeModify;
    cmdOK->setText(nodeInfo ? "적용 (&A)" : "확인 (&O)");
    txtXS->setText("0");
    txtYS->setText("0");
    txtMS->setText("0");
    if (nodeInfo) {
        ShowNodeSupport();
        return;
    }
    // No restraint or spring is ticked in a fresh form, so no drawing side can be chosen yet. The
    // defaults checked below still count while disabled: they are what shows once a tick enables
    // their group.
    for (QRadioButton* o : {optDN, optUP, optLft, optRgh, optSlft, optSrgh, optSup, optSDn, optRsUp, optRsDn,
                            optRsLft, optRsRgh})
        o->setEnabled(false);
    optDN->setChecked(true);
    optSlft->setChecked(true);
    optSDn->setChecked(true);
    optRsDn->setChecked(true);
}

// A direction is either fixed or sprung, never both: fixing it unticks and disables its spring.
// The combination then decides the sides on which the support may be drawn and selects a default,
// replacing the earlier choice. X alone allows left and right with left selected; Y alone allows
// up and down with down selected; X with rotation allows all four and selects left; the remaining
// combinations allow all four and select down.
void frmSupp::ApplyRestraintInterlock() {
    const int x = Tick(chkXdirection), y = Tick(chkYdirection), r = Tick(chkRotation);
    const std::array<std::pair<int, QCheckBox*>, 3> springs{{{x, chkXS}, {y, chkYS}, {r, chkMS}}};
    for (const auto& [fixed, spring] : springs) {
        if (fixed) spring->setChecked(false);
        spring->setEnabled(!fixed);
    }
    bool upDown = true, leftRight = true;
    QRadioButton* selected = optDN;
    // Without a restraint there is no symbol to place: all four sides are disabled, and the
    // checked one is left as it is.
    if (x == 0 && y == 0 && r == 0) {
        upDown = leftRight = false;
        selected = nullptr;
    } else if (x == 1 && y == 0 && r == 0) {
        upDown = false;
        selected = optLft;
    } else if (x == 0 && y == 1 && r == 0) {
        leftRight = false;
    } else if (x == 1 && y == 0 && r == 1) {
        selected = optLft;
    }
    optUP->setEnabled(upDown);
    optDN->setEnabled(upDown);
    optLft->setEnabled(leftRight);
    optRgh->setEnabled(leftRight);
    if (selected) selected->setChecked(true);
    // Must follow the loop above, because the boxes and spring sides are enabled from the ticks it
    // may just have cleared.
    UpdateSpringBoxes();
}

// Only enables or disables: the text of a box stays when its tick goes, and read_constants ignores
// it.
void frmSupp::UpdateSpringBoxes() {
    txtXS->setEnabled(chkXS->isEnabled() && chkXS->isChecked());
    txtYS->setEnabled(chkYS->isEnabled() && chkYS->isChecked());
    txtMS->setEnabled(chkMS->isEnabled() && chkMS->isChecked());
    UpdateSpringSideOptions();
}

void frmSupp::UpdateSpringSideOptions() {
    for (QRadioButton* o : {optSlft, optSrgh}) o->setEnabled(chkXS->isChecked());
    for (QRadioButton* o : {optSup, optSDn}) o->setEnabled(chkYS->isChecked());
    for (QRadioButton* o : {optRsUp, optRsDn, optRsLft, optRsRgh}) o->setEnabled(chkMS->isChecked());
}

// Runs at each change of the text, so input that UnfinishedNumber recognises is passed over
// without a message. A negative value brings a warning only; the text is left alone, and
// read_constants takes the number as it stands.
void frmSupp::check_stiffness_text(QLineEdit* box) {
    if (UnfinishedNumber(box->text(), true)) return;
    const std::optional<double> v = BoxNumber(box);
    if (!v) return ShowNumberMessage();
    if (*v < 0) Store.MsgAnswer = MsgBox("양수를 입력해 주세요.", 16, "Varkel");
}

void frmSupp::txtXS_Change() { check_stiffness_text(txtXS); }
void frmSupp::txtYS_Change() { check_stiffness_text(txtYS); }
void frmSupp::txtMS_Change() { check_stiffness_text(txtMS); }

// The order matters: restraints first, then springs, then the interlock, and the support's side
// last.
void frmSupp::ShowNodeSupport() {
    if (Store.NodeHasSupport == 1) {
        const SupportRecord& s = Store.Supports[Store.CurrentSupport];
        chkXdirection->setChecked(s.Fix[0] == 1);
        chkXdirection_Click();
        chkYdirection->setChecked(s.Fix[1] == 1);
        chkYdirection_Click();
        chkRotation->setChecked(s.Fix[2] == 1);
        chkRotation_Click();
    }
    if (Store.NodeHasSpring == 1) {
        const int j = Store.CurrentSpring;
        const SpringRecord& sp = Store.Springs[j];
        const std::array<QCheckBox*, 3> ticks{chkXS, chkYS, chkMS};
        const std::array<QLineEdit*, 3> boxes{txtXS, txtYS, txtMS};
        for (size_t d = 0; d < 3; ++d) {
            // Every constant the spring holds is shown, a negative one too, so
            // that an Apply without changes keeps it.
            const bool given = sp.Stiffness[d] != 0;
            // A constant of 0 means no spring in that direction, so the tick is derived from the
            // constant and not stored separately.
            ticks[d]->setChecked(given);
            UpdateSpringBoxes();
            // Filled, not typed: a negative constant is not warned about again.
            const QSignalBlocker quiet(boxes[d]);
            boxes[d]->setText(given ? Q(GeneralNumber(sp.Stiffness[d])) : QString("0"));
        }
        // Sides are read with the codes store_spring writes: X 0 left, 1 right; Y 0 up, 1 down;
        // rotation 0 up, 1 down, 2 left, 3 right. Change both together.
        if (sp.Stiffness[0] != 0) (Store.SpringSideX[j] == 1 ? optSrgh : optSlft)->setChecked(true);
        if (sp.Stiffness[1] != 0) (Store.SpringSideY[j] != 0 ? optSDn : optSup)->setChecked(true);
        if (sp.Stiffness[2] != 0) {
            const int side = Store.SpringSideR[j];
            (side == 0 ? optRsUp : side == 1 ? optRsDn : side == 2 ? optRsLft : optRsRgh)->setChecked(true);
        }
    }
    // Needed also for a node without a support, to set the side options. It selects a default
    // side, so the stored one is restored after it: with only X fixed and SupportDir 3, it picks
    // left and the switch then picks right.
    ApplyRestraintInterlock();
    if (Store.NodeHasSupport == 1) {
        switch (Store.SupportDir[Store.CurrentSupport]) {
            case 0: optDN->setChecked(true); break;
            case 1: optUP->setChecked(true); break;
            case 2: optLft->setChecked(true); break;
            case 3: optRgh->setChecked(true); break;
            default: break;
        }
    }
}

std::optional<std::array<double, 3>> frmSupp::read_constants() {
    std::array<double, 3> c{};
    const std::array<QCheckBox*, 3> ticks{chkXS, chkYS, chkMS};
    const std::array<QLineEdit*, 3> boxes{txtXS, txtYS, txtMS};
    for (size_t d = 0; d < 3; ++d) {
        // Skipped directions keep the 0 from the initialisation. With X "250" and rotation "40"
        // ticked, and "9" left in an unticked Y box, the result is {250, 0, 40}.
        if (!ticks[d]->isChecked()) continue;
        const std::optional<double> v = BoxNumber(boxes[d]);
        if (!v) {
            ShowNumberMessage();
            return std::nullopt;
        }
        c[d] = *v;
    }
    return c;
}

bool frmSupp::any_restraint() const {
    return chkXdirection->isChecked() || chkYdirection->isChecked() || chkRotation->isChecked();
}

// Writes neither the record's Node nor the count. ApplyNodeSupport sets Node itself, while an
// addition keeps the Node already in the slot.
void frmSupp::store_restraints(int k) {
    SupportRecord& s = Store.Supports[k];
    s.Fix[0] = Tick(chkXdirection);
    s.Fix[1] = Tick(chkYdirection);
    s.Fix[2] = Tick(chkRotation);
    if (optUP->isChecked()) Store.SupportDir[k] = 1;
    else if (optDN->isChecked()) Store.SupportDir[k] = 0;
    else if (optLft->isChecked()) Store.SupportDir[k] = 2;
    else if (optRgh->isChecked()) Store.SupportDir[k] = 3;
    // Derived from the three flags just stored, so it has to be renewed whenever Fix changes. X
    // and Y fixed with rotation free gives 6.
    Store.SupportKind[k] = kind_of(s.Fix[0], s.Fix[1], s.Fix[2]);
}

// Constants and sides of spring j; its node and Stiffness(4..6) are the
// caller's.
void frmSupp::store_spring(int j, const std::array<double, 3>& c) {
    SpringRecord& sp = Store.Springs[j];
    // Sides are cleared first so that a direction without a constant always holds 0. With c =
    // {250, 0, 40}, right chosen for X and left for rotation, the sides become 1, 0 and 2.
    Store.SpringSideX[j] = Store.SpringSideY[j] = Store.SpringSideR[j] = 0;
    for (size_t d = 0; d < 3; ++d) sp.Stiffness[d] = c[d];
    if (c[0] != 0) Store.SpringSideX[j] = optSlft->isChecked() ? 0 : 1;
    if (c[1] != 0) Store.SpringSideY[j] = optSup->isChecked() ? 0 : 1;
    if (c[2] != 0)
        Store.SpringSideR[j] = optRsUp->isChecked() ? 0 : optRsDn->isChecked() ? 1 : optRsLft->isChecked() ? 2 : 3;
}

// Expects SupportCount to include the new support already, since that count is what the loader
// receives.
void frmSupp::AddSupportGraphics() {
    LoadSupportObjects(Store.SupportCount);
    DrawSupports();
}

void frmSupp::AddSpringGraphics() {
    LoadSpringObjects(Store.SpringCount);
    DrawSpring();
}

// A ticked box that does not convert ends the click here, with the dialog still open and the model
// unchanged.
void frmSupp::cmdOK_Click() {
    const std::optional<std::array<double, 3>> c = read_constants();
    if (!c) return;
    constants_ = *c;
    const bool spring = constants_[0] != 0 || constants_[1] != 0 || constants_[2] != 0;
    if (Store.EditMode == ModeModify) return ApplyNodeSupport();

    // Both lists are checked before either is changed, so a full spring list cannot leave a
    // support added without its spring.
    if (any_restraint() && ListFull(Store.SupportCount, Store.MaxSupports, "지점")) return;
    if (spring && ListFull(Store.SpringCount, Store.MaxSprings, "스프링")) return;
    Store.ItemFound = 1;
    if (any_restraint()) {
        // The count is raised before use, so it is also the index of the last record: with
        // SupportCount 2 the new support goes to index 3.
        const int k = ++Store.SupportCount;
        store_restraints(k);
        AddSupportGraphics();
    } else {
        Store.ItemFound = 0;
    }
    if (spring) {
        const int j = ++Store.SpringCount;
        SpringRecord& sp = Store.Springs[j];
        // Clears whatever the slot held before, including the Stiffness entries that store_spring
        // does not write.
        sp = SpringRecord{};
        sp.Node = Store.SupportAddNode;
        store_spring(j, constants_);
        AddSpringGraphics();
    }
    if (!spring && Store.ItemFound == 0)
        Store.MsgAnswer = MsgBox("지점의 정보가 부족합니다.", 16, "Warning!");
    Store.ModelDirty = VbTrue;
    forms::unload<frmSupp>();
}

// Relies on constants_ having been filled by cmdOK_Click. Support and spring are handled
// separately, each by comparing what the node had with what the form now asks for.
void frmSupp::ApplyNodeSupport() {
    const bool any = any_restraint();
    const bool spring = constants_[0] != 0 || constants_[1] != 0 || constants_[2] != 0;
    if (any && Store.NodeHasSupport == 0 && ListFull(Store.SupportCount, Store.MaxSupports, "지점")) return;
    if (spring && Store.NodeHasSpring == 0 && ListFull(Store.SpringCount, Store.MaxSprings, "스프링")) return;

    // For a node without a support, CurrentSupport is the count + 1, so assigning it to
    // SupportCount lengthens the list by one.
    if (any && Store.NodeHasSupport == 0) {
        Store.SupportCount = Store.CurrentSupport;
        LoadSupportObjects(Store.CurrentSupport);
        Store.SupportState = 1;
    } else if (!any) {
        // SupportState 2 asks for removal, 1 for storing and drawing, 0 for nothing. Clearing all
        // ticks gives 2 if the node had a support, and 0 if it had none.
        Store.SupportState = Store.NodeHasSupport == 1 ? 2 : 0;
    } else {
        Store.SupportState = 1;
    }
    if (Store.SupportState == 2) {
        RemoveSupport();
    } else if (Store.SupportState == 1) {
        Store.ItemFound = 1;
        Store.Supports[Store.CurrentSupport].Node = Store.CurrentNode;
        store_restraints(Store.CurrentSupport);
        DrawSupports();
    }

    // A node with no spring before and none now passes through without any change.
    if (Store.NodeHasSpring == 0) {
        if (spring) {
            const int j = Store.SpringCount = Store.CurrentSpring;
            SpringRecord& sp = Store.Springs[j];
            sp = SpringRecord{};
            sp.Node = Store.CurrentNode;
            LoadSpringObjects(j);
            store_spring(j, constants_);
            Store.SpringState = 1;
            DrawSpring();
        }
    } else if (!spring) {
        Store.SpringState = 0;
        RemoveSpring();
    } else {
        // The record is not reset here as a new one is, so its Node and the Stiffness entries
        // beyond the first three survive the change.
        store_spring(Store.CurrentSpring, constants_);
        Store.SpringState = 1;
        DrawSpring();
    }
    // Comes after both changes, because adding or removing records makes the flags and Current...
    // indices out of date.
    ShowNodeInfo();
    Store.ModelDirty = VbTrue;
    forms::unload<frmSupp>();
}

void frmSupp::cmdCancle_Click() {
    // Clears the node number in the slot after the last support. When the list is full that slot
    // does not exist, hence the check.
    if (Store.SupportCount + 1 <= Store.MaxSupports) Store.Supports[Store.SupportCount + 1].Node = 0;
    forms::unload<frmSupp>();
}
