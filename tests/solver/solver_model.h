// A model held the way the program holds it: record arrays sized by the
// capacities, counts beside them, results in arrays of the program's shapes.
// run() calls ANALYSIS through the C interface with all 53 arguments.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "solver_context.h"
#include "varkel/solver_api.h"

namespace varkel::test {

// The analysis and member types by the solver's own names.
using solver::kLinear;
using solver::kNonlinear;
using solver::kBuckling;
using solver::kInfluence;
using solver::kVibration;
using solver::kBeam;
using solver::kTruss;
using solver::kFrame;

// A temporary folder of this process alone: ctest runs the solver tests in
// several processes at once (and other checkouts may run them too), and
// reports written under one shared name would overwrite each other.
inline std::filesystem::path process_temp_dir() {
    // Only the path is built, for example varkel_solver_4321 for process 4321; the folder is not
    // created here, so a test must do that before writing into it.
    return std::filesystem::temp_directory_path() / ("varkel_solver_" + std::to_string(::getpid()));
}

// Limits fixed when a SolverModel is constructed. Some size more than one array: Supports also
// bounds the settlements, ElementLoads the fixed-end forces, and Discontinuities the end releases
// plus two extra node records each.
struct Capacities {
    int32_t Nodes = 20, Elements = 20, Materials = 4, ElementLoads = 20, Discontinuities = 6,
            JointLoads = 10, Springs = 6, Supports = 10, FabricationErrors = 6, Temperatures = 6;
    int32_t DofPerNode = 3;  // DOFs reserved per node in the arrays
    // The vector array grows with the square of the node capacity: 20 nodes of 3 DOFs give 60 x 60
    // = 3600 reals, so large static models turn it off.
    bool EigenArrays = true;  // false: static runs only, no TotalDof^2 vector array
};

// Holds one model and its results. The builder methods append records and return their 1-based
// numbers, run() or analyse() passes everything to the solver by address, and the accessors at the
// end read what it wrote back. Builders do not compare their counts with the capacities, so
// Capacities must cover all that a test adds.
class SolverModel {
public:
    int32_t AnalysisType = kLinear;
    double NonlinearTolerance = 1e-7;
    // The two DOF counts and SolverError hold -7 until a call writes them; no count can be
    // negative, so a value left unwritten stands out.
    int32_t FreeDofCount = -7, NumberedDofCount = -7, NonlinearMaxIterations = 20, SolverError = -7;
    int32_t SelfWeightFlag = 0, CoordsPerNode = 2, NodeDofCount = 3, DofPerNode = 3, TotalDof = 0;
    // These must keep matching the array sizes set in the constructor. MaxElements is also the
    // stride of ElementEndForces, so changing it alone would shift every member's end forces.
    int32_t MaxNodes, MaxElements, MaxMaterials, MaxElementLoads, MaxDiscontinuities, MaxJointLoads,
        MaxSprings, MaxSupports, MaxFabricationErrors, MaxTemperatures;
    // Each count is also the 1-based number of the last record in use, which is why the builders
    // can return it directly.
    int32_t NodeCount = 0, ElementCount = 0, SpringCount = 0, SupportCount = 0, DiscontinuityCount = 0,
            EndReleaseCount = 0, JointLoadCount = 0, ElementLoadCount = 0, FixedEndForceCount = 0,
            FabricationErrorCount = 0, TemperatureCount = 0, SettlementCount = 0;

    std::vector<NodeRecord> Nodes;
    std::vector<ElementRecord> Elements;
    std::vector<SpringRecord> Springs;
    std::vector<MaterialRecord> Materials;
    std::vector<SupportRecord> Supports;
    std::vector<DiscontinuityRecord> Discontinuities;
    std::vector<EndReleaseRecord> EndReleases;
    std::vector<JointLoadRecord> JointLoads;
    std::vector<ElementLoadRecord> ElementLoads;
    std::vector<FixedEndForceRecord> FixedEndForces;
    InfluenceRecord Influence{};
    std::vector<FabricationErrorRecord> FabricationErrors;
    std::vector<TemperatureRecord> Temperatures;
    std::vector<SettlementRecord> Settlements;
    int32_t ElementTypeNodes[3] = {2, 2, 2};
    // EigenVectors holds one mode per column of TotalDof entries. ElementEndForces holds one force
    // component per column of MaxElements entries.
    std::vector<double> Displacements, EigenValues, EigenVectors, ElementEndForces;
    // Entry k gives the 1-based eigenvector column of the k-th listed mode; a value below 1 means
    // there is no such mode.
    std::vector<int32_t> ModeOrder;

