// The graphics settings dialog: its controls and its opening.
#include "app/frmSetGrp.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "model/ModelStore.h"
#include "board/frmInp.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"
#include "platform/board_items.h"

namespace {

// Node diameters in the order of the buttons optNode4 to optNode14. build_size_tab and
// show_node_size pair the two by index with a fixed count of six, so a new preset needs a change
// in both, and a caption of its own.
constexpr int NodePresets[] = {4, 6, 8, 10, 12, 14};
// Line widths for optElement1 to optElement3, paired by index in show_member_width. The captions
// and icons in build_size_tab repeat these numbers by hand.
constexpr int MemberPresets[] = {2, 4, 6};

QIcon circle_icon(int diameter) {
    QPixmap pixmap(16, 16);
    // A new QPixmap has undefined contents, so it is cleared before anything is drawn.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    // Centres the circle in the 16-pixel icon: a diameter of 4 starts at 6, and a diameter of 14
    // starts at 1. Anything above 16 would be cut off.
    const double offset = (16 - diameter) / 2.0;
    p.drawEllipse(QRectF(offset, offset, diameter, diameter));
    return QIcon(pixmap);
}

QIcon bar_icon(int height) {
    QPixmap pixmap(24, 8);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // The bar fills the icon's width and is centred in its height of 8: a height of 6 starts at 1,
    // a height of 2 at 3.
    p.fillRect(QRectF(0, (8 - height) / 2.0, 24, height), Qt::black);
    return QIcon(pixmap);
}

QRadioButton* option(const QString& caption, const char* name, QWidget* parent) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}

// Auto-default is off so that a button with the focus does not take Enter away from the dialog's
// default button, which the constructor sets to cmdClose.
QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

// The bar is returned unconnected. Setting the range moves the value from 0 up to the minimum when
// that is higher, and at this point no handler of the dialog hears of it.
QScrollBar* scroll_bar(Qt::Orientation o, int min, int max, const char* name, QWidget* parent) {
    auto* s = new QScrollBar(o, parent);
    s->setRange(min, max);
    s->setObjectName(name);
    return s;
}

// Options of one group with none of them selected.
template <typename Container>
void select_none(const Container& options) {
    // An exclusive group does not let its checked button be unchecked, so each button leaves the
    // exclusive mode while it is cleared and joins it again afterwards.
    for (QRadioButton* o : options) {
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
}

// Null when the board is not loaded. The dialog works without it, so callers test the result
// before touching the board's templates.
frmInp* loaded_board() { return forms::find<frmInp>(); }

}  // namespace

// The scene has its origin at the top left and one unit per pixel, so shapes are placed in plain
// pixel positions. With both scroll bars off, a shape larger than the scene is clipped instead of
// making the picture scroll. The scene is a child of the view and is deleted with it.
PreviewPicture::PreviewPicture(int width, int height, QWidget* parent) : QGraphicsView(parent) {
    Scene = new QGraphicsScene(0, 0, width, height, this);
    setScene(Scene);
    setFixedSize(width + 4, height + 4);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setBackgroundBrush(Qt::white);
    setRenderHint(QPainter::Antialiasing);
}

ColorSwatch::ColorSwatch(QWidget* parent) : QLabel(parent) {
    setFixedSize(28, 18);
    setFrameShape(QFrame::Box);
    // A label does not paint its palette's window colour unless this is on; without it setColor
    // would have no visible effect.
    setAutoFillBackground(true);
    setColor(0);
}

// Keeps the number as given beside the painted colour. The palette is copied from the current one,
// so that only the window role changes.
void ColorSwatch::setColor(int32_t rgb) {
    color_ = rgb;
    QPalette p = palette();
    p.setColor(QPalette::Window, ColorFromRgb(rgb));
    setPalette(p);
}

// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 gives "0.3". Trailing zeros are
// dropped, so 12.0 gives "12", and very large or very small values switch to exponent form.
QString PlainNumber(double value) { return QString::number(value, 'g', 15); }

// Formats with at most two decimals, no trailing zeros and no zero before the point, but always
// with the point itself. So 12.5 gives "12.5", 3 gives "3.", 0.25 gives ".25" and 0 gives ".".
std::string HashHashNumber(double value) {
    char b[64];
    std::snprintf(b, sizeof b, "%.2f", value);
    std::string s = b;
    while (s.back() == '0') s.pop_back();
    // The sign is set aside so that the test for a leading zero also works on negative values:
    // -0.5 becomes "-.5".
    const bool negative = s.front() == '-';
    std::string digits = negative ? s.substr(1) : s;
    // Only a zero directly before the point goes; "10.5" does not begin with "0." and stays whole.
    if (digits.rfind("0.", 0) == 0) digits.erase(0, 1);
    // A small negative value that rounds to zero loses its sign: -0.001 is printed as "-0.00", is
    // cut to "-0." and ends as ".".
    if (negative && digits == ".") return ".";
    return (negative ? "-" : "") + digits;
}

