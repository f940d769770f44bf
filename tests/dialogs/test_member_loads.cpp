// Member loads entered through the category, type and value dialogs, and
// changed through a value dialog in modify mode.
#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <string>

#include "dialog_board_fixture.h"
#include "dialogs/member_load_dialogs.h"
#include "dialogs/member_load_entry.h"
#include "modal_script.h"

namespace {

// Drives the member load dialogs with simulated mouse and key input, then checks the records in
// Store, the objects loaded on the input board and the messages raised. run_chain plays category,
// type and value dialogs as one modal sequence, while open shows a single value dialog without
// blocking, so a test can act on it step by step. When adding, the dialogs prepare the free record
// after ElementLoadCount, and a successful OK raises the count. ModifyTest seeds two loads and
// picks the one to edit through Store.LoopK. Each messages.expect also clears the list, so the
// next one covers just what came after it.
constexpr const char* NumberText = "숫자를 정확히 입력해 주세요.";
constexpr const char* AText = "a 값은 부재의 길이보다 작은 양수 이어야 합니다.";
constexpr const char* BText = "b 값은 부재의 길이보다 작은 양수 이어야 합니다.";
constexpr const char* ABText = "a+b 값은 부재의 길이보다 작은 양수 이어야 합니다.";

// Clears first because keyClicks adds to the text already there. The keys arrive one at a time, so
// a box that checks its text on change sees "1" before it sees "11".
void type(QLineEdit* box, const QString& text) {
    box->clear();
    QTest::keyClicks(box, text);
}

// Near the left edge: an option reacts to its indicator and caption only.
void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

// Uses show() rather than exec(), so control returns at once and the test itself clicks and types.
// The tests do not delete the pointer; once OK or Cancel has closed the dialog, call open again
// instead of reusing it.
template <typename F>
F* open() {
    F* f = forms::load<F>();
    f->show();
    return f;
}

using OptionOf = std::function<QRadioButton*(frmTypeElLd*)>;

// Starts each test with no stored loads, so the next free record is number 1. That is why many
// tests read Store.ElementLoads[1] while ElementLoadCount is still 0.
class MemberLoadTest : public DialogBoardTest {
protected:
    void SetUp() override {
        DialogBoardTest::SetUp();
        // Member 1 horizontal (L = 10), member 2 vertical (L = 5).
        BuildModel({{0, 0}, {10, 0}, {10, 5}}, {{1, 2}, {2, 3}});
        // 20 px per unit of load.
        Store.Current.UnitLoadLength = 1;
        // Add mode with member 1 chosen is the default. A test that needs member 2 must change
        // LoadElement before it opens a dialog, because the member is taken from Store and not
        // from a box.
        Store.EditMode = ModeAddElementLoad;
        Store.LoadElement = 1;
    }

    // The board's chain: category OK, then the type option and OK; `value`
    // acts on the value dialog `name` that opens.
    void run_chain(const OptionOf& option, const std::string& name, std::function<void(QWidget*)> value) {
        // The handlers have to be registered before exec(), which blocks until the category dialog
        // closes; they run inside it as their dialogs open.
        ModalScript script;
        // No category is picked here, so the chain relies on the one the dialog has selected when
        // it opens.
        script.on<frmSELoad>([](frmSELoad* d) { click(d->cmdOK); });
        script.on<frmTypeElLd>([option](frmTypeElLd* d) {
            click(option(d));
            click(d->cmdOK);
        });
        // An empty name means that no value dialog may follow. Registering a handler anyway would
        // leave it unused and fail the pending() check below.
        if (!name.empty()) script.onNamed(name, std::move(value));
        forms::load<frmSELoad>()->exec();
        FlushDeletes();
        EXPECT_FALSE(script.stuck()) << name;
        // A chain that ends too early leaves a handler waiting, so zero pending shows that the
        // value dialog was really reached.
        EXPECT_EQ(script.pending(), 0u) << name;
        EXPECT_FALSE(forms::isLoaded<frmSELoad>());
        EXPECT_FALSE(forms::isLoaded<frmTypeElLd>());
    }

