// Click editing: what a plain click does in each edit mode, the member split,
// and the double click of the modify mode. The dialogs a click opens store
// and draw their items themselves; the board only hands them the item.
#include "board/frmInp.h"

#include <QString>

#include <algorithm>

#include "model/ModelStore.h"
#include "model/edit_modes.h"
#include "board/removals.h"
#include "board/selection.h"
#include "dialogs/frmDisc.h"
#include "dialogs/frmLoad.h"
#include "dialogs/frmMA.h"
#include "dialogs/frmSettle.h"
#include "dialogs/frmSupp.h"
#include "dialogs/frmElemInfo.h"
#include "dialogs/frmInfoNode.h"
#include "dialogs/member_load_entry.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"

namespace {

constexpr char CR = '\r';

QString number(double v) { return Q(GeneralNumber(v)); }
QString number(int v) { return QString::number(v); }

// A board warning: a beep, then the stop icon under "Warning!".
void warn(const std::string& prompt) {
    Beep();
    Store.MsgAnswer = MsgBox(prompt, 16, "Warning!");
}

// The same stop message without the beep.
void tell(const std::string& prompt) { Store.MsgAnswer = MsgBox(prompt, 16, "Warning!"); }

// A full list refuses a new item before anything is written or opened.
bool list_full(int count, int capacity, const std::string& name) {
    // The new record would go to slot count + 1, so a count equal to the capacity is refused: with
    // room for 50, a count of 49 passes and fills slot 50, and a count of 50 warns.
    if (count < capacity) return false;
    warn(name + "의 최대 갯수를 초과 했읍니다!");
    return true;
}

// Opening an item dialog marks the model changed, even when it is cancelled;
// the results go only when the dialog stores a record.
template <typename F>
void open_dialog() {
    // The mark is set before the dialog runs, because exec() returns only once the dialog is
    // closed.
    Store.ModelDirty.MarkDialogOpened();
    forms::load<F>()->exec();
}

// The first node 1..NodeCount the click hits, or 0.
int hit_node() {
    // Nodes are numbered from 1, which leaves 0 free as the answer for a miss. Where several nodes
    // lie under the click, the lowest number wins.
    for (int n = 1; n <= Store.NodeCount; ++n)
        if (NodeHit(n)) return n;
    return 0;
}

// The first record 1..count whose node the click hits, or 0.
template <typename R>
int hit_record(const Array1<R>& list, int count) {
    for (int k = 1; k <= count; ++k)
        if (NodeHit(list[k].Node)) return k;
    return 0;
}

// Tells whether a record in slots 1..count belongs to the given node. It compares node numbers and
// does not look at the click, so callers find the node first and then use this to refuse a second
// record on it.
template <typename R>
bool record_at(const Array1<R>& list, int count, int node) {
    for (int k = 1; k <= count; ++k)
        if (list[k].Node == node) return true;
    return false;
}

// Writes the picked member straight into the Store field the caller passes, and returns false when
// it is 0. A miss therefore overwrites the field's earlier value with 0 as well.
bool picked(int& member) {
    member = PickElement();
    return member != 0;
}

// Reads the node's record, so a caller that deletes the node has to build this text first.
QString node_status(int n) {
    const NodeRecord& r = Store.Nodes[n];
    return "Node " + number(n) + "  ( " + number(r.Coord[0]) + " , " + number(r.Coord[1]) + " )";
}

// Reads the member's end nodes from its record, so it has to be called while member m still stands
// in slot m.
QString element_status(int m) {
    const ElementRecord& e = Store.Elements[m];
    return "Element " + number(m) + " ( Node " + number(e.Node[0]) + " -  Node " + number(e.Node[1]) + " )";
}

// Record k is a new member from NewElementNode1 to NewElementNode2 with the
// given material copies.
void store_member(int k, int material, double ea, double ei, double area, double weight) {
    // Only the record and the material copies are written here. The caller sets both
    // NewElementNode fields beforehand, and afterwards raises ElementCount and calls
    // PlaceNewElement.
    ElementRecord& e = Store.Elements[k];
    e.Node[0] = Store.NewElementNode1;
    e.Node[1] = Store.NewElementNode2;
    e.Material = material;
    e.ElementType = Store.StructureKind;
    Store.ElemEA[k] = ea;
    Store.ElemEI[k] = ei;
    Store.ElemArea[k] = area;
    Store.ElemWeight[k] = weight;
}

// The direction of a member does not count: one stored as (3, 7) matches both 3, 7 and 7, 3.
bool joins_same_nodes(int member, int a, int b) {
    const ElementRecord& e = Store.Elements[member];
    return (e.Node[0] == a && e.Node[1] == b) || (e.Node[0] == b && e.Node[1] == a);
}

// The smaller of the board's own limit and the model's MaxNodes decides. The test is for one more
// node, so a count equal to that limit is already refused.
bool node_place_free() {
    if (Store.NodeCount < std::min(BoardNodeLimit, Store.MaxNodes)) return true;
    warn("Maximun Number of Nodes is 100!");
    return false;
}

// Member m becomes (a, new node) and a new last member (b, new node) with
// m's material and type; m's member loads go, its other loads stay.
void split_member() {
    // Works on CurrentElement, which click_add_node sets before it asks the question. Example:
    // with 5 nodes and 4 members, splitting member 3 between nodes 1 and 2 adds node 6, turns
    // member 3 into (1, 6) and adds member 5 as (2, 6).
    ModelStore& s = Store;
    const int m = s.CurrentElement;
    // Both places are checked first, so a refusal leaves the model whole.
    if (!node_place_free() || ElementLimitReached()) return;

    // The loads go while m still has its old end nodes and CurrentElement still names it.
    RemoveElementLoads();
    // The count is raised before PlaceNewNode, the same order as in click_add_node and in a paste,
    // so NodeCount is already the number of the new node.
    s.NodeCount += 1;
    PlaceNewNode();
    const int n = s.NodeCount;
    // The old second end has to be saved before Node[1] of m is overwritten below; otherwise the
    // new member would run from the new node to itself.
    s.NewElementNode1 = s.Elements[m].Node[1];
    s.NewElementNode2 = n;
    frmInp* b = InputBoard();
    // The line of m is dropped and loaded afresh under the same index, and PlaceElements follows
    // once the record holds the new end node.
    b->linElem.Unload(m);
    b->linElem.Load(m);
    s.Elements[m].Node[1] = n;
    PlaceElements();
    // The mode is switched for the member half of the split and put back to ModeAddNode at the
    // end, so the next click adds nodes again.
    s.EditMode = ModeAddElement;

    const int k = s.ElementCount + 1;
    const int32_t type = s.Elements[m].ElementType;
    // store_member gives the new member the current StructureKind as its type; the type of m, kept
    // in the local variable, replaces it after PlaceNewElement.
    store_member(k, s.Elements[m].Material, s.ElemEA[m], s.ElemEI[m], s.ElemArea[m], s.ElemWeight[m]);
    s.ElementCount = k;
    s.ModelDirty = VbTrue;
    PlaceNewElement();
    s.Elements[k].ElementType = type;
    // The fresh line of m has the plain colour; its temperature rows stay.
    ColourElements();

    // -1 is no node number, so no half-made member stays behind in the shared fields.
    s.NewElementNode1 = s.NewElementNode2 = -1;
    s.CurrentElement = 0;
    s.EditMode = ModeAddNode;
}

// Three outcomes are tested in order: a node already at the point is refused, a hit on a member
// offers the split, and a free point gets a new node. The member test has to come before the free
// case, or a node would be laid on a member without being joined to it.
void click_add_node() {
    ModelStore& s = Store;
    if (NodeAtClickPoint()) {
        warn("같은 절점으로는 부재를 만들 수 없습니다!");
        return;
    }
    const MemberAtClick found = FindElementAt();
    s.CurrentElement = found.member;
    if (found.found == MemberFound::Hit) {
        const std::string question = std::string("부재상에 절점이 추가될 수는 없읍니다!") + CR +
                                     "부재에 가해진 하중을 모두 삭제한 후" + CR +
                                     "부재를 둘로 분할하고 절점을 추가하시겠습니까?";
        // 20 is the stop icon (16) plus the Yes and No buttons (4). Any answer but Yes leaves
        // nodes, members and loads as they were.
        s.MsgAnswer = MsgBox(question, 20, "Varkel");
        if (s.MsgAnswer == vbYes) split_member();
        return;
    }
    if (s.MouseButton != 1) return;
    s.NodeCount += 1;
    SetBoardStatus(3, "Node " + number(s.NodeCount) + "  ( " + number(s.ClickX) + " , " + number(s.ClickY) + " )");
    s.ModelDirty = VbTrue;
    PlaceNewNode();
}

// A member takes two clicks. In phase 1 the node hit becomes the first end and the phase goes to
// 2; in phase 2 the node hit becomes the second end and the member is made. A click that hits no
// node changes nothing, in either phase.
void click_add_element() {
    ModelStore& s = Store;
    const int n = hit_node();
    if (n == 0) return;
    if (s.ElementPickPhase == 1) {
        s.ElementPickPhase = 2;
        s.NewElementNode1 = n;
        ShowPendingElement();
        return;
    }
    // The phase stays at 2 and the first node is kept, so the next click can still choose another
    // second end.
    if (n == s.NewElementNode1) {
        warn("Same Node Can't Make an Element!");
        return;
    }
    // The phase goes back to 1 before the limit and duplicate tests, so after a refusal the next
    // click starts a new member with its first node.
    s.ElementPickPhase = 1;
    ShowPendingElement();
    s.NewElementNode2 = n;
    // Nothing of the new member is written before both tests pass.
    if (ElementLimitReached()) return;
    const int k = s.ElementCount + 1;
    for (int i = 1; i < k; ++i) {
        if (!joins_same_nodes(i, s.NewElementNode1, n)) continue;
        warn("이미 있던 부재와 동일한 부재를 만들 수는 없습니다!");
        return;
    }
    // A new member starts with material 1 and carries its own copies of that material's values.
    const MaterialRecord& m1 = s.Materials[1];
    store_member(k, 1, m1.EA, m1.EI, m1.Area, m1.WeightPerArea);
    s.ElementCount = k;
    s.NewElementNode1 = s.NewElementNode2 = -1;
    SetBoardStatus(3, element_status(k));
    s.ModelDirty = VbTrue;
    PlaceNewElement();
}

// The existing support is looked for first, so a node that has one gets its own message. The
// remaining tests find the node and then the free slot.
void click_add_support() {
    ModelStore& s = Store;
    if (hit_record(s.Supports, s.SupportCount)) {
        warn("이미 지점을 가지고 있는 절점입니다!");
        return;
    }
    const int n = hit_node();
    if (n == 0) {
        warn("절점을 선택해 주세요!");
        return;
    }
    if (list_full(s.SupportCount, s.MaxSupports, "지점")) return;
    // The node goes into the slot after the last support while SupportCount stays as it is. Loops
    // over 1..SupportCount do not see this entry until the count is raised.
    s.Supports[s.SupportCount + 1].Node = n;
    s.SupportAddNode = n;
    SetBoardStatus(3, "Support " + number(s.SupportCount + 1) + " : Node " + number(n));
    open_dialog<frmSupp>();
}

void click_add_joint_load() {
    ModelStore& s = Store;
    const int n = hit_node();
    if (n == 0) {
        warn("절점을 선택해 주세요!");
        return;
    }
    if (record_at(s.JointLoads, s.JointLoadCount, n)) {
        tell(std::string("이미 하중이 작용하는 절점입니다.") + CR + "수정모드에서 수정을 해 주세요.");
        return;
    }
    if (list_full(s.JointLoadCount, s.MaxJointLoads, "절점하중")) return;
    // As with a support, the node is put into the slot just past the counted records, and
    // JointLoadCount is left alone here.
    s.JointLoads[s.JointLoadCount + 1].Node = n;
    SetBoardStatus(3, "Load " + number(s.JointLoadCount + 1) + " : On Node " + number(n));
    open_dialog<frmLoad>();
}

void click_add_element_load() {
    if (!picked(Store.LoadElement)) return;
    SetBoardStatus(3, "Element " + number(Store.LoadElement));
    open_dialog<frmSELoad>();
}

void click_element_material() {
    if (!picked(Store.MaterialElement)) return;
    SetBoardStatus(3, "Element " + number(Store.MaterialElement));
    open_dialog<frmMA>();
}

void click_add_settlement() {
    ModelStore& s = Store;
    // A settlement needs a support, so the click is matched against the supports and not against
    // all nodes. The settlement itself is then looked up by the node number of that support.
    const int k = hit_record(s.Supports, s.SupportCount);
    if (k == 0) {
        Beep();
        s.MsgAnswer = MsgBox("지점을 가지고 있는 절점을 클릭해주세요.", 16, "Varkel");
        return;
    }
    s.CurrentSupport = k;
    if (record_at(s.Settlements, s.SettlementCount, s.Supports[k].Node)) {
        tell(std::string("이미 침하가 일어난 절점입니다.") + CR + "수정모드에서 수정을 해 주세요.");
        return;
    }
    // The settlement list is as long as the support list.
    if (list_full(s.SettlementCount, s.MaxSupports, "지점침하")) return;
    SetBoardStatus(3, "Support : " + number(k));
    // The steps of open_dialog are written out here because ResetInputs has to run between the
    // mark and the loading of the form.
    s.ModelDirty.MarkDialogOpened();
    ResetInputs();
    forms::load<frmSettle>()->exec();
}

void click_add_discontinuity() {
    ModelStore& s = Store;
    const int n = hit_node();
    if (n == 0) {
        warn("불연속을 입력할 절점을 클릭해주세요.");
        return;
    }
    s.DiscontinuityNode = n;
    if (record_at(s.Discontinuities, s.DiscontinuityCount, n)) {
        warn("이미 불연속을 가지고 있는 절점입니다.");
        return;
    }
    if (list_full(s.DiscontinuityCount, s.MaxDiscontinuities, "불연속")) return;
    SetBoardStatus(3, "절점  " + number(n));
    open_dialog<frmDisc>();
}

void click_remove_node() {
    ModelStore& s = Store;
    const int n = hit_node();
    if (n == 0) {
        warn("절점을 선택해 주세요!");
        return;
    }
    s.CurrentNode = n;
    // DeleteNode gets its input through the Store: CurrentNode names the node and NodeElementCount
    // starts from 0. The deletion of a selection prepares it in the same way.
    s.NodeElementCount = 0;
    SetBoardStatus(3, node_status(n));
    s.ModelDirty = VbTrue;
    DeleteNode();
}

void click_remove_element() {
    if (!picked(Store.CurrentElement)) return;
    // The status text is built before the removal, while the record still holds the end nodes.
    SetBoardStatus(3, element_status(Store.CurrentElement));
    Store.ModelDirty = VbTrue;
    RemoveElement();
}

void click_remove_support() {
    ModelStore& s = Store;
    // ItemFound collects what the node carries: 0 nothing, 1 a support, 2 a support and a spring,
    // 3 a spring only. It is cleared first, so a value from an earlier click cannot choose the
    // case.
    s.ItemFound = 0;
    if (int k = hit_record(s.Supports, s.SupportCount)) {
        s.ItemFound = 1;
        s.CurrentSupport = k;
    }
    if (int k = hit_record(s.Springs, s.SpringCount)) {
        // A spring turns 1 into 2 and 0 into 3. Both lists are searched before anything is
        // removed, so CurrentSupport and CurrentSpring are set by the time case 2 uses them.
        s.ItemFound = s.ItemFound == 1 ? 2 : 3;
        s.CurrentSpring = k;
    }
    switch (s.ItemFound) {
    case 0:
        warn("지점을 가지고 있는 절점을 선택해 주세요!");
        break;
    case 1:
        SetBoardStatus(3, "Support : " + number(s.CurrentSupport));
        s.ModelDirty = VbTrue;
        RemoveSupport();
        break;
    case 2:
        SetBoardStatus(3, "Support : " + number(s.CurrentSupport));
        s.ModelDirty = VbTrue;
        RemoveSupport();
        RemoveSpring();
        break;
    case 3:
        SetBoardStatus(3, "Spring Support : " + number(s.CurrentSpring));
        s.ModelDirty = VbTrue;
        RemoveSpring();
        break;
    }
}

void click_remove_joint_load() {
    ModelStore& s = Store;
    const int k = hit_record(s.JointLoads, s.JointLoadCount);
    if (k == 0) {
        warn("하중이 작용하는 절점을 클릭해 주세요!");
        return;
    }
    s.CurrentJointLoad = k;
    SetBoardStatus(3, "Load On Node : " + number(s.JointLoads[k].Node));
    s.ModelDirty = VbTrue;
    RemoveJointLoad();
}

void click_remove_element_loads() {
    if (!picked(Store.CurrentElement)) return;
    SetBoardStatus(3, "Loads On Element " + number(Store.CurrentElement));
    Store.ModelDirty = VbTrue;
    // All three kinds of member load go here, unlike in a split, which calls RemoveElementLoads
    // alone.
    RemoveElementLoads();
    RemoveTemperatureLoads();
    RemoveFabricationErrors();
}

void click_remove_settlement() {
    ModelStore& s = Store;
    const int k = hit_record(s.Settlements, s.SettlementCount);
    if (k == 0) {
        warn("지점침하가 일어난 절점을 클릭해 주세요!");
        return;
    }
    SetBoardStatus(3, "Settlement On Node : " + number(s.Settlements[k].Node));
    s.ModelDirty = VbTrue;
    RemoveSettlement(k);
}

void click_remove_discontinuity() {
    ModelStore& s = Store;
    const int k = hit_record(s.Discontinuities, s.DiscontinuityCount);
    if (k == 0) {
        warn("불연속을 가지고 있는 절점을 클릭해주세요.");
        return;
    }
    s.CurrentDiscontinuity = k;
    // The node number is read from record k before RemoveDiscontinuity takes that record away.
    SetBoardStatus(3, "절점  " + number(s.Discontinuities[k].Node));
    RemoveDiscontinuity();
    s.ModelDirty = VbTrue;
}

}  // namespace

