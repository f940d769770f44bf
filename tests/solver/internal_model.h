// A test model handed to the library's internal routines the way ANALYSIS
// hands over the caller's arrays.
#pragma once

#include "solver_context.h"
#include "solver_model.h"

namespace varkel::test {

// Builds the view of a test model that the solver's internal routines take, so a test can call
// them without going through ANALYSIS. Analysis settings, capacities and counts are copied as they
// stand now, while the record arrays are passed as pointers into t. Add every node, member and
// load first: a later node() would write its record into the shared array but leave the copied
// NodeCount behind. The model must outlive the returned view and stay where it is, because
// Influence and ElementTypeNodes are addressed inside the object itself, so even a move would
// leave those two pointers behind.
inline solver::CallerModel caller_of(SolverModel& t)
{
    solver::CallerModel c;
    c.AnalysisType = t.AnalysisType;
    c.SelfWeightFlag = t.SelfWeightFlag;
    c.CoordsPerNode = t.CoordsPerNode;
    c.NodeDofCount = t.NodeDofCount;
    c.DofPerNode = t.DofPerNode;
    c.TotalDof = t.TotalDof;
    c.MaxNodes = t.MaxNodes;
    c.MaxElements = t.MaxElements;
    c.MaxMaterials = t.MaxMaterials;
    c.MaxElementLoads = t.MaxElementLoads;
    c.MaxDiscontinuities = t.MaxDiscontinuities;
    c.MaxJointLoads = t.MaxJointLoads;
    c.MaxSprings = t.MaxSprings;
    c.MaxSupports = t.MaxSupports;
    c.MaxFabricationErrors = t.MaxFabricationErrors;
    c.MaxTemperatures = t.MaxTemperatures;
    c.NodeCount = t.NodeCount;
    c.ElementCount = t.ElementCount;
    c.SpringCount = t.SpringCount;
    c.SupportCount = t.SupportCount;
    c.DiscontinuityCount = t.DiscontinuityCount;
    c.EndReleaseCount = t.EndReleaseCount;
    c.JointLoadCount = t.JointLoadCount;
    c.ElementLoadCount = t.ElementLoadCount;
    c.FixedEndForceCount = t.FixedEndForceCount;
    c.FabricationErrorCount = t.FabricationErrorCount;
    c.TemperatureCount = t.TemperatureCount;
    c.SettlementCount = t.SettlementCount;
    c.Nodes = t.Nodes.data();
    c.Elements = t.Elements.data();
    c.Springs = t.Springs.data();
    c.Materials = t.Materials.data();
    c.Supports = t.Supports.data();
    c.Discontinuities = t.Discontinuities.data();
    c.EndReleases = t.EndReleases.data();
    c.JointLoads = t.JointLoads.data();
    c.ElementLoads = t.ElementLoads.data();
    c.FixedEndForces = t.FixedEndForces.data();
    c.Influence = &t.Influence;
    c.FabricationErrors = t.FabricationErrors.data();
    c.Temperatures = t.Temperatures.data();
    c.Settlements = t.Settlements.data();
    c.ElementTypeNodes = t.ElementTypeNodes;
    return c;
}

}  // namespace varkel::test
