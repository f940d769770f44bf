// The routines of libvarkel. Every argument is passed by reference, in
// the order the program hands them over; arrays are the caller's 1-based
// record arrays, passed as the address of record 1.
#pragma once

#include <cstdint>

#include "varkel/records.h"

// The library is built with hidden symbols; these are its exports.
#pragma GCC visibility push(default)
extern "C" {

// SolverError: 0 success, 1 failure, -n when the releases at node n leave
// a member end connected by nothing (the analysis is refused).
void ANALYSIS(int32_t* AnalysisType, double* NonlinearTolerance, int32_t* FreeDofCount,
              int32_t* NumberedDofCount, int32_t* NonlinearMaxIterations, int32_t* SolverError,
              int32_t* SelfWeightFlag, int32_t* CoordsPerNode, int32_t* NodeDofCount,
              int32_t* DofPerNode, int32_t* TotalDof,
              int32_t* MaxNodes, int32_t* MaxElements, int32_t* MaxMaterials,
              int32_t* MaxElementLoads, int32_t* MaxDiscontinuities, int32_t* MaxJointLoads,
              int32_t* MaxSprings, int32_t* MaxSupports, int32_t* MaxFabricationErrors,
              int32_t* MaxTemperatures,
              int32_t* NodeCount, int32_t* ElementCount, int32_t* SpringCount,
              int32_t* SupportCount, int32_t* DiscontinuityCount, int32_t* EndReleaseCount,
              int32_t* JointLoadCount, int32_t* ElementLoadCount, int32_t* FixedEndForceCount,
              int32_t* FabricationErrorCount, int32_t* TemperatureCount, int32_t* SettlementCount,
              varkel::NodeRecord* Nodes, varkel::ElementRecord* Elements,
              varkel::SpringRecord* Springs, varkel::MaterialRecord* Materials,
              varkel::SupportRecord* Supports, varkel::DiscontinuityRecord* Discontinuities,
              varkel::EndReleaseRecord* EndReleases, varkel::JointLoadRecord* JointLoads,
              varkel::ElementLoadRecord* ElementLoads, varkel::FixedEndForceRecord* FixedEndForces,
              varkel::InfluenceRecord* Influence, varkel::FabricationErrorRecord* FabricationErrors,
              varkel::TemperatureRecord* Temperatures, varkel::SettlementRecord* Settlements,
              int32_t* ElementTypeNodes, double* Displacements, double* EigenValues,
              double* EigenVectors, int32_t* ModeOrder, double* ElementEndForces);

// FileName: 255 single-byte characters, blank-padded, not NUL-terminated.
void OUTPUT(char* FileName, int32_t* AnalysisType, int32_t* FreeDofCount,
            int32_t* NumberedDofCount, int32_t* DofPerNode, int32_t* TotalDof,
            int32_t* MaxNodes, int32_t* MaxElements, int32_t* MaxSupports,
            int32_t* NodeCount, int32_t* ElementCount, int32_t* SupportCount,
            varkel::NodeRecord* Nodes, varkel::ElementRecord* Elements, double* Displacements,
            varkel::SupportRecord* Supports, double* EigenValues, double* EigenVectors,
            double* ElementEndForces, int32_t* ModeOrder);

void DIAGRAM(int32_t* DiagramElement, int32_t* Divisions, int32_t* AnalysisType,
             int32_t* DiagramKind, int32_t* SelfWeightFlag, int32_t* CoordsPerNode,
             int32_t* NodeDofCount,
             int32_t* MaxNodes, int32_t* MaxElements, int32_t* MaxMaterials, int32_t* MaxSupports,
             int32_t* MaxJointLoads, int32_t* MaxElementLoads, int32_t* MaxDiscontinuities,
             int32_t* MaxFabricationErrors, int32_t* MaxTemperatures,
             int32_t* DofPerNode, int32_t* TotalDof,
             int32_t* NodeCount, int32_t* ElementCount, int32_t* SupportCount,
             int32_t* ElementLoadCount, int32_t* FixedEndForceCount, int32_t* DiscontinuityCount,
             int32_t* EndReleaseCount, int32_t* JointLoadCount, int32_t* FabricationErrorCount,
             int32_t* TemperatureCount,
             varkel::NodeRecord* Nodes, varkel::ElementRecord* Elements,
             varkel::SupportRecord* Supports, varkel::ElementLoadRecord* ElementLoads,
             varkel::FixedEndForceRecord* FixedEndForces,
             varkel::DiscontinuityRecord* Discontinuities, varkel::EndReleaseRecord* EndReleases,
             varkel::JointLoadRecord* JointLoads, varkel::MaterialRecord* Materials,
             varkel::FabricationErrorRecord* FabricationErrors,
             varkel::TemperatureRecord* Temperatures, varkel::InfluenceRecord* Influence,
             double* DiagramStations, double* DiagramValues, double* Displacements);

void EIG_DEFLC(int32_t* DiagramElement, int32_t* TotalDof, int32_t* DofPerNode,
               int32_t* MaxNodes, int32_t* MaxElements, int32_t* MaxMaterials,
               int32_t* MaxDiscontinuities, int32_t* NodeDofCount, int32_t* Divisions,
               int32_t* NodeCount, int32_t* ElementCount, int32_t* DiscontinuityCount,
               int32_t* SelectedMode, int32_t* NumberedDofCount,
               varkel::NodeRecord* Nodes, varkel::ElementRecord* Elements,
               varkel::MaterialRecord* Materials, varkel::DiscontinuityRecord* Discontinuities,
               double* EigenVectors, double* DiagramValues);

// Outcome of the last ANALYSIS call when it was a second-order run (all 0
// otherwise, and after a failed run): Status is a set of the flags below,
// Passes the passes made, ErrorMeasure the last change of the axial forces.
// The results of the last pass are in the arrays whatever Status says.
void NONLINEAR_STATUS(int32_t* Status, int32_t* Passes, double* ErrorMeasure);

}  // extern "C"
#pragma GCC visibility pop

// NONLINEAR_STATUS flags.
inline constexpr int32_t kNotSettled = 1;                 // last pass above the tolerance
inline constexpr int32_t kTangentNotPositiveDefinite = 2;  // final K + N KG of the free block

// Function-pointer types for binding the library by name at run time.
using AnalysisFn = decltype(&ANALYSIS);
using OutputFn = decltype(&OUTPUT);
using DiagramFn = decltype(&DIAGRAM);
using EigDeflcFn = decltype(&EIG_DEFLC);
using NonlinearStatusFn = decltype(&NONLINEAR_STATUS);
