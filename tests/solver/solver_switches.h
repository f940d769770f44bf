// Runs the analyses of one scope with the library's other internal method,
// to compare it with the default on the same model.
#pragma once

#include "eigen.h"

namespace varkel::test {

class GeneralEigensolver {
public:
    GeneralEigensolver() { solver::solver_settings().eigen = solver::EigenMethod::General; }
    ~GeneralEigensolver() { solver::solver_settings().eigen = solver::EigenMethod::Symmetric; }
    GeneralEigensolver(const GeneralEigensolver&) = delete;
    GeneralEigensolver& operator=(const GeneralEigensolver&) = delete;
};

}  // namespace varkel::test
