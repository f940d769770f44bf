/*
 * Drives the option dialogs of the analysis through typed text and clicks, then checks what OK
 * leaves in the Store. The number boxes are read one after another and stored as they are read, so
 * a bad box shows the number message, keeps the values read before it and leaves the dialog
 * loaded. Accepted input closes the dialog without a message. The tests rely on the defaults of
 * the fixture's fresh store, and each MessageScript is set up before the click whose messages it
 * checks.
 */
#include <QTest>

#include "test_analysis_models.h"

class AnalysisOptions : public AnalysisTest {};

namespace {

ShownMessage number_message() { return {"숫자를 정확히 입력해 주세요.", 16, "Varkel"}; }

void type_into(QLineEdit* box, const char* text) {
    // Key clicks add to the text already in the box, so the shown default has to go first.
    box->clear();
    QTest::keyClicks(box, text);
}

}  // namespace

TEST_F(AnalysisOptions, NonlinearShowsTheValuesAndStoresTheIterationsRoundedToEven) {
    frmAnalysis3_Nonlinear* d = forms::load<frmAnalysis3_Nonlinear>();
    d->show();
    EXPECT_EQ(d->windowTitle(), "Varkel   비선형 해석");
    EXPECT_EQ(d->txLimit->text(), "1.00E-07");
    EXPECT_EQ(d->txIteration->text(), "20");

    struct Case {
        const char* iterations;
        int32_t stored;
    };
    // Halves go to the even neighbour: 2.5 is stored as 2 and 3.5 as 4. Zero and negative counts
    // are stored as typed, without a message.
    for (const Case& c : {Case{"2.5", 2}, Case{"3.5", 4}, Case{"-3", -3}, Case{"0", 0}}) {
        SCOPED_TRACE(c.iterations);
        // OK unloaded the dialog of the case before, so the old pointer must not be used again.
        d = forms::load<frmAnalysis3_Nonlinear>();
        d->show();
        type_into(d->txIteration, c.iterations);
        type_into(d->txLimit, "2.5E-3");
        MessageScript script;
        QTest::mouseClick(d->cmdOk, Qt::LeftButton);
        script.expect({});
        EXPECT_EQ(Store.NonlinearMaxIterations, c.stored);
        EXPECT_EQ(Store.NonlinearTolerance, 2.5E-3);
        EXPECT_FALSE(forms::isLoaded<frmAnalysis3_Nonlinear>());
    }
}

TEST_F(AnalysisOptions, NonlinearKeepsWhatWasReadBeforeABadBox) {
    frmAnalysis3_Nonlinear* d = forms::load<frmAnalysis3_Nonlinear>();
    d->show();
    type_into(d->txIteration, "30");
    type_into(d->txLimit, "abc");
    MessageScript script;
    QTest::mouseClick(d->cmdOk, Qt::LeftButton);
    script.expect(one(number_message()));
    EXPECT_EQ(Store.NonlinearMaxIterations, 30);
    // The count was stored before the limit box failed; the tolerance keeps its default.
    EXPECT_EQ(Store.NonlinearTolerance, 1E-07);
    EXPECT_TRUE(forms::isLoaded<frmAnalysis3_Nonlinear>());
    EXPECT_EQ(Store.MsgTitle, "Varkel");
    EXPECT_EQ(Store.MsgButtons, 16);

    // A count beyond 32 bits is not a whole number the analysis can take.
    script.expect({});
    type_into(d->txIteration, "3000000000");
    QTest::mouseClick(d->cmdOk, Qt::LeftButton);
    script.expect(one(number_message()));
    // The limit box still holds "abc" and would give the same message, so the unchanged 30 is what
    // shows that the count was refused.
    EXPECT_EQ(Store.NonlinearMaxIterations, 30);
}

