// Test main of the program's test binaries: one QApplication on the
// offscreen platform for the whole run. A message box or common dialog that
// no script stands in for fails the running test instead of answering.
#include <QApplication>
#include <QEvent>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/forms.h"
#include "support/dialog_script.h"
#include "support/message_script.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!std::getenv("OPENBLAS_NUM_THREADS")) setenv("OPENBLAS_NUM_THREADS", "1", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InstallFailingMessageBoxes();
    InstallFailingDialogs();
    const int result = RUN_ALL_TESTS();
    // As the program ends: every window still loaded goes, and so do those
    // unloaded last, whose deletion waits for an event loop that no longer
    // runs. What LeakSanitizer reports after that nobody owned.
    forms::destroy_all();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
