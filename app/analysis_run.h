// The pieces of the run "해석 시작" that work on the model store: the input
// checks, the result menus, the closing of result windows and the second-order
// report; the solver calls are in model/solver_binding.h. frmAnaType strings
// them together.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "model/program_port.h"
#include "model/solver_binding.h"

struct ModelStore;

// Title and code of every refusal of the input checks.
inline constexpr const char* InputErrorTitle = "잘못된 입력 자료  [Varkel]";
inline constexpr int InputErrorCode = 48;

// The message of the first check the model fails, or nothing when it may be
// analysed. On the way it sets StructureKind from member 1 and the two
// temperature counts from the rows' kinds.
std::optional<std::string> FirstInputFault(ModelStore& s);

// Result menu items of the main window for the analysis type and structure
// kind (an unloaded main window is left alone).
void SetResultMenus(const ModelStore& s);

// Closes the open diagram and influence windows (slots 3 to 7), each through
// its own close handler, giving its menu item the plain caption first.
void CloseOpenResultWindows(ModelStore& s);
// The first change of the model after a run: its results no longer belong to
// the model, so their windows close and the Output items refuse until the
// next run.
void OutdateResults(ModelStore& s);

// Watches an option of the next run for the length of a scope: when it ends
// other than it began, an analysis input changed and the results of the last
// run are outdated (also when a dialog stored one box and refused the next).
template <typename T>
class RunOptionWatch {
public:
    explicit RunOptionWatch(const T& option) : option_(option), before_(option) {}
    ~RunOptionWatch() {
        if (std::memcmp(&before_, &option_, sizeof(T)) != 0) CallPort(Port.analysisInputsChanged);
    }
    RunOptionWatch(const RunOptionWatch&) = delete;
    RunOptionWatch& operator=(const RunOptionWatch&) = delete;

private:
    const T& option_;
    const T before_;
};

// The save commands the run offers before it analyses: those of the main
// window unless replaced.
struct SaveCommands {
    std::function<void()> mnuFileSaveAs_Click;
    std::function<void()> mnuFileSave_Click;
};
SaveCommands MainWindowSaveCommands();
SaveCommands& RunSaveCommands();

// The message of a failed analysis for the library's SolverError: the
// general one, or for -n the node whose releases leave a member end
// connected by nothing.
std::string SolverErrorMessage(int32_t code);

// The message shown and the one line added to the result file for a
// second-order run that did not end well.
std::string SecondOrderMessage(const SecondOrderOutcome& o);
std::string SecondOrderResultLine(const SecondOrderOutcome& o);

// Adds one CR LF line to the end of the result file; false when it cannot.
bool AppendResultLine(const std::string& file, const std::string& line);
