/*
 * Spoils a small cantilever in one way at a time, presses OK in the analysis dialog and expects
 * the one matching error message, with nothing saved or computed. Models at the edge of the
 * permitted ranges go straight to FirstInputFault, which returns nullopt when it finds nothing
 * wrong. That function also writes to the store: the last two tests check the temperature counts,
 * the structure kind and the influence point it leaves there. The tests share the global Store, so
 * the loops reset and rebuild it before each model.
 */
#include <QTest>
#include <functional>

#include "test_analysis_models.h"

namespace {

// One row of the refusal table: the analysis to choose, the single change to the model and the
// text that must come back.
struct CheckCase {
    const char* name;
    int analysisType;  // the option chosen in the dialog
    // Runs on the finished cantilever with its valid influence record, so whatever it changes is
    // the sole cause of the refusal. A case that raises a count must also fill the row it adds, or
    // another check could answer first.
    std::function<void(ModelStore&)> spoil;
    // Compared as a whole, including leading or trailing spaces and the carriage return in some
    // texts.
    const char* message;
};

// Each case spoils one thing of a cantilever that would otherwise analyse.
const CheckCase checkCases[] = {
    {"force type 0 for an influence line", AnalysisInfluence,
     [](ModelStore& s) { s.Influence.ForceType = 0; }, "영향선 입력 부분 확인하세요!"},
    {"force type 4 for an influence line", AnalysisInfluence,
     [](ModelStore& s) { s.Influence.ForceType = 4; }, "영향선 입력 부분 확인하세요!"},
    {"one node", AnalysisLinear, [](ModelStore& s) { s.NodeCount = 1; },
     "해석 할 수 있는 절점의 수를 초과 하거나 절점 하나만으로 구성되어 \r구조물이 형성될수 없습니다."},
    {"more nodes than the capacity", AnalysisLinear, [](ModelStore& s) { s.NodeCount = s.MaxNodes + 1; },
     "해석 할 수 있는 절점의 수를 초과 하거나 절점 하나만으로 구성되어 \r구조물이 형성될수 없습니다."},
    {"no material", AnalysisLinear, [](ModelStore& s) { s.MaterialCount = 0; },
     "재료의 종류수가 해석 가능 최대수를 초과하거나 0이 입력되었습니다. "},
    {"EI zero", AnalysisLinear, [](ModelStore& s) { s.Materials[1].EI = 0; }, "EA, EI는 항상 영보다 커야 합니다."},
    {"EA negative in material 2 of member 1", AnalysisLinear,
     [](ModelStore& s) { s.MaterialCount = 2; s.Materials[2] = {-1, 1, 1, 1}; s.Elements[1].Material = 2; },
     "EA, EI는 항상 영보다 커야 합니다."},
    {"no member", AnalysisLinear, [](ModelStore& s) { s.ElementCount = 0; },
     "해석 할 수 있는 부재의 수를 초과 하거나 부재 수가 0이므로 구조물이 형성될수 없습니다."},
    {"member type 4", AnalysisLinear, [](ModelStore& s) { s.Elements[1].ElementType = 4; },
     "해석할 수 있는 부재의 종류는 Beam(1),Truss(2),Frame(3) 세가지 입니다. 입력 화일을 확인하세요!"},
    {"member of material 2 of 1", AnalysisLinear, [](ModelStore& s) { s.Elements[1].Material = 2; },
     "부재에 해당하는 재료의 종류를 입력 한 것을 확인하세요!"},
    {"member to node 3 of 2", AnalysisLinear, [](ModelStore& s) { s.Elements[1].Node[1] = 3; },
     "부재에 해당하는 절점을 제대로 입력했는지 확인 하세요!"},
    {"more supports than the capacity", AnalysisLinear, [](ModelStore& s) { s.SupportCount = s.MaxSupports + 1; },
     "지점의 수가 해석가능 수를 초과하거나 0입니다."},
    {"support at node 0", AnalysisLinear, [](ModelStore& s) { s.Supports[1].Node = 0; }, "지점 입력을 확인 하세요!"},
    {"support fixity 2", AnalysisLinear, [](ModelStore& s) { s.Supports[1].Fix[2] = 2; }, "지점 입력을 확인 하세요!"},
    {"divisions 0", AnalysisLinear, [](ModelStore& s) { s.Divisions = 0; }, "부재는 1이상 20이하의 수로 등분가능합니다."},
    {"divisions 21", AnalysisLinear, [](ModelStore& s) { s.Divisions = 21; }, "부재는 1이상 20이하의 수로 등분가능합니다."},
    {"more settlements than supports fit", AnalysisLinear, [](ModelStore& s) { s.SettlementCount = s.MaxSupports + 1; },
     " 지점 침하의 수에 대한 정보 확인 요망!"},
    {"settlement at node 5", AnalysisLinear, [](ModelStore& s) { s.SettlementCount = 1; s.Settlements[1].Node = 5; },
     " 지점 침하에 대한 정보를 확인 하세요"},
    {"negative member-load count", AnalysisLinear, [](ModelStore& s) { s.ElementLoadCount = -1; },
     "부재중 하중의 수가 해석 가능 수보다 크거나 잘 못 입력되었으니 확인 하세요!"},
    {"member-load style 6", AnalysisLinear,
     [](ModelStore& s) { s.ElementLoadCount = 1; s.ElementLoads[1] = {{1, 1, 0, 0}, 1, 1, 6, 0}; },
     " 하중의 형태에 대한 입력 부분을 확인 하세요!(1과 5사이)"},
    {"member load on member 2 of 1", AnalysisLinear,
     [](ModelStore& s) { s.ElementLoadCount = 1; s.ElementLoads[1] = {{1, 1, 0, 0}, 2, 1, 1, 0}; },
     "부재중 하중이 작용하는 부재를 확인 하세요!"},
    {"more fixed-end-force rows than the capacity", AnalysisLinear,
     [](ModelStore& s) { s.FixedEndForceCount = s.MaxElementLoads + 1; }, "Geninput 입력 부분을 확인 하세요!"},
    {"fixed-end forces of member 0", AnalysisLinear,
     [](ModelStore& s) { s.FixedEndForceCount = 1; s.FixedEndForces[1].Element = 0; }, "GenInput 입력 부분을 확인 하세요!"},
    {"more fabrication errors than the capacity", AnalysisLinear,
     [](ModelStore& s) { s.FabricationErrorCount = s.MaxFabricationErrors + 1; }, "제작 오차의 수를 확인 하세요!"},
    {"fabrication error on member 0", AnalysisLinear,
     [](ModelStore& s) { s.FabricationErrorCount = 1; s.FabricationErrors[1] = {0.01, 0}; },
     "제작 오차에 대한 입력부분을 확인하세요!"},
    {"temperature coefficient -0.1", AnalysisLinear,
     [](ModelStore& s) { s.TemperatureCount = 1; s.Temperatures[1] = {-0.1, 10, 0, 0, 0, 1, 1}; },
     "온도에 대한 정보를 확인 하세요!"},
    {"uniform change that shortens the member to nothing", AnalysisLinear,
     [](ModelStore& s) { s.TemperatureCount = 1; s.Temperatures[1] = {1, -2, 0, 0, 0, 1, 1}; },
     "온도에 대한 정보를 확인 하세요!"},
    {"temperature row on member 2 of 1", AnalysisLinear,
     [](ModelStore& s) { s.TemperatureCount = 1; s.Temperatures[1] = {0.01, 10, 0, 0, 0, 2, 1}; },
     "온도에 대한 정보를 확인 하세요!"},
    {"temperature row of kind 3", AnalysisLinear,
     [](ModelStore& s) { s.TemperatureCount = 1; s.Temperatures[1] = {0.01, 10, 0, 0, 0, 1, 3}; },
     "온도에 대한 정보를 확인 하세요!"},
    {"more temperature rows than the capacity", AnalysisLinear,
     [](ModelStore& s) { s.TemperatureCount = s.MaxTemperatures + 1;
         // Fills the rows up to the capacity with valid data and writes none beyond it. The count,
         // one above the capacity, is then the only thing left to refuse.
         for (int k = 1; k <= s.MaxTemperatures; ++k) s.Temperatures[k] = {0.01, 1, 0, 0, 0, 1, 1}; },
     "온도에 대한 정보의 수가 해석 할 수 있는 범위를 초과합니다. !"},
    {"joint load at node 3 of 2", AnalysisLinear, [](ModelStore& s) { s.JointLoads[1].Node = 3; },
     "절점 하중에 대한 입력 부분을 확인 하세요!"},
    {"spring at node 0", AnalysisLinear,
     [](ModelStore& s) { s.SpringCount = 1; s.Springs[1] = {{1, 0, 0, 0, 0, 0}, 0}; },
     "스프링에 대한 입력 부분을 확인 하세요!"},
    {"discontinuity at node 9", AnalysisLinear,
     [](ModelStore& s) { s.DiscontinuityCount = 1; s.Discontinuities[1] = {9, {0, 0, 1, 0, 0, 0}}; },
     "불연속점에 대한 입력 부분을 확인 하세요!"},
    // The member is 2 long: loads placed off it, and models that would be
    // analysed as something they are not.
    {"point load at a = 99", AnalysisLinear,
     [](ModelStore& s) { s.ElementLoadCount = 1; s.ElementLoads[1] = {{-1, 99, 0, 0}, 1, 1, 1, 0}; },
     "부재중 하중의 위치가 부재의 길이를 벗어납니다. 하중의 위치를 확인 하세요!"},
    {"moment at a = -0.5", AnalysisLinear,
     [](ModelStore& s) { s.ElementLoadCount = 1; s.ElementLoads[1] = {{-1, -0.5, 0, 0}, 1, 1, 5, 0}; },
     "부재중 하중의 위치가 부재의 길이를 벗어납니다. 하중의 위치를 확인 하세요!"},
    {"axial point load at a = 2.1", AnalysisLinear,
     [](ModelStore& s) { s.ElementLoadCount = 1; s.ElementLoads[1] = {{-1, 2.1, 0, 0}, 1, 1, 3, 0}; },
     "부재중 하중의 위치가 부재의 길이를 벗어납니다. 하중의 위치를 확인 하세요!"},
    {"distributed load starting at 3", AnalysisLinear,
     [](ModelStore& s) { s.ElementLoadCount = 1; s.ElementLoads[1] = {{-1, -1, 3, 0}, 1, 1, 2, 0}; },
     "부재중 하중의 위치가 부재의 길이를 벗어납니다. 하중의 위치를 확인 하세요!"},
    {"distributed load ending before it starts", AnalysisLinear,
     [](ModelStore& s) { s.ElementLoadCount = 1; s.ElementLoads[1] = {{-1, -1, 1.5, 1}, 1, 1, 2, 0}; },
     "부재중 하중의 위치가 부재의 길이를 벗어납니다. 하중의 위치를 확인 하세요!"},
    {"axial distributed load with a negative end distance", AnalysisLinear,
     [](ModelStore& s) { s.ElementLoadCount = 1; s.ElementLoads[1] = {{-1, -1, 0, -1}, 1, 1, 4, 0}; },
     "부재중 하중의 위치가 부재의 길이를 벗어납니다. 하중의 위치를 확인 하세요!"},
    {"negative spring stiffness", AnalysisLinear,
     [](ModelStore& s) { s.SpringCount = 1; s.Springs[1] = {{0, -100, 0, 0, 0, 0}, 2}; },
     "스프링의 강성은 0 이상이어야 합니다. 확인 하세요!"},
    {"release flag 7", AnalysisLinear,
     [](ModelStore& s) { s.DiscontinuityCount = 1; s.Discontinuities[1] = {2, {0, 0, 7, 0, 0, 0}}; },
     "불연속 조건은 0(연속) 또는 1(불연속) 이어야 합니다. 확인 하세요!"},
    {"release flag 2147483647", AnalysisLinear,
     [](ModelStore& s) { s.DiscontinuityCount = 1; s.Discontinuities[1] = {2, {2147483647, 0, 0, 0, 0, 0}}; },
     "불연속 조건은 0(연속) 또는 1(불연속) 이어야 합니다. 확인 하세요!"},
    {"vibration without mass", AnalysisVibration, [](ModelStore& s) { s.Materials[1].WeightPerArea = 0; },
     "동적 해석에는 질량이 필요합니다. 단위중량은 0 이상이고 적어도 한 부재는 0보다 커야 합니다. 확인 하세요!"},
    {"vibration with a negative mass", AnalysisVibration,
     [](ModelStore& s) { s.MaterialCount = 2; s.Materials[2] = {1000, 4, 1, -1}; s.Elements[1].Material = 2; },
     "동적 해석에는 질량이 필요합니다. 단위중량은 0 이상이고 적어도 한 부재는 0보다 커야 합니다. 확인 하세요!"},
    {"influence point beside the member", AnalysisInfluence, [](ModelStore& s) { s.Influence.Coord[1] = 0.01; },
     "영향선 입력 부분 확인하세요!"},
    {"influence point past the member's end", AnalysisInfluence, [](ModelStore& s) { s.Influence.Coord[0] = 2.01; },
     "영향선 입력 부분 확인하세요!"},
};

// Finds the radio button of an analysis type. Linear has no case of its own and comes out of the
// default, as would a value not listed here.
QRadioButton* option_for(frmAnaType* d, int type) {
    switch (type) {
        case AnalysisNonlinear: return d->optNonLin;
        case AnalysisBuckling: return d->optBuckl;
        case AnalysisInfluence: return d->optInflu;
        case AnalysisVibration: return d->optDynamic;
        default: return d->optLin;
    }
}

}  // namespace

