#include <gtest/gtest.h>

#include "model/member_direction.h"

// Member-axis loads count from the left end, or the lower end when both ends
// have the same X; the same X is meant exactly on the program's side.
TEST(MemberDirection, ReversedWhenTheSecondEndIsLeftOrStraightBelow) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        bool reversed;
    };
    const Case cases[] = {
        {"left to right", 0, 0, 4, 0, false},
        {"right to left", 4, 0, 0, 0, true},
        {"rising to the left", 4, 0, 0, 3, true},
        {"falling to the right", 0, 3, 4, 0, false},
        {"vertical upward", 2, 0, 2, 5, false},
        {"vertical downward", 2, 5, 2, 0, true},
        // 1e-12 off vertical is not the same X here, though the solver's
        // 1e-10 reading would call it vertical and reversed.
        {"a hair right, downward", 2, 5, 2 + 1e-12, 0, false},
        {"a hair left, upward", 2, 0, 2 - 1e-12, 5, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MemberDrawnReversed(c.x1, c.y1, c.x2, c.y2), c.reversed) << c.name;
        varkel::NodeRecord a{}, b{};
        a.Coord[0] = c.x1, a.Coord[1] = c.y1, b.Coord[0] = c.x2, b.Coord[1] = c.y2;
        EXPECT_EQ(MemberDrawnReversed(a, b), c.reversed) << c.name << " (records)";
    }
}
