// The least removals of one support, spring, joint load, settlement or
// discontinuity the node dialogs need: the records are compacted, the last
// block of objects goes and the board draws the rest again.
#include <algorithm>

#include "app/ModelStore.h"
#include "board/load_symbols.h"
#include "board/frmInp.h"
#include "dialogs/dialog_common.h"
#include "dialogs/stand_ins.h"
#include "symbols/symbols.h"

namespace {

// Moves records from+1..count of every array down by one.
template <typename... A>
void compact(int from, int count, A&... arrays) {
    // The fold shifts record k + 1 of each array before k advances, which keeps parallel arrays in
    // step. With from 2 and count 4, records 3 and 4 move to 2 and 3; record 4 keeps its old
    // content, and the caller lowers the count. With from equal to count nothing moves.
    for (int k = from; k < count; ++k) ((arrays[k] = arrays[k + 1]), ...);
}

// Supports, rollers and the X and Y spring lines in their template colours.
void restore_support_colours() {
    frmInp* b = InputBoard();
    for (int j = 1; j < b->linSupp.slots(); ++j)
        if (b->linSupp.isLoaded(j)) b->linSupp[j].setBorderColor(b->linSupp.tmpl().BorderColor());
    for (int j = 1; j < b->shpRoll.slots(); ++j)
        if (b->shpRoll.isLoaded(j)) b->shpRoll[j].setFillColor(b->shpRoll.tmpl().FillColor());
    // A spring owns a block of 27 line slots, of which the first 22 are recoloured: for spring 2
    // that is 28 to 49.
    for (int s = 1; s <= Store.SpringCount; ++s)
        for (int j = 27 * (s - 1) + 1; j <= 27 * (s - 1) + 22; ++j)
            if (b->linSpr.isLoaded(j)) b->linSpr[j].setBorderColor(b->linSpr.tmpl().BorderColor());
}

}  // namespace

void RemoveSettlement() {
    ModelStore& s = Store;
    // The index of the settlement to remove is taken from CurrentJointLoad, so a caller has to set
    // it first, as RemoveSupport does.
    compact(s.CurrentJointLoad, s.SettlementCount, s.Settlements);
    --s.SettlementCount;
    restore_support_colours();
    ColourSettledSupports();
}

void RemoveSupport() {
    ModelStore& s = Store;
    // Read before compact, which puts the next support's record at this index.
    const int node = s.Supports[s.CurrentSupport].Node;
    // Running backwards means the records that compact shifts down have already been tested, so
    // none is skipped.
    for (int k = s.SettlementCount; k >= 1; --k) {
        if (s.Settlements[k].Node != node) continue;
        s.CurrentJointLoad = k;
        RemoveSettlement();
    }
    compact(s.CurrentSupport, s.SupportCount, s.Supports, s.SupportKind, s.SupportDir);
    // Needs the old count, since it names the last block of objects.
    UnloadSupportObjects(s.SupportCount);
    --s.SupportCount;
    frmInp* b = InputBoard();
    for (int j = 1; j < b->linSupp.slots(); ++j)
        if (b->linSupp.isLoaded(j)) b->linSupp[j].setVisible(false);
    for (int j = 1; j < b->shpRoll.slots(); ++j)
        if (b->shpRoll.isLoaded(j)) b->shpRoll[j].setVisible(false);
    DrawSupports();
    restore_support_colours();
    ColourSettledSupports();
}

void RemoveSpring() {
    ModelStore& s = Store;
    // Runs before the count drops, so the last spring's objects are unloaded too.
    for (int k = 1; k <= s.SpringCount; ++k) UnloadSpringObjects(k);
    compact(s.CurrentSpring, s.SpringCount, s.Springs, s.SpringSideX, s.SpringSideY, s.SpringSideR);
    --s.SpringCount;
    DrawSpring();
    ColourSettledSupports();
}

void RemoveJointLoad() {
    ModelStore& s = Store;
    frmInp* b = InputBoard();
    for (int j = 1; j < b->linLoad.slots(); ++j)
        if (b->linLoad.isLoaded(j)) b->linLoad[j].setVisible(false);
    for (int j = 1; j < b->shpMnt.slots(); ++j)
        if (b->shpMnt.isLoaded(j)) b->shpMnt[j].setVisible(false);
    // Keeps the old count for compact and for unloading the last block, while DrawJointLoads
    // already works with the lowered one.
    const int last = s.JointLoadCount;
    --s.JointLoadCount;
    compact(s.CurrentJointLoad, last, s.JointLoads, s.JointLoadSideX, s.JointLoadSideY);
    DrawJointLoads();
    UnloadJointLoadObjects(last);
}

void RemoveDiscontinuity() {
    ModelStore& s = Store;
    frmInp* b = InputBoard();
    for (int d = 1; d <= s.DiscontinuityCount; ++d) UnloadDiscontinuityObjects(d);
    --s.DiscontinuityCount;
    // The count is already lowered, so adding 1 restores the range that compact expects.
    compact(s.CurrentDiscontinuity, s.DiscontinuityCount + 1, s.Discontinuities);
    for (int n = 1; n <= s.NodeCount; ++n) {
        if (!b->shpNode.isLoaded(n)) continue;
        b->shpNode[n].setVisible(true);
        b->shpNode[n].setFillColor(b->shpNode.tmpl().FillColor());
    }
    DrawDiscontinuities();
    // The loop above made the loaded nodes visible, so those whose support has Fix[2] equal to 1
    // must be hidden again.
    for (int k = 1; k <= s.SupportCount; ++k) {
        const int n = s.Supports[k].Node;
        if (s.Supports[k].Fix[2] == 1 && b->shpNode.isLoaded(n)) b->shpNode[n].setVisible(false);
    }
}
