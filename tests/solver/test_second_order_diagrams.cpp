// Member diagrams after a nonlinear run against the beam-column equation
// EI v'''' + P0 v'' = q (P0 > 0 compression, k^2 = P0/EI, hyperbolic in
// tension). Columns lie along X, so member axes are the global ones; a
// positive member-axis load points down (-y), M = EI v'' sags positive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "diagram_fixture.h"
#include "second_order.h"

namespace {

using varkel::test::DiagramModel;
using varkel::test::kFrame;
using varkel::test::kNonlinear;

// sin(kz)/k and cos(kz) for k^2 = kk of either sign, from the library of
// the language, not from the solver.
double sin_k(double kk, double z)
{
    return kk > 0 ? std::sin(std::sqrt(kk) * z) / std::sqrt(kk) : std::sinh(std::sqrt(-kk) * z) / std::sqrt(-kk);
}
double cos_k(double kk, double z) { return kk > 0 ? std::cos(std::sqrt(kk) * z) : std::cosh(std::sqrt(-kk) * z); }

// Composite Simpson rule, 400 panels: for these smooth integrands exact to
// about 1e-12 of their size.
template <class F>
double integral(F f, double from, double to)
{
    if (!(to > from)) return 0.0;
    const int n = 400;
    const double h = (to - from) / n;
    double s = f(from) + f(to);
    for (int i = 1; i < n; ++i) s += (i % 2 ? 4 : 2) * f(from + i * h);
    return s * h / 3;
}

struct Load {
    int style;  // 1 point load P at a, 2 q1..q2 from a to L - b, 5 couple M0 at a
    double value, value2, a, b;
};

// The beam-column solution of one member from its left-end state (M1, V1
// the end forces the left node exerts, v1, theta1 its displacements) and
// one member load w(s):
//   M(x) = -M1 cos kx + (V1 - P0 theta1) sin(kx)/k - int w(s) sin(k(x - s))/k ds
//   v(x) = v1 + theta1 sin(kx)/k + (V1/P0)(x - sin(kx)/k) - (M1/P0)(1 - cos kx)
//          + (1/P0) int w(s) (sin(k(x - s))/k - (x - s)) ds
// with a point load P the integral over P delta(s - a), and a couple M0 at a
// giving -M0 cos(k(x - a)) and -(M0/P0)(1 - cos(k(x - a))) beyond a.
struct BeamColumnMember {
    double L, EI, P0, M1, V1, v1, theta1;
    Load load;

