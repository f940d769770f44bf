// The deflection window: its marker list, its fit and ratio, the curve
// against the cantilever's elastic line, and its opening and closing.
#include <gtest/gtest.h>

#include <QApplication>

#include <cmath>
#include <vector>

#include "model/ModelStore.h"
#include "app/frmMain.h"
#include "board/frmInp.h"
#include "support/store_builder.h"
#include "support/message_script.h"
#include "support/store_fixture.h"
#include "viewers/analysed_model.h"
#include "viewers/frmDeflection.h"
#include "viewers/test_deflection_support.h"

using viewers_test::AnalysedModel;
using viewers_test::close_window;

namespace {

frmMain* main_window() { return forms::load<frmMain>(); }

double marker_x(const ShapeObject& m) { return m.Left() + m.Width() / 2; }
double marker_y(const ShapeObject& m) { return m.Top() + m.Height() / 2; }

// Cantilever of length L along X, fixed at node 1, tip load P (Y).
void cantilever(AnalysedModel& m, double L, double P) {
    const int a = m.node(0, 0), b = m.node(L, 0);
    m.member(a, b, kBeam);
    m.support(a, 1, 1, 1);
    m.joint_load(b, 0, P, 0);
}

void discontinuity(int node, int rx, int ry, int rr) { StoreBuilder(Store).discontinuity(node, rx, ry, rr); }

}  // namespace

