// Test main of the program's test binaries: one QApplication on the
// offscreen platform for the whole run. A message box or common dialog that
// no script stands in for fails the running test instead of answering.
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "support/dialog_script.h"
#include "support/message_script.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("OPENBLAS_NUM_THREADS")) setenv("OPENBLAS_NUM_THREADS", "1", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InstallFailingMessageBoxes();
    InstallFailingDialogs();
    return RUN_ALL_TESTS();
}

// The test environment turns leak checking off (the Qt libraries keep
// their caches to the end); ctest's per-test environment does not reach
// every binary, so the sanitized binaries carry it themselves.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
