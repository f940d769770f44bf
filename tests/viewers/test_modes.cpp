// The mode list and the mode-shape window: the listed modes and their
// values, real buckling and vibration runs, the drawn mode against its
// nodal values, and the modal nesting of the two.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "model/ModelStore.h"
#include "app/frmMain.h"
#include "printing/frmPreViewOut.h"
#include "printing/frmSetPrintOut.h"
#include "support/message_script.h"
#include "viewers/analysed_model.h"
#include "viewers/frmBuckl.h"
#include "viewers/frmDBuckl.h"
#include "viewers/test_deflection_support.h"
#include "support/usable_printer.h"

using viewers_test::AnalysedModel;
using viewers_test::close_window;
using viewers_test::when_shown;

namespace {

// Cut to six decimals like the divisor named in the vibration case below, so that an eigenvalue of
// 4 kPi^2 comes out as exactly 1 Hz.
constexpr double kPi = 3.141592;

frmMain* main_window() { return forms::load<frmMain>(); }

// Pinned column (0, 0)-(0, L) in n frame members, EI 1, top load -1.
void pinned_column(AnalysedModel& m, int n, double L) {
    Store.Materials[1] = MaterialRecord{1e6, 1, 1, 0};
    // The members below rely on nodes being numbered from 1 in the order they are added. With n =
    // 2 and L = 1, nodes 1, 2 and 3 stand at Y 0, 0.5 and 1.
    for (int k = 0; k <= n; ++k) m.node(0, L * k / n);
    for (int k = 1; k <= n; ++k) m.member(k, k + 1, kFrame);
    m.support(1, 1, 1, 0);
    // The top is held sideways and stays free to move down. Were its Y held as well, the load
    // would go straight into the support and leave the members no axial force to buckle under.
    m.support(n + 1, 1, 0, 0);
    m.joint_load(n + 1, 0, -1, 0);
}

// Simply supported beam of length 1 in four members, EI and mass per length 1.
void vibrating_beam(AnalysedModel& m) {
    Store.Materials[1] = MaterialRecord{1e4, 1, 1, 1};
    for (int k = 0; k <= 4; ++k) m.node(0.25 * k, 0);
    for (int k = 1; k <= 4; ++k) m.member(k, k + 1, kBeam);
    m.support(1, 1, 1, 0);
    m.support(5, 0, 1, 0);
}

// Puts the state of a finished run into the store without solving. Both arrays are 1-based:
// ModeOrder[mode] holds the number of an eigenvalue, or -1 where the mode has none. With order {3,
// 1, 2} and values {20, 30, 10}, mode 1 reads EigenValues[3] = 10. The order's length also sets
// FreeDofCount; values may be shorter, and the eigenvalues past its end are then left as they
// were.
void set_modes(int type, std::vector<int> order, std::vector<double> values) {
    Store.AnalysisType = type;
    Store.AnalysisDone = 1;
    Store.FreeDofCount = static_cast<int>(order.size());
    for (size_t k = 0; k < order.size(); ++k) Store.ModeOrder[static_cast<int>(k) + 1] = order[k];
    for (size_t k = 0; k < values.size(); ++k) Store.EigenValues[static_cast<int>(k) + 1] = values[k];
}

// Closes the page setup the print command is about to show modally.
std::unique_ptr<QTimer> dismiss_page_setup() {
    // The caller has to keep the returned timer alive until the dialog is up. If it were destroyed
    // earlier, nothing would close the dialog and the modal call would not return.
    return when_shown<frmSetPrintOut>([](frmSetPrintOut* d) { d->reject(); });
}

}  // namespace

