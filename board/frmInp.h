// The input board: the window on which the model is drawn and edited. The
// picture picInput is a view over a scene in picture pixels (identity
// transform, as large as the picture); scrolling moves the picture inside the
// window. Every item of the model owns objects in the arrays below; object j
// of item k with N objects per item is N * (k - 1) + j.
#pragma once

#include <QGraphicsView>
#include <QMainWindow>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

#include "board/selection.h"
#include "platform/board_items.h"
#include "platform/drawing_objects.h"
#include "platform/forms.h"
#include "board/tool_box.h"

class QAction;
class QMenu;
class QScrollBar;
class QToolBar;
class frmInp;

// The board takes no more nodes than this, whatever the records hold.
inline constexpr int BoardNodeLimit = 100;

// The board's picture. Items take no mouse input: every press, release,
// double click and key comes to the board's handlers in picture pixels.
class BoardPicture : public QGraphicsView {
public:
    BoardPicture(frmInp* board, QGraphicsScene* scene, QWidget* parent);

    // The grid dots are the picture's persistent painting, not objects.
    void clearDots() { dots_.clear(); viewport()->update(); }
    void addDot(QPoint p) { dots_.push_back(p); }
    const std::vector<QPoint>& dots() const { return dots_; }
    int32_t DotColor = GridDotColor;

    // The window's current drawing position: the last snapped press.
    double CurrentX = 0, CurrentY = 0;
    // The model point under the pointer itself at the last mouse event,
    // not snapped: members are picked there.
    double PointerX = 0, PointerY = 0;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void drawBackground(QPainter* painter, const QRectF& rect) override;

private:
    frmInp* board_;
    std::vector<QPoint> dots_;
    bool afterDoubleClick_ = false;
};

class frmInp : public forms::Form<QMainWindow> {
public:
    frmInp();
    ~frmInp() override;

    // window events
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Resize();
    void Form_Click();

    // scroll bars
    void hsbGRid_Change();
    void hsbGRid_Scroll();
    void vsbGrid_Change();
    void vsbGrid_Scroll();

    // view menu
    void mnuViewOrigin_Click();
    void mnuViewZoomHalf_Click();
    void mnuViewZoom11_Click();
    void mnuViewZoom12_Click();
    void mnuViewToolBox_Click();
    void mnuNodeNumber_Click();
    void mnuElemNumber_Click();

    // picture events (Button 1 left, 2 right, 4 middle; Shift 1 shift, 2 ctrl,
    // 4 alt; X, Y picture pixels)
    void picInput_MouseDown(int Button, int Shift, float X, float Y);
    void picInput_MouseMove(int Button, int Shift, float X, float Y);
    void picInput_MouseUp(int Button, int Shift, float X, float Y);
    void picInput_Click();
    void picInput_DblClick();
    void picInput_KeyPress(int KeyAscii);
    void Toolbox_ButtonClick(const QString& Key);

    // edit menu
    void mnuEditSelect_Click();
    void mnuEditMove_Click();
    void mnuEditUndo_Click();
    void mnuEditCopy_Click();
    void mnuEditCut_Click();
    void mnuEditDelete_Click();
    void mnuEditPaste_Click();
    void mnuEditMirrorH_Click();
    void mnuEditMirrorV_Click();
    void mnuEditRotate90_Click();
    void mnuEditRotate180_Click();
    void mnuEditRotate270_Click();

    // edit-mode commands of the input menus
    void mnuInputNodeAdd_Click();
    void mnuInputNodeRemove_Click();
    void mnuInputNodeModify_Click();
    void mnuInputNodeDiscAdd_Click();
    void mnuInputNodeDiscRemove_Click();
    void mnuInputNodePartDiscAdd_Click();
    void mnuInputNodePartDiscRemove_Click();
    void mnuInputElementAdd_Click();
    void mnuInputElementRemove_Click();
    void mnuInputMaterialIndivisual_Click();
    void mnuInputSupportAdd_Click();
    void mnuInputSupportRemove_Click();
    void mnuInputLoadNodeAdd_Click();
    void mnuInputLoadNodeRemove_Click();
    void mnuInputLoadElementAdd_Click();
    void mnuInputLoadElementRemove_Click();
    void mnuInputNodalLoadSettleAdd_Click();
    void mnuInputNodalLoadSettleRemove_Click();
    void mnuInputLoadWeightAdd_Click();
    void mnuInputLoadWeightRemove_Click();

    // board commands
    void mnuRun_Click();
    void mnuPrintStart_Click();
    void mnuPrintPreView_Click();
    void mnuStructInfo_Click();
    // Connects the edit, input, run and print menu items to their handlers;
    // called once by the constructor.
    void ConnectEditCommands();

