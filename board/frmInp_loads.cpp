/*
 * Turns joint loads and member loads into arrows, load shapes and moment circles on the input
 * board, by placing line and circle objects that were loaded beforehand. Load k owns one fixed
 * block of lines and circle k, so its number alone gives the object indexes. For member loads
 * control runs from DrawElementLoad through dispatch_load, which puts the load number in
 * Store.LoopK, to a style drawer that reads it back. The drawers share the ElementX1 to
 * ElementLength scratch in Store and overwrite it for each load they draw. Loads with bad indexes
 * or unloaded objects are skipped, and figures that fail OnCanvas are hidden.
 */
#include "board/load_symbols.h"

#include <cmath>

#include "model/ModelStore.h"
#include "model/edit_modes.h"
#include "model/member_direction.h"
#include "board/frmInp.h"
#include "board/load_geometry.h"
#include "platform/msgbox.h"
#include "symbols/object_blocks.h"
#include "platform/board_items.h"

namespace {

// Built anew on each call, so a change of origin, zoom or grid spacing is used by the next symbol
// without any refresh step.
BoardMapping board_mapping() {
    return {Store.BoardOriginX, Store.BoardOriginY, Store.BoardZoom, Store.Current.GridSpacing};
}

// Nodes are numbered from 1, so 0 and numbers above NodeCount are turned away before they index
// Store.Nodes.
bool node_in_use(int n) { return n >= 1 && n <= Store.NodeCount; }

SymbolPoint node_point(int n) {
    return board_mapping().at(Store.Nodes[n].Coord[0], Store.Nodes[n].Coord[1]);
}

double arrow_length(double f) {
    return LoadArrowLength(Store.BoardZoom, Store.Current.UnitLoadLength, f);
}

void show_arrow(ObjectArray<LineObject>& lines, int first, const ArrowFigure& f, int width) {
    const SymbolSegment segments[] = {{f.tip, f.tail}, {f.tip, f.barb1}, {f.tip, f.barb2}};
    for (int j = 0; j < 3; ++j) {
        LineObject& line = lines[first + j];
        PlaceLine(line, segments[j]);
        if (width > 0) line.setBorderWidth(width);
        line.setVisible(true);
    }
}

// The range of k is tested before JointLoads[k] is read. The whole block must be loaded, even when
// the load has just one component, because the drawing code then indexes it without further tests.
bool joint_load_drawable(int k) {
    if (k < 1 || k > Store.JointLoadCount || !node_in_use(Store.JointLoads[k].Node)) return false;
    frmInp& b = *InputBoard();
    return BlockLoaded(b.linLoad, JointLoadLines * (k - 1), JointLoadLines) && b.shpMnt.isLoaded(k);
}

// Does not consult JointLoadCount, so the symbol of a number past the end of the list can be
// hidden too.
void hide_joint_load(int k) {
    if (k < 1) return;
    frmInp& b = *InputBoard();
    HideBlock(b.linLoad, JointLoadLines * (k - 1), JointLoadLines);
    HideBlock(b.shpMnt, k - 1, 1);
}

// A figure that no canvas can take stays hidden.
void show_or_hide_arrow(ObjectArray<LineObject>& lines, int first, const ArrowFigure& f, int width) {
    if (OnCanvas(f)) show_arrow(lines, first, f, width);
    else HideBlock(lines, first - 1, 3);
}

void draw_joint_load(int k) {
    if (!joint_load_drawable(k)) return;
    frmInp& b = *InputBoard();
    const JointLoadRecord& r = Store.JointLoads[k];
    const SymbolPoint node = node_point(r.Node);
    const int base = JointLoadLines * (k - 1);

    // A zero component leaves its lines as they were.
    if (r.Load[0] != 0)
        show_or_hide_arrow(b.linLoad, base + 1,
                           JointArrowX(node, arrow_length(r.Load[0]), Store.JointLoadSideX[k], r.Load[0]), 0);
    if (r.Load[1] != 0)
        show_or_hide_arrow(b.linLoad, base + 4,
                           JointArrowY(node, arrow_length(r.Load[1]), Store.JointLoadSideY[k], r.Load[1]), 0);
    if (r.Load[2] != 0) {
        // The circle's size comes from the template times the zoom, not from circle k, so repeated
        // redraws do not scale it again and again.
        const ShapeObject& tmpl = b.shpMnt.tmpl();
        const MomentFigure m = MomentSymbol(node, Store.BoardZoom * tmpl.Width(), Store.BoardZoom * tmpl.Height(),
                                            r.Load[2], Store.Current.UnitLoadLength);
        ShapeObject& circle = b.shpMnt[k];
        // Tested before anything is moved. If one point fails, circle and barbs are hidden
        // together, while the X and Y arrows drawn above stay.
        if (!OnCanvas(m.barb1) || !OnCanvas(m.barb2) || !OnCanvas(m.head)) {
            circle.setVisible(false);
            HideBlock(b.linLoad, base + 6, 2);
            return;
        }
        circle.setHeight(Single(m.circle.height));
        circle.setWidth(Single(m.circle.width));
        circle.setTop(Single(m.circle.top));
        circle.setLeft(Single(m.circle.left));
        PlaceLine(b.linLoad[base + 7], {m.head, m.barb1});
        PlaceLine(b.linLoad[base + 8], {m.head, m.barb2});
        b.linLoad[base + 7].setVisible(true);
        b.linLoad[base + 8].setVisible(true);
        circle.setVisible(true);
    }
}

// The tests follow the chain from load to member to end nodes, each index being checked before it
// is used. The drawers and their helpers rely on this and do not check again.
bool element_load_drawable(int k) {
    const ModelStore& s = Store;
    if (k < 1 || k > s.ElementLoadCount) return false;
    const int e = s.ElementLoads[k].Element;
    if (e < 1 || e > s.ElementCount) return false;
    if (!node_in_use(s.Elements[e].Node[0]) || !node_in_use(s.Elements[e].Node[1])) return false;
    frmInp& b = *InputBoard();
    return BlockLoaded(b.linElemLd, ElementLoadLines * (k - 1), ElementLoadLines) && b.shpElMnt.isLoaded(k);
}

// Hides the full block and the circle whatever the style, so a load that changes from a
// distributed to a moment style leaves no old lines behind.
void hide_element_load(int k) {
    if (k < 1) return;
    frmInp& b = *InputBoard();
    HideBlock(b.linElemLd, ElementLoadLines * (k - 1), ElementLoadLines);
    HideBlock(b.shpElMnt, k - 1, 1);
}

// The member of load k in the load's end order; writes the member scratch
// in model units.
MemberFrame member_of_load(int k) {
    // Indexes are used unchecked, so element_load_drawable(k) must have returned true first.
    ModelStore& s = Store;
    const ElementRecord& e = s.Elements[s.ElementLoads[k].Element];
    const NodeRecord& n1 = s.Nodes[e.Node[0]];
    const NodeRecord& n2 = s.Nodes[e.Node[1]];
    const MemberFrame m = LoadMemberFrame(n1.Coord[0], n1.Coord[1], n2.Coord[0], n2.Coord[1],
                                          s.ElementLoads[k].CoordSystem, board_mapping());
    // Replaces the values dispatch_load stored, which run from Node[0] to Node[1]; these follow
    // the load's end order and may point the other way.
    s.ElementX1 = m.x1, s.ElementY1 = m.y1, s.ElementX2 = m.x2, s.ElementY2 = m.y2;
    s.ElementDX = m.dx, s.ElementDY = m.dy, s.ElementLength = m.length;
    return m;
}

// The node at end 1 or end 2 of the load's member in the load's end order.
int end_node(int k, int end) {
    const ModelStore& s = Store;
    const ElementRecord& e = s.Elements[s.ElementLoads[k].Element];
    const NodeRecord& n1 = s.Nodes[e.Node[0]];
    const NodeRecord& n2 = s.Nodes[e.Node[1]];
    const bool swap = s.ElementLoads[k].CoordSystem == 1 && MemberDrawnReversed(n1, n2);
    // The comparison works as an exclusive or. End 1 without a swap gives Node[0]; end 2 with a
    // swap also gives Node[0], since false != true; the other two cases give Node[1].
    return (end == 1) != swap ? e.Node[0] : e.Node[1];
}

// How far a global-axes arrow at the end with `node` stands inside the end.
double end_inset(int node, double halfDot, bool verticalArrow) {
    // The first discontinuity found at the node decides the inset. A node without one gets half
    // the dot, so the arrow stops at the dot's edge.
    for (int i = 1; i <= Store.DiscontinuityCount; ++i) {
        const DiscontinuityRecord& d = Store.Discontinuities[i];
        if (d.Node == node) return EndInset(halfDot, d.Release[0], d.Release[1], d.Release[2], verticalArrow);
    }
    return halfDot;
}

// Styles 1 and 3: lines 1..3 with the joint-load line width.
void draw_concentrated(bool across) {
    // The load number comes from LoopK, so a caller must set it before calling one of the public
    // symbol drawers.
    const int k = Store.LoopK;
    if (!element_load_drawable(k)) return;
    const MemberFrame m = member_of_load(k);
    if (!m.valid) {
        hide_element_load(k);
        return;
    }
    frmInp& b = *InputBoard();
    const ElementLoadRecord& r = Store.ElementLoads[k];
    const ShapeObject& dot = b.shpNode.tmpl();
    // An across arrow is held off by half the dot's width, an along arrow by half its height.
    const double half = (across ? dot.Width() : dot.Height()) / 2;
    const double inset1 = end_inset(end_node(k, 1), half, across);
    const double inset2 = end_inset(end_node(k, 2), half, across);
    const double len = arrow_length(r.Value[0]);
    const int side = Store.ElementLoadSide[k];
    const ArrowFigure f = across ? ConcentratedAcross(m, r.CoordSystem, side, r.Value[0], r.Value[1], len, inset1, inset2)
                                 : ConcentratedAlong(m, r.CoordSystem, side, r.Value[0], r.Value[1], len, inset1, inset2);
    const int base = ElementLoadLines * (k - 1);
    if (OnCanvas(f)) {
        // The width comes from the joint-load line template, not from the member-load one, and
        // stays on these lines until something sets it again.
        show_arrow(b.linElemLd, base + 1, f, b.linLoad.tmpl().BorderWidth());
        return;
    }
    HideBlock(b.linElemLd, base, 3);
    // Only the along figure tells the user that the number is too large; the across figure is
    // hidden without a message.
    if (!across) {
        Store.MsgAnswer = MsgBox("숫자가 너무 큽니다.", 16, "Varkel");
    }
}

void draw_distributed(int style) {
    const int k = Store.LoopK;
    if (!element_load_drawable(k)) return;
    const MemberFrame m = member_of_load(k);
    frmInp& b = *InputBoard();
    const ElementLoadRecord& r = Store.ElementLoads[k];
    const std::vector<SymbolSegment> lines =
        DistributedFigure(m, style, r.CoordSystem, Store.ElementLoadSide[k], r.Value[0], r.Value[1], r.Value[2],
                          r.Value[3], BoardPixelsPerGrid * Store.BoardZoom * Store.Current.UnitLoadLength);
    const int base = ElementLoadLines * (k - 1);
    // An empty figure, or one with more lines than the block holds, counts as not drawable;
    // without the upper limit the loop below would write into the lines of load k + 1.
    bool drawable = !lines.empty() && static_cast<int>(lines.size()) <= ElementLoadLines;
    // One end off the canvas hides the whole figure, so a partial load shape is not shown.
    for (const SymbolSegment& l : lines) drawable = drawable && OnCanvas(l.from) && OnCanvas(l.to);
    if (!drawable) {
        HideBlock(b.linElemLd, base, ElementLoadLines);
        return;
    }
    for (size_t j = 0; j < lines.size(); ++j) {
        // The vector counts from 0 and the block from 1, hence the + 1. Lines beyond lines.size()
        // are not touched, so a shorter figure depends on DrawElementLoad having hidden or
        // reloaded the block.
        LineObject& line = b.linElemLd[base + 1 + static_cast<int>(j)];
        PlaceLine(line, lines[j]);
        line.setVisible(true);
    }
}

// The range must match the cases in dispatch_load; a new style has to be added in both places.
bool style_known(int style) { return style >= 1 && style <= 5; }

void warn_unknown_style() {
    Store.MsgAnswer = MsgBox("알잘려지지않은 부재중 하중의 종류를 발견 했읍니다.", 16, "Varkel");
}

// Draws load k by its style; `warn` says whether an unknown style is told.
void dispatch_load(int k, bool warn) {
    ModelStore& s = Store;
    // Passes the load number to the drawers, which take no arguments. It overwrites the caller's
    // LoopK, which is why DrawElementLoad copies that value first.
    s.LoopK = k;
    const int e = s.ElementLoads[k].Element;
    // With a bad member or node number the scratch keeps its former values; the drawer called
    // below then rejects the load by the same tests.
    if (e >= 1 && e <= s.ElementCount && node_in_use(s.Elements[e].Node[0]) && node_in_use(s.Elements[e].Node[1])) {
        const NodeRecord& n1 = s.Nodes[s.Elements[e].Node[0]];
        const NodeRecord& n2 = s.Nodes[s.Elements[e].Node[1]];
        s.ElementDX = n2.Coord[0] - n1.Coord[0];
        s.ElementDY = n2.Coord[1] - n1.Coord[1];
        s.ElementLength = std::sqrt(s.ElementDX * s.ElementDX + s.ElementDY * s.ElementDY);
    }
    switch (s.ElementLoads[k].Style) {
        case 1: DrawConcentratedLoadYSymbol(); break;
        case 2: DrawDistributedLoadYSymbol(); break;
        case 3: DrawConcentratedLoadXSymbol(); break;
        case 4: DrawDistributedLoadXSymbol(); break;
        case 5: DrawMomentLoadSymbol(); break;
        default:
            hide_element_load(k);
            if (warn) warn_unknown_style();
            break;
    }
}

// Within one full redraw (one call per load) only the first unknown style
// is told.
bool first_unknown_style(int k) {
    // With styles 1, 7, 3, 9 load 2 gives true and is told, while load 4 finds load 2 before it
    // and stays silent. The style of k itself is left to dispatch_load.
    for (int j = 1; j < k; ++j)
        if (!style_known(Store.ElementLoads[j].Style)) return false;
    return true;
}

}  // namespace

