// The pieces of the run "해석 시작" that work on the model store: the input
// checks, the result menus, the closing of result windows and the two solver
// calls. frmAnaType strings them together.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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

// The save commands the run offers before it analyses: those of the main
// window unless replaced.
struct SaveCommands {
    std::function<void()> mnuFileSaveAs_Click;
    std::function<void()> mnuFileSave_Click;
};
SaveCommands MainWindowSaveCommands();
SaveCommands& RunSaveCommands();

// Longest result-file name the solver takes, in bytes of the system code page.
inline constexpr std::size_t ResultNameBytes = 255;

// Both routines the run calls are there; else a message names what is missing.
bool SolverRoutinesPresent();

// ANALYSIS with the 53 arguments from the store.
void CallAnalysis(ModelStore& s);

enum class OutputStatus { Written, NotWritten, Missing };

// OUTPUT with the 20 arguments; the name goes over blank-padded to 255 bytes.
// NotWritten: the library left no new result file under that name.
OutputStatus CallOutput(ModelStore& s);

// How the last second-order run ended (the library's NONLINEAR_STATUS);
// flags 0 when it settled on a stable equilibrium.
struct SecondOrderOutcome {
    int32_t flags = 0;
    int32_t passes = 0;
    double error = 0.0;
};
SecondOrderOutcome CallNonlinearStatus();

// The message shown and the one line added to the result file for a
// second-order run that did not end well.
std::string SecondOrderMessage(const SecondOrderOutcome& o);
std::string SecondOrderResultLine(const SecondOrderOutcome& o);

// Adds one CR LF line to the end of the result file; false when it cannot.
bool AppendResultLine(const std::string& file, const std::string& line);
