// Member diagrams at the edges of the engine: a member without loads, an
// axial load that stops short of the member's end, a column's global
// displacements, the influence run's orientation, and the beam-column forms
// of a point load and a couple.
#include <gtest/gtest.h>

#include <cmath>

#include "diagram_fixture.h"

namespace {

using varkel::test::DiagramModel;
using varkel::test::kLinear;
using varkel::test::kNonlinear;
using varkel::test::kInfluence;
using varkel::test::kBeam;
using varkel::test::kFrame;

constexpr double kTol = 1e-9;

// Frame cantilever fixed at node 1, tip (T, -P, C): no loads on the member,
// so the stations are the n + 1 equal points; N = T, V = P and
// M = -P(L - x) + C, linear between the end values. A load on a separate
// cantilever changes nothing.
TEST(DiagramCases, MemberWithoutLoadsHasEqualStationsAndALinearMoment)
{
    const double L = 6, T = 2, P = 3, C = 4;
    const int n = 4;
    DiagramModel m;
    m.material(1, 50, 8);
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kFrame);
    m.support(1, 1, 1, 1);
    m.joint_load(2, T, -P, C);
    m.node(0, 3);
    m.node(L, 3);
    m.member(3, 4, kFrame);
    m.support(3, 1, 1, 1);
    m.member_load(2, 1, 1, 5, 2);
    ASSERT_EQ(m.analyse(kLinear), 0);
    struct Kind {
        int kind;
        double (*value)(double x, double L, double T, double P, double C);
    };
    const Kind kinds[] = {
        {1, [](double, double, double T, double, double) { return T; }},
        {2, [](double, double, double, double P, double) { return P; }},
        {3, [](double x, double L, double, double P, double C) { return -P * (L - x) + C; }},
    };
    for (const Kind& k : kinds) {
        m.diagram(1, k.kind, n);
        for (int p = 1; p <= n + 1; ++p) {
            EXPECT_NEAR(m.station(p), (p - 1) * L / n, kTol);
            EXPECT_NEAR(m.value(p), k.value(m.station(p), L, T, P, C), kTol) << "kind " << k.kind << " point " << p;
        }
    }
}

// Axial uniform load q from 0 to c = L - b on a member fixed at its left
// end: N = q(c - x) up to c and 0 beyond; u = (q c x - q x^2/2)/EA up to c,
// then the constant q c^2/(2EA) out to the free end.
TEST(DiagramCases, AxialLoadStoppingShortOfTheEndKeepsTheAxialDisplacementItReached)
{
    const double L = 4, b = 1.5, c = L - b, q = 2, EA = 10;
    const int n = 4;
    DiagramModel m;
    m.material(1, EA, 1);
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kFrame);
    m.support(1, 1, 1, 1);
    m.member_load(1, 4, 1, q, q, 0, b);
    ASSERT_EQ(m.analyse(kLinear), 0);
    m.diagram(1, 1, n);
    for (int p = 1; p <= n + 1; ++p) {
        const double x = m.station(p);
        EXPECT_NEAR(m.value(p), x < c ? q * (c - x) : 0.0, kTol) << "station " << x;
    }
    m.diagram(1, 4, n);
    for (int p = 1; p <= n + 1; ++p) {
        const double x = (p - 1) * L / n;
        const double u = x <= c ? (q * c * x - q * x * x / 2) / EA : q * c * c / (2 * EA);
        EXPECT_NEAR(m.x_of(p), u, kTol) << "point " << p;
        EXPECT_NEAR(m.y_of(p), 0, kTol);
    }
}

// A column drawn from its fixed base upward, pushed by H in +X at its top:
// its member y axis is -X, so the member deflects v = -H x^2 (3L - x)/6EI
// and the global displacements are X = -v, Y = u = 0.
TEST(DiagramCases, ColumnDrawnUpwardTurnsItsDeflectionIntoGlobalX)
{
    const double L = 3, H = 2, EI = 5;
    const int n = 6;
    DiagramModel m;
    m.material(1, 100, EI);
    m.node(0, 0);
    m.node(0, L);
    m.member(1, 2, kFrame);
    m.support(1, 1, 1, 1);
    m.joint_load(2, H, 0, 0);
    ASSERT_EQ(m.analyse(kLinear), 0);
    m.diagram(1, 4, n);
    for (int p = 1; p <= n + 1; ++p) {
        const double x = (p - 1) * L / n;
        EXPECT_NEAR(m.x_of(p), H * x * x * (3 * L - x) / (6 * EI), kTol) << "point " << p;
        EXPECT_NEAR(m.y_of(p), 0, kTol) << "point " << p;
    }
}

