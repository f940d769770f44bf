// The edit-mode commands of the board's menus and tool box, the Escape key,
// and the run, print, preview and structure-information commands.
#include "board/frmInp.h"

#include <QAction>
#include <QString>

#include <exception>
#include <utility>

#include "model/ModelStore.h"
#include "model/program_port.h"
#include "dialogs/frmInformation.h"
#include "model/edit_modes.h"
#include "board/print_region.h"
#include "platform/forms.h"
#include "platform/msgbox.h"
#include "printing/frmPreView.h"
#include "printing/frmSetPrint.h"
#include "printing/input_board.h"
#include "printing/page.h"

namespace {

// Turns menu clicks, tool-box keys and the Escape key into edit modes, and starts the analysis,
// print, preview and information commands. A mode command from the menu first drops a half-made
// member pick and the selection mode, then stores the new mode in Store.EditMode and names it in
// the status panels. Apart from two keys that set their mode directly, the tool box calls the menu
// handlers. Print and preview lend the board's objects to the printing code while their dialog
// runs. ConnectEditCommands ties the menu actions to their handlers.
const QString Editing = "구조물 편집";
const QString TwelveBlanks(12, ' ');

// A pending member pick ends: the first node loses its mark.
void cancel_pending_pick() {
    if (Store.ElementPickPhase != 2) return;
    Store.ElementPickPhase = 1;
    ShowPendingElement();
    // Cleared last, so the node number is still there while ShowPendingElement runs.
    Store.NewElementNode1 = 0;
}

// The first steps every mode command shares.
void begin_command() {
    cancel_pending_pick();
    EndSelectMode();
}

void enter_mode(int mode, const QString& panel2, bool clearPanel3) {
    // The mode is stored after this call, so whatever EndSelectMode leaves behind, the new mode is
    // the one in force.
    begin_command();
    Store.EditMode = mode;
    SetBoardStatus(1, Editing);
    SetBoardStatus(2, panel2);
    if (clearPanel3) SetBoardStatus(3, TwelveBlanks);
}

// The selection, clipboard and undo keys and the commands they stand for.
void (frmInp::*edit_key_handler(const QString& key))() {
    // The result is a pointer to a member function, or null for a key that is not listed;
    // Toolbox_ButtonClick relies on the null to go on to its remaining keys. Mirror and Rotate
    // stand for one command each, and the other mirror and rotate commands have no key in this
    // list.
    if (key == "Undo") return &frmInp::mnuEditUndo_Click;
    if (key == "Copy") return &frmInp::mnuEditCopy_Click;
    if (key == "Cut") return &frmInp::mnuEditCut_Click;
    if (key == "Delete") return &frmInp::mnuEditDelete_Click;
    if (key == "Paste") return &frmInp::mnuEditPaste_Click;
    if (key == "Mirror") return &frmInp::mnuEditMirrorH_Click;
    if (key == "Rotate") return &frmInp::mnuEditRotate90_Click;
    return nullptr;
}

void clear_panels_2_to_4() {
    for (int panel = 2; panel <= 4; ++panel) SetBoardStatus(panel, QString());
}

// The run loads the members with their weights when this is on, so a switch
// outdates the last run's results.
void set_self_weight(int32_t flag) {
    if (Store.SelfWeightFlag == flag) return;
    Store.SelfWeightFlag = flag;
    CallPort(Port.analysisInputsChanged);
}

}  // namespace

