// The edit-mode commands of the menus and the tool box, the Escape key, and
// the board's run, print, preview and information commands.
#include <QAction>
#include <QKeyEvent>

#include "app/frmAnaType.h"
#include "dialogs/frmInformation.h"
#include "edit_fixture.h"
#include "printing/frmPreView.h"
#include "printing/frmSetPrint.h"
#include "support/usable_printer.h"

namespace {

// Drives the board's commands through menu actions, tool-box keys and key events, then reads the
// result back from the global Store, the status panels and the drawn objects. ModeTest builds a
// frame before each test, and pending_pick leaves a half-made member pick so that a command has
// something to end or to keep. PrintCommandTest starts without that frame, because print and
// preview act differently when there are no nodes. Store and the drawing outlive one pass of a
// loop, so a looping test has to cancel its pick before the next case.
const QString Blanks(12, ' ');
// A marker text that no command writes. A panel still showing it was not touched, which differs
// from one set to Blanks or to an empty string.
const QString Before = "before";
const QString Editing = "구조물 편집";
// Negative, so it cannot be mistaken for a mode number in the table, where the modes run from 1 to
// 300.
constexpr int Unchanged = -1;

// One row of the table: a command and what it must leave behind. The modes are plain numbers
// instead of the Mode constants, so a renumbered constant makes a row fail.
struct ModeCase {
    const char* what;
    // Receives the board when the row runs, so the lambdas in the table need not capture the
    // fixture.
    std::function<void(frmInp*)> command;
    int mode;            // Unchanged: the mode before the command stays
    QString panel1;      // Before: panel left as it was
    QString panel2;
    QString panel3;
    // True expects phase 1, no first node, the default dot colour and a hidden phantom line. False
    // expects the pick from pending_pick to be fully intact.
    bool endsPick;
};

class ModeTest : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        build_frame();
    }

    // A pending member pick from node 1, a mode and status texts to be replaced.
    void pending_pick(int mode) {
        // Written straight into Store, so no command runs and nothing but the values set here is
        // in place before the tested step.
        Store.EditMode = mode;
        Store.ElementPickPhase = 2;
        Store.NewElementNode1 = 1;
        // Draws the pick from the phase and the node just stored, so it has to come after both:
        // node 1 turns red and the phantom line appears.
        ShowPendingElement();
        // Panels 1 to 3 only; a test that looks at panel 4 has to fill it itself.
        for (int p = 1; p <= 3; ++p) main->SetStatusPanel(p, Before);
    }
};

