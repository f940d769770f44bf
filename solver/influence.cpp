// Influence lines. The run cuts the model at the point as the editor sees
// it (a new node inside a member, the released direction, the unit pair),
// but solves the structure that is not cut, with a unit dislocation imposed
// across the cut. That shape is the Mueller-Breslau influence line, and its
// system is regular whenever the structure itself is stable: a statically
// determinate structure, which becomes a mechanism once cut, needs no
// special case. Only the unit dislocation acts; the model's own loads do
// not enter.
#include "influence.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "assembly.h"
#include "element_matrices.h"
#include "preparation.h"
#include "recovery.h"

namespace varkel::solver {
namespace {

double distance(const NodeRecord& a, double x, double y) { return std::hypot(x - a.Coord[0], y - a.Coord[1]); }

// Reading direction of a member for the signs of the unit actions.
bool is_forward(const Model& m, int e)
{
    return !member_reversed(m.Nodes[m.Elements[e].Node[0]], m.Nodes[m.Elements[e].Node[1]], kExactSameX);
}

// The unit action on a member end at the cut, in global directions, as the
// split records carry it: by force type, for the end at the member's first
// or second node of a forward member; reversed for a backward member.
double end_release_load(int type, bool second_node, bool forward)
{
    static const double first[4] = {0, -1, +1, -1};
    const double v = second_node ? -first[type] : first[type];
    return forward ? v : -v;
}

// The same unit action in member axes: axial and transverse values keep
// their sign whichever way the member is drawn, a moment turns with it.
double member_axis_sign(int type, bool second_node, bool forward)
{
    const double v = end_release_load(type, second_node, true);
    return (type == 3 && !forward) ? -v : v;
}

// The cut: which member end is displaced against the rest of the structure
// (or which support direction is moved), and by how much.
struct Cut {
    enum class Kind { None, MemberEnd, SupportDof };
    Kind kind = Kind::None;
    int type = 0;
    int element = 0, end = 0;  // displaced member end (1 first node, 2 second)
    double sign = 0;           // unit dislocation in member axes
    int node = 0;              // node at the cut
    int reference = 0;         // member on the other side (0: the node itself)
    int dof = 0;               // moved support direction
};

// Equation numbers of the displaced end before the extra equations took
// their place.
struct Attached {
    int element = 0;
    int32_t saved[6] = {};
    int bound = 0;  // of Displacements before
};

Cut describe_cut(const Model& m, const SplitState& s)
{
    Cut cut;
    cut.type = m.Influence.ForceType;
    if (m.Influence.Element != 0) {
        cut.kind = Cut::Kind::MemberEnd;
        cut.element = m.Influence.Element;
        cut.end = 2;
        cut.node = m.NodeCount;
        cut.reference = m.ElementCount;
        cut.sign = member_axis_sign(cut.type, true, is_forward(m, cut.element));
    } else if (m.Influence.Node != 0 && s.FreedSupport != 0) {
        cut.kind = Cut::Kind::SupportDof;
        cut.node = m.Influence.Node;
        cut.dof = cut.type;
    } else if (m.Influence.Node != 0 && m.EndReleaseCount > s.EndReleaseCount) {
        const int c = m.EndReleaseCount;
        cut.kind = Cut::Kind::MemberEnd;
        cut.node = m.Influence.Node;
        cut.element = m.EndReleases[c].Element;
        cut.end = m.Elements[cut.element].Node[0] == cut.node ? 1 : 2;
        cut.reference = c - 1 > s.EndReleaseCount ? m.EndReleases[c - 1].Element : 0;
        cut.sign = member_axis_sign(cut.type, cut.end == 2, is_forward(m, cut.element));
    }
    return cut;
}

// Split, then number the structure without the cut: the released member
// ends of the split stay out of the count and the freed support is fixed
// again, so that the unit dislocation has a regular system to act on.
bool prepare_split_model(Model& m, SplitState& s, Cut& cut)
{
    if (!SPLIT_AT_POINT(m, s)) return false;
    cut = describe_cut(m, s);
    if (cut.kind == Cut::Kind::None) {
        MERGE_AT_POINT(m, s);
        return false;
    }
    if (s.FreedSupport != 0) m.Supports[s.FreedSupport].Fix[cut.type - 1] = 1;
    m.EndReleaseCount = s.EndReleaseCount;
    // Numbering sizes Displacements afresh; a diagram reads the values the
    // run left there.
    std::vector<double> kept(static_cast<std::size_t>(m.Displacements.bound()) + 1, 0.0);
    for (int q = 1; q <= m.Displacements.bound(); ++q) kept[static_cast<std::size_t>(q)] = m.Displacements[q];
    LOCATE(m);
    const int common = std::min(m.Displacements.bound(), static_cast<int>(kept.size()) - 1);
    for (int q = 1; q <= common; ++q) m.Displacements[q] = kept[static_cast<std::size_t>(q)];
    return true;
}

// Changes the bound of Displacements, keeping the entries both bounds hold.
void rebound_displacements(Model& m, int bound)
{
    const int keep_count = std::min(bound, m.Displacements.bound());
    std::vector<double> keep(static_cast<std::size_t>(keep_count) + 1, 0.0);
    for (int q = 1; q <= keep_count; ++q) keep[static_cast<std::size_t>(q)] = m.Displacements[q];
    m.Displacements.resize(bound);
    for (int q = 1; q <= keep_count; ++q) m.Displacements[q] = keep[static_cast<std::size_t>(q)];
}

// The displaced member end gets equations of its own, beyond the numbered
// ones, holding the node's displacement plus the unit dislocation.
Attached attach_dislocation(Model& m, const Cut& cut)
{
    Attached a;
    if (cut.kind != Cut::Kind::MemberEnd) return a;
    a.element = cut.element;
    a.bound = m.Displacements.bound();
    ElementRecord& el = m.Elements[cut.element];
    for (int i = 0; i < 6; ++i) a.saved[i] = el.EquationNo[i];
    const int NT = m.NumberedDofCount;
    if (m.Displacements.bound() < NT + 3) rebound_displacements(m, NT + 3);
    Mat6 R;
    ROTATION_MATRIX(m, cut.element, R);
    Vec6 local;
    local(3 * (cut.end - 1) + cut.type) = cut.sign;
    const Vec6 g = to_global(R, local);
    for (int t = 1; t <= 3; ++t) {
        const int i = 3 * (cut.end - 1) + t;
        const int q = el.EquationNo[i - 1];
        if (q < 1) continue;
        m.Displacements[NT + t] = m.Displacements[q] + g(i);
        el.EquationNo[i - 1] = NT + t;
    }
    return a;
}

void detach_dislocation(Model& m, const Attached& a)
{
    if (a.element == 0) return;
    for (int i = 0; i < 6; ++i) m.Elements[a.element].EquationNo[i] = a.saved[i];
    if (m.Displacements.bound() != a.bound) rebound_displacements(m, a.bound);
}

// Right-hand side of the unit dislocation: the end forces it causes in the
// displaced member, or the moved support direction, taken to the free
// equations.
void dislocation_load(const Model& m, const Cut& cut, const SystemMatrix& K, Array1<double>& F)
{
    const int N = m.FreeDofCount;
    for (int i = 1; i <= N; ++i) F[i] = 0;
    if (cut.kind == Cut::Kind::SupportDof) {
        const int q = m.Nodes[cut.node].EquationNo[cut.dof - 1];
        if (q < 1) return;
        for (int i = 1; i <= N; ++i) F[i] -= K.at(i, q);
        return;
    }
    Mat6 Ke, KG, M, R;
    ELEMENT_MATRICES(m, cut.element, Ke, KG, M);
    ROTATION_MATRIX(m, cut.element, R);
    Vec6 local, f;
    local(3 * (cut.end - 1) + cut.type) = cut.sign;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j) f(i) += Ke(i, j) * local(j);
    const Vec6 g = to_global(R, f);
    for (int i = 1; i <= 6; ++i) {
        const int q = m.Elements[cut.element].EquationNo[i - 1];
        if (q >= 1 && q <= N) F[q] -= g(i);
    }
}

// Loads, given end forces, fabrication errors and temperatures of the model
// play no part in an influence line; their counts come back on every path.
class OwnActionsLeftOut {
public:
    explicit OwnActionsLeftOut(Model& m)
        : m_(m), loads_(m.ElementLoadCount), given_(m.FixedEndForceCount), errors_(m.FabricationErrorCount),
          temperatures_(m.TemperatureCount)
    {
        m.ElementLoadCount = m.FixedEndForceCount = m.FabricationErrorCount = m.TemperatureCount = 0;
        for (int e = 1; e <= m.Elements.bound(); ++e) m.Elements[e].InitialElongation = 0;
    }
    ~OwnActionsLeftOut()
    {
        m_.ElementLoadCount = loads_;
        m_.FixedEndForceCount = given_;
        m_.FabricationErrorCount = errors_;
        m_.TemperatureCount = temperatures_;
    }
    OwnActionsLeftOut(const OwnActionsLeftOut&) = delete;
    OwnActionsLeftOut& operator=(const OwnActionsLeftOut&) = delete;

private:
    Model& m_;
    int loads_, given_, errors_, temperatures_;
};

// Member-axis component (or slope) of member e at its end at node k.
double member_end_value(Model& m, int e, int k, int type, int n)
{
    DiagramBuffers b;
    MemberEndState st;
    double stations[kDiagramPoints];
    ELEMENT_DIAGRAM(m, e, n, st, stations, b);
    const bool first = m.Elements[e].Node[0] == k;
    const int p = first ? 1 : n + 1;
    if (type == 3) return b.S(p);
    Mat6 T;
    ROTATION_MATRIX(m, e, T);
    return T(type, 1) * b.D(1, p) + T(type, 2) * b.D(2, p);
}

// The node's own displacement, in the axes of member e for forces.
double node_value(const Model& m, int k, int e, int type)
{
    auto at = [&](int j) {
        const int q = m.Nodes[k].EquationNo[j - 1];
        return q >= 1 && q <= m.Displacements.bound() ? m.Displacements[q] : 0.0;
    };
    if (type == 3) return at(3);
    Mat6 T;
    ROTATION_MATRIX(m, e, T);
    return T(type, 1) * at(1) + T(type, 2) * at(2);
}

double relative_scale(double a, double b)
{
    const double rel = std::fabs(b - a);
    if (!(rel > 0) || !std::isfinite(rel)) {
        std::printf(" NO RELATIVE DISPLACEMENT AT THE INFLUENCE POINT\n");
        return 0.0;
    }
    return 1.0 / rel;
}

// One over the relative displacement of the two sides of the cut, with the
// model split and the dislocation attached.
void INFLUENCE_DIAGRAM(Model& m, const Cut& cut, int n, double& scale)
{
    const int type = cut.type;
    if (cut.kind == Cut::Kind::SupportDof) {
        const int q = m.Nodes[cut.node].EquationNo[cut.dof - 1];
        const double v = q >= 1 && q <= m.Displacements.bound() ? m.Displacements[q] : 0.0;
        scale = relative_scale(0.0, v);
        return;
    }
    if (m.Influence.Element != 0) {
        const double a = member_end_value(m, cut.element, cut.node, type, n);
        DiagramBuffers bm;
        MemberEndState st;
        double stations[kDiagramPoints];
        ELEMENT_DIAGRAM(m, cut.reference, n, st, stations, bm);
        Mat6 T;
        ROTATION_MATRIX(m, cut.element, T);
        const double b = type == 3 ? bm.S(1) : T(type, 1) * bm.D(1, 1) + T(type, 2) * bm.D(2, 1);
        scale = relative_scale(a, b);
        return;
    }
    const double b = member_end_value(m, cut.element, cut.node, type, n);
    const double a = cut.reference != 0 ? member_end_value(m, cut.reference, cut.node, type, n)
                                        : node_value(m, cut.node, cut.element, type);
    scale = relative_scale(a, b);
}

// The influence line along the member that holds the point: its two halves
// drawn from their own left-end states, the cut shown twice so that the
// jump at the point appears.
void SPLIT_ELEMENT_INFLUENCE(Model& m, const Cut& cut, int d, DiagramBuffers& out)
{
    const int E = cut.element, H = cut.reference;
    MemberEndState sE, sH;
    DiagramBuffers scratch;
    double stations[kDiagramPoints];
    ELEMENT_DIAGRAM(m, E, d, sE, stations, scratch);
    ELEMENT_DIAGRAM(m, H, d, sH, stations, scratch);
    double s = 0;
    INFLUENCE_DIAGRAM(m, cut, d, s);

    const double LE = m.Elements[E].Length, LH = m.Elements[H].Length, L = LE + LH;
    const int Y = static_cast<int>(LE * (d - 1) / L);
    for (double& v : out.DISP_BUF) v = 0;

    auto place = [&](int p, const MemberEndState& st, double x, double x0) {
        const double invEA = st.EA != 0 ? 1 / st.EA : 0, invEI = st.EI != 0 ? 1 / st.EI : 0;
        out.D(1, p) = (st.u1 - st.N1 * x * invEA) * s + (x - x0);
        out.D(2, p) = (st.v1 + st.theta1 * x + (st.V1 * x * x * x / 6 - st.M1 * x * x / 2) * invEI) * s;
    };
    // A half with a single point keeps it at the start of the half.
    for (int p = 1; p <= Y + 1; ++p) {
        const double x = Y > 0 ? (p - 1) * LE / Y : 0.0;
        place(p, sE, x, (p - 1) * L / d);
    }
    for (int p = Y + 2; p <= d + 1; ++p) {
        const int parts = d - Y - 1;
        const double x = parts > 0 ? (p - Y - 2) * LH / parts : 0.0;
        place(p, sH, x, (p - 1) * L / d - LE);
    }
    Mat6 T;
    ROTATION_MATRIX(m, E, T);
    for (int p = 1; p <= d + 1; ++p) {
        double g[3] = {0, 0, 0};
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 3; ++j) g[i - 1] += T(j, i) * out.D(j, p);
        for (int i = 1; i <= 3; ++i) out.D(i, p) = g[i - 1];
    }
}