// The results are written by hand, so counting, ordering and number format are checked apart from
// the solver. The count is that of the positive entries in the order: {3, 1, 2, -1, -1} lists 3
// modes although FreeDofCount is 5.
TEST(ModeList, ListsTheShowableModesAndTheirValues) {
    frmMain* main = main_window();
    MessageScript script;
    AnalysedModel m;
    struct Case {
        const char* what;
        int type;
        std::vector<int> order;
        std::vector<double> values;
        const char* count;
        const char* first;
    } cases[] = {
        // Mode 1 is eigenvalue 3, the smallest positive one.
        {"order 3 1 2", AnalysisBuckling, {3, 1, 2, -1, -1}, {20, 30, 10, 0, 0}, "3", "1.00E+01"},
        {"buckling load", AnalysisBuckling, {1, -1}, {12.5, 0}, "1", "1.25E+01"},
        // f = sqrt(lambda) / (2 x 3.141592) = 1 Hz
        {"vibration", AnalysisVibration, {1}, {4 * kPi * kPi}, "1", "1.00E+00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The results must be in the store before the load, because the window fills its fields
        // while it loads.
        set_modes(c.type, c.order, c.values);
        frmBuckl* list = forms::load<frmBuckl>();
        EXPECT_EQ(list->lblNBuckl->text(), c.count);
        EXPECT_EQ(list->txtIBuckl->text(), "1");
        EXPECT_EQ(list->txtLBuckl->text(), c.first);
        EXPECT_EQ(list->vsbIBuckl->minimum(), 1);
        EXPECT_EQ(list->vsbIBuckl->maximum(), QString(c.count).toInt());
        EXPECT_TRUE(list->cmdView->isEnabled());
        EXPECT_FALSE(list->txtIBuckl->isEnabled());
        EXPECT_EQ(list->txtLBuckl->alignment() & Qt::AlignRight, Qt::AlignRight);
        close_window<frmBuckl>();
    }
    script.expect({});

    // The bar's top is the highest mode; its up arrow raises the number.
    set_modes(AnalysisBuckling, {3, 1, 2, -1, -1}, {20, 30, 10, 0, 0});
    frmBuckl* list = forms::load<frmBuckl>();
    list->show();
    QApplication::processEvents();
    EXPECT_TRUE(list->vsbIBuckl->invertedAppearance());
    QScrollBar* bar = list->vsbIBuckl;
    // Three pixels from the top lies on the bar's upper arrow, which would lower the value if the
    // appearance were not inverted.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 3));
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(list->txtIBuckl->text(), "2");
    // Mode 2 is eigenvalue 1 in the order 3 1 2, hence 20; mode 3 is eigenvalue 2, hence 30.
    EXPECT_EQ(list->txtLBuckl->text(), "2.00E+01");
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 3));
    EXPECT_EQ(bar->value(), 3);
    EXPECT_EQ(list->txtLBuckl->text(), "3.00E+01");
    // One click more at the highest mode: the value has to stop at 3 and not wrap or run past the
    // eigenvalues.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 3));
    EXPECT_EQ(bar->value(), 3);
    // At the top of its range the thumb stands at the top of the bar.
    QStyleOptionSlider option;
    // initFrom copies just the general widget state. The slider fields have to be filled in by
    // hand, since QScrollBar keeps its own initStyleOption protected; with upsideDown left out,
    // the style would place the thumb for value 3 at the bottom.
    option.initFrom(bar);
    option.orientation = Qt::Vertical;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.upsideDown = bar->invertedAppearance();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    EXPECT_EQ(thumb.top(), groove.top());
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
    EXPECT_EQ(bar->value(), 2);
    // The Up key and the wheel turned up raise the mode like the up arrow.
    QTest::keyClick(bar, Qt::Key_Down);
    EXPECT_EQ(bar->value(), 1);
    QTest::keyClick(bar, Qt::Key_Up);
    EXPECT_EQ(bar->value(), 2);
    const QPointF middle(bar->width() / 2.0, bar->height() / 2.0);
    // Starting from 2, the three turns lead to 3, 2 and 1. A notch is 120 units of angle delta and
    // has to move the bar by one mode.
    for (int notches : {1, -1, -1}) {
        QWheelEvent wheel(middle, bar->mapToGlobal(middle), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        const int before = bar->value();
        QApplication::sendEvent(bar, &wheel);
        EXPECT_EQ(bar->value(), std::clamp(before + notches, 1, 3)) << notches;
    }
    EXPECT_EQ(list->txtIBuckl->text(), "1");
    close_window<frmBuckl>();
    (void)main;
}