// After an influence-line run DIAGRAM does not write Orientation, for any
// kind, on the member that holds the point or on another one.
TEST(DiagramCases, InfluenceRunLeavesTheOrientationAsItWas)
{
    const double L = 4;
    DiagramModel m;
    m.material(1, 1000, 2);
    m.node(0, 0);
    m.node(L, 0);
    m.node(2 * L, 0);
    m.member(2, 1, kBeam);  // drawn right to left
    m.member(2, 3, kBeam);
    m.support(1, 1, 1, 0);
    m.support(2, 0, 1, 0);
    m.support(3, 0, 1, 0);
    m.influence(L / 2, 0, 3);
    ASSERT_EQ(m.analyse(kInfluence), 0);
    ASSERT_EQ(m.Influence.Element, 1);
    for (int e = 1; e <= 2; ++e)
        for (int kind = 1; kind <= 4; ++kind) {
            m.Elements[static_cast<std::size_t>(e - 1)].Orientation = 7;
            m.diagram(e, kind, 4);
            EXPECT_EQ(m.Elements[static_cast<std::size_t>(e - 1)].Orientation, 7) << "member " << e << " kind " << kind;
        }
}

// Beam-column forms after a nonlinear run, forces of the order of 1e10:
// a pinned-roller frame member under the end force P0 (compression) or -P0
// (tension) and a point load P or a couple M0 at a. With k^2 = P0/EI (k
// imaginary in tension) and the left-end state M1 = 0, V1, theta1 as the
// analysis left it, the moment is
//   M(x) = (V1 - P0 theta1) sin(kx)/k - P sin(k(x - a))/k     (point load)
//   M(x) = (V1 - P0 theta1) sin(kx)/k - M0 cos(k(x - a))      (couple)
// beyond a (only the first term before it), and the deflection is
//   v(x) = (V1/P0) x + (theta1 - V1/P0) sin(kx)/k + (P/P0)(sin(kz)/k - z)
//   v(x) = ... - (M0/P0)(1 - cos(kz)),  z = x - a > 0.
TEST(DiagramCases, BeamColumnFormsOfAPointLoadAndACouple)
{
    const double L = 1, a = 0.4, scale = 1e10, EI = scale;
    const int n = 10;
    for (double sign : {-1.0, +1.0})          // -1 compression at the roller end
        for (int style : {1, 5}) {
            const double value = style == 1 ? 0.5 * scale : 0.3 * scale;
            DiagramModel m;
            m.material(1, 1e5 * scale, EI);
            m.node(0, 0);
            m.node(L, 0);
            m.member(1, 2, kFrame);
            m.support(1, 1, 1, 0);
            m.support(2, 0, 1, 0);
            m.joint_load(2, sign * 2 * scale, 0, 0);
            m.member_load(1, style, 1, value, a);
            m.NonlinearTolerance = 1e-12;
            ASSERT_EQ(m.analyse(kNonlinear), 0);
            const double P0 = -m.axial(1);
            ASSERT_GE(std::fabs(P0), 1e10);
            const double kk = P0 / EI;  // k^2, negative in tension
            // sin(kx)/k, cos(kx) for either sign of k^2
            auto sin_k = [&](double x) {
                return kk > 0 ? std::sin(std::sqrt(kk) * x) / std::sqrt(kk) : std::sinh(std::sqrt(-kk) * x) / std::sqrt(-kk);
            };
            auto cos_k = [&](double x) { return kk > 0 ? std::cos(std::sqrt(kk) * x) : std::cosh(std::sqrt(-kk) * x); };

            m.diagram(1, 2, n);
            const double V1 = m.value(1);  // the first station is x = 0 (the load's two come later)
            ASSERT_EQ(m.station(1), 0.0);
            const double theta1 = m.Nodes[0].Displacement[2];
            m.diagram(1, 3, n);
            bool pastPair = false;
            for (int p = 1; p <= n + 1; ++p) {
                const double x = m.station(p);
                double M = (V1 - P0 * theta1) * sin_k(x);
                if (std::fabs(x - a) < 1e-12) {
                    // the load's two stations: left of the jump, then right of it
                    if (pastPair && style == 5) M -= value;
                    pastPair = true;
                } else if (x > a) {
                    M -= style == 1 ? value * sin_k(x - a) : value * cos_k(x - a);
                }
                EXPECT_NEAR(m.value(p), M, 1e-9 * scale) << "sign " << sign << " style " << style << " x " << x;
            }
            m.diagram(1, 4, n);
            for (int p = 1; p <= n + 1; ++p) {
                const double x = (p - 1) * L / n, z = x - a;
                double v = (V1 / P0) * x + (theta1 - V1 / P0) * sin_k(x);
                if (z > 1e-12) v += style == 1 ? (value / P0) * (sin_k(z) - z) : -(value / P0) * (1 - cos_k(z));
                EXPECT_NEAR(m.y_of(p), v, 1e-12) << "sign " << sign << " style " << style << " point " << p;
            }
        }
}

