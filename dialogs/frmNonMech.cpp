/*
 * Enters a temperature change and a fabrication error for one member. The load decides between two
 * modes: changing the one row named by LoopK and LoadListKind, or adding up to one new row to each
 * list. OK converts the ticked inputs, then edits, removes or appends rows, colours the member's
 * line on the board and, in ModeModify, refreshes the element information. The uniform and
 * nonuniform temperature counts have to follow each change of a temperature row.
 */
#include "dialogs/frmNonMech.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

#include "board/frmInp.h"
#include "board/removals.h"
#include "dialogs/frmElemInfo.h"
#include "model/ModelStore.h"
#include "model/edit_modes.h"
#include "platform/board_items.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"

namespace {


// Does nothing for a member number outside 1 to ElementCount or for a line that is not loaded on
// the board.
void color_member(int member, int32_t rgb) {
    frmInp* b = InputBoard();
    if (member >= 1 && member <= Store.ElementCount && b->linElem.isLoaded(member))
        b->linElem[member].setBorderColor(rgb);
}

QLineEdit* box(QWidget* parent, QGridLayout* grid, int row, const char* caption) {
    grid->addWidget(new QLabel(caption, parent), row, 0);
    auto* b = new QLineEdit(parent);
    grid->addWidget(b, row, 1);
    return b;
}

}  // namespace

// Takes the member from the last row, so call it after the count has been raised and Element has
// been set.
void ColourNewTemperatureElement() { color_member(Store.Temperatures[Store.TemperatureCount].Element, TemperatureColor); }

void ColourNewFabricationElement() {
    color_member(Store.FabricationErrors[Store.FabricationErrorCount].Element, NewFabricationColor);
}

