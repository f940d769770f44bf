// The solver tests' main. With --dense-factorisation every analysis of the
// run solves with the dense LU of the whole free block, so that the whole
// suite also checks the reference path.
#include <gtest/gtest.h>

#include <cstring>

#include "solver_settings.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (int k = 1; k < argc; ++k)
        if (std::strcmp(argv[k], "--dense-factorisation") == 0)
            varkel::solver::solver_settings().factorisation = varkel::solver::Factorisation::Dense;
    return RUN_ALL_TESTS();
}
