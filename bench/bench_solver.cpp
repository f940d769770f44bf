// Times ANALYSIS for frames of growing size, every analysis type, through the
// C interface the program uses. The frames are one-bay towers (two nodes and
// three members a storey) with a lateral load on every floor and a uniform
// load on every beam; capacities are the shipped ones, raised where a frame
// needs more. Run by hand:
//   OPENBLAS_NUM_THREADS=1 ./bench_solver
// The eigen analyses run twice, with the symmetric-definite eigensolver and
// with the general QZ one (VARKEL_EIGEN=general).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "tests/solver/solver_model.h"

namespace {

using varkel::test::Capacities;
using varkel::test::SolverModel;

SolverModel tower(int nodes)
{
    const int storeys = nodes / 2 - 1;
    Capacities caps;  // the shipped settings file
    caps.Nodes = std::max(200, nodes);
    caps.Elements = std::max(300, 3 * storeys);
    caps.Materials = 20;
    caps.ElementLoads = std::max(200, storeys);
    caps.Discontinuities = 50;
    caps.JointLoads = std::max(100, storeys);
    caps.Springs = 50;
    caps.Supports = 50;
    caps.FabricationErrors = 50;
    caps.Temperatures = 50;
    SolverModel m(caps);
    m.material(1, 1e5, 2e3, 1.0, 0.5);
    m.material(2, 1e5, 4e3, 1.0, 0.5);
    for (int s = 0; s <= storeys; ++s) {
        m.node(0, 3.0 * s);
        m.node(6, 3.0 * s);
    }
    for (int s = 1; s <= storeys; ++s) {
        const int l = 2 * s + 1, r = 2 * s + 2;
        m.member(l - 2, l, 3);
        m.member(r - 2, r, 3);
        const int beam = m.member(l, r, 3, 2);
        m.member_load(beam, 2, 1, 1.0, 1.0);
        m.joint_load(l, 0.5, 0, 0);
    }
    m.support(1, 1, 1, 1);
    m.support(2, 1, 1, 1);
    return m;
}

void run_type(benchmark::State& state, int type, bool general)
{
    SolverModel m = tower(static_cast<int>(state.range(0)));
    if (general) setenv("VARKEL_EIGEN", "general", 1);
    for (auto _ : state) {
        m.run(type);
        benchmark::DoNotOptimize(m.SolverError);
    }
    unsetenv("VARKEL_EIGEN");
    if (m.SolverError != 0) state.SkipWithError("analysis failed");
    state.counters["equations"] = m.FreeDofCount;
}

void BM_Linear(benchmark::State& s) { run_type(s, -1, false); }
void BM_Nonlinear(benchmark::State& s) { run_type(s, 0, false); }
void BM_BucklingSymmetric(benchmark::State& s) { run_type(s, 1, false); }
void BM_BucklingGeneral(benchmark::State& s) { run_type(s, 1, true); }
void BM_VibrationSymmetric(benchmark::State& s) { run_type(s, 3, false); }
void BM_VibrationGeneral(benchmark::State& s) { run_type(s, 3, true); }

}  // namespace

BENCHMARK(BM_Linear)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nonlinear)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BucklingSymmetric)->Arg(50)->Arg(200)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BucklingGeneral)->Arg(50)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VibrationSymmetric)->Arg(50)->Arg(200)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VibrationGeneral)->Arg(50)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
