/*
 * Leads the user from the kind of load, through its type, to the dialog that takes its values.
 * Each step stays visible without modality while the next one runs modally, and is unloaded when
 * that one closes. The type dialog writes the element and style into the record just past
 * ElementLoadCount; the value dialog completes that same record and raises the count, so a
 * cancelled entry adds no load.
 */
#include "dialogs/member_load_entry.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "model/ModelStore.h"
#include "dialogs/dialog_common.h"
#include "dialogs/frmNonMech.h"
#include "dialogs/member_load_dialogs.h"

namespace {

// Shows F modally; a dialog that the Escape key merely hid is unloaded too.
template <typename F>
void run_modal() {
    // exec() blocks until the dialog closes or is hidden, so the unload follows the user's answer.
    forms::load<F>()->exec();
    forms::unload<F>();
}

}  // namespace

// Qt applies a change of modality only to a hidden window, so the dialog is hidden first and shown
// again afterwards.
void StayOnScreenWithoutModality(QDialog* dialog) {
    dialog->hide();
    dialog->setModal(false);
    dialog->setWindowModality(Qt::NonModal);
    dialog->show();
}

frmSELoad::frmSELoad() {
    setObjectName("frmSELoad");
    setWindowTitle("Varkel 하중의 종류");
    auto* layout = new QVBoxLayout(this);
    fraSelect = new QGroupBox("하중의 종류", this);
    auto* options = new QVBoxLayout(fraSelect);
    optMecha = new QRadioButton("Mechanical Load", fraSelect);
    optNonMecha = new QRadioButton("Non-Mechanical Load", fraSelect);
    options->addWidget(optMecha);
    options->addWidget(optNonMecha);
    optMecha->setChecked(true);
    layout->addWidget(fraSelect);
    layout->addLayout(OkCancelRow(this, "확인", "취소", cmdOK, cmdCancel));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmSELoad::cmdOK_Click() {
    StayOnScreenWithoutModality(this);
    if (optMecha->isChecked()) run_modal<frmTypeElLd>();
    else run_modal<frmNonMech>();
    forms::unload<frmSELoad>();
}

void frmSELoad::cmdCancel_Click() { forms::unload<frmSELoad>(); }

frmTypeElLd::frmTypeElLd() {
    setObjectName("frmTypeElLd");
    setWindowTitle("Varkel 하중의 형태");
    auto* layout = new QVBoxLayout(this);
    Frame1 = new QGroupBox(this);
    auto* options = new QVBoxLayout(Frame1);
    auto option = [this, options](const char* caption) {
        auto* o = new QRadioButton(caption, Frame1);
        options->addWidget(o);
        return o;
    };
    optConY = option("수직 집중 하중");
    optConX = option("수평 집중 하중");
    optCenCon = option("중앙 집중 하중");
    optDisY = option("수직 분포 하중");
    optDisX = option("수평 분포 하중");
    optDist = option("등분포 하중");
    optMnt = option("모멘트");
    optConY->setChecked(true);
    layout->addWidget(Frame1);
    layout->addLayout(OkCancelRow(this, "확인", "취소", cmdOK, CmdCancel));
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(CmdCancel, &QPushButton::clicked, this, [this] { CmdCancel_Click(); });
}

void frmTypeElLd::cmdOK_Click() {
    // A full table has no record for the new load: refuse before writing.
    if (ListFull(Store.ElementLoadCount, Store.MaxElementLoads, "부재하중")) {
        forms::unload<frmTypeElLd>();
        return;
    }
    StayOnScreenWithoutModality(this);
    // The check above guarantees that this index is inside the table. The count is left alone, so
    // the value dialog's Target() finds this same record.
    ElementLoadRecord& r = Store.ElementLoads[Store.ElementLoadCount + 1];
    r.Element = Store.LoadElement;
    if (optConY->isChecked()) {
        r.Style = 1;
        run_modal<frmElLdCon>();
    } else if (optConX->isChecked()) {
        r.Style = 3;
        run_modal<frmElLdConX>();
    } else if (optCenCon->isChecked()) {
        // Shares style 1 with the concentrated load across the member; the value dialog sets the
        // position to half the length. The uniform load shares style 2 with the distributed one in
        // the same way, with equal end values.
        r.Style = 1;
        run_modal<frmElLdCenCon>();
    } else if (optDisY->isChecked()) {
        r.Style = 2;
        run_modal<frmElLdDisY>();
    } else if (optDisX->isChecked()) {
        r.Style = 4;
        run_modal<frmElLdDisX>();
    } else if (optDist->isChecked()) {
        r.Style = 2;
        run_modal<frmElLdDist>();
    } else {
        // The moment is the one option left, since a radio button is checked from the start.
        r.Style = 5;
        run_modal<frmElLdMnt>();
    }
    forms::unload<frmTypeElLd>();
}

void frmTypeElLd::CmdCancel_Click() { forms::unload<frmTypeElLd>(); }