// Two collinear truss bars give the node between them no stiffness across
// the bar; that direction carries nothing and meets no load, so holding it
// (by a stiffness across the bar only) leaves every other result as it is
// and keeps the system regular.
void hold_truss_split_node(const Model& m, SystemMatrix& K)
{
    const int E = m.Influence.Element;
    if (E == 0 || m.Elements[E].ElementType != kTruss) return;
    const int n = m.Elements[E].Node[1];
    Mat6 R;
    ROTATION_MATRIX(m, E, R);
    const double t[2] = {R(2, 1), R(2, 2)};  // the member's y axis in global X, Y
    const MaterialRecord& mat = m.Materials[m.Elements[E].Material];
    const double k = mat.EA > 0 && m.Elements[E].Length > 0 ? mat.EA / m.Elements[E].Length : 1.0;
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b) {
            const int qa = m.Nodes[n].EquationNo[a], qb = m.Nodes[n].EquationNo[b];
            if (qa >= 1 && qb >= 1) K.add(qa, qb, k * t[a] * t[b]);
        }
}

void scale_displacements(DiagramBuffers& b, int n, double scale)
{
    for (int p = 1; p <= n + 1; ++p)
        for (int c = 1; c <= 3; ++c) b.D(c, p) *= scale;
}

}  // namespace

