// Small models for the analysis dialog tests, built straight into the store,
// and the fixture that gives each test a fresh store, a scratch folder as
// the current folder and the real solver library of the program folder.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>

#include "model/ModelStore.h"
#include "model/program_port.h"
#include "app/analysis_run.h"
#include "app/lifecycle.h"
#include "app/frmAnaType.h"
#include "app/frmAnalysis2_Influence.h"
#include "app/frmAnalysis3_Nonlinear.h"
#include "app/frmAnalysis4_Dynamic.h"
#include "platform/msgbox.h"
#include "platform/solver_library.h"
#include "support/message_script.h"
#include "support/store_fixture.h"

inline constexpr int Beam = 1, Truss = 2, Frame = 3;

struct ModelBuilder {
    ModelStore& s;

    int node(double x, double y) {
        NodeRecord& n = s.Nodes[++s.NodeCount];
        n = NodeRecord{};
        n.Coord[0] = x;
        n.Coord[1] = y;
        return s.NodeCount;
    }
    int member(int from, int to, int type, int material = 1) {
        ElementRecord& e = s.Elements[++s.ElementCount];
        e = ElementRecord{};
        e.Node[0] = from;
        e.Node[1] = to;
        e.ElementType = type;
        e.Material = material;
        return s.ElementCount;
    }
    void material(int k, double EA, double EI, double area = 1, double weight = 1) {
        s.Materials[k] = MaterialRecord{EA, EI, area, weight};
        if (k > s.MaterialCount) s.MaterialCount = k;
    }
    void support(int node, int fx, int fy, int fr) {
        SupportRecord& r = s.Supports[++s.SupportCount];
        r = SupportRecord{};
        r.Node = node;
        r.Fix[0] = fx;
        r.Fix[1] = fy;
        r.Fix[2] = fr;
    }
    void joint_load(int node, double fx, double fy, double m) {
        JointLoadRecord& l = s.JointLoads[++s.JointLoadCount];
        l = JointLoadRecord{};
        l.Node = node;
        l.Load[0] = fx;
        l.Load[1] = fy;
        l.Load[2] = m;
    }
    // A straight line of n members of the given type from (x0, y0) to (x1, y1).
    void line(double x0, double y0, double x1, double y1, int n, int type) {
        int previous = node(x0, y0);
        for (int k = 1; k <= n; ++k) {
            const int next = node(x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n);
            member(previous, next, type);
            previous = next;
        }
    }
};

class AnalysisTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(scratch.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(scratch.path());
        fresh_store();
    }
    void fresh_store() {
        // Entries a test put in go; the main window's own stay.
        Port = ProgramPort{};
        FillProgramPort();
        SizeSmallStore(Store, 20);
        ResetModelDefaults(Store);
        Store.ModelPath = folder() + "/frame.vkl";
        Store.FileTitle = Store.DisplayTitle = "frame.vkl";
        Store.ModelDirty = VbFalse;
        Store.SaveForced = VbFalse;
        RunSaveCommands() = MainWindowSaveCommands();
        SolverLibrary::instance().setPath(std::string(VARKEL_PROGRAM_DIR) + "/libvarkel.so");
    }
    void TearDown() override {
        forms::unload<frmAnalysis2_Influence>();
        forms::unload<frmAnalysis3_Nonlinear>();
        forms::unload<frmAnalysis4_Dynamic>();
        forms::unload<frmAnaType>();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Store.ModelDirty = VbFalse;  // a finished run marks the model modified
        RunSaveCommands() = MainWindowSaveCommands();
        SolverLibrary::instance().setPath(std::string(VARKEL_PROGRAM_DIR) + "/libvarkel.so");
        QDir::setCurrent(previousFolder);
    }

    std::string folder() const { return scratch.path().toStdString(); }
    ModelBuilder model() { return ModelBuilder{Store}; }

    // A cantilever frame member of length 2 along X, fixed at node 1, with a
    // downward tip load of 3; EA 1000, EI 4.
    void cantilever() {
        ModelBuilder m = model();
        m.material(1, 1000, 4);
        m.line(0, 0, 2, 0, 1, Frame);
        m.support(1, 1, 1, 1);
        m.joint_load(2, 0, -3, 0);
    }

    frmAnaType* open_dialog() {
        frmAnaType* d = forms::load<frmAnaType>();
        d->show();
        return d;
    }

    static std::string read_file(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    QTemporaryDir scratch;
    QString previousFolder;
};

// The one message a step is expected to show.
inline std::vector<ShownMessage> one(const ShownMessage& m) { return {m}; }

inline ShownMessage input_error(const std::string& text) { return {text, 48, "잘못된 입력 자료  [Varkel]"}; }
inline ShownMessage written_message() {
    return {"해석이 완료되었습니다. 출력파일이  쓰여졌습니다. ", 48, "출력 진행판 [Varkel]"};
}
