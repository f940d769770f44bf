// The board window: its controls, menus and tool box, its layout, scrolling,
// loading and closing.
#include "board/frmInp.h"

#include <QAction>
#include <QApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QRegularExpression>
#include <QStringList>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolBar>

#include <cmath>

#include "model/ModelStore.h"
#include "model/program_port.h"
#include "board/print_region.h"
#include "board/removals.h"
#include "platform/msgbox.h"
#include "platform/qt_platform.h"
#include "platform/twips.h"
#include "platform/board_items.h"

namespace {

// The caption names what the next click does, so the hide text belongs to the visible tool box.
const QString ToolBoxHideCaption = "도구박스 감추기(&T)";
const QString ToolBoxShowCaption = "도구박스 보이기(&T)";

// Halves go to the even neighbour: 78.5 gives 78 and 79.5 gives 80.
int whole(double v) { return static_cast<int>(std::nearbyint(v)); }

// Tool-box keys in button order; an empty key is a separator (it counts as a
// position, as the selection commands address buttons by position).
const char* const ToolboxKeys[] = {
    "Node_Add", "Node_Delete", "MoveNode", "Element_Add", "Element_Delete", "",
    "Support_Add", "Support_Delete", "Settlement_Add", "Settlement_Delete", "",
    "JointLoad_Add", "JointLoad_Delete", "ElementLoad_Add", "ElementLoad_Delete", "",
    "Disc_Add", "Disc_Delete", "Correct", "Select", "Undo", "",
    "Copy", "Cut", "Delete", "Paste", "Mirror", "Rotate"};

// The menu command a key stands for, as its tool tip names it: the path
// through the board's menus without the access keys.
QString menu_path(const QAction* item) {
    // Drops an access key in brackets, then any single ampersand, and reduces runs of spaces to
    // one, so "위치 수정 (&M)" becomes "위치 수정".
    auto clean = [](QString text) {
        text.remove(QRegularExpression("\\(&.\\)"));
        text.remove('&');
        return text.simplified();
    };
    QStringList path{clean(item->text())};
    // Climbs the parents and puts each menu's title in front, so the outermost menu comes first;
    // parents that are not menus, such as the menu bar, add nothing. The horizontal mirror reads
    // "편집 > 대칭이동 > 좌우대칭".
    for (QObject* p = item->parent(); p; p = p->parent())
        if (auto* menu = qobject_cast<QMenu*>(p)) path.prepend(clean(menu->title()));
    return path.join(" > ");
}

}  // namespace

// One entry is tested on behalf of all six, because InstallPortEntries sets them together and the
// destructor clears them together. An entry added to one of those places belongs in the other too.
frmInp* InputBoard() {
    frmInp* board = forms::load<frmInp>();
    // A port whose entries were replaced finds the loaded board again.
    if (!Port.clearBoardObjects) board->InstallPortEntries();
    return board;
}

void SetBoardStatus(int panel, const QString& text) { CallPort(Port.setStatusPanel, panel, S(text)); }

// Several initializers use ClientArea or Scene. Members are built in the order the class declares
// them, not in the order of this list, so those two have to be declared ahead of the members that
// take them.
frmInp::frmInp()
    : ClientArea(new QWidget(this)),
      Toolbox(new ToolBox(ClientArea)),
      Scene(new QGraphicsScene(this)),
      linHorgrd(Scene), linVergrd(Scene), linElPhan(Scene), shpPhan(Scene),
      shpNode(Scene), lblNode(Scene), linElem(Scene), lblElem(Scene),
      linSupp(Scene), shpRoll(Scene), linSpr(Scene), shpSpr(Scene),
      linLoad(Scene), shpMnt(Scene), linElemLd(Scene), shpElMnt(Scene),
      linDisc(Scene), shpDisc(Scene), lblFDisc(Scene) {
    setObjectName("frmInp");
    setWindowTitle("Varkel   [입력판]");
    setCentralWidget(ClientArea);

    picInput = new BoardPicture(this, Scene, ClientArea);
    picInput->setObjectName("picInput");
    vsbGrid = new QScrollBar(Qt::Vertical, ClientArea);
    vsbGrid->setObjectName("vsbGrid");
    hsbGRid = new QScrollBar(Qt::Horizontal, ClientArea);
    hsbGRid->setObjectName("hsbGRid");
    picTemp = new QWidget(ClientArea);
    picTemp->setObjectName("picTemp");
    picTemp->setAutoFillBackground(true);

    // valueChanged also fires when code sets a value or a new range clamps it, so the picture
    // follows the bar in those cases as well as when the user drags it.
    QObject::connect(hsbGRid, &QScrollBar::valueChanged, this, [this] { hsbGRid_Change(); });
    QObject::connect(hsbGRid, &QScrollBar::sliderMoved, this, [this] { hsbGRid_Scroll(); });
    QObject::connect(vsbGrid, &QScrollBar::valueChanged, this, [this] { vsbGrid_Change(); });
    QObject::connect(vsbGrid, &QScrollBar::sliderMoved, this, [this] { vsbGrid_Scroll(); });

    // The menus come first: the tool box takes its tips from their actions, and the loop below
    // switches menu items and buttons together.
    build_menus();
    build_toolbox();
    build_view_objects();
    ConnectEditCommands();
    for (const char* key : {"Undo", "Copy", "Cut", "Delete", "Paste", "Mirror", "Rotate"})
        SetEditCommandEnabled(key, false);
    // The smallest board still shows a part of the picture beside the keys.
    setMinimumSize(320, 240);
    // The resize comes last because its handler lays out the tool box, the bars and the corner
    // widget, which have to exist by then.
    resize(800, 600);
}

