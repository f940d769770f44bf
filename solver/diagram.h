// Member diagrams: axial force, shear, moment and slope at stations along a
// member, and the displacements of equally spaced points.
#pragma once

#include "solver_context.h"

namespace varkel::solver {

// Points of a diagram: Divisions + 1 of them, at most 21.
inline constexpr int kDiagramPoints = 21;
inline constexpr int kMaxDivisions = kDiagramPoints - 1;

// Left-end state of a member in member axes, as the diagram engine found it.
struct MemberEndState {
    double EA = 0, EI = 0;
    double N1 = 0, V1 = 0, M1 = 0;
    double u1 = 0, v1 = 0, theta1 = 0;
};

// Result buffers of the engine, 1-based accessors over points 1..21.
struct DiagramBuffers {
    double AXIAL_BUF[kDiagramPoints] = {};
    double SHEAR_BUF[kDiagramPoints] = {};
    double MOMENT_BUF[kDiagramPoints] = {};
    double SLOPE_BUF[kDiagramPoints] = {};
    double DISP_BUF[3 * kDiagramPoints] = {};  // (component 1..3, point), component fastest

    double& N(int p) { return AXIAL_BUF[p - 1]; }
    double& V(int p) { return SHEAR_BUF[p - 1]; }
    double& M(int p) { return MOMENT_BUF[p - 1]; }
    double& S(int p) { return SLOPE_BUF[p - 1]; }
    double& D(int c, int p) { return DISP_BUF[(p - 1) * 3 + (c - 1)]; }
};

// Diagram of member e of the prepared model with n equal parts: Stations
// (1..n+1, ascending) and the buffers at points 1..n+1; points beyond are
// left alone. Load records of the member are read as member-axis loads.
// Returns false, writing nothing, when e or n is out of range.
bool ELEMENT_DIAGRAM(Model& m, int e, int n, MemberEndState& end, double* Stations, DiagramBuffers& b);

}  // namespace varkel::solver
