// Runs through the dialog with the real solver library of the program
// folder; expected numbers are those of structural mechanics.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QTest>
#include <cmath>
#include <dlfcn.h>
#include <functional>
#include <limits>

#include "app/frmMain.h"
#include "app/lifecycle.h"
#include "board/frmInp.h"
#include "app/frmSetGrp.h"
#include "app/frmSetupStructure.h"
#include "dialogs/frmElemInfo.h"
#include "dialogs/frmDisc.h"
#include "dialogs/frmInfoNode.h"
#include "dialogs/frmLoad.h"
#include "dialogs/frmMA.h"
#include "dialogs/frmNonMech.h"
#include "dialogs/frmSettle.h"
#include "dialogs/frmSupp.h"
#include "dialogs/member_load_dialogs.h"
#include "dialogs/member_load_entry.h"
#include "dialogs/modal_script.h"
#include "user_settings_folder.h"
#include "viewers/frmDBuckl.h"
#include "model/model_file.h"
#include "support/dialog_script.h"
#include "test_analysis_models.h"

namespace {

// Clicks through the analysis dialog with the real solver and checks what a run leaves in Store,
// in the result file, in the messages and in the open windows. A model goes into Store, run or a
// click on OK analyses it, and the outcome is compared with a formula or an exact message. The
// fixtures build on one another: AnalysisRun holds run and open_fixture, AnalysisRunWithMainWindow
// adds frmMain, and AfterARun adds an opened and analysed portal frame. Store is shared, so a loop
// over cases has to reset it, reopen a file or start a new model between them.
constexpr double Pi = 3.14159265358979323846;

// Splits at any run of blanks, so a right-aligned number field compares equal to the plain number
// whatever its padding.
std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string t; in >> t;) out.push_back(t);
    return out;
}

// The numbers of the row of `item` in the first table after `heading`. A row
// is (I8, 4X, 3E14.7): the fields may touch, so they are cut by column; a
// "?" for a direction the node does not have reads as NaN.
std::vector<double> table_row(const std::string& text, const std::string& heading, int item) {
    size_t at = text.find(heading);
    if (at == std::string::npos) return {};
    std::istringstream in(text.substr(at));
    for (std::string line; std::getline(in, line);) {
        // The first eight columns must hold the item number and nothing else. For item 2 the field
        // "       2" gives the single token "2", while a heading or a blank line gives other
        // tokens or none and is passed over.
        if (line.size() < 8 || tokens(line.substr(0, 8)) != std::vector<std::string>{std::to_string(item)}) continue;
        std::vector<double> values;
        // Fields start at columns 12, 26 and 40. A row of 54 characters, or 55 with the carriage
        // return that getline leaves on, gives three values; the + 1 also admits a last field that
        // is one character short.
        for (size_t start = 12; start + 14 <= line.size() + 1 && start < line.size(); start += 14) {
            const std::string field = line.substr(start, 14);
            // std::stod would throw on a "?". NaN fails any EXPECT_NEAR, so a direction the node
            // lacks cannot pass for a zero result.
            values.push_back(field.find('?') != std::string::npos ? std::numeric_limits<double>::quiet_NaN()
                                                                  : std::stod(field));
        }
        return values;
    }
    // A missing row gives an empty vector, as a missing heading does above. The callers turn that
    // into a failure by asserting the size or by using at(0), which throws.
    return {};
}

// The value on the line after the first `heading`.
double value_after(const std::string& text, const std::string& heading) {
    size_t at = text.find(heading);
    // NaN makes the caller's EXPECT_NEAR fail when the heading is not in the file.
    if (at == std::string::npos) return std::numeric_limits<double>::quiet_NaN();
    std::istringstream in(text.substr(at));
    std::string line;
    // The first getline takes the rest of the heading line and the second the line with the value.
    // std::stod then skips leading blanks and stops after the first number, so a trailing carriage
    // return does no harm.
    std::getline(in, line);
    std::getline(in, line);
    return std::stod(line);
}

}  // namespace

class AnalysisRun : public AnalysisTest {
protected:
    // Runs the chosen analysis from the dialog with the result file in the
    // scratch folder and returns the messages shown.
    std::vector<ShownMessage> run(QRadioButton* frmAnaType::*option, const std::string& outName = "result.out") {
        // The option is a pointer to member, so one helper serves all the radio buttons.
        // setChecked does not emit clicked, so a handler tied to the click stays out of it; a test
        // that needs that handler calls click itself.
        frmAnaType* d = open_dialog();
        (d->*option)->setChecked(true);
        // Replaces the name the dialog proposes. A plain name lands in the scratch folder because
        // SetUp made that the current folder; a full path is taken as it stands.
        d->txtOutName->setText(QString::fromStdString(outName));
        MessageScript script;
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        // The dialog is not unloaded here. A run that succeeds closes it and a refused one leaves
        // it open, which the tests check with isLoaded before they unload it or go on.
        return script.take();
    }
    std::string result_file() const { return read_file(folder() + "/result.out"); }

    // Opens a model file of the fixtures as File Open leaves it: read, named
    // and unmodified.
    void open_fixture(const std::string& name) {
        // The reset comes before the read, so that the file is read onto default values and not
        // onto what the last case changed, such as its pass limit.
        ResetModelDefaults(Store);
        Store.ModelPath = std::string(VARKEL_FIXTURES) + "/" + name;
        Store.FileTitle = Store.DisplayTitle = name;
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(ReadModelFile(Store.ModelPath, Store), ModelReadStatus::Complete);
        // Cleared so that the run starts without a question about saving, and so that a test can
        // see the run itself set the mark.
        Store.ModelDirty = VbFalse;
    }
};

TEST_F(AnalysisRun, LinearCantileverDeflectsByPL3Over3EIAndTheFileSaysSo) {
    open_fixture("analysis-cantilever-frame.vkl");  // L = 2, P = 3, EI = 4
    // Starts at 0 so that the 1 checked below is the work of this run.
    Store.AnalysisDone = 0;
    EXPECT_EQ(run(&frmAnaType::optLin), one(written_message()));
    EXPECT_EQ(Store.AnalysisDone, 1);
    EXPECT_EQ(Store.ModelDirty, VbTrue);
    EXPECT_FALSE(forms::isLoaded<frmAnaType>());

    // v = -P L^3 / (3 EI) = -2, theta = -P L^2 / (2 EI) = -1.5
    EXPECT_NEAR(Store.Nodes[2].Displacement[1], -2.0, 1E-9);
    EXPECT_NEAR(Store.Nodes[2].Displacement[2], -1.5, 1E-9);
    // The support holds the load: Ry = P = 3, M = P L = 6 counter-clockwise.
    EXPECT_NEAR(Store.Supports[1].Reaction[1], 3.0, 1E-9);
    EXPECT_NEAR(Store.Supports[1].Reaction[2], 6.0, 1E-9);

    const std::string out = result_file();
    // The file prints seven significant digits, so a value such as -2 comes in steps of 1E-6. That
    // is why the tolerance here is wider than the 1E-9 used on Store.
    std::vector<double> tip = table_row(out, " 1. DISPLACEMENT", 2);
    // The size is asserted before the elements are read; on failure the whole file is printed to
    // show what the table looked like.
    ASSERT_EQ(tip.size(), 3u) << out;
    EXPECT_NEAR(tip[1], -2.0, 1E-6);
    EXPECT_NEAR(tip[2], -1.5, 1E-6);
    std::vector<double> reaction = table_row(out, " 2. REACTION FORCE", 1);
    ASSERT_EQ(reaction.size(), 3u);
    EXPECT_NEAR(reaction[1], 3.0, 1E-6);
    EXPECT_NEAR(reaction[2], 6.0, 1E-6);
}

TEST_F(AnalysisRun, NonlinearColumnFollowsTheBeamColumnFormula) {
    // These must agree with the values in the fixture file, since the formula below is worked out
    // from them and not from Store.
    const double L = 4, EI = 100, P = 5, H = 1;
    open_fixture("analysis-column-nonlinear.vkl");  // 8 members, tip loads H and -P
    EXPECT_EQ(run(&frmAnaType::optNonLin), one(written_message()));
    EXPECT_EQ(Store.AnalysisDone, 1);
    EXPECT_FALSE(forms::isLoaded<frmAnalysis3_Nonlinear>());

    // Cantilever under axial compression P and tip force H:
    // delta = H / (P k) (tan kL - kL), k = sqrt(P / EI); first order H L^3 / (3 EI).
    const double k = std::sqrt(P / EI);
    // With kL = 0.894 this is about 0.314, while the first-order value below is 64 / 300 = 0.213.
    const double expected = H / (P * k) * (std::tan(k * L) - k * L);
    const double firstOrder = H * L * L * L / (3 * EI);
    const double tip = Store.Nodes[9].Displacement[0];
    EXPECT_NEAR(tip, expected, 1E-3 * expected);
    // Shows that the second-order effect is really there: 1.2 times 0.213 is 0.256, which a linear
    // solution would stay below and the right one at 0.314 clears easily.
    EXPECT_GT(tip, firstOrder * 1.2);
    // Node 9 is the free end of the eight members. The file has to show the same value as Store,
    // to the precision of its printed digits.
    EXPECT_NEAR(table_row(result_file(), " 1. DISPLACEMENT", 9).at(0), tip, 1E-6 * expected);
}

