/*
 * Builds, previews and stores the value dialogs for loads on a member, with one class driven by
 * rows of a constant table. Form_Load takes the member's geometry from Store, loads the preview
 * lines, resets the boxes, and then fills them from a record or starts in global axes. The axis
 * options write to the target record at once and lead to new side options and a new sketch, while
 * typed values and the chosen side wait for cmdOK_Click. A new load is written to the record just
 * past ElementLoadCount and joins the model only when that count is raised. An edited load is
 * Store.LoopK, which must keep its value while the dialog is open.
 */
#include "dialogs/member_load_dialogs.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <optional>

#include "model/ModelStore.h"
#include "model/edit_modes.h"
#include "board/load_symbols.h"
#include "board/frmInp.h"
#include "dialogs/dialog_common.h"
#include "dialogs/load_sketch.h"
#include "dialogs/frmElemInfo.h"
#include "platform/msgbox.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"

// Which boxes a dialog has and what they store.
enum class LoadBoxes {
    Point,    // a, P: Value(1) = P, Value(2) = a
    Central,  // P: Value(1) = P, Value(2) = L / 2
    Spread,   // a, q1, b, q2: Value(1) = q1, Value(2) = q2, Value(3) = a, Value(4) = b
    Uniform,  // q: Value(1) = Value(2) = q, Value(3) = Value(4) = 0
    Moment,   // a, M: Value(1) = M, Value(2) = a
};

// Which sides the user may pick for the board's symbol.
enum class LoadSides {
    Across,        // a load across the member
    AlongX,        // a concentrated load along X
    AlongXSpread,  // a distributed load along X: left or right only
    None,          // the moment
};

// One row of the dialog table. The rows are filled by position, so the run of five bools must stay
// in this order. A dialog keeps a reference to its row, so a row has to outlive it, as the
// constants below do.
struct MemberLoadKind {
    const char* name;
    const char* caption;
    int style;
    LoadBoxes boxes;
    LoadSides sides;
    const char* valueLabel;
    bool dotIsUnfinished;   // "." in the a box passes while typing
    // Must stay false for a kind without above/below buttons (AlongXSpread and None), because
    // ResetInputs then uses optUp and optDn without a null test.
    bool resetSetsSides;    // ResetInputs enables above/below and selects above
    bool sidesAtLoad;       // SetSideOptions runs before the axes are chosen
    bool resetBeforeFill;   // FillFromRecord starts from ResetInputs
    bool modifiable;        // opened by the information dialog's Modify
    // How many lines are loaded into linLoad and linRule. DrawLoadSketch stops at these numbers,
    // so any further lines that ComputeLoadSketch returned would not be drawn.
    int loadLines, ruleLines;
    // Takes no argument: DrawAddedLoad points Store.LoopK at the new record before calling it.
    void (*drawer)();
    SketchKind sketch;
};

