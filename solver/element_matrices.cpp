/*
 * Builds the stiffness, geometric stiffness and mass matrices of a member in its own axes and
 * carries vectors and matrices between member and global axes. The end code is split into two
 * digits, which choose the axial terms and one closed-form bending case. These helpers write upper
 * triangles only, into matrices the caller has cleared, and mirror_upper must follow before
 * anything reads the lower half, as the rotations do. Positions 1 to 3 are axial, transverse and
 * rotation at the left end, 4 to 6 the same at the right.
 */
#include <cmath>

#include "element_matrices.h"
#include "end_code.h"

namespace varkel::solver {

namespace {

void mirror_upper(Mat6& A)
{
    for (int j = 1; j <= 6; ++j)
        for (int i = j + 1; i <= 6; ++i) A(i, j) = A(j, i);
}

struct Section {
    double L, EA, EI, mL;  // mL = mbar * L
};

// With one end released no axial stiffness is left, so K stays zero. The mass matrix is condensed
// on its own: 1/3 - (1/6)^2 / (1/3) = 1/4 of mL stays at the kept end.
void axial_part(int left, int right, const Section& s, Mat6& K, Mat6& M)
{
    const bool a1 = keeps_axial(left), a2 = keeps_axial(right);
    if (a1 && a2) {
        K(1, 1) = K(4, 4) = s.EA / s.L;
        K(1, 4) = -s.EA / s.L;
        M(1, 1) = M(4, 4) = s.mL / 3.0;
        M(1, 4) = s.mL / 6.0;
    } else if (a1) {
        M(1, 1) = s.mL / 4.0;
    } else if (a2) {
        M(4, 4) = s.mL / 4.0;
    }
}

// Each entry sits at row <= column; one written below the diagonal would be overwritten by
// mirror_upper. A quick check on the mass terms: the transverse ones add up to 2 x 13/35 + 2 x
// 9/70 = 1, the whole mL.
void full_bending(const Section& s, Mat6& K, Mat6& KG, Mat6& M)
{
    const double L = s.L, L2 = L * L, L3 = L2 * L, EI = s.EI, mL = s.mL;
    K(2, 2) = K(5, 5) = 12.0 * EI / L3;
    K(2, 5) = -12.0 * EI / L3;
    K(2, 3) = K(2, 6) = 6.0 * EI / L2;
    K(3, 5) = K(5, 6) = -6.0 * EI / L2;
    K(3, 3) = K(6, 6) = 4.0 * EI / L;
    K(3, 6) = 2.0 * EI / L;

    // These are for an axial force of 1, tension positive; the caller multiplies by the actual
    // force.
    KG(2, 2) = KG(5, 5) = 6.0 / 5.0 / L;
    KG(2, 5) = -6.0 / 5.0 / L;
    KG(2, 3) = KG(2, 6) = 1.0 / 10.0;
    KG(3, 5) = KG(5, 6) = -1.0 / 10.0;
    KG(3, 3) = KG(6, 6) = 2.0 / 15.0 * L;
    KG(3, 6) = -1.0 / 30.0 * L;

    M(2, 2) = M(5, 5) = 13.0 / 35.0 * mL;
    M(2, 5) = 9.0 / 70.0 * mL;
    M(2, 3) = 11.0 / 210.0 * mL * L;
    M(5, 6) = -11.0 / 210.0 * mL * L;
    M(3, 5) = 13.0 / 420.0 * mL * L;
    M(2, 6) = -13.0 / 420.0 * mL * L;
    M(3, 3) = M(6, 6) = 1.0 / 105.0 * mL * L2;
    M(3, 6) = -1.0 / 140.0 * mL * L2;
}

// Static condensation of the full bending block over the released DOFs, in
// closed form (upper triangles).
void bending_part(int code, Bend left, Bend right, const Section& s, Mat6& K, Mat6& KG, Mat6& M)
{
    const double L = s.L, L2 = L * L, L3 = L2 * L, EI = s.EI, mL = s.mL;
    // K, KG and M are each condensed with their own entries, not with the shape that K alone would
    // give. Releasing the left rotation leaves K(6, 6) = 4 - 2 x 2 / 4 = 3 (times EI / L) and
    // KG(6, 6) = 2/15 - (1/30)^2 / (2/15) = 1/8 (times L). Entries a branch does not set are true
    // zeros of the condensation.
    if (left == Bend::Both && right == Bend::Both) {
        full_bending(s, K, KG, M);
    } else if (left == Bend::V && right == Bend::Both) {
        K(2, 2) = K(5, 5) = 3.0 * EI / L3;
        K(2, 5) = -3.0 * EI / L3;
        K(2, 6) = 3.0 * EI / L2;
        K(5, 6) = -3.0 * EI / L2;
        K(6, 6) = 3.0 * EI / L;
        KG(2, 2) = KG(5, 5) = 9.0 / 8.0 / L;
        KG(2, 5) = -9.0 / 8.0 / L;
        KG(2, 6) = 1.0 / 8.0;
        KG(5, 6) = -1.0 / 8.0;
        KG(6, 6) = L / 8.0;
        M(2, 2) = mL / 12.0;
        M(2, 5) = -mL / 24.0;
        M(2, 6) = mL * L / 120.0;
        M(5, 5) = 13.0 / 48.0 * mL;
        M(5, 6) = -7.0 / 240.0 * mL * L;
        M(6, 6) = mL * L2 / 240.0;
    } else if (left == Bend::Both && right == Bend::V) {
        K(2, 2) = K(5, 5) = 3.0 * EI / L3;
        K(2, 5) = -3.0 * EI / L3;
        K(2, 3) = 3.0 * EI / L2;
        K(3, 5) = -3.0 * EI / L2;
        K(3, 3) = 3.0 * EI / L;
        KG(2, 2) = KG(5, 5) = 9.0 / 8.0 / L;
        KG(2, 5) = -9.0 / 8.0 / L;
        KG(2, 3) = 1.0 / 8.0;
        KG(3, 5) = -1.0 / 8.0;
        KG(3, 3) = L / 8.0;
        M(2, 2) = 13.0 / 48.0 * mL;
        M(2, 3) = 7.0 / 240.0 * mL * L;
        M(2, 5) = -mL / 24.0;
        M(3, 3) = mL * L2 / 240.0;
        M(3, 5) = -mL * L / 120.0;
        M(5, 5) = mL / 12.0;
    } else if (left == Bend::V && right == Bend::V) {
        // With both rotations released no bending stiffness remains; only KG resists transverse
        // movement.
        KG(2, 2) = KG(5, 5) = 1.0 / L;
        KG(2, 5) = -1.0 / L;
        // Codes 22, 26 and 62 take the condensed values below instead.
        if (code == 66) {
            // A truss bar moves across like along: linear interpolation.
            M(2, 2) = M(5, 5) = mL / 3.0;
            M(2, 5) = mL / 6.0;
        } else {
            M(2, 2) = M(5, 5) = mL / 15.0;
            M(2, 5) = mL / 60.0;
        }
    } else if (left == Bend::Theta && right == Bend::Both) {
        // Releasing the left transverse position also empties row 5 of K and KG, since 12 - 12 x
        // 12 / 12 = 0; only the rotations stay stiff.
        K(3, 3) = K(6, 6) = EI / L;
        K(3, 6) = -EI / L;
        KG(3, 3) = KG(6, 6) = L / 8.0;
        KG(3, 6) = -L / 24.0;
        M(3, 3) = mL * L2 / 468.0;
        M(3, 5) = mL * L / 78.0;
        M(3, 6) = -mL * L2 / 360.0;
        M(5, 5) = 17.0 / 52.0 * mL;
        M(5, 6) = -mL * L / 24.0;
        M(6, 6) = mL * L2 / 144.0;
    } else if (left == Bend::Both && right == Bend::Theta) {
        K(3, 3) = K(6, 6) = EI / L;
        K(3, 6) = -EI / L;
        KG(3, 3) = KG(6, 6) = L / 8.0;
        KG(3, 6) = -L / 24.0;
        M(2, 2) = 17.0 / 52.0 * mL;
        M(2, 3) = mL * L / 24.0;
        M(2, 6) = -mL * L / 78.0;
        M(3, 3) = mL * L2 / 144.0;
        M(3, 6) = -mL * L2 / 360.0;
        M(6, 6) = mL * L2 / 468.0;
    } else if (left == Bend::Theta && right == Bend::V) {
        // Here K is zero throughout: the EI / L block of the case above condenses to 1 - 1 x 1 / 1
        // = 0.
        KG(3, 3) = L / 9.0;
        M(3, 3) = mL * L2 / 975.0;
        M(3, 5) = -mL * L / 260.0;
        M(5, 5) = mL / 13.0;
    } else if (left == Bend::V && right == Bend::Theta) {
        KG(6, 6) = L / 9.0;
        M(2, 2) = mL / 13.0;
        M(2, 6) = mL * L / 260.0;
        M(6, 6) = mL * L2 / 975.0;
    } else if (left == Bend::None && right == Bend::Both) {
        KG(6, 6) = L / 9.0;
        M(5, 5) = mL / 4.0;
        M(5, 6) = -mL * L / 40.0;
        M(6, 6) = mL * L2 / 300.0;
    } else if (left == Bend::Both && right == Bend::None) {
        KG(3, 3) = L / 9.0;
        M(2, 2) = mL / 4.0;
        M(2, 3) = mL * L / 40.0;
        M(3, 3) = mL * L2 / 300.0;
    }
}

}  // namespace

void full_element_matrices(double L, double EA, double EI, double mbar, Mat6& K, Mat6& KG, Mat6& M)
{
    K.clear();
    KG.clear();
    M.clear();
    // Written as a negation so that a length that is not a number also ends here, with the three
    // matrices zero.
    if (!(L > 0.0)) return;
    const Section s{L, EA, EI, mbar * L};
    axial_part(7, 7, s, K, M);
    full_bending(s, K, KG, M);
    mirror_upper(K);
    mirror_upper(KG);
    mirror_upper(M);
}

void ELEMENT_MATRICES(const Model& m, int i, Mat6& K, Mat6& KG, Mat6& M)
{
    K.clear();
    KG.clear();
    M.clear();
    const ElementRecord& el = m.Elements[i];
    const int code = el.EndCode;
    if (!end_code_handled(code) || !(el.Length > 0.0)) return;
    const MaterialRecord& mat = m.Materials[el.Material];
    const Section s{el.Length, mat.EA, mat.EI, mat.WeightPerArea * el.Length};
    // Code 47, for example, gives left 4 and right 7: full bending, but axial connection at the
    // right end only, so the axial part is just M(4, 4) = mL / 4.
    const int left = left_digit(code), right = right_digit(code);
    axial_part(left, right, s, K, M);
    bending_part(code, bending_of(left), bending_of(right), s, K, KG, M);
    mirror_upper(K);
    mirror_upper(KG);
    mirror_upper(M);
}

int element_order(const Model& m, int i)
{
    const int type = m.Elements[i].ElementType;
    // A type outside 1..3 counts as two nodes, which also keeps the table index in range.
    const int nodes = (type >= 1 && type <= 3) ? m.ElementTypeNodes[type] : 2;
    const int n = nodes * m.NodeDofCount;
    return n < 0 ? 0 : (n > 6 ? 6 : n);
}

void ROTATION_MATRIX(const Model& m, int i, Mat6& R)
{
    R.clear();
    const ElementRecord& el = m.Elements[i];
    const NodeRecord& a = m.Nodes[el.Node[0]];
    const NodeRecord& b = m.Nodes[el.Node[1]];
    const double dx = b.Coord[0] - a.Coord[0], dy = b.Coord[1] - a.Coord[1];
    const double L = std::sqrt(dx * dx + dy * dy);
    // A zero-length member is refused by the preparation; keep R finite.
    const double c = L > 0.0 ? dx / L : 1.0, s = L > 0.0 ? dy / L : 0.0;
    // For dx = 3 and dy = 4, c = 0.6 and s = 0.8, so the global vector (3, 4) becomes (5, 0) along
    // the member.
    R(1, 1) = R(2, 2) = R(4, 4) = R(5, 5) = c;
    R(1, 2) = R(4, 5) = s;
    R(2, 1) = R(5, 4) = -s;
    R(3, 3) = R(6, 6) = 1.0;
}

Vec6 to_member(const Mat6& R, const Vec6& g, int n)
{
    Vec6 l;
    for (int i = 1; i <= n; ++i) {
        double sum = 0.0;
        for (int j = 1; j <= n; ++j) sum += R(i, j) * g(j);
        l(i) = sum;
    }
    return l;
}

Vec6 to_global(const Mat6& R, const Vec6& l, int n)
{
    Vec6 g;
    for (int i = 1; i <= n; ++i) {
        double sum = 0.0;
        // The indices of R are swapped against to_member: R is orthogonal, so its transpose undoes
        // it.
        for (int j = 1; j <= n; ++j) sum += R(j, i) * l(j);
        g(i) = sum;
    }
    return g;
}

void rotate_to_global(const Mat6& R, Mat6& E, int n)
{
    // The nonzero entries of each column of R (two of six in a rotation):
    // the products with its zeros add nothing to the sums for finite E, so
    // they are left out, the others summed in the same order.
    int rows[6][6], count[6] = {};
    // rows[j - 1] lists, in ascending order, the rows where column j is not zero; count[j - 1]
    // says how many of them are filled.
    for (int j = 1; j <= n; ++j)
        for (int k = 1; k <= n; ++k)
            if (R(k, j) != 0.0) rows[j - 1][count[j - 1]++] = k;
    Mat6 ER;  // E R
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) {
            double sum = 0.0;
            for (int t = 0; t < count[j - 1]; ++t) sum += E(i, rows[j - 1][t]) * R(rows[j - 1][t], j);
            ER(i, j) = sum;
        }
    // E may be overwritten from here on, because this product reads only R and ER.
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i <= n; ++i) {
            double sum = 0.0;
            for (int t = 0; t < count[i - 1]; ++t) sum += R(rows[i - 1][t], i) * ER(rows[i - 1][t], j);
            E(i, j) = sum;
        }
}

