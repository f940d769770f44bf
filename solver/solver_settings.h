// Internal choices of method, for the tests and benchmarks that compare the
// two paths on the same models. The C interface always runs the defaults.
#pragma once

namespace varkel::solver {

enum class EigenMethod { Symmetric, General };
enum class Factorisation { Banded, Dense };

struct SolverSettings {
    EigenMethod eigen = EigenMethod::Symmetric;
    Factorisation factorisation = Factorisation::Banded;
};
SolverSettings& solver_settings();

}  // namespace varkel::solver