// Five of the six entries capture this window and would call into a destroyed object if they
// stayed. The null in clearBoardObjects also makes InputBoard install the entries again for the
// next board.
frmInp::~frmInp() {
    Port.applyBoardTemplates = nullptr;
    Port.clearBoardObjects = nullptr;
    Port.boardZoom11 = nullptr;
    Port.computeBoardPrintRegion = nullptr;
    Port.boardScrollBarThickness = nullptr;
    Port.boardShowsDot = nullptr;
}

// Builds every menu and keeps the actions in members, since the tool box, the enabling of commands
// and the caption switch refer to them later. The helper gives each item an object name and sets a
// shortcut only where one is passed.
void frmInp::build_menus() {
    QMenuBar* bar = menuBar();
    auto item = [](QMenu* menu, const QString& caption, const char* name, const QKeySequence& key = {}) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        if (!key.isEmpty()) a->setShortcut(key);
        return a;
    };

    mnuEdit = bar->addMenu("편집(&E)");
    mnuEditUndo = item(mnuEdit, "되살리기(&U)", "mnuEditUndo", QKeySequence("Ctrl+U"));
    mnuEdit->addSeparator();
    mnuEditSelect = item(mnuEdit, "구역선택(&S)", "mnuEditSelect", QKeySequence("Ctrl+S"));
    mnuEditCopy = item(mnuEdit, "복사하기(&C)", "mnuEditCopy", QKeySequence("Ctrl+C"));
    mnuEditCut = item(mnuEdit, "자  르 기(&X)", "mnuEditCut", QKeySequence("Ctrl+X"));
    mnuEditDelete = item(mnuEdit, "지  우 기(&D)", "mnuEditDelete", QKeySequence(Qt::Key_Delete));
    mnuEditPaste = item(mnuEdit, "붙  이 기(&V)", "mnuEditPaste", QKeySequence("Ctrl+V"));
    mnuEdit->addSeparator();
    mnuEditMirror = mnuEdit->addMenu("대칭이동(&M)");
    mnuEditMirrorH = item(mnuEditMirror, "좌우대칭(&H)", "mnuEditMirrorH", QKeySequence("Ctrl+M"));
    mnuEditMirrorV = item(mnuEditMirror, "상하대칭(&V)", "mnuEditMirrorV");
    mnuEditRotate = mnuEdit->addMenu("회전이동(&R)");
    mnuEditRotate90 = item(mnuEditRotate, "  90  도 (&L)", "mnuEditRotate90", QKeySequence("Ctrl+R"));
    mnuEditRotate180 = item(mnuEditRotate, "180  도(&U)", "mnuEditRotate180");
    mnuEditRotate270 = item(mnuEditRotate, "270  도(&R)", "mnuEditRotate270");
    mnuEdit->addSeparator();
    mnuEditMove = item(mnuEdit, "전체이동(&M)", "mnuEditMove");

    mnuView = bar->addMenu("보기(&V)");
    mnuViewOrigin = item(mnuView, "원점 찾기(&O)", "mnuViewOrigin");
    mnuViewZoom = mnuView->addMenu("확대,축소(&Z)");
    mnuViewZoomHalf = item(mnuViewZoom, "1:0.5", "mnuViewZoomHalf");
    mnuViewZoom11 = item(mnuViewZoom, "1:1", "mnuViewZoom11");
    mnuViewZoom12 = item(mnuViewZoom, "1:2", "mnuViewZoom12");
    mnuStructInfo = item(mnuView, "구조물 정보 (&I)", "mnuStructInfo");
    mnuNodeNumber = item(mnuView, "절점 번호 보기 (&N)", "mnuNodeNumber");
    mnuElemNumber = item(mnuView, "부재 번호 보기 (&E)", "mnuElemNumber");
    mnuViewToolBox = item(mnuView, ToolBoxHideCaption, "mnuViewToolBox");
    // The view commands are connected here, straight to their handlers in this class.
    QObject::connect(mnuViewOrigin, &QAction::triggered, this, [this] { mnuViewOrigin_Click(); });
    QObject::connect(mnuViewZoomHalf, &QAction::triggered, this, [this] { mnuViewZoomHalf_Click(); });
    QObject::connect(mnuViewZoom11, &QAction::triggered, this, [this] { mnuViewZoom11_Click(); });
    QObject::connect(mnuViewZoom12, &QAction::triggered, this, [this] { mnuViewZoom12_Click(); });
    QObject::connect(mnuNodeNumber, &QAction::triggered, this, [this] { mnuNodeNumber_Click(); });
    QObject::connect(mnuElemNumber, &QAction::triggered, this, [this] { mnuElemNumber_Click(); });
    QObject::connect(mnuViewToolBox, &QAction::triggered, this, [this] { mnuViewToolBox_Click(); });

    mnuInputNode = bar->addMenu("절점(&N)");
    mnuInputNodeAdd = item(mnuInputNode, "추가(&A)", "mnuInputNodeAdd");
    mnuInputNodeRemove = item(mnuInputNode, "삭제(&R)", "mnuInputNodeRemove");
    mnuInputNode->addSeparator();
    mnuInputNodeModify = item(mnuInputNode, "위치 수정 (&M)", "mnuInputNodeModify");
    mnuInputNode->addSeparator();
    mnuInputNodeDisc = mnuInputNode->addMenu("불연속 (&D)");
    mnuInputNodeDiscAdd = item(mnuInputNodeDisc, "추가 (&A)", "mnuInputNodeDiscAdd");
    mnuInputNodeDiscRemove = item(mnuInputNodeDisc, "삭제 (&R)", "mnuInputNodeDiscRemove");
    mnuInputNodePartDisc = mnuInputNode->addMenu("부분 불연속 (&P)");
    mnuInputNodePartDiscAdd = item(mnuInputNodePartDisc, "추가 (&A)", "mnuInputNodePartDiscAdd");
    mnuInputNodePartDiscRemove = item(mnuInputNodePartDisc, "삭제 (&R)", "mnuInputNodePartDiscRemove");
    mnuInputNodePartDisc->setEnabled(false);

    mnuInputElement = bar->addMenu("부재(&E)");
    mnuInputElementAdd = item(mnuInputElement, "추가(&A)", "mnuInputElementAdd");
    mnuInputElementRemove = item(mnuInputElement, "삭제(&R)", "mnuInputElementRemove");
    mnuInputElement->addSeparator();
    mnuInputMaterialIndivisual = item(mnuInputElement, "재료(&D)", "mnuInputMaterialIndivisual");

    mnuInputSupport = bar->addMenu("지점(&S)");
    mnuInputSupportAdd = item(mnuInputSupport, "추가(&A)", "mnuInputSupportAdd");
    mnuInputSupportRemove = item(mnuInputSupport, "삭제(&R)", "mnuInputSupportRemove");

    mnuInputLoad = bar->addMenu("하 중 (&L)");
    mnuInputLoadNode = mnuInputLoad->addMenu("절점하중(&N)");
    mnuInputLoadNodeAdd = item(mnuInputLoadNode, "추가(&A)", "mnuInputLoadNodeAdd");
    mnuInputLoadNodeRemove = item(mnuInputLoadNode, "삭제(&R)", "mnuInputLoadNodeRemove");
    mnuInputLoadElement = mnuInputLoad->addMenu("부재중 하중(&E)");
    mnuInputLoadElementAdd = item(mnuInputLoadElement, "추가(&A)", "mnuInputLoadElementAdd");
    mnuInputLoadElementRemove = item(mnuInputLoadElement, "삭제(&R)", "mnuInputLoadElementRemove");
    mnuInputNodalLoadSettle = mnuInputLoad->addMenu("지점 침하(&S)");
    mnuInputNodalLoadSettleAdd = item(mnuInputNodalLoadSettle, "추가(&A)", "mnuInputNodalLoadSettleAdd");
    mnuInputNodalLoadSettleRemove = item(mnuInputNodalLoadSettle, "삭제(&R)", "mnuInputNodalLoadSettleRemove");
    mnuInputLoadWeight = mnuInputLoad->addMenu("자중(&W)");
    mnuInputLoadWeightAdd = item(mnuInputLoadWeight, "추가(&A)", "mnuInputLoadWeightAdd");
    mnuInputLoadWeightRemove = item(mnuInputLoadWeight, "삭제(&R)", "mnuInputLoadWeightRemove");

    // An action placed directly on the bar, without a menu, so one click triggers it.
    mnuRun = bar->addAction("해석 (&R)");
    mnuRun->setObjectName("mnuRun");
    mnuPrint = bar->addMenu("인쇄 (&P)");
    mnuPrintPreView = item(mnuPrint, "미리보기(&V)", "mnuPrintPreView");
    mnuPrintStart = item(mnuPrint, "인쇄시작(&P)", "mnuPrintStart", QKeySequence("Ctrl+P"));
}

