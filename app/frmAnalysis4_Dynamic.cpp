/*
 * Shows a two-line reminder about member unit weights and neither reads nor stores model data. The
 * constructor builds the red default-value note, the longer instruction and the OK button; OK,
 * also the Enter key's default, unloads the form.
 */
#include "app/frmAnalysis4_Dynamic.h"

#include <QVBoxLayout>

frmAnalysis4_Dynamic::frmAnalysis4_Dynamic() {
    setObjectName("frmAnalysis4_Dynamic");
    setWindowTitle("Varkel 동적해석");
    Label1 = new QLabel("부재의 단위중량 기본값은 1입니다.", this);
    Label1->setStyleSheet("color: red;");
    Label2 = new QLabel("하중메뉴에서 자중추가를 선택한후 구조물 특성      메뉴에서 단위중량을 입력하세요.", this);
    Label2->setWordWrap(true);
    cmdOk = new QPushButton("확 인", this);
    cmdOk->setDefault(true);
    cmdOk->setObjectName("cmdOk");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(cmdOk, 0, Qt::AlignRight);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    forms::FixedDialogFrame(this);
}

void frmAnalysis4_Dynamic::cmdOk_Click() { forms::unload<frmAnalysis4_Dynamic>(); }
