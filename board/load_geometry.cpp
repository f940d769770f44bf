/*
 * Turns loads into arrows and line segments in board pixels, without drawing anything or keeping
 * state between calls. For a member load, LoadMemberFrame comes first: it orders the ends and
 * derives the unit vectors u and n, and the concentrated and distributed builders then measure
 * from its ends and hang shafts and barbs on the result. Joint arrows and the moment need only a
 * node point. A frame with valid false has zero u and n; DistributedFigure returns no lines for
 * it, while the concentrated builders leave that check to their caller.
 */
#include "board/load_geometry.h"

#include <cmath>

#include "model/member_direction.h"

namespace {

double sign_of(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

SymbolPoint plus(SymbolPoint p, double k, double vx, double vy) { return {p.x + k * vx, p.y + k * vy}; }

// An arrow whose end on the member is `base` and whose other end lies `len`
// out along (ox, oy); it points along (dx, dy).
ArrowFigure arrow_from(SymbolPoint base, double len, double ox, double oy, double dx, double dy) {
    const SymbolPoint outer = plus(base, len, ox, oy);
    // A negative dot product means the load runs against the outward direction, so the tip sits on
    // the member. Outward (0, -1) with load (0, 1) gives -1: tip at base. The barbs stay at their
    // defaults for the caller to fill.
    const bool towardMember = dx * ox + dy * oy < 0;
    ArrowFigure f;
    f.tip = towardMember ? base : outer;
    f.tail = towardMember ? outer : base;
    return f;
}

}  // namespace

// The side places the shaft and the sign of the force only picks the end that gets the tip. Node
// (100, 50), length 40, side 1 and force -3: the shaft runs from x 100 to 140, the tip is at 100
// and the barbs at x 110. A zero force is drawn like a negative one.
ArrowFigure JointArrowX(SymbolPoint node, double len, int side, double force) {
    ArrowFigure f;
    const bool right = side == 1;
    const double far = right ? node.x + len : node.x - len;
    // Pointing right: the tip is the right end of the shaft.
    const bool pointsRight = force > 0;
    const double left = right ? node.x : far, rightEnd = right ? far : node.x;
    f.tip = {pointsRight ? rightEnd : left, node.y};
    f.tail = {pointsRight ? left : rightEnd, node.y};
    const double back = pointsRight ? -10 : 10;
    f.barb1 = {f.tip.x + back, node.y - 5};
    f.barb2 = {f.tip.x + back, node.y + 5};
    return f;
}

ArrowFigure JointArrowY(SymbolPoint node, double len, int side, double force) {
    ArrowFigure f;
    const bool below = side == 1;
    const double top = below ? node.y : node.y - len, bottom = below ? node.y + len : node.y;
    const bool pointsUp = force > 0;
    f.tip = {node.x, pointsUp ? top : bottom};
    f.tail = {node.x, pointsUp ? bottom : top};
    const double back = pointsUp ? 10 : -10;
    f.barb1 = {node.x - 5, f.tip.y + back};
    f.barb2 = {node.x + 5, f.tip.y + back};
    return f;
}

MomentFigure MomentSymbol(SymbolPoint centre, double width, double height, double moment,
                          double barbUnit) {
    MomentFigure f;
    f.circle = {centre.x - width / 2, centre.y - height / 2, width, height};
    f.head = {f.circle.left, f.circle.top + width / 2};
    const double dy = (moment > 0 ? -8 : 8) * barbUnit;
    f.barb1 = {f.head.x - 5 * barbUnit, f.head.y + dy};
    f.barb2 = {f.head.x + 5 * barbUnit, f.head.y + dy};
    return f;
}

MemberFrame LoadMemberFrame(double nodeX1, double nodeY1, double nodeX2, double nodeY2,
                            int coordSystem, const BoardMapping& map) {
    MemberFrame m;
    const bool swap = coordSystem == 1 && MemberDrawnReversed(nodeX1, nodeY1, nodeX2, nodeY2);
    m.x1 = swap ? nodeX2 : nodeX1;
    m.y1 = swap ? nodeY2 : nodeY1;
    m.x2 = swap ? nodeX1 : nodeX2;
    m.y2 = swap ? nodeY1 : nodeY2;
    m.dx = m.x2 - m.x1;
    m.dy = m.y2 - m.y1;
    m.length = std::sqrt(m.dx * m.dx + m.dy * m.dy);
    m.end1 = map.at(m.x1, m.y1);
    m.end2 = map.at(m.x2, m.y2);
    m.scale = map.scale();
    // A NaN length fails the first test and an infinite one the second; returning here keeps the
    // divisions below from running on them or on zero.
    m.valid = m.length > 0 && std::isfinite(m.length);
    if (!m.valid) return m;
    // Model y grows upward and board y downward, hence the minus signs. A member from (0, 0) to
    // (3, 4) has length 5, u = (0.6, -0.8) and n = (-0.8, -0.6), which points up and left.
    m.ux = m.dx / m.length;
    m.uy = -m.dy / m.length;
    m.nx = -m.dy / m.length;
    m.ny = -m.dx / m.length;
    return m;
}

int NormalSide(int side) { return side == 1 || side == 2 ? 1 : -1; }

double EndInset(double halfDot, int releaseX, int releaseY, int releaseR, bool verticalArrow) {
    const bool xOnly = releaseX == 1 && releaseY != 1 && releaseR != 1;
    const bool yOnly = releaseY == 1 && releaseX != 1 && releaseR != 1;
    if (xOnly) return verticalArrow ? 8 : 5;
    if (yOnly) return verticalArrow ? 5 : 8;
    return halfDot;
}

ArrowFigure ConcentratedAcross(const MemberFrame& m, int coordSystem, int side, double p, double a,
                               double len, double insetAt1, double insetAt2) {
    const SymbolPoint q = m.along(m.end1, m.scale * a);
    ArrowFigure f;
    if (coordSystem == 1) {
        const double s = NormalSide(side);
        // A positive load points along -n.
        const double d = p > 0 ? -1 : 1;
        // For a horizontal member n is (0, -1). With p > 0 and side 1 the load points down while
        // the shaft goes up from q, so the tip touches the member and the barbs end 10 px above
        // it.
        f = arrow_from(q, len, s * m.nx, s * m.ny, d * m.nx, d * m.ny);
        const SymbolPoint back = plus(f.tip, -10 * d, m.nx, m.ny);
        f.barb1 = plus(back, 5, m.ux, m.uy);
        f.barb2 = plus(back, -5, m.ux, m.uy);
        return f;
    }
    double x = q.x;
    // A load within 0.001 model units of an end moves inward, along x only since the arrow is
    // vertical. A vertical member has sign 0 and gets no shift.
    if (std::fabs(a - m.length) <= 0.001) x -= sign_of(m.dx) * insetAt2;
    else if (std::fabs(a) <= 0.001) x += sign_of(m.dx) * insetAt1;
    const bool above = side == 1;
    const double outer = above ? q.y - len : q.y + len;
    const bool towardMember = above ? p <= 0 : p > 0;
    f.tip = {x, towardMember ? q.y : outer};
    f.tail = {x, towardMember ? outer : q.y};
    f.barb1 = {x + 5, f.tip.y + sign_of(p) * 10};
    f.barb2 = {x - 5, f.tip.y + sign_of(p) * 10};
    return f;
}

ArrowFigure ConcentratedAlong(const MemberFrame& m, int coordSystem, int side, double p, double a,
                              double len, double insetAt1, double insetAt2) {
    const SymbolPoint q = m.along(m.end1, m.scale * a);
    ArrowFigure f;
    if (coordSystem == 1) {
        const SymbolPoint tip = m.across(q, 5.0 * NormalSide(side));
        const double d = p > 0 ? 1 : -1;
        f.tip = tip;
        f.tail = plus(tip, -len * d, m.ux, m.uy);
        const SymbolPoint back = plus(tip, -10 * d, m.ux, m.uy);
        f.barb1 = plus(back, 5, m.nx, m.ny);
        f.barb2 = plus(back, -5, m.nx, m.ny);
        return f;
    }
    double y = q.y;
    // The signs are opposite to those for x because dy is in model units: on a member rising to
    // end 2, adding to y moves down, back into the member.
    if (std::fabs(a - m.length) <= 0.001) y += sign_of(m.dy) * insetAt2;
    else if (std::fabs(a) <= 0.001) y -= sign_of(m.dy) * insetAt1;
    const bool left = side == 2;
    const double outer = left ? q.x - len : q.x + len;
    const bool towardMember = left ? p > 0 : p <= 0;
    f.tip = {towardMember ? q.x : outer, y};
    f.tail = {towardMember ? outer : q.x, y};
    f.barb1 = {f.tip.x - sign_of(p) * 10, y - 5};
    f.barb2 = {f.tip.x - sign_of(p) * 10, y + 5};
    return f;
}

namespace {

// Stations i = 1..count of a loaded stretch at t_i = i L / divisions from its
// start: all of them on a load over the whole member, else those short of
// the stretch's end.
std::vector<double> stations(double length, double loaded, double a, double b, int divisions,
                             int count) {
    std::vector<double> t;
    for (int i = 1; i <= count; ++i) {
        const double ti = i * length / divisions;
        // The strict test drops a station on the stretch's end: L = 14, loaded = 10 and 7
        // divisions keep 2, 4, 6 and 8. A full load skips the test, which would lose t = L.
        if (a + b == 0 || ti < loaded) t.push_back(ti);
    }
    return t;
}

std::vector<SymbolSegment> chevron_rows(const MemberFrame& m, SymbolPoint s0, SymbolPoint s1,
                                        double loaded, double a, double b, double loadSign) {
    std::vector<SymbolSegment> lines;
    const std::vector<double> t = stations(m.length, loaded, a, b, 7, 7);
    for (const double row : {1.0, -1.0}) {
        const SymbolPoint base0 = m.across(s0, row), base1 = m.across(s1, row);
        lines.push_back({base0, base1});
        for (const double ti : t) {
            const SymbolPoint bi = m.along(base0, m.scale * ti);
            // Each row draws one half of every chevron, from the station to a point 10 px behind
            // it and 5 px outward; the two rows together make the heads.
            lines.push_back({bi, m.across(m.along(bi, -10 * loadSign), 5 * row)});
        }
    }
    return lines;
}

}  // namespace

std::vector<SymbolSegment> DistributedFigure(const MemberFrame& m, int style, int coordSystem,
                                             int side, double q1, double q2, double a, double b,
                                             double unitLength) {
    if (!m.valid) return {};
    const double loaded = m.length - a - b;
    if (!(loaded > 0)) return {};
    const SymbolPoint s0 = m.along(m.end1, m.scale * a);
    const SymbolPoint s1 = m.along(m.end2, -m.scale * b);
    // Mixed signs count as negative: q1 = 3 with q2 = -1 gives -1.
    const double loadSign = q1 >= 0 && q2 >= 0 ? 1 : -1;
    if (style == 4 && coordSystem == 1) return chevron_rows(m, s0, s1, loaded, a, b, loadSign);

    // Outward direction of the figure and the direction of a positive load.
    double ox, oy, px, py;
    if (coordSystem == 1) {
        const double s = NormalSide(side);
        ox = s * m.nx, oy = s * m.ny, px = -m.nx, py = -m.ny;
    } else if (style == 2) {
        ox = 0, oy = side == 1 ? -1 : 1, px = 0, py = -1;
    } else {
        ox = side == 2 ? -1 : 1, oy = 0, px = 1, py = 0;
    }

    // Each end shows its own sign; an end without load takes the load's.
    auto end_arrow = [&](SymbolPoint base, double q) {
        const double e = q > 0 ? 1 : (q < 0 ? -1 : loadSign);
        ArrowFigure f = arrow_from(base, unitLength * std::fabs(q), ox, oy, e * px, e * py);
        if (coordSystem == 1) {
            const SymbolPoint back = plus(f.tip, -10 * e, px, py);
            f.barb1 = plus(back, 5, m.ux, m.uy);
            f.barb2 = plus(back, -5, m.ux, m.uy);
        } else if (style == 2) {
            f.barb1 = {f.tip.x + 5, f.tip.y + sign_of(q) * 10};
            f.barb2 = {f.tip.x - 5, f.tip.y + sign_of(q) * 10};
        } else {
            f.barb1 = {f.tip.x - sign_of(q) * 10, f.tip.y - 5};
            f.barb2 = {f.tip.x - sign_of(q) * 10, f.tip.y + 5};
        }
        return f;
    };
    const ArrowFigure start = end_arrow(s0, q1), end = end_arrow(s1, q2);
    const SymbolPoint outer0 = plus(s0, unitLength * std::fabs(q1), ox, oy);
    const SymbolPoint outer1 = plus(s1, unitLength * std::fabs(q2), ox, oy);

    // The order is fixed: start arrow, end arrow, stations, then the outer line. That is at most 6
    // + 10 + 1 = 17 segments, the number of lines a member load has on the board.
    std::vector<SymbolSegment> lines{{start.tip, start.tail}, {start.tip, start.barb1},
                                     {start.tip, start.barb2}, {end.tip, end.tail},
                                     {end.tip, end.barb1},     {end.tip, end.barb2}};
    for (const double t : stations(m.length, loaded, a, b, 11, 10)) {
        const SymbolPoint base = m.along(s0, m.scale * t);
        SymbolPoint outer;
        if (coordSystem == 0 && style == 2) {
            // Straight above or below the station, on the outer line.
            const double run = outer1.x - outer0.x;
            // The height is read off the outer line at the station's x. On a vertical member the
            // run is 0, and the test keeps it from being a divisor.
            const double y = std::fabs(run) > 1e-9
                                 ? outer0.y + (base.x - outer0.x) * (outer1.y - outer0.y) / run
                                 : outer0.y;
            outer = {base.x, y};
        } else {
            // The intensity is linear over the loaded stretch: q1 = 2, q2 = 6, loaded = 8 and t =
            // 2 give 3.
            outer = plus(base, unitLength * std::fabs(q1 + (q2 - q1) * t / loaded), ox, oy);
        }
        lines.push_back({base, outer});
    }
    lines.push_back({outer0, outer1});
    return lines;
}

bool OnCanvas(const ArrowFigure& f) {
    return OnCanvas(f.tip) && OnCanvas(f.tail) && OnCanvas(f.barb1) && OnCanvas(f.barb2);
}
