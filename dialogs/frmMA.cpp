/*
 * Edits the four material values of the member MaterialElement and keeps the material table in
 * step with the members. Each member carries its own copies of EA, EI, area and weight besides a
 * Material row number. OK writes the new values to the member's copies, and ReindexMaterials then
 * finds or appends a matching row and renumbers the members. If the table is full, the dialog
 * stays open.
 */
#include "dialogs/frmMA.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

#include "model/ModelStore.h"
#include "dialogs/dialog_common.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"

namespace {

using Values = std::array<double, 4>;

// The order EA, EI, area, weight must match row_of, set_copies and the box arrays of the dialog,
// because the values are compared and assigned by position.
Values copies_of(int member) {
    return {Store.ElemEA[member], Store.ElemEI[member], Store.ElemArea[member], Store.ElemWeight[member]};
}

Values row_of(int material) {
    const MaterialRecord& m = Store.Materials[material];
    return {m.EA, m.EI, m.Area, m.WeightPerArea};
}

void set_copies(int member, const Values& v) {
    Store.ElemEA[member] = v[0];
    Store.ElemEI[member] = v[1];
    Store.ElemArea[member] = v[2];
    Store.ElemWeight[member] = v[3];
}

// Compares doubles exactly, so values that differ in the last bit count as different materials.
bool some_row_equals(const Values& v) {
    for (int i = 1; i <= Store.MaterialCount; ++i)
        if (row_of(i) == v) return true;
    return false;
}

}  // namespace

bool ReindexMaterials() {
    const int e = Store.MaterialElement;
    const Values v = copies_of(e);
    int sharing = 0;
    // Another member with the same values means a row for them exists already, because the last
    // loop of each completed run sets the copies equal to the rows.
    for (int j = 1; j <= Store.ElementCount; ++j)
        if (j != e && copies_of(j) == v) ++sharing;
    if (sharing == 0) {
        if (Store.MaterialCount >= Store.MaxMaterials) {
            // A full table can still give the member a row equal to its values.
            if (!some_row_equals(v)) {
                CapacityWarning("재료종류");
                // Takes the edit back: the member's copies return to its old row, which has not
                // been changed.
                set_copies(e, row_of(Store.Elements[e].Material));
                return false;
            }
        } else {
            const int m = ++Store.MaterialCount;
            Store.Materials[m] = MaterialRecord{v[0], v[1], v[2], v[3]};
        }
    }
    // Later rows overwrite earlier matches, so if rows 1 and 3 are equal, their members end on row
    // 3.
    for (int i = 1; i <= Store.MaterialCount; ++i)
        for (int j = 1; j <= Store.ElementCount; ++j)
            if (row_of(i) == copies_of(j)) Store.Elements[j].Material = i;
    // A member that matched no row keeps its number and takes that row's values, so copies and
    // rows agree again on return.
    for (int j = 1; j <= Store.ElementCount; ++j) set_copies(j, row_of(Store.Elements[j].Material));
    return true;
}

frmMA::frmMA() {
    setObjectName("frmMA");
    setWindowTitle("Varkel  재료의 성질");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* frame = new QGroupBox(this);
    auto* grid = new QGridLayout(frame);
    // label and box are references to the member pointers, so the call itself fills them in.
    auto row = [frame, grid](int r, const char* caption, QLabel*& label, QLineEdit*& box) {
        label = new QLabel(caption, frame);
        box = new QLineEdit(frame);
        grid->addWidget(label, r, 0);
        grid->addWidget(box, r, 1);
    };
    row(0, "축방향 강성(EA)", lbl_EA, txtEA);
    row(1, "휨방향 강성(EI)", lbl_EI, txtEI);
    row(2, "단면적(A)", lbl_A, txtKind_A);
    row(3, "단위 중량", lblWeight, txtWeight);
    lbWeightWarning = new QLabel(
        "자중을 고려하지 않음.                           자중을 고려하려면 하중메뉴에서 자중 추가를 선택하시오", frame);
    lbWeightWarning->setWordWrap(true);
    // The warning covers the cells of the area and weight rows. Form_Load must show one or the
    // other, or they would overlap.
    grid->addWidget(lbWeightWarning, 2, 0, 2, 2);
    layout->addWidget(frame);
    QHBoxLayout* buttons = OkCancelRow(this, "확인", "취소", cmdOK, cmdCancel);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmMA::Form_Load() {
    loaded_ = row_of(Store.Elements[Store.MaterialElement].Material);
    const std::array<QLineEdit*, 4> boxes{txtEA, txtEI, txtKind_A, txtWeight};
    for (size_t i = 0; i < boxes.size(); ++i) {
        // setText clears the modified flag, which lets cmdOK_Click tell user edits from this
        // filling.
        boxes[i]->setText(Q(ScientificNumber(loaded_[i])));
    }
    const bool selfWeight = Store.SelfWeightFlag == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{txtKind_A, txtWeight, lbl_A, lblWeight})
        w->setVisible(selfWeight);
    lbWeightWarning->setVisible(!selfWeight);
}

void frmMA::cmdOK_Click() {
    const std::array<QLineEdit*, 4> boxes{txtEA, txtEI, txtKind_A, txtWeight};
    Values v{};
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (!boxes[i]->isModified()) {
            // Keeps the loaded number instead of reading back its formatted text. This also
            // carries the area and weight through unchanged while their boxes are hidden.
            v[i] = loaded_[i];
            continue;
        }
        const std::optional<double> x = BoxNumber(boxes[i]);
        if (!x) return ShowNumberMessage();
        v[i] = *x;
    }
    // ReindexMaterials takes the wanted values from the member's copies, so they are written
    // first, after all boxes have converted.
    set_copies(Store.MaterialElement, v);
    Store.ModelDirty = VbTrue;
    if (!ReindexMaterials()) return;
    forms::unload<frmMA>();
}

void frmMA::cmdCancel_Click() { forms::unload<frmMA>(); }
