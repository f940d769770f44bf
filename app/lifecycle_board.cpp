// What the model's life needs of the input board.
#include <QWidget>
#include <cmath>

#include "app/ModelStore.h"
#include "app/lifecycle.h"
#include "platform/qt_platform.h"

namespace {

// The string is built on the first call and returned by reference, so SetBoardCaption can assign
// through it.
std::string& caption() {
    static std::string c = "Varkel   [입력판]";
    return c;
}

// Looked up afresh on each call, so no pointer outlives the form. Callers must handle null.
QWidget* board() { return FindNamedForm("frmInp"); }

}  // namespace

void CreateBoardWithCanvas() {}
void ShowBoard() {
    if (QWidget* b = board()) b->show();
}
void HideBoard() {
    if (QWidget* b = board()) b->hide();
}
bool BoardVisible() {
    QWidget* b = board();
    return b && b->isVisible();
}
void ShowBoardToolBox() {}
std::string BoardCaption() { return caption(); }
void SetBoardCaption(const std::string& c) {
    // The text is kept even with no board loaded, and BoardCaption still returns it.
    caption() = c;
    if (QWidget* b = board()) b->setWindowTitle(Q(c));
}
void CentreBoardScrollBars() {}
void BoardToolBoxFollowsMenu() {}
void FocusBoardCanvas() {}
void CloseBoard() { UnloadNamedForm("frmInp"); }
void ResizeBoardCanvas() {}
void RebuildBoard() {}
void BoardPrintStart() {}
void BoardPrintPreView() {}
