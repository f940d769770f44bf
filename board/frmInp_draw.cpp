// Placing and drawing nodes, members and their number labels; the full
// redraw; the colours of members with temperature or fabrication loads and of
// settled supports.
#include "board/frmInp.h"

#include <QString>

#include "model/ModelStore.h"
#include "model/edit_modes.h"
#include "board/board_symbols.h"
#include "platform/board_items.h"
#include "platform/msgbox.h"
#include "symbols/symbols.h"

namespace {

constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Red = 0x0000FF;

frmInp* board() { return InputBoard(); }

// RedrawingAll is 1 exactly while a full redraw runs.
class RedrawingAllScope {
public:
    // While the flag is 1, PlaceNumberLabel follows the loop counters and DrawDiscontinuities
    // draws all records without reloading their objects.
    RedrawingAllScope() { Store.RedrawingAll = 1; }
    // Clearing it in the destructor covers every way out of the redraw; a flag left at 1 would
    // make a new node's label go to the wrong number.
    ~RedrawingAllScope() { Store.RedrawingAll = 0; }
    RedrawingAllScope(const RedrawingAllScope&) = delete;
    RedrawingAllScope& operator=(const RedrawingAllScope&) = delete;
};

void place_dot(ShapeObject& dot, int node) {
    const NodeRecord& n = Store.Nodes[node];
    const double x = ModelToBoardX(n.Coord[0]);
    const double y = ModelToBoardY(n.Coord[1]);
    // The dot is centred on the node: with the node at 100 px and a dot 6 px wide, its left edge
    // is at 97.
    dot.move(x - dot.Width() / 2, y - dot.Height() / 2, dot.Width(), dot.Height());
}

bool rotation_fixed_at(int node) {
    // A node may have several supports; one that fixes the rotation is enough.
    for (int s = 1; s <= Store.SupportCount; ++s)
        if (Store.Supports[s].Node == node && Store.Supports[s].Fix[2] == 1) return true;
    return false;
}

// A discontinuity that releases exactly one direction, X or Y.
bool single_release_at(int node) {
    // Releases 1, 0, 0 add up to 1 and match, 1, 1, 0 add up to 2 and do not, and 0, 0, 1 is ruled
    // out by the second test. The match is meant to agree with the slide marks, which stand in
    // place of the dot.
    for (int d = 1; d <= Store.DiscontinuityCount; ++d) {
        const DiscontinuityRecord& r = Store.Discontinuities[d];
        if (r.Node != node) continue;
        // Summed wide: a damaged file may hold any 32-bit flags.
        if (int64_t{r.Release[0]} + r.Release[1] + r.Release[2] == 1 && r.Release[2] != 1) return true;
    }
    return false;
}

bool rotation_released_at(int node) {
    for (int d = 1; d <= Store.DiscontinuityCount; ++d)
        if (Store.Discontinuities[d].Node == node && Store.Discontinuities[d].Release[2] == 1) return true;
    return false;
}

// The ends are handed on through the ElementScreen fields in Store, so this must run for a member
// before its line or its label is placed.
void set_member_ends(int member) {
    const ElementRecord& e = Store.Elements[member];
    const NodeRecord& a = Store.Nodes[e.Node[0]];
    const NodeRecord& b = Store.Nodes[e.Node[1]];
    Store.ElementScreenX1 = ModelToBoardX(a.Coord[0]);
    Store.ElementScreenY1 = ModelToBoardY(a.Coord[1]);
    Store.ElementScreenX2 = ModelToBoardX(b.Coord[0]);
    Store.ElementScreenY2 = ModelToBoardY(b.Coord[1]);
}

void place_member_line(LineObject& line) {
    line.setLine(Store.ElementScreenX1, Store.ElementScreenY1, Store.ElementScreenX2, Store.ElementScreenY2);
    line.setVisible(true);
}

LabelObject& label_to_place(ObjectArray<LabelObject>& labels, int k) {
    // A label is loaded the first time it is needed and used again on later redraws.
    if (!labels.isLoaded(k)) labels.Load(k);
    return labels[k];
}

void place_node_label(int node) {
    frmInp* f = board();
    LabelObject& label = label_to_place(f->lblNode, node);
    label.setCaption(QString("(%1)").arg(node));
    // The template stands in for a dot that is not loaded, so the label still gets a place. With
    // left 100, width 6 and zoom 1, the label starts at 108.
    const ShapeObject& dot = f->shpNode.isLoaded(node) ? f->shpNode[node] : f->shpNode.tmpl();
    label.move(dot.Left() + dot.Width() + 2 * Store.BoardZoom, dot.Top() - label.Height() - 2 * Store.BoardZoom);
}

void place_member_label(int member) {
    LabelObject& label = label_to_place(board()->lblElem, member);
    label.setCaption(QString("[%1]").arg(member));
    const double mx = (Store.ElementScreenX1 + Store.ElementScreenX2) / 2;
    const double my = (Store.ElementScreenY1 + Store.ElementScreenY2) / 2;
    label.move(mx - label.Width() / 2, my - label.Height() / 2);
}

void apply_label_visibility() {
    frmInp* f = board();
    // The switch holds for the whole board, so all loaded labels are set and not just the one
    // placed last.
    for (int k = 1; k <= Store.NodeCount; ++k)
        if (f->lblNode.isLoaded(k)) f->lblNode[k].setVisible(f->NodeNumbersShown);
    for (int k = 1; k <= Store.ElementCount; ++k)
        if (f->lblElem.isLoaded(k)) f->lblElem[k].setVisible(f->ElementNumbersShown);
}

void refresh_member_stiffness() {
    for (int i = 1; i <= Store.ElementCount; ++i) {
        const int m = Store.Elements[i].Material;
        // A member with a material number outside the table keeps the stiffness it had.
        if (m < 1 || m > Store.MaxMaterials) continue;
        Store.ElemEI[i] = Store.Materials[m].EI;
        Store.ElemEA[i] = Store.Materials[m].EA;
    }
}

}  // namespace

