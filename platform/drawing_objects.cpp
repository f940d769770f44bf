/*
 * Draws lines, shapes and labels whose position lives in their own fields, so paint and
 * boundingRect read the same stored values. A setter whose value feeds boundingRect calls
 * prepareGeometryChange before storing it, which also schedules a repaint; colour and style values
 * that leave the bounds alone call update afterwards. copyFrom carries over the stored state and z
 * value but not visibility, and ObjectArray relies on it to make objects from its template. Lines
 * and shapes share the pen and draw mode helpers, while labels measure their own text.
 */
#include "platform/drawing_objects.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "platform/qt_platform.h"

// Styles 1 and 6 and unknown numbers come out solid, so inside solid is drawn centred on the
// outline like style 1.
Qt::PenStyle PenStyleOf(int borderStyle) {
    switch (borderStyle) {
        case 0: return Qt::NoPen;
        case 2: return Qt::DashLine;
        case 3: return Qt::DotLine;
        case 4: return Qt::DashDotLine;
        case 5: return Qt::DashDotDotLine;
        default: return Qt::SolidLine;
    }
}

namespace {

// Width is raised to at least 1 because Qt treats a pen of width 0 as cosmetic, one device pixel
// wide at any zoom.
QPen pen_of(int32_t color, int width, int style) {
    QPen pen(ColorFromRgb(color));
    pen.setWidth(std::max(1, width));
    pen.setStyle(PenStyleOf(style));
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Raster operations need a raster target; other engines draw in copy mode.
void apply_draw_mode(QPainter* painter, int mode) {
    // The engine pointer is tested before its features are asked for; without raster operations a
    // mask pen falls back to plain drawing.
    const bool raster = painter->paintEngine() && painter->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    // The AND works bit by bit in each channel: 0xF0 drawn over 0x3C leaves 0x30. Modes other than
    // vbMaskPen draw as a copy.
    painter->setCompositionMode(mode == vbMaskPen && raster ? QPainter::RasterOp_SourceAndDestination
                                                            : QPainter::CompositionMode_SourceOver);
}

}  // namespace

LineObject::LineObject() { setAcceptedMouseButtons(Qt::NoButton); }

// A new field must be added here too, or objects loaded from a template would keep its default
// value.
void LineObject::copyFrom(const LineObject& o) {
    prepareGeometryChange();
    x1_ = o.x1_; y1_ = o.y1_; x2_ = o.x2_; y2_ = o.y2_;
    color_ = o.color_; width_ = o.width_; style_ = o.style_; drawMode_ = o.drawMode_;
    setZValue(o.zValue());
    update();
}

void LineObject::setX1(double v) { prepareGeometryChange(); x1_ = v; }
void LineObject::setY1(double v) { prepareGeometryChange(); y1_ = v; }
void LineObject::setX2(double v) { prepareGeometryChange(); x2_ = v; }
void LineObject::setY2(double v) { prepareGeometryChange(); y2_ = v; }
void LineObject::setLine(double x1, double y1, double x2, double y2) {
    prepareGeometryChange();
    x1_ = x1; y1_ = y1; x2_ = x2; y2_ = y2;
}
void LineObject::setBorderColor(int32_t rgb) { color_ = rgb; update(); }
void LineObject::setBorderWidth(int w) { prepareGeometryChange(); width_ = w; }
void LineObject::setBorderStyle(int s) { style_ = s; update(); }
void LineObject::setDrawMode(int m) { drawMode_ = m; update(); }

QRectF LineObject::boundingRect() const {
    // Half the pen width covers the stroke and its round caps, and 1 more leaves room for
    // antialiasing: width 3 gives a margin of 2.5. normalized() lets the end points come in any
    // order.
    const double m = width_ / 2.0 + 1;
    return QRectF(QPointF(x1_, y1_), QPointF(x2_, y2_)).normalized().adjusted(-m, -m, m, m);
}

void LineObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    apply_draw_mode(painter, drawMode_);
    painter->setPen(pen_of(color_, width_, style_));
    painter->drawLine(QPointF(x1_, y1_), QPointF(x2_, y2_));
}

ShapeObject::ShapeObject() { setAcceptedMouseButtons(Qt::NoButton); }

void ShapeObject::copyFrom(const ShapeObject& o) {
    prepareGeometryChange();
    left_ = o.left_; top_ = o.top_; width_ = o.width_; height_ = o.height_;
    shape_ = o.shape_; fillStyle_ = o.fillStyle_; fillColor_ = o.fillColor_;
    borderColor_ = o.borderColor_; borderWidth_ = o.borderWidth_; borderStyle_ = o.borderStyle_;
    drawMode_ = o.drawMode_;
    setZValue(o.zValue());
    update();
}

void ShapeObject::setLeft(double v) { prepareGeometryChange(); left_ = v; }
void ShapeObject::setTop(double v) { prepareGeometryChange(); top_ = v; }
void ShapeObject::setWidth(double v) { prepareGeometryChange(); width_ = v; }
void ShapeObject::setHeight(double v) { prepareGeometryChange(); height_ = v; }
void ShapeObject::move(double left, double top, double width, double height) {
    prepareGeometryChange();
    left_ = left; top_ = top; width_ = width; height_ = height;
}
void ShapeObject::setShape(int s) { prepareGeometryChange(); shape_ = s; }
void ShapeObject::setFillStyle(int s) { fillStyle_ = s; update(); }
void ShapeObject::setFillColor(int32_t rgb) { fillColor_ = rgb; update(); }
void ShapeObject::setBorderColor(int32_t rgb) { borderColor_ = rgb; update(); }
void ShapeObject::setBorderWidth(int w) { prepareGeometryChange(); borderWidth_ = w; }
void ShapeObject::setBorderStyle(int s) { borderStyle_ = s; update(); }
void ShapeObject::setDrawMode(int m) { drawMode_ = m; update(); }

