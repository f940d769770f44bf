// Times ANALYSIS through the C interface the program uses, on grid frames
// (bays 6 m, storeys 3.5 m, clamped bases, beams under a uniform load, a
// horizontal load at every floor), with the banded factorisation the library
// runs and with the dense reference; the "shuffled" frames number their
// nodes in a random order. The eigensolvers are also timed alone on the
// assembled stiffness and mass of a vibration run: the symmetric-definite
// dense one the analyses use, the general QZ one it falls back to, and the
// banded symmetric-definite one (dsbgvd) on the reordered band; and the
// factorisation of the linear run by itself. Beside the library, in the same
// run, the limits of the static solve: a banded Cholesky factor-and-solve of
// the same reordered free block (dpbtrf, dpbtrs) and the band LU's
// (dgbtrf, dgbtrs), each with the copy of the assembled band that a repeat
// needs. Run by hand on a Release build:
//   OPENBLAS_NUM_THREADS=1 ./bench_solver --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// The counter work_MB is the peak of what the analysis allocated; peak_RSS_MB
// is the process's peak resident size, the vibration run's own only when it
// runs alone (--benchmark_filter=BM_Vibration/1000).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <sys/resource.h>

#include "assembly.h"
#include "eigen.h"
#include "lapack.h"
#include "preparation.h"
#include "solver_settings.h"
#include "system_matrix.h"
#include "tests/solver/grid_frame.h"
#include "tests/solver/internal_model.h"

// Allocation counting for the work-memory figure.
namespace {
std::atomic<long long> g_live{0}, g_peak{0};
void note_alloc(std::size_t n)
{
    const long long now = g_live += static_cast<long long>(n);
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {}
}
}  // namespace