frmSetGrp::frmSetGrp() {
    setObjectName("frmSetGrp");
    setWindowTitle("Varkel 그래픽 환경 설정");
    setModal(true);

    SSTab1 = new QTabWidget(this);
    SSTab1->addTab(build_size_tab(), "  크 기  ");
    SSTab1->addTab(build_color_tab(), "  색 상  ");
    SSTab1->addTab(build_grid_tab(), "  Grid  ");
    SSTab1->addTab(build_font_tab(), "  글 꼴  ");
    SSTab1->addTab(build_mouse_tab(), "  마우스  ");
    SSTab1->addTab(build_output_tab(), "  출력판  ");

    cmdClose = button("닫 기", "cmdClose", this);
    cmdClose->setDefault(true);
    cmdSystemSetup = button("기본값 설정", "cmdSystemSetup", this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSystemSetup);
    buttons->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);

    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdSystemSetup, &QPushButton::clicked, this, [this] { cmdSystemSetup_Click(); });
    // Sized with every preview shown, so another size's preview moves nothing.
    forms::FixedDialogFrame(this);
}

// The controls built here need no deleting: widgets belong to their Qt parents, and the preview
// shapes belong to the scenes they were added to.
frmSetGrp::~frmSetGrp() = default;

// Builds the node, member and load groups. The signals are connected at the very end, so setting
// ranges and starting values here runs no change handler.
QWidget* frmSetGrp::build_size_tab() {
    auto* tab = new QWidget;

    picSizeNode = new QGroupBox("절점", tab);
    optNode4 = option("4", "optNode4", picSizeNode);
    optNode6 = option("6", "optNode6", picSizeNode);
    optNode8 = option("8", "optNode8", picSizeNode);
    optNode10 = option("10", "optNode10", picSizeNode);
    optNode12 = option("12", "optNode12", picSizeNode);
    optNode14 = option("14", "optNode14", picSizeNode);
    // Has no caption because it stands for any size outside the presets. show_node_size puts
    // either the label or the preview picture beside it.
    optNode16 = option("", "optNode16", picSizeNode);
    const QRadioButton* presets[] = {optNode4, optNode6, optNode8, optNode10, optNode12, optNode14};
    for (size_t i = 0; i < 6; ++i) const_cast<QRadioButton*>(presets[i])->setIcon(circle_icon(NodePresets[i]));
    lbNodeSizeOthers = new QLabel("기타", picSizeNode);
    picNode16 = new PreviewPicture(40, 40, picSizeNode);
    shpNode16 = new ShapeObject;
    shpNode16->setShape(3);
    shpNode16->setFillStyle(0);
    shpNode16->setFillColor(0);
    picNode16->Scene->addItem(shpNode16);
    txtNodeSize = new QLineEdit(picSizeNode);
    txtNodeSize->setObjectName("txtNodeSize");
    txtNodeSize->setFixedWidth(50);
    vsbNodeSize = scroll_bar(Qt::Vertical, 1, 100, "vsbNodeSize", picSizeNode);
    // A vertical bar normally has its minimum at the top. Inverting the appearance puts larger
    // values at the top, and inverting the controls as well makes keys and wheel agree with that.
    vsbNodeSize->setInvertedAppearance(true);
    vsbNodeSize->setInvertedControls(true);
    auto* ng = new QGridLayout(picSizeNode);
    // After the loop r is 6, the row below the presets; the text box and its bar take row 7.
    int r = 0;
    for (QRadioButton* o : {optNode4, optNode6, optNode8, optNode10, optNode12, optNode14}) ng->addWidget(o, r++, 0);
    auto* others = new QHBoxLayout;
    others->addWidget(optNode16);
    others->addWidget(lbNodeSizeOthers);
    others->addWidget(picNode16);
    others->addStretch();
    ng->addLayout(others, r, 0);
    auto* nodeBox = new QHBoxLayout;
    nodeBox->addWidget(txtNodeSize);
    nodeBox->addWidget(vsbNodeSize);
    ng->addLayout(nodeBox, r + 1, 0);

    picSizeElement = new QGroupBox("부재", tab);
    optElement1 = option("2", "optElement1", picSizeElement);
    optElement2 = option("4", "optElement2", picSizeElement);
    optElement3 = option("6", "optElement3", picSizeElement);
    optElement4 = option("", "optElement4", picSizeElement);
    optElement1->setIcon(bar_icon(2));
    optElement2->setIcon(bar_icon(4));
    optElement3->setIcon(bar_icon(6));
    lbMemberSizeOthers = new QLabel("기타", picSizeElement);
    picElement4 = new PreviewPicture(40, 24, picSizeElement);
    shpElement4 = new ShapeObject;
    shpElement4->setShape(0);
    shpElement4->setFillStyle(0);
    shpElement4->setFillColor(0);
    picElement4->Scene->addItem(shpElement4);
    txtMemberSize = new QLineEdit(picSizeElement);
    txtMemberSize->setObjectName("txtMemberSize");
    txtMemberSize->setFixedWidth(50);
    vsbMemberSize = scroll_bar(Qt::Vertical, 1, 100, "vsbMemberSize", picSizeElement);
    vsbMemberSize->setInvertedAppearance(true);
    vsbMemberSize->setInvertedControls(true);
    auto* eg = new QGridLayout(picSizeElement);
    eg->addWidget(optElement1, 0, 0);
    eg->addWidget(optElement2, 1, 0);
    eg->addWidget(optElement3, 2, 0);
    auto* otherWidth = new QHBoxLayout;
    otherWidth->addWidget(optElement4);
    otherWidth->addWidget(lbMemberSizeOthers);
    otherWidth->addWidget(picElement4);
    otherWidth->addStretch();
    eg->addLayout(otherWidth, 3, 0);
    auto* memberBox = new QHBoxLayout;
    memberBox->addWidget(txtMemberSize);
    memberBox->addWidget(vsbMemberSize);
    eg->addLayout(memberBox, 4, 0);
    // The empty row below takes the spare height, which keeps the few member options together at
    // the top beside the taller groups.
    eg->setRowStretch(5, 1);

    picSizeLoad = new QGroupBox("단위 하중의 길이", tab);
    picLoad = new PreviewPicture(120, 150, picSizeLoad);
    linLoad = new LineObject;
    linLoad->setBorderColor(0x0000FF);
    picLoad->Scene->addItem(linLoad);
    shpMoment = new ShapeObject;
    shpMoment->setShape(3);
    shpMoment->setFillStyle(1);
    shpMoment->setBorderColor(0x0000FF);
    picLoad->Scene->addItem(shpMoment);
    // The centre is kept apart from the shape so that place_moment_preview can resize the circle
    // about it. The starting circle of 30 spans 45 to 75 across and 90 to 120 down.
    MomentCentreX = 60;
    MomentCentreY = 105;
    shpMoment->move(MomentCentreX - 15, MomentCentreY - 15, 30, 30);
    linLoad->setLine(10, 30, 40, 30);
    // One step is a twentieth of the unit load length, since Form_Load sets the bar to
    // UnitLoadLength * 20. The range 1 to 100 therefore covers lengths from 0.05 to 5.
    HScroll1 = scroll_bar(Qt::Horizontal, 1, 100, "HScroll1", picSizeLoad);
    VScroll1 = scroll_bar(Qt::Vertical, 2, 6, "VScroll1", picSizeLoad);
    // The value is the circle's size in pixels. At the largest, 60, the circle reaches from 30 to
    // 90 across and from 75 to 135 down, still inside the 120 by 150 picture. Form_Load shows the
    // size divided by 20, so the range reads as 0.5 to 3.
    HScroll2 = scroll_bar(Qt::Horizontal, 10, 60, "HScroll2", picSizeLoad);
    VScroll2 = scroll_bar(Qt::Vertical, 2, 6, "VScroll2", picSizeLoad);
    lbForceSize = new QLabel(picSizeLoad);
    lbForceUnit = new QLabel(picSizeLoad);
    lbMomentSize = new QLabel(picSizeLoad);
    lbMomentUnit = new QLabel(picSizeLoad);
    auto* lg = new QGridLayout(picSizeLoad);
    lg->addWidget(new QLabel("힘", picSizeLoad), 0, 0);
    // The picture spans four rows so that each width bar stands beside what it changes: VScroll1
    // next to the arrow in the upper half, VScroll2 next to the circle in the lower half.
    lg->addWidget(picLoad, 1, 0, 4, 1);
    lg->addWidget(VScroll1, 1, 1, 2, 1);
    lg->addWidget(VScroll2, 3, 1, 2, 1);
    lg->addWidget(HScroll1, 5, 0);
    auto* force = new QHBoxLayout;
    force->addWidget(lbForceSize);
    force->addWidget(lbForceUnit);
    lg->addLayout(force, 6, 0);
    lg->addWidget(new QLabel("모멘트", picSizeLoad), 7, 0);
    lg->addWidget(HScroll2, 8, 0);
    auto* moment = new QHBoxLayout;
    moment->addWidget(lbMomentSize);
    moment->addWidget(lbMomentUnit);
    lg->addLayout(moment, 9, 0);

    cmdSizeOK = button("적 용", "cmdSizeOK", tab);
    cmdSizeCancel = button("취 소", "cmdSizeCancel", tab);

    auto* row = new QHBoxLayout;
    row->addWidget(picSizeNode);
    row->addWidget(picSizeElement);
    row->addWidget(picSizeLoad);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(cmdSizeOK);
    actions->addWidget(cmdSizeCancel);
    auto* v = new QVBoxLayout(tab);
    v->addLayout(row);
    v->addLayout(actions);

    connect(vsbNodeSize, &QScrollBar::valueChanged, this, [this] { vsbNodeSize_Change(); });
    connect(vsbMemberSize, &QScrollBar::valueChanged, this, [this] { vsbMemberSize_Change(); });
    connect(txtNodeSize, &QLineEdit::textChanged, this, [this] { txtNodeSize_Change(); });
    connect(txtMemberSize, &QLineEdit::textChanged, this, [this] { txtMemberSize_Change(); });
    connect(HScroll1, &QScrollBar::valueChanged, this, [this] { HScroll1_Change(); });
    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(HScroll2, &QScrollBar::valueChanged, this, [this] { HScroll2_Change(); });
    connect(VScroll2, &QScrollBar::valueChanged, this, [this] { VScroll2_Change(); });
    connect(cmdSizeOK, &QPushButton::clicked, this, [this] { cmdSizeOK_Click(); });
    connect(cmdSizeCancel, &QPushButton::clicked, this, [this] { cmdSizeCancel_Click(); });
    return tab;
}

