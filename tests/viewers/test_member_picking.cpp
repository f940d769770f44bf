// Member picking in the force windows after real runs: the click point in
// model units, the search with its tolerances, selection, the blink and
// the shear window's bare-surface click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <deque>
#include <utility>

#include "model/ModelStore.h"
#include "support/message_script.h"
#include "viewers/analysed_model.h"
#include "model/solver_binding.h"
#include "viewers/frmForce.h"

using viewers_test::AnalysedModel;
using viewers_test::close_window;

namespace {

// The blink's numbers, queued by the test; drawing from an empty queue
// fails the test.
class QueuedNumbers {
public:
    QueuedNumbers() {
        SetBlinkRandomSource([this] {
            EXPECT_FALSE(numbers_.empty()) << "blink drew more numbers than queued";
            if (numbers_.empty()) return 0.0;
            const double r = numbers_.front();
            numbers_.pop_front();
            return r;
        });
    }
    ~QueuedNumbers() {
        SetBlinkRandomSource(nullptr);
        EXPECT_TRUE(numbers_.empty()) << "queued numbers left unused";
    }
    void queue(std::initializer_list<double> r) { numbers_.insert(numbers_.end(), r); }

private:
    std::deque<double> numbers_;
};

// A press and the click that follows, at model point (X, Y), through the
// window's handlers with its view transform.
void click_at(ForceWindow* w, double X, double Y) {
    const double S = Store.*w->Design().viewScale;
    const double Ox = Store.*w->Design().viewOriginX, Oy = Store.*w->Design().viewOriginY;
    w->picMove_MouseDown(1, 0, static_cast<float>(Ox + S * X), static_cast<float>(Oy - S * Y));
    w->picMove_Click();
}

// Column (0,0)-(0,10) clamped at its foot, 1 sideways at its top.
void column(AnalysedModel& m) {
    const int a = m.node(0, 0), b = m.node(0, 10);
    m.member(a, b, kFrame);
    m.support(a, 1, 1, 1);
    m.joint_load(b, 1, 0, 0);
}

// Beams at Y 0 and 0.4 over X 0..10, joined by posts at both ends and
// clamped at the lower corners.
void two_levels(AnalysedModel& m) {
    const int a = m.node(0, 0), b = m.node(10, 0), c = m.node(0, 0.4), d = m.node(10, 0.4);
    m.member(a, b, kFrame);
    m.member(c, d, kFrame);
    m.member(a, c, kFrame);
    m.member(b, d, kFrame);
    m.support(a, 1, 1, 1);
    m.support(b, 1, 1, 1);
    m.joint_load(c, 1, -2, 0);
}

// Beam (0,0)-(10,0) on a pin and a roller, 1 down at its middle.
void level_beam(AnalysedModel& m) {
    const int a = m.node(0, 0), c = m.node(5, 0), b = m.node(10, 0);
    m.member(a, c, kFrame);
    m.member(c, b, kFrame);
    m.support(a, 1, 1, 0);
    m.support(b, 0, 1, 0);
    m.joint_load(c, 0, -1, 0);
}

// Cantilever (0,0)-(4,3) clamped at its foot, 1 sideways at its top.
void inclined_bar(AnalysedModel& m) {
    const int a = m.node(0, 0), b = m.node(4, 3);
    m.member(a, b, kFrame);
    m.support(a, 1, 1, 1);
    m.joint_load(b, 1, 0, 0);
}

// A member of zero length at (5, 0.1), added after the run as member 3.
void point_member(AnalysedModel& m) {
    const int p = m.node(5, 0.1);
    m.member(p, p, kFrame);
}

}  // namespace