    double kk() const { return P0 / EI; }
    double w(double s) const
    {
        const double c = L - load.a - load.b;
        return load.value + (load.value2 - load.value) * (s - load.a) / c;
    }
    // beyond: the station is the couple's second one (right of its jump)
    double moment(double x, bool beyond) const
    {
        double M = -M1 * cos_k(kk(), x) + (V1 - P0 * theta1) * sin_k(kk(), x);
        const double a = load.a;
        switch (load.style) {
        case 1:
            if (x > a) M -= load.value * sin_k(kk(), x - a);
            break;
        case 2:
            M -= integral([&](double s) { return w(s) * sin_k(kk(), x - s); }, a, std::min(x, L - load.b));
            break;
        case 5:
            if (x > a || beyond) M -= load.value * cos_k(kk(), x - a);
            break;
        }
        return M;
    }
    double deflection(double x) const
    {
        double v = v1 + theta1 * sin_k(kk(), x) + V1 / P0 * (x - sin_k(kk(), x)) - M1 / P0 * (1 - cos_k(kk(), x));
        const double a = load.a;
        switch (load.style) {
        case 1:
            if (x > a) v += load.value / P0 * (sin_k(kk(), x - a) - (x - a));
            break;
        case 2:
            v += integral([&](double s) { return w(s) * (sin_k(kk(), x - s) - (x - s)); }, a,
                          std::min(x, L - load.b)) /
                 P0;
            break;
        case 5:
            if (x > a) v -= load.value / P0 * (1 - cos_k(kk(), x - a));
            break;
        }
        return v;
    }
};

// A column of `members` equal frame members along X from node 1 (x = 0) to
// node members + 1 (x = L), compressed by P0 at its far end (pulled for
// P0 < 0). Cantilever: clamped at x = 0, free at x = L. Pinned: a pin at
// x = 0 and a roller at x = L.
enum class Column { Cantilever, Pinned };

DiagramModel column(Column kind, int members, double L, double EI, double P0)
{
    DiagramModel m(varkel::test::Capacities{12, 12, 4, 12, 4, 8, 4, 8, 4, 4});
    m.material(1, 1e6 * EI / (L * L), EI);
    for (int i = 0; i <= members; ++i) m.node(i * L / members, 0);
    for (int i = 1; i <= members; ++i) m.member(i, i + 1, kFrame);
    if (kind == Column::Cantilever) {
        m.support(1, 1, 1, 1);
    } else {
        m.support(1, 1, 1, 0);
        m.support(members + 1, 0, 1, 0);
    }
    m.joint_load(members + 1, -P0, 0, 0);
    m.NonlinearTolerance = 1e-12;
    return m;
}

// kL of the cases: compression, and one in tension (kL < 0 here)
const double kWaveNumbers[] = {0.5, 1.0, 1.4, 2.0, -1.0};

std::string describe(Column kind, double kL, int style)
{
    return std::string(kind == Column::Cantilever ? "cantilever" : "pinned column") + " kL " + std::to_string(kL) +
           (kL < 0 ? " (tension)" : "") + " style " + std::to_string(style);
}

// Given the end state the analysis left, the moment and the deflection of
// each load style follow the closed forms, whatever the analysis's own
// accuracy: one member, so its end state differs most from the exact one.
TEST(SecondOrderDiagrams, FollowTheBeamColumnSolutionFromTheMembersEndState)
{
    const double L = 1, EI = 1;
    const int n = 12;
    const Load loads[] = {
        {1, 0.8, 0, 0.3 * L, 0},        // point load at 0.3 L
        {2, 1.0, 3.0, 0.2 * L, 0.1 * L},  // 1 rising to 3 from 0.2 L to 0.9 L
        {5, 0.7, 0, 0.6 * L, 0},        // couple at 0.6 L
    };
    for (const Column kind : {Column::Cantilever, Column::Pinned})
        for (const double kL : kWaveNumbers)
            for (const Load& load : loads) {
                const std::string what = describe(kind, kL, load.style);
                const double P0 = (kL > 0 ? 1 : -1) * kL * kL * EI / (L * L);
                DiagramModel m = column(kind, 1, L, EI, P0);
                if (kind == Column::Pinned) {
                    m.joint_load(1, 0, 0, 0.5);  // end couples
                    m.joint_load(2, 0, 0, -0.3);
                } else {
                    m.joint_load(2, 0, 0.4, 0);  // tip load across
                }
                m.member_load(1, load.style, 1, load.value, load.style == 2 ? load.value2 : load.a,
                              load.style == 2 ? load.a : 0, load.b);
                ASSERT_EQ(m.analyse(kNonlinear), 0) << what;
                const BeamColumnMember exact{L,
                                             EI,
                                             -m.axial(1),
                                             m.end_force(1, 3),
                                             m.end_force(1, 2),
                                             m.disp(1, 2),
                                             m.disp(1, 3),
                                             load};
                ASSERT_NEAR(exact.P0, P0, 1e-9 * std::fabs(P0)) << what;

                m.diagram(1, 3, n);
                std::vector<double> expected;
                bool seen = false;
                for (int p = 1; p <= n + 1; ++p) {
                    const double x = m.station(p);
                    const bool atLoad = std::fabs(x - load.a) < 1e-12;
                    expected.push_back(exact.moment(x, atLoad && seen));
                    seen = seen || atLoad;
                }
                double scale = 0;
                for (double v : expected) scale = std::max(scale, std::fabs(v));
                for (int p = 1; p <= n + 1; ++p)
                    EXPECT_NEAR(m.value(p), expected[static_cast<std::size_t>(p - 1)], 1e-9 * scale)
                        << what << ", moment at x " << m.station(p);

                m.diagram(1, 4, n);
                expected.clear();
                scale = 0;
                for (int p = 1; p <= n + 1; ++p) {
                    expected.push_back(exact.deflection((p - 1) * L / n));
                    scale = std::max(scale, std::fabs(expected.back()));
                }
                for (int p = 1; p <= n + 1; ++p)
                    EXPECT_NEAR(m.y_of(p), expected[static_cast<std::size_t>(p - 1)], 1e-9 * scale)
                        << what << ", deflection at point " << p;
            }
}

// The exact moment of the whole column, x from its clamp or its pin:
//   cantilever, tip load H across:   M = H sin(k(L - x)) / (k cos kL)
//   pinned, end moments M(0), M(L):  M = [M(0) sin(k(L - x)) + M(L) sin(kx)] / sin(kL)
//   pinned, uniform q (downward):    M = (q/k^2) (cos(k(x - L/2)) / cos(kL/2) - 1)
// (hyperbolic in tension); Mref is the base moment, the larger end moment
// and the midspan moment.
struct ColumnCase {
    Column kind;
    const char* what;
    double (*moment)(double kk, double L, double x);
    double Mref;
};

constexpr double kH = 0.01, kMA = 1.0, kMB = 0.6, kQ = 2.0;

double cantilever_moment(double kk, double L, double x) { return kH * sin_k(kk, L - x) / cos_k(kk, L); }
double end_moments_moment(double kk, double L, double x)
{
    return (kMA * sin_k(kk, L - x) + kMB * sin_k(kk, x)) / sin_k(kk, L);
}
double uniform_moment(double kk, double L, double x)
{
    return kQ / kk * (cos_k(kk, x - L / 2) / cos_k(kk, L / 2) - 1);
}

// After a nonlinear run of a column of 8 members, each member's diagram
// follows the exact moment of the column and ends on its own end forces,
// as closely as the analysis with its consistent geometric stiffness
// comes to the exact solution; the free tip carries no moment.
TEST(SecondOrderDiagrams, EightMemberColumnMeetsItsEndForcesAndTheExactMoment)
{
    const double L = 1, EI = 1;
    const int members = 8, n = 10;
    const ColumnCase cases[] = {
        {Column::Cantilever, "cantilever, tip load", cantilever_moment, 0},
        {Column::Pinned, "pinned, end moments", end_moments_moment, kMA},
        {Column::Pinned, "pinned, uniform load", uniform_moment, 0},
    };
    double worstEnd = 0, worstExact = 0;
    for (const ColumnCase& c : cases)
        for (const double kL : kWaveNumbers) {
            const std::string what = std::string(c.what) + " kL " + std::to_string(kL);
            const double P0 = (kL > 0 ? 1 : -1) * kL * kL * EI / (L * L), kk = P0 / EI;
            DiagramModel m = column(c.kind, members, L, EI, P0);
            if (c.moment == cantilever_moment) m.joint_load(members + 1, 0, kH, 0);
            if (c.moment == end_moments_moment) {
                // M(0) = -C at the left end, M(L) = +C at the right
                m.joint_load(1, 0, 0, -kMA);
                m.joint_load(members + 1, 0, 0, kMB);
            }
            if (c.moment == uniform_moment)
                for (int i = 1; i <= members; ++i) m.member_load(i, 2, 1, kQ, kQ, 0, 0);
            ASSERT_EQ(m.analyse(kNonlinear), 0) << what;
            const double Mref = c.Mref > 0 ? c.Mref : std::fabs(c.moment(kk, L, c.kind == Column::Cantilever ? 0 : L / 2));
            const double tol = 1e-3 * Mref;
            const double h = L / members;
            for (int i = 1; i <= members; ++i) {
                m.diagram(i, 3, n);
                for (int p = 1; p <= n + 1; ++p) {
                    const double x = (i - 1) * h + m.station(p);
                    const double exact = c.moment(kk, L, x);
                    EXPECT_NEAR(m.value(p), exact, tol) << what << ", member " << i << " x " << x;
                    worstExact = std::max(worstExact, std::fabs(m.value(p) - exact) / Mref);
                }
                // the last station is x = h: M(h) = F(6), the moment the right node exerts
                ASSERT_EQ(m.station(n + 1), h) << what;
                const double gap = m.value(n + 1) - m.end_force(i, 6);
                EXPECT_NEAR(gap, 0, tol) << what << ", member " << i << " at its right end";
                worstEnd = std::max(worstEnd, std::fabs(gap) / Mref);
                EXPECT_NEAR(m.value(1), -m.end_force(i, 3), 1e-12 * Mref) << what << ", member " << i;
                if (i == members && c.kind == Column::Cantilever) {
                    EXPECT_NEAR(m.value(n + 1), 0, tol) << what << ", free tip";
                }
            }
        }
    char text[96];
    std::snprintf(text, sizeof text, "%.3e", worstEnd);
    RecordProperty("worst_end_gap_over_Mref", text);
    std::snprintf(text, sizeof text, "%.3e", worstExact);
    RecordProperty("worst_exact_gap_over_Mref", text);
}

// c_n(y) = sum (-y)^j / (2j + n)! against its closed forms, built up by
// c(n+2) = (1/n! - c(n)) / y from c0 = cos(sqrt y), c1 = sin(sqrt y)/sqrt y,
// where they keep their digits (|y| >= 1/4), and against two terms of the
// series near 0; and the two sides of the switch between series and
// closed forms at |y| = 4 agree to rounding.
TEST(SecondOrderDiagrams, WaveFunctionsKeepTheirDigitsForAnyArgument)
{
    const double factorial[6] = {1, 1, 2, 6, 24, 120};
    auto closed = [&](int n, double y) {
        const double s = std::sqrt(std::fabs(y));
        double c[6];
        c[0] = y > 0 ? std::cos(s) : std::cosh(s);
        c[1] = y > 0 ? std::sin(s) / s : std::sinh(s) / s;
        for (int j = 2; j <= 5; ++j) c[j] = (1 / factorial[j - 2] - c[j - 2]) / y;
        return c[n];
    };
    for (int n = 0; n <= 5; ++n) {
        for (const double y : {0.25, 1.0, 3.9, 4.1, 30.0, -0.25, -1.0, -3.9, -4.1, -30.0}) {
            const double c = closed(n, y);
            EXPECT_NEAR(varkel::solver::wave_series(n, y), c, 1e-12 * std::fabs(c)) << "c" << n << "(" << y << ")";
        }
        for (const double y : {1e-9, -1e-9, 0.0}) {
            // 1/n! - y/(n+2)!, the next term below 1e-18 of it
            const double two = 1 / factorial[n] - y / (factorial[n] * (n + 1) * (n + 2));
            EXPECT_NEAR(varkel::solver::wave_series(n, y), two, 4 * DBL_EPSILON * two) << "c" << n << "(" << y << ")";
        }
        for (const double y : {4.0, -4.0}) {
            // one step in the last place on either side of the switch
            const double below = varkel::solver::wave_series(n, std::nextafter(y, 0.0));
            const double above = varkel::solver::wave_series(n, std::nextafter(y, 2 * y));
            EXPECT_NEAR(below, above, 16 * DBL_EPSILON * std::fabs(below)) << "c" << n << " across y = " << y;
        }
    }
}

// Just below the first-order limit |P0| L^2 / EI = kFirstOrderLimit the
// polynomials draw the member, just above it the beam-column forms; with
// every load style and the end state in play the two agree to rounding.
TEST(SecondOrderDiagrams, FirstOrderAndBeamColumnFormsAgreeAtTheSwitch)
{
    const double L = 2, EI = 3, limit = varkel::solver::kFirstOrderLimit;
    const int n = 12;
    struct Run {
        double moment[13], deflection[13];
    };
    auto run = [&](double P0) {
        DiagramModel m = column(Column::Pinned, 1, L, EI, P0);
        m.joint_load(1, 0, 0, 0.5);
        m.member_load(1, 1, 1, 0.8, 0.3 * L);
        m.member_load(1, 2, 1, 1.0, 3.0, 0.2 * L, 0.1 * L);
        m.member_load(1, 5, 1, 0.7, 0.6 * L);
        EXPECT_EQ(m.analyse(kNonlinear), 0);
        Run r;
        m.diagram(1, 3, n);
        for (int p = 1; p <= n + 1; ++p) r.moment[p - 1] = m.value(p);
        m.diagram(1, 4, n);
        for (int p = 1; p <= n + 1; ++p) r.deflection[p - 1] = m.y_of(p);
        return r;
    };
    for (const double sign : {1.0, -1.0}) {
        const Run first = run(sign * 0.9 * limit * EI / (L * L));
        const Run second = run(sign * 1.1 * limit * EI / (L * L));
        double Mmax = 0, vmax = 0;
        for (int p = 0; p <= n; ++p) {
            Mmax = std::max(Mmax, std::fabs(first.moment[p]));
            vmax = std::max(vmax, std::fabs(first.deflection[p]));
        }
        for (int p = 0; p <= n; ++p) {
            EXPECT_NEAR(second.moment[p], first.moment[p], 8 * DBL_EPSILON * Mmax) << "sign " << sign << " point " << p;
            EXPECT_NEAR(second.deflection[p], first.deflection[p], 8 * DBL_EPSILON * vmax)
                << "sign " << sign << " point " << p;
        }
    }
}

}  // namespace