QWidget* frmSetGrp::build_color_tab() {
    auto* tab = new QWidget;
    auto entry = [this](QGridLayout* grid, int row, const QString& caption, const char* name, QPushButton*& b,
                        ColorSwatch*& swatch, QWidget* parent) {
        b = button(caption, name, parent);
        swatch = new ColorSwatch(parent);
        grid->addWidget(b, row, 0);
        grid->addWidget(swatch, row, 1);
    };
    auto* board = new QGroupBox("입력판", tab);
    auto* bg = new QGridLayout(board);
    entry(bg, 0, "절점", "cmdColorNode", cmdColorNode, picColorNode, board);
    entry(bg, 1, "부재", "cmdColorElement", cmdColorElement, picColorElement, board);
    entry(bg, 2, "하중", "cmdColorLoad", cmdColorLoad, picColorLoad, board);
    entry(bg, 3, "지점", "cmdColorSupport", cmdColorSupport, picColorSupport, board);
    entry(bg, 4, "불연속", "cmdColorDiscontinuity", cmdColorDiscontinuity, picColorDiscontinuity, board);
    auto* forces = new QGroupBox("모멘트도,축력도,전단력도", tab);
    auto* fg = new QGridLayout(forces);
    entry(fg, 0, "구조물", "cmdColorStructure", cmdColorStructure, picColorStructure, forces);
    entry(fg, 1, "Diagram", "cmdColorDiagram", cmdColorDiagram, picColorDiagram, forces);
    auto* deformed = new QGroupBox("처짐, 좌굴 , 영향선", tab);
    auto* dg = new QGridLayout(deformed);
    entry(dg, 0, "구조물", "cmdColorStructure1", cmdColorStructure1, picColorStructure1, deformed);
    entry(dg, 1, "변형후 ", "cmdColorDeformedShape", cmdColorDeformedShape, picColorDeformedShape, deformed);

    auto* right = new QVBoxLayout;
    right->addWidget(forces);
    right->addWidget(deformed);
    right->addStretch();
    auto* h = new QHBoxLayout(tab);
    h->addWidget(board, 0, Qt::AlignTop);
    h->addLayout(right);

    connect(cmdColorNode, &QPushButton::clicked, this, [this] { cmdColorNode_Click(); });
    connect(cmdColorElement, &QPushButton::clicked, this, [this] { cmdColorElement_Click(); });
    connect(cmdColorLoad, &QPushButton::clicked, this, [this] { cmdColorLoad_Click(); });
    connect(cmdColorSupport, &QPushButton::clicked, this, [this] { cmdColorSupport_Click(); });
    connect(cmdColorDiscontinuity, &QPushButton::clicked, this, [this] { cmdColorDiscontinuity_Click(); });
    connect(cmdColorStructure, &QPushButton::clicked, this, [this] { cmdColorStructure_Click(); });
    connect(cmdColorDiagram, &QPushButton::clicked, this, [this] { cmdColorDiagram_Click(); });
    connect(cmdColorStructure1, &QPushButton::clicked, this, [this] { cmdColorStructure1_Click(); });
    connect(cmdColorDeformedShape, &QPushButton::clicked, this, [this] { cmdColorDeformedShape_Click(); });
    return tab;
}

