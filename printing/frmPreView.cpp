/*
 * Shows the input board's print region in a dialog by running a BoardReplay onto the picture.
 * Loading draws at zoom 0.5, and each double-click on the picture switches between 0.5 and 1,
 * sizes the picture and draws everything again. Without a board the picture is sized but stays
 * undrawn.
 */
#include "printing/frmPreView.h"

#include <QEvent>
#include <QLabel>

#include "model/ModelStore.h"
#include "model/program_port.h"
#include "printing/board_replay.h"
#include "printing/input_board.h"
#include "printing/page.h"

using namespace printing;

namespace {

BoardReplay preview_replay(Page& page, const InputBoardObjects& board, double zoom) {
    BoardReplay r{page, board};
    r.preview = true;
    r.previewZoom = zoom;
    // Only shifts the origin: with the region starting at 200, board position 250 lands at 50.
    r.X = [](double x) { return x - Store.PrintRegionLeft; };
    r.Y = [](double y) { return y - Store.PrintRegionTop; };
    r.Length = [](double len) { return len; };
    r.LineWidth = [](double w) { return w; };
    return r;
}

}  // namespace

frmPreView::frmPreView() : PreviewFrame("frmPreView", "미리보기-입력창", Qt::WindowMaximizeButtonHint) {
    picPrinter->installEventFilter(this);
}

void frmPreView::Form_Load() {
    const InputBoardObjects* board = InputBoardPicture();
    // Comes before the region is computed, because the offsets in X and Y must match the pixels
    // the board is replayed in.
    if (board && Store.BoardZoom != 1) CallPort(Port.boardZoom11);
    if (board) CallPort(Port.computeBoardPrintRegion);
    PreviewZoom = 0.5;
    size_picture();
    Form_Resize();
    if (!board) return;
    BoardReplay r = preview_replay(*Picture, *board, PreviewZoom);
    r.GridPoints();
    r.GridLines();
    r.Items();
    show_picture();
}

// The loads and the number labels come last here, over the members.
void frmPreView::picPrinter_DblClick() {
    PreviewZoom = PreviewZoom != 0.5 ? 0.5 : 1;
    size_picture();
    Form_Resize();
    const InputBoardObjects* board = InputBoardPicture();
    if (!board) return;
    BoardReplay r = preview_replay(*Picture, *board, PreviewZoom);
    r.GridPoints();
    r.GridLines();
    r.Supports();
    r.Springs();
    r.Elements();
    r.Nodes();
    r.Discontinuities();
    r.JointLoads();
    r.ElementLoads();
    r.NumberLabels();
    show_picture();
}

bool frmPreView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picPrinter && event->type() == QEvent::MouseButtonDblClick) {
        picPrinter_DblClick();
        // Returning true ends the event here, so the picture does not handle the double-click as
        // well.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
