// The frame every support symbol shares, and the spring geometry with the
// parameters of the result windows, checked without a window.
#include <gtest/gtest.h>

#include "symbols/symbol_geometry.h"

namespace {

SymbolPoint minus(SymbolPoint a, SymbolPoint b) { return {a.x - b.x, a.y - b.y}; }

void expect_point(SymbolPoint actual, double x, double y, double tol = 0) {
    EXPECT_NEAR(actual.x, x, tol);
    EXPECT_NEAR(actual.y, y, tol);
}

}  // namespace

TEST(SymbolFrame, RestraintFlagsGiveTheKindOnlyWhenExactlyOne) {
    struct Case {
        int x, y, r, kind;
    };
    const Case cases[] = {
        {1, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}, {0, 1, 1, 4}, {1, 0, 1, 5}, {1, 1, 0, 6},
        {1, 1, 1, 7}, {0, 0, 0, 0}, {2, 1, 0, 2}, {-1, 1, 1, 4}, {1, 2, 2, 1}, {2, 2, 2, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SupportKindOf(c.x, c.y, c.r), c.kind) << c.x << " " << c.y << " " << c.r;
}

TEST(SymbolFrame, SidesOutsideTheirRangeFallOnTheDialogsFirstChoice) {
    struct Case {
        int kind, side, drawn;
    };
    const Case cases[] = {
        // X roller: right only for 3, every other value left.
        {1, 3, 3}, {1, 2, 2}, {1, 0, 2}, {1, 1, 2}, {1, 9, 2},
        // Y roller: below only for 0, every other value above.
        {2, 0, 0}, {2, 1, 1}, {2, 2, 1}, {2, 3, 1}, {2, -4, 1},
        // The others keep 0..3; out of range left for the X guide, else below.
        {3, 2, 2}, {3, 7, 0}, {4, -1, 0}, {5, 4, 2}, {5, 1, 1}, {6, 99, 0}, {7, 5, 0}, {7, 3, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SupportSideFor(c.kind, c.side), c.drawn) << c.kind << " " << c.side;
}

TEST(SymbolFrame, AnchorsOfTheThreePlacements) {
    // Board: x = Ox + 20 X zoom / spacing, y = Oy - 20 Y zoom / spacing.
    expect_point(BoardAnchor(0, 0, 100, 300, 2, 1), 100, 300);
    expect_point(BoardAnchor(2, 1, 100, 300, 2, 1), 180, 260);
    expect_point(BoardAnchor(2, 1, 100, 300, 0.5, 0.5), 140, 280);
    // Result windows: x = Ox + S X, y = Oy - S Y; displaced adds ratio x d.
    const SymbolPoint view = ViewAnchor(3, 2, 40, 50, 400);
    expect_point(view, 170, 320);
    expect_point(DisplacedAnchor(view, 0, 0.7, -0.3), 170, 320);
    expect_point(DisplacedAnchor(view, 100, 0.5, 0.25), 220, 295);
}

TEST(SymbolFrame, QuarterTurnMovesAPointRightOfCentreBelowIt) {
    const SymbolPoint centre{100, 200};
    expect_point(TurnAbout({110, 200}, centre, 90), 100, 210, 1e-5);
    expect_point(TurnAbout({110, 200}, centre, 0), 110, 200);
    expect_point(TurnAbout(centre, centre, 37), 100, 200);
}

TEST(SymbolFrame, EveryKindKeepsItsPixelSizeAtEveryZoom) {
    for (int kind = 1; kind <= 7; ++kind)
        for (int side = 0; side <= 3; ++side) {
            const SymbolPoint a1 = BoardAnchor(3, -2, 1000, 1000, 1, 1);
            const SupportFigure at1 = SupportSymbol(kind, side, a1, 0);
            for (const double zoom : {0.5, 2.0}) {
                const SymbolPoint az = BoardAnchor(3, -2, 1000, 1000, zoom, 1);
                const SupportFigure atz = SupportSymbol(kind, side, az, 0);
                ASSERT_EQ(atz.lineCount, at1.lineCount);
                for (int j = 0; j < at1.lineCount; ++j) {
                    const SymbolPoint f1 = minus(at1.lines[j].from, a1), fz = minus(atz.lines[j].from, az);
                    const SymbolPoint t1 = minus(at1.lines[j].to, a1), tz = minus(atz.lines[j].to, az);
                    EXPECT_DOUBLE_EQ(f1.x, fz.x);
                    EXPECT_DOUBLE_EQ(f1.y, fz.y);
                    EXPECT_DOUBLE_EQ(t1.x, tz.x);
                    EXPECT_DOUBLE_EQ(t1.y, tz.y);
                }
                EXPECT_EQ(atz.rollerDiameter, at1.rollerDiameter);
            }
        }
}

TEST(SymbolFrame, AngleTurnsLinesAndRollerCentresAboutTheFirstPoint) {
    // The fixed symbol below its node: the wall (ax - 13, ay)..(ax + 13, ay)
    // stands upright after a quarter turn about the node.
    const SupportFigure fixed = SupportSymbol(7, 0, {50, 60}, 90);
    expect_point(fixed.lines[0].from, 50, 47, 1e-4);
    expect_point(fixed.lines[0].to, 50, 73, 1e-4);
    // The X roller on the right: centre 1 (13.5, 5) from the node ends at
    // (-5, 13.5); the diameter is read from the turned points.
    const SupportFigure roller = SupportSymbol(1, 3, {50, 60}, 90);
    expect_point(roller.rollerCentres[0], 45, 73.5, 1e-4);
    expect_point(roller.rollerCentres[1], 55, 73.5, 1e-4);
    EXPECT_NEAR(roller.rollerDiameter, 3, 1e-4);
}

TEST(SymbolFrame, DisplacedSymbolWithoutRatioLiesOnTheUndisplacedOne) {
    const SymbolPoint view = ViewAnchor(1.5, 2.5, 33, 12, 480);
    for (int kind = 1; kind <= 7; ++kind) {
        const SupportFigure u = SupportSymbol(kind, 0, view, 0);
        const SupportFigure d = SupportSymbol(kind, 0, DisplacedAnchor(view, 0, 4, -9), 0);
        for (int j = 0; j < u.lineCount; ++j) {
            EXPECT_EQ(u.lines[j].from.x, d.lines[j].from.x);
            EXPECT_EQ(u.lines[j].to.y, d.lines[j].to.y);
        }
    }
}

TEST(SymbolFrame, KindOutsideOneToSevenHasNoFigure) {
    for (const int kind : {0, 8, -1}) {
        const SupportFigure f = SupportSymbol(kind, 0, {1, 1}, 0);
        EXPECT_EQ(f.lineCount, 0);
        EXPECT_EQ(f.rollerCount, 0);
    }
}

// The deformed-shape windows' springs use the same geometry with their own
// sizes and a stretched coil.
TEST(SpringGeometry, CoilFactorKeepsTheFarEndWhereTheUndisplacedSpringHasIt) {
    // X spring right, undisplaced anchor (100, 200), node moved u = -21:
    // anchor (79, 200), f = (21 - u) / 21 = 2.
    const auto x = SpringCoilSymbol({79, 200}, 0, 1, 2);
    const double coil[] = {89, 95, 105, 115, 125, 131};
    for (int j = 0; j < 6; ++j) {
        EXPECT_DOUBLE_EQ(x[j + 1].from.x, coil[j]) << "coil point " << j + 2;
    }
    EXPECT_DOUBLE_EQ(x[7].from.x, 141);  // the wall
    EXPECT_DOUBLE_EQ(x[7].to.x, 141);
    // Y spring below, anchor moved up by v = 21: (100, 179), f = 2.
    const auto y = SpringCoilSymbol({100, 179}, 1, 1, 2);
    EXPECT_DOUBLE_EQ(y[6].from.y, 231);  // P7
    EXPECT_DOUBLE_EQ(y[7].from.y, 241);  // the wall
    // f = 0 collapses the coil onto P2's axial position.
    const auto flat = SpringCoilSymbol({100, 200}, 0, 1, 0);
    for (int j = 1; j <= 5; ++j) EXPECT_DOUBLE_EQ(flat[j].from.x, 110);
}

TEST(SpringGeometry, RotationalSpringTakesTheWindowsSizes) {
    // Deflection window, member width B = 2: circles 2B + 4i, stem 2B + 10.
    const auto d = RotationalSpringSymbol({200, 150}, 1, {8, 12, 16}, {8, 12, 16}, 14);
    EXPECT_DOUBLE_EQ(d.circles[2].left, 192);
    EXPECT_DOUBLE_EQ(d.circles[0].width, 8);
    expect_point(d.lines[0].from, 192, 150);
    expect_point(d.lines[0].to, 192, 164);
    expect_point(d.lines[1].from, 182, 164);
    expect_point(d.lines[1].to, 202, 164);
    expect_point(d.lines[3].from, 192, 164);
    expect_point(d.lines[3].to, 189, 171);
    // Mode-shape window: node circles 7 px, so 11, 15, 19; stem 17 + 10.
    const auto m = RotationalSpringSymbol({200, 150}, 1, {11, 15, 19}, {11, 15, 19}, 27);
    expect_point(m.lines[0].from, 190.5, 150);
    expect_point(m.lines[0].to, 190.5, 177);
}
