// Lines the model preparation writes on standard output, and what the run
// does after each.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "solver_model.h"

namespace {

using varkel::test::SolverModel;
using varkel::test::kInfluence;
using varkel::test::kBeam;
using varkel::test::kTruss;
using varkel::test::kFrame;

// SolverError after each: 1, or -n when the releases at node n leave a
// member end connected by nothing, so the program can name the node.
TEST(PreparationMessages, EachFaultOfTheModelIsNamedOnStandardOutput)
{
    struct Case {
        std::string what;
        int type;
        std::function<void(SolverModel&)> build;
        std::string line;
        int error;
    };
    const Case cases[] = {
        {"X release on an inclined member", -1,
         [](SolverModel& m) {
             m.node(0, 0);
             m.node(3, 4);
             m.member(1, 2, kFrame);
             m.support(1, 1, 1, 1);
             m.support(2, 1, 1, 0);
             m.discontinuity(2, 1, 0, 0);
         },
         " ERROR!!!  DISCONTINUITY!! IN POSTINPUT \n", 1},
        {"beam end released in Y and rotation", -1,
         [](SolverModel& m) {
             m.node(0, 0);
             m.node(4, 0);
             m.member(1, 2, kBeam);
             m.support(1, 1, 1, 1);
             m.discontinuity(2, 0, 1, 1);
         },
         " ERROR!!! LOCATE1 !!! \n", -2},
        {"truss end released in X and Y", -1,
         [](SolverModel& m) {
             m.node(0, 0);
             m.node(4, 0);
             m.node(8, 0);
             m.member(1, 2, kTruss);
             m.member(2, 3, kTruss);
             m.support(1, 1, 1, 0);
             m.support(2, 0, 1, 0);
             m.discontinuity(3, 1, 1, 0);
         },
         " ERROR!!! LOCATE2 !!! \n", -3},
        {"frame end released in all three", 0,
         [](SolverModel& m) {
             m.node(0, 0);
             m.node(4, 0);
             m.member(1, 2, kFrame);
             m.support(1, 1, 1, 1);
             m.discontinuity(2, 1, 1, 1);
         },
         " ERROR!!! LOCATE3 !!! \n", -2},
        {"beams at two heights in an influence run", 2,
         [](SolverModel& m) {
             m.node(0, 0);
             m.node(4, 0);
             m.node(0, 2);
             m.node(4, 2);
             m.member(1, 2, kBeam);
             m.member(3, 4, kBeam);
             m.support(1, 1, 1, 0);
             m.support(2, 0, 1, 0);
             m.support(3, 1, 1, 0);
             m.support(4, 0, 1, 0);
             m.Influence.Coord[0] = 2;
             m.Influence.ForceType = 3;
         },
         " THE BEAM HAS DIFFERNT Y-COORDS !!! \n", 0},
        {"self-weight flag neither 0 nor 1", -1,
         [](SolverModel& m) {
             m.node(0, 0);
             m.node(4, 0);
             m.member(1, 2, kFrame);
             m.support(1, 1, 1, 1);
             m.SelfWeightFlag = 2;
         },
         " ERROR!!! IFSW IN PREOUTPUT!!! \n", 0},
    };
    for (const Case& c : cases) {
        SolverModel m;
        c.build(m);
        ::testing::internal::CaptureStdout();
        m.run(c.type);
        const std::string said = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(said.find(c.line), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(m.SolverError, c.error) << c.what;
    }
}

// Codes outside those the analyses know are refused with a line naming the
// record, before anything is computed; each case would otherwise run and
// report success.
TEST(PreparationMessages, UnknownCodesAreRefused)
{
    struct Case {
        const char* what;
        int type;
        std::function<void(SolverModel&)> change;
        const char* line;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"member-load style 6", -1, [](SolverModel& m) { m.member_load(1, 6, 1, 1, 2); },
         " ERROR!!! ELEMENT LOAD 1 HAS AN UNKNOWN LOAD STYLE \n"},
        {"member-load style 0", -1, [](SolverModel& m) { m.member_load(1, 0, 1, 1, 2); },
         " ERROR!!! ELEMENT LOAD 1 HAS AN UNKNOWN LOAD STYLE \n"},
        {"member-load axes 2", -1, [](SolverModel& m) { m.member_load(1, 1, 2, 1, 2); },
         " ERROR!!! ELEMENT LOAD 1 HAS AN UNKNOWN AXIS SYSTEM \n"},
        {"support X flag 2", -1, [](SolverModel& m) { m.Supports[0].Fix[0] = 2; },
         " ERROR!!! SUPPORT 1 HAS A FLAG OTHER THAN 0 OR 1 \n"},
        {"support rotation flag -1", -1, [](SolverModel& m) { m.Supports[0].Fix[2] = -1; },
         " ERROR!!! SUPPORT 1 HAS A FLAG OTHER THAN 0 OR 1 \n"},
        {"support angle NaN", -1, [nan](SolverModel& m) { m.Supports[0].Angle = nan; },
         " ERROR!!! SUPPORT 1 HAS AN ANGLE THAT IS NOT A NUMBER \n"},
        {"release flag 2", -1, [](SolverModel& m) { m.discontinuity(2, 0, 0, 2); },
         " ERROR!!! DISCONTINUITY 1 HAS A FLAG OTHER THAN 0 OR 1 \n"},
        {"nonlinear tolerance NaN", 0, [nan](SolverModel& m) { m.NonlinearTolerance = nan; },
         " ERROR!!! THE NONLINEAR TOLERANCE IS NOT A NUMBER \n"},
    };
    // A cantilever that runs as it stands, linear and nonlinear.
    auto cantilever = [] {
        SolverModel m;
        m.node(0, 0);
        m.node(4, 0);
        m.member(1, 2, kFrame);
        m.support(1, 1, 1, 1);
        m.joint_load(2, 0, -1, 0);
        return m;
    };
    for (int type : {-1, 0}) {
        SolverModel m = cantilever();
        m.member_load(1, 5, 1, 1, 2);
        ::testing::internal::CaptureStdout();
        m.run(type);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << type;
        EXPECT_EQ(m.SolverError, 0) << type;
    }
    for (const Case& c : cases) {
        SolverModel m = cantilever();
        c.change(m);
        ::testing::internal::CaptureStdout();
        m.run(c.type);
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), c.line) << c.what;
        EXPECT_EQ(m.SolverError, 1) << c.what;
        EXPECT_EQ(m.FreeDofCount, -7) << c.what;  // as the model set it: nothing was numbered
    }
}

// In a model of beams only, all at one height, the influence point is
// taken at that height: a point entered a little off the beams still lies
// on them, and its Y comes back as the beams' height.
TEST(PreparationMessages, InfluencePointOfABeamModelIsTakenAtTheBeamsHeight)
{
    SolverModel m;
    m.node(0, 1);
    m.node(4, 1);
    m.member(1, 2, kBeam);
    m.support(1, 1, 1, 0);
    m.support(2, 0, 1, 0);
    m.Influence.Coord[0] = 2;
    m.Influence.Coord[1] = 0.4;
    m.Influence.ForceType = 3;
    ::testing::internal::CaptureStdout();
    m.run(kInfluence);
    const std::string said = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(said, "");
    EXPECT_EQ(m.SolverError, 0);
    // Compared exactly: the entered 0.4 must be replaced by the node height 1, not merely brought
    // near it.
    EXPECT_EQ(m.Influence.Coord[1], 1.0);
    EXPECT_EQ(m.Influence.Element, 1);
}

}  // namespace