QWidget* frmSetGrp::build_grid_tab() {
    auto* tab = new QWidget;
    auto* scale = new QGroupBox("Grid SetUp ( Per Grid)", tab);
    txtGridScale = new QLineEdit(scale);
    txtGridScale->setObjectName("txtGridScale");
    txtGridScale->setFixedWidth(70);
    // The bar counts in whole steps, whereas Form_Load writes the spacing into the text box as a
    // decimal number. Only the bar has a change handler connected in this function.
    vsbGridScale1 = scroll_bar(Qt::Vertical, 1, 10000, "vsbGridScale1", scale);
    vsbGridScale1->setInvertedAppearance(true);
    vsbGridScale1->setInvertedControls(true);
    lbGridUnit = new QLabel(scale);
    auto* sh = new QHBoxLayout(scale);
    sh->addWidget(txtGridScale);
    sh->addWidget(vsbGridScale1);
    sh->addWidget(lbGridUnit);
    sh->addStretch();

    auto* units = new QGroupBox("단 위", tab);
    // The order of these four is the order of unit systems 1 to 4 in Units. Form_Load and
    // show_unit_system list the buttons in the same order and index them by UnitSystem - 1.
    optMKS = option("MKS ( meter, sec, kg, Newton)", "optMKS", units);
    optKorea = option("한국 단위계(meter, sec, ton, ton중)", "optKorea", units);
    optCGS = option("CGS ( cm, sec, g, dyne )", "optCGS", units);
    optEngland = option("영국 단위계(feet, sec, slug, lb)", "optEngland", units);
    auto* uv = new QVBoxLayout(units);
    for (QRadioButton* o : {optMKS, optKorea, optCGS, optEngland}) uv->addWidget(o);

    auto* major = new QGroupBox("Major Grid", tab);
    txtGridColumns = new QLineEdit(major);
    txtGridColumns->setObjectName("txtGridColumns");
    txtGridRows = new QLineEdit(major);
    txtGridRows->setObjectName("txtGridRows");
    auto* mg = new QGridLayout(major);
    mg->addWidget(new QLabel("열의 수", major), 0, 0);
    mg->addWidget(txtGridColumns, 0, 1);
    mg->addWidget(new QLabel("행의 수", major), 1, 0);
    mg->addWidget(txtGridRows, 1, 1);

    cmdGridOK = button("적 용", "cmdGridOK", tab);
    cmdGridCancel = button("취 소", "cmdGridCancel", tab);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(cmdGridOK);
    actions->addWidget(cmdGridCancel);
    auto* left = new QVBoxLayout;
    left->addWidget(scale);
    left->addWidget(major);
    auto* row = new QHBoxLayout;
    row->addLayout(left);
    row->addWidget(units, 0, Qt::AlignTop);
    auto* v = new QVBoxLayout(tab);
    v->addLayout(row);
    v->addStretch();
    v->addLayout(actions);

    connect(vsbGridScale1, &QScrollBar::valueChanged, this, [this] { vsbGridScale1_Change(); });
    connect(cmdGridOK, &QPushButton::clicked, this, [this] { cmdGridOK_Click(); });
    connect(cmdGridCancel, &QPushButton::clicked, this, [this] { cmdGridCancel_Click(); });
    return tab;
}

