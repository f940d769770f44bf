/*
 * Checks the model-file reader by comparing what a read leaves in a ModelStore, the status it
 * returns and the message boxes and beeps it causes. Most inputs come from one golden file: a test
 * swaps a line, cuts the text or changes its line ends, then reads the result into a new or reset
 * store. Small fixture files and the shipped examples supply the rest. The message script is set
 * up before the read and questioned after it, so a test sees a wrong, extra or absent message as
 * well as a wrong value. Writing the store out again with a fixed time closes the loop, as equal
 * text shows that nothing the file carries was lost.
 */
#include <sys/stat.h>
#include <cstring>
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "model/ModelStore.h"
#include "model/model_file.h"
#include "support/message_script.h"
#include "test_model_file_helpers.h"

using namespace model_file_test;

namespace {

// The name at the front is whatever the read was given: the path for ReadModelFile, the second
// argument for ReadModelText. A test that reads from memory as "cut.vkl" therefore expects
// "cut.vkl" here.
ShownMessage read_error(const std::string& path) {
    return {path + " 파일을 읽는 도중 오류가 발생하였습니다.", 0, "Varkel"};
}

// The name goes straight before the particle and the word for count, so a case passes only the
// Korean noun of its section. The style 16 is the critical icon, and the box title differs from
// the "Varkel" of the other messages.
ShownMessage capacity_message(const std::string& name) {
    return {"열고자 하는 화일에서 " + name + "의 갯수가 기본설정값을 초과합니다.\r기본설정값을 수정하고 다시 시도하십시오", 16,
            "Warning!"};
}

// The golden text with one line changed: the line `offset` lines after the
// first line equal to `anchor`.
std::string golden_with(const std::string& anchor, size_t offset, const std::string& replacement) {
    // The anchor must equal a whole line, trailing blanks included, and the first such line
    // counts. With offset 0 the anchor line itself is replaced. With "-- Number of Nodal Point ",
    // 1 and " 11 " the head stays and the count on the line below it becomes 11.
    std::vector<std::string> lines = lines_of(slurp(golden_path()));
    auto it = std::find(lines.begin(), lines.end(), anchor);
    EXPECT_NE(it, lines.end()) << anchor;
    // ASSERT cannot be used in a function that returns a value, so the EXPECT above marks the test
    // as failed and the empty text only avoids indexing from end().
    if (it == lines.end()) return {};
    // The offset is added without a look at the end of the file, so a caller must name a line that
    // exists after the anchor.
    lines[static_cast<size_t>(it - lines.begin()) + offset] = replacement;
    return text_of(lines);
}

// Every field the file carries, for the records in use.
void expect_same_model(const ModelStore& a, const ModelStore& b) {
    // Comparisons are exact, doubles included: the values must come back as the same numbers, not
    // merely close ones. The first store is the expected model and the second the one that was
    // read.
    EXPECT_EQ(a.AnalysisType, b.AnalysisType);
    EXPECT_EQ(a.Influence.ForceType, b.Influence.ForceType);
    EXPECT_EQ(a.Influence.Coord[0], b.Influence.Coord[0]);
    EXPECT_EQ(a.Influence.Coord[1], b.Influence.Coord[1]);
    EXPECT_EQ(a.NonlinearTolerance, b.NonlinearTolerance);
    EXPECT_EQ(a.NonlinearMaxIterations, b.NonlinearMaxIterations);
    EXPECT_EQ(a.Divisions, b.Divisions);
    EXPECT_EQ(a.SelfWeightFlag, b.SelfWeightFlag);

    // Each count is asserted before its records are compared, because the loop runs to the first
    // store's count and indexes both stores with it. Records are numbered from 1. A failed ASSERT
    // leaves only this helper; the calling test goes on.
    ASSERT_EQ(a.NodeCount, b.NodeCount);
    for (int k = 1; k <= a.NodeCount; ++k) {
        EXPECT_EQ(value(a.Nodes[k].Coord[0]), value(b.Nodes[k].Coord[0])) << "node " << k;
        EXPECT_EQ(value(a.Nodes[k].Coord[1]), value(b.Nodes[k].Coord[1])) << "node " << k;
    }
    ASSERT_EQ(a.MaterialCount, b.MaterialCount);
    for (int k = 1; k <= a.MaterialCount; ++k) {
        const MaterialRecord &m = a.Materials[k], &n = b.Materials[k];
        EXPECT_TRUE(m.EA == n.EA && m.EI == n.EI && m.Area == n.Area && m.WeightPerArea == n.WeightPerArea)
            << "material " << k;
    }
    ASSERT_EQ(a.ElementCount, b.ElementCount);
    for (int k = 1; k <= a.ElementCount; ++k) {
        const ElementRecord &e = a.Elements[k], &f = b.Elements[k];
        EXPECT_TRUE(e.ElementType == f.ElementType && e.Material == f.Material && e.Node[0] == f.Node[0] &&
                    e.Node[1] == f.Node[1])
            << "member " << k;
    }
    ASSERT_EQ(a.SupportCount, b.SupportCount);
    for (int k = 1; k <= a.SupportCount; ++k) {
        const SupportRecord &p = a.Supports[k], &q = b.Supports[k];
        EXPECT_TRUE(p.Node == q.Node && p.Fix[0] == q.Fix[0] && p.Fix[1] == q.Fix[1] && p.Fix[2] == q.Fix[2] &&
                    a.SupportDir[k] == b.SupportDir[k])
            << "support " << k;
        // The angle is held against 0 in the read store alone, so an expected model with another
        // angle would not fail here.
        EXPECT_EQ(value(q.Angle), 0);
    }
    ASSERT_EQ(a.SettlementCount, b.SettlementCount);
    for (int k = 1; k <= a.SettlementCount; ++k) {
        const SettlementRecord &p = a.Settlements[k], &q = b.Settlements[k];
        EXPECT_TRUE(p.Node == q.Node && same<double>(p.Settle, q.Settle, 3)) << "settlement " << k;
    }
    ASSERT_EQ(a.DiscontinuityCount, b.DiscontinuityCount);
    for (int k = 1; k <= a.DiscontinuityCount; ++k) {
        const DiscontinuityRecord &p = a.Discontinuities[k], &q = b.Discontinuities[k];
        EXPECT_TRUE(p.Node == q.Node && same<int32_t>(p.Release, q.Release, 3)) << "discontinuity " << k;
    }
    ASSERT_EQ(a.SpringCount, b.SpringCount);
    for (int k = 1; k <= a.SpringCount; ++k) {
        const SpringRecord &p = a.Springs[k], &q = b.Springs[k];
        EXPECT_TRUE(p.Node == q.Node && same<double>(p.Stiffness, q.Stiffness, 3) &&
                    a.SpringSideX[k] == b.SpringSideX[k] && a.SpringSideY[k] == b.SpringSideY[k] &&
                    a.SpringSideR[k] == b.SpringSideR[k])
            << "spring " << k;
    }
    ASSERT_EQ(a.JointLoadCount, b.JointLoadCount);
    for (int k = 1; k <= a.JointLoadCount; ++k) {
        const JointLoadRecord &p = a.JointLoads[k], &q = b.JointLoads[k];
        EXPECT_TRUE(p.Node == q.Node && same<double>(p.Load, q.Load, 3) &&
                    a.JointLoadSideX[k] == b.JointLoadSideX[k] && a.JointLoadSideY[k] == b.JointLoadSideY[k])
            << "joint load " << k;
    }
    ASSERT_EQ(a.ElementLoadCount, b.ElementLoadCount);
    for (int k = 1; k <= a.ElementLoadCount; ++k) {
        const ElementLoadRecord &p = a.ElementLoads[k], &q = b.ElementLoads[k];
        EXPECT_TRUE(p.Element == q.Element && p.Style == q.Style && same<double>(p.Value, q.Value, 4) &&
                    p.CoordSystem == q.CoordSystem && a.ElementLoadSide[k] == b.ElementLoadSide[k])
            << "member load " << k;
    }
    ASSERT_EQ(a.FixedEndForceCount, b.FixedEndForceCount);
    for (int k = 1; k <= a.FixedEndForceCount; ++k) {
        const FixedEndForceRecord &p = a.FixedEndForces[k], &q = b.FixedEndForces[k];
        EXPECT_TRUE(p.Element == q.Element && same<double>(p.Force, q.Force, 6)) << "fixed-end force " << k;
    }
    ASSERT_EQ(a.FabricationErrorCount, b.FabricationErrorCount);
    for (int k = 1; k <= a.FabricationErrorCount; ++k) {
        EXPECT_EQ(value(a.FabricationErrors[k].Element), value(b.FabricationErrors[k].Element));
        EXPECT_EQ(value(a.FabricationErrors[k].Error), value(b.FabricationErrors[k].Error));
    }
    ASSERT_EQ(a.TemperatureCount, b.TemperatureCount);
    for (int k = 1; k <= a.TemperatureCount; ++k) {
        const TemperatureRecord &p = a.Temperatures[k], &q = b.Temperatures[k];
        EXPECT_TRUE(p.Element == q.Element && p.Kind == q.Kind && p.Coeff == q.Coeff) << "temperature " << k;
        // Only the fields that belong to the row's kind are compared: a temperature change for
        // kind 1, a thickness with upper and lower temperatures otherwise. The remaining fields of
        // the record may differ without failing the test.
        if (p.Kind == 1) {
            EXPECT_EQ(value(p.DeltaT), value(q.DeltaT)) << "temperature " << k;
        } else {
            EXPECT_TRUE(p.Thickness == q.Thickness && p.UpperTemp == q.UpperTemp && p.LowerTemp == q.LowerTemp)
                << "temperature " << k;
        }
    }
    // The display settings are compared as a whole by their own operator, so a setting that
    // operator leaves out is not covered here.
    EXPECT_EQ(a.Current, b.Current);
}

}  // namespace

