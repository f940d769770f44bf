/*
 * Runs one structural analysis on arrays supplied by the caller and copies the results back into
 * them. ANALYSIS rejects bad input, loads the arrays into a 1-based Model and hands it to one
 * driver chosen by analysis type. A driver has the equations numbered before it solves, and the
 * linear, nonlinear and buckling drivers share solve_static for their static step. Failure travels
 * in the model's SolverError, while the flags of Outcome tell write_back which results exist. The
 * second-order status is file-level state that each ANALYSIS call resets, so NONLINEAR_STATUS has
 * to be read before the next call.
 */
#include <cmath>
#include <cstring>
#include <string>

#include "analysis.h"
#include "assembly.h"
#include "displacements.h"
#include "eigen.h"
#include "influence.h"
#include "lapack.h"
#include "loads.h"
#include "preparation.h"
#include "recovery.h"

#include "varkel/solver_api.h"

namespace varkel::solver {

namespace {

// Outcome of the last second-order run, read through NONLINEAR_STATUS.
struct SecondOrderStatus {
    // A combination of kNotSettled and kTangentNotPositiveDefinite; zero when neither was raised,
    // and also when the run stopped before its iteration ended.
    int32_t flags = 0;
    int32_t passes = 0;
    double error = 0.0;
};
SecondOrderStatus last_second_order;

}  // namespace

// The settings live in one function-local static handed out by reference, so a change made through
// it stays in force for later analyses in the same process.
SolverSettings& solver_settings()
{
    static SolverSettings settings;
    return settings;
}

// Each call assembles with the AxialForce values the records hold on entry and replaces them at
// the end. That hand-over is what makes repeated calls an iteration; keep is passed on to
// LOAD_VECTOR for the later recovery.
bool solve_static(Model& m, SystemMatrix& K, LoadForces* keep)
{
    // A K of another order or factorisation is laid out anew. In later nonlinear passes the layout
    // still fits and zeroing is enough, but it can't be left out, because the assembly only adds.
    if (K.order() != m.NumberedDofCount || K.form() != solver_settings().factorisation)
        K.build(m, solver_settings().factorisation);
    else
        K.clear();
    // With no matrix for the geometric or mass term, buckling and vibration get the plain
    // stiffness here. A nonlinear run still adds its geometric term, since that one goes into K
    // itself.
    ASSEMBLE_MATRICES(m, K, nullptr, nullptr);
    K.factorise(m);
    if (m.SolverError == 1) return false;
    // The factorisation leaves the entries of the restrained equations, which
    // the settlements and reactions read, as assembled.
    Array1<double> F;
    F.resize(m.FreeDofCount);
    LOAD_VECTOR(m, K, F, keep);
    if (!K.solve(F)) {
        m.SolverError = 1;
        return false;
    }
    // A solve can report success and still hold an infinity or a NaN. Testing before AXIAL_FORCES
    // keeps such values out of the element records.
    for (int i = 1; i <= m.FreeDofCount; ++i)
        if (!std::isfinite(F[i])) {
            report(" ERROR!!! THE SOLUTION IS NOT FINITE ");
            m.SolverError = 1;
            return false;
        }
    AXIAL_FORCES(m, F);
    return true;
}

// The measure is the root of the summed squared changes over the summed squared current forces.
// One element going from 90 to 100 gives D = 100 and S = 10000, so the error is 0.1.
void NONLINEAR_ERROR(const Model& m, double& error, int& passes, std::vector<double>& previous)
{
    double D = 0.0, S = 0.0;
    for (int i = 1; i <= m.ElementCount; ++i) {
        const double N = m.Elements[i].AxialForce, P = previous[static_cast<std::size_t>(i)];
        D += (N - P) * (N - P);
        S += N * N;
    }
    // A structure with practically no axial force counts as settled, which also avoids a division
    // by zero.
    error = S <= 1e-10 ? 0.0 : std::sqrt(D / S);
    ++passes;
    // Has to follow the sums above, which still need the forces of the pass before.
    for (int i = 1; i <= m.ElementCount; ++i) previous[static_cast<std::size_t>(i)] = m.Elements[i].AxialForce;
}

namespace {

struct Options {
    double NonlinearTolerance = 1e-7;
    int NonlinearMaxIterations = 20;
};

// What a finished analysis leaves for the write-back.
struct Outcome {
    // Set right after the numbering, so the equation numbers go back to the caller even if a later
    // step fails.
    bool located = false;
    bool solved = false;    // Displacements, AxialForce
    bool recovered = false; // node displacements, reactions, end forces
    bool eigen = false;
    EigenSolution modes;
};

// Call after LOCATE, which sets the numbering. releasedEnds is false for the drivers that recover
// no node displacements and so store nothing for released ends.
bool numbering_fits(Model& m, bool releasedEnds, int room)
{
    if (m.NumberedDofCount > m.TotalDof) {
        report(" ERROR!!! MORE EQUATIONS THAN THE RESULT ARRAYS HOLD ");
        m.SolverError = 1;
        return false;
    }
    // Each released end takes a node record behind the real nodes. With 10 nodes and 2 released
    // ends, records 11 and 12 are used, so room has to be at least 2.
    if (releasedEnds && count_released_ends(m) > room) {
        report(" ERROR!!! NO ROOM FOR THE RELEASED MEMBER ENDS IN THE NODE ARRAY ");
        m.SolverError = 1;
        return false;
    }
    // An error raised earlier, during the numbering for instance, also stops the driver here.
    return m.SolverError == 0;
}

// K and loads live until the end of the function because the recovery reads both: the restrained
// entries of K and the member load forces that solve_static filled in.
void run_linear(Model& m, int room, Outcome& out)
{
    LOCATE(m);
    out.located = true;
    if (!numbering_fits(m, true, room)) return;
    SystemMatrix K;
    LoadForces loads;
    if (!solve_static(m, K, &loads)) return;
    out.solved = true;
    REACTIONS(m, K, &loads);
    STORE_END_FORCES(m, &loads);
    NODE_DISPLACEMENTS(m);
    out.recovered = true;
}

// Whether the tangent stiffness K + N KG of the free block, assembled with
// the axial forces the records now hold, is positive definite: past the
// critical load the iteration can settle on an unstable equilibrium.
bool tangent_positive_definite(Model& m)
{
    const int N = m.FreeDofCount;
    // Without free equations there is no displacement that could be unstable.
    if (N <= 0) return true;
    SystemMatrix K;
    // The matrix of the last pass was assembled with the forces of the pass before it, so the
    // tangent needs a fresh assembly. Using a separate matrix also leaves the caller's K intact
    // for REACTIONS.
    K.build(m, solver_settings().factorisation, true);
    ASSEMBLE_MATRICES(m, K, nullptr, nullptr);
    return K.free_block_positive_definite();
}

void run_nonlinear(Model& m, const Options& opt, int room, Outcome& out)
{
    LOCATE(m);
    out.located = true;
    if (!numbering_fits(m, true, room)) return;
    double error = 1e37;
    int passes = 0;
    // One extra entry because elements count from 1. Starting from zeros makes the first error 1
    // whenever there are noticeable axial forces: a single force of 50 gives D = S = 2500. A
    // tolerance below 1 therefore takes at least two passes.
    std::vector<double> previous(static_cast<std::size_t>(m.ElementCount) + 1, 0.0);
    SystemMatrix K;
    // The member loads' fixed-end forces do not depend on the axial forces:
    // the last pass's serve the recovery.
    LoadForces loads;
    // At least one pass, so the recovery below always reads a solution.
    do {
        // A failed pass leaves the second-order status at its reset values and out.solved false.
        if (!solve_static(m, K, &loads)) return;
        NONLINEAR_ERROR(m, error, passes, previous);
    } while (opt.NonlinearTolerance < error && passes < opt.NonlinearMaxIterations);
    last_second_order.passes = passes;
    last_second_order.error = error;
    // Running out of passes is not an error: the last solution is still recovered and returned,
    // with this flag as the only sign. An error equal to the tolerance counts as settled, matching
    // the loop condition.
    if (opt.NonlinearTolerance < error) last_second_order.flags |= kNotSettled;
    if (!tangent_positive_definite(m)) last_second_order.flags |= kTangentNotPositiveDefinite;
    out.solved = true;
    REACTIONS(m, K, &loads);
    STORE_END_FORCES(m, &loads);
    NODE_DISPLACEMENTS(m);
    out.recovered = true;
}

// The caller's vector array, where the eigensolver works in place.
struct VectorArray {
    double* data;
    int TotalDof;
};

// The free blocks of the stiffness and of the mass (vibration) or the
// geometric stiffness (buckling), assembled straight into the solver's
// storage.
bool eigen_solution(Model& m, const VectorArray& z, Outcome& out)
{
    // The eigensolver knows only a second matrix B; the analysis type decides whether it is filled
    // as mass or as geometric stiffness. If B is null, only the stiffness is assembled.
    const PairAssembly assemble = [&m](FreeBlock& A, FreeBlock* B) {
        const bool vibration = m.AnalysisType == kVibration;
        ASSEMBLE_MATRICES<FreeBlock, FreeBlock>(m, A, vibration ? nullptr : B, vibration ? B : nullptr);
    };
    if (!solve_eigenproblem(m.FreeDofCount, assemble, solver_settings().eigen, z.data,
                            static_cast<std::size_t>(z.TotalDof), out.modes)) {
        report(" ERROR!!! THE EIGENSOLVER FAILED ");
        m.SolverError = 1;
        return false;
    }
    out.eigen = true;
    return true;
}

// The static step comes first because its axial forces scale the geometric stiffness that
// eigen_solution assembles.
void run_buckling(Model& m, const VectorArray& z, Outcome& out)
{
    LOCATE(m);
    out.located = true;
    if (!numbering_fits(m, false, 0)) return;
    {
        // The inner scope releases the static matrix before the eigenproblem needs its own
        // storage.
        SystemMatrix S;
        if (!solve_static(m, S)) return;
    }
    // Displacements are marked before the eigensolver runs, yet if it fails they are not returned,
    // since write_back stops at SolverError.
    out.solved = true;
    eigen_solution(m, z, out);
}

void run_vibration(Model& m, const VectorArray& z, Outcome& out)
{
    LOCATE(m);
    out.located = true;
    if (!numbering_fits(m, false, 0)) return;
    {
        // This factorisation serves only to detect a singular stiffness; its factors are dropped
        // with the scope. No load case is solved, so out.solved stays false and Displacements is
        // not written.
        SystemMatrix check;
        check.build(m, solver_settings().factorisation);
        ASSEMBLE_MATRICES(m, check, nullptr, nullptr);
        check.factorise(m);
        if (m.SolverError == 1) return;
    }
    eigen_solution(m, z, out);
}

void run_influence(Model& m, Outcome& out)
{
    run_influence_analysis(m);
    out.located = true;
    // The size check follows the analysis here and leaves an error that is already set as it is.
    // It still comes before write_back, which is what fills the result arrays.
    if (m.SolverError == 0 && m.NumberedDofCount > m.TotalDof) {
        report(" ERROR!!! MORE EQUATIONS THAN THE RESULT ARRAYS HOLD ");
        m.SolverError = 1;
    }
    out.solved = m.SolverError == 0;
}

// All of these belong to the caller. EigenVectors is also the eigensolver's working storage, so it
// can change before write_back runs.
struct ResultArrays {
    double* Displacements;
    double* EigenValues;
    double* EigenVectors;
    int32_t* ModeOrder;
    double* ElementEndForces;
};

// Copies from the 1-based model to the caller's 0-based arrays in stages: some fields on every
// call, equation numbers once located, and results only without an error.
void write_back(const Model& m, const CallerModel& c, const Outcome& out, const ResultArrays& r)
{
    for (int k = 0; k < c.JointLoadCount; ++k) c.JointLoads[k].Origin = 1;
    for (int k = 0; k < c.EndReleaseCount; ++k) c.EndReleases[k].Origin = 1;
    for (int k = 0; k < c.ElementLoadCount; ++k) c.ElementLoads[k].Origin = 1;
    for (int e = 1; e <= c.ElementCount; ++e) c.Elements[e - 1].Length = m.Elements[e].Length;
    if (c.Influence) {
        c.Influence->Coord[1] = m.Influence.Coord[1];
        c.Influence->Element = m.Influence.Element;
        c.Influence->Node = m.Influence.Node;
        c.Influence->Support = m.Influence.Support;
    }
    if (out.located) {
        for (int n = 1; n <= c.NodeCount; ++n)
            std::memcpy(c.Nodes[n - 1].EquationNo, m.Nodes[n].EquationNo, sizeof m.Nodes[n].EquationNo);
        for (int e = 1; e <= c.ElementCount; ++e) {
            std::memcpy(c.Elements[e - 1].EquationNo, m.Elements[e].EquationNo, 6 * sizeof(int32_t));
            c.Elements[e - 1].EndCode = m.Elements[e].EndCode;
        }
    }
    // A failed run leaves the results below as the caller passed them in.
    if (m.SolverError != 0) return;

    if (out.solved) {
        // Entries beyond the numbered equations are zeroed so that no values of an earlier run
        // remain: with TotalDof 12 and 9 equations, entries 10 to 12 become 0.
        for (int q = 1; q <= c.TotalDof; ++q)
            r.Displacements[q - 1] = q <= m.NumberedDofCount ? m.Displacements[q] : 0.0;
        for (int e = 1; e <= c.ElementCount; ++e) {
            c.Elements[e - 1].AxialForce = m.Elements[e].AxialForce;
            c.Elements[e - 1].InitialElongation = m.Elements[e].InitialElongation;
        }
    }
    if (out.recovered) {
        for (int n = 1; n <= c.NodeCount; ++n)
            std::memcpy(c.Nodes[n - 1].Displacement, m.Nodes[n].Displacement, sizeof m.Nodes[n].Displacement);
        // With 10 nodes, the first released end goes to index 10, the record right after the last
        // node.
        for (int k = 1; k <= m.ReleasedEndCount; ++k)
            for (int j = 0; j < 3; ++j)
                c.Nodes[c.NodeCount + k - 1].Displacement[j] = m.Nodes[m.NodeCount + k].Displacement[j];
        for (int s = 1; s <= c.SupportCount; ++s)
            for (int j = 0; j < 3; ++j) c.Supports[s - 1].Reaction[j] = m.Supports[s].Reaction[j];
        // The end forces are stored by columns, one row per element slot. With MaxElements 100,
        // component 2 of element 3 lands at 1 * 100 + 2 = 102. Components beyond the sixth are set
        // to zero.
        const std::size_t ld = static_cast<std::size_t>(c.MaxElements);
        for (int e = 1; e <= c.ElementCount; ++e)
            for (int j = 1; j <= 2 * c.DofPerNode; ++j)
                r.ElementEndForces[static_cast<std::size_t>(j - 1) * ld + static_cast<std::size_t>(e - 1)] =
                    j <= 6 ? m.ElementEndForces[e](j) : 0.0;
    }
    if (out.eigen)
        ORDER_MODES(c.TotalDof, m.FreeDofCount, r.EigenValues, r.EigenVectors, out.modes, r.ModeOrder);
}

}  // namespace

}  // namespace varkel::solver

