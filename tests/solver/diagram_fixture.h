// A small model held the way the program holds it (fixed-capacity 1-based
// record arrays, counts beside them), analysed and drawn through the C API.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "varkel/solver_api.h"

namespace varkel::test {

class DiagramModel {
public:
    int32_t MaxNodes = 12, MaxElements = 12, MaxMaterials = 4, MaxSupports = 8, MaxSprings = 4,
            MaxDiscontinuities = 4, MaxJointLoads = 8, MaxElementLoads = 12, MaxFabricationErrors = 4,
            MaxTemperatures = 4;
    int32_t DofPerNode = 3, NodeDofCount = 3, CoordsPerNode = 2;
    int32_t TotalDof = 3 * 12;

    int32_t NodeCount = 0, ElementCount = 0, MaterialCount = 1, SupportCount = 0, SpringCount = 0,
            DiscontinuityCount = 0, EndReleaseCount = 0, JointLoadCount = 0, ElementLoadCount = 0,
            FixedEndForceCount = 0, FabricationErrorCount = 0, TemperatureCount = 0, SettlementCount = 0;

    int32_t AnalysisType = -1, SelfWeightFlag = 0, NonlinearMaxIterations = 50, SolverError = 0;
    int32_t FreeDofCount = 0, NumberedDofCount = 0;
    double NonlinearTolerance = 1e-12;

    std::vector<NodeRecord> Nodes = std::vector<NodeRecord>(12 + 2 * 4);
    std::vector<ElementRecord> Elements = std::vector<ElementRecord>(12);
    std::vector<MaterialRecord> Materials = std::vector<MaterialRecord>(4);
    std::vector<SupportRecord> Supports = std::vector<SupportRecord>(8);
    std::vector<SpringRecord> Springs = std::vector<SpringRecord>(4);
    std::vector<SettlementRecord> Settlements = std::vector<SettlementRecord>(8);
    std::vector<DiscontinuityRecord> Discontinuities = std::vector<DiscontinuityRecord>(4);
    std::vector<EndReleaseRecord> EndReleases = std::vector<EndReleaseRecord>(4);
    std::vector<JointLoadRecord> JointLoads = std::vector<JointLoadRecord>(8);
    std::vector<ElementLoadRecord> ElementLoads = std::vector<ElementLoadRecord>(12);
    std::vector<FixedEndForceRecord> FixedEndForces = std::vector<FixedEndForceRecord>(12);
    std::vector<FabricationErrorRecord> FabricationErrors = std::vector<FabricationErrorRecord>(4);
    std::vector<TemperatureRecord> Temperatures = std::vector<TemperatureRecord>(4);
    InfluenceRecord Influence{};
    int32_t ElementTypeNodes[3] = {2, 2, 2};

    std::vector<double> Displacements = std::vector<double>(36);
    std::vector<double> EigenValues = std::vector<double>(36);
    std::vector<double> EigenVectors = std::vector<double>(36 * 36);
    std::vector<int32_t> ModeOrder = std::vector<int32_t>(36);
    std::vector<double> ElementEndForces = std::vector<double>(12 * 6);

    // What DIAGRAM returns; kept between calls as the program keeps them.
    double DiagramStations[21] = {};
    double DiagramValues[42] = {};

    DiagramModel() { material(1, 1, 1, 1); }

    void material(int k, double EA, double EI, double area = 1, double weight = 0)
    {
        Materials[static_cast<std::size_t>(k - 1)] = MaterialRecord{EA, EI, area, weight};
        if (k > MaterialCount) MaterialCount = k;
    }
    int node(double x, double y)
    {
        NodeRecord& n = Nodes[static_cast<std::size_t>(NodeCount)];
        n = NodeRecord{};
        n.Coord[0] = x;
        n.Coord[1] = y;
        return ++NodeCount;
    }
    // type 1 beam, 2 truss, 3 frame
    int member(int i, int j, int type, int mat = 1)
    {
        ElementRecord& e = Elements[static_cast<std::size_t>(ElementCount)];
        e = ElementRecord{};
        e.Node[0] = i;
        e.Node[1] = j;
        e.ElementType = type;
        e.Material = mat;
        return ++ElementCount;
    }
    int support(int n, int fx, int fy, int fr)
    {
        SupportRecord& s = Supports[static_cast<std::size_t>(SupportCount)];
        s = SupportRecord{};
        s.Node = n;
        s.Fix[0] = fx;
        s.Fix[1] = fy;
        s.Fix[2] = fr;
        return ++SupportCount;
    }
    void joint_load(int n, double fx, double fy, double m)
    {
        JointLoadRecord& j = JointLoads[static_cast<std::size_t>(JointLoadCount++)];
        j = JointLoadRecord{};
        j.Node = n;
        j.Load[0] = fx;
        j.Load[1] = fy;
        j.Load[2] = m;
    }
    // style 1..5; coord 1 member axes, 0 global
    void member_load(int e, int style, double v1, double v2, double v3 = 0, double v4 = 0, int coord = 1)
    {
        ElementLoadRecord& q = ElementLoads[static_cast<std::size_t>(ElementLoadCount++)];
        q = ElementLoadRecord{};
        q.Element = e;
        q.Style = style;
        q.CoordSystem = coord;
        q.Value[0] = v1;
        q.Value[1] = v2;
        q.Value[2] = v3;
        q.Value[3] = v4;
    }
    void discontinuity(int n, int rx, int ry, int rr)
    {
        DiscontinuityRecord& d = Discontinuities[static_cast<std::size_t>(DiscontinuityCount++)];
        d = DiscontinuityRecord{};
        d.Node = n;
        d.Release[0] = rx;
        d.Release[1] = ry;
        d.Release[2] = rr;
    }
    void temperature(int e, int kind, double coeff, double dT, double h, double upper, double lower)
    {
        TemperatureRecord& t = Temperatures[static_cast<std::size_t>(TemperatureCount++)];
        t = TemperatureRecord{coeff, dT, h, upper, lower, e, kind};
    }
    void influence(double x, double y, int type)
    {
        Influence = InfluenceRecord{};
        Influence.Coord[0] = x;
        Influence.Coord[1] = y;
        Influence.ForceType = type;
    }

    int analyse(int type)
    {
        AnalysisType = type;
        SolverError = 0;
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
        return SolverError;
    }

    // One DIAGRAM call as a result window makes it.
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

    double station(int p) const { return DiagramStations[p - 1]; }
    double value(int p) const { return DiagramValues[2 * (p - 1)]; }
    double x_of(int p) const { return DiagramValues[2 * (p - 1)]; }
    double y_of(int p) const { return DiagramValues[2 * (p - 1) + 1]; }
};

}  // namespace varkel::test