void frmInp::mnuInputNodeAdd_Click() { enter_mode(ModeAddNode, "절점 추가", true); }
void frmInp::mnuInputNodeRemove_Click() { enter_mode(ModeRemoveNode, "절점 제거", true); }
void frmInp::mnuInputNodeModify_Click() { enter_mode(ModeMoveNode, "위치 수정", true); }
// With false, panel 3 keeps its earlier text; the discontinuity, member material and member load
// commands pass it, the others blank the panel.
void frmInp::mnuInputNodeDiscAdd_Click() { enter_mode(ModeAddDiscontinuity, "불연속 추가", false); }
void frmInp::mnuInputNodeDiscRemove_Click() { enter_mode(ModeRemoveDiscontinuity, "불연속 제거", false); }
void frmInp::mnuInputElementAdd_Click() { enter_mode(ModeAddElement, "부재 추가", true); }
void frmInp::mnuInputElementRemove_Click() { enter_mode(ModeRemoveElement, "부재 삭제", true); }
void frmInp::mnuInputMaterialIndivisual_Click() { enter_mode(ModeElementMaterial, "재료 성질 입력", false); }
void frmInp::mnuInputSupportAdd_Click() { enter_mode(ModeAddSupport, "지점 추가", true); }
void frmInp::mnuInputSupportRemove_Click() { enter_mode(ModeRemoveSupport, "지점 제거", true); }
void frmInp::mnuInputLoadNodeAdd_Click() { enter_mode(ModeAddJointLoad, "절점 하중 추가", true); }
void frmInp::mnuInputLoadNodeRemove_Click() { enter_mode(ModeRemoveJointLoad, "절점 하중 삭제", true); }
void frmInp::mnuInputLoadElementAdd_Click() { enter_mode(ModeAddElementLoad, "부재중 하중 추가", false); }
void frmInp::mnuInputLoadElementRemove_Click() { enter_mode(ModeRemoveElementLoads, "부재중 하중 제거", false); }
void frmInp::mnuInputNodalLoadSettleAdd_Click() { enter_mode(ModeAddSettlement, "지점 침하 추가", true); }
void frmInp::mnuInputNodalLoadSettleRemove_Click() { enter_mode(ModeRemoveSettlement, "지점 침하 삭제", true); }

// The partial releases are not offered; their items only name themselves.
void frmInp::mnuInputNodePartDiscAdd_Click() { SetBoardStatus(2, "부분 불연속 추가"); }
// Store.EditMode is not changed by these two, so the mode chosen before stays in force.
void frmInp::mnuInputNodePartDiscRemove_Click() { SetBoardStatus(2, "부분 불연속 삭제"); }

// Self weight on: the next member click opens its material with area and
// weight per area.
void frmInp::mnuInputLoadWeightAdd_Click() {
    begin_command();
    SetBoardStatus(1, Editing);
    SetBoardStatus(2, "자중 고려");
    set_self_weight(1);
    mnuInputMaterialIndivisual_Click();
}

void frmInp::mnuInputLoadWeightRemove_Click() {
    begin_command();
    SetBoardStatus(1, Editing);
    SetBoardStatus(2, "자중 고려 안함");
    set_self_weight(0);
}

void frmInp::Toolbox_ButtonClick(const QString& Key) {
    // Keys with a menu twin call its handler, so button and menu item behave alike. The editing
    // keys go through edit_key_handler and run only if the button is enabled; MoveNode and Correct
    // set their mode here. A key that matches nothing is ignored.
    if (Key == "Node_Add") mnuInputNodeAdd_Click();
    else if (Key == "Element_Add") mnuInputElementAdd_Click();
    else if (Key == "JointLoad_Add") mnuInputLoadNodeAdd_Click();
    else if (Key == "ElementLoad_Add") mnuInputLoadElementAdd_Click();
    else if (Key == "Support_Add") mnuInputSupportAdd_Click();
    else if (Key == "Settlement_Add") mnuInputNodalLoadSettleAdd_Click();
    else if (Key == "Disc_Add") mnuInputNodeDiscAdd_Click();
    else if (Key == "Node_Delete") mnuInputNodeRemove_Click();
    else if (Key == "Element_Delete") mnuInputElementRemove_Click();
    else if (Key == "JointLoad_Delete") mnuInputLoadNodeRemove_Click();
    else if (Key == "ElementLoad_Delete") mnuInputLoadElementRemove_Click();
    else if (Key == "Support_Delete") mnuInputSupportRemove_Click();
    else if (Key == "Settlement_Delete") mnuInputNodalLoadSettleRemove_Click();
    else if (Key == "Disc_Delete") mnuInputNodeDiscRemove_Click();
    else if (Key == "Select") mnuEditSelect_Click();
    else if (edit_key_handler(Key)) {
        // A disabled key does nothing, as its menu item does.
        if (ToolboxButton(Key)->isEnabled()) (this->*edit_key_handler(Key))();
    }
    else if (Key == "MoveNode") {
        // The move and modify buttons leave a pending member pick alone.
        SetBoardStatus(1, "구조물 편집 ");
        SetBoardStatus(2, "위치 수정");
        SetBoardStatus(3, QString());
        EndSelectMode();
        Store.EditMode = ModeMoveNode;
    } else if (Key == "Correct") {
        EndSelectMode();
        SetBoardStatus(1, Editing);
        SetBoardStatus(2, "구조물 정보와 수정 모드(Double Click)");
        SetBoardStatus(3, QString());
        Store.EditMode = ModeModify;
    }
}

