// Reading a model of 200 nodes and 300 members: a frame of 20 storeys and
// 9 bays with loads on its joints and members.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/ModelStore.h"
#include "model/model_file.h"
#include "platform/msgbox.h"

namespace {

// Nodes are numbered from 1, ten to a storey from the ground up, so the node at storey s and
// column c (1 to 10) is 10 * s + c. The store is sized and reset before the first record is
// written.
void build_frame(ModelStore& s) {
    s.Cfg = Capacities{};
    SizeModelStore(s);
    ResetModelDefaults(s);
    s.AnalysisType = -1;
    for (int storey = 0; storey < 20; ++storey)
        for (int col = 0; col < 10; ++col) {
            NodeRecord& n = s.Nodes[++s.NodeCount];
            n.Coord[0] = 6.25 * col;
            n.Coord[1] = 3.5 * storey;
        }
    auto member = [&](int a, int b) {
        // The loops offer 19 members per storey, 361 in all, and this cap drops the rest. Fifteen
        // full storeys give 285, and the 300th is the beam 167-168 in storey 16.
        if (s.ElementCount == 300) return;
        ElementRecord& e = s.Elements[++s.ElementCount];
        e.ElementType = 3;
        e.Material = 1 + s.ElementCount % 2;
        e.Node[0] = a;
        e.Node[1] = b;
    };
    for (int storey = 1; storey < 20; ++storey)
        for (int col = 1; col <= 10; ++col) {
            // For storey 1 and column 2 this is 12: the column joins 2-12 and the beam 11-12.
            const int above = storey * 10 + col;
            member(above - 10, above);
            if (col > 1) member(above - 1, above);
        }
    s.MaterialCount = 2;
    s.Materials[1] = MaterialRecord{4.2e6, 4.2e4, 0.02, 1.57};
    s.Materials[2] = MaterialRecord{2.94e6, 1.3125e4, 0.014, 1.099};
    for (int col = 1; col <= 10; ++col) {
        SupportRecord& p = s.Supports[++s.SupportCount];
        p.Node = col;
        p.Fix[0] = p.Fix[1] = p.Fix[2] = 1;
    }
    for (int storey = 1; storey < 20; ++storey) {
        JointLoadRecord& j = s.JointLoads[++s.JointLoadCount];
        j.Node = storey * 10 + 1;
        j.Load[0] = 12.5 + storey;
    }
    // Odd members take the loads, so members 1 to 299 give exactly 150 records.
    for (int m = 1; m <= s.ElementCount && s.ElementLoadCount < 150; m += 2)
        s.ElementLoads[++s.ElementLoadCount] = ElementLoadRecord{{-24.5, -24.5, 0, 0}, m, 1, 2, 0};
}

std::string write_temporary(const std::string& text) {
    // mkstemp writes the chosen name over the X's, so this must be a writable array. The caller
    // removes the file.
    char path[] = "/tmp/bench_model_file_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
    close(fd);
    return path;
}

void BM_ReadModelFile(benchmark::State& state) {
    // A message from the reader prints and aborts, so a run cannot wait for an answer or time a
    // failed read.
    SetMsgBoxHandler([](const std::string& prompt, int, const std::string&) {
        std::fprintf(stderr, "%s\n", prompt.c_str());
        std::abort();
        return vbOK;
    });
    ModelStore s;
    build_frame(s);
    // The text is taken before the loop, because each iteration resets the store that holds the
    // frame.
    const std::string path = write_temporary(ModelFileText(s, 0));
    for (auto _ : state) {
        state.PauseTiming();
        ResetModelDefaults(s);
        state.ResumeTiming();
        if (ReadModelFile(path, s) != ModelReadStatus::Complete) std::abort();
        benchmark::DoNotOptimize(s.ElementCount);
    }
    state.counters["nodes"] = s.NodeCount;
    state.counters["members"] = s.ElementCount;
    std::remove(path.c_str());
}
BENCHMARK(BM_ReadModelFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
