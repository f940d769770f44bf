// The deflection window and the node-displacement dialog on the hinged
// frame example after a real analysis, grabbed to
// <test binary folder>/screenshots/*.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "model/ModelStore.h"
#include "support/message_script.h"
#include "viewers/analysed_model.h"
#include "viewers/frmDeflection.h"
#include "viewers/frmDispl2.h"
#include "viewers/test_deflection_support.h"

using viewers_test::AnalysedModel;
using viewers_test::close_window;

TEST(DeflectionScreenshots, HingedFrameExample) {
    MessageScript script;
    AnalysedModel model;
    ASSERT_TRUE(viewers_test::read_example("hinged-frame.vkl"));
    ASSERT_EQ(Store.DiscontinuityCount, 1);
    ASSERT_EQ(Store.SpringCount, 1);
    ASSERT_TRUE(viewers_test::run_analysis(Store.AnalysisType));

    frmDeflection* w = forms::load<frmDeflection>();
    w->show();
    QApplication::processEvents();
    for (int j = 1; j <= Store.ElementCount * Store.Divisions; ++j) EXPECT_TRUE(w->linDefl[j].Visible()) << j;
    // One marker per node; the hinge's shows its first member's end.
    ASSERT_EQ(Store.DisplayNodeCount, Store.NodeCount);
    for (int k = 1; k <= Store.SupportCount; ++k) EXPECT_TRUE(w->linSupp1[8 * (k - 1) + 1].Visible()) << k;
    EXPECT_TRUE(w->linSpring1[1].Visible());   // X spring
    EXPECT_TRUE(w->shpSpring1[3].Visible());   // rotational spring
    const QString path = viewers_test::grab_to_png(w, "hinged-frame-deflection");
    EXPECT_FALSE(QImage(path).isNull());

    Store.CurrentNode = 3;  // the hinge
    frmDispl2* d = forms::load<frmDispl2>();
    d->show();
    QApplication::processEvents();
    EXPECT_EQ(d->windowTitle(), "절점  3");
    EXPECT_EQ(d->hsbNElem->maximum(), 3);
    EXPECT_FALSE(QImage(viewers_test::grab_to_png(d, "hinged-frame-displacement")).isNull());
    close_window<frmDispl2>();
    close_window<frmDeflection>();
    script.expect({});
}