// A vertical member takes clicks within 0.5 of its X and between its ends
// when |PickDX| < PickDY / ElementDY: at (0.3, 1) 0.3 < 9/10; at (0.3, 9)
// 0.3 is not below 1/10; (0.6, 1) lies outside the band. Two horizontal
// members 0.4 apart both hold a click between them; the one whose node 2
// is seen at the smaller slope wins, and equal slopes go to the lower
// number. A right-button press stores no point. A member of zero length
// has no direction and is skipped, even under the click: seen as vertical
// it would be picked at once. An inclined member has no tolerance: only
// its bounding box (0..4 by 0..3) counts, so clicks within 0.3 of its
// ends but outside the box find nothing.
TEST(MemberPicking, SearchFollowsTheTolerancesAndSlopes) {
    struct Case {
        const char* name;
        void (*model)(AnalysedModel&);
        double x, y;
        int picked;
        void (*after_run)(AnalysedModel&) = nullptr;
    };
    const Case cases[] = {
        {"column, low click", column, 0.3, 1, 1},
        {"column, high click", column, 0.3, 9, 0},
        {"column, outside the band", column, 0.6, 1, 0},
        {"nearer the lower beam", two_levels, 5, 0.1, 1},
        {"nearer the upper beam", two_levels, 5, 0.3, 2},
        {"equal slopes", two_levels, 5, 0.2, 1},
        {"beam, click short of node 2's X", level_beam, 9.9, 0.1, 2},
        {"beam, click at node 2's X", level_beam, 10, 0.1, 0},
        {"zero-length member under the click", level_beam, 5, 0.1, 2, point_member},
        {"inclined, inside its box near node 2", inclined_bar, 3.9, 2.95, 1},
        {"inclined, past node 2 in X", inclined_bar, 4.2, 3.1, 0},  // 0.22 from node 2
        {"inclined, above its box", inclined_bar, 3.9, 3.1, 0},  // 0.14 from node 2
        {"inclined, before node 1", inclined_bar, -0.2, -0.1, 0},  // 0.22 from node 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageScript script;
        AnalysedModel m;
        c.model(m);
        ASSERT_TRUE(m.analyse());
        if (c.after_run) c.after_run(m);
        frmShear* w = forms::load<frmShear>();
        click_at(w, c.x, c.y);
        EXPECT_NEAR(Store.ClickX, c.x, 1e-5);
        EXPECT_NEAR(Store.ClickY, c.y, 1e-5);
        EXPECT_EQ(w->PickedElement, c.picked);
        EXPECT_EQ(w->lblMaxPo->text().isEmpty(), c.picked == 0);
        close_window<frmShear>();
        script.expect({});
    }
}

// Real mouse events on the picture: a left click at the column picks it,
// a right click stores no point and picks nothing. A click is a left press
// and a left release both on the picture: any other pair picks nothing,
// although the stored point lies on the column.
TEST(MemberPicking, OnlyTheLeftButtonPicks) {
    AnalysedModel m;
    column(m);
    ASSERT_TRUE(m.analyse());
    frmMoment* w = forms::load<frmMoment>();
    QWidget* picture = w->picMove->viewport();
    const QPoint at(static_cast<int>(Store.MomentViewOriginX), static_cast<int>(Store.MomentViewOriginY - 35));
    Store.ClickX = Store.ClickY = 99;
    QTest::mouseClick(picture, Qt::RightButton, {}, at);
    EXPECT_EQ(Store.ClickX, 99);
    EXPECT_EQ(w->PickedElement, 0);

    const QPoint outside(w->picMove->width() + 5, at.y());
    struct Pair {
        const char* name;
        Qt::MouseButton press, release;
        QPoint releasedAt;
    };
    const Pair pairs[] = {
        {"right press, left release", Qt::RightButton, Qt::LeftButton, at},
        {"middle press, left release", Qt::MiddleButton, Qt::LeftButton, at},
        {"left press, right release", Qt::LeftButton, Qt::RightButton, at},
        {"left release off the picture", Qt::LeftButton, Qt::LeftButton, outside},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        Store.ClickX = 0;
        Store.ClickY = 1;
        QTest::mousePress(picture, p.press, {}, at);
        QTest::mouseRelease(picture, p.release, {}, p.releasedAt);
        if (p.press != p.release) QTest::mouseRelease(picture, p.press, {}, at);
        EXPECT_EQ(w->PickedElement, 0);
    }

    QTest::mouseClick(picture, Qt::LeftButton, {}, at);
    const double S = Store.MomentViewScale;
    EXPECT_NEAR(Store.ClickX, (at.x() - Store.MomentViewOriginX) / S, 1e-6);
    EXPECT_NEAR(Store.ClickY, (Store.MomentViewOriginY - at.y()) / S, 1e-6);
    EXPECT_EQ(w->PickedElement, 1);
    close_window<frmMoment>();
}

