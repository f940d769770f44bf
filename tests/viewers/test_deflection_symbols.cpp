// The support and spring symbols of the deformed-shape windows, on object
// arrays of their own: the board's figures at the undisplaced anchor and
// at the anchor moved by the ratio, and the spring sizes of each window.
#include <gtest/gtest.h>

#include <QGraphicsScene>

#include <cmath>
#include <memory>

#include "model/ModelStore.h"
#include "support/store_fixture.h"
#include "symbols/deformed_symbols.h"
#include "symbols/symbol_geometry.h"

namespace {

// A value no drawer is expected to produce, so an object still showing it has kept its template's
// colour and one showing another colour was painted by the drawer.
constexpr int32_t kTemplateColor = 0x123456;

// Holds the scene and object arrays of one drawing. The scene is declared first because members
// are built in that order and destroyed in reverse, so it outlives the arrays that point at it.
struct Objects {
    QGraphicsScene scene;
    // In each pair the name ending in 1 holds the displaced symbols and the other the undisplaced
    // ones.
    ObjectArray<LineObject> linSupp{&scene}, linSupp1{&scene}, linSpring{&scene}, linSpring1{&scene};
    ObjectArray<ShapeObject> shpRoll{&scene}, shpRoll1{&scene}, shpSpring{&scene}, shpSpring1{&scene};
    ObjectArray<ShapeObject> shpOrgNode{&scene};
    LineObject linOriginal0;

    Objects() {
        for (ObjectArray<LineObject>* a : {&linSupp, &linSupp1, &linSpring, &linSpring1})
            a->tmpl().setBorderColor(kTemplateColor);
        for (ObjectArray<ShapeObject>* a : {&shpRoll, &shpRoll1, &shpSpring, &shpSpring1}) {
            a->tmpl().setShape(3);
            a->tmpl().setFillColor(kTemplateColor);
        }
        // The stem of the rotational spring in the mode-shape window is expected to follow this
        // template height, 17 + 10 = 27 px, while its circles follow the loaded node circle.
        shpOrgNode.tmpl().setHeight(17);  // 255 twips
        // This width of 2 is the one the support lines are expected to show, and it agrees with
        // the B = 2 in the spring sizes below.
        linOriginal0.setBorderWidth(2);
    }
    // The returned set only points into this object, so it must not be used after the Objects it
    // came from is gone.
    DeformedSymbolObjects set() {
        DeformedSymbolObjects w;
        w.linSupp = &linSupp;
        w.shpRoll = &shpRoll;
        w.linSupp1 = &linSupp1;
        w.shpRoll1 = &shpRoll1;
        w.linSpring = &linSpring;
        w.shpSpring = &shpSpring;
        w.linSpring1 = &linSpring1;
        w.shpSpring1 = &shpSpring1;
        w.linOriginal0 = &linOriginal0;
        w.shpOrgNode = &shpOrgNode;
        return w;
    }
};

// One node at model (x, y) under the transform scale, origin.
void one_node(double x, double y, double scale, double ox, double oy) {
    // The anchor comes out at (ox + scale * x, oy - scale * y), model Y running up and screen Y
    // down.
    SizeSmallStore(Store);
    Store.NodeCount = 1;
    Store.Nodes[1].Coord[0] = x;
    Store.Nodes[1].Coord[1] = y;
    Store.DeformedViewScale = scale;
    Store.DeformedViewOriginX = ox;
    Store.DeformedViewOriginY = oy;
    // Leaves the displaced symbols on the undisplaced ones; a test that wants them apart sets its
    // ratio after this call, or it is overwritten here.
    Store.DeflectionRatio = 0;
}

// Rounds an expected double to float precision, so that it can be compared with a stored
// coordinate without a tolerance.
float single(double v) { return static_cast<float>(v); }

// Compares exactly, after rounding the figure's coordinates the way the line object holds them.
void expect_line(const LineObject& line, const SymbolSegment& s, const char* what) {
    EXPECT_EQ(line.X1(), single(s.from.x)) << what;
    EXPECT_EQ(line.Y1(), single(s.from.y)) << what;
    EXPECT_EQ(line.X2(), single(s.to.x)) << what;
    EXPECT_EQ(line.Y2(), single(s.to.y)) << what;
}

// For literal coordinates. They are not rounded to float first, so use values a float holds
// exactly, such as 190.5.
void expect_line(const LineObject& line, double x1, double y1, double x2, double y2) {
    EXPECT_DOUBLE_EQ(line.X1(), x1);
    EXPECT_DOUBLE_EQ(line.Y1(), y1);
    EXPECT_DOUBLE_EQ(line.X2(), x2);
    EXPECT_DOUBLE_EQ(line.Y2(), y2);
}

void add_spring(double kx, double ky, double kr, int sideX, int sideY, int sideR) {
    Store.SpringCount = 1;
    Store.Springs[1] = SpringRecord{{kx, ky, kr, 0, 0, 0}, 1};
    Store.SpringSideX[1] = sideX;
    Store.SpringSideY[1] = sideY;
    Store.SpringSideR[1] = sideR;
}

}  // namespace