void frmInp::picInput_KeyPress(int KeyAscii) {
    // 27 is the ASCII code of Escape; other keys are left alone. The steps below match those of
    // the Correct key, with a shorter text in panel 2, so both end in ModeModify.
    if (KeyAscii != 27) return;
    EndSelectMode();
    Store.EditMode = ModeModify;
    SetBoardStatus(1, Editing);
    SetBoardStatus(2, "수정 모드(Double Click)");
    SetBoardStatus(3, QString());
}

void frmInp::mnuRun_Click() {
    SetBoardStatus(1, "해석");
    clear_panels_2_to_4();
    begin_command();
    CallPort(Port.showAnalysisDialog);
}

namespace {

// The board's objects, handed to the printout and preview while a print or
// preview command runs.
class PrintPictureScope {
public:
    explicit PrintPictureScope(frmInp* b) {
        picture_.shpNode = &b->shpNode;
        picture_.lblNode = &b->lblNode;
        picture_.linElem = &b->linElem;
        picture_.lblElem = &b->lblElem;
        picture_.linSupp = &b->linSupp;
        picture_.shpRoll = &b->shpRoll;
        picture_.linSpr = &b->linSpr;
        picture_.shpSpr = &b->shpSpr;
        picture_.linLoad = &b->linLoad;
        picture_.shpMnt = &b->shpMnt;
        picture_.linElemLd = &b->linElemLd;
        picture_.shpElMnt = &b->shpElMnt;
        picture_.linDisc = &b->linDisc;
        picture_.shpDisc = &b->shpDisc;
        picture_.lblFDisc = &b->lblFDisc;
        printing::SetInputBoard(&picture_);
    }
    ~PrintPictureScope() { printing::SetInputBoard(nullptr); }
    PrintPictureScope(const PrintPictureScope&) = delete;
    PrintPictureScope& operator=(const PrintPictureScope&) = delete;

private:
    printing::InputBoardObjects picture_;
};

}  // namespace

void frmInp::mnuPrintStart_Click() {
    if (Store.NodeCount == 0) return;
    SetBoardStatus(1, "입력판 인쇄");
    clear_panels_2_to_4();
    begin_command();
    // The zoom goes to 1 first, so that the print region is computed from the board at that zoom.
    if (Store.BoardZoom != 1) mnuViewZoom11_Click();
    ComputeInputPrintRegion();
    if (!printing::PrinterReady()) return;
    // Lives to the end of the function, so the board's objects are still lent out while
    // EndPrinterDocument runs.
    PrintPictureScope picture(this);
    forms::load<frmSetPrint>()->exec();
    forms::unload<frmSetPrint>();
    // Printed or cancelled, the document ends here.
    printing::EndPrinterDocument();
}

void frmInp::mnuPrintPreView_Click() {
    if (Store.NodeCount == 0) {
        Store.MsgAnswer = MsgBox("구조물을 입력해야 합니다.", 16, "Varkel");
        return;
    }
    // A second Preview while one is up would close it.
    if (forms::running<frmPreView>()) return;
    PrintPictureScope picture(this);
    forms::load<frmPreView>()->exec();
    forms::unload<frmPreView>();
}

