// What the two page-setup dialogs share: orientation, header band, position
// and ratio of the printout with their boxes, the sheet sketch on which the
// printout is dragged into place, and the page mapping from picture pixels
// to printer twips and printer pixels.
#pragma once

#include <QDialog>
#include <QRectF>

#include "model/ModelStore.h"
#include "platform/drawing_objects.h"
#include "platform/forms.h"

class QCheckBox;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace printing {

class Page;

class PageSetupBase : public forms::Form<QDialog> {
public:
    PageSetupBase(const char* name, const char* caption);
    ~PageSetupBase() override;

    // Page mapping, single precision as the page takes it.
    float PrintX(double x) const;
    float PrintY(double y) const;
    float PrintLength(double len) const;
    float PrintLineWidth(double w) const;

    void UpdatePageSketch();

    void optPortrait_Click();
    void optLandscape_Click();
    void cmdSetup_Click();
    virtual void cmdOK_Click() = 0;
    void cmdCancel_Click();
    // Sketch events, in sketch units (page twips with a 283-twip border).
    virtual void picPaper_MouseDown(int button, int shift, double x, double y);
    void picPaper_MouseMove(int button, int shift, double x, double y);
    void picPaper_MouseUp(int button, int shift, double x, double y);
    virtual void picPaper_DblClick() = 0;
    // The five text boxes: focus in, focus out, and a key (true when taken).
    void TextBox_GotFocus(QLineEdit* box);
    void TextBox_LostFocus(QLineEdit* box);
    bool TextBox_KeyPress(QLineEdit* box, int key);

    double ScaleRatio = 1;
    double MaxRatio = 0;
    double PrintLeft = 0;
    double PrintTop = 0;
    double HeaderMargin = 0;
    double RegionWidthTwips = 0, RegionHeightTwips = 0;
    double PrintedWidth = 0, PrintedHeight = 0;
    double BaseDrawWidth = 1;
    double SpringLineScale = 1;
    int SketchDragging = VbFalse;
    double SketchDragX = 0, SketchDragY = 0;

    // The sketch as last drawn, in sketch units: the printable area, the
    // picture and the header band.
    QRectF SketchArea, SketchPicture, SketchHeader;
    double SketchScaleWidth = 0, SketchScaleHeight = 0;

    QGroupBox* frmDirection = nullptr;
    QRadioButton* optPortrait = nullptr;
    QRadioButton* optLandscape = nullptr;
    QGroupBox* frmTopic = nullptr;
    QLineEdit* txtTopic = nullptr;
    QLabel* lblTopicMargin = nullptr;
    QLineEdit* txtTopicMargin = nullptr;
    QGroupBox* frmPosition = nullptr;
    QLabel* lblLeft = nullptr;
    QLineEdit* txtLeft = nullptr;
    QLabel* lblTop = nullptr;
    QLineEdit* txtTop = nullptr;
    QGroupBox* frmScaleRatio = nullptr;
    QLabel* lblRatio = nullptr;
    QLineEdit* txtScaleRatio = nullptr;
    QLabel* lblMaxRatio = nullptr;
    QLabel* lblWidth = nullptr;
    QLabel* lblHeight = nullptr;
    QCheckBox* chkGridPoint = nullptr;
    QCheckBox* chkGridLine = nullptr;
    QGraphicsScene* PaperScene = nullptr;
    QGraphicsView* picPaper = nullptr;
    ObjectArray<LineObject> linMove;
    QPushButton* cmdSetup = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    Page& page() const;
    // Load steps shared by both dialogs: sketch shape and options, band,
    // position and their boxes, region size, ratio 1 and the sketch.
    void LoadPage();
    // The sketch for the printer's orientation, with its option set.
    void ShapeSketch();
    // The thinnest printer line, set as a printout starts.
    void SetBaseDrawWidth();
    // The page opened, B and S set, the header (unless the band box holds 0)
    // and the frame printed, line width 1. `headerFont` is set for the
    // header and left set; null keeps the printer's font. False when the
    // ratio cannot be printed at.
    bool StartPrintout(const char* headerFont);
    // Sketch units to the sketch picture's pixels.
    QPointF SketchToPixels(double x, double y) const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build(const char* caption);
    void draw_sketch();
    void accept_box(QLineEdit* box, bool enter);
    void accept_header(bool enter);
    void header_minimum();
    double max_ratio_for(double headerMargin) const;
    double default_header_margin() const;
    void reset_band_when_no_room();
    void place_move_lines(double dx, double dy);

    QGraphicsPixmapItem* sheet_ = nullptr;
    double pixelWidth_ = 0, pixelHeight_ = 0;
    // The outline at the press, in sketch units: top, bottom, left, right.
    QLineF dragOutline_[4];
};

}  // namespace printing
