#include "symbols/symbol_geometry.h"
#include "platform/board_items.h"

#include <cmath>

namespace {

// Cut short after six decimals: a turn of 180 degrees misses by about 0.00000065 radian, far below
// a pixel at offsets of some 30 pixels.
constexpr double kPi = 3.141592;

// A pixel offset with dy growing downward, so a negative dy lies above the anchor.
struct Offset {
    double dx = 0;
    double dy = 0;
};

// Points P1..P12 of one side as offsets from the anchor.
using PointSet = std::array<Offset, 12>;
using LinePairs = std::array<std::array<int, 2>, 8>;

// Offsets per side, indexed 0 below, 1 above, 2 left, 3 right.
constexpr std::array<PointSet, 4> kRotationPoints{{
    {{{-10, 0}, {-10, 10}, {10, 10}, {10, 0}}},
    {{{-10, 0}, {-10, -10}, {10, -10}, {10, 0}}},
    {{{0, -10}, {-10, -10}, {-10, 10}, {0, 10}}},
    {{{0, -10}, {10, -10}, {10, 10}, {0, 10}}},
}};

// P1 to P4 are the box, P5-P6 the ground line, then three hatches as start and end pairs. The
// ground stays horizontal on every side because this kind holds Y and leaves X free; 7 pixels
// between box and ground are left for the rollers.
constexpr std::array<PointSet, 4> kGuidedYPoints{{
    {{{-10, 0}, {-10, 10}, {10, 10}, {10, 0}, {-13, 17}, {13, 17}, {-10, 17}, {-15, 27}, {0, 17},
      {-5, 27}, {10, 17}, {5, 27}}},
    {{{-10, 0}, {-10, -10}, {10, -10}, {10, 0}, {-13, -17}, {13, -17}, {-10, -17}, {-5, -27},
      {0, -17}, {5, -27}, {10, -17}, {15, -27}}},
    {{{0, -10}, {-20, -10}, {-20, 10}, {0, 10}, {-23, 17}, {3, 17}, {-20, 17}, {-25, 27},
      {-10, 17}, {-15, 27}, {0, 17}, {-5, 27}}},
    {{{0, -10}, {20, -10}, {20, 10}, {0, 10}, {23, 17}, {-3, 17}, {20, 17}, {15, 27}, {10, 17},
      {5, 27}, {0, 17}, {-5, 27}}},
}};

// Same point roles as the guided Y figure, but the ground line is vertical, since X is held and Y
// is free. It stands 17 pixels left of the anchor, and on the right only for side 3.
constexpr std::array<PointSet, 4> kGuidedXPoints{{
    {{{-10, 0}, {-10, 20}, {10, 20}, {10, 0}, {-17, -3}, {-17, 23}, {-17, 0}, {-27, 5}, {-17, 10},
      {-27, 15}, {-17, 20}, {-27, 25}}},
    {{{-10, 0}, {-10, -20}, {10, -20}, {10, 0}, {-17, -23}, {-17, 3}, {-17, -20}, {-27, -15},
      {-17, -10}, {-27, -5}, {-17, 0}, {-27, 5}}},
    {{{0, -10}, {-10, -10}, {-10, 10}, {0, 10}, {-17, -13}, {-17, 13}, {-17, -10}, {-27, -5},
      {-17, 0}, {-27, 5}, {-17, 10}, {-27, 15}}},
    {{{0, -10}, {10, -10}, {10, 10}, {0, 10}, {17, -13}, {17, 13}, {17, -10}, {27, -15}, {17, 0},
      {27, -5}, {17, 10}, {27, 5}}},
}};

// P1 is the apex at the anchor, P2 and P3 the base corners, P4-P5 the ground line, 3 pixels longer
// at each end. The corners double as starts of the outer hatches; P7 starts the middle one.
constexpr std::array<PointSet, 4> kPinPoints{{
    {{{0, 0}, {-10, 10}, {10, 10}, {-13, 10}, {13, 10}, {-15, 20}, {0, 10}, {-5, 20}, {5, 20}}},
    {{{0, 0}, {-10, -10}, {10, -10}, {-13, -10}, {13, -10}, {-5, -20}, {0, -10}, {5, -20},
      {15, -20}}},
    {{{0, 0}, {-10, -10}, {-10, 10}, {-10, -13}, {-10, 13}, {-20, -15}, {-10, 0}, {-20, -5},
      {-20, 5}}},
    {{{0, 0}, {10, -10}, {10, 10}, {10, -13}, {10, 13}, {20, -5}, {10, 0}, {20, 5}, {20, 15}}},
}};

// The wall P4-P5 runs straight through the anchor P1. P2, P1 and P3 are the hatch starts, P6 to P8
// their ends.
constexpr std::array<PointSet, 4> kFixedPoints{{
    {{{0, 0}, {-10, 0}, {10, 0}, {-13, 0}, {13, 0}, {-15, 10}, {-5, 10}, {5, 10}}},
    {{{0, 0}, {-10, 0}, {10, 0}, {-13, 0}, {13, 0}, {-5, -10}, {5, -10}, {15, -10}}},
    {{{0, 0}, {0, -10}, {0, 10}, {0, -13}, {0, 13}, {-10, -5}, {-10, 5}, {-10, 15}}},
    {{{0, 0}, {0, -10}, {0, 10}, {0, -13}, {0, 13}, {10, -15}, {10, -5}, {10, 5}}},
}};

// The X roller on the side s = +1 (right) or -1 (left).
PointSet roller_x_points(double s) {
    // The hatch slope takes the sign of s too: on the right a hatch ends 5 pixels lower than it
    // starts, from (17, 10) to (27, 15), on the left 5 higher, from (-17, 10) to (-27, 5).
    return {{{0, 0}, {10 * s, 10}, {10 * s, -10}, {17 * s, 13}, {17 * s, -13}, {17 * s, 10},
             {27 * s, 10 + 5 * s}, {17 * s, 0}, {27 * s, 5 * s}, {17 * s, -10},
             {27 * s, -10 + 5 * s}}};
}

// Indexed 0 below and 1 above; a Y roller has no left or right form.
constexpr std::array<PointSet, 2> kRollerYPoints{{
    {{{0, 0}, {-10, 10}, {10, 10}, {-13, 17}, {13, 17}, {-10, 17}, {-15, 27}, {0, 17}, {-5, 27},
      {10, 17}, {5, 27}}},
    {{{0, 0}, {-10, -10}, {10, -10}, {-13, -17}, {13, -17}, {-10, -17}, {-5, -27}, {0, -17},
      {5, -27}, {10, -17}, {15, -27}}},
}};

// Two flanks and base of the triangle, the ground line, three hatches. The eighth pair stays {0,
// 0}, which is no valid 1-based point, so a loop over the pairs must stop at the line count in the
// Layout.
constexpr LinePairs kRollerLines{{{1, 2}, {1, 3}, {2, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 11}}};
// The first four pairs close the box and are all that the rotation support uses; the guided kinds
// add ground line and hatches.
constexpr LinePairs kBoxLines{{{1, 2}, {2, 3}, {3, 4}, {4, 1}, {5, 6}, {7, 8}, {9, 10}, {11, 12}}};
// The triangle's base has no pair of its own because it lies on the ground line P4-P5.
constexpr LinePairs kPinLines{{{1, 2}, {1, 3}, {4, 5}, {2, 6}, {7, 8}, {3, 9}}};
// The wall first, then the hatches from P2, P1 and P3.
constexpr LinePairs kFixedLines{{{4, 5}, {2, 6}, {1, 7}, {3, 8}}};

// How many points and pairs a kind really uses, since its tables are padded to fixed sizes. The
// pairs pointer refers to one of the constant tables above, so a Layout can be copied freely.
struct Layout {
    int points = 0;
    int lines = 0;
    const LinePairs* pairs = nullptr;
    PointSet offsets{};
};

// The side must already have passed SupportSideFor: kinds 3 to 7 use it as a table index without a
// check.
Layout layout_of(int kind, int side) {
    switch (kind) {
        case 1: return {11, 7, &kRollerLines, roller_x_points(side == 3 ? 1.0 : -1.0)};
        case 2: return {11, 7, &kRollerLines, kRollerYPoints[side == 0 ? 0 : 1]};
        case 3: return {4, 4, &kBoxLines, kRotationPoints[static_cast<size_t>(side)]};
        case 4: return {12, 8, &kBoxLines, kGuidedYPoints[static_cast<size_t>(side)]};
        case 5: return {12, 8, &kBoxLines, kGuidedXPoints[static_cast<size_t>(side)]};
        case 6: return {9, 6, &kPinLines, kPinPoints[static_cast<size_t>(side)]};
        case 7: return {8, 4, &kFixedLines, kFixedPoints[static_cast<size_t>(side)]};
        default: return {};
    }
}

double mean(double a, double b) { return (a + b) / 2; }

// Roller centres of the unturned points P (1-based through p(i)).
template <typename P>
std::array<SymbolPoint, 2> roller_centres(int kind, int side, P p) {
    switch (kind) {
        case 1: {
            // Midway between triangle and ground. On the right, offsets 10 and 17 give x = 13.5,
            // and the hatch starts at 10, 0 and -10 give y = 5 and -5.
            const double x = mean(p(2).x, p(4).x);
            return {{{x, mean(p(6).y, p(8).y)}, {x, mean(p(10).y, p(8).y)}}};
        }
        case 2: {
            // The same rule with the axes exchanged: below the node the rollers sit at (-5, 13.5)
            // and (5, 13.5).
            const double y = mean(p(2).y, p(4).y);
            return {{{mean(p(6).x, p(8).x), y}, {mean(p(8).x, p(10).x), y}}};
        }
        case 4: {
            // Beside the node P2 is the box's upper corner, so the gap to the ground has to be
            // measured from the lower corner P3. Either way the centres below come to y = 13.5,
            // and on the left side to x = -15 and -5.
            const bool beside = side == 2 || side == 3;
            const double y1 = beside ? mean(p(3).y, p(5).y) : mean(p(2).y, p(5).y);
            const double y2 = beside ? mean(p(3).y, p(5).y) : mean(p(3).y, p(6).y);
            return {{{mean(p(7).x, p(9).x), y1}, {mean(p(9).x, p(11).x), y2}}};
        }
        case 5: {
            // The gap lies between the box edge at P2 and the vertical ground line: for side 0, x
            // = -13.5 with y = 5 and 15.
            const double x = mean(p(2).x, p(5).x);
            return {{{x, mean(p(7).y, p(9).y)}, {x, mean(p(9).y, p(11).y)}}};
        }
        default: return {};
    }
}

template <typename P>
double roller_diameter(int kind, P p) {
    switch (kind) {
        case 1: return std::fabs(p(4).x - p(2).x);
        case 2: return std::fabs(p(2).y - p(4).y);
        case 4: return std::fabs(p(3).y - p(5).y);
        case 5: return std::fabs(p(2).x - p(5).x);
        default: return 0;
    }
}

}  // namespace