void frmInp::mnuStructInfo_Click() {
    SetBoardStatus(2, "구조물 정보");
    // show returns at once, unlike exec, so the form stays loaded when this handler ends.
    forms::load<frmInformation>()->show();
}

void frmInp::ConnectEditCommands() {
    // A new menu command needs a line here to react. The actions must exist before this runs, and
    // it must run once only: a second run would connect them again, and each click would then call
    // its handler twice.
    const std::pair<QAction*, void (frmInp::*)()> commands[] = {
        {mnuInputNodeAdd, &frmInp::mnuInputNodeAdd_Click},
        {mnuInputNodeRemove, &frmInp::mnuInputNodeRemove_Click},
        {mnuInputNodeModify, &frmInp::mnuInputNodeModify_Click},
        {mnuInputNodeDiscAdd, &frmInp::mnuInputNodeDiscAdd_Click},
        {mnuInputNodeDiscRemove, &frmInp::mnuInputNodeDiscRemove_Click},
        {mnuInputNodePartDiscAdd, &frmInp::mnuInputNodePartDiscAdd_Click},
        {mnuInputNodePartDiscRemove, &frmInp::mnuInputNodePartDiscRemove_Click},
        {mnuInputElementAdd, &frmInp::mnuInputElementAdd_Click},
        {mnuInputElementRemove, &frmInp::mnuInputElementRemove_Click},
        {mnuInputMaterialIndivisual, &frmInp::mnuInputMaterialIndivisual_Click},
        {mnuInputSupportAdd, &frmInp::mnuInputSupportAdd_Click},
        {mnuInputSupportRemove, &frmInp::mnuInputSupportRemove_Click},
        {mnuInputLoadNodeAdd, &frmInp::mnuInputLoadNodeAdd_Click},
        {mnuInputLoadNodeRemove, &frmInp::mnuInputLoadNodeRemove_Click},
        {mnuInputLoadElementAdd, &frmInp::mnuInputLoadElementAdd_Click},
        {mnuInputLoadElementRemove, &frmInp::mnuInputLoadElementRemove_Click},
        {mnuInputNodalLoadSettleAdd, &frmInp::mnuInputNodalLoadSettleAdd_Click},
        {mnuInputNodalLoadSettleRemove, &frmInp::mnuInputNodalLoadSettleRemove_Click},
        {mnuInputLoadWeightAdd, &frmInp::mnuInputLoadWeightAdd_Click},
        {mnuInputLoadWeightRemove, &frmInp::mnuInputLoadWeightRemove_Click},
        {mnuRun, &frmInp::mnuRun_Click},
        {mnuPrintStart, &frmInp::mnuPrintStart_Click},
        {mnuPrintPreView, &frmInp::mnuPrintPreView_Click},
        {mnuStructInfo, &frmInp::mnuStructInfo_Click},
        {mnuEditSelect, &frmInp::mnuEditSelect_Click},
        {mnuEditMove, &frmInp::mnuEditMove_Click},
        {mnuEditUndo, &frmInp::mnuEditUndo_Click},
        {mnuEditCopy, &frmInp::mnuEditCopy_Click},
        {mnuEditCut, &frmInp::mnuEditCut_Click},
        {mnuEditDelete, &frmInp::mnuEditDelete_Click},
        {mnuEditPaste, &frmInp::mnuEditPaste_Click},
        {mnuEditMirrorH, &frmInp::mnuEditMirrorH_Click},
        {mnuEditMirrorV, &frmInp::mnuEditMirrorV_Click},
        {mnuEditRotate90, &frmInp::mnuEditRotate90_Click},
        {mnuEditRotate180, &frmInp::mnuEditRotate180_Click},
        {mnuEditRotate270, &frmInp::mnuEditRotate270_Click},
    };
    // The handler is copied into the lambda, as the loop variable is gone by the time an action
    // fires. Passing this as the context object makes Qt drop the connection when the board is
    // destroyed.
    for (const auto& [action, handler] : commands)
        QObject::connect(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(); });
}
