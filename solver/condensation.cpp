/*
 * Reduces an element's six fixed-end forces to those its released ends can carry, keeping the
 * element in equilibrium. The end code is split into a left and a right digit; axial forces are
 * shifted first, then shears and moments by the pair of bending components the two ends keep.
 */
#include "condensation.h"
#include "end_code.h"

namespace varkel::solver {

void CONDENSE_FORCE(const Model& m, int e, const Vec6& in, Vec6& out)
{
    const int code = m.Elements[e].EndCode;
    const double L = m.Elements[e].Length;
    if (code == 77 || code == 44) {
        out = in;
        return;
    }
    if (!end_code_handled(code)) {
        report(" ERROR(CONDENSE FORCE)  !!  ");
        report(" CANNOT OPERATE THE TYPE YOU ENTERED !!! ");
        out.clear();
        return;
    }
    const int left = left_digit(code), right = right_digit(code);
    const double X1 = in(1), Y1 = in(2), M1 = in(3), X2 = in(4), Y2 = in(5), M2 = in(6);

    const bool a1 = keeps_axial(left), a2 = keeps_axial(right);
    // A released axial force moves to the other end: X1 = 4 and X2 = 6 with the left end released
    // give 0 and 10. With both released, both are 0.
    out(1) = a1 ? (a2 ? X1 : X1 + X2) : 0.0;
    out(4) = a2 ? (a1 ? X2 : X1 + X2) : 0.0;

    const Bend bl = bending_of(left), br = bending_of(right);
    // Pairs without a branch below keep these zeros.
    double y1 = 0.0, m1 = 0.0, y2 = 0.0, m2 = 0.0;
    if (bl == Bend::Both && br == Bend::Both) {
        y1 = Y1; m1 = M1; y2 = Y2; m2 = M2;
    } else if (bl == Bend::V && br == Bend::Both) {
        // Releasing M1 carries half of it over and changes the shears by a couple: L = 6 and M1 =
        // 8 give Y1 - 2, Y2 + 2 and M2 - 4.
        y1 = Y1 - 1.5 * M1 / L; y2 = Y2 + 1.5 * M1 / L; m2 = M2 - M1 / 2.0;
    } else if (bl == Bend::Both && br == Bend::V) {
        y1 = Y1 - 1.5 * M2 / L; m1 = M1 - M2 / 2.0; y2 = Y2 + 1.5 * M2 / L;
    } else if (bl == Bend::V && br == Bend::V) {
        // Hinges at both ends (truss and the shear-connected codes 22, 26, 62).
        y1 = Y1 - (M1 + M2) / L; y2 = Y2 + (M1 + M2) / L;
    } else if (bl == Bend::Theta && br == Bend::Both) {
        // Releasing Y1 moves it to the right end and takes L * Y1 / 2 from both moments: L = 6 and
        // Y1 = 4 give Y2 + 4 and 12 less on each moment.
        m1 = M1 - L * Y1 / 2.0; y2 = Y1 + Y2; m2 = M2 - L * Y1 / 2.0;
    } else if (bl == Bend::Both && br == Bend::Theta) {
        y1 = Y1 + Y2; m1 = M1 + L * Y2 / 2.0; m2 = M2 + L * Y2 / 2.0;
    } else if (bl == Bend::Theta && br == Bend::V) {
        m1 = M1 + M2 - L * Y1; y2 = Y1 + Y2;
    } else if (bl == Bend::V && br == Bend::Theta) {
        y1 = Y1 + Y2; m2 = M1 + M2 + L * Y2;
    } else if (bl == Bend::None && br == Bend::Both) {
        y2 = Y1 + Y2; m2 = M1 + M2 - L * Y1;
    } else if (bl == Bend::Both && br == Bend::None) {
        y1 = Y1 + Y2; m1 = M1 + M2 + L * Y2;
    }
    out(2) = y1;
    out(3) = m1;
    out(5) = y2;
    out(6) = m2;
}

}  // namespace varkel::solver
