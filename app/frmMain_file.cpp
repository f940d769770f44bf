// File New, Open, Save, Save As, Close and Exit, and the main window's close
// request. Save reports whether the model now stands written; New, Open,
// Exit and the close request go on after a "save first" only then.
#include <QFileInfo>
#include <ctime>

#include "model/ModelStore.h"
#include "app/frmMain.h"
#include "app/lifecycle.h"
#include "model/model_file.h"
#include "app/startup.h"
#include "platform/common_dialogs.h"
#include "platform/msgbox.h"
#include "platform/qt_platform.h"

namespace {

const char* const NonameTitle = "noname.vkl";
const char* const CR = "\r";

std::string noname_path() { return S(QFileInfo(Q(ProgramFolder()) + "/" + NonameTitle).absoluteFilePath()); }

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The empty model under the default name, as New leaves it.
void start_new_model(frmMain* m) {
    ClearModel(Store);
    ResetModelDefaults(Store);
    BoardFollowsStoreZoom();
    ShowBoard();
    CentreBoardScrollBars();
    Store.ModelPath = noname_path();
    SetBoardCaption(std::string(NonameTitle) + "  " + "-Varkel[입력창]");
    Store.DisplayTitle = Store.FileTitle = NonameTitle;
    m->SetStatusPanel(1, "새화일");
    m->SetStatusPanel(2, "편집");
    m->ClearStatusPanels(3, 4);
    Store.OpenWindows(1) = 1;
    BoardToolBoxFollowsMenu();
    // The board's own setup marks the canvas it builds; an empty model has
    // nothing to save.
    Store.ModelDirty = VbFalse;
}

// The model path named on the command line, when it is still to be opened.
bool command_line_pending() {
    return Store.OpenCommandLinePending == VbTrue && !Store.CommandLinePath.empty();
}

}  // namespace

