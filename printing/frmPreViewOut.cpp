/*
 * Previews the active result window by replaying its drawing objects on a picture. The window's
 * name in Store selects a result kind, the kind selects one drawing method, and replay_on joins
 * that window's objects to the picture. A single click switches between half and full size and
 * replays everything. The event filter decides which mouse releases count as clicks.
 */
#include "printing/frmPreViewOut.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include <optional>

#include "model/ModelStore.h"
#include "printing/page.h"
#include "printing/result_captions.h"
#include "printing/result_replay.h"

using namespace printing;

namespace {

// The replay of `kind`'s window on the picture: picture pixels as they are,
// widths in screen pixels.
template <typename Draw>
void replay_on(ImagePage& picture, double zoom, ResultKind kind, Draw draw) {
    const ResultWindowObjects* window = ResultWindowPicture(kind);
    // A window that isn't available leaves the picture without a drawing.
    if (!window) return;
    ResultReplay r{picture, *window};
    r.preview = true;
    r.previewZoom = zoom;
    r.X = r.Y = r.Length = r.LineWidth = [](double v) { return v; };
    draw(r);
}

}  // namespace

frmPreViewOut::frmPreViewOut()
    : PreviewFrame("frmPreViewOut", "미리보기-출력창", Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint) {
    picPrinter->installEventFilter(this);
    setWindowFlag(Qt::Tool, true);  // no task bar entry of its own
}

void frmPreViewOut::Form_Load() {
    // An unknown window name keeps the title given in the constructor.
    if (const WindowCaptions* c = CaptionsOf(Store.ActiveWindowName)) setWindowTitle(c->preview);
    PreviewZoom = 0.5;
    size_picture();
    Form_Resize();
    replay();
}

void frmPreViewOut::picPrinter_Click() {
    // Switches between two values: the first click after loading goes from 0.5 to 1, the next one
    // back.
    PreviewZoom = PreviewZoom != 0.5 ? 0.5 : 1;
    size_picture();
    Form_Resize();
    replay();
}

void frmPreViewOut::PreviewForceDiagram(ResultKind window) {
    replay_on(*Picture, PreviewZoom, window, [](ResultReplay& r) { r.ForceDiagram(); });
}

void frmPreViewOut::PreviewDeflection() {
    replay_on(*Picture, PreviewZoom, ResultKind::Deflection, [](ResultReplay& r) { r.Deflection(); });
}

void frmPreViewOut::PreviewModeShape() {
    replay_on(*Picture, PreviewZoom, ResultKind::ModeShape, [](ResultReplay& r) { r.ModeShape(); });
}

void frmPreViewOut::PreviewInfluenceLine() {
    replay_on(*Picture, PreviewZoom, ResultKind::Influence, [](ResultReplay& r) { r.InfluenceLine(); });
}

void frmPreViewOut::replay() {
    // An empty optional equals none of the kinds, so an unknown name draws nothing and *kind is
    // read only after a match. The picture is shown in either case.
    const std::optional<ResultKind> kind = ResultKindOf(Store.ActiveWindowName);
    if (kind == ResultKind::Deflection) PreviewDeflection();
    else if (kind == ResultKind::Axial || kind == ResultKind::Shear || kind == ResultKind::Moment)
        PreviewForceDiagram(*kind);
    else if (kind == ResultKind::ModeShape) PreviewModeShape();
    else if (kind == ResultKind::Influence) PreviewInfluenceLine();
    show_picture();
}

bool frmPreViewOut::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picPrinter) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            // Qt sends press, release, double-click, release. The first release has already
            // switched the size; without this flag the last one would switch it back at once.
            swallowRelease_ = true;
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // As with a button, the press can be abandoned by releasing outside the picture. Other
            // mouse buttons don't count.
            const bool click = !swallowRelease_ && mouse->button() == Qt::LeftButton &&
                               picPrinter->rect().contains(mouse->position().toPoint());
            // Cleared on every release, so that only the one after a double-click is ignored.
            swallowRelease_ = false;
            if (click) picPrinter_Click();
            // A release that was no click returns false and goes on to the picture as usual.
            return click;
        }
    }
    return QDialog::eventFilter(watched, event);
}
