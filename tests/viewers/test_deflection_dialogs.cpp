// The node-displacement and deflection-ratio dialogs of the deflection
// window, on real analyses of released nodes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cmath>

#include "model/ModelStore.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"
#include "support/store_builder.h"
#include "support/message_script.h"
#include "viewers/analysed_model.h"
#include "viewers/frmDeflRatio.h"
#include "viewers/frmDeflection.h"
#include "viewers/frmDispl2.h"
#include "viewers/test_deflection_support.h"

using viewers_test::AnalysedModel;
using viewers_test::close_window;
using viewers_test::when_shown;

namespace {

// Builds small frames through AnalysedModel, runs the real solver on them, loads the deflection
// window and checks the node and ratio dialogs against the results in the global Store. The order
// matters: build, run_analysis, load the window, which fills the display entries, then put an
// entry in Store.CurrentNode or issue the ratio command. A dialog opened by a click or by the
// ratio command is modal, so its answer is armed on a timer beforehand; one loaded directly is
// driven in place. Forms are looked up by type, so the tests close them before the next one
// starts.
void discontinuity(int node, int rx, int ry, int rr) { StoreBuilder(Store).discontinuity(node, rx, ry, rr); }

// Members 1 (A-C), 2 (C-B) and 3 (C-D) meet at C = node 2, which releases Y
// and is held in X; A and D pinned, B on a roller. Display entries: node 1,
// node 2 three times (slots 5, 6, 7), node 3, node 4.
void y_released_tee(AnalysedModel& m) {
    // Nodes are numbered as they are made: A is 1, C is 2, B is 3 and D is 4. Another order would
    // change the slots and titles the tests expect.
    const int A = m.node(-2, 0), C = m.node(0, 0), B = m.node(2, 0), D = m.node(0, 2);
    // Loads of 2 and 1 set the spans apart. Equal loads would make them mirror images about C,
    // their ends would sink alike, and the check that slots 5 and 6 differ in Y would fail.
    m.uniform_load(m.member(A, C, kFrame), 2);
    m.uniform_load(m.member(C, B, kFrame), 1);
    m.member(C, D, kFrame);
    m.support(A, 1, 1, 0);
    m.support(B, 0, 1, 0);
    m.support(D, 1, 1, 0);
    // C's support comes last and so becomes Supports[4], the record whose reactions the first test
    // reads.
    m.support(C, 1, 0, 0);
    discontinuity(C, 0, 1, 0);
}

// Two spans with a hinge over the middle support: entries node 1, node 2
// (slot 4), node 3.
void hinged_beam(AnalysedModel& m) {
    const int a = m.node(0, 0), b = m.node(2, 0), c = m.node(4, 0);
    // With load on the first span only, the second stays straight, so at the hinge one member end
    // turns and the other does not.
    m.uniform_load(m.member(a, b, kBeam), 1);
    m.member(b, c, kBeam);
    m.support(a, 1, 1, 0);
    m.support(b, 0, 1, 0);
    m.support(c, 0, 1, 0);
    discontinuity(b, 0, 0, 1);
}

QString sci(const char* head, double v) { return QString::fromUtf8(head) + Q(ScientificNumber(v)); }

// Compares the labels with one record of Store.Nodes, in the order horizontal, vertical, rotation.
// For an unreleased node the slot is the node number; member ends at a release lie past the nodes,
// so with the tee's four nodes they take slots 5 to 7.
void expect_record(frmDispl2* d, int slot) {
    const NodeRecord& r = Store.Nodes[slot];
    EXPECT_EQ(d->lblHDispl->text(), sci("수평 : ", r.Displacement[0])) << slot;
    EXPECT_EQ(d->lblVDispl->text(), sci("수직 : ", r.Displacement[1])) << slot;
    EXPECT_EQ(d->lblRDispl->text(), sci("회전 : ", r.Displacement[2])) << slot;
}

// CurrentNode counts display entries, not nodes: entry 3 of the tee is node 2 seen from its second
// member. It must be set before the load, because the tests expect title, bar and labels to be
// filled when load returns.
frmDispl2* open_entry(int e) {
    Store.CurrentNode = e;
    return forms::load<frmDispl2>();
}

QPoint centre_of(const ShapeObject& s) {
    return QPoint(static_cast<int>(std::lround(s.Left() + s.Width() / 2)),
                  static_cast<int>(std::lround(s.Top() + s.Height() / 2)));
}

// A portal fixed at node 1 and on a roller at node 4, pushed sideways at
// node 2; node 4 moves and carries an X spring.
void sway_portal(AnalysedModel& m) {
    const int a = m.node(0, 0), b = m.node(0, 3), c = m.node(4, 3), d = m.node(4, 0);
    m.member(a, b, kFrame);
    m.member(b, c, kFrame);
    m.member(c, d, kFrame);
    m.support(a, 1, 1, 1);
    // As the second support its lines start at slot 8 * (2 - 1) + 1 = 9, which the ratio test
    // reads. X is left to the spring, so the portal can sway.
    m.support(d, 0, 1, 0);
    m.joint_load(b, 5, 0, 0);
    Store.SpringCount = 1;
    Store.Springs[1] = SpringRecord{{10, 0, 0, 0, 0, 0}, d};
    Store.SpringSideX[1] = 1;
}

// Runs the ratio command with the dialog answered by answer.
void ratio_command(frmDeflection* w, std::function<void(frmDeflRatio*)> answer) {
    // The timer must run before the click, because the menu command returns only once the dialog
    // is closed; the timer fires inside that modal loop. An answer that does not close the dialog
    // would leave the command waiting.
    auto timer = when_shown<frmDeflRatio>(std::move(answer));
    w->mnuDeflRatio_Click();
}

}  // namespace

