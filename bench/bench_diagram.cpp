// Times DIAGRAM the way the result windows call it: one call per member and
// kind for every member of a 300-member frame (12 bays, 12 storeys, fixed
// bases, a uniform and a point load on every beam, a lateral load on every
// floor), after a linear and after a second-order run; and an influence
// line: the type 2 analysis and one kind-4 call per member. The beam-column
// forms are drawn only for axial forces of 1e10 and more, so the second-order
// case is also timed with loads and stiffnesses scaled by 1e11 (the same
// displacements, forces 1e11 times larger). Run by hand:
//   OPENBLAS_NUM_THREADS=1 ./bench_diagram
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "tests/solver/diagram_fixture.h"

namespace {

using varkel::test::Capacities;
using varkel::test::DiagramModel;

constexpr int kBays = 12, kStoreys = 12;
constexpr double kBay = 5.0, kStorey = 3.5;

// n bays and n storeys: 2 n^2 + n members (300 for 12, 1953 for 31).
DiagramModel frame(double scale = 1.0, int n = kBays)
{
    const int bays = n, storeys = n;
    Capacities caps;  // the shipped settings file, members raised to 300 (or the frame's own)
    caps.Nodes = std::max(200, (n + 1) * (n + 1));
    caps.Elements = std::max(300, 2 * n * n + n);
    caps.Materials = 20;
    caps.ElementLoads = std::max(300, 2 * n * n);
    caps.Discontinuities = 50;
    caps.JointLoads = 100;
    caps.Springs = 50;
    caps.Supports = 50;
    caps.FabricationErrors = 50;
    caps.Temperatures = 50;
    DiagramModel m(caps);
    m.material(1, 1e5 * scale, 2e3 * scale, 1.0, 0.5);
    m.material(2, 1e5 * scale, 4e3 * scale, 1.0, 0.5);
    auto at = [bays](int storey, int line) { return storey * (bays + 1) + line + 1; };
    for (int s = 0; s <= storeys; ++s)
        for (int c = 0; c <= bays; ++c) m.node(kBay * c, kStorey * s);
    for (int s = 1; s <= storeys; ++s) {
        for (int c = 0; c <= bays; ++c) m.member(at(s - 1, c), at(s, c), 3);
        for (int c = 0; c < bays; ++c) {
            const int beam = m.member(at(s, c), at(s, c + 1), 3, 2);
            m.member_load(beam, 2, 1, scale, scale);
            m.member_load(beam, 1, 1, 2.0 * scale, kBay / 3);
        }
        m.joint_load(at(s, 0), 0.5 * scale, 0, 0);
    }
    for (int c = 0; c <= bays; ++c) m.support(at(0, c), 1, 1, 1);
    return m;
}

// Every member, kinds 1 to 4, Divisions from the argument.
void draw_all(benchmark::State& state, int type, double scale = 1.0, int n = kBays)
{
    DiagramModel m = frame(scale, n);
    if (m.analyse(type) != 0) {
        state.SkipWithError("analysis failed");
        return;
    }
    int beam_columns = 0;
    for (int e = 1; e <= m.ElementCount; ++e)
        if (std::fabs(m.axial(e)) >= 1e10) ++beam_columns;
    const int divisions = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int e = 1; e <= m.ElementCount; ++e)
            for (int kind = 1; kind <= 4; ++kind) {
                m.diagram(e, kind, divisions);
                benchmark::DoNotOptimize(m.DiagramValues);
            }
    }
    state.counters["members"] = m.ElementCount;
    state.counters["beam_columns"] = beam_columns;
    state.counters["calls"] = benchmark::Counter(4.0 * m.ElementCount, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_DiagramsAfterLinear(benchmark::State& s) { draw_all(s, -1); }
void BM_DiagramsAfterNonlinear(benchmark::State& s) { draw_all(s, 0); }
void BM_BeamColumnDiagrams(benchmark::State& s) { draw_all(s, 0, 1e11); }
// Every member of a 1953-member frame (31 bays, 31 storeys), all kinds.
void BM_DiagramsAfterLinear1953(benchmark::State& s) { draw_all(s, -1, 1.0, 31); }

// The least a DIAGRAM call must do to keep the whole model's observable
// output, without copying or preparing anything: per call, every member's
// references and length (a zero length writes a line per member), every
// member load's member, style and axis system (a bad one refuses the call),
// and the member loads of the member drawn. Far less than the checks the
// library makes, so a floor under any call that keeps those lines and
// refusals; all kinds of the 1953-member frame.
void BM_WholeModelScanFloor(benchmark::State& state)
{
    DiagramModel m = frame(1.0, 31);
    long long flagged = 0, own = 0;
    for (auto _ : state) {
        for (int e = 1; e <= m.ElementCount; ++e)
            for (int kind = 1; kind <= 4; ++kind) {
                benchmark::ClobberMemory();
                int bad = 0, mine = 0;
                for (int i = 0; i < m.ElementCount; ++i) {
                    const varkel::ElementRecord& el = m.Elements[static_cast<std::size_t>(i)];
                    if (el.Node[0] < 1 || el.Node[0] > m.NodeCount || el.Node[1] < 1 || el.Node[1] > m.NodeCount ||
                        el.Material < 1 || el.Material > m.MaxMaterials) {
                        ++bad;
                        continue;
                    }
                    const varkel::NodeRecord& a = m.Nodes[static_cast<std::size_t>(el.Node[0] - 1)];
                    const varkel::NodeRecord& b = m.Nodes[static_cast<std::size_t>(el.Node[1] - 1)];
                    const double dx = b.Coord[0] - a.Coord[0], dy = b.Coord[1] - a.Coord[1];
                    // the square root only where the squares could underflow
                    const bool tiny = std::fabs(dx) < 1e-150 && std::fabs(dy) < 1e-150;
                    if (tiny && !(std::sqrt(dx * dx + dy * dy) > 0.0)) ++bad;
                }
                for (int k = 0; k < m.ElementLoadCount; ++k) {
                    const varkel::ElementLoadRecord& r = m.ElementLoads[static_cast<std::size_t>(k)];
                    if (r.Element < 1 || r.Element > m.ElementCount || r.Style < 1 || r.Style > 5 ||
                        (r.CoordSystem != 0 && r.CoordSystem != 1))
                        ++bad;
                    else if (r.Element == e)
                        ++mine;
                }
                benchmark::DoNotOptimize(bad);
                benchmark::DoNotOptimize(mine);
                flagged += bad;
                own += mine;
            }
    }
    if (flagged != 0) state.SkipWithError("the frame has a record the scan flags");
    state.counters["members"] = m.ElementCount;
    state.counters["member_loads"] = m.ElementLoadCount;
    state.counters["calls"] = benchmark::Counter(4.0 * m.ElementCount, benchmark::Counter::kIsIterationInvariantRate);
    benchmark::DoNotOptimize(own);
}

// Moment at the middle of a second-floor beam of the middle bay.
void BM_InfluenceLine(benchmark::State& state)
{
    DiagramModel m = frame();
    const int divisions = static_cast<int>(state.range(0));
    for (auto _ : state) {
        m.influence(kBay * (kBays / 2 + 0.5), 2 * kStorey, 3);
        m.analyse(2);
        if (m.SolverError != 0) {
            state.SkipWithError("influence analysis failed");
            break;
        }
        for (int e = 1; e <= m.ElementCount; ++e) {
            m.diagram(e, 4, divisions);
            benchmark::DoNotOptimize(m.DiagramValues);
        }
    }
    state.counters["members"] = m.ElementCount;
    state.counters["equations"] = m.FreeDofCount;
}

}  // namespace

BENCHMARK(BM_DiagramsAfterLinear)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagramsAfterNonlinear)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BeamColumnDiagrams)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagramsAfterLinear1953)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeModelScanFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InfluenceLine)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
