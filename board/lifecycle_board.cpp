// What the model's life needs of the input board.
#include <QAction>
#include <QScrollBar>
#include <cassert>
#include <cmath>

#include "model/ModelStore.h"
#include "board/lifecycle_board.h"
#include "board/board_symbols.h"
#include "board/frmInp.h"
#include "platform/qt_platform.h"
#include "symbols/symbols.h"

namespace {

// Null while the board is not loaded. HideBoard and BoardVisible ask through this, so hiding or
// querying the board does not load one; the other functions here use InputBoard(), which loads it
// on demand.
frmInp* loaded_board() { return forms::find<frmInp>(); }

// Ties go to the even number in the default rounding mode: 50.5 gives 50, 51.5 gives 52.
int whole(double v) { return static_cast<int>(std::nearbyint(v)); }

template <typename T>
void load_objects(ObjectArray<T>& objects, int count) {
    // Object numbers start at 1. Objects already loaded are kept as they are: with 1..5 loaded and
    // a count of 8, just 6, 7 and 8 are added.
    for (int i = 1; i <= count; ++i)
        if (!objects.isLoaded(i)) objects.Load(i);
}

}  // namespace

// Loading the board gives its picture the board size.
void CreateBoardWithCanvas() { InputBoard(); }

void ShowBoard() { InputBoard()->show(); }

void HideBoard() {
    if (frmInp* b = loaded_board()) b->hide();
}

bool BoardVisible() {
    frmInp* b = loaded_board();
    return b && b->isVisible();
}

void ShowBoardToolBox() {
    frmInp* b = InputBoard();
    // The menu command runs only while the tool box is not shown, so a repeated call leaves a
    // shown tool box alone.
    if (!b->ToolBoxShown) b->mnuViewToolBox_Click();
}

std::string BoardCaption() { return S(InputBoard()->windowTitle()); }

void SetBoardCaption(const std::string& caption) { InputBoard()->setWindowTitle(Q(caption)); }

void CentreBoardScrollBars() {
    frmInp* b = InputBoard();
    for (QScrollBar* bar : {b->vsbGrid, b->hsbGRid}) bar->setValue(whole((bar->maximum() + bar->minimum()) / 2.0));
}

// The tool box is shown or hidden as its menu item says.
void BoardToolBoxFollowsMenu() { InputBoard()->Form_Resize(); }

void FocusBoardCanvas() { InputBoard()->picInput->setFocus(); }

void CloseBoard() { forms::unload<frmInp>(); }

void ResizeBoardCanvas() {
    frmInp* b = InputBoard();
    b->picInput->resize(whole(Store.BoardZoom * Store.Current.BoardWidth),
                        whole(Store.BoardZoom * Store.Current.BoardHeight));
    // The flag must be up for the whole of RebuildView and down again afterwards, since it is
    // global state that a later rebuild would still see.
    Store.ResizingBoard = 1;
    RebuildView();
    Store.ResizingBoard = 0;
}

void BoardFollowsStoreZoom() { InputBoard()->FollowStoreZoom(); }

void RebuildBoard() {
    // An empty model returns before the board is fetched, so no template or object is touched.
    if (Store.NodeCount <= 0) return;
    frmInp* b = InputBoard();
    const DisplaySettings& c = Store.Current;

    // Templates are set before loading because a loaded object starts as a copy of its template; a
    // colour set afterwards would miss the new objects.
    b->shpNode.tmpl().setWidth(c.NodeSymbolSize);
    b->shpNode.tmpl().setHeight(c.NodeSymbolSize);
    b->shpNode.tmpl().setFillColor(c.NodeColor);
    load_objects(b->shpNode, Store.NodeCount);
    load_objects(b->lblNode, Store.NodeCount);

    b->linElem.tmpl().setBorderWidth(c.ElementLineWidth);
    b->linElem.tmpl().setBorderColor(c.ElementColor);
    load_objects(b->linElem, Store.ElementCount);
    load_objects(b->lblElem, Store.ElementCount);

    b->linLoad.tmpl().setBorderColor(c.LoadColor);
    b->linElemLd.tmpl().setBorderColor(c.LoadColor);
    b->shpMnt.tmpl().setBorderColor(c.LoadColor);
    b->shpElMnt.tmpl().setBorderColor(c.LoadColor);
    // Each joint load owns eight consecutive lines and one moment circle: three loads need linLoad
    // 1..24 and shpMnt 1..3.
    load_objects(b->linLoad, 8 * Store.JointLoadCount);
    load_objects(b->shpMnt, Store.JointLoadCount);

    b->linSupp.tmpl().setBorderColor(c.SupportColor);
    load_objects(b->linSupp, 8 * Store.SupportCount);
    b->shpRoll.tmpl().setBorderColor(c.SupportColor);
    b->shpRoll.tmpl().setFillColor(c.SupportColor);
    b->linSpr.tmpl().setBorderColor(c.SupportColor);
    b->shpSpr.tmpl().setBorderColor(c.SupportColor);
    load_objects(b->shpRoll, 2 * Store.SupportCount);

    // Outside a full redraw and the edit modes the member-load, spring and
    // discontinuity drawers create the objects of every item themselves.
    Store.RedrawingAll = 0;
    PlaceNodes();
    PlaceElements();
    DrawJointLoads();
    DrawElementLoad();
    DrawSupports();
    DrawSpring();
    // Colouring follows the drawers because settled supports and springs are painted over the
    // template colours their objects start with.
    ColourSettledSupports();
    ColourElements();
    DrawDiscontinuities();
    // Every item now has exactly its own block of objects.
    assert(b->ObjectsMatchModel());
}

void BoardPrintStart() { InputBoard()->mnuPrintStart_Click(); }
void BoardPrintPreView() { InputBoard()->mnuPrintPreView_Click(); }
