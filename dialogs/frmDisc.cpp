/*
 * Turns three ticks into the release flags of one node's discontinuity record, either a new record
 * or the one the node already has. OK writes the ticks into the record first and only then runs
 * CheckReleaseConflicts, which may ask about joint load components and leaves its verdict in
 * DiscontinuityChoice. The callers read that code to draw the record, put things back or drop the
 * record. Records, counts and joint loads are changed in place in Store, so a path that gives up
 * has to undo its own changes.
 */
#include "dialogs/frmDisc.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/ModelStore.h"
#include "model/edit_modes.h"
#include "board/board_symbols.h"
#include "board/frmInp.h"
#include "board/removals.h"
#include "dialogs/dialog_common.h"
#include "dialogs/frmInfoNode.h"
#include "platform/msgbox.h"
#include "platform/board_items.h"

frmDisc::frmDisc() {
    setObjectName("frmDisc");
    setWindowTitle("불연속 정보 ");
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Frame1 = new QGroupBox("불연속 방향", this);
    auto* boxes = new QVBoxLayout(Frame1);
    chkXdir = new QCheckBox("X     방향", Frame1);
    chkYdir = new QCheckBox("Y     방향", Frame1);
    chkRDir = new QCheckBox("회전 방향", Frame1);
    for (QCheckBox* c : {chkXdir, chkYdir, chkRDir}) boxes->addWidget(c);
    layout->addWidget(Frame1);
    QHBoxLayout* buttons = OkCancelRow(this, "확인", "취소", cmdOK, cmdCancel);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    forms::FixedDialogFrame(this);
}

// Modify mode works on CurrentNode, the other modes on DiscontinuityNode. AddDiscontinuity reads
// DiscontinuityNode in both cases, so cmdOK_Click copies CurrentNode there before it adds a record
// in modify mode.
int frmDisc::node_() const { return Store.EditMode == ModeModify ? Store.CurrentNode : Store.DiscontinuityNode; }

void frmDisc::Form_Load() {
    const int n = node_();
    DiscontinuityMembers.clear();
    for (int i = 1; i <= Store.ElementCount; ++i) {
        if (Store.Elements[i].Node[0] == n) DiscontinuityMembers.push_back(i);
        // A second plain test, not an else: a member with both ends at the node is entered twice.
        if (Store.Elements[i].Node[1] == n) DiscontinuityMembers.push_back(i);
    }
    DiscontinuityMemberCount = static_cast<int>(DiscontinuityMembers.size());
    if (Store.EditMode == ModeModify) ShowNodeDiscontinuity();
    CheckInclinedMembers();
}

void frmDisc::ShowNodeDiscontinuity() {
    // CurrentDiscontinuity is count + 1 when the node has no record, so it is used as an index
    // only when the flag is 1.
    if (Store.NodeHasDiscontinuity != 1) return;
    const DiscontinuityRecord& r = Store.Discontinuities[Store.CurrentDiscontinuity];
    chkXdir->setChecked(r.Release[0] == 1);
    chkYdir->setChecked(r.Release[1] == 1);
    chkRDir->setChecked(r.Release[2] == 1);
}

// A member counts as inclined when both its differences are nonzero: from (0, 0) to (4, 3) the
// product is 12, from (0, 0) to (4, 0) it is 0. One such member decides, so the loop stops there.
// ElementDX and ElementDY in Store are overwritten on the way.
void frmDisc::CheckInclinedMembers() {
    for (int i : DiscontinuityMembers) {
        const ElementRecord& e = Store.Elements[i];
        Store.ElementDX = Store.Nodes[e.Node[1]].Coord[0] - Store.Nodes[e.Node[0]].Coord[0];
        Store.ElementDY = Store.Nodes[e.Node[1]].Coord[1] - Store.Nodes[e.Node[0]].Coord[1];
        if (Store.ElementDX * Store.ElementDY != 0) {
            // Only the rotation can be released where an inclined member ends.
            chkXdir->setEnabled(false);
            chkYdir->setEnabled(false);
            return;
        }
    }
}

void frmDisc::ticks_into(DiscontinuityRecord& r) const {
    r.Release[0] = Tick(chkXdir);
    r.Release[1] = Tick(chkYdir);
    r.Release[2] = Tick(chkRDir);
}

int frmDisc::joint_load_at(int node) const {
    for (int k = 1; k <= Store.JointLoadCount; ++k)
        if (Store.JointLoads[k].Node == node) return k;
    return 0;
}

// Puts back what CheckReleaseConflicts saved, so it has to follow that call for the same node.
// Without a joint load at the node it changes nothing.
void frmDisc::restore_joint_load(int node) {
    if (const int k = joint_load_at(node))
        for (size_t d = 0; d < 3; ++d) Store.JointLoads[k].Load[d] = SavedJointLoad[d];
}

// Hides the objects of every joint load before the redraw, so that the lines of a component just
// set to zero are not left visible. Load k owns JointLoadLines consecutive lines and the one
// moment shape k.
void frmDisc::redraw_all_joint_loads() {
    frmInp* board = InputBoard();
    for (int k = 1; k <= Store.JointLoadCount; ++k) {
        for (int j = JointLoadLines * (k - 1) + 1; j <= JointLoadLines * k; ++j)
            if (board->linLoad.isLoaded(j)) board->linLoad[j].setVisible(false);
        if (board->shpMnt.isLoaded(k)) board->shpMnt[k].setVisible(false);
    }
    if (Store.EditMode == ModeModify) Store.JointLoadState = 10;
    DrawJointLoads();
}

