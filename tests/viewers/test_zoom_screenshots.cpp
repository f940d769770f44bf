// Pictures of the new displays after real runs, for a look by eye: a truss
// in the axial window with a picked bar, and a zoomed deflection window
// after a ratio change. Written to $VARKEL_SCREENSHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "model/ModelStore.h"
#include "support/message_script.h"
#include "viewers/analysed_model.h"
#include "viewers/frmDeflRatio.h"
#include "viewers/frmDeflection.h"
#include "viewers/frmForce.h"
#include "viewers/frmOutZoom.h"
#include "viewers/test_deflection_support.h"

using viewers_test::AnalysedModel;
using viewers_test::close_window;
using viewers_test::when_shown;

namespace {

int pixels_of(const QImage& image, QRgb color) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF);
    return n;
}

}  // namespace

// The triangle truss under 10 down at its apex: both rafters red
// (compression), the tie cyan (tension); the tie picked and blinking, its
// diagram in the member pane.
TEST(ZoomScreenshots, TrussAxialWindowWithAPick) {
    MessageScript script;
    AnalysedModel m;
    viewers_test::triangle_truss(m, 3, 0, -10);
    ASSERT_TRUE(m.analyse());
    frmAxial* w = forms::load<frmAxial>();
    w->show();
    QApplication::processEvents();
    w->Timer1->stop();  // the picture shows one chosen blink colour
    Store.ClickX = 4;
    Store.ClickY = 0.1;
    w->picMove_Click();
    ASSERT_EQ(w->PickedElement, 3);
    SetBlinkRandomSource([n = 0]() mutable { return (n++ % 3) == 0 ? 0.5 : 0.9; });
    w->Timer1_Timer();
    SetBlinkRandomSource(nullptr);
    EXPECT_EQ(w->linOriginal[3].BorderColor(), 127 | (229 << 16));
    const QString path = viewers_test::grab_to_png(w, "truss-axial-pick");
    const QImage image(path);
    ASSERT_FALSE(image.isNull()) << path.toStdString();
    EXPECT_GT(pixels_of(image, qRgb(255, 0, 0)), 50);  // rafters and their marks
    EXPECT_GT(pixels_of(image, qRgb(0, 250, 250)), 10);  // the tie's marks
    EXPECT_GT(pixels_of(image, qRgb(127, 0, 229)), 50);  // the picked tie
    close_window<frmAxial>();
    script.expect({});
}

// The sprung portal of the zoom tests in the deflection window, zoomed by
// 2, then its ratio raised by half.
TEST(ZoomScreenshots, ZoomedDeflectionAfterARatioChange) {
    MessageScript script;
    AnalysedModel m;
    viewers_test::sprung_portal(m);
    ASSERT_TRUE(m.analyse());
    viewers_test::classify_supports();
    frmDeflection* w = forms::load<frmDeflection>();
    w->show();
    QApplication::processEvents();
    {
        auto timer = when_shown<frmOutZoom>([](frmOutZoom* z) {
            z->txtZoom->setText("2");
            z->cmdOK_Click();
        });
        w->mnuZoom_Click();
    }
    const double ratio = 1.5 * Store.DeflectionRatio;
    {
        auto timer = when_shown<frmDeflRatio>([ratio](frmDeflRatio* r) {
            r->txtNewRatio->setText(QString::number(ratio, 'g', 17));
            r->cmdOK_Click();
        });
        w->mnuDeflRatio_Click();
    }
    EXPECT_EQ(Store.DeflectionRatio, ratio);
    EXPECT_EQ(w->picMove->size(), QSize(1066, 754));
    QApplication::processEvents();
    // The middle of the doubled picture is empty: show the top right
    // corner with the springs and the roller, and the whole picture too.
    w->hsbPic->setValue(w->hsbPic->maximum());
    w->vsbPic->setValue(0);
    QApplication::processEvents();
    const QString path = viewers_test::grab_to_png(w, "deflection-zoomed-ratio");
    const QImage image(path);
    ASSERT_FALSE(image.isNull()) << path.toStdString();
    EXPECT_GT(pixels_of(image, qRgb(0, 0, 255)), 100);  // displaced shape and symbols
    const QImage whole(viewers_test::grab_to_png(w->picMove, "deflection-zoomed-ratio-picture"));
    EXPECT_EQ(whole.size(), QSize(1066, 754));
    close_window<frmDeflection>();
    script.expect({});
}
