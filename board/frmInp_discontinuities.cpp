/*
 * Draws, hides, loads and unloads the board marks of the discontinuity records.
 * DrawDiscontinuities chooses from the mode and flags in Store which records to draw and hands
 * them to draw_mark, which leaves a record alone unless its node dot, label, lines and circles are
 * loaded. LoadDiscontinuityObjects must therefore run before a new record can appear. Record d
 * uses label d and the lines and circles numbered from DiscontinuityObjects * (d - 1) + 1, so
 * record 1 starts at 1.
 */
#include "board/load_symbols.h"

#include "model/ModelStore.h"
#include "model/edit_modes.h"
#include "board/frmInp.h"
#include "board/load_geometry.h"
#include "symbols/object_blocks.h"
#include "symbols/symbols.h"
#include "platform/board_items.h"

namespace {

constexpr int32_t kWhite = 0xFFFFFF;

// Any flag other than 1, such as 2 or -1, counts as not released.
bool released(int flag) { return flag == 1; }

// The checks run from left to right: d is tested before it indexes a record, and n before the dot
// array is asked about it.
bool discontinuity_drawable(int d) {
    const ModelStore& s = Store;
    if (d < 1 || d > s.DiscontinuityCount) return false;
    const int n = s.Discontinuities[d].Node;
    frmInp& b = *InputBoard();
    return n >= 1 && n <= s.NodeCount && b.shpNode.isLoaded(n) && b.lblFDisc.isLoaded(d) &&
           BlockLoaded(b.linDisc, DiscontinuityObjects * (d - 1), DiscontinuityObjects) &&
           BlockLoaded(b.shpDisc, DiscontinuityObjects * (d - 1), DiscontinuityObjects);
}

void hide_mark(int d) {
    if (d < 1) return;
    frmInp& b = *InputBoard();
    HideBlock(b.lblFDisc, d - 1, 1);
    HideBlock(b.linDisc, DiscontinuityObjects * (d - 1), DiscontinuityObjects);
    HideBlock(b.shpDisc, DiscontinuityObjects * (d - 1), DiscontinuityObjects);
}

void show_label(int d, const QString& caption) {
    frmInp& b = *InputBoard();
    const ShapeObject& dot = b.shpNode[Store.Discontinuities[d].Node];
    LabelObject& label = b.lblFDisc[d];
    label.setCaption(caption);
    // The label's lower right corner meets the dot's upper left corner: a dot at left 100, top 50
    // puts a 20 by 12 label at left 80, top 38.
    label.setTop(dot.Top() - label.Height());
    label.setLeft(dot.Left() - label.Width());
    label.setVisible(true);
}

// Two slide lines and two rollers between them; `turned` turns the mark a
// quarter for a release in Y.
void show_slide(int d, bool turned) {
    frmInp& b = *InputBoard();
    const int n = Store.Discontinuities[d].Node;
    const SymbolPoint p = BoardMapping{Store.BoardOriginX, Store.BoardOriginY, Store.BoardZoom,
                                       Store.Current.GridSpacing}
                              .at(Store.Nodes[n].Coord[0], Store.Nodes[n].Coord[1]);
    // Offsets of the X mark; the Y mark exchanges x and y.
    auto at = [&](double dx, double dy) {
        // Turned, the first line's ends (-8, -4) and (8, -4) become (-4, -8) and (-4, 8), so a
        // level line turns upright.
        return turned ? SymbolPoint{p.x + dy, p.y + dx} : SymbolPoint{p.x + dx, p.y + dy};
    };
    const SymbolSegment lines[] = {{at(-8, -4), at(8, -4)}, {at(-8, 4), at(8, 4)}};
    // Upper left corners of circles 6 px wide: they span x -7 to -1 and 1 to 7, and y -3 to 3,
    // between the lines at -4 and 4.
    const SymbolPoint corners[] = {at(-7, -3), at(1, -3)};
    for (int j = 1; j <= 2; ++j) {
        LineObject& line = b.linDisc[DiscontinuityObjects * (d - 1) + j];
        PlaceLine(line, lines[j - 1]);
        line.setBorderWidth(2);
        line.setVisible(true);
        ShapeObject& circle = b.shpDisc[DiscontinuityObjects * (d - 1) + j];
        circle.setWidth(6);
        circle.setHeight(6);
        circle.setLeft(Single(corners[j - 1].x));
        circle.setTop(Single(corners[j - 1].y));
        circle.setVisible(true);
    }
    // The slide mark takes the place of the dot; the labelled marks leave it visible.
    b.shpNode[n].setVisible(false);
}

// The mark of record d by its releases: a label for two or more released
// directions or one with the rotation, a slide mark for X or Y alone, and a
// white dot wherever the rotation is released.
void draw_mark(int d) {
    if (!discontinuity_drawable(d)) return;
    const DiscontinuityRecord& r = Store.Discontinuities[d];
    const bool x = released(r.Release[0]), y = released(r.Release[1]), rot = released(r.Release[2]);
    // X with Y is tested first, so releases 1, 1, 1 give the label "X , Y" and a white dot.
    // Releases 0, 0, 1 match no branch and give the white dot alone.
    if (x && y) show_label(d, "X , Y");
    else if (x && rot) show_label(d, "X");
    else if (y && rot) show_label(d, "Y");
    else if (x) show_slide(d, false);
    else if (y) show_slide(d, true);
    if (rot) InputBoard()->shpNode[r.Node].setFillColor(kWhite);
}

// Before a changed record is drawn again: dots back to their fill and the
// board's visibility, hinges white, the record's old mark gone.
void prepare_changed(int d) {
    const ModelStore& s = Store;
    frmInp& b = *InputBoard();
    UpdateNodeDots();
    for (int n = 1; n <= s.NodeCount; ++n)
        if (b.shpNode.isLoaded(n)) b.shpNode[n].setFillColor(b.shpNode.tmpl().FillColor());
    // draw_mark shows what the new releases need and hides no earlier mark, so a slide mark would
    // stay beside a new label.
    hide_mark(d);
    // This covers all records, not just d, because the loop above took the white from the dots of
    // the others too.
    for (int i = 1; i <= s.DiscontinuityCount; ++i) {
        const int n = s.Discontinuities[i].Node;
        if (released(s.Discontinuities[i].Release[2]) && n >= 1 && n <= s.NodeCount && b.shpNode.isLoaded(n))
            b.shpNode[n].setFillColor(kWhite);
    }
}

}  // namespace

