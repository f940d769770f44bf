/*
 * Asks which member force an influence line is for and at which point, and keeps both in
 * Store.Influence for the next run. Loading fits the dialog to the structure kind and may refuse a
 * beam, closing this dialog and the analysis dialog. Confirming reads the boxes, stores them and
 * closes; whether the point lies on a member is tested only when the run starts.
 */
#include "app/frmAnalysis2_Influence.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "model/ModelStore.h"
#include "app/analysis_run.h"
#include "app/frmAnaType.h"
#include "app/frmAnalysis3_Nonlinear.h"
#include "platform/msgbox.h"

frmAnalysis2_Influence::frmAnalysis2_Influence() {
    setObjectName("frmAnalysis2_Influence");
    setWindowTitle("Varkel   영향선 해석 ");

    frmInfluence = new QGroupBox("영향선의 종류", this);
    optAxial = new QRadioButton(" 축 력", frmInfluence);
    optShear = new QRadioButton("전 단 력", frmInfluence);
    optMoment = new QRadioButton("모 멘 트", frmInfluence);
    auto* kinds = new QVBoxLayout(frmInfluence);
    for (QRadioButton* o : {optAxial, optShear, optMoment}) kinds->addWidget(o);

    fmXcoordinate = new QGroupBox("좌 표", this);
    Label2 = new QLabel("X 좌표:", fmXcoordinate);
    txtX = new QLineEdit(fmXcoordinate);
    Label3 = new QLabel("Y 좌표:", fmXcoordinate);
    txtY = new QLineEdit(fmXcoordinate);
    lbWarning = new QLabel("보를 X축에 평행하게 두고 해석하시오", fmXcoordinate);
    lbWarning->setStyleSheet("color: red; background: #c0c0c0;");
    auto* grid = new QGridLayout(fmXcoordinate);
    grid->addWidget(Label2, 0, 0);
    grid->addWidget(txtX, 0, 1);
    grid->addWidget(Label3, 1, 0);
    grid->addWidget(txtY, 1, 1);
    grid->addWidget(lbWarning, 2, 0, 1, 2);

    Label1 = new QLabel("부재에 해당하는 좌표를 입력하세요", this);
    Label1->setStyleSheet("color: red;");
    cmdOk = new QPushButton("확 인", this);
    cmdOk->setDefault(true);
    optAxial->setObjectName("optAxial");
    optShear->setObjectName("optShear");
    optMoment->setObjectName("optMoment");
    txtX->setObjectName("txtX");
    txtY->setObjectName("txtY");
    cmdOk->setObjectName("cmdOk");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frmInfluence);
    layout->addWidget(fmXcoordinate);
    layout->addWidget(Label1);
    layout->addWidget(cmdOk, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    forms::FixedDialogFrame(this);
}

void frmAnalysis2_Influence::Form_Load() {
    optShear->setChecked(true);
    lbWarning->hide();
    if (Store.StructureKind != 1) return;

    txtY->hide();
    Label3->hide();
    lbWarning->show();
    // LoopI and LoopJ are shared store fields, so loading overwrites them. LoopJ counts the nodes
    // whose Y differs at all from node 1's: heights 0, 0 and 2 give 1, and the beam is refused.
    Store.LoopJ = 0;
    for (Store.LoopI = 1; Store.LoopI <= Store.NodeCount; ++Store.LoopI)
        if (Store.Nodes[Store.LoopI].Coord[1] != Store.Nodes[1].Coord[1]) ++Store.LoopJ;
    if (Store.LoopJ > 0) {
        MsgBox("Beam이 X축에 평행한지 확인하세요.", 16, InputErrorTitle);
        forms::unload<frmAnaType>();
        // The dialog is unloaded from inside its own load, so whoever loaded it must check that it
        // is still loaded before showing it.
        forms::unload<frmAnalysis2_Influence>();
    }
}

void frmAnalysis2_Influence::cmdOk_Click() {
    // Must stand before the first store: it copies the old request and compares on every way out,
    // so an X kept while Y is refused still outdates the results.
    const RunOptionWatch watch(Store.Influence);
    std::optional<double> x = OptionNumber(txtX);
    if (!x) return;
    Store.Influence.Coord[0] = *x;
    // For a beam the old Y stays here; the run's input check replaces it with node 1's.
    if (Store.StructureKind != 1) {
        std::optional<double> y = OptionNumber(txtY);
        if (!y) return;
        Store.Influence.Coord[1] = *y;
    }
    Store.Influence.Coord[2] = 0;
    Store.Influence.ForceType = optAxial->isChecked() ? 1 : optShear->isChecked() ? 2 : 3;
    forms::unload<frmAnalysis2_Influence>();
}