namespace {

const MemberLoadKind ConKind{"frmElLdCon", "Varkel  부재중 하중 - 집중하중", 1, LoadBoxes::Point, LoadSides::Across,
                             "P =", true, true, false, false, true, 3, 7, DrawConcentratedLoadYSymbol, SketchKind::Concentrated};
// With modifiable false, ModifyMode() is false for this row whatever Store holds, so the dialog
// works on a new record only. The same goes for DistKind.
const MemberLoadKind CenConKind{"frmElLdCenCon", "Varkel   중앙 수직 집중하중의 크기", 1, LoadBoxes::Central,
                                LoadSides::Across, "P =", false, false, true, false, false, 3, 7,
                                DrawConcentratedLoadYSymbol, SketchKind::CentralConcentrated};
const MemberLoadKind ConXKind{"frmElLdConX", "Varkel   수평 집중 하중", 3, LoadBoxes::Point, LoadSides::AlongX,
                              "P =", false, true, true, true, true, 3, 7, DrawConcentratedLoadXSymbol,
                              SketchKind::ConcentratedX};
const MemberLoadKind DisYKind{"frmElLdDisY", "Varkel   수직 분포 하중", 2, LoadBoxes::Spread, LoadSides::Across,
                              "q1 =", false, false, false, true, true, 10, 14, DrawDistributedLoadYSymbol,
                              SketchKind::TrapezoidY};
const MemberLoadKind DisXKind{"frmElLdDisX", "Varkel  수평 분포 하중", 4, LoadBoxes::Spread, LoadSides::AlongXSpread,
                              "q1 =", false, false, true, true, true, 10, 14, DrawDistributedLoadXSymbol,
                              SketchKind::TrapezoidX};
const MemberLoadKind DistKind{"frmElLdDist", "Varkel  등분포 하중의 크기", 2, LoadBoxes::Uniform, LoadSides::Across,
                              "q =", false, false, false, false, false, 14, 0, DrawDistributedLoadYSymbol,
                              SketchKind::Uniform};
const MemberLoadKind MntKind{"frmElLdMnt", "Varkel  부재중 모멘트", 5, LoadBoxes::Moment, LoadSides::None, "M =",
                             false, false, false, true, true, 2, 7, DrawMomentLoadSymbol, SketchKind::Moment};

constexpr const char* AMessage = "a 값은 부재의 길이보다 작은 양수 이어야 합니다.";
constexpr const char* BMessage = "b 값은 부재의 길이보다 작은 양수 이어야 합니다.";
constexpr const char* ABMessage = "a+b 값은 부재의 길이보다 작은 양수 이어야 합니다.";

void warn(const char* text) { Store.MsgAnswer = MsgBox(text, 16, "Varkel"); }

// Uses two grid columns, label and box, so a second pair in the same row starts at column 2. The
// "0" is set before build() connects any handler, so it triggers no check.
QLineEdit* value_box(QWidget* parent, QGridLayout* grid, int row, int column, const char* label) {
    grid->addWidget(new QLabel(Q(label), parent), row, column);
    auto* box = new QLineEdit("0", parent);
    grid->addWidget(box, row, column + 1);
    return box;
}

// Stands in for the record ElementLoadCount + 1 when the table is full.
ElementLoadRecord ScratchRecord{};
// Partner of ScratchRecord for the side table, so that target_side() can also return a valid
// reference when the index is out of range.
int32_t ScratchSide = 0;

}  // namespace

// Members are initialised in the order of their declaration, so PreviewScene must stay declared
// ahead of linLoad and linRule, which are built from it. The scene is as large as the view, 271 x
// 191, so sketch coordinates are view pixels.
MemberLoadDialog::MemberLoadDialog(const MemberLoadKind& kind)
    : PreviewScene(new QGraphicsScene(0, 0, 271, 191)),
      linLoad(PreviewScene),
      linRule(PreviewScene),
      kind_(kind) {
    setObjectName(kind.name);
    build();
}

// The scene has no parent and must be deleted here. Deleting a QGraphicsScene also deletes the
// items in it, so the line arrays are emptied first, while their lines still exist.
MemberLoadDialog::~MemberLoadDialog() {
    linLoad.clear();
    linRule.clear();
    delete PreviewScene;
}