    explicit SolverModel(const Capacities& c = Capacities{})
        : MaxNodes(c.Nodes), MaxElements(c.Elements), MaxMaterials(c.Materials), MaxElementLoads(c.ElementLoads),
          MaxDiscontinuities(c.Discontinuities), MaxJointLoads(c.JointLoads), MaxSprings(c.Springs),
          MaxSupports(c.Supports), MaxFabricationErrors(c.FabricationErrors), MaxTemperatures(c.Temperatures)
    {
        DofPerNode = c.DofPerNode;
        // Computed before the result arrays below, which take their lengths from it.
        TotalDof = DofPerNode * MaxNodes;
        // The released-end records follow the ordinary nodes, so the array needs two more per
        // discontinuity: by default 20 + 2 x 6 = 32.
        Nodes.resize(static_cast<std::size_t>(MaxNodes + 2 * MaxDiscontinuities));
        Elements.resize(static_cast<std::size_t>(MaxElements));
        Springs.resize(static_cast<std::size_t>(MaxSprings));
        Materials.resize(static_cast<std::size_t>(MaxMaterials));
        Supports.resize(static_cast<std::size_t>(MaxSupports));
        Settlements.resize(static_cast<std::size_t>(MaxSupports));
        Discontinuities.resize(static_cast<std::size_t>(MaxDiscontinuities));
        EndReleases.resize(static_cast<std::size_t>(MaxDiscontinuities));
        JointLoads.resize(static_cast<std::size_t>(MaxJointLoads));
        ElementLoads.resize(static_cast<std::size_t>(MaxElementLoads));
        FixedEndForces.resize(static_cast<std::size_t>(MaxElementLoads));
        FabricationErrors.resize(static_cast<std::size_t>(MaxFabricationErrors));
        Temperatures.resize(static_cast<std::size_t>(MaxTemperatures));
        const std::size_t t = static_cast<std::size_t>(TotalDof);
        Displacements.assign(t, 0.0);
        EigenValues.assign(t, 0.0);
        // Without eigen arrays one element remains, so data() still points at real storage when it
        // is passed to ANALYSIS; buckling and vibration runs need the full square.
        EigenVectors.assign(c.EigenArrays ? t * t : 1, 0.0);
        ModeOrder.assign(t, 0);
        // Two ends with DofPerNode components each: by default 20 x 2 x 3 = 120 reals.
        ElementEndForces.assign(static_cast<std::size_t>(MaxElements) * 2 * static_cast<std::size_t>(DofPerNode), 0.0);
        // Fills material 1 because member() uses it by default; this needs a material capacity of
        // at least 1.
        material(1, 1.0, 1.0, 1.0, 1.0);
    }

