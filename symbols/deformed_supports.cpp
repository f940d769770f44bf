/*
 * Draws the support symbols of the deformed-shape windows, one set at the undisplaced nodes and
 * one at the displaced nodes. A first drawing loads the line and roller objects of each support,
 * puts its index in Store.LoopK and calls the drawer for its kind, which reads that index back.
 * Replacing moves the displaced set at a given zoom without loading or showing anything, so it has
 * an effect only on supports whose objects are already loaded.
 */
#include "model/ModelStore.h"
#include "symbols/deformed_anchor.h"
#include "symbols/deformed_symbols.h"
#include "symbols/object_blocks.h"
#include "symbols/symbol_geometry.h"

namespace {

constexpr int kLines = 8, kRollers = 2;

// Selects both the object set and the anchor, so the two cannot get out of step.
enum class Placement { Undisplaced, Displaced };

// Holds references to arrays reached through the window's objects, so it must not outlive them.
struct SupportSet {
    ObjectArray<LineObject>& lines;
    ObjectArray<ShapeObject>& rollers;
};

SupportSet set_of(DeformedSymbolObjects& w, Placement p) {
    if (p == Placement::Undisplaced) return {*w.linSupp, *w.shpRoll};
    return {*w.linSupp1, *w.shpRoll1};
}

// The range test comes first because the record is read by k straight after it. A support on a
// node no longer in use, or with a block not fully loaded, is skipped.
bool support_placeable(int k, const SupportSet& set) {
    if (k < 1 || k > Store.SupportCount || !deformed::node_in_use(Store.Supports[k].Node)) return false;
    return BlockLoaded(set.lines, kLines * (k - 1), kLines) && BlockLoaded(set.rollers, kRollers * (k - 1), kRollers);
}

// The figure of support k's kind at its anchor; show also finishes the
// lines and shows lines and rollers (a first drawing), otherwise only the
// geometry moves.
void place_support(int k, int kind, const SupportSet& set, Placement p, bool show, double zoom = 1) {
    if (!support_placeable(k, set)) return;
    const SupportRecord& r = Store.Supports[k];
    const SymbolPoint anchor =
        p == Placement::Undisplaced ? deformed::undisplaced_anchor(r.Node) : deformed::displaced_anchor(r.Node);
    // A displacement that is not finite would give unusable coordinates, so the symbol stays where
    // it was.
    if (!deformed::finite(anchor)) return;
    SupportFigure figure = SupportSymbol(kind, Store.SupportDir[k], anchor, r.Angle);
    // The figure is built at zoom-1 size and then enlarged about its anchor, so it stays attached
    // to the node. With the anchor at x = 100 and zoom 2, a point at 110 moves to 120.
    for (SymbolSegment& line : figure.lines) line = deformed::scaled_about(line, anchor, zoom);
    for (SymbolPoint& centre : figure.rollerCentres) centre = deformed::scaled_about(centre, anchor, zoom);
    // Scaling the centres only spreads the rollers apart; their size has to be scaled separately.
    figure.rollerDiameter *= zoom;
    PlaceSupportFigure(set.lines, set.rollers, k, figure, show);
}

// Takes the support from Store.LoopK, so the caller must set it and load the objects beforehand.
void draw(DeformedSymbolObjects& w, int kind, Placement p) { place_support(Store.LoopK, kind, set_of(w, p), p, true); }

// Loads the full block even for kinds that need fewer parts, because support_placeable() asks for
// all of it.
void load_support(const SupportSet& set, int k) {
    for (int j = 1; j <= kLines; ++j) LoadFresh(set.lines, kLines * (k - 1) + j);
    for (int j = 1; j <= kRollers; ++j) LoadFresh(set.rollers, kRollers * (k - 1) + j);
}

using Drawer = void (*)(DeformedSymbolObjects&);

// The reference to an array of 7 makes the compiler reject a table of another length.
void draw_all(DeformedSymbolObjects& w, Placement p, const Drawer (&drawers)[7]) {
    const SupportSet set = set_of(w, p);
    for (int k = 1; k <= Store.SupportCount; ++k) {
        load_support(set, k);
        // Must be set before the drawer runs, since the drawer receives no index.
        Store.LoopK = k;
        const int kind = Store.SupportKind[k];
        // Kinds count from 1 and the table from 0. A kind outside 1 to 7 gets its objects loaded
        // but no figure.
        if (kind >= 1 && kind <= 7) drawers[kind - 1](w);
    }
}

}  // namespace

