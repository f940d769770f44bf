#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "model/ModelStore.h"
#include "viewers/analysed_model.h"
#include "viewers/frmForce.h"

using viewers_test::AnalysedModel;
using viewers_test::close_window;

namespace {

struct Expected {
    // Pixels per model unit, and the pixel where model (0,0) falls. Picture y grows downward: x =
    // ox + scale * X, y = oy - scale * Y, so the column's top comes to 324.9 - 28.88 * 10 = 36.1.
    double scale, ox, oy;
    std::vector<double> line1;  // member 1: x1 y1 x2 y2, empty when none
};

// Fits and draws the structure lines of a window opened without results
// (nothing else is drawn), then checks transform and member line 1.
template <typename F>
void check_fit(const Expected& e) {
    F* w = forms::load<F>();
    w->FitForceView();
    w->DrawStructureLines();
    const ForceWindowDesign& design = w->Design();
    // The design holds pointers to members of Store, so one check reads whichever window's own
    // fields F uses.
    EXPECT_DOUBLE_EQ(Store.*design.viewScale, e.scale);
    EXPECT_NEAR(Store.*design.viewOriginX, e.ox, 1e-9);
    EXPECT_NEAR(Store.*design.viewOriginY, e.oy, 1e-9);
    if (!e.line1.empty()) {
        const LineObject& l = w->linOriginal[1];
        EXPECT_TRUE(l.Visible());
        // Line ends are single-precision pixels.
        EXPECT_FLOAT_EQ(static_cast<float>(l.X1()), static_cast<float>(e.line1[0]));
        EXPECT_FLOAT_EQ(static_cast<float>(l.Y1()), static_cast<float>(e.line1[1]));
        EXPECT_FLOAT_EQ(static_cast<float>(l.X2()), static_cast<float>(e.line1[2]));
        EXPECT_FLOAT_EQ(static_cast<float>(l.Y2()), static_cast<float>(e.line1[3]));
        // The float comparisons above allow a few units of rounding; this one demands that the
        // stored end is already a single-precision value.
        EXPECT_EQ(l.X1(), static_cast<double>(static_cast<float>(l.X1())));
    }
    close_window<F>();
}

}  // namespace

// Axial picture 411 x 361: 4/5 of it, centred at (205.5, 180.5). Shear and
// moment: 350 px across or 250 px high about (204.5, 179).
TEST(ForceWindowFit, StructuresFitByTheirGoverningRange) {
    struct Case {
        const char* name;
        std::function<void(AnalysedModel&)> build;
        Expected axial, other;
    };
    // Scale is the usable length over the governing range, and the origin puts the box centre on
    // the picture centre: for the axial beam 4/5 * 411 / 10 = 32.88 and 205.5 - 32.88 * 5 = 41.1.
    const Case cases[] = {
        {"beam (0,0)-(10,0): X governs",
         [](AnalysedModel& m) { m.member(m.node(0, 0), m.node(10, 0), kBeam); },
         {32.88, 41.1, 180.5, {41.1, 180.5, 369.9, 180.5}},
         {35, 29.5, 179, {29.5, 179, 379.5, 179}}},
        {"column (0,0)-(0,10): no X range, Y governs",
         [](AnalysedModel& m) { m.member(m.node(0, 0), m.node(0, 10), kFrame); },
         {28.88, 205.5, 324.9, {205.5, 324.9, 205.5, 36.1}},
         {25, 204.5, 304, {204.5, 304, 204.5, 54}}},
        {"one node: a unit extent on the centre",
         [](AnalysedModel& m) { m.node(3, 4); },
         {4 * 361.0 / 5, 205.5 - 4 * 361.0 / 5 * 3, 4 * 361.0 / 5 * 4 + 180.5, {}},
         {250, 204.5 - 250 * 3, 250 * 4 + 179, {}}},
        {"a node no member uses widens the box",
         [](AnalysedModel& m) {
             m.member(m.node(0, 0), m.node(10, 0), kBeam);
             // Doubles the X range, which halves the scale, so the member ends at mid-picture:
             // 41.1 + 16.44 * 10 = 205.5.
             m.node(20, 0);
         },
         {16.44, 41.1, 180.5, {41.1, 180.5, 205.5, 180.5}},
         {17.5, 29.5, 179, {29.5, 179, 204.5, 179}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            AnalysedModel m;
            c.build(m);
            check_fit<frmAxial>(c.axial);
        }
        // Shear and moment share one expected fit, each on a freshly built model.
        for (int which = 0; which < 2; ++which) {
            AnalysedModel m;
            c.build(m);
            if (which == 0) check_fit<frmShear>(c.other);
            else check_fit<frmMoment>(c.other);
        }
    }
}

// Y range / X range equal to the single-precision H / W: Y governs.
TEST(ForceWindowFit, RatioEqualToThePictureRatioIsGovernedByY) {
    {
        AnalysedModel m;
        // Rounded to float and widened again, so with an X range of 1 the box ratio is exactly
        // this value.
        const double ratio = static_cast<double>(static_cast<float>(361.0 / 411.0));
        m.node(0, 0);
        m.node(1, ratio);
        frmAxial* w = forms::load<frmAxial>();
        w->FitForceView();
        EXPECT_DOUBLE_EQ(Store.AxialViewScale, 4 * (361 / ratio) / 5);
        // The two scales differ only by that float rounding, so exact inequality is needed to tell
        // which range governed.
        EXPECT_NE(Store.AxialViewScale, 4 * (411 / 1.0) / 5);
        close_window<frmAxial>();
    }
    {
        AnalysedModel m;
        const double ratio = static_cast<double>(static_cast<float>(357.0 / 411.0));
        m.node(0, 0);
        m.node(1, ratio);
        frmShear* w = forms::load<frmShear>();
        w->FitForceView();
        // Had X governed, the scale would be 350 rather than about 287.8.
        EXPECT_DOUBLE_EQ(Store.ShearViewScale, 250 / ratio);
        close_window<frmShear>();
    }
}