QWidget* frmSetGrp::build_font_tab() {
    auto* tab = new QWidget;
    // As in the colour tab, the labels and the button are assigned through references to members.
    // Form_Load later sets the sample's font and the name and size lines.
    auto frame = [this, tab](const QString& caption, const QString& preview, QLabel*& sample, QLabel*& name,
                             QLabel*& size, QPushButton*& change, const char* buttonName) {
        auto* f = new QGroupBox(caption, tab);
        sample = new QLabel(preview, f);
        // The minimum size keeps room around the sample when a small font is chosen.
        sample->setMinimumSize(80, 40);
        sample->setAlignment(Qt::AlignCenter);
        name = new QLabel(f);
        size = new QLabel(f);
        change = button("변경", buttonName, f);
        auto* g = new QVBoxLayout(f);
        g->addWidget(sample);
        g->addWidget(name);
        g->addWidget(size);
        g->addWidget(change, 0, Qt::AlignRight);
        return f;
    };
    QGroupBox* nodes = frame("절점 번호", "(0)", lblNodeFont, lbNodeFontName, lbNodeFontSize, cmdFontNode, "cmdFontNode");
    QGroupBox* members =
        frame("부재 번호", "[0]", lblElementFont, lbElementFontName, lbElementFontSize, cmdFontElement, "cmdFontElement");
    auto* h = new QHBoxLayout(tab);
    h->addWidget(nodes, 0, Qt::AlignTop);
    h->addWidget(members, 0, Qt::AlignTop);
    connect(cmdFontNode, &QPushButton::clicked, this, [this] { cmdFontNode_Click(); });
    connect(cmdFontElement, &QPushButton::clicked, this, [this] { cmdFontElement_Click(); });
    return tab;
}

