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
#include "viewers/diagram_call.h"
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

inline void seam_diagram(int32_t* a1, int32_t* a2, int32_t* a3, int32_t* a4, int32_t* a5, int32_t* a6, int32_t* a7,
                         int32_t* a8, int32_t* a9, int32_t* a10, int32_t* a11, int32_t* a12, int32_t* a13,
                         int32_t* a14, int32_t* a15, int32_t* a16, int32_t* a17, int32_t* a18, int32_t* a19,
                         int32_t* a20, int32_t* a21, int32_t* a22, int32_t* a23, int32_t* a24, int32_t* a25,
                         int32_t* a26, int32_t* a27, int32_t* a28, NodeRecord* b1, ElementRecord* b2,
                         SupportRecord* b3, ElementLoadRecord* b4, FixedEndForceRecord* b5, DiscontinuityRecord* b6,
                         EndReleaseRecord* b7, JointLoadRecord* b8, MaterialRecord* b9, FabricationErrorRecord* b10,
                         TemperatureRecord* b11, InfluenceRecord* b12, double* c1, double* c2, double* c3) {
    ++diagram_calls();
    if (diagram_fill()) {
        diagram_fill()(Store);
        return;
    }
    SolverLibrary::instance().diagram()(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17,
                                        a18, a19, a20, a21, a22, a23, a24, a25, a26, a27, a28, b1, b2, b3, b4, b5,
                                        b6, b7, b8, b9, b10, b11, b12, c1, c2, c3);
}

inline void seam_mode_shape(int32_t* a1, int32_t* a2, int32_t* a3, int32_t* a4, int32_t* a5, int32_t* a6,
                            int32_t* a7, int32_t* a8, int32_t* a9, int32_t* a10, int32_t* a11, int32_t* a12,
                            int32_t* a13, int32_t* a14, NodeRecord* b1, ElementRecord* b2, MaterialRecord* b3,
                            DiscontinuityRecord* b4, double* c1, double* c2) {
    ++diagram_calls();
    if (diagram_fill()) {
        diagram_fill()(Store);
        return;
    }
    SolverLibrary::instance().eigDeflc()(a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, b1, b2, b3,
                                         b4, c1, c2);
}

// While it lives, both routines go through the seam.
struct SolverSeam {
    explicit SolverSeam(DiagramFill fill = {}) {
        diagram_calls() = 0;
        diagram_fill() = std::move(fill);
        SetDiagramRoutine(seam_diagram);
        SetModeShapeRoutine(seam_mode_shape);
    }
    ~SolverSeam() {
        SetDiagramRoutine(nullptr);
        SetModeShapeRoutine(nullptr);
        diagram_fill() = nullptr;
    }
};

}  // namespace viewers_test