void LOCATE_POINT(Model& m)
{
    InfluenceRecord& inf = m.Influence;
    inf.Node = inf.Element = inf.Support = 0;
    const double px = inf.Coord[0], py = inf.Coord[1];
    auto search_support = [&](int node) {
        if (inf.ForceType != 1 && inf.ForceType != 2) return;
        for (int s = 1; s <= m.SupportCount; ++s)
            if (m.Supports[s].Node == node && m.Supports[s].Fix[inf.ForceType - 1] == 1) inf.Support = s;
    };
    for (int e = 1; e <= m.ElementCount; ++e) {
        const int A = m.Elements[e].Node[0], B = m.Elements[e].Node[1];
        const NodeRecord& na = m.Nodes[A];
        const NodeRecord& nb = m.Nodes[B];
        const double L = std::hypot(nb.Coord[0] - na.Coord[0], nb.Coord[1] - na.Coord[1]);
        const double dA = distance(na, px, py), dB = distance(nb, px, py);
        const double C = (nb.Coord[0] - na.Coord[0]) * (py - na.Coord[1]) - (px - na.Coord[0]) * (nb.Coord[1] - na.Coord[1]);
        if (std::fabs(C) <= 1e-8 && dA >= 1e-4 * L && dA <= L && dB >= 1e-4 * L && dB <= L) {
            inf.Element = e;
            inf.Node = 0;
            inf.Support = 0;
        } else if (dA < 1e-8) {
            inf.Node = A;
            inf.Element = 0;
            search_support(A);
        } else if (dB < 1e-8) {
            inf.Node = B;
            inf.Element = 0;
            search_support(B);
        }
    }
    if (inf.Element == 0 && inf.Node == 0)
        std::printf(" THE POINT THAT YOU ENTER IS NOT ON ELEMENTS OR NODS\n");
}

