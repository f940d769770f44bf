// Plain clicks in the edit modes on the real picture: misses and refusals,
// the dialogs a click opens, adding nodes and members, the member split, and
// the double click of the modify mode.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <string>
#include <vector>

#include "dialogs/frmDisc.h"
#include "dialogs/frmLoad.h"
#include "dialogs/frmSettle.h"
#include "dialogs/frmSupp.h"
#include "edit_fixture.h"
#include "support/warning_log.h"

namespace {

// Both texts that use it start from a std::string, so + appends one carriage return character;
// adding a char to a bare literal would move the pointer instead.
constexpr char CR = '\r';

// A snapshot of list lengths, taken before and after a click. The defaulted operator== compares
// the fields one by one, so a further count has to be added both here and in counts() before the
// tests notice a change in it.
struct Counts {
    int nodes, members, supports, springs, settlements, jointLoads, memberLoads, discontinuities, temperatures;
    bool operator==(const Counts&) const = default;
};

// The braces fill Counts by position and the fields are all int, so a swapped pair would still
// compile. The order here must follow the order of the declaration.
Counts counts() {
    const ModelStore& s = Store;
    return {s.NodeCount,       s.ElementCount,   s.SupportCount,      s.SpringCount,     s.SettlementCount,
            s.JointLoadCount, s.ElementLoadCount, s.DiscontinuityCount, s.TemperatureCount};
}

// The clicks rely on where build_frame() puts things: node 1 at (0, 0), 2 at (5, 0), 3 at (5, 4),
// 4 at (10, 4) and 5 at (10, 0). Members 1 to 4 join neighbours in that order, so (5, 2) is the
// middle of member 2 and (10, 2) the middle of member 4.
class ClickTest : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        build_frame();
    }
};

// One refused click: the mode, what the model must already hold, the model coordinates clicked,
// and the message and number of beeps expected. Beeps are a separate field because some messages
// come without one, such as the notice that a node is already loaded.
struct RefusalCase {
    const char* what;
    int mode;
    std::function<void(ClickTest&)> setUp;
    double x, y;
    ShownMessage message;
    int beeps;
};

