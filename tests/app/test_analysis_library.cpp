/*
 * Checks that SolverLibrary finds its four routines in the program folder's libvarkel.so, and that
 * a bare file name given to the same shared instance fails with one message instead of reaching
 * another copy.
 */
#include <dlfcn.h>
#include <filesystem>

#include "test_analysis_models.h"

class AnalysisLibrary : public AnalysisTest {};

namespace {

std::string file_of(void* routine) {
    // An unresolved routine gives an empty string, so a failed lookup shows up as a path mismatch
    // in the caller's comparison.
    Dl_info info{};
    if (routine == nullptr || dladdr(routine, &info) == 0 || info.dli_fname == nullptr) return {};
    // Both sides of the comparisons are made canonical, so symbolic links or relative parts in the
    // loaded path make no difference.
    return std::filesystem::canonical(info.dli_fname).string();
}

}  // namespace

TEST_F(AnalysisLibrary, BindsTheFourRoutinesFromTheProgramFolder) {
    const std::string inProgramFolder = std::filesystem::canonical(std::string(VARKEL_PROGRAM_DIR) + "/libvarkel.so");
    EXPECT_EQ(std::filesystem::canonical(SolverLibrary::defaultPath()).string(), inProgramFolder);

    SolverLibrary& lib = SolverLibrary::instance();
    lib.setPath(SolverLibrary::defaultPath());
    MessageScript script;
    EXPECT_EQ(file_of(reinterpret_cast<void*>(lib.analysis())), inProgramFolder);
    EXPECT_EQ(file_of(reinterpret_cast<void*>(lib.output())), inProgramFolder);
    EXPECT_EQ(file_of(reinterpret_cast<void*>(lib.diagram())), inProgramFolder);
    EXPECT_EQ(file_of(reinterpret_cast<void*>(lib.eigDeflc())), inProgramFolder);
    EXPECT_TRUE(lib.isLoaded());
    script.expect({});
}

TEST_F(AnalysisLibrary, ABareNameMeansAFileNotTheSearchPath) {
    // The current folder is the empty scratch folder: a bare name must not
    // fall back to whatever the loader would find elsewhere.
    SolverLibrary& lib = SolverLibrary::instance();
    // The name is taken relative to the current folder, so the message must name folder() +
    // "/libvarkel.so".
    lib.setPath("libvarkel.so");
    MessageScript script;
    EXPECT_EQ(lib.diagram(), nullptr);
    script.expect(one({"해석 라이브러리를 열 수 없습니다.\r" + folder() + "/libvarkel.so", 16, "Varkel"}));
    EXPECT_FALSE(lib.isLoaded());
}
