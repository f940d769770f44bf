// A new user's first frame: drawn by mouse on the board, made a frame in the
// structure dialog, analysed, and its moment diagram opened.
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

#include "app/analysis_run.h"
#include "app/frmAnaType.h"
#include "app/frmMain.h"
#include "app/frmSetupStructure.h"
#include "app/lifecycle.h"
#include "platform/msgbox.h"
#include "platform/solver_library.h"
#include "tests/board/edit_fixture.h"
#include "viewers/frmForce.h"

namespace {

const ShownMessage Written{"해석이 완료되었습니다. 출력파일이  쓰여졌습니다. ", 48, "출력 진행판 [Varkel]"};

}  // namespace

class PortalByMouse : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        ASSERT_TRUE(scratch.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(scratch.path());
        SolverLibrary::instance().setPath(std::string(VARKEL_PROGRAM_DIR) + "/libvarkel.so");
        RunSaveCommands() = MainWindowSaveCommands();
        Store.ModelPath = scratch.filePath("portal.vkl").toStdString();
        Store.FileTitle = Store.DisplayTitle = "portal.vkl";
        SetBoardCaption("portal.vkl - Varkel [입력창]");
    }
    void TearDown() override {
        for (const char* name : {"frmMoment", "frmAnaType", "frmSetupStructure"}) UnloadNamedForm(name);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Store.ModelDirty = VbFalse;
        QDir::setCurrent(previousFolder);
        EditTest::TearDown();
    }

    std::vector<ShownMessage> run_linear() {
        frmAnaType* d = forms::load<frmAnaType>();
        d->show();
        d->optLin->setChecked(true);
        d->txtOutName->setText("portal.out");
        script.expect({});
        script.answer(vbYes);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        return script.take();
    }

    QTemporaryDir scratch;
    QString previousFolder;
};

TEST_F(PortalByMouse, FrameChosenInTheStructureDialogCarriesMoment) {
    // Columns 4 high, beam 6 long; nodes then members, all by clicks.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 4.0}, {6.0, 4.0}, {6.0, 0.0}}) click_in(ModeAddNode, x, y);
    ASSERT_EQ(Store.NodeCount, 4);
    // Each member by its two end nodes.
    Store.EditMode = ModeAddElement;
    for (auto [a, b] : {std::pair{std::pair{0.0, 0.0}, std::pair{0.0, 4.0}},
                        {{0.0, 4.0}, {6.0, 4.0}},
                        {{6.0, 4.0}, {6.0, 0.0}}}) {
        click(a.first, a.second);
        click(b.first, b.second);
    }
    ASSERT_EQ(Store.ElementCount, 3);
    for (int e = 1; e <= 3; ++e) EXPECT_EQ(Store.Elements[e].ElementType, kTruss) << e;
    Store.EditMode = ModeIdle;
    give_support(1, 1, 1, 1);
    give_support(4, 1, 1, 1);
    give_joint_load(2, 10, 0, 0);
    script.expect({});

    frmSetupStructure* d = forms::load<frmSetupStructure>();
    d->show();
    d->txtKind_EA->setText("1000000");
    d->txtKind_EA->setModified(true);
    d->txtKind_EI->setText("1000");
    d->txtKind_EI->setModified(true);
    d->cmdMaterialWeightOk->click();
    d = forms::load<frmSetupStructure>();
    d->show();
    d->optKindFrame->click();
    d->cmdElementTypeOK->click();
    script.expect({});
    EXPECT_EQ(Store.StructureKind, kFrame);
    for (int e = 1; e <= 3; ++e) EXPECT_EQ(Store.Elements[e].ElementType, kFrame) << e;
    EXPECT_TRUE(main->mnuOutMoment->isEnabled());

    // The model is marked on the board, so the run offers to save it first.
    EXPECT_EQ(run_linear(), (std::vector<ShownMessage>{{"해석 하시기 전에 저장하시겠습니까?", 3, "Varkel "}, Written}));
    ASSERT_EQ(Store.AnalysisDone, 1);
    EXPECT_TRUE(QFile::exists(scratch.filePath("portal.vkl")));
    // The base shears together carry the load of 10 (horizontal equilibrium).
    EXPECT_NEAR(Store.Supports[1].Reaction[0] + Store.Supports[2].Reaction[0], -10, 1E-9);
    // Two equal columns share it about equally (the beam's shortening under
    // EA = 1E6 takes a few per mille), and fixed bases of a sway frame take moment.
    EXPECT_NEAR(Store.Supports[1].Reaction[0], -5, 0.05);
    EXPECT_NEAR(Store.Supports[2].Reaction[0], -5, 0.05);
    EXPECT_GT(std::abs(Store.Supports[1].Reaction[2]), 1);

    main->mnuOutMoment_Click();
    frmMoment* moment = forms::find<frmMoment>();
    ASSERT_NE(moment, nullptr);
    int shown = 0;
    for (int i = 1; i < moment->linDefl.slots(); ++i)
        if (moment->linDefl.isLoaded(i) && moment->linDefl[i].Visible()) ++shown;
    EXPECT_GT(shown, 0);
    script.expect({});
    const char* dir = std::getenv("VARKEL_SCREENSHOT_DIR");
    EXPECT_TRUE(moment->grab().save(QDir(dir ? QString::fromLocal8Bit(dir) : QDir::tempPath()).filePath("portal-moment.png")));
}
