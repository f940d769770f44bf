// The mode list and mode shape of the column and beam examples and the
// influence line of the beam example after real analyses, opened through
// the main window's Output items and grabbed to
// <test binary folder>/screenshots/*.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "model/ModelStore.h"
#include "app/frmMain.h"
#include "support/message_script.h"
#include "viewers/analysed_model.h"
#include "viewers/frmBuckl.h"
#include "viewers/frmDBuckl.h"
#include "viewers/frmInfluence.h"
#include "viewers/test_deflection_support.h"

using viewers_test::AnalysedModel;
using viewers_test::grab_to_png;
using viewers_test::when_shown;

namespace {

// Opens the list through item, grabs it, shows mode 1 and grabs that.
void grab_modes(frmMain* main, void (frmMain::*item)(), const QString& name) {
    // Both flags start false, so a window that never appears fails the checks at the end just as
    // an unreadable PNG does.
    bool listGrabbed = false, shapeGrabbed = false;
    // Declared out here because the list's handler creates it: a QTimer stops when destroyed, so
    // it has to outlive the assignment.
    std::unique_ptr<QTimer> shapeTimer;
    // Armed before the menu item is called, since the flags are checked as soon as that call
    // returns.
    auto listTimer = when_shown<frmBuckl>([&](frmBuckl* list) {
        listGrabbed = !QImage(grab_to_png(list, name + "-list")).isNull();
        // Armed before cmdView_Click for the same reason; this inner handler closes the shape, and
        // only then is the list closed.
        shapeTimer = when_shown<frmDBuckl>([&](frmDBuckl* shape) {
            QApplication::processEvents();
            EXPECT_GT(shape->linDefl.loadedCount(), 0);
            // Slot 0 is left out; from 1 up, one hidden line fails the test and prints its index.
            for (int j = 1; j < shape->linDefl.slots(); ++j) EXPECT_TRUE(shape->linDefl[j].Visible()) << j;
            shapeGrabbed = !QImage(grab_to_png(shape, name + "-shape")).isNull();
            shape->close();
        });
        list->cmdView_Click();
        list->cmdClose_Click();
    });
    (main->*item)();
    EXPECT_TRUE(listGrabbed);
    EXPECT_TRUE(shapeGrabbed);
}

}  // namespace

TEST(ModeScreenshots, ColumnBeamAndInfluenceExamples) {
    frmMain* main = forms::load<frmMain>();
    MessageScript script;
    {
        // Each example has its own model, gone at the end of the block before the next is read.
        AnalysedModel model;
        ASSERT_TRUE(viewers_test::read_example("column-buckling.vkl"));
        // The type is taken from Store after the read, so the order matters.
        ASSERT_TRUE(viewers_test::run_analysis(Store.AnalysisType));
        grab_modes(main, &frmMain::mnuOutBuckl_Click, "column-buckling");
    }
    {
        AnalysedModel model;
        ASSERT_TRUE(viewers_test::read_example("beam-vibration.vkl"));
        ASSERT_TRUE(viewers_test::run_analysis(Store.AnalysisType));
        grab_modes(main, &frmMain::mnuOutDynamic_Click, "beam-vibration");
    }
    {
        AnalysedModel model;
        ASSERT_TRUE(viewers_test::read_example("beam-influence.vkl"));
        ASSERT_TRUE(viewers_test::run_analysis(Store.AnalysisType));
        main->mnuOutInflunce_Click();
        // No handler is needed here: the window is still open after the menu call and is looked
        // up.
        frmInfluence* w = forms::find<frmInfluence>();
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
        EXPECT_EQ(w->linDefl.loadedCount(), 60);
        EXPECT_FALSE(QImage(grab_to_png(w, "beam-influence")).isNull());
        viewers_test::close_window<frmInfluence>();
    }
    // An empty list means that no example may raise a message.
    script.expect({});
}
