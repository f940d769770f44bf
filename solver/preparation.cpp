/*
 * Rewrites the editor's model in place for the analysis and puts the input records back
 * afterwards. POSTINPUT measures the members, copies the end-release and load lists aside, then
 * expands and turns the live lists. LOCATE relies on that result: it derives the two-digit end
 * code of a member from its type and its oriented releases, and numbers the equations from those
 * codes, free ones first. PREOUTPUT copies the saved lists back and resets the counts, which drops
 * the appended records. All state passes through Model, whose record arrays count from 1, and
 * SolverError gathers failures while the loops run on.
 */
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "element_matrices.h"
#include "preparation.h"

namespace varkel::solver {

namespace {

double node_distance(const Model& m, int a, int b)
{
    const double dx = m.Nodes[b].Coord[0] - m.Nodes[a].Coord[0];
    const double dy = m.Nodes[b].Coord[1] - m.Nodes[a].Coord[1];
    return std::sqrt(dx * dx + dy * dy);
}

void compute_lengths(Model& m)
{
    for (int e = 1; e <= m.ElementCount; ++e) {
        ElementRecord& el = m.Elements[e];
        el.Length = node_distance(m, el.Node[0], el.Node[1]);
        // The negated test also catches a NaN length, which a test for Length <= 0 would let
        // through. The loop goes on, so one run reports every bad element.
        if (!(el.Length > 0.0)) {
            report((" ERROR!!! ELEMENT " + std::to_string(e) + " HAS ZERO LENGTH IN POSTINPUT ").c_str());
            m.SolverError = 1;
        }
    }
}

void append_end_release(Model& m, int node, int e, const DiscontinuityRecord& d)
{
    // Room is checked before the count moves, so a full list drops the record and leaves
    // EndReleaseCount valid. Nothing is reported here; SolverError alone shows it.
    if (m.EndReleaseCount + 1 > m.EndReleases.bound()) {
        m.SolverError = 1;
        return;
    }
    EndReleaseRecord& r = m.EndReleases[++m.EndReleaseCount];
    r = EndReleaseRecord{};
    r.Node = node;
    r.Element = e;
    // NodeDofCount 2 copies four flags, 3 copies six; flags not reached keep the value of a fresh
    // record.
    for (int j = 0; j < 2 * m.NodeDofCount && j < 6; ++j) r.Release[j] = d.Release[j];
}

// Makes one record for each member end that meets the node of a discontinuity: a node joining
// three members gives three records with the same flags, placed behind those already in the list.
void build_end_releases(Model& m)
{
    for (int d = 1; d <= m.DiscontinuityCount; ++d) {
        const DiscontinuityRecord& dr = m.Discontinuities[d];
        for (int e = 1; e <= m.ElementCount; ++e)
            for (int end = 0; end < 2; ++end)
                if (m.Elements[e].Node[end] == dr.Node) append_end_release(m, dr.Node, e, dr);
    }
}

// Release flags of the list refer to global X and Y; turn them to member axes.
void orient_end_releases(Model& m)
{
    for (int k = 1; k <= m.EndReleaseCount; ++k) {
        EndReleaseRecord& r = m.EndReleases[k];
        const ElementRecord& el = m.Elements[r.Element];
        const NodeRecord& a = m.Nodes[el.Node[0]];
        const NodeRecord& b = m.Nodes[el.Node[1]];
        // The tolerance scales with the member (5e-10 for a length of 5), so the test does not
        // depend on the unit of length.
        const double tol = 1e-10 * node_distance(m, el.Node[0], el.Node[1]);
        // On a vertical member global Y runs along it and X across, so the first two flags trade
        // places. A horizontal member needs no change. On an inclined one a release in global X or
        // Y matches no single member axis, hence the error; a rotation release passes, being the
        // same in both axes.
        if (std::fabs(a.Coord[0] - b.Coord[0]) < tol) {
            std::swap(r.Release[0], r.Release[1]);
        } else if (std::fabs(a.Coord[1] - b.Coord[1]) >= tol && (r.Release[0] == 1 || r.Release[1] == 1)) {
            report(" ERROR!!!  DISCONTINUITY!! IN POSTINPUT ");
            m.SolverError = 1;
        }
    }
}

// Writes the weight as a global load of equal intensity at both ends, so it has to run before
// resolve_element_loads, which turns it to member axes. The minus sign points it against global Y:
// Area 2 and WeightPerArea 5 give -10.
void append_self_weight(Model& m)
{
    if (m.SelfWeightFlag != 1) return;
    for (int e = 1; e <= m.ElementCount; ++e) {
        const MaterialRecord& mat = m.Materials[m.Elements[e].Material];
        ElementLoadRecord& r = m.ElementLoads[++m.ElementLoadCount];
        r = ElementLoadRecord{};
        r.Element = e;
        r.CoordSystem = 0;
        r.Style = 2;
        r.Value[0] = r.Value[1] = -(mat.Area * mat.WeightPerArea);
    }
}

// A load given in global axes becomes the member-axis load of its style
// (across for styles 1, 2, along for 3, 4) plus an appended load of the
// other direction.
void resolve_global_load(Model& m, int k)
{
    ElementLoadRecord& r = m.ElementLoads[k];
    Vec6 g;
    // The two intensities of a distributed load go into the matching components of the two ends (2
    // and 5, or 1 and 4), so one rotation turns both.
    switch (r.Style) {
    case 1: g(2) = r.Value[0]; break;
    case 2: g(2) = r.Value[0]; g(5) = r.Value[1]; break;
    case 3: g(1) = r.Value[0]; break;
    case 4: g(1) = r.Value[0]; g(4) = r.Value[1]; break;
    default: return;  // a couple is the same in both axes
    }
    Mat6 T;
    ROTATION_MATRIX(m, r.Element, T);
    const Vec6 l = to_member(T, g);
    ElementLoadRecord partner{};
    partner.Element = r.Element;
    partner.CoordSystem = 1;
    // For the point styles 1 and 3 this is the position on the member, which both parts share.
    // Styles 2 and 4 overwrite it below with the second intensity.
    partner.Value[1] = r.Value[1];
    // Across loads count positive against member axis 2 and along loads with axis 1, hence the
    // minus on l(2) and l(5) only. With T the identity, a style 2 load of -10 at both ends becomes
    // +10 and +10 across, with a partner of zero along.
    switch (r.Style) {
    case 1:
        r.Value[0] = -l(2);
        partner.Style = 3;
        partner.Value[0] = l(1);
        break;
    case 2:
        r.Value[0] = -l(2);
        r.Value[1] = -l(5);
        partner.Style = 4;
        partner.Value[0] = l(1);
        partner.Value[1] = l(4);
        partner.Value[2] = r.Value[2];
        partner.Value[3] = r.Value[3];
        break;
    case 3:
        r.Value[0] = l(1);
        partner.Style = 1;
        partner.Value[0] = -l(2);
        break;
    case 4:
        r.Value[0] = l(1);
        r.Value[1] = l(4);
        partner.Style = 2;
        partner.Value[0] = -l(2);
        partner.Value[1] = -l(5);
        partner.Value[2] = r.Value[2];
        partner.Value[3] = r.Value[3];
        break;
    }
    m.ElementLoads[++m.ElementLoadCount] = partner;
}

// Member-axis loads are measured from the left end as drawn; the solver
// measures from Node(1).
void mirror_load(Model& m, ElementLoadRecord& r)
{
    const ElementRecord& el = m.Elements[r.Element];
    const double L = node_distance(m, el.Node[0], el.Node[1]);
    switch (r.Style) {
    // Seen from the other end both member axes point the other way, so the sign flips as well as
    // the position: 10 at 2 on a member of length 6 becomes -10 at 4.
    case 1: case 3:
        r.Value[0] = -r.Value[0];
        r.Value[1] = L - r.Value[1];
        break;
    case 2: case 4: {
        // The ends trade places and signs flip: intensities 3 and 5 become -5 and -3. Value[2] and
        // Value[3] are swapped without using L, as each belongs to its own end. The copy is needed
        // because Value[0] is overwritten first.
        const double q1 = r.Value[0];
        r.Value[0] = -r.Value[1];
        r.Value[1] = -q1;
        std::swap(r.Value[2], r.Value[3]);
        break;
    }
    case 5:
        // A couple keeps its sense when the member is read from the other end; only its position
        // changes.
        r.Value[1] = L - r.Value[1];
        break;
    default: break;
    }
}

void resolve_element_loads(Model& m)
{
    // The count is fixed before the loop because resolve_global_load appends partners. These are
    // already in the solver's axes with CoordSystem 1, so visiting them would mirror them a second
    // time on reversed members.
    const int c = m.ElementLoadCount;
    for (int k = 1; k <= c; ++k) {
        ElementLoadRecord& r = m.ElementLoads[k];
        if (r.CoordSystem == 0)
            resolve_global_load(m, k);
        else if (r.CoordSystem == 1 && element_reversed(m, r.Element))
            mirror_load(m, m.ElementLoads[k]);
    }
}

// Takes the common height of a model made of beams alone as the height of the influence load. It
// needs Length of element 1, so compute_lengths comes first. Unequal heights are reported and
// leave Influence.Coord[1] as it was, without setting SolverError.
void influence_beam_height(Model& m)
{
    if (m.AnalysisType != kInfluence || m.ElementCount < 1 || m.NodeCount < 1) return;
    for (int e = 1; e <= m.ElementCount; ++e)
        if (m.Elements[e].ElementType != kBeam) return;
    const double y1 = m.Nodes[1].Coord[1];
    for (int n = 1; n <= m.NodeCount; ++n)
        if (!(std::fabs(m.Nodes[n].Coord[1] - y1) < 1e-10 * m.Elements[1].Length)) {
            report(" THE BEAM HAS DIFFERNT Y-COORDS !!! ");
            return;
        }
    m.Influence.Coord[1] = y1;
}

// Slot 0 holds the count and the element numbers follow: beams 2 and 5 give 2, 2, 5. The list has
// to be made before LOCATE, which turns these beams into frames, and PREOUTPUT reads it to turn
// them back.
void list_converted_beams(Model& m)
{
    m.ConvertedBeams.assign(static_cast<std::size_t>(m.ElementCount) + 1, 0);
    if (m.AnalysisType != kBuckling) return;
    int n = 0;
    for (int e = 1; e <= m.ElementCount; ++e)
        if (m.Elements[e].ElementType == kBeam) m.ConvertedBeams[static_cast<std::size_t>(++n)] = e;
    m.ConvertedBeams[0] = n;
}

}  // namespace

bool element_reversed(const Model& m, int e)
{
    const ElementRecord& el = m.Elements[e];
    return member_reversed(m.Nodes[el.Node[0]], m.Nodes[el.Node[1]], kPreparationSameX);
}

// Marks what is in the lists at the time of the call, so it belongs before POSTINPUT appends its
// own records.
void MARK_USER_LOADS(Model& m)
{
    for (int k = 1; k <= m.JointLoadCount; ++k) m.JointLoads[k].Origin = 1;
    for (int k = 1; k <= m.EndReleaseCount; ++k) m.EndReleases[k].Origin = 1;
    for (int k = 1; k <= m.ElementLoadCount; ++k) m.ElementLoads[k].Origin = 1;
}

void POSTINPUT(Model& m)
{
    m.SolverError = 0;
    compute_lengths(m);

    // Saved before build_end_releases appends and orient_end_releases swaps flags, since neither
    // step can be undone from the live list.
    m.SavedEndReleaseCount = m.EndReleaseCount;
    m.SavedEndReleases.assign(static_cast<std::size_t>(m.EndReleaseCount), EndReleaseRecord{});
    for (int k = 1; k <= m.EndReleaseCount; ++k) m.SavedEndReleases[static_cast<std::size_t>(k - 1)] = m.EndReleases[k];
    build_end_releases(m);
    orient_end_releases(m);

    // The copy is taken before self weight is added and loads are resolved, both of which change
    // the list.
    m.SavedElementLoadCount = m.ElementLoadCount;
    m.SavedElementLoads.assign(static_cast<std::size_t>(m.ElementLoadCount), ElementLoadRecord{});
    for (int k = 1; k <= m.ElementLoadCount; ++k) m.SavedElementLoads[static_cast<std::size_t>(k - 1)] = m.ElementLoads[k];
    append_self_weight(m);
    resolve_element_loads(m);

    influence_beam_height(m);
    list_converted_beams(m);
    m.Influence.Element = 0;
    m.Influence.Node = 0;
}

// Compares against the stored Length, so compute_lengths must have run. With a zero Length no
// difference is below the tolerance and the result is 0.
int ELEMENT_DIRECTION(const Model& m, int e)
{
    const ElementRecord& el = m.Elements[e];
    const NodeRecord& a = m.Nodes[el.Node[0]];
    const NodeRecord& b = m.Nodes[el.Node[1]];
    const double tol = 1e-10 * el.Length;
    if (std::fabs(a.Coord[1] - b.Coord[1]) < tol) return 1;
    if (std::fabs(a.Coord[0] - b.Coord[0]) < tol) return 2;
    return 0;
}

namespace {

// The tens digit describes the end at Node[0], the units digit the end at Node[1]. A buckling run
// treats beams as frames from here on, so release_digit also uses the frame table for them.
void default_end_codes(Model& m)
{
    for (int e = 1; e <= m.ElementCount; ++e) {
        ElementRecord& el = m.Elements[e];
        switch (el.ElementType) {
        case kBeam:
            if (m.AnalysisType == kBuckling) {
                el.EndCode = 77;
                el.ElementType = kFrame;
            } else {
                el.EndCode = 44;
            }
            break;
        case kTruss: el.EndCode = 66; break;
        case kFrame: el.EndCode = 77; break;
        default: break;
        }
    }
}

// Digit of a released end, or 0 for a combination that leaves nothing connected.
int release_digit(int type, const EndReleaseRecord& r, const char*& message)
{
    // The flags are read in member axes: along, across, rotation. A beam ignores the first, and a
    // truss ignores the rotation.
    const int x = r.Release[0] == 1, y = r.Release[1] == 1, rot = r.Release[2] == 1;
    switch (type) {
    case kBeam:
        if (y && rot) { message = " ERROR!!! LOCATE1 !!! "; return 0; }
        return rot ? 2 : (y ? 3 : 4);
    case kTruss:
        if (x && y) { message = " ERROR!!! LOCATE2 !!! "; return 0; }
        return y ? 1 : (x ? 2 : 6);
    case kFrame:
        if (x && y && rot) { message = " ERROR!!! LOCATE3 !!! "; return 0; }
        if (!x && !y && !rot) return 7;
        if (x && !y && !rot) return 4;
        if (!x && y && !rot) return 5;
        if (!x && !y && rot) return 6;
        if (!x && y && rot) return 1;
        if (x && !y && rot) return 2;
        return 3;
    default:
        // A type without a table gives -1, which the caller skips, keeping the end code as it is.
        return -1;
    }
}

void release_end_codes(Model& m)
{
    for (int k = 1; k <= m.EndReleaseCount; ++k) {
        const EndReleaseRecord& r = m.EndReleases[k];
        ElementRecord& el = m.Elements[r.Element];
        const char* message = nullptr;
        const int d = release_digit(el.ElementType, r, message);
        if (d < 0) continue;
        if (d == 0) {
            // Nothing would connect this end: the member has no matrices.
            report(message);
            m.SolverError = 1;
            // Keeps the node of the first such end; 0 means none has been found yet.
            if (m.UnconnectedEndNode == 0) m.UnconnectedEndNode = r.Node;
            continue;
        }
        // Replaces one digit and keeps the other: a frame with its rotation released has digit 6,
        // so 77 becomes 67 at Node[0] and 76 at Node[1]. A later record for the same end
        // overwrites the digit rather than combining with it.
        if (r.Node == el.Node[0])
            el.EndCode = 10 * d + el.EndCode % 10;
        else if (r.Node == el.Node[1])
            el.EndCode = 10 * (el.EndCode / 10) + d;
    }
}

// Which of X, Y, R (0, 1, 2) an end with this digit connects.
void connected(int digit, int direction, bool out[3])
{
    out[0] = out[1] = out[2] = false;
    // Digits 1, 2, 4 and 5 name a member axis, which is a global one only for a horizontal or
    // vertical member: digit 4 connects Y and R on the first, X and R on the second. With
    // direction 0 they connect neither X nor Y.
    const bool horizontal = direction == 1, vertical = direction == 2;
    switch (digit) {
    case 1: if (horizontal) out[0] = true; else if (vertical) out[1] = true; break;
    case 2: if (horizontal) out[1] = true; else if (vertical) out[0] = true; break;
    case 3: out[2] = true; break;
    case 4: out[2] = true; if (horizontal) out[1] = true; else if (vertical) out[0] = true; break;
    case 5: out[2] = true; if (horizontal) out[0] = true; else if (vertical) out[1] = true; break;
    case 6: out[0] = out[1] = true; break;
    case 7: out[0] = out[1] = out[2] = true; break;
    default: break;
    }
}

// Numbers the free equations first, so they form the leading block 1..FreeDofCount, then the
// restrained ones. One frame member fixed at node 1 gives 1, 2, 3 to node 2 and 4, 5, 6 to node 1,
// so FreeDofCount is 3 and NumberedDofCount 6.
void number_equations(Model& m)
{
    // Per node DOF: connections counted, -1 once a support restrains it.
    std::vector<int> state(static_cast<std::size_t>(m.NodeCount + 1) * 3, 0);
    auto at = [&](int n, int j) -> int& { return state[static_cast<std::size_t>(n) * 3 + static_cast<std::size_t>(j)]; };

    for (int e = 1; e <= m.ElementCount; ++e) {
        const ElementRecord& el = m.Elements[e];
        const int dir = ELEMENT_DIRECTION(m, e);
        const int digits[2] = {el.EndCode / 10, el.EndCode % 10};
        for (int end = 0; end < 2; ++end) {
            bool c[3];
            connected(digits[end], dir, c);
            for (int j = 0; j < 3; ++j)
                if (c[j]) ++at(el.Node[end], j);
        }
    }
    for (int s = 1; s <= m.SupportCount; ++s) {
        const SupportRecord& sup = m.Supports[s];
        // Only a connected DOF can be restrained; one that no member reaches stays 0 and gets no
        // equation, even under a support.
        for (int j = 0; j < 3; ++j)
            if (at(sup.Node, j) > 0 && sup.Fix[j] == 1) at(sup.Node, j) = -1;
    }
    for (int n = 1; n <= m.NodeCount; ++n)
        for (int j = 0; j < 6; ++j) m.Nodes[n].EquationNo[j] = 0;
    int next = 0;
    for (int n = 1; n <= m.NodeCount; ++n)
        for (int j = 0; j < 3; ++j)
            if (at(n, j) > 0) m.Nodes[n].EquationNo[j] = ++next;
    m.FreeDofCount = next;
    for (int n = 1; n <= m.NodeCount; ++n)
        for (int j = 0; j < 3; ++j) {
            if (at(n, j) == 0) m.Nodes[n].EquationNo[j] = -1;
            else if (at(n, j) == -1) m.Nodes[n].EquationNo[j] = ++next;
        }
    m.NumberedDofCount = next;

    // A released end gets -1 even where its node has an equation through other members, so this
    // member adds nothing to it.
    for (int e = 1; e <= m.ElementCount; ++e) {
        ElementRecord& el = m.Elements[e];
        const int dir = ELEMENT_DIRECTION(m, e);
        const int digits[2] = {el.EndCode / 10, el.EndCode % 10};
        for (int end = 0; end < 2; ++end) {
            bool c[3];
            connected(digits[end], dir, c);
            for (int j = 0; j < 3; ++j)
                el.EquationNo[3 * end + j] = c[j] ? m.Nodes[el.Node[end]].EquationNo[j] : -1;
        }
    }
}

}  // namespace

// The order matters: releases replace single digits of the default codes, and the numbering reads
// the finished codes.
void LOCATE(Model& m)
{
    default_end_codes(m);
    release_end_codes(m);
    number_equations(m);
    for (int e = 1; e <= m.ElementCount; ++e)
        if (!end_code_handled(m.Elements[e].EndCode)) {
            report((" ERROR!!! END CODE " + std::to_string(m.Elements[e].EndCode) + " OF ELEMENT " +
                    std::to_string(e) + " HAS NO MEMBER MATRICES ")
                       .c_str());
            m.SolverError = 1;
        }
    // The larger of the two counts gives every numbered equation a slot in Displacements.
    const int bound = m.NumberedDofCount > m.TotalDof ? m.NumberedDofCount : m.TotalDof;
    m.Displacements.resize(bound);
}

void PREOUTPUT(Model& m)
{
    // The list is empty if POSTINPUT has not run, and then slot 0 must not be read.
    if (m.AnalysisType == kBuckling && !m.ConvertedBeams.empty())
        for (int k = 1; k <= m.ConvertedBeams[0]; ++k) {
            ElementRecord& el = m.Elements[m.ConvertedBeams[static_cast<std::size_t>(k)]];
            el.EndCode = 44;
            el.ElementType = kBeam;
        }
    if (m.SelfWeightFlag != 0 && m.SelfWeightFlag != 1) report(" ERROR!!! IFSW IN PREOUTPUT!!! ");
    // The size test guards against a saved count that is larger than the saved copy.
    for (int k = 1; k <= m.SavedElementLoadCount && k <= static_cast<int>(m.SavedElementLoads.size()); ++k)
        m.ElementLoads[k] = m.SavedElementLoads[static_cast<std::size_t>(k - 1)];
    for (int k = 1; k <= m.SavedEndReleaseCount && k <= static_cast<int>(m.SavedEndReleases.size()); ++k)
        m.EndReleases[k] = m.SavedEndReleases[static_cast<std::size_t>(k - 1)];
    m.ElementLoadCount = m.SavedElementLoadCount;
    m.EndReleaseCount = m.SavedEndReleaseCount;
}

void ZERO_ARRAY(double* a, int n)
{
    for (int i = 0; i < n; ++i) a[i] = 0.0;
}

}  // namespace varkel::solver