    // The objects of member load k on the board.
    static bool LoadObjectsLoaded(int k) {
        frmInp* b = InputBoard();
        for (int j = 17 * (k - 1) + 1; j <= 17 * k; ++j)
            if (!b->linElemLd.isLoaded(j)) return false;
        return b->shpElMnt.isLoaded(k);
    }
};

// Two pairs of options share a style: optConY and optCenCon give 1, optDisY and optDist give 2.
// The dialog name is what tells them apart. Element and Style are already in the free record when
// the value dialog opens, so they remain after Cancel while the count stays 0.
TEST_F(MemberLoadTest, EachTypeOptionWritesItsStyleAndOpensItsDialog) {
    struct Case {
        OptionOf option;
        int style;
        const char* dialog;
    };
    const Case cases[] = {
        {[](frmTypeElLd* d) { return d->optConY; }, 1, "frmElLdCon"},
        {[](frmTypeElLd* d) { return d->optConX; }, 3, "frmElLdConX"},
        {[](frmTypeElLd* d) { return d->optCenCon; }, 1, "frmElLdCenCon"},
        {[](frmTypeElLd* d) { return d->optDisY; }, 2, "frmElLdDisY"},
        {[](frmTypeElLd* d) { return d->optDisX; }, 4, "frmElLdDisX"},
        {[](frmTypeElLd* d) { return d->optDist; }, 2, "frmElLdDist"},
        {[](frmTypeElLd* d) { return d->optMnt; }, 5, "frmElLdMnt"},
    };
    // Member 2 differs from the fixture's default, so the Element check shows that the current
    // choice was written.
    Store.LoadElement = 2;
    for (const Case& c : cases) {
        // Cancel leaves Element and Style behind in record 1. Without this reset, Element would
        // still be 2 from the case before and its check could pass without a new write.
        Store.ElementLoads[1] = ElementLoadRecord{};
        bool category_behind = false;
        // The state has to be sampled while the value dialog is open, since both earlier dialogs
        // are unloaded by the time run_chain returns.
        run_chain(c.option, c.dialog, [&](QWidget* d) {
            // The steps before stay on screen without modality.
            category_behind = forms::find<frmSELoad>()->isVisible() && forms::find<frmTypeElLd>()->isVisible() &&
                              !forms::find<frmTypeElLd>()->isModal();
            click(static_cast<MemberLoadDialog*>(d)->cmdCancel);
        });
        EXPECT_TRUE(category_behind) << c.dialog;
        EXPECT_EQ(Store.ElementLoads[1].Element, 2) << c.dialog;
        EXPECT_EQ(Store.ElementLoads[1].Style, c.style) << c.dialog;
        EXPECT_EQ(Store.ElementLoadCount, 0) << c.dialog;
    }
    messages.expect({});
}

// The two shortcut dialogs have no styles of their own: they fill in the positions and store
// styles 1 and 2, so a stored load no longer tells which dialog made it.
TEST_F(MemberLoadTest, CentralAndUniformLoadsAreStoredAsOrdinaryStyles) {
    run_chain([](frmTypeElLd* d) { return d->optCenCon; }, "frmElLdCenCon", [](QWidget* w) {
        auto* d = static_cast<MemberLoadDialog*>(w);
        type(d->txtVal, "7");
        click(d->cmdOK);
    });
    run_chain([](frmTypeElLd* d) { return d->optDist; }, "frmElLdDist", [](QWidget* w) {
        auto* d = static_cast<MemberLoadDialog*>(w);
        type(d->txtVal, "3");
        click(d->cmdOK);
    });
    ASSERT_EQ(Store.ElementLoadCount, 2);
    const ElementLoadRecord& central = Store.ElementLoads[1];
    EXPECT_EQ(central.Style, 1);
    EXPECT_EQ(central.Value[0], 7);
    EXPECT_EQ(central.Value[1], 5);  // a = L / 2 of the 10 long member
    // For style 2 the values are the two end ordinates, then a and b. The single typed 3 fills
    // both ordinates, and both distances stay 0.
    const ElementLoadRecord& uniform = Store.ElementLoads[2];
    EXPECT_EQ(uniform.Style, 2);
    EXPECT_EQ(uniform.Value[0], 3);
    EXPECT_EQ(uniform.Value[1], 3);
    EXPECT_EQ(uniform.Value[2], 0);
    EXPECT_EQ(uniform.Value[3], 0);
    EXPECT_EQ(uniform.CoordSystem, 0);
    EXPECT_TRUE(LoadObjectsLoaded(1));
    EXPECT_TRUE(LoadObjectsLoaded(2));
    // Both are drawn: the arrow of the first, the ordinates of the second.
    EXPECT_TRUE(InputBoard()->linElemLd[1].Visible());
    EXPECT_TRUE(InputBoard()->linElemLd[18].Visible());
    // Two loads of 17 lines each give 34, with one shape per load.
    EXPECT_EQ(InputBoard()->linElemLd.loadedCount(), 34);
    EXPECT_EQ(InputBoard()->shpElMnt.loadedCount(), 2);
    // True is stored as -1 here, so a comparison with 1 or true would fail.
    EXPECT_EQ(Store.ModelDirty, -1);
    messages.expect({});
}

// The sides on offer depend on the dialog, the axes and the member. A frmElLdCon load on vertical
// member 2 goes up or down in global axes, but left or right in member axes, where it acts across
// the member. In member axes frmElLdConX offers the same sides as frmElLdCon. The last case has no
// side to choose, yet left stays checked, and that is the side OK will store.
TEST_F(MemberLoadTest, SideOptionsFollowTheAxesAndTheMember) {
    struct Case {
        const char* dialog;
        int member;
        bool local;
        bool up, dn, left, right;  // enabled
        const char* selected;
    };
    const Case cases[] = {
        {"frmElLdCon", 2, true, false, false, true, true, "left"},
        {"frmElLdCon", 2, false, true, true, false, false, "up"},
        {"frmElLdCon", 1, true, true, true, false, false, "up"},
        {"frmElLdDisY", 2, true, false, false, true, true, "left"},
        {"frmElLdConX", 1, false, false, false, true, true, "left"},
        {"frmElLdConX", 2, false, false, false, true, true, "left"},
        {"frmElLdConX", 1, true, true, true, false, false, "up"},
        {"frmElLdConX", 2, true, false, false, true, true, "left"},
        {"frmElLdDisX", 1, false, false, false, true, true, "left"},
        {"frmElLdDisX", 1, true, false, false, false, false, "left"},
    };
    for (const Case& c : cases) {
        Store.LoadElement = c.member;
        MemberLoadDialog* d = nullptr;
        const std::string name = c.dialog;
        if (name == "frmElLdCon") d = open<frmElLdCon>();
        else if (name == "frmElLdDisY") d = open<frmElLdDisY>();
        else if (name == "frmElLdConX") d = open<frmElLdConX>();
        else d = open<frmElLdDisX>();
        click(c.local ? d->optLocal : d->optGlobal);
        // Clicking an axes option writes CoordSystem into the free record at once, 1 for member
        // axes and 0 for global, without waiting for OK.
        EXPECT_EQ(Store.ElementLoads[1].CoordSystem, c.local ? 1 : 0) << name;
        const std::string at = name + " member " + std::to_string(c.member) + (c.local ? " local" : " global");
        // optUp can be null in a dialog without up and down options. The up and dn columns of such
        // a case are then not compared.
        if (d->optUp) {
            EXPECT_EQ(d->optUp->isEnabled(), c.up) << at;
            EXPECT_EQ(d->optDn->isEnabled(), c.dn) << at;
        }
        EXPECT_EQ(d->optLeft->isEnabled(), c.left) << at;
        EXPECT_EQ(d->optRight->isEnabled(), c.right) << at;
        const std::string sel = d->optUp && d->optUp->isChecked() ? "up" : d->optLeft->isChecked() ? "left" : "?";
        EXPECT_EQ(sel, c.selected) << at;
        // Cancel keeps the count at 0, so the next case works on record 1 again.
        click(d->cmdCancel);
        FlushDeletes();
    }
    messages.expect({});
}

TEST_F(MemberLoadTest, DistributedLoadAlongXInMemberAxesIsStoredOnTheLeft) {
    // Seeded with a value other than the expected 2, so the check below proves that OK wrote the
    // side. In ElementLoadSide 0 is down, 1 is up and 2 is left.
    Store.ElementLoadSide[1] = 3;
    auto* d = open<frmElLdDisX>();
    click(d->optLocal);
    type(d->txtVal1, "2");
    type(d->txtVal2, "2");
    type(d->txtDist2, "1");
    click(d->cmdOK);
    ASSERT_EQ(Store.ElementLoadCount, 1);
    EXPECT_EQ(Store.ElementLoadSide[1], 2);
    EXPECT_EQ(Store.ElementLoads[1].CoordSystem, 1);
    EXPECT_EQ(Store.ElementLoads[1].Value[3], 1);
    messages.expect({});
}

// Opening the dialog is enough to set member axes in the free record. The seeded side 7 must
// survive OK, since a moment has no side to write.
TEST_F(MemberLoadTest, ANewMomentIsInMemberAxesAndHasNoSide) {
    Store.ElementLoads[1].CoordSystem = 0;
    Store.ElementLoadSide[1] = 7;
    auto* d = open<frmElLdMnt>();
    EXPECT_EQ(Store.ElementLoads[1].CoordSystem, 1);
    // Parts that a dialog lacks are null in the shared MemberLoadDialog type, so code working
    // through that type has to test them before use.
    EXPECT_EQ(d->Frame1, nullptr);
    EXPECT_EQ(d->fraPos, nullptr);
    type(d->txtDist, "4");
    type(d->txtVal, "12");
    click(d->cmdOK);
    ASSERT_EQ(Store.ElementLoadCount, 1);
    EXPECT_EQ(Store.ElementLoads[1].Value[0], 12);
    EXPECT_EQ(Store.ElementLoads[1].Value[1], 4);
    EXPECT_EQ(Store.ElementLoadSide[1], 7);
    EXPECT_TRUE(LoadObjectsLoaded(1));
    messages.expect({});
}

// Exactly one message is expected for a whole text, so the keys on the way to it must stay silent:
// "12" passes through "1", which is valid on a member of length 10. The sum is checked against the
// length as well: with 6 in b, typing 4 in a gives 10 and is refused.
TEST_F(MemberLoadTest, PositionsAreCheckedWhileTyping) {
    struct Case {
        const char* dialog;
        const char* box;  // "a" or "b"
        const char* other;  // text of the other distance box first
        const char* text;
        const char* message;  // nullptr: none
    };
    // Member 1: L = 10.
    const Case cases[] = {
        {"frmElLdCon", "a", "", "10", nullptr},      // a = L
        {"frmElLdCon", "a", "", "0", nullptr},
        {"frmElLdCon", "a", "", "11", AText},
        {"frmElLdCon", "a", "", "-1", AText},
        {"frmElLdCon", "a", "", ".", nullptr},
        {"frmElLdConX", "a", "", ".", NumberText},
        {"frmElLdConX", "a", "", "x", NumberText},
        {"frmElLdDisY", "a", "6", "4", ABText},       // a + b = L
        {"frmElLdDisY", "a", "0", "0", nullptr},
        {"frmElLdDisY", "b", "0", "0", nullptr},
        {"frmElLdDisY", "b", "3", "6", nullptr},
        {"frmElLdDisY", "b", "", "2", NumberText},    // a still empty
        {"frmElLdDisY", "b", "0", "12", BText},
        {"frmElLdDisX", "a", "0", "12", AText},
        {"frmElLdDisX", "b", "7", "3", ABText},
    };
    for (const Case& c : cases) {
        const std::string name = c.dialog;
        MemberLoadDialog* d = nullptr;
        if (name == "frmElLdCon") d = open<frmElLdCon>();
        else if (name == "frmElLdConX") d = open<frmElLdConX>();
        else if (name == "frmElLdDisY") d = open<frmElLdDisY>();
        else d = open<frmElLdDisX>();
        const bool a = std::string(c.box) == "a";
        // Dialogs for concentrated loads have one distance box, txtDist, and no partner. Those for
        // distributed loads have two, and the case's "a" or "b" selects which one is typed into.
        QLineEdit* box = d->txtDist ? d->txtDist : a ? d->txtDist1 : d->txtDist2;
        QLineEdit* other = d->txtDist ? nullptr : a ? d->txtDist2 : d->txtDist1;
        if (other) other->setText(c.other);
        // Shows that opening the dialog and filling the other box raised nothing, so a message
        // found later comes from the typing.
        messages.expect({});
        type(box, c.text);
        const std::string at = name + " " + c.box + " = \"" + c.text + "\"";
        if (c.message) messages.expect({Msg(c.message, 16, "Varkel")}, at);
        else messages.expect({}, at);
        // A refused text stays in the box as typed; the check reports it but does not undo or
        // correct it.
        EXPECT_EQ(box->text(), QString(c.text)) << at;
        click(d->cmdCancel);
        FlushDeletes();
    }
}

// Unlike the load dialogs, the moment dialog says nothing while 11 is typed for a member of length
// 10. The position is checked at OK, which keeps the dialog open and leaves the record's values at
// 0.
TEST_F(MemberLoadTest, MomentBeyondTheMemberIsRefusedAtOK) {
    auto* d = open<frmElLdMnt>();
    type(d->txtDist, "11");
    type(d->txtVal, "3");
    messages.expect({});
    click(d->cmdOK);
    messages.expect({Msg(AText, 16, "Varkel")});
    EXPECT_TRUE(forms::isLoaded<frmElLdMnt>());
    EXPECT_EQ(Store.ElementLoadCount, 0);
    EXPECT_EQ(Store.ElementLoads[1].Value[0], 0);
    EXPECT_EQ(Store.ElementLoads[1].Value[1], 0);
}

// These refusals close the dialog, whereas an unreadable number or a bad position keeps it open.
// Only two zeros count as a missing distributed load: 0 and 4 is stored, and it does not count as
// a pair of opposite signs either.
TEST_F(MemberLoadTest, AddRefusesMissingLoadsAndOppositeSigns) {
    struct Case {
        const char* dialog;
        const char *q1, *q2;
        const char* message;
    };
    const Case cases[] = {
        {"frmElLdCon", "0", "", "하중의 정보가 부족합니다!"},
        {"frmElLdMnt", "0", "", "하중의 정보가 부족합니다!"},
        {"frmElLdDisY", "0", "0", "하중의 정보가 부족합니다!"},
        {"frmElLdDisY", "5", "-5", "양쪽 분포하중의 부호가 같게 입력해 주세요."},
        {"frmElLdDisX", "-1", "2", "양쪽 분포하중의 부호가 같게 입력해 주세요."},
        {"frmElLdDisY", "0", "4", nullptr},  // a triangular load
    };
    for (const Case& c : cases) {
        const std::string name = c.dialog;
        const int before = Store.ElementLoadCount;
        MemberLoadDialog* d = nullptr;
        if (name == "frmElLdCon") d = open<frmElLdCon>();
        else if (name == "frmElLdMnt") d = open<frmElLdMnt>();
        else if (name == "frmElLdDisY") d = open<frmElLdDisY>();
        else d = open<frmElLdDisX>();
        messages.expect({});
        // Dialogs with a single load box have no txtVal1; they take q1 and ignore q2.
        if (d->txtVal1) {
            type(d->txtVal1, c.q1);
            type(d->txtVal2, c.q2);
        } else {
            type(d->txtVal, c.q1);
        }
        click(d->cmdOK);
        FlushDeletes();
        const std::string at = name + " " + c.q1 + " " + c.q2;
        EXPECT_FALSE(FindNamedForm(name)) << at;
        if (c.message) {
            messages.expect({Msg(c.message, 16, "Varkel")}, at);
            EXPECT_EQ(Store.ElementLoadCount, before) << at;
            EXPECT_FALSE(LoadObjectsLoaded(before + 1)) << at;
        } else {
            messages.expect({}, at);
            EXPECT_EQ(Store.ElementLoadCount, before + 1) << at;
            EXPECT_TRUE(LoadObjectsLoaded(before + 1)) << at;
        }
    }
    // Just the last case stored a load, so 17 lines in total means that the refused ones left
    // nothing on the board.
    EXPECT_EQ(InputBoard()->linElemLd.loadedCount(), 17);
}

// Modify mode together with ElementInfoAction 2 makes a dialog edit record LoopK in place. The
// mode alone is not enough: with action 0 the same dialog adds a load.
class ModifyTest : public MemberLoadTest {
protected:
    void SetUp() override {
        MemberLoadTest::SetUp();
        // Two loads on member 1: a concentrated load in member axes drawn
        // below, a distributed load in global axes.
        Store.ElementLoadCount = 2;
        // After the four values come Element, CoordSystem and Style. A concentrated load uses
        // Value[0] for its size, 6, and Value[1] for its distance a, 2.5.
        Store.ElementLoads[1] = ElementLoadRecord{{6, 2.5, 0, 0}, 1, 1, 1, 0};
        Store.ElementLoadSide[1] = 0;
        // Ordinates 1 and 3 with a = 2 and b = 4, which together leave 4 of the member's length of
        // 10 loaded.
        Store.ElementLoads[2] = ElementLoadRecord{{1, 3, 2, 4}, 1, 0, 2, 0};
        Store.ElementLoadSide[2] = 1;
        InputBoard();
        // The records were written straight into Store, so no dialog has loaded their board
        // objects. They are loaded by hand to give the state that adding would have left.
        for (int k = 1; k <= 2; ++k) {
            LoadItemBlock(k);
        }
        Store.EditMode = ModeModify;
        Store.ElementInfoAction = 2;
    }
    // Must cover the same index ranges as LoadObjectsLoaded, or the checks after OK would fail for
    // a load seeded here.
    static void LoadItemBlock(int k) {
        frmInp* b = InputBoard();
        for (int j = 17 * (k - 1) + 1; j <= 17 * k; ++j) b->linElemLd.Load(j);
        b->shpElMnt.Load(k);
    }
};

// The dialog has to read axes, side, size and position back from the record, because OK writes all
// of them again. ModelDirty is set even though no value changed.
TEST_F(ModifyTest, UnchangedOKKeepsALoadInMemberAxes) {
    Store.LoopK = 1;
    auto* d = open<frmElLdCon>();
    EXPECT_TRUE(d->optLocal->isChecked());
    EXPECT_EQ(d->txtVal->text(), "6");
    EXPECT_EQ(d->txtDist->text(), "2.5");
    EXPECT_TRUE(d->optDn->isChecked());
    click(d->cmdOK);
    EXPECT_FALSE(forms::isLoaded<frmElLdCon>());
    EXPECT_EQ(Store.ElementLoadCount, 2);
    EXPECT_EQ(Store.ElementLoads[1].CoordSystem, 1);
    EXPECT_EQ(Store.ElementLoads[1].Value[0], 6);
    EXPECT_EQ(Store.ElementLoads[1].Value[1], 2.5);
    EXPECT_EQ(Store.ElementLoadSide[1], 0);
    EXPECT_EQ(Store.ModelDirty, -1);
    EXPECT_TRUE(LoadObjectsLoaded(1));
    messages.expect({});
}

// Zeros in both boxes are refused as missing when adding, but here they are a valid change. The
// load stays in the list and keeps its board objects.
TEST_F(ModifyTest, ALoadSetToZeroIsStored) {
    Store.LoopK = 2;
    auto* d = open<frmElLdDisY>();
    EXPECT_EQ(d->txtDist1->text(), "2");
    EXPECT_EQ(d->txtVal1->text(), "1");
    EXPECT_EQ(d->txtDist2->text(), "4");
    EXPECT_EQ(d->txtVal2->text(), "3");
    EXPECT_TRUE(d->optUp->isChecked());
    type(d->txtVal1, "0");
    type(d->txtVal2, "0");
    click(d->cmdOK);
    EXPECT_FALSE(forms::isLoaded<frmElLdDisY>());
    EXPECT_EQ(Store.ElementLoads[2].Value[0], 0);
    EXPECT_EQ(Store.ElementLoads[2].Value[1], 0);
    EXPECT_EQ(Store.ElementLoadCount, 2);
    EXPECT_TRUE(LoadObjectsLoaded(2));
    messages.expect({});
}

// The axes option changes the stored record immediately, so Cancel has to put the old CoordSystem
// back. Without that, looking at the other axes would alter the model.
TEST_F(ModifyTest, CancelAfterChangingTheAxesLeavesTheRecord) {
    Store.LoopK = 1;
    auto* d = open<frmElLdCon>();
    click(d->optGlobal);
    EXPECT_EQ(Store.ElementLoads[1].CoordSystem, 0);
    click(d->cmdCancel);
    EXPECT_EQ(Store.ElementLoads[1].CoordSystem, 1);
    // The close box is a Cancel as well.
    d = open<frmElLdCon>();
    click(d->optGlobal);
    d->close();
    EXPECT_EQ(Store.ElementLoads[1].CoordSystem, 1);
    messages.expect({});
}

// OK must read every box before it writes the first value. Otherwise the good 7 would already be
// in the record when the "x" is refused.
TEST_F(ModifyTest, ABadBoxAfterGoodOnesWritesNothing) {
    Store.LoopK = 2;
    auto* d = open<frmElLdDisY>();
    type(d->txtVal1, "7");
    click(d->optLocal);
    // A load box is not checked when its text changes, so the one message expected below comes
    // from OK.
    d->txtVal2->setText("x");
    click(d->cmdOK);
    messages.expect({Msg(NumberText, 16, "Varkel")});
    EXPECT_TRUE(forms::isLoaded<frmElLdDisY>());
    EXPECT_EQ(Store.ElementLoads[2].Value[0], 1);
    EXPECT_EQ(Store.ElementLoadSide[2], 1);
    click(d->cmdCancel);
    EXPECT_EQ(Store.ElementLoads[2].CoordSystem, 0);
}

TEST_F(ModifyTest, AddingFromTheInformationDialogLeavesTheListedLoads) {
    // Its Add runs in edit mode 200 too, without the modify action.
    Store.ElementInfoAction = 0;
    Store.LoopK = 1;
    auto* d = open<frmElLdCon>();
    // Record 1 is in member axes, so global being checked shows that the dialog started a new load
    // and did not read the record LoopK points to.
    EXPECT_TRUE(d->optGlobal->isChecked());
    click(d->optLocal);
    type(d->txtVal, "9");
    click(d->optDn);
    click(d->cmdOK);
    // The new load takes record 3, directly after the two seeded ones, which must keep their
    // values, axes and sides.
    ASSERT_EQ(Store.ElementLoadCount, 3);
    EXPECT_EQ(Store.ElementLoads[3].CoordSystem, 1);
    EXPECT_EQ(Store.ElementLoads[3].Value[0], 9);
    EXPECT_EQ(Store.ElementLoadSide[3], 0);
    EXPECT_EQ(Store.ElementLoads[1].Value[0], 6);
    EXPECT_EQ(Store.ElementLoads[1].CoordSystem, 1);
    EXPECT_EQ(Store.ElementLoadSide[1], 0);
    EXPECT_TRUE(LoadObjectsLoaded(3));
    messages.expect({});
}

// A moment read in global axes keeps them when it is edited: its a is
// measured from node 1, and member axes would measure it from the left end.
// The dialog's member axes go to the next free record, and a is checked at
// OK as in adding.
TEST_F(ModifyTest, AMomentIsChangedInItsOwnRecordAndKeepsItsAxes) {
    Store.ElementLoadCount = 3;
    Store.ElementLoads[3] = ElementLoadRecord{{4, 6, 0, 0}, 1, 0, 5, 0};
    LoadItemBlock(3);
    // Record 4 is the free one after a count of 3. It is blanked so that the member axes found in
    // it below must come from opening the dialog.
    Store.ElementLoads[4] = ElementLoadRecord{};
    Store.LoopK = 3;
    auto* d = open<frmElLdMnt>();
    EXPECT_EQ(Store.ElementLoads[3].CoordSystem, 0);
    EXPECT_EQ(Store.ElementLoads[4].CoordSystem, 1);
    EXPECT_EQ(d->txtDist->text(), "6");
    EXPECT_EQ(d->txtVal->text(), "4");
    messages.expect({});
    type(d->txtDist, "12");
    click(d->cmdOK);
    messages.expect({Msg(AText, 16, "Varkel")});
    EXPECT_TRUE(forms::isLoaded<frmElLdMnt>());
    EXPECT_EQ(Store.ElementLoads[3].Value[1], 6);
    messages.expect({});
    // The refused OK left the dialog usable, so the same one now takes a valid position and a
    // negative moment.
    type(d->txtDist, "8");
    type(d->txtVal, "-2");
    click(d->cmdOK);
    EXPECT_FALSE(forms::isLoaded<frmElLdMnt>());
    EXPECT_EQ(Store.ElementLoadCount, 3);
    EXPECT_EQ(Store.ElementLoads[3].Value[0], -2);
    EXPECT_EQ(Store.ElementLoads[3].Value[1], 8);
    EXPECT_EQ(Store.ElementLoads[3].CoordSystem, 0);
    messages.expect({});

    // Edited in member axes, it stays in them.
    Store.ElementLoads[3].CoordSystem = 1;
    // Set back to 0 so that the second opening has to write the member axes into record 4 again.
    Store.ElementLoads[4].CoordSystem = 0;
    d = open<frmElLdMnt>();
    click(d->cmdOK);
    EXPECT_EQ(Store.ElementLoads[3].CoordSystem, 1);
    EXPECT_EQ(Store.ElementLoads[4].CoordSystem, 1);
    messages.expect({});
}

TEST_F(MemberLoadTest, AFullLoadTableRefusesAtTheTypeStep) {
    Store.ElementLoadCount = Store.MaxElementLoads;
    // The last record belongs to member 2 while member 1 is selected, so the type step would be
    // caught if it wrote its member over a stored load.
    Store.ElementLoads[Store.MaxElementLoads] = ElementLoadRecord{{1, 1, 0, 0}, 2, 0, 1, 0};
    run_chain([](frmTypeElLd* d) { return d->optConY; }, "", nullptr);
    messages.expect({Msg("부재하중의 최대 갯수를 초과 했읍니다!", 16, "Warning!")});
    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_EQ(Store.ElementLoadCount, Store.MaxElementLoads);
    EXPECT_EQ(Store.ElementLoads[Store.MaxElementLoads].Element, 2);
    EXPECT_FALSE(forms::isLoaded<frmElLdCon>());
}

// Opened directly at a full table, a value dialog has no record of its own:
// its options and OK touch no stored load, and OK refuses.
TEST_F(MemberLoadTest, AValueDialogAtAFullTableRefusesAtOK) {
    Store.ElementLoadCount = Store.MaxElementLoads;
    const int last = Store.MaxElementLoads;
    // Every seeded value differs from what is entered below: size 1 against 4, global against
    // member axes, and side up against down. A stray write to the last record would therefore
    // show.
    Store.ElementLoads[last] = ElementLoadRecord{{1, 2, 0, 0}, 2, 0, 1, 0};
    Store.ElementLoadSide[last] = 1;
    auto* d = open<frmElLdCon>();
    click(d->optLocal);
    type(d->txtVal, "4");
    click(d->optDn);
    messages.expect({});
    click(d->cmdOK);
    messages.expect({Msg("부재하중의 최대 갯수를 초과 했읍니다!", 16, "Warning!")});
    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_FALSE(forms::isLoaded<frmElLdCon>());
    EXPECT_EQ(Store.ElementLoadCount, last);
    EXPECT_EQ(Store.ElementLoads[last].Value[0], 1);
    EXPECT_EQ(Store.ElementLoads[last].CoordSystem, 0);
    EXPECT_EQ(Store.ElementLoadSide[last], 1);
    // The seeded loads never had board objects, so 0 means that the refused OK loaded none.
    EXPECT_EQ(InputBoard()->linElemLd.loadedCount(), 0);
}

// A comma is not accepted as the decimal sign. The good load of 4 must not reach the record while
// the distance is unreadable, and correcting the box lets the same dialog finish.
TEST_F(MemberLoadTest, ABadBoxInAnAddWritesNothingAndStaysOpen) {
    Store.ElementLoads[1] = ElementLoadRecord{};
    auto* d = open<frmElLdCon>();
    type(d->txtVal, "4");
    d->txtDist->setText("1,5");
    messages.expect({Msg(NumberText, 16, "Varkel")});  // told as typed, and again at OK
    click(d->cmdOK);
    messages.expect({Msg(NumberText, 16, "Varkel")});
    EXPECT_TRUE(forms::isLoaded<frmElLdCon>());
    EXPECT_EQ(Store.ElementLoads[1].Value[0], 0);
    type(d->txtDist, "1.5");
    click(d->cmdOK);
    ASSERT_EQ(Store.ElementLoadCount, 1);
    EXPECT_EQ(Store.ElementLoads[1].Value[1], 1.5);
}

TEST_F(MemberLoadTest, ThreeLoadsThroughTheChainOnTheBoard) {
    run_chain([](frmTypeElLd* d) { return d->optConY; }, "frmElLdCon", [](QWidget* w) {
        auto* d = static_cast<MemberLoadDialog*>(w);
        type(d->txtDist, "3");
        type(d->txtVal, "2");
        click(d->cmdOK);
    });
    // The member is switched between chains, as each chain reads it from Store when it runs.
    Store.LoadElement = 2;
    run_chain([](frmTypeElLd* d) { return d->optDisY; }, "frmElLdDisY", [](QWidget* w) {
        auto* d = static_cast<MemberLoadDialog*>(w);
        click(d->optLocal);
        type(d->txtVal1, "1");
        type(d->txtVal2, "1.5");
        click(d->cmdOK);
    });
    Store.LoadElement = 1;
    run_chain([](frmTypeElLd* d) { return d->optMnt; }, "frmElLdMnt", [](QWidget* w) {
        auto* d = static_cast<MemberLoadDialog*>(w);
        type(d->txtDist, "7");
        type(d->txtVal, "5");
        click(d->cmdOK);
    });
    ASSERT_EQ(Store.ElementLoadCount, 3);
    EXPECT_EQ(Store.ElementLoads[1].Style, 1);
    EXPECT_EQ(Store.ElementLoads[2].Style, 2);
    EXPECT_EQ(Store.ElementLoads[2].Element, 2);
    EXPECT_EQ(Store.ElementLoads[3].Style, 5);
    // Three loads of 17 lines each, the moment included, make 51.
    EXPECT_EQ(InputBoard()->linElemLd.loadedCount(), 51);
    EXPECT_EQ(InputBoard()->shpElMnt.loadedCount(), 3);
    messages.expect({});
    const QString path = QDir(VARKEL_PROGRAM_DIR).filePath("../screenshots/member-loads.png");
    // The folder has to exist first, since saving an image does not create it and would return
    // false.
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(BoardImage(400, 400).save(path));
}

}  // namespace