// Beam-column form of the end state alone: a clamped member (V1 = 0 at
// the clamp when nothing acts across it, theta1 = v1 = 0) under the end
// force -+P0 and a couple C at its free end. With k^2 = P0/EI,
// M(x) = -M1 cos(kx) and v(x) = -(M1/P0)(1 - cos(kx)), cosh in tension.
TEST(DiagramCases, BeamColumnFormOfAClampedEndMoment)
{
    const double L = 1, scale = 1e10, EI = scale, C = 0.4 * scale;
    const int n = 8;
    for (double sign : {-1.0, +1.0}) {
        DiagramModel m;
        m.material(1, 1e5 * scale, EI);
        m.node(0, 0);
        m.node(L, 0);
        m.member(1, 2, kFrame);
        m.support(1, 1, 1, 1);
        m.joint_load(2, sign * 2 * scale, 0, C);
        m.NonlinearTolerance = 1e-12;
        ASSERT_EQ(m.analyse(kNonlinear), 0);
        const double P0 = -m.axial(1), kk = P0 / EI;
        ASSERT_GE(std::fabs(P0), 1e10);
        auto cos_k = [&](double x) { return kk > 0 ? std::cos(std::sqrt(kk) * x) : std::cosh(std::sqrt(-kk) * x); };
        m.diagram(1, 2, n);
        for (int p = 1; p <= n + 1; ++p) ASSERT_NEAR(m.value(p), 0, 1e-9 * scale) << "shear, point " << p;
        m.diagram(1, 3, n);
        const double M1 = -m.value(1);
        ASSERT_GT(std::fabs(M1), 0.1 * C);
        for (int p = 1; p <= n + 1; ++p)
            EXPECT_NEAR(m.value(p), -M1 * cos_k(m.station(p)), 1e-9 * scale) << "sign " << sign << " point " << p;
        m.diagram(1, 4, n);
        for (int p = 1; p <= n + 1; ++p) {
            const double x = (p - 1) * L / n;
            EXPECT_NEAR(m.y_of(p), -(M1 / P0) * (1 - cos_k(x)), 1e-12) << "sign " << sign << " point " << p;
        }
    }
}

// Frame member hinged at node 1 (pin support, the node's rotation has no
// equation) and clamped at node 2, uniform load q: the diagram starts from
// the recovered end rotation. Propped cantilever: M = q(3Lx/8 - x^2/2),
// v = -q (L^3 x - 3 L x^3 + 2 x^4) / (48 EI).
TEST(DiagramCases, HingedEndStartsFromItsRecoveredRotation)
{
    const double L = 6, EI = 2.5, q = 1.5;
    const int n = 6;
    DiagramModel m;
    m.material(1, 1e5, EI);
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kFrame);
    m.support(1, 1, 1, 0);
    m.support(2, 1, 1, 1);
    m.discontinuity(1, 0, 0, 1);
    m.member_load(1, 2, 1, q, q, 0, 0);
    ASSERT_EQ(m.analyse(kLinear), 0);
    m.diagram(1, 3, n);
    for (int p = 1; p <= n + 1; ++p) {
        const double x = m.station(p);
        EXPECT_NEAR(m.value(p), q * (3 * L * x / 8 - x * x / 2), kTol) << "x " << x;
    }
    m.diagram(1, 4, n);
    for (int p = 1; p <= n + 1; ++p) {
        const double x = (p - 1) * L / n;
        EXPECT_NEAR(m.y_of(p), -q * (L * L * L * x - 3 * L * x * x * x + 2 * x * x * x * x) / (48 * EI), kTol)
            << "x " << x;
    }
}

