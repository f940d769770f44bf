// The one binding of the solver library's routines to the model store: each
// call hands the routine the store's fields in the order it takes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

struct ModelStore;

// Longest result-file name the solver takes, in bytes of the system code page.
inline constexpr std::size_t ResultNameBytes = 255;

// ANALYSIS and OUTPUT are both there; else a message names what is missing.
bool SolverRoutinesPresent();

// ANALYSIS with the 53 arguments from the store; false (after the library's
// message) when the routine is not available.
bool CallAnalysis(ModelStore& s);

enum class OutputStatus { Written, NotWritten, Missing };

// OUTPUT with the 20 arguments; the name goes over blank-padded to 255 bytes.
// NotWritten: the library left no new result file under that name.
OutputStatus CallOutput(ModelStore& s);

// DIAGRAM for s.DiagramElement and s.DiagramKind; false when not available.
bool CallDiagram(ModelStore& s);

// EIG_DEFLC for s.DiagramElement and s.SelectedMode; false when not available.
bool CallModeShape(ModelStore& s);

// How the last second-order run ended (the library's NONLINEAR_STATUS);
// flags 0 when it settled on a stable equilibrium.
struct SecondOrderOutcome {
    int32_t flags = 0;
    int32_t passes = 0;
    double error = 0.0;
};
SecondOrderOutcome CallNonlinearStatus();

// A function of the store in a routine's place; an empty one gives the
// library back. Returns the one that was set before.
enum class SolverRoutine { Diagram, ModeShape };
using StoreRoutine = std::function<void(ModelStore&)>;
StoreRoutine ReplaceSolverRoutine(SolverRoutine which, StoreRoutine routine);
// The library's own routine, for a stand-in that passes calls on.
StoreRoutine LibraryRoutine(SolverRoutine which);
