/*
 * Carries out the drawing operations of a page on a printer, on an image or as a list of records.
 * For the first two, shapes become filled paths in page units on a painter that is begun at the
 * first drawing and scaled once, while text is placed in device pixels. The printer page also
 * remembers its shapes until EndDoc, because it has to combine mask strokes with earlier ones
 * itself. ProgramPage picks the page that printouts use, and a printer that fails to begin is
 * reported only when EndPrinterDocument ends the document.
 */
#include "printing/page.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPrinter>

#include <algorithm>
#include <cmath>

#include "platform/common_dialogs.h"
#include "platform/drawing_objects.h"
#include "platform/msgbox.h"
#include "platform/qt_platform.h"
#include "printing/frmSetPrint.h"
#include "printing/frmSetPrintOut.h"

namespace printing {

namespace {

constexpr const char* PrinterMessage = "인쇄할 수 없습니다. 프린터를 확인해 주세요.";

// Built anew at each use, so a change of FontName, FontSize or FontBold counts from the next
// measurement or text. The floor of half a point is there because Qt refuses a point size of zero
// or less.
QFont font_of(const Page& page) {
    QFont f(InstalledFontFamily(page.FontName));
    f.setPointSizeF(page.FontSize > 0.5 ? page.FontSize : 0.5);
    f.setBold(page.FontBold);
    return f;
}

}  // namespace

void Page::SetDrawWidth(double width) {
    // A NaN or infinite width becomes 1, since converting it to int would be undefined. 2.5 gives
    // 2, 3.5 gives 4, and 0.4 rounds to 0 and is raised to 1.
    const int whole = std::isfinite(width) ? static_cast<int>(std::nearbyint(width)) : 1;
    drawWidth_ = whole < 1 ? 1 : whole;
}

double PainterPage::TextWidth(const QString& text) {
    // The metrics are in device pixels and are divided by the scale to give units. At 600 dpi the
    // printer's scale is 600 / 1440, so 100 pixels come back as 240 twips.
    return QFontMetricsF(font_of(*this), device()).horizontalAdvance(text) / scale();
}

double PainterPage::TextHeight(const QString&) { return QFontMetricsF(font_of(*this), device()).height() / scale(); }

void PainterPage::Print(const QString& text) {
    if (QPainter* p = painter()) {
        const QFont f = font_of(*this);
        const QFontMetricsF m(f, device());
        p->save();
        // The font is already sized by the device's resolution, so the painter's unit scale would
        // enlarge or shrink it a second time. The position is therefore multiplied by hand, and
        // the ascent is added because drawText wants the baseline while CurrentY is the top of the
        // line.
        p->resetTransform();
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p->setFont(f);
        p->setPen(ColorFromRgb(ForeColor));
        p->drawText(QPointF(CurrentX * scale(), CurrentY * scale() + m.ascent()), text);
        p->restore();
    }
    // The position moves on even without a painter, so layout goes on unchanged when the printer
    // failed.
    CurrentY += TextHeight(text);
    CurrentX = 0;
}

QPainterPath PainterPage::stroke(const QPainterPath& centre) const {
    QPainterPathStroker stroker;
    // The centre line is in units but the line width in device pixels; the division here is undone
    // by the painter's scale.
    stroker.setWidth(DrawWidth() / scale());
    stroker.setCapStyle(Qt::SquareCap);
    stroker.setDashPattern(DrawStyle == vbDot ? Qt::DotLine : Qt::SolidLine);
    return stroker.createStroke(centre);
}

// A raster does the AND itself. Printers and PDF have no raster operation:
// there each overlap with an earlier shape is filled in the AND of the two
// colours, the later shapes beneath last, so the topmost one counts.
void PainterPage::paint(QPainter* p, const QPainterPath& path, int32_t color, bool mask) {
    p->setPen(Qt::NoPen);
    // The raster branch returns before anything is remembered, so shapes_ grows only on a device
    // without raster operations.
    if (mask && rasterMask()) {
        p->setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        p->fillPath(path, ColorFromRgb(color));
        p->setCompositionMode(QPainter::CompositionMode_SourceOver);
        return;
    }
    p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    p->fillPath(path, ColorFromRgb(color));
    if (rasterMask()) return;
    if (mask) {
        const QRectF box = path.boundingRect();
        for (const Shape& beneath : shapes_) {
            // Comparing the bounding boxes first avoids the costly path intersection for shapes
            // that lie apart.
            if (!beneath.path.boundingRect().intersects(box)) continue;
            const QPainterPath overlap = path.intersected(beneath.path);
            if (!overlap.isEmpty()) p->fillPath(overlap, ColorFromRgb(color & beneath.color));
        }
    }
    // Plain shapes are remembered as well as mask strokes, since a later mask stroke may cross
    // them. Adding the shape after the loop keeps it from being combined with itself.
    shapes_.push_back({path, color});
}

void PainterPage::Line(double x1, double y1, double x2, double y2, int32_t color, int drawMode) {
    QPainter* p = painter();
    if (!p) return;
    QPainterPath centre;
    centre.moveTo(x1, y1);
    centre.lineTo(x2, y2);
    paint(p, stroke(centre), color, drawMode == vbMaskPen);
}

void PainterPage::Box(double left, double top, double width, double height) {
    QPainter* p = painter();
    if (!p) return;
    QPainterPath outline;
    outline.addRect(QRectF(left, top, width, height));
    paint(p, stroke(outline), ForeColor, false);
}

void PainterPage::FilledBox(double left, double top, double width, double height, int32_t color) {
    QPainter* p = painter();
    if (!p) return;
    QPainterPath box;
    box.addRect(QRectF(left, top, width, height));
    // The outline reaches half a line width beyond the rectangle on each side. Joined with the
    // inside, it is painted and remembered as one shape.
    paint(p, box.united(stroke(box)), color, false);
}

void PainterPage::Circle(double cx, double cy, double radius, int32_t color, int drawMode) {
    QPainter* p = painter();
    if (!p) return;
    QPainterPath circle;
    circle.addEllipse(QPointF(cx, cy), radius, radius);
    // The fill goes first so that the outline lies over it. With a mask pen, the inner half of the
    // outline is thus combined with FillColor.
    if (FillStyle == vbFSSolid) paint(p, circle, FillColor, drawMode == vbMaskPen);
    paint(p, stroke(circle), color, drawMode == vbMaskPen);
}

void PainterPage::PSet(double x, double y, int32_t color) {
    QPainter* p = painter();
    if (!p) return;
    // A square of the line width in whole device pixels, so that a point of
    // width 1 is one pixel.
    const double w = DrawWidth();
    // Rounding the corner down to a whole pixel keeps the square on the pixel grid. With width 3
    // and x at pixel 10.4, floor(10.4 - 1.5 + 0.5) is 9, so pixels 9 to 11 are covered.
    const double left = std::floor(x * scale() - w / 2 + 0.5), top = std::floor(y * scale() - w / 2 + 0.5);
    QPainterPath dot;
    dot.addRect(QRectF(left / scale(), top / scale(), w / scale(), w / scale()));
    paint(p, dot, color, false);
}

PrinterPage::PrinterPage() = default;
PrinterPage::~PrinterPage() = default;

double PrinterPage::TwipsPerPixelX() const {
    const int dpi = common_dialogs::ProgramPrinter().resolution();
    // An inch has 1440 twips, so 600 dpi gives 2.4. The fallback of 1 also keeps scale(), which
    // divides by this value, finite.
    return dpi > 0 ? 1440.0 / dpi : 1;
}

double PrinterPage::ScaleWidth() const {
    QPrinter& printer = common_dialogs::ProgramPrinter();
    // The paint rectangle follows the current orientation, so width and height trade places when
    // it changes. At 600 dpi, 4800 printable pixels are 11520 twips.
    return printer.pageLayout().paintRectPixels(printer.resolution()).width() * TwipsPerPixelX();
}

double PrinterPage::ScaleHeight() const {
    QPrinter& printer = common_dialogs::ProgramPrinter();
    return printer.pageLayout().paintRectPixels(printer.resolution()).height() * TwipsPerPixelX();
}

int PrinterPage::Orientation() const {
    return common_dialogs::ProgramPrinter().pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void PrinterPage::SetOrientation(int orientation) {
    // A change asked for while a document is active is dropped without notice, so a caller has to
    // read Orientation() back to learn the outcome.
    if (common_dialogs::ProgramPrinter().printerState() == QPrinter::Active) return;
    common_dialogs::ProgramPrinter().setPageOrientation(orientation == 2 ? QPageLayout::Landscape
                                                                         : QPageLayout::Portrait);
}

QPainter* PrinterPage::painter() {
    if (!begun_) {
        // Set before the attempt, so that a printer that fails to begin is not tried again at each
        // operation. Until EndDoc, painter() then returns null and the drawing methods skip their
        // work.
        begun_ = true;
        painter_ = std::make_unique<QPainter>();
        if (!painter_->begin(&common_dialogs::ProgramPrinter())) {
            painter_.reset();
            failed_ = true;
        } else {
            painter_->scale(scale(), scale());
        }
    }
    return painter_.get();
}

double PrinterPage::scale() const { return 1 / TwipsPerPixelX(); }

QPaintDevice* PrinterPage::device() { return &common_dialogs::ProgramPrinter(); }

bool PrinterPage::EndDoc() {
    bool ok = !failed_;
    // end() stands first in the expression so that it runs whatever ok holds. With nothing drawn
    // there is no painter, and the result is true.
    if (painter_) ok = painter_->end() && ok;
    painter_.reset();
    begun_ = false;
    failed_ = false;
    // Otherwise mask strokes of the next document would be combined with shapes of this one.
    forget_shapes();
    return ok;
}

// Sizes are rounded up so that a partial pixel at the edge is kept: 100.2 units at zoom 2 give 201
// pixels. At least one pixel each way avoids a null image, on which nothing could be painted.
ImagePage::ImagePage(double unitsWide, double unitsHigh, double zoom)
    : unitsWide_(unitsWide),
      unitsHigh_(unitsHigh),
      zoom_(zoom),
      image_(std::max(1, static_cast<int>(std::ceil(unitsWide * zoom))),
             std::max(1, static_cast<int>(std::ceil(unitsHigh * zoom))), QImage::Format_RGB32) {
    // 15 twips per pixel: point sizes come out as on the screen.
    image_.setDotsPerMeterX(3780);
    image_.setDotsPerMeterY(3780);
    image_.fill(Qt::white);
}

ImagePage::~ImagePage() = default;

// 3780 dots per metre are 96 per inch, and 1440 / 96 is 15. The zoom does not enter here.
double ImagePage::TwipsPerPixelX() const { return 15; }

void ImagePage::Clear() {
    // The painter must let go of the image before it is refilled; painter() begins a new one at
    // the next drawing. Font, colours, line width and CurrentX/CurrentY keep their values.
    painter_.reset();
    image_.fill(Qt::white);
}

const QImage& ImagePage::Image() {
    // Ending the painter completes the drawing before the image is read. Drawing may go on
    // afterwards.
    painter_.reset();
    return image_;
}

QPainter* ImagePage::painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->scale(zoom_, zoom_);
    }
    return painter_.get();
}