// The cases fall into three kinds: a click on nothing suitable, a click on an item that already
// has the record, and a click on a good item when the list is full. For the last kind the clicked
// item must be free of the record, or the second kind of message would come up.
TEST_F(ClickTest, MissesAndRefusalsShowOneMessageAndChangeNothing) {
    auto none = [](ClickTest&) {};
    const std::string alreadyLoaded = std::string("이미 하중이 작용하는 절점입니다.") + CR + "수정모드에서 수정을 해 주세요.";
    const std::string alreadySettled = std::string("이미 침하가 일어난 절점입니다.") + CR + "수정모드에서 수정을 해 주세요.";
    const RefusalCase cases[] = {
        {"add node on a node", ModeAddNode, none, 5, 4, Warning("같은 절점으로는 부재를 만들 수 없습니다!"), 1},
        {"support on a supported node", ModeAddSupport, [](ClickTest& t) { t.give_support(2, 1, 1, 0); }, 5, 0,
         Warning("이미 지점을 가지고 있는 절점입니다!"), 1},
        {"support off the nodes", ModeAddSupport, none, 2, 2, Warning("절점을 선택해 주세요!"), 1},
        {"support at a full list", ModeAddSupport,
         [](ClickTest& t) {
             // Four supports fill the list and leave node 5 at (10, 0) free, so the click there
             // meets the limit and not the notice for a supported node.
             for (int n = 1; n <= 4; ++n) t.give_support(n, 1, 1, 0);
         },
         10, 0, Warning("지점의 최대 갯수를 초과 했읍니다!"), 1},
        {"joint load off the nodes", ModeAddJointLoad, none, 2, 2, Warning("절점을 선택해 주세요!"), 1},
        {"joint load on a loaded node", ModeAddJointLoad, [](ClickTest& t) { t.give_joint_load(3, 1, 0, 0); }, 5, 4,
         ShownMessage{alreadyLoaded, 16, "Warning!"}, 0},
        {"joint load at a full list", ModeAddJointLoad,
         [](ClickTest& t) {
             t.give_joint_load(1, 1, 0, 0);
             // With the limit lowered to 1, the single load at node 1 fills the list. The click
             // goes to node 3, which carries no load.
             Store.MaxJointLoads = 1;
         },
         5, 4, Warning("절점하중의 최대 갯수를 초과 했읍니다!"), 1},
        {"member load off the members", ModeAddElementLoad, none, 2, 2, Warning("부재를 선택해주세요!"), 1},
        {"material off the members", ModeElementMaterial, none, 2, 2, Warning("부재를 선택해주세요!"), 1},
        {"settlement without support", ModeAddSettlement,
         none, 5, 0, ShownMessage{"지점을 가지고 있는 절점을 클릭해주세요.", 16, "Varkel"}, 1},
        {"settlement on a settled support", ModeAddSettlement,
         [](ClickTest& t) {
             t.give_support(2, 1, 1, 0);
             t.give_settlement(2, -0.01);
         },
         5, 0, ShownMessage{alreadySettled, 16, "Warning!"}, 0},
        // A file can hold two settlements at one node: the list of four is full
        // while support 4 has none.
        {"settlement at a full list", ModeAddSettlement,
         [](ClickTest& t) {
             // A settlement needs a support under it, so the four supports come first. Node 4 then
             // passes the support check and the click gets as far as the limit.
             for (int n = 1; n <= 4; ++n) t.give_support(n, 1, 1, 0);
             for (int n : {1, 1, 2, 3}) t.give_settlement(n, -0.01);
         },
         10, 4, Warning("지점침하의 최대 갯수를 초과 했읍니다!"), 1},
        {"discontinuity off the nodes", ModeAddDiscontinuity, none, 2, 2, Warning("불연속을 입력할 절점을 클릭해주세요."), 1},
        {"discontinuity on a released node", ModeAddDiscontinuity,
         [](ClickTest& t) { t.give_discontinuity(3, 0, 0, 1); }, 5, 4,
         Warning("이미 불연속을 가지고 있는 절점입니다."), 1},
        {"discontinuity at a full list", ModeAddDiscontinuity,
         [](ClickTest& t) {
             // Nodes 1 to 4 take up the list; node 5, the one clicked, has no release of its own.
             for (int n = 1; n <= 4; ++n) t.give_discontinuity(n, 0, 0, 1);
         },
         10, 0, Warning("불연속의 최대 갯수를 초과 했읍니다!"), 1},
        {"remove node off the nodes", ModeRemoveNode, none, 2, 2, Warning("절점을 선택해 주세요!"), 1},
        {"remove member off the members", ModeRemoveElement, none, 2, 2, Warning("부재를 선택해주세요!"), 1},
        {"remove support off the supports", ModeRemoveSupport, none, 5, 0, Warning("지점을 가지고 있는 절점을 선택해 주세요!"), 1},
        {"remove joint load off the loads", ModeRemoveJointLoad, none, 5, 0, Warning("하중이 작용하는 절점을 클릭해 주세요!"), 1},
        {"remove member loads off the members", ModeRemoveElementLoads, none, 2, 2, Warning("부재를 선택해주세요!"), 1},
        {"remove settlement off the settlements", ModeRemoveSettlement,
         none, 5, 0, Warning("지점침하가 일어난 절점을 클릭해 주세요!"), 1},
        {"remove discontinuity off the releases", ModeRemoveDiscontinuity,
         none, 5, 0, Warning("불연속을 가지고 있는 절점을 클릭해주세요."), 1},
    };
    for (const RefusalCase& c : cases) {
        // Each case starts from a new board and frame, so the supports and loads one case sets up
        // cannot decide the outcome of the next.
        open_board();
        build_frame();
        c.setUp(*this);
        // Setting up must not have shown a message; otherwise the message checked after the click
        // could come from the wrong step.
        script.expect({}, c.what);
        // The test compares the difference, so beeps from earlier cases do not count against this
        // one.
        const int beepsBefore = beeps();
        // Cleared after the frame and the records are in place, so that a set flag after the click
        // can only come from the click.
        Store.ModelDirty = VbFalse;
        const Counts before = counts();
        // Has to exist before the click: a modal dialog would run its own loop inside click_in(),
        // and the watcher is what sees it. Here the list must stay empty.
        ModalWatcher watcher;
        click_in(c.mode, c.x, c.y);
        script.expect({c.message}, c.what);
        EXPECT_EQ(beeps() - beepsBefore, c.beeps) << c.what;
        // A refusal leaves the tool selected, so the user can click again at once.
        EXPECT_EQ(Store.EditMode, c.mode) << c.what;
        EXPECT_EQ(Store.ModelDirty, VbFalse) << c.what;
        EXPECT_TRUE(counts() == before) << c.what;
        EXPECT_TRUE(watcher.shown().empty()) << c.what;
        EXPECT_TRUE(consistent()) << c.what;
    }
}

// The click at (5, 0) hits node 2, so the modes in the loop have something to react to. At the end
// the node count is one higher: the left click at (2, 2) adds node 6, the right click at (3, 3)
// adds none.
TEST_F(ClickTest, ClicksInOtherModesAndOtherButtonsDoNothing) {
    const Counts before = counts();
    for (int mode : {ModeIdle, ModeMoveNode, ModeMoveStructure, ModeModify, ModeSelectWaiting, ModeSelectionHeld})
        click_in(mode, 5, 0);
    // A right press gives no click; a node add needs the left button.
    click_in(ModeAddNode, 2, 2);
    // Set again directly before the right press, so that the missing second node is due to the
    // button and not to the mode.
    Store.EditMode = ModeAddNode;
    click(3, 3, Qt::RightButton);
    EXPECT_EQ(Store.NodeCount, before.nodes + 1);
    script.expect({});
}

// One dialog and the click that opens it. The form is compared with the names the watcher
// collects, panel3 with the third status panel, and expectWhileShown runs while the dialog is
// still up, when the variables it works on can be read.
struct DialogCase {
    const char* what;
    int mode;
    std::function<void(ClickTest&)> setUp;
    double x, y;
    bool doubleClick;
    std::string form;
    QString panel3;
    std::function<void()> expectWhileShown;
};