// Reads the golden file and expects the model it was written from, then writes the store again and
// expects the file byte for byte. The first half would catch a value read into the wrong field;
// the second also covers layout and number format.
TEST(ModelFileRead, GoldenFileGivesBackItsModelAndTheSameText) {
    MessageScript script;
    ModelStore expected;
    build_every_section_model(expected);
    // The file holds the temperature rows by kind: kind 1 first.
    const TemperatureRecord t1 = expected.Temperatures[1];
    // The built model has its single nonuniform row first, so the rows move from 1, 2, 3 to 2, 3,
    // 1. The two uniform rows keep their order between themselves, which the file keeps too. Row 1
    // has to be copied before this assignment overwrites it.
    expected.Temperatures[1] = expected.Temperatures[2];
    expected.Temperatures[2] = expected.Temperatures[3];
    expected.Temperatures[3] = t1;

    ModelStore s;
    fresh_store(s);
    ASSERT_EQ(ReadModelFile(golden_path(), s), ModelReadStatus::Complete);
    script.expect({});
    expect_same_model(expected, s);
    expect_references_valid(s);
    EXPECT_EQ(s.UniformTempCount, 2);
    EXPECT_EQ(s.NonuniformTempCount, 1);

    // The structure kind is the type of member 1; each member carries its
    // material's four values.
    EXPECT_EQ(s.StructureKind, 3);
    for (int i = 1; i <= 3; ++i) {
        const MaterialRecord& m = expected.Materials[expected.Elements[i].Material];
        EXPECT_TRUE(s.ElemEA[i] == m.EA && s.ElemEI[i] == m.EI && s.ElemArea[i] == m.Area &&
                    s.ElemWeight[i] == m.WeightPerArea)
            << "member " << i;
    }

    // The title and the time both appear in the written text, so they are set to those of the
    // golden file before the comparison.
    s.FileTitle = "golden.vkl";
    EXPECT_EQ(ModelFileText(s, fixed_time()), slurp(golden_path()));
}

