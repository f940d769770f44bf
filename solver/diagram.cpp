// DIAGRAM: the values the result windows draw for one member.
#include <cstdio>

#include "diagram.h"
#include "influence.h"
#include "preparation.h"
#include "varkel/solver_api.h"

namespace varkel::solver {
namespace {

// The buffers keep their points beyond Divisions + 1 from one call to the
// next; callers read only the first Divisions + 1.
DiagramBuffers g_buffers;
// Kept at file level like the buffers, so its contents last from one call to the next.
MemberEndState MEMBER_END_STATE;
double INFLUENCE_SCALE = 0.0;

// The member is drawn against its left-to-right (or bottom-to-top) reading.
int orientation_of(const NodeRecord* Nodes, const ElementRecord& el)
{
    // Node numbers count from 1, the array from 0.
    return member_reversed(Nodes[el.Node[0] - 1], Nodes[el.Node[1] - 1], kExactSameX) ? -1 : 1;
}

// DiagramValues holds two doubles per station. Kinds 1 to 3 fill the first and leave the second as
// it was; kind 4 fills both from the first two of the three values DISP_BUF keeps per station.
// Station 3 is written at indices 4 and 5 and read from 6 and 7. Another kind writes nothing.
void copy_kind(int kind, const DiagramBuffers& b, double* DiagramValues)
{
    // Runs over the full kDiagramPoints whatever the divisions, so the caller's array needs room
    // for twice that many doubles.
    for (int p = 1; p <= kDiagramPoints; ++p) {
        double* v = DiagramValues + 2 * (p - 1);
        switch (kind) {
        case 1: v[0] = b.AXIAL_BUF[p - 1]; break;
        case 2: v[0] = b.SHEAR_BUF[p - 1]; break;
        case 3: v[0] = b.MOMENT_BUF[p - 1]; break;
        case 4:
            v[0] = b.DISP_BUF[3 * (p - 1)];
            v[1] = b.DISP_BUF[3 * (p - 1) + 1];
            break;
        default: break;
        }
    }
}

// Buckling and vibration leave no static state to draw.
void copy_zeros(int kind, double* DiagramValues)
{
    // Clears the same places copy_kind would fill, so values of an earlier static diagram do not
    // linger.
    for (int p = 1; p <= kDiagramPoints; ++p) {
        double* v = DiagramValues + 2 * (p - 1);
        if (kind >= 1 && kind <= 4) v[0] = 0;
        if (kind == 4) v[1] = 0;
    }
}

}  // namespace
}  // namespace varkel::solver

using namespace varkel;
using namespace varkel::solver;

