/*
 * Shows a node's coordinates and the members that meet there, and applies changed values to Store
 * and to the board. ShowNodeInfo gathers the node's state: the first support, spring, joint load,
 * settlement and discontinuity, and the list of connected members with the end that touches the
 * node. It does this even when the dialog is not loaded, and other dialogs call it after they
 * change a record. cmdApp_Click depends on that member list when it moves the lines and redraws
 * the loads after a change of coordinates.
 */
#include "dialogs/frmInfoNode.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <optional>

#include "board/board_symbols.h"
#include "board/frmInp.h"
#include "dialogs/frmDisc.h"
#include "dialogs/frmLoad.h"
#include "dialogs/frmMA.h"
#include "dialogs/frmSettle.h"
#include "dialogs/frmSupp.h"
#include "model/ModelStore.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"
#include "symbols/symbols.h"
#include "platform/board_items.h"

namespace {

// The first record 1..count whose Node is `node`, or 0.
template <typename R>
int first_at(const Array1<R>& records, int count, int node) {
    // Records are numbered from 1, which leaves 0 free to mean none; a count of 0 gives it at
    // once.
    for (int k = 1; k <= count; ++k)
        if (records[k].Node == node) return k;
    return 0;
}

// has, current: the record found or count + 1.
void find_item(int found, int count, int32_t& has, int32_t& current) {
    // With 4 records, a match at 2 gives has 1 and current 2; no match gives 0 and 5. The number
    // past the end is no existing record, so `has` must be checked before it is used as an index.
    has = found ? 1 : 0;
    current = found ? found : count + 1;
}

// Fills NodeElements and NodeElementEnds side by side from index 1. The end, 1 or 2, tells
// move_member_ends which end of the line to shift. A member with both ends at the node is listed
// once, as end 1.
void list_members_at_node() {
    ModelStore& s = Store;
    s.NodeElementCount = 0;
    for (int i = 1; i <= s.ElementCount; ++i) {
        int end = 0;
        if (s.Elements[i].Node[0] == s.CurrentNode) end = 1;
        else if (s.Elements[i].Node[1] == s.CurrentNode) end = 2;
        if (end == 0) continue;
        ++s.NodeElementCount;
        s.NodeElements[s.NodeElementCount] = i;
        s.NodeElementEnds[s.NodeElementCount] = end;
    }
}

// Goes through the member's material number, so the boxes show the values of the shared material
// record, not ElemEA and ElemEI.
const MaterialRecord& material_of(int member) { return Store.Materials[Store.Elements[member].Material]; }

QLineEdit* box(QWidget* parent, QGridLayout* grid, int row, const char* caption, bool enabled = true) {
    grid->addWidget(new QLabel(caption, parent), row, 0);
    auto* b = new QLineEdit(parent);
    b->setEnabled(enabled);
    grid->addWidget(b, row, 1);
    return b;
}

// Runs a node dialog over this one, which stays modal behind it.
template <typename F>
void run_node_dialog() {
    forms::load<F>()->exec();
    forms::unload<F>();
}


// The moved end of every member line at the node, and its label.
void move_member_ends() {
    ModelStore& s = Store;
    frmInp* b = InputBoard();
    // Relies on the member list that ShowNodeInfo made for this node and on coordinates already
    // stored in Nodes.
    for (int i = 1; i <= s.NodeElementCount; ++i) {
        const int e = s.NodeElements[i];
        const NodeRecord& n1 = s.Nodes[s.Elements[e].Node[0]];
        const NodeRecord& n2 = s.Nodes[s.Elements[e].Node[1]];
        // Both ends are converted although only one has moved, because the label sits at the
        // middle of the member.
        s.ElementScreenX1 = ModelToBoardX(n1.Coord[0]);
        s.ElementScreenY1 = ModelToBoardY(n1.Coord[1]);
        s.ElementScreenX2 = ModelToBoardX(n2.Coord[0]);
        s.ElementScreenY2 = ModelToBoardY(n2.Coord[1]);
        if (b->linElem.isLoaded(e)) {
            LineObject& line = b->linElem[e];
            if (s.NodeElementEnds[i] == 1) {
                line.setX1(s.ElementScreenX1);
                line.setY1(s.ElementScreenY1);
            } else {
                line.setX2(s.ElementScreenX2);
                line.setY2(s.ElementScreenY2);
            }
        }
        if (b->lblElem.isLoaded(e)) {
            LabelObject& label = b->lblElem[e];
            // Centres the label on the midpoint: with ends at (100, 200) and (300, 400) and a
            // label 40 wide and 20 high, the top is 300 - 10 = 290 and the left 200 - 20 = 180.
            label.setTop((s.ElementScreenY1 + s.ElementScreenY2) / 2 - label.Height() / 2);
            label.setLeft((s.ElementScreenX1 + s.ElementScreenX2) / 2 - label.Width() / 2);
        }
    }
}

// DrawElementLoad takes no argument: LoopK names the load record, and LoadRedrawInPlace is 1 only
// for the length of the call.
void redraw_member_loads() {
    ModelStore& s = Store;
    for (int i = 1; i <= s.NodeElementCount; ++i)
        for (int k = 1; k <= s.ElementLoadCount; ++k) {
            if (s.ElementLoads[k].Element != s.NodeElements[i]) continue;
            s.LoopK = k;
            s.LoadRedrawInPlace = 1;
            DrawElementLoad();
            s.LoadRedrawInPlace = 0;
        }
}

// Every support, spring, joint load and discontinuity at the node, not only
// the first of each: a second record would stay at the old place.
void redraw_node_items() {
    ModelStore& s = Store;
    const int n = s.CurrentNode;
    for (int k = 1; k <= s.SpringCount; ++k) {
        if (s.Springs[k].Node != n) continue;
        // The draw routines here get their record through Store, so each pass sets the current
        // number and the state first. This overwrites what ShowNodeInfo had put there.
        s.CurrentSpring = k;
        s.SpringState = 1;
        DrawSpring();
    }
    for (int k = 1; k <= s.JointLoadCount; ++k) {
        if (s.JointLoads[k].Node != n) continue;
        s.CurrentJointLoad = k;
        s.JointLoadState = 1;
        DrawJointLoads();
    }
    for (int k = 1; k <= s.SupportCount; ++k) {
        if (s.Supports[k].Node != n) continue;
        s.CurrentSupport = k;
        s.SupportState = 1;
        DrawSupports();
    }
    for (int k = 1; k <= s.DiscontinuityCount; ++k) {
        if (s.Discontinuities[k].Node != n) continue;
        s.NodeHasDiscontinuity = 1;
        s.CurrentDiscontinuity = k;
        s.LoopK = k;
        s.DiscontinuityState = 1;
        DrawDiscontinuities();
        s.DiscontinuityState = 0;
    }
    // The flags and records name the node's first items again.
    ShowNodeInfo();
}

// "0." is added to the unfinished texts because it is the start of a number such as 0.5, although
// it would already convert to 0.
bool unfinished(const QLineEdit* b) { return UnfinishedNumber(b->text(), true) || b->text() == "0."; }

}  // namespace

