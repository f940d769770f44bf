// Stand-in for the load and discontinuity symbols until they are built: the
// drawers keep the object blocks of every item in step with the counts, and
// draw no figure yet.
#include "board/board_symbols.h"
#include "board/frmInp.h"

#include "app/ModelStore.h"

namespace {

template <typename T>
void load_block(ObjectArray<T>& objects, int perItem, int k) {
    for (int j = 1; j <= perItem; ++j)
        if (!objects.isLoaded(perItem * (k - 1) + j)) objects.Load(perItem * (k - 1) + j);
}

}  // namespace

void DrawJointLoads() {}

void DrawElementLoad() {
    if (Store.RedrawingAll == 1) return;
    frmInp* board = InputBoard();
    for (int k = 1; k <= Store.ElementLoadCount; ++k) {
        load_block(board->linElemLd, 17, k);
        load_block(board->shpElMnt, 1, k);
    }
}

void DrawDiscontinuities() {
    if (Store.RedrawingAll == 1) return;
    frmInp* board = InputBoard();
    for (int k = 1; k <= Store.DiscontinuityCount; ++k) {
        load_block(board->lblFDisc, 1, k);
        load_block(board->linDisc, 2, k);
        load_block(board->shpDisc, 2, k);
    }
}

void DrawLastDiscontinuity() {
    const int k = Store.DiscontinuityCount;
    if (k < 1) return;
    frmInp* board = InputBoard();
    load_block(board->lblFDisc, 1, k);
    load_block(board->linDisc, 2, k);
    load_block(board->shpDisc, 2, k);
}