void RedrawModel() {
    // Must stand before the first placing call, because the label placing below depends on the
    // flag.
    RedrawingAllScope redrawing;
    PlaceNodes();
    PlaceElements();
    DrawJointLoads();
    DrawSupports();
    // DrawSpring and DrawElementLoad take their record from Store.LoopK, which is also the loop
    // counter here; if they changed it, records would be skipped or repeated.
    for (Store.LoopK = 1; Store.LoopK <= Store.SpringCount; ++Store.LoopK) DrawSpring();
    for (Store.LoopK = 1; Store.LoopK <= Store.ElementLoadCount; ++Store.LoopK) DrawElementLoad();
    // Colours come after the symbols and lines they apply to have been placed.
    ColourSettledSupports();
    ColourElements();
    // Runs after PlaceNodes, which decides the dots' visibility and places them; the marks are set
    // against those dots.
    DrawDiscontinuities();
}

void PlaceNodes() {
    frmInp* f = board();
    for (int k = 1; k <= Store.NodeCount; ++k)
        if (f->shpNode.isLoaded(k)) f->shpNode[k].setVisible(false);
    // The counter lives in Store because PlaceNumberLabel reads LoopJ to learn which node it is to
    // label.
    for (Store.LoopJ = 1; Store.LoopJ <= Store.NodeCount; ++Store.LoopJ) {
        const int j = Store.LoopJ;
        if (f->shpNode.isLoaded(j)) {
            ShapeObject& dot = f->shpNode[j];
            place_dot(dot, j);
            // The dot stays hidden where the rotation is fixed or a single direction is released.
            dot.setVisible(!rotation_fixed_at(j) && !single_release_at(j));
        }
        // The label follows the dot, since its position is taken from the dot's edges.
        PlaceNumberLabel(NumberLabel::Node);
    }
}

void PlaceElements() {
    frmInp* f = board();
    for (Store.LoopI = 1; Store.LoopI <= Store.ElementCount; ++Store.LoopI) {
        const int i = Store.LoopI;
        // Both the label and the line below use these ends, so they are set first for each member.
        set_member_ends(i);
        PlaceNumberLabel(NumberLabel::Member);
        if (f->linElem.isLoaded(i)) place_member_line(f->linElem[i]);
    }
    // ElemEI and ElemEA are copied from the materials again here, so a full redraw also brings the
    // members' stiffness up to date.
    refresh_member_stiffness();
}