// The dialogs edit a record that is not counted yet. With one joint load present, a click on node
// 3 writes its node into record 2 while the count stays 1; closing without OK therefore leaves
// nothing to take back.
TEST_F(ClickTest, EachDialogOpensModalAfterItsVariablesAndTheItemDialogsMarkTheModel) {
    auto none = [](ClickTest&) {};
    const DialogCase cases[] = {
        {"support", ModeAddSupport, none, 10, 0, false, "frmSupp", "Support 1 : Node 5",
         [] {
             // The record after the last counted one already names the node, though SupportCount
             // is still 0. Code that walks the supports up to the count does not see this draft.
             EXPECT_EQ(Store.Supports[1].Node, 5);
             EXPECT_EQ(Store.SupportAddNode, 5);
             EXPECT_EQ(Store.SupportCount, 0);
         }},
        {"joint load", ModeAddJointLoad, [](ClickTest& t) { t.give_joint_load(1, 1, 0, 0); }, 5, 4, false, "frmLoad",
         "Load 2 : On Node 3", [] { EXPECT_EQ(Store.JointLoads[2].Node, 3); }},
        {"member load", ModeAddElementLoad,
         none, 2, 0, false, "frmSELoad", "Element 1", [] { EXPECT_EQ(Store.LoadElement, 1); }},
        {"material", ModeElementMaterial,
         none, 5, 2, false, "frmMA", "Element 2", [] { EXPECT_EQ(Store.MaterialElement, 2); }},
        {"settlement", ModeAddSettlement,
         [](ClickTest& t) {
             // Node 3 gets support 1 and node 2 gets support 2. The click on node 2 must therefore
             // search past the first record to find the right one.
             t.give_support(3, 1, 1, 0);
             t.give_support(2, 1, 1, 0);
         },
         5, 0, false, "frmSettle", "Support : 2",
         [] {
             EXPECT_EQ(Store.CurrentSupport, 2);
             frmSettle* f = forms::find<frmSettle>();
             // A failed ASSERT returns from this lambda alone, which is enough to keep the null
             // pointer from being used below; the test itself goes on.
             ASSERT_NE(f, nullptr);
             EXPECT_EQ(f->txtXDir->text(), "0");
             EXPECT_EQ(f->txtYdir->text(), "0");
             EXPECT_EQ(f->txtRotate->text(), "0");
         }},
        {"discontinuity", ModeAddDiscontinuity,
         none, 5, 0, false, "frmDisc", "절점  2", [] { EXPECT_EQ(Store.DiscontinuityNode, 2); }},
        {"node information", ModeModify, none, 10, 0, true, "frmInfoNode", "Information of Node 5",
         [] {
             // For a node without support, CurrentSupport is one past the counted records: with
             // none in the list, 0 + 1 = 1.
             EXPECT_EQ(Store.CurrentNode, 5);
             // Filled before it is shown: no support at node 5.
             EXPECT_EQ(Store.CurrentSupport, Store.SupportCount + 1);
         }},
        {"member information", ModeModify, none, 10, 2, true, "frmElemInfo", "Information of Element 4",
         [] {
             // The information dialog sets the load element as well, so both variables name the
             // member that was double clicked.
             EXPECT_EQ(Store.CurrentElement, 4);
             EXPECT_EQ(Store.LoadElement, 4);
         }},
    };
    for (const DialogCase& c : cases) {
        open_board();
        build_frame();
        c.setUp(*this);
        script.expect({}, c.what);
        Store.ModelDirty = VbFalse;
        const Counts before = counts();
        // Copies for values that must be read during the dialog: click() returns after it has
        // closed, and by then the status panel or the flag could have changed.
        int dirtyWhileShown = 0;
        QString panel3WhileShown;
        // The callback runs inside the dialog's modal loop. It captures by reference, so the
        // locals above and the current case have to outlive the watcher, which they do by being
        // declared before it.
        ModalWatcher watcher([&](QWidget* w) {
            dirtyWhileShown = Store.ModelDirty;
            panel3WhileShown = status(3);
            EXPECT_TRUE(w->isModal()) << c.what;
            c.expectWhileShown();
        });
        // The mode is set by hand because the same step serves both a single and a double click,
        // while click_in() makes a single one.
        Store.EditMode = c.mode;
        if (c.doubleClick) double_click(c.x, c.y);
        else click(c.x, c.y);
        // Comparing the whole list also catches a second dialog, which a check for the name alone
        // would miss.
        EXPECT_EQ(watcher.shown(), std::vector<std::string>{c.form}) << c.what;
        // An item dialog marks the model when it opens; the information
        // dialogs of a double click mark it only where they change a record.
        const int marked = c.doubleClick ? VbFalse : VbTrue;
        EXPECT_EQ(dirtyWhileShown, marked) << c.what;
        EXPECT_EQ(panel3WhileShown, c.panel3) << c.what;
        // Closed without OK: nothing added.
        EXPECT_EQ(Store.ModelDirty, marked) << c.what;
        EXPECT_TRUE(counts() == before) << c.what;
        EXPECT_EQ(Store.EditMode, c.mode) << c.what;
        script.expect({}, c.what);
        EXPECT_TRUE(consistent()) << c.what;
    }
}