bool SPLIT_AT_POINT(Model& m, SplitState& s)
{
    s = SplitState{};
    s.NodeCount = m.NodeCount;
    s.ElementCount = m.ElementCount;
    s.JointLoadCount = m.JointLoadCount;
    s.EndReleaseCount = m.EndReleaseCount;
    LOCATE_POINT(m);
    InfluenceRecord& inf = m.Influence;
    const int type = inf.ForceType;
    if (type < 1 || type > 3 || (inf.Element == 0 && inf.Node == 0)) return false;

    if (inf.Element != 0) {
        if (m.NodeCount + 1 > m.Nodes.bound() || m.ElementCount + 1 > m.Elements.bound() ||
            m.JointLoadCount + 1 > m.JointLoads.bound() || m.EndReleaseCount + 1 > m.EndReleases.bound()) {
            std::printf(" NO ROOM TO SPLIT THE MODEL AT THE INFLUENCE POINT\n");
            return false;
        }
        const int E = inf.Element, n = m.NodeCount + 1, h = m.ElementCount + 1;
        const bool forward = is_forward(m, E);
        ElementRecord& el = m.Elements[E];
        const int i = el.Node[0], j = el.Node[1];
        NodeRecord& node = m.Nodes[n];
        node = NodeRecord{};
        node.Coord[0] = inf.Coord[0];
        node.Coord[1] = inf.Coord[1];
        ElementRecord& half = m.Elements[h];
        half = ElementRecord{};
        half.Node[0] = n;
        half.Node[1] = j;
        half.Material = el.Material;
        half.ElementType = el.ElementType;
        half.AxialForce = el.AxialForce;
        half.Length = distance(m.Nodes[j], node.Coord[0], node.Coord[1]);
        el.Node[1] = n;
        el.Length = distance(m.Nodes[i], node.Coord[0], node.Coord[1]);
        // A release of E's end at j now belongs to the second half, or the
        // half would be joined rigidly there.
        for (int k = 1; k <= m.EndReleaseCount; ++k)
            if (m.EndReleases[k].Element == E && m.EndReleases[k].Node == j) m.EndReleases[k].Element = h;

        JointLoadRecord& jl = m.JointLoads[m.JointLoadCount + 1];
        jl = JointLoadRecord{};
        jl.Node = n;
        jl.Load[type - 1] = -end_release_load(type, true, forward);
        EndReleaseRecord& er = m.EndReleases[m.EndReleaseCount + 1];
        er = EndReleaseRecord{};
        er.Node = n;
        er.Element = E;
        er.Release[type - 1] = 1;
        er.Load[type - 1] = end_release_load(type, true, forward);
        ++m.NodeCount;
        ++m.ElementCount;
        ++m.JointLoadCount;
        ++m.EndReleaseCount;
        s.split = true;
        return true;
    }

    const int k = inf.Node;
    if ((type == 1 || type == 2) && inf.Support != 0) {
        if (m.JointLoadCount + 1 > m.JointLoads.bound()) {
            std::printf(" NO ROOM TO SPLIT THE MODEL AT THE INFLUENCE POINT\n");
            return false;
        }
        m.Supports[inf.Support].Fix[type - 1] = 0;
        JointLoadRecord& jl = m.JointLoads[m.JointLoadCount + 1];
        jl = JointLoadRecord{};
        jl.Node = k;
        jl.Load[type - 1] = 1;
        ++m.JointLoadCount;
        s.FreedSupport = inf.Support;
        s.split = true;
        return true;
    }

    int ends = 0;
    for (int e = 1; e <= m.ElementCount; ++e)
        if (m.Elements[e].Node[0] == k || m.Elements[e].Node[1] == k) ++ends;
    if (m.EndReleaseCount + ends > m.EndReleases.bound()) {
        std::printf(" NO ROOM TO SPLIT THE MODEL AT THE INFLUENCE POINT\n");
        return false;
    }
    for (int e = 1; e <= m.ElementCount; ++e) {
        const ElementRecord& el = m.Elements[e];
        if (el.Node[0] != k && el.Node[1] != k) continue;
        EndReleaseRecord& er = m.EndReleases[++m.EndReleaseCount];
        er = EndReleaseRecord{};
        er.Node = k;
        er.Element = e;
        er.Release[type - 1] = 1;
        er.Load[type - 1] = end_release_load(type, el.Node[0] != k, is_forward(m, e));
    }
    s.split = true;
    return true;
}

