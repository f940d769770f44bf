// Stand-in for the click editing and dragging of the board until they are
// built: a press records its button, its kind and the snapped click point;
// the other picture events and the tool-box keys do nothing yet.
#include "board/frmInp.h"

#include "app/ModelStore.h"

void frmInp::picInput_MouseDown(int Button, int Shift, float X, float Y) {
    Store.MouseButton = Button;
    Store.ClickKind = Button == 1 && Shift == 0 ? 1 : Button == 1 && Shift == 1 ? 2 : 0;
    SnapPress(X, Y);
}

void frmInp::picInput_MouseMove(int, int, float, float) {}
void frmInp::picInput_MouseUp(int, int, float, float) {}
void frmInp::picInput_Click() {}
void frmInp::picInput_DblClick() {}
void frmInp::picInput_KeyPress(int) {}
void frmInp::Toolbox_ButtonClick(const QString&) {}
void frmInp::ConnectEditCommands() {}

void EndSelectMode() {
    if (Store.EditMode != 300 && Store.EditMode != 320) return;
    frmInp* board = InputBoard();
    for (int i = 1; i <= 4; ++i) board->linElPhan[static_cast<size_t>(i)]->setVisible(false);
    Store.EditMode = 0;
}
