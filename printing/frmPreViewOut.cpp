#include "printing/frmPreViewOut.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include "model/ModelStore.h"
#include "printing/page.h"
#include "printing/result_captions.h"

frmPreViewOut::frmPreViewOut()
    : PreviewFrame("frmPreViewOut", "미리보기-출력창", Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint) {
    picPrinter->installEventFilter(this);
}

void frmPreViewOut::Form_Load() {
    if (const printing::WindowCaptions* c = printing::CaptionsOf(Store.ActiveWindowName)) setWindowTitle(c->preview);
    PreviewZoom = 0.5;
    size_picture();
    Form_Resize();
    replay();
}

void frmPreViewOut::picPrinter_Click() {
    PreviewZoom = PreviewZoom != 0.5 ? 0.5 : 1;
    size_picture();
    Form_Resize();
    replay();
}

void frmPreViewOut::replay() { show_picture(); }

bool frmPreViewOut::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picPrinter) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            swallowRelease_ = true;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const bool click = !swallowRelease_ && mouse->button() == Qt::LeftButton &&
                               picPrinter->rect().contains(mouse->position().toPoint());
            swallowRelease_ = false;
            if (click) picPrinter_Click();
            return click;
        }
    }
    return QDialog::eventFilter(watched, event);
}
