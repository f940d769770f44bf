// The structure-default dialog (kind of every member, material 1) and the
// capacity dialog (new capacities on file, then the program ends).
#include <QTemporaryDir>
#include <QTest>

#include "app/frmPreference.h"
#include "app/frmSetupStructure.h"
#include "app/startup.h"
#include "board/frmInp.h"
#include "main_window_fixture.h"
#include "platform/msgbox.h"
#include "support/store_builder.h"
#include "user_settings_folder.h"

namespace {


const ShownMessage NumberMessage{"숫자를 정확히 입력해 주세요.", 16, "Varkel"};
// The title ends in a space here and in ExitQuestion but not in NumberMessage. Messages are
// compared as whole records, so a trimmed space would fail the tests.
const ShownMessage CapacityQuestion{
    "프로그램 해석 가능 크기를 변경시키겠습니까?\r\r변경시키시면 프로그램이 종료되고 다시 시작 하셔야 합니다.", 3,
    "Varkel "};
const ShownMessage ExitQuestion{"저장하시고 종료하시겠습니까?", 3, "Varkel "};

// Types through key events because they leave the QLineEdit marked as modified, a mark that
// setText() clears. The selection is deleted first, so an empty `text` leaves the box empty
// instead of keeping the old value.
void type_into(QLineEdit* box, const char* text) {
    box->selectAll();
    box->del();
    QTest::keyClicks(box, text);
}

// QAbstractButton::click() needs no mouse position, so it also reaches a button on a tab page that
// is not in front. A disabled button ignores it.
void click(QAbstractButton* b) { b->click(); }

std::vector<ShownMessage> messages_of(std::initializer_list<ShownMessage> m) { return m; }

}  // namespace

class StructureDialog : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        build_model();
    }

    // Tables of cases call this again for each row. The dialog is unloaded first: after a refused
    // entry it is still open, with the typed text in its boxes.
    void build_model() {
        forms::unload<frmSetupStructure>();
        ResetModelDefaults(Store);
        // Three members: a beam first, then two frames; three materials.
        for (int n = 1; n <= 4; ++n) {
            // Nodes lie at x = 1, 2, 3, 4 on one line, and member e joins nodes e and e + 1, so no
            // member has zero length.
            Store.Nodes[n].Coord[0] = n;
            Store.Nodes[n].Coord[1] = 0;
        }
        Store.NodeCount = 4;
        for (int e = 1; e <= 3; ++e) {
            Store.Elements[e].Node[0] = e;
            Store.Elements[e].Node[1] = e + 1;
            // Member 1 differs from the others and from Store.StructureKind below, so a test can
            // tell whether the dialog took the kind from member 1 or from the store.
            Store.Elements[e].ElementType = e == 1 ? kBeam : kFrame;
            Store.Elements[e].Material = e;
            // Values in the order EA, EI, area, weight. Material 1 is 1000, 10, 0.5, 7 and
            // material 2 is 2000, 20, 1, 14; since they differ, a member still on its old material
            // shows up in the checks.
            Store.Materials[e] = MaterialRecord{1000.0 * e, 10.0 * e, 0.5 * e, 7.0 * e};
        }
        Store.ElementCount = 3;
        Store.MaterialCount = 3;
        Store.StructureKind = kFrame;
        Store.ModelDirty = VbFalse;
    }

    frmSetupStructure* dialog() {
        frmSetupStructure* d = forms::load<frmSetupStructure>();
        d->show();
        return d;
    }

    // Records count from 1 and the vector from 0: member 1 is the first entry.
    std::vector<int> kinds() const {
        std::vector<int> out;
        for (int e = 1; e <= Store.ElementCount; ++e) out.push_back(Store.Elements[e].ElementType);
        return out;
    }
};

