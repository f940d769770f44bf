// Helpers of the deformed-shape window tests: the program's own run of an
// analysis of any type, the support kinds the board would store, and a
// hook on a modal dialog once it is on screen.
#pragma once

#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "model/ModelStore.h"
#include "app/analysis_run.h"
#include "model/model_file.h"
#include "platform/forms.h"
#include "platform/solver_library.h"
#include "symbols/symbol_geometry.h"
#include "model/solver_binding.h"
#include "viewers/frmDBuckl.h"

namespace viewers_test {

// The support kinds the board stores when it draws the supports.
inline void classify_supports() {
    for (int k = 1; k <= Store.SupportCount; ++k) {
        const SupportRecord& r = Store.Supports[k];
        Store.SupportKind[k] = SupportKindOf(r.Fix[0], r.Fix[1], r.Fix[2]);
    }
}

// Checks and analyses the store's model as the run command does; true when
// the model passed the checks and the solver reported no error.
inline bool run_analysis(int type) {
    Store.AnalysisType = type;
    if (FirstInputFault(Store)) return false;
    CallAnalysis(Store);
    Store.AnalysisDone = Store.SolverError == 0 ? 1 : 0;
    classify_supports();
    return Store.SolverError == 0;
}

inline bool read_example(const std::string& name) {
    return ReadModelFile(std::string(VARKEL_SOURCE_DIR) + "/examples/" + name, Store) == ModelReadStatus::Complete;
}

// Runs inspect on form F once it is visible (its modal loop has begun).
template <typename F>
std::unique_ptr<QTimer> when_shown(std::function<void(F*)> inspect) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(5);
    QTimer* t = timer.get();
    QObject::connect(t, &QTimer::timeout, [t, inspect] {
        F* f = forms::find<F>();
        if (!f || !f->isVisible()) return;
        t->stop();
        inspect(f);
    });
    timer->start();
    return timer;
}

// The solver's DIAGRAM and EIG_DEFLC behind a seam that counts the calls
// and, given a fill, writes DiagramValues itself instead of the library.
using DiagramFill = std::function<void(ModelStore&)>;

inline int& diagram_calls() {
    static int n = 0;
    return n;
}
inline DiagramFill& diagram_fill() {
    static DiagramFill f;
    return f;
}

// While it lives, both routines go through the seam.
struct SolverSeam {
    explicit SolverSeam(DiagramFill fill = {}) {
        diagram_calls() = 0;
        diagram_fill() = std::move(fill);
        for (SolverRoutine r : {SolverRoutine::Diagram, SolverRoutine::ModeShape})
            ReplaceSolverRoutine(r, [library = LibraryRoutine(r)](ModelStore& s) {
                ++diagram_calls();
                if (diagram_fill())
                    diagram_fill()(s);
                else
                    library(s);
            });
    }
    ~SolverSeam() {
        ReplaceSolverRoutine(SolverRoutine::Diagram, {});
        ReplaceSolverRoutine(SolverRoutine::ModeShape, {});
        diagram_fill() = nullptr;
    }
};

}  // namespace viewers_test
