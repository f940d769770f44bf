// Geometry of the support and spring symbols, free of any window: anchors,
// the seven support figures and the three spring figures in canvas pixels
// (x to the right, y downward). Every offset is a fixed pixel count; only the
// anchor follows a zoom, a view scale or a deflection.
#pragma once

#include <array>

struct SymbolPoint {
    double x = 0;
    double y = 0;
};

struct SymbolSegment {
    SymbolPoint from;
    SymbolPoint to;
};

// A box as a shape object takes it: Left, Top, Width, Height.
struct SymbolBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// A point a canvas can take: finite and within a bound far beyond any board
// (a file can hold coordinates and loads no board shows).
bool OnCanvas(SymbolPoint p);

// Support kinds: 1 X, 2 Y, 3 rotation, 4 Y and rotation, 5 X and rotation,
// 6 X and Y, 7 all three. A restraint counts only where its flag is 1;
// 0 means nothing is restrained.
int SupportKindOf(int fixX, int fixY, int fixRotation);

// The side a kind is drawn on. Kinds 1 and 2 decide every value (1: right
// only for 3; 2: below only for 0); the others fall back, for a value outside
// 0..3, on the side the support dialog preselects (left for 5, else below).
int SupportSideFor(int kind, int side);

// Anchors of the three placements.
SymbolPoint BoardAnchor(double x, double y, double originX, double originY, double zoom,
                        double gridSpacing);
SymbolPoint ViewAnchor(double x, double y, double scale, double originX, double originY);
SymbolPoint DisplacedAnchor(SymbolPoint undisplaced, double ratio, double dispX, double dispY);

// Turns p about centre; angle in degrees, pi taken as 3.141592. A positive
// angle turns clockwise on the screen (y grows downward).
SymbolPoint TurnAbout(SymbolPoint p, SymbolPoint centre, double angleDegrees);

struct SupportFigure {
    int lineCount = 0;  // lines 1..lineCount of the support's 8
    std::array<SymbolSegment, 8> lines{};
    int rollerCount = 0;  // 0 or 2
    std::array<SymbolPoint, 2> rollerCentres{};
    double rollerDiameter = 0;
};

// The figure of a kind 1..7 at the anchor on a side, turned by the support's
// angle. A kind outside 1..7 gives an empty figure.
SupportFigure SupportSymbol(int kind, int side, SymbolPoint anchor, double angleDegrees);

// A roller circle of the figure as placed: the height is the diameter, the
// width the height, centred on the roller centre.
SymbolBox RollerBox(const SupportFigure& figure, int roller);

// Spring sides: X 0 left, 1 right; Y 0 above, 1 below; rotation 0 above,
// 1 below, 2 left, 3 right. A value out of range is drawn where the support
// dialog shows it first: X left, Y below, rotation right.
int SpringSideX(int side);
int SpringSideY(int side);
int SpringSideR(int side);

// The 11 lines of an X (axis 0) or Y (axis 1) spring. The coil factor f
// scales the five axial steps of the coil; the lead-out, the wall and the
// hatches move by 21 (1 - f) toward the anchor, so that with the anchor
// displaced by m toward the far end and f = (21 - m) / 21 the far end stays.
// On the board f is 1.
std::array<SymbolSegment, 11> SpringCoilSymbol(SymbolPoint anchor, int axis, int side,
                                               double coilFactor);

struct RotationalSpringFigure {
    std::array<SymbolBox, 3> circles{};  // inner to outer
    std::array<SymbolSegment, 5> lines{};
};

// Three circles of the given sizes centred on the anchor, and the tangent
// of length stem from the outer circle to a bar with three hatches.
RotationalSpringFigure RotationalSpringSymbol(SymbolPoint anchor, int side,
                                              const std::array<double, 3>& widths,
                                              const std::array<double, 3>& heights,
                                              double stem);

// The board's sizes: circle i is node-dot size + 4i, the stem dot height + 10.
RotationalSpringFigure BoardRotationalSpring(SymbolPoint anchor, int side, double dotWidth,
                                             double dotHeight);