TEST_F(StructureDialog, KindCancelGivesEveryMemberTheKindOfMember1) {
    // Switched off beforehand, so that finding them enabled at the end proves the button did it
    // and not an earlier test.
    for (QAction* item : {main->mnuOutMoment, main->mnuOutShear, main->mnuOutAll}) item->setEnabled(false);
    frmSetupStructure* d = dialog();
    EXPECT_EQ(d->windowTitle(), "Varkel  구조물 기본값 설정");
    EXPECT_FALSE(d->isModal());
    EXPECT_TRUE(d->optKindBeam->isChecked());
    // Loading the dialog has already changed the store: build_model() left kFrame here, and the
    // kind of member 1 replaced it before any button was pressed.
    EXPECT_EQ(Store.StructureKind, kBeam);
    click(d->cmdElementTypeCancel);
    EXPECT_EQ(kinds(), (std::vector<int>{kBeam, kBeam, kBeam}));
    for (QAction* item : {main->mnuOutMoment, main->mnuOutShear, main->mnuOutAll}) EXPECT_TRUE(item->isEnabled());
    EXPECT_FALSE(forms::isLoaded<frmSetupStructure>());
    messages.expect(messages_of({}));
}

TEST_F(StructureDialog, KindOkSetsTheKindTheOutputItemsAndTheModelMark) {
    struct Case {
        QRadioButton* frmSetupStructure::*option;
        int kind;
        bool bending;
        bool boardShown;
    };
    // The model is not rebuilt between rows, so each row starts from the kind the row before it
    // left. Truss comes first and last, to see the bending items go off again after frame and beam
    // had them on, and to try it with the board hidden and shown.
    const Case cases[] = {
        {&frmSetupStructure::optKindTruss, kTruss, false, false},
        {&frmSetupStructure::optKindFrame, kFrame, true, true},
        {&frmSetupStructure::optKindBeam, kBeam, true, false},
        {&frmSetupStructure::optKindTruss, kTruss, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        if (c.boardShown) ShowBoard();
        else HideBoard();
        // Starts at the opposite of the value expected below, so either outcome needs a write by
        // the dialog: false must become true with the board shown, and true must become false with
        // it hidden.
        Store.ModelDirty = c.boardShown ? VbFalse : VbTrue;
        frmSetupStructure* d = dialog();
        click(d->*c.option);
        click(d->cmdElementTypeOK);
        EXPECT_EQ(Store.StructureKind, c.kind);
        // Parentheses matter: this is three copies of the kind, while braces would make a list of
        // the two numbers 3 and c.kind.
        EXPECT_EQ(kinds(), std::vector<int>(3, c.kind));
        for (QAction* item : {main->mnuOutMoment, main->mnuOutShear, main->mnuOutAll})
            EXPECT_EQ(item->isEnabled(), c.bending);
        // Marked only while the board shows the model.
        EXPECT_EQ(Store.ModelDirty, c.boardShown ? VbTrue : VbFalse);
        EXPECT_FALSE(forms::isLoaded<frmSetupStructure>());
    }
    HideBoard();
    messages.expect(messages_of({}));
}

TEST_F(StructureDialog, MaterialOkGivesEveryMemberMaterial1) {
    struct Case {
        const char* what;
        int selfWeight;
        const char *ea, *ei, *area, *weight;  // null: left as shown
        MaterialRecord stored;
        int materialCount;
    };
    // The last column is the number of materials after OK, from 3 before it: without self weight
    // it drops to 1, with self weight it stays 3.
    const Case cases[] = {
        // Self weight off: the hidden boxes hold "1"; area and weight stay.
        {"no self weight", 0, "2E5", "300", nullptr, nullptr, {2E5, 300, 0.5, 7}, 1},
        {"self weight", 1, "2E5", "300", "0.02", "78.5", {2E5, 300, 0.02, 78.5}, 3},
        // 1000 is shown as 1.00E+03: an unchanged box gives back the value.
        {"unchanged", 1, nullptr, "300", nullptr, nullptr, {1000, 300, 0.5, 7}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        build_model();
        // Has to come after build_model(), which resets the store, and before dialog(), because
        // the dialog picks the boxes it shows from this flag as it loads.
        Store.SelfWeightFlag = c.selfWeight;
        frmSetupStructure* d = dialog();
        // isHidden() asks only whether the widget itself was hidden. isVisible() would also be
        // false just because the material page is not the tab in front.
        EXPECT_EQ(d->txtKind_A->isHidden(), c.selfWeight == 0);
        EXPECT_EQ(d->lbWeightWarning->isHidden(), c.selfWeight == 1);
        EXPECT_EQ(d->txtKind_EA->text(), "1.00E+03");
        EXPECT_EQ(d->txtKind_EI->text(), "1.00E+01");
        EXPECT_EQ(d->txtKind_A->text(), c.selfWeight ? "5.00E-01" : "1");
        if (c.ea) type_into(d->txtKind_EA, c.ea);
        if (c.ei) type_into(d->txtKind_EI, c.ei);
        if (c.area) type_into(d->txtKind_A, c.area);
        if (c.weight) type_into(d->txtWeight, c.weight);
        click(d->cmdMaterialWeightOk);
        messages.expect(messages_of({}));

        const MaterialRecord& m = Store.Materials[1];
        EXPECT_EQ(m.EA, c.stored.EA);
        EXPECT_EQ(m.EI, c.stored.EI);
        EXPECT_EQ(m.Area, c.stored.Area);
        EXPECT_EQ(m.WeightPerArea, c.stored.WeightPerArea);
        EXPECT_EQ(Store.MaterialCount, c.materialCount);
        // OK also copies the stiffnesses into the per-member arrays. Member 3, for one, had
        // material 3 with EA 3000 and must now hold material 1 and, in the first row, 2E5.
        for (int e = 1; e <= 3; ++e) {
            EXPECT_EQ(Store.Elements[e].Material, 1);
            EXPECT_EQ(Store.ElemEA[e], m.EA);
            EXPECT_EQ(Store.ElemEI[e], m.EI);
            EXPECT_EQ(Store.ElemArea[e], m.Area);
            EXPECT_EQ(Store.ElemWeight[e], m.WeightPerArea);
        }
        EXPECT_FALSE(forms::isLoaded<frmSetupStructure>());
    }
}

TEST_F(StructureDialog, UnchangedBoxGivesBackTheStoredStiffnessExactly) {
    // Five digits on purpose: the box shows three, and reading its text back would give 12300.
    // Only the stored number can give 12345 again.
    Store.Materials[1].EA = 12345;
    frmSetupStructure* d = dialog();
    EXPECT_EQ(d->txtKind_EA->text(), "1.23E+04");
    click(d->cmdMaterialWeightOk);
    EXPECT_EQ(Store.Materials[1].EA, 12345);
    EXPECT_EQ(Store.ElemEA[3], 12345);
    messages.expect(messages_of({}));
}

TEST_F(StructureDialog, BadBoxStoresNothingAndKeepsTheDialog) {
    Store.SelfWeightFlag = 1;
    frmSetupStructure* d = dialog();
    // A good value beside the bad one: EI must still be 10 afterwards, which shows that every box
    // is checked before the first is stored.
    type_into(d->txtKind_EI, "5");
    type_into(d->txtKind_EA, "abc");
    click(d->cmdMaterialWeightOk);
    messages.expect(messages_of({NumberMessage}));
    EXPECT_EQ(Store.Materials[1].EA, 1000);
    EXPECT_EQ(Store.Materials[1].EI, 10);
    EXPECT_EQ(Store.MaterialCount, 3);
    EXPECT_EQ(Store.Elements[2].Material, 2);
    EXPECT_TRUE(forms::isLoaded<frmSetupStructure>());

    // A bad box that is shown last stores nothing either.
    messages.expect({});
    type_into(d->txtKind_EA, "7");
    // Self weight is on, so this box is on show and its text counts. EA now reads a valid 7 and
    // must stay 1000 in the store all the same.
    type_into(d->txtWeight, "");
    click(d->cmdMaterialWeightOk);
    messages.expect(messages_of({NumberMessage}));
    EXPECT_EQ(Store.Materials[1].EA, 1000);
}

// With self weight the area and weight rows take the note's place: the
// dialog is one size either way and its buttons stay put.
TEST_F(StructureDialog, OneSizeWithSelfWeightOnOrOff) {
    std::optional<QSize> size;
    std::optional<QRect> ok;
    for (int selfWeight : {0, 1}) {
        SCOPED_TRACE(selfWeight);
        forms::unload<frmSetupStructure>();
        // Carries out pending deleteLater() calls at once; processEvents() alone may leave them
        // waiting. The old dialog is then gone before the next is built and measured.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Store.SelfWeightFlag = selfWeight;
        frmSetupStructure* d = dialog();
        // Brings the material page to the front, without which the isVisible() checks below would
        // be false for both widgets.
        d->SSTab1->setCurrentIndex(1);
        QApplication::processEvents();
        ASSERT_EQ(d->txtWeight->isVisible(), selfWeight == 1);
        ASSERT_EQ(d->lbWeightWarning->isVisible(), selfWeight == 0);
        // The button's own position is relative to its parent, so its corner is mapped into the
        // dialog to compare the place the user sees.
        const QRect button(d->cmdMaterialWeightOk->mapTo(d, QPoint()), d->cmdMaterialWeightOk->size());
        // The first pass only records the size and place; the comparison proper happens on the
        // second, with self weight on.
        if (!size) {
            size = d->size();
            ok = button;
        }
        EXPECT_EQ(d->size(), *size);
        EXPECT_EQ(button, *ok);
    }
    Store.SelfWeightFlag = 0;
    messages.expect({});
}

TEST_F(StructureDialog, SolverChoiceOnlyMarksTheModel) {
    ShowBoard();
    frmSetupStructure* d = dialog();
    click(d->optBandSolver);
    click(d->cmdSolverOk);
    EXPECT_EQ(Store.ModelDirty, VbTrue);
    // The kinds stay mixed, where either button of the kind page would have made them all alike.
    EXPECT_EQ(kinds(), (std::vector<int>{kBeam, kFrame, kFrame}));
    EXPECT_FALSE(forms::isLoaded<frmSetupStructure>());
    HideBoard();
    Store.ModelDirty = VbFalse;
    messages.expect(messages_of({}));
}

class CapacityDialog : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        user.copy_shipped();
        // Read back from the fresh copy, as the yardstick for whether the dialog wrote to the
        // file.
        shipped = lines_of(user.path());
        startNodes = Store.MaxNodes;
    }

    frmPreference* dialog() {
        frmPreference* d = forms::load<frmPreference>();
        d->show();
        return d;
    }

    UserSettingsFolder user;
    std::vector<std::string> shipped;
    int startNodes = 0;
};