void PlaceNewNode() {
    // The records hold MaxNodes nodes; the board takes no more than 100.
    const int limit = std::min(BoardNodeLimit, Store.MaxNodes);
    // The count already includes the new node when this is called. With room for 250 records the
    // limit is 100, so the 101st node is refused and the count goes back to 100.
    if (Store.NodeCount < 1 || Store.NodeCount > limit) {
        Beep();
        Store.MsgAnswer = MsgBox("Maximun Number of Nodes is 100!", 16, "Warning!");
        Store.NodeCount -= 1;
        return;
    }
    const int n = Store.NodeCount;
    // place_dot reads the record, so the coordinates are stored before it runs.
    Store.Nodes[n].Coord[0] = Store.ClickX;
    Store.Nodes[n].Coord[1] = Store.ClickY;
    frmInp* f = board();
    if (!f->shpNode.isLoaded(n)) f->shpNode.Load(n);
    ShapeObject& dot = f->shpNode[n];
    place_dot(dot, n);
    dot.setVisible(true);
    PlaceNumberLabel(NumberLabel::Node);
}

bool ElementLimitReached() {
    // Asked before a member is counted, so a count equal to MaxElements already means full.
    // PlaceNewElement runs after counting and refuses only a count above it.
    if (Store.ElementCount < Store.MaxElements) return false;
    Beep();
    Store.MsgAnswer = MsgBox("부재의 최대 갯수를 초과 했읍니다!", 16, "Warning!");
    return true;
}

void PlaceNewElement() {
    // A member beyond the capacity is refused before anything is drawn.
    if (Store.ElementCount < 1 || Store.ElementCount > Store.MaxElements) {
        Beep();
        Store.MsgAnswer = MsgBox("부재의 최대 갯수를 초과 했읍니다!", 16, "Warning!");
        // Takes back the member already counted; its line and label have not been touched.
        Store.ElementCount -= 1;
        return;
    }
    const int k = Store.ElementCount;
    set_member_ends(k);
    PlaceNumberLabel(NumberLabel::Member);
    Store.Elements[k].ElementType = Store.StructureKind;
    frmInp* f = board();
    if (!f->linElem.isLoaded(k)) f->linElem.Load(k);
    place_member_line(f->linElem[k]);
}

void PlaceNumberLabel(NumberLabel kind) {
    if (kind == NumberLabel::Node) {
        // A new node is always the last one, so its number is NodeCount. The test of RedrawingAll
        // matters because a full redraw can run in the adding mode, where each pass would
        // otherwise label the last node again.
        const bool adding = Store.RedrawingAll == 0 && Store.EditMode == ModeAddNode;
        place_node_label(adding ? Store.NodeCount : Store.LoopJ);
    } else {
        const bool adding = Store.RedrawingAll == 0 && Store.EditMode == ModeAddElement;
        place_member_label(adding ? Store.ElementCount : Store.LoopI);
    }
    apply_label_visibility();
}

// Phase 2 marks the first node of a new member and shows the line to the pointer; phase 1 undoes
// both. NewElementNode1 must still hold the node when phase 1 is shown.
void ShowPendingElement() {
    frmInp* f = board();
    const int n = Store.NewElementNode1;
    const bool dotExists = n >= 1 && n <= Store.NodeCount && f->shpNode.isLoaded(n);
    if (Store.ElementPickPhase == 2) {
        // Without a dot there is no point to start the line from, so nothing is marked.
        if (!dotExists) return;
        ShapeObject& dot = f->shpNode[n];
        dot.setFillColor(Red);
        LineObject* phantom = f->linPickPhantom;
        phantom->setLine(dot.Left() + dot.Width() / 2, dot.Top() + dot.Height() / 2, f->picInput->CurrentX,
                         f->picInput->CurrentY);
        phantom->setVisible(true);
    } else if (Store.ElementPickPhase == 1) {
        // A node with a released rotation goes back to white and not to the template fill, or its
        // hinge would vanish from the board.
        if (dotExists)
            f->shpNode[n].setFillColor(rotation_released_at(n) ? White : f->shpNode.tmpl().FillColor());
        f->linPickPhantom->setVisible(false);
    }
}

