// A small model analysed through ANALYSIS and drawn member by member
// through DIAGRAM, the way a result window calls it.
#pragma once

#include "solver_model.h"

namespace varkel::test {

class DiagramModel : public SolverModel {
public:
    DiagramModel() : SolverModel(Capacities{12, 12, 4, 12, 4, 8, 4, 8, 4, 4}) {}
    explicit DiagramModel(const Capacities& c) : SolverModel(c) {}

    // SolverError of the run.
    int analyse(int type)
    {
        run(type);
        return SolverError;
    }

    // What DIAGRAM returns; kept between calls as the program keeps them.
    double DiagramStations[21] = {};
    double DiagramValues[42] = {};

    void diagram(int e, int kind, int divisions)
    {
        int32_t element = e, k = kind, n = divisions;
        DIAGRAM(&element, &n, &AnalysisType, &k, &SelfWeightFlag, &CoordsPerNode, &NodeDofCount, &MaxNodes,
                &MaxElements, &MaxMaterials, &MaxSupports, &MaxJointLoads, &MaxElementLoads, &MaxDiscontinuities,
                &MaxFabricationErrors, &MaxTemperatures, &DofPerNode, &TotalDof, &NodeCount, &ElementCount,
                &SupportCount, &ElementLoadCount, &FixedEndForceCount, &DiscontinuityCount, &EndReleaseCount,
                &JointLoadCount, &FabricationErrorCount, &TemperatureCount, Nodes.data(), Elements.data(),
                Supports.data(), ElementLoads.data(), FixedEndForces.data(), Discontinuities.data(),
                EndReleases.data(), JointLoads.data(), Materials.data(), FabricationErrors.data(),
                Temperatures.data(), &Influence, DiagramStations, DiagramValues, Displacements.data());
    }

    void influence(double x, double y, int type)
    {
        Influence = InfluenceRecord{};
        Influence.Coord[0] = x;
        Influence.Coord[1] = y;
        Influence.ForceType = type;
    }

    // Point p (1-based): station, value of kinds 1 to 3, X and Y of kind 4.
    double station(int p) const { return DiagramStations[p - 1]; }
    double value(int p) const { return DiagramValues[2 * (p - 1)]; }
    double x_of(int p) const { return DiagramValues[2 * (p - 1)]; }
    double y_of(int p) const { return DiagramValues[2 * (p - 1) + 1]; }
};

}  // namespace varkel::test