// Both limits are inclusive. Within the bound a single-precision coordinate still has steps of at
// most 0.0625 pixel, so the small offsets of a figure survive the narrowing when it is placed.
bool OnCanvas(SymbolPoint p) {
    constexpr double bound = 1e6;
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= bound && std::fabs(p.y) <= bound;
}

// For example flags 1, 0, 1 give kind 5 and flags 0, 1, 0 give kind 2.
int SupportKindOf(int fixX, int fixY, int fixRotation) {
    const bool x = fixX == 1, y = fixY == 1, r = fixRotation == 1;
    if (x) {
        if (y) return r ? 7 : 6;
        return r ? 5 : 1;
    }
    if (y) return r ? 4 : 2;
    if (r) return 3;
    return 0;
}

// The result is always 0 to 3, which makes it a valid table index. Side 9 becomes 2 for kind 5 but
// 0 for kind 6, and kind 1 turns side 0 into 2.
int SupportSideFor(int kind, int side) {
    if (kind == 1) return side == 3 ? 3 : 2;
    if (kind == 2) return side == 0 ? 0 : 1;
    if (side >= 0 && side <= 3) return side;
    return kind == 5 ? 2 : 0;
}

SymbolPoint BoardAnchor(double x, double y, double originX, double originY, double zoom,
                        double gridSpacing) {
    return {originX + BoardPixelsPerGrid * x * zoom / gridSpacing, originY - BoardPixelsPerGrid * y * zoom / gridSpacing};
}