// Walks the key list once and fills two parallel sequences, the visible tool box and
// toolboxButtons_. Both get an entry for every key, separators included, which keeps lookup by
// position valid.
void frmInp::build_toolbox() {
    Toolbox->setObjectName("Toolbox");
    // This table serves the tool tips only; a click passes its key to Toolbox_ButtonClick. Mirror
    // and Rotate are paired with one item of their submenus, the horizontal mirror and the 90
    // degree turn, so their tips name those.
    const std::pair<const char*, QAction*> commands[] = {
        {"Node_Add", mnuInputNodeAdd}, {"Node_Delete", mnuInputNodeRemove}, {"MoveNode", mnuInputNodeModify},
        {"Element_Add", mnuInputElementAdd}, {"Element_Delete", mnuInputElementRemove},
        {"Support_Add", mnuInputSupportAdd}, {"Support_Delete", mnuInputSupportRemove},
        {"Settlement_Add", mnuInputNodalLoadSettleAdd}, {"Settlement_Delete", mnuInputNodalLoadSettleRemove},
        {"JointLoad_Add", mnuInputLoadNodeAdd}, {"JointLoad_Delete", mnuInputLoadNodeRemove},
        {"ElementLoad_Add", mnuInputLoadElementAdd}, {"ElementLoad_Delete", mnuInputLoadElementRemove},
        {"Disc_Add", mnuInputNodeDiscAdd}, {"Disc_Delete", mnuInputNodeDiscRemove},
        {"Select", mnuEditSelect}, {"Undo", mnuEditUndo}, {"Copy", mnuEditCopy}, {"Cut", mnuEditCut},
        {"Delete", mnuEditDelete}, {"Paste", mnuEditPaste}, {"Mirror", mnuEditMirrorH},
        {"Rotate", mnuEditRotate90},
    };
    for (const char* key : ToolboxKeys) {
        const QString k = QString::fromUtf8(key);
        if (k.isEmpty()) {
            // The gap is stored as a real action although the tool box is given a null, so
            // toolboxButtons_ never holds a null pointer.
            auto* gap = new QAction(this);
            gap->setSeparator(true);
            toolboxButtons_.push_back(gap);
            Toolbox->AddButton(nullptr);
            continue;
        }
        // "Correct" has no menu item: it is the mode Escape also gives.
        QString tip = "구조물 정보와 수정 모드(Double Click)";
        for (const auto& [name, item] : commands)
            if (k == name) tip = menu_path(item);
        auto* a = new QAction(BoardKeyIcon(k), tip, this);
        a->setObjectName(k);
        // The key is kept as the action's data, which is what ToolboxButton compares.
        a->setData(k);
        a->setToolTip(tip);
        // The key is captured by value because the loop's string is gone by the time the button is
        // clicked.
        QObject::connect(a, &QAction::triggered, this, [this, k] { Toolbox_ButtonClick(k); });
        Toolbox->AddButton(a);
        toolboxButtons_.push_back(a);
    }
}