// Needs no stored file: the first text is the reference for the second. Every case starts from the
// model with all sections, and its change then alters the branch the writer and reader take, such
// as the extra nonlinear values. The empty case throws the built model away.
TEST(ModelFileRead, WriteReadWriteGivesTheSameText) {
    struct Case {
        const char* name;
        std::function<void(ModelStore&)> change;
    };
    const Case cases[] = {
        {"every section", [](ModelStore&) {}},
        {"linear", [](ModelStore& s) { s.AnalysisType = AnalysisLinear; }},
        {"nonlinear", [](ModelStore& s) {
             s.AnalysisType = AnalysisNonlinear;
             s.NonlinearTolerance = 2.5E-09;
             s.NonlinearMaxIterations = 35;
         }},
        {"vibration, no self weight", [](ModelStore& s) {
             s.AnalysisType = AnalysisVibration;
             s.SelfWeightFlag = 0;
         }},
        {"self-weight flag 2", [](ModelStore& s) { s.SelfWeightFlag = 2; }},
        {"empty model", [](ModelStore& s) { fresh_store(s); }},
    };
    for (const Case& c : cases) {
        MessageScript script;
        ModelStore s;
        build_every_section_model(s);
        c.change(s);
        const std::string first = ModelFileText(s, fixed_time());
        ModelStore back;
        fresh_store(back);
        EXPECT_EQ(ReadModelText(first, "model.vkl", back), ModelReadStatus::Complete) << c.name;
        // The read was told "model.vkl", so the title is carried over by hand; otherwise the first
        // line of the two texts could differ for a reason that has nothing to do with the reader.
        back.FileTitle = s.FileTitle;
        EXPECT_EQ(ModelFileText(back, fixed_time()), first) << c.name;
        script.expect({}, c.name);
    }
}

