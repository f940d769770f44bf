// The preview sketches of the member-load value dialogs: the fit of the
// member into the picture, the figures of each load kind in both axis forms,
// and the dialogs placing them.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "dialog_board_fixture.h"
#include "dialogs/load_sketch.h"
#include "dialogs/member_load_dialogs.h"
#include "platform/qt_platform.h"

namespace {

// Tolerance in pixels for comparing computed ends with the expected ones. It also covers the
// dialogs' line objects, which keep their ends in single precision.
constexpr double Tol = 0.01;
// A third of the 170 px of a horizontal member of length 10 (scale 17).
constexpr double C3 = 50.5 + 170.0 / 3;  // 107.17

// Written under VARKEL_SCREENSHOT_DIR, else the temporary folder.
void SaveScreenshot(const QImage& image, const QString& name) {
    // getenv returns null when the variable is not set, and the temporary folder is then used.
    const char* dir = std::getenv("VARKEL_SCREENSHOT_DIR");
    image.save(QDir(dir ? QString::fromLocal8Bit(dir) : QDir::tempPath()).filePath(name));
}

// An expected line in picture pixels, where y grows downward. It has a direction: the first point
// is compared with the start of the sketch line and the second with its end.
struct L {
    double x1, y1, x2, y2;
};

::testing::AssertionResult SameLine(const SketchLine& s, const L& e) {
    // Start is matched with start and end with end, so a line drawn the other way round fails even
    // though it would look the same. This is how the tests tell at which end of a shaft the tip
    // is.
    if (std::fabs(s.a.x - e.x1) < Tol && std::fabs(s.a.y - e.y1) < Tol && std::fabs(s.b.x - e.x2) < Tol &&
        std::fabs(s.b.y - e.y2) < Tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << s.a.x << ", " << s.a.y << ")-(" << s.b.x << ", " << s.b.y
                                         << ") expected (" << e.x1 << ", " << e.y1 << ")-(" << e.x2 << ", " << e.y2
                                         << ")";
}

// The two barbs of a pair may come in either order.
::testing::AssertionResult SameBarbs(const SketchLine& s1, const SketchLine& s2, const L& e1, const L& e2) {
    // Both lines must match in one order or the other. Testing each line against either
    // expectation separately would let the same barb drawn twice pass.
    if ((SameLine(s1, e1) && SameLine(s2, e2)) || (SameLine(s1, e2) && SameLine(s2, e1)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << SameLine(s1, e1).message() << "; " << SameLine(s2, e2).message();
}

// Member ends in model units, first node first. Model y grows upward, so a higher node gets a
// smaller pixel y.
struct Member {
    double x1, y1, x2, y2;
};
constexpr Member Horizontal{0, 0, 10, 0};
constexpr Member Vertical{0, 0, 0, 10};
// The same member as Horizontal with its nodes swapped. Distances taken from the first node start
// at the right end of the picture here.
constexpr Member Reversed{10, 0, 0, 0};

LoadSketch sketch(SketchKind k, Member m, bool global) { return ComputeLoadSketch(k, m.x1, m.y1, m.x2, m.y2, global); }

}  // namespace

// The member is centred on (135.5, 95.5). If it is strictly wider than high, its width is scaled
// to 170 px, otherwise its height to 100 px. For (0, 0)-(8, 6) the scale is 170 / 8 = 21.25, the
// height becomes 127.5 px, and y runs from 95.5 + 63.75 = 159.25 to 31.75. The 5 by 5 member
// counts as not wider, so its scale is 100 / 5 = 20.
TEST(LoadSketchFit, MemberSpansTheLongerProjectionAroundThePictureCentre) {
    struct Case {
        Member m;
        bool global;
        double scale;
        L line;
    };
    const Case cases[] = {
        {Horizontal, true, 17, {50.5, 95.5, 220.5, 95.5}},
        // Not strictly wider than high: 100 px in height.
        {Vertical, true, 10, {135.5, 145.5, 135.5, 45.5}},
        {{0, 0, 5, 5}, true, 20, {85.5, 145.5, 185.5, 45.5}},
        {{0, 0, 8, 6}, true, 21.25, {50.5, 159.25, 220.5, 31.75}},
        {Reversed, true, 17, {220.5, 95.5, 50.5, 95.5}},
        // Member axes run from the left end, or from the lower end upward.
        {Reversed, false, 17, {50.5, 95.5, 220.5, 95.5}},
        {{0, 10, 0, 0}, false, 10, {135.5, 145.5, 135.5, 45.5}},
    };
    for (const Case& c : cases) {
        const LoadSketch s = sketch(SketchKind::Concentrated, c.m, c.global);
        ASSERT_TRUE(s.drawable);
        // The scales are simple quotients and are compared almost exactly, whereas the ends get
        // the pixel tolerance.
        EXPECT_DOUBLE_EQ(s.scale, c.scale);
        EXPECT_TRUE(SameLine(s.member, c.line)) << c.m.x1 << "," << c.m.y1 << " " << c.global;
    }
}

// In member axes the order of the two nodes must not show. The lines are compared copy by copy and
// end by end, so the order and direction in which they are produced have to agree as well as the
// picture.
TEST(LoadSketchFit, MemberAxesSketchOfAReversedMemberIsTheSketchOfItsTwin) {
    for (SketchKind k : {SketchKind::Concentrated, SketchKind::CentralConcentrated, SketchKind::ConcentratedX,
                         SketchKind::TrapezoidY, SketchKind::TrapezoidX, SketchKind::Uniform}) {
        for (auto [twin, reversed] : {std::pair{Horizontal, Reversed}, std::pair{Vertical, Member{0, 10, 0, 0}}}) {
            const LoadSketch a = sketch(k, twin, false), b = sketch(k, reversed, false);
            // The sizes are asserted before the loops, because the index runs over a and is also
            // used on b.
            ASSERT_EQ(a.load.size(), b.load.size());
            ASSERT_EQ(a.rule.size(), b.rule.size());
            for (size_t i = 0; i < a.load.size(); ++i) {
                const SketchLine& l = a.load[i];
                EXPECT_TRUE(SameLine(b.load[i], {l.a.x, l.a.y, l.b.x, l.b.y})) << static_cast<int>(k) << " " << i;
            }
            for (size_t i = 0; i < a.rule.size(); ++i) {
                const SketchLine& l = a.rule[i];
                EXPECT_TRUE(SameLine(b.rule[i], {l.a.x, l.a.y, l.b.x, l.b.y})) << static_cast<int>(k) << " " << i;
            }
        }
    }
}

// The fit divides by the extent of the member, which is 0 for coincident ends. For ends at -1e308
// and 1e308 the difference 2e308 is beyond the range of a double and becomes infinite. In both
// cases drawable has to be false, and callers must look at it before using any line.
TEST(LoadSketchFit, CoincidentEndsGiveNothingToDraw) {
    for (SketchKind k : {SketchKind::Concentrated, SketchKind::Uniform, SketchKind::Moment}) {
        EXPECT_FALSE(ComputeLoadSketch(k, 3, 4, 3, 4, true).drawable);
        EXPECT_FALSE(ComputeLoadSketch(k, 3, 4, 3, 4, false).drawable);
        // So far apart that the pixel positions overflow.
        EXPECT_FALSE(ComputeLoadSketch(k, -1e308, 0, 1e308, 0, true).drawable);
    }
}

// Expected lines of one sketch: the copy index (1-based) and its ends; a
// barb pair is given by its first copy and both lines in either order.
struct Expect {
    bool rule;  // linRule, else linLoad
    // Counted from 1 like the line objects of the dialogs, whereas the vectors of the sketch count
    // from 0; check does the conversion.
    int index;
    L line;
    // When set, the entry covers copies index and index + 1, and other holds the second line. It
    // is used for barb pairs whose order is left open.
    bool pairWithNext = false;
    L other{};
};

// One sketch with a selection of its lines. Copies that are not listed are not checked, so a case
// names only those that tell its figure from the others.
struct SketchCase {
    const char* name;
    SketchKind kind;
    Member m;
    bool global;
    std::vector<Expect> lines;
};

// Computes the sketch and compares the listed copies. A failed ASSERT leaves only this function,
// so the caller's loop still goes on to the next case; the name in the message tells which one
// failed.
void check(const SketchCase& c) {
    const LoadSketch s = sketch(c.kind, c.m, c.global);
    ASSERT_TRUE(s.drawable) << c.name;
    for (const Expect& e : c.lines) {
        const std::vector<SketchLine>& v = e.rule ? s.rule : s.load;
        const size_t i = static_cast<size_t>(e.index - 1);
        // A pair also reads the copy after the first, so for a pair it is the index of the second
        // that must lie inside the vector.
        ASSERT_LT(e.pairWithNext ? i + 1 : i, v.size()) << c.name;
        if (e.pairWithNext)
            EXPECT_TRUE(SameBarbs(v[i], v[i + 1], e.line, e.other)) << c.name << (e.rule ? " rule " : " load ")
                                                                    << e.index;
        else
            EXPECT_TRUE(SameLine(v[i], e.line)) << c.name << (e.rule ? " rule " : " load ") << e.index;
    }
}

// Load copy 1 is the shaft of 60 px and copies 2 and 3 are its barbs. Rule copies 1 and 5 are the
// 20 px extension lines, copy 2 is the dimension line between them, and copies 3, 4 and 6, 7 are
// its arrowheads. The load stands a third along the member from the first node: for the horizontal
// one at 50.5 + 56.67 = 107.17, with the shaft from 35.5 down to the member at 95.5.
TEST(LoadSketchFigures, ConcentratedLoads) {
    // Pixel y grows downward, so going up from the lower end at 145.5 is a subtraction.
    const double V = 145.5 - 100.0 / 3;  // a third up the vertical member: 112.17
    // The first point of a shaft is its tip, from which the barbs start. In the global form across
    // a horizontal member the barbs sit at the far end, in member axes at the member. For the two
    // members rising to the left, the extension line is 20 px along the normal (0.6, -0.8): (220.5
    // + 12, 159.25 - 16) = (232.5, 143.25) on the upper right side, and (208.5, 175.25) on the
    // opposite one.
    const SketchCase cases[] = {
        {"across, global",
         SketchKind::Concentrated,
         Horizontal,
         true,
         {{false, 1, {C3, 35.5, C3, 95.5}},
          {false, 2, {C3, 35.5, C3 + 5, 45.5}},
          {false, 3, {C3, 35.5, C3 - 5, 45.5}},
          {true, 1, {50.5, 95.5, 50.5, 115.5}},
          {true, 2, {50.5, 105.5, C3, 105.5}},
          {true, 3, {50.5, 105.5, 60.5, 110.5}, true, {50.5, 105.5, 60.5, 100.5}},
          {true, 5, {C3, 95.5, C3, 115.5}},
          {true, 6, {C3, 105.5, C3 - 10, 100.5}, true, {C3, 105.5, C3 - 10, 110.5}}}},
        {"across, member axes: tip on the member, same dimension",
         SketchKind::Concentrated,
         Horizontal,
         false,
         {{false, 1, {C3, 95.5, C3, 35.5}},
          {false, 2, {C3, 95.5, C3 + 5, 85.5}},
          {false, 3, {C3, 95.5, C3 - 5, 85.5}},
          {true, 2, {50.5, 105.5, C3, 105.5}}}},
        {"central",
         SketchKind::CentralConcentrated,
         Horizontal,
         true,
         {{false, 1, {135.5, 35.5, 135.5, 95.5}}, {true, 2, {50.5, 105.5, 135.5, 105.5}}}},
        {"along X, global: on the member line",
         SketchKind::ConcentratedX,
         Horizontal,
         true,
         {{false, 1, {C3, 95.5, C3 - 60, 95.5}},
          {false, 2, {C3, 95.5, C3 - 10, 100.5}, true, {C3, 95.5, C3 - 10, 90.5}},
          {true, 2, {50.5, 105.5, C3, 105.5}}}},
        {"along X, member axes: 5 px off the member",
         SketchKind::ConcentratedX,
         Horizontal,
         false,
         {{false, 1, {C3, 90.5, C3 - 60, 90.5}},
          {false, 2, {C3, 90.5, C3 - 10, 85.5}, true, {C3, 90.5, C3 - 10, 95.5}}}},
        {"vertical, member axes: from the left, dimension on the right",
         SketchKind::Concentrated,
         Vertical,
         false,
         {{false, 1, {135.5, V, 75.5, V}},
          {false, 2, {135.5, V, 125.5, V - 5}, true, {135.5, V, 125.5, V + 5}},
          {true, 1, {135.5, 145.5, 155.5, 145.5}},
          {true, 2, {145.5, 145.5, 145.5, V}}}},
        {"vertical, global: along the member line",
         SketchKind::Concentrated,
         Vertical,
         true,
         {{false, 1, {135.5, V - 60, 135.5, V}}}},
        {"vertical, along X, global: from the left, dimension on the right",
         SketchKind::ConcentratedX,
         Vertical,
         true,
         {{false, 1, {135.5, V, 75.5, V}}, {true, 2, {145.5, 145.5, 145.5, V}}}},
        {"reversed, global: a third from the first node, dimension below",
         SketchKind::Concentrated,
         Reversed,
         true,
         {{false, 1, {220.5 - 170.0 / 3, 35.5, 220.5 - 170.0 / 3, 95.5}},
          {true, 2, {220.5, 105.5, 220.5 - 170.0 / 3, 105.5}}}},
        // (8, 0)-(0, 6): n = (0.6, -0.8) points to the upper right.
        {"rising to the left, along X: right rule, upper right",
         SketchKind::ConcentratedX,
         {8, 0, 0, 6},
         true,
         {{true, 1, {220.5, 159.25, 232.5, 143.25}}}},
        {"rising to the left, across: below rule, lower left",
         SketchKind::Concentrated,
         {8, 0, 0, 6},
         true,
         {{true, 1, {220.5, 159.25, 208.5, 175.25}}}},
    };
    for (const SketchCase& c : cases) check(c);
}

// For a trapezoid, load copies 1 to 3 and 4 to 6 are the two end arrows, 7 to 9 the ordinates
// between them and 10 the line over the tips. The arrows stand at a quarter and three quarters of
// the member, 50.5 + 42.5 = 93 and 50.5 + 127.5 = 178, and are 20 and 40 px long. The ordinates at
// 3/8, 4/8 and 5/8 therefore measure 25, 30 and 35 px.
TEST(LoadSketchFigures, DistributedLoads) {
    const SketchCase cases[] = {
        {"trapezoid across, global",
         SketchKind::TrapezoidY,
         Horizontal,
         true,
         {{false, 1, {93, 75.5, 93, 95.5}},
          {false, 2, {93, 75.5, 98, 85.5}},
          {false, 3, {93, 75.5, 88, 85.5}},
          {false, 4, {178, 55.5, 178, 95.5}},
          {false, 5, {178, 55.5, 183, 65.5}},
          {false, 6, {178, 55.5, 173, 65.5}},
          // Ordinates 25, 30 and 35 px up to the line over the tips.
          {false, 7, {114.25, 95.5, 114.25, 70.5}},
          {false, 8, {135.5, 95.5, 135.5, 65.5}},
          {false, 9, {156.75, 95.5, 156.75, 60.5}},
          {false, 10, {93, 75.5, 178, 55.5}},
          {true, 2, {50.5, 105.5, 93, 105.5}},
          {true, 9, {220.5, 105.5, 178, 105.5}}}},
        {"trapezoid across, member axes: barbs at the member",
         SketchKind::TrapezoidY,
         Horizontal,
         false,
         {{false, 1, {93, 95.5, 93, 75.5}},
          {false, 2, {93, 95.5, 98, 85.5}},
          {false, 3, {93, 95.5, 88, 85.5}},
          {false, 5, {178, 95.5, 183, 85.5}},
          {false, 6, {178, 95.5, 173, 85.5}},
          {false, 9, {156.75, 95.5, 156.75, 60.5}},
          {false, 10, {93, 75.5, 178, 55.5}}}},
        {"trapezoid along X, global: on the member line",
         SketchKind::TrapezoidX,
         Horizontal,
         true,
         {{false, 1, {93, 95.5, 73, 95.5}},
          {false, 2, {93, 95.5, 83, 90.5}, true, {93, 95.5, 83, 100.5}},
          {false, 4, {178, 95.5, 138, 95.5}},
          {false, 7, {114.25, 95.5, 89.25, 95.5}},
          {false, 8, {135.5, 95.5, 105.5, 95.5}},
          {false, 9, {156.75, 95.5, 121.75, 95.5}},
          {false, 10, {73, 95.5, 138, 95.5}},
          {true, 2, {50.5, 105.5, 93, 105.5}}}},
        {"trapezoid along X, member axes: double line and chevrons",
         SketchKind::TrapezoidX,
         Horizontal,
         false,
         {{false, 1, {93, 94.5, 178, 94.5}},
          {false, 6, {93, 96.5, 178, 96.5}},
          {false, 2, {114.25, 94.5, 104.25, 89.5}},
          {false, 7, {114.25, 96.5, 104.25, 101.5}},
          {false, 3, {135.5, 94.5, 125.5, 89.5}},
          {false, 4, {156.75, 94.5, 146.75, 89.5}},
          {false, 5, {178, 94.5, 168, 89.5}},
          {false, 10, {178, 96.5, 168, 101.5}}}},
        {"uniform, global",
         SketchKind::Uniform,
         Horizontal,
         true,
         {{false, 1, {50.5, 75.5, 50.5, 95.5}},
          {false, 4, {220.5, 75.5, 220.5, 95.5}},
          {false, 7, {71.75, 95.5, 71.75, 75.5}},
          {false, 10, {135.5, 95.5, 135.5, 75.5}},
          {false, 13, {199.25, 95.5, 199.25, 75.5}},
          {false, 14, {50.5, 75.5, 220.5, 75.5}}}},
        {"uniform, member axes",
         SketchKind::Uniform,
         Horizontal,
         false,
         {{false, 1, {50.5, 95.5, 50.5, 75.5}},
          {false, 2, {50.5, 95.5, 55.5, 85.5}},
          {false, 7, {71.75, 95.5, 71.75, 75.5}},
          {false, 14, {50.5, 75.5, 220.5, 75.5}}}},
        {"trapezoid across, vertical, global: ordinates end level with the first tip",
         SketchKind::TrapezoidY,
         Vertical,
         true,
         {{false, 1, {135.5, 100.5, 135.5, 120.5}},
          {false, 7, {135.5, 108, 135.5, 100.5}},
          {false, 9, {135.5, 83, 135.5, 100.5}}}},
        {"uniform, vertical, global",
         SketchKind::Uniform,
         Vertical,
         true,
         {{false, 7, {135.5, 133, 135.5, 125.5}}, {false, 13, {135.5, 58, 135.5, 125.5}}}},
        {"trapezoid along X, vertical, global: from the left, dimensions on the right",
         SketchKind::TrapezoidX,
         Vertical,
         true,
         {{false, 1, {135.5, 120.5, 115.5, 120.5}},
          {false, 4, {135.5, 70.5, 95.5, 70.5}},
          {false, 7, {135.5, 108, 110.5, 108}},
          {false, 8, {135.5, 95.5, 105.5, 95.5}},
          {false, 9, {135.5, 83, 100.5, 83}},
          {false, 10, {115.5, 120.5, 95.5, 70.5}},
          {true, 1, {135.5, 145.5, 155.5, 145.5}},
          {true, 8, {135.5, 45.5, 155.5, 45.5}}}},
        {"trapezoid across, vertical, member axes: arrows from the left",
         SketchKind::TrapezoidY,
         Vertical,
         false,
         {{false, 1, {135.5, 120.5, 115.5, 120.5}}, {true, 1, {135.5, 145.5, 155.5, 145.5}}}},
        {"rising to the left, along X: upper right",
         SketchKind::TrapezoidX,
         {8, 0, 0, 6},
         true,
         {{true, 1, {220.5, 159.25, 232.5, 143.25}}}},
        {"rising to the left, across: lower left",
         SketchKind::TrapezoidY,
         {8, 0, 0, 6},
         true,
         {{true, 1, {220.5, 159.25, 208.5, 175.25}}}},
    };
    for (const SketchCase& c : cases) check(c);
}

// The centre lies two fifths from the first node and the circle is 40 px across. For the
// horizontal member the centre is at 50.5 + 68 = 118.5, so the circle's left edge is 98.5 and its
// top 95.5 - 20 = 75.5. The two load lines are the barbs of the arrowhead, which sits at the
// leftmost point of the circle, level with the centre.
TEST(LoadSketchFigures, MomentCircleAtTwoFifthsTurningCounterClockwise) {
    struct Case {
        Member m;
        double left, top;
        std::vector<Expect> lines;
    };
    // In the last case the centre lies two fifths down the fall of 127.5 px, at 31.75 + 51 =
    // 82.75, and the circle's top is 20 px above that.
    const Case cases[] = {
        {Horizontal,
         98.5,
         75.5,
         {{false, 1, {98.5, 95.5, 103.5, 88.5}},
          {false, 2, {98.5, 95.5, 93.5, 88.5}},
          {true, 1, {50.5, 95.5, 50.5, 115.5}},
          {true, 5, {118.5, 95.5, 118.5, 115.5}},
          {true, 2, {50.5, 105.5, 118.5, 105.5}}}},
        {Vertical,
         115.5,
         85.5,
         {{false, 1, {115.5, 105.5, 120.5, 98.5}},
          {false, 2, {115.5, 105.5, 110.5, 98.5}},
          {true, 1, {135.5, 145.5, 155.5, 145.5}},
          {true, 5, {135.5, 105.5, 155.5, 105.5}},
          {true, 2, {145.5, 145.5, 145.5, 105.5}}}},
        // Two fifths from the first node, the right end; the head stays left.
        {Reversed,
         132.5,
         75.5,
         {{false, 1, {132.5, 95.5, 137.5, 88.5}}, {true, 2, {220.5, 105.5, 152.5, 105.5}}}},
        // Falling to the right: the right rule takes the upper right side.
        {{0, 6, 8, 0}, 98.5, 31.75 + 51 - 20, {{true, 1, {50.5, 31.75, 62.5, 15.75}}}},
    };
    for (const Case& c : cases) {
        // The circle is checked here because check compares lines only; check then computes the
        // same sketch again for the barbs and the rules.
        const LoadSketch s = sketch(SketchKind::Moment, c.m, true);
        ASSERT_TRUE(s.drawable);
        EXPECT_NEAR(s.circleLeft, c.left, Tol) << c.m.x1;
        EXPECT_NEAR(s.circleTop, c.top, Tol) << c.m.x1;
        EXPECT_EQ(s.circleSize, 40);
        check({"moment", SketchKind::Moment, c.m, true, c.lines});
    }
}

// The function returns the upper left corner of the letter. Centred gives 20 - 4 = 16 and 30 - 6 =
// 24. LeftOf puts the right edge gap px left of the midpoint, so 20 - 5 - 8 = 7. Above leaves 5 px
// under the letter: 30 - 5 - 12 = 13. LowerRightAtStart puts the lower right corner on (10, 20),
// and LowerMiddleAtEnd the middle of the lower edge on (30, 40).
TEST(LoadSketchFigures, LetterPlacementsUseTheLettersOwnSize) {
    const SketchLine ref{{10, 20}, {30, 40}};  // midpoint (20, 30)
    struct Case {
        LetterPlace place;
        double gap, left, top;
    };
    // A letter 8 wide and 12 high.
    const Case cases[] = {
        {LetterPlace::Centred, 0, 16, 24},       {LetterPlace::LeftOf, 5, 7, 24},
        {LetterPlace::LeftOf, 10, 2, 24},        {LetterPlace::Above, 0, 16, 13},
        {LetterPlace::LowerRightAtStart, 0, 2, 8}, {LetterPlace::LowerMiddleAtEnd, 0, 26, 28},
    };
    for (const Case& c : cases) {
        const SketchPoint p = PlaceLetter({SketchLetter::P, "P", ref, c.place, c.gap}, 8, 12);
        EXPECT_DOUBLE_EQ(p.x, c.left) << static_cast<int>(c.place);
        EXPECT_DOUBLE_EQ(p.y, c.top) << static_cast<int>(c.place);
    }
}

namespace {

// Opens the real value dialogs on a small model and compares their line objects and labels with
// the computed sketch. Store.LoadElement ties the two together: open sets it, and ExpectObjectsOf
// looks up the same member through it.
class LoadSketchDialogTest : public DialogBoardTest {
protected:
    void SetUp() override {
        // The base set-up has to come first, since the model and the modes below are put into the
        // Store it prepares.
        DialogBoardTest::SetUp();
        // 1 horizontal, 2 vertical, 3 right to left, 4 inclined, 5 of no length.
        BuildModel({{0, 0}, {10, 0}, {10, 5}, {0, 5}, {4, 2}},
                   {{1, 2}, {2, 3}, {2, 1}, {1, 3}, {5, 5}});
        Store.Current.UnitLoadLength = 1;
        Store.EditMode = ModeAddElementLoad;
        Store.LoadElement = 1;
    }

    // The record as the type dialog leaves it for the value dialog F.
    template <typename F>
    F* open(int member) {
        // The member has to be chosen before the form is loaded, and it stays chosen afterwards
        // because ExpectObjectsOf reads it again.
        Store.LoadElement = member;
        // This record is pending: it lies one past the count, and the count goes up only when the
        // dialog stores the load.
        ElementLoadRecord& r = Store.ElementLoads[Store.ElementLoadCount + 1];
        // Clears what an earlier dialog may have left in the same pending record, since several
        // are opened in turn without storing anything.
        r = ElementLoadRecord{};
        r.Element = member;
        // The style follows from the dialog type: 3 for ConX, 4 for DisX, 5 for Mnt, and 2 for
        // both DisY and Dist. The remaining dialogs, Con and CenCon, fall through to 1.
        r.Style = std::is_same_v<F, frmElLdConX> ? 3
                  : std::is_same_v<F, frmElLdDisX> ? 4
                  : std::is_same_v<F, frmElLdMnt>  ? 5
                  : std::is_same_v<F, frmElLdDisY> || std::is_same_v<F, frmElLdDist> ? 2
                                                                                      : 1;
        F* f = forms::load<F>();
        f->show();
        return f;
    }

    // setChecked alone does not emit clicked in Qt, and click on a checked radio button of an
    // exclusive group leaves it checked but does emit it. Doing both gives the right state and the
    // signal, even when the option was already chosen. The dialog must have both options, so
    // callers with any kind of dialog test optLocal first.
    static void choose(MemberLoadDialog* d, bool global) {
        (global ? d->optGlobal : d->optLocal)->setChecked(true);
        (global ? d->optGlobal : d->optLocal)->click();
    }

    // Copies the first n line objects by value, so that a later redraw cannot change what was
    // noted. The objects count from 1, the result from 0.
    static std::vector<L> lines(ObjectArray<LineObject>& a, int n) {
        std::vector<L> out;
        for (int i = 1; i <= n; ++i) out.push_back({a[i].X1(), a[i].Y1(), a[i].X2(), a[i].Y2()});
        return out;
    }

    // The dialog's objects agree with the computed sketch of its member.
    static void ExpectObjectsOf(MemberLoadDialog* d, SketchKind kind, int loads, int rules, bool global) {
        const ElementRecord& e = Store.Elements[Store.LoadElement];
        const NodeRecord& a = Store.Nodes[e.Node[0]];
        const NodeRecord& b = Store.Nodes[e.Node[1]];
        const LoadSketch s = ComputeLoadSketch(kind, a.Coord[0], a.Coord[1], b.Coord[0], b.Coord[1], global);
        ASSERT_TRUE(s.drawable);
        ASSERT_TRUE(d->linElem->Visible());
        EXPECT_TRUE(SameLine(s.member, {d->linElem->X1(), d->linElem->Y1(), d->linElem->X2(), d->linElem->Y2()}));
        // The sizes are checked before the loops, which index the sketch up to these numbers.
        ASSERT_EQ(static_cast<int>(s.load.size()), loads);
        ASSERT_EQ(static_cast<int>(s.rule.size()), rules);
        for (int i = 1; i <= loads; ++i) {
            const LineObject& l = d->linLoad[i];
            EXPECT_TRUE(l.Visible()) << i;
            EXPECT_TRUE(SameLine(s.load[static_cast<size_t>(i - 1)], {l.X1(), l.Y1(), l.X2(), l.Y2()})) << i;
            // Stored in single precision.
            EXPECT_EQ(l.X1(), static_cast<double>(static_cast<float>(l.X1())));
        }
        for (int i = 1; i <= rules; ++i) {
            const LineObject& l = d->linRule[i];
            EXPECT_TRUE(l.Visible()) << i;
            EXPECT_TRUE(SameLine(s.rule[static_cast<size_t>(i - 1)], {l.X1(), l.Y1(), l.X2(), l.Y2()})) << i;
        }
    }
};

// The letter sits where its placement puts a label of its own size.
void ExpectLetter(LabelObject* l, const char* caption, const LineObject& ref, LetterPlace place, double gap = 0) {
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->Visible()) << caption;
    EXPECT_EQ(l->Caption(), QString::fromUtf8(caption));
    // A label without a width would make the check of its position meaningless.
    EXPECT_GT(l->Width(), 0);
    // The line's ends are single precision, so the casts are exact.
    auto f = [](double v) { return static_cast<float>(v); };
    const SketchLine ends{{f(ref.X1()), f(ref.Y1())}, {f(ref.X2()), f(ref.Y2())}};
    // The label's own width and height go in, so the expected place follows the font in use.
    const SketchPoint p = PlaceLetter({SketchLetter::P, caption, ends, place, gap}, l->Width(), l->Height());
    EXPECT_NEAR(l->Left(), p.x, 1e-9) << caption;
    EXPECT_NEAR(l->Top(), p.y, 1e-9) << caption;
}

}  // namespace

TEST_F(LoadSketchDialogTest, EachDialogDrawsItsSketchInTheChosenAxes) {
    // Horizontal, right to left, and inclined. The reversed member matters because its global and
    // member-axes sketches start from different ends.
    for (int member : {1, 3, 4}) {
        auto* con = open<frmElLdCon>(member);
        // A dialog opens in the global form, so this comes before any choice of axes.
        ExpectObjectsOf(con, SketchKind::Concentrated, 3, 7, true);
        ExpectLetter(con->lblP, "P", con->linLoad[1], LetterPlace::LeftOf, 5);
        ExpectLetter(con->lblA, "a", con->linRule[2], LetterPlace::Centred);
        choose(con, false);
        ExpectObjectsOf(con, SketchKind::Concentrated, 3, 7, false);
        // Each form is unloaded before the next one opens, and its pointer must not be used after
        // that.
        UnloadNamedForm("frmElLdCon");

        auto* cen = open<frmElLdCenCon>(member);
        // The central load is always at half the length, so its dimension reads L/2 instead of a
        // letter for a distance.
        ExpectObjectsOf(cen, SketchKind::CentralConcentrated, 3, 7, true);
        ExpectLetter(cen->lblA, "L/2", cen->linRule[2], LetterPlace::Centred);
        UnloadNamedForm("frmElLdCenCon");

        auto* conx = open<frmElLdConX>(member);
        ExpectObjectsOf(conx, SketchKind::ConcentratedX, 3, 7, true);
        ExpectLetter(conx->lblP, "P", conx->linLoad[1], LetterPlace::Above);
        choose(conx, false);
        ExpectObjectsOf(conx, SketchKind::ConcentratedX, 3, 7, false);
        UnloadNamedForm("frmElLdConX");

        auto* disy = open<frmElLdDisY>(member);
        // Ten load lines and two dimensions of seven lines each: rule copies 1 to 7 belong to a,
        // copies 8 to 14 to b. That is why b hangs on copy 9, the dimension line of the second
        // set.
        ExpectObjectsOf(disy, SketchKind::TrapezoidY, 10, 14, true);
        ExpectLetter(disy->lblP, "q1", disy->linLoad[1], LetterPlace::Centred);
        ExpectLetter(disy->lblP1, "q2", disy->linLoad[4], LetterPlace::Centred);
        ExpectLetter(disy->lblA, "a", disy->linRule[2], LetterPlace::Centred);
        ExpectLetter(disy->lblB, "b", disy->linRule[9], LetterPlace::Centred);
        EXPECT_EQ(disy->linLoad[1].BorderWidth(), 1);
        choose(disy, false);
        ExpectObjectsOf(disy, SketchKind::TrapezoidY, 10, 14, false);
        UnloadNamedForm("frmElLdDisY");

        auto* disx = open<frmElLdDisX>(member);
        ExpectObjectsOf(disx, SketchKind::TrapezoidX, 10, 14, true);
        ExpectLetter(disx->lblP1, "q2", disx->linLoad[4], LetterPlace::Centred);
        choose(disx, false);
        ExpectObjectsOf(disx, SketchKind::TrapezoidX, 10, 14, false);
        // In this form copy 1 is a line along the member, from the start of the load to its end.
        // Both letters therefore hang on it, q1 at its start and q2 at its end, whereas in the
        // global form each has its own arrow.
        ExpectLetter(disx->lblP, "q1", disx->linLoad[1], LetterPlace::LowerRightAtStart);
        ExpectLetter(disx->lblP1, "q2", disx->linLoad[1], LetterPlace::LowerMiddleAtEnd);
        UnloadNamedForm("frmElLdDisX");

        auto* dist = open<frmElLdDist>(member);
        // A uniform load covers the whole member, so there are no dimensions and no rule lines.
        // The letters it does not need are blank or hidden.
        ExpectObjectsOf(dist, SketchKind::Uniform, 14, 0, true);
        ExpectLetter(dist->lblP, "q", dist->linLoad[1], LetterPlace::LeftOf, 10);
        EXPECT_EQ(dist->lblP1->Caption(), "");
        EXPECT_EQ(dist->lblB->Caption(), "");
        EXPECT_FALSE(dist->lblA->Visible());
        choose(dist, false);
        ExpectObjectsOf(dist, SketchKind::Uniform, 14, 0, false);
        UnloadNamedForm("frmElLdDist");

        auto* mnt = open<frmElLdMnt>(member);
        // The only load lines are the two barbs of the arrowhead; the arc itself is the shape
        // shpM.
        ExpectObjectsOf(mnt, SketchKind::Moment, 2, 7, true);
        ASSERT_TRUE(mnt->shpM->Visible());
        EXPECT_EQ(mnt->shpM->Width(), 40);
        EXPECT_EQ(mnt->shpM->BorderWidth(), 2);
        ExpectLetter(mnt->lblP, "M", mnt->linLoad[1], LetterPlace::LeftOf, 10);
        ExpectLetter(mnt->lblA, "a", mnt->linRule[2], LetterPlace::Centred);
        UnloadNamedForm("frmElLdMnt");
        // Lets the unloaded forms go before the next member opens the same dialogs again.
        FlushDeletes();
    }
    messages.expect({});
}

// Each switch has to build the sketch anew from the member. If it worked on the lines already
// drawn, rounding or a turned direction would add up, so the coordinates are compared for exact
// equality.
TEST_F(LoadSketchDialogTest, SwitchingAxesBackAndForthGivesTheSameTwoSketches) {
    auto* d = open<frmElLdDisX>(4);
    const auto global = lines(d->linLoad, 10);
    choose(d, false);
    const auto local = lines(d->linLoad, 10);
    choose(d, true);
    choose(d, false);
    const auto again = lines(d->linLoad, 10);
    choose(d, true);
    const auto globalAgain = lines(d->linLoad, 10);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(local[i].x1, again[i].x1);
        EXPECT_EQ(local[i].y2, again[i].y2);
        EXPECT_EQ(global[i].x2, globalAgain[i].x2);
        EXPECT_EQ(global[i].y1, globalAgain[i].y1);
    }
    // Shows that the two forms do differ. Without this, a switch that did nothing would pass the
    // comparisons above.
    EXPECT_NE(global[0].y1, local[0].y1);
}

// The preview is a fixed figure for the kind of load. Neither the typed amount and distance nor
// the side may move its arrows or dimensions.
TEST_F(LoadSketchDialogTest, TypedValuesAndDrawSidesLeaveTheSketch) {
    auto* d = open<frmElLdCon>(1);
    const auto before = lines(d->linLoad, 3);
    const auto rulesBefore = lines(d->linRule, 7);
    // The sketch shows the load at a third of the member, not at the distance of 2 typed here for
    // a length of 10.
    d->txtVal->setText("250");
    d->txtDist->setText("2");
    d->optDn->click();
    const auto after = lines(d->linLoad, 3);
    const auto rulesAfter = lines(d->linRule, 7);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(before[i].x1, after[i].x1);
    for (size_t i = 0; i < 7; ++i) EXPECT_EQ(rulesBefore[i].x2, rulesAfter[i].x2);
    messages.expect({});
}

// Line objects other than the first in an array have to take width, colour and draw mode from
// their template. Copy 2 is looked at for the load because copy 1 would not show this.
TEST_F(LoadSketchDialogTest, PreviewCopiesTakeTheirTemplatesLook) {
    auto* d = open<frmElLdCon>(1);
    EXPECT_EQ(d->linElem->BorderColor(), 0x00FF00);
    EXPECT_EQ(d->linElem->DrawMode(), vbMaskPen);
    EXPECT_EQ(d->linLoad[2].BorderWidth(), 2);
    EXPECT_EQ(d->linLoad[2].DrawMode(), vbMaskPen);
    EXPECT_EQ(d->linRule[1].BorderWidth(), 1);
    EXPECT_EQ(d->linRule[1].DrawMode(), vbCopyPen);
    // The expected colour is read from the dialog's palette, so the test holds under any colour
    // scheme.
    EXPECT_EQ(d->linRule[1].BorderColor(), RgbFromColor(d->palette().color(QPalette::WindowText)));
}

// Member 5 has node 5 at both ends, so its sketch is not drawable. The dialog must hide every line
// and letter and must still be usable.
TEST_F(LoadSketchDialogTest, MemberOfNoLengthOpensWithAnEmptyPreview) {
    auto* d = open<frmElLdDisY>(5);
    EXPECT_FALSE(d->linElem->Visible());
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(d->linLoad[i].Visible()) << i;
    for (int i = 1; i <= 14; ++i) EXPECT_FALSE(d->linRule[i].Visible()) << i;
    EXPECT_FALSE(d->lblP->Visible());
    EXPECT_FALSE(d->lblA->Visible());
    // Switching the axes runs the drawing a second time, which may neither show a line nor leave
    // an infinite or undefined coordinate in an object.
    choose(d, false);
    for (int i = 1; i <= 10; ++i) {
        EXPECT_FALSE(d->linLoad[i].Visible()) << i;
        EXPECT_TRUE(std::isfinite(d->linLoad[i].X1()) && std::isfinite(d->linLoad[i].Y2())) << i;
    }
    // The dialog still stores a load.
    d->txtVal1->setText("1");
    d->txtVal2->setText("2");
    d->cmdOK->click();
    FlushDeletes();
    EXPECT_EQ(Store.ElementLoadCount, 1);
    messages.expect({});
}

// A load added right after a member-axes sketch draws as a full redraw draws
// it: the sketch leaves the member's model-unit direction alone.
TEST_F(LoadSketchDialogTest, LoadAddedAfterAMemberAxesSketchDrawsLikeARedraw) {
    // Member 3 runs from right to left and member 2 is vertical: one needs its direction turned
    // for the member-axes sketch, the other has its loads beside it.
    for (int member : {3, 2}) {
        auto* d = open<frmElLdDisY>(member);
        const bool sidesUpDown = d->optUp->isEnabled();
        // Noted before any switch, in model units. Adding the load reads these shared values
        // later, so a sketch that left its turned or scaled direction in them would misplace the
        // load on the board.
        const double dx = Store.ElementDX, dy = Store.ElementDY, length = Store.LoadElementLength;
        choose(d, false);
        choose(d, true);
        // What the side options and the position checks read stays the member's.
        EXPECT_EQ(d->optUp->isEnabled(), sidesUpDown) << member;
        EXPECT_EQ(Store.ElementDX, dx);
        EXPECT_EQ(Store.ElementDY, dy);
        EXPECT_EQ(Store.LoadElementLength, length);
        // The load is stored straight after a member-axes sketch, the case in which a direction
        // left behind would show.
        choose(d, false);
        d->txtVal1->setText("1");
        d->txtVal2->setText("2");
        d->txtDist1->setText("1");
        d->txtDist2->setText("1");
        d->cmdOK->click();
        FlushDeletes();
        // Read after OK, so k is the record just added: 1 in the first round and 2 in the second.
        const int k = Store.ElementLoadCount;
        ASSERT_GE(k, 1) << member;
        frmInp* b = InputBoard();
        std::vector<L> added;
        // Each member load owns 17 line copies on the board, 17(k - 1) + 1 to 17k, so load 2 has
        // copies 18 to 34.
        for (int j = 17 * (k - 1) + 1; j <= 17 * k; ++j) {
            const LineObject& l = b->linElemLd[j];
            // L serves as a carrier of four numbers here, not as a line: visibility as 1 or 0, the
            // sum of the start's coordinates, and the two coordinates of the end.
            added.push_back({l.Visible() ? 1.0 : 0.0, l.X1() + l.Y1(), l.X2(), l.Y2()});
        }
        // Draws everything again from the Store. The copies noted before this call came from
        // adding the load alone, and the two ways must agree.
        RedrawModel();
        for (int j = 17 * (k - 1) + 1, i = 0; j <= 17 * k; ++j, ++i) {
            const LineObject& l = b->linElemLd[j];
            EXPECT_EQ(added[static_cast<size_t>(i)].x1, l.Visible() ? 1.0 : 0.0) << member << " " << j;
            EXPECT_DOUBLE_EQ(added[static_cast<size_t>(i)].y1, l.X1() + l.Y1()) << member << " " << j;
            EXPECT_DOUBLE_EQ(added[static_cast<size_t>(i)].x2, l.X2()) << member << " " << j;
            EXPECT_DOUBLE_EQ(added[static_cast<size_t>(i)].y2, l.Y2()) << member << " " << j;
        }
    }
    messages.expect({});
}

// One sheet with the seven previews in both forms, for a horizontal and an
// inclined member.
TEST_F(LoadSketchDialogTest, SheetOfAllPreviews) {
    // Seven columns of 275 px, one for each dialog, and four rows of 195 px: two forms for each of
    // the two members.
    QImage sheet(7 * 275, 4 * 195, QImage::Format_RGB32);
    sheet.fill(Qt::gray);
    QPainter p(&sheet);
    int column = 0;
    // Global form on `row`, member-axes form below it.
    auto each = [&](MemberLoadDialog* d, int row) {
        p.drawImage(column * 275 + 2, row * 195 + 2, d->picLoad->grab().toImage());
        // A dialog without the choice of axes has a null optLocal; its cell in the lower row then
        // stays grey.
        if (d->optLocal) {
            choose(d, false);
            p.drawImage(column * 275 + 2, (row + 1) * 195 + 2, d->picLoad->grab().toImage());
        }
        // The name comes from the object itself, so one lambda serves all seven dialog types.
        UnloadNamedForm(d->objectName().toUtf8().constData());
        FlushDeletes();
        ++column;
    };
    for (int member : {1, 4}) {
        // The horizontal member takes rows 0 and 1, the inclined one rows 2 and 3.
        const int row = member == 1 ? 0 : 2;
        // Without this the second member's previews would go on to the right of the sheet and be
        // lost.
        column = 0;
        each(open<frmElLdCon>(member), row);
        each(open<frmElLdCenCon>(member), row);
        each(open<frmElLdConX>(member), row);
        each(open<frmElLdDisY>(member), row);
        each(open<frmElLdDisX>(member), row);
        each(open<frmElLdDist>(member), row);
        each(open<frmElLdMnt>(member), row);
    }
    // The painter has to finish before the image it paints on is read and saved.
    p.end();
    // The member line shows green, the first load's shaft black.
    EXPECT_EQ(sheet.pixelColor(2 + 135, 2 + 95), QColor(0, 255, 0));
    // The shaft stands at x = 107.17 between y = 35.5 and 95.5, so picture pixel (107, 60) is on
    // it, clear of the barbs and of the member.
    EXPECT_EQ(sheet.pixelColor(2 + static_cast<int>(C3), 2 + 60), QColor(0, 0, 0));
    SaveScreenshot(sheet, "load-previews.png");
}