void frmInp::picInput_Click() {
    // A click sent past the modal block of a dialog an earlier click opened
    // would point that dialog at another item.
    if (forms::ModalFormRunning()) return;
    // Kind 2 is the selection click and kind 1 the plain click; other kinds do nothing.
    // CheckSelection runs after a selection click in any mode, even when neither branch applied.
    if (ClickKind == 2) {
        if (Store.EditMode == ModeSelectWaiting) StartShiftSelection();
        else if (Store.EditMode == ModeSelectionHeld) ToggleSelectionAt();
        CheckSelection();
        return;
    }
    if (ClickKind != 1) return;
    switch (Store.EditMode) {
    case ModeAddNode: click_add_node(); break;
    case ModeAddElement: click_add_element(); break;
    case ModeAddSupport: click_add_support(); break;
    case ModeAddJointLoad: click_add_joint_load(); break;
    case ModeAddElementLoad: click_add_element_load(); break;
    case ModeElementMaterial: click_element_material(); break;
    case ModeAddSettlement: click_add_settlement(); break;
    case ModeAddDiscontinuity: click_add_discontinuity(); break;
    case ModeRemoveNode: click_remove_node(); break;
    case ModeRemoveElement: click_remove_element(); break;
    case ModeRemoveSupport: click_remove_support(); break;
    case ModeRemoveJointLoad: click_remove_joint_load(); break;
    case ModeRemoveElementLoads: click_remove_element_loads(); break;
    case ModeRemoveSettlement: click_remove_settlement(); break;
    case ModeRemoveDiscontinuity: click_remove_discontinuity(); break;
    // ModeModify has no case, so a single click does nothing in it and the double click handler
    // does the work.
    default: break;
    }
}

// The information dialogs mark the model where they change a record: opening
// one, or cancelling it, leaves the model and the results of a run as they are.
void frmInp::picInput_DblClick() {
    if (forms::ModalFormRunning()) return;
    ModelStore& s = Store;
    if (ClickKind != 1 || s.EditMode != ModeModify) return;
    // Nodes are tried before members, so a double click on a member's end opens the node's
    // information.
    if (const int n = hit_node()) {
        s.CurrentNode = n;
        SetBoardStatus(3, "Information of Node " + number(n));
        frmInfoNode* info = forms::load<frmInfoNode>();
        // The form is filled between load and exec(), since exec() does not return until the
        // dialog is closed.
        ShowNodeInfo();
        info->exec();
        return;
    }
    if (!picked(s.CurrentElement)) return;
    // The member is put into LoadElement too, the field a click in the member load mode sets.
    s.LoadElement = s.CurrentElement;
    SetBoardStatus(3, "Information of Element " + number(s.CurrentElement));
    frmElemInfo* info = forms::load<frmElemInfo>();
    ShowElementInfo();
    info->exec();
}