TEST_F(ModeTest, EveryCommandSetsItsModeStatusAndPick) {
    // Holds a pointer to the member, not to an action, and looks the action up on the board that
    // is passed in.
    auto menu = [](QAction* frmInp::*item) { return [item](frmInp* b) { (b->*item)->trigger(); }; };
    // Calls the tool box's click handler directly with the key. The two "button" rows trigger the
    // real buttons instead and so cover their connection to that handler.
    auto key = [](const char* k) { return [k](frmInp* b) { b->Toolbox_ButtonClick(k); }; };
    const ModeCase cases[] = {
        {"node add", menu(&frmInp::mnuInputNodeAdd), 1, Editing, "절점 추가", Blanks, true},
        {"node remove", menu(&frmInp::mnuInputNodeRemove), 11, Editing, "절점 제거", Blanks, true},
        {"node move", menu(&frmInp::mnuInputNodeModify), 100, Editing, "위치 수정", Blanks, true},
        {"discontinuity add", menu(&frmInp::mnuInputNodeDiscAdd), 8, Editing, "불연속 추가", Before, true},
        {"discontinuity remove", menu(&frmInp::mnuInputNodeDiscRemove), 18, Editing, "불연속 제거", Before, true},
        {"member add", menu(&frmInp::mnuInputElementAdd), 2, Editing, "부재 추가", Blanks, true},
        {"member remove", menu(&frmInp::mnuInputElementRemove), 12, Editing, "부재 삭제", Blanks, true},
        {"material", menu(&frmInp::mnuInputMaterialIndivisual), 6, Editing, "재료 성질 입력", Before, true},
        {"support add", menu(&frmInp::mnuInputSupportAdd), 3, Editing, "지점 추가", Blanks, true},
        {"support remove", menu(&frmInp::mnuInputSupportRemove), 13, Editing, "지점 제거", Blanks, true},
        {"joint load add", menu(&frmInp::mnuInputLoadNodeAdd), 4, Editing, "절점 하중 추가", Blanks, true},
        {"joint load remove", menu(&frmInp::mnuInputLoadNodeRemove), 14, Editing, "절점 하중 삭제", Blanks, true},
        {"member load add", menu(&frmInp::mnuInputLoadElementAdd), 5, Editing, "부재중 하중 추가", Before, true},
        {"member load remove", menu(&frmInp::mnuInputLoadElementRemove), 15, Editing, "부재중 하중 제거", Before, true},
        {"settlement add", menu(&frmInp::mnuInputNodalLoadSettleAdd), 7, Editing, "지점 침하 추가", Blanks, true},
        {"settlement remove", menu(&frmInp::mnuInputNodalLoadSettleRemove), 17, Editing, "지점 침하 삭제", Blanks,
         true},
        // Self weight on ends in the material mode; off leaves the mode.
        {"self weight add", menu(&frmInp::mnuInputLoadWeightAdd), 6, Editing, "재료 성질 입력", Before, true},
        {"self weight remove", menu(&frmInp::mnuInputLoadWeightRemove), Unchanged, Editing, "자중 고려 안함", Before,
         true},
        {"partial release add", menu(&frmInp::mnuInputNodePartDiscAdd), Unchanged, Before, "부분 불연속 추가", Before,
         false},
        {"partial release remove", menu(&frmInp::mnuInputNodePartDiscRemove), Unchanged, Before, "부분 불연속 삭제",
         Before, false},
        {"key Node_Add", key("Node_Add"), 1, Editing, "절점 추가", Blanks, true},
        {"key Element_Add", key("Element_Add"), 2, Editing, "부재 추가", Blanks, true},
        {"key JointLoad_Add", key("JointLoad_Add"), 4, Editing, "절점 하중 추가", Blanks, true},
        {"key ElementLoad_Add", key("ElementLoad_Add"), 5, Editing, "부재중 하중 추가", Before, true},
        {"key Support_Add", key("Support_Add"), 3, Editing, "지점 추가", Blanks, true},
        {"key Settlement_Add", key("Settlement_Add"), 7, Editing, "지점 침하 추가", Blanks, true},
        {"key Disc_Add", key("Disc_Add"), 8, Editing, "불연속 추가", Before, true},
        {"key Node_Delete", key("Node_Delete"), 11, Editing, "절점 제거", Blanks, true},
        {"key Element_Delete", key("Element_Delete"), 12, Editing, "부재 삭제", Blanks, true},
        {"key JointLoad_Delete", key("JointLoad_Delete"), 14, Editing, "절점 하중 삭제", Blanks, true},
        {"key ElementLoad_Delete", key("ElementLoad_Delete"), 15, Editing, "부재중 하중 제거", Before, true},
        {"key Support_Delete", key("Support_Delete"), 13, Editing, "지점 제거", Blanks, true},
        {"key Settlement_Delete", key("Settlement_Delete"), 17, Editing, "지점 침하 삭제", Blanks, true},
        {"key Disc_Delete", key("Disc_Delete"), 18, Editing, "불연속 제거", Before, true},
        // The move and modify buttons keep a pending pick.
        {"key MoveNode", key("MoveNode"), 100, "구조물 편집 ", "위치 수정", "", false},
        {"key Correct", key("Correct"), 200, Editing, "구조물 정보와 수정 모드(Double Click)", "", false},
        {"whole move", menu(&frmInp::mnuEditMove), 150, Editing, "전체 이동", Before, true},
        {"key Select", key("Select"), 300, "복사와 붙이기", "선택 모드", "", true},
        {"select", menu(&frmInp::mnuEditSelect), 300, "복사와 붙이기", "선택 모드", "", true},
        // Keys of commands not built yet, and unknown keys, do nothing.
        {"key Mirror", key("Mirror"), Unchanged, Before, Before, Before, false},
        {"unknown key", key("Zoom"), Unchanged, Before, Before, Before, false},
        // Tool-box buttons reach the same handlers.
        {"button Node_Delete", [](frmInp* b) { b->ToolboxButton("Node_Delete")->trigger(); }, 11, Editing,
         "절점 제거", Blanks, true},
        {"button Correct", [](frmInp* b) { b->ToolboxButton("Correct")->trigger(); }, 200, Editing,
         "구조물 정보와 수정 모드(Double Click)", "", false},
    };
    for (const ModeCase& c : cases) {
        pending_pick(ModeAddElement);
        // The self-weight row switches the flag on; without this reset the rows after it would run
        // with self weight active.
        Store.SelfWeightFlag = 0;
        c.command(board);
        // Unchanged is translated into the mode that pending_pick has just set.
        EXPECT_EQ(Store.EditMode, c.mode == Unchanged ? ModeAddElement : c.mode) << c.what;
        EXPECT_EQ(status(1), c.panel1) << c.what;
        EXPECT_EQ(status(2), c.panel2) << c.what;
        EXPECT_EQ(status(3), c.panel3) << c.what;
        if (c.endsPick) {
            EXPECT_EQ(Store.ElementPickPhase, 1) << c.what;
            EXPECT_EQ(Store.NewElementNode1, 0) << c.what;
            // Compared with the template dot instead of a fixed number, so the test follows a
            // change of the default colour.
            EXPECT_EQ(board->shpNode[1].FillColor(), board->shpNode.tmpl().FillColor()) << c.what;
            EXPECT_FALSE(board->linPickPhantom->Visible()) << c.what;
        } else {
            EXPECT_EQ(Store.ElementPickPhase, 2) << c.what;
            EXPECT_EQ(Store.NewElementNode1, 1) << c.what;
            EXPECT_EQ(board->shpNode[1].FillColor(), 0x0000FF) << c.what;  // red
            EXPECT_TRUE(board->linPickPhantom->Visible()) << c.what;
        }
        EXPECT_TRUE(consistent()) << c.what;
        // Cancel the pick for the next case.
        Store.ElementPickPhase = 1;
        // Redraws after the phase is reset, so that the red dot and the phantom line go as well as
        // the stored state.
        ShowPendingElement();
    }
    // Checked once after the loop: none of the commands may have shown a message.
    script.expect({});
}

