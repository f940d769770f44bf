#include "symbols/symbols.h"

#include "model/ModelStore.h"
#include "model/edit_modes.h"
#include "board/frmInp.h"
#include "platform/msgbox.h"
#include "symbols/object_blocks.h"
#include "symbols/symbol_geometry.h"
#include "platform/board_items.h"

namespace {

bool node_in_use(int n) { return n >= 1 && n <= Store.NodeCount; }

// Does not check the node number; the drawers call it after support_drawable or spring_drawable
// has done so.
SymbolPoint board_anchor(int node) {
    const NodeRecord& n = Store.Nodes[node];
    return BoardAnchor(n.Coord[0], n.Coord[1], Store.BoardOriginX, Store.BoardOriginY,
                       Store.BoardZoom, Store.Current.GridSpacing);
}

bool support_drawable(int k) {
    if (k < 1 || k > Store.SupportCount || !node_in_use(Store.Supports[k].Node)) return false;
    frmInp& b = *InputBoard();
    return BlockLoaded(b.linSupp, SupportLines * (k - 1), SupportLines) &&
           BlockLoaded(b.shpRoll, SupportRollers * (k - 1), SupportRollers);
}

void hide_support(int k) {
    frmInp& b = *InputBoard();
    HideBlock(b.linSupp, SupportLines * (k - 1), SupportLines);
    HideBlock(b.shpRoll, SupportRollers * (k - 1), SupportRollers);
}

// One frame for every kind: place the kind's lines, finish them, then place
// and show the rollers.
void draw_board_support(int kind) {
    const int k = Store.LoopK;
    if (!support_drawable(k)) return;
    const SupportRecord& r = Store.Supports[k];
    const SymbolPoint anchor = board_anchor(r.Node);
    // Hiding removes the symbol from its earlier position, where it would otherwise stay visible.
    if (!OnCanvas(anchor)) {
        hide_support(k);
        return;
    }
    const SupportFigure figure = SupportSymbol(kind, Store.SupportDir[k], anchor, r.Angle);
    frmInp& b = *InputBoard();
    PlaceSupportFigure(b.linSupp, b.shpRoll, k, figure, true);
}

void draw_selected_support() {
    if (!support_drawable(Store.LoopK)) return;
    // Must precede the switch, which reads the kind stored here. It can also open a message box.
    ClassifySupport();
    switch (Store.SupportKind[Store.LoopK]) {
        case 1: DrawRollerSupportX(); break;
        case 2: DrawRollerSupportY(); break;
        case 3: DrawRotationSupport(); break;
        case 4: DrawGuidedSupportY(); break;
        case 5: DrawGuidedSupportX(); break;
        case 6: DrawPinSupport(); break;
        case 7: DrawFixedSupport(); break;
        // Without a restraint there is no figure, so whatever the block showed before is hidden.
        default: hide_support(Store.LoopK); break;
    }
}

void hide_dot(int node) {
    frmInp& b = *InputBoard();
    if (node_in_use(node) && b.shpNode.isLoaded(node)) b.shpNode[node].setVisible(false);
}

bool spring_drawable(int k) {
    if (k < 1 || k > Store.SpringCount || !node_in_use(Store.Springs[k].Node)) return false;
    frmInp& b = *InputBoard();
    return BlockLoaded(b.linSpr, SpringLines * (k - 1), SpringLines) &&
           BlockLoaded(b.shpSpr, SpringCircles * (k - 1), SpringCircles);
}

void hide_spring(int k) {
    frmInp& b = *InputBoard();
    HideBlock(b.linSpr, SpringLines * (k - 1), SpringLines);
    HideBlock(b.shpSpr, SpringCircles * (k - 1), SpringCircles);
}

void show_spring_lines(int base, const SymbolSegment* lines, int count, bool supportColor) {
    frmInp& b = *InputBoard();
    for (int j = 1; j <= count; ++j) {
        LineObject& line = b.linSpr[base + j];
        PlaceLine(line, lines[j - 1]);
        line.setBorderWidth(1);
        if (supportColor) line.setBorderColor(Store.Current.SupportColor);
        line.setVisible(true);
    }
}

void draw_spring(int k) {
    if (!spring_drawable(k)) return;
    frmInp& b = *InputBoard();
    const SpringRecord& r = Store.Springs[k];
    const SymbolPoint anchor = board_anchor(r.Node);
    if (!OnCanvas(anchor)) {
        hide_spring(k);
        return;
    }
    const int lineBase = SpringLines * (k - 1);

    if (r.Stiffness[0] != 0) {
        const auto lines = SpringCoilSymbol(anchor, 0, Store.SpringSideX[k], 1);
        show_spring_lines(lineBase, lines.data(), 11, true);
    }
    if (r.Stiffness[1] != 0) {
        const auto lines = SpringCoilSymbol(anchor, 1, Store.SpringSideY[k], 1);
        show_spring_lines(lineBase + 11, lines.data(), 11, false);
    }
    if (r.Stiffness[2] != 0) {
        const ShapeObject& dot = b.shpNode.tmpl();
        const RotationalSpringFigure figure =
            BoardRotationalSpring(anchor, Store.SpringSideR[k], dot.Width(), dot.Height());
        const int circleBase = SpringCircles * (k - 1);
        for (int i = 1; i <= SpringCircles; ++i) {
            ShapeObject& circle = b.shpSpr[circleBase + i];
            const SymbolBox& box = figure.circles[static_cast<size_t>(i - 1)];
            circle.setHeight(Single(box.height));
            circle.setWidth(Single(box.width));
            circle.setBorderWidth(1);
            circle.setLeft(Single(anchor.x - circle.Width() / 2));
            circle.setTop(Single(anchor.y - circle.Height() / 2));
            circle.setVisible(true);
        }
        show_spring_lines(lineBase + 22, figure.lines.data(), 5, false);
    }
}

}  // namespace