// Returns null for a key no button carries. Separators have no data, so an empty key would match
// the first of them.
QAction* frmInp::ToolboxButton(const QString& key) const {
    for (QAction* a : toolboxButtons_)
        if (a->data().toString() == key) return a;
    return nullptr;
}

// Keeps a tool button and its menu item in the same state. A key without a button is skipped by
// the null test, and a key outside the list below changes its button alone; "Select" would leave
// its menu item as it was.
void frmInp::SetEditCommandEnabled(const QString& key, bool enabled) {
    if (QAction* button = ToolboxButton(key)) button->setEnabled(enabled);
    if (key == "Undo") mnuEditUndo->setEnabled(enabled);
    else if (key == "Copy") mnuEditCopy->setEnabled(enabled);
    else if (key == "Cut") mnuEditCut->setEnabled(enabled);
    else if (key == "Delete") mnuEditDelete->setEnabled(enabled);
    else if (key == "Paste") mnuEditPaste->setEnabled(enabled);
    else if (key == "Mirror") mnuEditMirror->setEnabled(enabled);
    else if (key == "Rotate") mnuEditRotate->setEnabled(enabled);
    // Mirror and Rotate are submenus, and their entry in the edit menu is a separate action, so
    // the state is set there as well.
    if (key == "Mirror") mnuEditMirror->menuAction()->setEnabled(enabled);
    if (key == "Rotate") mnuEditRotate->menuAction()->setEnabled(enabled);
}

