/*
 * Checks a model handed over as plain arrays with counts and capacities, then copies it into the
 * solver's own arrays, which count from 1. The checks run in a fixed order: counts first, because
 * the reference and code checks walk the arrays by those counts. The first failure prints one
 * message and ends the load before the target model is touched. Several arrays are made longer
 * than their count, leaving room for records beyond those the caller supplied.
 */
#include <cmath>
#include <cstdio>
#include <string>

#include "solver_context.h"

namespace varkel::solver {

void report(const char* text)
{
    std::puts(text);
    // Flushed at once so that the message is out even if the process ends abnormally afterwards.
    std::fflush(stdout);
}

// Entries left after the nodes in a table of MaxNodes + 2 * MaxDiscontinuities: with 100, 10 and
// 40 nodes in use, 80 remain.
int released_end_room(const CallerModel& c)
{
    return c.MaxNodes + 2 * c.MaxDiscontinuities - c.NodeCount;
}

namespace {

// Returns false in every case, so a check can report and give up in a single return statement.
bool fail(const std::string& text)
{
    report(text.c_str());
    return false;
}

// A null array is accepted as long as its count is 0; later loops then never read it.
bool count_fits(int count, int capacity, const void* array, const char* what)
{
    if (count < 0 || count > capacity || (count > 0 && array == nullptr))
        return fail(std::string(" ERROR!!! ") + what + " COUNT OUT OF RANGE ");
    return true;
}

// Moves records from index k - 1 to index k. The bound must be at least count, and with count 0
// the source pointer is not read, so it may be null.
template <class T>
void copy_records(Array1<T>& to, int bound, const T* from, int count)
{
    to.resize(bound);
    for (int k = 1; k <= count; ++k) to[k] = from[k - 1];
}

bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

bool check_counts(const CallerModel& c)
{
    // The rest of the solver relies on three directions per node: flags, loads and end forces are
    // handled in groups of three.
    if (c.NodeDofCount != 3 || c.DofPerNode < 3 || c.TotalDof < 0)
        return fail(" ERROR!!! DEGREES OF FREEDOM PER NODE NOT SUPPORTED ");
    // The chain stops at the first count that fails, so one message appears even if several are
    // wrong. Some tables share a limit: settlements use that of supports, end releases that of
    // discontinuities, and fixed-end forces that of element loads.
    return count_fits(c.NodeCount, c.MaxNodes, c.Nodes, "NODE") &&
           count_fits(c.ElementCount, c.MaxElements, c.Elements, "ELEMENT") &&
           count_fits(c.SpringCount, c.MaxSprings, c.Springs, "SPRING") &&
           count_fits(c.SupportCount, c.MaxSupports, c.Supports, "SUPPORT") &&
           count_fits(c.SettlementCount, c.MaxSupports, c.Settlements, "SETTLEMENT") &&
           count_fits(c.DiscontinuityCount, c.MaxDiscontinuities, c.Discontinuities, "DISCONTINUITY") &&
           count_fits(c.EndReleaseCount, c.MaxDiscontinuities, c.EndReleases, "END RELEASE") &&
           count_fits(c.JointLoadCount, c.MaxJointLoads, c.JointLoads, "JOINT LOAD") &&
           count_fits(c.ElementLoadCount, c.MaxElementLoads, c.ElementLoads, "ELEMENT LOAD") &&
           count_fits(c.FixedEndForceCount, c.MaxElementLoads, c.FixedEndForces, "FIXED END FORCE") &&
           count_fits(c.FabricationErrorCount, c.MaxFabricationErrors, c.FabricationErrors, "FABRICATION ERROR") &&
           count_fits(c.TemperatureCount, c.MaxTemperatures, c.Temperatures, "TEMPERATURE");
}

// Every record in use must name nodes, members and materials that exist.
bool check_references(const CallerModel& c)
{
    const int nn = c.NodeCount, ne = c.ElementCount;
    for (int e = 0; e < ne; ++e) {
        const ElementRecord& r = c.Elements[e];
        if (!in_range(r.Node[0], 1, nn) || !in_range(r.Node[1], 1, nn))
            return fail(" ERROR!!! ELEMENT " + std::to_string(e + 1) + " HAS A NODE OUT OF RANGE ");
        // The null test sits inside the element loop, so a model without elements may come without
        // materials.
        if (!in_range(r.Material, 1, c.MaxMaterials) || c.Materials == nullptr)
            return fail(" ERROR!!! ELEMENT " + std::to_string(e + 1) + " HAS A MATERIAL OUT OF RANGE ");
        if (!in_range(r.ElementType, 1, 3))
            return fail(" ERROR!!! ELEMENT " + std::to_string(e + 1) + " HAS AN UNKNOWN ELEMENT TYPE ");
    }
    // Takes any record type that has a Node member. Messages give k + 1, the record's number
    // counted from 1 as the solver counts it.
    auto nodes_ok = [&](const auto* recs, int count, const char* what) {
        for (int k = 0; k < count; ++k)
            if (!in_range(recs[k].Node, 1, nn))
                return fail(std::string(" ERROR!!! ") + what + " " + std::to_string(k + 1) + " HAS A NODE OUT OF RANGE ");
        return true;
    };
    auto elements_ok = [&](const auto* recs, int count, const char* what) {
        for (int k = 0; k < count; ++k)
            if (!in_range(recs[k].Element, 1, ne))
                return fail(std::string(" ERROR!!! ") + what + " " + std::to_string(k + 1) + " HAS AN ELEMENT OUT OF RANGE ");
        return true;
    };
    // End releases pass through both tests because each one names a node as well as an element.
    return nodes_ok(c.Supports, c.SupportCount, "SUPPORT") && nodes_ok(c.Springs, c.SpringCount, "SPRING") &&
           nodes_ok(c.Settlements, c.SettlementCount, "SETTLEMENT") &&
           nodes_ok(c.Discontinuities, c.DiscontinuityCount, "DISCONTINUITY") &&
           nodes_ok(c.JointLoads, c.JointLoadCount, "JOINT LOAD") &&
           nodes_ok(c.EndReleases, c.EndReleaseCount, "END RELEASE") &&
           elements_ok(c.EndReleases, c.EndReleaseCount, "END RELEASE") &&
           elements_ok(c.ElementLoads, c.ElementLoadCount, "ELEMENT LOAD") &&
           elements_ok(c.FixedEndForces, c.FixedEndForceCount, "FIXED END FORCE") &&
           elements_ok(c.FabricationErrors, c.FabricationErrorCount, "FABRICATION ERROR") &&
           elements_ok(c.Temperatures, c.TemperatureCount, "TEMPERATURE");
}

// Later code compares a flag with 1, so a value such as 2 would silently count as not released.
bool flags_ok(const int32_t* flags, const char* what, int k)
{
    for (int j = 0; j < 3; ++j)
        if (flags[j] != 0 && flags[j] != 1)
            return fail(std::string(" ERROR!!! ") + what + " " + std::to_string(k + 1) + " HAS A FLAG OTHER THAN 0 OR 1 ");
    return true;
}

// Codes the analyses know; any other would be passed over unseen.
bool check_codes(const CallerModel& c)
{
    for (int k = 0; k < c.SupportCount; ++k) {
        if (!flags_ok(c.Supports[k].Fix, "SUPPORT", k)) return false;
        // Comparisons with NaN are false, so an ordinary range test would be an unreliable way to
        // catch it.
        if (std::isnan(c.Supports[k].Angle))
            return fail(" ERROR!!! SUPPORT " + std::to_string(k + 1) + " HAS AN ANGLE THAT IS NOT A NUMBER ");
    }
    for (int k = 0; k < c.DiscontinuityCount; ++k)
        if (!flags_ok(c.Discontinuities[k].Release, "DISCONTINUITY", k)) return false;
    for (int k = 0; k < c.EndReleaseCount; ++k)
        if (!flags_ok(c.EndReleases[k].Release, "END RELEASE", k)) return false;
    for (int k = 0; k < c.ElementLoadCount; ++k) {
        const ElementLoadRecord& r = c.ElementLoads[k];
        // These are the five styles ELEMENT_LOAD_FEF has a case for; another value would give zero
        // forces and the load would vanish without notice.
        if (!in_range(r.Style, 1, 5))
            return fail(" ERROR!!! ELEMENT LOAD " + std::to_string(k + 1) + " HAS AN UNKNOWN LOAD STYLE ");
        if (r.CoordSystem != 0 && r.CoordSystem != 1)
            return fail(" ERROR!!! ELEMENT LOAD " + std::to_string(k + 1) + " HAS AN UNKNOWN AXIS SYSTEM ");
    }
    return true;
}

// Member ends at discontinuity nodes: one end-release record each.
int generated_end_releases(const CallerModel& c)
{
    // The two ends are tested separately, so a member with discontinuities at both ends counts
    // twice. One discontinuity node where three members meet gives 3. The result sizes arrays in
    // load_model.
    int n = 0;
    for (int d = 0; d < c.DiscontinuityCount; ++d)
        for (int e = 0; e < c.ElementCount; ++e) {
            if (c.Elements[e].Node[0] == c.Discontinuities[d].Node) ++n;
            if (c.Elements[e].Node[1] == c.Discontinuities[d].Node) ++n;
        }
    return n;
}

}  // namespace

// Returns false with m unchanged when a check fails; after success the arrays in m are copies,
// independent of the caller's record arrays.
bool load_model(const CallerModel& c, Model& m)
{
    if (!check_counts(c) || !check_references(c) || !check_codes(c)) return false;

    // Assigns only the ModelSizes part of m, so the counts arrive together; the arrays follow one
    // by one.
    static_cast<ModelSizes&>(m) = c;

    const int released = generated_end_releases(c);
    // Finds the highest material number in use, so the table is only as long as needed. If
    // elements use 2 and 5, entries 1 to 5 are copied, since the numbers serve as indices and
    // cannot be closed up.
    int materials = 0;
    for (int e = 0; e < c.ElementCount; ++e)
        if (c.Elements[e].Material > materials) materials = c.Elements[e].Material;

    // Leaves one entry for each released member end, plus one. Ten nodes and a discontinuity
    // joining three members give a bound of 14.
    copy_records(m.Nodes, c.NodeCount + 1 + released, c.Nodes, c.NodeCount);
    copy_records(m.Elements, c.ElementCount + 1, c.Elements, c.ElementCount);
    copy_records(m.Materials, materials, c.Materials, materials);
    copy_records(m.Supports, c.SupportCount, c.Supports, c.SupportCount);
    copy_records(m.Springs, c.SpringCount, c.Springs, c.SpringCount);
    copy_records(m.Settlements, c.SettlementCount, c.Settlements, c.SettlementCount);
    copy_records(m.Discontinuities, c.DiscontinuityCount, c.Discontinuities, c.DiscontinuityCount);
    // Beyond the caller's records there is room for one per generated end, one per element and one
    // more.
    copy_records(m.EndReleases, c.EndReleaseCount + released + c.ElementCount + 1, c.EndReleases,
                 c.EndReleaseCount);
    copy_records(m.JointLoads, c.JointLoadCount + 1, c.JointLoads, c.JointLoadCount);
    copy_records(m.ElementLoads, 2 * (c.ElementLoadCount + c.ElementCount), c.ElementLoads,
                 c.ElementLoadCount);
    copy_records(m.FixedEndForces, c.FixedEndForceCount, c.FixedEndForces, c.FixedEndForceCount);
    copy_records(m.FabricationErrors, c.FabricationErrorCount, c.FabricationErrors,
                 c.FabricationErrorCount);
    copy_records(m.Temperatures, c.TemperatureCount, c.Temperatures, c.TemperatureCount);
    m.Influence = c.Influence ? *c.Influence : InfluenceRecord{};
    // Without a table from the caller, every element type has two nodes.
    for (int t = 1; t <= 3; ++t) m.ElementTypeNodes[t] = c.ElementTypeNodes ? c.ElementTypeNodes[t - 1] : 2;

    m.Displacements.resize(c.TotalDof);
    if (c.Displacements)
        for (int q = 1; q <= c.TotalDof; ++q) m.Displacements[q] = c.Displacements[q - 1];

    // Clears what an earlier run on the same m may have left, so that equation counts and the
    // error code start from zero.
    m.SolverError = 0;
    m.FreeDofCount = 0;
    m.NumberedDofCount = 0;
    // Indices 0 to ElementCount + 1 are valid, matching the spare entry at the end of Elements.
    m.ConvertedBeams.assign(static_cast<std::size_t>(c.ElementCount) + 2, 0);
    m.ElementEndForces.resize(c.ElementCount + 1);
    m.ReleasedEndCount = 0;
    return true;
}

}  // namespace varkel::solver