// The blink: r1, r2, r3 drawn in order, colour RGB(255 r1, 0, 255 r3)
// rounded down; nothing is drawn while no member is picked. A miss keeps
// the blink and the pane of the member picked before.
TEST(MemberPicking, ThePickedMemberBlinksAndAMissKeepsIt) {
    QueuedNumbers numbers;
    AnalysedModel m;
    two_levels(m);
    ASSERT_TRUE(m.analyse());
    frmAxial* w = forms::load<frmAxial>();
    EXPECT_TRUE(w->Timer1->isActive());
    EXPECT_EQ(w->Timer1->interval(), 500);
    w->Timer1_Timer();  // nothing picked: draws nothing

    click_at(w, 5, 0.3);
    ASSERT_EQ(w->PickedElement, 2);
    const QString max = w->lblMaxPo->text(), min = w->lblMinPo->text();
    numbers.queue({0.5, 0.9, 0.999});
    w->Timer1_Timer();
    EXPECT_EQ(w->linOriginal[2].BorderColor(), 127 | (254 << 16));
    EXPECT_EQ(w->linOriginal[1].BorderColor(), Store.Current.DiagramStructureColor);

    click_at(w, 5, 3);  // near no member
    EXPECT_EQ(w->PickedElement, 2);
    EXPECT_EQ(w->lblMaxPo->text(), max);
    EXPECT_EQ(w->lblMinPo->text(), min);
    numbers.queue({0, 0.2, 0.5});
    w->Timer1_Timer();
    EXPECT_EQ(w->linOriginal[2].BorderColor(), 127 << 16);

    // Picking it again gives its colour back too; the next tick blinks it.
    click_at(w, 5, 0.3);
    EXPECT_EQ(w->PickedElement, 2);
    EXPECT_EQ(w->linOriginal[2].BorderColor(), Store.Current.DiagramStructureColor);
    numbers.queue({0.2, 0.4, 0});
    w->Timer1_Timer();
    EXPECT_EQ(w->linOriginal[2].BorderColor(), 51);  // red 255 * 0.2, no blue

    // Another pick gives member 2 its colour back.
    click_at(w, 5, 0.1);
    EXPECT_EQ(w->PickedElement, 1);
    EXPECT_EQ(w->linOriginal[2].BorderColor(), Store.Current.DiagramStructureColor);
    close_window<frmAxial>();
}

