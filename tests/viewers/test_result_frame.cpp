#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsItem>
#include <QMenuBar>
#include <QWindow>

#include "model/ModelStore.h"
#include "app/frmMain.h"
#include "model/model_file.h"
#include "support/message_script.h"
#include "support/screenshot.h"
#include "viewers/frmDBuckl.h"
#include "viewers/frmDeflection.h"
#include "viewers/frmForce.h"
#include "viewers/frmInfluence.h"
#include "viewers/test_deflection_support.h"
#include "viewers/analysed_model.h"

using viewers_test::AnalysedModel;
using viewers_test::close_window;

namespace {

// Shows the window and gives its client area the inner size iw x ih.
void set_inner_size(ResultFrame* w, int iw, int ih) {
    if (!w->isVisible()) {
        w->show();
        for (int i = 0; i < 50 && !(w->windowHandle() && w->windowHandle()->isExposed()); ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    const int dw = w->width() - w->client->width();
    const int dh = w->height() - w->client->height();
    w->resize(iw + dw, ih + dh);
    for (int i = 0; i < 20 && (w->client->width() != iw || w->client->height() != ih); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_EQ(w->client->width(), iw);
    ASSERT_EQ(w->client->height(), ih);
}

struct BarState {
    int max, page, step, value;
};

BarState state(const QScrollBar* bar) { return {bar->maximum(), bar->pageStep(), bar->singleStep(), bar->value()}; }

}  // namespace

// Window without results: the frame alone.
// The bars lie over the picture, so the ranges are measured against the open
// part of the viewport (less the bars' 17 px) and every part can be reached.
TEST(ResultFrame, ScrollRangesFollowTheDifferenceOfPictureAndOpenViewport) {
    AnalysedModel model;  // AnalysisDone 0: nothing is drawn
    frmShear* w = forms::load<frmShear>();
    const int fix = w->picFix->width();
    const int bar = 17;  // 255 twips
    ASSERT_EQ(w->vsbPic->width(), bar);
    ASSERT_EQ(w->hsbPic->height(), bar);
    const int W = w->picMove->width(), H = w->picMove->height();
    ASSERT_EQ(W, 411);
    ASSERT_EQ(H, 357);

    struct Case {
        const char* name;
        int dw, dh;           // open viewport minus picture
        BarState h, v;        // expected bars after the resize
    };
    // Steps change only for a range above 50 (round(r / 5), round(r / 10),
    // halves to even); the value centres: round(r / 2).
    const Case cases[] = {
        {"open viewport equal to the picture", 0, 0, {0, 1, 1, 0}, {0, 1, 1, 0}},
        {"range 50 keeps the steps", -50, 50, {50, 1, 1, 25}, {50, 1, 1, 25}},
        {"range 51", 51, -51, {51, 10, 5, 26}, {51, 10, 5, 26}},
        {"range 125", -125, 125, {125, 25, 12, 62}, {125, 25, 12, 62}},
        {"range 50 after 125 keeps 25 and 12", 50, -50, {50, 25, 12, 25}, {50, 25, 12, 25}},
        {"picture 100 px narrower than the open viewport", 100, 0, {100, 20, 10, 50}, {0, 25, 12, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_inner_size(w, W + fix + bar + c.dw, H + bar + c.dh);
        ASSERT_EQ(w->OpenWidth(), W + c.dw);
        ASSERT_EQ(w->OpenHeight(), H + c.dh);
        const BarState h = state(w->hsbPic), v = state(w->vsbPic);
        EXPECT_EQ(h.max, c.h.max);
        EXPECT_EQ(h.page, c.h.page);
        EXPECT_EQ(h.step, c.h.step);
        EXPECT_EQ(h.value, c.h.value);
        EXPECT_EQ(v.max, c.v.max);
        EXPECT_EQ(v.page, c.v.page);
        EXPECT_EQ(v.step, c.v.step);
        EXPECT_EQ(v.value, c.v.value);
        // A picture larger than the open viewport sits at minus the value, a
        // smaller one at plus it, so the centred value centres it.
        EXPECT_EQ(w->picMove->pos(), QPoint(c.dw > 0 ? c.h.value : -c.h.value, c.dh > 0 ? c.v.value : -c.v.value));
    }
    close_window<frmShear>();
}

TEST(ResultFrame, BarValuesSetFromCodeMoveThePicture) {
    AnalysedModel model;
    frmAxial* w = forms::load<frmAxial>();
    set_inner_size(w, 300 + w->picFix->width(), 200);
    w->hsbPic->setValue(7);
    w->vsbPic->setValue(30);
    EXPECT_EQ(w->picMove->pos(), QPoint(-7, -30));
    w->hsbPic->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(w->picMove->x(), -(7 + w->hsbPic->singleStep()));
    close_window<frmAxial>();
}

TEST(ResultFrame, ResizeKeepsThePanelRightAndTheBarsBesideIt) {
    AnalysedModel model;
    frmMoment* w = forms::load<frmMoment>();
    const int bar = 17;  // 255 twips
    ASSERT_EQ(w->vsbPic->width(), bar);
    ASSERT_EQ(w->hsbPic->height(), bar);

    auto check_layout = [&](int iw, int ih) {
        const int fix = w->picFix->width();
        EXPECT_EQ(w->picFix->geometry(), QRect(iw - fix, 0, fix, ih));
        EXPECT_EQ(w->vsbPic->geometry(), QRect(iw - fix - bar, 0, bar, ih - bar));
        EXPECT_EQ(w->hsbPic->geometry(), QRect(0, ih - bar, iw - fix - bar, bar));
        EXPECT_EQ(w->pictemp->geometry(), QRect(iw - fix - bar, ih - bar, bar, bar));
    };
    set_inner_size(w, 500, 300);
    check_layout(500, 300);
    set_inner_size(w, 700, 420);
    check_layout(700, 420);
    // Open viewport (505 - 17) x (420 - 17) over the 411 x 357 picture:
    // ranges 77 and 46, centred at round(38.5) = 38 and 23.
    EXPECT_EQ(w->hsbPic->maximum(), 77);
    EXPECT_EQ(w->hsbPic->value(), 38);
    EXPECT_EQ(w->vsbPic->maximum(), 46);
    EXPECT_EQ(w->vsbPic->value(), 23);

    // Scrolled away, minimised and restored: laid out and centred again.
    w->hsbPic->setValue(0);
    w->vsbPic->setValue(0);
    w->showMinimized();
    QApplication::processEvents();
    w->Form_Resize();  // minimised: nothing happens
    EXPECT_EQ(w->hsbPic->value(), 0);
    w->showNormal();
    QApplication::processEvents();
    check_layout(700, 420);
    EXPECT_EQ(w->hsbPic->value(), 38);
    EXPECT_EQ(w->vsbPic->value(), 23);
    // The picture is smaller than the open viewport both ways: centred.
    EXPECT_EQ(w->picMove->pos(), QPoint(38, 23));

    // Lower than the horizontal bar: the vertical bar gets no height.
    set_inner_size(w, 700, 10);
    EXPECT_EQ(w->vsbPic->height(), 0);
    close_window<frmMoment>();
}

namespace {

// The part of the picture that holds drawing, in picture pixels.
QRectF drawn_rect(const ResultFrame* w) {
    QRectF r;
    for (const QGraphicsItem* item : w->scene->items())
        if (item->isVisible()) r |= item->sceneBoundingRect();
    return r;
}

// The client area the picture shows through, less the scroll bars over it.
QRectF open_view(const ResultFrame* w) {
    return QRectF(0, 0, w->ViewportWidth() - w->vsbPic->width(), w->ViewportHeight() - w->hsbPic->height());
}

template <typename F>
void check_resizes_keep_drawing_in_view(const char* name) {
    SCOPED_TRACE(name);
    F* w = forms::load<F>();
    w->show();
    QApplication::processEvents();
    const QSize design = w->size();
    const QRectF drawn = drawn_rect(w);
    ASSERT_FALSE(drawn.isEmpty());
    for (double factor : {1.5, 0.7}) {
        SCOPED_TRACE(factor);
        const int dw = w->width() - w->client->width(), dh = w->height() - w->client->height();
        set_inner_size(w, static_cast<int>(design.width() * factor) - dw,
                       static_cast<int>(design.height() * factor) - dh);
        const QRectF view = open_view(w);
        const QRectF picture(w->picMove->pos(), w->picMove->size());
        if (w->picMove->width() <= view.width() && w->picMove->height() <= view.height()) {
            // It fits: the whole picture stands centred in the viewport.
            EXPECT_TRUE(view.contains(drawn.translated(picture.topLeft())));
            EXPECT_NEAR(picture.center().x(), view.center().x(), 1.0);
            EXPECT_NEAR(picture.center().y(), view.center().y(), 1.0);
        } else {
            // It does not: centred, and the bars' ends bring each corner of
            // the drawing into the open part of the viewport.
            EXPECT_NEAR(picture.center().x(), view.center().x(), 1.0);
            EXPECT_NEAR(picture.center().y(), view.center().y(), 1.0);
            w->hsbPic->setValue(w->hsbPic->minimum());
            w->vsbPic->setValue(w->vsbPic->minimum());
            EXPECT_TRUE(view.contains(drawn.topLeft() + w->picMove->pos()));
            w->hsbPic->setValue(w->hsbPic->maximum());
            w->vsbPic->setValue(w->vsbPic->maximum());
            EXPECT_TRUE(view.contains(drawn.bottomRight() + w->picMove->pos()))
                << "drawn " << drawn.right() << "," << drawn.bottom() << " at " << w->picMove->x() << ","
                << w->picMove->y() << " view " << view.width() << "x" << view.height() << " picture "
                << w->picMove->width() << "x" << w->picMove->height();
        }
        if (factor == 1.5)
            save_screenshot(w, QString("result-window-grown-%1").arg(name));
    }
    close_window<F>();
}

}  // namespace

// A portal frame after a real run: every window keeps its drawing reachable
// when the user makes it larger or smaller.
TEST(ResultFrame, GrowingAndShrinkingKeepTheDrawingInView) {
    MessageScript script;
    AnalysedModel model;
    ASSERT_EQ(ReadModelFile(std::string(VARKEL_SOURCE_DIR) + "/examples/portal-frame.vkl", Store),
              ModelReadStatus::Complete);
    ASSERT_TRUE(model.analyse());
    check_resizes_keep_drawing_in_view<frmAxial>("axial");
    check_resizes_keep_drawing_in_view<frmShear>("shear");
    check_resizes_keep_drawing_in_view<frmMoment>("moment");
    check_resizes_keep_drawing_in_view<frmDeflection>("deflection");
    script.expect({});
}

// The mode-shape window after a buckling and a vibration run, and the
// influence-line window, share the frame: the same holds for them.
TEST(ResultFrame, GrowingAndShrinkingKeepModesAndInfluenceLinesInView) {
    MessageScript script;
    const struct {
        const char* example;
        const char* name;
        bool modes;
    } runs[] = {
        {"column-buckling.vkl", "buckling-mode", true},
        {"beam-vibration.vkl", "vibration-mode", true},
        {"beam-influence.vkl", "influence", false},
    };
    for (const auto& r : runs) {
        SCOPED_TRACE(r.example);
        AnalysedModel model;
        ASSERT_TRUE(viewers_test::read_example(r.example));
        ASSERT_TRUE(viewers_test::run_analysis(Store.AnalysisType));
        if (r.modes) {
            ASSERT_GT(Store.ModeOrder[1], 0);
            Store.SelectedMode = Store.ModeOrder[1];
            check_resizes_keep_drawing_in_view<frmDBuckl>(r.name);
        } else {
            check_resizes_keep_drawing_in_view<frmInfluence>(r.name);
        }
    }
    script.expect({});
}