TEST(NodeDisplacementDialog, MemberBarWalksTheEndsAtAYRelease) {
    MessageScript script;
    AnalysedModel m;
    y_released_tee(m);
    ASSERT_TRUE(viewers_test::run_analysis(AnalysisLinear));
    frmDeflection* w = forms::load<frmDeflection>();
    // One entry each for nodes 1, 3 and 4 plus three for node 2, whose member ends can sit at
    // different heights.
    ASSERT_EQ(Store.DisplayNodeCount, 6);
    // The member ends at C move apart in Y, and so do their markers.
    EXPECT_NE(Store.Nodes[5].Displacement[1], Store.Nodes[6].Displacement[1]);
    EXPECT_NE(w->ShpDefl[2].Top(), w->ShpDefl[3].Top());
    // Single Y release: the board hides the dot, the markers show.
    for (int e = 2; e <= 4; ++e) EXPECT_TRUE(w->ShpDefl[e].Visible()) << e;

    frmDispl2* d = open_entry(3);  // the second member's end
    EXPECT_EQ(d->windowTitle(), "절점  2");
    EXPECT_EQ(d->FirstSlot, 5);
    EXPECT_EQ(d->hsbNElem->minimum(), 1);
    EXPECT_EQ(d->hsbNElem->maximum(), 3);
    // The bar opens on the member whose marker was picked: entry 3 is the second of node 2's
    // entries 2 to 4. The record shown is FirstSlot + value - 1, here 5 + 2 - 1 = 6.
    EXPECT_EQ(d->hsbNElem->value(), 2);
    EXPECT_TRUE(d->hsbNElem->isVisibleTo(d));
    expect_record(d, 6);
    EXPECT_EQ(d->lblElNumber->text(), "부재 : 2");
    for (int v : {1, 3}) {
        d->hsbNElem->setValue(v);
        expect_record(d, 4 + v);
        EXPECT_EQ(d->lblElNumber->text(), "부재 : " + QString::number(v));
    }
    viewers_test::close_window<frmDispl2>();

    // C carries a support: every member end shows its reactions.
    const SupportRecord& support = Store.Supports[4];
    // Reactions belong to the node, so all three entries are held against the same support record,
    // whichever member's displacement is shown.
    for (int e = 2; e <= 4; ++e) {
        d = open_entry(e);
        EXPECT_TRUE(d->frmReact->isEnabled()) << e;
        EXPECT_TRUE(d->lblHReact->isEnabled()) << e;
        EXPECT_EQ(d->lblHReact->text(), sci("수평 : ", support.Reaction[0])) << e;
        EXPECT_EQ(d->lblVReact->text(), sci("수직 : ", support.Reaction[1])) << e;
        EXPECT_EQ(d->lblRReact->text(), sci("회전 : ", support.Reaction[2])) << e;
        viewers_test::close_window<frmDispl2>();
    }
    close_window<frmDeflection>();
    script.expect({});
}

