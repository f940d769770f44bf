// Member matrices of every end code. The expected matrices are derived here
// from the full member (cubic bending, linear axial interpolation) by static
// condensation over the DOFs the end code releases, each of K, KG and M by
// itself: X' = Xkk - Xkr Xrr^-1 Xrk, released rows and columns zero. The
// truss bar's transverse mass instead interpolates linearly. Besides the
// entries: symmetry, no force under a rigid translation, and the total mass
// a translation carries when both ends keep its direction.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "element_matrices.h"

namespace varkel::test {
namespace {

using solver::kFrame;
using solver::Mat6;

constexpr double L = 2.5, EA = 7.0, EI = 3.0, mbar = 0.4;

// Connected DOFs of an end digit: axial, transverse, rotation.
constexpr std::array<std::array<bool, 3>, 8> kConnected = {{
    {false, false, false},  // 0: not a digit
    {true, false, false},   // 1 axial
    {false, true, false},   // 2 transverse
    {false, false, true},   // 3 rotation
    {false, true, true},    // 4 transverse + rotation
    {true, false, true},    // 5 axial + rotation
    {true, true, false},    // 6 axial + transverse
    {true, true, true},     // 7 all three
}};

const std::set<int> kHandled = {17, 22, 24, 26, 27, 34, 42, 43, 44, 45, 46, 47, 54,
                                56, 57, 62, 64, 65, 66, 67, 71, 72, 74, 75, 76, 77};

using Full = std::array<std::array<double, 7>, 7>;  // 1-based

Full symmetric(const Full& upper)
{
    Full a = upper;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j < i; ++j) a[i][j] = a[j][i];
    return a;
}

// The member connected in all six DOFs (upper triangles).
Full full_K()
{
    Full k{};
    k[1][1] = k[4][4] = EA / L;
    k[1][4] = -EA / L;
    k[2][2] = k[5][5] = 12 * EI / (L * L * L);
    k[2][5] = -12 * EI / (L * L * L);
    k[2][3] = k[2][6] = 6 * EI / (L * L);
    k[3][5] = k[5][6] = -6 * EI / (L * L);
    k[3][3] = k[6][6] = 4 * EI / L;
    k[3][6] = 2 * EI / L;
    return symmetric(k);
}

// Unit tensile force: integral of w'^2 over the cubic shape functions.
Full full_KG()
{
    Full g{};
    g[2][2] = g[5][5] = 6.0 / 5.0 / L;
    g[2][5] = -6.0 / 5.0 / L;
    g[2][3] = g[2][6] = 1.0 / 10.0;
    g[3][5] = g[5][6] = -1.0 / 10.0;
    g[3][3] = g[6][6] = 2.0 / 15.0 * L;
    g[3][6] = -1.0 / 30.0 * L;
    return symmetric(g);
}

// Consistent mass: integral of mbar N_i N_j.
Full full_M()
{
    const double mL = mbar * L;
    Full m{};
    m[1][1] = m[4][4] = mL / 3;
    m[1][4] = mL / 6;
    m[2][2] = m[5][5] = 13.0 / 35.0 * mL;
    m[2][5] = 9.0 / 70.0 * mL;
    m[2][3] = 11.0 / 210.0 * mL * L;
    m[5][6] = -11.0 / 210.0 * mL * L;
    m[3][5] = 13.0 / 420.0 * mL * L;
    m[2][6] = -13.0 / 420.0 * mL * L;
    m[3][3] = m[6][6] = 1.0 / 105.0 * mL * L * L;
    m[3][6] = -1.0 / 140.0 * mL * L * L;
    return symmetric(m);
}

// Static condensation of X over the positions `released` (1-based).
Full condense(const Full& X, const std::set<int>& released)
{
    // The axial pair is uncoupled from bending; released at both ends it
    // keeps nothing (and its block, a rigid motion, cannot be inverted).
    const bool noAxial = released.count(1) && released.count(4);
    std::array<int, 6> r{};
    int nr = 0;
    for (int p : released)
        if (!(noAxial && (p == 1 || p == 4))) r[static_cast<std::size_t>(nr++)] = p;
    // Xrr^-1 Xrk by Gauss-Jordan on [Xrr | X(r, all)].
    std::array<std::array<double, 13>, 6> aug{};
    for (int a = 0; a < nr; ++a) {
        for (int b = 0; b < nr; ++b) aug[a][b] = X[r[a]][r[b]];
        for (int j = 1; j <= 6; ++j) aug[a][6 + j] = X[r[a]][j];
    }
    for (int c = 0; c < nr; ++c) {
        const double piv = aug[c][c];
        for (auto& v : aug[c]) v /= piv;
        for (int a = 0; a < nr; ++a)
            if (a != c) {
                const double f = aug[a][c];
                for (int q = 0; q < 13; ++q) aug[a][q] -= f * aug[c][q];
            }
    }
    Full out{};
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) {
            if (released.count(i) || released.count(j)) continue;
            double v = X[i][j];
            for (int a = 0; a < nr; ++a) v -= X[i][r[a]] * aug[a][6 + j];
            out[i][j] = v;
        }
    return out;
}

