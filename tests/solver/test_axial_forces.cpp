// Axial forces of members that their nodes do not hold along the member: a
// member lying along a global axis whose end has no equation in that axis
// cannot carry an axial force, whatever its initial elongation or the
// settlement of its other end.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "solver_model.h"

namespace varkel::test {
namespace {


TEST(AxialForces, MemberAlongAnAxisWithoutThatEquationAtAnEndCarriesNone)
{
    const double L = 4.0, EA = 500.0, e0 = 0.01, settle = -0.02;
    struct Case {
        std::string what;
        std::function<void(SolverModel&)> build;  // node 1 at the origin, member 1 from node 1 to node 2
        int endCode;
        double axial;
    };
    const Case cases[] = {
        // a beam has no axial DOF: its nodes have no Y equation when it stands upright
        {"vertical beam, fabrication error",
         [&](SolverModel& m) {
             m.node(0, L);
             m.member(1, 2, kBeam);
             m.support(1, 1, 1, 1);
             m.fabrication(1, e0);
         },
         44, 0.0},
        {"horizontal beam, fabrication error",
         [&](SolverModel& m) {
             m.node(L, 0);
             m.member(1, 2, kBeam);
             m.support(1, 1, 1, 1);
             m.fabrication(1, e0);
         },
         44, 0.0},
        // a column released axially at its top moves down with its settling base
        {"vertical frame released axially at its top, base settles",
         [&](SolverModel& m) {
             m.node(0, L);
             m.member(1, 2, kFrame);
             m.support(1, 1, 1, 1);
             m.settlement(1, 0, settle, 0);
             m.discontinuity(2, 0, 1, 0);
         },
         74, 0.0},
        // control: clamped at both ends the column is held to its length,
        // N = EA (0 - e0) / L
        {"vertical frame clamped at both ends, fabrication error",
         [&](SolverModel& m) {
             m.node(0, L);
             m.member(1, 2, kFrame);
             m.support(1, 1, 1, 1);
             m.support(2, 1, 1, 1);
             m.fabrication(1, e0);
         },
         77, -EA * e0 / L},
        // control: the same column settling at its base, N = EA (0 - settle) / L
        {"vertical frame clamped at both ends, base settles",
         [&](SolverModel& m) {
             m.node(0, L);
             m.member(1, 2, kFrame);
             m.support(1, 1, 1, 1);
             m.support(2, 1, 1, 1);
             m.settlement(1, 0, settle, 0);
         },
         77, -EA * settle / L},
    };
    for (const Case& c : cases) {
        SolverModel m;
        m.material(1, EA, 30.0);
        m.node(0, 0);
        c.build(m);
        m.run(kLinear);
        ASSERT_EQ(m.SolverError, 0) << c.what;
        EXPECT_EQ(m.Elements[0].EndCode, c.endCode) << c.what;
        EXPECT_NEAR(m.axial(1), c.axial, 1e-12) << c.what;
    }
}

}  // namespace
}  // namespace varkel::test
