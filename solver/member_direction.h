// Which way a member is drawn, for the signs of member-axis quantities.
#pragma once

#include <cmath>

#include "varkel/records.h"

namespace varkel::solver {

// Two readings of "same X": the preparation, which mirrors member-axis loads,
// takes X within 1e-10 (absolute) as equal; the diagram orientation and the
// influence-line signs compare exactly.
inline constexpr double kPreparationSameX = 1e-10;
inline constexpr double kExactSameX = 0.0;

// The member's second node lies left of its first or, for a vertical member
// (|X1 - X2| < same_x, or X1 == X2 when same_x is 0), below it.
inline bool member_reversed(const NodeRecord& first, const NodeRecord& second, double same_x)
{
    const double x1 = first.Coord[0], x2 = second.Coord[0];
    const bool vertical = same_x > 0.0 ? std::fabs(x1 - x2) < same_x : x1 == x2;
    return x2 < x1 || (vertical && second.Coord[1] < first.Coord[1]);
}

}  // namespace varkel::solver