TEST_F(ModeTest, SelfWeightCommandsSetTheFlag) {
    board->mnuInputLoadWeightAdd->trigger();
    EXPECT_EQ(Store.SelfWeightFlag, 1);
    board->mnuInputLoadWeightRemove->trigger();
    EXPECT_EQ(Store.SelfWeightFlag, 0);
    // Still the mode that the add command entered, since switching self weight off sets no mode of
    // its own.
    EXPECT_EQ(Store.EditMode, ModeElementMaterial);
}

// Uses the self-weight-off command because it leaves an ordinary mode as it is. ModeIdle at the
// end therefore comes from ending the selection.
TEST_F(ModeTest, ACommandEndsTheAreaSelection) {
    // The first pass stops at the waiting selection; the second also holds node 2 before the
    // command runs.
    for (bool held : {false, true}) {
        board->mnuEditSelect->trigger();
        // A Shift-click on node 2 holds it.
        if (held) QTest::mouseClick(board->picInput->viewport(), Qt::LeftButton, Qt::ShiftModifier, pixel(5, 0));
        // Makes sure the selection has really reached the intended stage, otherwise the checks
        // below could pass without testing it.
        ASSERT_EQ(Store.EditMode, held ? ModeSelectionHeld : ModeSelectWaiting);
        board->mnuInputLoadWeightRemove->trigger();
        EXPECT_EQ(Store.EditMode, ModeIdle) << held;
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(board->linElPhan.isLoaded(i)) << held;
        EXPECT_EQ(board->shpNode[2].FillColor(), Store.Current.NodeColor) << held;
    }
}

TEST_F(ModeTest, EscapeInAnyModeGivesTheModifyMode) {
    for (int mode : {ModeIdle, ModeAddNode, ModeAddElement, ModeAddSupport, ModeAddJointLoad, ModeAddElementLoad,
                     ModeElementMaterial, ModeAddSettlement, ModeAddDiscontinuity, ModeRemoveNode, ModeRemoveElement,
                     ModeRemoveSupport, ModeRemoveJointLoad, ModeRemoveElementLoads, ModeRemoveSettlement,
                     ModeRemoveDiscontinuity, ModeMoveNode, ModeMoveStructure, ModeModify, ModeSelectWaiting,
                     ModeSelectionHeld}) {
        // The pick is pending even in modes that pick no member, so each mode meets Escape with
        // the same state.
        pending_pick(mode);
        QTest::keyClick(board->picInput, Qt::Key_Escape);
        EXPECT_EQ(Store.EditMode, ModeModify) << mode;
        EXPECT_EQ(status(1), Editing) << mode;
        // A shorter text than the one the Correct key writes in this panel.
        EXPECT_EQ(status(2), "수정 모드(Double Click)") << mode;
        EXPECT_EQ(status(3), "") << mode;
        // Escape leaves a pending pick pending.
        EXPECT_EQ(Store.ElementPickPhase, 2) << mode;
        // Escape keeps the pick, so it is cancelled by hand before the next mode.
        Store.ElementPickPhase = 1;
        ShowPendingElement();
    }
    // Other keys do nothing.
    pending_pick(ModeAddNode);
    QTest::keyClick(board->picInput, Qt::Key_A);
    // ModeAddNode was chosen as the start because a wrong reaction to the key, such as the switch
    // to ModeModify, would show.
    EXPECT_EQ(Store.EditMode, ModeAddNode);
    EXPECT_EQ(status(2), Before);
}