class AnalysisChecks : public AnalysisTest {};

// Proves the refusal by what stays untouched: the markers set in the store before the click must
// still be there after it, the save counter must be 0 and the dialog must still be loaded.
TEST_F(AnalysisChecks, EachBadModelIsRefusedBeforeAnythingIsSavedOrComputed) {
    for (const CheckCase& c : checkCases) {
        SCOPED_TRACE(c.name);
        // The previous case's damage is still in the global store, for example a spring count of
        // 1, and would be reported in place of this case's fault.
        ResetModelDefaults(Store);
        cantilever();
        // A usable influence point at x = 1, halfway along the member of length 2. It is set
        // before spoil runs because the influence cases change this record, for example moving the
        // point to x = 2.01, just past the end.
        Store.Influence = InfluenceRecord{{1, 0, 0}, 0, 2, 0, 0};
        c.spoil(Store);
        Store.ModelDirty = VbTrue;  // a save prompt would show up as a message
        Store.SolverError = 7;      // the run sets it to 0 just before the library
        // Stands for the results of an earlier run, which a refused run must leave marked as done.
        Store.AnalysisDone = 1;
        int saves = 0;
        // The hook counts into a variable of this pass, so it is installed anew for each case.
        RunSaveCommands().mnuFileSave_Click = [&] { ++saves; };

        // Opened after the model is complete, because the dialog already reads the store while
        // loading.
        frmAnaType* d = open_dialog();
        option_for(d, c.analysisType)->setChecked(true);
        MessageScript script;
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);

        // Exactly one message may appear. Since the model is marked as modified, a run that got
        // past the checks would add the save question and fail here.
        script.expect(one(input_error(c.message)));
        // Still 7, so the run stopped before the step that clears it for the library.
        EXPECT_EQ(Store.SolverError, 7);
        EXPECT_EQ(Store.AnalysisDone, 1);
        EXPECT_EQ(saves, 0);
        EXPECT_TRUE(forms::isLoaded<frmAnaType>());
        // A refused run leaves the dialog open, so it is unloaded by hand along with the detail
        // dialogs an option may have loaded. The next case then starts with a fresh dialog.
        // Unloading a form that is not loaded has to be harmless here, as no case loads all of
        // them.
        forms::unload<frmAnaType>();
        forms::unload<frmAnalysis2_Influence>();
        forms::unload<frmAnalysis3_Nonlinear>();
        forms::unload<frmAnalysis4_Dynamic>();
    }
}