QWidget* frmSetGrp::build_mouse_tab() {
    auto* tab = new QWidget;
    auto* frame = new QGroupBox("마우스 최소 이동거리(GRID당)", tab);
    // These ratios go with the pitches in Form_Load by index, each pitch being 20 divided by the
    // ratio: 1 : 5 is a pitch of 4 and 1 : 20 is a pitch of 1. The array needs one caption for
    // each element of optMouse.
    const char* captions[] = {" 1 :  1", " 1 :  2", " 1 :  5", " 1 : 10", " 1 : 20"};
    auto* v = new QVBoxLayout(frame);
    for (size_t i = 0; i < optMouse.size(); ++i) {
        // All the options share one object name, so they are told apart by their index in optMouse
        // and not by a search for the name.
        optMouse[i] = option(captions[i], "optMouse", frame);
        v->addWidget(optMouse[i]);
    }
    // The finest step is shown only when a file brings it.
    optMouse[4]->setVisible(false);
    optMouse[4]->setEnabled(false);
    cmdMouseOk = button("적 용", "cmdMouseOk", tab);
    cmdMouseCancel = button("취 소", "cmdMouseCancel", tab);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(cmdMouseOk);
    actions->addWidget(cmdMouseCancel);
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(frame);
    layout->addStretch();
    layout->addLayout(actions);
    connect(cmdMouseOk, &QPushButton::clicked, this, [this] { cmdMouseOk_Click(); });
    return tab;
}

QWidget* frmSetGrp::build_output_tab() {
    auto* tab = new QWidget;
    // Builds four options whose values rise from first by step: 2 and 2 give 2, 4, 6, 8, while 1
    // and 1 give 1 to 4. The value is both the caption and the end of the object name.
    // show_output_options must be given the same first and step, or it would check the wrong
    // option.
    auto group = [tab](const QString& caption, std::array<QRadioButton*, 4>& options, const char* prefix,
                       int first, int step) {
        auto* f = new QGroupBox(caption, tab);
        auto* v = new QVBoxLayout(f);
        for (size_t i = 0; i < options.size(); ++i) {
            const int value = first + step * static_cast<int>(i);
            options[i] = option(QString::number(value), (QString(prefix) + QString::number(value)).toUtf8(), f);
            options[i]->setObjectName(QString(prefix) + QString::number(value));
            v->addWidget(options[i]);
        }
        return f;
    };
    auto* forces = new QGroupBox("모멘트도,축력도,전단력도", tab);
    auto* fh = new QHBoxLayout(forces);
    fh->addWidget(group("구조물", optStructure1, "optStructure1_", 2, 2));
    fh->addWidget(group("다이어그램의 선 두께", optDiagramSize, "optDiagramSize", 1, 1));
    auto* deformed = new QGroupBox("처짐,좌굴,영향선", tab);
    auto* dh = new QHBoxLayout(deformed);
    // Structure widths are separate for the two groups: these options show
    // DeformedStructureLineWidth, those of the first group DiagramStructureLineWidth.
    dh->addWidget(group("구조물", optStructure2, "optStructure2_", 2, 2));
    dh->addWidget(group("변형 후 모습의 두께", optDeform, "optDeform", 1, 1));
    cmdOutOk = button("적 용", "cmdOutOk", tab);
    cmdOutCancel = button("취 소", "cmdOutCancel", tab);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(cmdOutOk);
    actions->addWidget(cmdOutCancel);
    auto* row = new QHBoxLayout;
    row->addWidget(forces);
    row->addWidget(deformed);
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(row);
    layout->addStretch();
    layout->addLayout(actions);
    connect(cmdOutOk, &QPushButton::clicked, this, [this] { cmdOutOk_Click(); });
    connect(cmdOutCancel, &QPushButton::clicked, this, [this] { cmdOutCancel_Click(); });
    return tab;
}