// Positions count from 1 and include separators: Node_Add is 1, the first gap is 6 and Support_Add
// is 7. Anything outside the list gives null. A key inserted in ToolboxKeys shifts every later
// position.
QAction* frmInp::ToolboxButtonAt(int position) const {
    if (position < 1 || position > static_cast<int>(toolboxButtons_.size())) return nullptr;
    return toolboxButtons_[static_cast<size_t>(position - 1)];
}

// Sets up the objects whose look does not depend on the user's settings; ApplyTemplates handles
// those that do.
void frmInp::build_view_objects() {
    LineObject& grid = linHorgrd.tmpl();
    grid.setBorderColor(GridLineColor);
    grid.setBorderStyle(3);
    grid.setDrawMode(vbMaskPen);
    // Copied after the horizontal template is complete, so both directions share one look.
    // place_grid_set later reads style and width from these templates to turn an old axis back
    // into a grid line.
    linVergrd.tmpl().copyFrom(grid);

    // The scene owns the line once it is added, so the members are plain pointers that need no
    // delete. Each line starts hidden until something places it.
    auto scene_line = [this](int32_t color, int style) {
        auto* line = new LineObject();
        line->setBorderColor(color);
        line->setBorderStyle(style);
        line->setVisible(false);
        Scene->addItem(line);
        return line;
    };
    // Colours keep red in the low byte, so 0x0000FF is red and 0xFF0000 is blue.
    linHmg = scene_line(0x0000FF, 1);
    linVmg = scene_line(0x0000FF, 1);
    linPickPhantom = scene_line(0xFF0000, 2);
    linElPhan.tmpl().setBorderColor(0xFF0000);
    linElPhan.tmpl().setBorderStyle(2);
    ShapeObject& phantomDot = shpPhan.tmpl();
    phantomDot.setShape(3);
    phantomDot.setFillStyle(0);
    phantomDot.setFillColor(0xFFFFFF);
    phantomDot.setBorderColor(0x000000);
    // Above everything ApplyTemplates stacks: members at 1, node dots at 3 and labels at 4.
    phantomDot.setZValue(5);
}

// Carries the display settings into the templates and loads no objects itself. It runs at the end
// of Form_Load and again through the port entry. A new setting that affects the look of board
// objects has to be passed on here.
void frmInp::ApplyTemplates() {
    const DisplaySettings& c = Store.Current;

    ShapeObject& dot = shpNode.tmpl();
    dot.setShape(3);
    dot.setFillStyle(0);
    dot.setFillColor(c.NodeColor);
    dot.setBorderColor(c.NodeColor);
    dot.setWidth(c.NodeSymbolSize);
    dot.setHeight(c.NodeSymbolSize);
    dot.setZValue(3);

    LineObject& member = linElem.tmpl();
    member.setBorderColor(c.ElementColor);
    member.setBorderWidth(4);
    member.setDrawMode(vbMaskPen);
    member.setZValue(1);

    // The member label sits on its line's midpoint and node labels may lie
    // over other members: a rim of the picture's colour keeps the digits
    // apart from a line of the text's colour.
    const int32_t picture = RgbFromColor(picInput->palette().color(QPalette::Base));
    // Node and member numbers differ only in font, size and weight, so they share this set-up. The
    // rim colour is copied from the palette now; a later change of the picture's colour needs
    // another call. Any nonzero bold flag counts as bold.
    auto number_label = [picture](LabelObject& label, const std::string& font, int size, int16_t bold) {
        label.setAlignment(2);
        label.setBackStyle(0);
        label.setHaloColor(picture);
        label.setAutoSize(true);
        label.setFont(ProgramFont(font, size, bold != 0));
        label.setZValue(4);
    };
    number_label(lblNode.tmpl(), Store.NodeNumberFontName, c.NodeNumberFontSize, c.NodeNumberFontBold);
    number_label(lblElem.tmpl(), Store.ElementNumberFontName, c.ElementNumberFontSize, c.ElementNumberFontBold);

    linLoad.tmpl().setBorderColor(c.LoadColor);
    linLoad.tmpl().setBorderWidth(c.JointLoadLineWidth);
    linElemLd.tmpl().setBorderColor(c.LoadColor);
    linElemLd.tmpl().setBorderWidth(c.ElementLoadLineWidth);
    // Joint and element moments share colour and symbol size and differ only in line width.
    auto moment_circle = [&](ShapeObject& circle, int width) {
        circle.setShape(3);
        circle.setFillStyle(1);
        circle.setBorderColor(c.LoadColor);
        circle.setBorderWidth(width);
        circle.setWidth(c.MomentSymbolWidth);
        circle.setHeight(c.MomentSymbolHeight);
    };
    moment_circle(shpMnt.tmpl(), c.JointMomentLineWidth);
    moment_circle(shpElMnt.tmpl(), c.ElementMomentLineWidth);

    linSupp.tmpl().setBorderColor(c.SupportColor);
    ShapeObject& roller = shpRoll.tmpl();
    roller.setShape(3);
    roller.setFillStyle(0);
    roller.setBorderColor(c.SupportColor);
    roller.setFillColor(c.SupportColor);
    linSpr.tmpl().setBorderColor(c.SupportColor);
    shpSpr.tmpl().setShape(3);
    shpSpr.tmpl().setBorderColor(c.SupportColor);

    linDisc.tmpl().setBorderColor(c.DiscontinuityColor);
    shpDisc.tmpl().setShape(3);
    shpDisc.tmpl().setFillStyle(0);
    shpDisc.tmpl().setFillColor(c.DiscontinuityColor);
    LabelObject& release = lblFDisc.tmpl();
    release.setAutoSize(true);
    release.setBackStyle(1);
    release.setBackColor(0xFFFF00);  // cyan
    release.setForeColor(0xFFFFFF);
    release.setZValue(4);
}

