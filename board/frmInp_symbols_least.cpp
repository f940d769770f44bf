// Stand-in for the support and spring symbols until they are built: the
// drawers choose the items as the edit mode says, keep the object blocks and
// the node dots right, and draw a plain figure (a triangle with a ground line,
// rollers under it for the kinds that slide; one stroke per spring).
#include <cmath>

#include "app/ModelStore.h"
#include "board/frmInp.h"
#include "platform/msgbox.h"
#include "symbols/symbols.h"

namespace {

frmInp* board() { return InputBoard(); }

// Tests the combinations with more restraints first, since a support fixed in x and y also passes
// the test for y alone. Kind 7 is fully fixed, and 0 has no restraint.
int support_kind(const SupportRecord& s) {
    const bool x = s.Fix[0] == 1, y = s.Fix[1] == 1, r = s.Fix[2] == 1;
    if (x && y && r) return 7;
    if (x && y) return 6;
    if (x && r) return 5;
    if (y && r) return 4;
    if (r) return 3;
    if (y) return 2;
    if (x) return 1;
    return 0;
}

// A point of a figure drawn below the node (u across, v away from the node),
// turned to the side 0 below, 1 above, 2 left, 3 right.
QPointF on_side(double x, double y, int side, double u, double v) {
    // With the node at (100, 100), zoom 1, u = 8 and v = 12, side 0 gives (108, 112), side 1 gives
    // (108, 88) and side 2 gives (88, 108).
    const double z = Store.BoardZoom;
    switch (side) {
        case 1: return {x + u * z, y - v * z};
        case 2: return {x - v * z, y + u * z};
        case 3: return {x + v * z, y + u * z};
        default: return {x + u * z, y + v * z};
    }
}

void draw_support(int k, bool& warned) {
    frmInp* f = board();
    if (k < 1 || k > Store.SupportCount || !f->linSupp.isLoaded(8 * k) || !f->shpRoll.isLoaded(2 * k)) return;
    // The whole block is hidden first, because the kind may have changed and the figure below uses
    // just four lines and sometimes no rollers.
    for (int j = 8 * (k - 1) + 1; j <= 8 * k; ++j) f->linSupp[j].setVisible(false);
    for (int j = 2 * k - 1; j <= 2 * k; ++j) f->shpRoll[j].setVisible(false);

    const SupportRecord& s = Store.Supports[k];
    const int kind = support_kind(s);
    Store.SupportKind[k] = kind;
    if (kind == 0) {
        // One warning per drawing pass, however many supports lack a restraint.
        if (!warned) {
            Beep();
            Store.MsgAnswer = MsgBox("정보가 부족합니다!", 16, "Warning!");
            warned = true;
        }
        return;
    }
    const double x = ModelToBoardX(Store.Nodes[s.Node].Coord[0]);
    const double y = ModelToBoardY(Store.Nodes[s.Node].Coord[1]);
    const int side = Store.SupportDir[k];
    // These kinds have exactly one of x and y fixed, so the support can slide.
    const bool rolls = kind == 1 || kind == 2 || kind == 4 || kind == 5;
    // The ground line moves from 12 to 20 to leave room for the rollers, which sit at 15 with a
    // diameter of 6 and so reach from 12 to 18.
    const double ground = rolls ? 20 : 12;
    const QPointF a = on_side(x, y, side, 0, 0), b = on_side(x, y, side, -8, 12), c = on_side(x, y, side, 8, 12);
    const QPointF g1 = on_side(x, y, side, -12, ground), g2 = on_side(x, y, side, 12, ground);
    const QPointF ends[4][2] = {{a, b}, {b, c}, {c, a}, {g1, g2}};
    for (int j = 0; j < 4; ++j) {
        LineObject& line = f->linSupp[8 * (k - 1) + 1 + j];
        line.setLine(ends[j][0].x(), ends[j][0].y(), ends[j][1].x(), ends[j][1].y());
        line.setVisible(true);
    }
    if (!rolls) return;
    const double d = 6 * Store.BoardZoom;
    for (int j = 0; j < 2; ++j) {
        const QPointF centre = on_side(x, y, side, j == 0 ? -5 : 5, 15);
        ShapeObject& roller = f->shpRoll[2 * k - 1 + j];
        roller.move(centre.x() - d / 2, centre.y() - d / 2, d, d);
        roller.setVisible(true);
    }
}

void show_node_dots() {
    frmInp* f = board();
    // Dots are all shown first and then hidden where a symbol takes their place, so a dot comes
    // back when its support or discontinuity has gone.
    for (int n = 1; n <= Store.NodeCount; ++n)
        if (f->shpNode.isLoaded(n)) f->shpNode[n].setVisible(true);
    for (int s = 1; s <= Store.SupportCount; ++s) {
        const int n = Store.Supports[s].Node;
        if (Store.Supports[s].Fix[2] == 1 && f->shpNode.isLoaded(n)) f->shpNode[n].setVisible(false);
    }
    for (int d = 1; d <= Store.DiscontinuityCount; ++d) {
        const DiscontinuityRecord& r = Store.Discontinuities[d];
        // True when exactly one direction is released and it is not the rotation: releases 1, 0, 0
        // hide the dot, while 0, 0, 1 and 1, 1, 0 leave it visible.
        const bool single = r.Release[0] + r.Release[1] + r.Release[2] == 1 && r.Release[2] != 1;
        if (single && f->shpNode.isLoaded(r.Node)) f->shpNode[r.Node].setVisible(false);
    }
}

void stroke(LineObject& line, double x1, double y1, double x2, double y2) {
    line.setLine(x1, y1, x2, y2);
    line.setBorderColor(Store.Current.SupportColor);
    line.setVisible(true);
}

void draw_spring(int k) {
    frmInp* f = board();
    if (k < 1 || k > Store.SpringCount || !f->linSpr.isLoaded(27 * k) || !f->shpSpr.isLoaded(3 * k)) return;
    const int base = 27 * (k - 1);
    // Hidden before drawing, so a stiffness that has become 0 leaves no stroke behind.
    for (int j = base + 1; j <= base + 27; ++j) f->linSpr[j].setVisible(false);
    for (int j = 3 * k - 2; j <= 3 * k; ++j) f->shpSpr[j].setVisible(false);

    const SpringRecord& s = Store.Springs[k];
    const double x = ModelToBoardX(Store.Nodes[s.Node].Coord[0]);
    const double y = ModelToBoardY(Store.Nodes[s.Node].Coord[1]);
    const double L = 30 * Store.BoardZoom, bar = 6 * Store.BoardZoom;
    if (s.Stiffness[0] != 0) {
        // Side 1 points to the right for x and, as board y grows downwards, down for y.
        const double end = Store.SpringSideX[k] == 1 ? x + L : x - L;
        stroke(f->linSpr[base + 1], x, y, end, y);
        stroke(f->linSpr[base + 2], end, y - bar, end, y + bar);
    }
    if (s.Stiffness[1] != 0) {
        const double end = Store.SpringSideY[k] == 1 ? y + L : y - L;
        stroke(f->linSpr[base + 12], x, y, x, end);
        stroke(f->linSpr[base + 13], x - bar, end, x + bar, end);
    }
    if (s.Stiffness[2] != 0) {
        const double r = 10 * Store.BoardZoom;
        ShapeObject& circle = f->shpSpr[3 * k - 2];
        circle.move(x - r, y - r, 2 * r, 2 * r);
        circle.setVisible(true);
        stroke(f->linSpr[base + 23], x, y - r, x, y - r - bar);
    }
}

template <typename T>
void load_block(ObjectArray<T>& objects, int perItem, int k) {
    // Objects already loaded are skipped, so loading a block again is harmless. Eight per item and
    // k = 3 cover 17 to 24.
    for (int j = perItem * (k - 1) + 1; j <= perItem * k; ++j)
        if (!objects.isLoaded(j)) objects.Load(j);
}

template <typename T>
void unload_block(ObjectArray<T>& objects, int perItem, int k) {
    for (int j = perItem * (k - 1) + 1; j <= perItem * k; ++j) objects.Unload(j);
}

}  // namespace

