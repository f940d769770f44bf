// Support and spring symbols in the deflection, mode-shape and influence
// windows, at the undisplaced node and at the node moved by DeflectionRatio
// times its displacement. The figures are the board's; only the anchor, the
// object set and the spring sizes differ. Each drawer acts on the objects of
// one window, handed in as a set.
#pragma once

#include "platform/drawing_objects.h"

struct DeformedSymbolObjects {
    ObjectArray<LineObject>* linSupp = nullptr;
    ObjectArray<ShapeObject>* shpRoll = nullptr;
    ObjectArray<LineObject>* linSupp1 = nullptr;
    ObjectArray<ShapeObject>* shpRoll1 = nullptr;
    ObjectArray<LineObject>* linSpring = nullptr;
    ObjectArray<ShapeObject>* shpSpring = nullptr;
    ObjectArray<LineObject>* linSpring1 = nullptr;
    ObjectArray<ShapeObject>* shpSpring1 = nullptr;
    // The member-line template, whose width sizes the rotational spring of
    // the deflection window, and the node circles that size it in the
    // mode-shape and influence windows.
    const LineObject* linOriginal0 = nullptr;
    const ObjectArray<ShapeObject>* shpOrgNode = nullptr;
};

// Support Store.LoopK, whose 8 lines and 2 rollers the caller has loaded:
// the lines of its kind placed, width 2 and shown, the rollers sized and
// shown. A support whose node is not in the model, or whose anchor is not
// a finite point, stays hidden.
void DrawOriginalRollerSupportX(DeformedSymbolObjects& w);
void DrawOriginalRollerSupportY(DeformedSymbolObjects& w);
void DrawOriginalRotationSupport(DeformedSymbolObjects& w);
void DrawOriginalGuidedSupportY(DeformedSymbolObjects& w);
void DrawOriginalGuidedSupportX(DeformedSymbolObjects& w);
void DrawOriginalPinSupport(DeformedSymbolObjects& w);
void DrawOriginalFixedSupport(DeformedSymbolObjects& w);
void DrawDisplacedRollerSupportX(DeformedSymbolObjects& w);
void DrawDisplacedRollerSupportY(DeformedSymbolObjects& w);
void DrawDisplacedRotationSupport(DeformedSymbolObjects& w);
void DrawDisplacedGuidedSupportY(DeformedSymbolObjects& w);
void DrawDisplacedGuidedSupportX(DeformedSymbolObjects& w);
void DrawDisplacedPinSupport(DeformedSymbolObjects& w);
void DrawDisplacedFixedSupport(DeformedSymbolObjects& w);

// For every support: loads its objects (linSupp/shpRoll or linSupp1/shpRoll1)
// and calls the drawer of its stored kind; a kind outside 1..7 gets none.
void DrawOriginalSupports(DeformedSymbolObjects& w);
void DrawDisplacedSupports(DeformedSymbolObjects& w);

// Every spring's 27 lines and 3 circles loaded, then its X, Y and rotational
// spring drawn where the constant is not 0. The deflection window sizes the
// rotational spring from the member-line width, the others from node circle 1.
void DrawOriginalSprings(DeformedSymbolObjects& w);
void DrawDisplacedSprings(DeformedSymbolObjects& w);
void DrawOriginalSpringsByNodeCircle(DeformedSymbolObjects& w);
void DrawDisplacedSpringsByNodeCircle(DeformedSymbolObjects& w);

// After DeflectionRatio changed: the displaced support and spring symbols
// placed again on the objects they have (deflection-window sizes), the coil
// stretched for the new ratio; nothing is loaded, shown or hidden. In a
// window zoomed by `zoom` in all every fixed size is `zoom` times larger
// about the displaced anchor.
void ReplaceDisplacedSupports(DeformedSymbolObjects& w, double zoom = 1);
void ReplaceDisplacedSprings(DeformedSymbolObjects& w, double zoom = 1);