// Returns a reference into ops, which the next record may invalidate as the vector grows. Print
// uses it at once to add the text.
RecordingPage::Op& RecordingPage::record(const char* name, std::vector<double> args, int32_t color, int drawMode) {
    Op op;
    op.name = name;
    op.args = std::move(args);
    op.color = color;
    op.drawMode = drawMode;
    op.drawWidth = DrawWidth();
    op.drawStyle = DrawStyle;
    op.fillStyle = FillStyle;
    op.fillColor = FillColor;
    op.fontName = FontName;
    op.fontSize = FontSize;
    op.fontBold = FontBold;
    ops.push_back(std::move(op));
    return ops.back();
}

void RecordingPage::Print(const QString& text) {
    record("Print", {CurrentX, CurrentY}, ForeColor).text = text;
    CurrentY += TextHeight(text);
    CurrentX = 0;
}

void RecordingPage::Line(double x1, double y1, double x2, double y2, int32_t color, int drawMode) {
    record("Line", {x1, y1, x2, y2}, color, drawMode);
}

void RecordingPage::Box(double left, double top, double width, double height) {
    record("Box", {left, top, width, height}, ForeColor);
}

void RecordingPage::FilledBox(double left, double top, double width, double height, int32_t color) {
    record("FilledBox", {left, top, width, height}, color);
}