// Here scale is pixels per model unit: (2, 3) at scale 50 with origin (100, 400) lands on (200,
// 250).
SymbolPoint ViewAnchor(double x, double y, double scale, double originX, double originY) {
    return {originX + scale * x, originY - scale * y};
}

// The ratio turns a displacement straight into pixels, without the view scale. From (200, 250)
// with ratio 1000, a displacement of (0.01, -0.02) leads to (210, 270).
SymbolPoint DisplacedAnchor(SymbolPoint undisplaced, double ratio, double dispX, double dispY) {
    return {undisplaced.x + ratio * dispX, undisplaced.y - ratio * dispY};
}

// At 90 degrees a point 10 pixels to the right of the centre ends 10 pixels below it.
SymbolPoint TurnAbout(SymbolPoint p, SymbolPoint centre, double angleDegrees) {
    const double theta = angleDegrees * kPi / 180;
    const double dx = p.x - centre.x, dy = p.y - centre.y;
    return {centre.x + dx * std::cos(theta) - dy * std::sin(theta),
            centre.y + dx * std::sin(theta) + dy * std::cos(theta)};
}

// The order matters: offsets are added first, roller centres are found while the figure is still
// upright, and then everything is turned. An empty figure has zero lines and zero rollers, so
// placing it changes nothing.
SupportFigure SupportSymbol(int kind, int side, SymbolPoint anchor, double angleDegrees) {
    SupportFigure figure;
    if (kind < 1 || kind > 7) return figure;
    const Layout layout = layout_of(kind, SupportSideFor(kind, side));

    std::array<SymbolPoint, 12> points{};
    for (int i = 0; i < layout.points; ++i)
        points[static_cast<size_t>(i)] = {anchor.x + layout.offsets[static_cast<size_t>(i)].dx,
                                          anchor.y + layout.offsets[static_cast<size_t>(i)].dy};
    // Takes the 1-based numbers of the tables. It reads the array by reference, so it returns
    // upright points before the turning loop and turned ones after it.
    auto p = [&points](int i) { return points[static_cast<size_t>(i - 1)]; };

    const bool rollers = kind == 1 || kind == 2 || kind == 4 || kind == 5;
    // The centres mix an x and a y of different points, which gives a midpoint only while the
    // figure's edges run along the axes.
    if (rollers) figure.rollerCentres = roller_centres(kind, SupportSideFor(kind, side), p);

    // Every point, then the roller centres, turns about P1.
    const SymbolPoint centre = points[0];
    // P1 is the anchor itself for kinds 1, 2, 6 and 7, but a corner of the box for kinds 3 to 5,
    // whose anchor side therefore swings about that corner.
    for (int i = 0; i < layout.points; ++i)
        points[static_cast<size_t>(i)] = TurnAbout(points[static_cast<size_t>(i)], centre, angleDegrees);
    if (rollers) {
        for (auto& c : figure.rollerCentres) c = TurnAbout(c, centre, angleDegrees);
        figure.rollerCount = 2;
        figure.rollerDiameter = roller_diameter(kind, p);
    }

    figure.lineCount = layout.lines;
    for (int j = 0; j < layout.lines; ++j) {
        const auto& pair = (*layout.pairs)[static_cast<size_t>(j)];
        figure.lines[static_cast<size_t>(j)] = {p(pair[0]), p(pair[1])};
    }
    return figure;
}

