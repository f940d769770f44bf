/*
 * Builds a start-up window with the program name and a subtitle, and starts the timer whose tick
 * unloads it, so no user action is needed to close it.
 */
#include "app/frmIntroduction.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/qt_platform.h"

// A null parent makes it a window of its own.
frmIntroduction::frmIntroduction() : forms::Form<QWidget>(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmIntroduction");
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0, 0, 128));
    setPalette(p);
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel("Varkel", this);
    picture->setAlignment(Qt::AlignCenter);
    picture->setFont(ProgramFont("굴림", 36, true));
    picture->setStyleSheet("color: white;");
    auto* line = new QLabel("구조 해석 교육용 프로그램", this);
    line->setAlignment(Qt::AlignCenter);
    line->setFont(ProgramFont("굴림", 14, false));
    line->setStyleSheet("color: white;");
    layout->addWidget(picture);
    layout->addWidget(line);
    resize(420, 240);

    Timer1 = new QTimer(this);
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &frmIntroduction::Timer1_Timer);
    Timer1->start();
}

void frmIntroduction::Timer1_Timer() {
    // A QTimer repeats by default, so it is stopped before the form it belongs to is unloaded.
    Timer1->stop();
    forms::unload<frmIntroduction>();
}