TEST_F(AnalysisRun, UnsettledOrUnstableSecondOrderRunKeepsItsResultsAndSaysSo) {
    const double L = 4, EI = 100;
    // With these numbers 9.87 * 100 / 64 = 15.42. The load of 5 in the first case is about a third
    // of that, so the pass limit alone causes its warning; the second case applies about 463.
    const double Pcr = Pi * Pi * EI / (4 * L * L);  // fixed-free column
    const std::string last = "마지막 반복의 결과를 보여 줍니다.";
    struct Case {
        const char* what;
        double P;
        int iterations;
        // The message is what the user sees; fileLine is the matching warning that has to close
        // the result file.
        std::string message, fileLine;
    } cases[] = {
        // One pass from zero axial forces changes them by all they are: error 1.
        {"pass limit", 5, 1, "비선형 해석이 1번 반복 안에 수렴하지 않았습니다 (마지막 오차 1).\r" + last,
         " WARNING!!! NOT CONVERGED IN 1 ITERATIONS (LAST ERROR 1). THESE ARE THE RESULTS OF THE LAST ITERATION."},
        {"thirty times the critical load", 30 * Pcr, 20,
         "하중이 좌굴 하중을 넘었습니다: 마지막 접선 강성이 양의 정부호가 아니므로 구한 평형 상태는 불안정합니다.\r" + last,
         " WARNING!!! THE FINAL TANGENT STIFFNESS IS NOT POSITIVE DEFINITE (UNSTABLE EQUILIBRIUM, LOAD PAST "
         "BUCKLING). THESE ARE THE RESULTS OF THE LAST ITERATION."},
    };
    for (const Case& c : cases) {
        open_fixture("analysis-column-nonlinear.vkl");  // tip loads H = 1 and -5
        // Component 1 is the load along the column, so the side load of 1 in component 0 stays and
        // keeps the column bending.
        Store.JointLoads[1].Load[1] = -c.P;
        Store.NonlinearMaxIterations = c.iterations;
        // Cleared for each case, since the case before has left it at 1.
        Store.AnalysisDone = 0;
        EXPECT_EQ(run(&frmAnaType::optNonLin), one({c.message, 48, "출력 진행판 [Varkel]"})) << c.what;
        EXPECT_EQ(Store.AnalysisDone, 1) << c.what;
        // A sideways displacement other than zero shows that the results of the last pass were
        // kept in spite of the warning.
        EXPECT_NE(Store.Nodes[9].Displacement[0], 0.0) << c.what;
        const std::string out = result_file();
        EXPECT_NE(out.find(" 1. DISPLACEMENT"), std::string::npos) << c.what;
        const std::string tail = "\r\n" + c.fileLine + "\r\n";
        // Without this check a file shorter than the warning would make the unsigned subtraction
        // below wrap round and substr throw.
        ASSERT_GE(out.size(), tail.size()) << c.what;
        // Compares the very end of the file, so the warning must stand last and no table may
        // follow it.
        EXPECT_EQ(out.substr(out.size() - tail.size()), tail) << c.what;
    }
}

TEST_F(AnalysisRun, BucklingColumnGivesTheEulerLoadFactor) {
    const double L = 4, EI = 100;
    open_fixture("analysis-column-buckling.vkl");  // 8 members, tip load -1
    EXPECT_EQ(run(&frmAnaType::optBuckl), one(written_message()));

    // Fixed-free column: P_cr = pi^2 EI / (4 L^2); with P = 1 it is the factor.
    const double expected = Pi * Pi * EI / (4 * L * L);
    // ModeOrder gives the index of the first mode in EigenValues. It is asserted to be above 0
    // before it is used as an index.
    ASSERT_GT(Store.ModeOrder[1], 0);
    // The factor is about 15.42. Eight members can only approximate the curved mode, so the
    // tolerance is relative, here about 0.0015.
    EXPECT_NEAR(Store.EigenValues[Store.ModeOrder[1]], expected, 1E-4 * expected);
    EXPECT_NEAR(value_after(result_file(), " EIGEN VALUE"), expected, 1E-4 * expected);
}

TEST_F(AnalysisRun, BucklingWithoutACompressedMemberSaysThereIsNoMode) {
    // Pulled along its axis, or bent without axial force: no load factor.
    for (const double pull : {3.0, 0.0}) {
        SCOPED_TRACE(pull);
        // The model is built anew for each pull, so that nothing of the refused run before it is
        // left in the next one.
        ResetModelDefaults(Store);
        cantilever();
        // Component 0 acts along the member's axis. The downward load of 3 from cantilever stays
        // in both cases, so with a pull of 0 the member is bent and nothing else.
        Store.JointLoads[1].Load[0] = pull;
        // Set to 1 as if an earlier run had succeeded: the refused run has to take it back to 0.
        Store.AnalysisDone = 1;
        EXPECT_EQ(run(&frmAnaType::optBuckl),
                  one(input_error("압축을 받는 부재가 없어 좌굴 모드가 없습니다. 하중을 확인 하세요!")));
        EXPECT_EQ(Store.AnalysisDone, 0);
        EXPECT_TRUE(forms::isLoaded<frmAnaType>());
        EXPECT_FALSE(QFile::exists(QString::fromStdString(folder() + "/result.out")));
        // The refused run left the dialog open, so it is unloaded to let the next case begin with
        // a new one.
        forms::unload<frmAnaType>();
    }
}

TEST_F(AnalysisRun, VibratingBeamGivesTheFirstCircularFrequency) {
    const double L = 4, EI = 100, mass = 2;
    open_fixture("analysis-beam-vibration.vkl");  // 8 beam members, pinned ends
    EXPECT_EQ(run(&frmAnaType::optDynamic), one(written_message()));

    // Simply supported beam: omega_1 = (pi / L)^2 sqrt(EI / m); the file holds omega.
    const double omega = (Pi / L) * (Pi / L) * std::sqrt(EI / mass);
    ASSERT_GT(Store.ModeOrder[1], 0);
    // EigenValues holds the square, about 19.0, so the root is taken here; the number in the file
    // is compared as it stands.
    EXPECT_NEAR(std::sqrt(Store.EigenValues[Store.ModeOrder[1]]), omega, 1E-4 * omega);
    EXPECT_NEAR(value_after(result_file(), " NATURAL FREQUENCY"), omega, 1E-4 * omega);
}