TEST(ModelFileRead, EdgeCasesOfSmallFixtures) {
    // Untouched settings to compare against. The lambdas below take it by reference, so it has to
    // outlive the loop that calls them.
    const DisplaySettings defaults;
    struct Case {
        const char* file;
        ModelReadStatus status;
        std::vector<ShownMessage> messages;
        std::function<void(const ModelStore&)> check;
    };
    const Case cases[] = {
        {"plain-beam.vkl", ModelReadStatus::Complete, {}, [&](const ModelStore& s) {
             // Also fixes that the values reach the members: member 2 carries the EA and EI of its
             // material in the per-member arrays, not only in the material record.
             EXPECT_EQ(s.NodeCount, 3);
             EXPECT_EQ(value(s.Nodes[3].Coord[0]), 10);
             EXPECT_EQ(s.ElementCount, 2);
             EXPECT_EQ(s.StructureKind, 1);
             EXPECT_EQ(s.ElemEA[2], 1000);
             EXPECT_EQ(s.ElemEI[2], 2000);
             EXPECT_EQ(value(s.JointLoads[1].Load[1]), -10);
             EXPECT_EQ(s.Current.NodeColor, 255);
             EXPECT_EQ(s.Current.GridUnitName, "Feet");
             EXPECT_EQ(s.Current.MomentSymbolWidth, 28);
         }},
        {"node-rows-in-any-order.vkl", ModelReadStatus::Complete, {}, [](const ModelStore& s) {
             // The number written in a row picks the record, not the position of the row, so node
             // 5 has its own coordinates wherever its row stands.
             EXPECT_EQ(s.NodeCount, 5);
             EXPECT_EQ(value(s.Nodes[5].Coord[0]), 1.5);
             EXPECT_EQ(value(s.Nodes[5].Coord[1]), 2);
             EXPECT_EQ(value(s.Nodes[4].Coord[0]), 7);
             EXPECT_EQ(value(s.Nodes[1].Coord[0]), 0);
         }},
        {"buckling-then-influence.vkl", ModelReadStatus::Stopped, {{"%NODE 입력될 순서 입니다. ", 0, "Varkel"}},
         [](const ModelStore& s) {
             // The analysis type was stored before the stop and remains, since a stopped read does
             // not roll the store back. After buckling the reader wants %NODE next, so an
             // influence section there is out of order; it belongs to the influence-line analysis
             // only.
             EXPECT_EQ(s.AnalysisType, AnalysisBuckling);
             EXPECT_EQ(s.NodeCount, 0);
         }},
        {"material-head-without-blank.vkl", ModelReadStatus::Complete, {}, [](const ModelStore& s) {
             // Only the nine characters of "%MATERIAL" are compared, so the head is found although
             // the writer puts a blank after it.
             EXPECT_EQ(value(s.Materials[1].EA), 1000);
         }},
        {"self-weight-flag-2.vkl", ModelReadStatus::Complete, {}, [](const ModelStore& s) {
             // With flag 2 the file supplies no material values. Material 1 therefore keeps the EA
             // of 1 it had before the read, and the members still receive that 1 in their own
             // arrays.
             EXPECT_EQ(s.SelfWeightFlag, 2);
             EXPECT_EQ(s.ElementCount, 2);
             EXPECT_EQ(value(s.Materials[1].EA), 1) << "the reset's material stays";
             EXPECT_EQ(s.ElemEA[1], 1);
         }},
        {"temperatures-two-uniform-one-nonuniform.vkl", ModelReadStatus::Complete, {}, [](const ModelStore& s) {
             // Both kinds share one array: the uniform rows fill records 1 and 2, and the
             // nonuniform row follows at 2 + 1 = 3. The total must equal the sum of the two kind
             // counts.
             EXPECT_EQ(s.TemperatureCount, 3);
             EXPECT_EQ(s.UniformTempCount, 2);
             EXPECT_EQ(s.NonuniformTempCount, 1);
             EXPECT_EQ(value(s.Temperatures[1].Kind), 1);
             EXPECT_EQ(value(s.Temperatures[2].Kind), 1);
             EXPECT_EQ(value(s.Temperatures[3].Kind), 2);
             EXPECT_EQ(value(s.Temperatures[1].Element), 2);
             EXPECT_EQ(value(s.Temperatures[2].DeltaT), -15);
             EXPECT_EQ(value(s.Temperatures[3].Thickness), 0.5);
             EXPECT_EQ(value(s.Temperatures[3].LowerTemp), -10);
         }},
        {"colour-then-load.vkl", ModelReadStatus::Complete, {}, [&](const ModelStore& s) {
             EXPECT_EQ(s.Current.LoadColor, 33023);
             EXPECT_EQ(s.Current.DiscontinuityColor, 16711935);
             // The grid step passes over "%Load", the size and load steps over
             // the next two lines: the load values are not read.
             EXPECT_EQ(s.Current.JointLoadLineWidth, defaults.JointLoadLineWidth);
             EXPECT_EQ(s.Current.UnitLoadLength, defaults.UnitLoadLength);
             EXPECT_EQ(s.Current.MomentSymbolWidth, defaults.MomentSymbolWidth);
             EXPECT_EQ(s.Current.BoardWidth, defaults.BoardWidth);
         }},
        {"stamp-after-temperatures.vkl", ModelReadStatus::EarlyEnd, {}, [&](const ModelStore& s) {
             // A file that goes from the temperatures to its stamp ends as EarlyEnd with no
             // message, and the display settings keep their defaults. This is not a failure: the
             // model is whole and its references are checked below. The next case, which also
             // lacks the display part, stops with the read message instead.
             EXPECT_EQ(s.Current, defaults);
             EXPECT_EQ(s.ElementCount, 2);
         }},
        {"no-display-part.vkl", ModelReadStatus::Stopped, {read_error(fixture("no-display-part.vkl"))},
         [](const ModelStore& s) { EXPECT_EQ(s.ElementCount, 2); }},
        {"missing-generic.vkl", ModelReadStatus::Stopped, {{"'%GENERIC 입력 순서입니다", 0, "Varkel"}},
         [](const ModelStore& s) {
             // The sections before the absent head have been stored and those after it have not
             // been reached: one joint load is there, while the fabrication errors, which follow
             // %GENERIC, still count 0.
             EXPECT_EQ(s.JointLoadCount, 1);
             EXPECT_EQ(s.FabricationErrorCount, 0);
         }},
        {"values-in-any-column.vkl", ModelReadStatus::Complete, {}, [](const ModelStore& s) {
             EXPECT_EQ(value(s.Nodes[2].Coord[0]), 5);
             EXPECT_EQ(value(s.Nodes[3].Coord[0]), 10);
             EXPECT_EQ(value(s.Elements[2].Node[0]), 2);
             EXPECT_EQ(value(s.Elements[2].Node[1]), 3);
             EXPECT_EQ(value(s.Materials[1].EI), 2000);
         }},
        {"cp949-title.vkl", ModelReadStatus::Complete, {}, [](const ModelStore& s) {
             // The unit name is the line as it stands, so its two trailing blanks belong to the
             // expected value.
             EXPECT_EQ(s.Current.GridUnitName, "미터  ");
             EXPECT_EQ(s.Current.MomentSymbolWidth, 28);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        MessageScript script;
        ModelStore s;
        fresh_store(s);
        EXPECT_EQ(ReadModelFile(fixture(c.file), s), c.status);
        script.expect(c.messages);
        EXPECT_EQ(script.beeps(), 0);
        c.check(s);
        expect_within_capacities(s);
        // A stopped read can leave records that refer to others not read yet, so references are
        // checked only after Complete and EarlyEnd. The counts must stay within the capacities in
        // every case.
        if (c.status != ModelReadStatus::Stopped) expect_references_valid(s);
    }
}

// The heads of the golden file in their order, with the message of the section.
struct SectionHead {
    // Has to be the full golden line, trailing blanks included. One test looks it up as a whole
    // line, the other compares its full length at the start of a line.
    const char* head;
    size_t compared;  // the characters the reader compares
    const char* message;
    // The node count expected when this section stops the read: 0 up to and including %NODE, and
    // the 4 nodes of the golden file from %MATERIAL on.
    int32_t nodesRead;
};
// Shared by the test that spoils a head and the one that cuts the file at each byte, so a change
// to a head, its compared length or its message in the reader is made here once. Blanks and quotes
// inside the messages are part of what is compared.
const SectionHead SectionHeads[] = {
    {"%FILE: golden.vkl", 5, " '%FILE 이름' 쓰는 순서로 시작되는 Varkel 입력파일 양식으로 파일을 작성하시오", 0},
    {"%ANALYSIS Type ( -1:Linear Equil. 0:Nonlinear Equil. 1:Eigenvalue 2:Influence line ) >", 9,
     "%ANALYSIS (해석 방법)을 입력할 순서 입니다!", 0},
    {"%INFLUENCE", 10, "%INFLUENCE 입력 순서이다", 0},
    {"%NODE", 5, "%NODE 입력될 순서 입니다. ", 0},
    {"%MATERIAL ", 9, "%MATERIAL 입력될 순서 입니다. ", 4},
    {"%ELEMENT (Element type -- beam:1, truss:2, frame:3 ) > ", 8, "%ELEMENT 가 입력될 순서 입니다. ", 4},
    {"%SUPPORT CONDITION  ( Fixed:1, Free:0 )", 8, "%SUPPORT 입력 할 순서입니다.", 4},
    {"%DIVISION ", 9, "%DIVISION 입력이 필요합니다", 4},
    {"%SETTLEMENT", 11, "%SETTLEMENT 입력 할 순서이다.", 4},
    {"%DISCONTINUITY ( Discontinuous:1, Continuous:0 )", 14, "%DISCONTINUITY 입력할 순서이다", 4},
    {"%SPRING ELEMENT ", 7, "%SPRING 입력 될 순서이다", 4},
    {"%JOINTLOAD acting at nodes ", 10, "%JOINTLOAD 입력 순서이다", 4},
    {"%ELEMENTLOAD  acting at members >", 12, "%ELEMENTLOAD 입력 할 순서이다", 4},
    {"%GENERIC Input _Fixed End Force", 8, "'%GENERIC 입력 순서입니다", 4},
    {"%FABRICATION Error  ", 12, "%FABRICATION 입력 순서이다", 4},
};

TEST(ModelFileRead, SectionOutOfOrderStopsWithItsMessage) {
    for (const SectionHead& c : SectionHeads) {
        SCOPED_TRACE(c.head);
        // The head cut short by one of the characters compared is no longer found.
        const std::string head = c.head;
        // Cutting to one character fewer than are compared gives the nearest miss: "%NODE" with 5
        // becomes "%NOD", and "%FILE: golden.vkl" becomes "%FIL". The line itself stays in place,
        // so the rest of the file does not shift.
        const std::string text = golden_with(head, 0, head.substr(0, c.compared - 1));
        MessageScript script;
        ModelStore s;
        fresh_store(s);
        EXPECT_EQ(ReadModelText(text, "golden.vkl", s), ModelReadStatus::Stopped);
        script.expect(std::vector<ShownMessage>{{c.message, 0, "Varkel"}});
        EXPECT_EQ(s.NodeCount, c.nodesRead) << "the part before the section stays";
        expect_within_capacities(s);
    }
}

// The writer refuses every other type, so a model read with one could never
// be saved again: the read refuses it with the writer's own message.
TEST(ModelFileRead, AnalysisTypeTheWriterRefusesStopsTheRead) {
    // The values -2 and 4 lie directly outside the accepted range of -1 to 3; 99 is far from it.
    // The type stands on the line below its head, hence the offset 1.
    for (const char* type : {" 99 ", " -2 ", " 4 "}) {
        SCOPED_TRACE(type);
        MessageScript script;
        ModelStore s;
        fresh_store(s);
        const std::string text =
            golden_with("%ANALYSIS Type ( -1:Linear Equil. 0:Nonlinear Equil. 1:Eigenvalue 2:Influence line ) >", 1, type);
        EXPECT_EQ(ReadModelText(text, "golden.vkl", s), ModelReadStatus::Stopped);
        script.expect(std::vector<ShownMessage>{{"해석 종류는 -1,0,1,2,3 만 사용합니다. 입력 화일을 확인하세요!", 0, "Varkel"}});
        // The refusal comes at the type itself, before the nodes that follow it are read.
        EXPECT_EQ(s.NodeCount, 0);
    }
}

TEST(ModelFileRead, CountBeyondCapacityIsNamedAfterABeep) {
    // Capacities of the small store: 10 nodes, 12 members, 4 materials,
    // 4 supports, 4 discontinuities, 4 springs, 6 joint loads, 8 member
    // loads, 4 fabrication errors, 6 temperature rows.
    struct Case {
        const char* anchor;
        size_t offset;
        const char* line;
        const char* name;
    };
    // Most cases are one above the capacity, such as 11 nodes for 10 or 13 members for 12, so a
    // limit that is off by one shows. The count 1E+09 still fits a 32-bit integer and so gets the
    // capacity message; 1E+10 does not fit and is tested with the damaged files, where it gives
    // the read message.
    const Case cases[] = {
        {"-- Number of Nodal Point ", 1, " 11 ", "절점"},
        {"-- Number of Nodal Point ", 1, " 1E+09 ", "절점"},
        {"-- Number of Element", 1, " 13 ", "부재"},
        {"%MATERIAL ", 2, " 5             1 ", "재료종류"},
        {"-- The Number of Support Node", 1, " 5 ", "지점"},
        {"-- The number of Settled Dof", 1, " 5 ", "지점침하"},
        {"-- The number of discontinuity ", 1, " 5 ", "불연속"},
        {"--The number of Spring Element", 1, " 5 ", "스프링"},
        {" -- The number of loaded NODE ", 1, " 7 ", "절점하중"},
        {"%ELEMENTLOAD  acting at members >", 2, " 9 ", "부재하중"},
        {"%GENERIC Input _Fixed End Force", 2, " 9 ", "고정단력"},
        {"-- The number of Fabrication Error", 1, " 5 ", "제작오차"},
        {"-- The number of Temperature Variation", 1, " 7 ", "온도차"},
        // Two uniform rows and five nonuniform ones are seven rows.
        {"-- The number of Nonuniform Temperature Variation", 1, " 5 ", "온도차"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.anchor) + c.line);
        MessageScript script;
        ModelStore s;
        fresh_store(s);
        EXPECT_EQ(ReadModelText(golden_with(c.anchor, c.offset, c.line), "golden.vkl", s), ModelReadStatus::Stopped);
        script.expect(std::vector<ShownMessage>{capacity_message(c.name)});
        // The beep sets this refusal apart from the general read error, for which the tests expect
        // none.
        EXPECT_EQ(script.beeps(), 1);
        expect_within_capacities(s);
    }

    // The same refusal once more through ReadModelFile. The huge count must not be left in the
    // store, since later loops would run up to it.
    MessageScript script;
    ModelStore s;
    fresh_store(s);
    EXPECT_EQ(ReadModelFile(fixture("node-count-1e9.vkl"), s), ModelReadStatus::Stopped);
    script.expect(std::vector<ShownMessage>{capacity_message("절점")});
    EXPECT_EQ(s.NodeCount, 0);
}

TEST(ModelFileRead, DamagedFilesGiveTheReadMessage) {
    QTemporaryDir dir;
    // No writer ever comes: opening it the usual way would wait for ever.
    const std::string pipe = dir.filePath("pipe.vkl").toStdString();
    // The node has to exist before the cases run. If it could not be made, the pipe case would
    // only repeat the missing-file case and still pass.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    struct Case {
        const char* what;
        std::string path;
        std::string text;  // written to path when not empty
    };
    // The name serves as the trace label and as the file name in the temporary folder, so it must
    // be unique among the cases. Nothing is written yet; the loop below does that.
    auto mutated = [&](const char* name, const char* anchor, size_t offset, const char* line) {
        return Case{name, dir.filePath(name).toStdString(), golden_with(anchor, offset, line)};
    };
    // A row number beyond the arrays is a read error, not a capacity message: node row 11 with
    // room for 10, or material row 5 with room for 4. In "unnamed-member.vkl" the third row says 2
    // again, so member 3 is counted but has no row of its own, and the read must notice that.
    const Case cases[] = {
        {"letter in a number", fixture("letter-in-number.vkl"), ""},
        {"member node 0", fixture("member-node-zero.vkl"), ""},
        {"member node beyond the node count", fixture("member-node-beyond-count.vkl"), ""},
        {"material 0", fixture("material-zero.vkl"), ""},
        {"no display part", fixture("no-display-part.vkl"), ""},
        {"missing file", dir.filePath("missing.vkl").toStdString(), ""},
        {"a folder", dir.path().toStdString(), ""},
        {"a pipe", pipe, ""},
        {"a device without an end", "/dev/zero", ""},
        mutated("negative-count.vkl", "-- Number of Nodal Point ", 1, " -1 "),
        mutated("count-not-a-long.vkl", "-- Number of Nodal Point ", 1, " 1E+10 "),
        mutated("node-row-beyond-bound.vkl", "Node    X-coord    Y-coord  ", 1, " 11        0         0 "),
        mutated("node-row-0.vkl", "Node    X-coord    Y-coord  ", 1, " 0        0         0 "),
        mutated("material-row-beyond-bound.vkl", "- Type         EA         EI       Area       Weight Per Area", 1,
                " 5              1 "),
        mutated("material-beyond-count.vkl", "__NO. Element_Type  Material_type   Left_Node  Right_Node", 3,
                " 3         2             3              3         4 "),
        mutated("unnamed-member.vkl", "__NO. Element_Type  Material_type   Left_Node  Right_Node", 3,
                " 2         2             2              3         4 "),
        mutated("support-node-beyond-count.vkl",
                "- Node   X-dir    Y-dir   Rotate-dir  Support_dir(information for graphic)", 2,
                "    5       0        1         0          1 "),
        mutated("settlement-node-0.vkl", "-- Node   X-dir_Settle    Y-dir_Settle  Moment-dir_Settle", 1,
                "    0          0               -.01               0 "),
        mutated("spring-node-beyond-count.vkl",
                "--Node    X-dir   Y-dir   Moment-dir    X-Spring  Y-Spring   R-Spring", 1,
                "   9        0        1500       0        1                 0                 2 "),
        mutated("member-load-beyond-count.vkl",
                " --Element Load_style   Value1    Value2    Value3    Value4    Coord    Y - Loca", 1,
                "      4        2         -3        -3         0         0         1           1 "),
        mutated("fixed-end-force-member-0.vkl",
                "-- Member  Left_X     Left_Y      Left_Moment     Right_X    Right_Y      Right_Moment   ", 1,
                "     0      1          2              3                -4         -5             -6 "),
        mutated("temperature-member-beyond-count.vkl", "-- Member   Coeff.      DeltaT", 1,
                "     7       1.2E-05      30 "),
        // Six rows fit, but only one of the four nonuniform rows is there.
        mutated("nonuniform-rows-missing.vkl", "-- The number of Nonuniform Temperature Variation", 1, " 4 "),
        mutated("colour-not-a-number.vkl", "%Color", 1, " red "),
        // Written with 15 digits this would be 1.79769313486232E+308, beyond
        // the largest double.
        mutated("value-beyond-15-digits.vkl", "%GRID", 1, " 1.7976931348623157E+308 "),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the cases made from the golden text are written. The others use their path as it
        // is; opening the pipe for writing, for one, would wait for a reader.
        if (!c.text.empty()) spit(c.path, c.text);
        MessageScript script;
        ModelStore s;
        fresh_store(s);
        EXPECT_EQ(ReadModelFile(c.path, s), ModelReadStatus::Stopped);
        script.expect(std::vector<ShownMessage>{read_error(c.path)});
        EXPECT_EQ(script.beeps(), 0);
        expect_within_capacities(s);
    }
}

