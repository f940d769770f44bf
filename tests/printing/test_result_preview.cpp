// The result preview window: its caption by the window it shows, the half
// and full size a click alternates, and the bars that centre the picture.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <string>

#include "model/ModelStore.h"
#include "platform/forms.h"
#include "platform/number_format.h"
#include "printing/frmPreViewOut.h"
#include "printing/page.h"

namespace {

class ResultPreviewWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Store.PrintRegionLeft = Store.PrintRegionTop = 0;
        Store.PrintRegionWidth = 300;
        Store.PrintRegionHeight = 200;
        Store.ActiveWindowName = "Deflection";
    }
    void TearDown() override {
        forms::unload<frmPreViewOut>();
        Store.ActiveWindowName.clear();
    }
};

// Centre of the picture as it sits in the window.
QPointF shown_centre(const frmPreViewOut* p) {
    return {p->picPrinter->x() + p->picPrinter->width() / 2.0, p->picPrinter->y() + p->picPrinter->height() / 2.0};
}

}  // namespace

TEST_F(ResultPreviewWindowTest, CaptionFollowsTheWindowShown) {
    struct Case {
        const char* name;
        const char* caption;
    };
    const Case cases[] = {
        {"Deflection", "미리보기-처짐곡선"}, {"Axial", "미리보기-축력도"},     {"Moment", "미리보기-모멘트도"},
        {"Shear", "미리보기-전단력도"},      {"DBuckl", "미리보기-좌굴형상"}, {"Dynamic", "미리보기-진동모드"},
        {"Influence", "미리보기-영향선"},    {"Input", "미리보기-출력창"},     {"", "미리보기-출력창"},
        {"axial", "미리보기-출력창"},
    };
    for (const Case& c : cases) {
        Store.ActiveWindowName = c.name;
        frmPreViewOut* p = forms::load<frmPreViewOut>();
        EXPECT_EQ(p->windowTitle().toStdString(), c.caption) << c.name;
        forms::unload<frmPreViewOut>();
    }
}

// A window of its own size with both boxes, kept off the task bar as the
// result windows are.
TEST_F(ResultPreviewWindowTest, SizableWithBothBoxesAndNoTaskBarEntry) {
    Store.ActiveWindowName = "Deflection";
    frmPreViewOut* p = forms::load<frmPreViewOut>();
    const Qt::WindowFlags flags = p->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(p->minimumSize(), p->maximumSize());
    EXPECT_TRUE(p->isModal());
    forms::unload<frmPreViewOut>();
}