TEST(DeflectionDisplayList, EntriesFollowTheReleasesAtEachNode) {
    struct Entry {
        int node, slot, discontinuity;
    };
    struct Case {
        const char* what;
        int nodes;
        std::vector<std::pair<int, int>> members;
        std::vector<std::array<int, 4>> releases;  // node, X, Y, rotation
        std::vector<Entry> expected;
    };
    const Case cases[] = {
        {"no discontinuity", 3, {{1, 2}, {2, 3}}, {}, {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}}},
        // d1 at node 2 holds members 1 and 4; d2 at node 3 releases X with
        // members 2, 3 and 4 ending there: slots 5 + 2 + 1..3.
        {"X release after a Y release",
         5,
         {{1, 2}, {3, 4}, {5, 3}, {2, 3}},
         {{2, 0, 1, 0}, {3, 1, 0, 0}},
         {{1, 1, 0}, {2, 6, 1}, {2, 7, 1}, {3, 8, 2}, {3, 9, 2}, {3, 10, 2}, {4, 4, 0}, {5, 5, 0}}},
        {"rotation only", 3, {{1, 2}, {2, 3}}, {{2, 0, 0, 1}}, {{1, 1, 0}, {2, 4, 1}, {3, 3, 0}}},
        {"no release flag", 2, {{1, 2}}, {{2, 0, 0, 0}}, {{1, 1, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SizeSmallStore(Store, 20, 6);
        Store.NodeCount = c.nodes;
        Store.ElementCount = 0;
        for (auto [a, b] : c.members) StoreBuilder(Store).member(a, b);
        Store.DiscontinuityCount = 0;
        for (const auto& r : c.releases) discontinuity(r[0], r[1], r[2], r[3]);
        BuildDisplayNodeList();
        ASSERT_EQ(Store.DisplayNodeCount, static_cast<int>(c.expected.size()));
        ASSERT_EQ(Store.DisplayNodes.size(), c.expected.size() + 1);
        for (size_t e = 0; e < c.expected.size(); ++e) {
            const DisplayNodeRecord& got = Store.DisplayNodes[e + 1];
            EXPECT_EQ(got.Node, c.expected[e].node) << e + 1;
            EXPECT_EQ(got.Slot, c.expected[e].slot) << e + 1;
            EXPECT_EQ(got.Discontinuity, c.expected[e].discontinuity) << e + 1;
        }
    }
}

TEST(DeflectionDisplayList, MembersAndSlotsAreNotBoundedByEight) {
    // Ten members meet at node 1, which releases Y.
    SizeSmallStore(Store, 20, 6);
    Store.NodeCount = 11;
    Store.ElementCount = 0;
    Store.DiscontinuityCount = 0;
    for (int k = 1; k <= 10; ++k) StoreBuilder(Store).member(1, k + 1);
    discontinuity(1, 0, 1, 0);
    BuildDisplayNodeList();
    ASSERT_EQ(Store.DiscontinuityElements[1].Count, 10);
    for (int v = 1; v <= 10; ++v) EXPECT_EQ(Store.DiscontinuityElements[1].Element[static_cast<size_t>(v)], v);
    ASSERT_EQ(Store.DisplayNodeCount, 10 + 10);
    for (int e = 1; e <= 10; ++e) EXPECT_EQ(Store.DisplayNodes[static_cast<size_t>(e)].Slot, 11 + e);

    // Node records end at MaxNodes + 2 MaxDiscontinuities = 12: of the three
    // member ends at node 10 (slots 11, 12, 13) the third is not listed.
    SizeSmallStore(Store, 10, 1);
    Store.NodeCount = 10;
    Store.ElementCount = 0;
    Store.DiscontinuityCount = 0;
    for (int k : {1, 2, 3}) StoreBuilder(Store).member(k, 10);
    discontinuity(10, 1, 0, 0);
    BuildDisplayNodeList();
    ASSERT_EQ(Store.DisplayNodeCount, 9 + 2);
    EXPECT_EQ(Store.DisplayNodes[10].Slot, 11);
    EXPECT_EQ(Store.DisplayNodes[11].Slot, 12);
}

TEST(DeflectionWindow, CaptionMenusAndPicture) {
    AnalysedModel m;
    frmDeflection* w = forms::load<frmDeflection>();
    EXPECT_EQ(w->windowTitle(), "Varkel  Output[처짐곡선]");
    EXPECT_EQ(w->mnuView->actions(), (QList<QAction*>{w->mnuZoom, w->mnuDeflRatio}));
    EXPECT_EQ(w->mnuDeflRatio->text(), "처짐비율 (&R)");
    EXPECT_EQ(w->mnuPrintPreView->text(), "미리보기(&P)");
    EXPECT_EQ(w->picMove->size(), QSize(533, 377));  // 7995 x 5655 twips
    EXPECT_EQ(w->scene->backgroundBrush().color(), QColor(Qt::white));
    // Without results nothing is drawn and the slot stays as it was.
    EXPECT_EQ(Store.OpenWindows(6), 0);
    EXPECT_EQ(w->linOriginal.loadedCount() + w->linDefl.loadedCount() + w->ShpDefl.loadedCount(), 0);
    close_window<frmDeflection>();
}

TEST(DeflectionWindow, CantileverCurveIsTheElasticLineAtTheRatio) {
    AnalysedModel m;
    const double L = 10, P = -1, EI = 1e3;
    cantilever(m, L, P);
    ASSERT_TRUE(m.analyse());
    viewers_test::classify_supports();
    viewers_test::SolverSeam calls;
    frmDeflection* w = forms::load<frmDeflection>();
    EXPECT_EQ(viewers_test::diagram_calls(), 2);  // ratio pass and drawing pass
    EXPECT_EQ(Store.OpenWindows(6), 1);

    // Beam along X in 533 x 377 px: 0.65 x 533 / 10 px per unit, centred.
    EXPECT_NEAR(Store.DeformedViewScale, 34.645, 1e-9);
    EXPECT_NEAR(Store.DeformedViewOriginX, 93.275, 1e-9);
    EXPECT_NEAR(Store.DeformedViewOriginY, 188.5, 1e-9);
    // Tip deflection P L^3 / 3 EI is the largest; R = 400 for a wide structure.
    const double tip = std::fabs(P) * L * L * L / (3 * EI);
    EXPECT_NEAR(Store.DeflectionRatio, 400 / (11 * tip), 1e-6 * Store.DeflectionRatio);

    // v(x) = P x^2 (3L - x) / 6 EI, drawn DeflectionRatio px per unit (y down).
    const double S = Store.DeformedViewScale, Ox = Store.DeformedViewOriginX, Oy = Store.DeformedViewOriginY;
    const double R = Store.DeflectionRatio;
    ASSERT_EQ(w->linDefl.loadedCount(), 20);
    for (int j = 1; j <= 20; ++j) {
        const LineObject& seg = w->linDefl[j];
        EXPECT_TRUE(seg.Visible());
        for (int end = 0; end < 2; ++end) {
            const double x = L * (j - 1 + end) / 20;
            const double v = P * x * x * (3 * L - x) / (6 * EI);
            EXPECT_NEAR(end ? seg.X2() : seg.X1(), Ox + S * x, 1e-3) << j;
            EXPECT_NEAR(end ? seg.Y2() : seg.Y1(), Oy - R * v, 1e-3) << j;
        }
        EXPECT_EQ(seg.BorderWidth(), Store.Current.DeformedShapeLineWidth);
        EXPECT_EQ(seg.BorderColor(), Store.Current.DeformedShapeColor);
    }

    // Markers 4 x DeformedShapeLineWidth across; the tip's 400/11 px below
    // the tip; the fixed end's hidden with the board's dot.
    ASSERT_EQ(w->ShpDefl.loadedCount(), 2);
    const ShapeObject& tipMarker = w->ShpDefl[2];
    EXPECT_EQ(tipMarker.Width(), 4 * Store.Current.DeformedShapeLineWidth);
    EXPECT_NEAR(marker_x(tipMarker), Ox + S * L, 1e-3);
    EXPECT_NEAR(marker_y(tipMarker) - Oy, 400.0 / 11, 1e-3);
    EXPECT_TRUE(tipMarker.Visible());
    EXPECT_FALSE(w->ShpDefl[1].Visible());
    EXPECT_EQ(tipMarker.FillColor(), Store.Current.DeformedShapeColor);

    // The fixed support, undisplaced and displaced, at node 1.
    EXPECT_TRUE(w->linSupp[1].Visible());
    EXPECT_EQ(w->linSupp[1].BorderColor(), Store.Current.SupportColor);
    EXPECT_EQ(w->linSupp1[1].BorderColor(), Store.Current.DeformedShapeColor);
    EXPECT_EQ(w->linSupp1[1].DrawMode(), vbMaskPen);
    EXPECT_EQ(w->linOriginal[1].DrawMode(), vbMaskPen);
    EXPECT_EQ(w->linDefl[1].DrawMode(), vbCopyPen);
    EXPECT_NEAR(w->linSupp1[1].X1(), w->linSupp[1].X1(), 1e-4);
    close_window<frmDeflection>();
}

TEST(DeflectionWindow, FitAndRatioRules) {
    struct Case {
        const char* what;
        std::vector<std::pair<double, double>> nodes;
        double load;
        double scale;   // 0: not checked
        double R;       // the largest displacement drawn R / 11 px; 0: ratio 0
    } cases[] = {
        // X extent 0: fitted by height, 0.65 x 377 / 4.
        {"column", {{0, 0}, {0, 4}}, 1, 0.65 * 377 / 4, 300},
        {"equal extents", {{0, 0}, {0, 4}, {4, 4}}, 1, 0.65 * 377 / 4, 300},
        {"no displacement reaching 1e-5", {{0, 0}, {10, 0}}, 1e-9, 34.645, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AnalysedModel m;
        for (auto [x, y] : c.nodes) m.node(x, y);
        for (int k = 1; k < Store.NodeCount; ++k) m.member(k, k + 1, kFrame);
        m.support(1, 1, 1, 1);
        m.joint_load(Store.NodeCount, c.load, -c.load, 0);
        ASSERT_TRUE(m.analyse());
        viewers_test::classify_supports();
        frmDeflection* w = forms::load<frmDeflection>();
        EXPECT_NEAR(Store.DeformedViewScale, c.scale, 1e-9);
        if (c.R == 0) {
            EXPECT_EQ(Store.DeflectionRatio, 0);
            // Curve on the members, markers and displaced symbols on their nodes.
            for (int j = 1; j <= 20; ++j) EXPECT_FLOAT_EQ(w->linDefl[j].Y1(), Store.DeformedViewOriginY) << j;
            EXPECT_NEAR(marker_x(w->ShpDefl[2]), w->linOriginal[1].X2(), 1e-4);
            EXPECT_NEAR(marker_y(w->ShpDefl[2]), w->linOriginal[1].Y2(), 1e-4);
            for (int j = 1; j <= 4; ++j) {
                EXPECT_EQ(w->linSupp1[j].X1(), w->linSupp[j].X1()) << j;
                EXPECT_EQ(w->linSupp1[j].Y2(), w->linSupp[j].Y2()) << j;
            }
        } else {
            EXPECT_NEAR(Store.DeflectionRatio * std::sqrt(Store.DiagramMax), c.R / 11, 1e-9);
        }
        close_window<frmDeflection>();
    }

    // A box whose height / width equals the picture's (in single precision)
    // is fitted by its height.
    AnalysedModel m;
    const double ratio = static_cast<double>(static_cast<float>(377.0 / 533.0));
    m.node(0, 0);
    m.node(1, ratio);
    frmDeflection* w = forms::load<frmDeflection>();
    w->FitDeformedView();
    EXPECT_DOUBLE_EQ(Store.DeformedViewScale, 0.65 * 377 / ratio);
    close_window<frmDeflection>();
}

TEST(DeflectionWindow, OpenedAndClosedThroughTheOutputMenu) {
    frmMain* main = main_window();
    MessageScript script;
    AnalysedModel m;
    cantilever(m, 4, -1);
    ASSERT_TRUE(m.analyse());
    main->mnuOutDeflection_Click();
    frmDeflection* w = forms::find<frmDeflection>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(main->mnuOutDeflection->text(), "* 처짐곡선 (&D)");
    EXPECT_EQ(Store.OpenWindows(6), 1);
    w->Form_Activate();
    EXPECT_EQ(Store.ActiveWindowName, "Deflection");
    EXPECT_EQ(Store.DisplayNodeCount, 2);

    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(forms::isLoaded<frmDeflection>());
    EXPECT_EQ(main->mnuOutDeflection->text(), "처짐곡선 (&D)");
    EXPECT_EQ(Store.OpenWindows(6), 0);
    EXPECT_EQ(Store.ActiveWindowName, "");
    EXPECT_EQ(Store.DisplayNodes.size(), 1u);
    EXPECT_EQ(Store.DiscontinuityElements.size(), 1u);

    // Without results the lists stay as they are.
    Store.AnalysisDone = 0;
    BuildDisplayNodeList();
    forms::load<frmDeflection>();
    close_window<frmDeflection>();
    EXPECT_EQ(Store.DisplayNodes.size(), 3u);
    script.expect({});
}

TEST(DeflectionWindow, MarkersFollowTheBoardsDots) {
    main_window();
    MessageScript script;
    AnalysedModel m;
    const int a = m.node(0, 0), b = m.node(2, 0), c = m.node(4, 0);
    m.uniform_load(m.member(a, b, kBeam), 1);
    m.member(b, c, kBeam);
    m.support(a, 1, 1, 0);
    m.support(b, 0, 1, 0);
    m.support(c, 0, 1, 0);
    discontinuity(b, 0, 0, 1);
    ASSERT_TRUE(m.analyse());
    viewers_test::classify_supports();

    // The board hides the dots of node 2 (a discontinuity) and node 3.
    frmInp* board = InputBoard();
    for (int n = 1; n <= 3; ++n) {
        if (!board->shpNode.isLoaded(n)) board->shpNode.Load(n);
        board->shpNode[n].setVisible(n == 1);
    }
    frmDeflection* w = forms::load<frmDeflection>();
    ASSERT_EQ(Store.DisplayNodeCount, 3);
    EXPECT_TRUE(w->ShpDefl[1].Visible());
    EXPECT_TRUE(w->ShpDefl[2].Visible());   // the hinge's marker shows
    EXPECT_FALSE(w->ShpDefl[3].Visible());  // a plain node follows the board
    close_window<frmDeflection>();
    forms::forget(board);
    delete board;
    script.expect({});
}
