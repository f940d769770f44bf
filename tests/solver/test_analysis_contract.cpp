// What ANALYSIS promises its caller whatever the structure: the input comes
// back as passed, failures are reported and write no results, and no array
// is written beyond its capacity.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "solver_model.h"

namespace varkel::test {
namespace {

// Builds small structures, runs the solver on them and compares the model before and after. Two
// helper pairs do the comparing: fill_results with results_untouched shows that a refused run
// wrote no result, and expect_input_restored, through mask_result_fields, shows that a successful
// run gave the input back. The order in a test matters: build first, then fill, then take the
// snapshot, then run, because the fill also overwrites result fields inside the node and support
// records. The later tests check numbers worked out by hand for layouts and end conditions that
// are easy to get wrong.
constexpr double kUnwritten = 12345.0;

// Runs over the whole of each array, not just the entries in use, so a stray write past the
// current counts shows up as well.
void fill_results(SolverModel& m)
{
    for (double& x : m.Displacements) x = kUnwritten;
    for (double& x : m.EigenValues) x = kUnwritten;
    for (double& x : m.EigenVectors) x = kUnwritten;
    for (double& x : m.ElementEndForces) x = kUnwritten;
    // The integer marker 77 is repeated as a literal in results_untouched; the two have to change
    // together.
    for (int32_t& x : m.ModeOrder) x = 77;
    // Packed records: fields are set one by one, never through a reference.
    for (NodeRecord& n : m.Nodes)
        for (int j = 0; j < 6; ++j) n.Displacement[j] = kUnwritten;
    for (SupportRecord& s : m.Supports)
        for (int j = 0; j < 6; ++j) s.Reaction[j] = kUnwritten;
}

// Compares exactly, which works because 12345.0 has an exact double representation, so even a
// written zero is noticed. Equation numbers, end codes and FreeDofCount are not looked at: a
// failed run may change those and still pass here.
bool results_untouched(const SolverModel& m)
{
    for (double x : m.Displacements) if (x != kUnwritten) return false;
    for (double x : m.EigenValues) if (x != kUnwritten) return false;
    for (double x : m.EigenVectors) if (x != kUnwritten) return false;
    for (double x : m.ElementEndForces) if (x != kUnwritten) return false;
    for (int32_t x : m.ModeOrder) if (x != 77) return false;
    for (const NodeRecord& n : m.Nodes)
        for (int j = 0; j < 6; ++j) if (n.Displacement[j] != kUnwritten) return false;
    for (const SupportRecord& s : m.Supports)
        for (int j = 0; j < 6; ++j) if (s.Reaction[j] != kUnwritten) return false;
    return true;
}

// Copies the fields the solver may write from `before` into `after`, so that
// what remains to compare is the input the solver must give back.
void mask_result_fields(const SolverModel& before, SolverModel& after)
{
    // The bounds come from `after` while `before` is indexed too, so both models must have arrays
    // of equal size. That holds when one started as a copy of the other.
    for (std::size_t k = 0; k < after.Nodes.size(); ++k) {
        std::memcpy(after.Nodes[k].Displacement, before.Nodes[k].Displacement, sizeof(double) * 6);
        std::memcpy(after.Nodes[k].EquationNo, before.Nodes[k].EquationNo, sizeof(int32_t) * 6);
    }
    for (std::size_t k = 0; k < after.Elements.size(); ++k) {
        ElementRecord& a = after.Elements[k];
        const ElementRecord& b = before.Elements[k];
        // Only these five element fields are let through. Any other, such as ElementType or
        // Orientation, has to come back identical.
        a.Length = b.Length;
        a.InitialElongation = b.InitialElongation;
        a.AxialForce = b.AxialForce;
        std::memcpy(a.EquationNo, b.EquationNo, sizeof a.EquationNo);
        a.EndCode = b.EndCode;
    }
    for (std::size_t k = 0; k < after.Supports.size(); ++k)
        std::memcpy(after.Supports[k].Reaction, before.Supports[k].Reaction, sizeof(double) * 6);
    // Masking Origin means a wrong value there goes unnoticed by the comparison;
    // EveryAnalysisGivesTheInputBackAsPassed checks it separately.
    for (std::size_t k = 0; k < after.JointLoads.size(); ++k) after.JointLoads[k].Origin = before.JointLoads[k].Origin;
    for (std::size_t k = 0; k < after.ElementLoads.size(); ++k)
        after.ElementLoads[k].Origin = before.ElementLoads[k].Origin;
    after.Influence.Element = before.Influence.Element;
    after.Influence.Node = before.Influence.Node;
}

void expect_input_restored(const SolverModel& before, const SolverModel& afterRun)
{
    // Works on a copy because masking overwrites fields, and the caller still reads the results of
    // its own model afterwards.
    SolverModel after = afterRun;
    mask_result_fields(before, after);
    // Equality is exact, with no tolerance: a load turned into member axes and back by arithmetic
    // could differ in the last digit and fail, so the original values have to be kept and put
    // back.
    EXPECT_EQ(bytes_of(after.Nodes), bytes_of(before.Nodes));
    EXPECT_EQ(bytes_of(after.Elements), bytes_of(before.Elements));
    EXPECT_EQ(bytes_of(after.Materials), bytes_of(before.Materials));
    EXPECT_EQ(bytes_of(after.Supports), bytes_of(before.Supports));
    EXPECT_EQ(bytes_of(after.Springs), bytes_of(before.Springs));
    EXPECT_EQ(bytes_of(after.Settlements), bytes_of(before.Settlements));
    EXPECT_EQ(bytes_of(after.Discontinuities), bytes_of(before.Discontinuities));
    EXPECT_EQ(bytes_of(after.EndReleases), bytes_of(before.EndReleases));
    EXPECT_EQ(bytes_of(after.JointLoads), bytes_of(before.JointLoads));
    EXPECT_EQ(bytes_of(after.ElementLoads), bytes_of(before.ElementLoads));
    EXPECT_EQ(bytes_of(after.FixedEndForces), bytes_of(before.FixedEndForces));
    EXPECT_EQ(bytes_of(after.FabricationErrors), bytes_of(before.FabricationErrors));
    EXPECT_EQ(bytes_of(after.Temperatures), bytes_of(before.Temperatures));
    // sizeof takes in the whole struct, so a field added to Influence is compared without a change
    // here; one that the solver writes must first be masked.
    EXPECT_EQ(std::memcmp(&after.Influence, &before.Influence, sizeof after.Influence), 0);
    // Both lists must keep the same order, because the failure message gives only the zero-based
    // position: "count 6" is JointLoadCount. A new count goes into both lists and raises the loop
    // limit of 12.
    const int32_t counts_before[] = {before.NodeCount, before.ElementCount, before.SpringCount, before.SupportCount,
                                     before.DiscontinuityCount, before.EndReleaseCount, before.JointLoadCount,
                                     before.ElementLoadCount, before.FixedEndForceCount,
                                     before.FabricationErrorCount, before.TemperatureCount, before.SettlementCount};
    const int32_t counts_after[] = {after.NodeCount, after.ElementCount, after.SpringCount, after.SupportCount,
                                    after.DiscontinuityCount, after.EndReleaseCount, after.JointLoadCount,
                                    after.ElementLoadCount, after.FixedEndForceCount, after.FabricationErrorCount,
                                    after.TemperatureCount, after.SettlementCount};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(counts_after[k], counts_before[k]) << "count " << k;
}

// A two-bay beam-and-column frame with a hinge, a spring, a settlement and
// one action of every kind, members drawn in both directions.
SolverModel busy_frame(int elementType, const Capacities& caps = Capacities{})
{
    SolverModel m(caps);
    m.material(1, 1e4, 50.0, 0.2, 2.0);
    m.material(2, 2e4, 80.0, 0.3, 1.0);
    m.node(0, 0);
    m.node(0, 3);
    m.node(4, 3);
    m.node(8, 3);
    m.node(8, 0);
    m.member(2, 1, elementType);
    m.member(2, 3, elementType, 2);
    m.member(4, 3, elementType);
    m.member(4, 5, elementType, 2);
    m.support(1, 1, 1, 1);
    m.support(5, 1, 1, 0);
    m.spring(3, 0, 5.0, 0);
    m.settlement(1, 0, -0.001, 0);
    m.discontinuity(3, 0, 0, 1);
    m.joint_load(2, 2.0, -1.0, 0.5);
    // The third argument selects the axes, 1 for member and 0 for global. Global loads are the
    // harder case for giving the input back, since the solver has to resolve them into member axes
    // while it works.
    m.member_load(2, 1, 1, 3.0, 1.0);
    m.member_load(3, 1, 0, -2.0, 1.5);
    // Runs from -1 to -2 and leaves 0.5 free at each end, so 3 of the member's 4 units of length
    // are loaded.
    m.member_load(2, 2, 0, -1.0, -2.0, 0.5, 0.5);
    m.member_load(3, 2, 1, 1.0, 2.0, 0.0, 1.0);
    m.member_load(1, 3, 1, 1.0, 1.0);
    m.member_load(4, 4, 0, 0.5, 0.5, 0, 0);
    m.member_load(3, 5, 1, 2.0, 1.0);
    const double f[6] = {0, 0.5, 0.2, 0, 0.5, -0.2};
    m.fixed_end_forces(2, f);
    m.fabrication(4, 0.001);
    m.temperature_uniform(2, 1e-5, 30.0);
    // Depth 0.4 with 10 above and 30 below gives a free curvature of 1e-5 * 20 / 0.4 = 5e-4.
    m.temperature_gradient(3, 1e-5, 0.4, 10.0, 30.0);
    m.SelfWeightFlag = 1;
    return m;
}

TEST(AnalysisContract, EveryAnalysisGivesTheInputBackAsPassed)
{
    for (int type : {kLinear, kNonlinear, kBuckling, kVibration}) {
        // Rebuilt for each type so that results and numbering left by one analysis cannot
        // influence the next.
        SolverModel m = busy_frame(kFrame);
        const SolverModel before = m;
        m.run(type);
        ASSERT_EQ(m.SolverError, 0) << "type " << type;
        expect_input_restored(before, m);
        for (int k = 1; k <= m.JointLoadCount; ++k) EXPECT_EQ(m.JointLoads[SolverModel::idx(k)].Origin, 1);
        for (int k = 1; k <= m.ElementLoadCount; ++k) EXPECT_EQ(m.ElementLoads[SolverModel::idx(k)].Origin, 1);
    }
}

TEST(AnalysisContract, BeamsBuckleAsFramesAndComeBackAsBeams)
{
    SolverModel m;
    m.node(0, 0);
    m.node(2, 0);
    m.node(4, 0);
    m.member(1, 2, kBeam);
    m.member(2, 3, kBeam);
    m.support(1, 1, 1, 0);
    m.support(3, 0, 1, 0);
    // The compression acts along the beam, a direction in which a beam element has no equation;
    // this is why buckling has to treat the members as frames.
    m.joint_load(3, -1.0, 0, 0);
    const SolverModel before = m;
    m.run(kBuckling);
    ASSERT_EQ(m.SolverError, 0);
    expect_input_restored(before, m);
    for (int e = 0; e < 2; ++e) {
        EXPECT_EQ(m.Elements[static_cast<std::size_t>(e)].ElementType, kBeam);
        // 44 is the end code of a beam, where a frame joined at both ends has 77. The comparison
        // above masks EndCode, so it needs its own check.
        EXPECT_EQ(m.Elements[static_cast<std::size_t>(e)].EndCode, 44);
    }
    // numbered as a frame: the axial DOFs of nodes 2 and 3 exist
    EXPECT_GT(m.Nodes[1].EquationNo[0], 0);
    // Three nodes with three DOFs make 9, less two at the pin and one at the roller. Numbered as
    // beams there would be only 4.
    EXPECT_EQ(m.FreeDofCount, 6);
}

// An analysis type the library does not know fails: success would report
// results that were never computed.
TEST(AnalysisContract, UnknownAnalysisTypeFailsAndWritesNothing)
{
    SolverModel m = busy_frame(kFrame);
    // Must come before the snapshot: the unmasked node comparison below includes the displacements
    // filled here.
    fill_results(m);
    const SolverModel before = m;
    ::testing::internal::CaptureStdout();
    m.run(4);
    // Matches the entire captured output, so the spaces count and any further printed line fails
    // the test.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), " ERROR!!! UNKNOWN ANALYSIS TYPE \n");
    EXPECT_EQ(m.SolverError, 1);
    EXPECT_TRUE(results_untouched(m));
    // No masking here, unlike expect_input_restored: the type has to be refused before equation
    // numbers or end codes are assigned.
    EXPECT_EQ(bytes_of(m.Nodes), bytes_of(before.Nodes));
    EXPECT_EQ(bytes_of(m.Elements), bytes_of(before.Elements));
    EXPECT_EQ(bytes_of(m.JointLoads), bytes_of(before.JointLoads));
    EXPECT_EQ(bytes_of(m.ElementLoads), bytes_of(before.ElementLoads));
    EXPECT_EQ(m.FreeDofCount, before.FreeDofCount);
}

// error: 1, or -n for releases that leave a member end at node n unconnected
struct FailureCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*build)(SolverModel&);
    int error = 1;
};