// The timer itself blinks the picked member: one tick after the pick
// draws the queued numbers. Unloading the window stops it before the
// window goes, so no tick reaches an unloaded window.
TEST(MemberPicking, TheTimerBlinksUntilTheWindowUnloads) {
    QueuedNumbers numbers;
    AnalysedModel m;
    two_levels(m);
    ASSERT_TRUE(m.analyse());
    frmMoment* w = forms::load<frmMoment>();
    click_at(w, 5, 0.3);
    ASSERT_EQ(w->PickedElement, 2);
    numbers.queue({0.2, 0.5, 0.6});
    QSignalSpy ticks(w->Timer1, &QTimer::timeout);
    ASSERT_TRUE(ticks.wait(2000));
    EXPECT_EQ(w->linOriginal[2].BorderColor(), 51 | (153 << 16));  // 255 * 0.2, 255 * 0.6

    const QPointer<QTimer> timer = w->Timer1;
    forms::unload<frmMoment>();
    ASSERT_FALSE(timer.isNull());
    EXPECT_FALSE(timer->isActive());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Five-bar truss A(0,0), B(4,0), C(8,0), D(4,3), pin at A, roller at C,
// 10 down at D: AD and DC in compression, AB and BC in tension, the post
// BD without force (B has no load and no other vertical bar). Picking
// gives the bar before its sign colour back in the axial window; in the
// shear window, which has no marks, the structure colour, also for the
// last bar at Divisions 1, whose 4p - 3 lies past the diagram lines.
TEST(MemberPicking, SelectionGivesTheBarBeforeItsOwnColorBack) {
    const int32_t compression = 255, tension = (250 << 8) | (250 << 16);
    AnalysedModel m;
    const int32_t structure = Store.Current.DiagramStructureColor;
    const int a = m.node(0, 0), b = m.node(4, 0), c = m.node(8, 0), d = m.node(4, 3);
    m.member(a, b, kTruss);
    m.member(b, c, kTruss);
    m.member(a, d, kTruss);
    m.member(d, c, kTruss);
    m.member(b, d, kTruss);
    m.support(a, 1, 1, 0);
    m.support(c, 0, 1, 0);
    m.joint_load(d, 0, -10, 0);
    Store.Divisions = 1;
    ASSERT_TRUE(m.analyse());
    {
        frmAxial* w = forms::load<frmAxial>();
        ASSERT_EQ(w->linOriginal[5].BorderColor(), structure);
        struct Step {
            double x, y;
            int picked;
            int restored;
            int32_t color;
        };
        const Step steps[] = {
            {2, 1.5, 3, 0, 0},                // AD
            {2, 0, 1, 3, compression},        // AB: AD red again
            {4, 1.5, 5, 1, tension},          // BD: AB cyan again
            {6, 0, 2, 5, structure},          // BC: BD without force
        };
        for (const Step& s : steps) {
            click_at(w, s.x, s.y);
            EXPECT_EQ(w->PickedElement, s.picked);
            if (s.restored) {
                EXPECT_EQ(w->linOriginal[s.restored].BorderColor(), s.color) << s.restored;
            }
        }
        close_window<frmAxial>();
    }
    {
        frmShear* w = forms::load<frmShear>();
        ASSERT_TRUE(w->linDefl.loadedExactly(15));
        click_at(w, 4, 1.5);
        ASSERT_EQ(w->PickedElement, 5);
        w->linOriginal[5].setBorderColor(0x123456);  // as a blink leaves it
        click_at(w, 2, 0);
        EXPECT_EQ(w->PickedElement, 1);
        EXPECT_EQ(w->linOriginal[5].BorderColor(), structure);
        close_window<frmShear>();
    }
}

// The shear window's bare surface: the search runs on ClickX, ClickY as
// another window left them, and the pane shows the member found while the
// picked member and the line colours stay. Real clicks on what covers the
// surface (the panel and all in it, the bars, the corner square, the
// picture) reach the window too when those widgets pass them on; they do
// nothing, and neither does a press begun on the panel and let go on the
// surface.
TEST(MemberPicking, TheShearWindowsSurfaceShowsAMemberWithoutPickingIt) {
    AnalysedModel m;
    two_levels(m);
    ASSERT_TRUE(m.analyse());
    frmShear* w = forms::load<frmShear>();
    w->show();
    // Larger than the picture, which then leaves a margin of bare surface.
    w->resize(w->width() + 200, w->height() + 200);
    QApplication::processEvents();
    const QPoint bare(1, 1);
    ASSERT_GT(w->picMove->x(), bare.x());
    ASSERT_GT(w->picMove->y(), bare.y());
    ASSERT_EQ(w->client->childAt(bare), nullptr);

    click_at(w, 5, 0.1);
    ASSERT_EQ(w->PickedElement, 1);
    Store.LoopI = 2;
    w->ShowMemberDiagram();
    const QString upper = w->lblMaxPo->text();
    Store.LoopI = 1;
    w->ShowMemberDiagram();
    const QString lower = w->lblMaxPo->text();
    ASSERT_NE(upper, lower);

    // As the board would leave them: on the upper beam.
    auto board_point = [] {
        Store.ClickX = 5;
        Store.ClickY = 0.35;
        Store.LoopI = 1;
    };
    const std::pair<const char*, QWidget*> covered[] = {
        {"picFix", w->picFix},       {"Frame1", w->Frame1},     {"Frame2", w->Frame2},
        {"Frame3", w->Frame3},       {"Label1", w->Label1},     {"lblMaxPo", w->lblMaxPo},
        {"lblPos", w->lblPos},       {"picIndi", w->picIndi->viewport()},
        {"pictemp", w->pictemp},     {"hsbPic", w->hsbPic},     {"vsbPic", w->vsbPic},
    };
    for (const auto& [name, widget] : covered) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(widget->isVisible());
        board_point();
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        EXPECT_EQ(Store.LoopI, 1);
        EXPECT_EQ(w->lblMaxPo->text(), lower);
    }
    // On the picture a middle press over the upper beam and a left
    // release make no click of either kind.
    board_point();
    const QPoint upperBeam(static_cast<int>(std::lround(Store.ShearViewOriginX + 5 * Store.ShearViewScale)),
                           static_cast<int>(std::lround(Store.ShearViewOriginY - 0.35 * Store.ShearViewScale)));
    QTest::mousePress(w->picMove->viewport(), Qt::MiddleButton, {}, upperBeam);
    QTest::mouseRelease(w->picMove->viewport(), Qt::LeftButton, {}, upperBeam);
    QTest::mouseRelease(w->picMove->viewport(), Qt::MiddleButton, {}, upperBeam);
    EXPECT_NEAR(Store.ClickY, 0.35, 0.5 / Store.ShearViewScale);
    EXPECT_EQ(w->PickedElement, 1);
    EXPECT_EQ(Store.LoopI, 1);
    EXPECT_EQ(w->lblMaxPo->text(), lower);

    board_point();
    QTest::mousePress(w->picFix, Qt::LeftButton, {}, w->picFix->rect().center());
    QTest::mouseRelease(w->client, Qt::LeftButton, {}, bare);
    EXPECT_EQ(Store.LoopI, 1);
    EXPECT_EQ(w->lblMaxPo->text(), lower);

    board_point();
    QTest::mouseClick(w->client, Qt::RightButton, {}, bare);
    EXPECT_EQ(Store.LoopI, 1);
    EXPECT_EQ(w->lblMaxPo->text(), lower);

    board_point();
    QTest::mouseClick(w->client, Qt::LeftButton, {}, bare);
    EXPECT_EQ(w->PickedElement, 1);
    EXPECT_EQ(Store.LoopI, 2);
    EXPECT_EQ(w->lblMaxPo->text(), upper);
    EXPECT_EQ(w->linOriginal[2].BorderColor(), Store.Current.DiagramStructureColor);

    Store.ClickX = 5;
    Store.ClickY = 3;
    Store.LoopI = 0;
    w->Form_Click();
    EXPECT_EQ(Store.LoopI, 0);
    EXPECT_EQ(w->lblMaxPo->text(), upper);
    close_window<frmShear>();
}