// Counterparts of the refused cases, each just inside a limit. For a uniform temperature row the
// product of the first two values may be -1 (0.5 times -2) but not -2 (1 times -2), which the
// table above has refused. The nonuniform row carries that same 1 times -2 and passes, so the
// limit does not apply to kind 2.
TEST_F(AnalysisChecks, BoundaryModelsPass) {
    // For distributed loads the third value is the distance from the start and the fourth the
    // distance from the end. With 0 and 0 the load covers the whole member of length 2. The
    // refused 1.5 and 1 would start at 1.5 and end at 2 - 1 = 1.
    const std::pair<const char*, std::function<void(ModelStore&)>> passing[] = {
        {"no supports (the count may be 0)", [](ModelStore& s) { s.SupportCount = 0; }},
        {"divisions 20", [](ModelStore& s) { s.Divisions = 20; }},
        {"divisions 1", [](ModelStore& s) { s.Divisions = 1; }},
        {"nonuniform row whose uniform product is below -1",
         [](ModelStore& s) { s.TemperatureCount = 1; s.Temperatures[1] = {1, -2, 0.5, 10, 20, 1, 2}; }},
        {"uniform change at exactly -1", [](ModelStore& s) { s.TemperatureCount = 1; s.Temperatures[1] = {0.5, -2, 0, 0, 0, 1, 1}; }},
        {"point load at the member's far end",
         [](ModelStore& s) { s.ElementLoadCount = 1; s.ElementLoads[1] = {{-1, 2, 0, 0}, 1, 1, 1, 0}; }},
        {"point load at the member's near end",
         [](ModelStore& s) { s.ElementLoadCount = 1; s.ElementLoads[1] = {{-1, 0, 0, 0}, 1, 1, 1, 0}; }},
        {"distributed load over the whole member",
         [](ModelStore& s) { s.ElementLoadCount = 1; s.ElementLoads[1] = {{-1, -1, 0, 0}, 1, 1, 2, 0}; }},
        {"spring of stiffness 0 beside a positive one",
         [](ModelStore& s) { s.SpringCount = 1; s.Springs[1] = {{0, 100, 0, 0, 0, 0}, 2}; }},
        {"releases 0 and 1", [](ModelStore& s) { s.DiscontinuityCount = 1; s.Discontinuities[1] = {2, {0, 1, 1, 0, 0, 0}}; }},
        {"vibration with one massless member beside a heavy one", [](ModelStore& s) {
             // No dialog chooses the type in this test, so the case sets it itself; under another
             // type the mass rule would not be put to the test.
             s.AnalysisType = AnalysisVibration;
             s.MaterialCount = 2;
             // The last value, the weight, is 0. That is allowed as long as another member has a
             // positive one.
             s.Materials[2] = {1000, 4, 1, 0};
             StoreBuilder(s).line(2, 0, 4, 0, 1, kFrame);
             // Makes member 2 begin at node 2, so that it continues the cantilever whatever start
             // node the builder gave it.
             s.Elements[2].Node[0] = 2;
             // Member 1 keeps material 1 and its weight, which meets the rule that at least one
             // member must have mass.
             s.Elements[2].Material = 2;
         }},
    };
    for (const auto& [name, change] : passing) {
        SCOPED_TRACE(name);
        // Without the reset a change such as the vibration type or an added load would carry over
        // into the next model.
        ResetModelDefaults(Store);
        cantilever();
        change(Store);
        EXPECT_EQ(FirstInputFault(Store), std::nullopt);
    }
}

