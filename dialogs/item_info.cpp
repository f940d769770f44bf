/*
 * Searches each item table for a record at the current node and leaves the results in the shared
 * Store, where the dialogs read them. CurrentNode has to be set before ShowNodeInfo runs.
 */
#include "dialogs/item_info.h"

#include "model/ModelStore.h"

void ShowElementInfo() {}

namespace {

// The first record 1..count whose Node is `node`, or 0.
template <typename R>
int first_at(const Array1<R>& records, int count, int node) {
    // Records count from 1, which leaves 0 free to mean none; of several at one node the lowest
    // index wins.
    for (int k = 1; k <= count; ++k)
        if (records[k].Node == node) return k;
    return 0;
}

// has, current: the record found or count + 1.
void find_item(int found, int count, int32_t& has, int32_t& current) {
    // With 4 records and no match, has becomes 0 and current becomes 5.
    has = found ? 1 : 0;
    current = found ? found : count + 1;
}

}  // namespace

void ShowNodeInfo() {
    ModelStore& s = Store;
    const int n = s.CurrentNode;
    find_item(first_at(s.Supports, s.SupportCount, n), s.SupportCount, s.NodeHasSupport, s.CurrentSupport);
    find_item(first_at(s.Springs, s.SpringCount, n), s.SpringCount, s.NodeHasSpring, s.CurrentSpring);
    find_item(first_at(s.JointLoads, s.JointLoadCount, n), s.JointLoadCount, s.NodeHasJointLoad,
              s.CurrentJointLoad);
    find_item(first_at(s.Settlements, s.SettlementCount, n), s.SettlementCount, s.NodeHasSettlement,
              s.CurrentSettlement);
    find_item(first_at(s.Discontinuities, s.DiscontinuityCount, n), s.DiscontinuityCount, s.NodeHasDiscontinuity,
              s.CurrentDiscontinuity);
    s.SupportState = s.NodeHasSupport;
    s.SpringState = s.NodeHasSpring;
    s.JointLoadState = s.NodeHasJointLoad;
}