void MERGE_AT_POINT(Model& m, const SplitState& s)
{
    if (!s.split) return;
    const InfluenceRecord& inf = m.Influence;
    if (inf.Element != 0 && m.ElementCount > s.ElementCount) {
        ElementRecord& el = m.Elements[inf.Element];
        const ElementRecord& half = m.Elements[m.ElementCount];
        el.Node[1] = half.Node[1];
        el.Length += half.Length;
        for (int k = 1; k <= s.EndReleaseCount; ++k)
            if (m.EndReleases[k].Element == m.ElementCount) m.EndReleases[k].Element = inf.Element;
    }
    if (s.FreedSupport != 0) m.Supports[s.FreedSupport].Fix[inf.ForceType - 1] = 1;
    m.NodeCount = s.NodeCount;
    m.ElementCount = s.ElementCount;
    m.JointLoadCount = s.JointLoadCount;
    m.EndReleaseCount = s.EndReleaseCount;
}

void run_influence_analysis(Model& m)
{
    const OwnActionsLeftOut own(m);
    SplitState s;
    Cut cut;
    if (!prepare_split_model(m, s, cut)) {
        m.SolverError = 1;
        return;
    }
    const int N = m.FreeDofCount, NT = m.NumberedDofCount;
    if (NT > m.TotalDof) {
        std::printf(" NO ROOM FOR THE EQUATIONS OF THE INFLUENCE POINT\n");
        m.SolverError = 1;
        MERGE_AT_POINT(m, s);
        return;
    }
    SystemMatrix K;
    K.build(m, solver_settings().factorisation);
    ASSEMBLE_MATRICES(m, K, nullptr, nullptr);
    hold_truss_split_node(m, K);
    Array1<double> F;
    F.resize(N);
    dislocation_load(m, cut, K, F);
    if (N > 0) {
        K.factorise(m);
        if (m.SolverError == 1) {
            MERGE_AT_POINT(m, s);
            return;
        }
        if (!K.solve(F)) {
            m.SolverError = 1;
            MERGE_AT_POINT(m, s);
            return;
        }
    }

    for (int q = 1; q <= m.Displacements.bound(); ++q) m.Displacements[q] = 0;
    for (int q = 1; q <= N; ++q) m.Displacements[q] = F[q];
    if (cut.kind == Cut::Kind::SupportDof) {
        const int q = m.Nodes[cut.node].EquationNo[cut.dof - 1];
        if (q >= 1) m.Displacements[q] = 1;
    }
    const Attached a = attach_dislocation(m, cut);
    AXIAL_FORCES(m, F);
    detach_dislocation(m, a);
    MERGE_AT_POINT(m, s);
}

void influence_member_diagram(Model& m, int e, int n, double* Stations, DiagramBuffers& b, double& scale)
{
    const OwnActionsLeftOut own(m);
    SplitState s;
    Cut cut;
    if (!prepare_split_model(m, s, cut)) return;
    attach_dislocation(m, cut);
    INFLUENCE_DIAGRAM(m, cut, n, scale);
    MemberEndState st;
    if (m.Influence.Element != 0 && e == m.Influence.Element) {
        SPLIT_ELEMENT_INFLUENCE(m, cut, n, b);
    } else {
        ELEMENT_DIAGRAM(m, e, n, st, Stations, b);
        scale_displacements(b, n, scale);
    }
    MERGE_AT_POINT(m, s);
}

}  // namespace varkel::solver
