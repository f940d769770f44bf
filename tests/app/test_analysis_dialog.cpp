/*
 * Drives the analysis dialog through its widgets: what it proposes on loading, how the output name
 * is typed or browsed, which detail dialogs and result menus an option brings, and when OK asks to
 * save before running. Messages and file dialogs are scripted: answers are queued before a click,
 * and what was shown is compared after it. The model and the chosen output name pass through the
 * global Store, which the dialog reads on loading and writes as the user acts. Tests that loop
 * over cases therefore set up the store before they open the dialog.
 */
#include <QAction>
#include <QFile>
#include <QTest>

#include "app/frmMain.h"
#include "support/dialog_script.h"
#include "test_analysis_models.h"

class AnalysisDialog : public AnalysisTest {};

TEST_F(AnalysisDialog, LoadChoosesLinearProposesTheTitleAndNamesTheStructure) {
    struct Case {
        const char* path;
        const char* title;
        int firstType;
        const char* outName;
        const char* warning;
    };
    const Case cases[] = {
        {"/models/Frame.VKL", "Frame.VKL", kBeam, "Frame.out", "이 구조물은  Beam 입니다. "},
        {"/models/truss.vkl", "truss.vkl", kTruss, "truss.out", "이 구조물은  Truss 입니다. "},
        {"/prog/noname.vkl", "noname.vkl", kFrame, "noname.out", "이 구조물은  Frame 입니다. "},
        {"/models/odd.vkl", "odd.vkl", 7, "odd.out", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Store.ModelPath = c.path;
        Store.DisplayTitle = c.title;
        Store.Elements[1].ElementType = c.firstType;
        frmAnaType* d = open_dialog();
        EXPECT_EQ(d->windowTitle(), " Varkel [ 해석]");
        EXPECT_TRUE(d->optLin->isChecked());
        EXPECT_EQ(d->txtOutName->text().toStdString(), c.outName);
        EXPECT_EQ(Store.OutputFileName, c.outName);
        EXPECT_EQ(d->lbWarning->text().toStdString(), c.warning);
        // Entry 2 is 1 while the dialog is loaded and must be back at 0 once it has closed.
        EXPECT_EQ(Store.OpenWindows(2), 1);
        EXPECT_TRUE(d->lbAnalysis_Influence->isHidden());
        d->close();
        EXPECT_FALSE(forms::isLoaded<frmAnaType>());
        EXPECT_EQ(Store.OpenWindows(2), 0);
    }
}

TEST_F(AnalysisDialog, TypingANameCarriesItIntoTheStore) {
    frmAnaType* d = open_dialog();
    // The box already holds the proposed name, and typed keys would be added to it.
    d->txtOutName->clear();
    QTest::keyClicks(d->txtOutName, "run2.out");
    EXPECT_EQ(Store.OutputFileName, "run2.out");
}

// Uses click, which emits the clicked signal as a user would, where setChecked would emit just
// toggled.
TEST_F(AnalysisDialog, OptionsOpenTheirDialogsAndInfluenceHidesTheNameForGood) {
    cantilever();
    Store.StructureKind = kFrame;
    frmAnaType* d = open_dialog();
    d->optNonLin->click();
    EXPECT_TRUE(forms::isLoaded<frmAnalysis3_Nonlinear>());
    d->optDynamic->click();
    EXPECT_TRUE(forms::isLoaded<frmAnalysis4_Dynamic>());
    d->optInflu->click();
    ASSERT_TRUE(forms::isLoaded<frmAnalysis2_Influence>());
    EXPECT_TRUE(forms::find<frmAnalysis2_Influence>()->isVisible());
    EXPECT_TRUE(d->txtOutName->isHidden());
    EXPECT_TRUE(d->lbOutName->isHidden());
    EXPECT_TRUE(d->cmdOutName->isHidden());
    EXPECT_FALSE(d->lbAnalysis_Influence->isHidden());

    // Going back to linear neither brings the output name back nor closes the detail dialogs
    // opened so far.
    d->optLin->click();
    EXPECT_TRUE(d->txtOutName->isHidden());
    EXPECT_TRUE(forms::isLoaded<frmAnalysis2_Influence>());
    EXPECT_TRUE(forms::isLoaded<frmAnalysis3_Nonlinear>());

    // Cancel takes the influence and nonlinear dialogs with it, while the vibration dialog stays
    // loaded.
    QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(forms::isLoaded<frmAnaType>());
    EXPECT_FALSE(forms::isLoaded<frmAnalysis2_Influence>());
    EXPECT_FALSE(forms::isLoaded<frmAnalysis3_Nonlinear>());
    EXPECT_TRUE(forms::isLoaded<frmAnalysis4_Dynamic>());
    EXPECT_EQ(Store.OpenWindows(2), 0);
}

TEST_F(AnalysisDialog, BrowseAsksBeforeOverwritingAndKeepsTheFolder) {
    const std::string existing = folder() + "/old.out";
    const std::string fresh = folder() + "/new.out";
    // An empty file is enough, since the question depends on the file's existence and not on its
    // content.
    QFile f(QString::fromStdString(existing));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    frmAnaType* d = open_dialog();
    DialogScript dialogs;
    MessageScript script;
    // The answers are used in the order of the steps: the existing file is chosen, overwriting is
    // declined, the file dialog opens again and the fresh name is taken without a question.
    dialogs.choose(existing);
    script.answer(vbNo);
    dialogs.choose(fresh);
    QTest::mouseClick(d->cmdOutName, Qt::LeftButton);

    const common_dialogs::Request browse =
        FileDialogRequest(common_dialogs::Kind::Save, "출력 화일 이름 바꾸기", "", "출력 화일(*.out)|*.out", "*.out");
    const std::string overwrite = existing + "이 이미 존재 합니다.\r덮어쓰시겠습니까?";
    dialogs.expect({browse, browse});
    // The question carries the output name held before the choice as its title: frame.out here,
    // and the fresh path in the next round.
    script.expect(one({overwrite, 35, "frame.out"}));
    EXPECT_EQ(Store.OutputFileName, fresh);
    EXPECT_EQ(d->txtOutName->text().toStdString(), fresh);
    // Browsing for an output name must not touch the title of the model.
    EXPECT_EQ(Store.DisplayTitle, "frame.vkl");

    // Yes takes the existing file; Cancel at the question or in the dialog keeps the name.
    dialogs.choose(existing);
    script.answer(vbYes);
    QTest::mouseClick(d->cmdOutName, Qt::LeftButton);
    EXPECT_EQ(Store.OutputFileName, existing);
    // One request this time, because Yes ends the browsing where No had reopened the dialog.
    dialogs.expect({browse});
    script.expect(one({overwrite, 35, fresh}));

    dialogs.choose(folder() + "/old.out");
    script.answer(vbCancel);
    // A name without a folder, set through the box, shows that cancelling restores nothing and
    // simply leaves the current name.
    d->txtOutName->setText("kept.out");
    QTest::mouseClick(d->cmdOutName, Qt::LeftButton);
    EXPECT_EQ(Store.OutputFileName, "kept.out");
    dialogs.expect({browse});
    script.expect(one({overwrite, 35, "kept.out"}));
    // Cancelling the file dialog itself leaves no name to ask about, hence no message below.
    dialogs.cancel();
    QTest::mouseClick(d->cmdOutName, Qt::LeftButton);
    EXPECT_EQ(Store.OutputFileName, "kept.out");
    dialogs.expect({browse});
    script.expect({});
}

namespace {

struct MenuCase {
    const char* name;
    int option;  // -1 linear ... 3 vibration
    int structure;
    // Must list all the menus that are to be enabled; the test expects the rest of its menu list
    // to be disabled.
    std::vector<const char*> enabled;
};

// The types start at -1, so the index is shifted by one: linear -1 gives entry 0 and vibration 3
// gives entry 4. The array must keep the order of the type values, and a type outside -1 to 3
// would read past it.
QRadioButton* option(frmAnaType* d, int type) {
    QRadioButton* options[] = {d->optLin, d->optNonLin, d->optBuckl, d->optInflu, d->optDynamic};
    return options[type + 1];
}

}  // namespace

// The menus belong to the main window, so it is loaded here and searched for its actions by name.
// They are set after the input checks and before the save question, which lets the test cancel
// there and compare the menus without computing anything.
TEST_F(AnalysisDialog, ResultMenusFitTheAnalysisAndTheStructure) {
    frmMain* main = forms::load<frmMain>();
    fresh_store();  // the main window's load sized and reset the store anew
    const char* all[] = {"mnuOutAxial", "mnuOutDeflection", "mnuOutShear", "mnuOutMoment", "mnuOutAll",
                         "mnuOutBuckl", "mnuOutDynamic", "mnuOutInflunce"};
    const MenuCase cases[] = {
        {"linear truss", AnalysisLinear, kTruss, {"mnuOutAxial", "mnuOutDeflection"}},
        {"linear frame", AnalysisLinear, kFrame,
         {"mnuOutAxial", "mnuOutDeflection", "mnuOutShear", "mnuOutMoment", "mnuOutAll"}},
        {"nonlinear beam", AnalysisNonlinear,
         kBeam, {"mnuOutAxial", "mnuOutDeflection", "mnuOutShear", "mnuOutMoment", "mnuOutAll"}},
        {"buckling frame", AnalysisBuckling, kFrame, {"mnuOutBuckl"}},
        {"influence frame", AnalysisInfluence, kFrame, {"mnuOutInflunce"}},
        {"vibration frame", AnalysisVibration, kFrame, {"mnuOutDynamic"}},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModelDefaults(Store);
        cantilever();
        Store.Elements[1].ElementType = c.structure;
        Store.Influence = InfluenceRecord{{1, 0, 0}, 0, 2, 0, 0};
        // The name noname.vkl brings up the save question even for an unmodified model, and the
        // cancelling answer needs that question.
        Store.ModelPath = folder() + "/noname.vkl";
        frmAnaType* d = open_dialog();
        option(d, c.option)->setChecked(true);
        MessageScript script;
        script.answer(vbCancel);  // the save question ends the run with the menus set
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        script.expect(one({"해석 하시기 전에 입력 화일 이름을 다른 이름으로 저장하시겠습니까?", 3, "Varkel "}));
        for (const char* item : all) {
            QAction* action = main->findChild<QAction*>(item);
            ASSERT_NE(action, nullptr) << item;
            const bool expected = std::find_if(c.enabled.begin(), c.enabled.end(), [&](const char* e) {
                                      return std::string(e) == item;
                                  }) != c.enabled.end();
            EXPECT_EQ(action->isEnabled(), expected) << item;
        }
        // The run has taken the kind from member 1.
        EXPECT_EQ(Store.StructureKind, c.structure);
        EXPECT_TRUE(forms::isLoaded<frmAnaType>());
        EXPECT_EQ(forms::isLoaded<frmAnalysis3_Nonlinear>(), c.option == 0);
        forms::unload<frmAnaType>();
        forms::unload<frmAnalysis3_Nonlinear>();
        forms::unload<frmAnalysis2_Influence>();
    }
    Store.ModelDirty = VbFalse;  // no question when the main window goes
    forms::unload<frmMain>();
    // Objects released with deleteLater go when this event is delivered, and a test has no running
    // event loop to do it. The window is thus gone before Port is reset.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Port = ProgramPort{};
}

// Two things decide the question: an unnamed model is asked about even when unmodified, a named
// one only when modified. Yes on an unnamed model leads to Save As, and No still saves it, under
// noname.vkl.
TEST_F(AnalysisDialog, SavePromptsFollowTheModelsNameAndState) {
    struct Case {
        const char* name;
        bool unnamed;
        int16_t dirty;
        int answer;  // 0: no question expected
        int saveAs, save;
        bool runs;
    };
    const Case cases[] = {
        {"unnamed, Yes saves under a new name", true, VbFalse, vbYes, 1, 0, true},
        {"unnamed, No saves as noname.vkl", true, VbFalse, vbNo, 0, 1, true},
        {"unnamed, Cancel ends the run", true, VbFalse, vbCancel, 0, 0, false},
        {"named and modified, Yes saves", false, VbTrue, vbYes, 0, 1, true},
        {"named and modified, No runs unsaved", false, VbTrue, vbNo, 0, 0, true},
        {"named and modified, Cancel ends the run", false, VbTrue, vbCancel, 0, 0, false},
        {"named and unmodified runs at once", false, VbFalse, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModelDefaults(Store);
        cantilever();
        Store.ModelPath = folder() + (c.unnamed ? "/noname.vkl" : "/frame.vkl");
        Store.DisplayTitle = c.unnamed ? "noname.vkl" : "frame.vkl";
        Store.ModelDirty = c.dirty;
        Store.SaveForced = VbFalse;
        Store.SolverError = 7;
        int saveAs = 0, save = 0;
        // Holds the flag as it was during the save call, since its value after the run would not
        // show what the save saw.
        int16_t forcedAtSave = VbFalse;
        // Acts as a completed Save As by giving the model a new path and title, from which the run
        // must then derive the output name.
        RunSaveCommands().mnuFileSaveAs_Click = [&] {
            ++saveAs;
            Store.ModelPath = folder() + "/Beam.VKL";
            Store.DisplayTitle = "Beam.VKL";
        };
        RunSaveCommands().mnuFileSave_Click = [&] {
            ++save;
            forcedAtSave = Store.SaveForced;
        };

        frmAnaType* d = open_dialog();
        MessageScript script;
        if (c.answer) script.answer(c.answer);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);

        std::vector<ShownMessage> expected;
        if (c.answer)
            expected.push_back({c.unnamed ? "해석 하시기 전에 입력 화일 이름을 다른 이름으로 저장하시겠습니까?"
                                          : "해석 하시기 전에 저장하시겠습니까?",
                                3, "Varkel "});
        // The message about the written results comes after the question, and the order counts in
        // the comparison.
        if (c.runs) expected.push_back(written_message());
        script.expect(expected);
        EXPECT_EQ(saveAs, c.saveAs);
        EXPECT_EQ(save, c.save);
        // Saving under noname.vkl needs the flag raised, while an ordinary save of a named model
        // is not checked for it.
        if (c.save && c.unnamed) {
            EXPECT_EQ(forcedAtSave, VbTrue);
        }
        // 0 shows that the run reached the library, 7 that it ended before.
        EXPECT_EQ(Store.SolverError, c.runs ? 0 : 7);
        EXPECT_EQ(forms::isLoaded<frmAnaType>(), !c.runs);
        if (c.saveAs) {
            // Beam.VKL became Beam.out, and the results went into the model's folder although the
            // stored name has none.
            EXPECT_EQ(Store.OutputFileName, "Beam.out");
            EXPECT_TRUE(QFile::exists(QString::fromStdString(folder() + "/Beam.out")));
        }
        // Needed after Cancel, which leaves the dialog open; a completed run has already closed
        // it.
        forms::unload<frmAnaType>();
    }
}