TEST_F(CapacityDialog, ShowsTheActiveCapacities) {
    frmPreference* d = dialog();
    EXPECT_EQ(d->windowTitle(), "Varkel   기본 설정값");
    EXPECT_EQ(d->SSTab1->tabText(0), "해석 가능 크기");
    const std::pair<QLineEdit*, int32_t> boxes[] = {
        {d->txtMaxNode, Store.MaxNodes},         {d->txtMaxElement, Store.MaxElements},
        {d->txtMaxDiscontinuity, Store.MaxDiscontinuities}, {d->txtMaxMaterial, Store.MaxMaterials},
        {d->txtMaxSupport, Store.MaxSupports},   {d->txtMaxSpring, Store.MaxSprings},
        {d->txtMaxJointLoad, Store.MaxJointLoads}, {d->txtMaxElementLoad, Store.MaxElementLoads},
        {d->txtMaxFabrication, Store.MaxFabricationErrors}, {d->txtMaxTemperature, Store.MaxTemperatures},
    };
    for (const auto& [box, value] : boxes) EXPECT_EQ(box->text(), QString::number(value));
}

TEST_F(CapacityDialog, RefusesWhatTheNextStartCouldNotSize) {
    // 5000 nodes is the largest store the start-up sizes.
    for (const char* text : {"0", "-5", "abc", "99999999999", "2.5", "", "5001"}) {
        SCOPED_TRACE(text);
        frmPreference* d = dialog();
        type_into(d->txtMaxNode, text);
        // A good entry next to the bad one; Store.Cfg must not take it up either.
        type_into(d->txtMaxElement, "400");
        const Capacities before = Store.Cfg;
        click(d->cmdClose);
        messages.expect(messages_of({NumberMessage}));
        EXPECT_EQ(Store.Cfg, before);
        EXPECT_TRUE(forms::isLoaded<frmPreference>());
        EXPECT_EQ(programEnded, 0);
    }
    EXPECT_EQ(lines_of(user.path()), shipped);
}

