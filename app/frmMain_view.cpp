// The toolbar and status-bar toggles, and hiding every program window while
// the main window is minimised.
#include <QAction>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "model/ModelStore.h"
#include "app/frmMain.h"
#include "app/lifecycle.h"
#include "platform/twips.h"

namespace {

int twips(int pixels) { return static_cast<int>(PixelsToTwips(pixels)); }

}  // namespace

int frmMain::toolbar_height_twips() const { return twips(Toolbar1->sizeHint().height()); }

int frmMain::status_bar_height_twips() const { return twips(sbrInp->sizeHint().height()); }

int frmMain::OuterHeightTwips() const { return twips(frameGeometry().height()); }

int frmMain::menu_bar_height() const { return menuBar()->sizeHint().height(); }

// MainFrameHeight is the outer height less the client height: title bar,
// borders and the menu bar, which on this toolkit lies inside the client.
// The window manager frames the window only once it is shown, so the frame
// is measured again then.
void frmMain::measure_frame_height() {
    const int decoration = frameGeometry().height() - geometry().height();
    Store.MainFrameHeight = twips(decoration + menu_bar_height());
}

// The window is exactly as high as its frame and its visible bars. What the
// outer height has beyond MainFrameHeight belongs to the bars; the client
// gets the menu bar back on top of that, whatever frame the window has now.
void frmMain::set_outer_height_twips(int outer) {
    setFixedHeight(menu_bar_height() + static_cast<int>(TwipsToPixels(outer - Store.MainFrameHeight)));
}

void frmMain::fit_height_to_bars() {
    set_outer_height_twips(Store.MainFrameHeight + (Toolbar1->isHidden() ? 0 : toolbar_height_twips()) +
                           (sbrInp->isHidden() ? 0 : status_bar_height_twips()));
}

// The bars take their final sizes once the window is shown.
void frmMain::showEvent(QShowEvent* event) {
    forms::Form<QMainWindow>::showEvent(event);
    measure_frame_height();
    fit_height_to_bars();
}

void frmMain::moveEvent(QMoveEvent* event) {
    forms::Form<QMainWindow>::moveEvent(event);
    if (isVisible() && !isMinimized()) measure_frame_height();
}

void frmMain::mnuFileToolbar_Click() {
    const bool statusShown = !sbrInp->isHidden();
    if (mnuFileToolbar->text() == "Toolbar 감추기(&T)") {
        mnuFileToolbar->setText("Toolbar 보이기(&T)");
        Toolbar1->hide();
        set_outer_height_twips(Store.MainFrameHeight + (statusShown ? status_bar_height_twips() : 0));
    } else if (mnuFileToolbar->text() == "Toolbar 보이기(&T)") {
        mnuFileToolbar->setText("Toolbar 감추기(&T)");
        Toolbar1->show();
        set_outer_height_twips(Store.MainFrameHeight + toolbar_height_twips() +
                               (statusShown ? status_bar_height_twips() : 0));
    }
}

void frmMain::mnuFileStatusBar_Click() {
    const bool toolbarShown = !Toolbar1->isHidden();
    if (mnuFileStatusBar->text() == "상태바 감추기(&H)") {
        mnuFileStatusBar->setText("상태바 보이기(&H)");
        sbrInp->hide();
        set_outer_height_twips(Store.MainFrameHeight + (toolbarShown ? toolbar_height_twips() : 0));
    } else if (mnuFileStatusBar->text() == "상태바 보이기(&H)") {
        mnuFileStatusBar->setText("상태바 감추기(&H)");
        sbrInp->show();
        set_outer_height_twips(Store.MainFrameHeight + status_bar_height_twips() +
                               (toolbarShown ? toolbar_height_twips() : 0));
    }
}

int frmMain::window_state_code() const {
    if (isMinimized()) return 1;
    if (isMaximized()) return 2;
    return 0;
}

void frmMain::Form_Resize() {
    const int now = window_state_code();
    if (Store.MainWindowState != 1 && now == 1) {
        for (int k = 1; k <= 7; ++k)
            if (Store.OpenWindows(k) == 1) HideFlaggedWindow(k);
    } else if (Store.MainWindowState == 1 && now != 1) {
        for (int k = 1; k <= 7; ++k)
            if (Store.OpenWindows(k) == 1) ShowFlaggedWindow(k);
    }
    Store.MainWindowState = now;
}

void frmMain::changeEvent(QEvent* event) {
    forms::Form<QMainWindow>::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) Form_Resize();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    forms::Form<QMainWindow>::resizeEvent(event);
    if (isVisible() && !isMinimized()) measure_frame_height();
    Form_Resize();
}
