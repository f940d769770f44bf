// Removal of items: each list closes its gap (later records move down one
// place with their companions), later references are renumbered, the objects
// of the old last item go and the drawers redraw the rest from the model.
#include "board/removals.h"

#include <QString>

#include "model/ModelStore.h"
#include "board/board_symbols.h"
#include "model/edit_modes.h"
#include "board/frmInp.h"
#include "board/load_symbols.h"
#include "symbols/symbols.h"
#include "platform/board_items.h"

namespace {

// Records r+1..n of every array move down one place.
template <typename... A>
void close_gap(int r, int n, A&... arrays) {
    // n is the count before the removal, and the caller lowers it afterwards. With r = 2 and n =
    // 4, record 3 goes to 2 and 4 to 3, while place 4 keeps a stale copy beyond the new count.
    // With r = n nothing moves. Companion arrays must be passed in the same call, or they fall out
    // of step with their records.
    for (int k = r; k < n; ++k) ((arrays[k] = arrays[k + 1]), ...);
}

// Keeps the records whose member is not m, in order, with their companions;
// the count drops by the number removed, which is returned. `removedAt`
// receives the positions the removed records had.
template <typename R, typename... C>
int remove_records_of_member(int m, Array1<R>& list, int32_t& count, Array1<int32_t>* removedAt, C&... companions) {
    // Compacts in place: kept never passes k, so no unread record is overwritten. For members 5,
    // 3, 5, 7 and m = 5, the records of 3 and 7 end at places 1 and 2, the count becomes 2,
    // removedAt gets 1 and 3, and 2 is returned.
    int kept = 0, removed = 0;
    for (int k = 1; k <= count; ++k) {
        if (list[k].Element == m) {
            ++removed;
            // k is the place in the list as it was on entry, not in the list as compacted so far.
            if (removedAt) (*removedAt)[removed] = k;
            continue;
        }
        ++kept;
        // Until the first removal each record is already in its place.
        if (kept == k) continue;
        list[kept] = list[k];
        ((companions[kept] = companions[k]), ...);
    }
    count = kept;
    return removed;
}

// The temperature rows of member m, with the two per-kind counts.
int remove_temperatures_of(int m) {
    // The kinds are counted before the rows are compacted, because afterwards the removed rows are
    // overwritten. This keeps UniformTempCount + NonuniformTempCount equal to TemperatureCount,
    // which ModelReferencesValid checks. Kind 2 counts as nonuniform, any other value as uniform.
    ModelStore& s = Store;
    int uniform = 0, nonuniform = 0;
    for (int k = 1; k <= s.TemperatureCount; ++k) {
        if (s.Temperatures[k].Element != m) continue;
        (s.Temperatures[k].Kind == 2 ? nonuniform : uniform) += 1;
    }
    const int removed = remove_records_of_member(m, s.Temperatures, s.TemperatureCount, nullptr);
    s.UniformTempCount -= uniform;
    s.NonuniformTempCount -= nonuniform;
    return removed;
}

int remove_member_loads_of(int m) {
    ModelStore& s = Store;
    return remove_records_of_member(m, s.ElementLoads, s.ElementLoadCount, &s.RemovedElementLoads, s.ElementLoadSide,
                                    s.ElementLoadSpare);
}

void unload_every_member_load_object() {
    // Must run while ElementLoadCount is still the old count; once the count has dropped, the
    // objects of the last loads would be missed.
    for (int k = 1; k <= Store.ElementLoadCount; ++k) UnloadElementLoadObjects(k);
}

// Member numbers above m drop by one in every list that names a member.
void renumber_members_above(int m) {
    // The records of m itself must be gone first: drop leaves a number equal to m unchanged, and
    // that number now belongs to the member that moved down. With m = 3, a load on member 5 goes
    // to 4 and one on member 2 stays.
    ModelStore& s = Store;
    auto drop = [m](int32_t& e) {
        if (e > m) --e;
    };
    for (int k = 1; k <= s.ElementLoadCount; ++k) drop(s.ElementLoads[k].Element);
    for (int k = 1; k <= s.TemperatureCount; ++k) drop(s.Temperatures[k].Element);
    for (int k = 1; k <= s.FabricationErrorCount; ++k) drop(s.FabricationErrors[k].Element);
    for (int k = 1; k <= s.FixedEndForceCount; ++k) drop(s.FixedEndForces[k].Element);
}

// The first record 1..count at node v, or 0.
template <typename R>
int first_at(const Array1<R>& list, int count, int v) {
    // Records are numbered from 1, so 0 is free to mean none and ends the while loops in
    // remove_attachments_at.
    for (int k = 1; k <= count; ++k)
        if (list[k].Node == v) return k;
    return 0;
}

void hide_dots_fixed_in_rotation() {
    // Runs after the discontinuities are drawn, as the last word on which dots stay hidden; nodes
    // whose dot is not loaded are skipped.
    frmInp* b = InputBoard();
    for (int k = 1; k <= Store.SupportCount; ++k) {
        const int n = Store.Supports[k].Node;
        if (Store.Supports[k].Fix[2] == 1 && b->shpNode.isLoaded(n)) b->shpNode[n].setVisible(false);
    }
}

void fill_every_dot_with_template() {
    frmInp* b = InputBoard();
    for (int n = 1; n <= Store.NodeCount; ++n)
        if (b->shpNode.isLoaded(n)) b->shpNode[n].setFillColor(b->shpNode.tmpl().FillColor());
}

// DeletingNode is 1 exactly while the node deletion redraws the releases.
class DeletingNodeScope {
public:
    // The destructor lowers the flag however the block is left. It sets 0 rather than an earlier
    // value, so scopes must not be nested, and copying is barred because a copy would lower the
    // flag early.
    DeletingNodeScope() { Store.DeletingNode = 1; }
    ~DeletingNodeScope() { Store.DeletingNode = 0; }
    DeletingNodeScope(const DeletingNodeScope&) = delete;
    DeletingNodeScope& operator=(const DeletingNodeScope&) = delete;
};

// A file can hold two records of a kind at one node: every one goes.
void remove_attachments_at(int v) {
    // The search starts afresh after each removal because closing the gap moves later records
    // down. Each removal lowers its count, so the loops end. This must run while v still names the
    // node, and it overwrites the Current... targets of the removed kinds.
    ModelStore& s = Store;
    while (int k = first_at(s.Supports, s.SupportCount, v)) {
        s.CurrentSupport = k;
        RemoveSupport();
    }
    while (int k = first_at(s.Springs, s.SpringCount, v)) {
        s.CurrentSpring = k;
        RemoveSpring();
    }
    while (int k = first_at(s.JointLoads, s.JointLoadCount, v)) {
        s.CurrentJointLoad = k;
        RemoveJointLoad();
    }
    while (int k = first_at(s.Settlements, s.SettlementCount, v)) RemoveSettlement(k);
    while (int k = first_at(s.Discontinuities, s.DiscontinuityCount, v)) {
        s.CurrentDiscontinuity = k;
        RemoveDiscontinuity();
    }
}

void list_members_at(int v) {
    // A member is listed once even if both its ends are at v. The numbers come out ascending,
    // which close_member_gaps_at_node needs.
    ModelStore& s = Store;
    s.NodeElementCount = 0;
    for (int e = 1; e <= s.ElementCount; ++e)
        if (s.Elements[e].Node[0] == v || s.Elements[e].Node[1] == v) s.NodeElements[++s.NodeElementCount] = e;
}

void close_node_gap(int v) {
    // Members at v must be listed before this: they still hold v afterwards, and v then names the
    // node that followed. With v = 3 of 5 nodes, the coordinates of 4 and 5 move to 3 and 4, and
    // references to 4 and 5 become 3 and 4.
    ModelStore& s = Store;
    const int n = s.NodeCount;
    for (int k = v; k < n; ++k) {
        s.Nodes[k].Coord[0] = s.Nodes[k + 1].Coord[0];
        s.Nodes[k].Coord[1] = s.Nodes[k + 1].Coord[1];
    }
    s.NodeCount = n - 1;
    auto drop = [v](int32_t& node) {
        if (node > v) --node;
    };
    for (int k = 1; k <= s.SupportCount; ++k) drop(s.Supports[k].Node);
    for (int k = 1; k <= s.JointLoadCount; ++k) drop(s.JointLoads[k].Node);
    for (int k = 1; k <= s.SettlementCount; ++k) drop(s.Settlements[k].Node);
    for (int k = 1; k <= s.SpringCount; ++k) drop(s.Springs[k].Node);
    for (int k = 1; k <= s.DiscontinuityCount; ++k) drop(s.Discontinuities[k].Node);
    for (int e = 1; e <= s.ElementCount; ++e) {
        drop(s.Elements[e].Node[0]);
        drop(s.Elements[e].Node[1]);
    }
}

// From the highest number down, so the lower numbers of the list stay valid.
void close_member_gaps_at_node() {
    ModelStore& s = Store;
    for (int i = s.NodeElementCount; i >= 1; --i) {
        // With members 2 and 5 removed out of 6, the first pass moves 6 to 5 and the second moves
        // 3..5 to 2..4, leaving four. Working upward, removing 2 first would put the old member 5
        // at place 4 and the second pass would take the wrong one.
        close_gap(s.NodeElements[i], s.ElementCount, s.Elements, s.ElemEA, s.ElemEI, s.ElemArea, s.ElemWeight);
        --s.ElementCount;
    }
}

// A row's member number drops by the number of removed members below it.
template <typename Rows>
void shift_member_numbers(Rows& rows, int count, const ModelStore& s) {
    // Both sides of the comparison are old member numbers, so the shift is summed first and
    // subtracted once. With 2 and 5 removed, a row of member 6 goes to 4 and a row of member 3 to
    // 2. Rows of the removed members must already be gone.
    for (int k = 1; k <= count; ++k) {
        int shift = 0;
        for (int i = 1; i <= s.NodeElementCount; ++i)
            if (rows[k].Element > s.NodeElements[i]) ++shift;
        rows[k].Element -= shift;
    }
}

void renumber_after_removed_members() {
    ModelStore& s = Store;
    shift_member_numbers(s.ElementLoads, s.ElementLoadCount, s);
    shift_member_numbers(s.Temperatures, s.TemperatureCount, s);
    shift_member_numbers(s.FabricationErrors, s.FabricationErrorCount, s);
    shift_member_numbers(s.FixedEndForces, s.FixedEndForceCount, s);
}

}  // namespace