TEST_F(CapacityDialog, AnswersToTheQuestionOnAnUnchangedModel) {
    struct Case {
        int answer;
        bool ended;
        bool written;
        bool stillOpen;
    };
    const Case cases[] = {{vbYes, true, true, false}, {vbNo, false, false, false}, {vbCancel, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        user.copy_shipped();
        programEnded = 0;
        frmPreference* d = dialog();
        type_into(d->txtMaxNode, "150");
        type_into(d->txtMaxSpring, "7");
        // Queued before the click, because the question is asked and answered while the click is
        // still running.
        messages.answer(c.answer);
        click(d->cmdClose);
        messages.expect(messages_of({CapacityQuestion}));
        EXPECT_EQ(programEnded, c.ended ? 1 : 0);
        // (The test's ending leaves the windows; the program's destroys them.)
        if (!c.ended) {
            EXPECT_EQ(forms::isLoaded<frmPreference>(), c.stillOpen);
        }
        // The running program keeps its arrays.
        EXPECT_EQ(Store.MaxNodes, startNodes);
        // Store.Cfg holds what was typed for the next start, while Store.MaxNodes and the arrays
        // belong to this run. The node array has two extra places per discontinuity: 200 nodes and
        // 50 discontinuities give 300.
        EXPECT_EQ(Store.Nodes.upper(), startNodes + 2 * Store.MaxDiscontinuities);
        if (c.answer != vbCancel) {
            EXPECT_EQ(Store.Cfg.MaxNodes, 150);
        }

        const std::vector<std::string> lines = lines_of(user.path());
        ASSERT_EQ(lines.size(), 43u);
        // Compares two truths, so it fails both when a wanted line is absent and when an unwanted
        // one was written. It works because the shipped value, 200, is not 150.
        EXPECT_EQ(lines[31] == " 150 \r", c.written);  // line 32: MaxNodes
        EXPECT_EQ(lines[33] == " 7 \r", c.written);    // line 34: MaxSprings
        if (!c.written) {
            EXPECT_EQ(lines, shipped);
        } else {
            // The next start reads the new capacities and sizes the arrays with them.
            ModelStore next;
            ASSERT_TRUE(ReadSettingsFile(user.path(), next).ok);
            // Reading only fills in the capacities; the arrays get their size here, so the order
            // cannot be swapped. A separate store keeps the running one untouched.
            SizeModelStore(next);
            EXPECT_EQ(next.MaxNodes, 150);
            EXPECT_EQ(next.MaxSprings, 7);
            EXPECT_EQ(next.Springs.upper(), 7);
        }
        forms::unload<frmPreference>();
    }
}

TEST_F(CapacityDialog, ModifiedModelIsAskedAboutBeforeTheProgramEnds) {
    QTemporaryDir folder;
    struct Case {
        const char* what;
        int exitAnswer;
        bool saveWorks;
        bool ended;
    };
    const Case cases[] = {
        {"saved", vbYes, true, true},
        {"save fails", vbYes, false, false},
        {"not saved", vbNo, true, true},
        {"cancelled", vbCancel, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        user.copy_shipped();
        programEnded = 0;
        // Each row has its own file name, so a model saved by an earlier row cannot pass for this
        // one's.
        const std::string model = S(folder.filePath(QString(c.what) + ".vkl"));
        // The folder "missing" is never made, so writing the model there fails.
        Store.ModelPath = c.saveWorks ? model : S(folder.filePath("missing/frame.vkl"));
        Store.FileTitle = Store.DisplayTitle = "frame.vkl";
        SetBoardCaption("frame.vkl - Varkel [입력창]");
        Store.ModelDirty = VbTrue;

        frmPreference* d = dialog();
        type_into(d->txtMaxNode, "150");
        messages.answer(vbYes);
        // Answers are used in the order queued: first the capacity question, then the one about
        // saving.
        messages.answer(c.exitAnswer);
        click(d->cmdClose);
        std::vector<ShownMessage> expected{CapacityQuestion, ExitQuestion};
        if (!c.saveWorks) expected.push_back({Store.ModelPath + "파일에 쓰는 도중 오류가 발생하였습니다.", 0, "Varkel"});
        messages.expect(expected);

        EXPECT_EQ(programEnded, c.ended ? 1 : 0);
        EXPECT_EQ(QFile::exists(Q(model)), c.exitAnswer == vbYes && c.saveWorks);
        // The new capacities reach the file only when the program really ends. A failed save or a
        // cancel leaves the settings as shipped, so the model is dealt with before they are
        // written.
        EXPECT_EQ(lines_of(user.path())[31] == " 150 \r", c.ended);
        // Not ended: back in the dialog, the model still to be saved.
        if (!c.ended) {
            EXPECT_TRUE(forms::isLoaded<frmPreference>());
            EXPECT_EQ(Store.ModelDirty, VbTrue);
        }
        forms::unload<frmPreference>();
    }
    Store.ModelDirty = VbFalse;
}

TEST_F(CapacityDialog, SettingsThatCannotBeWrittenLeaveTheProgramRunning) {
    // A folder put in the file's place cannot be opened for writing, whatever rights the user
    // running the test has.
    QFile::remove(Q(user.path()));
    QDir().mkpath(Q(user.path()));
    frmPreference* d = dialog();
    type_into(d->txtMaxNode, "150");
    messages.answer(vbYes);
    click(d->cmdClose);
    messages.expect(messages_of({CapacityQuestion, {"설정 파일 " + SettingsWritePath() + " 에 쓸 수 없습니다.", 48, "Varkel"}}));
    EXPECT_EQ(programEnded, 0);
    EXPECT_TRUE(forms::isLoaded<frmPreference>());
    EXPECT_EQ(Store.MaxNodes, startNodes);
}

// An empty model still has record 1, a truss after the reset: its option is
// selected, and a kind chosen there is the one the dialog shows next time.
TEST_F(StructureDialog, AnEmptyModelShowsTheKindOfRecordOne) {
    forms::unload<frmSetupStructure>();
    ResetModelDefaults(Store);
    ASSERT_EQ(Store.ElementCount, 0);
    frmSetupStructure* d = dialog();
    EXPECT_TRUE(d->optKindTruss->isChecked());
    EXPECT_FALSE(d->optKindBeam->isChecked() || d->optKindFrame->isChecked());
    EXPECT_EQ(Store.StructureKind, kTruss);

    // With no members, the choice has to be kept in record 1 itself, beyond the count of 0, or the
    // reopened dialog would select truss again.
    click(d->optKindFrame);
    click(d->cmdElementTypeOK);
    EXPECT_EQ(Store.StructureKind, kFrame);
    d = dialog();
    EXPECT_TRUE(d->optKindFrame->isChecked());
    EXPECT_EQ(Store.StructureKind, kFrame);
    // Cancel takes the kind of record 1, which is now frame, so the kind does not fall back to
    // truss.
    click(d->cmdElementTypeCancel);
    EXPECT_EQ(Store.StructureKind, kFrame);
    messages.expect(messages_of({}));
}

// A stiffness the run refuses is refused at OK with the number message,
// nothing stored and the dialog kept open.
TEST_F(StructureDialog, StiffnessesTheRunRefusesAreRefusedWhereTyped) {
    struct Case {
        QLineEdit* frmSetupStructure::*box;
        const char* text;
    };
    // 1e-320 is above zero but below the smallest normal double, about 2.2e-308, so a plain test
    // for "greater than zero" would let it through.
    const Case cases[] = {
        {&frmSetupStructure::txtKind_EA, "0"},   {&frmSetupStructure::txtKind_EA, "1e-320"},
        {&frmSetupStructure::txtKind_EA, "-5"},  {&frmSetupStructure::txtKind_EI, "0"},
        {&frmSetupStructure::txtKind_EI, "1e-320"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        build_model();
        frmSetupStructure* d = dialog();
        type_into(d->*c.box, c.text);
        click(d->cmdMaterialWeightOk);
        messages.expect(messages_of({NumberMessage}));
        EXPECT_EQ(Store.Materials[1].EA, 1000);
        EXPECT_EQ(Store.Materials[1].EI, 10);
        // Still zero from the reset in build_model(): the per-member copies are filled at an
        // accepted OK, and this one was refused.
        EXPECT_EQ(Store.ElemEA[3], 0);
        EXPECT_TRUE(forms::isLoaded<frmSetupStructure>());
    }
    // The smallest normal number is still a stiffness.
    build_model();
    frmSetupStructure* d = dialog();
    // Just above the limit of about 2.2e-308, so it must be accepted and stored without any
    // rounding.
    type_into(d->txtKind_EA, "2.5e-308");
    click(d->cmdMaterialWeightOk);
    messages.expect(messages_of({}));
    EXPECT_EQ(Store.Materials[1].EA, 2.5e-308);
}
