/*
 * Shows one member's material values and steps through the loads on it, and starts the dialogs or
 * removals that change those loads. CollectMemberLoads flattens three record tables into one
 * numbered list in Store; the scroll bar, the number box and the Modify and Remove buttons all
 * work with positions in that list. ShowElementInfo rebuilds the list and refills the boxes, so it
 * has to run again once records have changed. Modify and Remove hand their target over through
 * LoopJ, LoopK and ElementInfoAction in Store, which goes back to 0 when they are done.
 */
#include "dialogs/frmElemInfo.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <array>
#include <optional>

#include "board/removals.h"
#include "dialogs/frmMA.h"
#include "dialogs/frmNonMech.h"
#include "dialogs/member_load_dialogs.h"
#include "dialogs/member_load_entry.h"
#include "model/ModelStore.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"

namespace {

// Takes two grid cells, the caption in `column` and the box to its right. A box made disabled is
// for display only and is centred.
QLineEdit* box(QWidget* parent, QGridLayout* grid, int row, int column, const char* caption, bool enabled) {
    grid->addWidget(new QLabel(caption, parent), row, column);
    auto* b = new QLineEdit(parent);
    b->setEnabled(enabled);
    if (!enabled) b->setAlignment(Qt::AlignCenter);
    grid->addWidget(b, row, column + 1);
    return b;
}

// Ordinary functions with one signature for each form type, so that run_chain can take any dialog
// as a pair of function pointers.
template <typename F>
QDialog* open_form() {
    return forms::load<F>();
}

template <typename F>
void unload_form() {
    forms::unload<F>();
}

}  // namespace

