// Runs the analyses of one scope with one of the library's other internal
// methods, to compare it with the default on the same model.
#pragma once

#include "solver_settings.h"

namespace varkel::test {

// Sets one setting for the scope and puts the previous value back.
template <class T, T solver::SolverSettings::*field, T value>
class SettingScope {
public:
    SettingScope() : previous_(solver::solver_settings().*field) { solver::solver_settings().*field = value; }
    ~SettingScope() { solver::solver_settings().*field = previous_; }
    SettingScope(const SettingScope&) = delete;
    SettingScope& operator=(const SettingScope&) = delete;

private:
    T previous_;
};

// The general QZ eigensolver instead of the symmetric-definite one.
using GeneralEigensolver =
    SettingScope<solver::EigenMethod, &solver::SolverSettings::eigen, solver::EigenMethod::General>;
// The dense LU of the whole free block instead of the banded one.
using DenseFactorisation = SettingScope<solver::Factorisation, &solver::SolverSettings::factorisation,
                                        solver::Factorisation::Dense>;
// The band LU with dgbcon's condition estimate, the earlier banded path.
using DgbconEstimate = SettingScope<solver::Factorisation, &solver::SolverSettings::factorisation,
                                    solver::Factorisation::BandedDgbcon>;

}  // namespace varkel::test
