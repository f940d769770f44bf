/*
 * Binds solver routines lazily from a shared library held by one process-wide object. The typed
 * accessors pass a symbol name to routine(), which opens the library if no handle is held, looks
 * the name up and returns an address to be cast. Failures are shown in a message box and come back
 * as nullptr, so callers must test the result before calling it.
 */
#include "platform/solver_library.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>

#include "platform/msgbox.h"

namespace {

constexpr const char* LibraryFile = "libvarkel.so";

void report(const std::string& prompt) { MsgBox(prompt, 16, "Varkel"); }

}  // namespace

SolverLibrary& SolverLibrary::instance() {
    static SolverLibrary library;
    return library;
}

SolverLibrary::SolverLibrary() : path_(defaultPath()) {}

// The library stays loaded to the end of the program.
SolverLibrary::~SolverLibrary() = default;

std::string SolverLibrary::defaultPath() {
    const QString folder = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(folder).absoluteFilePath(LibraryFile).toStdString();
}

void SolverLibrary::setPath(const std::string& absolutePath) {
    const std::string path = std::filesystem::absolute(absolutePath).string();
    // Naming the same file again keeps the handle, and with it the function pointers already given
    // out. A real change closes the library, after which earlier pointers must not be called.
    if (path == path_) return;
    close();
    path_ = path;
}

void SolverLibrary::close() {
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
}

void* SolverLibrary::routine(const char* name) {
    if (!handle_) {
        // The BLAS threads do not pay at the sizes of a teaching model, and one
        // thread makes the results repeat; the library reads this as it loads.
        setenv("OPENBLAS_NUM_THREADS", "1", 0);
        // RTLD_NOW makes unresolved symbols fail here instead of in the middle of an analysis. A
        // failed open leaves handle_ null, so the next request tries again.
        handle_ = dlopen(path_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_) {
            if (const char* why = dlerror()) std::fprintf(stderr, "%s\n", why);
            report("해석 라이브러리를 열 수 없습니다.\r" + path_);
            return nullptr;
        }
    }
    // Clears an error left by an earlier call.
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address) {
        report(std::string("해석 라이브러리에 ") + name + " 루틴이 없습니다.\r" + path_);
        return nullptr;
    }
    return address;
}

AnalysisFn SolverLibrary::analysis() { return reinterpret_cast<AnalysisFn>(routine("ANALYSIS")); }
OutputFn SolverLibrary::output() { return reinterpret_cast<OutputFn>(routine("OUTPUT")); }
DiagramFn SolverLibrary::diagram() { return reinterpret_cast<DiagramFn>(routine("DIAGRAM")); }
EigDeflcFn SolverLibrary::eigDeflc() { return reinterpret_cast<EigDeflcFn>(routine("EIG_DEFLC")); }
NonlinearStatusFn SolverLibrary::nonlinearStatus() {
    return reinterpret_cast<NonlinearStatusFn>(routine("NONLINEAR_STATUS"));
}