TEST(AnalysisContract, FailuresSetTheErrorFlagAndWriteNoResult)
{
    const FailureCase cases[] = {
        {"mechanism: beam on one roller",
         [](SolverModel& m) {
             m.node(0, 0);
             m.node(4, 0);
             m.member(1, 2, kBeam);
             m.support(2, 0, 1, 0);
             // The load stands on the roller itself and does not turn the beam, so the error has
             // to come from the missing restraint and not from a large displacement.
             m.joint_load(2, 0, -1, 0);
         }},
        {"truss bar with a transverse release",
         [](SolverModel& m) {
             // node 2 joins two horizontal bars (end code 61/16, no matrix)
             // and a vertical one (the release is axial there, code 62)
             m.node(0, 0);
             m.node(4, 0);
             m.node(8, 0);
             m.node(4, 3);
             m.member(1, 2, kTruss);
             m.member(2, 3, kTruss);
             m.member(1, 4, kTruss);
             m.member(4, 3, kTruss);
             m.member(4, 2, kTruss);
             m.support(1, 1, 1, 0);
             m.support(3, 0, 1, 0);
             m.discontinuity(2, 0, 1, 0);
             m.joint_load(4, 0, -1, 0);
         }},
        {"frame end released in every direction",
         [](SolverModel& m) {
             m.node(0, 0);
             m.node(4, 0);
             m.member(1, 2, kFrame);
             // Both nodes are clamped, so no node is loose; only the member end at node 2 is,
             // hence error -2.
             m.support(1, 1, 1, 1);
             m.support(2, 1, 1, 1);
             m.discontinuity(2, 1, 1, 1);
         },
         -2},
        {"X release on an inclined member",
         [](SolverModel& m) {
             m.node(0, 0);
             // The member has direction cosines 0.6 and 0.8, so a release in global X is neither
             // purely axial nor purely transverse.
             m.node(3, 4);
             m.member(1, 2, kFrame);
             m.support(1, 1, 1, 1);
             m.support(2, 1, 1, 0);
             m.discontinuity(2, 1, 0, 0);
         }},
        {"zero-length member",
         [](SolverModel& m) {
             m.node(0, 0);
             m.node(4, 0);
             m.node(4, 0);
             m.member(1, 2, kFrame);
             m.member(2, 3, kFrame);
             m.support(1, 1, 1, 1);
         }},
        {"member load on a member that does not exist",
         [](SolverModel& m) {
             m.node(0, 0);
             m.node(4, 0);
             m.member(1, 2, kFrame);
             m.support(1, 1, 1, 1);
             m.member_load(2, 1, 1, 1.0, 2.0);
         }},
        {"member end at a node that does not exist",
         [](SolverModel& m) {
             m.node(0, 0);
             m.node(4, 0);
             m.member(1, 3, kFrame);
             m.support(1, 1, 1, 1);
         }},
        {"count above its capacity",
         [](SolverModel& m) {
             m.node(0, 0);
             m.node(4, 0);
             m.member(1, 2, kFrame);
             m.support(1, 1, 1, 1);
             // Only the count is raised and no load is added, so it must be refused before
             // anything loops up to it.
             m.JointLoadCount = m.MaxJointLoads + 1;
         }},
    };
    for (const FailureCase& tc : cases)
        for (int type : {kLinear, kNonlinear, kBuckling, kVibration}) {
            SolverModel m;
            tc.build(m);
            // Filled after the build so that nothing the build sets can replace the markers.
            fill_results(m);
            m.run(type);
            EXPECT_EQ(m.SolverError, tc.error) << tc.name << ", type " << type;
            EXPECT_TRUE(results_untouched(m)) << tc.name << ", type " << type;
        }
}