    void material(int k, double EA, double EI, double area = 1.0, double weight = 0.0)
    {
        // Unlike the other builders this overwrites slot k and counts nothing, so a second call
        // with the same k replaces the material.
        Materials[idx(k)] = MaterialRecord{EA, EI, area, weight};
    }
    int node(double x, double y)
    {
        // The count rises first and idx() takes the one off again: the first call fills Nodes[0]
        // and returns 1. Add all nodes before a run, since released-end records are read from just
        // after NodeCount.
        NodeRecord& n = Nodes[idx(++NodeCount)];
        n.Coord[0] = x;
        n.Coord[1] = y;
        return NodeCount;
    }
    // type: 1 beam, 2 truss, 3 frame
    int member(int n1, int n2, int type, int materialNo = 1)
    {
        ElementRecord& e = Elements[idx(++ElementCount)];
        e.Node[0] = n1;
        e.Node[1] = n2;
        e.ElementType = type;
        e.Material = materialNo;
        return ElementCount;
    }
    int support(int n, int fx, int fy, int fr)
    {
        // The number returned is the one reaction() expects, not the node number. A flag of 1
        // holds that direction, so 1, 1, 1 is a clamped base.
        SupportRecord& s = Supports[idx(++SupportCount)];
        s.Node = n;
        s.Fix[0] = fx;
        s.Fix[1] = fy;
        s.Fix[2] = fr;
        return SupportCount;
    }
    int spring(int n, double kx, double ky, double kr)
    {
        SpringRecord& s = Springs[idx(++SpringCount)];
        s.Node = n;
        s.Stiffness[0] = kx;
        s.Stiffness[1] = ky;
        s.Stiffness[2] = kr;
        return SpringCount;
    }
    int settlement(int n, double dx, double dy, double dr)
    {
        // Refers to a node rather than to a support number, and shares the support capacity.
        SettlementRecord& s = Settlements[idx(++SettlementCount)];
        s.Node = n;
        s.Settle[0] = dx;
        s.Settle[1] = dy;
        s.Settle[2] = dr;
        return SettlementCount;
    }
    int discontinuity(int n, int rx, int ry, int rr)
    {
        DiscontinuityRecord& d = Discontinuities[idx(++DiscontinuityCount)];
        d.Node = n;
        d.Release[0] = rx;
        d.Release[1] = ry;
        d.Release[2] = rr;
        return DiscontinuityCount;
    }
    int joint_load(int n, double fx, double fy, double m)
    {
        JointLoadRecord& j = JointLoads[idx(++JointLoadCount)];
        j.Node = n;
        j.Load[0] = fx;
        j.Load[1] = fy;
        j.Load[2] = m;
        return JointLoadCount;
    }
    // coordSystem: 0 global, 1 member axes
    int member_load(int e, int style, int coordSystem, double v1, double v2, double v3 = 0.0, double v4 = 0.0)
    {
        // All four values are written, so those a load style does not use are zero by default.
        // Style and values go to the solver unchecked.
        ElementLoadRecord& l = ElementLoads[idx(++ElementLoadCount)];
        l.Element = e;
        l.Style = style;
        l.CoordSystem = coordSystem;
        l.Value[0] = v1;
        l.Value[1] = v2;
        l.Value[2] = v3;
        l.Value[3] = v4;
        return ElementLoadCount;
    }
    int fixed_end_forces(int e, const double f[6])
    {
        FixedEndForceRecord& r = FixedEndForces[idx(++FixedEndForceCount)];
        r.Element = e;
        // The parameter is really a pointer, so the caller must supply six values: three for each
        // end of the member.
        for (int j = 0; j < 6; ++j) r.Force[j] = f[j];
        return FixedEndForceCount;
    }
    int fabrication(int e, double error)
    {
        FabricationErrorRecord& r = FabricationErrors[idx(++FabricationErrorCount)];
        r.Element = e;
        r.Error = error;
        return FabricationErrorCount;
    }
    int temperature_uniform(int e, double coeff, double dT)
    {
        TemperatureRecord& r = Temperatures[idx(++TemperatureCount)];
        // Clears the whole record first, so the thickness and face temperatures that belong to the
        // other kind are zero.
        r = TemperatureRecord{};
        r.Element = e;
        r.Kind = 1;
        r.Coeff = coeff;
        r.DeltaT = dT;
        return TemperatureCount;
    }
    int temperature_gradient(int e, double coeff, double thickness, double upper, double lower)
    {
        // Shares the array and count with temperature_uniform(), so both kinds draw on one
        // capacity and one run of numbers.
        TemperatureRecord& r = Temperatures[idx(++TemperatureCount)];
        r = TemperatureRecord{};
        r.Element = e;
        r.Kind = 2;
        r.Coeff = coeff;
        r.Thickness = thickness;
        r.UpperTemp = upper;
        r.LowerTemp = lower;
        return TemperatureCount;
    }

    // Called after every run() with the model as it was before the run and
    // as the run left it (the solver tests compare two methods through it).
    using RunHook = void (*)(const SolverModel& input, SolverModel& result);
    // One hook serves every SolverModel in the process and stays set until it is replaced or
    // cleared. It should call analyse() on its own copy, because run() would call the hook again.
    static inline RunHook after_run = nullptr;

    void run(int type)
    {
        AnalysisType = type;
        if (!after_run) {
            analyse();
            return;
        }
        // The copy has to be taken before the analysis, which writes results into the model's own
        // records. AnalysisType is already set, so the hook can analyse a copy of the input as it
        // is.
        const SolverModel input = *this;
        analyse();
        after_run(input, *this);
    }