struct Expected {
    Full K{}, KG{}, M{};
};

Expected expected_for(int code)
{
    Expected e;
    if (!kHandled.count(code)) return e;  // no member matrices at all
    const auto& left = kConnected[static_cast<std::size_t>(code / 10)];
    const auto& right = kConnected[static_cast<std::size_t>(code % 10)];
    std::set<int> released;
    for (int d = 0; d < 3; ++d) {
        if (!left[static_cast<std::size_t>(d)]) released.insert(1 + d);
        if (!right[static_cast<std::size_t>(d)]) released.insert(4 + d);
    }
    // KG has no axial rows: they take no part in its condensation.
    std::set<int> releasedBending = released;
    releasedBending.erase(1);
    releasedBending.erase(4);
    e.K = condense(full_K(), released);
    e.KG = condense(full_KG(), releasedBending);
    e.M = condense(full_M(), released);
    if (code == 66) {
        // transverse motion interpolated linearly like the axial one:
        // integral over the bar of mbar (1 - x/L)^2, (x/L)^2, (1 - x/L) x/L
        e.M[2][2] = e.M[5][5] = mbar * L / 3;
        e.M[2][5] = e.M[5][2] = mbar * L / 6;
    }
    return e;
}

double largest(const Full& a)
{
    double s = 0;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) s = std::max(s, std::fabs(a[i][j]));
    return s;
}

struct Computed {
    Mat6 K, KG, M;
};

Computed computed_for(int code)
{
    solver::Model m;
    m.Nodes.resize(2);
    m.Nodes[2].Coord[0] = L;
    m.Elements.resize(1);
    m.Elements[1].Node[0] = 1;
    m.Elements[1].Node[1] = 2;
    m.Elements[1].Material = 1;
    m.Elements[1].ElementType = kFrame;
    m.Elements[1].Length = L;
    m.Elements[1].EndCode = code;
    m.Materials.resize(1);
    m.Materials[1].EA = EA;
    m.Materials[1].EI = EI;
    m.Materials[1].WeightPerArea = mbar;
    Computed c;
    solver::ELEMENT_MATRICES(m, 1, c.K, c.KG, c.M);
    return c;
}

TEST(ElementMatrices, EveryEndCodeGivesTheCondensedFullMember)
{
    const double scale[3] = {largest(full_K()), largest(full_KG()), largest(full_M())};
    const char* names[3] = {"K", "KG", "M"};
    for (int left = 1; left <= 7; ++left)
        for (int right = 1; right <= 7; ++right) {
            const int code = 10 * left + right;
            const Expected want = expected_for(code);
            const Computed got = computed_for(code);
            const Full* w[3] = {&want.K, &want.KG, &want.M};
            const Mat6* g[3] = {&got.K, &got.KG, &got.M};
            for (int k = 0; k < 3; ++k) {
                const double tol = 1e-12 * scale[k];
                for (int i = 1; i <= 6; ++i)
                    for (int j = 1; j <= 6; ++j) {
                        EXPECT_NEAR((*g[k])(i, j), (*w[k])[i][j], tol)
                            << "end code " << code << " " << names[k] << "(" << i << "," << j << ")";
                        EXPECT_EQ((*g[k])(i, j), (*g[k])(j, i))
                            << "end code " << code << " " << names[k] << " not symmetric at (" << i << "," << j << ")";
                    }
            }
            // a rigid translation along or across the member strains nothing
            for (int k = 0; k < 2; ++k)
                for (const int dir : {1, 2})
                    for (int i = 1; i <= 6; ++i)
                        EXPECT_NEAR((*g[k])(i, dir) + (*g[k])(i, dir + 3), 0.0, 1e-12 * scale[k])
                            << "end code " << code << " " << names[k] << " row " << i
                            << " under a rigid translation in direction " << dir;
            // total mass of a rigid translation: mbar L where both ends keep
            // the direction with the full interpolation (axial: both ends
            // axial; transverse: both ends v and theta, or the truss bar)
            const auto& a = kConnected[static_cast<std::size_t>(left)];
            const auto& b = kConnected[static_cast<std::size_t>(right)];
            const bool handled = kHandled.count(code) > 0;
            auto translation_mass = [&](int dir) {
                return got.M(dir, dir) + got.M(dir + 3, dir + 3) + 2 * got.M(dir, dir + 3);
            };
            if (handled && a[0] && b[0]) {
                EXPECT_NEAR(translation_mass(1), mbar * L, 1e-12) << "end code " << code << " axial mass";
            }
            if (handled && ((a[1] && a[2] && b[1] && b[2]) || code == 66)) {
                EXPECT_NEAR(translation_mass(2), mbar * L, 1e-12) << "end code " << code << " transverse mass";
            }
        }
}

}  // namespace
}  // namespace varkel::test