TEST(ModeList, WithoutAModeItSaysSoAndCannotView) {
    frmMain* main = main_window();
    MessageScript script;
    AnalysedModel m;
    for (int type : {AnalysisBuckling, AnalysisVibration}) {
        SCOPED_TRACE(type);
        // Checked before the load, so that the message expected after it can only come from the
        // load.
        script.expect({});
        // Switched on again in each round, because the load switches it off; otherwise the second
        // round would pass on what the first one left behind.
        main->mnuOutBuckl->setEnabled(true);
        set_modes(type, {-1, -1, -1}, {0, 0, 0});
        frmBuckl* list = forms::load<frmBuckl>();
        script.expect({ShownMessage{type == AnalysisBuckling ? "출력 가능한 좌굴 모드가 없습니다."
                                                             : "출력 가능한 진동 모드가 없습니다.",
                                                   16, "Varkel"}});
        EXPECT_FALSE(main->mnuOutBuckl->isEnabled());
        EXPECT_EQ(list->lblNBuckl->text(), "");
        EXPECT_EQ(list->txtIBuckl->text(), "");
        EXPECT_EQ(list->txtLBuckl->text(), "");
        EXPECT_FALSE(list->cmdView->isEnabled());
        close_window<frmBuckl>();
    }
    // The main window is not closed by this test, so its menu entry is put back.
    main->mnuOutBuckl->setEnabled(true);

    // Two positive entries, but mode number 2 names no eigenvalue: View is
    // off there and hands nothing to the solver.
    script.expect({});
    // Two positive entries give a range of 1 to 2, wherever they stand in the order. Mode 1 is
    // eigenvalue 2 (7), mode 2 meets the -1, and the 1 in third place is out of the bar's reach.
    set_modes(AnalysisBuckling, {2, -1, 1}, {5, 7});
    Store.SelectedMode = 0;
    frmBuckl* list = forms::load<frmBuckl>();
    EXPECT_EQ(list->lblNBuckl->text(), "2");
    EXPECT_TRUE(list->cmdView->isEnabled());
    list->vsbIBuckl->setValue(2);
    EXPECT_FALSE(list->cmdView->isEnabled());
    // Calling the handler directly goes past the disabled button, so the handler itself has to
    // refuse. SelectedMode, set to 0 beforehand, shows whether it wrote anything.
    list->cmdView_Click();
    EXPECT_FALSE(forms::isLoaded<frmDBuckl>());
    EXPECT_EQ(Store.SelectedMode, 0);
    // The button follows the mode now shown, so going back to a mode with an eigenvalue enables it
    // again.
    list->vsbIBuckl->setValue(1);
    EXPECT_TRUE(list->cmdView->isEnabled());
    close_window<frmBuckl>();
    script.expect({});
}

TEST(ModeList, RealRunsListTheColumnsLoadsAndTheBeamsFrequency) {
    MessageScript script;
    {
        AnalysedModel m;
        pinned_column(m, 2, 1);
        ASSERT_TRUE(viewers_test::run_analysis(AnalysisBuckling));
        frmBuckl* list = forms::load<frmBuckl>();
        // Two cubic members: 9.94385 and 48 for EI = L = P = 1.
        int named = 0;
        // How many modes the solver names is not fixed here; the list has to agree with the count
        // of positive entries. At least two are needed, because the bar is moved to mode 2 below.
        for (int k = 1; k <= Store.FreeDofCount; ++k) named += Store.ModeOrder[k] > 0 ? 1 : 0;
        ASSERT_GE(named, 2);
        EXPECT_EQ(list->lblNBuckl->text(), QString::number(named));
        // The exact load is pi^2 = 9.87. Two members give a value slightly above it, so this text
        // depends on the division of the column as well as on the solver.
        EXPECT_EQ(list->txtLBuckl->text(), "9.94E+00");
        list->vsbIBuckl->setValue(2);
        EXPECT_EQ(list->txtLBuckl->text(), "4.80E+01");
        close_window<frmBuckl>();
    }
    {
        AnalysedModel m;
        vibrating_beam(m);
        ASSERT_TRUE(viewers_test::run_analysis(AnalysisVibration));
        frmBuckl* list = forms::load<frmBuckl>();
        // omega_1 = 9.87217 sqrt(EI / m L^4); f = omega / 2 pi = 1.571
        EXPECT_EQ(list->txtLBuckl->text(), "1.57E+00");
        close_window<frmBuckl>();
    }
    script.expect({});
}