void frmSetGrp::show_node_size(int size) {
    // Must keep the order of NodePresets, because the loop checks the button at the index where
    // the size was found.
    QRadioButton* presets[] = {optNode4, optNode6, optNode8, optNode10, optNode12, optNode14};
    bool preset = false;
    for (size_t i = 0; i < 6; ++i)
        if (NodePresets[i] == size) {
            presets[i]->setChecked(true);
            preset = true;
        }
    // A size such as 9 matches no preset and selects the open option. Its preview then replaces
    // the label; for a preset the label is shown and the preview hidden.
    if (!preset) optNode16->setChecked(true);
    lbNodeSizeOthers->setVisible(preset);
    picNode16->setVisible(!preset);
    // Centres the circle in the 40 by 40 picture: a size of 20 runs from 10 to 30. Sizes above 40
    // are clipped by the view.
    if (!preset) shpNode16->move(20 - size / 2.0, 20 - size / 2.0, size, size);
    // The board's node template gets the size as well, so calling this changes more than the
    // dialog. Form_Load calls it too, which means that opening the dialog already writes to a
    // loaded board.
    if (frmInp* b = loaded_board()) {
        b->shpNode.tmpl().setHeight(size);
        b->shpNode.tmpl().setWidth(size);
    }
    // If the text changes, this runs txtNodeSize_Change through the connected signal; setting the
    // same text again sends nothing.
    txtNodeSize->setText(QString::number(size));
}

void frmSetGrp::show_member_width(int width) {
    // Same order as MemberPresets, for the same lookup by index as in show_node_size.
    QRadioButton* presets[] = {optElement1, optElement2, optElement3};
    bool preset = false;
    for (size_t i = 0; i < 3; ++i)
        if (MemberPresets[i] == width) {
            presets[i]->setChecked(true);
            preset = true;
        }
    if (!preset) optElement4->setChecked(true);
    lbMemberSizeOthers->setVisible(preset);
    picElement4->setVisible(!preset);
    // The bar is as wide as the picture and centred in its height of 24: a width of 10 starts at 7
    // and ends at 17.
    if (!preset) shpElement4->move(0, 12 - width / 2.0, 40, width);
    // The board's member template follows the width shown, in the same way as the node template
    // follows the node size.
    if (frmInp* b = loaded_board()) b->linElem.tmpl().setBorderWidth(width);
    txtMemberSize->setText(QString::number(width));
}

namespace {

// The name is compared exactly with GridUnitName, trailing blanks included. "Meter" is system 1
// and "Meter  " with two blanks is system 2, so trimming either the table or the stored name would
// merge the two. The moment captions also differ in blanks between applying and cancelling, which
// is why each has its own field.
struct UnitRow {
    const char* name;
    const char* applyCaption;
    const char* cancelCaption;
};

// GridUnitName and the moment captions of unit systems 1..4.
constexpr UnitRow Units[] = {
    {"Meter", "N-m ", "N-m "},
    {"Meter  ", "t - m", "t-m"},
    {"Cm", "dyne-cm", "dyne-cm"},
    {"Feet", "lb-feet", "lb-feet"},
};

}  // namespace

void frmSetGrp::show_unit_system(bool onApply) {
    QRadioButton* options[] = {optMKS, optKorea, optCGS, optEngland};
    // UnitSystem is 0 when Form_Load found no matching name. The options and the caption then stay
    // as they are, and the table is not indexed out of range.
    if (UnitSystem < 1 || UnitSystem > 4) return;
    const UnitRow& u = Units[UnitSystem - 1];
    options[UnitSystem - 1]->setChecked(true);
    lbMomentUnit->setText(onApply ? u.applyCaption : u.cancelCaption);
}

void frmSetGrp::show_output_options() {
    const DisplaySettings& c = Store.Current;
    // Clears the group first, so a width without an option leaves it empty: 3 in a group of 2, 4,
    // 6, 8 checks nothing. The first and step passed below repeat those of build_output_tab.
    auto show = [](std::array<QRadioButton*, 4>& options, int value, int first, int step) {
        select_none(options);
        for (size_t i = 0; i < options.size(); ++i)
            if (value == first + step * static_cast<int>(i)) options[i]->setChecked(true);
    };
    show(optDeform, c.DeformedShapeLineWidth, 1, 1);
    show(optDiagramSize, c.DiagramLineWidth, 1, 1);
    show(optStructure1, c.DiagramStructureLineWidth, 2, 2);
    show(optStructure2, c.DeformedStructureLineWidth, 2, 2);
}

