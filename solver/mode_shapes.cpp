/*
 * Turns one column of the eigenvector matrix into displacements of the nodes, of the released
 * member ends and of points along one chosen member. EIG_DEFLC rebuilds a Model from the caller's
 * arrays with load_model, fills the node displacements and then samples the member between its two
 * ends. Lengths, end codes and equation numbers are taken from the caller's records as they are,
 * so the structure must have been prepared before.
 */
#include <cstring>

#include "displacements.h"
#include "element_matrices.h"
#include "mode_shapes.h"

#include "varkel/solver_api.h"

namespace varkel::solver {

Vec6 MODE_END_DISPLACEMENTS(const Model& m, int e, const ModeVector& w)
{
    Vec6 G;
    // An unconnected position has equation -1, for which at() gives 0; RECOVER_RELEASED_DOFS below
    // replaces the released ones.
    for (int i = 1; i <= 6; ++i) G(i) = w.at(m.Elements[e].EquationNo[i - 1]);
    Mat6 R;
    ROTATION_MATRIX(m, e, R);
    Vec6 d = to_member(R, G);
    // A mode carries no member loads, so the fixed-end forces passed on are zero.
    const Vec6 none;
    RECOVER_RELEASED_DOFS(m, e, none, none, d);
    return d;
}

void MODE_NODE_DISPLACEMENTS(Model& m, const ModeVector& w)
{
    for (int n = 1; n <= m.NodeCount; ++n) {
        NodeRecord& node = m.Nodes[n];
        for (int j = 0; j < 6; ++j) node.Displacement[j] = 0.0;
        for (int j = 0; j < m.NodeDofCount; ++j) {
            const int q = node.EquationNo[j];
            if (q != -1) node.Displacement[j] = w.at(q);
        }
    }
    // Must come after the numbered displacements are set; the lambda supplies the end
    // displacements of whichever element is asked for.
    write_released_ends(m, [&m, &w](int e) { return MODE_END_DISPLACEMENTS(m, e, w); });
}

}  // namespace varkel::solver

using namespace varkel;

extern "C" void EIG_DEFLC(int32_t* DiagramElement, int32_t* TotalDof, int32_t* DofPerNode, int32_t* MaxNodes,
                          int32_t* MaxElements, int32_t* MaxMaterials, int32_t* MaxDiscontinuities,
                          int32_t* NodeDofCount, int32_t* Divisions, int32_t* NodeCount, int32_t* ElementCount,
                          int32_t* DiscontinuityCount, int32_t* SelectedMode, int32_t* NumberedDofCount,
                          NodeRecord* Nodes, ElementRecord* Elements, MaterialRecord* Materials,
                          DiscontinuityRecord* Discontinuities, double* EigenVectors, double* DiagramValues)
{
    using namespace varkel::solver;
    const int e = *DiagramElement, divisions = *Divisions, mode = *SelectedMode;
    const int total = *TotalDof, nt = *NumberedDofCount;
    // The limits keep every read inside the chosen column of total rows, and 20 divisions keep the
    // output within 21 points, or 42 values.
    if (e < 1 || e > *ElementCount || divisions < 1 || divisions > 20 || mode < 1 || mode > total || nt < 0 ||
        nt > total) {
        report(" ERROR!!! EIG_DEFLC CALLED OUT OF RANGE ");
        return;
    }
    CallerModel c;
    c.NodeDofCount = *NodeDofCount;
    c.DofPerNode = *DofPerNode;
    // Zero keeps load_model from reading displacements, which this call does not receive.
    c.TotalDof = 0;
    c.MaxNodes = *MaxNodes;
    c.MaxElements = *MaxElements;
    c.MaxMaterials = *MaxMaterials;
    c.MaxDiscontinuities = *MaxDiscontinuities;
    c.NodeCount = *NodeCount;
    c.ElementCount = *ElementCount;
    c.DiscontinuityCount = *DiscontinuityCount;
    c.Nodes = Nodes;
    c.Elements = Elements;
    c.Materials = Materials;
    c.Discontinuities = Discontinuities;
    Model m;
    if (!load_model(c, m)) return;
    // at() would quietly return 0 for an equation above nt and give a wrong shape, so such numbers
    // are refused here.
    for (int i = 1; i <= m.ElementCount; ++i) {
        for (int j = 0; j < 6; ++j)
            if (m.Elements[i].EquationNo[j] > nt) {
                report(" ERROR!!! EIG_DEFLC CALLED OUT OF RANGE ");
                return;
            }
    }

    // Columns lie total values apart: mode 3 with total = 12 starts at offset 24. The casts keep
    // the product from overflowing int.
    const ModeVector w{EigenVectors + static_cast<std::size_t>(mode - 1) * static_cast<std::size_t>(total), nt};
    MODE_NODE_DISPLACEMENTS(m, w);

    const Vec6 d = MODE_END_DISPLACEMENTS(m, e, w);
    const double L = m.Elements[e].Length;
    const double u1 = d(1), v1 = d(2), t1 = d(3), u2 = d(4), v2 = d(5), t2 = d(6);
    Mat6 R;
    ROTATION_MATRIX(m, e, R);
    const double cx = R(1, 1), sx = R(1, 2);
    // Both ends are included, so there is one more point than divisions.
    for (int p = 1; p <= divisions + 1; ++p) {
        const double x = (p - 1) * L / divisions;
        const double u = u1 + (p - 1) * (u2 - u1) / divisions;
        double v = 0.0;
        // The axial part varies linearly, the transverse part follows the cubic set by the end
        // displacements and rotations. Equal v1 and v2 without rotation give that same value all
        // along. Zero length would divide by zero.
        if (L > 0.0) {
            const double s = x / L;
            v = v1 * (2 * s * s * s - 3 * s * s + 1) + t1 * (x - 2 * x * s + x * s * s) +
                v2 * (3 * s * s - 2 * s * s * s) + t2 * (x * s * s - x * s);
        }
        // Rotates the point back to global axes; the values are stored as X, Y pairs.
        DiagramValues[2 * (p - 1)] = cx * u - sx * v;
        DiagramValues[2 * (p - 1) + 1] = sx * u + cx * v;
    }

    // Only the displacements go back, so the caller's other node data stay as they were.
    for (int n = 1; n <= c.NodeCount; ++n)
        std::memcpy(Nodes[n - 1].Displacement, m.Nodes[n].Displacement, sizeof m.Nodes[n].Displacement);
    // Reached after the node and diagram values are written; only the released ends are left out.
    if (m.ReleasedEndCount > released_end_room(c)) {
        report(" ERROR!!! NO ROOM FOR THE RELEASED MEMBER ENDS IN THE NODE ARRAY ");
        return;
    }
    for (int k = 1; k <= m.ReleasedEndCount; ++k)
        for (int j = 0; j < 3; ++j) Nodes[c.NodeCount + k - 1].Displacement[j] = m.Nodes[m.NodeCount + k].Displacement[j];
}