void RemoveSupport() {
    ModelStore& s = Store;
    // The node is read now because CurrentSupport names the following record once the gap is
    // closed.
    const int v = s.Supports[s.CurrentSupport].Node;
    // Backward, so the records that move down into place k have already been examined.
    for (int k = s.SettlementCount; k >= 1; --k) {
        if (s.Settlements[k].Node != v) continue;
        close_gap(k, s.SettlementCount, s.Settlements);
        --s.SettlementCount;
    }
    const int n = s.SupportCount;
    close_gap(s.CurrentSupport, n, s.Supports, s.SupportKind, s.SupportDir, s.SupportWarned);
    s.SupportCount = n - 1;

    frmInp* b = InputBoard();
    // All lines and rollers of the old count are hidden, so nothing drawn under the former
    // numbering stays in view; DrawSupports then shows what the remaining supports need. The
    // objects of place n go last.
    for (int j = 1; j <= SupportLines * n; ++j)
        if (b->linSupp.isLoaded(j)) b->linSupp[j].setVisible(false);
    for (int j = 1; j <= SupportRollers * n; ++j)
        if (b->shpRoll.isLoaded(j)) b->shpRoll[j].setVisible(false);
    DrawSupports();
    ColourSettledSupports();
    UnloadSupportObjects(n);
}

