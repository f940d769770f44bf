#include "viewers/result_frame.h"

#include <QEvent>
#include <QMenuBar>
#include <QPalette>

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include "model/ModelStore.h"
#include "model/program_port.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"
#include "platform/twips.h"
#include "printing/frmPreViewOut.h"
#include "printing/frmSetPrintOut.h"
#include "printing/page.h"

namespace {

// Layout sizes come in twips; lround takes the nearest pixel where a plain cast would cut off the
// fraction.
int pixels(int twips) { return static_cast<int>(std::lround(TwipsToPixels(twips))); }

// Bar values are 16-bit integers; a zoomed picture may not push them over.
int bar_value(float v) {
    const int32_t r = RoundHalfEven(v);
    return r > std::numeric_limits<int16_t>::max() ? std::numeric_limits<int16_t>::max() : r;
}

// The range is the size difference whichever side is larger; picture_offset decides the direction.
// A picture of 533 in an opening of 400 gives a range of 133, a page step of 27 and a single step
// of 13. Steps change only for ranges above 50, so after a large range a small one keeps the
// larger steps.
void set_bar_range(QScrollBar* bar, int picture, int viewport) {
    bar->setMinimum(0);
    bar->setMaximum(bar_value(std::fabs(static_cast<float>(picture - viewport))));
    const float range = static_cast<float>(bar->maximum() - bar->minimum());
    // Small ranges keep the steps they have.
    if (range / 5 > 10) {
        bar->setPageStep(bar_value(range / 5));
        bar->setSingleStep(bar_value(range / 10));
    }
}

void centre_bar(QScrollBar* bar) {
    bar->setValue(bar_value(static_cast<float>(bar->minimum() + bar->maximum()) / 2));
}

}  // namespace

void SetMainMenuCaption(const char* item, const QString& caption) {
    CallPort(Port.setMenuCaption, std::string(item), S(caption));
}

void SetMainStatusPanel(int panel, const QString& text) { CallPort(Port.setStatusPanel, panel, S(text)); }