void DrawSupports() {
    ModelStore& s = Store;
    if (s.EditMode == ModeMoveNode) {
        // The new kind may have fewer lines than the old. Going from 8 lines to 4 would leave four
        // old ones visible without this.
        if (support_drawable(s.LoopK)) hide_support(s.LoopK);
        draw_selected_support();
    } else if (s.EditMode == ModeModify && s.SupportState == 1) {
        s.LoopK = s.CurrentSupport;
        if (support_drawable(s.LoopK)) hide_support(s.LoopK);
        draw_selected_support();
    } else if (s.EditMode == ModeAddSupport) {
        // The support being added is the last one.
        s.LoopK = s.SupportCount;
        draw_selected_support();
    } else {
        // The counter is LoopK itself because the drawers read it; it ends at SupportCount + 1.
        for (s.LoopK = 1; s.LoopK <= s.SupportCount; ++s.LoopK) draw_selected_support();
    }
    UpdateNodeDots();
}

// Warns once per support: the flag suppresses repeats on later redraws until a restraint is set,
// which clears it and arms the warning again.
void ClassifySupport() {
    ModelStore& s = Store;
    const int k = s.LoopK;
    if (k < 1 || k > s.SupportCount) return;
    const SupportRecord& r = s.Supports[k];
    const int kind = SupportKindOf(r.Fix[0], r.Fix[1], r.Fix[2]);
    // A kind left from an earlier record would draw a symbol for nothing.
    s.SupportKind[k] = kind;
    if (kind != 0) {
        s.SupportWarned[k] = 0;
        return;
    }
    if (s.SupportWarned[k]) return;
    // Set before the box opens, so drawing again in the meantime does not open a second one.
    s.SupportWarned[k] = 1;
    Beep();
    s.MsgPrompt = "정보가 부족합니다!";
    s.MsgTitle = "Warning!";
    s.MsgButtons = 16;
    s.MsgAnswer = MsgBox(s.MsgPrompt, s.MsgButtons, s.MsgTitle);
}