TEST(AnalysisContract, FullCapacityModelWithHingesAndGeneratedLoadsStaysInBounds)
{
    // Every count at its capacity: each hinge joins two members (two
    // end-release records per discontinuity record), self weight and global
    // loads double the member-load list.
    Capacities caps;
    caps.Nodes = 11;
    caps.Elements = 10;
    caps.Discontinuities = 4;
    caps.ElementLoads = 10;
    caps.JointLoads = 3;
    SolverModel m(caps);
    m.material(1, 1e3, 10.0, 0.1, 1.0);
    for (int n = 0; n < 11; ++n) m.node(n, 0);
    for (int e = 1; e <= 10; ++e) m.member(e, e + 1, kFrame);
    m.support(1, 1, 1, 1);
    m.support(11, 1, 1, 1);
    m.support(6, 0, 1, 0);
    for (int n : {3, 5, 8, 10}) {
        m.discontinuity(n, 0, 0, 1);
        m.support(n, 0, 1, 0);  // hinges on rollers keep every span stable
    }
    // Kinds 1 to 5 come round twice while the axes flag alternates; members k and k + 5 get the
    // same kind with opposite flags, so each kind occurs once in member axes and once in global
    // axes.
    for (int k = 1; k <= 10; ++k) m.member_load(k, 1 + (k - 1) % 5, k % 2, 1.0, 0.4, 0.1, 0.2);
    for (int n : {2, 4, 7}) m.joint_load(n, 1.0, -1.0, 0.0);
    m.SelfWeightFlag = 1;
    // Guards the premise: if the capacities grew, the runs would still pass but no longer exercise
    // full arrays.
    ASSERT_EQ(m.ElementLoadCount, m.MaxElementLoads);
    ASSERT_EQ(m.DiscontinuityCount, m.MaxDiscontinuities);
    for (int type : {kLinear, kNonlinear, kBuckling, kVibration}) {
        SolverModel run = m;
        const SolverModel before = run;
        run.run(type);
        ASSERT_EQ(run.SolverError, 0) << "type " << type;
        expect_input_restored(before, run);
    }
    // Each hinge record holds the node's axial movement for both member ends.
    m.run(kLinear);
    for (int d = 0; d < 4; ++d) {
        const int n = m.Discontinuities[static_cast<std::size_t>(d)].Node;
        // Without this the equalities below would also hold if everything were zero.
        EXPECT_NE(m.disp(n, 1), 0.0);
        // Released ends are numbered from 1, two per hinge in the order the hinges were added: d =
        // 0 gives records 1 and 2, d = 3 gives 7 and 8. X is not released, so both ends must equal
        // the node exactly.
        EXPECT_EQ(m.released(2 * d + 1, 1), m.disp(n, 1));
        EXPECT_EQ(m.released(2 * d + 2, 1), m.disp(n, 1));
    }
}

