// Feeds arbitrary bytes to the model-file reader and builds the input board
// from what it read, as Open does. Beyond crashes and the sanitizers'
// findings (a board size cast out of range, grid lines beyond the memory
// limit), every read must leave the counts within the capacities, a whole
// read must leave only valid references, and what the writer makes of a
// whole read must read back to the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <QApplication>
#include <QEvent>

#include "model/ModelStore.h"
#include "model/model_file.h"
#include "board/lifecycle_board.h"
#include "platform/forms.h"
#include "platform/msgbox.h"

namespace {

// Small capacities, so that the count checks are within the fuzzer's reach.
void size_small(ModelStore& s) {
    s.Cfg = Capacities{};
    s.Cfg.MaxNodes = 12;
    s.Cfg.MaxElements = 16;
    s.Cfg.MaxSprings = 4;
    s.Cfg.MaxMaterials = 4;
    s.Cfg.MaxSupports = 6;
    s.Cfg.MaxDiscontinuities = 4;
    s.Cfg.MaxJointLoads = 6;
    s.Cfg.MaxElementLoads = 8;
    s.Cfg.MaxFabricationErrors = 4;
    s.Cfg.MaxTemperatures = 6;
    SizeModelStore(s);
}

void fail(const char* what) {
    std::fprintf(stderr, "model-file fuzz: %s\n", what);
    std::abort();
}

void check_capacities(const ModelStore& s) {
    const int32_t pairs[][2] = {
        {s.NodeCount, s.MaxNodes},
        {s.ElementCount, s.MaxElements},
        {s.MaterialCount, s.MaxMaterials},
        {s.SupportCount, s.MaxSupports},
        {s.SettlementCount, s.MaxSupports},
        {s.DiscontinuityCount, s.MaxDiscontinuities},
        {s.SpringCount, s.MaxSprings},
        {s.JointLoadCount, s.MaxJointLoads},
        {s.ElementLoadCount, s.MaxElementLoads},
        {s.FixedEndForceCount, s.MaxElementLoads},
        {s.FabricationErrorCount, s.MaxFabricationErrors},
        {s.TemperatureCount, s.MaxTemperatures},
    };
    for (const auto& p : pairs)
        if (p[0] < 0 || p[0] > p[1]) fail("a count beyond its capacity");
}

void check_references(const ModelStore& s) {
    auto node = [&](int32_t k) { return k >= 1 && k <= s.NodeCount; };
    auto member = [&](int32_t k) { return k >= 1 && k <= s.ElementCount; };
    bool ok = s.UniformTempCount + s.NonuniformTempCount == s.TemperatureCount;
    for (int i = 1; i <= s.ElementCount; ++i)
        ok = ok && node(s.Elements[i].Node[0]) && node(s.Elements[i].Node[1]) && s.Elements[i].Material >= 1 &&
             s.Elements[i].Material <= s.MaterialCount;
    for (int i = 1; i <= s.SupportCount; ++i) ok = ok && node(s.Supports[i].Node);
    for (int i = 1; i <= s.SettlementCount; ++i) ok = ok && node(s.Settlements[i].Node);
    for (int i = 1; i <= s.DiscontinuityCount; ++i) ok = ok && node(s.Discontinuities[i].Node);
    for (int i = 1; i <= s.SpringCount; ++i) ok = ok && node(s.Springs[i].Node);
    for (int i = 1; i <= s.JointLoadCount; ++i) ok = ok && node(s.JointLoads[i].Node);
    for (int i = 1; i <= s.ElementLoadCount; ++i) ok = ok && member(s.ElementLoads[i].Element);
    for (int i = 1; i <= s.FixedEndForceCount; ++i) ok = ok && member(s.FixedEndForces[i].Element);
    for (int i = 1; i <= s.FabricationErrorCount; ++i) ok = ok && member(s.FabricationErrors[i].Element);
    for (int i = 1; i <= s.TemperatureCount; ++i) ok = ok && member(s.Temperatures[i].Element);
    if (!ok) fail("a whole read left a reference to a record not in use, or temperature counts that disagree");
}

// The board works on the program's own store; a second store takes what
// the writer made of the first.
struct Stores {
    ModelStore& first = Store;
    ModelStore second;
    Stores() {
        size_small(first);
        size_small(second);
        SetMsgBoxHandler([](const std::string&, int, const std::string&) { return vbOK; });
        SetBeepHandler([] {});
    }
};

QApplication& application() {
    static int argc = 1;
    static char name[] = "fuzz_model_file";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication app(argc, argv);
    return app;
}

// What Open does with a whole read: the canvas takes the board size the
// file gave and every item gets its drawing objects.
void build_board(double oldWidth, double oldHeight) {
    ShowBoard();
    if (Store.Current.BoardWidth != oldWidth || Store.Current.BoardHeight != oldHeight) {
        Store.PrevBoardWidth = oldWidth;
        Store.PrevBoardHeight = oldHeight;
        ResizeBoardCanvas();
    }
    RebuildBoard();
    QApplication::processEvents();
}

// Each input ends as the next Open and the program's end treat it: the
// model's objects leave the board, then the board goes with every window.
// What an input leaves unowned is then its own leak, and a finding replays
// from its input alone.
struct EndOfInput {
    ~EndOfInput() {
        ClearModel(Store);
        forms::destroy_all();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    application();
    static Stores stores;
    const EndOfInput end;
    ModelStore& s = stores.first;
    ClearModel(s);
    ResetModelDefaults(s);
    const double oldWidth = s.Current.BoardWidth, oldHeight = s.Current.BoardHeight;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ModelReadStatus status = ReadModelText(bytes, "fuzz.vkl", s);
    check_capacities(s);
    if (status == ModelReadStatus::Stopped) return 0;
    check_references(s);
    build_board(oldWidth, oldHeight);

    const std::string text = ModelFileText(s, 0);
    ModelStore& t = stores.second;
    ResetModelDefaults(t);
    if (ReadModelText(text, "fuzz.vkl", t) != ModelReadStatus::Complete) fail("the written text does not read back");
    if (ModelFileText(t, 0) != text) fail("write, read, write changes the text");
    return 0;
}