// Takes its expected lines from SupportSymbol, so it checks how the drawers place and store a
// figure and not the figure's shape.
TEST(DeformedSupportSymbols, EveryKindAndSideIsTheBoardFigureAtBothAnchors) {
    for (int kind = 1; kind <= 7; ++kind) {
        for (int side = 0; side <= 3; ++side) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << " side " << side);
            one_node(2, 3, 10, 100, 200);  // undisplaced anchor (120, 170)
            Store.DeflectionRatio = 5;
            // With ratio 5 the displaced anchor is (120 + 5 * 1.5, 170 - 5 * -2) = (127.5, 180); a
            // negative Y displacement moves the symbol down the screen.
            Store.Nodes[1].Displacement[0] = 1.5;  // 7.5 px right
            Store.Nodes[1].Displacement[1] = -2;   // 10 px down
            Store.SupportCount = 1;
            // No restraint flags are set, as the drawers are expected to go by SupportKind alone.
            Store.Supports[1] = SupportRecord{};
            Store.Supports[1].Node = 1;
            Store.SupportKind[1] = kind;
            Store.SupportDir[1] = side;
            // New arrays for each case, so that no slot left visible by the previous kind can
            // affect this one.
            Objects o;
            DeformedSymbolObjects w = o.set();
            DrawOriginalSupports(w);
            DrawDisplacedSupports(w);

            struct Placement {
                ObjectArray<LineObject>& lines;
                ObjectArray<ShapeObject>& rollers;
                SymbolPoint anchor;
            } placements[] = {{o.linSupp, o.shpRoll, {120, 170}}, {o.linSupp1, o.shpRoll1, {127.5, 180}}};
            for (const Placement& p : placements) {
                const SupportFigure figure = SupportSymbol(kind, side, p.anchor, 0);
                ASSERT_GT(figure.lineCount, 0);
                // All eight line slots exist whatever the kind; those past the figure's line count
                // are loaded but hidden.
                for (int j = 1; j <= 8; ++j) {
                    ASSERT_TRUE(p.lines.isLoaded(j));
                    const LineObject& line = p.lines[j];
                    if (j > figure.lineCount) {
                        EXPECT_FALSE(line.Visible()) << j;
                        continue;
                    }
                    // Object arrays count from 1, since slot 0 is not drawn, and the figure's
                    // lines from 0.
                    expect_line(line, figure.lines[static_cast<size_t>(j - 1)], "line");
                    EXPECT_EQ(line.BorderWidth(), 2);
                    EXPECT_TRUE(line.Visible());
                    EXPECT_EQ(line.BorderColor(), kTemplateColor);  // nothing coloured
                }
                for (int r = 1; r <= 2; ++r) {
                    const ShapeObject& roller = p.rollers[r];
                    EXPECT_EQ(roller.Visible(), figure.rollerCount == 2) << r;
                    // Without rollers the objects still exist and must be hidden, but there is no
                    // box to compare them with.
                    if (figure.rollerCount == 0) continue;
                    const SymbolBox box = RollerBox(figure, r);
                    EXPECT_FLOAT_EQ(roller.Left(), single(box.left));
                    EXPECT_FLOAT_EQ(roller.Top(), single(box.top));
                    EXPECT_EQ(roller.Width(), roller.Height());
                    EXPECT_FLOAT_EQ(roller.Height(), single(box.height));
                    EXPECT_EQ(roller.FillColor(), kTemplateColor);
                }
            }
        }
    }
}