void RemoveSpring() {
    ModelStore& s = Store;
    const int n = s.SpringCount;
    // All springs lose their objects while the old count holds, and DrawSpring creates them anew
    // for the closed-up list.
    for (int k = 1; k <= n; ++k) UnloadSpringObjects(k);
    close_gap(s.CurrentSpring, n, s.Springs, s.SpringSideX, s.SpringSideY, s.SpringSideR);
    s.SpringCount = n - 1;
    DrawSpring();
    // The reloaded springs carry template colours: settled ones are painted again.
    ColourSettledSupports();
}

void RemoveJointLoad() {
    ModelStore& s = Store;
    const int n = s.JointLoadCount;
    frmInp* b = InputBoard();
    // A zero moment leaves its circle alone when drawn: every circle is hidden too.
    for (int j = 1; j <= JointLoadLines * n; ++j)
        if (b->linLoad.isLoaded(j)) b->linLoad[j].setVisible(false);
    for (int j = 1; j <= n; ++j)
        if (b->shpMnt.isLoaded(j)) b->shpMnt[j].setVisible(false);
    close_gap(s.CurrentJointLoad, n, s.JointLoads, s.JointLoadSideX, s.JointLoadSideY);
    s.JointLoadCount = n - 1;
    // The count is already lower here, so DrawJointLoads no longer reaches the objects of place n.
    UnloadJointLoadObjects(n);
    DrawJointLoads();
}