// A rotation release leaves the member ends in one place, so node 2 has a single entry. No marker
// tells its members apart, and the bar starts at the first.
TEST(NodeDisplacementDialog, RotationReleaseOpensAtOneAndPlainNodesAreCompact) {
    MessageScript script;
    AnalysedModel m;
    hinged_beam(m);
    ASSERT_TRUE(viewers_test::run_analysis(AnalysisLinear));
    frmDeflection* w = forms::load<frmDeflection>();
    ASSERT_EQ(Store.DisplayNodeCount, 3);

    frmDispl2* d = open_entry(2);
    EXPECT_EQ(d->FirstSlot, 4);
    EXPECT_EQ(d->hsbNElem->value(), 1);
    EXPECT_EQ(d->hsbNElem->maximum(), 2);
    expect_record(d, 4);
    EXPECT_EQ(d->lblElNumber->text(), "부재 : 1");
    d->hsbNElem->setValue(2);
    expect_record(d, 5);
    EXPECT_EQ(d->lblElNumber->text(), "부재 : 2");
    // The spans' ends turn against each other over the hinge.
    EXPECT_NE(Store.Nodes[4].Displacement[2], Store.Nodes[5].Displacement[2]);
    viewers_test::close_window<frmDispl2>();

    d = open_entry(3);  // a plain, supported node
    EXPECT_EQ(d->windowTitle(), "절점  3");
    // A node with one record has no members to step through, so the frame is shorter and the bar
    // is both hidden and disabled.
    EXPECT_EQ(d->frmDispl->height(), 113);
    EXPECT_EQ(d->cmdOK->x(), 100);
    EXPECT_FALSE(d->hsbNElem->isVisibleTo(d));
    EXPECT_FALSE(d->hsbNElem->isEnabled());
    EXPECT_FALSE(d->lblElNumber->isVisibleTo(d));
    EXPECT_EQ(d->lblElNumber->text(), "부재 :");
    expect_record(d, 3);
    EXPECT_TRUE(d->frmReact->isEnabled());
    EXPECT_EQ(d->lblVReact->text(), sci("수직 : ", Store.Supports[3].Reaction[1]));
    EXPECT_EQ(d->cmdOK->text(), "확인(&O)");
    EXPECT_TRUE(d->cmdOK->isDefault());
    d->cmdOK_Click();
    EXPECT_FALSE(forms::isLoaded<frmDispl2>());
    close_window<frmDeflection>();
    (void)w;
}

TEST(NodeDisplacementDialog, UnsupportedNodeKeepsTheReactionFrameDisabled) {
    AnalysedModel m;
    const int a = m.node(0, 0), b = m.node(3, 0);
    m.member(a, b, kBeam);
    m.support(a, 1, 1, 1);
    m.joint_load(b, 0, -1, 0);
    ASSERT_TRUE(viewers_test::run_analysis(AnalysisLinear));
    forms::load<frmDeflection>();
    frmDispl2* d = open_entry(2);
    // Node 2 is the free end of the cantilever and has no support record; its labels keep the bare
    // caption instead of a zero that could pass for a reaction.
    EXPECT_FALSE(d->frmReact->isEnabled());
    EXPECT_FALSE(d->lblHReact->isEnabled());
    EXPECT_EQ(d->lblHReact->text(), "수평 :");
    EXPECT_EQ(d->frmReact->title(), "지점반력");
    viewers_test::close_window<frmDispl2>();
    close_window<frmDeflection>();
}

