/*
 * Passes the model store's fields to the solver library's routines and reports whether a routine
 * could be called. Each call fetches its function pointer from the shared SolverLibrary instance
 * and gives up when it is null. Diagram and mode-shape calls first look in a static table of
 * replacements, so a function set there runs instead of the library; analysis, output and the
 * nonlinear status go straight to the library. The output call also compares the result file
 * before and after, since the routine's return gives no sign of success.
 */
#include "model/solver_binding.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "model/ModelStore.h"
#include "platform/solver_library.h"

namespace {

// What tells a file written by the call from the one that was there before:
// the library replaces the file, so its identity or time changes.
struct FileStamp {
    bool exists = false;
    ino_t inode = 0;
    timespec modified{};
    off_t size = 0;

    // A file that cannot be queried keeps the zero defaults with exists false, so two stamps of a
    // missing file compare equal.
    static FileStamp of(const std::string& name) {
        FileStamp f;
        struct stat st {};
        if (::stat(name.c_str(), &st) == 0) {
            f.exists = true;
            f.inode = st.st_ino;
            f.modified = st.st_mtim;
            f.size = st.st_size;
        }
        return f;
    }
    // The nanoseconds matter: a file rewritten within the same second and with the same size would
    // otherwise look unchanged.
    bool same_as(const FileStamp& o) const {
        return exists == o.exists && inode == o.inode && modified.tv_sec == o.modified.tv_sec &&
               modified.tv_nsec == o.modified.tv_nsec && size == o.size;
    }
};

// The slots start empty, which means the library is used. The enum value is the index, Diagram 0
// and ModeShape 1, so another enumerator needs a larger array.
StoreRoutine& replaced(SolverRoutine which) {
    static StoreRoutine routines[2];
    return routines[static_cast<int>(which)];
}

// Arguments are matched by position alone, and many neighbours share a type, so a swapped pair
// could compile unnoticed. Scalars go by address and arrays as bare pointers without a length, so
// the arrays must already be sized to match the capacities passed with them.
bool library_diagram(ModelStore& s) {
    DiagramFn routine = SolverLibrary::instance().diagram();
    if (!routine) return false;
    routine(&s.DiagramElement, &s.Divisions, &s.AnalysisType, &s.DiagramKind, &s.SelfWeightFlag,
            &s.CoordsPerNode, &s.NodeDofCount, &s.MaxNodes, &s.MaxElements, &s.MaxMaterials, &s.MaxSupports,
            &s.MaxJointLoads, &s.MaxElementLoads, &s.MaxDiscontinuities, &s.MaxFabricationErrors,
            &s.MaxTemperatures, &s.DofPerNode, &s.TotalDof, &s.NodeCount, &s.ElementCount, &s.SupportCount,
            &s.ElementLoadCount, &s.FixedEndForceCount, &s.DiscontinuityCount, &s.EndReleaseCount,
            &s.JointLoadCount, &s.FabricationErrorCount, &s.TemperatureCount, s.Nodes.data(), s.Elements.data(),
            s.Supports.data(), s.ElementLoads.data(), s.FixedEndForces.data(), s.Discontinuities.data(),
            s.EndReleases.data(), s.JointLoads.data(), s.Materials.data(), s.FabricationErrors.data(),
            s.Temperatures.data(), &s.Influence, s.DiagramStations.data(), s.DiagramValues.data(),
            s.Displacements.data());
    return true;
}

bool library_mode_shape(ModelStore& s) {
    EigDeflcFn routine = SolverLibrary::instance().eigDeflc();
    if (!routine) return false;
    routine(&s.DiagramElement, &s.TotalDof, &s.DofPerNode, &s.MaxNodes, &s.MaxElements, &s.MaxMaterials,
            &s.MaxDiscontinuities, &s.NodeDofCount, &s.Divisions, &s.NodeCount, &s.ElementCount,
            &s.DiscontinuityCount, &s.SelectedMode, &s.NumberedDofCount, s.Nodes.data(), s.Elements.data(),
            s.Materials.data(), s.Discontinuities.data(), s.EigenVectors.data(), s.DiagramValues.data());
    return true;
}

// A replacement wins even when the library is absent, and the result is then true whatever the
// replacement did.
bool call(SolverRoutine which, bool (*library)(ModelStore&), ModelStore& s) {
    if (const StoreRoutine& r = replaced(which)) {
        r(s);
        return true;
    }
    return library(s);
}

}  // namespace

bool SolverRoutinesPresent() {
    SolverLibrary& lib = SolverLibrary::instance();
    return lib.analysis() && lib.output();
}

