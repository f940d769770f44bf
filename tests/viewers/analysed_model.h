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
#include "support/store_fixture.h"

namespace viewers_test {

constexpr int kBeam = 1, kTruss = 2, kFrame = 3;

class AnalysedModel {
public:
    AnalysedModel() {
        SolverLibrary::instance().setPath(std::string(VARKEL_PROGRAM_DIR) + "/libvarkel.so");
        SizeSmallStore(Store);
        ResetModelDefaults(Store);
        Store.Materials[1] = MaterialRecord{1e6, 1e3, 1, 0};
    }

    int node(double x, double y) {
        NodeRecord& n = Store.Nodes[++Store.NodeCount];
        n.Coord[0] = x;
        n.Coord[1] = y;
        return Store.NodeCount;
    }
    int member(int a, int b, int type) {
        ElementRecord& e = Store.Elements[++Store.ElementCount];
        e.Node[0] = a;
        e.Node[1] = b;
        e.ElementType = type;
        e.Material = 1;
        return Store.ElementCount;
    }
    void support(int n, int fx, int fy, int fr) {
        SupportRecord& s = Store.Supports[++Store.SupportCount];
        s.Node = n;
        s.Fix[0] = fx;
        s.Fix[1] = fy;
        s.Fix[2] = fr;
    }
    void joint_load(int n, double fx, double fy, double m) {
        JointLoadRecord& j = Store.JointLoads[++Store.JointLoadCount];
        j.Node = n;
        j.Load[0] = fx;
        j.Load[1] = fy;
        j.Load[2] = m;
    }
    // Uniform load q over the whole member in member axes (positive toward
    // the member's -y side: down on a member drawn left to right).
    void uniform_load(int e, double q) {
        ElementLoadRecord& l = Store.ElementLoads[++Store.ElementLoadCount];
        l.Element = e;
        l.Style = 2;
        l.CoordSystem = 1;
        l.Value[0] = l.Value[1] = q;
        l.Value[2] = l.Value[3] = 0;
    }

    // Runs the linear analysis; true when the solver reported no error.
    bool analyse() {
        ModelStore& s = Store;
        s.StructureKind = s.Elements[1].ElementType;
        s.AnalysisType = -1;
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
    Store.SpringCount = 2;
    Store.Springs[1] = SpringRecord{{10, 0, 0, 0, 0, 0}, d};
    Store.SpringSideX[1] = 1;
    Store.Springs[2] = SpringRecord{{0, 10, 10, 0, 0, 0}, c};
    Store.SpringSideY[2] = 1;
    Store.SpringSideR[2] = 0;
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