TEST(AnalysisContract, ReleasedEndsBeyondTheNodeArrayAreRefused)
{
    // Three members meet at the one hinge: three released-end records, but
    // the node array holds only two after a full node list.
    Capacities caps;
    // Room for 4 nodes plus 2 released ends is 6 entries, while this structure needs 4 + 3 = 7.
    caps.Nodes = 4;
    caps.Discontinuities = 1;
    SolverModel m(caps);
    m.node(0, 0);
    m.node(4, 0);
    m.node(8, 0);
    m.node(4, 4);
    m.member(1, 2, kFrame);
    m.member(2, 3, kFrame);
    m.member(2, 4, kFrame);
    m.support(1, 1, 1, 1);
    m.support(3, 1, 1, 1);
    m.support(4, 1, 1, 1);
    m.discontinuity(2, 0, 0, 1);
    m.joint_load(2, 0, -1, 0);
    fill_results(m);
    m.run(kLinear);
    EXPECT_EQ(m.SolverError, 1);
    EXPECT_TRUE(results_untouched(m));
    // The eigen analyses write no released-end records and still run.
    m.run(kVibration);
    EXPECT_EQ(m.SolverError, 0);
}

TEST(AnalysisContract, MoreDofsReservedPerNodeChangeOnlyTheArrayLayout)
{
    // Cantilever tip load with four DOFs reserved per node: v = -PL^3/3EI,
    // the end-force table is MaxElements x 8 with columns 7 and 8 zero.
    Capacities caps;
    caps.DofPerNode = 4;
    SolverModel m(caps);
    const double L = 2.0, P = 3.0;
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kFrame);
    m.support(1, 1, 1, 1);
    m.joint_load(2, 0, -P, 0);
    // Filled so that the zeros in columns 7 and 8 prove a write, and the row of the absent member
    // 2 proves that none took place.
    m.ElementEndForces.assign(m.ElementEndForces.size(), kUnwritten);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    EXPECT_EQ(m.TotalDof, 4 * m.MaxNodes);
    // EI does not appear because the model's default is 1 here: -3 * 8 / 3 = -8.
    EXPECT_NEAR(m.disp(2, 2), -P * L * L * L / 3, 1e-12);
    EXPECT_NEAR(m.end_force(1, 3), P * L, 1e-12);
    EXPECT_EQ(m.end_force(1, 7), 0.0);
    EXPECT_EQ(m.end_force(1, 8), 0.0);
    EXPECT_EQ(m.end_force(2, 1), kUnwritten);
    // An equation number of 0 means no equation: the fourth DOF is reserved in the layout but not
    // solved for.
    EXPECT_EQ(m.Nodes[1].EquationNo[3], 0);
}