// True means that the routine was called, not that the model was solved; SolverError is among the
// fields handed over by address.
bool CallAnalysis(ModelStore& s) {
    AnalysisFn analysis = SolverLibrary::instance().analysis();
    if (!analysis) return false;
    analysis(&s.AnalysisType, &s.NonlinearTolerance, &s.FreeDofCount, &s.NumberedDofCount,
             &s.NonlinearMaxIterations, &s.SolverError, &s.SelfWeightFlag, &s.CoordsPerNode, &s.NodeDofCount,
             &s.DofPerNode, &s.TotalDof, &s.MaxNodes, &s.MaxElements, &s.MaxMaterials, &s.MaxElementLoads,
             &s.MaxDiscontinuities, &s.MaxJointLoads, &s.MaxSprings, &s.MaxSupports, &s.MaxFabricationErrors,
             &s.MaxTemperatures, &s.NodeCount, &s.ElementCount, &s.SpringCount, &s.SupportCount,
             &s.DiscontinuityCount, &s.EndReleaseCount, &s.JointLoadCount, &s.ElementLoadCount,
             &s.FixedEndForceCount, &s.FabricationErrorCount, &s.TemperatureCount, &s.SettlementCount,
             s.Nodes.data(), s.Elements.data(), s.Springs.data(), s.Materials.data(), s.Supports.data(),
             s.Discontinuities.data(), s.EndReleases.data(), s.JointLoads.data(), s.ElementLoads.data(),
             s.FixedEndForces.data(), &s.Influence, s.FabricationErrors.data(), s.Temperatures.data(),
             s.Settlements.data(), s.ElementTypeNodes.data(), s.Displacements.data(), s.EigenValues.data(),
             s.EigenVectors.data(), s.ModeOrder.data(), s.ElementEndForces.data());
    return true;
}

OutputStatus CallOutput(ModelStore& s) {
    OutputFn output = SolverLibrary::instance().output();
    if (!output) return OutputStatus::Missing;

    // The solver takes exactly 255 bytes, blank-padded; the store's text is
    // already in the system code page (UTF-8).
    char name[ResultNameBytes];
    std::memset(name, ' ', sizeof name);
    // A longer name is cut at 255 bytes. The buffer has no terminating zero, so it must be read by
    // length, as is done after the call.
    std::memcpy(name, s.OutputFileName.data(), std::min(s.OutputFileName.size(), sizeof name));
    std::string plain = s.OutputFileName;
    // For a name of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole text is erased.
    plain.erase(plain.find_last_not_of(' ') + 1);
    // Must be taken before the call, or an older result file could not be told from a new one.
    const FileStamp before = FileStamp::of(plain);

    output(name, &s.AnalysisType, &s.FreeDofCount, &s.NumberedDofCount, &s.DofPerNode, &s.TotalDof,
           &s.MaxNodes, &s.MaxElements, &s.MaxSupports, &s.NodeCount, &s.ElementCount, &s.SupportCount,
           s.Nodes.data(), s.Elements.data(), s.Displacements.data(), s.Supports.data(), s.EigenValues.data(),
           s.EigenVectors.data(), s.ElementEndForces.data(), s.ModeOrder.data());

    // The name is read back from the buffer, so any change the routine made to it reaches the
    // store, without the padding.
    std::string back(name, sizeof name);
    back.erase(back.find_last_not_of(' ') + 1);
    s.OutputFileName = back;

    const FileStamp after = FileStamp::of(plain);
    // A file that did not exist before counts as written, and so does one whose stamp changed. An
    // old file left untouched, or one that is gone afterwards, does not.
    return after.exists && !after.same_as(before) ? OutputStatus::Written : OutputStatus::NotWritten;
}

bool CallDiagram(ModelStore& s) { return call(SolverRoutine::Diagram, library_diagram, s); }

bool CallModeShape(ModelStore& s) { return call(SolverRoutine::ModeShape, library_mode_shape, s); }

// Without the library routine the outcome keeps its zero defaults.
SecondOrderOutcome CallNonlinearStatus() {
    SecondOrderOutcome o;
    if (NonlinearStatusFn status = SolverLibrary::instance().nonlinearStatus())
        status(&o.flags, &o.passes, &o.error);
    return o;
}

StoreRoutine ReplaceSolverRoutine(SolverRoutine which, StoreRoutine routine) {
    // The old function is moved out before the slot is overwritten, so the caller can hand it back
    // later to restore the earlier state.
    StoreRoutine before = std::move(replaced(which));
    replaced(which) = std::move(routine);
    return before;
}

StoreRoutine LibraryRoutine(SolverRoutine which) {
    return [which](ModelStore& s) { which == SolverRoutine::Diagram ? library_diagram(s) : library_mode_shape(s); };
}
