// Geometry of the load symbols on the input board, free of any window: the
// joint-load arrows and moment, and the frame every member-load figure shares
// (end order, direction u, normal n, load point, sides). Board pixels, y
// downward. Barbs and offsets are fixed pixels; shafts and stations follow
// the zoom through the lengths passed in.
#pragma once

#include <array>
#include <vector>

#include "symbols/symbol_geometry.h"
#include "platform/board_items.h"

// An arrow: lines from the tip to the tail and to the two barb ends.
struct ArrowFigure {
    SymbolPoint tip, tail, barb1, barb2;
};

// The board mapping of a model point.
struct BoardMapping {
    double originX = 0, originY = 0, zoom = 1, gridSpacing = 1;
    double scale() const { return BoardPixelsPerGrid * zoom / gridSpacing; }
    SymbolPoint at(double x, double y) const {
        return {originX + x * scale(), originY - y * scale()};
    }
};

// Length in pixels of a force or intensity f: one grid step (20 px at zoom 1)
// per unit of f times the unit load length, whatever the grid spacing.
inline double LoadArrowLength(double zoom, double unitLoadLength, double f) {
    return BoardPixelsPerGrid * zoom * unitLoadLength * (f < 0 ? -f : f);
}

// Joint-load arrows at the node point: X horizontal (side 1 right, else
// left), Y vertical (side 1 below, else above).
ArrowFigure JointArrowX(SymbolPoint node, double len, int side, double force);
ArrowFigure JointArrowY(SymbolPoint node, double len, int side, double force);

// The moment circle (size already scaled by the zoom) centred on the node and
// the two barb ends of its head at the circle's leftmost point; the barbs
// stand 5 and 8 times `barbUnit` off, above the head for a positive moment.
struct MomentFigure {
    SymbolBox circle;
    SymbolPoint head, barb1, barb2;
};
MomentFigure MomentSymbol(SymbolPoint centre, double width, double height, double moment,
                          double barbUnit);

// The member seen by a load: ends in the load's order, model length L and
// the board vectors. Invalid for a member of zero length.
struct MemberFrame {
    bool valid = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // ends in model units
    double dx = 0, dy = 0, length = 0;      // end 2 minus end 1
    SymbolPoint end1, end2;                 // board points
    double ux = 0, uy = 0;                  // end 1 toward end 2 on the board
    double nx = 0, ny = 0;                  // up for a horizontal member, left for a vertical
    double scale = 0;                       // pixels per model length
    SymbolPoint along(SymbolPoint from, double px) const { return {from.x + px * ux, from.y + px * uy}; }
    SymbolPoint across(SymbolPoint from, double px) const { return {from.x + px * nx, from.y + px * ny}; }
};

// Global axes (0) keep node 1 as end 1; member axes take the end with the
// smaller X (the lower one when X is equal) first.
MemberFrame LoadMemberFrame(double nodeX1, double nodeY1, double nodeX2, double nodeY2,
                            int coordSystem, const BoardMapping& map);

// +1 for the sides on the normal's side in member axes (1 and 2), else -1.
int NormalSide(int side);

// How far a global-axes arrow at a member end stands inside the end: half a
// dot, or at a single X or Y release the half-width of its slide mark (8 px
// where the arrow crosses the mark's lines, 5 px where it runs along them).
double EndInset(double halfDot, int releaseX, int releaseY, int releaseR, bool verticalArrow);

// Concentrated load across the member (style 1). `insetAt1`, `insetAt2` are
// the end insets (EndInset) used when the load sits at end 1 or end 2.
ArrowFigure ConcentratedAcross(const MemberFrame& m, int coordSystem, int side, double p, double a,
                               double len, double insetAt1, double insetAt2);
// Concentrated load along the member or along X (style 3).
ArrowFigure ConcentratedAlong(const MemberFrame& m, int coordSystem, int side, double p, double a,
                              double len, double insetAt1, double insetAt2);

// Distributed loads (styles 2 and 4): the lines 1..n of the figure in order.
// `unitLength` is 20 x zoom x unit load length (pixels per unit intensity).
// Empty when the loaded length is not positive.
std::vector<SymbolSegment> DistributedFigure(const MemberFrame& m, int style, int coordSystem,
                                             int side, double q1, double q2, double a, double b,
                                             double unitLength);

// Every point of the arrow can go to a canvas (OnCanvas of a point).
bool OnCanvas(const ArrowFigure& f);