extern "C" void DIAGRAM(
    int32_t* DiagramElement, int32_t* Divisions, int32_t* AnalysisType, int32_t* DiagramKind,
    int32_t* SelfWeightFlag, int32_t* CoordsPerNode, int32_t* NodeDofCount, int32_t* MaxNodes,
    int32_t* MaxElements, int32_t* MaxMaterials, int32_t* MaxSupports, int32_t* MaxJointLoads,
    int32_t* MaxElementLoads, int32_t* MaxDiscontinuities, int32_t* MaxFabricationErrors,
    int32_t* MaxTemperatures, int32_t* DofPerNode, int32_t* TotalDof, int32_t* NodeCount,
    int32_t* ElementCount, int32_t* SupportCount, int32_t* ElementLoadCount, int32_t* FixedEndForceCount,
    int32_t* DiscontinuityCount, int32_t* EndReleaseCount, int32_t* JointLoadCount,
    int32_t* FabricationErrorCount, int32_t* TemperatureCount, NodeRecord* Nodes, ElementRecord* Elements,
    SupportRecord* Supports, ElementLoadRecord* ElementLoads, FixedEndForceRecord* FixedEndForces,
    DiscontinuityRecord* Discontinuities, EndReleaseRecord* EndReleases, JointLoadRecord* JointLoads,
    MaterialRecord* Materials, FabricationErrorRecord* FabricationErrors, TemperatureRecord* Temperatures,
    InfluenceRecord* Influence, double* DiagramStations, double* DiagramValues, double* Displacements)
{
    const int e = *DiagramElement, n = *Divisions, type = *AnalysisType, kind = *DiagramKind;
    // Tested before e indexes the element array and before n + 1 stations are written to the
    // fixed-size buffers. On rejection the output arrays stay unchanged.
    if (e < 1 || e > *ElementCount || *ElementCount > *MaxElements || n < 1 || n > kMaxDivisions) {
        std::printf(" DIAGRAM: ELEMENT %d OR DIVISIONS %d OUT OF RANGE\n", e, n);
        // Flushed so the message shows at once even when standard output goes to a file or pipe.
        std::fflush(stdout);
        return;
    }
    if (type != kLinear && type != kNonlinear && type != kInfluence) {
        copy_zeros(kind, DiagramValues);
        return;
    }

    // Springs and settlements are not among the arguments, so their fields keep what CallerModel
    // starts with.
    CallerModel c;
    c.AnalysisType = type;
    c.SelfWeightFlag = *SelfWeightFlag;
    c.CoordsPerNode = *CoordsPerNode;
    c.NodeDofCount = *NodeDofCount;
    c.DofPerNode = *DofPerNode;
    c.TotalDof = *TotalDof;
    c.MaxNodes = *MaxNodes;
    c.MaxElements = *MaxElements;
    c.MaxMaterials = *MaxMaterials;
    c.MaxElementLoads = *MaxElementLoads;
    c.MaxDiscontinuities = *MaxDiscontinuities;
    c.MaxJointLoads = *MaxJointLoads;
    c.MaxSupports = *MaxSupports;
    c.MaxFabricationErrors = *MaxFabricationErrors;
    c.MaxTemperatures = *MaxTemperatures;
    c.NodeCount = *NodeCount;
    c.ElementCount = *ElementCount;
    c.SupportCount = *SupportCount;
    c.DiscontinuityCount = *DiscontinuityCount;
    c.EndReleaseCount = *EndReleaseCount;
    c.JointLoadCount = *JointLoadCount;
    c.ElementLoadCount = *ElementLoadCount;
    c.FixedEndForceCount = *FixedEndForceCount;
    c.FabricationErrorCount = *FabricationErrorCount;
    c.TemperatureCount = *TemperatureCount;
    c.Nodes = Nodes;
    c.Elements = Elements;
    c.Materials = Materials;
    c.Supports = Supports;
    c.Discontinuities = Discontinuities;
    c.EndReleases = EndReleases;
    c.JointLoads = JointLoads;
    c.ElementLoads = ElementLoads;
    c.FixedEndForces = FixedEndForces;
    c.Influence = Influence;
    c.FabricationErrors = FabricationErrors;
    c.Temperatures = Temperatures;
    // An input here: the diagram is drawn from displacements solved earlier, and no system is
    // solved in the static branch's own code.
    c.Displacements = Displacements;

    // The work happens on a copy of the model, so the caller's arrays and
    // counts are never changed; only Orientation is written back.
    Model m;
    // A model that cannot be loaded leaves DiagramValues as it was.
    if (!load_model(c, m)) {
        std::fflush(stdout);
        return;
    }
    // The same preparation ANALYSIS applies before its drivers run, so the member is evaluated on
    // a model prepared alike.
    POSTINPUT(m);

    // Influence diagrams skip the orientation step: their signs stay as computed and Orientation
    // is not written.
    if (type == kInfluence) {
        influence_member_diagram(m, e, n, DiagramStations, g_buffers, INFLUENCE_SCALE);
    } else {
        ELEMENT_DIAGRAM(m, e, n, MEMBER_END_STATE, DiagramStations, g_buffers);
        const int orientation = orientation_of(Nodes, Elements[e - 1]);
        Elements[e - 1].Orientation = orientation;
        // For a reversed member two of the series change sign over the n + 1 stations in use, 1 to
        // 21 for n = 20; moments and displacements keep theirs.
        if (orientation == -1) {
            for (int p = 1; p <= n + 1; ++p) {
                g_buffers.N(p) = -g_buffers.N(p);
                g_buffers.V(p) = -g_buffers.V(p);
            }
        }
    }
    // Copied last, so the caller receives the values after the change of sign.
    copy_kind(kind, g_buffers, DiagramValues);
    std::fflush(stdout);
}