void DrawJointLoads() {
    ModelStore& s = Store;
    if (s.EditMode == ModeMoveNode) {
        // While a node is moved the caller picks the load through LoopK, and one load is drawn per
        // call.
        draw_joint_load(s.LoopK);
    } else if (s.EditMode == ModeModify && s.JointLoadState == 10) {
        // Hidden first because draw_joint_load skips zero components: an arrow whose value became
        // 0 would otherwise stay on the board.
        hide_joint_load(s.CurrentJointLoad);
        s.JointLoadState = 1;
        for (int k = 1; k <= s.JointLoadCount; ++k) draw_joint_load(k);
    } else if (s.EditMode == ModeModify && s.JointLoadState != 11) {
        // Other states redraw just the current load. State 11 is kept out of this branch and ends
        // in the full redraw below, with its value unchanged.
        s.JointLoadState = 1;
        draw_joint_load(s.CurrentJointLoad);
    } else if (s.EditMode == ModeAddJointLoad) {
        // A new joint load is the last record, so the count is also its number.
        draw_joint_load(s.JointLoadCount);
    } else {
        for (int k = 1; k <= s.JointLoadCount; ++k) draw_joint_load(k);
    }
}

void DrawElementLoad() {
    ModelStore& s = Store;
    const int k = s.LoopK;
    // In-place redraw handles the single load in LoopK with the objects it already has, without
    // reloading them.
    const bool inPlace = s.LoadRedrawInPlace == 1 && (s.EditMode == ModeMoveNode || s.EditMode == ModeModify);
    if (s.RedrawingAll == 1 || inPlace) {
        if (k < 1 || k > s.ElementLoadCount) return;
        hide_element_load(k);
        // An in-place redraw warns about an unknown style each time; a full redraw, which comes
        // here once per load, warns for the first one only.
        dispatch_load(k, s.RedrawingAll != 1 || first_unknown_style(k));
    } else if (s.EditMode == ModeModify && (s.ElementInfoAction == 0 || s.ElementInfoAction == 2)) {
        if (k < 1 || k > s.ElementLoadCount) return;
        // Action 0 reloads the load's objects, while action 2 keeps them and just hides the old
        // figure.
        if (s.ElementInfoAction == 0) LoadElementLoadObjects(k);
        else hide_element_load(k);
        dispatch_load(k, true);
    } else {
        // This path loops over the loads itself, so a local flag is enough to keep the warning to
        // one per call.
        bool told = false;
        for (int j = 1; j <= s.ElementLoadCount; ++j) {
            LoadElementLoadObjects(j);
            dispatch_load(j, !told);
            told = told || !style_known(s.ElementLoads[j].Style);
        }
    }
}