void DrawSupports() {
    // Shared by the whole pass, so draw_support warns once at most.
    bool warned = false;
    // Mode 100 draws the support the caller has put in LoopK, and mode 3 the last in the list. The
    // final branch uses LoopK as its own counter, so its earlier value is lost.
    if (Store.EditMode == 100) draw_support(Store.LoopK, warned);
    else if (Store.EditMode == 200 && Store.SupportState == 1) draw_support(Store.CurrentSupport, warned);
    else if (Store.EditMode == 3) draw_support(Store.SupportCount, warned);
    else
        for (Store.LoopK = 1; Store.LoopK <= Store.SupportCount; ++Store.LoopK) draw_support(Store.LoopK, warned);
    // Runs after the drawing in each mode and covers the whole model, not just the support drawn.
    show_node_dots();
}

void DrawSpring() {
    // While everything is being redrawn the caller steps LoopK itself, so one call draws one
    // spring.
    if (Store.RedrawingAll == 1 || Store.EditMode == 100) {
        draw_spring(Store.LoopK);
    } else if (Store.EditMode == 200 && Store.SpringState == 1) {
        draw_spring(Store.CurrentSpring);
    } else if (Store.EditMode == 3) {
        draw_spring(Store.SpringCount);
    } else {
        for (Store.LoopK = 1; Store.LoopK <= Store.SpringCount; ++Store.LoopK) {
            // Loaded first, because draw_spring returns without drawing when the block is missing.
            LoadSpringObjects(Store.LoopK);
            draw_spring(Store.LoopK);
        }
    }
}

void LoadSpringObjects(int k) {
    load_block(board()->linSpr, 27, k);
    load_block(board()->shpSpr, 3, k);
}

void UnloadSpringObjects(int k) {
    unload_block(board()->linSpr, 27, k);
    unload_block(board()->shpSpr, 3, k);
}

void LoadSupportObjects(int k) {
    load_block(board()->linSupp, 8, k);
    load_block(board()->shpRoll, 2, k);
}

void UnloadSupportObjects(int k) {
    unload_block(board()->linSupp, 8, k);
    unload_block(board()->shpRoll, 2, k);
}