// Mixes the two kinds so that an implementation which sorted the rows, or gave them all one kind,
// would be noticed.
TEST_F(AnalysisChecks, TemperatureRowsKeepTheirKindsAndCountsFollowThem) {
    cantilever();
    Store.TemperatureCount = 3;
    Store.Temperatures[1] = {0.01, 10, 0, 0, 0, 1, 1};
    Store.Temperatures[2] = {0.01, 0, 0.2, 5, 15, 1, 2};
    Store.Temperatures[3] = {0.02, 5, 0, 0, 0, 1, 1};
    // The counts start at 0 and the structure kind at 2 (truss), all wrong for this model, so the
    // values expected below can only have been written by the check.
    Store.UniformTempCount = 0;
    Store.NonuniformTempCount = 0;
    Store.StructureKind = 2;
    EXPECT_EQ(FirstInputFault(Store), std::nullopt);
    EXPECT_EQ(Store.Temperatures[1].Kind, 1);
    EXPECT_EQ(Store.Temperatures[2].Kind, 2);
    EXPECT_EQ(Store.Temperatures[3].Kind, 1);
    // Rows 1 and 3 are of kind 1 and row 2 is of kind 2, which makes 2 uniform rows and 1
    // nonuniform row.
    EXPECT_EQ(Store.UniformTempCount, 2);
    EXPECT_EQ(Store.NonuniformTempCount, 1);
    EXPECT_EQ(Store.StructureKind, kFrame);  // taken from member 1
}

// A frame's influence point is refused when it lies as little as 0.01 beside the member, but for a
// beam the check moves the point to the beam's height instead of refusing it.
TEST_F(AnalysisChecks, BeamInfluencePointTakesTheBeamsLevel) {
    StoreBuilder m = model();
    // Two members from x = 0 to x = 4 at the height 5, which gives nodes 1 to 3; the second
    // support below therefore stands at the far end.
    m.line(0, 5, 4, 5, 2, kBeam);
    m.support(1, 1, 1, 0);
    m.support(3, 0, 1, 0);
    Store.AnalysisType = AnalysisInfluence;
    // The point lies 5 below the beam. Its x of 1 is within the beam's length, so the height is
    // all that needs changing.
    Store.Influence = InfluenceRecord{{1, 0, 0}, 0, 3, 0, 0};  // Y as after a new model
    EXPECT_EQ(FirstInputFault(Store), std::nullopt);
    EXPECT_EQ(Store.Influence.Coord[1], 5);
}