void rotate_plane_to_global(const Mat6& R, Mat6& E)
{
    // Column j of R holds rows b + 1 and b + 2 (j = b + 1, b + 2) or row
    // b + 3 alone (j = b + 3), b = 0 or 3; each sum starts from 0 as in
    // rotate_to_global, so a zero c or s changes no bit.
    Mat6 ER;  // E R
    for (int b = 0; b <= 3; b += 3)
        for (int i = 1; i <= 6; ++i) {
            // The leading 0.0 turns a product of -0.0 into +0.0, as a sum started from zero does,
            // and the brackets fix the order of addition. Dropping either can break the bitwise
            // match with rotate_to_global.
            ER(i, b + 1) = (0.0 + E(i, b + 1) * R(b + 1, b + 1)) + E(i, b + 2) * R(b + 2, b + 1);
            ER(i, b + 2) = (0.0 + E(i, b + 1) * R(b + 1, b + 2)) + E(i, b + 2) * R(b + 2, b + 2);
            ER(i, b + 3) = 0.0 + E(i, b + 3) * R(b + 3, b + 3);
        }
    // The left product mixes rows b + 1 and b + 2 within each column, again from ER alone, so the
    // order in which E is filled does not matter.
    for (int j = 1; j <= 6; ++j)
        for (int b = 0; b <= 3; b += 3) {
            E(b + 1, j) = (0.0 + R(b + 1, b + 1) * ER(b + 1, j)) + R(b + 2, b + 1) * ER(b + 2, j);
            E(b + 2, j) = (0.0 + R(b + 1, b + 2) * ER(b + 1, j)) + R(b + 2, b + 2) * ER(b + 2, j);
            E(b + 3, j) = 0.0 + R(b + 3, b + 3) * ER(b + 3, j);
        }
}

}  // namespace varkel::solver