// Styles 1 and 2 are the Y symbols, 3 and 4 the X symbols. The distributed pair passes its own
// style number on to DistributedFigure.
void DrawConcentratedLoadYSymbol() { draw_concentrated(true); }
void DrawConcentratedLoadXSymbol() { draw_concentrated(false); }
void DrawDistributedLoadYSymbol() { draw_distributed(2); }
void DrawDistributedLoadXSymbol() { draw_distributed(4); }

void DrawMomentLoadSymbol() {
    ModelStore& s = Store;
    const int k = s.LoopK;
    if (!element_load_drawable(k)) return;
    frmInp& b = *InputBoard();
    // Moments are stored in member axes: end 1 is the left (or lower) end.
    const int n1 = end_node(k, 1), n2 = end_node(k, 2);
    // The position is taken from the two node dots on the board, so both must be loaded; a missing
    // dot leaves the symbol as it was.
    if (!b.shpNode.isLoaded(n1) || !b.shpNode.isLoaded(n2)) return;
    const ShapeObject& d1 = b.shpNode[n1];
    const ShapeObject& d2 = b.shpNode[n2];
    // Here the scratch holds board units measured between dot centres, unlike the model units that
    // member_of_load writes.
    s.ElementX1 = d1.Left() + d1.Width() / 2, s.ElementY1 = d1.Top() + d1.Height() / 2;
    s.ElementX2 = d2.Left() + d2.Width() / 2, s.ElementY2 = d2.Top() + d2.Height() / 2;
    s.ElementDX = s.ElementX2 - s.ElementX1, s.ElementDY = s.ElementY2 - s.ElementY1;
    s.ElementLength = std::sqrt(s.ElementDX * s.ElementDX + s.ElementDY * s.ElementDY);
    // Written as a negation so that a NaN length is caught along with 0, before the division
    // below.
    if (!(s.ElementLength > 0)) {
        hide_element_load(k);
        return;
    }
    const ElementLoadRecord& r = s.ElementLoads[k];
    // Turns the distance from end 1 into a fraction of the member. If pixels per grid times zoom
    // over spacing is 20, a distance of 3 is 60 board units, or 0.3 of a member 200 long, and the
    // centre lies at X1 + 0.3 * DX.
    const double along = r.Value[1] * BoardPixelsPerGrid * s.BoardZoom / s.Current.GridSpacing / s.ElementLength;
    const SymbolPoint centre{s.ElementX1 + along * s.ElementDX, s.ElementY1 + along * s.ElementDY};
    const ShapeObject& tmpl = b.shpElMnt.tmpl();
    const MomentFigure f = MomentSymbol(centre, s.BoardZoom * tmpl.Width(), s.BoardZoom * tmpl.Height(), r.Value[0], 1);
    const int base = ElementLoadLines * (k - 1);
    if (!OnCanvas(f.head) || !OnCanvas(f.barb1) || !OnCanvas(f.barb2) || !OnCanvas(centre)) {
        hide_element_load(k);
        return;
    }
    ShapeObject& circle = b.shpElMnt[k];
    circle.setHeight(Single(f.circle.height));
    circle.setWidth(Single(f.circle.width));
    circle.setTop(Single(f.circle.top));
    circle.setLeft(Single(f.circle.left));
    // Set again on each draw because a concentrated load uses the same first lines and gives them
    // the joint-load width.
    const int width = b.linElemLd.tmpl().BorderWidth();
    const SymbolSegment barbs[] = {{f.head, f.barb1}, {f.head, f.barb2}};
    for (int j = 0; j < 2; ++j) {
        LineObject& line = b.linElemLd[base + 1 + j];
        PlaceLine(line, barbs[j]);
        line.setBorderWidth(width);
        line.setVisible(true);
    }
    circle.setBorderWidth(b.shpMnt.tmpl().BorderWidth());
    circle.setVisible(true);
}

