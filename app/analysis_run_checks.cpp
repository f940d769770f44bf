// The input checks of the run, in the order the run makes them. Each says
// what is wrong with the first bad record it meets; the solver relies on
// every index it is handed lying inside the counts and the arrays.
#include <algorithm>
#include <cmath>

#include "model/ModelStore.h"
#include "model/member_direction.h"
#include "app/analysis_run.h"

namespace {

using Fault = std::optional<std::string>;

bool within(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

// The point-on-member tolerance of the influence request, in model units.
constexpr double PointTolerance = 1E-4;

Fault influence_force_type(const ModelStore& s) {
    if (s.AnalysisType == AnalysisInfluence && !within(s.Influence.ForceType, 1, 3)) return "영향선 입력 부분 확인하세요!";
    return std::nullopt;
}

Fault node_count(const ModelStore& s) {
    if (!within(s.NodeCount, 2, s.MaxNodes))
        return "해석 할 수 있는 절점의 수를 초과 하거나 절점 하나만으로 구성되어 \r구조물이 형성될수 없습니다.";
    return std::nullopt;
}

bool material_in_use(const ModelStore& s, int material) {
    for (int k = 1; k <= std::min(s.ElementCount, s.MaxElements); ++k)
        if (s.Elements[k].Material == material) return true;
    return false;
}

Fault materials(const ModelStore& s) {
    if (!within(s.MaterialCount, 1, s.MaxMaterials))
        return "재료의 종류수가 해석 가능 최대수를 초과하거나 0이 입력되었습니다. ";
    // A row no member uses is left over from an earlier entry in the
    // material dialog; it takes no part in the analysis.
    for (int k = 1; k <= s.MaterialCount; ++k) {
        const MaterialRecord& m = s.Materials[k];
        if (!(m.EA > 0 && m.EI > 0) && material_in_use(s, k)) return "EA, EI는 항상 영보다 커야 합니다.";
    }
    return std::nullopt;
}

Fault elements(const ModelStore& s) {
    if (!within(s.ElementCount, 1, s.MaxElements))
        return "해석 할 수 있는 부재의 수를 초과 하거나 부재 수가 0이므로 구조물이 형성될수 없습니다.";
    for (int k = 1; k <= s.ElementCount; ++k) {
        const ElementRecord& e = s.Elements[k];
        if (!within(e.ElementType, 1, 3))
            return "해석할 수 있는 부재의 종류는 Beam(1),Truss(2),Frame(3) 세가지 입니다. 입력 화일을 확인하세요!";
        if (!within(e.Material, 1, s.MaterialCount)) return "부재에 해당하는 재료의 종류를 입력 한 것을 확인하세요!";
        if (!within(e.Node[0], 1, s.NodeCount) || !within(e.Node[1], 1, s.NodeCount))
            return "부재에 해당하는 절점을 제대로 입력했는지 확인 하세요!";
    }
    return std::nullopt;
}

Fault supports(const ModelStore& s) {
    if (!within(s.SupportCount, 0, s.MaxSupports)) return "지점의 수가 해석가능 수를 초과하거나 0입니다.";
    for (int k = 1; k <= s.SupportCount; ++k) {
        const SupportRecord& r = s.Supports[k];
        bool flags = true;
        for (int d = 0; d < 3; ++d) flags = flags && within(r.Fix[d], 0, 1);
        if (!within(r.Node, 1, s.NodeCount) || !flags) return "지점 입력을 확인 하세요!";
    }
    return std::nullopt;
}

Fault divisions(const ModelStore& s) {
    if (!within(s.Divisions, 1, 20)) return "부재는 1이상 20이하의 수로 등분가능합니다.";
    return std::nullopt;
}

Fault settlements(const ModelStore& s) {
    if (!within(s.SettlementCount, 0, s.MaxSupports)) return " 지점 침하의 수에 대한 정보 확인 요망!";
    for (int k = 1; k <= s.SettlementCount; ++k)
        if (!within(s.Settlements[k].Node, 1, s.NodeCount)) return " 지점 침하에 대한 정보를 확인 하세요";
    return std::nullopt;
}

Fault element_loads(const ModelStore& s) {
    if (!within(s.ElementLoadCount, 0, s.MaxElementLoads))
        return "부재중 하중의 수가 해석 가능 수보다 크거나 잘 못 입력되었으니 확인 하세요!";
    for (int k = 1; k <= s.ElementLoadCount; ++k) {
        const ElementLoadRecord& l = s.ElementLoads[k];
        if (!within(l.Style, 1, 5)) return " 하중의 형태에 대한 입력 부분을 확인 하세요!(1과 5사이)";
        if (!within(l.Element, 1, s.ElementCount)) return "부재중 하중이 작용하는 부재를 확인 하세요!";
    }
    return std::nullopt;
}

Fault fixed_end_forces(const ModelStore& s) {
    if (!within(s.FixedEndForceCount, 0, s.MaxElementLoads)) return "Geninput 입력 부분을 확인 하세요!";
    for (int k = 1; k <= s.FixedEndForceCount; ++k)
        if (!within(s.FixedEndForces[k].Element, 1, s.ElementCount)) return "GenInput 입력 부분을 확인 하세요!";
    return std::nullopt;
}

Fault fabrication_errors(const ModelStore& s) {
    if (!within(s.FabricationErrorCount, 0, s.MaxFabricationErrors)) return "제작 오차의 수를 확인 하세요!";
    for (int k = 1; k <= s.FabricationErrorCount; ++k)
        if (!within(s.FabricationErrors[k].Element, 1, s.ElementCount)) return "제작 오차에 대한 입력부분을 확인하세요!";
    return std::nullopt;
}

int temperature_rows(const ModelStore& s) { return std::clamp(s.TemperatureCount, 0, s.MaxTemperatures); }

// A row keeps its kind: the solver bends a member under a nonuniform change
// and the model file keeps the two kinds apart. Only a uniform change can
// shorten a member to nothing, so the product test is for Kind 1.
Fault temperature_records(const ModelStore& s) {
    for (int k = 1; k <= temperature_rows(s); ++k) {
        const TemperatureRecord& t = s.Temperatures[k];
        const bool uniformOk = t.Kind != 1 || t.Coeff * t.DeltaT >= -1;
        if (!within(t.Element, 1, s.ElementCount) || !(t.Coeff >= 0) || !within(t.Kind, 1, 2) || !uniformOk)
            return "온도에 대한 정보를 확인 하세요!";
    }
    return std::nullopt;
}

Fault temperature_count(ModelStore& s) {
    s.UniformTempCount = 0;
    s.NonuniformTempCount = 0;
    for (int k = 1; k <= temperature_rows(s); ++k)
        (s.Temperatures[k].Kind == 1 ? s.UniformTempCount : s.NonuniformTempCount) += 1;
    if (!within(s.TemperatureCount, 0, s.MaxTemperatures))
        return "온도에 대한 정보의 수가 해석 할 수 있는 범위를 초과합니다. !";
    return std::nullopt;
}

Fault joint_loads(const ModelStore& s) {
    bool ok = within(s.JointLoadCount, 0, s.MaxJointLoads);
    for (int k = 1; ok && k <= s.JointLoadCount; ++k) ok = within(s.JointLoads[k].Node, 1, s.NodeCount);
    if (!ok) return "절점 하중에 대한 입력 부분을 확인 하세요!";
    return std::nullopt;
}

Fault springs(const ModelStore& s) {
    bool ok = within(s.SpringCount, 0, s.MaxSprings);
    for (int k = 1; ok && k <= s.SpringCount; ++k) ok = within(s.Springs[k].Node, 1, s.NodeCount);
    if (!ok) return "스프링에 대한 입력 부분을 확인 하세요!";
    return std::nullopt;
}

Fault discontinuities(const ModelStore& s) {
    bool ok = within(s.DiscontinuityCount, 0, s.MaxDiscontinuities);
    for (int k = 1; ok && k <= s.DiscontinuityCount; ++k) ok = within(s.Discontinuities[k].Node, 1, s.NodeCount);
    if (!ok) return "불연속점에 대한 입력 부분을 확인 하세요!";
    return std::nullopt;
}

double member_length(const ModelStore& s, const ElementRecord& e) {
    const NodeRecord& a = s.Nodes[e.Node[0]];
    const NodeRecord& b = s.Nodes[e.Node[1]];
    return std::hypot(b.Coord[0] - a.Coord[0], b.Coord[1] - a.Coord[1]);
}

// A load placed off its member would be applied as if the member went on:
// a = 99 on a member 4 long bends it like a cantilever 99 long. Point loads
// and moments (styles 1, 3, 5) stand at a = Value(2) from the left end; a
// distributed load (2, 4) runs from a = Value(3) to Value(4) before the
// right end and must keep some length.
Fault element_load_positions(const ModelStore& s) {
    for (int k = 1; k <= s.ElementLoadCount; ++k) {
        const ElementLoadRecord& l = s.ElementLoads[k];
        const double L = member_length(s, s.Elements[l.Element]);
        const double slack = 1E-9 * L;  // the length is computed from rounded coordinates
        const bool distributed = l.Style == 2 || l.Style == 4;
        const bool ok = distributed ? l.Value[2] >= 0 && l.Value[3] >= 0 && l.Value[2] + l.Value[3] < L + slack &&
                                          L - l.Value[2] - l.Value[3] > slack
                                    : l.Value[1] >= 0 && l.Value[1] <= L + slack;
        if (!ok) return "부재중 하중의 위치가 부재의 길이를 벗어납니다. 하중의 위치를 확인 하세요!";
    }
    return std::nullopt;
}

// A negative stiffness makes the structure push instead of hold.
Fault spring_stiffness(const ModelStore& s) {
    for (int k = 1; k <= s.SpringCount; ++k)
        for (int d = 0; d < 3; ++d) {
            const double stiffness = s.Springs[k].Stiffness[d];
            if (!(stiffness >= 0 && std::isfinite(stiffness))) return "스프링의 강성은 0 이상이어야 합니다. 확인 하세요!";
        }
    return std::nullopt;
}

// A release is on (1) or off (0); any other value would be analysed as
// continuous and drawn as something else.
Fault release_flags(const ModelStore& s) {
    for (int k = 1; k <= s.DiscontinuityCount; ++k)
        for (int d = 0; d < 3; ++d)
            if (!within(s.Discontinuities[k].Release[d], 0, 1))
                return "불연속 조건은 0(연속) 또는 1(불연속) 이어야 합니다. 확인 하세요!";
    return std::nullopt;
}

// A vibration needs mass: the member mass comes from the material's weight,
// and a negative one, or none at all, gives no mode.
Fault vibration_mass(const ModelStore& s) {
    if (s.AnalysisType != AnalysisVibration) return std::nullopt;
    bool negative = false, anyMass = false;
    for (int k = 1; k <= s.ElementCount; ++k) {
        const double w = s.Materials[s.Elements[k].Material].WeightPerArea;
        negative = negative || !(w >= 0 && std::isfinite(w));
        anyMass = anyMass || w > 0;
    }
    if (negative || !anyMass)
        return "동적 해석에는 질량이 필요합니다. 단위중량은 0 이상이고 적어도 한 부재는 0보다 커야 합니다. 확인 하세요!";
    return std::nullopt;
}

// On the member's line (cross product of the member vector and the vector
// from its left node to the point) and inside its extent, both widened by
// the tolerance; the extent in Y keeps a vertical member from reaching past
// its ends.
bool point_on_member(const ModelStore& s, const ElementRecord& e, double px, double py) {
    const NodeRecord* a = &s.Nodes[e.Node[0]];
    const NodeRecord* b = &s.Nodes[e.Node[1]];
    if (MemberDrawnReversed(*a, *b)) std::swap(a, b);
    const double ax = a->Coord[0], ay = a->Coord[1], bx = b->Coord[0], by = b->Coord[1];
    const double cross = (bx - ax) * (py - ay) - (px - ax) * (by - ay);
    return std::abs(cross) <= PointTolerance && px >= std::min(ax, bx) - PointTolerance &&
           px <= std::max(ax, bx) + PointTolerance && py >= std::min(ay, by) - PointTolerance &&
           py <= std::max(ay, by) + PointTolerance;
}

// Without a point on the structure the solver would apply no unit action and
// report the model's own loads as an influence line.
Fault influence_point(ModelStore& s) {
    if (s.AnalysisType != AnalysisInfluence) return std::nullopt;
    // A beam's dialog asks for X only; every beam node shares node 1's Y.
    if (s.StructureKind == 1) s.Influence.Coord[1] = s.Nodes[1].Coord[1];
    for (int k = 1; k <= s.ElementCount; ++k)
        if (point_on_member(s, s.Elements[k], s.Influence.Coord[0], s.Influence.Coord[1])) return std::nullopt;
    return "영향선 입력 부분 확인하세요!";
}

}  // namespace

std::optional<std::string> FirstInputFault(ModelStore& s) {
    Fault f;
    if ((f = influence_force_type(s)) || (f = node_count(s)) || (f = materials(s)) || (f = elements(s))) return f;
    s.StructureKind = s.Elements[1].ElementType;
    if ((f = supports(s)) || (f = divisions(s)) || (f = settlements(s)) || (f = element_loads(s)) ||
        (f = fixed_end_forces(s)) || (f = fabrication_errors(s)) || (f = temperature_records(s)) ||
        (f = temperature_count(s)) || (f = joint_loads(s)) || (f = springs(s)) || (f = discontinuities(s)) ||
        (f = influence_point(s)) || (f = element_load_positions(s)) || (f = spring_stiffness(s)) ||
        (f = release_flags(s)) || (f = vibration_mass(s)))
        return f;
    return std::nullopt;
}
