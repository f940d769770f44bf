// Which way a member is drawn, for the end order of member-axis loads.
#pragma once

#include "varkel/records.h"

// The member's second end lies left of its first or, at the same X (compared
// exactly; the solver's own reading allows 1e-10), below it. Member-axis
// loads then count from the second end.
inline bool MemberDrawnReversed(double x1, double y1, double x2, double y2) {
    return x2 < x1 || (x2 == x1 && y2 < y1);
}

inline bool MemberDrawnReversed(const varkel::NodeRecord& first, const varkel::NodeRecord& second) {
    return MemberDrawnReversed(first.Coord[0], first.Coord[1], second.Coord[0], second.Coord[1]);
}