using namespace varkel;

// FreeDofCount and NumberedDofCount are outputs only. A call rejected before a driver runs leaves
// them untouched and sets only SolverError.
extern "C" void ANALYSIS(int32_t* AnalysisType, double* NonlinearTolerance, int32_t* FreeDofCount,
                         int32_t* NumberedDofCount, int32_t* NonlinearMaxIterations, int32_t* SolverError,
                         int32_t* SelfWeightFlag, int32_t* CoordsPerNode, int32_t* NodeDofCount,
                         int32_t* DofPerNode, int32_t* TotalDof, int32_t* MaxNodes, int32_t* MaxElements,
                         int32_t* MaxMaterials, int32_t* MaxElementLoads, int32_t* MaxDiscontinuities,
                         int32_t* MaxJointLoads, int32_t* MaxSprings, int32_t* MaxSupports,
                         int32_t* MaxFabricationErrors, int32_t* MaxTemperatures, int32_t* NodeCount,
                         int32_t* ElementCount, int32_t* SpringCount, int32_t* SupportCount,
                         int32_t* DiscontinuityCount, int32_t* EndReleaseCount, int32_t* JointLoadCount,
                         int32_t* ElementLoadCount, int32_t* FixedEndForceCount,
                         int32_t* FabricationErrorCount, int32_t* TemperatureCount, int32_t* SettlementCount,
                         NodeRecord* Nodes, ElementRecord* Elements, SpringRecord* Springs,
                         MaterialRecord* Materials, SupportRecord* Supports,
                         DiscontinuityRecord* Discontinuities, EndReleaseRecord* EndReleases,
                         JointLoadRecord* JointLoads, ElementLoadRecord* ElementLoads,
                         FixedEndForceRecord* FixedEndForces, InfluenceRecord* Influence,
                         FabricationErrorRecord* FabricationErrors, TemperatureRecord* Temperatures,
                         SettlementRecord* Settlements, int32_t* ElementTypeNodes, double* Displacements,
                         double* EigenValues, double* EigenVectors, int32_t* ModeOrder,
                         double* ElementEndForces)
{
    using namespace varkel::solver;
    // Resetting ahead of the input checks means that a rejected call doesn't show the status of
    // the run before it.
    last_second_order = SecondOrderStatus{};
    *SolverError = 0;
    const int type = *AnalysisType;
    // The library is called by other programs too: a code it does not know
    // is a failure, not an analysis that did nothing.
    if (type < kLinear || type > kVibration) {
        report(" ERROR!!! UNKNOWN ANALYSIS TYPE ");
        *SolverError = 1;
        return;
    }
    // Every comparison with a NaN is false, so the iteration would stop after one pass and never
    // be flagged as unsettled.
    if (type == kNonlinear && std::isnan(*NonlinearTolerance)) {
        report(" ERROR!!! THE NONLINEAR TOLERANCE IS NOT A NUMBER ");
        *SolverError = 1;
        return;
    }

    // Scalars are copied, but the arrays are held by pointer, so write_back reaches the caller's
    // own records through c.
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
    c.MaxSprings = *MaxSprings;
    c.MaxSupports = *MaxSupports;
    c.MaxFabricationErrors = *MaxFabricationErrors;
    c.MaxTemperatures = *MaxTemperatures;
    c.NodeCount = *NodeCount;
    c.ElementCount = *ElementCount;
    c.SpringCount = *SpringCount;
    c.SupportCount = *SupportCount;
    c.DiscontinuityCount = *DiscontinuityCount;
    c.EndReleaseCount = *EndReleaseCount;
    c.JointLoadCount = *JointLoadCount;
    c.ElementLoadCount = *ElementLoadCount;
    c.FixedEndForceCount = *FixedEndForceCount;
    c.FabricationErrorCount = *FabricationErrorCount;
    c.TemperatureCount = *TemperatureCount;
    c.SettlementCount = *SettlementCount;
    c.Nodes = Nodes;
    c.Elements = Elements;
    c.Springs = Springs;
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
    c.Settlements = Settlements;
    c.ElementTypeNodes = ElementTypeNodes;

    Model m;
    if (!load_model(c, m)) {
        *SolverError = 1;
        return;
    }
    Options opt;
    opt.NonlinearTolerance = *NonlinearTolerance;
    opt.NonlinearMaxIterations = *NonlinearMaxIterations;
    const int room = released_end_room(c);

    MARK_USER_LOADS(m);
    POSTINPUT(m);
    Outcome out;
    // The drivers report failure through m.SolverError rather than a return value, so control goes
    // on to write_back in every case.
    switch (type) {
    case kLinear: run_linear(m, room, out); break;
    case kNonlinear: run_nonlinear(m, opt, room, out); break;
    case kBuckling: run_buckling(m, VectorArray{EigenVectors, c.TotalDof}, out); break;
    case kInfluence: run_influence(m, out); break;
    case kVibration: run_vibration(m, VectorArray{EigenVectors, c.TotalDof}, out); break;
    default: break;
    }
    PREOUTPUT(m);

    // After the copy, a failure with a known unconnected end node is reported as the negative node
    // number: node 7 gives SolverError -7. Other failures keep their code.
    write_back(m, c, out, ResultArrays{Displacements, EigenValues, EigenVectors, ModeOrder, ElementEndForces});
    *FreeDofCount = m.FreeDofCount;
    *NumberedDofCount = m.NumberedDofCount;
    *SolverError = m.SolverError != 0 && m.UnconnectedEndNode > 0 ? -m.UnconnectedEndNode : m.SolverError;
}

// Reads zeros after any analysis but a nonlinear one that completed its iteration.
extern "C" void NONLINEAR_STATUS(int32_t* Status, int32_t* Passes, double* ErrorMeasure)
{
    *Status = varkel::solver::last_second_order.flags;
    *Passes = varkel::solver::last_second_order.passes;
    *ErrorMeasure = varkel::solver::last_second_order.error;
}
