/*
 * Supplies the steps around a solver run that touch the main window, the result windows and the
 * result file, plus the texts for a failed or doubtful run. The run dialog sets the menus after
 * the input checks, offers a save through a replaceable command table and closes old windows
 * before solving. OutdateResults withdraws the results once the model changes.
 */
#include "app/analysis_run.h"

#include <QAction>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sys/stat.h>

#include "model/ModelStore.h"
#include "app/frmMain.h"
#include "app/lifecycle.h"
#include "platform/forms.h"
#include "varkel/solver_api.h"

void SetResultMenus(const ModelStore& s) {
    frmMain* main = forms::find<frmMain>();
    if (!main) return;
    const bool statics = s.AnalysisType == AnalysisLinear || s.AnalysisType == AnalysisNonlinear;
    // Kind 2, a truss, has no bending: a linear run leaves it the axial and deflection items only.
    const bool bending = statics && (s.StructureKind == 1 || s.StructureKind == 3);
    main->mnuOutAxial->setEnabled(statics);
    main->mnuOutDeflection->setEnabled(statics);
    main->mnuOutShear->setEnabled(bending);
    main->mnuOutMoment->setEnabled(bending);
    main->mnuOutAll->setEnabled(bending);
    main->mnuOutBuckl->setEnabled(s.AnalysisType == AnalysisBuckling);
    main->mnuOutInflunce->setEnabled(s.AnalysisType == AnalysisInfluence);
    main->mnuOutDynamic->setEnabled(s.AnalysisType == AnalysisVibration);
}

void CloseOpenResultWindows(ModelStore& s) {
    // Indexed by slot - 3, so the entries must follow the slot order and cover the whole loop:
    // slot 5 takes entry 2, the moment caption.
    static const char* const plainCaptions[] = {"축력도 (&A)", "전단력도 (&S)", "모멘트도 (&M)", "처짐곡선 (&D)", ""};
    for (int slot = 3; slot <= 7; ++slot)
        if (s.OpenWindows(slot) == 1) CloseResultWindow(slot, plainCaptions[slot - 3]);
}

void OutdateResults(ModelStore& s) {
    // AnalysisDone stays 1 until the windows are closed, so this flag is what stops a nested call
    // during the closing from starting it again.
    static bool outdating = false;
    if (s.AnalysisDone != 1 || outdating) return;
    outdating = true;
    CloseOpenResultWindows(s);
    // The mode shapes and the influence line have no flag and no refusal of
    // their own; their items wait for the next run instead.
    CloseResultWindows();
    s.AnalysisDone = 0;
    outdating = false;
    if (frmMain* main = forms::find<frmMain>()) {
        main->mnuOutBuckl->setEnabled(false);
        main->mnuOutDynamic->setEnabled(false);
        main->mnuOutInflunce->setEnabled(false);
    }
}

SaveCommands MainWindowSaveCommands() {
    // A failed or cancelled save does not end the run: it goes on with the
    // model path as it then is.
    SaveCommands c;
    // The main window is looked up at each call, so the table may be built before that window is
    // loaded.
    c.mnuFileSaveAs_Click = [] {
        if (frmMain* main = forms::find<frmMain>()) main->mnuFileSaveAs_Click();
    };
    c.mnuFileSave_Click = [] {
        if (frmMain* main = forms::find<frmMain>()) main->mnuFileSave_Click();
    };
    return c;
}

SaveCommands& RunSaveCommands() {
    static SaveCommands commands = MainWindowSaveCommands();
    return commands;
}

namespace {

std::string short_number(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3G", x);
    return text;
}

}  // namespace

std::string SolverErrorMessage(int32_t code) {
    // The code is widened before its sign is changed because the lowest int32_t has no positive
    // counterpart; -7 names node 7.
    if (code < 0)
        return "절점 " + std::to_string(-static_cast<int64_t>(code)) +
               "의 불연속 조건이 부재의 끝을 어느 방향으로도 연결하지 않습니다. 불연속 조건을 확인하세요!";
    return "해석중 에러가 생겼습니다.  구조물 종류를  확인하세요!";
}

std::string SecondOrderMessage(const SecondOrderOutcome& o) {
    std::string text;
    // The two flags are separate bits, so both sentences can appear, each with its own line break.
    if (o.flags & kTangentNotPositiveDefinite)
        text += "하중이 좌굴 하중을 넘었습니다: 마지막 접선 강성이 양의 정부호가 아니므로 구한 평형 상태는 불안정합니다.\r";
    if (o.flags & kNotSettled)
        text += "비선형 해석이 " + std::to_string(o.passes) + "번 반복 안에 수렴하지 않았습니다 (마지막 오차 " +
                short_number(o.error) + ").\r";
    return text + "마지막 반복의 결과를 보여 줍니다.";
}

std::string SecondOrderResultLine(const SecondOrderOutcome& o) {
    std::string line = " WARNING!!!";
    if (o.flags & kTangentNotPositiveDefinite)
        line += " THE FINAL TANGENT STIFFNESS IS NOT POSITIVE DEFINITE (UNSTABLE EQUILIBRIUM, LOAD PAST BUCKLING).";
    if (o.flags & kNotSettled)
        line += " NOT CONVERGED IN " + std::to_string(o.passes) + " ITERATIONS (LAST ERROR " + short_number(o.error) +
                ").";
    return line + " THESE ARE THE RESULTS OF THE LAST ITERATION.";
}

bool AppendResultLine(const std::string& file, const std::string& line) {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << line << "\r\n";
    // Closing flushes the buffer, so a write that fails only at that point still makes the result
    // false.
    out.close();
    return static_cast<bool>(out);
}