// Shows every loaded dot first and then hides the exceptions, so a dot returns once its reason to
// be hidden is gone.
void UpdateNodeDots() {
    const ModelStore& s = Store;
    frmInp& b = *InputBoard();
    for (int n = 1; n <= s.NodeCount; ++n)
        if (b.shpNode.isLoaded(n)) b.shpNode[n].setVisible(true);
    for (int k = 1; k <= s.SupportCount; ++k)
        if (s.Supports[k].Fix[2] == 1) hide_dot(s.Supports[k].Node);
    for (int i = 1; i <= s.DiscontinuityCount; ++i) {
        const DiscontinuityRecord& d = s.Discontinuities[i];
        // True for exactly one release that is not the rotation: releases 1, 0, 0 hide the dot,
        // while 0, 0, 1 and 1, 1, 0 keep it.
        if (d.Release[0] + d.Release[1] + d.Release[2] == 1 && d.Release[2] != 1) hide_dot(d.Node);
    }
}

// These drawers pass their kind outright and do not consult the stored one; LoopK selects the
// support.
void DrawRollerSupportX() { draw_board_support(1); }
void DrawRollerSupportY() { draw_board_support(2); }
void DrawRotationSupport() { draw_board_support(3); }
void DrawGuidedSupportY() { draw_board_support(4); }
void DrawGuidedSupportX() { draw_board_support(5); }
void DrawPinSupport() { draw_board_support(6); }
void DrawFixedSupport() { draw_board_support(7); }

void DrawSpring() {
    ModelStore& s = Store;
    // The caller has set LoopK, and just that spring is redrawn.
    if (s.RedrawingAll == 1 || s.EditMode == ModeMoveNode) {
        if (spring_drawable(s.LoopK)) hide_spring(s.LoopK);
        draw_spring(s.LoopK);
    } else if (s.EditMode == ModeModify && s.SpringState == 1) {
        s.LoopK = s.CurrentSpring;
        if (spring_drawable(s.LoopK)) hide_spring(s.LoopK);
        draw_spring(s.LoopK);
    } else if (s.EditMode == ModeAddSupport) {
        s.LoopK = s.SpringCount;
        draw_spring(s.LoopK);
    } else {
        // Leaves LoopK one past the last spring.
        for (s.LoopK = 1; s.LoopK <= s.SpringCount; ++s.LoopK) {
            // Reloading gives hidden copies, so no separate hiding is needed before drawing.
            LoadSpringObjects(s.LoopK);
            draw_spring(s.LoopK);
        }
    }
}

void LoadSpringObjects(int k) {
    if (k < 1) return;
    frmInp& b = *InputBoard();
    for (int j = 1; j <= SpringLines; ++j) b.linSpr.Reload(SpringLines * (k - 1) + j);
    for (int i = 1; i <= SpringCircles; ++i) b.shpSpr.Reload(SpringCircles * (k - 1) + i);
}

void UnloadSpringObjects(int k) {
    if (k < 1) return;
    frmInp& b = *InputBoard();
    for (int j = 1; j <= SpringLines; ++j) b.linSpr.Unload(SpringLines * (k - 1) + j);
    for (int i = 1; i <= SpringCircles; ++i) b.shpSpr.Unload(SpringCircles * (k - 1) + i);
}

void LoadSupportObjects(int k) {
    if (k < 1) return;
    frmInp& b = *InputBoard();
    for (int j = 1; j <= SupportLines; ++j) b.linSupp.Reload(SupportLines * (k - 1) + j);
    for (int j = 1; j <= SupportRollers; ++j) b.shpRoll.Reload(SupportRollers * (k - 1) + j);
}

void UnloadSupportObjects(int k) {
    if (k < 1) return;
    frmInp& b = *InputBoard();
    for (int j = 1; j <= SupportLines; ++j) b.linSupp.Unload(SupportLines * (k - 1) + j);
    for (int j = 1; j <= SupportRollers; ++j) b.shpRoll.Unload(SupportRollers * (k - 1) + j);
}