void ColourElements() {
    frmInp* f = board();
    // Records that name a member outside the list, or one without a loaded line, are passed over.
    auto color = [f](int member, int32_t rgb) {
        if (member >= 1 && member <= Store.ElementCount && f->linElem.isLoaded(member))
            f->linElem[member].setBorderColor(rgb);
    };
    // The order sets the priority: all lines go back to the template colour first, then
    // temperature, then fabrication errors, so a member with both shows the fabrication colour.
    for (int i = 1; i <= Store.ElementCount; ++i) color(i, f->linElem.tmpl().BorderColor());
    for (int t = 1; t <= Store.TemperatureCount; ++t) color(Store.Temperatures[t].Element, TemperatureColor);
    for (int e = 1; e <= Store.FabricationErrorCount; ++e)
        color(Store.FabricationErrors[e].Element, FabricationColor);
}

void ColourSettledSupports() {
    frmInp* f = board();
    // Colours are derived afresh: a symbol whose settlement went, or which
    // was redrawn into another support's objects, gets its template colours.
    for (int j = 1; j <= 8 * Store.SupportCount; ++j)
        if (f->linSupp.isLoaded(j)) f->linSupp[j].setBorderColor(f->linSupp.tmpl().BorderColor());
    for (int j = 1; j <= 2 * Store.SupportCount; ++j)
        if (f->shpRoll.isLoaded(j)) f->shpRoll[j].setFillColor(f->shpRoll.tmpl().FillColor());
    // Only the first SpringXYLines lines of a spring's block are reset, the same ones that a
    // settlement colours below.
    for (int i = 1; i <= Store.SpringCount; ++i)
        for (int j = SpringLines * (i - 1) + 1; j <= SpringLines * (i - 1) + SpringXYLines; ++j)
            if (f->linSpr.isLoaded(j)) f->linSpr[j].setBorderColor(f->linSpr.tmpl().BorderColor());
    for (Store.LoopK = 1; Store.LoopK <= Store.SettlementCount; ++Store.LoopK) {
        // A settlement names a node and not a support, so every support and spring at that node is
        // coloured.
        const int node = Store.Settlements[Store.LoopK].Node;
        for (int i = 1; i <= Store.SupportCount; ++i) {
            if (Store.Supports[i].Node != node) continue;
            // Support i has the lines from SupportLines * (i - 1) + 1 to SupportLines * i; for
            // support 1 they start at 1.
            for (int j = SupportLines * (i - 1) + 1; j <= SupportLines * i; ++j)
                if (f->linSupp.isLoaded(j)) f->linSupp[j].setBorderColor(SettlementColor);
            for (int j = SupportRollers * (i - 1) + 1; j <= SupportRollers * i; ++j)
                if (f->shpRoll.isLoaded(j)) f->shpRoll[j].setFillColor(SettlementColor);
        }
        for (int i = 1; i <= Store.SpringCount; ++i) {
            if (Store.Springs[i].Node != node) continue;
            for (int j = SpringLines * (i - 1) + 1; j <= SpringLines * (i - 1) + SpringXYLines; ++j)
                if (f->linSpr.isLoaded(j)) f->linSpr[j].setBorderColor(SettlementColor);
        }
    }
}

void frmInp::mnuNodeNumber_Click() {
    NodeNumbersShown = !NodeNumbersShown;
    // The menu names what the next click will do, while the status line tells the present state.
    mnuNodeNumber->setText(NodeNumbersShown ? "절점 번호 감추기 (&N)" : "절점 번호 보기 (&N)");
    SetBoardStatus(2, NodeNumbersShown ? "절점 번호 보임" : "절점 번호 안보임");
    apply_label_visibility();
}

void frmInp::mnuElemNumber_Click() {
    ElementNumbersShown = !ElementNumbersShown;
    mnuElemNumber->setText(ElementNumbersShown ? "부재 번호 감추기 (&E)" : "부재 번호 보기 (&E)");
    SetBoardStatus(2, ElementNumbersShown ? "부재 번호 보임" : "부재 번호 감추기");
    // The labels are hidden or shown but stay loaded and placed, so no redraw is needed.
    apply_label_visibility();
}
