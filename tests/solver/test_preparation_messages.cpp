// Lines the model preparation writes on standard output, and what the run
// does after each.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "solver_model.h"

namespace {

using varkel::test::SolverModel;
using varkel::test::kInfluence;
using varkel::test::kBeam;
using varkel::test::kTruss;
using varkel::test::kFrame;


// Runs small hand-built models through the solver and compares what reaches standard output,
// together with the error code and influence data left in the model. The first test walks a table
// in which each case builds a faulty model, runs it and looks for one message; the second expects
// a valid beam model to print nothing. Both capture output around the run alone, so the model has
// to be complete before the capture starts.
TEST(PreparationMessages, EachFaultOfTheModelIsNamedOnStandardOutput)
{
    struct Case {
        std::string what;
        int type;
        std::function<void(SolverModel&)> build;
        // Searched for as a substring, leading blank and newline included, so other output around
        // it does not fail the case.
        std::string line;
        // Expected SolverError after the run: 1 for the four release faults, but 0 for the last
        // two cases, so a printed message does not imply a nonzero code.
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
             // The member runs from (0,0) to (3,4), with direction cosines 0.6 and 0.8, so the
             // released X direction is neither along it nor across it.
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
         " ERROR!!! LOCATE1 !!! \n", 1},
        {"truss end released in X and Y", -1,
         [](SolverModel& m) {
             m.node(0, 0);
             m.node(4, 0);
             m.member(1, 2, kTruss);
             m.support(1, 1, 1, 0);
             m.discontinuity(2, 1, 1, 0);
         },
         " ERROR!!! LOCATE2 !!! \n", 1},
        {"frame end released in all three", 0,
         [](SolverModel& m) {
             m.node(0, 0);
             m.node(4, 0);
             m.member(1, 2, kFrame);
             m.support(1, 1, 1, 1);
             m.discontinuity(2, 1, 1, 1);
         },
         " ERROR!!! LOCATE3 !!! \n", 1},
        {"beams at two heights in an influence run", 2,
         [](SolverModel& m) {
             m.node(0, 0);
             m.node(4, 0);
             m.node(0, 2);
             // Puts the second beam at height 2 while the first lies at 0, so no single height
             // fits both.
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
        // A fresh model for each case keeps nodes, releases and the error code of one fault out of
        // the next.
        SolverModel m;
        c.build(m);
        ::testing::internal::CaptureStdout();
        m.run(c.type);
        // Ends the capture before the checks, and has to happen before the next case starts its
        // own.
        const std::string said = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(said.find(c.line), std::string::npos) << c.what << ": " << said;
        EXPECT_EQ(m.SolverError, c.error) << c.what;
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