frmElemInfo::frmElemInfo() {
    setObjectName("frmElemInfo");
    setWindowTitle("Varkel 부재 정보");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    Frame2 = new QGroupBox("부재 정보", this);
    auto* g2 = new QGridLayout(Frame2);
    txtElem = box(Frame2, g2, 0, 0, "부재", false);
    txtL = box(Frame2, g2, 1, 0, "절점 1", false);
    txtR = box(Frame2, g2, 2, 0, "절점 2", false);
    layout->addWidget(Frame2);

    Frame1 = new QGroupBox("재료 성질", this);
    auto* g1 = new QGridLayout(Frame1);
    txtEA = box(Frame1, g1, 0, 0, "EA", true);
    txtEI = box(Frame1, g1, 1, 0, "EI", true);
    txtKind_A = box(Frame1, g1, 2, 0, "단면적(A)", true);
    txtWeight = box(Frame1, g1, 3, 0, "단위 중량", true);
    layout->addWidget(Frame1);

    Frame3 = new QGroupBox("부재중 하중", this);
    auto* g3 = new QGridLayout(Frame3);
    g3->addWidget(new QLabel("부재중 하중의 수 :", Frame3), 0, 0);
    lblNLd = new QLabel(Frame3);
    lblNLd->setObjectName("lblNLd");
    g3->addWidget(lblNLd, 0, 1);
    g3->addWidget(new QLabel("개", Frame3), 0, 2);
    txtNld = box(Frame3, g3, 1, 0, "번호", false);
    vsbNLd = new QScrollBar(Qt::Vertical, Frame3);
    vsbNLd->setObjectName("vsbNLd");
    vsbNLd->setFixedHeight(txtNld->sizeHint().height() + 4);
    StepTowardThumb(vsbNLd);
    g3->addWidget(vsbNLd, 1, 2);
    txtLType = box(Frame3, g3, 2, 0, "하중종류", false);
    auto* row = new QHBoxLayout();
    cmdAdd = new QPushButton("추가 (&A) ", Frame3);
    cmdRemove = new QPushButton("삭제 (&R)", Frame3);
    cmdModify = new QPushButton("수정 (&M)", Frame3);
    for (QPushButton* b : {cmdAdd, cmdRemove, cmdModify}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and one with the focus
        // would take the Enter key from the dialog's default button.
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    g3->addLayout(row, 3, 0, 1, 3);
    layout->addWidget(Frame3);

    // OkCancelRow creates both buttons and assigns them through its reference parameters, so they
    // can be connected only after this line.
    layout->addLayout(OkCancelRow(this, "적용 (&A)", "취소 (&C)", cmdApp, cmdCancel));
    // The range 0 to 0 stands for an empty load list; ShowElementInfo starts the range at 1 as
    // soon as there is a load.
    vsbNLd->setRange(0, 0);
    connect(vsbNLd, &QScrollBar::valueChanged, this, [this] { vsbNLd_Change(); });
    connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
    connect(cmdRemove, &QPushButton::clicked, this, [this] { cmdRemove_Click(); });
    connect(cmdModify, &QPushButton::clicked, this, [this] { cmdModify_Click(); });
    connect(cmdApp, &QPushButton::clicked, this, [this] { cmdApp_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// A list entry is a record number plus the kind that tells which table the number belongs to. If
// the member has element loads 3 and 7 with styles 1 and 5 and temperature row 2, the indexes
// become 3, 7, 2, the kinds 1, 5, 8 and the count 3.
void CollectMemberLoads() {
    ModelStore& s = Store;
    const int e = s.CurrentElement;
    int n = 0;
    auto append = [&](int record, int kind) {
        ++n;
        s.LoadListIndex[n] = record;
        s.LoadListKind[n] = kind;
    };
    for (int k = 1; k <= s.ElementLoadCount; ++k)
        if (s.ElementLoads[k].Element == e) append(k, s.ElementLoads[k].Style);
    for (int k = 1; k <= s.TemperatureCount; ++k)
        if (s.Temperatures[k].Element == e) append(k, 8);
    for (int k = 1; k <= s.FabricationErrorCount; ++k)
        if (s.FabricationErrors[k].Element == e) append(k, 9);
    s.LoadListCount = n;
}

// Does nothing when the dialog is not loaded or i is outside the list. A kind without a text here
// leaves the box as it was.
void ShowLoadKind(int i) {
    frmElemInfo* d = forms::find<frmElemInfo>();
    if (!d || i < 1 || i > Store.LoadListCount) return;
    const char* text = nullptr;
    switch (Store.LoadListKind[i]) {
        case 1: text = "수직 집중 하중"; break;
        case 2: text = "수직 분포 하중"; break;
        case 3: text = "수평 집중 하중"; break;
        case 4: text = "수평 분포 하중"; break;
        case 5: text = "모멘트"; break;
        case 8: text = "온도 변화"; break;
        case 9: text = "제작 오차"; break;
        default: return;
    }
    d->txtLType->setText(text);
}

void ShowElementInfo() {
    ModelStore& s = Store;
    frmElemInfo* d = forms::find<frmElemInfo>();
    if (!d) return;
    const int e = s.CurrentElement;
    d->txtElem->setText(QString::number(e));
    d->txtL->setText(QString::number(s.Elements[e].Node[0]));
    d->txtR->setText(QString::number(s.Elements[e].Node[1]));
    // The text is for reading; the exact value is kept with it, so a box left untouched does not
    // lose digits when cmdApp_Click reads it.
    d->written.write(d->txtEA, s.ElemEA[e], ScientificNumber(s.ElemEA[e]));
    d->written.write(d->txtEI, s.ElemEI[e], ScientificNumber(s.ElemEI[e]));
    d->written.write(d->txtKind_A, s.ElemArea[e], ScientificNumber(s.ElemArea[e]));
    d->written.write(d->txtWeight, s.ElemWeight[e], ScientificNumber(s.ElemWeight[e]));
    const bool selfWeight = s.SelfWeightFlag == 1;
    // cmdApp_Click reads these two boxes even when they are disabled and then gets the written
    // values back.
    d->txtKind_A->setEnabled(selfWeight);
    d->txtWeight->setEnabled(selfWeight);
    CollectMemberLoads();
    // Changing the range or value would otherwise call vsbNLd_Change in the middle of the refill.
    // The blocker lasts until the function returns, so both branches set the number and kind boxes
    // themselves.
    const QSignalBlocker quiet(d->vsbNLd);
    if (s.LoadListCount == 0) {
        d->lblNLd->setText("0");
        d->vsbNLd->setRange(0, 0);
        d->vsbNLd->setValue(0);
        d->txtNld->clear();
        d->txtLType->clear();
        d->cmdRemove->setEnabled(false);
        d->cmdModify->setEnabled(false);
        return;
    }
    d->lblNLd->setText(QString::number(s.LoadListCount));
    ShowLoadKind(1);
    d->vsbNLd->setRange(1, s.LoadListCount);
    d->vsbNLd->setValue(1);
    d->txtNld->setText("1");
    d->cmdRemove->setEnabled(true);
    d->cmdModify->setEnabled(true);
}

void frmElemInfo::vsbNLd_Change() {
    const int v = vsbNLd->value();
    // Value 0 occurs only with the empty list's range and names no entry.
    if (v == 0) return;
    txtNld->setText(QString::number(v));
    ShowLoadKind(v);
}

// exec returns only when the opened dialog has finished, so unloading it and clearing
// ElementInfoAction come after the whole edit.
void frmElemInfo::run_chain(QDialog* (*open)(), void (*close)()) {
    // Hiding this dialog would end the board's double click; the chain's
    // modal loop runs over it instead, and it is modal again on return.
    open()->exec();
    close();
    Store.ElementInfoAction = 0;
}

void frmElemInfo::cmdAdd_Click() {
    Store.LoadElement = Store.CurrentElement;
    run_chain(&open_form<frmSELoad>, &unload_form<frmSELoad>);
}

void frmElemInfo::cmdModify_Click() {
    ModelStore& s = Store;
    // The position comes from the number box, which is empty when there are no loads; toInt then
    // gives 0 and the check below stops.
    const int j = txtNld->text().toInt();
    if (j < 1 || j > s.LoadListCount) return;
    s.ElementInfoAction = 2;
    s.LoopJ = j;
    // LoopK is the record number inside its own table, LoopJ the position in the list. In a list
    // with indexes 3, 7, 2 and kinds 1, 5, 8, position 3 gives LoopK 2 and opens frmNonMech.
    s.LoopK = s.LoadListIndex[j];
    using Open = QDialog* (*)();
    using Close = void (*)();
    Open open = nullptr;
    Close close = nullptr;
    switch (s.LoadListKind[j]) {
        case 1: open = &open_form<frmElLdCon>, close = &unload_form<frmElLdCon>; break;
        case 2: open = &open_form<frmElLdDisY>, close = &unload_form<frmElLdDisY>; break;
        case 3: open = &open_form<frmElLdConX>, close = &unload_form<frmElLdConX>; break;
        case 4: open = &open_form<frmElLdDisX>, close = &unload_form<frmElLdDisX>; break;
        case 5: open = &open_form<frmElLdMnt>, close = &unload_form<frmElLdMnt>; break;
        case 8:
        case 9: open = &open_form<frmNonMech>, close = &unload_form<frmNonMech>; break;
        default: break;
    }
    // A kind without a dialog leaves both pointers null. In that case run_chain does not clear
    // ElementInfoAction, so the line below does.
    if (open) run_chain(open, close);
    s.ElementInfoAction = 0;
}

void frmElemInfo::cmdRemove_Click() {
    ModelStore& s = Store;
    const int j = txtNld->text().toInt();
    if (j < 1 || j > s.LoadListCount) return;
    s.ElementInfoAction = 1;
    s.LoopJ = j;
    s.LoopK = s.LoadListIndex[j];
    switch (s.LoadListKind[j]) {
        case 8: RemoveTemperatureRow(s.LoopK); break;
        case 9: RemoveFabricationRow(s.LoopK); break;
        // RemoveElementLoads takes no argument, unlike the other two calls, so the Store fields
        // above must be set before it.
        default: RemoveElementLoads(); break;
    }
    s.ModelDirty = VbTrue;
    // Rebuilds the list from the tables, as the old positions and record numbers no longer
    // describe them after a removal. The bar goes back to the first load.
    ShowElementInfo();
    s.ElementInfoAction = 0;
}

void frmElemInfo::cmdApp_Click() {
    ModelStore& s = Store;
    const int e = s.CurrentElement;
    // Every box converts before any copy changes.
    const std::array<QLineEdit*, 4> boxes{txtEA, txtEI, txtKind_A, txtWeight};
    std::array<double, 4> v{};
    for (size_t i = 0; i < boxes.size(); ++i) {
        const std::optional<double> x = written.read(boxes[i]);
        // One box that does not convert ends the whole apply with the message, and the dialog
        // stays open for a correction.
        if (!x) return ShowNumberMessage();
        v[i] = *x;
    }
    s.ElemEA[e] = v[0];
    s.ElemEI[e] = v[1];
    s.ElemArea[e] = v[2];
    s.ElemWeight[e] = v[3];
    s.ModelDirty = VbTrue;
    s.MaterialElement = e;
    // MaterialElement names the changed member and the four values are stored before this call.
    // When it returns false the dialog stays on screen.
    if (!ReindexMaterials()) return;
    hide();
}

void frmElemInfo::cmdCancel_Click() { hide(); }
