// The solver library libvarkel, bound by name at the first call of one of its
// routines and kept loaded. It is opened from the program folder by absolute
// path only, so a copy on the search path or in the current folder is never
// picked up by mistake.
#pragma once

#include <string>

#include "varkel/solver_api.h"

class SolverLibrary {
public:
    static SolverLibrary& instance();

    // The routine, or nullptr after a message that names the library file and
    // the missing piece (library or routine). Loads the library on first use.
    AnalysisFn analysis();
    OutputFn output();
    DiagramFn diagram();
    EigDeflcFn eigDeflc();
    NonlinearStatusFn nonlinearStatus();

    // <program folder>/libvarkel.so.
    static std::string defaultPath();
    const std::string& path() const { return path_; }
    // Points the binding at another file (tests); the library open under
    // another name is closed.
    void setPath(const std::string& absolutePath);
    bool isLoaded() const { return handle_ != nullptr; }

    ~SolverLibrary();
    SolverLibrary(const SolverLibrary&) = delete;
    SolverLibrary& operator=(const SolverLibrary&) = delete;

private:
    SolverLibrary();
    void* routine(const char* name);
    void close();

    std::string path_;
    void* handle_ = nullptr;
};