TEST(ModeShapeWindow, ColumnModeIsDrawnFromItsNodalValues) {
    MessageScript script;
    AnalysedModel m;
    pinned_column(m, 2, 1);
    ASSERT_TRUE(viewers_test::run_analysis(AnalysisBuckling));
    // Set before the load, because the node circles checked further down take their size from this
    // width.
    Store.Current.DeformedStructureLineWidth = 2;
    // SelectedMode takes the number of the eigenvalue, not the mode's place in the list; the
    // list's View command hands over the same value.
    Store.SelectedMode = Store.ModeOrder[1];
    // In place before the load, since the diagram calls counted next are made while the window
    // loads.
    viewers_test::SolverSeam calls;
    frmDBuckl* w = forms::load<frmDBuckl>();
    EXPECT_EQ(viewers_test::diagram_calls(), 2 * 2);  // ratio and drawing pass per member
    EXPECT_EQ(w->windowTitle(), "Varkel 좌굴 형상");

    // X extent 0: fitted by height, 0.65 x 377 px for the unit height.
    EXPECT_NEAR(Store.DeformedViewScale, 245.05, 1e-9);
    // The column is centred in a picture of 533 x 377 px: X is 533 / 2 = 266.5, and Y is 377 / 2 +
    // 245.05 / 2 = 311.025, the foot lying half the drawn height below the middle.
    EXPECT_NEAR(Store.DeformedViewOriginX, 266.5, 1e-9);
    EXPECT_NEAR(Store.DeformedViewOriginY, 311.025, 1e-9);

    // The largest mode displacement is drawn 300 / 11 px from its base point.
    double largest = 0;
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 20; ++j) {
            const LineObject& seg = w->linDefl[(i - 1) * 20 + j];
            EXPECT_TRUE(seg.Visible());
            const double baseY = 311.025 - 245.05 * (0.5 * (i - 1) + 0.5 * (j - 1) / 20);
            largest = std::max(largest, std::hypot(seg.X1() - 266.5, seg.Y1() - baseY));
        }
    EXPECT_NEAR(largest, 300.0 / 11, 1e-3);
    // The first mode of a pinned column is the half sine: the middle node
    // moves most, the ends not at all.
    EXPECT_NEAR(std::fabs(Store.Nodes[2].Displacement[0]) * Store.DeflectionRatio, 300.0 / 11, 1e-3);
    EXPECT_NEAR(w->linDefl[1].X1(), 266.5, 1e-4);
    EXPECT_NEAR(w->linDefl[40].X2(), 266.5, 1e-4);

    // Each displaced support: its node moved by the ratio times the mode's values.
    for (int k = 1; k <= Store.SupportCount; ++k) {
        const NodeRecord& n = Store.Nodes[Store.Supports[k].Node];
        const int i = 8 * (k - 1) + 1;
        EXPECT_NEAR(w->linSupp1[i].X1(), w->linSupp[i].X1() + Store.DeflectionRatio * n.Displacement[0], 1e-3) << k;
        EXPECT_NEAR(w->linSupp1[i].Y1(), w->linSupp[i].Y1() - Store.DeflectionRatio * n.Displacement[1], 1e-3) << k;
        EXPECT_TRUE(w->linSupp1[i].Visible());
    }
    // Node circles 3 x 2 + 1 px, centred on the nodes.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(w->shpOrgNode[n].Width(), 7);
        EXPECT_TRUE(w->shpOrgNode[n].Visible());
        // Left is the circle's edge; half its width of 7 px leads to the centre.
        EXPECT_NEAR(w->shpOrgNode[n].Left() + 3.5, 266.5, 1e-4);
    }
    // The colours are swapped against the deflection window.
    EXPECT_EQ(w->linSupp[1].BorderColor(), Store.Current.DeformedStructureColor);
    EXPECT_EQ(w->linSupp1[1].BorderColor(), Store.Current.SupportColor);
    EXPECT_EQ(w->linDefl[1].BorderColor(), Store.Current.DeformedShapeColor);
    close_window<frmDBuckl>();
    script.expect({});
}

