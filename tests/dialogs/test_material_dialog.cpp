// The material dialog of one member and the renumbering of the materials.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "dialog_board_fixture.h"
#include "dialogs/frmMA.h"

namespace {

// Drives the material dialog with simulated typing and clicks, then compares the shared Store with
// the expected values. The fixture builds two members; a test prepares rows, counts and flags in
// Store, opens the dialog for one member, edits boxes, presses OK and checks the material rows,
// the members' material numbers and the recorded messages. Store has to be prepared before the
// dialog opens, and FlushDeletes separates one dialog from the next within a test.
void type(QLineEdit* box, const QString& text) {
    box->clear();
    QTest::keyClicks(box, text);
}

class MaterialTest : public DialogBoardTest {
protected:
    void SetUp() override {
        DialogBoardTest::SetUp();
        BuildModel({{0, 0}, {4, 0}, {4, 3}}, {{1, 2}, {2, 3}});
        Store.EditMode = ModeElementMaterial;
    }

    // The member number reaches the dialog through Store.MaterialElement, so it is written before
    // the form is loaded. An accepted OK unloads the form, so the pointer must not be used after
    // that; call open again.
    frmMA* open(int member) {
        Store.MaterialElement = member;
        frmMA* d = forms::load<frmMA>();
        d->show();
        return d;
    }