// A click that reaches the board while the dialog it opened is up (sent
// past the modal block, as a queued or scripted event can be) must not run
// the dialog again inside its own loop, nor point the open dialog at the
// item of the second click.
TEST_F(ClickTest, AClickWhileItsDialogIsUpDoesNotOpenItAgain) {
    // The target reads the Store variable that holds the item being edited, and expected is the
    // item of the first click. For the support case, node 5 is clicked first and node 1 second,
    // and SupportAddNode must still be 5. For the material case, member 4 comes first and member 1
    // second.
    struct Case {
        const char* what;
        int mode;
        double x, y, secondX, secondY;  // the second click lands on another item
        const char* dialog;
        std::function<int()> target;
        int expected;
    };
    const Case cases[] = {
        {"support", ModeAddSupport, 10, 0, 0, 0, "frmSupp", [] { return Store.SupportAddNode; }, 5},
        {"material", ModeElementMaterial, 10, 2, 2.5, 0, "frmMA", [] { return Store.MaterialElement; }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Collects Qt's warnings for this case. Qt prints a "Recursive call" warning when exec()
        // is entered on a dialog that is already running, so its absence shows that the second
        // click did not reach exec() again.
        WarningLog log;
        int shown = 0;
        bool upAfterTheSecondClick = false;
        int targetAfterTheSecondClick = 0;
        ModalWatcher watcher([&](QWidget* w) {
            ++shown;
            QWidget* surface = board->picInput->viewport();
            const QPointF at = pixel(c.secondX, c.secondY);
            // Built by hand and passed to sendEvent(), which delivers at once to the given widget,
            // so the second click is fully handled before the next statement. In a press the
            // buttons argument already includes the left button; in the release it is empty, as it
            // gives the state after the event.
            QMouseEvent press(QEvent::MouseButtonPress, at, surface->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, at, surface->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(surface, &press);
            QApplication::sendEvent(surface, &release);
            // Read here, still inside the callback, because after click() returns the dialog is
            // gone and its visibility says nothing.
            upAfterTheSecondClick = w->isVisible() && w->objectName() == c.dialog;
            targetAfterTheSecondClick = c.target();
        });
        Store.EditMode = c.mode;
        click(c.x, c.y);
        EXPECT_EQ(watcher.shown(), std::vector<std::string>{c.dialog});
        EXPECT_EQ(shown, 1);
        EXPECT_TRUE(upAfterTheSecondClick);
        EXPECT_EQ(targetAfterTheSecondClick, c.expected);
        EXPECT_EQ(log.with("Recursive call").join("; ").toStdString(), "");
        // Neither click may have added a support. That also leaves the frame unchanged for the
        // next case, which does not open a new board.
        EXPECT_EQ(Store.SupportCount, 0);
        script.expect({});
        // Handles events still queued by this case before the next one puts a new watcher and log
        // in place.
        QApplication::processEvents();
    }
}

// The point (10, 0) is node 5, which opens the node information in the modify mode; the silence in
// the loop is therefore due to the mode and not to a miss.
TEST_F(ClickTest, DoubleClickOutsideTheModifyModeOpensNothing) {
    ModalWatcher watcher;
    for (int mode : {ModeIdle, ModeMoveNode, ModeSelectWaiting}) {
        Store.EditMode = mode;
        double_click(10, 0);
    }
    EXPECT_TRUE(watcher.shown().empty());
    script.expect({});
    // In the modify mode, a double click on nothing warns through the member pick.
    Store.EditMode = ModeModify;
    // There is neither a node nor a member at (2, 2), so the pick fails and no form is built.
    double_click(2, 2);
    EXPECT_TRUE(watcher.shown().empty());
    script.expect({Warning("부재를 선택해주세요!")});
}

// Near the left edge: a check box reacts to its indicator and caption only.
void press(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

// Takes the three records through their whole life by clicks alone: a click opens the dialog, the
// watcher fills it in and presses OK, and a second click at the same place in the removal mode
// deletes the record.
TEST_F(ClickTest, ItemsAddedThroughTheDialogsAClickOpensGoAgainInTheRemovalModes) {
    // One callback serves three dialogs and tells them apart by their class. It works the real
    // check boxes and buttons, so the forms' own handlers do the storing and not the test.
    ModalWatcher watcher([](QWidget* w) {
        if (auto* s = dynamic_cast<frmSupp*>(w)) {
            press(s->chkXdirection);
            press(s->chkYdirection);
            press(s->cmdOK);
        } else if (auto* l = dynamic_cast<frmLoad*>(w)) {
            press(l->chkYDir);
            l->txtYDir->setText("-2");
            press(l->cmdOK);
        } else if (auto* d = dynamic_cast<frmDisc*>(w)) {
            press(d->chkRDir);
            press(d->cmdOK);
        }
    });
    click_in(ModeAddSupport, 10, 0);
    click_in(ModeAddJointLoad, 5, 4);
    click_in(ModeAddDiscontinuity, 5, 4);
    EXPECT_EQ(watcher.shown(), (std::vector<std::string>{"frmSupp", "frmLoad", "frmDisc"}));
    // Asserted before record 1 is read, since an uncounted record can hold a draft and would prove
    // nothing.
    ASSERT_EQ(Store.SupportCount, 1);
    EXPECT_EQ(Store.Supports[1].Node, 5);
    ASSERT_EQ(Store.JointLoadCount, 1);
    EXPECT_EQ(Store.JointLoads[1].Node, 3);
    // Load[1] is the Y component; the text "-2" typed into the Y field has to arrive there as a
    // number with its sign.
    EXPECT_EQ(double{Store.JointLoads[1].Load[1]}, -2);
    ASSERT_EQ(Store.DiscontinuityCount, 1);
    EXPECT_EQ(Store.Discontinuities[1].Node, 3);
    EXPECT_TRUE(consistent());

    click_in(ModeRemoveSupport, 10, 0);
    click_in(ModeRemoveJointLoad, 5, 4);
    click_in(ModeRemoveDiscontinuity, 5, 4);
    EXPECT_EQ(Store.SupportCount + Store.JointLoadCount + Store.DiscontinuityCount, 0);
    EXPECT_TRUE(consistent());
    script.expect({});
}

// The point lies left of the frame at a negative x, so the sign must survive the way from pixel to
// model. The frame has five nodes and the new one becomes number 6.
TEST_F(ClickTest, AddNodeAtTheClickPoint) {
    Store.ModelDirty = VbFalse;
    click_in(ModeAddNode, -3, 2);
    EXPECT_EQ(Store.NodeCount, 6);
    EXPECT_EQ(Store.Nodes[6].Coord[0], -3);
    EXPECT_EQ(Store.Nodes[6].Coord[1], 2);
    EXPECT_EQ(status(3), "Node 6  ( -3 , 2 )");
    EXPECT_EQ(Store.ModelDirty, VbTrue);
    EXPECT_TRUE(board->shpNode[6].Visible());
    EXPECT_TRUE(consistent());
    script.expect({});
}

// Phase 2 means that the first node is chosen and the second is awaited. Clicking node 3 twice
// must leave that state as it was, so the following click on node 5 ends in member 5 from 3 to 5.
TEST_F(ClickTest, SameNodeTwiceWarnsAndThePickStaysPending) {
    click_in(ModeAddElement, 5, 4);
    EXPECT_EQ(Store.ElementPickPhase, 2);
    EXPECT_EQ(Store.NewElementNode1, 3);
    EXPECT_EQ(board->shpNode[3].FillColor(), 0x0000FF);
    click(5, 4);
    script.expect({Warning("Same Node Can't Make an Element!")});
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(Store.ElementPickPhase, 2);
    EXPECT_EQ(Store.NewElementNode1, 3);
    // The line that follows the pointer during the pick has to stay up as long as the pick is
    // pending.
    EXPECT_TRUE(board->linPickPhantom->Visible());
    // The pick completes with another node.
    click(10, 0);
    EXPECT_EQ(Store.ElementCount, 5);
    EXPECT_EQ(Store.Elements[5].Node[0], 3);
    EXPECT_EQ(Store.Elements[5].Node[1], 5);
    EXPECT_TRUE(consistent());
}

TEST_F(ClickTest, AMemberJoiningTheSameNodesIsRefusedEitherWay) {
    // Member 1 joins 1 and 2; picking 2 then 1 is the same member.
    Store.ModelDirty = VbFalse;
    click_in(ModeAddElement, 5, 0);
    click(0, 0);
    script.expect({Warning("이미 있던 부재와 동일한 부재를 만들 수는 없습니다!")});
    EXPECT_EQ(Store.ElementCount, 4);
    // Unlike a repeated node, a duplicate member ends the pick: the phase goes back to 1 and the
    // first node has to be chosen again.
    EXPECT_EQ(Store.ElementPickPhase, 1);
    EXPECT_EQ(Store.ModelDirty, VbFalse);
    // Record 5 was never written.
    EXPECT_EQ(Store.Elements[5].Node[0], 0);
    EXPECT_EQ(Store.Elements[5].Node[1], 0);
    // The next click starts a new pick, node 1 first again.
    click(0, 0);
    EXPECT_EQ(Store.ElementPickPhase, 2);
    EXPECT_EQ(Store.NewElementNode1, 1);
    // Nodes 1 and 4 are not joined yet, so this pair is accepted where 2 and 1 was refused.
    click(10, 4);
    EXPECT_EQ(Store.ElementCount, 5);
    EXPECT_TRUE(consistent());
}

TEST_F(ClickTest, ANewMemberTakesMaterialOneAndTheStructureKind) {
    // The four values differ, so a mix-up between EA, EI, area and weight would show in the
    // per-member arrays checked below.
    Store.Materials[1] = MaterialRecord{200, 30, 0.5, 0.25};
    Store.StructureKind = 3;
    Store.ModelDirty = VbFalse;
    click_in(ModeAddElement, 0, 0);
    click(5, 4);
    ASSERT_EQ(Store.ElementCount, 5);
    const ElementRecord& e = Store.Elements[5];
    EXPECT_EQ(e.Node[0], 1);
    EXPECT_EQ(e.Node[1], 3);
    EXPECT_EQ(e.Material, 1);
    EXPECT_EQ(e.ElementType, 3);
    EXPECT_EQ(Store.ElemEA[5], 200);
    EXPECT_EQ(Store.ElemEI[5], 30);
    EXPECT_EQ(Store.ElemArea[5], 0.5);
    EXPECT_EQ(Store.ElemWeight[5], 0.25);
    // Both picks go back to -1 once the member is stored, so the next click starts with no node
    // chosen.
    EXPECT_EQ(Store.NewElementNode1, -1);
    EXPECT_EQ(Store.NewElementNode2, -1);
    EXPECT_EQ(status(3), "Element 5 ( Node 1 -  Node 3 )");
    EXPECT_EQ(Store.ModelDirty, VbTrue);
    EXPECT_TRUE(board->linElem[5].Visible());
    script.expect({});
    EXPECT_TRUE(consistent());
}

// The split shortens member 3 and appends one new member for the rest: clicking (7, 4) gives node
// 6, member 3 becomes (3, 6) and member 5 becomes (4, 6). The new piece copies from the old member
// and not from the defaults an ordinary new member gets.
TEST_F(ClickTest, SplitYesMakesTwoMembersWithTheOldMaterialAndType) {
    // Member 3 = (3, 4) from (5, 4) to (10, 4), material 2, type 3.
    Store.Materials[1] = MaterialRecord{1, 1, 1, 1};
    Store.Materials[2] = MaterialRecord{500, 60, 2, 0.75};
    Store.MaterialCount = 2;
    Store.Elements[3].Material = 2;
    Store.Elements[3].ElementType = 3;
    // Material 1 and structure kind 2 are what a plain new member would take. Member 3 has
    // material 2 and type 3, so the values of member 5 show which source was used.
    Store.StructureKind = 2;
    // The per-member arrays are kept apart from the material number, so changing
    // Elements[3].Material alone would leave them at their former values.
    Store.ElemEA[3] = 500, Store.ElemEI[3] = 60, Store.ElemArea[3] = 2, Store.ElemWeight[3] = 0.75;
    // The loads of member 3 stand on both sides of the one on member 1. Removing them must close
    // the gap, so the load of -2 moves from record 2 to record 1.
    give_member_load(3, -1);
    give_member_load(1, -2);
    give_member_load(3, -3);
    give_temperature(3, 1, 20);
    give_fabrication(3, 0.01);
    Store.ModelDirty = VbFalse;
    // Queued before the click, because the question is asked and answered inside it.
    script.answer(vbYes);

    click_in(ModeAddNode, 7, 4);

    script.expect({SplitQuestion});
    EXPECT_EQ(beeps(), 0);
    ASSERT_EQ(Store.NodeCount, 6);
    EXPECT_EQ(Store.Nodes[6].Coord[0], 7);
    EXPECT_EQ(Store.Nodes[6].Coord[1], 4);
    ASSERT_EQ(Store.ElementCount, 5);
    EXPECT_EQ(Store.Elements[3].Node[0], 3);
    EXPECT_EQ(Store.Elements[3].Node[1], 6);
    const ElementRecord& k = Store.Elements[5];
    EXPECT_EQ(k.Node[0], 4);
    EXPECT_EQ(k.Node[1], 6);
    EXPECT_EQ(k.Material, 2);
    EXPECT_EQ(k.ElementType, 3);
    EXPECT_EQ(Store.ElemEA[5], 500);
    EXPECT_EQ(Store.ElemEI[5], 60);
    EXPECT_EQ(Store.ElemArea[5], 2);
    EXPECT_EQ(Store.ElemWeight[5], 0.75);
    // Member 3's loads are gone, the other member's load stays; its
    // temperature and fabrication rows stay on member 3.
    ASSERT_EQ(Store.ElementLoadCount, 1);
    EXPECT_EQ(Store.ElementLoads[1].Element, 1);
    EXPECT_EQ(Store.ElementLoads[1].Value[0], -2);
    EXPECT_EQ(Store.TemperatureCount, 1);
    EXPECT_EQ(Store.Temperatures[1].Element, 3);
    EXPECT_EQ(Store.FabricationErrorCount, 1);
    EXPECT_EQ(Store.FabricationErrors[1].Element, 3);
    // Fabrication colour on the fresh line of member 3.
    EXPECT_EQ(board->linElem[3].BorderColor(), 0xFF6400);
    EXPECT_EQ(Store.EditMode, ModeAddNode);
    EXPECT_EQ(Store.NewElementNode1, -1);
    EXPECT_EQ(Store.NewElementNode2, -1);
    // The split leaves no member selected.
    EXPECT_EQ(Store.CurrentElement, 0);
    EXPECT_EQ(Store.ModelDirty, VbTrue);
    // The new member's line runs from node 4 to the new node.
    EXPECT_EQ(board->linElem[5].X1(), ModelToBoardX(10));
    EXPECT_EQ(board->linElem[5].X2(), ModelToBoardX(7));
    EXPECT_TRUE(board->lblElem.isLoaded(5));
    EXPECT_TRUE(consistent());
}

// Answering No also drops the node: the counts are equal, so (7, 4) has not become node 6, and
// member 3 still ends at node 4.
TEST_F(ClickTest, SplitNoChangesNothing) {
    give_member_load(3, -1);
    Store.ModelDirty = VbFalse;
    const Counts before = counts();
    script.answer(vbNo);
    click_in(ModeAddNode, 7, 4);
    script.expect({SplitQuestion});
    EXPECT_TRUE(counts() == before);
    EXPECT_EQ(Store.Elements[3].Node[1], 4);
    EXPECT_EQ(Store.ModelDirty, VbFalse);
    EXPECT_TRUE(consistent());
}

// A full member list: 13 nodes 2 apart on the X axis, members 1..12 between them.
class FullListTest : public EditTest {
protected:
    // Node i + 1 sits at x = 2i, so node 13 is at x = 24 and member 1 runs from x = 0 to 2. The
    // assertion that twelve members reach MaxElements holds up the tests below; if the limit
    // changed, they would no longer be testing it.
    void SetUp() override {
        EditTest::SetUp();
        open_board(20);
        for (int i = 0; i <= 12; ++i) add_node(2 * i, 0);
        for (int i = 1; i <= 12; ++i) ASSERT_TRUE(add_member(i, i + 1));
        Store.EditMode = ModeIdle;
        ASSERT_EQ(Store.ElementCount, Store.MaxElements);
        give_member_load(1, -1);
        script.expect({});
        // Cleared last, after the steps that build the model, so the tests can tell whether a
        // refused click marked it.
        Store.ModelDirty = VbFalse;
    }
};

// The extra node 14 at (0, 4) belongs to no member, so joining it to node 13 at (24, 0) is a valid
// new pair and the limit alone stands in the way.
TEST_F(FullListTest, MemberAddAtTheLimitWritesNothing) {
    add_node(0, 4);
    Store.EditMode = ModeIdle;
    const Counts before = counts();
    click_in(ModeAddElement, 0, 4);
    click(24, 0);
    script.expect({Warning("부재의 최대 갯수를 초과 했읍니다!")});
    EXPECT_TRUE(counts() == before);
    EXPECT_EQ(Store.ElementPickPhase, 1);
    EXPECT_TRUE(consistent());
}

// The question comes first and the limit is checked after Yes. The check has to come before node
// 14 is added, member 1 is shortened or its load is removed; a later refusal would leave a
// half-finished split.
TEST_F(FullListTest, SplitAtTheMemberLimitIsRefusedBeforeAnythingChanges) {
    const Counts before = counts();
    script.answer(vbYes);
    click_in(ModeAddNode, 1, 0);
    script.expect({SplitQuestion, Warning("부재의 최대 갯수를 초과 했읍니다!")});
    EXPECT_TRUE(counts() == before);
    EXPECT_EQ(Store.Elements[1].Node[1], 2);
    EXPECT_EQ(Store.ElementLoads[1].Element, 1);
    EXPECT_EQ(Store.ModelDirty, VbFalse);
    EXPECT_TRUE(consistent());
}

// The other limit of a split. The grid is 10 by 10 nodes, 2 apart, with a single member between
// nodes 1 and 2, so at (1, 0) the node count is what refuses.
TEST_F(EditTest, SplitAtOneHundredNodesIsRefusedBeforeAnythingChanges) {
    open_board(120);
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i) add_node(2 * i, 2 * j);
    ASSERT_EQ(Store.NodeCount, 100);
    ASSERT_TRUE(add_member(1, 2));
    Store.EditMode = ModeIdle;
    give_member_load(1, -1);
    script.expect({});
    Store.ModelDirty = VbFalse;
    const Counts before = counts();
    script.answer(vbYes);
    click_in(ModeAddNode, 1, 0);
    script.expect({SplitQuestion, Warning("Maximun Number of Nodes is 100!")});
    EXPECT_TRUE(counts() == before);
    EXPECT_EQ(Store.Elements[1].Node[1], 2);
    EXPECT_EQ(Store.ModelDirty, VbFalse);
    EXPECT_TRUE(consistent());
}

// The point (1, 1) lies between four nodes and there are no members, so neither the same-node
// message nor the split question can come before the limit.
TEST_F(EditTest, AddNodeAtOneHundredNodesLeavesTheCountAndObjects) {
    open_board(120);
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i) add_node(2 * i, 2 * j);
    Store.EditMode = ModeIdle;
    script.expect({});
    click_in(ModeAddNode, 1, 1);
    script.expect({Warning("Maximun Number of Nodes is 100!")});
    EXPECT_EQ(beeps(), 1);
    EXPECT_EQ(Store.NodeCount, 100);
    // The circle and label of a node are loaded objects with the node's index. A refused node must
    // not leave number 101 behind, as it would have no record.
    EXPECT_FALSE(board->shpNode.isLoaded(101));
    EXPECT_FALSE(board->lblNode.isLoaded(101));
    EXPECT_EQ(Store.EditMode, ModeAddNode);
    EXPECT_TRUE(consistent());
}

}  // namespace

