// The solver tests' main. With --dense-factorisation every analysis of the
// run solves with the dense LU of the whole free block, so that the whole
// suite also checks the reference path. With --compare-factorisations every
// run of a test model is repeated on the dense path and the two results must
// agree within 1e-10 (1e-8 for second order) of the largest value of each
// kind of result.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>

#include "path_comparison.h"
#include "solver_model.h"
#include "solver_settings.h"
#include "solver_switches.h"

namespace {

void compare_with_dense(const varkel::test::SolverModel& input, varkel::test::SolverModel& banded)
{
    varkel::test::SolverModel dense = input;
    // The repeat writes the library's lines again; keep them out of any
    // output the test itself captures.
    std::fflush(stdout);
    const int saved = dup(1), quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    {
        const varkel::test::DenseFactorisation reference;
        dense.analyse();
    }
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    close(quiet);
    const double rel = input.AnalysisType == varkel::test::kNonlinear ? 1e-8 : 1e-10;
    varkel::test::expect_same_results(banded, dense, rel,
                                      "banded against dense, analysis " + std::to_string(input.AnalysisType));
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--dense-factorisation") == 0)
            varkel::solver::solver_settings().factorisation = varkel::solver::Factorisation::Dense;
        if (std::strcmp(argv[k], "--compare-factorisations") == 0)
            varkel::test::SolverModel::after_run = compare_with_dense;
    }
    const int result = RUN_ALL_TESTS();
    // The process's temporary folder goes when nothing was left in it for a look.
    std::error_code ignored;
    std::filesystem::remove(varkel::test::process_temp_dir() / "runs", ignored);
    std::filesystem::remove(varkel::test::process_temp_dir(), ignored);
    return result;
}
