// What an element's end code keeps connected at each end: 10 x left digit +
// right digit; a digit names the DOFs connected at that end (1 axial,
// 2 transverse, 3 rotation, 4 transverse + rotation, 5 axial + rotation,
// 6 axial + transverse, 7 all three).
#pragma once

namespace varkel::solver {

inline int left_digit(int code) { return code / 10; }
inline int right_digit(int code) { return code % 10; }

inline bool keeps_axial(int digit) { return digit == 1 || digit == 5 || digit == 6 || digit == 7; }

// Bending DOFs an end digit keeps.
enum class Bend { None, V, Theta, Both };

inline Bend bending_of(int digit)
{
    switch (digit) {
    case 2: case 6: return Bend::V;
    case 3: case 5: return Bend::Theta;
    case 4: case 7: return Bend::Both;
    default: return Bend::None;
    }
}

// End codes that have member matrices; every other code leaves them zero.
inline bool end_code_handled(int code)
{
    switch (code) {
    case 17: case 22: case 24: case 26: case 27: case 34: case 42: case 43: case 44:
    case 45: case 46: case 47: case 54: case 56: case 57: case 62: case 64: case 65:
    case 66: case 67: case 71: case 72: case 74: case 75: case 76: case 77:
        return true;
    default:
        return false;
    }
}

}  // namespace varkel::solver