TEST(ModeShapeWindow, SpringsNodeCirclesAndRatioRules) {
    AnalysedModel m;
    vibrating_beam(m);
    Store.Supports[1].Fix[2] = 1;  // fixed at node 1: the board hides its dot
    Store.SpringCount = 1;
    Store.Springs[1] = SpringRecord{{5, 5, 5, 0, 0, 0}, 3};
    Store.SpringSideX[1] = 1;
    Store.SpringSideY[1] = 1;
    Store.SpringSideR[1] = 3;
    ASSERT_TRUE(viewers_test::run_analysis(AnalysisVibration));
    Store.SelectedMode = Store.ModeOrder[1];
    frmDBuckl* w = forms::load<frmDBuckl>();
    EXPECT_EQ(w->windowTitle(), "Varkel 진동 모드 ");
    EXPECT_FALSE(w->shpOrgNode[1].Visible());
    EXPECT_TRUE(w->shpOrgNode[2].Visible());
    const int32_t structure = Store.Current.DeformedStructureColor, support = Store.Current.SupportColor;
    for (int j = 1; j <= 27; ++j) {
        EXPECT_EQ(w->linSpring[j].BorderColor(), j <= 11 ? support : structure) << j;
        EXPECT_EQ(w->linSpring1[j].BorderColor(), support) << j;
        EXPECT_TRUE(w->linSpring1[j].Visible()) << j;
    }
    EXPECT_EQ(w->shpSpring[3].BorderColor(), structure);
    // The node circles size the spring circles: 3B + 1 + 4i.
    const double B = Store.Current.DeformedStructureLineWidth;
    // With i = 1 for the first circle, the last term is 4.
    EXPECT_EQ(w->shpSpring[1].Width(), 3 * B + 1 + 4);
    close_window<frmDBuckl>();

    // A mode below 1e-10 everywhere: ratio 0, the shape on the members.
    {
        // Overwrites the solver's diagram at all 21 stations. The size, about 1.4e-11, is under
        // the limit; dividing by it would give a ratio near 2.6e12 and blow rounding noise up into
        // a shape.
        viewers_test::SolverSeam tiny([](ModelStore& s) {
            for (int a = 1; a <= 21; ++a) s.DiagramValues(1, a) = s.DiagramValues(2, a) = 1e-11;
        });
        w = forms::load<frmDBuckl>();
        EXPECT_EQ(Store.DeflectionRatio, 0);
        // The members are horizontal, so with a ratio of 0 a segment in the middle of a member has
        // the same Y as the member's own line. For i = 3 this is segment 45.
        for (int i = 1; i <= 4; ++i) EXPECT_NEAR(w->linDefl[(i - 1) * 20 + 5].Y1(), w->linOriginal[i].Y1(), 1e-4);
        close_window<frmDBuckl>();
    }
    // Values that are not finite leave the member out of ratio and drawing.
    {
        viewers_test::SolverSeam broken([](ModelStore& s) {
            for (int a = 1; a <= 21; ++a) {
                s.DiagramValues(1, a) = 0;
                // DiagramElement names the member being asked for, so member 2 alone returns NAN
                // and the others a constant 0.1.
                s.DiagramValues(2, a) = s.DiagramElement == 2 ? NAN : 0.1;
            }
        });
        w = forms::load<frmDBuckl>();
        // The largest finite value, 0.1, sets the ratio: 400 / 1.1 = 363.6. A NAN let into the
        // search for the maximum could spoil the scale of the other members too.
        EXPECT_NEAR(Store.DeflectionRatio, 400 / (11 * 0.1), 1e-9);
        for (int j = 1; j <= 20; ++j) {
            EXPECT_FALSE(w->linDefl[20 + j].Visible()) << j;
            EXPECT_TRUE(w->linDefl[j].Visible()) << j;
        }
        close_window<frmDBuckl>();
    }
    // Results of another run: an empty window.
    Store.AnalysisType = AnalysisLinear;
    w = forms::load<frmDBuckl>();
    EXPECT_EQ(w->linOriginal.loadedCount() + w->linDefl.loadedCount() + w->shpOrgNode.loadedCount(), 0);
    EXPECT_EQ(w->windowTitle(), "Varkel 좌굴 형상");
    close_window<frmDBuckl>();
}