// ---- picking members where the pointer is -------------------------------------------

namespace {

struct Member {
    double x1, y1, x2, y2;
};

// A click on picture pixel p, as the window system delivers it.
void click_pixel(frmInp* board, QPoint p) {
    QTest::mouseClick(board->picInput->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

}  // namespace

// Each member alone on the board, clicked at the pixel of its midpoint in a
// member mode; most of these midpoints lie off every snap point.
TEST_F(EditTest, MembersOfEverySlopeArePickedAtTheirMidpointAtEveryZoom) {
    const Member members[] = {
        {5, 0, 8, 4},  // through no grid point near its middle
        {0, 0, 7, 1},  // shallow
        {0, 0, 1, 3},  // steep
        {2, 5, 9, 2},  // falling to the right
        {9, 2, 2, 5},  // the same drawn right to left
        {0, 0, 3, 3},  // 45 degrees
        {0, 0, 4, 0},  // along the grid
        {1, 0, 1, 3},
    };
    for (double zoom : {0.5, 1.0, 2.0}) {
        for (const Member& m : members) {
            open_board();
            // The zoom is changed through the menu handlers, before the nodes are added; 1.0 is
            // how the board opens. The comparisons are exact, which is sound because 0.5 and 2
            // have exact binary values.
            if (zoom == 0.5) board->mnuViewZoomHalf_Click();
            if (zoom == 2) board->mnuViewZoom12_Click();
            add_node(m.x1, m.y1);
            add_node(m.x2, m.y2);
            ASSERT_TRUE(add_member(1, 2));
            const std::string what = "zoom " + std::to_string(zoom) + " member (" + std::to_string(m.x1) + ", " +
                                     std::to_string(m.y1) + ")-(" + std::to_string(m.x2) + ", " +
                                     std::to_string(m.y2) + ")";
            // Set to 0 first, so the 1 expected below must come from this click.
            Store.CurrentElement = 0;
            click_in(ModeRemoveElementLoads, (m.x1 + m.x2) / 2, (m.y1 + m.y2) / 2);
            script.expect({}, what);
            EXPECT_EQ(Store.CurrentElement, 1) << what;
            EXPECT_EQ(status(3), "Loads On Element 1") << what;
        }
    }
}

// The example of a student: the member-load tool and the double click of the
// modify mode on a member from (5, 0) to (8, 4), clicked at (6.5, 2), at the
// default snap step; a click off the member still warns.
TEST_F(EditTest, TheMemberLoadToolAndTheDoubleClickPickAnInclinedMember) {
    add_node(5, 0);
    add_node(8, 4);
    ASSERT_TRUE(add_member(1, 2));
    // The snap step is in pixels and the default is a precondition here: with a finer step, (6.5,
    // 2) could be a snap point itself and the pick would succeed without reading the true
    // position.
    ASSERT_EQ(Store.Current.SnapPitch, 20);
    {
        // The inner block gives each click its own watcher, so the second list starts empty and
        // the two are never active together.
        ModalWatcher watcher;
        click_in(ModeAddElementLoad, 6.5, 2);
        EXPECT_EQ(watcher.shown(), std::vector<std::string>{"frmSELoad"});
    }
    script.expect({});
    EXPECT_EQ(Store.LoadElement, 1);
    {
        ModalWatcher watcher;
        Store.EditMode = ModeModify;
        double_click(6.5, 2);
        EXPECT_EQ(watcher.shown(), std::vector<std::string>{"frmElemInfo"});
    }
    script.expect({});
    EXPECT_EQ(Store.CurrentElement, 1);
    EXPECT_EQ(status(3), "Information of Element 1");

    // Half a grid step beside the axis, inside the member's box.
    click_in(ModeAddElementLoad, 7, 2);
    script.expect({{"부재의 중립축을 선택해 주세요!", 16, "Warning!"}});
}

// Nodes, new points and members along the grid keep the snap: a click a few
// pixels beside them still finds them.
TEST_F(EditTest, NodesNewPointsAndGridMembersKeepTheSnap) {
    add_node(0, 0);
    add_node(4, 0);
    ASSERT_TRUE(add_member(1, 2));
    const QPoint mid = pixel(2, 0);

    // 8 pixels below the horizontal member: 0.4 off its axis, but the snapped
    // point lies on it.
    Store.EditMode = ModeRemoveElementLoads;
    // Pixel y grows downwards, hence +8 for below. With 20 pixels to a unit, 8 is less than half a
    // step and the click snaps back to y = 0.
    click_pixel(board, mid + QPoint(0, 8));
    script.expect({});
    EXPECT_EQ(status(3), "Loads On Element 1");

    // 7 pixels from node 2: the node catches the snapped click.
    Store.EditMode = ModeRemoveNode;
    // Both offsets, 7 and 6, are under half a step of 10 pixels, so the point snaps to (4, 0) in
    // both directions.
    click_pixel(board, pixel(4, 0) + QPoint(-7, 6));
    script.expect({});
    EXPECT_EQ(Store.NodeCount, 1);

    // A new node goes to the snapped point, not to the pixel pressed.
    Store.EditMode = ModeAddNode;
    // The pixel pressed stands for about (3.3, 2.2): 6 / 20 = 0.3 to the right and 4 / 20 = 0.2
    // up. The stored coordinates must be exactly 3 and 2.
    click_pixel(board, pixel(3, 2) + QPoint(6, -4));
    script.expect({});
    // Node 2 was removed above, so the new node takes number 2 again.
    ASSERT_EQ(Store.NodeCount, 2);
    EXPECT_EQ(Store.Nodes[2].Coord[0], 3);
    EXPECT_EQ(Store.Nodes[2].Coord[1], 2);
}