// Removes the objects drawn for model items. Grid lines, centre lines and phantoms belong to the
// view and stay loaded. Selection mode ends first, while the objects it may refer to still exist.
void frmInp::ClearItemObjects() {
    if (Store.ElementPickPhase == 2) linPickPhantom->setVisible(false);
    EndSelectMode();
    shpNode.clear();
    lblNode.clear();
    linElem.clear();
    lblElem.clear();
    linSupp.clear();
    shpRoll.clear();
    linSpr.clear();
    shpSpr.clear();
    linLoad.clear();
    shpMnt.clear();
    linElemLd.clear();
    shpElMnt.clear();
    linDisc.clear();
    shpDisc.clear();
    lblFDisc.clear();
}

// Checks that each object array holds exactly the objects the model's counts call for, then that
// the model's references are valid. It changes nothing but the text behind fault, which may be
// null.
bool frmInp::ObjectsMatchModel(QString* fault) const {
    struct Kind {
        const char* name;
        bool exact;
    };
    // Each model item owns a fixed block of objects, so the expected number is a multiple of the
    // item count: 3 supports need 24 lines in linSupp and 6 shapes in shpRoll. Code that changes
    // how many objects an item draws has to change its factor here.
    const Kind kinds[] = {
        {"shpNode", shpNode.loadedExactly(Store.NodeCount)},
        {"lblNode", lblNode.loadedExactly(Store.NodeCount)},
        {"linElem", linElem.loadedExactly(Store.ElementCount)},
        {"lblElem", lblElem.loadedExactly(Store.ElementCount)},
        {"linSupp", linSupp.loadedExactly(8 * Store.SupportCount)},
        {"shpRoll", shpRoll.loadedExactly(2 * Store.SupportCount)},
        {"linSpr", linSpr.loadedExactly(27 * Store.SpringCount)},
        {"shpSpr", shpSpr.loadedExactly(3 * Store.SpringCount)},
        {"linLoad", linLoad.loadedExactly(8 * Store.JointLoadCount)},
        {"shpMnt", shpMnt.loadedExactly(Store.JointLoadCount)},
        {"linElemLd", linElemLd.loadedExactly(ElementLoadLines * Store.ElementLoadCount)},
        {"shpElMnt", shpElMnt.loadedExactly(Store.ElementLoadCount)},
        {"linDisc", linDisc.loadedExactly(2 * Store.DiscontinuityCount)},
        {"shpDisc", shpDisc.loadedExactly(2 * Store.DiscontinuityCount)},
        {"lblFDisc", lblFDisc.loadedExactly(Store.DiscontinuityCount)},
    };
    for (const Kind& k : kinds) {
        if (k.exact) continue;
        // Only the first mismatch is reported, in the order of the table.
        if (fault) *fault = k.name;
        return false;
    }
    return ModelReferencesValid(fault);
}

// The extent is the whole picture, zoom included, not the part visible in the window. A board 1000
// wide at zoom 2 gives 2000.
double frmInp::ScaleWidth() const { return picInput->width(); }
double frmInp::ScaleHeight() const { return picInput->height(); }