    static void expect_row(int m, double ea, double ei, double a, double w) {
        const MaterialRecord& r = Store.Materials[m];
        EXPECT_EQ(r.EA, ea) << "material " << m;
        EXPECT_EQ(r.EI, ei) << "material " << m;
        EXPECT_EQ(r.Area, a) << "material " << m;
        EXPECT_EQ(r.WeightPerArea, w) << "material " << m;
    }
};

TEST_F(MaterialTest, ChangedValuesFindOrAppendTheirMaterial) {
    // Both members of material 1 = (1, 1, 1, 1).
    frmMA* d = open(1);
    type(d->txtEA, "2");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    EXPECT_FALSE(forms::isLoaded<frmMA>());
    ASSERT_EQ(Store.MaterialCount, 2);
    expect_row(2, 2, 1, 1, 1);
    EXPECT_EQ(Store.Elements[1].Material, 2);
    EXPECT_EQ(Store.Elements[2].Material, 1);
    FlushDeletes();

    d = open(2);
    type(d->txtEA, "2");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    // The edited values (2, 1, 1, 1) equal row 2, so that row is found and the count stays at 2.
    // Row 1 stays in the table although no member uses it now.
    EXPECT_EQ(Store.MaterialCount, 2);
    EXPECT_EQ(Store.Elements[2].Material, 2);
    expect_row(1, 1, 1, 1, 1);
    EXPECT_EQ(Store.ElemEA[2], 2);
    messages.expect({});
}

TEST_F(MaterialTest, UnchangedOKOnTheOnlyUserAppendsACopy) {
    Store.Elements[2].Material = 2;
    Store.MaterialCount = 2;
    GiveMaterial(2, {5, 6, 7, 8});
    frmMA* d = open(2);
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    // The values equal row 2, but its only user is the edited member itself, so it does not count
    // as a match: the count goes from 2 to 3 and the member moves to the copy.
    ASSERT_EQ(Store.MaterialCount, 3);
    expect_row(3, 5, 6, 7, 8);
    EXPECT_EQ(Store.Elements[2].Material, 3);
    EXPECT_EQ(Store.Elements[1].Material, 1);
}

TEST_F(MaterialTest, BoxesLeftAsShownGiveTheStoredValuesBack) {
    // Both values have more digits than the boxes show. Reading the shown text back would turn
    // 12345 into 12300, so an untouched box has to yield the stored number.
    GiveMaterial(1, {12345, 0.000123456, 1, 1});
    frmMA* d = open(1);
    EXPECT_EQ(d->txtEA->text(), "1.23E+04");
    EXPECT_EQ(d->txtEI->text(), "1.23E-04");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    EXPECT_EQ(Store.ElemEA[1], 12345);
    EXPECT_EQ(Store.ElemEI[1], 0.000123456);
    EXPECT_EQ(Store.MaterialCount, 1);  // member 2 shares the values
    EXPECT_EQ(Store.Elements[1].Material, 1);
    FlushDeletes();

    // Typing the shown text again is a change: it is converted.
    d = open(1);
    type(d->txtEA, "1.23E+04");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    EXPECT_EQ(Store.ElemEA[1], 12300);
    ASSERT_EQ(Store.MaterialCount, 2);
    expect_row(2, 12300, 0.000123456, 1, 1);
    messages.expect({});
}

TEST_F(MaterialTest, WithoutSelfWeightAreaAndWeightAreHiddenAndKept) {
    GiveMaterial(1, {1, 1, 0.0123456, 7.85432});
    Store.SelfWeightFlag = 0;
    frmMA* d = open(1);
    EXPECT_TRUE(d->lbWeightWarning->isVisibleTo(d));
    for (QWidget* w : std::initializer_list<QWidget*>{d->txtKind_A, d->txtWeight, d->lbl_A, d->lblWeight})
        EXPECT_FALSE(w->isVisibleTo(d));
    type(d->txtEI, "3");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    const int m = Store.Elements[1].Material;
    // The hidden area keeps all its digits; taken from its box it would have become 0.0123.
    expect_row(m, 1, 3, 0.0123456, 7.85432);
    FlushDeletes();

    Store.SelfWeightFlag = 1;
    d = open(1);
    EXPECT_FALSE(d->lbWeightWarning->isVisibleTo(d));
    EXPECT_TRUE(d->txtKind_A->isVisibleTo(d));
    EXPECT_EQ(d->txtKind_A->text(), "1.23E-02");
    messages.expect({});
}

TEST_F(MaterialTest, AFullTableGivesAnEqualRowOrRefuses) {
    // Capacity 4, every row in use; member 1 of material 1, member 2 of 4.
    Store.MaterialCount = Store.MaxMaterials;
    ASSERT_EQ(Store.MaxMaterials, 4);
    GiveMaterial(2, {2, 2, 2, 2});
    GiveMaterial(3, {3, 3, 3, 3});
    Store.Elements[2].Material = 4;
    GiveMaterial(4, {4, 4, 4, 4});

    frmMA* d = open(1);
    for (QLineEdit* box : {d->txtEA, d->txtEI, d->txtKind_A, d->txtWeight}) type(box, "3");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    messages.expect({});
    EXPECT_FALSE(forms::isLoaded<frmMA>());
    EXPECT_EQ(Store.MaterialCount, 4);
    // The four typed values match row 3, so the member gets that row and the full table does not
    // matter.
    EXPECT_EQ(Store.Elements[1].Material, 3);
    FlushDeletes();

    d = open(1);
    type(d->txtEA, "9");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    messages.expect({Msg("재료종류의 최대 갯수를 초과 했읍니다!", 16, "Warning!")});
    EXPECT_EQ(messages.beeps(), 1);
    EXPECT_TRUE(forms::isLoaded<frmMA>());
    EXPECT_EQ(Store.MaterialCount, 4);
    EXPECT_EQ(Store.Elements[1].Material, 3);
    // The refused 9 must reach neither the member's own values nor row 3, which the member still
    // uses.
    EXPECT_EQ(Store.ElemEA[1], 3);
    expect_row(3, 3, 3, 3, 3);
}

TEST_F(MaterialTest, ABadBoxAfterGoodOnesChangesNothing) {
    Store.SelfWeightFlag = 1;
    frmMA* d = open(1);
    type(d->txtEA, "5");
    type(d->txtKind_A, "");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    messages.expect({Msg("숫자를 정확히 입력해 주세요.", 16, "Varkel")});
    EXPECT_TRUE(forms::isLoaded<frmMA>());
    // The 5 was valid and comes before the empty box, yet it is not stored: nothing may be written
    // until every box has been converted.
    EXPECT_EQ(Store.ElemEA[1], 1);
    EXPECT_EQ(Store.MaterialCount, 1);
}

}  // namespace
