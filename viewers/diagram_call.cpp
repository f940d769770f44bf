/*
 * Passes the model store's fields to a diagram routine: the one set through SetDiagramRoutine, or
 * the solver library's when none is set.
 */
#include "viewers/diagram_call.h"

#include "platform/solver_library.h"

namespace {

// Null means no replacement is in force.
DiagramFn replaced = nullptr;

}  // namespace

// Returns the routine set before, so a caller can put it back later; passing null goes back to the
// library's.
DiagramFn SetDiagramRoutine(DiagramFn routine) {
    DiagramFn before = replaced;
    replaced = routine;
    return before;
}

bool CallDiagram(ModelStore& s) {
    DiagramFn routine = replaced ? replaced : SolverLibrary::instance().diagram();
    // With neither routine at hand the store stays untouched.
    if (!routine) return false;
    // Scalars go by address and arrays as bare pointers without their lengths, so the order must
    // match DiagramFn exactly.
    routine(&s.DiagramElement, &s.Divisions, &s.AnalysisType, &s.DiagramKind, &s.SelfWeightFlag,
            &s.CoordsPerNode, &s.NodeDofCount, &s.MaxNodes, &s.MaxElements, &s.MaxMaterials, &s.MaxSupports,
            &s.MaxJointLoads, &s.MaxElementLoads, &s.MaxDiscontinuities, &s.MaxFabricationErrors,
            &s.MaxTemperatures, &s.DofPerNode, &s.TotalDof, &s.NodeCount, &s.ElementCount, &s.SupportCount,
            &s.ElementLoadCount, &s.FixedEndForceCount, &s.DiscontinuityCount, &s.EndReleaseCount,
            &s.JointLoadCount, &s.FabricationErrorCount, &s.TemperatureCount, s.Nodes.data(), s.Elements.data(),
            s.Supports.data(), s.ElementLoads.data(), s.FixedEndForces.data(), s.Discontinuities.data(),
            s.EndReleases.data(), s.JointLoads.data(), s.Materials.data(), s.FabricationErrors.data(),
            s.Temperatures.data(), &s.Influence, s.DiagramStations.data(), s.DiagramValues.data(),
            s.Displacements.data());
    // True says only that a routine was called.
    return true;
}