// Hands the rest of the program its access to the board as callbacks. Installing again simply
// overwrites the entries, so both InputBoard and Form_Load may call it.
void frmInp::InstallPortEntries() {
    Port.applyBoardTemplates = [this] { ApplyTemplates(); };
    Port.clearBoardObjects = [this] { ClearItemObjects(); };
    Port.boardZoom11 = [this] { mnuViewZoom11_Click(); };
    Port.computeBoardPrintRegion = [] { ComputeInputPrintRegion(); };
    // A hidden bar has no size of its own yet; it would get its size hint.
    Port.boardScrollBarThickness = [this](bool horizontal) {
        const QScrollBar* bar = horizontal ? hsbGRid : vsbGrid;
        const QSize size = bar->isVisible() ? bar->size() : bar->sizeHint();
        return horizontal ? size.height() : size.width();
    };
    // The loaded test comes first, so an index without an object answers false and is never used
    // to fetch one.
    Port.boardShowsDot = [this](int n) { return shpNode.isLoaded(n) && shpNode[n].Visible(); };
}

void frmInp::Form_Load() {
    InstallPortEntries();

    Store.ModelDirty = VbFalse;
    // No board has a size of -100, so the comparison in RebuildView fails and the grid lines are
    // loaded for the first time.
    Store.PrevBoardHeight = Store.PrevBoardWidth = -100;
    picInput->resize(whole(Store.BoardZoom * Store.Current.BoardWidth),
                     whole(Store.BoardZoom * Store.Current.BoardHeight));
    // The flag keeps this first RebuildView from redrawing the model and from marking a display
    // change on a model just declared unmodified.
    Store.ResizingBoard = 1;
    RebuildView();
    Store.ResizingBoard = 0;
    move(whole(TwipsToPixels(15)), whole(TwipsToPixels(1500)));
    picInput->move(0, 0);

    // The selection colour has to differ from the normal one, or a selected node would look like
    // any other. Nodes already drawn in 0xFF00FF are therefore selected in the darker 0x800080;
    // members follow the same rule with green.
    Store.SelectedNodeColor = Store.Current.NodeColor == 0xFF00FF ? 0x800080 : 0xFF00FF;
    Store.SelectedElementColor = Store.Current.ElementColor == 0x00FF00 ? 0x008000 : 0x00FF00;
    ApplyTemplates();
}

void frmInp::Form_Activate() { Store.ActiveWindowName = "Input"; }

void frmInp::Form_Click() { SetBoardStatus(2, "입력 대기 상태"); }

// Decides what closing the board means. Cancel ends up as 1 on every path: either the board stays
// open with its model, or it is emptied and hidden for later use. The window is thus not unloaded
// from here.
void frmInp::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)UnloadMode;
    Store.ActiveWindowName = "";
    if (Store.ModelDirty == VbTrue) {
        // A model still under the default title has no file of its own, so it gets another prompt
        // and goes through the save-as entry.
        const bool unnamed = Store.FileTitle == "noname.vkl";
        const char* prompt = unnamed ? " 문서가 변경되었습니다. 새화일을 먼저 저장하시겠습니까?"
                                     : " 문서가 변경되었습니다. 먼저 저장하시겠습니까?";
        Store.MsgAnswer = MsgBox(prompt, 35, S(windowTitle()));
        if (Store.MsgAnswer == vbCancel) {
            Cancel = 1;
            Store.OpenWindows(1) = 0;
            return;
        }
        if (Store.MsgAnswer == vbYes) {
            // The save entry's result is read from ModelDirty: a flag that is still set afterwards
            // means nothing was saved, and the close is abandoned before the model is cleared.
            CallPort(unnamed ? Port.saveModelAs : Port.saveModel);
            // A cancelled or failed save keeps the board and the model.
            if (Store.ModelDirty == VbTrue) {
                Cancel = 1;
                return;
            }
        } else {
            // Any answer other than cancel or yes gives up the changes, and the flag is dropped so
            // that the model no longer counts as modified.
            Store.ModelDirty = VbFalse;
        }
    }

    const char* const plainCaptions[] = {"축력도 (&A)", "전단력도 (&S)", "모멘트도 (&M)", "처짐곡선 (&D)", ""};
    // Windows 3 to 7 use captions 0 to 4, so window 3 gets the first text and window 7 the empty
    // one. Those that are open are closed before the model is cleared.
    for (int k = 3; k <= 7; ++k) {
        if (Store.OpenWindows(k) != 1) continue;
        CallPort(Port.closeResultWindow, k, std::string(plainCaptions[k - 3]));
    }

    ClearModel(Store);
    ResetModelDefaults(Store);
    // Runs after the defaults are reset, since that may change the store's zoom. The hidden board
    // then already matches it when shown again, and nothing happens if the zoom is unchanged.
    FollowStoreZoom();
    hide();
    // Refuses the unload because the window is only hidden; its controls and port entries stay
    // usable.
    Cancel = 1;
    Store.OpenWindows(1) = 0;
}

