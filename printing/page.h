// The page a printout or preview draws on: the printer's operations (text,
// lines, boxes, circles and points, with a line width, style and fill that
// stay set until changed), in the page's own units. One interface serves the
// printer (twips from the printable corner), the previews (picture units on
// an image) and the tests (a recording).
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QPainter;
class QPaintDevice;

namespace printing {

constexpr int vbSolid = 0;
constexpr int vbDot = 2;
constexpr int vbFSSolid = 0;
constexpr int vbFSTransparent = 1;

class Page {
public:
    virtual ~Page() = default;

    // Units per device pixel across (the printer's twips per printer pixel).
    virtual double TwipsPerPixelX() const = 0;
    // Printable width and height in units, for the current orientation.
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;
    // 1 portrait, 2 landscape.
    virtual int Orientation() const { return 1; }
    virtual void SetOrientation(int) {}

    virtual double TextWidth(const QString& text) = 0;
    virtual double TextHeight(const QString& text) = 0;

    // Text at (CurrentX, CurrentY), which then moves to the start of the next line.
    virtual void Print(const QString& text) = 0;
    virtual void Line(double x1, double y1, double x2, double y2, int32_t color, int drawMode) = 0;
    // A rectangle outlined in ForeColor.
    virtual void Box(double left, double top, double width, double height) = 0;
    // A rectangle filled in `color`.
    virtual void FilledBox(double left, double top, double width, double height, int32_t color) = 0;
    // Outlined in `color`, filled with FillColor when FillStyle is solid.
    virtual void Circle(double cx, double cy, double radius, int32_t color, int drawMode) = 0;
    // A point as large as the line width.
    virtual void PSet(double x, double y, int32_t color) = 0;
    // Ends what was drawn so far; false when the device failed.
    virtual bool EndDoc() { return true; }

    // Widths are whole device pixels, rounded half to even; never below 1,
    // as a width of 0 would be a hairline.
    void SetDrawWidth(double width);
    int DrawWidth() const { return drawWidth_; }

    std::string FontName = "굴림";
    double FontSize = 10;
    bool FontBold = false;
    int DrawStyle = vbSolid;
    int FillStyle = vbFSTransparent;
    int32_t FillColor = 0;
    int32_t ForeColor = 0;
    double CurrentX = 0;
    double CurrentY = 0;

protected:
    int drawWidth_ = 1;
};

// A page drawn through QPainter: units times `scale` are device pixels.
class PainterPage : public Page {
public:
    double TextWidth(const QString& text) override;
    double TextHeight(const QString& text) override;
    void Print(const QString& text) override;
    void Line(double x1, double y1, double x2, double y2, int32_t color, int drawMode) override;
    void Box(double left, double top, double width, double height) override;
    void FilledBox(double left, double top, double width, double height, int32_t color) override;
    void Circle(double cx, double cy, double radius, int32_t color, int drawMode) override;
    void PSet(double x, double y, int32_t color) override;

protected:
    // The painter to draw with, begun on first use; null when the device fails.
    virtual QPainter* painter() = 0;
    // Units to device pixels.
    virtual double scale() const = 0;
    // The device whose resolution sizes the fonts.
    virtual QPaintDevice* device() = 0;
    // Whether the device combines a mask-pen stroke with what lies beneath by
    // itself (a raster); otherwise the page works out the overlaps.
    virtual bool rasterMask() const = 0;
    // Forgets what was drawn, as a new page starts.
    void forget_shapes() { shapes_.clear(); }

private:
    struct Shape {
        QPainterPath path;
        int32_t color;
    };
    QPainterPath stroke(const QPainterPath& centre) const;
    // Draws the shape in copy mode, then, for a mask stroke on a vector
    // device, each overlap with what lies beneath in the AND of the colours.
    void paint(QPainter* p, const QPainterPath& path, int32_t color, bool mask);

