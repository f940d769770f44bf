// Fills the model store record by record, as the model file's reader leaves
// it: each count raised by one, each record written whole. Tests build their
// small models with it, then place them on the board or analyse them.
#pragma once

#include "model/ModelStore.h"

// Element types of the members.
constexpr int kBeam = 1, kTruss = 2, kFrame = 3;

class StoreBuilder {
public:
    explicit StoreBuilder(ModelStore& store) : s(store) {}

    int node(double x, double y) {
        NodeRecord& n = s.Nodes[++s.NodeCount];
        n = NodeRecord{};
        n.Coord[0] = x;
        n.Coord[1] = y;
        return s.NodeCount;
    }
    int member(int from, int to, int type = kFrame, int material = 1) {
        ElementRecord& e = s.Elements[++s.ElementCount];
        e = ElementRecord{};
        e.Node[0] = from;
        e.Node[1] = to;
        e.ElementType = type;
        e.Material = material;
        return s.ElementCount;
    }
    // A straight line of n members of the given type from (x0, y0) to (x1, y1).
    void line(double x0, double y0, double x1, double y1, int n, int type) {
        int previous = node(x0, y0);
        for (int k = 1; k <= n; ++k) {
            const int next = node(x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n);
            member(previous, next, type);
            previous = next;
        }
    }
    void material(int k, double EA, double EI, double area = 1, double weight = 1) {
        s.Materials[k] = MaterialRecord{EA, EI, area, weight};
        if (k > s.MaterialCount) s.MaterialCount = k;
    }
    int support(int node, int fx, int fy, int fr) {
        SupportRecord& r = s.Supports[++s.SupportCount];
        r = SupportRecord{};
        r.Node = node;
        r.Fix[0] = fx;
        r.Fix[1] = fy;
        r.Fix[2] = fr;
        return s.SupportCount;
    }
    int spring(int node, double kx, double ky, double kr) {
        s.Springs[++s.SpringCount] = SpringRecord{{kx, ky, kr, 0, 0, 0}, node};
        return s.SpringCount;
    }
    int settlement(int node, double dx, double dy, double dr) {
        s.Settlements[++s.SettlementCount] = SettlementRecord{{dx, dy, dr, 0, 0, 0}, node};
        return s.SettlementCount;
    }
    int discontinuity(int node, int x, int y, int r) {
        s.Discontinuities[++s.DiscontinuityCount] = DiscontinuityRecord{node, {x, y, r, 0, 0, 0}};
        return s.DiscontinuityCount;
    }
    int joint_load(int node, double fx, double fy, double m) {
        s.JointLoads[++s.JointLoadCount] = JointLoadRecord{{fx, fy, m, 0, 0, 0}, node, 0};
        return s.JointLoadCount;
    }
    // Uniform load q over the whole member in member axes (style 2, a = b = 0;
    // positive toward the member's -y side: down on a member drawn left to right).
    int uniform_load(int e, double q) {
        s.ElementLoads[++s.ElementLoadCount] = ElementLoadRecord{{q, q, 0, 0}, e, 1, 2, 0};
        return s.ElementLoadCount;
    }
    int temperature(int e, int kind, double deltaT) {
        s.Temperatures[++s.TemperatureCount] = TemperatureRecord{1E-05, deltaT, 0.5, 0, 0, e, kind};
        (kind == 2 ? s.NonuniformTempCount : s.UniformTempCount) += 1;
        return s.TemperatureCount;
    }
    int fabrication_error(int e, double error) {
        s.FabricationErrors[++s.FabricationErrorCount] = FabricationErrorRecord{error, e};
        return s.FabricationErrorCount;
    }
    int fixed_end_forces(int e, double first) {
        FixedEndForceRecord& f = s.FixedEndForces[++s.FixedEndForceCount];
        f = FixedEndForceRecord{};
        f.Force[0] = first;
        f.Element = e;
        return s.FixedEndForceCount;
    }

private:
    ModelStore& s;
};