TEST_F(AnalysisRun, InfluenceLineRunsAndAsksToLookAtTheOutputWindows) {
    open_fixture("analysis-beam-influence.vkl");  // moment at X = 1 of a two-span beam
    // An influence run writes no result file. A file under the very name given to the run is put
    // there first, to show that it is neither overwritten nor removed.
    QFile earlier(QString::fromStdString(folder() + "/result.out"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(" 1. DISPLACEMENT\r\n");
    earlier.close();
    EXPECT_EQ(run(&frmAnaType::optInflu),
              one({"해석이 완료되었습니다. 출력판을  보세요", 48, "출력 진행판 [Varkel]"}));
    EXPECT_EQ(Store.AnalysisDone, 1);
    // The run fills in the member that contains the point.
    EXPECT_EQ(Store.Influence.Element, 1);
    EXPECT_EQ(result_file(), " 1. DISPLACEMENT\r\n");  // a result file of an earlier run stays
    // The counts after the run are still those of the two-span beam, so the analysis leaves the
    // model's own nodes and members in place.
    EXPECT_EQ(Store.NodeCount, 3);
    EXPECT_EQ(Store.ElementCount, 2);
    EXPECT_FALSE(forms::isLoaded<frmAnalysis2_Influence>());
}

TEST_F(AnalysisRun, NonuniformTemperatureBendsTheCantileverAndKeepsItsKind) {
    cantilever();
    // The tip load is taken out because its deflection of -2 would hide the 0.08 looked for here.
    Store.JointLoadCount = 0;
    // alpha 0.001, depth 0.5, lower face 20 warmer: curvature k = alpha dT / h = 0.04;
    // the warmer lower face lengthens, so the free end rises by k L^2 / 2 = 0.08.
    Store.TemperatureCount = 1;
    Store.Temperatures[1] = TemperatureRecord{0.001, 0, 0.5, 0, 20, 1, 2};
    EXPECT_EQ(run(&frmAnaType::optLin), one(written_message()));
    EXPECT_NEAR(Store.Nodes[2].Displacement[1], 0.08, 1E-9);
    // The kind of the record must survive the run. One record of kind 2 counts as nonuniform,
    // hence 0 uniform and 1 nonuniform.
    EXPECT_EQ(Store.Temperatures[1].Kind, 2);
    EXPECT_EQ(Store.UniformTempCount, 0);
    EXPECT_EQ(Store.NonuniformTempCount, 1);
}

TEST_F(AnalysisRun, MechanismReportsTheSolverErrorAndKeepsTheDialog) {
    // The member and load of cantilever, but without the support, so the whole structure is free
    // to move.
    StoreBuilder m = model();
    m.material(1, 1000, 4);
    m.line(0, 0, 2, 0, 1, kFrame);
    m.joint_load(2, 0, -3, 0);
    // A result of an earlier run is pretended, so that the 0 below proves that the failure
    // withdraws it.
    Store.AnalysisDone = 1;
    EXPECT_EQ(run(&frmAnaType::optLin),
              one({"해석중 에러가 생겼습니다.  구조물 종류를  확인하세요!", 48, "입력 에러 [Varkel]"}));
    EXPECT_EQ(Store.SolverError, 1);
    EXPECT_EQ(Store.AnalysisDone, 0);
    EXPECT_TRUE(forms::isLoaded<frmAnaType>());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(folder() + "/result.out")));
}

// A beam end released in Y and rotation, or a frame end released in all
// three, is joined to nothing: the message names the node of those releases.
TEST_F(AnalysisRun, ReleasesThatLeaveAMemberEndUnconnectedNameTheirNode) {
    struct Case {
        const char* what;
        int type;
        // The release flags for X, Y and rotation. The X flag is 0 for the beam and 1 for the
        // frame.
        int x, y, r;
    } cases[] = {
        {"beam, Y and rotation", kBeam, 0, 1, 1},
        {"frame, all three", kFrame, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own model and dialog state, since a refused run leaves both as they
        // were.
        fresh_store();
        StoreBuilder m = model();
        m.material(1, 1000, 4);
        m.line(0, 0, 4, 0, 2, c.type);  // nodes 1, 2, 3 at x = 0, 2, 4
        m.support(1, 1, 1, 1);
        m.support(3, 0, 1, 0);
        m.discontinuity(2, c.x, c.y, c.r);
        // The load stands on the very node whose releases cut the member off.
        m.joint_load(2, 0, -3, 0);
        EXPECT_EQ(run(&frmAnaType::optLin),
                  one({"절점 2의 불연속 조건이 부재의 끝을 어느 방향으로도 연결하지 않습니다. 불연속 조건을 확인하세요!", 48,
                       "입력 에러 [Varkel]"}));
        // A code of its own, apart from the 1 of a plain mechanism; the message differs with it
        // and can name the node.
        EXPECT_EQ(Store.SolverError, -2);
        EXPECT_EQ(Store.AnalysisDone, 0);
        EXPECT_TRUE(forms::isLoaded<frmAnaType>());
    }
}

TEST_F(AnalysisRun, MissingLibraryOrRoutineIsNamedAndNothingRuns) {
    Dl_info libc{};
    // dladdr finds the file that printf was loaded from and returns 0 when it finds none. That
    // gives a library that certainly exists and can be opened but has no ANALYSIS routine.
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&std::printf), &libc), 0);
    struct Case {
        std::string path;
        std::string message;
    };
    // The first path fails when the library is opened, the second when the routine is looked up.
    // Each message ends with the path that was tried.
    const Case cases[] = {
        {folder() + "/absent/libvarkel.so", "해석 라이브러리를 열 수 없습니다.\r" + folder() + "/absent/libvarkel.so"},
        {libc.dli_fname, std::string("해석 라이브러리에 ANALYSIS 루틴이 없습니다.\r") + libc.dli_fname},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ResetModelDefaults(Store);
        cantilever();
        // The path is held by a single shared object; TearDown puts the program's own library back
        // for the tests that follow.
        SolverLibrary::instance().setPath(c.path);
        Store.AnalysisDone = 1;
        EXPECT_EQ(run(&frmAnaType::optLin), one({c.message, 16, "Varkel"}));
        EXPECT_EQ(Store.AnalysisDone, 0);
        // A solver that had run would have left -2 here, as it does for this cantilever elsewhere.
        EXPECT_EQ(Store.Nodes[2].Displacement[1], 0);
        EXPECT_TRUE(forms::isLoaded<frmAnaType>());
        forms::unload<frmAnaType>();
    }
}

TEST_F(AnalysisRun, ResultNameIsCountedInBytesAndNeverCut) {
    // 255 bytes with the folder, most of them in 3-byte characters.
    std::string longest = folder() + "/";
    while (longest.size() + 3 + 4 <= 255) longest += "가";
    while (longest.size() + 4 < 255) longest += "a";
    // The loops left room for these four bytes: three-byte characters first, then up to two single
    // letters to bring the name to 251.
    longest += ".out";
    ASSERT_EQ(longest.size(), 255u);
    cantilever();
    EXPECT_EQ(run(&frmAnaType::optLin, longest), one(written_message()));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(longest)));

    // One more character after the folder's slash adds three bytes. Counted in characters the name
    // would still be well under 255, so a check by characters would let it through.
    const std::string tooLong = folder() + "/가" + longest.substr(folder().size() + 1);  // 258 bytes
    ResetModelDefaults(Store);
    cantilever();
    Store.ModelDirty = VbFalse;
    // A value the runs in these tests do not produce. Finding it unchanged shows that the name was
    // refused before the solver could report a code.
    Store.SolverError = 7;
    EXPECT_EQ(run(&frmAnaType::optLin, tooLong),
              one(input_error("출력 화일 이름이 너무 깁니다. 255 바이트 이하로 입력하세요.")));
    EXPECT_EQ(Store.SolverError, 7);
    EXPECT_TRUE(forms::isLoaded<frmAnaType>());
}

TEST_F(AnalysisRun, ResultFileThatCannotBeWrittenIsReportedNotAnnounced) {
    cantilever();
    // The folder in this path does not exist, so the file cannot be opened, although the analysis
    // itself succeeds.
    const std::string name = folder() + "/no such folder/result.out";
    EXPECT_EQ(run(&frmAnaType::optLin, name),
              one({"해석이 완료되었으나 출력파일을 쓸 수 없습니다. \r" + name, 48, "출력 진행판 [Varkel]"}));
    // The results are valid without the file, so they stay in Store; the dialog stays open as
    // well, unlike after a file that was written.
    EXPECT_EQ(Store.AnalysisDone, 1);
    EXPECT_NEAR(Store.Nodes[2].Displacement[1], -2.0, 1E-9);
    EXPECT_TRUE(forms::isLoaded<frmAnaType>());
}

TEST_F(AnalysisRun, InfluencePointTheSolverDoesNotFindIsNotReportedAsDone) {
    // Inside the dialog's tolerance, but 1E-5 L from the end node: the solver
    // finds it neither inside the member nor at the node.
    StoreBuilder m = model();
    // Two members of length 2 each, so the point at 2E-5 lies 1E-5 of a member length from node 1.
    m.line(0, 0, 4, 0, 2, kBeam);
    m.support(1, 0, 1, 0);
    m.support(3, 0, 1, 0);
    Store.Influence = InfluenceRecord{{2E-5, 0, 0}, 0, 3, 0, 0};
    Store.AnalysisDone = 1;
    // Refused by the solver or by the run after it, but never announced.
    const std::vector<ShownMessage> shown = run(&frmAnaType::optInflu);
    // Asserted because shown[0] is read next. Exactly one message is allowed, so a refusal
    // followed by an announcement of success would fail as well.
    ASSERT_EQ(shown.size(), 1u);
    const ShownMessage solverError{"해석중 에러가 생겼습니다.  구조물 종류를  확인하세요!", 48, "입력 에러 [Varkel]"};
    EXPECT_TRUE(shown[0] == solverError || shown[0] == input_error("영향선 입력 부분 확인하세요!")) << shown[0];
    EXPECT_EQ(Store.AnalysisDone, 0);
    EXPECT_TRUE(forms::isLoaded<frmAnaType>());
}