TEST(ModelFileRead, TruncatedAtAnyLineGivesTheReadMessage) {
    const std::vector<std::string> lines = lines_of(slurp(golden_path()));
    // Without only the stamp line the file is whole (tested on its own).
    for (size_t n = 0; n + 1 < lines.size(); ++n) {
        // The loop stops at two lines fewer than the file has lines, so the longest part lacks the
        // stamp line and the line before it. With n = 0 the text is empty, which must also give
        // the read message rather than a whole, empty model.
        SCOPED_TRACE("first " + std::to_string(n) + " lines");
        MessageScript script;
        ModelStore s;
        fresh_store(s);
        const std::vector<std::string> part(lines.begin(), lines.begin() + static_cast<long>(n));
        EXPECT_EQ(ReadModelText(text_of(part), "cut.vkl", s), ModelReadStatus::Stopped);
        script.expect(std::vector<ShownMessage>{read_error("cut.vkl")});
        expect_within_capacities(s);
    }
}

// Cut at any byte: one message and a stop, until the line before the stamp
// has its line end (its CR is enough). A cut inside the compared part of a
// head leaves a head that is not that section's, and the section says so;
// any other cut is a read error.
TEST(ModelFileRead, CutAtAnyByteStopsWithOneMessage) {
    const std::string text = slurp(golden_path());
    // The search starts three bytes before the end and so passes over the line end of the stamp
    // line itself. Adding 1 counts the CR but not the LF. For "ab\r\ncd\r\n", 8 bytes long, it
    // starts at 5, finds 2 and gives 3, the length of "ab\r".
    const size_t stamp = text.rfind("\r\n", text.size() - 3) + 1;
    auto message_of_cut = [&](size_t n) {
        // Finds the last line end that lies wholly within the first n bytes, so it may start at n
        // - 2 at the latest. Below 2 the unsigned subtraction would wrap round, hence the separate
        // case. A cut between CR and LF still counts as inside the line that the CR ends.
        const size_t lastEnd = n < 2 ? std::string::npos : text.rfind("\r\n", n - 2);
        const size_t lineStart = lastEnd == std::string::npos ? 0 : lastEnd + 2;
        const size_t into = n - lineStart;
        // The full head is compared with the uncut text, not just its compared part, because
        // "%ELEMENT" is also the start of "%ELEMENTLOAD" and would claim its cuts. A cut after
        // "%FI" is 3 characters into the line, below the 5 compared, and gives the %FILE message.
        // A cut after "%FILE" gives the read error, as does one at a line start.
        for (const SectionHead& h : SectionHeads)
            if (into >= 1 && into < h.compared && text.compare(lineStart, std::strlen(h.head), h.head) == 0)
                return ShownMessage{h.message, 0, "Varkel"};
        return read_error("cut.vkl");
    };
    // One store serves the whole loop: it is sized once and reset before each read, so that
    // nothing from a longer or shorter cut remains in it.
    ModelStore s;
    SizeSmallStore(s);
    for (size_t n = 0; n < text.size(); ++n) {
        MessageScript script;
        ResetModelDefaults(s);
        const ModelReadStatus status = ReadModelText(std::string_view(text).substr(0, n), "cut.vkl", s);
        if (n >= stamp) {
            EXPECT_EQ(status, ModelReadStatus::Complete) << n;
            script.expect({}, "cut at " + std::to_string(n));
        } else {
            EXPECT_EQ(status, ModelReadStatus::Stopped) << n;
            script.expect({message_of_cut(n)}, "cut at " + std::to_string(n));
        }
        expect_within_capacities(s);
        // Neighbouring cuts tend to fail alike, so the loop ends at the first failure instead of
        // reporting thousands.
        if (testing::Test::HasFailure()) break;
    }
}

