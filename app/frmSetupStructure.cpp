#include "app/frmSetupStructure.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "model/ModelStore.h"
#include "app/frmMain.h"
#include "app/lifecycle.h"
#include "platform/msgbox.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"

namespace {

// These values are stored in ElementType and StructureKind. They must stay consecutive, since
// Form_Load accepts a type by testing the range from Beam to Frame.
constexpr int Beam = 1, Truss = 2, Frame = 3;

QPushButton* button(const char* caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text box
    // would then press one of them.
    b->setAutoDefault(false);
    return b;
}

QHBoxLayout* button_row(QPushButton* ok, QPushButton* cancel) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

void every_member_gets_kind() {
    // Members are numbered from 1, so the loop includes ElementCount and does nothing for a model
    // with no members.
    for (int i = 1; i <= Store.ElementCount; ++i) Store.Elements[i].ElementType = Store.StructureKind;
}

// The flag is assigned from the board's visibility, not merely raised: with the board hidden or
// not loaded it becomes VbFalse.
void mark_model() { Store.ModelDirty = BoardVisible() ? VbTrue : VbFalse; }

// The solver choice changes nothing the analysis reads.
void mark_file_only() {
    if (BoardVisible()) Store.ModelDirty.MarkDisplayChanged();
    else Store.ModelDirty = VbFalse;
}

}  // namespace

frmSetupStructure::frmSetupStructure() {
    setObjectName("frmSetupStructure");
    setWindowTitle("Varkel  구조물 기본값 설정");
    SSTab1 = new QTabWidget(this);

    auto* kind = new QWidget;
    // Radio buttons exclude each other among siblings of one parent, so these three form one group
    // and the solver pair on its own page another.
    optKindBeam = new QRadioButton("Beam", kind);
    optKindTruss = new QRadioButton("Truss", kind);
    optKindFrame = new QRadioButton("Frame", kind);
    cmdElementTypeOK = button("확 인", "cmdElementTypeOK", kind);
    cmdElementTypeCancel = button("취 소", "cmdElementTypeCancel", kind);
    auto* kv = new QVBoxLayout(kind);
    for (QRadioButton* o : {optKindBeam, optKindTruss, optKindFrame}) kv->addWidget(o);
    kv->addStretch();
    kv->addLayout(button_row(cmdElementTypeOK, cmdElementTypeCancel));
    SSTab1->addTab(kind, "   종 류    ");

    auto* material = new QWidget;
    auto* grid = new QGridLayout;
    // The label and box come in as references to the class's pointers, so each call fills two
    // members. The starting text "1" agrees with the initial values of shown_.
    auto row = [material, grid](int r, const char* caption, QLabel*& label, QLineEdit*& box) {
        label = new QLabel(caption, material);
        box = new QLineEdit("1", material);
        grid->addWidget(label, r, 0);
        grid->addWidget(box, r, 1);
    };
    row(0, "축방향 강성(EA)", lblKind_EA, txtKind_EA);
    row(1, "휨방향 강성(EI)", lblKind_EI, txtKind_EI);
    row(2, "단면적(A)", lblKind_A, txtKind_A);
    row(3, "단위 중량", lblWeight, txtWeight);
    lbWeightWarning = new QLabel("자중을 고려하지 않음.     자중을 고려하려면 하중 메뉴에서 자중 추가를 선택하시오",
                                 material);
    lbWeightWarning->setWordWrap(true);
    // The note covers rows 2 and 3 across both columns, the same cells as the area and weight
    // rows. Form_Load must therefore show either the note or those rows, as both together would
    // overlap.
    grid->addWidget(lbWeightWarning, 2, 0, 2, 2);
    cmdMaterialWeightOk = button("확 인", "cmdMaterialWeightOk", material);
    cmdMaterialWeightCancel = button("취 소", "cmdMaterialWeightCancel", material);
    auto* mv = new QVBoxLayout(material);
    mv->addLayout(grid);
    mv->addStretch();
    mv->addLayout(button_row(cmdMaterialWeightOk, cmdMaterialWeightCancel));
    SSTab1->addTab(material, "  재료  ");

    auto* solver = new QWidget;
    optFullMatrix = new QRadioButton("Full  Matrix", solver);
    optBandSolver = new QRadioButton("Band Solver", solver);
    cmdSolverOk = button("확 인", "cmdSolverOk", solver);
    cmdSolverCancel = button("취 소", "cmdSolverCancel", solver);
    auto* sv = new QVBoxLayout(solver);
    sv->addWidget(optFullMatrix);
    sv->addWidget(optBandSolver);
    sv->addStretch();
    sv->addLayout(button_row(cmdSolverOk, cmdSolverCancel));
    SSTab1->addTab(solver, "  Solver  ");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);

    connect(cmdElementTypeOK, &QPushButton::clicked, this, [this] { cmdElementTypeOK_Click(); });
    connect(cmdElementTypeCancel, &QPushButton::clicked, this, [this] { cmdElementTypeCancel_Click(); });
    connect(cmdMaterialWeightOk, &QPushButton::clicked, this, [this] { cmdMaterialWeightOk_Click(); });
    connect(cmdMaterialWeightCancel, &QPushButton::clicked, this, [this] { cmdMaterialWeightCancel_Click(); });
    connect(cmdSolverOk, &QPushButton::clicked, this, [this] { cmdSolverOk_Click(); });
    connect(cmdSolverCancel, &QPushButton::clicked, this, [this] { cmdSolverCancel_Click(); });
    // Sized with the self-weight rows and the note both in, so the dialog is
    // one size with self weight on or off.
    forms::FixedDialogFrame(this);
}

