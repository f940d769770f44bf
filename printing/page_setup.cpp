/*
 * Runs the page setup dialog and keeps the layout a printout uses. After the header band, the
 * ratio or the paper changes, UpdatePageSketch limits the ratio, derives the printed size and
 * redraws the sketch. Lengths are held in twips while the boxes take whole millimetres, and the
 * sketch is an upright sheet on which a landscape page lies turned. LoadPage must run first, since
 * it sets the region size and the sketch scale that the mouse handling divides by. StartPrintout
 * then prints header and frame, and the PrintX family maps the picture into that frame.
 */
#include "printing/page_setup.h"

#include <QCheckBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>
#include <string>

#include "model/ModelStore.h"
#include "platform/common_dialogs.h"
#include "platform/msgbox.h"
#include "platform/mouse_codes.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"
#include "platform/twips.h"
#include "printing/page.h"

namespace printing {

namespace {

// 1440 twips per inch over 25.4 mm is about 56.7. The typed positions and the header band are
// converted with this factor.
constexpr double TwipsPerMm = 56.7;
// The size labels count 57.6 twips a millimetre.
constexpr double LabelTwipsPerMm = 57.6;
// Space in twips around the printable area on each side of the sketch, about 5 mm of paper.
constexpr double Border = 283;
// picPaper keeps its designed height of 4155 twips.
constexpr double SketchPixelHeight = 4155.0 / TwipsPerPixel;

// A number as the labels write it: a blank in place of the sign when not negative.
QString signed_text(double v) { return Q(SignedNumber(v)); }
// Writes no leading blank, which matters for the header box: header_minimum compares its text with
// exactly "0".
QString plain_text(double v) { return Q(GeneralNumber(v)); }

// A typed number that can be rounded to a whole one; nothing for text that
// is not a number or too large to place on a page.
std::optional<double> typed(const QLineEdit* box) {
    const std::optional<double> v = ParseNumber(box->text().toStdString());
    // The limit also leaves room for the arithmetic that follows: the ratio is multiplied by 100
    // before rounding, and 1e7 * 100 = 1e9 still fits a 32-bit integer.
    if (!v || !std::isfinite(*v) || std::fabs(*v) > 1e7) return std::nullopt;
    return v;
}

// Adds a caption and an edit box as one row. The label comes back through the reference, so the
// caller's member is set along with the returned box; the parent widget owns both.
QLineEdit* box_in(QGridLayout* grid, QWidget* parent, int row, QLabel*& label, const char* caption) {
    label = new QLabel(caption, parent);
    auto* box = new QLineEdit(parent);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

}  // namespace

PageSetupBase::PageSetupBase(const char* name, const char* caption)
    : PaperScene(new QGraphicsScene(this)), linMove(PaperScene) {
    setObjectName(name);
    build(caption);
}

PageSetupBase::~PageSetupBase() {
    // The scene is a child of the dialog and is deleted only after this body has run, so the lines
    // are removed while their scene still exists.
    linMove.clear();
}

// Asked for anew each time, so a page set through SetProgramPage takes effect here too.
Page& PageSetupBase::page() const { return ProgramPage(); }

void PageSetupBase::build(const char* caption) {
    setWindowTitle(caption);
    forms::FixedFrameFlags(this);
    setModal(true);
    auto* layout = new QHBoxLayout(this);
    // Ties the dialog to its size hint, so it follows when ShapeSketch gives picPaper another
    // width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* left = new QVBoxLayout();
    layout->addLayout(left);

    frmDirection = new QGroupBox("인쇄방향", this);
    auto* direction = new QHBoxLayout(frmDirection);
    optPortrait = new QRadioButton("Portrait", frmDirection);
    optLandscape = new QRadioButton("Landscape", frmDirection);
    direction->addWidget(optPortrait);
    direction->addWidget(optLandscape);
    left->addWidget(frmDirection);
    connect(optPortrait, &QRadioButton::clicked, this, [this] { optPortrait_Click(); });
    connect(optLandscape, &QRadioButton::clicked, this, [this] { optLandscape_Click(); });

    frmTopic = new QGroupBox("머리글", this);
    auto* topic = new QGridLayout(frmTopic);
    txtTopic = new QLineEdit(frmTopic);
    topic->addWidget(txtTopic, 0, 0, 1, 2);
    txtTopicMargin = box_in(topic, frmTopic, 1, lblTopicMargin, "머리글여백(mm)");
    left->addWidget(frmTopic);

    frmPosition = new QGroupBox("인쇄위치", this);
    auto* position = new QGridLayout(frmPosition);
    txtLeft = box_in(position, frmPosition, 0, lblLeft, "가로위치(mm)");
    txtTop = box_in(position, frmPosition, 1, lblTop, "세로위치(mm)");
    left->addWidget(frmPosition);

    frmScaleRatio = new QGroupBox("크기와 비율", this);
    auto* ratio = new QGridLayout(frmScaleRatio);
    txtScaleRatio = box_in(ratio, frmScaleRatio, 0, lblRatio, "비     율    ");
    lblMaxRatio = new QLabel("/ MaxRatio", frmScaleRatio);
    ratio->addWidget(lblMaxRatio, 0, 2);
    lblWidth = new QLabel("너비:", frmScaleRatio);
    lblHeight = new QLabel("길이:", frmScaleRatio);
    ratio->addWidget(lblWidth, 1, 0, 1, 3);
    ratio->addWidget(lblHeight, 2, 0, 1, 3);
    left->addWidget(frmScaleRatio);

    chkGridPoint = new QCheckBox("Grid Point", this);
    chkGridLine = new QCheckBox("Grid Line", this);
    chkGridLine->setChecked(true);
    left->addWidget(chkGridPoint);
    left->addWidget(chkGridLine);

    auto* right = new QVBoxLayout();
    layout->addLayout(right);
    picPaper = new QGraphicsView(PaperScene, this);
    picPaper->setFrameShape(QFrame::NoFrame);
    // Without scroll bars and frame, and aligned to the top left, a viewport pixel is a scene
    // pixel. The mouse conversion in eventFilter relies on that.
    picPaper->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picPaper->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picPaper->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picPaper->setBackgroundBrush(palette().window());
    // Mouse events of a graphics view arrive at its viewport, so a filter on the view itself would
    // miss them.
    picPaper->viewport()->installEventFilter(this);
    sheet_ = PaperScene->addPixmap(QPixmap());
    // Keeps the sheet beneath the lines that show a drag.
    sheet_->setZValue(-1);
    linMove.tmpl().setBorderStyle(3);
    right->addWidget(picPaper);

    auto* buttons = new QHBoxLayout();
    cmdSetup = new QPushButton("설정", this);
    cmdOK = new QPushButton("확인", this);
    cmdCancel = new QPushButton("취소", this);
    QFont f = ProgramFont("굴림", 0, true);
    f.setPointSizeF(11.25);
    for (QPushButton* b : {cmdSetup, cmdOK, cmdCancel}) {
        b->setFont(f);
        // In a dialog, an auto-default button takes over Enter when it has the focus. Switched
        // off, the default flag of cmdOK alone decides what Enter does, and the text box handlers
        // set it.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    right->addLayout(buttons);
    connect(cmdSetup, &QPushButton::clicked, this, [this] { cmdSetup_Click(); });
    // The click makes a virtual call, so the override of the derived dialog does the printing.
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    for (QLineEdit* box : {txtTopic, txtTopicMargin, txtLeft, txtTop, txtScaleRatio}) box->installEventFilter(this);
}

// Picture pixels to twips on the page, measured from the region's left edge. At ratio 0.5, a point
// 40 pixels inside the region lands 20 * TwipsPerPixel right of PrintLeft.
float PageSetupBase::PrintX(double x) const {
    return static_cast<float>(PrintLeft + ScaleRatio * TwipsPerPixel * (x - Store.RegionLeft));
}

float PageSetupBase::PrintY(double y) const {
    // The header band takes the strip from PrintTop down to PrintTop + HeaderMargin, so the
    // picture starts below it.
    return static_cast<float>(HeaderMargin + PrintTop + ScaleRatio * TwipsPerPixel * (y - Store.RegionTop));
}

float PageSetupBase::PrintLength(double len) const { return static_cast<float>(len * ScaleRatio * TwipsPerPixel); }

float PageSetupBase::PrintLineWidth(double w) const {
    // The result is in device pixels, as SetDrawWidth takes it, not in twips. On a printer with
    // 2.4 twips per pixel, a width of 2 at ratio 1 gives TwipsPerPixel pixels. Thin lines are
    // raised to BaseDrawWidth, so SetBaseDrawWidth must have run before.
    const double width = 2.4 / page().TwipsPerPixelX() * (TwipsPerPixel * ScaleRatio * w / 2);
    return static_cast<float>(width < BaseDrawWidth ? BaseDrawWidth : width);
}

void PageSetupBase::SetBaseDrawWidth() {
    // Keeps the thinnest line about equally thick on paper at different resolutions: 2.4 twips per
    // pixel give 2 pixels, 1.2 give 4, and 9.6 would give 0.5 and are raised to 1.
    BaseDrawWidth = 2 * 2.4 / page().TwipsPerPixelX();
    if (BaseDrawWidth < 1) BaseDrawWidth = 1;
}

bool PageSetupBase::StartPrintout(const char* headerFont) {
    // The ratio is negative when the page has no room for the picture. Leaving here means that
    // nothing is drawn and no document is begun.
    if (ScaleRatio <= 0) return false;
    Page& p = page();
    // An empty text puts no mark on the page, but it makes the printer page begin its document.
    // The position it moves is set again before the header.
    p.Print("");
    SetBaseDrawWidth();
    // Enlarging the picture scales this up, but shrinking it does not scale it down: ratio 1.8
    // gives 1.8 and ratio 0.5 gives 1.
    SpringLineScale = ScaleRatio < 1 ? 1 : ScaleRatio;

    const std::optional<double> band = ParseNumber(txtTopicMargin->text().toStdString());
    // A typed zero leaves the header out. Text that is not a number still prints it, in the band
    // last accepted.
    if (!band || *band != 0) {
        const QString topic = txtTopic->text();
        if (headerFont) p.FontName = headerFont;
        const double size = p.FontSize;
        // Takes the 2 mm (113.4 twips) of clearance off the band and converts at 20 twips a point.
        // A band of 453.6 gives 340.2 / 20 = 17.01, so 17 points. The size must be set before the
        // two lines below, which measure the topic to centre it over the frame.
        p.FontSize = RoundHalfEven((HeaderMargin - 113.4) / 20);
        p.CurrentX = (PrintX(Store.RegionLeft) + PrintX(Store.RegionRight)) / 2 - p.TextWidth(topic) / 2;
        p.CurrentY = PrintTop + HeaderMargin / 2 - p.TextHeight(topic) / 2;
        p.Print(topic);
        // Only the size is put back; a font name given by the caller stays in force for the text
        // that follows.
        p.FontSize = size;
    }
    p.SetDrawWidth(BaseDrawWidth);
    p.Box(PrintX(Store.RegionLeft), PrintY(Store.RegionTop), PrintedWidth, PrintedHeight);
    p.SetDrawWidth(1);
    return true;
}

void PageSetupBase::ShapeSketch() {
    const double w = page().ScaleWidth(), h = page().ScaleHeight();
    const bool portrait = page().Orientation() == 1;
    pixelHeight_ = SketchPixelHeight;
    // The sheet stands upright in both orientations, so landscape swaps the sides. A printable
    // area of 11520 by 16200 twips gives a width of 0.71 times the fixed height either way.
    pixelWidth_ = portrait ? pixelHeight_ * w / h : pixelHeight_ * h / w;
    // The sketch scale is in twips and includes both borders: 11520 + 566 = 12086 across.
    SketchScaleWidth = (portrait ? w : h) + 2 * Border;
    SketchScaleHeight = (portrait ? h : w) + 2 * Border;
    picPaper->setFixedSize(static_cast<int>(std::lround(pixelWidth_)), static_cast<int>(std::lround(pixelHeight_)));
    PaperScene->setSceneRect(0, 0, pixelWidth_, pixelHeight_);
    // The option follows the printer; its handler would find nothing to do.
    for (QRadioButton* o : {optPortrait, optLandscape}) o->blockSignals(true);
    optPortrait->setChecked(portrait);
    optLandscape->setChecked(!portrait);
    for (QRadioButton* o : {optPortrait, optLandscape}) o->blockSignals(false);
}

QPointF PageSetupBase::SketchToPixels(double x, double y) const {
    return {x * pixelWidth_ / SketchScaleWidth, y * pixelHeight_ / SketchScaleHeight};
}

// One text line plus 2 mm. StartPrintout takes the same 2 mm off again to find the header's size.
double PageSetupBase::default_header_margin() const { return page().TextHeight("Text") + 113.4; }

void PageSetupBase::LoadPage() {
    // Said before the page is laid out, not after it was printed to nowhere.
    if (!PageCanPrint())
        MsgBox("사용할 수 있는 프린터가 없습니다. [설정]에서 PDF 파일로 인쇄할 수 있습니다.", 48, "Varkel");
    // Must come before UpdatePageSketch, which draws a sheet of the pixel size found here.
    ShapeSketch();
    HeaderMargin = default_header_margin();
    PrintLeft = 0;
    PrintTop = 0;
    txtLeft->setText(plain_text(RoundHalfEven(PrintLeft / TwipsPerMm)));
    txtTop->setText(plain_text(RoundHalfEven(PrintTop / TwipsPerMm)));
    // The box shows whole millimetres while HeaderMargin keeps the exact value: a line of 240
    // twips gives 353.4, shown as 6.
    txtTopicMargin->setText(signed_text(RoundHalfEven(HeaderMargin / TwipsPerMm)));
    RegionWidthTwips = TwipsPerPixel * Store.PrintRegionWidth;
    RegionHeightTwips = Store.PrintRegionHeight * TwipsPerPixel;
    // Starts at full size; UpdatePageSketch lowers it when the picture does not fit the page.
    ScaleRatio = 1;
    UpdatePageSketch();
    cmdOK->setDefault(true);
}

double PageSetupBase::max_ratio_for(double headerMargin) const {
    const double w = page().ScaleWidth(), h = page().ScaleHeight();
    const double available = h - headerMargin;
    // A result that is not positive means there is no room, and callers test for that. Written as
    // a negated comparison, the test catches NaN as well.
    if (!(available > 0) || RegionWidthTwips <= 0 || RegionHeightTwips <= 0) return -0.001;
    // A region flatter than the free area is limited by its width, otherwise by its height. On a
    // page 11520 wide with 15846.6 free below the header, a region of 9000 by 6000 twips has
    // aspect 0.67 against 1.38, so the fit is 11520 / 9000 = 1.28.
    const double fit = Store.PrintRegionAspect < available / w ? w / RegionWidthTwips : available / RegionHeightTwips;
    // Rounding to three places can go up by 0.0005; taking off 0.001 keeps the result below the
    // true fit. 1.28 becomes 1.279.
    return RoundHalfEven(1000 * fit) / 1000.0 - 0.001;
}

void PageSetupBase::UpdatePageSketch() {
    MaxRatio = max_ratio_for(HeaderMargin);
    // The ratio is lowered here but not raised again when more room appears later. Once it has
    // been cut to a negative limit, a new one must be typed.
    if (ScaleRatio > MaxRatio) ScaleRatio = MaxRatio;
    PrintedWidth = RegionWidthTwips * ScaleRatio;
    PrintedHeight = RegionHeightTwips * ScaleRatio;
    txtScaleRatio->setText(signed_text(ScaleRatio));
    lblMaxRatio->setText("/ " + signed_text(MaxRatio));
    lblWidth->setText("너비 : " + signed_text(RoundHalfEven(PrintedWidth / LabelTwipsPerMm)) + " mm");
    lblHeight->setText("길이 : " + signed_text(RoundHalfEven(PrintedHeight / LabelTwipsPerMm)) + "mm");
    draw_sketch();
}

void PageSetupBase::draw_sketch() {
    const double w = page().ScaleWidth(), h = page().ScaleHeight();
    const bool portrait = page().Orientation() == 1;
    SketchArea = portrait ? QRectF(Border, Border, w, h) : QRectF(Border, Border, h, w);
    if (portrait) {
        SketchPicture = QRectF(PrintLeft + Border, Border + PrintTop + HeaderMargin, PrintedWidth, PrintedHeight);
        SketchHeader = QRectF(PrintLeft + Border, Border + PrintTop, PrintedWidth, HeaderMargin);
    } else {
        // The page's top runs down the right side: distance from the top is measured leftwards
        // from the right border, and distance from the left runs downwards. With a sketch 12086
        // wide, PrintTop 0 and a band of 353.4, the header begins at 11449.6 and ends at 11803,
        // the edge of the area.
        const double s = SketchScaleWidth;
        SketchPicture = QRectF(s - (Border + PrintTop + HeaderMargin + PrintedHeight), PrintLeft + Border,
                               PrintedHeight, PrintedWidth);
        SketchHeader = QRectF(s - (Border + PrintTop + HeaderMargin), PrintLeft + Border, HeaderMargin, PrintedWidth);
    }
    QPixmap sheet(static_cast<int>(std::lround(pixelWidth_)), static_cast<int>(std::lround(pixelHeight_)));
    sheet.fill(palette().window().color());
    QPainter p(&sheet);
    p.scale(pixelWidth_ / SketchScaleWidth, pixelHeight_ / SketchScaleHeight);
    QPen dotted(Qt::black);
    // The painter is scaled from twips to pixels; a cosmetic pen ignores that and stays one pixel
    // wide.
    dotted.setCosmetic(true);
    dotted.setStyle(Qt::DotLine);
    p.setPen(dotted);
    p.setBrush(Qt::white);
    p.drawRect(SketchArea);
    auto box = [&](const QRectF& r, const QColor& c) {
        QPen solid(c);
        solid.setCosmetic(true);
        p.setPen(solid);
        p.setBrush(c);
        p.drawRect(r);
    };
    box(SketchPicture, Qt::blue);
    box(SketchHeader, Qt::red);
    // Painting has to be finished before the pixmap is handed to the scene item.
    p.end();
    sheet_->setPixmap(sheet);
}

void PageSetupBase::reset_band_when_no_room() {
    // Has to run between ShapeSketch and UpdatePageSketch. A band kept from the former paper could
    // leave no height for the picture, and the update would then cut ScaleRatio to a negative
    // value. The default band is tried instead.
    if (max_ratio_for(HeaderMargin) > 0) return;
    HeaderMargin = default_header_margin();
    txtTopicMargin->setText(signed_text(RoundHalfEven(HeaderMargin / TwipsPerMm)));
}

void PageSetupBase::optPortrait_Click() {
    if (page().Orientation() == 1) return;
    page().SetOrientation(1);
    // Reads the orientation back from the page, so if the change was not taken, the option buttons
    // return to the actual state.
    ShapeSketch();
    reset_band_when_no_room();
    UpdatePageSketch();
}

void PageSetupBase::optLandscape_Click() {
    if (page().Orientation() == 2) return;
    page().SetOrientation(2);
    ShapeSketch();
    reset_band_when_no_room();
    UpdatePageSketch();
}

void PageSetupBase::cmdSetup_Click() {
    common_dialogs::ShowPrinter(this, 1311494);
    // The dialog may have changed paper, orientation or resolution, so the sheet is measured again
    // whatever the user chose there.
    ShapeSketch();
    reset_band_when_no_room();
    UpdatePageSketch();
}

void PageSetupBase::cmdCancel_Click() { forms::unload_form(this, this, forms::vbFormCode); }

// While a box has the focus, Enter is to accept its value and not to press OK.
void PageSetupBase::TextBox_GotFocus(QLineEdit*) { cmdOK->setDefault(false); }

void PageSetupBase::TextBox_LostFocus(QLineEdit* box) {
    // The topic has no value to check; StartPrintout reads its text directly.
    if (box != txtTopic) accept_box(box, false);
    cmdOK->setDefault(true);
}

bool PageSetupBase::TextBox_KeyPress(QLineEdit* box, int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    // With OK the default again, the next Enter prints.
    if (cmdOK->isDefault()) return false;
    if (box != txtTopic) accept_box(box, true);
    cmdOK->setDefault(true);
    // Returning true keeps the key from the dialog, so this Enter accepts the value and does
    // nothing else.
    return true;
}

void PageSetupBase::accept_box(QLineEdit* box, bool enter) {
    if (box == txtTopicMargin) return accept_header(enter);
    const std::optional<double> v = typed(box);
    if (box == txtScaleRatio) {
        // Two decimals are kept: 0.874 becomes 0.87, while 0.004 becomes 0 and is refused like
        // text that is no number. A ratio above the maximum is accepted and then cut by
        // UpdatePageSketch.
        const double ratio = v ? RoundHalfEven(*v * 100) / 100.0 : 0;
        // A ratio of nothing or less would print mirrored or empty.
        if (ratio <= 0) {
            txtScaleRatio->setText(signed_text(ScaleRatio));
            return;
        }
        ScaleRatio = ratio;
        UpdatePageSketch();
        return;
    }
    // Millimetres are rounded to whole ones first, so 12.5 becomes 12 and then 680.4 twips. The -1
    // for missing input fails the range tests below, and the box then shows the current position
    // again.
    const double twips = v ? RoundHalfEven(*v) * TwipsPerMm : -1;
    if (box == txtLeft) {
        if (v && twips >= 0 && twips < page().ScaleWidth()) {
            PrintLeft = twips;
            UpdatePageSketch();
        } else {
            txtLeft->setText(plain_text(RoundHalfEven(PrintLeft / TwipsPerMm)));
        }
    } else if (box == txtTop) {
        if (v && twips >= 0 && twips <= page().ScaleHeight()) {
            PrintTop = twips;
            UpdatePageSketch();
        } else {
            txtTop->setText(plain_text(RoundHalfEven(PrintTop / TwipsPerMm)));
        }
    }
}

void PageSetupBase::accept_header(bool enter) {
    const std::optional<double> v = typed(txtTopicMargin);
    const double twips = v ? RoundHalfEven(*v) * TwipsPerMm : -1;
    // Enter allows a smaller band than leaving the box does. On a page 11520 twips wide the limits
    // are 5760 and 8640, so Enter takes 101 mm (5726.7) and refuses 102 (5783.4).
    const double limit = (enter ? 0.5 : 0.75) * page().ScaleWidth();
    // A band that leaves no room for the picture is refused too.
    if (v && twips >= 0 && twips <= limit && max_ratio_for(twips) > 0) {
        HeaderMargin = twips;
        UpdatePageSketch();
    } else {
        txtTopicMargin->setText(plain_text(RoundHalfEven(HeaderMargin / TwipsPerMm)));
    }
    // Runs after a refusal too, so the band that stays in force is also checked against the height
    // of a line.
    header_minimum();
}

void PageSetupBase::header_minimum() {
    const double line = page().TextHeight("Text");
    // Only the exact text "0" switches the band off. A typed 0.3 also rounds to no band, but its
    // text differs, so it is given the minimum.
    if (txtTopicMargin->text() == "0" || HeaderMargin >= line + 113.4) return;
    // A line of 240 twips is 4.23 mm, so the band becomes 4 + 2 = 6 mm, or 340.2 twips.
    const int mm = RoundHalfEven(line / TwipsPerMm) + 2;
    txtTopicMargin->setText(plain_text(mm));
    HeaderMargin = mm * TwipsPerMm;
    UpdatePageSketch();
}

void PageSetupBase::picPaper_MouseDown(int, int, double x, double y) {
    const bool portrait = page().Orientation() == 1;
    QRectF outline;
    if (portrait) {
        outline = QRectF(Border + PrintLeft, Border + PrintTop, PrintedWidth, HeaderMargin + PrintedHeight);
    } else {
        const double s = SketchScaleWidth;
        outline = QRectF(s - Border - PrintTop - HeaderMargin - PrintedHeight, Border + PrintLeft,
                         HeaderMargin + PrintedHeight, PrintedWidth);
    }
    // A drag starts only strictly inside the block of header and picture. x and y are sketch
    // twips, already converted by eventFilter.
    if (!(x > outline.left() && x < outline.right() && y > outline.top() && y < outline.bottom())) return;
    SketchDragX = x;
    SketchDragY = y;
    const QLineF top(outline.topLeft(), outline.topRight()), bottom(outline.bottomLeft(), outline.bottomRight());
    const QLineF leftEdge(outline.topLeft(), outline.bottomLeft()), rightEdge(outline.topRight(), outline.bottomRight());
    if (portrait) {
        dragOutline_[0] = top, dragOutline_[1] = bottom, dragOutline_[2] = leftEdge, dragOutline_[3] = rightEdge;
    } else {
        // The page lies turned: its top runs down the sketch's right side.
        dragOutline_[0] = rightEdge, dragOutline_[1] = leftEdge, dragOutline_[2] = top, dragOutline_[3] = bottom;
    }
    // The lines have indexes 1 to 4 and dragOutline_ 0 to 3. They exist only during a drag, which
    // is why the move and release handlers first test SketchDragging.
    for (int i = 1; i <= 4; ++i) linMove.Load(i).setVisible(true);
    place_move_lines(0, 0);
    SketchDragging = VbTrue;
}

void PageSetupBase::place_move_lines(double dx, double dy) {
    for (int i = 1; i <= 4; ++i) {
        // The outline stays as it was at the press, and the offset is the whole way from there, so
        // rounding does not add up over many moves.
        const QLineF& l = dragOutline_[i - 1];
        const QPointF a = SketchToPixels(l.x1() + dx, l.y1() + dy), b = SketchToPixels(l.x2() + dx, l.y2() + dy);
        linMove[i].setLine(a.x(), a.y(), b.x(), b.y());
    }
}

void PageSetupBase::picPaper_MouseMove(int, int, double x, double y) {
    if (SketchDragging != VbTrue) return;
    place_move_lines(x - SketchDragX, y - SketchDragY);
}

void PageSetupBase::picPaper_MouseUp(int, int, double x, double y) {
    if (SketchDragging != VbTrue) return;
    if (page().Orientation() == 1) {
        PrintLeft += x - SketchDragX;
        PrintTop += y - SketchDragY;
    } else {
        // On the turned page, moving down the sketch raises PrintLeft and moving left raises
        // PrintTop. A drag from x 6000 to 5500 adds 500 to PrintTop.
        PrintLeft += y - SketchDragY;
        PrintTop -= x - SketchDragX;
    }
    txtTop->setText(plain_text(RoundHalfEven(PrintTop / TwipsPerMm)));
    txtLeft->setText(plain_text(RoundHalfEven(PrintLeft / TwipsPerMm)));
    // A drag changes the position alone; ratio and printed size stay as they are, so only the
    // drawing is renewed.
    draw_sketch();
    for (int i = 1; i <= 4; ++i) linMove.Unload(i);
    SketchDragging = VbFalse;
}

bool PageSetupBase::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picPaper->viewport()) {
        auto* m = dynamic_cast<QMouseEvent*>(event);
        // Paint, resize and other events that are not mouse events pass on to the view untouched.
        if (!m) return false;
        // The inverse of SketchToPixels: viewport pixels become sketch twips, the unit in which
        // the handlers compare and move the outline.
        const double x = m->position().x() * SketchScaleWidth / pixelWidth_;
        const double y = m->position().y() * SketchScaleHeight / pixelHeight_;
        const int button = MouseButtonCode(m->button()), shift = ShiftCode(m->modifiers());
        switch (event->type()) {
            case QEvent::MouseButtonPress: picPaper_MouseDown(button, shift, x, y); return true;
            case QEvent::MouseMove: picPaper_MouseMove(MouseButtonsCode(m->buttons()), shift, x, y); return true;
            case QEvent::MouseButtonRelease: picPaper_MouseUp(button, shift, x, y); return true;
            case QEvent::MouseButtonDblClick: picPaper_DblClick(); return true;
            default: return false;
        }
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box) return false;
    if (event->type() == QEvent::FocusIn) TextBox_GotFocus(box);
    else if (event->type() == QEvent::FocusOut) TextBox_LostFocus(box);
    else if (event->type() == QEvent::KeyPress) return TextBox_KeyPress(box, static_cast<QKeyEvent*>(event)->key());
    // Focus changes are passed on after the handlers ran, because the box still needs them for its
    // cursor and selection.
    return false;
}

// Esc presses Cancel.
void PageSetupBase::keyPressEvent(QKeyEvent* event) {
    // Handled before QDialog sees the key, whose own answer to Esc is reject() and not the
    // unloading that Cancel does.
    if (event->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace printing