// Odd shape numbers up to 5 use the shorter side, centred in the box: 100 by 40 at (0, 0) becomes
// 40 by 40 at (30, 0).
QRectF ShapeObject::outline() const {
    QRectF box(left_, top_, width_, height_);
    if (shape_ == 1 || shape_ == 3 || shape_ == 5) {
        const double side = std::min(width_, height_);
        box = QRectF(left_ + (width_ - side) / 2, top_ + (height_ - side) / 2, side, side);
    }
    return box;
}

QRectF ShapeObject::boundingRect() const {
    // The margin goes round the full box, not outline(), so changing the shape never moves the
    // bounds.
    const double m = borderWidth_ / 2.0 + 1;
    return QRectF(left_, top_, width_, height_).adjusted(-m, -m, m, m);
}

void ShapeObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    apply_draw_mode(painter, drawMode_);
    painter->setPen(pen_of(borderColor_, borderWidth_, borderStyle_));
    // Only fill style 0 fills; any other value leaves the inside untouched.
    painter->setBrush(fillStyle_ == 0 ? QBrush(ColorFromRgb(fillColor_)) : QBrush(Qt::NoBrush));
    const QRectF box = outline();
    switch (shape_) {
        case 2:
        case 3: painter->drawEllipse(box); break;
        case 4:
        // The corner radii are a sixth of each side, so a 60 by 30 box gets 10 across and 5 down.
        case 5: painter->drawRoundedRect(box, box.width() / 6, box.height() / 6); break;
        // Shape 1 lands here too, already made square by outline().
        default: painter->drawRect(box); break;
    }
}

namespace {
// Shared by boundingRect and paint: the margin must be at least the largest offset at which the
// halo text is drawn.
constexpr int HaloRadius = 2;
}

LabelObject::LabelObject() { setAcceptedMouseButtons(Qt::NoButton); }

void LabelObject::copyFrom(const LabelObject& o) {
    prepareGeometryChange();
    left_ = o.left_; top_ = o.top_; width_ = o.width_; height_ = o.height_;
    caption_ = o.caption_; font_ = o.font_; foreColor_ = o.foreColor_; backColor_ = o.backColor_;
    backStyle_ = o.backStyle_; autoSize_ = o.autoSize_; alignment_ = o.alignment_;
    haloColor_ = o.haloColor_;
    setZValue(o.zValue());
    update();
}

// Changes the size fields, so callers must have called prepareGeometryChange first. The advance is
// rounded up and padded by 2: 31.2 gives a width of 34. Left and top stay put, so the label grows
// to the right whatever its alignment.
void LabelObject::fit() {
    if (!autoSize_) return;
    QFontMetricsF metrics(font_);
    width_ = std::ceil(metrics.horizontalAdvance(caption_)) + 2;
    height_ = std::ceil(metrics.height());
}

void LabelObject::setLeft(double v) { prepareGeometryChange(); left_ = v; }
void LabelObject::setTop(double v) { prepareGeometryChange(); top_ = v; }
// With auto size on, a width set here lasts only until the next caption, font or auto size change
// calls fit().
void LabelObject::setWidth(double v) { prepareGeometryChange(); width_ = v; }
void LabelObject::setHeight(double v) { prepareGeometryChange(); height_ = v; }
void LabelObject::move(double left, double top) { prepareGeometryChange(); left_ = left; top_ = top; }
void LabelObject::setCaption(const QString& c) { prepareGeometryChange(); caption_ = c; fit(); }
void LabelObject::setFont(const QFont& f) { prepareGeometryChange(); font_ = f; fit(); }
void LabelObject::setForeColor(int32_t rgb) { foreColor_ = rgb; update(); }
void LabelObject::setBackColor(int32_t rgb) { backColor_ = rgb; update(); }
void LabelObject::setBackStyle(int s) { backStyle_ = s; update(); }
// Switching auto size off keeps the last measured size; switching it on measures at once.
void LabelObject::setAutoSize(bool a) { prepareGeometryChange(); autoSize_ = a; fit(); }
void LabelObject::setAlignment(int a) { alignment_ = a; update(); }
// Turning the halo on or off changes the bounds, unlike the other label colours.
void LabelObject::setHaloColor(int32_t rgb) { prepareGeometryChange(); haloColor_ = rgb; }

QRectF LabelObject::boundingRect() const {
    const QRectF box(left_, top_, width_, height_);
    return haloColor_ < 0 ? box : box.adjusted(-HaloRadius, -HaloRadius, HaloRadius, HaloRadius);
}

void LabelObject::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    const QRectF box(left_, top_, width_, height_);
    // Painted first and over the box only, so the halo may reach past the background.
    if (backStyle_ == 1) painter->fillRect(box, ColorFromRgb(backColor_));
    painter->setFont(font_);
    const Qt::Alignment h = alignment_ == 1 ? Qt::AlignRight : alignment_ == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
    const int flags = static_cast<int>(h | Qt::AlignTop);
    if (haloColor_ >= 0) {
        painter->setPen(ColorFromRgb(haloColor_));
        // Repeats the caption at offsets forming a rough disc: (2, 1) has squared distance 5 and
        // is kept, (2, 2) has 8 and is dropped. That makes 20 copies per paint.
        for (int dx = -HaloRadius; dx <= HaloRadius; ++dx)
            for (int dy = -HaloRadius; dy <= HaloRadius; ++dy)
                if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= HaloRadius * HaloRadius + 1)
                    painter->drawText(box.translated(dx, dy), flags, caption_);
    }
    // The real text goes last, so it covers the middle of the halo copies.
    painter->setPen(ColorFromRgb(foreColor_));
    painter->drawText(box, flags, caption_);
}
