// Member-load symbols on the input board: the concentrated loads and the
// moment (styles 1, 3, 5), the distributed loads (styles 2, 4), the dispatch
// of the drawer and the loads a file can bring.
#include "board/load_symbols.h"
#include "tests/symbols/symbol_board_fixture.h"

#include <cmath>
#include <string>

namespace {

// Expected figure of a concentrated load in board pixels, y growing downward. The arrow points at
// the tip, and both barbs start there, so tip and tail alone tell its direction.
struct Arrow {
    double tipX, tipY, tailX, tailY, barb1X, barb1Y, barb2X, barb2Y;
};

// End points in model units, y growing upward: (0, 4) lies at pixel y = 200 - 20 x 4 = 120. The
// first pair becomes the member's node 1, so swapping the pairs reverses the member without moving
// it.
struct Ends {
    double x1, y1, x2, y2;
};

// Members in model units; the board origin is (100, 200), 20 px per unit.
constexpr Ends kHorizontal{0, 0, 4, 0};
// Same place as kHorizontal but with node 1 on the right. It shows which figures count from node 1
// and which from the left end.
constexpr Ends kRightToLeft{4, 0, 0, 0};
constexpr Ends kVertical{0, 0, 0, 4};

}  // namespace

// Each test writes loads into the store, lets a drawer place the board's line and circle objects,
// and compares those objects with pixel positions worked out by hand.
class MemberLoadSymbols : public SymbolBoardTest {
protected:
    void SetUp() override {
        SymbolBoardTest::SetUp();
        Store.Current.UnitLoadLength = 1;
        // Widths apart, so that each figure shows which template it follows.
        Store.Current.JointLoadLineWidth = 3;
        // Concentrated loads are expected to take the joint-load width 3, distributed loads and
        // the moment's barbs this width 1, and the moment's circle the joint-moment width 4. Equal
        // widths would hide a mix-up.
        Store.Current.ElementLoadLineWidth = 1;
        Store.Current.JointMomentLineWidth = 4;
        Store.Current.ElementMomentLineWidth = 2;
        board->ApplyTemplates();
    }

    // Returns the number of the member just added, which is the new count because the tables start
    // at 1. The check is an EXPECT because a fatal gtest assertion cannot be used in a function
    // that returns a value; after a failure the number returned is that of an older member, or 0.
    int member(const Ends& e) {
        const int a = node_at(e.x1, e.y1), b = node_at(e.x2, e.y2);
        EXPECT_TRUE(add_member(a, b));
        return Store.ElementCount;
    }

    // As a member-load dialog adds a load: the record, its objects, then the
    // style's drawer called directly.
    int add_load(int element, int style, int coords, int side, double v1, double v2, double v3 = 0, double v4 = 0) {
        // Load numbers start at 1, so the raised count is itself the new load's index. The meaning
        // of the values depends on the style: load and distance a for 1, 3 and 5; both
        // intensities, then the unloaded lengths a and b, for 2 and 4.
        const int k = ++Store.ElementLoadCount;
        ElementLoadRecord& r = Store.ElementLoads[k];
        r.Element = element;
        r.Style = style;
        r.CoordSystem = coords;
        r.Value[0] = v1, r.Value[1] = v2, r.Value[2] = v3, r.Value[3] = v4;
        Store.ElementLoadSide[k] = side;
        // The objects have to exist before the drawer runs, since the drawer only places and shows
        // them.
        LoadElementLoadObjects(k);
        // The drawers take no argument; they read the load's number from LoopK, so it must be set
        // before the call below.
        Store.LoopK = k;
        switch (style) {
            case 1: DrawConcentratedLoadYSymbol(); break;
            case 2: DrawDistributedLoadYSymbol(); break;
            case 3: DrawConcentratedLoadXSymbol(); break;
            case 4: DrawDistributedLoadXSymbol(); break;
            case 5: DrawMomentLoadSymbol(); break;
            default: break;
        }
        return k;
    }

    LineObject& ld(int k, int j) { return board->linElemLd[17 * (k - 1) + j]; }

    int visible_lines(int k) {
        int n = 0;
        for (int j = 1; j <= 17; ++j) n += ld(k, j).Visible();
        return n;
    }

    ::testing::AssertionResult arrow_at(int k, const Arrow& a) {
        const Segment parts[] = {{a.tipX, a.tipY, a.tailX, a.tailY},
                                 {a.tipX, a.tipY, a.barb1X, a.barb1Y},
                                 {a.tipX, a.tipY, a.barb2X, a.barb2Y}};
        for (int j = 0; j < 3; ++j) {
            if (!ld(k, 1 + j).Visible()) return ::testing::AssertionFailure() << "line " << 1 + j << " hidden";
            auto same = same_line(ld(k, 1 + j), parts[j]);
            if (!same) return same << " (line " << 1 + j << ")";
        }
        return ::testing::AssertionSuccess();
    }

