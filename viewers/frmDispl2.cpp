/*
 * Shows the displacements stored for the display entry in Store.CurrentNode, and the reactions of
 * a support at its node. The constructor lays out the controls; Form_Load then picks between a
 * plain node, where the member bar is hidden, and a discontinuous one, where the bar steps through
 * consecutive records of Store.Nodes. FirstSlot links the two phases: Form_Load sets it, and
 * hsbNElem_Change adds the bar position to it. Store.CurrentNode has to be set before Form_Load,
 * which otherwise leaves the dialog as built.
 */
#include "viewers/frmDispl2.h"

#include <algorithm>

#include "model/ModelStore.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"

namespace {

QLabel* label(QWidget* parent, const char* name, const char* text, int x, int y, int w) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(name);
    l->setGeometry(x, y, w, 18);
    return l;
}

QString scientific(const char* head, double v) { return QString::fromUtf8(head) + Q(ScientificNumber(v)); }

// Does no range check, so callers test entry_valid() first.
const DisplayNodeRecord& entry() { return Store.DisplayNodes[static_cast<size_t>(Store.CurrentNode)]; }

bool entry_valid() { return Store.CurrentNode >= 1 && Store.CurrentNode <= Store.DisplayNodeCount; }

}  // namespace

frmDispl2::frmDispl2() {
    setObjectName("frmDispl2");
    setWindowTitle("절점 변위(불연속)");
    setModal(true);
    setFixedSize(330, 168);

    frmDispl = new QGroupBox("절점변위", this);
    frmDispl->setObjectName("frmDispl");
    frmDispl->setGeometry(8, 8, 170, 152);
    lblHDispl = label(frmDispl, "lblHDispl", "수평 :", 10, 22, 150);
    lblVDispl = label(frmDispl, "lblVDispl", "수직 :", 10, 44, 150);
    lblRDispl = label(frmDispl, "lblRDispl", "회전 :", 10, 66, 150);
    lblElNumber = label(frmDispl, "lblElNumber", "부재 :", 10, 94, 150);
    hsbNElem = new QScrollBar(Qt::Horizontal, frmDispl);
    hsbNElem->setObjectName("hsbNElem");
    hsbNElem->setGeometry(10, 118, 150, 17);
    hsbNElem->setRange(1, 8);
    hsbNElem->setValue(1);
    // Connected after the range and value are set, so building the bar does not run the handler.
    connect(hsbNElem, &QScrollBar::valueChanged, this, [this] { hsbNElem_Change(); });

    frmReact = new QGroupBox("지점반력", this);
    frmReact->setObjectName("frmReact");
    frmReact->setGeometry(186, 8, 136, 100);
    lblHReact = label(frmReact, "lblHReact", "수평 :", 10, 22, 120);
    lblVReact = label(frmReact, "lblVReact", "수직 :", 10, 44, 120);
    lblRReact = label(frmReact, "lblRReact", "회전 :", 10, 66, 120);
    frmReact->setEnabled(false);
    for (QLabel* l : {lblHReact, lblVReact, lblRReact}) l->setEnabled(false);

    cmdOK = new QPushButton("확인(&O)", this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(210, 126, 90, 26);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    forms::FixedDialogFrame(this);
}

// Index shared by Discontinuities and DiscontinuityElements. 0 stands for none and is also
// returned for an index outside the table: with a size of 5, 1 to 4 pass.
int frmDispl2::discontinuity() const {
    if (!entry_valid()) return 0;
    const int d = entry().Discontinuity;
    return d >= 1 && d < static_cast<int>(Store.DiscontinuityElements.size()) ? d : 0;
}

// Takes an index into Store.Nodes, not a node number. Outside 1..upper() the labels keep their
// text.
void frmDispl2::show_record(int slot) {
    if (slot < 1 || slot > Store.Nodes.upper()) return;
    const NodeRecord& r = Store.Nodes[slot];
    lblHDispl->setText(scientific("수평 : ", r.Displacement[0]));
    lblVDispl->setText(scientific("수직 : ", r.Displacement[1]));
    lblRDispl->setText(scientific("회전 : ", r.Displacement[2]));
}

void frmDispl2::Form_Load() {
    if (!entry_valid()) return;
    const DisplayNodeRecord e = entry();
    const int d = discontinuity(), n = e.Node, s = e.Slot;

    if (d == 0) {
        hsbNElem->setEnabled(false);
        hsbNElem->hide();
        lblElNumber->hide();
        // The shortened box ends at 8 + 113 = 121, above the button's top at 126; at its full
        // height of 152 it would overlap the button moved to x = 100.
        frmDispl->setFixedHeight(113);
        cmdOK->move(100, cmdOK->y());
    } else {
        const DiscontinuityRecord& r = Store.Discontinuities[d];
        // With either of these releases set, counting starts at the first display entry of the
        // same node. If its entries have slots 12, 13, 14 and 13 was picked, FirstSlot is 12 and
        // the bar opens at 1 + 13 - 12 = 2.
        if (r.Release[0] == 1 || r.Release[1] == 1) {
            FirstSlot = s;
            for (int i = 1; i <= Store.DisplayNodeCount; ++i)
                if (Store.DisplayNodes[static_cast<size_t>(i)].Node == n) {
                    FirstSlot = Store.DisplayNodes[static_cast<size_t>(i)].Slot;
                    break;
                }
        } else {
            FirstSlot = s;
        }
        // The bar reaches every member at the node whose record exists.
        const int count = Store.DiscontinuityElements[static_cast<size_t>(d)].Count;
        // For 4 members, FirstSlot 18 and upper() 20 this gives 3, so the bar stops at the last
        // record.
        const int reach = std::min(count, Store.Nodes.upper() - FirstSlot + 1);
        hsbNElem->setRange(1, std::max(reach, 1));
        // A changed value runs hsbNElem_Change at once, so FirstSlot must be set by now. An
        // unchanged value sends no signal, which is why the labels are also filled below.
        hsbNElem->setValue(1 + s - FirstSlot);
    }

    setWindowTitle("절점  " + QString::number(n));
    show_record(s);
    if (d != 0) {
        const int v = hsbNElem->value();
        const DiscontinuityElementsRecord& members = Store.DiscontinuityElements[static_cast<size_t>(d)];
        if (v >= 1 && v <= members.Count)
            lblElNumber->setText("부재 : " + QString::number(members.Element[static_cast<size_t>(v)]));
    }

    // The first support at the node wins; without one the reaction box stays disabled.
    for (int k = 1; k <= Store.SupportCount; ++k) {
        const SupportRecord& sup = Store.Supports[k];
        if (sup.Node != n) continue;
        frmReact->setEnabled(true);
        for (QLabel* l : {lblHReact, lblVReact, lblRReact}) l->setEnabled(true);
        lblHReact->setText(scientific("수평 : ", sup.Reaction[0]));
        lblVReact->setText(scientific("수직 : ", sup.Reaction[1]));
        lblRReact->setText(scientific("회전 : ", sup.Reaction[2]));
        break;
    }
}

// Bar position 1 is FirstSlot itself, hence the - 1: with FirstSlot 12, position 3 shows record
// 14.
void frmDispl2::hsbNElem_Change() {
    const int d = discontinuity();
    if (d == 0) return;
    const int v = hsbNElem->value();
    show_record(FirstSlot + v - 1);
    const DiscontinuityElementsRecord& members = Store.DiscontinuityElements[static_cast<size_t>(d)];
    if (v >= 1 && v <= members.Count)
        lblElNumber->setText("부재 : " + QString::number(members.Element[static_cast<size_t>(v)]));
}

void frmDispl2::cmdOK_Click() { forms::unload<frmDispl2>(); }