// With the program's main window: its Save and its Output windows.
class AnalysisRunWithMainWindow : public AnalysisRun {
protected:
    void SetUp() override {
        // The base goes first: it makes the scratch folder the current one before the form is
        // loaded.
        AnalysisRun::SetUp();
        main = forms::load<frmMain>();
        fresh_store();  // the main window's load sized and reset the store anew
        Store.ModelPath = folder() + "/frame.vkl";
        Store.FileTitle = Store.DisplayTitle = "frame.vkl";
    }
    void TearDown() override {
        // The analysis dialogs go first, then the result windows and the main form last, so that
        // no window outlives the form it was opened from.
        AnalysisRun::TearDown();
        for (const char* name : {"frmAxial", "frmShear", "frmMoment", "frmDeflection", "frmInfluence"})
            UnloadNamedForm(name);
        Store.ModelDirty = VbFalse;  // no question when the main window goes
        forms::unload<frmMain>();
        // No event loop runs between tests, so the pending deletions of the forms are carried out
        // here.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Emptied once the form is gone, so that no entry filled in while it existed can be called
        // by a later test.
        Port = ProgramPort{};
    }
    frmMain* main = nullptr;
};

TEST_F(AnalysisRunWithMainWindow, UnnamedModelAnsweredNoIsSavedAsNonameAndRuns) {
    cantilever();
    Store.ModelPath = folder() + "/noname.vkl";
    Store.FileTitle = Store.DisplayTitle = "noname.vkl";
    Store.ModelDirty = VbTrue;
    DialogScript dialogs;
    // Not done through run, which would type a result name of its own; the name proposed from
    // noname.vkl is what is tested here.
    frmAnaType* d = open_dialog();
    MessageScript script;
    // The answer has to be queued before the click, because the question comes up while the click
    // is being handled.
    script.answer(vbNo);
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    script.expect(std::vector<ShownMessage>{
                                  {"해석 하시기 전에 입력 화일 이름을 다른 이름으로 저장하시겠습니까?", 3, "Varkel "},
                                  written_message()});
    // No file dialog may have been opened: No means that the model is saved under the name it
    // already has.
    dialogs.expect({});
    EXPECT_TRUE(QFile::exists(QString::fromStdString(folder() + "/noname.vkl")));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(folder() + "/noname.out")));
    EXPECT_EQ(Store.AnalysisDone, 1);
    EXPECT_EQ(main->StatusPanel(1), "해석 완료");
    // The remaining panels must be blank after the run, with the finished state shown in panel 1
    // alone.
    for (int p = 2; p <= 4; ++p) EXPECT_EQ(main->StatusPanel(p), "") << p;
}

TEST_F(AnalysisRunWithMainWindow, OpenResultWindowsAreClosedBeforeTheSolverRuns) {
    cantilever();
    EXPECT_EQ(run(&frmAnaType::optLin), one(written_message()));
    main->mnuOutAxial_Click();
    main->mnuOutMoment_Click();
    ASSERT_NE(FindNamedForm("frmAxial"), nullptr);
    ASSERT_NE(FindNamedForm("frmMoment"), nullptr);
    // The windows are asserted to be open here, so that the zeros after the second run mean that
    // it closed them.
    ASSERT_EQ(Store.OpenWindows(3), 1);
    ASSERT_EQ(Store.OpenWindows(5), 1);

    // The first run marked the model modified; the mark is cleared so that the second one shows
    // just its closing message.
    Store.ModelDirty = VbFalse;
    EXPECT_EQ(run(&frmAnaType::optLin), one(written_message()));
    EXPECT_EQ(FindNamedForm("frmAxial"), nullptr);
    EXPECT_EQ(FindNamedForm("frmMoment"), nullptr);
    EXPECT_EQ(Store.OpenWindows(3), 0);
    EXPECT_EQ(Store.OpenWindows(5), 0);
    // Closing a window must also bring the menu item back to its design caption, not merely clear
    // its slot.
    EXPECT_EQ(main->mnuOutAxial->text(), "축력도 (&X)");
    EXPECT_EQ(main->mnuOutMoment->text(), "모멘트도 (&M)");
}

// The results of an earlier run are stale once the solver has failed: the
// Output items must refuse instead of drawing them.
// A run closes the structure dialog with its own: what the dialog showed may
// no longer be what was analysed. A refused run leaves it open.
TEST_F(AnalysisRunWithMainWindow, ASuccessfulRunClosesTheStructureDialog) {
    cantilever();
    Store.ModelDirty = VbFalse;
    forms::load<frmSetupStructure>()->show();
    // Just below the allowed range of 1 to 20, so the run is refused before anything is solved.
    Store.Divisions = 0;
    EXPECT_EQ(run(&frmAnaType::optLin), one({"부재는 1이상 20이하의 수로 등분가능합니다.", 48, InputErrorTitle}));
    EXPECT_TRUE(forms::isLoaded<frmSetupStructure>());
    // Back within the range, so that the same model now runs and closes both dialogs.
    Store.Divisions = 10;
    frmAnaType* d = open_dialog();
    d->optLin->setChecked(true);
    d->txtOutName->setText("result.out");
    MessageScript script;
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    script.expect(one(written_message()));
    EXPECT_FALSE(forms::isLoaded<frmSetupStructure>());
    EXPECT_FALSE(forms::isLoaded<frmAnaType>());
}

TEST_F(AnalysisRunWithMainWindow, AfterASolverFailureTheOutputItemsRefuse) {
    cantilever();
    EXPECT_EQ(run(&frmAnaType::optLin), one(written_message()));
    ASSERT_EQ(Store.AnalysisDone, 1);
    forms::unload<frmAnaType>();
    Store.SupportCount = 0;  // the cantilever loses its fixed end: a mechanism
    // The first run has set the mark. Clearing it leaves the solver error as the one message of
    // the second run.
    Store.ModelDirty = VbFalse;
    EXPECT_EQ(run(&frmAnaType::optLin),
              one({"해석중 에러가 생겼습니다.  구조물 종류를  확인하세요!", 48, "입력 에러 [Varkel]"}));
    EXPECT_EQ(Store.AnalysisDone, 0);
    // Since the items are still enabled, the refusal has to come from their handlers and not from
    // the menu.
    ASSERT_TRUE(main->mnuOutAxial->isEnabled());  // the menus stay as the run set them
    // A lambda cannot capture a member by its name, so the pointer is copied into a local
    // variable.
    frmMain* m = main;
    const std::pair<const char*, std::function<void()>> items[] = {
        {"axial", [m] { m->mnuOutAxial_Click(); }},
        {"shear", [m] { m->mnuOutShear_Click(); }},
        {"moment", [m] { m->mnuOutMoment_Click(); }},
        {"deflection", [m] { m->mnuOutDeflection_Click(); }},
        {"all", [m] { m->mnuOutAll_Click(); }},
    };
    for (const auto& [name, click] : items) {
        SCOPED_TRACE(name);
        // A new script for each item, so that each click, the one for all windows included, must
        // give exactly one message.
        MessageScript script;
        click();
        script.expect(one({"해석이 실행되지 않아 출력을 할 수 없읍니다.", 16, "Varkel"}));
        for (int slot = 3; slot <= 6; ++slot) EXPECT_EQ(Store.OpenWindows(slot), 0) << slot;
    }
}

TEST_F(AnalysisRun, InfluenceThenLinearStillWritesTheProposedResultFile) {
    open_fixture("analysis-cantilever-frame.vkl");
    frmAnaType* d = open_dialog();
    // Uses click so that the handler of the button runs and brings up the influence dialog, which
    // is then unloaded as if it had been dismissed.
    d->optInflu->click();
    forms::unload<frmAnalysis2_Influence>();
    d->optLin->click();
    // The name box is still hidden after the change back to linear. The name it proposes, the
    // fixture's with .out, must be used all the same, so the test does not go through run, which
    // would replace it.
    ASSERT_TRUE(d->txtOutName->isHidden());
    MessageScript script;
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    script.expect(one(written_message()));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(folder() + "/analysis-cantilever-frame.out")));
}

