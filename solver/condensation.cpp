#include "condensation.h"
#include "preparation.h"

namespace varkel::solver {

namespace {

bool keeps_axial(int digit) { return digit == 1 || digit == 5 || digit == 6 || digit == 7; }

// Bending DOFs kept: 'b' both, 'v' transverse, 't' rotation, 'n' none.
char bending_of(int digit)
{
    switch (digit) {
    case 2: case 6: return 'v';
    case 3: case 5: return 't';
    case 4: case 7: return 'b';
    default: return 'n';
    }
}

}  // namespace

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
    const int left = code / 10, right = code % 10;
    const double X1 = in(1), Y1 = in(2), M1 = in(3), X2 = in(4), Y2 = in(5), M2 = in(6);

    const bool a1 = keeps_axial(left), a2 = keeps_axial(right);
    out(1) = a1 ? (a2 ? X1 : X1 + X2) : 0.0;
    out(4) = a2 ? (a1 ? X2 : X1 + X2) : 0.0;

    const char bl = bending_of(left), br = bending_of(right);
    double y1 = 0.0, m1 = 0.0, y2 = 0.0, m2 = 0.0;
    if (bl == 'b' && br == 'b') {
        y1 = Y1; m1 = M1; y2 = Y2; m2 = M2;
    } else if (bl == 'v' && br == 'b') {
        y1 = Y1 - 1.5 * M1 / L; y2 = Y2 + 1.5 * M1 / L; m2 = M2 - M1 / 2.0;
    } else if (bl == 'b' && br == 'v') {
        y1 = Y1 - 1.5 * M2 / L; m1 = M1 - M2 / 2.0; y2 = Y2 + 1.5 * M2 / L;
    } else if (bl == 'v' && br == 'v') {
        // Hinges at both ends (truss and the shear-connected codes 22, 26, 62).
        y1 = Y1 - (M1 + M2) / L; y2 = Y2 + (M1 + M2) / L;
    } else if (bl == 't' && br == 'b') {
        m1 = M1 - L * Y1 / 2.0; y2 = Y1 + Y2; m2 = M2 - L * Y1 / 2.0;
    } else if (bl == 'b' && br == 't') {
        y1 = Y1 + Y2; m1 = M1 + L * Y2 / 2.0; m2 = M2 + L * Y2 / 2.0;
    } else if (bl == 't' && br == 'v') {
        m1 = M1 + M2 - L * Y1; y2 = Y1 + Y2;
    } else if (bl == 'v' && br == 't') {
        y1 = Y1 + Y2; m2 = M1 + M2 + L * Y2;
    } else if (bl == 'n' && br == 'b') {
        y2 = Y1 + Y2; m2 = M1 + M2 - L * Y1;
    } else if (bl == 'b' && br == 'n') {
        y1 = Y1 + Y2; m1 = M1 + M2 + L * Y2;
    }
    out(2) = y1;
    out(3) = m1;
    out(5) = y2;
    out(6) = m2;
}

}  // namespace varkel::solver