void DrawDiscontinuities() {
    ModelStore& s = Store;
    if (s.DiscontinuityCount == 0) return;
    if (s.EditMode == ModeMoveNode) {
        // LoopK is the input here: the node move sets it to the record at the moved node before
        // calling.
        draw_mark(s.LoopK);
    } else if (s.RedrawingAll == 1 || (s.DeletingNode == 1 && s.EditMode == ModeRemoveNode)) {
        for (int d = 1; d <= s.DiscontinuityCount; ++d) draw_mark(d);
    } else if (s.DiscontinuityState == 1 && s.NodeHasDiscontinuity == 1 && s.EditMode == ModeModify) {
        // The number is checked before prepare_changed, so a bad one leaves the board as it is.
        if (s.LoopK < 1 || s.LoopK > s.DiscontinuityCount) return;
        prepare_changed(s.LoopK);
        draw_mark(s.LoopK);
    } else {
        frmInp& b = *InputBoard();
        // The colour is set on the templates before the loop reloads the objects; draw_mark itself
        // gives lines and circles no colour.
        b.linDisc.tmpl().setBorderColor(s.Current.DiscontinuityColor);
        b.shpDisc.tmpl().setFillColor(s.Current.DiscontinuityColor);
        for (int d = 1; d <= s.DiscontinuityCount; ++d) {
            LoadDiscontinuityObjects(d);
            draw_mark(d);
        }
    }
}

void DrawLastDiscontinuity() {
    const int d = Store.DiscontinuityCount;
    if (d < 1) return;
    // The objects come first, since draw_mark would skip a record whose objects are not loaded.
    LoadDiscontinuityObjects(d);
    draw_mark(d);
}

void LoadDiscontinuityObjects(int d) {
    if (d < 1) return;
    frmInp& b = *InputBoard();
    b.lblFDisc.Reload(d);
    for (int j = 1; j <= 2; ++j) {
        // These numbers must agree with those in show_slide and UnloadDiscontinuityObjects.
        b.linDisc.Reload(DiscontinuityObjects * (d - 1) + j);
        b.shpDisc.Reload(DiscontinuityObjects * (d - 1) + j);
    }
}

void UnloadDiscontinuityObjects(int d) {
    if (d < 1) return;
    frmInp& b = *InputBoard();
    b.lblFDisc.Unload(d);
    for (int j = 1; j <= 2; ++j) {
        b.linDisc.Unload(DiscontinuityObjects * (d - 1) + j);
        b.shpDisc.Unload(DiscontinuityObjects * (d - 1) + j);
    }
}