    // controls
    QWidget* ClientArea = nullptr;     // the window's inner area
    ToolBox* Toolbox = nullptr;        // docked at the left edge
    QGraphicsScene* Scene = nullptr;   // picture pixels
    BoardPicture* picInput = nullptr;
    QScrollBar* vsbGrid = nullptr;
    QScrollBar* hsbGRid = nullptr;
    QWidget* picTemp = nullptr;        // corner square between the scroll bars

    // Menu states; the captions follow them.
    bool ToolBoxShown = true;
    bool NodeNumbersShown = false;
    bool ElementNumbersShown = false;

    // The edit command of a tool-box key ("Undo", "Copy", "Cut", "Delete",
    // "Paste", "Mirror", "Rotate"): its menu item and its button together.
    void SetEditCommandEnabled(const QString& key, bool enabled);

    // Tool-bar buttons by key and by position (1-based, separators count).
    QAction* ToolboxButton(const QString& key) const;
    QAction* ToolboxButtonAt(int position) const;

    // Menus of the board; the view items are connected here, the edit and
    // input items by the click editing.
    QMenu* mnuEdit = nullptr;
    QAction *mnuEditUndo = nullptr, *mnuEditSelect = nullptr, *mnuEditCopy = nullptr,
            *mnuEditCut = nullptr, *mnuEditDelete = nullptr, *mnuEditPaste = nullptr,
            *mnuEditMove = nullptr;
    QMenu *mnuEditMirror = nullptr, *mnuEditRotate = nullptr;
    QAction *mnuEditMirrorH = nullptr, *mnuEditMirrorV = nullptr, *mnuEditRotate90 = nullptr,
            *mnuEditRotate180 = nullptr, *mnuEditRotate270 = nullptr;
    QMenu *mnuView = nullptr, *mnuViewZoom = nullptr;
    QAction *mnuViewOrigin = nullptr, *mnuViewZoomHalf = nullptr, *mnuViewZoom11 = nullptr,
            *mnuViewZoom12 = nullptr, *mnuStructInfo = nullptr, *mnuNodeNumber = nullptr,
            *mnuElemNumber = nullptr, *mnuViewToolBox = nullptr;
    QMenu *mnuInputNode = nullptr, *mnuInputNodeDisc = nullptr, *mnuInputNodePartDisc = nullptr;
    QAction *mnuInputNodeAdd = nullptr, *mnuInputNodeRemove = nullptr, *mnuInputNodeModify = nullptr,
            *mnuInputNodeDiscAdd = nullptr, *mnuInputNodeDiscRemove = nullptr,
            *mnuInputNodePartDiscAdd = nullptr, *mnuInputNodePartDiscRemove = nullptr;
    QMenu* mnuInputElement = nullptr;
    QAction *mnuInputElementAdd = nullptr, *mnuInputElementRemove = nullptr,
            *mnuInputMaterialIndivisual = nullptr;
    QMenu* mnuInputSupport = nullptr;
    QAction *mnuInputSupportAdd = nullptr, *mnuInputSupportRemove = nullptr;
    QMenu *mnuInputLoad = nullptr, *mnuInputLoadNode = nullptr, *mnuInputLoadElement = nullptr,
          *mnuInputNodalLoadSettle = nullptr, *mnuInputLoadWeight = nullptr;
    QAction *mnuInputLoadNodeAdd = nullptr, *mnuInputLoadNodeRemove = nullptr,
            *mnuInputLoadElementAdd = nullptr, *mnuInputLoadElementRemove = nullptr,
            *mnuInputNodalLoadSettleAdd = nullptr, *mnuInputNodalLoadSettleRemove = nullptr,
            *mnuInputLoadWeightAdd = nullptr, *mnuInputLoadWeightRemove = nullptr;
    QAction* mnuRun = nullptr;
    QMenu* mnuPrint = nullptr;
    QAction *mnuPrintPreView = nullptr, *mnuPrintStart = nullptr;

    // drawing objects of the view
    ObjectArray<LineObject> linHorgrd;  // horizontal grid lines
    ObjectArray<LineObject> linVergrd;  // vertical grid lines
    LineObject* linHmg = nullptr;       // centre marks (in the scene)
    LineObject* linVmg = nullptr;
    // The phantom line of a member whose first node is picked.
    LineObject* linPickPhantom = nullptr;
    // 1..4: the rubber band, the whole-move box and the selection rectangle;
    // during a node move one phantom per member at the node.
    ObjectArray<LineObject> linElPhan;
    ObjectArray<ShapeObject> shpPhan;  // 1: the phantom dot of a node move

    // area selection and drag state
    SelectionState Selection;
    DragState Drag;
    // 1 after a left press or release alone, 2 with Shift alone: which of the
    // click handlers' actions a click takes.
    int ClickKind = 0;

