// Opens the three force windows on the portal-frame example after a real
// analysis and grabs each to <test binary folder>/screenshots/*.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "model/ModelStore.h"
#include "model/model_file.h"
#include "support/message_script.h"
#include "viewers/analysed_model.h"
#include "viewers/frmForce.h"

using viewers_test::AnalysedModel;
using viewers_test::close_window;

namespace {

// Expects a window whose lines are all shown and whose PNG can be read back. Its checks are
// EXPECTs, so a failed one still lets the window be closed.
template <typename F>
void grab(const QString& name) {
    F* w = forms::load<F>();
    w->show();
    QApplication::processEvents();
    for (int k = 1; k <= Store.ElementCount; ++k) {
        EXPECT_TRUE(w->linOriginal[k].Visible()) << k;
        // With 20 divisions this covers 22 diagram lines per member, 66 for the three-member
        // frame.
        for (int m = 1; m <= Store.Divisions + 2; ++m)
            EXPECT_TRUE(w->linDefl[ForceWindow::DiagramLineIndex(k, m, Store.Divisions)].Visible()) << k << " " << m;
    }
    EXPECT_FALSE(w->lblPos->text().isEmpty());
    EXPECT_FALSE(w->lblNeg->text().isEmpty());
    const QString path = viewers_test::grab_to_png(w, name);
    EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
    close_window<F>();
}

}  // namespace

// The steps depend on each other: the windows draw only from analysis results, so the file must
// load completely and the run succeed before the first grab. The member count is asserted because
// grab's loop would pass without checking a line if the model were empty.
TEST(ForceWindowScreenshots, PortalFrameExample) {
    MessageScript script;
    AnalysedModel model;
    ASSERT_EQ(ReadModelFile(std::string(VARKEL_SOURCE_DIR) + "/examples/portal-frame.vkl", Store),
              ModelReadStatus::Complete);
    script.expect({});
    ASSERT_EQ(Store.ElementCount, 3);
    ASSERT_TRUE(model.analyse());
    grab<frmAxial>("portal-frame-axial");
    grab<frmShear>("portal-frame-shear");
    grab<frmMoment>("portal-frame-moment");
}
