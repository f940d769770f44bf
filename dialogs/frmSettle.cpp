/*
 * Enters the X, Y and rotational settlement of a supported node. Outside ModeModify, OK appends a
 * row for the node of CurrentSupport. In ModeModify the load looks up the settlement of
 * CurrentNode and leaves NodeHasSettlement and CurrentSettlement in Store; OK uses these to add,
 * change or remove the row and then refreshes the node information. A newly added settlement
 * recolours the support's drawing on the board.
 */
#include "dialogs/frmSettle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <optional>

#include "model/ModelStore.h"
#include "model/edit_modes.h"
#include "board/frmInp.h"
#include "board/removals.h"
#include "dialogs/dialog_common.h"
#include "dialogs/frmInfoNode.h"
#include "platform/board_items.h"
#include "platform/msgbox.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"

namespace {


// Gives the first support row at the node, or 0 for none, which is free as an answer because rows
// count from 1.
int support_at(int node) {
    for (int k = 1; k <= Store.SupportCount; ++k)
        if (Store.Supports[k].Node == node) return k;
    return 0;
}

}  // namespace

void ColorSettledSupport(int k) {
    frmInp* board = InputBoard();
    // Each support owns a fixed block of SupportLines items: support 1 has 1 to SupportLines, and
    // support 2 starts at SupportLines + 1. Items that are not loaded are passed over.
    for (int j = SupportLines * (k - 1) + 1; j <= SupportLines * k; ++j)
        if (board->linSupp.isLoaded(j)) board->linSupp[j].setBorderColor(SettlementColor);
    for (int j = SupportRollers * (k - 1) + 1; j <= SupportRollers * k; ++j)
        if (board->shpRoll.isLoaded(j)) board->shpRoll[j].setFillColor(SettlementColor);
    const int node = Store.Supports[k].Node;
    for (int s = 1; s <= Store.SpringCount; ++s) {
        if (Store.Springs[s].Node != node) continue;
        // Springs at the same node are coloured too, but only the first SpringXYLines items of
        // each spring's block; the rest keep their colour.
        for (int j = SpringLines * (s - 1) + 1; j <= SpringLines * (s - 1) + SpringXYLines; ++j)
            if (board->linSpr.isLoaded(j)) board->linSpr[j].setBorderColor(SettlementColor);
    }
}

// Lets callers outside the class zero the boxes; it works on the form that forms::load returns.
void ResetInputs() { forms::load<frmSettle>()->ResetInputs(); }

frmSettle::frmSettle() {
    setObjectName("frmSettle");
    setWindowTitle("Varkel 지점 침하");
    setStyleSheet("QDialog { background-color: #C0C0C0; }");
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    auto box = [this, grid](int row, const char* label) {
        grid->addWidget(new QLabel(label, this), row, 0);
        auto* b = new QLineEdit(this);
        grid->addWidget(b, row, 1);
        return b;
    };
    txtXDir = box(0, "X 방향  침하량 :");
    txtYdir = box(1, "Y 방향  침하량 :");
    txtRotate = box(2, "회전 침하량:");
    QHBoxLayout* buttons = OkCancelRow(this, "확인", "취소", cmdOK, cmdCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    forms::FixedDialogFrame(this);
}

void frmSettle::Form_Load() {
    if (Store.EditMode == ModeModify) FindNodeSettlement();
}

void frmSettle::ResetInputs() {
    for (QLineEdit* b : {txtXDir, txtYdir, txtRotate}) b->setText("0");
}

// Sets the shared state that cmdOK_Click relies on in ModeModify. Without a settlement,
// CurrentSettlement points one past the last row, ready for an append: with 3 rows it becomes 4.
// The boxes are zeroed first so that a node without a row shows zeros.
void frmSettle::FindNodeSettlement() {
    ResetInputs();
    for (int s = 1; s <= Store.SettlementCount; ++s) {
        if (Store.Settlements[s].Node != Store.CurrentNode) continue;
        Store.NodeHasSettlement = 1;
        Store.CurrentSettlement = s;
        ShowSettlementValues();
        return;
    }
    Store.NodeHasSettlement = 0;
    Store.CurrentSettlement = Store.SettlementCount + 1;
}

void frmSettle::ShowSettlementValues() {
    const SettlementRecord& r = Store.Settlements[Store.CurrentSettlement];
    txtXDir->setText(Q(GeneralNumber(r.Settle[0])));
    txtYdir->setText(Q(GeneralNumber(r.Settle[1])));
    txtRotate->setText(Q(GeneralNumber(r.Settle[2])));
}

void frmSettle::cmdOK_Click() {
    std::array<double, 3> v{};
    const std::array<QLineEdit*, 3> boxes{txtXDir, txtYdir, txtRotate};
    for (size_t k = 0; k < 3; ++k) {
        const std::optional<double> x = BoxNumber(boxes[k]);
        // Returns before anything is stored, so one bad text leaves the list unchanged and the
        // dialog open.
        if (!x) return ShowNumberMessage();
        v[k] = *x;
    }
    const bool given = v[0] != 0 || v[1] != 0 || v[2] != 0;
    // Fills a row but does not touch the count, so the adding paths raise SettlementCount
    // themselves.
    auto store = [&v](int s, int node) {
        SettlementRecord& r = Store.Settlements[s];
        r.Node = node;
        for (size_t k = 0; k < 3; ++k) r.Settle[k] = v[k];
    };

    if (Store.EditMode != ModeModify) {
        // The settlement list is limited by MaxSupports, the same limit as the supports.
        if (ListFull(Store.SettlementCount, Store.MaxSupports, "지점침하")) return;
        const int s = ++Store.SettlementCount;
        store(s, Store.Supports[Store.CurrentSupport].Node);
        ColorSettledSupport(Store.CurrentSupport);
        Store.ModelDirty = VbTrue;
        forms::unload<frmSettle>();
        return;
    }
    if (Store.NodeHasSettlement == 0) {
        if (given) {
            // A node without support has nothing to settle.
            const int k = support_at(Store.CurrentNode);
            if (k == 0) {
                Store.MsgAnswer = MsgBox("지점을 가지고 있는 절점을 클릭해주세요.", 16, "Varkel");
                forms::unload<frmSettle>();
                return;
            }
            if (ListFull(Store.SettlementCount, Store.MaxSupports, "지점침하")) return;
            // CurrentSettlement is count + 1 here, so the assignment lengthens the list by exactly
            // one.
            Store.SettlementCount = Store.CurrentSettlement;
            store(Store.CurrentSettlement, Store.CurrentNode);
            // The colouring needs the support's row and not the node number, so the row found
            // above also becomes the current support.
            Store.CurrentSupport = k;
            ColorSettledSupport(k);
            Store.ModelDirty = VbTrue;
        }
        // Reached with all zeros as well: nothing is stored then, but the node information is
        // still refreshed.
        ShowNodeInfo();
        forms::unload<frmSettle>();
        return;
    }
    if (!given) {
        // Three zeros on an existing settlement mean removal, so no zero row is left behind by an
        // edit.
        RemoveSettlement(Store.CurrentSettlement);
    } else {
        store(Store.CurrentSettlement, Store.CurrentNode);
    }
    Store.ModelDirty = VbTrue;
    // Comes after the removal or change, because it works out the node's flags and current records
    // anew.
    ShowNodeInfo();
    forms::unload<frmSettle>();
}

void frmSettle::cmdCancel_Click() { forms::unload<frmSettle>(); }