// The number given here must equal the drawer's place in the tables below, counted from 1, or a
// support would get another kind's figure.
void DrawOriginalRollerSupportX(DeformedSymbolObjects& w) { draw(w, 1, Placement::Undisplaced); }
void DrawOriginalRollerSupportY(DeformedSymbolObjects& w) { draw(w, 2, Placement::Undisplaced); }
void DrawOriginalRotationSupport(DeformedSymbolObjects& w) { draw(w, 3, Placement::Undisplaced); }
void DrawOriginalGuidedSupportY(DeformedSymbolObjects& w) { draw(w, 4, Placement::Undisplaced); }
void DrawOriginalGuidedSupportX(DeformedSymbolObjects& w) { draw(w, 5, Placement::Undisplaced); }
void DrawOriginalPinSupport(DeformedSymbolObjects& w) { draw(w, 6, Placement::Undisplaced); }
void DrawOriginalFixedSupport(DeformedSymbolObjects& w) { draw(w, 7, Placement::Undisplaced); }
void DrawDisplacedRollerSupportX(DeformedSymbolObjects& w) { draw(w, 1, Placement::Displaced); }
void DrawDisplacedRollerSupportY(DeformedSymbolObjects& w) { draw(w, 2, Placement::Displaced); }
void DrawDisplacedRotationSupport(DeformedSymbolObjects& w) { draw(w, 3, Placement::Displaced); }
void DrawDisplacedGuidedSupportY(DeformedSymbolObjects& w) { draw(w, 4, Placement::Displaced); }
void DrawDisplacedGuidedSupportX(DeformedSymbolObjects& w) { draw(w, 5, Placement::Displaced); }
void DrawDisplacedPinSupport(DeformedSymbolObjects& w) { draw(w, 6, Placement::Displaced); }
void DrawDisplacedFixedSupport(DeformedSymbolObjects& w) { draw(w, 7, Placement::Displaced); }

void DrawOriginalSupports(DeformedSymbolObjects& w) {
    // The order of the entries is the kind numbering, so reordering them changes which symbol a
    // kind gets.
    static const Drawer drawers[7] = {DrawOriginalRollerSupportX, DrawOriginalRollerSupportY,
                                      DrawOriginalRotationSupport, DrawOriginalGuidedSupportY,
                                      DrawOriginalGuidedSupportX,  DrawOriginalPinSupport,
                                      DrawOriginalFixedSupport};
    draw_all(w, Placement::Undisplaced, drawers);
}

void DrawDisplacedSupports(DeformedSymbolObjects& w) {
    static const Drawer drawers[7] = {DrawDisplacedRollerSupportX, DrawDisplacedRollerSupportY,
                                      DrawDisplacedRotationSupport, DrawDisplacedGuidedSupportY,
                                      DrawDisplacedGuidedSupportX,  DrawDisplacedPinSupport,
                                      DrawDisplacedFixedSupport};
    draw_all(w, Placement::Displaced, drawers);
}

// Passes the kind directly instead of going through the drawers, so Store.LoopK is left alone.
// Only positions and sizes change; line finish and visibility stay as the first drawing left them.
void ReplaceDisplacedSupports(DeformedSymbolObjects& w, double zoom) {
    const SupportSet set = set_of(w, Placement::Displaced);
    for (int k = 1; k <= Store.SupportCount; ++k) {
        const int kind = Store.SupportKind[k];
        if (kind >= 1 && kind <= 7) place_support(k, kind, set, Placement::Displaced, false, zoom);
    }
}
