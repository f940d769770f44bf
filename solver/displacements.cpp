/*
 * Turns the solved equation values into displacements per node, and gives member ends released at
 * a discontinuity records of their own behind the real nodes. NODE_DISPLACEMENTS fills the nodes
 * first, then hands write_released_ends a callback that takes a member's end state from
 * ELEMENT_END_FORCES and lets RECOVER_RELEASED_DOFS solve for the positions that have no equation.
 * Recovery works in member axes; the result is turned to global axes just before it is stored.
 */
#include <cstring>
#include <utility>

#include "displacements.h"
#include "element_matrices.h"
#include "lapack.h"
#include "preparation.h"
#include "recovery.h"

namespace varkel::solver {

// A member with both ends on the node counts once, as in write_released_ends, which stores fewer
// when the node array is full.
int count_released_ends(const Model& m)
{
    int k = 0;
    for (int d = 1; d <= m.DiscontinuityCount; ++d)
        for (int e = 1; e <= m.ElementCount; ++e)
            if (m.Elements[e].Node[0] == m.Discontinuities[d].Node ||
                m.Elements[e].Node[1] == m.Discontinuities[d].Node)
                ++k;
    return k;
}

namespace {

// Position list of the recovery: released positions first (1..r), then the
// kept ones; p is indexed by the element's global-direction positions.
int position_list(const int32_t* E, int p[7])
{
    int r = 0, next = 0;
    auto released = [&](int i) { return E[i - 1] == -1; };
    // With only position 3 at -1, positions 1 to 6 get p = 2, 3, 1, 4, 5, 6 and r = 1.
    if ((E[0] != -1 || E[3] != -1) && (E[1] != -1 || E[4] != -1)) {
        for (int i = 1; i <= 6; ++i)
            if (released(i)) p[i] = ++r;
        next = r;
        for (int i = 1; i <= 6; ++i)
            if (!released(i)) p[i] = ++next;
        return r;
    }
    // One direction has no equation at either end: keep both of its
    // positions out of the solved block.
    const bool case_b = E[0] == -1 && E[3] == -1;
    const int others[4] = {case_b ? 2 : 1, 3, case_b ? 5 : 4, 6};
    const int pair[2] = {case_b ? 1 : 2, case_b ? 4 : 5};
    for (int i : others)
        if (released(i)) p[i] = ++r;
    next = r;
    p[pair[0]] = ++next;
    p[pair[1]] = ++next;
    for (int i : others)
        if (!released(i)) p[i] = ++next;
    return r;
}

}  // namespace

bool RECOVER_RELEASED_DOFS(const Model& m, int e, const Vec6& fef, const Vec6& F, Vec6& d)
{
    const ElementRecord& el = m.Elements[e];
    int p[7] = {};
    int32_t E[6];
    std::memcpy(E, el.EquationNo, sizeof E);
    const int r = position_list(E, p);
    // The list follows global directions but K, F and d are in member axes, so for direction 2 the
    // axial and transverse slots change places at both ends.
    if (ELEMENT_DIRECTION(m, e) == 2) {
        std::swap(p[1], p[2]);
        std::swap(p[4], p[5]);
    }
    if (r == 0) return true;

    const MaterialRecord& mat = m.Materials[el.Material];
    Mat6 K, KG, M, A;
    full_element_matrices(el.Length, mat.EA, mat.EI, mat.WeightPerArea, K, KG, M);
    const double N = m.AnalysisType == kNonlinear ? el.AxialForce : 0.0;
    Vec6 P, Q;
    for (int i = 1; i <= 6; ++i) {
        // Permuting by p puts the released block in the leading r x r corner, where LAPACK can
        // factor it in place with leading dimension 6. A compressive N can make that block
        // indefinite.
        for (int j = 1; j <= 6; ++j) A(p[i], p[j]) = K(i, j) + N * KG(i, j);
        P(p[i]) = F(i) - fef(i);
        Q(p[i]) = d(i);
    }
    for (int a = 1; a <= r; ++a)
        for (int b = r + 1; b <= 6; ++b) P(a) -= A(a, b) * Q(b);

    const int n = r, ld = 6, one = 1;
    int info = 0;
    dpotrf_("U", &n, A.a, &ld, &info, 1);
    if (info != 0) return false;
    dpotrs_("U", &n, &one, A.a, &ld, P.v, &ld, &info, 1);
    if (info != 0) return false;
    // Only now is d touched, so both failure returns above leave it as it came.
    for (int i = 1; i <= 6; ++i)
        if (p[i] <= r) d(i) = P(p[i]);
    return true;
}

void NODE_DISPLACEMENTS(Model& m)
{
    for (int n = 1; n <= m.NodeCount; ++n) {
        NodeRecord& node = m.Nodes[n];
        for (int j = 0; j < 6; ++j) node.Displacement[j] = 0.0;
        for (int j = 0; j < m.NodeDofCount; ++j) {
            // An equation number of zero or below leaves the displacement at the 0 set above.
            const int q = node.EquationNo[j];
            if (q > 0 && q <= m.Displacements.bound()) node.Displacement[j] = m.Displacements[q];
        }
    }
    const MemberActions actions(m);
    write_released_ends(m, [&m, &actions](int e) {
        Vec6 F, d, fef;
        ELEMENT_END_FORCES(m, e, F, d, fef, &actions);
        RECOVER_RELEASED_DOFS(m, e, fef, F, d);
        return d;
    });
}

void write_released_ends(Model& m, const std::function<Vec6(int e)>& end_displacements)
{
    int k = 0;
    Mat6 R;
    for (int dc = 1; dc <= m.DiscontinuityCount; ++dc) {
        const int node = m.Discontinuities[dc].Node;
        for (int e = 1; e <= m.ElementCount; ++e) {
            const bool left = m.Elements[e].Node[0] == node;
            if (!left && m.Elements[e].Node[1] != node) continue;
            // This leaves only the inner loop, but k no longer grows, so later discontinuities
            // stop here too.
            if (m.NodeCount + k + 1 > m.Nodes.bound()) break;
            const Vec6 d = end_displacements(e);
            ROTATION_MATRIX(m, e, R);
            const Vec6 g = to_global(R, d);
            ++k;
            for (int j = 1; j <= m.NodeDofCount; ++j)
                m.Nodes[m.NodeCount + k].Displacement[j - 1] = g(left ? j : 3 + j);
        }
    }
    m.ReleasedEndCount = k;
}

}  // namespace varkel::solver