TEST_F(AnalysisOptions, InfluenceOnALevelBeamAsksForXOnly) {
    StoreBuilder m = model();
    m.line(0, 2, 6, 2, 3, kBeam);
    Store.StructureKind = kBeam;
    // Set beforehand to show that OK leaves Y alone while its box is hidden: it must still be 7
    // afterwards.
    Store.Influence.Coord[1] = 7;
    MessageScript script;
    frmAnalysis2_Influence* d = forms::load<frmAnalysis2_Influence>();
    d->show();
    EXPECT_EQ(d->windowTitle(), "Varkel   영향선 해석 ");
    EXPECT_TRUE(d->optShear->isChecked());
    EXPECT_TRUE(d->txtY->isHidden());
    EXPECT_TRUE(d->Label3->isHidden());
    EXPECT_FALSE(d->lbWarning->isHidden());
    EXPECT_TRUE(d->txtX->text().isEmpty());
    type_into(d->txtX, "1.5");
    d->optMoment->click();
    QTest::mouseClick(d->cmdOk, Qt::LeftButton);
    script.expect({});
    EXPECT_EQ(Store.Influence.Coord[0], 1.5);
    EXPECT_EQ(Store.Influence.Coord[1], 7);
    EXPECT_EQ(Store.Influence.ForceType, 3);
    EXPECT_FALSE(forms::isLoaded<frmAnalysis2_Influence>());
}

TEST_F(AnalysisOptions, InfluenceRefusesABeamOffTheXAxisAndClosesBothDialogs) {
    StoreBuilder m = model();
    m.line(0, 2, 6, 2, 3, kBeam);
    // An offset of 0.001 from the beam's level of Y = 2 is already enough for the refusal.
    Store.Nodes[3].Coord[1] = 2.001;
    Store.StructureKind = kBeam;
    frmAnaType* run = open_dialog();
    MessageScript script;
    // Choosing the option runs the beam check at once, without OK. Both dialogs are unloaded by
    // it, so run must not be used after this click.
    run->optInflu->click();
    script.expect(one({"Beam이 X축에 평행한지 확인하세요.", 16, "잘못된 입력 자료  [Varkel]"}));
    EXPECT_FALSE(forms::isLoaded<frmAnaType>());
    EXPECT_FALSE(forms::isLoaded<frmAnalysis2_Influence>());
}

TEST_F(AnalysisOptions, InfluenceOnAFrameStoresBothCoordinatesAndTheForce) {
    StoreBuilder m = model();
    m.line(0, 0, 3, 4, 1, kFrame);
    Store.StructureKind = kFrame;
    frmAnalysis2_Influence* d = forms::load<frmAnalysis2_Influence>();
    d->show();
    EXPECT_FALSE(d->txtY->isHidden());
    EXPECT_TRUE(d->lbWarning->isHidden());

    // A bad Y keeps the X already read.
    type_into(d->txtX, "1.5");
    type_into(d->txtY, "x2");
    MessageScript script;
    d->optAxial->click();
    QTest::mouseClick(d->cmdOk, Qt::LeftButton);
    script.expect(one(number_message()));
    EXPECT_EQ(Store.Influence.Coord[0], 1.5);
    // Axial was chosen before OK, but the force is stored only once both coordinates have been
    // read.
    EXPECT_EQ(Store.Influence.ForceType, 0);
    EXPECT_TRUE(forms::isLoaded<frmAnalysis2_Influence>());

    // The point (1.5, 2) lies on the member from (0, 0) to (3, 4), as 1.5 * 4 / 3 = 2. X and the
    // axial choice are still in the dialog from the refused attempt.
    type_into(d->txtY, "2");
    QTest::mouseClick(d->cmdOk, Qt::LeftButton);
    EXPECT_EQ(Store.Influence.Coord[1], 2);
    EXPECT_EQ(Store.Influence.ForceType, 1);
    EXPECT_FALSE(forms::isLoaded<frmAnalysis2_Influence>());
}

TEST_F(AnalysisOptions, VibrationNoteClosesOnOk) {
    frmAnalysis4_Dynamic* d = forms::load<frmAnalysis4_Dynamic>();
    d->show();
    EXPECT_EQ(d->windowTitle(), "Varkel 동적해석");
    EXPECT_EQ(d->Label1->text(), "부재의 단위중량 기본값은 1입니다.");
    QTest::mouseClick(d->cmdOk, Qt::LeftButton);
    EXPECT_FALSE(forms::isLoaded<frmAnalysis4_Dynamic>());
}
