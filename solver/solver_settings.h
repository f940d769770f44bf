// Internal choices of method, for the tests and benchmarks that compare the
// two paths on the same models. The C interface always runs the defaults.
#pragma once

namespace varkel::solver {

enum class EigenMethod { Symmetric, General };
// Banded: the LDL^T of the reordered free block in symmetric band storage
// (the band LU when it is not positive definite), its condition estimated by
// solves with the factors; BandedDgbcon: the band LU estimated by dgbcon (the
// earlier path); Dense: the LU of the whole block, the reference.
enum class Factorisation { Banded, BandedDgbcon, Dense };

struct SolverSettings {
    EigenMethod eigen = EigenMethod::Symmetric;
    Factorisation factorisation = Factorisation::Banded;
};
SolverSettings& solver_settings();

}  // namespace varkel::solver
