// The three force windows: their table and their controls.
#include <QApplication>
#include <QPalette>

#include <cmath>

#include "model/program_port.h"
#include "platform/forms.h"
#include "platform/twips.h"
#include "viewers/frmForce.h"

namespace {

// Builds the axial, shear and moment windows from one constructor and three constant tables. Each
// small class passes its table to ForceWindow, which sets up the picture, the blink timer and the
// side panel, then hands its line arrays over for printing. The tables also name the Store fields
// where each window keeps its view and scales, so the shared drawing code needs no case for the
// kind. Frame places are given in twips and converted, label places directly in pixels.
int px(int twips) { return static_cast<int>(std::lround(TwipsToPixels(twips))); }

// The values are matched by position, so their order must follow the fields of ForceWindowDesign.
// This is the one table with the proportional fit, the structure lines first, a white picture and
// a taskbar entry.
const ForceWindowDesign AxialSpec{
    "Varkel  Output [축력도]", 1, 3, "Axial", "mnuOutAxial", "축력도 (&X)", " 축력도 인쇄",
    &ModelStore::AxialViewScale, &ModelStore::AxialViewOriginX, &ModelStore::AxialViewOriginY,
    &ModelStore::AxialDiagramScale, &ModelStore::AxialElementDiagramScale,
    true, true, true,
    "최대 축력", "부재별 축력도", "부재별 축력", "확대 축소(&Z)", true, true,
    ResultFrameLayout{9330, 5670, 6165, 5415, 225, 225, 2925}, 1380};

const ForceWindowDesign ShearSpec{
    "Varkel   Output[전단력도]", 2, 4, "Shear", "mnuOutShear", "전단력도 (&S)", " 전단력도 인쇄",
    &ModelStore::ShearViewScale, &ModelStore::ShearViewOriginX, &ModelStore::ShearViewOriginY,
    &ModelStore::ShearDiagramScale, &ModelStore::ShearElementDiagramScale,
    false, false, false,
    "최대 전단력", "부재별 전단력도", "부재별 전단력", "확대 축소(&Z)", false, false,
    ResultFrameLayout{9330, 5655, 6165, 5355, 255, 255, 2925}, 1380};

// The member frame starts at 1410 twips here, 30 lower than in the other two.
const ForceWindowDesign MomentSpec{
    " Varkel  OutPut[모멘트도]", 3, 5, "Moment", "mnuOutMoment", "모멘트도 (&M)", " 모멘트도 인쇄",
    &ModelStore::MomentViewScale, &ModelStore::MomentViewOriginX, &ModelStore::MomentViewOriginY,
    &ModelStore::MomentDiagramScale, &ModelStore::MomentElementDiagramScale,
    false, false, false,
    "최대 모멘트", "부재별 모멘트도", "부재별 모멘트", "확대 죽소(&Z)", false, false,
    ResultFrameLayout{9285, 5670, 6165, 5355, 255, 255, 2925}, 1410};

// Place and width are in pixels, unlike those of frame(). The parent widget owns the label.
QLabel* label(QWidget* parent, const char* name, const QString& text, int x, int y, int w, bool right) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, 20);
    if (right) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QGroupBox* frame(QWidget* parent, const char* name, const QString& title, int top, int height) {
    auto* f = new QGroupBox(title, parent);
    f->setObjectName(name);
    f->setGeometry(px(60), px(top), px(2775), px(height));
    return f;
}

}  // namespace

frmAxial::frmAxial() : ForceWindow(AxialSpec) { setObjectName("frmAxial"); }
frmShear::frmShear() : ForceWindow(ShearSpec) { setObjectName("frmShear"); }
frmMoment::frmMoment() : ForceWindow(MomentSpec) { setObjectName("frmMoment"); }