void RecordingPage::Circle(double cx, double cy, double radius, int32_t color, int drawMode) {
    record("Circle", {cx, cy, radius}, color, drawMode);
}

void RecordingPage::PSet(double x, double y, int32_t color) { record("PSet", {x, y}, color); }

bool RecordingPage::EndDoc() {
    record("EndDoc", {});
    return true;
}

namespace {

// Null means the printer. A static inside a function is set up at its first use, whatever the
// order in which other statics start.
Page*& page_override() {
    static Page* page = nullptr;
    return page;
}

}  // namespace

Page& ProgramPage() {
    static PrinterPage printer;
    // Looked up on each call, so a reference kept across SetProgramPage may point to the page that
    // was replaced.
    Page* p = page_override();
    return p ? *p : printer;
}

Page* SetProgramPage(Page* page) {
    Page* old = page_override();
    page_override() = page;
    return old;
}

void EndPrinterDocument() {
    if (!ProgramPage().EndDoc()) MsgBox(PrinterMessage, 16, "Varkel");
}

bool PrintoutRunning() {
    // A setup counts from the moment it is loaded, before the printer has become active.
    return forms::isLoaded<frmSetPrint>() || forms::isLoaded<frmSetPrintOut>() ||
           common_dialogs::ProgramPrinter().printerState() == QPrinter::Active;
}

bool PageCanPrint() { return page_override() || common_dialogs::PrinterUsable(); }

bool PrinterReady() {
    // A print command that reaches a window while a printout runs is dropped:
    // the second document would end the first, or change the active printer.
    if (PrintoutRunning()) return false;
    if (page_override() || common_dialogs::ProgramPrinter().isValid()) return true;
    MsgBox(PrinterMessage, 16, "Varkel");
    return false;
}

}  // namespace printing