    // drawing objects of the model (index 0: hidden template)
    ObjectArray<ShapeObject> shpNode;     // 1 per node
    ObjectArray<LabelObject> lblNode;     // 1 per node
    ObjectArray<LineObject> linElem;      // 1 per member
    ObjectArray<LabelObject> lblElem;     // 1 per member
    ObjectArray<LineObject> linSupp;      // 8 per support
    ObjectArray<ShapeObject> shpRoll;     // 2 per support
    ObjectArray<LineObject> linSpr;       // 27 per spring: 1-11 X, 12-22 Y, 23-27 rotation
    ObjectArray<ShapeObject> shpSpr;      // 3 per spring
    ObjectArray<LineObject> linLoad;      // 8 per joint load
    ObjectArray<ShapeObject> shpMnt;      // 1 per joint load
    ObjectArray<LineObject> linElemLd;    // 17 per member load
    ObjectArray<ShapeObject> shpElMnt;    // 1 per member load
    ObjectArray<LineObject> linDisc;      // 2 per discontinuity
    ObjectArray<ShapeObject> shpDisc;     // 2 per discontinuity
    ObjectArray<LabelObject> lblFDisc;    // 1 per discontinuity

    // The reset and clear steps of the store that act on the board.
    void InstallPortEntries();
    // Every template takes the current colours and sizes of the store.
    void ApplyTemplates();
    // Destroys the objects of every item in use (the board's part of
    // ClearModel).
    void ClearItemObjects();
    // True when, for every item kind, exactly the objects 1..count x N are
    // loaded; `fault` names the first kind that is not.
    bool ObjectsMatchModel(QString* fault = nullptr) const;

    // Picture size in pixels (BoardZoom x BoardWidth by BoardZoom x BoardHeight).
    double ScaleWidth() const;
    double ScaleHeight() const;
    // The zoom the picture, the grid and the axes were last built for.
    double ViewZoom = 1;
    // Rebuilds the picture, the grid and the axes when the store's zoom is
    // not the one they were built for (a model reset sets it back to 1:1).
    void FollowStoreZoom();

private:
    void build_menus();
    void build_toolbox();
    void build_view_objects();
    void lay_out_scroll_bars(bool toolBoxShown);
    void apply_zoom(double zoom, const QString& status);
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

    std::vector<QAction*> toolboxButtons_;
};

// The board, created and loaded on first use.
frmInp* InputBoard();

// view (the procedures other windows call)
void RebuildView();
void PlaceGridLines();
void DrawGridDots();
void PlaceOriginAxes();

// Model point to picture pixel and back (model coordinates held to 1/100 of
// a grid step, ties to even).
double ModelToBoardX(double x);
double ModelToBoardY(double y);
double BoardToModelX(float x);
double BoardToModelY(float y);
// Snaps one pressed pixel coordinate to the board's snap step.
double SnapToGrid(double pixel);
// A press at picture pixel (X, Y): the snapped point becomes the current
// drawing position and the model click point ClickX, ClickY.
void SnapPress(float X, float Y);
// Ends the area selection (modes 300 and 320).
void EndSelectMode();
// Writes status panel `panel` of the main window when it is loaded.
void SetBoardStatus(int panel, const QString& text);

// placing and drawing nodes, members and labels
void RedrawModel();
void PlaceNodes();
void PlaceElements();
void PlaceNewNode();
void PlaceNewElement();
void ShowPendingElement();
enum class NumberLabel { Node, Member };
void PlaceNumberLabel(NumberLabel kind);
void ColourElements();
void ColourSettledSupports();
// The member limit: true (after the warning) when no member can be added.
bool ElementLimitReached();

// Node n is hit by the click point (ClickX, ClickY).
bool NodeHit(int n);
// A node lies exactly at the click point.
bool NodeAtClickPoint();
// How the member test's search ended: a member hit, the click inside the
// last member's box but off its axis, or nothing near.
enum class MemberFound { Hit, OffAxis, Nothing };
struct MemberAtClick {
    int member = 0;  // the member hit, 0 for none
    MemberFound found = MemberFound::Nothing;
    // Of the last member examined: node 2 minus node 1, and node 2 minus the
    // click point (the latter only when the click lay in an inclined
    // member's box).
    double dX = 0, dY = 0, pickDX = 0, pickDY = 0;
};
MemberAtClick FindElementAt();
MemberAtClick FindElementAt(double x, double y);
// The member under the pointer (PointerX, PointerY), else the member at the
// snapped click point.
MemberAtClick FindElementAtPointer();
// The member under the pointer; 0 after the warning of a miss.
int PickElement();