void frmSetupStructure::Form_Load() {
    const bool selfWeight = Store.SelfWeightFlag == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{txtKind_A, txtWeight, lblKind_A, lblWeight})
        w->setVisible(selfWeight);
    lbWeightWarning->setVisible(!selfWeight);

    const MaterialRecord& m = Store.Materials[1];
    Store.DefaultEA = m.EA;
    Store.DefaultEI = m.EI;
    shown_[0] = m.EA;
    shown_[1] = m.EI;
    txtKind_EA->setText(Q(ScientificNumber(m.EA)));
    txtKind_EI->setText(Q(ScientificNumber(m.EI)));
    if (selfWeight) {
        Store.DefaultArea = m.Area;
        Store.DefaultWeight = m.WeightPerArea;
        shown_[2] = m.Area;
        shown_[3] = m.WeightPerArea;
        txtKind_A->setText(Q(ScientificNumber(m.Area)));
        txtWeight->setText(Q(ScientificNumber(m.WeightPerArea)));
    }
    for (QRadioButton* o : {optKindBeam, optKindTruss, optKindFrame}) o->setEnabled(true);
    // Record 1 holds a type also in an empty model: the reset makes it a truss.
    const int type = Store.MaxElements >= 1 ? Store.Elements[1].ElementType : 0;
    if (type >= Beam && type <= Frame) {
        Store.StructureKind = type;
        (type == Beam ? optKindBeam : type == Truss ? optKindTruss : optKindFrame)->setChecked(true);
    }
}

void frmSetupStructure::show_kind(int kind) {
    if (kind == Beam) optKindBeam->setChecked(true);
    if (kind == Truss) optKindTruss->setChecked(true);
    if (kind == Frame) optKindFrame->setChecked(true);
    // A truss carries no moment or shear.
    if (frmMain* main = forms::find<frmMain>()) {
        const bool bending = kind != Truss;
        main->mnuOutMoment->setEnabled(bending);
        main->mnuOutShear->setEnabled(bending);
        main->mnuOutAll->setEnabled(bending);
    }
    if (Store.MaxElements >= 1) Store.Elements[1].ElementType = kind;
}

void frmSetupStructure::cmdElementTypeOK_Click() {
    // With no radio button checked the result is 0, and StructureKind then keeps its earlier
    // value.
    const int kind = optKindBeam->isChecked()    ? Beam
                     : optKindTruss->isChecked() ? Truss
                     : optKindFrame->isChecked() ? Frame
                                                 : 0;
    if (kind != 0) {
        Store.StructureKind = kind;
        show_kind(kind);
    }
    // This reads StructureKind and not the local kind, so it has to follow the assignment above.
    // For example, choosing Truss stores 2 there, and then members 1 to ElementCount all get 2.
    every_member_gets_kind();
    mark_model();
    forms::unload<frmSetupStructure>();
}

// Works from StructureKind, which a click on a radio button does not change, so a choice not
// confirmed with OK is dropped.
void frmSetupStructure::cmdElementTypeCancel_Click() {
    show_kind(Store.StructureKind);
    every_member_gets_kind();
    forms::unload<frmSetupStructure>();
}

void frmSetupStructure::cmdMaterialWeightOk_Click() {
    const bool selfWeight = Store.SelfWeightFlag == 1;
    // Without self weight the area and weight boxes are hidden and material
    // 1 keeps its own; every visible box is read before anything is stored.
    const std::array<QLineEdit*, 4> boxes{txtKind_EA, txtKind_EI, txtKind_A, txtWeight};
    const size_t read = selfWeight ? 4 : 2;
    std::array<double, 4> v{};
    for (size_t i = 0; i < read; ++i) {
        if (!boxes[i]->isModified()) {
            v[i] = shown_[i];
            continue;
        }
        std::optional<double> x = ParseNumber(S(boxes[i]->text()));
        // A stiffness the run would refuse (zero, negative or too small for
        // the solver to carry) is refused where it is typed.
        if (x && i < 2 && !(*x >= std::numeric_limits<double>::min() && std::isfinite(*x))) x.reset();
        if (!x) {
            Store.MsgTitle = "Varkel";
            Store.MsgButtons = 16;
            Store.MsgPrompt = "숫자를 정확히 입력해 주세요.";
            Store.MsgAnswer = MsgBox(Store.MsgPrompt, Store.MsgButtons, Store.MsgTitle);
            return;
        }
        v[i] = *x;
    }
    if (!selfWeight) Store.MaterialCount = 1;
    MaterialRecord& m = Store.Materials[1];
    m.EI = v[1];
    m.EA = v[0];
    if (selfWeight) {
        m.Area = v[2];
        m.WeightPerArea = v[3];
    }
    for (int i = 1; i <= Store.ElementCount; ++i) {
        Store.ElemEI[i] = m.EI;
        Store.ElemEA[i] = m.EA;
        Store.ElemArea[i] = m.Area;
        Store.ElemWeight[i] = m.WeightPerArea;
        Store.Elements[i].Material = 1;
    }
    mark_model();
    forms::unload<frmSetupStructure>();
}

void frmSetupStructure::cmdMaterialWeightCancel_Click() { forms::unload<frmSetupStructure>(); }

void frmSetupStructure::cmdSolverOk_Click() {
    mark_file_only();
    forms::unload<frmSetupStructure>();
}

void frmSetupStructure::cmdSolverCancel_Click() { forms::unload<frmSetupStructure>(); }