void frmInp::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    Form_Resize();
}

void frmInp::mousePressEvent(QMouseEvent* e) {
    QMainWindow::mousePressEvent(e);
    Form_Click();
}

// Runs on window resizes and also from RebuildView, where the picture has changed size instead. A
// minimized window is skipped, which leaves the bars' ranges as they were.
void frmInp::Form_Resize() {
    if (isMinimized()) return;
    // Forces the pending layout through, so that ClientArea already has its new size when it is
    // measured.
    if (layout()) layout()->activate();
    lay_out_scroll_bars(ToolBoxShown);
}

// Computes the scroll ranges and places the tool box, both bars and the corner. It works from the
// present sizes of ClientArea and picInput, so it has to run after either has changed.
void frmInp::lay_out_scroll_bars(bool toolBoxShown) {
    const int SW = ClientArea->width();
    const int SH = ClientArea->height();
    // The tool box takes as many columns as the height needs for every key.
    Toolbox->LayOut(SH);
    // Read only after LayOut, which settles the number of columns and with it the width.
    const int TW = Toolbox->width();
    const int VW = vsbGrid->sizeHint().width();
    const int HH = hsbGRid->sizeHint().height();

    Toolbox->move(0, 0);
    Toolbox->setVisible(toolBoxShown);
    const int left = toolBoxShown ? TW : 0;
    // The negative minimum lets the picture move right until its left edge clears the tool box: at
    // a width of 60, the value -60 puts the picture at x = 60.
    hsbGRid->setMinimum(toolBoxShown ? whole(-TW) : 0);
    // At the maximum the picture's right edge meets the vertical bar. A picture 1000 wide, an area
    // of 800 and a bar of 17 give 217, and 1000 - 217 = 783 = 800 - 17. If the result falls below
    // the minimum, Qt lowers the minimum to match, and the empty range is what relative_position
    // treats as the middle.
    hsbGRid->setMaximum(whole(picInput->width() - SW + VW));
    hsbGRid->setGeometry(left, SH - HH, SW - left - VW, HH);
    vsbGrid->setMinimum(0);
    vsbGrid->setMaximum(whole(picInput->height() - SH + HH));
    vsbGrid->setGeometry(SW - VW, 0, VW, SH - HH);
    // Fills the square where the two bars meet, which would otherwise show the picture.
    picTemp->setGeometry(SW - VW, SH - HH, VW, HH);

    // A page is the visible part of the picture. The lower bound of 1 covers an area too small for
    // the tool box and bars, where the difference would be zero or negative.
    hsbGRid->setPageStep(std::max(1, SW - left - VW));
    vsbGrid->setPageStep(std::max(1, SH - HH));
    hsbGRid->setSingleStep(20);
    vsbGrid->setSingleStep(20);
    // The picture is a sibling of the bars and the tool box and slides beneath them, so it goes to
    // the bottom and the others are raised above it.
    picInput->lower();
    for (QWidget* w : {static_cast<QWidget*>(Toolbox), static_cast<QWidget*>(hsbGRid),
                       static_cast<QWidget*>(vsbGrid), picTemp})
        w->raise();
}

// The picture moves against the bar: the value 200 puts its left edge at x = -200. The y position
// is kept, so the two directions scroll independently.
void frmInp::hsbGRid_Change() { picInput->move(-hsbGRid->value(), picInput->y()); }
void frmInp::hsbGRid_Scroll() { hsbGRid_Change(); }
void frmInp::vsbGrid_Change() { picInput->move(picInput->x(), -vsbGrid->value()); }
void frmInp::vsbGrid_Scroll() { vsbGrid_Change(); }

// Goes to the middle of both ranges, near which PlaceOriginAxes picks the axes. For -60..217 that
// is 138.5 - 60 = 78.5, rounded to 78; dividing by 2.0 keeps the half until the rounding.
void frmInp::mnuViewOrigin_Click() {
    SetBoardStatus(2, "원점 찾기");
    for (QScrollBar* bar : {vsbGrid, hsbGRid})
        bar->setValue(whole((bar->maximum() - bar->minimum()) / 2.0 + bar->minimum()));
}

// The menu caption follows the state; the state, not the caption, decides.
void frmInp::mnuViewToolBox_Click() {
    ToolBoxShown = !ToolBoxShown;
    mnuViewToolBox->setText(ToolBoxShown ? ToolBoxHideCaption : ToolBoxShowCaption);
    // Toggling the tool box causes no resize of the window, so the layout is run directly; it
    // shows or hides the box and adjusts the horizontal bar's start and minimum.
    lay_out_scroll_bars(ToolBoxShown);
}