// A click exactly on node 2: the inclined bar CA (entered from C(4,3) to
// A(0,0)) has PickDY = 0 and is taken at once, before the horizontal bar
// AB that also holds the point; a horizontal member seen from its node 2
// is skipped. Nothing is divided by 0.
TEST(MemberPicking, AClickOnNodeTwoIsJudgedWithoutDividing) {
    AnalysedModel m;
    const int a = m.node(0, 0), b = m.node(8, 0), c = m.node(4, 3);
    m.member(c, a, kTruss);
    m.member(c, b, kTruss);
    m.member(a, b, kTruss);
    m.support(a, 1, 1, 0);
    m.support(b, 0, 1, 0);
    m.joint_load(c, 0, -10, 0);
    ASSERT_TRUE(m.analyse());
    frmShear* w = forms::load<frmShear>();
    Store.ClickX = 0;
    Store.ClickY = 0;
    w->picMove_Click();
    EXPECT_EQ(w->PickedElement, 1);
    Store.ClickX = 8;
    Store.ClickY = 0;
    // On B: CB inclined ends there (taken); AB horizontal would be skipped.
    w->picMove_Click();
    EXPECT_EQ(w->PickedElement, 2);
    close_window<frmShear>();
}

namespace {

// Values of a member under no load: 1 at every point.
void flat_diagram(ModelStore& s) {
    for (int j = 1; j <= s.Divisions + 1; ++j) {
        s.DiagramStations[j] = 10.0 * (j - 1) / s.Divisions;
        s.DiagramValues(1, j) = 1;
        s.DiagramValues(2, j) = 0;
    }
}

}  // namespace

// 150 horizontal members over X 0..10, stacked 0.0021 apart from Y 0.1,
// all holding the click (5, 0.25); member 120 lies exactly at Y 0.25, the
// slope from the click to its node 2 is its own (deviation 0). The list
// of candidates has no cap, so it is found.
TEST(MemberPicking, ManyCandidatesKeepTheBest) {
    SizeSmallStore(Store, 300);
    Store.Cfg.MaxElements = 150;
    SizeModelStore(Store);
    ResetModelDefaults(Store);
    Store.Materials[1] = MaterialRecord{1e6, 1e3, 1, 0};
    StoreBuilder model(Store);
    for (int k = 1; k <= 150; ++k) {
        const double y = k == 120 ? 0.25 : 0.1 + 0.0021 * k;
        const int a = model.node(0, y), b = model.node(10, y);
        ElementRecord& e = Store.Elements[model.member(a, b, kFrame)];
        e.Orientation = 1;
        for (int j = 0; j < 6; ++j) e.EquationNo[j] = -1;  // restrained: no result to read
    }
    Store.StructureKind = kFrame;
    Store.AnalysisType = AnalysisLinear;
    Store.AnalysisDone = 1;
    const StoreRoutine before = ReplaceSolverRoutine(SolverRoutine::Diagram, flat_diagram);
    frmShear* w = forms::load<frmShear>();
    Store.ClickX = 5;
    Store.ClickY = 0.25;
    w->picMove_Click();
    EXPECT_EQ(w->PickedElement, 120);
    EXPECT_EQ(w->lblMaxPo->text(), "1.00E+00");
    close_window<frmShear>();
    ReplaceSolverRoutine(SolverRoutine::Diagram, before);
}
