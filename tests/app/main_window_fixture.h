// The main window loaded on the shipped settings, with the message and
// common-dialog seams scripted and the ending of the program recorded.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>

#include "model/ModelStore.h"
#include "app/frmMain.h"
#include "app/lifecycle.h"
#include "model/settings_file.h"
#include "platform/qt_platform.h"
#include "platform/twips.h"
#include "support/dialog_script.h"
#include "support/message_script.h"
#include "viewers/result_windows.h"

// Puts the shared Store into a known state, loads frmMain on it and undoes both after the test, so
// that tests in one process do not see each other's model, forms or end handler. SetUp reads the
// settings first and loads the form last, and it fails if a message was shown by then. TearDown
// unloads the child forms before the main one.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ReadSettingsFile(std::string(VARKEL_SOURCE_DIR) + "/config/VklConfig.txt", Store).ok);
        SetEndProgramHandler([this] { ++programEnded; });
        Store.ModelDirty = 0;
        Store.SaveForced = 0;
        Store.AnalysisDone = 0;
        Store.ActiveWindowName.clear();
        Store.OpenCommandLinePending = 0;
        Store.CommandLinePath.clear();
        main = forms::load<frmMain>();
        messages.expect({});
    }

    void TearDown() override {
        Store.ModelDirty = 0;
        for (const char* name : {"frmAxial", "frmShear", "frmMoment", "frmDeflection", "frmInfluence", "frmDBuckl",
                                 "frmBuckl", "frmVklAbout", "frmInformation", "frmInp", "frmPreference",
                                 "frmSetupStructure", "frmSetGrp"})
            UnloadNamedForm(name);
        forms::unload<frmMain>();
        QApplication::processEvents();
        SetEndProgramHandler(nullptr);
    }

    // Runs inspect on form F once it is shown (a modal dialog's exec has
    // begun), then unloads it.
    template <typename F>
    std::unique_ptr<QTimer> when_shown(std::function<void(F*)> inspect) {
        // The caller must keep the returned timer while the dialog runs, because destroying it
        // ends the polling. It fires from within the dialog's own event loop.
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(5);
        QTimer* t = timer.get();
        QObject::connect(t, &QTimer::timeout, [t, inspect] {
            F* f = forms::find<F>();
            if (!f || !f->isVisible()) return;
            // Stopped before inspect, which may run an event loop itself and would then be entered
            // again.
            t->stop();
            inspect(f);
            forms::unload<F>();
        });
        timer->start();
        return timer;
    }

    MessageScript messages;
    DialogScript dialogs;
    frmMain* main = nullptr;
    int programEnded = 0;
};