void* operator new(std::size_t n)
{
    void* p = std::malloc(n + 16);
    if (!p) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = n;
    note_alloc(n);
    return static_cast<char*>(p) + 16;
}
void operator delete(void* p) noexcept
{
    if (!p) return;
    char* base = static_cast<char*>(p) - 16;
    g_live -= static_cast<long long>(*reinterpret_cast<std::size_t*>(base));
    std::free(base);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
// The bands' storage in huge pages comes aligned: the size sits a whole
// alignment before the block.
void* operator new(std::size_t n, std::align_val_t a)
{
    const std::size_t al = static_cast<std::size_t>(a);
    void* base = std::aligned_alloc(al, (n + 2 * al - 1) / al * al);
    if (!base) throw std::bad_alloc();
    *static_cast<std::size_t*>(base) = n;
    note_alloc(n);
    return static_cast<char*>(base) + al;
}
void operator delete(void* p, std::align_val_t a) noexcept
{
    if (!p) return;
    char* base = static_cast<char*>(p) - static_cast<std::size_t>(a);
    g_live -= static_cast<long long>(*reinterpret_cast<std::size_t*>(base));
    std::free(base);
}
void operator delete(void* p, std::size_t, std::align_val_t a) noexcept { operator delete(p, a); }

namespace {

using varkel::solver::Factorisation;
using varkel::test::GridFrame;
using varkel::test::grid_frame;
using varkel::test::SolverModel;

GridFrame grid_of(int nodes, bool shuffled)
{
    switch (nodes) {
    case 63: return {7, 9, shuffled};
    case 300: return {15, 20, shuffled};
    case 525: return {21, 25, shuffled};
    case 1000: return {25, 40, shuffled};
    case 2016: return {42, 48, shuffled};
    case 5000: return {50, 100, shuffled};
    default: return {40, 50, shuffled};  // 2000
    }
}

void run_type(benchmark::State& state, int type, Factorisation f, bool shuffled)
{
    const int nodes = static_cast<int>(state.range(0));
    const bool eigen = type == 1 || type == 3;
    SolverModel m = grid_frame(grid_of(nodes, shuffled), eigen);
    varkel::solver::solver_settings().factorisation = f;
    const long long before = g_live.load();
    g_peak = before;
    for (auto _ : state) {
        m.run(type);
        benchmark::DoNotOptimize(m.SolverError);
    }
    varkel::solver::solver_settings().factorisation = Factorisation::Banded;
    if (m.SolverError != 0) state.SkipWithError("analysis failed");
    state.counters["equations"] = m.FreeDofCount;
    state.counters["work_MB"] = static_cast<double>(g_peak.load() - before) / 1e6;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_RSS_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_LinearBanded(benchmark::State& s) { run_type(s, -1, Factorisation::Banded, false); }
void BM_LinearBandedShuffled(benchmark::State& s) { run_type(s, -1, Factorisation::Banded, true); }
void BM_LinearDense(benchmark::State& s) { run_type(s, -1, Factorisation::Dense, false); }
void BM_LinearBandedDgbcon(benchmark::State& s) { run_type(s, -1, Factorisation::BandedDgbcon, false); }
void BM_SecondOrderBandedDgbcon(benchmark::State& s) { run_type(s, 0, Factorisation::BandedDgbcon, false); }
void BM_SecondOrderBanded(benchmark::State& s) { run_type(s, 0, Factorisation::Banded, false); }
void BM_SecondOrderBandedShuffled(benchmark::State& s) { run_type(s, 0, Factorisation::Banded, true); }
void BM_SecondOrderDense(benchmark::State& s) { run_type(s, 0, Factorisation::Dense, false); }
void BM_Buckling(benchmark::State& s) { run_type(s, 1, Factorisation::Banded, false); }
void BM_Vibration(benchmark::State& s) { run_type(s, 3, Factorisation::Banded, false); }

// The factorisation alone (copy of the assembled matrix included) of the
// grid frame's linear run.
void run_factorisation(benchmark::State& state, Factorisation f)
{
    using namespace varkel::solver;
    SolverModel t = grid_frame(grid_of(static_cast<int>(state.range(0)), false));
    t.AnalysisType = kLinear;
    Model m;
    if (!load_model(varkel::test::caller_of(t), m)) {
        state.SkipWithError("model refused");
        return;
    }
    POSTINPUT(m);
    LOCATE(m);
    SystemMatrix K;
    K.build(m, f);
    ASSEMBLE_MATRICES(m, K, nullptr, nullptr);
    for (auto _ : state) {
        SystemMatrix work = K;
        work.factorise(m);
        benchmark::DoNotOptimize(work.rcond());
    }
    if (m.SolverError != 0) state.SkipWithError("singular");
    state.counters["equations"] = m.FreeDofCount;
    state.counters["bandwidth"] = K.bandwidth();
}

void BM_FactoriseBanded(benchmark::State& s) { run_factorisation(s, Factorisation::Banded); }
void BM_FactoriseDense(benchmark::State& s) { run_factorisation(s, Factorisation::Dense); }

// The free block of the grid frame's linear run in the library's order and
// both band layouts, and a right-hand side.
struct Limit {
    int N = 0, kd = 0;
    std::vector<double> lower, general, rhs;
};

bool free_block(int nodes, Limit& l)
{
    using namespace varkel::solver;
    SolverModel t = grid_frame(grid_of(nodes, false));
    t.AnalysisType = kLinear;
    Model m;
    if (!load_model(varkel::test::caller_of(t), m)) return false;
    POSTINPUT(m);
    LOCATE(m);
    SystemMatrix K;
    K.build(m, Factorisation::Banded);
    ASSEMBLE_MATRICES(m, K, nullptr, nullptr);
    l.N = m.FreeDofCount;
    l.kd = K.bandwidth();
    const std::size_t N = static_cast<std::size_t>(l.N), kd = static_cast<std::size_t>(l.kd);
    const std::vector<int>& order = K.placement();
    l.lower.assign((kd + 1) * N, 0.0);
    l.general.assign((3 * kd + 1) * N, 0.0);
    for (std::size_t j = 0; j < N; ++j)
        for (std::size_t i = j >= kd ? j - kd : 0; i < std::min(N, j + kd + 1); ++i) {
            const double v = K.at(order[i] + 1, order[j] + 1);
            if (i >= j) l.lower[j * (kd + 1) + (i - j)] = v;
            l.general[j * (3 * kd + 1) + (2 * kd + i - j)] = v;
        }
    l.rhs.assign(N, 1.0);
    return true;
}

void BM_CholeskyLimit(benchmark::State& state)
{
    Limit l;
    if (!free_block(static_cast<int>(state.range(0)), l)) {
        state.SkipWithError("model refused");
        return;
    }
    const int N = l.N, kd = l.kd, ld = kd + 1, one = 1;
    std::vector<double> a, x;
    int info = 0;
    for (auto _ : state) {
        a = l.lower;
        x = l.rhs;
        dpbtrf_("L", &N, &kd, a.data(), &ld, &info, 1);
        dpbtrs_("L", &N, &kd, &one, a.data(), &ld, x.data(), &N, &info, 1);
        benchmark::DoNotOptimize(x.data());
    }
    if (info != 0) state.SkipWithError("not positive definite");
    state.counters["equations"] = N;
    state.counters["bandwidth"] = kd;
}

void BM_LuLimit(benchmark::State& state)
{
    Limit l;
    if (!free_block(static_cast<int>(state.range(0)), l)) {
        state.SkipWithError("model refused");
        return;
    }
    const int N = l.N, kd = l.kd, ld = 3 * kd + 1, one = 1;
    std::vector<double> a, x;
    std::vector<int> pivots(static_cast<std::size_t>(N));
    int info = 0;
    for (auto _ : state) {
        a = l.general;
        x = l.rhs;
        dgbtrf_(&N, &N, &kd, &kd, a.data(), &ld, pivots.data(), &info);
        dgbtrs_("N", &N, &kd, &kd, &one, a.data(), &ld, pivots.data(), x.data(), &N, &info, 1);
        benchmark::DoNotOptimize(x.data());
    }
    if (info != 0) state.SkipWithError("singular");
    state.counters["equations"] = N;
    state.counters["bandwidth"] = kd;
}

// The stiffness and mass of the grid frame's vibration run, assembled.
struct Pair {
    varkel::solver::Model m;
    varkel::solver::DenseMatrix K, M;
    varkel::solver::SystemMatrix S;  // for the ordering of the band
};

bool assemble_pair(int nodes, Pair& p)
{
    using namespace varkel::solver;
    SolverModel t = grid_frame(grid_of(nodes, false), true);
    t.AnalysisType = kVibration;
    if (!load_model(varkel::test::caller_of(t), p.m)) return false;
    POSTINPUT(p.m);
    LOCATE(p.m);
    p.K.resize(p.m.NumberedDofCount);
    p.M.resize(p.m.NumberedDofCount);
    ASSEMBLE_MATRICES(p.m, p.K, nullptr, &p.M);
    p.S.build(p.m, Factorisation::Banded);
    return true;
}

void run_eigensolver(benchmark::State& state, varkel::solver::EigenMethod method)
{
    using namespace varkel::solver;
    Pair p;
    if (!assemble_pair(static_cast<int>(state.range(0)), p)) {
        state.SkipWithError("model refused");
        return;
    }
    EigenSolution sol;
    bool ok = true;
    for (auto _ : state) {
        ok = solve_eigenproblem(p.K, p.M, p.m.FreeDofCount, method, sol) && ok;
        benchmark::DoNotOptimize(sol.alpha.data());
    }
    if (!ok) state.SkipWithError("eigensolver failed");
    state.counters["equations"] = p.m.FreeDofCount;
}

void BM_EigenSymmetric(benchmark::State& s) { run_eigensolver(s, varkel::solver::EigenMethod::Symmetric); }
void BM_EigenGeneral(benchmark::State& s) { run_eigensolver(s, varkel::solver::EigenMethod::General); }

// dsbgvd on M z = mu K z in the reordered band (K positive definite), the
// pair the dense symmetric path solves; lambda = 1 / mu. The counter
// max_rel_diff compares the ten lowest lambda with dsygvd's.
void BM_EigenBandedDsbgvd(benchmark::State& state)
{
    using namespace varkel::solver;
    Pair p;
    if (!assemble_pair(static_cast<int>(state.range(0)), p)) {
        state.SkipWithError("model refused");
        return;
    }
    const int N = p.m.FreeDofCount, kd = p.S.bandwidth(), ld = kd + 1;
    const std::vector<int>& order = p.S.placement();
    std::vector<double> a0(static_cast<std::size_t>(ld) * N), b0(a0.size());
    for (int j = 0; j < N; ++j)
        for (int i = j; i <= std::min(N - 1, j + kd); ++i) {
            const std::size_t at = static_cast<std::size_t>(j) * ld + static_cast<std::size_t>(i - j);
            a0[at] = p.M(order[i] + 1, order[j] + 1);
            b0[at] = p.K(order[i] + 1, order[j] + 1);
        }
    std::vector<double> a, b, w(static_cast<std::size_t>(N)), z(static_cast<std::size_t>(N) * N);
    int info = 0, lwork = -1, liwork = -1, iq = 0;
    double wq = 0;
    a = a0;
    b = b0;
    dsbgvd_("V", "L", &N, &kd, &kd, a.data(), &ld, b.data(), &ld, w.data(), z.data(), &N, &wq, &lwork, &iq, &liwork,
            &info, 1, 1);
    lwork = static_cast<int>(wq);
    liwork = iq;
    std::vector<double> work(static_cast<std::size_t>(lwork));
    std::vector<int> iwork(static_cast<std::size_t>(liwork));
    for (auto _ : state) {
        a = a0;
        b = b0;
        dsbgvd_("V", "L", &N, &kd, &kd, a.data(), &ld, b.data(), &ld, w.data(), z.data(), &N, work.data(), &lwork,
                iwork.data(), &liwork, &info, 1, 1);
        benchmark::DoNotOptimize(w.data());
    }
    if (info != 0) state.SkipWithError("dsbgvd failed");
    EigenSolution sol;
    solve_eigenproblem(p.K, p.M, N, EigenMethod::Symmetric, sol);
    std::vector<double> dense, banded;
    for (int j = 0; j < N; ++j) {
        if (sol.beta[static_cast<std::size_t>(j)] != 0.0)
            dense.push_back(sol.alpha[static_cast<std::size_t>(j)] / sol.beta[static_cast<std::size_t>(j)]);
        if (w[static_cast<std::size_t>(j)] > 0.0) banded.push_back(1.0 / w[static_cast<std::size_t>(j)]);
    }
    std::sort(dense.begin(), dense.end());
    std::sort(banded.begin(), banded.end());
    double diff = 0;
    for (std::size_t k = 0; k < 10 && k < dense.size() && k < banded.size(); ++k)
        diff = std::max(diff, std::fabs(banded[k] - dense[k]) / dense[k]);
    state.counters["equations"] = N;
    state.counters["bandwidth"] = kd;
    state.counters["max_rel_diff"] = diff;
}

}  // namespace

BENCHMARK(BM_LinearBanded)->Arg(63)->Arg(525)->Arg(1000)->Arg(2000)->Arg(2016)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinearBandedDgbcon)->Arg(525)->Arg(2016)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CholeskyLimit)->Arg(525)->Arg(2016)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LuLimit)->Arg(525)->Arg(2016)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinearBandedShuffled)->Arg(63)->Arg(525)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinearDense)->Arg(63)->Arg(525)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondOrderBanded)->Arg(63)->Arg(525)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondOrderBandedDgbcon)->Arg(525)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondOrderBandedShuffled)->Arg(63)->Arg(525)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SecondOrderDense)->Arg(63)->Arg(525)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactoriseBanded)->Arg(525)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FactoriseDense)->Arg(525)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Buckling)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Vibration)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenSymmetric)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenGeneral)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EigenBandedDsbgvd)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