void MemberLoadDialog::build() {
    setWindowTitle(Q(kind_.caption));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    picLoad = new QGraphicsView(PreviewScene, this);
    picLoad->setFixedSize(271, 191);
    picLoad->setFrameShape(QFrame::NoFrame);
    picLoad->setBackgroundBrush(Qt::white);
    picLoad->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    picLoad->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(picLoad);
    linElem = new LineObject();
    linElem->setBorderColor(0x00FF00);
    linElem->setBorderWidth(2);
    linElem->setDrawMode(vbMaskPen);
    linElem->setVisible(false);
    PreviewScene->addItem(linElem);
    linLoad.tmpl().setBorderWidth(2);
    linLoad.tmpl().setDrawMode(vbMaskPen);
    linRule.tmpl().setBorderColor(RgbFromColor(palette().color(QPalette::WindowText)));
    // The letters' white background covers the lines beneath them.
    auto letter = [this](bool shown) {
        auto* label = new LabelObject();
        label->setBackStyle(1);
        label->setVisible(shown);
        label->setZValue(1);
        PreviewScene->addItem(label);
        return label;
    };
    lblP = letter(false);
    lblA = letter(false);
    if (kind_.boxes == LoadBoxes::Spread || kind_.boxes == LoadBoxes::Uniform) {
        // These two letters start visible, unlike P and a. An empty sketch blanks their captions
        // instead of hiding them.
        lblP1 = letter(true);
        lblB = letter(true);
    }
    if (kind_.boxes == LoadBoxes::Moment) {
        shpM = new ShapeObject();
        shpM->setShape(3);
        shpM->setBorderWidth(2);
        shpM->setVisible(false);
        PreviewScene->addItem(shpM);
    }

    // Only the boxes of this kind are created. The other pointers stay null, and later code relies
    // on that to tell which boxes exist.
    auto* boxes = new QGridLayout();
    switch (kind_.boxes) {
        case LoadBoxes::Point:
        case LoadBoxes::Moment:
            txtDist = value_box(this, boxes, 0, 0, "a =");
            txtVal = value_box(this, boxes, 0, 2, kind_.valueLabel);
            break;
        case LoadBoxes::Central:
        case LoadBoxes::Uniform:
            txtVal = value_box(this, boxes, 0, 0, kind_.valueLabel);
            break;
        case LoadBoxes::Spread:
            txtDist1 = value_box(this, boxes, 0, 0, "a =");
            txtVal1 = value_box(this, boxes, 0, 2, "q1 =");
            txtDist2 = value_box(this, boxes, 1, 0, "b =");
            txtVal2 = value_box(this, boxes, 1, 2, "q2 =");
            break;
    }
    layout->addLayout(boxes);
    // textChanged also fires when code calls setText with a different text, so ResetInputs and
    // FillFromRecord run these checks as well as the user's typing.
    if (txtDist) connect(txtDist, &QLineEdit::textChanged, this, [this] { txtDist_Change(); });
    if (txtDist1) connect(txtDist1, &QLineEdit::textChanged, this, [this] { txtDist1_Change(); });
    if (txtDist2) connect(txtDist2, &QLineEdit::textChanged, this, [this] { txtDist2_Change(); });

    if (kind_.sides != LoadSides::None) {
        Frame1 = new QGroupBox("하중 입력 기준 방향", this);
        // Radio buttons exclude each other within one parent. The axis pair belongs to Frame1 and
        // the side buttons to fraPos, so a choice in one group leaves the other alone.
        auto* axes = new QHBoxLayout(Frame1);
        optGlobal = new QRadioButton("좌표축 방향", Frame1);
        optLocal = new QRadioButton("부재 방향", Frame1);
        axes->addWidget(optGlobal);
        axes->addWidget(optLocal);
        // clicked does not fire on setChecked, so code that selects an axis option must call the
        // handler itself, as Form_Load and FillFromRecord do.
        connect(optGlobal, &QRadioButton::clicked, this, [this] { optGlobal_Click(); });
        connect(optLocal, &QRadioButton::clicked, this, [this] { optLocal_Click(); });
        layout->addWidget(Frame1);

        fraPos = new QGroupBox("하중을 그려넣을 위치", this);
        auto* sides = new QGridLayout(fraPos);
        if (kind_.sides != LoadSides::AlongXSpread) {
            optUp = new QRadioButton("부재의 상단", fraPos);
            optDn = new QRadioButton("부재의 하단", fraPos);
            sides->addWidget(optUp, 0, 0);
            sides->addWidget(optDn, 0, 1);
        }
        optLeft = new QRadioButton("부재의 좌측", fraPos);
        optRight = new QRadioButton("부재의 우측", fraPos);
        sides->addWidget(optLeft, 1, 0);
        sides->addWidget(optRight, 1, 1);
        layout->addWidget(fraPos);
    }

    QHBoxLayout* buttons = OkCancelRow(this, "확인", "취소", cmdOK, cmdCancel);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

bool MemberLoadDialog::ModifyMode() const {
    return kind_.modifiable && Store.ElementInfoAction == 2 && Store.EditMode == ModeModify;
}

// Worked out afresh on every call from the current Store values. With 4 loads stored, a new load
// gets index 5; once the count has been raised to 5, the same call would give 6.
int MemberLoadDialog::TargetIndex() const { return ModifyMode() ? Store.LoopK : Store.ElementLoadCount + 1; }

// The load tables are used from index 1. The reference goes straight into Store, so a change of
// axes reaches the record before OK is pressed. With room for 100 loads and 100 stored, index 101
// gives the scratch record and the table is not touched.
ElementLoadRecord& MemberLoadDialog::Target() {
    const int k = TargetIndex();
    if (k < 1 || k > Store.MaxElementLoads) return ScratchRecord;
    return Store.ElementLoads[k];
}

int& MemberLoadDialog::target_side() {
    const int k = TargetIndex();
    if (k < 1 || k > Store.MaxElementLoads) return ScratchSide;
    return Store.ElementLoadSide[k];
}

// Needs a valid Store.LoadElement, which Form_Load checks first. The results are shared through
// Store: SetSideOptions reads ElementDX, ResetInputs reads both differences, and the position
// checks read LoadElementLength. Nodes at (0, 0) and (3, 4) give differences 3 and 4 and length 5.
void MemberLoadDialog::member_geometry() {
    const ElementRecord& e = Store.Elements[Store.LoadElement];
    const NodeRecord& n1 = Store.Nodes[e.Node[0]];
    const NodeRecord& n2 = Store.Nodes[e.Node[1]];
    Store.ElementX1 = n1.Coord[0];
    Store.ElementY1 = n1.Coord[1];
    Store.ElementX2 = n2.Coord[0];
    Store.ElementY2 = n2.Coord[1];
    Store.ElementDX = Store.ElementX2 - Store.ElementX1;
    Store.ElementDY = Store.ElementY2 - Store.ElementY1;
    Store.LoadElementLength = std::sqrt(Store.ElementDX * Store.ElementDX + Store.ElementDY * Store.ElementDY);
}

void MemberLoadDialog::create_preview_objects() {
    for (int i = 1; i <= kind_.loadLines; ++i) {
        LineObject& line = linLoad.Load(i);
        // Sketches with 10 or 14 load lines are drawn thin, against the width of 2 set on the
        // template in build().
        if (kind_.loadLines >= 10) line.setBorderWidth(1);
    }
    for (int i = 1; i <= kind_.ruleLines; ++i) linRule.Load(i);
}

// The order matters. The geometry comes before ResetInputs, which computes a length from it; the
// preview lines exist before anything draws; and the record's axes are saved before an option
// handler can overwrite them.
void MemberLoadDialog::Form_Load() {
    // The uniform load's sketch fits the member as the other dialogs do at
    // load; its geometry is the same.
    if (Store.LoadElement >= 1 && Store.LoadElement <= Store.ElementCount) member_geometry();
    create_preview_objects();
    if (ModifyMode()) savedCoordSystem_ = Target().CoordSystem;
    ResetInputs();
    // The moment dialog has no axis or side buttons. It must leave before the code below touches
    // those null pointers, and it draws its sketch itself because no option handler will.
    if (kind_.sides == LoadSides::None) {
        if (ModifyMode()) FillFromRecord();
        DrawLoadSketch();
        // A new moment is given in member axes; an edited one keeps the axes
        // its a was measured in.
        const int next = Store.ElementLoadCount + 1;
        if (next >= 1 && next <= Store.MaxElementLoads) Store.ElementLoads[next].CoordSystem = 1;
        return;
    }
    if (kind_.sidesAtLoad) SetSideOptions();
    if (ModifyMode()) {
        FillFromRecord();
    } else {
        optGlobal->setChecked(true);
        optGlobal_Click();
    }
}

// Safe to call again on an open dialog, as FillFromRecord does for the rows with resetBeforeFill.
// It reads ElementDX and ElementDY, so member_geometry has to come first.
void MemberLoadDialog::ResetInputs() {
    for (QLineEdit* box : {txtDist, txtVal, txtDist1, txtVal1, txtDist2, txtVal2})
        if (box) box->setText("0");
    Store.ElementLength = std::sqrt(Store.ElementDX * Store.ElementDX + Store.ElementDY * Store.ElementDY);
    if (kind_.resetSetsSides) {
        optUp->setEnabled(true);
        optDn->setEnabled(true);
        optLeft->setEnabled(false);
        optRight->setEnabled(false);
        optUp->setChecked(true);
    }
}

// Enables the sides that make sense for the axes and the member's direction, and selects a
// default. A load across the member offers above/below, except on a vertical member in member
// axes, where it offers left/right. A concentrated load along X offers above/below only in member
// axes on a member that is not vertical. Each call replaces the user's earlier choice of side.
void MemberLoadDialog::SetSideOptions() {
    const bool local = Target().CoordSystem == 1;
    const bool vertical = Store.ElementDX == 0;
    bool upDown = false, leftRight = false;
    QRadioButton* selected = optLeft;
    switch (kind_.sides) {
        case LoadSides::Across:
            upDown = !(local && vertical);
            break;
        case LoadSides::AlongX:
            upDown = local && !vertical;
            break;
        case LoadSides::AlongXSpread:
            // In member axes both buttons are disabled, yet optLeft is still selected below, so
            // StoreLoadSide then stores 2.
            leftRight = !local;
            break;
        case LoadSides::None:
            return;
    }
    if (kind_.sides != LoadSides::AlongXSpread) {
        leftRight = !upDown;
        if (upDown) selected = optUp;
        optUp->setEnabled(upDown);
        optDn->setEnabled(upDown);
    }
    optLeft->setEnabled(leftRight);
    optRight->setEnabled(leftRight);
    selected->setChecked(true);
}

// Serves both axis buttons, as it reads the state of optGlobal: checked stores 0, otherwise 1. The
// record is written first because SetSideOptions and DrawLoadSketch take the axes from it.
void MemberLoadDialog::optGlobal_Click() {
    Target().CoordSystem = optGlobal->isChecked() ? 0 : 1;
    SetSideOptions();
    DrawLoadSketch();
}

void MemberLoadDialog::optLocal_Click() { optGlobal_Click(); }

// The sketch follows the member and the axis option only, never the typed
// values; it places every object it uses, so nothing of an earlier one stays.
void MemberLoadDialog::DrawLoadSketch() {
    LoadSketch sketch;
    // An element number out of range leaves the sketch at its defaults, with drawable false, and
    // the preview is cleared below.
    if (Store.LoadElement >= 1 && Store.LoadElement <= Store.ElementCount) {
        const ElementRecord& e = Store.Elements[Store.LoadElement];
        const NodeRecord& n1 = Store.Nodes[e.Node[0]];
        const NodeRecord& n2 = Store.Nodes[e.Node[1]];
        sketch = ComputeLoadSketch(kind_.sketch, n1.Coord[0], n1.Coord[1], n2.Coord[0], n2.Coord[1],
                                   Target().CoordSystem == 0);
    }
    auto place_line = [](LineObject& l, const SketchLine& s) {
        l.setLine(s.a.x, s.a.y, s.b.x, s.b.y);
        l.setVisible(true);
    };
    if (!sketch.drawable) {
        linElem->setVisible(false);
        for (int i = 1; i <= kind_.loadLines; ++i) linLoad[i].setVisible(false);
        for (int i = 1; i <= kind_.ruleLines; ++i) linRule[i].setVisible(false);
        for (LabelObject* l : {lblP, lblA}) l->setVisible(false);
        for (LabelObject* l : {lblP1, lblB})
            if (l) l->setCaption("");
        if (shpM) shpM->setVisible(false);
        return;
    }
    place_line(*linElem, sketch.member);
    // The line arrays count from 1 and the vectors from 0, so linLoad[1] takes load[0].
    for (int i = 1; i <= kind_.loadLines && i <= static_cast<int>(sketch.load.size()); ++i)
        place_line(linLoad[i], sketch.load[static_cast<size_t>(i - 1)]);
    for (int i = 1; i <= kind_.ruleLines && i <= static_cast<int>(sketch.rule.size()); ++i)
        place_line(linRule[i], sketch.rule[static_cast<size_t>(i - 1)]);
    for (const SketchLabel& s : sketch.labels) {
        LabelObject* l = s.letter == SketchLetter::P    ? lblP
                         : s.letter == SketchLetter::A  ? lblA
                         : s.letter == SketchLetter::P1 ? lblP1
                                                        : lblB;
        if (!l) continue;
        // The caption must be set before the letter is measured, since PlaceLetter works from its
        // final width and height.
        l->setCaption(Q(s.caption));
        const SketchPoint at = PlaceLetter(s, l->Width(), l->Height());
        l->move(at.x, at.y);
        l->setVisible(true);
    }
    if (shpM) {
        shpM->move(sketch.circleLeft, sketch.circleTop, sketch.circleSize, sketch.circleSize);
        shpM->setVisible(true);
    }
}

// Reverses StoreLoadSide: 0 is below, 1 above, 2 left and 3 right. The spread load along X has no
// above/below buttons, so there any value other than 2 selects right.
void MemberLoadDialog::select_side(int side) {
    if (kind_.sides == LoadSides::AlongXSpread) {
        (side == 2 ? optLeft : optRight)->setChecked(true);
        return;
    }
    switch (side) {
        case 0: optDn->setChecked(true); break;
        case 1: optUp->setChecked(true); break;
        case 2: optLeft->setChecked(true); break;
        default: optRight->setChecked(true); break;
    }
}

// Shows record Store.LoopK, so that index must be valid. The axes go first, because their handler
// selects a default side; the stored side is therefore set last, or it would be lost.
void MemberLoadDialog::FillFromRecord() {
    if (kind_.resetBeforeFill) ResetInputs();
    const ElementLoadRecord& r = Store.ElementLoads[Store.LoopK];
    if (kind_.sides != LoadSides::None) {
        if (r.CoordSystem != 0) {
            optLocal->setChecked(true);
            optLocal_Click();
        } else {
            optGlobal->setChecked(true);
            optGlobal_Click();
        }
    }
    auto show = [](QLineEdit* box, double v) { box->setText(Q(GeneralNumber(v))); };
    switch (kind_.boxes) {
        case LoadBoxes::Point:
        case LoadBoxes::Moment:
            show(txtDist, r.Value[1]);
            show(txtVal, r.Value[0]);
            break;
        // The record keeps q1, q2, a, b, while the boxes run a, q1, b, q2. Values 10, 20, 2, 3
        // show as a = 2, q1 = 10, b = 3, q2 = 20. Setting a and b runs the pair check each time,
        // with b still 0 from the reset when a is set.
        case LoadBoxes::Spread:
            show(txtDist1, r.Value[2]);
            show(txtVal1, r.Value[0]);
            show(txtDist2, r.Value[3]);
            show(txtVal2, r.Value[1]);
            break;
        case LoadBoxes::Central:
        case LoadBoxes::Uniform:
            break;
    }
    if (kind_.sides != LoadSides::None) select_side(Store.ElementLoadSide[Store.LoopK]);
}

void MemberLoadDialog::StoreLoadSide() {
    switch (kind_.sides) {
        case LoadSides::None: return;
        case LoadSides::AlongXSpread: target_side() = optLeft->isChecked() ? 2 : 3; return;
        default:
            target_side() = optDn->isChecked() ? 0 : optUp->isChecked() ? 1 : optLeft->isChecked() ? 2 : 3;
    }
}

// Text that counts as unfinished passes silently, so typing is not interrupted. The check only
// warns and leaves the box as it is. On a member of length 6, both 0 and 6 pass and 6.1 warns.
void MemberLoadDialog::check_single_position(QLineEdit* box, bool dotToo) {
    if (UnfinishedNumber(box->text(), dotToo)) return;
    const std::optional<double> a = BoxNumber(box);
    if (!a) return ShowNumberMessage();
    if (*a < 0 || *a > Store.LoadElementLength) warn(AMessage);
}

// Checks the edited box alone first, then its sum with the other box, which has to convert too.
// The sum must stay below the length: on a member of length 6, 2 and 3 pass, while 2 and 4 warn.
void MemberLoadDialog::check_pair_position(QLineEdit* box, QLineEdit* other, const char* message) {
    if (UnfinishedNumber(box->text(), false)) return;
    const std::optional<double> v = BoxNumber(box);
    if (!v) return ShowNumberMessage();
    if (*v < 0 || *v > Store.LoadElementLength) return warn(message);
    const std::optional<double> w = BoxNumber(other);
    if (!w) return ShowNumberMessage();
    if (*v + *w >= Store.LoadElementLength) warn(ABMessage);
}

// The moment dialog shares this box, but its position is checked in cmdOK_Click instead of while
// typing.
void MemberLoadDialog::txtDist_Change() {
    if (kind_.boxes == LoadBoxes::Point) check_single_position(txtDist, kind_.dotIsUnfinished);
}

void MemberLoadDialog::txtDist1_Change() { check_pair_position(txtDist1, txtDist2, AMessage); }
void MemberLoadDialog::txtDist2_Change() { check_pair_position(txtDist2, txtDist1, BMessage); }

// Call only after ElementLoadCount has been raised: the drawer finds its load through LoopK, which
// is set to the last record here.
void MemberLoadDialog::DrawAddedLoad() {
    Store.LoopK = Store.ElementLoadCount;
    kind_.drawer();
}

void MemberLoadDialog::cmdOK_Click() {
    // Every box converts before anything is stored.
    std::array<double, 4> v{};
    // The boxes are listed in the order of the record's Value entries, so v can be copied across
    // by index. Boxes the dialog lacks are null and leave their entry 0.
    const std::array<QLineEdit*, 4> read = kind_.boxes == LoadBoxes::Spread
                                               ? std::array<QLineEdit*, 4>{txtVal1, txtVal2, txtDist1, txtDist2}
                                               : std::array<QLineEdit*, 4>{txtVal, txtDist, nullptr, nullptr};
    for (size_t i = 0; i < read.size(); ++i) {
        if (!read[i]) continue;
        const std::optional<double> x = BoxNumber(read[i]);
        if (!x) return ShowNumberMessage();
        v[i] = *x;
    }
    if (kind_.boxes == LoadBoxes::Moment && (v[1] < 0 || v[1] > Store.LoadElementLength)) return warn(AMessage);
    // The two dialogs with a single box get their other values here. A member of length 6 puts the
    // central load at 3, and a uniform q of 5 becomes 5, 5, 0, 0.
    if (kind_.boxes == LoadBoxes::Central) v[1] = Store.LoadElementLength / 2;
    if (kind_.boxes == LoadBoxes::Uniform) v = {v[0], v[0], 0, 0};

    const bool modify = ModifyMode();
    if (!modify && ListFull(Store.ElementLoadCount, Store.MaxElementLoads, "부재하중")) {
        forms::unload_form(this, this, forms::vbFormCode);
        return;
    }
    ElementLoadRecord& r = Target();
    // Concentrated loads and moments write two entries only; entries 2 and 3 of their record keep
    // what they held.
    const int values = kind_.boxes == LoadBoxes::Spread || kind_.boxes == LoadBoxes::Uniform ? 4 : 2;
    for (int i = 0; i < values; ++i) r.Value[i] = v[static_cast<size_t>(i)];
    StoreLoadSide();
    // Set before any unload below, because Form_Unload reads it to decide whether to put the old
    // axes back.
    stored_ = true;

    // An edited load is already counted and keeps its index, so it is redrawn without raising the
    // count.
    if (modify) {
        DrawElementLoad();
        Store.ModelDirty = VbTrue;
        forms::unload_form(this, this, forms::vbFormCode);
        return;
    }
    const bool spread = kind_.boxes == LoadBoxes::Spread;
    // A refused new load has already been written to its record, but the count is not raised, so
    // it stays outside the list. A spread load is refused only when both ends are 0.
    if (spread ? v[0] == 0 && v[1] == 0 : v[0] == 0) {
        warn("하중의 정보가 부족합니다!");
        forms::unload_form(this, this, forms::vbFormCode);
        return;
    }
    // The product is negative only for opposite signs: 5 and -3 give -15 and are refused, while 5
    // and 0 pass as a load that falls to zero.
    if (spread && v[0] * v[1] < 0) {
        warn("양쪽 분포하중의 부호가 같게 입력해 주세요.");
        forms::unload_form(this, this, forms::vbFormCode);
        return;
    }
    // The count goes up first, since DrawAddedLoad takes the new index from it; the load's board
    // objects are created for that index before drawing.
    const int n = ++Store.ElementLoadCount;
    LoadElementLoadObjects(n);
    DrawAddedLoad();
    if (Store.EditMode == ModeModify) ShowElementInfo();
    Store.ModelDirty = VbTrue;
    forms::unload_form(this, this, forms::vbFormCode);
}

void MemberLoadDialog::cmdCancel_Click() { forms::unload_form(this, this, forms::vbFormCode); }

// Runs after OK as well as after Cancel, and stored_ tells the two apart. A cancelled new load
// needs no undoing, as its record lies past the count.
void MemberLoadDialog::Form_Unload(int&) {
    // A modify dialog closed without OK gives the load its axes back.
    if (ModifyMode() && !stored_ && Store.LoopK >= 1 && Store.LoopK <= Store.MaxElementLoads)
        Store.ElementLoads[Store.LoopK].CoordSystem = savedCoordSystem_;
}

frmElLdCon::frmElLdCon() : MemberLoadDialog(ConKind) {}
frmElLdCenCon::frmElLdCenCon() : MemberLoadDialog(CenConKind) {}
frmElLdConX::frmElLdConX() : MemberLoadDialog(ConXKind) {}
frmElLdDisY::frmElLdDisY() : MemberLoadDialog(DisYKind) {}
frmElLdDisX::frmElLdDisX() : MemberLoadDialog(DisXKind) {}
frmElLdDist::frmElLdDist() : MemberLoadDialog(DistKind) {}
frmElLdMnt::frmElLdMnt() : MemberLoadDialog(MntKind) {}