frmNonMech::frmNonMech() {
    setObjectName("frmNonMech");
    setWindowTitle("Varkel  하중의 형태");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    fraKind = new QGroupBox(this);
    auto* kinds = new QHBoxLayout(fraKind);
    chkTemper = new QCheckBox("온도 변화", fraKind);
    chkFabri = new QCheckBox("제작 오차", fraKind);
    kinds->addWidget(chkTemper);
    kinds->addWidget(chkFabri);
    layout->addWidget(fraKind);
    fraTemper = new QGroupBox(this);
    auto* g1 = new QGridLayout(fraTemper);
    txtAlpha = box(fraTemper, g1, 0, "Alpha =");
    txtDT = box(fraTemper, g1, 1, "dT =");
    layout->addWidget(fraTemper);
    fraFabri = new QGroupBox(this);
    auto* g2 = new QGridLayout(fraFabri);
    txtDL = box(fraFabri, g2, 0, "dL =");
    layout->addWidget(fraFabri);
    layout->addLayout(OkCancelRow(this, "확인", "취소", cmdOK, cmdCancel));
    // toggled also fires when code changes the tick, unlike clicked, but only on a real change of
    // state.
    connect(chkTemper, &QCheckBox::toggled, this, [this](bool on) {
        txtAlpha->setEnabled(on);
        txtDT->setEnabled(on);
    });
    connect(chkFabri, &QCheckBox::toggled, this, [this](bool on) { txtDL->setEnabled(on); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// Copies the row and its kind out of LoopK and LoopJ at load time, so later changes to those
// shared loop variables cannot turn the edit to another row. When not editing, record_ and kind_
// are not set and must not be used.
void frmNonMech::Form_Load() {
    ResetInputs();
    modify_ = Store.ElementInfoAction == 2 && Store.EditMode == ModeModify;
    if (!modify_) return;
    record_ = Store.LoopK;
    kind_ = Store.LoadListKind[Store.LoopJ];
    FillFromRecord(kind_);
}

void frmNonMech::ResetInputs() {
    if (Store.EditMode == ModeModify) return;
    written.write(txtAlpha, 0.01, "0.01");
    written.write(txtDT, 0, "0");
    written.write(txtDL, 0, "0");
    chkTemper->setChecked(false);
    chkFabri->setChecked(false);
    // Disabled by hand because unticking a box that is already unticked emits no toggled signal.
    for (QLineEdit* b : {txtAlpha, txtDT, txtDL}) b->setEnabled(false);
}

// Offers only the kind of the row being edited: the tick of the other kind is disabled, which
// makes cmdOK_Click ignore it.
void frmNonMech::FillFromRecord(int kind) {
    ResetInputs();
    const int k = record_;
    if (kind == 8) {
        chkFabri->setEnabled(false);
        const TemperatureRecord& t = Store.Temperatures[k];
        // The number and its text go through written, the same object cmdOK_Click reads the box
        // with.
        written.write(txtAlpha, t.Coeff, GeneralNumber(t.Coeff));
        written.write(txtDT, t.DeltaT, GeneralNumber(t.DeltaT));
    } else if (kind == 9) {
        chkTemper->setEnabled(false);
        written.write(txtDL, Store.FabricationErrors[k].Error, GeneralNumber(Store.FabricationErrors[k].Error));
    }
}

void frmNonMech::cmdOK_Click() {
    ModelStore& s = Store;
    // A tick counts only while its box is enabled, so the kind blocked by FillFromRecord is never
    // read.
    const bool temper = chkTemper->isChecked() && chkTemper->isEnabled();
    const bool fabri = chkFabri->isChecked() && chkFabri->isEnabled();
    // Every ticked box converts before anything is stored.
    std::optional<double> alpha, dT, dL;
    if (temper) {
        alpha = written.read(txtAlpha);
        dT = written.read(txtDT);
        if (!alpha || !dT) return ShowNumberMessage();
    }
    if (fabri) {
        dL = written.read(txtDL);
        if (!dL) return ShowNumberMessage();
    }
    // A zero factor means no temperature load: 0.01 with dT 20 gives 0.2 and adds a row, while dT
    // 0 adds none. The test of temper comes first because alpha and dT are empty without it.
    const bool addTemper = temper && *alpha * *dT != 0;
    const bool addFabri = fabri && *dL != 0;

    if (modify_) {
        const int k = record_;
        // The row is changed or, left without a value, removed.
        const bool edited = (kind_ == 8 && k >= 1 && k <= s.TemperatureCount) ||
                            (kind_ == 9 && k >= 1 && k <= s.FabricationErrorCount);
        if (kind_ == 8 && k >= 1 && k <= s.TemperatureCount) {
            if (temper && *alpha != 0 && *dT != 0) {
                TemperatureRecord& t = s.Temperatures[k];
                // A row of kind 2 becomes kind 1, so one count moves to the other and their sum
                // stays: 2 nonuniform and 3 uniform become 1 and 4.
                if (t.Kind == 2) {
                    --s.NonuniformTempCount;
                    ++s.UniformTempCount;
                }
                t.Kind = 1;
                t.Coeff = *alpha;
                t.DeltaT = *dT;
                ColourElements();
            } else {
                RemoveTemperatureRow(k);
            }
        } else if (kind_ == 9 && k >= 1 && k <= s.FabricationErrorCount) {
            if (addFabri) {
                s.FabricationErrors[k].Error = *dL;
                ColourElements();
            } else {
                RemoveFabricationRow(k);
            }
        }
        // edited was worked out before the removal. Tested here, the range check could fail after
        // the last row, say 3 of 3, had been taken out.
        if (edited) s.ModelDirty = VbTrue;
        // Refreshes after the row is changed or removed, so the list is built from the new data.
        ShowElementInfo();
        forms::unload<frmNonMech>();
        return;
    }

    // Both lists are checked before either grows. Otherwise a full fabrication list would stop the
    // work with the temperature row already added.
    if (addTemper && ListFull(s.TemperatureCount, s.MaxTemperatures, "온도차")) return;
    if (addFabri && ListFull(s.FabricationErrorCount, s.MaxFabricationErrors, "제작오차")) return;
    // The element information works on CurrentElement, the board's load tool on LoadElement.
    const int member = s.EditMode == ModeModify ? s.CurrentElement : s.LoadElement;
    if (addTemper) {
        // Rows count from 1, so the raised count is the index of the new row.
        TemperatureRecord& t = s.Temperatures[++s.TemperatureCount];
        t.Element = member;
        t.Kind = 1;
        t.Coeff = *alpha;
        t.DeltaT = *dT;
        ++s.UniformTempCount;
        // Must follow the raised count and the Element assignment, since it looks up the last row.
        ColourNewTemperatureElement();
    }
    if (addFabri) {
        FabricationErrorRecord& f = s.FabricationErrors[++s.FabricationErrorCount];
        f.Element = member;
        f.Error = *dL;
        ColourNewFabricationElement();
    }
    if (addTemper || addFabri) s.ModelDirty = VbTrue;
    if (s.EditMode == ModeModify) ShowElementInfo();
    forms::unload<frmNonMech>();
}

void frmNonMech::cmdCancel_Click() { forms::unload<frmNonMech>(); }