TEST(DeformedSupportSymbols, FixedSupportBelowStandsOnItsNode) {
    // The ground line of a fixed support drawn below runs 13 px either side
    // of the node; with ratio 0 the displaced one lies on it.
    one_node(0, 0, 1, 50, 60);
    // A displacement other than 0, so that lying on the undisplaced symbol shows the ratio of 0
    // being applied.
    Store.Nodes[1].Displacement[0] = 3;
    Store.SupportCount = 1;
    Store.Supports[1].Node = 1;
    Store.SupportKind[1] = 7;
    Store.SupportDir[1] = 0;
    Objects o;
    DeformedSymbolObjects w = o.set();
    DrawOriginalSupports(w);
    DrawDisplacedSupports(w);
    expect_line(o.linSupp[1], 37, 60, 63, 60);
    expect_line(o.linSupp1[1], 37, 60, 63, 60);

    // A kind outside 1..7 gets its objects and no drawer.
    Store.SupportKind[1] = 0;
    // Fresh arrays, so the loaded count of 8 comes from this one call and not from the kind 7
    // drawn above.
    Objects none;
    DeformedSymbolObjects n = none.set();
    DrawOriginalSupports(n);
    EXPECT_EQ(none.linSupp.loadedCount(), 8);
    for (int j = 1; j <= 8; ++j) EXPECT_FALSE(none.linSupp[j].Visible());
}