// Self weight and a global vertical load reach the diagram of an inclined
// member as their transverse component: member (0,0)-(3,4), L = 5,
// c = 0.6, pin at its foot, roller at its top. A vertical load w per unit
// of member length gives M = c w x (L - x) / 2, c w L^2 / 8 at midspan.
TEST(DiagramCases, SelfWeightAndGlobalLoadsOnAnInclinedMember)
{
    const double L = 5, c = 0.6, w = 2;
    const int n = 4;
    for (bool selfWeight : {true, false}) {
        DiagramModel m;
        m.material(1, 1e6, 3, 0.5, w / 0.5);  // Area x WeightPerArea = w
        m.node(0, 0);
        m.node(3, 4);
        m.member(1, 2, kFrame);
        m.support(1, 1, 1, 0);
        m.support(2, 0, 1, 0);
        if (selfWeight)
            m.SelfWeightFlag = 1;
        else
            m.member_load(1, 2, 0, -w, -w, 0, 0);
        ASSERT_EQ(m.analyse(kLinear), 0);
        m.diagram(1, 3, n);
        for (int p = 1; p <= n + 1; ++p) {
            const double x = m.station(p);
            EXPECT_NEAR(m.value(p), c * w * x * (L - x) / 2, kTol) << "self weight " << selfWeight << " x " << x;
        }
        EXPECT_EQ(m.ElementLoadCount, selfWeight ? 0 : 1);
    }
}

// Four DOFs reserved per node change only the array layout: the hinged
// cantilever AB + link BC (P down at the hinge B) draws the same diagrams
// as with three. Member 1: M = -P(L - x), v = -P x^2 (3L - x)/6EI; the link
// carries nothing and turns rigidly by delta / L.
TEST(DiagramCases, MoreDofsReservedPerNodeDrawTheSameDiagrams)
{
    const double L = 2, EI = 1.5, P = 1.2;
    const int n = 4;
    for (int dofs : {3, 4}) {
        varkel::test::Capacities caps{12, 12, 4, 12, 4, 8, 4, 8, 4, 4};
        caps.DofPerNode = dofs;
        DiagramModel m(caps);
        m.material(1, 1, EI);
        m.node(0, 0);
        m.node(L, 0);
        m.node(2 * L, 0);
        m.member(1, 2, kBeam);
        m.member(2, 3, kBeam);
        m.support(1, 1, 1, 1);
        m.support(3, 0, 1, 0);
        m.discontinuity(2, 0, 0, 1);
        m.joint_load(2, 0, -P, 0);
        ASSERT_EQ(m.analyse(kLinear), 0) << dofs;
        const double delta = P * L * L * L / (3 * EI);
        m.diagram(1, 3, n);
        for (int p = 1; p <= n + 1; ++p)
            EXPECT_NEAR(m.value(p), -P * (L - m.station(p)), kTol) << dofs << " point " << p;
        m.diagram(1, 4, n);
        for (int p = 1; p <= n + 1; ++p) {
            const double x = (p - 1) * L / n;
            EXPECT_NEAR(m.y_of(p), -P * x * x * (3 * L - x) / (6 * EI), kTol) << dofs << " point " << p;
        }
        m.diagram(2, 3, n);
        for (int p = 1; p <= n + 1; ++p) EXPECT_NEAR(m.value(p), 0, kTol) << dofs << " point " << p;
        m.diagram(2, 4, n);
        for (int p = 1; p <= n + 1; ++p) {
            const double x = (p - 1) * L / n;
            EXPECT_NEAR(m.y_of(p), -delta + delta * x / L, kTol) << dofs << " point " << p;
        }
    }
}

}  // namespace