TEST_F(ResultPreviewWindowTest, ClicksAlternateHalfAndFullSizeCentred) {
    frmPreViewOut* p = forms::load<frmPreViewOut>();
    p->resize(640, 480);
    p->show();
    struct Step {
        double zoom;
        int w, h;  // zoom x 300 by zoom x 200
    };
    const Step steps[] = {{0.5, 150, 100}, {1, 300, 200}, {0.5, 150, 100}, {1, 300, 200}};
    for (size_t i = 0; i < std::size(steps); ++i) {
        // A real click on the picture, through its events.
        if (i > 0) QTest::mouseClick(p->picPrinter, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_EQ(p->PreviewZoom, steps[i].zoom) << i;
        EXPECT_EQ(p->picPrinter->size(), QSize(steps[i].w, steps[i].h)) << i;
        ASSERT_NE(p->Picture, nullptr);
        EXPECT_EQ(p->Picture->Image().size(), QSize(steps[i].w, steps[i].h)) << i;
        // Drawing stays in the source picture's pixels at either size.
        EXPECT_EQ(p->Picture->ScaleWidth(), 300) << i;
        EXPECT_EQ(p->Picture->ScaleHeight(), 200) << i;
        // Smaller than the window: negative ranges, the picture centred
        // in the part the bars leave.
        EXPECT_LT(p->HScrollMax, 0) << i;
        EXPECT_LT(p->VScrollMax, 0) << i;
        const QPointF c = shown_centre(p);
        EXPECT_NEAR(c.x(), (p->width() - p->vsbGrid->width()) / 2.0, 1) << i;
        EXPECT_NEAR(c.y(), (p->height() - p->hsbGRid->height()) / 2.0, 1) << i;
    }
    // Another button, and a release off the picture, are no clicks; a
    // double-click is one.
    QTest::mouseClick(p->picPrinter, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(p->PreviewZoom, 1);
    QTest::mousePress(p->picPrinter, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(p->picPrinter, Qt::LeftButton, {}, QPoint(-5, 5));
    EXPECT_EQ(p->PreviewZoom, 1);
    // The events of a double-click, in the order the system delivers them.
    QTest::mouseClick(p->picPrinter, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseDClick(p->picPrinter, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(p->picPrinter, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(p->PreviewZoom, 0.5);
}

TEST_F(ResultPreviewWindowTest, BarsReachEveryPartOfALargerPicture) {
    Store.PrintRegionWidth = 1200;
    Store.PrintRegionHeight = 900;
    frmPreViewOut* p = forms::load<frmPreViewOut>();
    p->resize(400, 300);
    p->show();
    for (double zoom : {0.5, 1.0}) {
        if (p->PreviewZoom != zoom) p->picPrinter_Click();
        ASSERT_EQ(p->PreviewZoom, zoom);
        const int vw = p->vsbGrid->width(), hh = p->hsbGRid->height();
        // Range: picture size less the window's inner size plus the other bar.
        EXPECT_EQ(p->HScrollMax, RoundHalfEven(zoom * 1200 - p->width() + vw)) << zoom;
        EXPECT_EQ(p->VScrollMax, RoundHalfEven(zoom * 900 - p->height() + hh)) << zoom;
        EXPECT_EQ(p->hsbGRid->maximum(), p->HScrollMax) << zoom;
        EXPECT_EQ(p->vsbGrid->maximum(), p->VScrollMax) << zoom;
        EXPECT_EQ(p->hsbGRid->value(), RoundHalfEven(p->HScrollMax / 2.0)) << zoom;
        EXPECT_EQ(p->picPrinter->pos(), QPoint(-p->hsbGRid->value(), -p->vsbGrid->value())) << zoom;
        // The bars along the right and bottom edges, the corner box between.
        EXPECT_EQ(p->vsbGrid->geometry(), QRect(p->width() - vw, 0, vw, p->height() - hh)) << zoom;
        EXPECT_EQ(p->hsbGRid->geometry(), QRect(0, p->height() - hh, p->width() - vw, hh)) << zoom;
        EXPECT_EQ(p->picTemp->geometry(), QRect(p->width() - vw, p->height() - hh, vw, hh)) << zoom;
    }
    p->hsbGRid->setValue(p->HScrollMax);
    p->vsbGrid->setValue(10);
    EXPECT_EQ(p->picPrinter->pos(), QPoint(-p->HScrollMax, -10));
    // A resize centres again.
    p->resize(500, 350);
    EXPECT_EQ(p->hsbGRid->value(), RoundHalfEven(p->HScrollMax / 2.0));
    EXPECT_EQ(p->picPrinter->pos(), QPoint(-p->hsbGRid->value(), -p->vsbGrid->value()));
    // Minimised, the layout stays; restored, it follows the size again.
    const QRect bar = p->hsbGRid->geometry();
    p->setWindowState(Qt::WindowMinimized);
    ASSERT_TRUE(p->isMinimized());
    p->resize(450, 320);
    p->Form_Resize();
    EXPECT_EQ(p->hsbGRid->geometry(), bar);
    p->setWindowState(Qt::WindowNoState);
    p->Form_Resize();
    EXPECT_EQ(p->hsbGRid->geometry().top(), p->height() - p->hsbGRid->height());
    EXPECT_NE(p->hsbGRid->geometry(), bar);
}