TEST(NodeDisplacementDialog, ClickPicksTheLowestMarkerUnderThePress) {
    MessageScript script;
    AnalysedModel m;
    y_released_tee(m);
    ASSERT_TRUE(viewers_test::run_analysis(AnalysisLinear));
    frmDeflection* w = forms::load<frmDeflection>();
    w->show();
    QApplication::processEvents();
    // Ratio 0 puts the three markers at C on top of each other.
    ratio_command(w, [](frmDeflRatio* r) {
        r->txtNewRatio->setText("0");
        r->cmdOK_Click();
    });
    ASSERT_EQ(w->ShpDefl[2].Left(), w->ShpDefl[4].Left());
    // This is the centre of marker 3, yet the pick expected below is 2: with markers 2, 3 and 4
    // stacked, the lowest entry wins.
    const QPoint atC = centre_of(w->ShpDefl[3]);

    int picked = 0;
    QString caption;
    auto timer = when_shown<frmDispl2>([&](frmDispl2* d) {
        picked = Store.CurrentNode;
        caption = d->windowTitle();
        d->cmdOK_Click();
    });
    QTest::mouseClick(w->picMove->viewport(), Qt::LeftButton, {}, atC);
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(caption, "절점  2");
    EXPECT_FLOAT_EQ(static_cast<float>(Store.ClickX), static_cast<float>(atC.x()));
    EXPECT_FLOAT_EQ(static_cast<float>(Store.ClickY), static_cast<float>(atC.y()));

    // A right click remembers nothing and picks nothing; a click beside
    // every marker does nothing either.
    picked = 0;
    // Replaces the first timer, which stopped itself when its dialog appeared. No dialog should
    // come now; if one did, this would record its entry and close it, so the test would fail
    // instead of hanging.
    timer = when_shown<frmDispl2>([&](frmDispl2* d) {
        picked = Store.CurrentNode;
        d->cmdOK_Click();
    });
    const QPoint atA = centre_of(w->ShpDefl[1]);
    QTest::mouseClick(w->picMove->viewport(), Qt::RightButton, {}, atA);
    QApplication::processEvents();
    EXPECT_EQ(picked, 0);
    // PressX still holds the left press at C, so the right button did not overwrite the remembered
    // point.
    EXPECT_EQ(w->PressX, atC.x());
    QTest::mouseClick(w->picMove->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QApplication::processEvents();
    EXPECT_EQ(picked, 0);
    EXPECT_FALSE(forms::isLoaded<frmDispl2>());
    timer.reset();
    close_window<frmDeflection>();
    script.expect({});
}

TEST(NodeDisplacementDialog, HiddenMarkersAreClickable) {
    AnalysedModel m;
    const int a = m.node(0, 0), b = m.node(3, 0);
    m.member(a, b, kBeam);
    m.support(a, 1, 1, 1);
    m.joint_load(b, 0, -1, 0);
    ASSERT_TRUE(viewers_test::run_analysis(AnalysisLinear));
    frmDeflection* w = forms::load<frmDeflection>();
    ASSERT_FALSE(w->ShpDefl[1].Visible());  // under the fixed support
    int picked = 0;
    auto timer = when_shown<frmDispl2>([&](frmDispl2* d) {
        picked = Store.CurrentNode;
        d->cmdOK_Click();
    });
    const QPoint p = centre_of(w->ShpDefl[1]);
    // picMove_Click gets no position and works from the press that MouseDown remembered, so the
    // handlers are called in this order. Visibility must not enter the hit test, or node 1 could
    // not be opened here.
    w->picMove_MouseDown(1, 0, static_cast<float>(p.x()), static_cast<float>(p.y()));
    w->picMove_Click();
    EXPECT_EQ(picked, 1);
    close_window<frmDeflection>();
}

TEST(DeflectionRatioDialog, ShowsTheRatioAndRefusesWhatIsNoFiniteNumber) {
    MessageScript script;
    // No model or deflection window is needed, since the dialog works on Store's ratio alone. 400
    // / 11 has no finite decimal form, so the old value also shows the rounding of the text to 15
    // significant digits.
    Store.DeflectionRatio = 400.0 / 11;
    frmDeflRatio* r = forms::load<frmDeflRatio>();
    EXPECT_EQ(r->windowTitle(), "처짐비율변경");
    EXPECT_EQ(r->txtOldRatio->text(), "36.3636363636364");
    EXPECT_FALSE(r->txtOldRatio->isEnabled());
    EXPECT_EQ(r->txtNewRatio->text(), "");
    EXPECT_EQ(r->lblOldRatio->text(), "현재 비율 :");
    EXPECT_EQ(r->lblNewRatio->text(), "새로운 비율:");
    EXPECT_EQ(r->cmdOK->text(), "확인");
    EXPECT_TRUE(r->cmdOK->isDefault());
    EXPECT_EQ(r->cmdCancel->text(), "취소");

    const ShownMessage refusal{"숫자를 정확히 입력해 주세요.", 16, "Varkel"};
    // Overflow is refused like plain text: 1e999 is beyond the range of a double and would become
    // infinity, and a lone sign has no digits.
    for (const char* text : {"abc", "", "1e999", "-"}) {
        SCOPED_TRACE(text);
        script.expect({});
        r->txtNewRatio->setText(text);
        r->cmdOK_Click();
        script.expect({refusal});
        EXPECT_TRUE(forms::isLoaded<frmDeflRatio>());
        EXPECT_EQ(Store.DeflectionRatio, 400.0 / 11);
    }
    script.expect({});
    r->txtNewRatio->setText("-12.5");
    r->cmdOK_Click();
    script.expect({});
    EXPECT_EQ(Store.DeflectionRatio, -12.5);
    EXPECT_FALSE(forms::isLoaded<frmDeflRatio>());
}

TEST(DeflectionRatioDialog, NewRatioMovesCurveMarkersAndDisplacedSymbols) {
    MessageScript script;
    AnalysedModel m;
    sway_portal(m);
    ASSERT_TRUE(viewers_test::run_analysis(AnalysisLinear));
    frmDeflection* w = forms::load<frmDeflection>();
    // The roller and the spring at node 4 stand off their undisplaced place.
    ASSERT_GT(std::fabs(w->linSupp1[9].X1() - w->linSupp[9].X1()), 5);
    ASSERT_GT(std::fabs(w->linSpring1[1].X1() - w->linSpring[1].X1()), 5);
    const int segments = w->linDefl.loadedCount(), supportLines = w->linSupp1.loadedCount();
    // Takes one coordinate per object in a fixed order: curve, markers, displaced supports,
    // displaced springs. Two snapshots can be compared index by index as long as no object is
    // loaded in between.
    auto snapshot = [w] {
        std::vector<double> v;
        for (int j = 1; j < w->linDefl.slots(); ++j) v.push_back(w->linDefl[j].Y1());
        for (int e = 1; e <= Store.DisplayNodeCount; ++e) v.push_back(w->ShpDefl[e].Top());
        for (int j = 1; j < w->linSupp1.slots(); ++j) v.push_back(w->linSupp1[j].X1());
        for (int j = 1; j < w->linSpring1.slots(); ++j) v.push_back(w->linSpring1[j].X2());
        return v;
    };
    const std::vector<double> before = snapshot();
    const double ratio = Store.DeflectionRatio;

    ratio_command(w, [](frmDeflRatio* r) { r->cmdCancel_Click(); });
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(Store.DeflectionRatio, ratio);

    // Ratio 0: the curve on the members, every marker and displaced symbol
    // on its node; nothing loaded, shown or hidden.
    ratio_command(w, [](frmDeflRatio* r) {
        r->txtNewRatio->setText("0");
        r->cmdOK_Click();
    });
    EXPECT_EQ(Store.DeflectionRatio, 0);
    EXPECT_EQ(w->linDefl.loadedCount(), segments);
    EXPECT_EQ(w->linSupp1.loadedCount(), supportLines);
    for (int k = 1; k <= Store.SupportCount; ++k)
        for (int j = 1; j <= 8; ++j) {
            // Each support owns eight line slots. Those its figure leaves unused are compared too,
            // so their hidden state has to match.
            const int i = 8 * (k - 1) + j;
            EXPECT_EQ(w->linSupp1[i].X1(), w->linSupp[i].X1()) << i;
            EXPECT_EQ(w->linSupp1[i].Y2(), w->linSupp[i].Y2()) << i;
            EXPECT_EQ(w->linSupp1[i].Visible(), w->linSupp[i].Visible()) << i;
        }
    for (int j = 1; j <= 27; ++j) {
        EXPECT_EQ(w->linSpring1[j].X1(), w->linSpring[j].X1()) << j;
        EXPECT_EQ(w->linSpring1[j].X2(), w->linSpring[j].X2()) << j;
    }
    for (int e = 1; e <= Store.DisplayNodeCount; ++e) {
        const int n = Store.DisplayNodes[static_cast<size_t>(e)].Node;
        const NodeRecord& node = Store.Nodes[n];
        EXPECT_NEAR(w->ShpDefl[e].Left() + w->ShpDefl[e].Width() / 2,
                    Store.DeformedViewOriginX + Store.DeformedViewScale * node.Coord[0], 1e-4);
    }
    // Each member has 20 curve pieces in a row, so member 2 starts at slot 21. At ratio 0 the
    // first piece begins on the member's own first end.
    for (int i = 1; i <= Store.ElementCount; ++i)
        EXPECT_NEAR(w->linDefl[(i - 1) * 20 + 1].Y1(), w->linOriginal[i].Y1(), 1e-4) << i;

    // A negative ratio mirrors the markers about their nodes.
    ratio_command(w, [ratio](frmDeflRatio* r) {
        // The ratio travels as text and may lose its last digits, which is why the comparison
        // after the way back allows 1e-3.
        r->txtNewRatio->setText(Q(GeneralNumber(-ratio)));
        r->cmdOK_Click();
    });
    const double mirrored = w->ShpDefl[3].Left();
    ratio_command(w, [ratio](frmDeflRatio* r) {
        r->txtNewRatio->setText(Q(GeneralNumber(ratio)));
        r->cmdOK_Click();
    });
    const std::vector<double> after = snapshot();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) EXPECT_NEAR(after[i], before[i], 1e-3) << i;
    // Marker 3 (node 3, swayed sideways) is 8 px across.
    const double left = Store.DeformedViewOriginX + Store.DeformedViewScale * Store.Nodes[3].Coord[0] - 4;
    // The first check keeps the second from holding trivially with both distances at zero. With
    // left as the resting edge, a marker that stands 12 px to one side at the old ratio must stand
    // 12 px to the other at its negative.
    EXPECT_GT(std::fabs(mirrored - left), 1);
    EXPECT_NEAR(mirrored - left, left - w->ShpDefl[3].Left(), 1e-3);
    close_window<frmDeflection>();
    script.expect({});
}