ResultFrame::ResultFrame(const ResultFrameLayout& layout) {
    QFont font(InstalledFontFamily("굴림"));
    font.setPointSizeF(9.75);
    setFont(font);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    client = new QWidget(this);
    client->setObjectName("client");
    client->setMinimumSize(0, 0);
    client->setAutoFillBackground(true);
    setCentralWidget(client);
    // The frame follows the client's resize events through eventFilter, so the layout fits the
    // area left below the menu bar.
    client->installEventFilter(this);

    scene = new QGraphicsScene(this);
    picMove = new QGraphicsView(scene, client);
    picMove->setObjectName("picMove");
    picMove->setFrameShape(QFrame::NoFrame);
    // The view's own bars stay off and the scene rectangle equals the widget size, so scene units
    // are pixels. Scrolling moves the whole widget inside the client instead of the scene inside
    // the view.
    picMove->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picMove->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picMove->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picMove->setTransformationAnchor(QGraphicsView::NoAnchor);
    picMove->setResizeAnchor(QGraphicsView::NoAnchor);
    // Mouse events are not passed on to the scene's items; windows that need clicks watch the
    // view's viewport themselves.
    picMove->setInteractive(false);
    const int w = pixels(layout.pictureWidth), h = pixels(layout.pictureHeight);
    picMove->setFixedSize(w, h);
    scene->setSceneRect(0, 0, w, h);

    vsbPic = new QScrollBar(Qt::Vertical, client);
    vsbPic->setObjectName("vsbPic");
    vsbPic->setFixedWidth(pixels(layout.verticalBar));
    hsbPic = new QScrollBar(Qt::Horizontal, client);
    hsbPic->setObjectName("hsbPic");
    hsbPic->setFixedHeight(pixels(layout.horizontalBar));
    for (QScrollBar* bar : {vsbPic, hsbPic}) {
        // A zero range and steps of 1 hold until the first layout, and a small range keeps these
        // steps.
        bar->setRange(0, 0);
        bar->setPageStep(1);
        bar->setSingleStep(1);
    }
    // Both signals end in place_picture, which only sets a position from the bar values, so being
    // called twice for one movement does no harm.
    connect(vsbPic, &QScrollBar::valueChanged, this, [this] { vsbPic_Change(); });
    connect(vsbPic, &QScrollBar::sliderMoved, this, [this] { vsbPic_Scroll(); });
    connect(hsbPic, &QScrollBar::valueChanged, this, [this] { hsbPic_Change(); });
    connect(hsbPic, &QScrollBar::sliderMoved, this, [this] { hsbPic_Scroll(); });

    // Fills the corner where the two bars meet, so the picture does not show through there.
    pictemp = new QWidget(client);
    pictemp->setObjectName("pictemp");
    pictemp->setAutoFillBackground(true);
    pictemp->setBackgroundRole(QPalette::Button);

    // Without a panel width picFix stays null, so code that uses it has to test it first.
    if (layout.fixedPanelWidth > 0) {
        picFix = new QWidget(client);
        picFix->setObjectName("picFix");
        picFix->setAutoFillBackground(true);
        QPalette p = picFix->palette();
        p.setColor(QPalette::Window, Qt::white);
        picFix->setPalette(p);
        picFix->setFixedWidth(pixels(layout.fixedPanelWidth));
    }
    // The bars and the panel lie over the picture.
    vsbPic->raise();
    hsbPic->raise();
    pictemp->raise();
    if (picFix) picFix->raise();

    mnuView = menuBar()->addMenu("보기(&V)");
    mnuView->setObjectName("mnuView");
    mnuZoom = mnuView->addAction("확대 축소(&Z)");
    mnuZoom->setObjectName("mnuZoom");
    connect(mnuZoom, &QAction::triggered, this, [this] { mnuZoom_Click(); });
    mnuPrint = menuBar()->addMenu("인쇄(&P)");
    mnuPrint->setObjectName("mnuPrint");
    mnuPrintPreView = mnuPrint->addAction("미리보기(&V)");
    mnuPrintPreView->setObjectName("mnuPrintPreView");
    connect(mnuPrintPreView, &QAction::triggered, this, [this] { mnuPrintPreView_Click(); });
    mnuPrintStart = mnuPrint->addAction("인쇄시작(&S)");
    mnuPrintStart->setObjectName("mnuPrintStart");
    mnuPrintStart->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuPrintStart->setShortcutContext(Qt::WindowShortcut);
    connect(mnuPrintStart, &QAction::triggered, this, [this] { mnuPrintStart_Click(); });

    resize(pixels(layout.windowWidth), pixels(layout.windowHeight));
    place_picture();
}

// The fixed panel takes its width from the visible area but no height, since it stands beside the
// picture.
int ResultFrame::ViewportWidth() const { return client->width() - (picFix ? picFix->width() : 0); }

int ResultFrame::ViewportHeight() const { return client->height(); }

// The bars lie over the picture: what they cover is not seen, so the ranges
// are measured against the rest, or the strip under them stays out of reach.
int ResultFrame::OpenWidth() const { return ViewportWidth() - vsbPic->width(); }

int ResultFrame::OpenHeight() const { return ViewportHeight() - hsbPic->height(); }

namespace {

// A picture larger than what it shows through sits at minus the bar's value,
// so the bar runs over all of it; a smaller one moves inside by the value, so
// that the centred bar centres it instead of pushing it off the upper left.
int picture_offset(const QScrollBar* bar, int picture, int viewport) {
    // With a picture of 533 and an opening of 400, the value 133 puts the left edge at -133 and
    // brings the right edge into view. A picture of 300 has a range of 100, and the centred value
    // 50 leaves 50 pixels on both sides.
    return picture >= viewport ? -bar->value() : bar->value();
}

}  // namespace

void ResultFrame::place_picture() {
    picMove->move(picture_offset(hsbPic, picMove->width(), OpenWidth()),
                  picture_offset(vsbPic, picMove->height(), OpenHeight()));
}

void ResultFrame::vsbPic_Change() { place_picture(); }
void ResultFrame::vsbPic_Scroll() { place_picture(); }
void ResultFrame::hsbPic_Change() { place_picture(); }
void ResultFrame::hsbPic_Scroll() { place_picture(); }

void ResultFrame::Form_Activate() { Store.ActiveWindowName = S(WindowName()); }

