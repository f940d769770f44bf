// Member stiffness, geometric stiffness and consistent mass matrices, and
// the rotation between global and member axes.
#pragma once

#include "solver_context.h"

namespace varkel::solver {

// K, KG (unit tensile force) and M of element i in member axes, reduced to
// its EndCode. Unhandled codes give three zero matrices.
void ELEMENT_MATRICES(const Model& m, int i, Mat6& K, Mat6& KG, Mat6& M);

// The matrices of a member connected at both ends in all directions.
void full_element_matrices(double L, double EA, double EI, double mbar, Mat6& K, Mat6& KG, Mat6& M);

// R with member-axis vector = R x global vector.
void ROTATION_MATRIX(const Model& m, int i, Mat6& R);

// Order of the element's matrices: nodes of its type x NodeDofCount (at most 6).
int element_order(const Model& m, int i);

// l = R g over positions 1..n.
Vec6 to_member(const Mat6& R, const Vec6& g, int n = 6);
// g = R^T l over positions 1..n.
Vec6 to_global(const Mat6& R, const Vec6& l, int n = 6);
// Rt E R over the leading n x n block, in place.
void rotate_to_global(const Mat6& R, Mat6& E, int n = 6);
// The same for the whole 6 x 6 block and an R made by ROTATION_MATRIX (two
// blocks [c s 0; -s c 0; 0 0 1]), written out: the same sums for finite E.
void rotate_plane_to_global(const Mat6& R, Mat6& E);

}  // namespace varkel::solver