TEST(DeflectionRatioDialog, EmptyWindowAfterAnotherRunTakesTheRatioWithoutDrawing) {
    // The Output item opens the window after any run; after a buckling run
    // it stays empty while its marker list is built all the same.
    MessageScript script;
    AnalysedModel m;
    const int a = m.node(0, 0), b = m.node(0, 2);
    m.member(a, b, kFrame);
    m.support(a, 1, 1, 0);
    m.support(b, 1, 0, 0);
    m.joint_load(b, 0, -1, 0);
    ASSERT_TRUE(viewers_test::run_analysis(AnalysisBuckling));
    frmDeflection* w = forms::load<frmDeflection>();
    // Two entries but no markers: a redraw that trusted DisplayNodeCount alone would reach for
    // marker objects that were never loaded.
    ASSERT_EQ(Store.DisplayNodeCount, 2);
    ASSERT_EQ(w->ShpDefl.loadedCount(), 0);
    // The second round cancels, so the 5 accepted in the first must still be the ratio at the end.
    for (const char* answer : {"5", ""}) {
        SCOPED_TRACE(answer);
        ratio_command(w, [answer](frmDeflRatio* r) {
            if (*answer == 0) return r->cmdCancel_Click();
            r->txtNewRatio->setText(answer);
            r->cmdOK_Click();
        });
        EXPECT_EQ(w->linDefl.loadedCount() + w->ShpDefl.loadedCount() + w->linSupp1.loadedCount(), 0);
    }
    EXPECT_EQ(Store.DeflectionRatio, 5);
    close_window<frmDeflection>();
    script.expect({});
}