TEST(ModeShapeWindow, NamesAndPrintStatusFollowTheRun) {
    const UsablePrinter printer;
    frmMain* main = main_window();
    MessageScript script;
    AnalysedModel m;
    struct Case {
        int type;
        const char* name;
        const char* status;
    } cases[] = {{AnalysisBuckling, "DBuckl", " 좌굴형상도 인쇄"}, {AnalysisVibration, "Dynamic", " 진동모드 인쇄"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // No analysis is run here; the window's name and the print status follow from the type
        // alone.
        Store.AnalysisType = c.type;
        frmDBuckl* w = forms::load<frmDBuckl>();
        EXPECT_EQ(w->mnuPrintPreView->text(), "미리보기(&V)");
        w->Form_Activate();
        EXPECT_EQ(Store.ActiveWindowName, c.name);
        // A foreign name, so that the check after printing shows the print command setting the
        // name itself.
        Store.ActiveWindowName = "Input";
        // Armed before the print command, which blocks in the page setup until this timer rejects
        // it, and held in a variable for that whole time.
        auto timer = dismiss_page_setup();
        w->mnuPrintStart_Click();
        EXPECT_EQ(Store.ActiveWindowName, c.name);
        EXPECT_EQ(main->StatusPanel(1), c.status);
        // The full width of the picture, whose half, 266.5, is the X on which the column's mode is
        // centred.
        EXPECT_EQ(Store.PrintRegionWidth, 533);
        close_window<frmDBuckl>();
        EXPECT_EQ(Store.ActiveWindowName, "");
    }
    // Another run leaves the name as it stands.
    Store.AnalysisType = AnalysisInfluence;
    Store.ActiveWindowName = "Input";
    forms::load<frmDBuckl>()->Form_Activate();
    EXPECT_EQ(Store.ActiveWindowName, "Input");
    close_window<frmDBuckl>();
}

// Two modal loops are nested here: exec blocks on the list, and cmdView_Click, called from the
// list's timer, blocks on the shape. What the callbacks see is stored in flags and checked once
// both loops have ended.
TEST(ModeShapeWindow, OpensOverTheVisibleListWhichIsModalAgainAfterwards) {
    MessageScript script;
    AnalysedModel m;
    pinned_column(m, 2, 1);
    ASSERT_TRUE(viewers_test::run_analysis(AnalysisBuckling));

    bool listVisibleUnderShape = false, shapeModal = false, listStillOpen = false;
    bool shapeOnTop = false, listModalAgain = false, openAfterMinimise = false;
    int modeAfter = 0, selected = 0;
    // Both timers are declared out here because they are armed inside callbacks and must outlive
    // them.
    std::unique_ptr<QTimer> shapeTimer;
    QTimer later;
    later.setSingleShot(true);
    auto listTimer = when_shown<frmBuckl>([&](frmBuckl* list) {
        list->vsbIBuckl->setValue(2);
        // Armed before cmdView_Click, which does not return until the shape window has closed.
        shapeTimer = when_shown<frmDBuckl>([&](frmDBuckl* shape) {
            listVisibleUnderShape = forms::find<frmBuckl>() && forms::find<frmBuckl>()->isVisible();
            shapeModal = shape->isModal();
            shapeOnTop = QApplication::activeModalWidget() == shape;
            selected = Store.SelectedMode;
            // Minimising hides the window on screen; it stays open and modal.
            shape->showMinimized();
            // Runs 20 ms later, when the event loop has dealt with the minimising. Had that ended
            // the modal loop, the shape would be unloaded, so isLoaded is asked first and the
            // pointer is left alone if it says no.
            QObject::connect(&later, &QTimer::timeout, [&openAfterMinimise, shape] {
                openAfterMinimise = forms::isLoaded<frmDBuckl>();
                if (!openAfterMinimise) return;
                shape->showNormal();
                shape->close();
            });
            later.start(20);
        });
        list->cmdView_Click();
        // Reached after the shape has closed: the list has to be open, visible and the active
        // modal window again, with its bar still on mode 2.
        listStillOpen = forms::isLoaded<frmBuckl>() && list->isVisible();
        listModalAgain = QApplication::activeModalWidget() == list;
        modeAfter = list->vsbIBuckl->value();
        // Ends the exec below; without it the test would hang there.
        list->cmdClose_Click();
    });
    const int result = forms::load<frmBuckl>()->exec();
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(listVisibleUnderShape);
    EXPECT_TRUE(shapeModal);
    EXPECT_TRUE(shapeOnTop);
    // View hands over the eigenvalue number of the mode set on the bar, here the second.
    EXPECT_EQ(selected, Store.ModeOrder[2]);
    EXPECT_TRUE(listStillOpen);
    EXPECT_TRUE(listModalAgain);
    EXPECT_TRUE(openAfterMinimise);
    EXPECT_EQ(modeAfter, 2);
    EXPECT_FALSE(forms::isLoaded<frmDBuckl>());
    // The shape window clears its name when it closes, and the list does not put one in its place.
    EXPECT_EQ(Store.ActiveWindowName, "");
    script.expect({});
}