// Roller is 1 or 2. Centre (113.5, 105) with diameter 7 gives left 110 and top 101.5.
SymbolBox RollerBox(const SupportFigure& figure, int roller) {
    const SymbolPoint c = figure.rollerCentres[static_cast<size_t>(roller - 1)];
    const double h = figure.rollerDiameter;
    return {c.x - h / 2, c.y - h / 2, h, h};
}

int SpringSideX(int side) { return side == 1 ? 1 : 0; }
// Springs count 0 as above, whereas supports count 0 as below; the two side values must not be
// exchanged.
int SpringSideY(int side) { return side == 0 ? 0 : 1; }
int SpringSideR(int side) { return side >= 0 && side <= 3 ? side : 3; }

namespace {

// The X spring on the right, P1..P15: axial offset along +x, offset across.
constexpr std::array<Offset, 15> kSpringRight{{{0, 0}, {10, 0}, {13, 5}, {18, -5}, {23, 5},
                                               {28, -5}, {31, 0}, {41, 0}, {41, 10}, {41, -10},
                                               {41, 7}, {41, -7}, {51, 2}, {51, -5}, {51, -12}}};
// Lead-in, five coil strokes, lead-out, wall, three hatches. The middle hatch starts at P8, where
// the lead-out meets the wall.
constexpr std::array<std::array<int, 2>, 11> kSpringLines{{{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6},
                                                           {6, 7}, {7, 8}, {9, 10}, {11, 13},
                                                           {8, 14}, {12, 15}}};

}  // namespace