TEST(ModelFileRead, ExamplesOpenWhole) {
    // Every shipped example, including those added later.
    const QStringList examples =
        QDir(QString(VARKEL_SOURCE_DIR) + "/examples").entryList({"*.vkl"}, QDir::Files, QDir::Name);
    // An empty listing, from a wrong folder for instance, would let the loop below pass without
    // having read anything.
    ASSERT_GE(examples.size(), 4);
    for (const QString& example : examples) {
        const std::string name = example.toStdString();
        SCOPED_TRACE(name);
        MessageScript script;
        ModelStore s;
        // The shipped files are read with the default capacities, as the small ones of the other
        // tests could refuse them. The capacities must be set before SizeModelStore, which sizes
        // the store by them, and the defaults are filled in after that.
        s.Cfg = Capacities{};
        SizeModelStore(s);
        ResetModelDefaults(s);
        EXPECT_EQ(ReadModelFile(std::string(VARKEL_SOURCE_DIR) + "/examples/" + name, s), ModelReadStatus::Complete);
        script.expect({});
        EXPECT_GT(s.ElementCount, 0);
        expect_references_valid(s);
    }
}

namespace {

std::string replaced_all(std::string text, const std::string& from, const std::string& to) {
    // The search goes on behind the inserted text. In turning "\r\n" into "\r\r\n", a search from
    // the same place would find the new "\r\n" again and never end. For the same reason the text
    // searched for must not be empty.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// Files whose only defect is the form of their text: every value is there,
// so they open whole and give back the golden file's text.
TEST(ModelFileRead, WholeFilesInAnotherFormOpenWhole) {
    const std::string golden = slurp(golden_path());
    // Here 2 is added, so this is the first byte of the stamp line. The text up to it ends in a
    // full CR LF, and one byte less leaves the CR alone.
    const size_t stamp = golden.rfind("\r\n", golden.size() - 3) + 2;
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"no stamp line", golden.substr(0, stamp)},
        {"no stamp line, last line end a CR alone", golden.substr(0, stamp - 1)},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + golden},
        {"CR CR LF line ends", replaced_all(golden, "\r\n", "\r\r\n")},
        {"CR line ends", replaced_all(golden, "\r\n", "\r")},
        {"LF line ends", replaced_all(golden, "\r\n", "\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageScript script;
        ModelStore s;
        fresh_store(s);
        EXPECT_EQ(ReadModelText(c.text, "form.vkl", s), ModelReadStatus::Complete);
        script.expect(std::vector<ShownMessage>{});
        s.FileTitle = "golden.vkl";
        // The writer adds the stamp line itself, so even the cases without one must give back the
        // complete golden text, with its own line ends and no byte-order mark.
        EXPECT_EQ(ModelFileText(s, fixed_time()), golden);
    }
}

// Each line is decoded on its own: one CP949 line (a Korean comment) leaves
// the UTF-8 lines as they are.
TEST(ModelFileRead, EachLineIsDecodedOnItsOwn) {
    // The grid unit line becomes Korean in UTF-8 and the caption above the node count becomes
    // CP949. The caption's wording does not matter to the reader: the count on the next line is
    // still read as 4.
    std::string text = golden_with("Meter  ", 0, "미터 단위");
    // "-- 절점" in CP949: 절 = C0 FD, 점 = C1 A1.
    text = replaced_all(text, "-- Number of Nodal Point ", "-- \xC0\xFD\xC1\xA1");
    MessageScript script;
    ModelStore s;
    fresh_store(s);
    EXPECT_EQ(ReadModelText(text, "mixed.vkl", s), ModelReadStatus::Complete);
    script.expect(std::vector<ShownMessage>{});
    EXPECT_EQ(s.Current.GridUnitName, "미터 단위");
    EXPECT_EQ(s.NodeCount, 4);

    // A CP949 title line still reads as Korean.
    ModelStore t;
    fresh_store(t);
    // The tail starts at the first line end, so the old title goes and everything below it stays.
    // The first five characters are still "%FILE", which is what the section check compares.
    EXPECT_EQ(ReadModelText("%FILE: \xC0\xFD\xC1\xA1.vkl" + text.substr(text.find("\r\n")), "mixed.vkl", t),
              ModelReadStatus::Complete);
    EXPECT_EQ(t.Current.GridUnitName, "미터 단위");
}

// Board sizes outside 100..10000 pixels (what 1 to 100 grid cells of 100
// pixels give) and a grid spacing or snap pitch that is not positive are
// refused with a message naming the line; the board keeps what it had, the
// rest of the model is read.
TEST(ModelFileRead, BoardValuesTheBoardCannotTakeAreRefused) {
    const int grid = 93;  // the %GRID line of the golden file; its values follow
    const std::string sizeReason = "입력판의 크기는 100 에서 10000 픽셀 사이여야 합니다.";
    const std::string pitchReason = "격자 간격과 스냅 간격은 0보다 커야 합니다.";
    struct Case {
        const char* what;
        int offset;  // line after %GRID
        const char* value;
        std::string reason;  // empty: accepted
    } cases[] = {
        {"width 1E+10", 1, " 1E+10 ", sizeReason},
        {"width 1E+300", 1, " 1E+300 ", sizeReason},
        {"width 2147483647", 1, " 2147483647 ", sizeReason},
        {"height 99", 2, " 99 ", sizeReason},
        {"height 10001", 2, " 10001 ", sizeReason},
        {"height -2000", 2, " -2000 ", sizeReason},
        {"spacing 0", 3, " 0 ", pitchReason},
        {"snap -10", 4, " -10 ", pitchReason},
        {"width 100", 1, " 100 ", ""},
        {"height 10000", 2, " 10000 ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MessageScript script;
        ModelStore s;
        fresh_store(s);
        // These four values differ from those in the golden file, so a setting that was kept can
        // be told from one that was read.
        s.Current.BoardWidth = 1234;
        s.Current.BoardHeight = 4321;
        s.Current.GridSpacing = 7;
        s.Current.SnapPitch = 9;
        const DisplaySettings before = s.Current;
        EXPECT_EQ(ReadModelText(golden_with("%GRID", static_cast<size_t>(c.offset), c.value), "grid.vkl", s),
                  ModelReadStatus::Complete);
        EXPECT_EQ(s.NodeCount, 4);
        // Both arrays and the pointers follow the order of the lines after %GRID: width, height,
        // spacing, snap pitch. Entry k - 1 therefore belongs to offset k.
        const double golden[] = {3000, 2500, .5, 10};
        double* fields[] = {&s.Current.BoardWidth, &s.Current.BoardHeight, &s.Current.GridSpacing,
                            &s.Current.SnapPitch};
        const double kept[] = {before.BoardWidth, before.BoardHeight, before.GridSpacing, before.SnapPitch};
        for (int k = 1; k <= 4; ++k) {
            // An unchanged line gives its golden value, an accepted change its own value, and a
            // refused one what the store held before. For "height 99" the four are 3000, 4321, .5
            // and 10: one refused value does not hold back the other three.
            const double expected = k != c.offset ? golden[k - 1] : c.reason.empty() ? std::stod(c.value) : kept[k - 1];
            EXPECT_EQ(*fields[k - 1], expected) << k;
        }
        if (c.reason.empty()) {
            script.expect(std::vector<ShownMessage>{});
        } else {
            // The style 48 is the exclamation icon. This is only a notice: the status above is
            // still Complete.
            script.expect(std::vector<ShownMessage>{
                                          {"grid.vkl 파일의 " + std::to_string(grid + c.offset) +
                                               "번째 줄의 값을 사용할 수 없습니다.\r" + c.reason +
                                               " 입력판은 지금의 설정을 유지합니다.",
                                           48, "Varkel"}});
        }
    }
}

// A file larger than any model can be is refused before it is read.
TEST(ModelFileRead, FileBeyondAnyModelSizeIsRefusedUnread) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("huge.vkl").toStdString();
    {
        // The inner block closes the file before the reader opens it. One byte over the limit is
        // the smallest size that must be refused.
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(static_cast<qint64>(MaxModelFileBytes) + 1));  // sparse: no disk, no time
    }
    MessageScript script;
    ModelStore s;
    fresh_store(s);
    EXPECT_EQ(ReadModelFile(path, s), ModelReadStatus::Stopped);
    script.expect(std::vector<ShownMessage>{{path + " 파일은 " + std::to_string(MaxModelFileBytes + 1) +
                                                              " 바이트로, 모델 파일이 될 수 있는 크기(64 MB)를 넘습니다.",
                                                          0, "Varkel"}});
    EXPECT_EQ(s.NodeCount, 0);
}

