// The board's picture: a view in picture pixels that hands every mouse and
// key event to the board's handlers in the old toolkit's order and codes.
#include "board/frmInp.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QResizeEvent>

#include "platform/mouse_codes.h"
#include "platform/qt_platform.h"

BoardPicture::BoardPicture(frmInp* board, QGraphicsScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent), board_(board) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, Qt sends moves only while a button is down, and the board would get no
    // hover positions.
    setMouseTracking(true);
    setSceneRect(0, 0, 1, 1);
}

void BoardPicture::resizeEvent(QResizeEvent* e) {
    QGraphicsView::resizeEvent(e);
    // The scene keeps the size of the view with its corner at 0, 0, so one scene unit is one
    // picture pixel.
    setSceneRect(0, 0, e->size().width(), e->size().height());
}

void BoardPicture::drawBackground(QPainter* painter, const QRectF& rect) {
    painter->fillRect(rect, palette().color(QPalette::Base));
    painter->setPen(ColorFromRgb(DotColor));
    // Rounded outwards, so a dot on the rim of a partly exposed area is still drawn.
    const QRect area = rect.toAlignedRect();
    for (const QPoint& p : dots_)
        if (area.contains(p)) painter->drawPoint(p);
}

void BoardPicture::mousePressEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    board_->picInput_MouseDown(MouseButtonCode(e->button()), ShiftCode(e->modifiers()), static_cast<float>(p.x()),
                               static_cast<float>(p.y()));
}

void BoardPicture::mouseMoveEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    board_->picInput_MouseMove(MouseButtonsCode(e->buttons()), ShiftCode(e->modifiers()), static_cast<float>(p.x()),
                               static_cast<float>(p.y()));
}

void BoardPicture::mouseReleaseEvent(QMouseEvent* e) {
    const QPointF p = e->position();
    const int button = MouseButtonCode(e->button());
    board_->picInput_MouseUp(button, ShiftCode(e->modifiers()), static_cast<float>(p.x()), static_cast<float>(p.y()));
    // The release that ends a double click raises no second Click.
    if (button == 1 && !afterDoubleClick_) board_->picInput_Click();
    afterDoubleClick_ = false;
}

void BoardPicture::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // Qt delivers the second press here and not as a press, so a left double click runs MouseDown,
    // MouseUp, Click, DblClick, MouseUp; the flag holds back a second Click.
    afterDoubleClick_ = true;
    board_->picInput_DblClick();
}

void BoardPicture::keyPressEvent(QKeyEvent* e) {
    // Stays 0 for keys without text, such as the arrows, which then go on to the view's own
    // handling.
    int ascii = 0;
    if (e->key() == Qt::Key_Escape) ascii = 27;
    else if (!e->text().isEmpty()) ascii = e->text().at(0).unicode();
    if (ascii != 0) board_->picInput_KeyPress(ascii);
    else QGraphicsView::keyPressEvent(e);
}