TEST(DeformedSpringSymbols, RotationalSpringIsSizedByTheWindowsBase) {
    struct Case {
        const char* window;
        void (*draw)(DeformedSymbolObjects&);
        double circles[3];
        // The stem starts at the left edge of the largest circle: 200 - 16 / 2 = 192, or 200 - 19
        // / 2 = 190.5. It ends 14 or 27 px below the centre at 150.
        double slot23[4];
    } cases[] = {
        // B = 2: circles 2B + 4i, stem 2B + 10.
        {"deflection", DrawOriginalSprings, {8, 12, 16}, {192, 150, 192, 164}},
        // Node circles 3B + 1 = 7: circles 7 + 4i, stem 17 + 10.
        {"mode shape", DrawOriginalSpringsByNodeCircle, {11, 15, 19}, {190.5, 150, 190.5, 177}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        one_node(0, 0, 1, 200, 150);
        add_spring(0, 0, 40, 0, 0, 1);
        Objects o;
        // The node circle has to be there before a drawer that reads its size runs. The deflection
        // drawer gets it too and must still give 8, 12, 16, not sizes based on 7.
        ShapeObject& circle = o.shpOrgNode.Load(1);
        circle.setWidth(7);
        circle.setHeight(7);
        DeformedSymbolObjects w = o.set();
        c.draw(w);
        for (int i = 1; i <= 3; ++i) {
            const ShapeObject& s = o.shpSpring[i];
            EXPECT_DOUBLE_EQ(s.Width(), c.circles[i - 1]);
            EXPECT_DOUBLE_EQ(s.Height(), c.circles[i - 1]);
            EXPECT_DOUBLE_EQ(s.Left() + s.Width() / 2, 200);
            EXPECT_DOUBLE_EQ(s.Top() + s.Height() / 2, 150);
            EXPECT_TRUE(s.Visible());
        }
        expect_line(o.linSpring[23], c.slot23[0], c.slot23[1], c.slot23[2], c.slot23[3]);
        if (c.draw == DrawOriginalSprings) {
            // The base line reaches 10 px either side of the stem at x = 192.
            expect_line(o.linSpring[24], 182, 164, 202, 164);
            expect_line(o.linSpring[26], 192, 164, 189, 171);
        }
        for (int j = 1; j <= 22; ++j) EXPECT_FALSE(o.linSpring[j].Visible()) << j;
        for (int j = 23; j <= 27; ++j) {
            EXPECT_TRUE(o.linSpring[j].Visible()) << j;
            EXPECT_EQ(o.linSpring[j].BorderColor(), kTemplateColor) << j;
        }
    }
}

// The undisplaced spring is a 10 px lead, a 21 px coil and a 10 px lead, 41 px in all. Only the
// coil takes up the movement: from 79 the wall is at 79 + 10 + 2 * 21 + 10 = 141, which is 100 +
// 41.
TEST(DeformedSpringSymbols, DisplacedCoilKeepsTheWallWhereItWas) {
    struct Case {
        const char* what;
        double kx, ky;
        int sideX, sideY;
        double dispX, dispY;
        void (*draw)(DeformedSymbolObjects&);
    } cases[] = {
        {"X right, node 21 px left", 5, 0, 1, 0, -21, 0, DrawDisplacedSprings},
        {"Y below, node 21 px up", 0, 5, 0, 1, 0, 21, DrawDisplacedSprings},
        {"Y below, node 21 px up (mode shape)", 0, 5, 0, 1, 0, 21, DrawDisplacedSpringsByNodeCircle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        one_node(0, 0, 1, 100, 200);
        // Ratio and scale are both 1, so the displacements in the table are pixels.
        Store.DeflectionRatio = 1;
        Store.Nodes[1].Displacement[0] = c.dispX;
        Store.Nodes[1].Displacement[1] = c.dispY;
        add_spring(c.kx, c.ky, 0, c.sideX, c.sideY, 0);
        Objects o;
        o.shpOrgNode.Load(1);
        DeformedSymbolObjects w = o.set();
        c.draw(w);
        if (c.kx != 0) {
            // f = (21 - u) / 21 = 2: the coil from 89 over 95 ... 125 to 131,
            // the wall at 141 as undisplaced.
            expect_line(o.linSpring1[1], 79, 200, 89, 200);
            const double coil[] = {95, 105, 115, 125, 131};
            // Slot j ends at coil point j - 2 of the list; slot 1, the lead, was checked above.
            for (int j = 2; j <= 6; ++j) EXPECT_FLOAT_EQ(o.linSpring1[j].X2(), coil[j - 2]) << j;
            EXPECT_FLOAT_EQ(o.linSpring1[8].X1(), 141);
            EXPECT_FLOAT_EQ(o.linSpring1[8].X2(), 141);
            for (int j = 1; j <= 11; ++j) EXPECT_TRUE(o.linSpring1[j].Visible()) << j;
        } else {
            expect_line(o.linSpring1[12], 100, 179, 100, 189);
            // The Y spring repeats the X spring's slots 11 further on: coil end 6 becomes 17 and
            // wall 8 becomes 19.
            EXPECT_FLOAT_EQ(o.linSpring1[17].Y2(), 231);  // P7
            EXPECT_FLOAT_EQ(o.linSpring1[19].Y1(), 241);  // the wall
            for (int j = 12; j <= 22; ++j) EXPECT_TRUE(o.linSpring1[j].Visible()) << j;
        }
    }
}

TEST(DeformedSpringSymbols, OnlyTheUndisplacedXSpringTakesTheSupportColor) {
    one_node(0, 0, 1, 100, 100);
    Store.Current.SupportColor = 0x00AA00;
    // All three constants are set so that all 27 lines are shown and their colours can be
    // compared.
    add_spring(1, 1, 1, 1, 1, 3);
    Objects o;
    o.shpOrgNode.Load(1);
    DeformedSymbolObjects w = o.set();
    DrawOriginalSpringsByNodeCircle(w);
    DrawDisplacedSpringsByNodeCircle(w);
    for (int j = 1; j <= 27; ++j) {
        EXPECT_EQ(o.linSpring[j].BorderColor(), j <= 11 ? 0x00AA00 : kTemplateColor) << j;
        EXPECT_EQ(o.linSpring1[j].BorderColor(), kTemplateColor) << j;
        EXPECT_TRUE(o.linSpring[j].Visible()) << j;
        EXPECT_TRUE(o.linSpring1[j].Visible()) << j;
        EXPECT_EQ(o.linSpring1[j].BorderWidth(), 1) << j;
    }
    // With ratio 0 the displaced symbol lies on the undisplaced one.
    for (int j = 1; j <= 27; ++j) {
        EXPECT_EQ(o.linSpring1[j].X1(), o.linSpring[j].X1()) << j;
        EXPECT_EQ(o.linSpring1[j].Y2(), o.linSpring[j].Y2()) << j;
    }
}

// Objects are loaded even when nothing is to be shown, so code that walks the slots finds every
// one of them.
TEST(DeformedSpringSymbols, SpringWithoutConstantsHasHiddenObjects) {
    one_node(1, 1, 1, 0, 0);
    add_spring(0, 0, 0, 0, 0, 0);
    Objects o;
    DeformedSymbolObjects w = o.set();
    DrawOriginalSprings(w);
    DrawDisplacedSprings(w);
    for (ObjectArray<LineObject>* lines : {&o.linSpring, &o.linSpring1}) {
        EXPECT_EQ(lines->loadedCount(), 27);
        for (int j = 1; j <= 27; ++j) EXPECT_FALSE((*lines)[j].Visible());
    }
    for (ObjectArray<ShapeObject>* circles : {&o.shpSpring, &o.shpSpring1}) {
        EXPECT_EQ(circles->loadedCount(), 3);
        for (int i = 1; i <= 3; ++i) EXPECT_FALSE((*circles)[i].Visible());
    }
}

TEST(DeformedSpringSymbols, RatioChangeMovesTheDisplacedSymbolsOnly) {
    one_node(0, 0, 1, 100, 200);
    Store.Nodes[1].Displacement[0] = -2;
    Store.Nodes[1].Displacement[1] = 0;
    // The first drawing is made at ratio 0, with the anchor at x = 100, so the positions checked
    // later can only come from the Replace calls.
    Store.DeflectionRatio = 0;
    add_spring(5, 0, 0, 1, 0, 0);
    Store.SupportCount = 1;
    Store.Supports[1].Node = 1;
    Store.SupportKind[1] = 6;
    Objects o;
    DeformedSymbolObjects w = o.set();
    DrawDisplacedSupports(w);
    DrawDisplacedSprings(w);
    o.linSupp1[7].setVisible(true);  // a slot the pin does not use keeps its state
    Store.DeflectionRatio = 10.5;    // u = -21 px
    // The Replace calls work on objects the Draw calls above have already loaded. They move the
    // lines and leave visibility alone, which the slot switched on by hand shows.
    ReplaceDisplacedSupports(w);
    ReplaceDisplacedSprings(w);
    // The new anchor is 100 + 10.5 * -2 = 79.
    EXPECT_FLOAT_EQ(o.linSupp1[1].X1(), 79);
    EXPECT_TRUE(o.linSupp1[7].Visible());
    EXPECT_FALSE(o.linSupp1[8].Visible());
    expect_line(o.linSpring1[1], 79, 200, 89, 200);
    EXPECT_FLOAT_EQ(o.linSpring1[6].X2(), 131);
    // The wall stays at 141 although the anchor moved, so the coil factor is worked out again for
    // the new ratio.
    EXPECT_FLOAT_EQ(o.linSpring1[8].X1(), 141);
    EXPECT_FALSE(o.linSpring1[12].Visible());
}