TEST_F(ModeTest, RunEndsThePickAndOpensTheAnalysisDialogModeless) {
    pending_pick(ModeAddElement);
    // pending_pick does not fill panel 4, but the run command has to clear it too.
    main->SetStatusPanel(4, Before);
    board->mnuRun->trigger();
    EXPECT_EQ(status(1), "해석");
    for (int p = 2; p <= 4; ++p) EXPECT_EQ(status(p), "") << p;
    EXPECT_EQ(Store.ElementPickPhase, 1);
    // An assertion, because the pointer from find is used in the next lines.
    ASSERT_TRUE(forms::isLoaded<frmAnaType>());
    EXPECT_TRUE(forms::find<frmAnaType>()->isVisible());
    // Being modeless, the dialog is still open after trigger returns, so it can be inspected
    // without a ModalWatcher.
    EXPECT_FALSE(forms::find<frmAnaType>()->isModal());
    // Nobody closes the dialog here, so it is unloaded by hand and does not stay loaded for later
    // tests.
    forms::unload<frmAnaType>();
}

TEST_F(ModeTest, StructureInformationOpensModeless) {
    board->mnuStructInfo->trigger();
    EXPECT_EQ(status(2), "구조물 정보");
    ASSERT_TRUE(forms::isLoaded<frmInformation>());
    EXPECT_TRUE(forms::find<frmInformation>()->isVisible());
    forms::unload<frmInformation>();
}

class PrintCommandTest : public EditTest {};

// With no nodes the print command is silent: no dialog, no message, and mode and panel stay as
// they were.
TEST_F(PrintCommandTest, PrintWithoutNodesDoesNothing) {
    Store.EditMode = ModeAddNode;
    main->SetStatusPanel(1, Before);
    ModalWatcher watcher;
    board->mnuPrintStart->trigger();
    EXPECT_TRUE(watcher.shown().empty());
    EXPECT_EQ(status(1), Before);
    EXPECT_EQ(Store.EditMode, ModeAddNode);
    script.expect({});
}

// Unlike print, preview answers an empty board with a message, yet without a beep and without
// opening the form.
TEST_F(PrintCommandTest, PreviewWithoutNodesRefusesWithoutBeep) {
    ModalWatcher watcher;
    board->mnuPrintPreView->trigger();
    script.expect({ShownMessage{"구조물을 입력해야 합니다.", 16, "Varkel"}});
    EXPECT_EQ(beeps(), 0);
    EXPECT_TRUE(watcher.shown().empty());
}

TEST_F(PrintCommandTest, PrintSetsZoomOneComputesTheRegionAndShowsThePageSetup) {
    const UsablePrinter printer;
    build_frame();
    // Moves the zoom away first, so that the value 1 seen later is the work of the print command.
    board->mnuViewZoom12->trigger();
    Store.ElementPickPhase = 2;
    Store.NewElementNode1 = 1;
    ShowPendingElement();
    // Filled while the page setup is open, because the region and the zoom must be ready by then
    // and not just after it closes. If the dialog never appeared, the zeros would fail both
    // checks.
    double regionWidthAtShow = 0, zoomAtShow = 0;
    ModalWatcher watcher([&](QWidget*) {
        regionWidthAtShow = Store.PrintRegionWidth;
        zoomAtShow = Store.BoardZoom;
    });
    board->mnuPrintStart->trigger();
    EXPECT_EQ(watcher.shown(), std::vector<std::string>{"frmSetPrint"});
    EXPECT_EQ(zoomAtShow, 1);
    // Dots of nodes at X 0 and 10 lie at pixels 997..1003 and 1197..1203:
    // left 900, right 1200 + 100.
    EXPECT_EQ(regionWidthAtShow, 400);
    EXPECT_EQ(status(1), "입력판 인쇄");
    EXPECT_EQ(Store.ElementPickPhase, 1);
    // The page setup must be unloaded again once the command has returned.
    EXPECT_FALSE(forms::isLoaded<frmSetPrint>());
}

TEST_F(PrintCommandTest, PreviewShowsThePreviewOnce) {
    build_frame();
    ModalWatcher watcher;
    board->mnuPrintPreView->trigger();
    // The list holds each form shown, so a second preview would make it longer and fail the
    // comparison.
    EXPECT_EQ(watcher.shown(), std::vector<std::string>{"frmPreView"});
    script.expect({});
}

}  // namespace