    // ANALYSIS with AnalysisType as set, no hook.
    void analyse()
    {
        // Many neighbouring arguments share the type int32_t pointer, so the compiler will not
        // notice two of them swapped; keep the order of the ANALYSIS declaration.
        ANALYSIS(&AnalysisType, &NonlinearTolerance, &FreeDofCount, &NumberedDofCount, &NonlinearMaxIterations,
                 &SolverError, &SelfWeightFlag, &CoordsPerNode, &NodeDofCount, &DofPerNode, &TotalDof, &MaxNodes,
                 &MaxElements, &MaxMaterials, &MaxElementLoads, &MaxDiscontinuities, &MaxJointLoads, &MaxSprings,
                 &MaxSupports, &MaxFabricationErrors, &MaxTemperatures, &NodeCount, &ElementCount, &SpringCount,
                 &SupportCount, &DiscontinuityCount, &EndReleaseCount, &JointLoadCount, &ElementLoadCount,
                 &FixedEndForceCount, &FabricationErrorCount, &TemperatureCount, &SettlementCount, Nodes.data(),
                 Elements.data(), Springs.data(), Materials.data(), Supports.data(), Discontinuities.data(),
                 EndReleases.data(), JointLoads.data(), ElementLoads.data(), FixedEndForces.data(), &Influence,
                 FabricationErrors.data(), Temperatures.data(), Settlements.data(), ElementTypeNodes,
                 Displacements.data(), EigenValues.data(), EigenVectors.data(), ModeOrder.data(),
                 ElementEndForces.data());
    }

    // EIG_DEFLC for one member in the mode held in column `mode`, as the
    // mode-shape window calls it after the run; values holds 2 x 21 reals.
    void mode_shape(int element, int divisions, int mode, double* values)
    {
        // Needs a finished eigenvalue run with EigenArrays on, since it reads NumberedDofCount and
        // EigenVectors from it. For the k-th mode pass ModeOrder[idx(k)], not k.
        EIG_DEFLC(&element, &TotalDof, &DofPerNode, &MaxNodes, &MaxElements, &MaxMaterials, &MaxDiscontinuities,
                  &NodeDofCount, &divisions, &NodeCount, &ElementCount, &DiscontinuityCount, &mode,
                  &NumberedDofCount, Nodes.data(), Elements.data(), Materials.data(), Discontinuities.data(),
                  EigenVectors.data(), values);
    }

    // Results, 1-based as the program reads them.
    double disp(int n, int j) const { return Nodes[idx(n)].Displacement[j - 1]; }
    double reaction(int s, int j) const { return Supports[idx(s)].Reaction[j - 1]; }
    double end_force(int e, int j) const
    {
        // The stride is the capacity, not ElementCount: with 20 elements allowed, component 4 of
        // member 2 is at 3 x 20 + 1 = 61.
        return ElementEndForces[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(MaxElements) + idx(e)];
    }
    double axial(int e) const { return Elements[idx(e)].AxialForce; }
    // Released-end record k (1-based) after NodeCount.
    double released(int k, int j) const { return Nodes[idx(NodeCount + k)].Displacement[j - 1]; }
    double eigenvalue_of_mode(int k) const
    {
        // EigenValues is indexed by column, not by rank, so the mode is looked up first. The
        // result is -1 when no mode is listed at k.
        const int col = ModeOrder[idx(k)];
        return col > 0 ? EigenValues[idx(col)] : -1.0;
    }

    // Turns a 1-based number into an array index. k must be at least 1, as 0 would wrap round to
    // the largest size_t.
    static std::size_t idx(int k) { return static_cast<std::size_t>(k - 1); }
};

// Bytes of a record array, to compare a whole array before and after a call.
template <class T>
std::vector<unsigned char> bytes_of(const std::vector<T>& v)
{
    // Copies raw memory, so T must be trivially copyable; any padding inside the records is
    // compared too.
    std::vector<unsigned char> b(v.size() * sizeof(T));
    // An empty vector may return a null data(), which memcpy must not be given even for zero
    // bytes.
    if (!v.empty()) std::memcpy(b.data(), v.data(), b.size());
    return b;
}

}  // namespace varkel::test