    std::vector<Shape> shapes_;
};

// The program's printer: twips from the printable corner. The document
// begins with the first operation and ends with EndDoc.
class PrinterPage : public PainterPage {
public:
    PrinterPage();
    ~PrinterPage() override;
    double TwipsPerPixelX() const override;
    double ScaleWidth() const override;
    double ScaleHeight() const override;
    int Orientation() const override;
    void SetOrientation(int orientation) override;
    bool EndDoc() override;
    // True while a document is open or failed to open.
    bool Begun() const { return begun_; }

protected:
    QPainter* painter() override;
    double scale() const override;
    QPaintDevice* device() override;
    bool rasterMask() const override { return false; }

private:
    std::unique_ptr<QPainter> painter_;
    bool begun_ = false;
    bool failed_ = false;
};

// A preview picture: an image `zoom` pixels per unit, white at first; line
// widths stay whole screen pixels.
class ImagePage : public PainterPage {
public:
    ImagePage(double unitsWide, double unitsHigh, double zoom);
    ~ImagePage() override;
    double TwipsPerPixelX() const override;
    double ScaleWidth() const override { return unitsWide_; }
    double ScaleHeight() const override { return unitsHigh_; }
    // Paints the picture white again.
    void Clear();
    const QImage& Image();

protected:
    QPainter* painter() override;
    double scale() const override { return zoom_; }
    QPaintDevice* device() override { return &image_; }
    bool rasterMask() const override { return true; }

private:
    double unitsWide_, unitsHigh_, zoom_;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

// Records every operation with the state it ran under; the metrics are set
// by the test.
class RecordingPage : public Page {
public:
    struct Op {
        std::string name;  // "Print", "Line", "Box", "FilledBox", "Circle", "PSet", "EndDoc"
        std::vector<double> args;
        QString text;
        int32_t color = 0;
        int drawMode = 0;
        int drawWidth = 0;
        int drawStyle = 0;
        int fillStyle = 0;
        int32_t fillColor = 0;
        std::string fontName;
        double fontSize = 0;
        bool fontBold = false;
    };

    double twipsPerPixel = 2.4;
    double pageWidth = 11520, pageHeight = 16200;
    int orientation = 1;
    double lineHeight = 240, charWidth = 120;
    std::vector<Op> ops;

    double TwipsPerPixelX() const override { return twipsPerPixel; }
    double ScaleWidth() const override { return orientation == 1 ? pageWidth : pageHeight; }
    double ScaleHeight() const override { return orientation == 1 ? pageHeight : pageWidth; }
    int Orientation() const override { return orientation; }
    void SetOrientation(int o) override { orientation = o; }
    double TextWidth(const QString& text) override { return charWidth * static_cast<double>(text.size()); }
    double TextHeight(const QString&) override { return lineHeight; }
    void Print(const QString& text) override;
    void Line(double x1, double y1, double x2, double y2, int32_t color, int drawMode) override;
    void Box(double left, double top, double width, double height) override;
    void FilledBox(double left, double top, double width, double height, int32_t color) override;
    void Circle(double cx, double cy, double radius, int32_t color, int drawMode) override;
    void PSet(double x, double y, int32_t color) override;
    bool EndDoc() override;

private:
    Op& record(const char* name, std::vector<double> args, int32_t color = 0, int drawMode = 0);
};

// The page the printouts go to: the program's printer, or what a test set.
Page& ProgramPage();
// Replaces the program's page (null gives the printer back); returns the old one.
Page* SetProgramPage(Page* page);

// Ends the printer document after a page setup closes, printed or not; says
// so when the printer could not print.
void EndPrinterDocument();
// Whether the printer can take a document at all; says so when not. False
// without a word while a printout runs (PrintoutRunning).
bool PrinterReady();
// A page setup is open, or the printer holds a document not yet ended.
bool PrintoutRunning();
// Whether what the page setup lays out can be printed: a test's page, a
// system printer, or the PDF output with its file.
bool PageCanPrint();

}  // namespace printing
