#include "printing/frmPreView.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QScrollBar>

#include "model/ModelStore.h"
#include "platform/number_format.h"
#include "printing/board_replay.h"
#include "printing/input_board.h"
#include "printing/page.h"

using namespace printing;

namespace {

int thickness(const QScrollBar* bar, bool horizontal, int fallback) {
    if (!bar) return fallback;
    if (bar->isVisible()) return horizontal ? bar->height() : bar->width();
    return horizontal ? bar->sizeHint().height() : bar->sizeHint().width();
}

BoardReplay preview_replay(Page& page, const InputBoardObjects& board, double zoom) {
    BoardReplay r{page, board};
    r.preview = true;
    r.previewZoom = zoom;
    r.X = [](double x) { return x - Store.PrintRegionLeft; };
    r.Y = [](double y) { return y - Store.PrintRegionTop; };
    r.Length = [](double len) { return len; };
    r.LineWidth = [](double w) { return w; };
    return r;
}

}  // namespace

frmPreView::frmPreView() {
    setObjectName("frmPreView");
    setWindowTitle("미리보기-입력창");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(true);
    resize(640, 480);
    setStyleSheet("");
    picPrinter = new QLabel(this);
    picPrinter->setStyleSheet("background: white");
    picPrinter->installEventFilter(this);
    hsbGRid = new QScrollBar(Qt::Horizontal, this);
    vsbGrid = new QScrollBar(Qt::Vertical, this);
    for (QScrollBar* b : {hsbGRid, vsbGrid}) {
        b->setSingleStep(10);
        b->setPageStep(50);
    }
    picTemp = new QWidget(this);
    picTemp->setAutoFillBackground(true);
    connect(hsbGRid, &QScrollBar::valueChanged, this, [this] { hsbGRid_Change(); });
    connect(vsbGrid, &QScrollBar::valueChanged, this, [this] { vsbGrid_Change(); });
}

frmPreView::~frmPreView() = default;

void frmPreView::size_picture() {
    Picture = std::make_unique<ImagePage>(Store.PrintRegionWidth, Store.PrintRegionHeight, PreviewZoom);
}

void frmPreView::show_picture() { picPrinter->setPixmap(QPixmap::fromImage(Picture->Image())); }

void frmPreView::Form_Load() {
    const InputBoardObjects* board = InputBoardPicture();
    if (board && Store.BoardZoom != 1 && board->zoom11) board->zoom11();
    if (board && board->computeRegion) board->computeRegion();
    PreviewZoom = 0.5;
    size_picture();
    Form_Resize();
    if (!board) return;
    BoardReplay r = preview_replay(*Picture, *board, PreviewZoom);
    r.GridPoints();
    r.GridLines();
    r.NumberLabels();
    r.JointLoads();
    r.ElementLoads();
    r.Elements();
    r.Supports();
    r.Springs();
    r.Nodes();
    r.Discontinuities();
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

void frmPreView::Form_Resize() {
    if (isMinimized() || !Picture) return;
    const InputBoardObjects* board = InputBoardPicture();
    const int hsbHigh = thickness(board ? board->hsbGRid : nullptr, true, hsbGRid->sizeHint().height());
    const int vsbWide = thickness(board ? board->vsbGrid : nullptr, false, vsbGrid->sizeHint().width());
    const double picWide = PreviewZoom * Store.PrintRegionWidth, picHigh = PreviewZoom * Store.PrintRegionHeight;
    picPrinter->setFixedSize(static_cast<int>(std::ceil(picWide)), static_cast<int>(std::ceil(picHigh)));
    HScrollMax = RoundHalfEven(picWide - width() + vsbWide);
    VScrollMax = RoundHalfEven(picHigh - height() + hsbHigh);
    vsbGrid->setGeometry(width() - vsbWide, 0, vsbWide, height() - hsbHigh);
    hsbGRid->setGeometry(0, height() - hsbHigh, width() - vsbWide, hsbHigh);
    picTemp->setGeometry(width() - vsbWide, height() - hsbHigh, vsbWide, hsbHigh);
    HScrollValue = RoundHalfEven(HScrollMax / 2.0);
    VScrollValue = RoundHalfEven(VScrollMax / 2.0);
    for (QScrollBar* b : {hsbGRid, vsbGrid}) b->blockSignals(true);
    hsbGRid->setRange(0, std::max(0, HScrollMax));
    vsbGrid->setRange(0, std::max(0, VScrollMax));
    hsbGRid->setValue(HScrollValue);
    vsbGrid->setValue(VScrollValue);
    for (QScrollBar* b : {hsbGRid, vsbGrid}) b->blockSignals(false);
    place_picture();
    for (QWidget* w : {static_cast<QWidget*>(hsbGRid), static_cast<QWidget*>(vsbGrid), picTemp}) w->raise();
}

void frmPreView::place_picture() { picPrinter->move(-HScrollValue, -VScrollValue); }

void frmPreView::hsbGRid_Change() {
    HScrollValue = hsbGRid->value();
    place_picture();
}

void frmPreView::vsbGrid_Change() {
    VScrollValue = vsbGrid->value();
    place_picture();
}

void frmPreView::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

bool frmPreView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picPrinter && event->type() == QEvent::MouseButtonDblClick) {
        picPrinter_DblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