namespace {

// The four windows the Output items of a frame open, by slot.
struct OutputItem {
    const char* name;
    // The index into Store.OpenWindows, which holds 1 while the window is open and 0 once it is
    // closed.
    int slot;
    void (frmMain::*click)();
    // Points to the member that itself holds the menu action, so it is used as
    // (main->*item)->text().
    QAction* frmMain::*item;
    // The text the item carries while its window is closed.
    const char* designCaption;
};
// A slot has to match the window its click handler opens, because the tests open by handler and
// check by slot.
const OutputItem outputItems[] = {
    {"axial", 3, &frmMain::mnuOutAxial_Click, &frmMain::mnuOutAxial, "축력도 (&X)"},
    {"shear", 4, &frmMain::mnuOutShear_Click, &frmMain::mnuOutShear, "전단력도 (&S)"},
    {"moment", 5, &frmMain::mnuOutMoment_Click, &frmMain::mnuOutMoment, "모멘트도 (&M)"},
    {"deflection", 6, &frmMain::mnuOutDeflection_Click, &frmMain::mnuOutDeflection, "처짐곡선 (&D)"},
};

// What an Output item shows when AnalysisDone is 0.
ShownMessage not_run_message() { return {"해석이 실행되지 않아 출력을 할 수 없읍니다.", 16, "Varkel"}; }

}  // namespace

// The main window, the board and the portal-frame example opened by File
// Open from the scratch folder, then analysed from the dialog.
class AfterARun : public AnalysisRunWithMainWindow {
protected:
    void SetUp() override {
        AnalysisRunWithMainWindow::SetUp();
        file = folder() + "/portal-frame.vkl";
        // QFile::copy does not overwrite, so a file of that name has to go first. The tests work
        // on this copy, and the shipped example is not written to.
        QFile::remove(QString::fromStdString(file));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(std::string(VARKEL_SOURCE_DIR) + "/examples/portal-frame.vkl"), QString::fromStdString(file)));
        // Kept so that a test can show, byte for byte, that the file was not written.
        original = read_file(file);
    }
    void TearDown() override {
        // This dialog is not in the lists of the base fixtures, so it is unloaded here, before the
        // main form goes.
        forms::unload<frmMA>();
        AnalysisRunWithMainWindow::TearDown();
    }

    void open_and_run() {
        // Local to the helper: the one answer serves the File Open below, and expect then checks
        // the request that was made for it.
        DialogScript dialogs;
        dialogs.choose(file);
        main->mnuFileOpen_Click();
        dialogs.expect({FileDialogRequest(common_dialogs::Kind::Open, "불러오기", "",
                                          "입력 파일(*.vkl)|*.vkl|출력 파일(*.out)|*.out|모든 파일(*.*)|*.*", "*.vkl")});
        // These checks stop the helper at the first failure. When it gets through, Store holds the
        // analysed portal with its four nodes, AnalysisDone is 1 and the model counts as modified;
        // a test that needs a saved model clears the mark itself.
        ASSERT_EQ(Store.NodeCount, 4);
        ASSERT_EQ(Store.ModelDirty, VbFalse);
        ASSERT_EQ(run(&frmAnaType::optLin), one(written_message()));
        ASSERT_EQ(Store.AnalysisDone, 1);
        ASSERT_EQ(Store.ModelDirty, VbTrue);  // the run marks the model modified
    }

    std::string file, original;
};