std::array<SymbolSegment, 11> SpringCoilSymbol(SymbolPoint anchor, int axis, int side,
                                               double coilFactor) {
    // The left X spring negates both offsets; a Y spring exchanges them
    // (below from the right X spring, above from the left one).
    const bool farSide = axis == 0 ? SpringSideX(side) == 1 : SpringSideY(side) == 1;
    const double sign = farSide ? 1 : -1;
    // 21 is the coil's length along the axis, from P2 at 10 to P7 at 31.
    const double shift = 21 * (1 - coilFactor);

    std::array<SymbolPoint, 15> points{};
    for (size_t i = 0; i < points.size(); ++i) {
        double along = kSpringRight[i].dx;
        // P3 to P6 scale about the coil's start at 10, and everything from P7 on shifts as one
        // piece. With factor 0.5, P4 moves from 18 to 14, P7 from 31 to 20.5 and P8 from 41 to
        // 30.5, so the last stroke still joins the lead-out.
        if (i >= 2 && i <= 5) along = 10 + (along - 10) * coilFactor;
        else if (i >= 6) along -= shift;
        const double a = sign * along, c = sign * kSpringRight[i].dy;
        points[i] = axis == 0 ? SymbolPoint{anchor.x + a, anchor.y + c}
                              : SymbolPoint{anchor.x + c, anchor.y + a};
    }
    std::array<SymbolSegment, 11> lines{};
    for (size_t j = 0; j < lines.size(); ++j)
        lines[j] = {points[static_cast<size_t>(kSpringLines[j][0] - 1)],
                    points[static_cast<size_t>(kSpringLines[j][1] - 1)]};
    return lines;
}

// Sizes must run from inner to outer, because the third circle is taken as the one the stem
// touches.
RotationalSpringFigure RotationalSpringSymbol(SymbolPoint anchor, int side,
                                              const std::array<double, 3>& widths,
                                              const std::array<double, 3>& heights,
                                              double stem) {
    RotationalSpringFigure figure;
    for (size_t i = 0; i < 3; ++i)
        figure.circles[i] = {anchor.x - widths[i] / 2, anchor.y - heights[i] / 2, widths[i],
                             heights[i]};
    const SymbolBox& outer = figure.circles[2];

    // P1 on the outer circle's box, P2 the end of the tangent; the bar and
    // the hatches are offsets from P2 along (a) and across (c) the tangent,
    // turned to the side.
    SymbolPoint p1, p2;
    Offset along, across;
    // The four cases are quarter turns of one figure: the stem leaves the circle at its right,
    // left, top or bottom and runs up, down, left or right.
    switch (SpringSideR(side)) {
        case 0:
            p1 = {outer.left + outer.width, anchor.y};
            p2 = {p1.x, anchor.y - stem};
            along = {0, -1}, across = {1, 0};
            break;
        case 1:
            p1 = {outer.left, anchor.y};
            p2 = {p1.x, anchor.y + stem};
            along = {0, 1}, across = {-1, 0};
            break;
        case 2:
            p1 = {outer.left + outer.width / 2, outer.top};
            p2 = {p1.x - stem, p1.y};
            along = {-1, 0}, across = {0, -1};
            break;
        default:
            p1 = {outer.left + outer.width / 2, outer.top + outer.height};
            p2 = {p1.x + stem, p1.y};
            along = {1, 0}, across = {0, 1};
            break;
    }
    // Offsets (across, along) from P2, as above the node.
    auto at = [&](double c, double a) {
        return SymbolPoint{p2.x + c * across.dx + a * along.dx, p2.y + c * across.dy + a * along.dy};
    };
    // The bar reaches 10 pixels to both sides of P2. The hatches start at 7, 0 and -7 across it
    // and end 3 further across and 7 beyond the bar.
    const SymbolPoint p3 = at(10, 0), p4 = at(-10, 0), p5 = at(7, 0), p6 = at(10, 7);
    const SymbolPoint p7 = at(3, 7), p8 = at(-7, 0), p9 = at(-4, 7);
    figure.lines = {{{p1, p2}, {p3, p4}, {p5, p6}, {p2, p7}, {p8, p9}}};
    return figure;
}

// A dot of 8 by 8 gives circles of 12, 16 and 20 and a stem of 18. At anchor (100, 100) on side 0
// the stem runs from (110, 100) to (110, 82).
RotationalSpringFigure BoardRotationalSpring(SymbolPoint anchor, int side, double dotWidth,
                                             double dotHeight) {
    return RotationalSpringSymbol(anchor, side,
                                  {dotWidth + 4, dotWidth + 8, dotWidth + 12},
                                  {dotHeight + 4, dotHeight + 8, dotHeight + 12}, dotHeight + 10);
}