// Must run before load k can be drawn, since joint_load_drawable refuses a block with missing
// objects. Load 2 takes lines JointLoadLines + 1 to 2 * JointLoadLines.
void LoadJointLoadObjects(int k) {
    if (k < 1) return;
    frmInp& b = *InputBoard();
    for (int j = 1; j <= JointLoadLines; ++j) b.linLoad.Reload(JointLoadLines * (k - 1) + j);
    b.shpMnt.Reload(k);
}

void UnloadJointLoadObjects(int k) {
    if (k < 1) return;
    frmInp& b = *InputBoard();
    for (int j = 1; j <= JointLoadLines; ++j) b.linLoad.Unload(JointLoadLines * (k - 1) + j);
    b.shpMnt.Unload(k);
}

void LoadElementLoadObjects(int k) {
    if (k < 1) return;
    frmInp& b = *InputBoard();
    for (int j = 1; j <= ElementLoadLines; ++j) b.linElemLd.Reload(ElementLoadLines * (k - 1) + j);
    b.shpElMnt.Reload(k);
}

// Frees the objects of number k only; the load record and the objects of higher numbers keep their
// places.
void UnloadElementLoadObjects(int k) {
    if (k < 1) return;
    frmInp& b = *InputBoard();
    for (int j = 1; j <= ElementLoadLines; ++j) b.linElemLd.Unload(ElementLoadLines * (k - 1) + j);
    b.shpElMnt.Unload(k);
}