// Resizes the circle without moving its centre: with the centre at 60, 105, a size of 20 puts the
// top left corner at 50, 95.
void frmSetGrp::place_moment_preview(double size) {
    shpMoment->move(MomentCentreX - size / 2, MomentCentreY - size / 2, size, size);
}

void frmSetGrp::Form_Load() {
    DisplaySettings& c = Store.Current;
    frmInp* b = loaded_board();

    auto font_captions = [](QLabel* sample, QLabel* name, QLabel* size, const std::string& font, int points,
                            int16_t bold) {
        sample->setFont(ProgramFont(font, points, bold != 0));
        name->setText("글꼴 이름:" + Q(font));
        size->setText("번호 크기:" + QString::number(points));
    };
    font_captions(lblNodeFont, lbNodeFontName, lbNodeFontSize, Store.NodeNumberFontName, c.NodeNumberFontSize,
                  c.NodeNumberFontBold);
    font_captions(lblElementFont, lbElementFontName, lbElementFontSize, Store.ElementNumberFontName,
                  c.ElementNumberFontSize, c.ElementNumberFontBold);

    show_node_size(c.NodeSymbolSize);
    show_member_width(c.ElementLineWidth);

    lbGridUnit->setText(Q(c.GridUnitName));
    lbForceUnit->setText("Grid");
    lbMomentUnit->setText("Grid");
    UnitSystem = 0;
    select_none(std::array<QRadioButton*, 4>{optMKS, optKorea, optCGS, optEngland});
    for (int u = 1; u <= 4; ++u)
        if (c.GridUnitName == Units[u - 1].name) {
            UnitSystem = u;
            QRadioButton* options[] = {optMKS, optKorea, optCGS, optEngland};
            options[u - 1]->setChecked(true);
        }

    picColorNode->setColor(c.NodeColor);
    picColorElement->setColor(c.ElementColor);
    picColorLoad->setColor(c.LoadColor);
    picColorSupport->setColor(c.SupportColor);
    picColorDiscontinuity->setColor(c.DiscontinuityColor);
    if (b) {
        b->shpNode.tmpl().setFillColor(c.NodeColor);
        b->linElem.tmpl().setBorderColor(c.ElementColor);
        b->linLoad.tmpl().setBorderColor(c.LoadColor);
        b->linSupp.tmpl().setBorderColor(c.SupportColor);
        b->linDisc.tmpl().setBorderColor(c.DiscontinuityColor);
        b->shpDisc.tmpl().setFillColor(c.DiscontinuityColor);
    }

    txtGridColumns->setText(PlainNumber(c.BoardWidth / 100));
    txtGridRows->setText(PlainNumber(c.BoardHeight / 100));

    select_none(optMouse);
    const double pitches[] = {20, 10, 4, 2, 1};
    for (size_t i = 0; i < optMouse.size(); ++i)
        if (c.SnapPitch == pitches[i]) optMouse[i]->setChecked(true);

    const int arrow = RoundHalfEven(c.UnitLoadLength * BoardPixelsPerGrid);
    HScroll1->setValue(arrow);
    HScroll1_Change();
    const int arrowWidth = b ? b->linLoad.tmpl().BorderWidth() : c.JointLoadLineWidth;
    linLoad->setBorderWidth(arrowWidth);
    VScroll1->setValue(arrowWidth);
    const double circle = b ? b->shpMnt.tmpl().Height() : c.MomentSymbolHeight;
    const int circleWidth = b ? b->shpMnt.tmpl().BorderWidth() : c.JointMomentLineWidth;
    MomentCentreX = shpMoment->Left() + shpMoment->Width() / 2;
    MomentCentreY = shpMoment->Top() + shpMoment->Height() / 2;
    place_moment_preview(circle);
    shpMoment->setBorderWidth(circleWidth);
    HScroll2->setValue(RoundHalfEven(circle));
    VScroll2->setValue(circleWidth);
    lbMomentSize->setText(PlainNumber(shpMoment->Height() / BoardPixelsPerGrid));

    txtGridScale->setText(PlainNumber(c.GridSpacing));

    show_output_options();
    picColorStructure->setColor(c.DiagramStructureColor);
    picColorStructure1->setColor(c.DeformedStructureColor);
    picColorDiagram->setColor(c.DiagramColor);
    picColorDeformedShape->setColor(c.DeformedShapeColor);
}
