// The values of AnalysisType, as the model file and the solver take them.
#pragma once

#include <cstdint>

constexpr int32_t AnalysisLinear = -1;
constexpr int32_t AnalysisNonlinear = 0;
constexpr int32_t AnalysisBuckling = 1;
constexpr int32_t AnalysisInfluence = 2;
constexpr int32_t AnalysisVibration = 3;