TEST(AnalysisContract, FullyRestrainedMemberReportsItsFixedEndForces)
{
    // No free equation at all: the end forces are the fixed-end forces of
    // the uniform load, M = qL^2/12, V = qL/2.
    SolverModel m;
    const double L = 3.0, q = 2.0;
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kBeam);
    m.support(1, 1, 1, 1);
    m.support(2, 1, 1, 1);
    m.member_load(1, 2, 1, q, q);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    EXPECT_EQ(m.FreeDofCount, 0);
    // With L = 3 and q = 2 the end moments are 1.5 and -1.5, and each support carries 3.
    EXPECT_NEAR(m.end_force(1, 3), q * L * L / 12, 1e-12);
    EXPECT_NEAR(m.end_force(1, 6), -q * L * L / 12, 1e-12);
    EXPECT_NEAR(m.reaction(2, 2), q * L / 2, 1e-12);
}

TEST(AnalysisContract, LoadOnAnAxiallyReleasedTrussBarReachesItsSupports)
{
    // A bar whose left end slides along its axis (end code 26) still carries
    // a load across it to both pins: P/2 each.
    SolverModel m;
    const double P = 4.0;
    m.node(0, 0);
    m.node(6, 0);
    m.member(1, 2, kTruss);
    m.support(1, 1, 1, 0);
    m.support(2, 1, 1, 0);
    m.discontinuity(1, 1, 0, 0);
    // The load stands at midspan of the 6 long bar, so each pin takes 2 of the 4.
    m.member_load(1, 1, 1, P, 3.0);
    m.run(kLinear);
    ASSERT_EQ(m.SolverError, 0);
    EXPECT_EQ(m.Elements[0].EndCode, 26);
    EXPECT_NEAR(m.reaction(1, 2), P / 2, 1e-12);
    EXPECT_NEAR(m.reaction(2, 2), P / 2, 1e-12);
    // The left end slides along the bar, so no axial force can reach that pin.
    EXPECT_NEAR(m.reaction(1, 1), 0.0, 1e-12);
}

}  // namespace
}  // namespace varkel::test