void ResultFrame::Form_Resize() {
    // A minimised window has no useful size; changeEvent runs the layout when it comes back.
    if (isMinimized()) return;
    const int IW = client->width(), IH = client->height();
    // The panel is placed first because the vertical bar is set against its left edge. With a
    // client of 500 by 300, no panel and bars 17 thick, the vertical bar is at x = 483 with height
    // 283, and the horizontal one at y = 283 with width 483.
    if (picFix) picFix->setGeometry(IW - picFix->width(), 0, picFix->width(), IH);
    const int vLeft = (picFix ? picFix->x() : IW) - vsbPic->width();
    const int vHeight = IH - hsbPic->height();
    // In a very small window the length would turn negative, so it stops at 0; the horizontal bar
    // does the same.
    vsbPic->setGeometry(vLeft, 0, vsbPic->width(), vHeight > 0 ? vHeight : 0);
    const int hTop = IH - hsbPic->height();
    pictemp->setGeometry(vLeft, hTop, vsbPic->width(), hsbPic->height());
    hsbPic->setGeometry(0, hTop, vLeft > 0 ? vLeft : 0, hsbPic->height());
    UpdatePicScrollBars();
}

// Needed after any change of the picture or client size. It also centres both bars, so a resize
// gives up the position the user had scrolled to.
void ResultFrame::UpdatePicScrollBars() {
    set_bar_range(hsbPic, picMove->width(), OpenWidth());
    set_bar_range(vsbPic, picMove->height(), OpenHeight());
    centre_bar(hsbPic);
    centre_bar(vsbPic);
    // A bar whose value did not change raises no event; the picture still
    // has to sit at minus the values.
    place_picture();
}

bool ResultFrame::eventFilter(QObject* watched, QEvent* event) {
    // Qt has already given the client its new size when this event arrives. The event is not
    // consumed, so the client still receives it.
    if (watched == client && event->type() == QEvent::Resize) Form_Resize();
    return forms::Form<QMainWindow>::eventFilter(watched, event);
}

void ResultFrame::changeEvent(QEvent* event) {
    forms::Form<QMainWindow>::changeEvent(event);
    // Restoring from the minimised state lays the frame out again even when
    // the size stayed.
    if (event->type() == QEvent::WindowStateChange) {
        auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if ((change->oldState() & Qt::WindowMinimized) && !isMinimized()) Form_Resize();
    }
}

ResultFrame::~ResultFrame() {
    // The print code holds the address of printObjects_, which dies with this window. A window
    // that handed nothing over has no kind and nothing to withdraw.
    if (printKind_) printing::ReleaseResultWindow(*printKind_, &printObjects_);
}

void ResultFrame::HandOverObjects(printing::ResultKind kind, const printing::ResultWindowObjects& objects) {
    printObjects_ = objects;
    printKind_ = kind;
    printing::SetResultWindow(kind, &printObjects_);
}

// Names this window as the active one and offers the whole picture, at its present zoomed size, as
// the region to print.
void ResultFrame::HandOverPicture() {
    Store.ActiveWindowName = S(WindowName());
    Store.PrintRegionWidth = picMove->width();
    Store.PrintRegionHeight = picMove->height();
    Store.PrintRegionLeft = 0;
    Store.PrintRegionTop = 0;
}

void ResultFrame::mnuPrintStart_Click() {
    // A failure in these steps ends the command quietly; the window stays.
    try {
        HandOverPicture();
        SetMainStatusPanel(1, PrintStatusText());
        for (int panel = 2; panel <= 4; ++panel) SetMainStatusPanel(panel, QString());
        // Leaving here shows no dialog and ends no document, though the region and the status
        // panels have already been set.
        if (!printing::PrinterReady()) return;
        forms::load<frmSetPrintOut>()->exec();
        forms::unload<frmSetPrintOut>();
        // Printed or cancelled, the document ends here.
        printing::EndPrinterDocument();
    } catch (const std::exception&) {
    }
}

void ResultFrame::mnuPrintPreView_Click() {
    // A second Preview while one is up would close it.
    if (forms::running<frmPreViewOut>()) return;
    HandOverPicture();
    forms::load<frmPreViewOut>()->exec();
    forms::unload<frmPreViewOut>();
}
