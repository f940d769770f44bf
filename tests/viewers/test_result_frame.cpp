#include <gtest/gtest.h>

#include <QApplication>
#include <QMenuBar>
#include <QWindow>

#include "model/ModelStore.h"
#include "app/frmMain.h"
#include "viewers/frmForce.h"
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
TEST(ResultFrame, ScrollRangesFollowTheDifferenceOfPictureAndViewport) {
    AnalysedModel model;  // AnalysisDone 0: nothing is drawn
    frmShear* w = forms::load<frmShear>();
    const int fix = w->picFix->width();
    const int W = w->picMove->width(), H = w->picMove->height();
    ASSERT_EQ(W, 411);
    ASSERT_EQ(H, 357);

    struct Case {
        const char* name;
        int dw, dh;           // viewport minus picture
        BarState h, v;        // expected bars after the resize
    };
    // Steps change only for a range above 50 (round(r / 5), round(r / 10),
    // halves to even); the value centres: round(r / 2).
    const Case cases[] = {
        {"viewport equal to the picture", 0, 0, {0, 1, 1, 0}, {0, 1, 1, 0}},
        {"range 50 keeps the steps", -50, 50, {50, 1, 1, 25}, {50, 1, 1, 25}},
        {"range 51", 51, -51, {51, 10, 5, 26}, {51, 10, 5, 26}},
        {"range 125", -125, 125, {125, 25, 12, 62}, {125, 25, 12, 62}},
        {"range 50 after 125 keeps 25 and 12", 50, -50, {50, 25, 12, 25}, {50, 25, 12, 25}},
        {"picture 100 px narrower than the viewport", 100, 0, {100, 20, 10, 50}, {0, 25, 12, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_inner_size(w, W + fix + c.dw, H + c.dh);
        ASSERT_EQ(w->ViewportWidth(), W + c.dw);
        const BarState h = state(w->hsbPic), v = state(w->vsbPic);
        EXPECT_EQ(h.max, c.h.max);
        EXPECT_EQ(h.page, c.h.page);
        EXPECT_EQ(h.step, c.h.step);
        EXPECT_EQ(h.value, c.h.value);
        EXPECT_EQ(v.max, c.v.max);
        EXPECT_EQ(v.page, c.v.page);
        EXPECT_EQ(v.step, c.v.step);
        EXPECT_EQ(v.value, c.v.value);
        EXPECT_EQ(w->picMove->pos(), QPoint(-c.h.value, -c.v.value));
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
    // Viewport 505 x 420 over the 411 x 357 picture: ranges 94 and 63,
    // centred at 47 and round(31.5) = 32.
    EXPECT_EQ(w->hsbPic->maximum(), 94);
    EXPECT_EQ(w->hsbPic->value(), 47);
    EXPECT_EQ(w->vsbPic->maximum(), 63);
    EXPECT_EQ(w->vsbPic->value(), 32);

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
    EXPECT_EQ(w->hsbPic->value(), 47);
    EXPECT_EQ(w->vsbPic->value(), 32);
    EXPECT_EQ(w->picMove->pos(), QPoint(-47, -32));

    // Lower than the horizontal bar: the vertical bar gets no height.
    set_inner_size(w, 700, 10);
    EXPECT_EQ(w->vsbPic->height(), 0);
    close_window<frmMoment>();
}
