// Small models built in the program's store and analysed by the real solver
// library from the program folder, the way the program calls it.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QString>
#include <QWidget>

#include <string>

#include "model/ModelStore.h"
#include "platform/forms.h"
#include "model/solver_binding.h"
#include "platform/solver_library.h"
#include "support/store_builder.h"
#include "support/store_fixture.h"

namespace viewers_test {

class AnalysedModel : public StoreBuilder {
public:
    AnalysedModel() : StoreBuilder(Store) {
        SolverLibrary::instance().setPath(std::string(VARKEL_PROGRAM_DIR) + "/libvarkel.so");
        SizeSmallStore(Store);
        ResetModelDefaults(Store);
        Store.Materials[1] = MaterialRecord{1e6, 1e3, 1, 0};
    }

    // Runs the linear analysis; true when the solver reported no error.
    bool analyse() {
        ModelStore& s = Store;
        s.StructureKind = s.Elements[1].ElementType;
        s.AnalysisType = AnalysisLinear;
        if (!CallAnalysis(s)) return false;
        s.AnalysisDone = s.SolverError == 0 ? 1 : 0;
        return s.SolverError == 0;
    }
};

// Triangle truss A(0,0), B(8,0), C(4,3) with bars AC, CB, AB (1, 2, 3),
// a pin at A, a roller at B and the joint load (fx, fy) at node `at`
// (1 A, 2 B, 3 C).
inline void triangle_truss(AnalysedModel& m, int at, double fx, double fy) {
    const int a = m.node(0, 0), b = m.node(8, 0), c = m.node(4, 3);
    m.member(a, c, kTruss);
    m.member(c, b, kTruss);
    m.member(a, b, kTruss);
    m.support(a, 1, 1, 0);
    m.support(b, 0, 1, 0);
    m.joint_load(at, fx, fy, 0);
}

// One beam member (0,0)-(x2,y2) on a pin and a roller under the uniform
// load q in member axes.
inline void single_span(AnalysedModel& m, double x2, double y2, double q) {
    const int a = m.node(0, 0), b = m.node(x2, y2);
    m.uniform_load(m.member(a, b, kBeam), q);
    m.support(a, 1, 1, 0);
    m.support(b, 0, 1, 0);
}

// A portal clamped at node 1 and on a roller at node 4, pushed sideways at
// node 2, with an X spring at node 4 and a Y and a rotational spring at
// node 3: every displaced symbol kind stands off its undisplaced place.
inline void sprung_portal(AnalysedModel& m) {
    const int a = m.node(0, 0), b = m.node(0, 3), c = m.node(4, 3), d = m.node(4, 0);
    m.member(a, b, kFrame);
    m.member(b, c, kFrame);
    m.member(c, d, kFrame);
    m.support(a, 1, 1, 1);
    m.support(d, 0, 1, 0);
    m.joint_load(b, 5, 0, 0);
    m.joint_load(c, 0, -3, 0);
    Store.SpringSideX[m.spring(d, 10, 0, 0)] = 1;
    const int k = m.spring(c, 0, 10, 10);
    Store.SpringSideY[k] = 1;
    Store.SpringSideR[k] = 0;
}

// Unloads the window and lets Qt destroy it.
template <typename F>
void close_window() {
    forms::unload<F>();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Saves a grab of the window as <name>.png into $VARKEL_SCREENSHOT_DIR, or
// beside the test binary when that is not set.
inline QString grab_to_png(QWidget* window, const QString& name) {
    const QString set = qEnvironmentVariable("VARKEL_SCREENSHOT_DIR");
    const QString dir = set.isEmpty() ? QCoreApplication::applicationDirPath() + "/screenshots" : set;
    const QString path = dir + "/" + name + ".png";
    QDir().mkpath(dir);
    window->grab().save(path);
    return path;
}

}  // namespace viewers_test
