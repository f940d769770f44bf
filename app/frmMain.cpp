#include "app/frmMain.h"

#include <QStatusBar>

#include "app/ModelStore.h"
#include "platform/qt_platform.h"
#include "platform/twips.h"

frmMain* MainForm() { return forms::load<frmMain>(); }

frmMain::frmMain() {
    setObjectName("frmMain");
    setWindowTitle("Varkel   [구조 해석 교육용 프로그램 ]");
    for (size_t i = 0; i < StatusBar1.size(); ++i) {
        StatusBar1[i] = new QLabel(this);
        StatusBar1[i]->setObjectName(QString("StatusBar1_Panel%1").arg(i + 1));
        statusBar()->addWidget(StatusBar1[i], i == 0 ? 3 : 1);
    }
    resize(800, 120);
}

void frmMain::SetStatusPanel(int panel, const QString& text) { StatusBar1.at(static_cast<size_t>(panel - 1))->setText(text); }

QString frmMain::StatusPanel(int panel) const { return StatusBar1.at(static_cast<size_t>(panel - 1))->text(); }

void frmMain::Form_Load() {
    Store.MainFrameHeight = static_cast<int32_t>(PixelsToTwips(frameGeometry().height() - geometry().height()));
    Store.CoordsPerNode = 2;
    Store.NodeDofCount = 3;
    move(static_cast<int>(TwipsToPixels(15)), static_cast<int>(TwipsToPixels(15)));

    SizeModelStore(Store);
    Store.Current.BoardWidth = Store.Defaults.BoardWidth;
    Store.Current.BoardHeight = Store.Defaults.BoardHeight;

    Store.Hooks.setStatus1 = [this](const std::string& text) { SetStatusPanel(1, Q(text)); };
    ResetModelDefaults(Store);
    SetStatusPanel(1, "프로그램 시작");
    Store.MainWindowState = static_cast<int32_t>(windowState());
}