void RemoveSettlement(int k) {
    ModelStore& s = Store;
    // k must lie in 1..SettlementCount; the count drops whatever k is.
    close_gap(k, s.SettlementCount, s.Settlements);
    --s.SettlementCount;
    ColourSettledSupports();
}

void RemoveDiscontinuity() {
    ModelStore& s = Store;
    const int n = s.DiscontinuityCount;
    for (int d = 1; d <= n; ++d) UnloadDiscontinuityObjects(d);
    close_gap(s.CurrentDiscontinuity, n, s.Discontinuities);
    s.DiscontinuityCount = n - 1;
    frmInp* b = InputBoard();
    // Dots are first brought back to visible and template-filled, so no trace of the removed
    // discontinuity stays. Only then do the remaining discontinuities and the rotation-fixed
    // supports change them again.
    for (int k = 1; k <= s.NodeCount; ++k) {
        if (!b->shpNode.isLoaded(k)) continue;
        b->shpNode[k].setVisible(true);
        b->shpNode[k].setFillColor(b->shpNode.tmpl().FillColor());
    }
    DrawDiscontinuities();
    hide_dots_fixed_in_rotation();
}

void RemoveElementLoads() {
    ModelStore& s = Store;
    // Comes before either branch because both lower ElementLoadCount. DrawElementLoad then
    // rebuilds the objects of the remaining loads.
    unload_every_member_load_object();
    if (s.EditMode == ModeModify) {
        const int r = s.LoopK;
        // Only the single record LoopK goes, and the other loads of its member stay. The old place
        // is reported in the same form as in the other branch.
        close_gap(r, s.ElementLoadCount, s.ElementLoads, s.ElementLoadSide, s.ElementLoadSpare);
        --s.ElementLoadCount;
        s.RemovedCount = 1;
        s.RemovedElementLoads[1] = r;
    } else {
        s.RemovedCount = remove_member_loads_of(s.CurrentElement);
    }
    DrawElementLoad();
}

void RemoveTemperatureLoads() {
    Store.RemovedCount = remove_temperatures_of(Store.CurrentElement);
    ColourElements();
}

void RemoveFabricationErrors() {
    ModelStore& s = Store;
    s.RemovedCount = remove_records_of_member(s.CurrentElement, s.FabricationErrors, s.FabricationErrorCount, nullptr);
    ColourElements();
}

void RemoveTemperatureRow(int k) {
    ModelStore& s = Store;
    if (k < 1 || k > s.TemperatureCount) return;
    (s.Temperatures[k].Kind == 2 ? s.NonuniformTempCount : s.UniformTempCount) -= 1;
    // The kind count had to be adjusted before this, since row k now becomes the former row k + 1.
    close_gap(k, s.TemperatureCount, s.Temperatures);
    --s.TemperatureCount;
    ColourElements();
}

void RemoveFabricationRow(int k) {
    ModelStore& s = Store;
    if (k < 1 || k > s.FabricationErrorCount) return;
    close_gap(k, s.FabricationErrorCount, s.FabricationErrors);
    --s.FabricationErrorCount;
    ColourElements();
}

void RemoveAllLoadsOfElement() {
    // Lowers ElementLoadCount without touching the board, so RemoveElement and DeleteNode unload
    // the load objects first. It matches on the member number stored in the rows, so it also works
    // after the member's own record is gone, as long as the rows are not yet renumbered.
    ModelStore& s = Store;
    const int m = s.CurrentElement;
    remove_member_loads_of(m);
    remove_temperatures_of(m);
    s.RemovedCount = remove_records_of_member(m, s.FabricationErrors, s.FabricationErrorCount, nullptr);
    // Fixed-end forces belong to their member as much as its loads do.
    remove_records_of_member(m, s.FixedEndForces, s.FixedEndForceCount, nullptr);
}

void RemoveElement() {
    ModelStore& s = Store;
    const int m = s.CurrentElement;
    const int n = s.ElementCount;
    // The load rows still carry old member numbers here. Those of m are removed next, and only
    // then are the higher ones lowered; the other way round, the loads of member m + 1 would
    // become m and be removed too.
    close_gap(m, n, s.Elements, s.ElemEA, s.ElemEI, s.ElemArea, s.ElemWeight);
    unload_every_member_load_object();
    RemoveAllLoadsOfElement();
    renumber_members_above(m);
    s.ElementCount = n - 1;
    PlaceElements();
    ColourElements();
    DrawElementLoad();
    frmInp* b = InputBoard();
    // Whichever member was removed, the highest number falls free: removing 2 of 5 redraws 1..4
    // and unloads line and label 5.
    b->linElem.Unload(n);
    b->lblElem.Unload(n);
}

