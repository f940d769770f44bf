// Repeated natural frequencies through the program's run: the pin-ended
// double cross (tests/fixtures/double-cross-vibration.vkl; eight arms of
// 5 m, four frame members an arm, square section 0.125 m, E = 200 GPa,
// mass 125 kg/m; published 11.336, 17.709 x7, 45.345, 57.390 x7 Hz). The
// mode list counts every one of its 83 modes and the mode-shape window
// draws both shapes of a repeated pair. Pictures of the pair go to
// <test binary folder>/screenshots/double-cross-mode-<k>.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/frmMain.h"
#include "model/ModelStore.h"
#include "model/model_file.h"
#include "support/message_script.h"
#include "viewers/analysed_model.h"
#include "viewers/frmBuckl.h"
#include "viewers/frmDBuckl.h"
#include "viewers/test_deflection_support.h"

using viewers_test::AnalysedModel;
using viewers_test::grab_to_png;
using viewers_test::when_shown;

namespace {

constexpr int kMembers = 32, kDivisions = 20;
const double kPublishedHz[16] = {11.336, 17.709, 17.709, 17.709, 17.709, 17.709, 17.709, 17.709,
                                 45.345, 57.390, 57.390, 57.390, 57.390, 57.390, 57.390, 57.390};

struct Drawing {
    bool opened = false;
    int selected = 0;
    double ratio = 0, largest = 0;  // largest: furthest drawn point from its member, px
    std::vector<double> points;     // start points of every drawn segment
    bool allVisible = true;
};

// Shows mode k from the list and records what the mode-shape window draws.
Drawing view_mode(frmBuckl* list, int k) {
    Drawing d;
    list->vsbIBuckl->setValue(k);
    if (!list->cmdView->isEnabled()) return d;
    auto timer = when_shown<frmDBuckl>([&](frmDBuckl* shape) {
        QApplication::processEvents();
        d.opened = true;
        d.selected = Store.SelectedMode;
        d.ratio = Store.DeflectionRatio;
        for (int i = 1; i <= kMembers; ++i) {
            const LineObject& member = shape->linOriginal[i];
            for (int j = 1; j <= kDivisions; ++j) {
                const LineObject& seg = shape->linDefl[(i - 1) * kDivisions + j];
                d.allVisible = d.allVisible && seg.Visible();
                const double t = (j - 1.0) / kDivisions;
                const double bx = member.X1() + t * (member.X2() - member.X1());
                const double by = member.Y1() + t * (member.Y2() - member.Y1());
                d.largest = std::max(d.largest, std::hypot(seg.X1() - bx, seg.Y1() - by));
                d.points.push_back(seg.X1());
                d.points.push_back(seg.Y1());
            }
        }
        grab_to_png(shape, QString("double-cross-mode-%1").arg(k));
        shape->close();
    });
    list->cmdView_Click();
    return d;
}

}  // namespace

TEST(RepeatedModeWindows, DoubleCrossListsEveryModeAndDrawsBothShapesOfAPair) {
    forms::load<frmMain>();
    MessageScript script;
    AnalysedModel model;
    Store.Cfg.MaxNodes = 40;
    Store.Cfg.MaxElements = 40;
    Store.Cfg.MaxSupports = 10;
    SizeModelStore(Store);
    ResetModelDefaults(Store);
    ASSERT_EQ(ReadModelFile(std::string(VARKEL_FIXTURES) + "/double-cross-vibration.vkl", Store),
              ModelReadStatus::Complete);
    ASSERT_TRUE(viewers_test::run_analysis(AnalysisVibration));
    // 33 nodes x 3 less the two pinned directions of the eight arm ends
    ASSERT_EQ(Store.FreeDofCount, 83);

    frmBuckl* list = forms::load<frmBuckl>();
    EXPECT_EQ(list->lblNBuckl->text(), "83");
    EXPECT_EQ(list->vsbIBuckl->maximum(), 83);
    std::vector<double> hz;  // as the list shows them, f = sqrt(lambda) / (2 x 3.141592)
    for (int k = 1; k <= 83; ++k) {
        list->vsbIBuckl->setValue(k);
        EXPECT_TRUE(list->cmdView->isEnabled()) << "mode " << k;
        hz.push_back(list->txtLBuckl->text().toDouble());
        if (k > 1) {
            EXPECT_LE(hz[k - 2], hz[k - 1]) << "mode " << k;
        }
    }
    for (int k = 1; k <= 16; ++k)
        EXPECT_NEAR(hz[k - 1], kPublishedHz[k - 1], 0.01 * kPublishedHz[k - 1]) << "mode " << k;

    // The repeated pair to draw: a bitwise-equal one if the run gave one,
    // else the closest two of the lowest sixteen.
    int pair = 2;
    double gap = 1e300;
    for (int k = 1; k < 16; ++k) {
        const double a = Store.EigenValues[Store.ModeOrder[k]], b = Store.EigenValues[Store.ModeOrder[k + 1]];
        if (std::fabs(b - a) / a < gap) {
            gap = std::fabs(b - a) / a;
            pair = k;
        }
    }
    RecordProperty("pair", pair);
    char gapText[32];
    std::snprintf(gapText, sizeof gapText, "%.3e", gap);
    RecordProperty("relative_gap", gapText);
    const Drawing first = view_mode(list, pair), second = view_mode(list, pair + 1);
    for (const Drawing* d : {&first, &second}) {
        const int k = d == &first ? pair : pair + 1;
        ASSERT_TRUE(d->opened) << "mode " << k;
        EXPECT_EQ(d->selected, Store.ModeOrder[k]) << "mode " << k;
        EXPECT_GT(d->ratio, 0) << "mode " << k;
        EXPECT_TRUE(d->allVisible) << "mode " << k;
        // the largest mode displacement is drawn 300 / 11 px from the member
        EXPECT_NEAR(d->largest, 300.0 / 11, 0.5) << "mode " << k;
    }
    EXPECT_NE(first.selected, second.selected);
    ASSERT_EQ(first.points.size(), second.points.size());
    double apart = 0;
    for (std::size_t p = 0; p < first.points.size(); ++p)
        apart = std::max(apart, std::fabs(first.points[p] - second.points[p]));
    EXPECT_GT(apart, 5.0) << "the two shapes of the pair are drawn alike";
    list->cmdClose_Click();
    script.expect({});
}
