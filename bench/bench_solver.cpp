// Times ANALYSIS for frames of growing size, every analysis type, through the
// C interface the program uses. The frames are one-bay towers (two nodes and
// three members a storey) with a lateral load on every floor and a uniform
// load on every beam; capacities are the shipped ones, raised where a frame
// needs more. Run by hand:
//   OPENBLAS_NUM_THREADS=1 ./bench_solver
// The eigensolvers are also timed alone on the assembled pairs of the
// vibration analysis: the symmetric-definite one the analyses use and the
// general QZ one it falls back to.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

#include "assembly.h"
#include "eigen.h"
#include "preparation.h"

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

void run_type(benchmark::State& state, int type)
{
    SolverModel m = tower(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        m.run(type);
        benchmark::DoNotOptimize(m.SolverError);
    }
    if (m.SolverError != 0) state.SkipWithError("analysis failed");
    state.counters["equations"] = m.FreeDofCount;
}

// The caller's view of a test model, as ANALYSIS builds it.
varkel::solver::CallerModel caller_of(SolverModel& t)
{
    varkel::solver::CallerModel c;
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
    c.SupportCount = t.SupportCount;
    c.JointLoadCount = t.JointLoadCount;
    c.ElementLoadCount = t.ElementLoadCount;
    c.Nodes = t.Nodes.data();
    c.Elements = t.Elements.data();
    c.Materials = t.Materials.data();
    c.Supports = t.Supports.data();
    c.JointLoads = t.JointLoads.data();
    c.ElementLoads = t.ElementLoads.data();
    c.Springs = t.Springs.data();
    c.Discontinuities = t.Discontinuities.data();
    c.EndReleases = t.EndReleases.data();
    return c;
}

// One eigensolver on the stiffness and mass of the tower's vibration run.
void run_eigensolver(benchmark::State& state, varkel::solver::EigenMethod method)
{
    using namespace varkel::solver;
    SolverModel t = tower(static_cast<int>(state.range(0)));
    t.AnalysisType = kVibration;
    Model m;
    if (!load_model(caller_of(t), m)) {
        state.SkipWithError("model refused");
        return;
    }
    POSTINPUT(m);
    LOCATE(m);
    DenseMatrix K(m.NumberedDofCount), M(m.NumberedDofCount);
    ASSEMBLE_MATRICES(m, K, nullptr, &M);
    EigenSolution sol;
    bool ok = true;
    for (auto _ : state) {
        ok = solve_eigenproblem(K, M, m.FreeDofCount, method, sol) && ok;
        benchmark::DoNotOptimize(sol.alpha.data());
    }
    if (!ok) state.SkipWithError("eigensolver failed");
    state.counters["equations"] = m.FreeDofCount;
}

void BM_Linear(benchmark::State& s) { run_type(s, -1); }
void BM_Nonlinear(benchmark::State& s) { run_type(s, 0); }
void BM_Buckling(benchmark::State& s) { run_type(s, 1); }
void BM_Vibration(benchmark::State& s) { run_type(s, 3); }
void BM_EigenSymmetric(benchmark::State& s) { run_eigensolver(s, varkel::solver::EigenMethod::Symmetric); }
void BM_EigenGeneral(benchmark::State& s) { run_eigensolver(s, varkel::solver::EigenMethod::General); }

}  // namespace

BENCHMARK(BM_Linear)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Nonlinear)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Buckling)->Arg(50)->Arg(200)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vibration)->Arg(50)->Arg(200)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenSymmetric)->Arg(50)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenGeneral)->Arg(50)->Arg(200)->Arg(300)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