    ::testing::AssertionResult nothing_on_canvas(int k) {
        // Hidden lines must have finite coordinates too. A drawer that divides by a zero length
        // and then merely hides the result fails here.
        for (int j = 1; j <= 17; ++j) {
            const LineObject& l = ld(k, j);
            if (l.Visible()) return ::testing::AssertionFailure() << "line " << j << " shown";
            if (!std::isfinite(l.X1()) || !std::isfinite(l.Y1()) || !std::isfinite(l.X2()) || !std::isfinite(l.Y2()))
                return ::testing::AssertionFailure() << "line " << j << " not finite";
        }
        if (board->shpElMnt[k].Visible()) return ::testing::AssertionFailure() << "circle shown";
        return ::testing::AssertionSuccess();
    }
};

// In member axes a positive style-1 load points against the member's normal, in global axes up;
// the side only decides where the arrow stands. For style 1 a change of sign swaps tip and tail.
// For style 3 in member axes the tip stays beside the load point, 5 px off the member, and the
// tail changes ends: 120 for +1, 160 for -1.
TEST_F(MemberLoadSymbols, ConcentratedLoadsBySideSignAndAxes) {
    struct Case {
        std::string name;
        Ends member;
        int style, coords, side;
        double p;
        Arrow arrow;
    };
    // a = 2 model units, |P| = 1: the shaft is 20 px (20 x zoom x unit
    // length x |P|); barbs 10 px back, 5 px aside.
    const Case cases[] = {
        {"1 member H side 1 +", kHorizontal, 1, 1, 1, 1, {140, 200, 140, 180, 145, 190, 135, 190}},
        {"1 member H side 2 +", kHorizontal, 1, 1, 2, 1, {140, 200, 140, 180, 145, 190, 135, 190}},
        {"1 member H side 0 +", kHorizontal, 1, 1, 0, 1, {140, 220, 140, 200, 145, 210, 135, 210}},
        {"1 member H side 3 +", kHorizontal, 1, 1, 3, 1, {140, 220, 140, 200, 145, 210, 135, 210}},
        {"1 member H side 1 -", kHorizontal, 1, 1, 1, -1, {140, 180, 140, 200, 145, 190, 135, 190}},
        {"1 member H side 0 -", kHorizontal, 1, 1, 0, -1, {140, 200, 140, 220, 145, 210, 135, 210}},
        // Drawn right to left: a from the left node, still down onto it.
        {"1 member R side 1 +", kRightToLeft, 1, 1, 1, 1, {140, 200, 140, 180, 145, 190, 135, 190}},
        {"1 member V side 1 +", kVertical, 1, 1, 1, 1, {100, 160, 80, 160, 90, 155, 90, 165}},
        {"1 member V side 0 -", kVertical, 1, 1, 0, -1, {100, 160, 120, 160, 110, 155, 110, 165}},
        {"1 global H side 1 +", kHorizontal, 1, 0, 1, 1, {140, 180, 140, 200, 145, 190, 135, 190}},
        {"1 global H side 1 -", kHorizontal, 1, 0, 1, -1, {140, 200, 140, 180, 145, 190, 135, 190}},
        {"1 global H side 0 +", kHorizontal, 1, 0, 0, 1, {140, 200, 140, 220, 145, 210, 135, 210}},
        {"1 global H side 3 -", kHorizontal, 1, 0, 3, -1, {140, 220, 140, 200, 145, 210, 135, 210}},
        // Global axes keep node 1 first: a = 2 from the right node.
        {"1 global R side 0 +", kRightToLeft, 1, 0, 0, 1, {140, 200, 140, 220, 145, 210, 135, 210}},
        {"1 global V side 2 +", kVertical, 1, 0, 2, 1, {100, 160, 100, 180, 105, 170, 95, 170}},
        {"3 member H side 1 +", kHorizontal, 3, 1, 1, 1, {140, 195, 120, 195, 130, 190, 130, 200}},
        {"3 member H side 0 -", kHorizontal, 3, 1, 0, -1, {140, 205, 160, 205, 150, 200, 150, 210}},
        {"3 member R side 2 +", kRightToLeft, 3, 1, 2, 1, {140, 195, 120, 195, 130, 190, 130, 200}},
        {"3 member V side 3 +", kVertical, 3, 1, 3, 1, {105, 160, 105, 180, 100, 170, 110, 170}},
        {"3 global H side 2 +", kHorizontal, 3, 0, 2, 1, {140, 200, 120, 200, 130, 195, 130, 205}},
        {"3 global H side 2 -", kHorizontal, 3, 0, 2, -1, {120, 200, 140, 200, 130, 195, 130, 205}},
        {"3 global H side 0 +", kHorizontal, 3, 0, 0, 1, {160, 200, 140, 200, 150, 195, 150, 205}},
        {"3 global H side 1 -", kHorizontal, 3, 0, 1, -1, {140, 200, 160, 200, 150, 195, 150, 205}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearModel(Store);
        const int e = member(c.member);
        const int k = add_load(e, c.style, c.coords, c.side, c.p, 2);
        EXPECT_TRUE(arrow_at(k, c.arrow));
        // A concentrated member load is drawn with the width of joint loads, not with that of
        // distributed member loads.
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(ld(k, j).BorderWidth(), Store.Current.JointLoadLineWidth);
        // The other 14 lines of the block have to stay hidden, as a concentrated load needs only
        // shaft and barbs.
        EXPECT_EQ(visible_lines(k), 3);
        EXPECT_TRUE(objects_match());
    }
}

// The end at a = 4 lies at x = 180. Half a dot gives 180 - 3 = 177, an X release 180 - 8 = 172 and
// a Y release 180 - 5 = 175. With both releases the plain dot distance applies again. The vertical
// member ends at y = 120, so its style-3 arrows move down to 123, 125 and 128.
TEST_F(MemberLoadSymbols, GlobalArrowAtAnEndStandsInsideIt) {
    struct Case {
        std::string name;
        Ends member;
        int style;
        double a;
        int releaseNode;  // 0: none, else 1 or 2 (the member's node)
        int rx, ry, rr;
        double at;  // x of a style-1 arrow, y of a style-3 arrow
    };
    // Half a dot (NodeSymbolSize 6) inside the end, or the slide mark's
    // half-width at a single release: 8 px where the arrow crosses the
    // mark's lines, 5 px where it runs along them. No shift where the member
    // has no extent across the arrow.
    const Case cases[] = {
        {"1 at L", kHorizontal, 1, 4, 0, 0, 0, 0, 177},
        {"1 at L, X release", kHorizontal, 1, 4, 2, 1, 0, 0, 172},
        {"1 at L, Y release", kHorizontal, 1, 4, 2, 0, 1, 0, 175},
        {"1 at L, X and Y release", kHorizontal, 1, 4, 2, 1, 1, 0, 177},
        {"1 at 0", kHorizontal, 1, 0, 0, 0, 0, 0, 103},
        {"1 at 0, X release", kHorizontal, 1, 0, 1, 1, 0, 0, 108},
        {"1 at 0, release at the other end", kHorizontal, 1, 0, 2, 1, 0, 0, 103},
        {"1 vertical at 0", kVertical, 1, 0, 1, 1, 0, 0, 100},
        {"3 at L", kVertical, 3, 4, 0, 0, 0, 0, 123},
        {"3 at L, X release", kVertical, 3, 4, 2, 1, 0, 0, 125},
        {"3 at L, Y release", kVertical, 3, 4, 2, 0, 1, 0, 128},
        {"3 at 0, Y release", kVertical, 3, 0, 1, 0, 1, 0, 192},
        {"3 horizontal at 0", kHorizontal, 3, 0, 1, 0, 1, 0, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearModel(Store);
        const int e = member(c.member);
        // The release must be in the store before add_load, because add_load draws at once and the
        // arrow's shift depends on the release at that node.
        if (c.releaseNode) {
            Store.DiscontinuityCount = 1;
            Store.Discontinuities[1].Node = Store.Elements[e].Node[c.releaseNode - 1];
            Store.Discontinuities[1].Release[0] = c.rx;
            Store.Discontinuities[1].Release[1] = c.ry;
            Store.Discontinuities[1].Release[2] = c.rr;
        }
        const int k = add_load(e, c.style, 0, 0, 1, c.a);
        // Both ends of the shaft are compared, so the arrow has to move as a whole and stay
        // upright for style 1, level for style 3.
        if (c.style == 1) {
            EXPECT_EQ(ld(k, 1).X1(), c.at);
            EXPECT_EQ(ld(k, 1).X2(), c.at);
        } else {
            EXPECT_EQ(ld(k, 1).Y1(), c.at);
            EXPECT_EQ(ld(k, 1).Y2(), c.at);
        }
        // The discontinuity was written straight into the store without creating its board
        // objects, so the count goes back to zero before the next case.
        Store.DiscontinuityCount = 0;
    }
}

TEST_F(MemberLoadSymbols, ArrowLengthIgnoresTheGridSpacing) {
    Store.Current.GridSpacing = 0.5;
    Store.Current.UnitLoadLength = 2;
    const int e = member({0, 0, 2, 0});
    // a = 1 is 40 px at 0.5 per grid step; |P| = 1 gives 20 x 2 x 1 = 40 px.
    const int k = add_load(e, 1, 1, 1, -1, 1);
    // The load point is at x = 100 + 40 = 140. The negative load points away from the member, so
    // the tip is at 200 - 40 = 160. The barbs keep their fixed 10 and 5 px although the shaft is
    // twice as long.
    EXPECT_TRUE(arrow_at(k, {140, 160, 140, 200, 145, 170, 135, 170}));
}

// The distance a runs from the left end even when node 1 is on the right: the reversed member with
// a = 0 is centred at x = 100. At zoom 2 the right end is at 100 + 4 x 40 = 260. The sign of the
// moment turns the barbs up (192) or down (208), and its size does not change the circle.
TEST_F(MemberLoadSymbols, MomentCentredOnTheDotOfEitherEnd) {
    struct Case {
        Ends member;
        double a, zoom, m, centreX, barbY;
    };
    // Centred on the left end's dot at a = 0, on the right end's at a = L;
    // circle 30 px times the zoom; barbs 5 and 8 px off the head.
    const Case cases[] = {{kHorizontal, 0, 1, 3, 100, 192}, {kHorizontal, 4, 1, 3, 180, 192},
                          {kRightToLeft, 0, 1, -3, 100, 208}, {kRightToLeft, 4, 1, 3, 180, 192},
                          {kRightToLeft, 4, 2, 3, 260, 192}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a " << c.a << " zoom " << c.zoom);
        ClearModel(Store);
        // The zoom has to be set before add_load, which draws immediately.
        Store.BoardZoom = c.zoom;
        const int e = member(c.member);
        const int k = add_load(e, 5, 1, 0, c.m, c.a);
        const ShapeObject& circle = board->shpElMnt[k];
        const double d = 30 * c.zoom;
        EXPECT_EQ(circle.Left(), c.centreX - d / 2);
        EXPECT_EQ(circle.Top(), 200 - d / 2);
        EXPECT_EQ(circle.Width(), d);
        EXPECT_EQ(circle.BorderWidth(), Store.Current.JointMomentLineWidth);
        EXPECT_TRUE(circle.Visible());
        const double hx = c.centreX - d / 2;
        EXPECT_TRUE(same_line(ld(k, 1), {hx, 200, hx - 5, c.barbY}));
        EXPECT_TRUE(same_line(ld(k, 2), {hx, 200, hx + 5, c.barbY}));
        EXPECT_EQ(ld(k, 1).BorderWidth(), Store.Current.ElementLoadLineWidth);
        EXPECT_EQ(visible_lines(k), 2);
    }
}

TEST_F(MemberLoadSymbols, UniformGlobalLoadAboveTheMember) {
    for (const double zoom : {1.0, 2.0}) {
        SCOPED_TRACE(zoom);
        ClearModel(Store);
        Store.BoardZoom = zoom;
        const int e = member({0, 0, 11, 0});
        const int k = add_load(e, 2, 0, 1, 2, 2, 0, 0);
        // Tips 40 x unit length x zoom above, stations at L / 11.
        const double s = 20 * zoom, len = 40 * zoom, top = 200 - len, x1 = 100 + 11 * s;
        EXPECT_TRUE(same_line(ld(k, 1), {100, top, 100, 200}));
        EXPECT_TRUE(same_line(ld(k, 2), {100, top, 105, top + 10}));
        EXPECT_TRUE(same_line(ld(k, 3), {100, top, 95, top + 10}));
        EXPECT_TRUE(same_line(ld(k, 4), {x1, top, x1, 200}));
        for (int i = 1; i <= 10; ++i)
            EXPECT_TRUE(same_line(ld(k, 6 + i), {100 + i * s, 200, 100 + i * s, top})) << "station " << i;
        // The outer line joins the arrow ends that lie away from the member. Here these are the
        // tips, because the load stands above the member and points up.
        EXPECT_TRUE(same_line(ld(k, 17), {100, top, x1, top}));
        EXPECT_EQ(visible_lines(k), 17);
        EXPECT_EQ(ld(k, 9).BorderWidth(), Store.Current.ElementLoadLineWidth);
    }
}

// Intensities 0 and 3 give lengths 0 and 60 px. The zero end keeps its shaft as a line of no
// length at (100, 200), so the outer line starts on the member itself.
TEST_F(MemberLoadSymbols, TriangularLoadInMemberAxesEndsOnTheOuterLine) {
    const int e = member({0, 0, 11, 0});
    const int k = add_load(e, 2, 1, 1, 0, 3, 0, 0);
    // The start has no shaft; the end arrow comes down 60 px onto the member.
    EXPECT_TRUE(same_line(ld(k, 1), {100, 200, 100, 200}));
    EXPECT_TRUE(same_line(ld(k, 4), {320, 200, 320, 140}));
    EXPECT_TRUE(same_line(ld(k, 5), {320, 200, 325, 190}));
    // Station 1 reaches y = 200 - 60 / 11 = 194.55 and station 10 y = 145.45. These fractions have
    // no exact binary form, hence the tolerance on Y2 only.
    for (int i = 1; i <= 10; ++i) {
        const LineObject& station = ld(k, 6 + i);
        EXPECT_EQ(station.X1(), 100 + 20 * i);
        EXPECT_EQ(station.Y1(), 200);
        // On the outer line from (100, 200) to (320, 140): 60 px x t / L.
        EXPECT_NEAR(station.Y2(), 200 - 60.0 * i / 11, 1e-4) << "station " << i;
    }
    EXPECT_TRUE(same_line(ld(k, 17), {100, 200, 320, 140}));
}

TEST_F(MemberLoadSymbols, ShortLoadedStretchHasNoStations) {
    const int e = member({0, 0, 11, 0});
    // The load is built by hand instead of through add_load, because the marker coordinates below
    // must be set after the objects exist and before the drawer runs.
    const int k = ++Store.ElementLoadCount;
    ElementLoadRecord& r = Store.ElementLoads[k];
    r = ElementLoadRecord{{1, 1, 5, 5}, e, 0, 2, 0};  // stretch L - a - b = L / 11
    LoadElementLoadObjects(k);
    // Recognisable coordinates, so that the last check can tell a line the drawer left alone from
    // one it placed and then hid.
    for (int j = 8; j <= 17; ++j) ld(k, j).setLine(1, 2, 3, 4);
    Store.LoopK = k;
    DrawDistributedLoadYSymbol();
    EXPECT_EQ(visible_lines(k), 7);
    // Without stations the outer line moves up from number 17 to 7, right after the two arrows.
    // The stretch runs from a = 5 to 6, x = 200 to 220, and the tails lie 20 px below the member.
    EXPECT_TRUE(same_line(ld(k, 7), {200, 220, 220, 220}));
    for (int j = 8; j <= 17; ++j) EXPECT_TRUE(same_line(ld(k, j), {1, 2, 3, 4})) << j;
}

TEST_F(MemberLoadSymbols, AxialLoadInMemberAxesDrawsChevronRows) {
    const int e = member({0, 0, 14, 0});
    // a = b = L / 4: stations at L/7, 2L/7, 3L/7 from the start on both rows.
    const int k = add_load(e, 4, 1, 0, 2, 2, 3.5, 3.5);
    // The loaded part is 14 - 3.5 - 3.5 = 7 units or 140 px, and stations come every 14 / 7 = 2
    // units or 40 px. Those at 40, 80 and 120 px fit, so each of the two rows has one line and
    // three chevrons: 2 x 4 = 8.
    EXPECT_EQ(visible_lines(k), 8);
    EXPECT_TRUE(same_line(ld(k, 1), {170, 199, 310, 199}));
    EXPECT_TRUE(same_line(ld(k, 5), {170, 201, 310, 201}));
    for (int i = 1; i <= 3; ++i) {
        const double x = 170 + 40 * i;
        EXPECT_TRUE(same_line(ld(k, 1 + i), {x, 199, x - 10, 194})) << i;
        EXPECT_TRUE(same_line(ld(k, 5 + i), {x, 201, x - 10, 206})) << i;
    }
    // A negative load turns the chevrons toward end 1; over the whole member
    // the seventh station lies on end 2.
    const int all = add_load(e, 4, 1, 0, -1, -1, 0, 0);
    EXPECT_EQ(visible_lines(all), 16);
    EXPECT_TRUE(same_line(ld(all, 8), {380, 199, 390, 194}));
}

TEST_F(MemberLoadSymbols, NegativeLoadAtZoomTwoIsTwiceAsLong) {
    for (const double zoom : {1.0, 2.0}) {
        ClearModel(Store);
        Store.BoardZoom = zoom;
        const int e = member({0, 0, 11, 0});
        const int k = add_load(e, 2, 1, 1, -1, -2, 0, 0);
        // A negative load points along +n (up), away from the member.
        EXPECT_TRUE(same_line(ld(k, 1), {100, 200 - 20 * zoom, 100, 200})) << zoom;
        EXPECT_TRUE(same_line(ld(k, 4), {100 + 220 * zoom, 200 - 40 * zoom, 100 + 220 * zoom, 200})) << zoom;
        for (int i = 1; i <= 10; ++i) {
            const LineObject& station = ld(k, 6 + i);
            // The length grows evenly from 20 to 40 px times the zoom. At zoom 1 station 10 ends
            // at 200 - 20 x (1 + 10 / 11) = 161.82.
            EXPECT_NEAR(station.Y2(), 200 - 20 * zoom * (1 + i / 11.0), 1e-4) << zoom << " " << i;
        }
    }
}

// The arrows stay level although the member rises at 45 degrees, because the load is in global
// axes. Each station advances 20 px right and 20 px up: station 1 runs from (120, 180) to (100,
// 180).
TEST_F(MemberLoadSymbols, HorizontalGlobalLoadLeftOfAnInclinedMember) {
    const int e = member({0, 0, 11, 11});
    const int k = add_load(e, 4, 0, 2, 1, 1, 0, 0);
    // Left of the member, a positive load points right, onto it.
    EXPECT_TRUE(same_line(ld(k, 1), {100, 200, 80, 200}));
    EXPECT_TRUE(same_line(ld(k, 2), {100, 200, 90, 195}));
    // Stations along the inclined member: positions within rounding.
    for (int i = 1; i <= 10; ++i) {
        const LineObject& station = ld(k, 6 + i);
        EXPECT_NEAR(station.X1(), 100 + 20 * i, 1e-4) << i;
        EXPECT_NEAR(station.Y1(), 200 - 20 * i, 1e-4) << i;
        EXPECT_NEAR(station.X2(), 80 + 20 * i, 1e-4) << i;
        EXPECT_NEAR(station.Y2(), 200 - 20 * i, 1e-4) << i;
    }
    EXPECT_NEAR(ld(k, 17).X2(), 300, 1e-4);
    EXPECT_NEAR(ld(k, 17).Y2(), -20, 1e-4);
}

// The expected segment gives the tip first, so it fixes both the side and the direction: {100,
// 180, 100, 200} is an upward arrow above the member.
TEST_F(MemberLoadSymbols, TrapezoidLiesOnTheSideItsAxesAndSideGive) {
    // q1 = q2 = 1 from the start of the member: the start arrow (line 1, tip
    // to tail) is 20 px long at the member's first end (100, 200).
    struct Case {
        const char* what;
        Ends member;
        int style, coords, side;
        Segment start;
    };
    constexpr Ends horizontal{0, 0, 11, 0}, vertical{0, 0, 0, 11};
    const Case cases[] = {
        // Global Y: above on side 1, below on every other side; points up.
        {"vertical load, side 1", horizontal, 2, 0, 1, {100, 180, 100, 200}},
        {"vertical load, side 0", horizontal, 2, 0, 0, {100, 200, 100, 220}},
        {"vertical load, side 2", horizontal, 2, 0, 2, {100, 200, 100, 220}},
        {"vertical load, side 3", horizontal, 2, 0, 3, {100, 200, 100, 220}},
        // Global X: left on side 2, right on every other side; points right.
        {"horizontal load, side 2", vertical, 4, 0, 2, {100, 200, 80, 200}},
        {"horizontal load, side 0", vertical, 4, 0, 0, {120, 200, 100, 200}},
        {"horizontal load, side 1", vertical, 4, 0, 1, {120, 200, 100, 200}},
        {"horizontal load, side 3", vertical, 4, 0, 3, {120, 200, 100, 200}},
        // Member axes: n (up here) on sides 1 and 2; points along -n.
        {"across the member, side 1", horizontal, 2, 1, 1, {100, 200, 100, 180}},
        {"across the member, side 2", horizontal, 2, 1, 2, {100, 200, 100, 180}},
        {"across the member, side 0", horizontal, 2, 1, 0, {100, 220, 100, 200}},
        {"across the member, side 3", horizontal, 2, 1, 3, {100, 220, 100, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearModel(Store);
        const int e = member(c.member);
        const int k = add_load(e, c.style, c.coords, c.side, 1, 1, 0, 0);
        EXPECT_TRUE(same_line(ld(k, 1), c.start));
        EXPECT_EQ(visible_lines(k), 17);
        EXPECT_TRUE(objects_match());
    }
}

TEST_F(MemberLoadSymbols, DirectCallDrawsWhatTheFullRedrawDraws) {
    const int e = member({0, 0, 4, 3});
    add_load(e, 1, 1, 1, 1, 2);
    add_load(e, 3, 0, 2, -1, 1);
    // Leftovers as an earlier drawing might leave them in the shared geometry fields. The drawer
    // called next must work out the member's own values (4, 3 and length 5) instead of using
    // these.
    Store.ElementDX = 99, Store.ElementDY = -7, Store.ElementLength = 0.5;
    add_load(e, 2, 1, 0, 1, 2, 1, 0.5);
    std::vector<double> direct;
    // Three loads of 17 lines make 51. Visibility is stored as a fifth number, so a line that is
    // placed alike but hidden in one of the two drawings counts as a difference.
    for (int i = 1; i <= 51; ++i)
        direct.insert(direct.end(), {board->linElemLd[i].X1(), board->linElemLd[i].Y1(), board->linElemLd[i].X2(),
                                     board->linElemLd[i].Y2(), double(board->linElemLd[i].Visible())});
    Store.EditMode = ModeIdle;
    RedrawModel();
    std::vector<double> redrawn;
    for (int i = 1; i <= 51; ++i)
        redrawn.insert(redrawn.end(), {board->linElemLd[i].X1(), board->linElemLd[i].Y1(), board->linElemLd[i].X2(),
                                       board->linElemLd[i].Y2(), double(board->linElemLd[i].Visible())});
    // Compared without tolerance: both ways have to go through the same arithmetic and give
    // identical doubles.
    EXPECT_EQ(direct, redrawn);
    EXPECT_TRUE(objects_match());
}

TEST_F(MemberLoadSymbols, EachStateDrawsItsLoads) {
    const int e = member({0, 0, 4, 0});
    const int k1 = add_load(e, 1, 0, 0, 1, 1);
    const int k2 = add_load(e, 1, 0, 0, 1, 3);
    // Lifts the member by one unit and then draws. A positive global load on side 0 has its tip on
    // the member, so a load whose shaft starts at the new height was redrawn, and one left at the
    // old height was not. As every call lifts again, a load drawn by an earlier call cannot pass
    // for one drawn now.
    auto moved = [&](int mode, int inPlace, int action, int loopK) {
        Store.Nodes[1].Coord[1] += 1;
        Store.Nodes[2].Coord[1] += 1;
        Store.EditMode = mode;
        Store.LoadRedrawInPlace = inPlace;
        Store.ElementInfoAction = action;
        Store.LoopK = loopK;
        DrawElementLoad();
        const double y = 200 - 20 * Store.Nodes[1].Coord[1];
        return std::pair<bool, bool>{ld(k1, 1).Y1() == y, ld(k2, 1).Y1() == y};
    };
    // The pairs read (first load redrawn, second load redrawn). Redrawing in place, or action 2,
    // touches only the load in LoopK; mode 200 with action 1 and mode 0 draw both.
    EXPECT_EQ(moved(100, 1, 0, k2), std::make_pair(false, true));
    EXPECT_EQ(moved(200, 1, 0, k1), std::make_pair(true, false));
    EXPECT_EQ(moved(200, 0, 2, k2), std::make_pair(false, true));
    EXPECT_EQ(moved(200, 0, 1, 0), std::make_pair(true, true));
    EXPECT_EQ(moved(0, 0, 0, 0), std::make_pair(true, true));
    EXPECT_TRUE(objects_match());
    // Mode 200 with action 0 creates the objects of load LoopK and draws it.
    const int k3 = ++Store.ElementLoadCount;
    // Only the record is copied and no objects are created, so the lines of this load may be
    // looked up only after the call below has made them.
    Store.ElementLoads[k3] = Store.ElementLoads[k1];
    EXPECT_EQ(moved(200, 0, 0, k3), std::make_pair(false, false));
    EXPECT_TRUE(objects_match());
    EXPECT_TRUE(ld(k3, 1).Visible());
}

TEST_F(MemberLoadSymbols, UnknownStyleIsToldOnceAndTheOtherLoadsAreDrawn) {
    const int e = member({0, 0, 4, 0});
    // Loads 2 and 4 have styles without a drawer, placed between known ones so that stopping at
    // the first unknown style would leave load 3 undrawn.
    for (const int style : {1, 7, 3, 9}) {
        const int k = ++Store.ElementLoadCount;
        Store.ElementLoads[k] = ElementLoadRecord{{1, 2, 0, 0}, e, 0, style, 0};
    }
    // Every block created and drawn, as the rebuild after File Open does.
    Store.EditMode = ModeIdle;
    DrawElementLoad();
    script.expect({ShownMessage{"알잘려지지않은 부재중 하중의 종류를 발견 했읍니다.", 16, "Varkel"}});
    EXPECT_TRUE(objects_match());
    EXPECT_EQ(visible_lines(1), 3);
    EXPECT_EQ(visible_lines(3), 3);
    // A load of unknown style still gets its block of objects, so that the numbering of later
    // blocks holds, but nothing of it is shown.
    EXPECT_TRUE(nothing_on_canvas(2));
    EXPECT_TRUE(nothing_on_canvas(4));

    // A full redraw, one call per load, tells it once more, not twice.
    RedrawModel();
    script.expect({ShownMessage{"알잘려지지않은 부재중 하중의 종류를 발견 했읍니다.", 16, "Varkel"}});
    EXPECT_EQ(visible_lines(3), 3);
}

// Both nodes lie on one point, so the member has no direction and any division by its length would
// give non-finite coordinates. The second half covers loaded stretches of length 4 - 2 - 2 = 0 and
// 4 - 3 - 2 = -1. Nothing is drawn in either half, and no message appears.
TEST_F(MemberLoadSymbols, ZeroLengthMemberAndEmptyStretchDrawNothing) {
    const int a = node_at(1, 1), b = node_at(1, 1);
    ASSERT_TRUE(add_member(a, b));
    const int e = Store.ElementCount;
    for (int style = 1; style <= 5; ++style) {
        // The remainder alternates the axes: styles 1, 3 and 5 are tried in member axes, 2 and 4
        // in global axes.
        const int k = add_load(e, style, style % 2, 1, 1, 0, 0, 0);
        EXPECT_TRUE(nothing_on_canvas(k)) << style;
    }
    EXPECT_TRUE(objects_match());
    ClearModel(Store);
    const int f = member({0, 0, 4, 0});
    for (const int coords : {0, 1}) {
        EXPECT_TRUE(nothing_on_canvas(add_load(f, 2, coords, 1, 1, 1, 2, 2))) << coords;
        EXPECT_TRUE(nothing_on_canvas(add_load(f, 4, coords, 1, 1, 1, 3, 2))) << coords;
    }
    script.expect({});
    EXPECT_TRUE(objects_match());
}

// An arrow of 20 x 1e300 = 2e301 px is still a finite double, so checking that length for infinity
// alone would not catch it. In these cases styles 1, 2 and 5 hide the figure silently, while style
// 3 also shows a message.
TEST_F(MemberLoadSymbols, ValuesTooLargeForTheCanvasLeaveTheFigureHidden) {
    const int e = member({0, 0, 4, 0});
    const int k1 = add_load(e, 1, 1, 1, 1e300, 1);
    EXPECT_TRUE(nothing_on_canvas(k1));
    script.expect({});
    const int k2 = add_load(e, 2, 0, 1, 1e300, 1e300);
    EXPECT_TRUE(nothing_on_canvas(k2));
    // Here the distance a is the huge value and the moment itself is ordinary, so it is the
    // position of the circle that cannot be drawn.
    const int k3 = add_load(e, 5, 1, 1, 1, 1e300);
    EXPECT_TRUE(nothing_on_canvas(k3));
    script.expect({});
    // Style 3 says so, as its drawer does for any failure.
    const int k4 = add_load(e, 3, 0, 0, -1e305, 2);
    EXPECT_TRUE(nothing_on_canvas(k4));
    script.expect({ShownMessage{"숫자가 너무 큽니다.", 16, "Varkel"}});
}

TEST_F(MemberLoadSymbols, SelectionNamingNoLoadDrawsNothing) {
    const int e = member({0, 0, 4, 0});
    const int k = add_load(e, 1, 0, 0, 1, 1);
    // Marker coordinates on the only load: if any of the calls below draws it after all, they are
    // overwritten.
    ld(k, 1).setLine(1, 2, 3, 4);
    struct Case {
        int mode, redrawing, inPlace, action, loopK;
    };
    // Just load 1 exists, so each LoopK here (0, 2, -1, 5) names none. The last row is the state
    // that creates objects for the load in LoopK, and with 0 it must create none, which
    // objects_match checks.
    const Case cases[] = {{ModeIdle, 1, 0, 0, 0},
                          {ModeIdle, 1, 0, 0, 2},
                          {ModeMoveNode, 0, 1, 0, -1},
                          {ModeModify, 0, 0, 2, 5},
                          {ModeModify, 0, 0, 0, 0}};
    for (const Case& c : cases) {
        Store.EditMode = c.mode;
        Store.RedrawingAll = c.redrawing;
        Store.LoadRedrawInPlace = c.inPlace;
        Store.ElementInfoAction = c.action;
        Store.LoopK = c.loopK;
        DrawElementLoad();
        EXPECT_TRUE(same_line(ld(k, 1), {1, 2, 3, 4})) << c.mode << " " << c.loopK;
        EXPECT_TRUE(objects_match());
    }
    Store.RedrawingAll = 0;
    Store.LoopK = 0;
    DrawConcentratedLoadYSymbol();
    DrawMomentLoadSymbol();
    EXPECT_TRUE(same_line(ld(k, 1), {1, 2, 3, 4}));
}
