// The fixture of the analysis dialog tests: a fresh store for each test
// (small models go in through the store builder), a scratch folder as the
// current folder and the real solver library of the program folder.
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
#include "support/store_builder.h"
#include "support/store_fixture.h"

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
    StoreBuilder model() { return StoreBuilder(Store); }

    // A cantilever frame member of length 2 along X, fixed at node 1, with a
    // downward tip load of 3; EA 1000, EI 4.
    void cantilever() {
        StoreBuilder m = model();
        m.material(1, 1000, 4);
        m.line(0, 0, 2, 0, 1, kFrame);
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