// A run marks the model modified; New must not write the example over
// unasked. Yes saves and goes on, No goes on, Cancel stays.
TEST_F(AfterARun, NewAsksBeforeWritingTheModelFile) {
    struct Case {
        int answer;
        // The two outcomes are independent: No gives a new model without a write, and Cancel gives
        // neither.
        bool written, newModel;
    } cases[] = {{vbYes, true, true}, {vbNo, false, true}, {vbCancel, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        open_and_run();
        // A placeholder shows whether the file is written anew.
        if (c.written) {
            // Done after the model was read into Store, so the text is lost only if New really
            // saves the model over it.
            std::ofstream(file, std::ios::binary | std::ios::trunc) << "placeholder";
        }
        MessageScript script;
        script.answer(c.answer);
        main->mnuFileNew_Click();
        script.expect(one({"저장하시겠습니까?", 3, "Varkel "}));
        if (c.written) {
            // Read into a store of its own, so that the check does not disturb the new, empty
            // model. The store has to be sized and reset before a file can be read into it.
            ModelStore back;
            SizeSmallStore(back, 20);
            ResetModelDefaults(back);
            EXPECT_EQ(ReadModelFile(file, back), ModelReadStatus::Complete);
            EXPECT_EQ(back.NodeCount, 4);
            EXPECT_EQ(back.ElementCount, 3);
        } else {
            EXPECT_EQ(read_file(file), original);  // byte for byte
        }
        EXPECT_EQ(Store.NodeCount, c.newModel ? 0 : 4);
        EXPECT_EQ(BoardCaption(), c.newModel ? "noname.vkl  -Varkel[입력창]" : "portal-frame.vkl - Varkel [입력창]");
        if (!c.newModel) {
            EXPECT_EQ(Store.ModelDirty, VbTrue);
        }
        // Cancel leaves the portal open and modified; without this the File Open of the next case
        // would meet a modified model.
        Store.ModelDirty = VbFalse;
        QFile::remove(QString::fromStdString(file));
        // The file may hold a saved version by now. The next case compares against the example as
        // shipped, so a new copy is made.
        ASSERT_TRUE(QFile::copy(QString::fromStdString(std::string(VARKEL_SOURCE_DIR) + "/examples/portal-frame.vkl"), QString::fromStdString(file)));
    }
}

// Results drawn on a changed model are wrong with no hint: the first change
// of what the analysis reads closes their windows, and the Output items
// refuse until the next run. Each change is made once, on the real board or
// dialog that makes it.
TEST_F(AfterARun, EveryChangedAnalysisInputClosesTheResultWindows) {
    frmMain* m = main;
    frmInp* board = InputBoard();
    // Takes model coordinates and rounds to the nearest pixel at the board's present scale. The
    // event goes to the viewport, which is the widget that receives the mouse in a scrolling view.
    auto click = [board](double x, double y) {
        const QPoint at(static_cast<int>(std::lround(ModelToBoardX(x))), static_cast<int>(std::lround(ModelToBoardY(y))));
        QTest::mouseClick(board->picInput->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    // Empties the box and then sends single key strokes, so that handlers and validators see the
    // text arrive as it does from a user.
    auto type = [](QLineEdit* box, const char* text) {
        box->selectAll();
        box->del();
        QTest::keyClicks(box, text);
    };
    auto structure = [](QRadioButton* frmSetupStructure::*kind) {
        frmSetupStructure* d = forms::load<frmSetupStructure>();
        d->show();
        (d->*kind)->click();
        d->cmdElementTypeOK->click();
    };
    // The clicks aim at the portal: (0, 0) and (6, 0) are the feet, (0, 4) and (6, 4) the upper
    // corners, (0, 2) the middle of a column, (3, 4) the middle of the beam, and (3, 2) is empty
    // space between them.
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"node added on the board", [&] { board->mnuInputNodeAdd_Click(); click(3, 2); }},
        {"member removed on the board", [&] { board->mnuInputElementRemove_Click(); click(3, 4); }},
        {"material of a member",
         [&] {
             // The handler has to be registered before the click, because the click does not
             // return until the modal dialog is closed. A pending count of 0 afterwards proves
             // that the dialog came up.
             ModalScript script;
             script.on<frmMA>([&type](frmMA* d) {
                 type(d->txtEA, "1000");
                 d->cmdOK->click();
             });
             board->mnuInputMaterialIndivisual_Click();
             click(3, 4);
             EXPECT_EQ(script.pending(), 0u);
             EXPECT_EQ(Store.ElemEA[2], 1000);
         }},
        {"support added to a node",
         [&] {
             ModalScript script;
             script.on<frmSupp>([](frmSupp* d) {
                 d->chkXdirection->click();
                 d->cmdOK->click();
             });
             board->mnuInputSupportAdd_Click();
             click(0, 4);
             EXPECT_EQ(script.pending(), 0u);
         }},
        {"joint load added to a node",
         [&] {
             ModalScript script;
             script.on<frmLoad>([&type](frmLoad* d) {
                 d->chkXDir->click();
                 type(d->txtXDir, "5");
                 d->cmdOK->click();
             });
             board->mnuInputLoadNodeAdd_Click();
             click(6, 4);
             EXPECT_EQ(script.pending(), 0u);
         }},
        {"discontinuity added to a node",
         [&] {
             ModalScript script;
             script.on<frmDisc>([](frmDisc* d) {
                 d->chkRDir->click();
                 d->cmdOK->click();
             });
             board->mnuInputNodeDiscAdd_Click();
             click(0, 4);
             EXPECT_EQ(script.pending(), 0u);
             EXPECT_EQ(Store.DiscontinuityCount, 1);
         }},
        {"joint load removed", [&] { board->mnuInputLoadNodeRemove_Click(); click(0, 4); }},
        {"member loads removed", [&] { board->mnuInputLoadElementRemove_Click(); click(3, 4); }},
        {"support removed", [&] { board->mnuInputSupportRemove_Click(); click(6, 0); }},
        {"spring added to a node",
         [&] {
             // The same dialog as for a support, but with the spring box, so the entry is counted
             // in SpringCount.
             ModalScript script;
             script.on<frmSupp>([&type](frmSupp* d) {
                 d->chkXS->click();
                 type(d->txtXS, "100");
                 d->cmdOK->click();
             });
             board->mnuInputSupportAdd_Click();
             click(0, 4);
             EXPECT_EQ(script.pending(), 0u);
             EXPECT_EQ(Store.SpringCount, 1);
         }},
        {"release added at a node",
         [&] {
             ModalScript script;
             script.on<frmDisc>([](frmDisc* d) {
                 d->chkRDir->click();
                 d->cmdOK->click();
             });
             board->mnuInputNodeDiscAdd_Click();
             click(6, 4);
             EXPECT_EQ(script.pending(), 0u);
             EXPECT_EQ(Store.DiscontinuityCount, 1);
         }},
        {"settlement of a support",
         [&] {
             ModalScript script;
             script.on<frmSettle>([&type](frmSettle* d) {
                 type(d->txtYdir, "-0.01");
                 d->cmdOK->click();
             });
             board->mnuInputNodalLoadSettleAdd_Click();
             click(0, 0);
             EXPECT_EQ(script.pending(), 0u);
             EXPECT_EQ(Store.SettlementCount, 1);
         }},
        {"member load added",
         [&] {
             // Three dialogs follow one another: the sort of load, its type and its values. They
             // are registered in the order in which they appear.
             ModalScript script;
             script.on<frmSELoad>([](frmSELoad* d) {
                 d->optMecha->click();
                 d->cmdOK->click();
             });
             script.on<frmTypeElLd>([](frmTypeElLd* d) {
                 d->optConY->click();
                 d->cmdOK->click();
             });
             script.on<frmElLdCon>([&type](frmElLdCon* d) {
                 type(d->txtVal, "5");
                 type(d->txtDist, "1");
                 d->cmdOK->click();
             });
             board->mnuInputLoadElementAdd_Click();
             click(0, 2);
             EXPECT_EQ(script.pending(), 0u);
             // The beam already carries one load in the example, so the new one makes two.
             EXPECT_EQ(Store.ElementLoadCount, 2);
         }},
        {"temperature of a member",
         [&] {
             // The choice other than a mechanical load leads to frmNonMech, which takes both the
             // temperature here and the fabrication error in the next case.
             ModalScript script;
             script.on<frmSELoad>([](frmSELoad* d) {
                 d->optNonMecha->click();
                 d->cmdOK->click();
             });
             script.on<frmNonMech>([&type](frmNonMech* d) {
                 d->chkTemper->click();
                 type(d->txtDT, "20");
                 d->cmdOK->click();
             });
             board->mnuInputLoadElementAdd_Click();
             click(0, 2);
             EXPECT_EQ(script.pending(), 0u);
             EXPECT_EQ(Store.TemperatureCount, 1);
         }},
        {"fabrication error of a member",
         [&] {
             ModalScript script;
             script.on<frmSELoad>([](frmSELoad* d) {
                 d->optNonMecha->click();
                 d->cmdOK->click();
             });
             script.on<frmNonMech>([&type](frmNonMech* d) {
                 d->chkFabri->click();
                 type(d->txtDL, "0.01");
                 d->cmdOK->click();
             });
             board->mnuInputLoadElementAdd_Click();
             click(0, 2);
             EXPECT_EQ(script.pending(), 0u);
             EXPECT_EQ(Store.FabricationErrorCount, 1);
         }},
        {"self weight switched on",
         [&] {
             // This command opens no dialog and needs no click on the board; the flag is set at
             // once.
             board->mnuInputLoadWeightAdd_Click();
             EXPECT_EQ(Store.SelfWeightFlag, 1);
         }},
        {"structure kind", [&] { structure(&frmSetupStructure::optKindTruss); }},
        {"nonlinear tolerance",
         [&] {
             frmAnalysis3_Nonlinear* d = forms::load<frmAnalysis3_Nonlinear>();
             d->show();
             type(d->txLimit, "1E-05");
             d->cmdOk->click();
         }},
        {"nonlinear passes",
         [&] {
             frmAnalysis3_Nonlinear* d = forms::load<frmAnalysis3_Nonlinear>();
             d->show();
             type(d->txIteration, "7");
             d->cmdOk->click();
         }},
        {"influence point",
         [&] {
             frmAnalysis2_Influence* d = forms::load<frmAnalysis2_Influence>();
             d->show();
             type(d->txtX, "3");
             type(d->txtY, "4");
             d->cmdOk->click();
         }},
    };
    for (const auto& [what, edit] : edits) {
        SCOPED_TRACE(what);
        // Each edit gets a newly opened and analysed portal, so the counts checked inside the
        // edits, such as one settlement, start from the same model.
        open_and_run();
        for (const OutputItem& o : outputItems) (m->*o.click)();
        // Asserted before the edit, so that the zeros afterwards mean that the edit closed the
        // windows.
        for (const OutputItem& o : outputItems) ASSERT_EQ(Store.OpenWindows(o.slot), 1) << o.name;

        MessageScript script;
        edit();
        // The edit itself must pass without a message; the refusals of the Output items further
        // down are then collected by the same script.
        script.expect({});
        EXPECT_EQ(Store.AnalysisDone, 0);
        for (const OutputItem& o : outputItems) {
            SCOPED_TRACE(o.name);
            EXPECT_EQ(Store.OpenWindows(o.slot), 0);
            // The form's name follows from the slot: 3 gives frmAxial, 4 frmShear, 5 frmMoment and
            // 6 frmDeflection.
            EXPECT_EQ(FindNamedForm(std::string("frm") + (o.slot == 3 ? "Axial" : o.slot == 4 ? "Shear"
                                                         : o.slot == 5 ? "Moment" : "Deflection")),
                      nullptr);
            EXPECT_EQ((m->*o.item)->text(), o.designCaption);
            (m->*o.click)();
            EXPECT_EQ(Store.OpenWindows(o.slot), 0);
        }
        m->mnuOutAll_Click();
        // Four refusals from the loop and one from the item for all windows.
        script.expect(std::vector<ShownMessage>(5, not_run_message()));
        EXPECT_FALSE(m->mnuOutBuckl->isEnabled());
        EXPECT_FALSE(m->mnuOutDynamic->isEnabled());
        EXPECT_FALSE(m->mnuOutInflunce->isEnabled());
        // These dialogs can still be loaded after an edit, and one left over would carry its
        // contents into the next case.
        for (const char* f : {"frmMA", "frmSetupStructure", "frmAnalysis3_Nonlinear", "frmAnalysis2_Influence"})
            UnloadNamedForm(f);
        // The board is still in the mode of its last command and the weight flag may be set. Both
        // are put back by hand, and the mark is cleared so that New does not ask.
        Store.EditMode = ModeIdle;
        Store.SelfWeightFlag = 0;
        Store.ModelDirty = VbFalse;
        m->mnuFileNew_Click();
    }
    // The next run gives the windows back.
    open_and_run();
    m->mnuOutMoment_Click();
    EXPECT_EQ(Store.OpenWindows(5), 1);
}

// An item dialog the board opens marks the model at once, but one cancelled
// has stored nothing: the results of the run and its windows stay.
TEST_F(AfterARun, AnItemDialogCancelledKeepsTheResults) {
    frmMain* m = main;
    frmInp* board = InputBoard();
    auto click = [board](double x, double y) {
        const QPoint at(static_cast<int>(std::lround(ModelToBoardX(x))), static_cast<int>(std::lround(ModelToBoardY(y))));
        QTest::mouseClick(board->picInput->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    };
    // The forms spell their cancel button in two ways. The requires expression selects the one a
    // form has at compile time, so a single lambda fits all six dialogs.
    const auto cancel = [](auto* d) {
        if constexpr (requires { d->cmdCancle; }) d->cmdCancle->click();
        else d->cmdCancel->click();
    };
    struct Case {
        const char* what;
        // Registers the cancelling handler for the form that this command is expected to open.
        std::function<void(ModalScript&)> expect;
        void (frmInp::*command)();
        double x, y;
    };
    const Case cases[] = {
        {"support", [&](ModalScript& s) { s.on<frmSupp>(cancel); }, &frmInp::mnuInputSupportAdd_Click, 0, 4},
        {"joint load", [&](ModalScript& s) { s.on<frmLoad>(cancel); }, &frmInp::mnuInputLoadNodeAdd_Click, 6, 4},
        {"material", [&](ModalScript& s) { s.on<frmMA>(cancel); }, &frmInp::mnuInputMaterialIndivisual_Click, 3, 4},
        {"member load", [&](ModalScript& s) { s.on<frmSELoad>(cancel); }, &frmInp::mnuInputLoadElementAdd_Click, 3, 4},
        {"discontinuity", [&](ModalScript& s) { s.on<frmDisc>(cancel); }, &frmInp::mnuInputNodeDiscAdd_Click, 0, 4},
        {"settlement", [&](ModalScript& s) { s.on<frmSettle>(cancel); }, &frmInp::mnuInputNodalLoadSettleAdd_Click, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open_and_run();
        for (const OutputItem& o : outputItems) (m->*o.click)();
        MessageScript messages;
        {
            ModalScript script;
            // Registered before the click on the board, which blocks until the dialog has been
            // cancelled.
            c.expect(script);
            (board->*c.command)();
            click(c.x, c.y);
            EXPECT_EQ(script.pending(), 0u);
        }
        messages.expect({});
        EXPECT_EQ(Store.ModelDirty, VbTrue);
        EXPECT_EQ(Store.AnalysisDone, 1);
        // All four windows must survive, since a cancelled dialog has not altered what they draw.
        for (const OutputItem& o : outputItems) EXPECT_EQ(Store.OpenWindows(o.slot), 1) << o.name;
        // The command leaves the board in its input mode, so the next case starts from idle again.
        Store.EditMode = ModeIdle;
        Store.ModelDirty = VbFalse;
        m->mnuFileNew_Click();
    }
}

// The information dialogs of a double click change the model only through
// their commands: opening and cancelling one keeps the results and the
// model's mark, and each command that changes a record outdates the results
// and marks the model. Each on the real board and dialogs of the portal,
// saved after its run.
TEST_F(AfterARun, InformationDialogsOutdateTheResultsOnlyWhenARecordChanges) {
    frmMain* m = main;
    frmInp* board = InputBoard();
    // Reproduces the sequence of a real double click: a complete click, the double-click event and
    // the closing release.
    auto double_click = [board](double x, double y) {
        const QPoint at(static_cast<int>(std::lround(ModelToBoardX(x))), static_cast<int>(std::lround(ModelToBoardY(y))));
        QWidget* surface = board->picInput->viewport();
        QTest::mouseClick(surface, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(surface, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, at);
    };
    auto type = [](QLineEdit* box, const char* text) {
        box->selectAll();
        box->del();
        QTest::keyClicks(box, text);
    };
    struct Case {
        const char* what;
        double x, y;  // node 3 or the middle of member 2, which carries the load
        std::function<void(ModalScript&)> script;
        // Decides all the expectations: true means a marked model, AnalysisDone 0 and closed
        // windows, false that everything stays as it was.
        bool changed;
    };
    // Apply counts as a change even when nothing was typed. A removal or an addition takes effect
    // at once, so cancelling the information dialog afterwards does not undo it.
    const Case cases[] = {
        {"node, cancelled", 6, 4,
         [](ModalScript& s) { s.on<frmInfoNode>([](frmInfoNode* d) { d->cmdCancel->click(); }); }, false},
        {"member, cancelled", 3, 4,
         [](ModalScript& s) { s.on<frmElemInfo>([](frmElemInfo* d) { d->cmdCancel->click(); }); }, false},
        {"node, a member's EA applied", 6, 4,
         [type](ModalScript& s) {
             s.on<frmInfoNode>([type](frmInfoNode* d) {
                 type(d->txtEA, "5000000");
                 d->cmdApp->click();
             });
         },
         true},
        {"member, Apply", 3, 4,
         [](ModalScript& s) { s.on<frmElemInfo>([](frmElemInfo* d) { d->cmdApp->click(); }); }, true},
        {"member, its load removed", 3, 4,
         [](ModalScript& s) {
             s.on<frmElemInfo>([](frmElemInfo* d) {
                 d->cmdRemove->click();
                 d->cmdCancel->click();
             });
         },
         true},
        {"member, a temperature added", 3, 4,
         [type](ModalScript& s) {
             // frmElemInfo is expected twice: once to press Add, and again after the two load
             // dialogs have closed, when it comes back and is cancelled.
             s.on<frmElemInfo>([](frmElemInfo* d) { d->cmdAdd->click(); });
             s.on<frmSELoad>([](frmSELoad* d) {
                 d->optNonMecha->click();
                 d->cmdOK->click();
             });
             s.on<frmNonMech>([type](frmNonMech* d) {
                 d->chkTemper->click();
                 type(d->txtAlpha, "0.00001");
                 type(d->txtDT, "20");
                 d->cmdOK->click();
             });
             s.on<frmElemInfo>([](frmElemInfo* d) { d->cmdCancel->click(); });
         },
         true},
        {"member, the temperature step cancelled", 3, 4,
         [](ModalScript& s) {
             s.on<frmElemInfo>([](frmElemInfo* d) { d->cmdAdd->click(); });
             s.on<frmSELoad>([](frmSELoad* d) {
                 d->optNonMecha->click();
                 d->cmdOK->click();
             });
             // Cancelled at the last step, so no temperature is stored and the earlier choices in
             // the chain leave no trace.
             s.on<frmNonMech>([](frmNonMech* d) { d->cmdCancel->click(); });
             s.on<frmElemInfo>([](frmElemInfo* d) { d->cmdCancel->click(); });
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open_and_run();
        for (const OutputItem& o : outputItems) (m->*o.click)();
        Store.ModelDirty = VbFalse;  // as after a save
        // Puts the board into the modify mode, in which a double click opens the information
        // dialogs.
        board->Toolbox_ButtonClick("Correct");
        ASSERT_EQ(Store.EditMode, ModeModify);
        MessageScript messages;
        {
            ModalScript script;
            c.script(script);
            double_click(c.x, c.y);
            EXPECT_EQ(script.pending(), 0u);
            EXPECT_FALSE(script.stuck());
        }
        messages.expect({});
        EXPECT_EQ(Store.ModelDirty, c.changed ? VbTrue : VbFalse);
        EXPECT_EQ(Store.AnalysisDone, c.changed ? 0 : 1);
        for (const OutputItem& o : outputItems) EXPECT_EQ(Store.OpenWindows(o.slot), c.changed ? 0 : 1) << o.name;
        for (const char* f : {"frmInfoNode", "frmElemInfo"}) UnloadNamedForm(f);
        Store.EditMode = ModeIdle;
        Store.ModelDirty = VbFalse;
        m->mnuFileNew_Click();
    }
}

// The display part is saved with the model, so a change of it marks the
// model modified; the results still fit the structure and stay. Each change
// is made once, on the real dialog or menu item.
TEST_F(AfterARun, DisplayChangesMarkTheModelAndKeepTheResults) {
    UserSettingsFolder user;
    user.copy_shipped();
    frmMain* m = main;
    frmInp* board = InputBoard();
    // The dialog is loaded anew or found still open; the button to press is given as a pointer to
    // member.
    auto graphics = [](QPushButton* frmSetGrp::*button) {
        frmSetGrp* d = forms::load<frmSetGrp>();
        d->show();
        (d->*button)->click();
    };
    DialogScript dialogs;
    common_dialogs::Answer red;
    // The lowest byte is the red part, so 0x0000FF is pure red.
    red.color = 0x0000FF;
    common_dialogs::Request color;
    color.kind = common_dialogs::Kind::Color;
    // Describes the request the font dialog should get, from the node number font that Store holds
    // at the moment of the call.
    auto font = [] {
        common_dialogs::Request r;
        r.kind = common_dialogs::Kind::Font;
        r.fontName = Store.NodeNumberFontName;
        r.fontSize = Store.Current.NodeNumberFontSize;
        r.fontBold = Store.Current.NodeNumberFontBold != 0;
        return r;
    };
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"size apply", [&] { graphics(&frmSetGrp::cmdSizeOK); }},
        {"colour chosen",
         [&] {
             dialogs.answer(red);
             graphics(&frmSetGrp::cmdColorNode);
             dialogs.expect({color});
         }},
        {"colour dialog cancelled",
         [&] {
             // Cancelling the colour dialog marks the model too: the loop below expects the mark
             // for every row of this table.
             dialogs.cancel();
             graphics(&frmSetGrp::cmdColorElement);
             dialogs.expect({color});
         }},
        {"font chosen",
         [&] {
             // Taken before the dialog opens, because the request must show the old font and the
             // answer then replaces it.
             const common_dialogs::Request asked = font();
             dialogs.font({"Sans", 12});
             graphics(&frmSetGrp::cmdFontNode);
             dialogs.expect({asked});
         }},
        {"grid apply", [&] { graphics(&frmSetGrp::cmdGridOK); }},
        {"mouse apply", [&] { graphics(&frmSetGrp::cmdMouseOk); }},
        {"result widths apply", [&] { graphics(&frmSetGrp::cmdOutOk); }},
        {"defaults written", [&] { graphics(&frmSetGrp::cmdSystemSetup); }},
        {"solver tab of the structure dialog",
         [&] {
             frmSetupStructure* d = forms::load<frmSetupStructure>();
             d->show();
             d->cmdSolverOk->click();
         }},
        {"zoom changed", [&] { board->mnuViewZoomHalf_Click(); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        open_and_run();
        for (const OutputItem& o : outputItems) (m->*o.click)();
        // Without this the mark left by the run would hide whether the change sets one.
        Store.ModelDirty = VbFalse;  // as if saved after the run

        MessageScript script;
        change();
        script.expect({});
        // The rows with a common dialog have already checked their own request, so nothing may be
        // left over here; the other rows must not have opened one.
        dialogs.expect({});
        EXPECT_EQ(Store.ModelDirty, VbTrue);
        EXPECT_EQ(Store.AnalysisDone, 1);
        for (const OutputItem& o : outputItems) {
            EXPECT_EQ(Store.OpenWindows(o.slot), 1) << o.name;
            EXPECT_NE(FindNamedForm(std::string("frm") + (o.slot == 3 ? "Axial" : o.slot == 4 ? "Shear"
                                                         : o.slot == 5 ? "Moment" : "Deflection")),
                      nullptr)
                << o.name;
        }
        // Nothing has closed the result windows in this test, so they are unloaded together with
        // the dialogs.
        for (const char* f : {"frmSetGrp", "frmSetupStructure", "frmAxial", "frmShear", "frmMoment", "frmDeflection"})
            UnloadNamedForm(f);
        // One of the changes halves the zoom, so the scale is put back for the case that follows.
        board->mnuViewZoom11_Click();
        Store.ModelDirty = VbFalse;
        m->mnuFileNew_Click();
    }
}

// After a buckling or a vibration run the mode-shape window and the run's
// own item hold the old modes: the first edit closes the window and the
// item waits for the next run. (The list opens the window modally; shown
// here without its list, so that the board can take the edit.)
TEST_F(AfterARun, AnEditClosesTheModeShapeWindowAndTheModeItemsWait) {
    struct Case {
        const char* fixture;
        QRadioButton* frmAnaType::*option;
        // The Output item that belongs to this kind of run and that the run has to enable.
        QAction* frmMain::*item;
    };
    const Case cases[] = {
        {"analysis-column-buckling.vkl", &frmAnaType::optBuckl, &frmMain::mnuOutBuckl},
        {"analysis-beam-vibration.vkl", &frmAnaType::optDynamic, &frmMain::mnuOutDynamic},
    };
    frmInp* board = InputBoard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        const std::string model = folder() + "/" + c.fixture;
        // Works on a copy in the scratch folder, removed first because QFile::copy does not
        // overwrite.
        QFile::remove(QString::fromStdString(model));
        ASSERT_TRUE(QFile::copy(QString::fromStdString(std::string(VARKEL_FIXTURES) + "/" + c.fixture),
                                QString::fromStdString(model)));
        DialogScript dialogs;
        dialogs.choose(model);
        main->mnuFileOpen_Click();
        dialogs.expect({FileDialogRequest(common_dialogs::Kind::Open, "불러오기", "",
                                          "입력 파일(*.vkl)|*.vkl|출력 파일(*.out)|*.out|모든 파일(*.*)|*.*", "*.vkl")});
        ASSERT_EQ(Store.ModelDirty, VbFalse);
        ASSERT_EQ(run(c.option), one(written_message()));
        ASSERT_EQ(Store.AnalysisDone, 1);
        ASSERT_TRUE((main->*c.item)->isEnabled());
        ASSERT_GT(Store.ModeOrder[1], 0);
        // The window draws the mode selected here, so this has to be set before it is loaded;
        // ordinarily the list does it.
        Store.SelectedMode = Store.ModeOrder[1];
        forms::load<frmDBuckl>()->show();

        MessageScript script;
        board->mnuInputNodeAdd_Click();
        // A click at (1, 1) in model coordinates adds a node, which is enough to outdate the
        // modes.
        const QPoint at(static_cast<int>(std::lround(ModelToBoardX(1))), static_cast<int>(std::lround(ModelToBoardY(1))));
        QTest::mouseClick(board->picInput->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        script.expect({});
        EXPECT_EQ(Store.ModelDirty, VbTrue);
        EXPECT_EQ(Store.AnalysisDone, 0);
        EXPECT_EQ(FindNamedForm("frmDBuckl"), nullptr);
        // All three items are disabled, not just the one of the run that was made.
        EXPECT_FALSE(main->mnuOutBuckl->isEnabled());
        EXPECT_FALSE(main->mnuOutDynamic->isEnabled());
        EXPECT_FALSE(main->mnuOutInflunce->isEnabled());
        Store.ModelDirty = VbFalse;
        main->mnuFileNew_Click();
    }
}

// EA 0 typed for a member and then corrected leaves a row no member uses;
// it must block neither this run nor one after saving and reopening.
TEST_F(AnalysisRunWithMainWindow, ACorrectedMaterialRuns) {
    cantilever();  // L = 2, P = 3, EI = 4
    auto enter_ea = [](const char* ea) {
        // Tells the dialog which member it edits, so it must be set before the form is loaded.
        Store.MaterialElement = 1;
        frmMA* d = forms::load<frmMA>();
        d->show();
        d->txtEA->clear();
        QTest::keyClicks(d->txtEA, ea);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        ASSERT_FALSE(forms::isLoaded<frmMA>());
        // Removes the closed dialog for good, so that the next entry does not meet the old one.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    enter_ea("0");
    // The member had row 1 with EA 1000. Typing 0 does not change that row but adds row 2 and
    // moves the member to it.
    ASSERT_EQ(Store.MaterialCount, 2);
    ASSERT_EQ(Store.Elements[1].Material, 2);
    Store.ModelDirty = VbFalse;
    // While the member uses the row with EA 0, the run has to be refused.
    EXPECT_EQ(run(&frmAnaType::optLin), one({"EA, EI는 항상 영보다 커야 합니다.", 48, "잘못된 입력 자료  [Varkel]"}));
    forms::unload<frmAnaType>();

    enter_ea("1000");
    // The row with EA 0 stays in the table, used by no member.
    auto leftover_row = [] {
        // Looks for a row with EA 0 that member 1 does not use, and returns 0 if there is none;
        // rows are numbered from 1.
        for (int k = 1; k <= Store.MaterialCount; ++k)
            if (Store.Materials[k].EA == 0 && Store.Elements[1].Material != k) return k;
        return 0;
    };
    const int leftover = leftover_row();
    ASSERT_NE(leftover, 0);
    ASSERT_EQ(Store.Materials[Store.Elements[1].Material].EA, 1000);
    Store.ModelDirty = VbFalse;
    EXPECT_EQ(run(&frmAnaType::optLin), one(written_message()));
    // v = -P L^3 / (3 EI) = -2
    EXPECT_NEAR(Store.Nodes[2].Displacement[1], -2.0, 1E-9);

    // Saved and read back, the unused row keeps its place and its number.
    const std::string path = folder() + "/corrected.vkl";
    // Noted before the reset below wipes them out of Store.
    const int rows = Store.MaterialCount, used = Store.Elements[1].Material;
    ASSERT_TRUE(WriteModelFile(path, Store, 0));
    ResetModelDefaults(Store);
    ASSERT_EQ(ReadModelFile(path, Store), ModelReadStatus::Complete);
    ASSERT_EQ(Store.MaterialCount, rows);
    // Members refer to a material by its row number, so a row left out on saving would shift the
    // ones after it and give a member the wrong material.
    EXPECT_EQ(Store.Materials[leftover].EA, 0);
    EXPECT_EQ(Store.Elements[1].Material, used);
    Store.ModelDirty = VbFalse;
    EXPECT_EQ(run(&frmAnaType::optLin), one(written_message()));
    EXPECT_NEAR(Store.Nodes[2].Displacement[1], -2.0, 1E-9);
}