frmInfoNode::frmInfoNode() {
    setObjectName("frmInfoNode");
    setWindowTitle("Varkel  절점 정보");
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    Frame1 = new QGroupBox("절점 정보", this);
    auto* g1 = new QGridLayout(Frame1);
    txtNode = box(Frame1, g1, 0, "절점", false);
    txtX = box(Frame1, g1, 1, "X 좌표");
    txtY = box(Frame1, g1, 2, "Y 좌표");
    layout->addWidget(Frame1);

    Frame2 = new QGroupBox("연결된 부재", this);
    auto* g2 = new QGridLayout(Frame2);
    txtNEl = box(Frame2, g2, 0, "번호", false);
    vsbNel = new QScrollBar(Qt::Vertical, Frame2);
    vsbNel->setObjectName("vsbNel");
    vsbNel->setFixedHeight(txtNEl->sizeHint().height() + 4);
    StepTowardThumb(vsbNel);
    g2->addWidget(vsbNel, 0, 2);
    txtEA = box(Frame2, g2, 1, "EA 값");
    txtEI = box(Frame2, g2, 2, "EI 값");
    layout->addWidget(Frame2);

    Frame3 = new QGroupBox("관련 정보", this);
    auto* g3 = new QGridLayout(Frame3);
    cmdSupp = new QPushButton("지점 정보(&S)", Frame3);
    cmdLoad = new QPushButton("하중 정보 (&L)", Frame3);
    cmdSettle = new QPushButton("지점 침하(&T)", Frame3);
    cmdFdisCon = new QPushButton("불연속(&D)", Frame3);
    g3->addWidget(cmdSupp, 0, 0);
    g3->addWidget(cmdLoad, 0, 1);
    g3->addWidget(cmdSettle, 1, 0);
    g3->addWidget(cmdFdisCon, 1, 1);
    // Keeps Enter with the default button of the bottom row even when one of these four has the
    // focus.
    for (QPushButton* b : {cmdSupp, cmdLoad, cmdSettle, cmdFdisCon}) b->setAutoDefault(false);
    layout->addWidget(Frame3);

    layout->addLayout(OkCancelRow(this, "적용 (&A)", "취소 (&C)", cmdApp, cmdCancel));
    // The new range moves the bar from 0 to 1 and so emits valueChanged. Done before the connect,
    // this does not run vsbNel_Change during construction.
    vsbNel->setRange(1, 1);
    vsbNel->setValue(1);
    connect(vsbNel, &QScrollBar::valueChanged, this, [this] { vsbNel_Change(); });
    connect(cmdSupp, &QPushButton::clicked, this, [this] { cmdSupp_Click(); });
    connect(cmdLoad, &QPushButton::clicked, this, [this] { cmdLoad_Click(); });
    connect(cmdSettle, &QPushButton::clicked, this, [this] { cmdSettle_Click(); });
    connect(cmdFdisCon, &QPushButton::clicked, this, [this] { cmdFdisCon_Click(); });
    connect(cmdApp, &QPushButton::clicked, this, [this] { cmdApp_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    forms::FixedDialogFrame(this);
}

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
    // Three of the flags are copied into state fields as well, which redraw_node_items also sets
    // around its drawing.
    s.SupportState = s.NodeHasSupport;
    s.SpringState = s.NodeHasSpring;
    s.JointLoadState = s.NodeHasJointLoad;
    list_members_at_node();

    frmInfoNode* d = forms::find<frmInfoNode>();
    // The Store part above is complete at this point, so callers get fresh flags and numbers
    // without the dialog.
    if (!d) return;
    // The zeros remain when the node has no member, as ShowFirstNodeElement then returns early.
    // cmdApp_Click recognises that case by the "0" in the member box.
    for (QLineEdit* b : {d->txtNEl, d->txtX, d->txtY, d->txtEA, d->txtEI}) d->written.write(b, 0, "0");
    {
        const QSignalBlocker quiet(d->vsbNel);
        // The range keeps at least the value 1, even with no members. Signals are blocked only
        // inside these braces; the first member is then shown by the call below.
        d->vsbNel->setRange(1, std::max(1, static_cast<int>(s.NodeElementCount)));
        d->vsbNel->setValue(1);
    }
    ShowFirstNodeElement();
    ShowNodeCoordinates();
}

// Shows entry 1 of the member list, matching the bar value that ShowNodeInfo has just set, and
// leaves the boxes alone when the list is empty.
void ShowFirstNodeElement() {
    frmInfoNode* d = forms::find<frmInfoNode>();
    if (!d || Store.NodeElementCount < 1) return;
    const int e = Store.NodeElements[1];
    d->txtNEl->setText(QString::number(e));
    const MaterialRecord& m = material_of(e);
    d->written.write(d->txtEA, m.EA, ScientificNumber(m.EA));
    d->written.write(d->txtEI, m.EI, ScientificNumber(m.EI));
}

void ShowNodeCoordinates() {
    frmInfoNode* d = forms::find<frmInfoNode>();
    if (!d) return;
    const NodeRecord& n = Store.Nodes[Store.CurrentNode];
    d->txtNode->setText(QString::number(Store.CurrentNode));
    d->written.write(d->txtX, n.Coord[0], ScientificNumber(n.Coord[0]));
    d->written.write(d->txtY, n.Coord[1], ScientificNumber(n.Coord[1]));
}

// Replaces the member number, EA and EI with those of list entry v. With no members the bar still
// stands at 1 while the count is 0, so the upper check is needed.
void frmInfoNode::vsbNel_Change() {
    const int v = vsbNel->value();
    if (v < 1 || v > Store.NodeElementCount) return;
    const int e = Store.NodeElements[v];
    txtNEl->setText(QString::number(e));
    const MaterialRecord& m = material_of(e);
    // The number format differs from the one ShowFirstNodeElement uses, but reading an untouched
    // box gives the exact value either way.
    written.write(txtEA, m.EA, SignedNumber(m.EA));
    written.write(txtEI, m.EI, SignedNumber(m.EI));
}

void frmInfoNode::cmdSupp_Click() { run_node_dialog<frmSupp>(); }
void frmInfoNode::cmdLoad_Click() { run_node_dialog<frmLoad>(); }
void frmInfoNode::cmdSettle_Click() { run_node_dialog<frmSettle>(); }
void frmInfoNode::cmdFdisCon_Click() { run_node_dialog<frmDisc>(); }

void frmInfoNode::cmdApp_Click() {
    ModelStore& s = Store;
    // Returns without a message while EA is still being typed or when the node has no member to
    // apply it to.
    if (unfinished(txtEA) || txtNEl->text() == "0") return;
    const int m = txtNEl->text().toInt();
    if (m < 1 || m > s.ElementCount) return;
    const std::optional<double> ea = written.read(txtEA);
    if (!ea) return ShowNumberMessage();
    // An unfinished EI means that only EA is applied, and the dialog stays open.
    if (unfinished(txtEI)) {
        s.ElemEA[m] = *ea;
        s.ModelDirty = VbTrue;
        s.MaterialElement = m;
        ReindexMaterials();
        return;
    }
    // Every box converts before anything is stored.
    const std::optional<double> ei = written.read(txtEI);
    const std::optional<double> x = written.read(txtX);
    const std::optional<double> y = written.read(txtY);
    if (!ei || !x || !y) return ShowNumberMessage();
    s.ElemEA[m] = *ea;
    s.ModelDirty = VbTrue;
    s.MaterialElement = m;
    // EA and EI are applied in two rounds, each with its own reindexing. If the first one returns
    // false, neither EI nor the coordinates are stored and the dialog stays open.
    if (!ReindexMaterials()) return;
    s.ElemEI[m] = *ei;
    s.MaterialElement = m;
    if (!ReindexMaterials()) return;
    // The coordinates go in first because move_member_ends computes the board positions from them.
    // Loads and node items follow once the member lines are in place.
    s.Nodes[s.CurrentNode].Coord[0] = *x;
    s.Nodes[s.CurrentNode].Coord[1] = *y;
    PlaceNodes();
    move_member_ends();
    redraw_member_loads();
    // Ends with ShowNodeInfo, which writes the stored values back into the boxes before the dialog
    // is hidden.
    redraw_node_items();
    s.ModelDirty = VbTrue;
    hide();
}

// Drops what was typed in the boxes. A discontinuity changed through frmDisc stays, as that dialog
// writes to Store itself.
void frmInfoNode::cmdCancel_Click() { hide(); }