std::string FileTitleOf(const std::string& path) {
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// A modified model is not written over its file unasked: a run marks the
// model modified too, and New would otherwise rewrite an example merely run.
void frmMain::mnuFileNew_Click() {
    if (Store.ModelDirty == VbTrue) {
        const int answer = MsgBox("저장하시겠습니까?", 3, "Varkel ");
        if (answer == vbCancel) return;
        if (answer == vbYes && !mnuFileSave_Click()) return;
    }
    start_new_model(this);
}

void frmMain::mnuFileOpen_Click() {
    SetStatusPanel(1, "파일 열기");
    ClearStatusPanels(2, 4);
    if (Store.ModelDirty == VbTrue) {
        const int answer = MsgBox("저장하시겠습니까?", 3, "Varkel ");
        if (answer == vbCancel) return;
        if (answer == vbYes && !mnuFileSave_Click()) return;
    }

    if (command_line_pending()) {
        Store.ModelPath = Store.CommandLinePath;
        Store.FileTitle = Store.DisplayTitle = FileTitleOf(Store.CommandLinePath);
    } else {
        std::optional<std::string> chosen = common_dialogs::ShowOpen(
            this, "불러오기", "", "입력 파일(*.vkl)|*.vkl|출력 파일(*.out)|*.out|모든 파일(*.*)|*.*", "*.vkl");
        if (!chosen) return;
        Store.ModelPath = *chosen;
        Store.FileTitle = Store.DisplayTitle = FileTitleOf(*chosen);
    }
    Store.OpenCommandLinePending = VbFalse;

    const double zoom = Store.BoardZoom;
    ClearModel(Store);
    ResetModelDefaults(Store);
    Store.BoardZoom = zoom;

    const double oldWidth = Store.Current.BoardWidth;
    const double oldHeight = Store.Current.BoardHeight;
    const ModelReadStatus status = ReadModelFile(Store.ModelPath, Store);
    if (status == ModelReadStatus::Stopped) {
        // What was read is a part of the file: it must not be saved over it.
        start_new_model(this);
        Store.ModelDirty = VbFalse;
        return;
    }

    // A display part that ends early leaves the rest of the display settings
    // at their defaults; the model itself is whole. The canvas still follows a
    // board size the file did give, so that the picture matches it.
    Store.AnalysisDone = 0;
    const std::string& title = status == ModelReadStatus::EarlyEnd ? Store.FileTitle : Store.DisplayTitle;
    SetBoardCaption(title + " - Varkel [입력창]");
    ShowBoard();
    if (Store.Current.BoardWidth != oldWidth || Store.Current.BoardHeight != oldHeight) {
        Store.PrevBoardWidth = oldWidth;
        Store.PrevBoardHeight = oldHeight;
        ResizeBoardCanvas();
    }
    BoardFollowsStoreZoom();
    RebuildBoard();
    Store.ModelDirty = VbFalse;
    CentreBoardScrollBars();
    UnloadNamedForm("frmSetGrp");
    SetStatusPanel(1, "구조물 편집");
    ClearStatusPanels(2, 4);
    BoardToolBoxFollowsMenu();
    Store.OpenWindows(1) = 1;
}

bool frmMain::mnuFileSave_Click() {
    SetStatusPanel(1, "파일 저장");
    ClearStatusPanels(2, 4);
    // Save As runs Save itself once a name is chosen.
    if (BoardCaption().compare(0, 10, NonameTitle) == 0 && Store.SaveForced == VbFalse) return mnuFileSaveAs_Click();
    if (Store.ModelDirty == VbTrue || Store.SaveForced == VbTrue) {
        if (!WriteModelFile(Store.ModelPath, Store, std::time(nullptr))) return false;
        Store.SaveForced = VbFalse;
    }
    Store.ModelDirty = VbFalse;
    return true;
}

bool frmMain::mnuFileSaveAs_Click() {
    SetStatusPanel(1, "새이름으로 저장");
    ClearStatusPanels(2, 4);
    std::string chosen;
    for (;;) {
        std::optional<std::string> path = common_dialogs::ShowSave(
            this, "새이름으로 저장하기", Store.FileTitle, "입력 파일(*.vkl)|*.vkl|모든 파일(*.*)|*.*", "*.vkl");
        if (!path) return false;
        chosen = *path;
        if (!QFileInfo::exists(Q(chosen))) break;
        const std::string title = FileTitleOf(chosen);
        if (!ends_with(chosen, NonameTitle)) {
            const int answer = MsgBox(title + "이 이미 존재 합니다." + CR + "덮어쓰시겠습니까?", 35, BoardCaption());
            if (answer == vbYes) break;
            if (answer == vbCancel) {
                FocusBoardCanvas();
                return false;
            }
        } else {
            const int answer = MsgBox(title + "을 다른 이름으로 저장하세요!" + CR +
                                          "새화일 호출시 이정보는 손실될 수 있습니다. ",
                                      51, BoardCaption());
            if (answer == vbNo) break;
            if (answer == vbCancel) {
                FocusBoardCanvas();
                return false;
            }
        }
    }

    // A failed write leaves the model under its old name, still modified.
    const std::string oldPath = Store.ModelPath, oldTitle = Store.DisplayTitle, oldCaption = BoardCaption();
    const int16_t oldForced = Store.SaveForced;
    Store.ModelPath = chosen;
    Store.DisplayTitle = FileTitleOf(chosen);
    SetBoardCaption(Store.DisplayTitle + " - Varkel [입력창]");
    Store.SaveForced = VbTrue;
    if (mnuFileSave_Click()) return true;
    Store.ModelPath = oldPath;
    Store.DisplayTitle = oldTitle;
    SetBoardCaption(oldCaption);
    Store.SaveForced = oldForced;
    return false;
}

void frmMain::mnuFileClose_Click() {
    CloseBoard();
    SetStatusPanel(1, "편집 끝");
    ClearStatusPanels(2, 3);
}

void frmMain::mnuFileExit_Click() {
    SetStatusPanel(1, "프로그램 종료");
    ClearStatusPanels(2, 4);
    if (Store.ModelDirty == VbTrue) {
        const int answer = MsgBox("저장하시고 종료하시겠습니까?", 3, "Varkel ");
        if (answer == vbCancel) return;
        if (answer == vbYes && !mnuFileSave_Click()) return;
    }
    EndProgram();
}

void frmMain::Form_QueryUnload(int& Cancel, int) {
    if (Store.ModelDirty != VbTrue) return;
    const int answer = MsgBox(std::string(" 문서가 변경되었습니다.") + CR + " 저장하시고 종료하시겠습니까?", 35,
                              BoardCaption());
    if (answer == vbCancel || (answer == vbYes && !mnuFileSave_Click())) Cancel = 1;
}

void frmMain::Form_Unload(int&) { EndProgram(); }
