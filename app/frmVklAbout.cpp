/*
 * Creates both text panels and both buttons once and then only switches their visibility.
 * Form_Load sets the first state through cmdInf_Click, and each button's handler shows the
 * opposite pair. A left click on the window or a key event unloads the form, the key only if
 * has_own_focus agrees.
 */
#include "app/frmVklAbout.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/qt_platform.h"

frmVklAbout::frmVklAbout() {
    setObjectName("frmVklAbout");
    setWindowTitle(" Varkel 에 대하여");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    picture = new QLabel("Varkel", this);
    picture->setObjectName("picture");
    picture->setAlignment(Qt::AlignCenter);
    picture->setFont(ProgramFont("굴림", 28, true));
    picture->setStyleSheet("color: rgb(0, 0, 128);");

    lbInformation = new QLabel(this);
    lbInformation->setObjectName("lbInformation");
    lbInformation->setText(QString("Varkel %1\n\n보, 트러스와 프레임 같은 평면 구조물을 그려서\n"
                                   "정적, 비선형, 좌굴, 영향선과 진동 해석을 해 보는\n"
                                   "구조 해석 교육용 프로그램입니다.")
                               .arg(VARKEL_VERSION));
    lbCreator = new QLabel(this);
    lbCreator->setObjectName("lbCreator");
    lbCreator->setText("Varkel은 입력판에 절점, 부재, 지점과 하중을 그리고\n"
                       "해석 결과를 축력도, 전단력도, 모멘트도, 처짐곡선,\n"
                       "좌굴 형상, 진동 모드와 영향선으로 보여 줍니다.");
    for (QLabel* l : {lbInformation, lbCreator}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setFont(ProgramFont("굴림", 10, false));
    }

    cmdInf = new QPushButton("정 보", this);
    cmdInf->setObjectName("cmdInf");
    cmdCreator = new QPushButton("만든이", this);
    cmdCreator->setObjectName("cmdCreator");
    cmdCreator->setDefault(true);
    connect(cmdInf, &QPushButton::clicked, this, &frmVklAbout::cmdInf_Click);
    connect(cmdCreator, &QPushButton::clicked, this, &frmVklAbout::cmdCreator_Click);

    // The two panels share one place, and so do the two buttons.
    auto* layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0, 1, 2);
    layout->addWidget(lbInformation, 1, 0, 1, 2);
    layout->addWidget(lbCreator, 1, 0, 1, 2);
    layout->addWidget(cmdInf, 2, 1);
    layout->addWidget(cmdCreator, 2, 1);
    // Column 0 takes the spare width, which keeps the button at the right edge.
    layout->setColumnStretch(0, 1);
    // Hidden widgets take no room in a layout, so a fixed size keeps the window from changing when
    // the panels swap.
    setFixedSize(400, 260);
}

void frmVklAbout::Form_Load() { cmdInf_Click(); }

// Sets all four widgets whatever their state before, so it serves both as the starting state and
// as a button handler.
void frmVklAbout::cmdInf_Click() {
    lbInformation->show();
    cmdCreator->show();
    lbCreator->hide();
    cmdInf->hide();
}

void frmVklAbout::cmdCreator_Click() {
    lbCreator->show();
    cmdInf->show();
    lbInformation->hide();
    cmdCreator->hide();
}

void frmVklAbout::Form_Click() { forms::unload<frmVklAbout>(); }

// A key the focused button does not use travels up to this window, so the key handlers need this
// test. A null focusWidget() means no child has taken the focus.
bool frmVklAbout::has_own_focus() const {
    const QWidget* f = focusWidget();
    return f == nullptr || f == this;
}

// Presses on the plain text labels arrive here too, because QLabel passes them on to its parent,
// while the buttons keep their own.
void frmVklAbout::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) Form_Click();
}

void frmVklAbout::keyPressEvent(QKeyEvent*) {
    if (has_own_focus()) forms::unload<frmVklAbout>();
}

// A key pressed before the box had the focus and let go inside it closes the box as well.
void frmVklAbout::keyReleaseEvent(QKeyEvent*) {
    if (has_own_focus()) forms::unload<frmVklAbout>();
}