// Every shipped example and every fixture that opens, saved and opened
// again, gives the same text: the reader takes back all the writer writes.
TEST(ModelFileRead, ExamplesAndFixturesSaveAndOpenToTheSameText) {
    QStringList files;
    for (const QString& f : QDir(QString(VARKEL_SOURCE_DIR) + "/examples").entryList({"*.vkl"}, QDir::Files))
        files << QString(VARKEL_SOURCE_DIR) + "/examples/" + f;
    for (const QString& f : QDir(QString(VARKEL_FIXTURES)).entryList({"*.vkl"}, QDir::Files))
        files << QString(VARKEL_FIXTURES) + "/" + f;
    // Guards against a wrong folder, with which the loop would have little or nothing to check.
    ASSERT_GE(files.size(), 30);
    for (const QString& file : files) {
        const std::string path = file.toStdString();
        SCOPED_TRACE(path);
        MessageScript script;
        ModelStore s, t;
        // Both stores get the default capacities, so a file that fits the first also fits the
        // second.
        for (ModelStore* m : {&s, &t}) {
            m->Cfg = Capacities{};
            SizeModelStore(*m);
            ResetModelDefaults(*m);
        }
        if (ReadModelFile(path, s) == ModelReadStatus::Stopped) {
            (void)script.take();  // a refused file is told and tested on its own
            continue;
        }
        s.FileTitle = QFileInfo(file).fileName().toStdString();  // Open names it so
        // Only the board that cannot be drawn is spoken about.
        if (s.FileTitle == "board-width-1e10.vkl")
            script.expect({{path + " 파일의 94번째 줄의 값을 사용할 수 없습니다.\r입력판의 크기는 100 에서 10000 픽셀 "
                                   "사이여야 합니다. 입력판은 지금의 설정을 유지합니다.",
                            48, "Varkel"}});  // the width on the line after %GRID
        else
            script.expect({});
        // A refused board width is not written back: the store kept its own width, so the written
        // text has that one and reads again without the notice.
        const std::string written = ModelFileText(s, fixed_time());
        ASSERT_NE(ReadModelText(written, path, t), ModelReadStatus::Stopped);
        t.FileTitle = s.FileTitle;
        // Comparing inside EXPECT_TRUE keeps two whole model files out of the failure output; the
        // trace names the file.
        EXPECT_TRUE(ModelFileText(t, fixed_time()) == written);
    }
}