void DeleteNode() {
    ModelStore& s = Store;
    const int v = s.CurrentNode;
    const int oldNodes = s.NodeCount;

    // The order matters: attachments go while v still names the node, its members are listed
    // before the node numbers shift, and their loads are removed before the rows are renumbered.
    remove_attachments_at(v);
    list_members_at(v);
    close_node_gap(v);
    close_member_gaps_at_node();
    unload_every_member_load_object();
    for (int i = 1; i <= s.NodeElementCount; ++i) {
        // NodeElements holds the old member numbers, which the load rows still carry until
        // renumber_after_removed_members.
        s.CurrentElement = s.NodeElements[i];
        RemoveAllLoadsOfElement();
    }
    renumber_after_removed_members();

    PlaceNodes();
    PlaceElements();
    ColourElements();
    DrawElementLoad();
    // Wipes fills left from the old numbering before the discontinuities are drawn again.
    fill_every_dot_with_template();
    {
        DeletingNodeScope deleting;
        DrawDiscontinuities();
    }
    hide_dots_fixed_in_rotation();

    // The old targets may now name another record or none.
    s.CurrentSupport = 0;
    s.CurrentJointLoad = 0;
    frmInp* b = InputBoard();
    b->shpNode.Unload(oldNodes);
    b->lblNode.Unload(oldNodes);
    // ElementCount is the new count: with two of six members gone it is 4, and objects 5 and 6 are
    // unloaded.
    for (int e = s.ElementCount + 1; e <= s.ElementCount + s.NodeElementCount; ++e) {
        b->linElem.Unload(e);
        b->lblElem.Unload(e);
    }
}

bool ModelReferencesValid(QString* fault) {
    const ModelStore& s = Store;
    auto node_ok = [&](int n) { return n >= 1 && n <= s.NodeCount; };
    auto member_ok = [&](int e) { return e >= 1 && e <= s.ElementCount; };
    auto fail = [fault](const QString& what, int k) {
        // The caller may pass no string. The text is the list name and the record number, such as
        // "Supports 3".
        if (fault) *fault = QString("%1 %2").arg(what).arg(k);
        return false;
    };
    // Checks stop at the first fault, members before the records that refer to them. Nothing in
    // the model is changed.
    for (int e = 1; e <= s.ElementCount; ++e)
        if (!node_ok(s.Elements[e].Node[0]) || !node_ok(s.Elements[e].Node[1])) return fail("Elements", e);
    for (int k = 1; k <= s.SupportCount; ++k)
        if (!node_ok(s.Supports[k].Node)) return fail("Supports", k);
    for (int k = 1; k <= s.SpringCount; ++k)
        if (!node_ok(s.Springs[k].Node)) return fail("Springs", k);
    for (int k = 1; k <= s.JointLoadCount; ++k)
        if (!node_ok(s.JointLoads[k].Node)) return fail("JointLoads", k);
    for (int k = 1; k <= s.SettlementCount; ++k)
        if (!node_ok(s.Settlements[k].Node)) return fail("Settlements", k);
    for (int k = 1; k <= s.DiscontinuityCount; ++k)
        if (!node_ok(s.Discontinuities[k].Node)) return fail("Discontinuities", k);
    for (int k = 1; k <= s.ElementLoadCount; ++k)
        if (!member_ok(s.ElementLoads[k].Element)) return fail("ElementLoads", k);
    for (int k = 1; k <= s.TemperatureCount; ++k)
        if (!member_ok(s.Temperatures[k].Element)) return fail("Temperatures", k);
    for (int k = 1; k <= s.FabricationErrorCount; ++k)
        if (!member_ok(s.FabricationErrors[k].Element)) return fail("FabricationErrors", k);
    for (int k = 1; k <= s.FixedEndForceCount; ++k)
        if (!member_ok(s.FixedEndForces[k].Element)) return fail("FixedEndForces", k);
    if (s.UniformTempCount + s.NonuniformTempCount != s.TemperatureCount) return fail("TemperatureCount", s.TemperatureCount);
    return true;
}
