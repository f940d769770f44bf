/*
 * Lays a picture label under two scroll bars and shifts it by the current offsets. size_picture
 * makes a blank page, and show_picture copies what has since been drawn on it to the label, so it
 * has to run after the drawing. Form_Resize derives ranges and offsets from the same region size
 * and zoom; between resizes the bar handlers change only the offset that place_picture applies.
 * Until size_picture has run, a resize lays out nothing.
 */
#include "printing/preview_frame.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

#include "model/ModelStore.h"
#include "model/program_port.h"
#include "platform/number_format.h"
#include "printing/input_board.h"
#include "printing/page.h"

namespace printing {

PreviewFrame::PreviewFrame(const char* name, const char* caption, Qt::WindowFlags buttons) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | buttons);
    setModal(true);
    resize(640, 480);
    picPrinter = new QLabel(this);
    picPrinter->setStyleSheet("background: white");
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

PreviewFrame::~PreviewFrame() = default;

void PreviewFrame::size_picture() {
    Picture = std::make_unique<ImagePage>(Store.PrintRegionWidth, Store.PrintRegionHeight, PreviewZoom);
}

void PreviewFrame::show_picture() { picPrinter->setPixmap(QPixmap::fromImage(Picture->Image())); }

void PreviewFrame::Form_Resize() {
    if (isMinimized() || !Picture) return;
    // The board's preview takes the board's bars.
    const bool boardBars = InputBoardPicture() && Port.boardScrollBarThickness;
    const int hsbHigh = boardBars ? Port.boardScrollBarThickness(true) : hsbGRid->sizeHint().height();
    const int vsbWide = boardBars ? Port.boardScrollBarThickness(false) : vsbGrid->sizeHint().width();
    const double picWide = PreviewZoom * Store.PrintRegionWidth, picHigh = PreviewZoom * Store.PrintRegionHeight;
    picPrinter->setFixedSize(static_cast<int>(std::ceil(picWide)), static_cast<int>(std::ceil(picHigh)));
    // The range is the part of the picture that does not fit beside the bar. For a region of 1600
    // at zoom 0.5, a window of 640 and a bar of 17 it is 800 - 640 + 17 = 177, and the centred
    // offset 88.5 rounds to 88. A picture 400 wide gives -223 and -112, which puts it 112 pixels
    // in from the left.
    HScrollMax = RoundHalfEven(picWide - width() + vsbWide);
    VScrollMax = RoundHalfEven(picHigh - height() + hsbHigh);
    vsbGrid->setGeometry(width() - vsbWide, 0, vsbWide, height() - hsbHigh);
    hsbGRid->setGeometry(0, height() - hsbHigh, width() - vsbWide, hsbHigh);
    picTemp->setGeometry(width() - vsbWide, height() - hsbHigh, vsbWide, hsbHigh);
    HScrollValue = RoundHalfEven(HScrollMax / 2.0);
    VScrollValue = RoundHalfEven(VScrollMax / 2.0);
    // A bar clamps to its range, so an offset of -112 becomes 0 there. Unblocked, the change
    // handler would write that 0 back over the centring offset.
    for (QScrollBar* b : {hsbGRid, vsbGrid}) b->blockSignals(true);
    hsbGRid->setRange(0, std::max(0, HScrollMax));
    vsbGrid->setRange(0, std::max(0, VScrollMax));
    hsbGRid->setValue(HScrollValue);
    vsbGrid->setValue(VScrollValue);
    for (QScrollBar* b : {hsbGRid, vsbGrid}) b->blockSignals(false);
    place_picture();
    // The label is a sibling that can reach under the bars, so they and the corner patch must lie
    // above it.
    for (QWidget* w : {static_cast<QWidget*>(hsbGRid), static_cast<QWidget*>(vsbGrid), picTemp}) w->raise();
}

void PreviewFrame::place_picture() { picPrinter->move(-HScrollValue, -VScrollValue); }

void PreviewFrame::hsbGRid_Change() {
    HScrollValue = hsbGRid->value();
    place_picture();
}

void PreviewFrame::vsbGrid_Change() {
    VScrollValue = vsbGrid->value();
    place_picture();
}

void PreviewFrame::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    Form_Resize();
}

}  // namespace printing
