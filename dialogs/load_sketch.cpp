#include "dialogs/load_sketch.h"

#include <cmath>
#include <initializer_list>

#include "model/member_direction.h"

namespace {

using P = SketchPoint;

P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
P operator*(double k, P a) { return {k * a.x, k * a.y}; }
P operator-(P a) { return {-a.x, -a.y}; }

P up(double k) { return {0, -k}; }
P left(double k) { return {-k, 0}; }

// Line ends are kept as single-precision pixels, as the board keeps them.
SketchLine line(P a, P b) {
    auto f = [](double v) { return static_cast<float>(v); };
    return {{f(a.x), f(a.y)}, {f(b.x), f(b.y)}};
}

// The member as drawn: ends A and B, direction u, its clockwise normal n
// and the member's pixel projections DX (to the right) and DY (upward).
struct Frame {
    P A, B, u, n;
    double dx = 0, dy = 0, length = 0;
    P at(double f) const { return A + (f * length) * u; }
};

// Below rule: under the member on the screen, right of a vertical one.
P below_side(const Frame& m) { return m.dx < 0 || (m.dx == 0 && m.dy < 0) ? -m.n : m.n; }
// Right rule: right of the member, under a horizontal one.
P right_side(const Frame& m) { return m.dy < 0 || (m.dy == 0 && m.dx < 0) ? -m.n : m.n; }

// Seven lines from P to Q on the side s: extension at P, dimension line,
// its two barbs at P, extension at Q, its two barbs at Q.
void add_dimension(std::vector<SketchLine>& out, P p, P q, P s) {
    const P pq = q - p;
    const double len = std::hypot(pq.x, pq.y);
    const P d = len > 0 ? (1 / len) * pq : P{};
    const P p10 = p + 10 * s, q10 = q + 10 * s;
    out.push_back(line(p, p + 20 * s));
    out.push_back(line(p10, q10));
    out.push_back(line(p10, p10 + 10 * d + 5 * s));
    out.push_back(line(p10, p10 + 10 * d - 5 * s));
    out.push_back(line(q, q + 20 * s));
    out.push_back(line(q10, q10 - 10 * d + 5 * s));
    out.push_back(line(q10, q10 - 10 * d - 5 * s));
}

// An upward arrow from the member point c to its tip `rise` px above.
void add_up_arrow(std::vector<SketchLine>& out, P c, double rise) {
    const P t = c + up(rise);
    out.push_back(line(t, c));
    out.push_back(line(t, t + P{5, 10}));
    out.push_back(line(t, t + P{-5, 10}));
}

// A rightward arrow ending on the member point c, `length` px long.
void add_right_arrow(std::vector<SketchLine>& out, P c, double length) {
    out.push_back(line(c, c + left(length)));
    out.push_back(line(c, c + P{-10, -5}));
    out.push_back(line(c, c + P{-10, 5}));
}

// An arrow along n ending on the member point c, `length` px long.
void add_normal_arrow(std::vector<SketchLine>& out, const Frame& m, P c, double length) {
    out.push_back(line(c, c - length * m.n));
    out.push_back(line(c, c - 10 * m.n + 5 * m.u));
    out.push_back(line(c, c - 10 * m.n - 5 * m.u));
}

// A vertical ordinate from d up to the line through the tips t1 and t2.
SketchLine ordinate_to(P d, P t1, P t2) {
    if (t1.x == t2.x) return line(d, {d.x, t1.y});
    return line(d, {d.x, t1.y + (d.x - t1.x) * (t2.y - t1.y) / (t2.x - t1.x)});
}

bool finite(P p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool finite(SketchEnd p) { return std::isfinite(p.x) && std::isfinite(p.y); }

void sketch_concentrated(LoadSketch& s, const Frame& m, double fraction, bool global, const char* letter) {
    const P c = m.at(fraction);
    if (global)
        add_up_arrow(s.load, c, 60);
    else
        add_normal_arrow(s.load, m, c, 60);
    add_dimension(s.rule, m.A, c, below_side(m));
    s.labels.push_back({SketchLetter::P, "P", s.load[0], LetterPlace::LeftOf, 5});
    s.labels.push_back({SketchLetter::A, letter, s.rule[1], LetterPlace::Centred});
}

void sketch_concentrated_x(LoadSketch& s, const Frame& m, bool global) {
    const P c = m.at(1.0 / 3);
    if (global) {
        s.load.push_back(line(c, c + left(60)));
        s.load.push_back(line(c, c + P{-10, 5}));
        s.load.push_back(line(c, c + P{-10, -5}));
    } else {
        const P t = c - 5 * m.n;
        s.load.push_back(line(t, t - 60 * m.u));
        s.load.push_back(line(t, t - 10 * m.u - 5 * m.n));
        s.load.push_back(line(t, t - 10 * m.u + 5 * m.n));
    }
    add_dimension(s.rule, m.A, c, global ? right_side(m) : below_side(m));
    s.labels.push_back({SketchLetter::P, "P", s.load[0], LetterPlace::Above});
    s.labels.push_back({SketchLetter::A, "a", s.rule[1], LetterPlace::Centred});
}

void trapezoid_labels(LoadSketch& s) {
    s.labels.push_back({SketchLetter::A, "a", s.rule[1], LetterPlace::Centred});
    s.labels.push_back({SketchLetter::B, "b", s.rule[8], LetterPlace::Centred});
}

void sketch_trapezoid_y(LoadSketch& s, const Frame& m, bool global) {
    const P c1 = m.at(0.25), c2 = m.at(0.75);
    const P d[] = {m.at(3.0 / 8), m.at(0.5), m.at(5.0 / 8)};
    if (global) {
        const P t1 = c1 + up(20), t2 = c2 + up(40);
        add_up_arrow(s.load, c1, 20);
        add_up_arrow(s.load, c2, 40);
        for (const P& di : d) s.load.push_back(ordinate_to(di, t1, t2));
        s.load.push_back(line(t1, t2));
    } else {
        add_normal_arrow(s.load, m, c1, 20);
        add_normal_arrow(s.load, m, c2, 40);
        for (int i = 1; i <= 3; ++i) s.load.push_back(line(d[i - 1], d[i - 1] - (20.0 + 5 * i) * m.n));
        s.load.push_back(line(c1 - 20 * m.n, c2 - 40 * m.n));
    }
    add_dimension(s.rule, m.A, c1, below_side(m));
    add_dimension(s.rule, m.B, c2, below_side(m));
    s.labels.push_back({SketchLetter::P, "q1", s.load[0], LetterPlace::Centred});
    s.labels.push_back({SketchLetter::P1, "q2", s.load[3], LetterPlace::Centred});
    trapezoid_labels(s);
}

void sketch_trapezoid_x(LoadSketch& s, const Frame& m, bool global) {
    const P c1 = m.at(0.25), c2 = m.at(0.75);
    if (global) {
        const P d[] = {m.at(3.0 / 8), m.at(0.5), m.at(5.0 / 8)};
        add_right_arrow(s.load, c1, 20);
        add_right_arrow(s.load, c2, 40);
        for (int i = 1; i <= 3; ++i) s.load.push_back(line(d[i - 1], d[i - 1] + left(20.0 + 5 * i)));
        s.load.push_back(line(c1 + left(20), c2 + left(40)));
    } else {
        // Two lines 2 px apart, the chevrons of each side between them.
        s.load.resize(10);
        s.load[0] = line(c1 - m.n, c2 - m.n);
        s.load[5] = line(c1 + m.n, c2 + m.n);
        for (int i = 1; i <= 4; ++i) {
            const P f = m.at(0.25 + i / 8.0);
            s.load[static_cast<size_t>(i)] = line(f - m.n, f - 10 * m.u - 6 * m.n);
            s.load[static_cast<size_t>(5 + i)] = line(f + m.n, f - 10 * m.u + 6 * m.n);
        }
    }
    const P side = global ? right_side(m) : below_side(m);
    add_dimension(s.rule, m.A, c1, side);
    add_dimension(s.rule, m.B, c2, side);
    if (global) {
        s.labels.push_back({SketchLetter::P, "q1", s.load[0], LetterPlace::Centred});
        s.labels.push_back({SketchLetter::P1, "q2", s.load[3], LetterPlace::Centred});
    } else {
        s.labels.push_back({SketchLetter::P, "q1", s.load[0], LetterPlace::LowerRightAtStart});
        s.labels.push_back({SketchLetter::P1, "q2", s.load[0], LetterPlace::LowerMiddleAtEnd});
    }
    trapezoid_labels(s);
}

void sketch_uniform(LoadSketch& s, const Frame& m, bool global) {
    if (global) {
        const P t1 = m.A + up(20), t2 = m.B + up(20);
        add_up_arrow(s.load, m.A, 20);
        add_up_arrow(s.load, m.B, 20);
        for (int k = 1; k <= 7; ++k) s.load.push_back(ordinate_to(m.at(k / 8.0), t1, t2));
        s.load.push_back(line(t1, t2));
    } else {
        add_normal_arrow(s.load, m, m.A, 20);
        add_normal_arrow(s.load, m, m.B, 20);
        for (int k = 1; k <= 7; ++k) {
            const P e = m.at(k / 8.0);
            s.load.push_back(line(e, e - 20 * m.n));
        }
        s.load.push_back(line(m.A - 20 * m.n, m.B - 20 * m.n));
    }
    s.labels.push_back({SketchLetter::P, "q", s.load[0], LetterPlace::LeftOf, 10});
}

void sketch_moment(LoadSketch& s, const Frame& m) {
    const P c = m.at(0.4);
    s.circleSize = 40;
    s.circleLeft = c.x - 20;
    s.circleTop = c.y - 20;
    // The head at the circle's leftmost point, pointing down: counter-clockwise.
    const P h{s.circleLeft, s.circleTop + 20};
    s.load.push_back(line(h, h + P{5, -7}));
    s.load.push_back(line(h, h + P{-5, -7}));
    add_dimension(s.rule, m.A, c, right_side(m));
    s.labels.push_back({SketchLetter::P, "M", s.load[0], LetterPlace::LeftOf, 10});
    s.labels.push_back({SketchLetter::A, "a", s.rule[1], LetterPlace::Centred});
}

}  // namespace

LoadSketch ComputeLoadSketch(SketchKind kind, double x1, double y1, double x2, double y2, bool globalAxes) {
    LoadSketch s;
    // Fit: a member whose horizontal projection is strictly the longer spans
    // 170 px across, any other 100 px in height; its centre on the picture's.
    const double wide = std::fabs(x2 - x1), high = std::fabs(y1 - y2);
    if (wide == 0 && high == 0) return s;
    s.scale = wide > high ? 170 / wide : 100 / high;
    s.originX = 135.5 - s.scale * (x1 + x2) / 2;
    s.originY = 95.5 + s.scale * (y1 + y2) / 2;

    // Member axes run from the left end, or the lower end of a vertical member.
    const bool axesOrdered = globalAxes || kind == SketchKind::Moment;
    const bool swap = !axesOrdered && MemberDrawnReversed(x1, y1, x2, y2);
    const double ax = swap ? x2 : x1, ay = swap ? y2 : y1, bx = swap ? x1 : x2, by = swap ? y1 : y2;

    Frame m;
    const double ex1 = ax * s.scale, ey1 = ay * s.scale, ex2 = bx * s.scale, ey2 = by * s.scale;
    m.A = {ex1 + s.originX, s.originY - ey1};
    m.B = {ex2 + s.originX, s.originY - ey2};
    m.dx = ex2 - ex1;
    m.dy = ey2 - ey1;
    m.length = std::hypot(m.dx, m.dy);
    if (!(m.length > 0) || !std::isfinite(m.length) || !finite(m.A) || !finite(m.B)) return s;
    m.u = {m.dx / m.length, -m.dy / m.length};
    m.n = {m.dy / m.length, m.dx / m.length};
    s.member = line(m.A, m.B);

    switch (kind) {
        case SketchKind::Concentrated: sketch_concentrated(s, m, 1.0 / 3, globalAxes, "a"); break;
        case SketchKind::CentralConcentrated: sketch_concentrated(s, m, 0.5, globalAxes, "L/2"); break;
        case SketchKind::ConcentratedX: sketch_concentrated_x(s, m, globalAxes); break;
        case SketchKind::TrapezoidY: sketch_trapezoid_y(s, m, globalAxes); break;
        case SketchKind::TrapezoidX: sketch_trapezoid_x(s, m, globalAxes); break;
        case SketchKind::Uniform: sketch_uniform(s, m, globalAxes); break;
        case SketchKind::Moment: sketch_moment(s, m); break;
    }
    for (const auto* lines : {&s.load, &s.rule})
        for (const SketchLine& l : *lines)
            if (!finite(l.a) || !finite(l.b)) return LoadSketch{};
    s.drawable = true;
    return s;
}

SketchPoint PlaceLetter(const SketchLabel& label, double w, double h) {
    const SketchLine& r = label.reference;
    const double xm = (double{r.a.x} + r.b.x) / 2, ym = (double{r.a.y} + r.b.y) / 2;
    switch (label.place) {
        case LetterPlace::Centred: return {xm - w / 2, ym - h / 2};
        case LetterPlace::LeftOf: return {xm - w - label.gap, ym - h / 2};
        case LetterPlace::Above: return {xm - w / 2, ym - h - 5};
        case LetterPlace::LowerRightAtStart: return {r.a.x - w, r.a.y - h};
        case LetterPlace::LowerMiddleAtEnd: return {r.b.x - w / 2, r.b.y - h};
    }
    return {xm, ym};
}