// Expects the ticks already in record DiscontinuityRecordIndex. With load {5, 0, 2} and releases
// {1, 0, 1} it asks about the first and third direction; Yes, then No, leaves load {0, 0, 2},
// releases {1, 0, 0} and choice 3.
void frmDisc::CheckReleaseConflicts() {
    DiscontinuityChoice = 0;
    DiscontinuityRecord& r = Store.Discontinuities[DiscontinuityRecordIndex];
    if (const int k = joint_load_at(r.Node)) {
        JointLoadRecord& load = Store.JointLoads[k];
        // All three components are saved before the first question, because an earlier Yes may
        // have zeroed one by the time a later question is cancelled.
        for (size_t d = 0; d < 3; ++d) SavedJointLoad[d] = load.Load[d];
        static const char* const questions[3] = {
            "수평 방향 불연속이 추가되면 수평력이 삭제 됩니다.\r수평 방향 불연 속을 추가 하시겠습니까?",
            "수직 방향 불연속이 추가되면 수직력이 삭제 됩니다.\r수직 방향 불연 속을 추가 하시겠습니까?",
            "회전 방향 불연속이 추가되면 모멘트가 삭제 됩니다.\r회전 방향 불연 속을 추가 하시겠습니까?",
        };
        for (size_t d = 0; d < 3; ++d) {
            if (r.Release[d] != 1 || load.Load[d] == 0) continue;
            Store.MsgAnswer = MsgBox(questions[d], 3, "Varkel");
            if (Store.MsgAnswer == vbYes) {
                load.Load[d] = 0;
                DiscontinuityChoice = 3;
            } else if (Store.MsgAnswer == vbNo) {
                r.Release[d] = 0;
            } else {
                DiscontinuityChoice = 1;
                return;
            }
        }
    }
    // Counted after the questions, since a No clears a release. A sum of 0 or 3 replaces even a
    // choice of 3 with 2, so the caller must restore the load.
    const int released = r.Release[0] + r.Release[1] + r.Release[2];
    if (released == 0) {
        Store.MsgAnswer = MsgBox("불연속이 없는 강절입니다!", 16, "Varkel");
        DiscontinuityChoice = 2;
    } else if (released == 3) {
        Store.MsgAnswer = MsgBox("자유단 입니다!", 16, "Varkel");
        DiscontinuityChoice = 2;
    }
}

void frmDisc::AddDiscontinuity() {
    const int d = ++Store.DiscontinuityCount;
    DiscontinuityRecord& r = Store.Discontinuities[d];
    // Dropping a record only lowers the count, so this slot can still hold old values.
    r = DiscontinuityRecord{};
    r.Node = Store.DiscontinuityNode;
    ticks_into(r);
    DiscontinuityRecordIndex = d;
    CheckReleaseConflicts();
    switch (DiscontinuityChoice) {
        case 1:
            restore_joint_load(r.Node);
            // The new record is the last one, so lowering the count is enough to drop it. The
            // dialog stays open after a cancel but closes after a refusal.
            --Store.DiscontinuityCount;
            return;
        case 2:
            --Store.DiscontinuityCount;
            restore_joint_load(r.Node);
            break;
        default:
            DrawLastDiscontinuity();
            if (DiscontinuityChoice == 3) redraw_all_joint_loads();
            Store.ModelDirty = VbTrue;
            break;
    }
    forms::unload<frmDisc>();
}

void frmDisc::cmdOK_Click() {
    const bool ticked = chkXdir->isChecked() || chkYdir->isChecked() || chkRDir->isChecked();
    if (Store.EditMode != ModeModify) {
        if (ListFull(Store.DiscontinuityCount, Store.MaxDiscontinuities, "불연속")) return;
        AddDiscontinuity();
        return;
    }
    Store.DiscontinuityState = 0;
    if (Store.NodeHasDiscontinuity == 0) {
        if (!ticked) {
            forms::unload<frmDisc>();
            return;
        }
        if (ListFull(Store.DiscontinuityCount, Store.MaxDiscontinuities, "불연속")) return;
        Store.DiscontinuityNode = Store.CurrentNode;
        const int before = Store.DiscontinuityCount;
        AddDiscontinuity();
        // The count differs only when the record was kept; then the node's flags and current
        // record numbers have to be found again.
        if (Store.DiscontinuityCount != before) ShowNodeInfo();
        return;
    }
    if (!ticked) {
        RemoveDiscontinuity();
        Store.ModelDirty = VbTrue;
        ShowNodeInfo();
        forms::unload<frmDisc>();
        return;
    }
    DiscontinuityRecord& r = Store.Discontinuities[Store.CurrentDiscontinuity];
    // A copy, because r refers to the stored record that the next line overwrites.
    const DiscontinuityRecord previous = r;
    ticks_into(r);
    DiscontinuityRecordIndex = Store.CurrentDiscontinuity;
    CheckReleaseConflicts();
    switch (DiscontinuityChoice) {
        case 1:
            // A cancelled question leaves the record as it was, releases too.
            restore_joint_load(r.Node);
            r = previous;
            return;
        case 2:
            // r refers to a slot in the list, so its node is read before the record is removed.
            restore_joint_load(r.Node);
            RemoveDiscontinuity();
            break;
        default:
            Store.LoopK = Store.CurrentDiscontinuity;
            Store.DiscontinuityState = 1;
            DrawDiscontinuities();
            if (DiscontinuityChoice == 3) redraw_all_joint_loads();
            break;
    }
    Store.DiscontinuityState = 0;
    Store.ModelDirty = VbTrue;
    ShowNodeInfo();
    forms::unload<frmDisc>();
}

void frmDisc::cmdCancel_Click() { forms::unload<frmDisc>(); }