// The base class comes first because both line arrays need its scene. The table is copied into
// design_, which build_panel reads.
ForceWindow::ForceWindow(const ForceWindowDesign& design)
    : ResultFrame(design.layout), linOriginal(scene), linDefl(scene), design_(design) {
    setWindowTitle(QString::fromUtf8(design.caption));
    // A tool window gets no taskbar entry of its own.
    if (!design.inTaskbar) setWindowFlag(Qt::Tool, true);
    mnuZoom->setText(QString::fromUtf8(design.zoomCaption));
    // The system's window colour is the one text boxes and lists are filled
    // with, as in the mode-shape and influence windows.
    scene->setBackgroundBrush(design.whitePicture ? QBrush(Qt::white) : QApplication::palette().brush(QPalette::Base));
    // Mask pen combines the pen with the background by AND, so on white the line shows its own
    // colour.
    linOriginal.tmpl().setDrawMode(vbMaskPen);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // Half a second between blinks; the timer is set up but not started here.
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // The viewport, not the view, receives the mouse events, and eventFilter compares with the
    // viewport too.
    picMove->viewport()->installEventFilter(this);
    build_panel();

    printing::ResultWindowObjects objects;
    objects.linOriginal = &linOriginal;
    objects.linDefl = &linDefl;
    const printing::ResultKind kinds[] = {printing::ResultKind::Axial, printing::ResultKind::Shear,
                                          printing::ResultKind::Moment};
    // Kinds count from 1 and the array from 0: shear, kind 2, takes kinds[1]. A kind outside 1 to
    // 3 would read past the array.
    HandOverObjects(kinds[design.kind - 1], objects);
    // Captures no window but looks them up at each call, so it does not depend on the window that
    // set it. A name that matches no window found gives false.
    Port.trussMarks = [](const std::string& name) {
        const ForceWindow* windows[] = {forms::find<frmAxial>(), forms::find<frmShear>(), forms::find<frmMoment>()};
        for (const ForceWindow* w : windows)
            if (w && name == w->design_.name) return w->truss_marks_;
        return false;
    };
}

// Needs the base class's picFix and the copied design_, so it runs from the constructor's body.
void ForceWindow::build_panel() {
    Frame3 = frame(picFix, "Frame3", QString::fromUtf8(design_.frame3Caption), 60, 1275);
    Label3 = label(Frame3, "Label3", "양(+) :", 8, 24, 50, false);
    lblPos = label(Frame3, "lblPos", QString(), 58, 24, 115, true);
    Label7 = label(Frame3, "Label7", "음(-) :", 8, 52, 50, false);
    lblNeg = label(Frame3, "lblNeg", QString(), 58, 52, 115, true);

    Frame1 = frame(picFix, "Frame1", QString::fromUtf8(design_.frame1Caption), design_.frame1Top, 2895);
    indiScene = new QGraphicsScene(0, 0, px(2535), px(2535), this);
    indiScene->setBackgroundBrush(Qt::white);
    picIndi = new QGraphicsView(indiScene, Frame1);
    picIndi->setObjectName("picIndi");
    picIndi->setFrameShape(QFrame::NoFrame);
    picIndi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picIndi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picIndi->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picIndi->setInteractive(false);
    // Centred across the frame: (2775 - 2535) / 2 leaves about 120 twips on either side.
    picIndi->setGeometry((Frame1->width() - px(2535)) / 2, 18, px(2535), px(2535));

    // Held by pointer because the array needs the pane's scene, which is only made above.
    linIndiOri = std::make_unique<ObjectArray<LineObject>>(indiScene);
    linIndiOri->tmpl().setDrawMode(vbMaskPen);
    linIndiDef = std::make_unique<ObjectArray<LineObject>>(indiScene);
    // Enough for the finest diagram: 20 divisions give 20 joins and 2 end ordinates.
    for (int i = 1; i <= 22; ++i) linIndiDef->Load(i);

    // The member frame above ends at 1410 + 2895 = 4305 twips at the lowest, which leaves 45 free.
    Frame2 = frame(picFix, "Frame2", QString::fromUtf8(design_.frame2Caption), 4350, 915);
    Label1 = label(Frame2, "Label1", "최대값", 8, 18, 50, false);
    lblMaxPo = label(Frame2, "lblMaxPo", QString(), 58, 18, 115, true);
    Label2 = label(Frame2, "Label2", "최소값", 8, 38, 50, false);
    lblMinPo = label(Frame2, "lblMinPo", QString(), 58, 38, 115, true);
}

// The same string that the trussMarks lookup compares with.
QString ForceWindow::WindowName() const { return QString::fromUtf8(design_.name); }

QString ForceWindow::PrintStatusText() const { return QString::fromUtf8(design_.printStatus); }
