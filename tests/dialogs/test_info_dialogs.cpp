// The node information, element information and temperature/fabrication
// dialogs of the modify mode.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <vector>

#include "board/board_symbols.h"
#include "board/removals.h"
#include "dialogs/frmElemInfo.h"
#include "dialogs/frmInfoNode.h"
#include "dialogs/frmNonMech.h"
#include "dialogs/frmSupp.h"
#include "dialogs/member_load_entry.h"
#include "modal_script.h"
#include "node_fixture.h"

namespace {

// Colours are packed with red in the lowest byte: 0x0064FF reads from the right as FF (255) red,
// 64 (100) green and 00 blue.
constexpr int32_t LineTemperature = 0x0064FF;  // RGB(255, 100, 0)
// The same packing puts blue in the top byte: FA is 250, 64 is 100, and red is 00.
constexpr int32_t LineNewFabrication = 0xFA6400;  // RGB(0, 100, 250)

const ShownMessage NumberMessage{"숫자를 정확히 입력해 주세요.", 16, "Varkel"};
const ShownMessage MaterialsFull{"재료종류의 최대 갯수를 초과 했읍니다!", 16, "Warning!"};

// A press on the top arrow of a vertical bar.
void ArrowUp(QScrollBar* bar) { QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, 3)); }

// Node 2 ends three members (1, 2 and 4); node 6 ends none.
class InfoTest : public NodeDialogTest {
protected:
    // Calls DialogBoardTest::SetUp directly, so the four-node frame of NodeDialogTest is not built
    // first. The table tests call SetUp again before each case and TearDown after it, on top of
    // the calls gtest makes, so both must bear being run twice in a row.
    void SetUp() override {
        DialogBoardTest::SetUp();
        BuildModel({{0, 0}, {5, 0}, {10, 0}, {13, 4}, {5, 5}, {20, 20}}, {{1, 2}, {2, 3}, {3, 4}, {2, 5}});
        // 12345 has more digits than the boxes show on opening ("1.23E+04"), so a dialog that
        // stored its displayed text back would turn it into 12300 and be noticed.
        GiveMaterial(1, {12345, 2.5, 1, 1});
    }
    // Unloads both forms by name before the base class cleans up, so a dialog that a test left
    // open does not carry over into the next one.
    void TearDown() override {
        UnloadNamedForm("frmInfoNode");
        UnloadNamedForm("frmElemInfo");
        NodeDialogTest::TearDown();
        // Runs after each test, and after each case of the table tests through their own TearDown
        // calls. A fault therefore fails the test even where its own checks do not look for it.
        QString fault;
        EXPECT_TRUE(ModelReferencesValid(&fault)) << fault.toStdString();
    }

    // CurrentNode has to be set before ShowNodeInfo, which takes no argument. The form is opened
    // with show() and not exec(), so control comes back and the test can work the widgets
    // directly.
    static frmInfoNode* OpenNode(int n) {
        Store.EditMode = ModeModify;
        Store.CurrentNode = n;
        frmInfoNode* d = forms::load<frmInfoNode>();
        ShowNodeInfo();
        d->show();
        return d;
    }

    // Works like OpenNode, but two globals name the member: CurrentElement and LoadElement are set
    // to the same number before the form is filled.
    static frmElemInfo* OpenElement(int e) {
        Store.EditMode = ModeModify;
        Store.CurrentElement = Store.LoadElement = e;
        frmElemInfo* d = forms::load<frmElemInfo>();
        ShowElementInfo();
        d->show();
        return d;
    }

    // Appends a load row and loads its graphics objects, but calls no drawing function; a test
    // that compares the picture must redraw the model itself. Rows count from 1, hence the
    // increment before use.
    static void GiveMemberLoad(int member, int style, double p, double a) {
        const int k = ++Store.ElementLoadCount;
        Store.ElementLoads[k] = ElementLoadRecord{{p, a, 0, 0}, member, 0, style, 0};
        Store.ElementLoadSide[k] = 1;
        frmInp* b = InputBoard();
        for (int j = 17 * (k - 1) + 1; j <= 17 * k; ++j) b->linElemLd.Load(j);
        b->shpElMnt.Load(k);
    }

    // Both kinds share one table, but each has its own count: kind 2 adds to the nonuniform one,
    // another kind to the uniform one. The two counts must add up to TemperatureCount, so a row
    // added by hand has to raise both the total and one of them.
    static void GiveTemperature(int member, int kind, double coeff, double dT) {
        TemperatureRecord& t = Store.Temperatures[++Store.TemperatureCount];
        t = TemperatureRecord{coeff, dT, 0, 0, 0, member, kind};
        (kind == 2 ? Store.NonuniformTempCount : Store.UniformTempCount) += 1;
    }

    // Stores the row only. The member keeps its line colour until something such as ColourElements
    // runs.
    static void GiveFabrication(int member, double error) {
        Store.FabricationErrors[++Store.FabricationErrorCount] = FabricationErrorRecord{error, member};
    }
};

// The items for node 3 are mixed with items on other nodes, so that the row found is not simply
// the first: its support and its joint load are both row 2.
TEST_F(InfoTest, ShowNodeInfoFindsEachItemOrPointsPastTheList) {
    GiveSupport(1, 1, 1, 1);
    GiveSupport(3, 1, 1, 0);
    GiveSpring(3, 5, 0, 0);
    GiveJointLoad(4, 1, 0, 0);
    GiveJointLoad(3, 0, 2, 0);
    Store.Settlements[++Store.SettlementCount] = SettlementRecord{{0.1, 0, 0, 0, 0, 0}, 3};
    GiveDiscontinuity(3, 1, 0, 0);
    // The members are references into Store, so the one list built below shows the new values
    // after each AtNode call.
    struct Item {
        const char* name;
        const int32_t& has;
        const int32_t& current;
        const int32_t& count;
        int atNode3;
    };
    const ModelStore& s = Store;
    const std::vector<Item> items{
        {"support", s.NodeHasSupport, s.CurrentSupport, s.SupportCount, 2},
        {"spring", s.NodeHasSpring, s.CurrentSpring, s.SpringCount, 1},
        {"joint load", s.NodeHasJointLoad, s.CurrentJointLoad, s.JointLoadCount, 2},
        {"settlement", s.NodeHasSettlement, s.CurrentSettlement, s.SettlementCount, 1},
        {"discontinuity", s.NodeHasDiscontinuity, s.CurrentDiscontinuity, s.DiscontinuityCount, 1},
    };
    AtNode(3);
    for (const Item& i : items) {
        EXPECT_EQ(i.has, 1) << i.name;
        EXPECT_EQ(i.current, i.atNode3) << i.name;
    }
    EXPECT_EQ(Store.SupportState, 1);
    EXPECT_EQ(Store.SpringState, 1);
    EXPECT_EQ(Store.JointLoadState, 1);
    // Node 5 has none of the items, so each index must land one past its table: two supports give
    // 3, one spring gives 2. Such an index differs from that of every stored row.
    AtNode(5);
    for (const Item& i : items) {
        EXPECT_EQ(i.has, 0) << i.name;
        EXPECT_EQ(i.current, i.count + 1) << i.name;
    }
    EXPECT_EQ(Store.SupportState, 0);
    EXPECT_EQ(Store.SpringState, 0);
    EXPECT_EQ(Store.JointLoadState, 0);
}

// Member 4 gets a material of its own with a negative EA, so that stepping to it changes both
// stiffness boxes and shows how a minus sign is written.
TEST_F(InfoTest, TheMembersOfANodeStepOnWithTheUpArrow) {
    Store.MaterialCount = 2;
    Store.Elements[4].Material = 2;
    GiveMaterial(2, {-0.5, 3, 1, 1});
    frmInfoNode* d = OpenNode(2);
    EXPECT_EQ(d->windowTitle(), "Varkel  절점 정보");
    ASSERT_EQ(Store.NodeElementCount, 3);
    EXPECT_EQ(Store.NodeElementEnds[1], 2);  // member 1-2 ends at node 2
    EXPECT_EQ(Store.NodeElementEnds[2], 1);  // member 2-3 starts there
    EXPECT_EQ(d->txtNode->text(), "2");
    EXPECT_EQ(d->txtX->text(), "5.00E+00");
    EXPECT_EQ(d->txtNEl->text(), "1");
    EXPECT_EQ(d->txtEA->text(), "1.23E+04");
    EXPECT_EQ(d->txtEI->text(), "2.50E+00");
    // Opening shows three digits with an exponent, while stepping writes the number in general
    // format: a positive value gets a leading space (" 12345"), a negative one has its sign there,
    // and the zero before the point is dropped ("-.5"). The third press finds no member after the
    // third and stays on 4.
    const std::vector<std::tuple<const char*, const char*, const char*>> steps{
        {"2", " 12345", " 2.5"}, {"4", "-.5", " 3"}, {"4", "-.5", " 3"}};
    for (const auto& [member, ea, ei] : steps) {
        ArrowUp(d->vsbNel);
        EXPECT_EQ(d->txtNEl->text(), member);
        EXPECT_EQ(d->txtEA->text(), ea);
        EXPECT_EQ(d->txtEI->text(), ei);
    }
}

TEST_F(InfoTest, ANodeWithoutMembersShowsZeroAndApplyDoesNothing) {
    frmInfoNode* d = OpenNode(6);
    for (QLineEdit* b : {d->txtNEl, d->txtEA, d->txtEI}) EXPECT_EQ(b->text(), "0");
    // A valid new x is typed, so an Apply that did run would leave 1 in the store and not 20.
    Type(d->txtX, "1");
    QTest::mouseClick(d->cmdApp, Qt::LeftButton);
    EXPECT_EQ(Store.Nodes[6].Coord[0], 20);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Store.MaterialCount, 1);
}

// The visible geometry of every object on the board, in a fixed order.
std::vector<std::tuple<qreal, qreal, qreal, qreal>> BoardGeometry() {
    // Reduces the board to a sorted list of rectangles, so that two pictures can be compared with
    // ==. Only bounding boxes count: a line along one diagonal of a box and a line along the other
    // give the same entry.
    std::vector<std::tuple<qreal, qreal, qreal, qreal>> out;
    for (QGraphicsItem* item : InputBoard()->Scene->items()) {
        // Objects that are loaded but hidden are no part of the picture, and leaving them out
        // keeps unused ones from making two equal pictures differ.
        if (!item->isVisible()) continue;
        const QRectF r = item->sceneBoundingRect();
        // Coordinates are kept to a hundredth of a unit, so rounding noise from different drawing
        // paths does not count: 12.3441 and 12.3439 both become 1234.
        out.emplace_back(std::round(r.left() * 100), std::round(r.top() * 100), std::round(r.width() * 100),
                         std::round(r.height() * 100));
    }
    // Two drawing passes may leave the items in a different stacking order; sorting makes the
    // comparison depend on the shapes alone.
    std::sort(out.begin(), out.end());
    return out;
}

// Everything that hangs on node 3 is present: support, two springs, joint load, discontinuity and
// a load on each of its two members. Apply has to redraw all of it, not just the member lines.
TEST_F(InfoTest, MovingANodeRedrawsEverythingAtItAndKeepsTheFarEnds) {
    GiveSupport(3, 1, 1, 0);
    GiveSpring(3, 5, 0, 0);
    GiveSpring(3, 0, 5, 0);
    GiveJointLoad(3, 2, 1, 0);
    GiveDiscontinuity(3, 0, 0, 1);
    GiveMemberLoad(2, 1, 3, 2.5);
    GiveMemberLoad(3, 5, 1, 1);
    // GiveMemberLoad does not draw, so the full redraw brings the member loads into the starting
    // picture before it is recorded.
    RedrawModel();
    frmInfoNode* d = OpenNode(3);
    const auto before = BoardGeometry();
    Type(d->txtX, "11");
    Type(d->txtY, "1");
    QTest::mouseClick(d->cmdApp, Qt::LeftButton);
    messages.expect({});
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(Store.ModelDirty, VbTrue);
    EXPECT_EQ(Store.Nodes[3].Coord[0], 11);
    EXPECT_EQ(Store.Nodes[3].Coord[1], 1);
    // Screen x = 100 + 20 X, y = 300 - 20 Y at zoom 1 and grid spacing 1.
    const LineObject& m2 = InputBoard()->linElem[2];
    const LineObject& m3 = InputBoard()->linElem[3];
    // Node 3 at (11, 1) lies at x = 100 + 220 = 320 and y = 300 - 20 = 280. Node 2 stays at (200,
    // 300) and node 4 at (360, 220), so only the shared end of the two members moves.
    EXPECT_EQ(std::make_tuple(m2.X1(), m2.Y1(), m2.X2(), m2.Y2()), std::make_tuple(200.0, 300.0, 320.0, 280.0));
    EXPECT_EQ(std::make_tuple(m3.X1(), m3.Y1(), m3.X2(), m3.Y2()), std::make_tuple(320.0, 280.0, 360.0, 220.0));
    // Must be taken before the full redraw below, which would otherwise cover up anything that
    // Apply left in its old place.
    const auto after = BoardGeometry();
    EXPECT_NE(after, before);
    // What Apply drew is what a full redraw of the moved model draws.
    RedrawModel();
    EXPECT_EQ(after, BoardGeometry());
}

TEST_F(InfoTest, ApplyStoresNothingUntilEveryBoxConverts) {
    frmInfoNode* d = OpenNode(3);
    // EA and x are valid and only y is bad. If Apply stored box by box, EA would already be 7 or x
    // 12 by the time the message appears.
    Type(d->txtEA, "7");
    Type(d->txtX, "12");
    Type(d->txtY, "abc");
    QTest::mouseClick(d->cmdApp, Qt::LeftButton);
    ExpectOnly(NumberMessage);
    EXPECT_EQ(Store.Nodes[3].Coord[0], 10);
    EXPECT_EQ(Store.ElemEA[2], 12345);
    EXPECT_EQ(Store.MaterialCount, 1);
    EXPECT_TRUE(d->isVisible());
}

// A lone "-" counts as a number still being typed, not as a wrong one like "abc", so no message
// appears. Apply stores the EA, keeps the old EI and stops before the coordinates.
TEST_F(InfoTest, AnUnfinishedEIAppliesEAOnlyAndStaysOpen) {
    frmInfoNode* d = OpenNode(3);  // member 2 first
    Type(d->txtEA, "7");
    Type(d->txtEI, "-");
    Type(d->txtX, "12");
    QTest::mouseClick(d->cmdApp, Qt::LeftButton);
    messages.expect({});
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Store.ElemEA[2], 7);
    EXPECT_EQ(Store.ElemEI[2], 2.5);
    // The row is looked up through the member, so the check holds whether Apply changed the old
    // material row or moved the member to another one.
    EXPECT_EQ(Store.Materials[Store.Elements[2].Material].EA, 7);
    EXPECT_EQ(Store.Nodes[3].Coord[0], 10);
}

// An EA still being typed ("", "-", "." or "0.") makes Apply do nothing at
// all: no coordinates, no EI, no message, the dialog open.
TEST_F(InfoTest, AnUnfinishedEAMakesApplyDoNothing) {
    for (const char* ea : {"0.", ".", "-", ""}) {
        SCOPED_TRACE(ea);
        frmInfoNode* d = OpenNode(3);
        Type(d->txtEA, ea);
        Type(d->txtEI, "9");
        Type(d->txtX, "12");
        // Cleared after the typing and just before the click, so that the flag checked below can
        // only have been set by Apply.
        Store.ModelDirty = VbFalse;
        QTest::mouseClick(d->cmdApp, Qt::LeftButton);
        messages.expect({});
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(Store.ElemEA[2], 12345);
        EXPECT_EQ(Store.ElemEI[2], 2.5);
        EXPECT_EQ(Store.Nodes[3].Coord[0], 10);
        EXPECT_EQ(Store.MaterialCount, 1);
        EXPECT_EQ(Store.ModelDirty, VbFalse);
        d->hide();
    }
}

// The box shows 1.2345 as "1.23E+00". Apply has to notice that the text was not edited and keep
// the stored number; converting the text would store 1.23.
TEST_F(InfoTest, AnUnchangedApplyKeepsTheExactValues) {
    Store.Nodes[3].Coord[0] = 1.2345;
    frmInfoNode* d = OpenNode(3);
    EXPECT_EQ(d->txtX->text(), "1.23E+00");
    QTest::mouseClick(d->cmdApp, Qt::LeftButton);
    EXPECT_EQ(Store.Nodes[3].Coord[0], 1.2345);
    EXPECT_EQ(Store.ElemEA[2], 12345);
    EXPECT_EQ(Store.ElemEI[2], 2.5);
}

TEST_F(InfoTest, AFullMaterialTableStopsTheNodeApply) {
    Store.MaterialCount = Store.MaxMaterials;
    // The filler rows have EI 1, while member 2 keeps 2.5. The pair of 99 and 2.5 is thus in no
    // row, even if one of them has EA 99, and a new row is needed that the table cannot take.
    for (int m = 2; m <= Store.MaxMaterials; ++m) Store.Materials[m] = MaterialRecord{double(m), 1, 1, 1};
    frmInfoNode* d = OpenNode(3);
    Type(d->txtEA, "99");
    Type(d->txtX, "12");
    QTest::mouseClick(d->cmdApp, Qt::LeftButton);
    ExpectOnly(MaterialsFull);
    EXPECT_EQ(Store.ElemEA[2], 12345);
    // The refusal comes before the coordinates are stored, so the valid x of 12 is dropped along
    // with the material.
    EXPECT_EQ(Store.Nodes[3].Coord[0], 10);
    EXPECT_TRUE(d->isVisible());
}

TEST_F(InfoTest, AMemberWithoutLoadsShowsAnEmptyList) {
    frmElemInfo* d = OpenElement(2);
    EXPECT_EQ(d->windowTitle(), "Varkel 부재 정보");
    EXPECT_EQ(d->txtElem->text(), "2");
    EXPECT_EQ(d->txtL->text(), "2");
    EXPECT_EQ(d->txtR->text(), "3");
    EXPECT_EQ(d->txtEA->text(), "1.23E+04");
    EXPECT_EQ(d->lblNLd->text(), "0");
    EXPECT_EQ(d->txtNld->text(), "");
    EXPECT_EQ(d->txtLType->text(), "");
    EXPECT_FALSE(d->cmdRemove->isEnabled());
    EXPECT_FALSE(d->cmdModify->isEnabled());
    EXPECT_FALSE(d->txtKind_A->isEnabled());
    // The flag changes while the dialog is open, so ShowElementInfo is called again to bring the
    // weight boxes in line with it.
    Store.SelfWeightFlag = 1;
    ShowElementInfo();
    EXPECT_TRUE(d->txtKind_A->isEnabled());
    EXPECT_TRUE(d->txtWeight->isEnabled());
}

// The rows are created in the reverse of the listed order, which shows that the list is grouped by
// type and not by time of entry.
TEST_F(InfoTest, TheListHoldsLoadsThenTemperaturesThenFabricationErrors) {
    GiveFabrication(2, 0.5);
    GiveTemperature(2, 1, 0.01, 20);
    GiveMemberLoad(2, 2, 1, 0);
    GiveMemberLoad(1, 1, 1, 1);
    GiveMemberLoad(2, 5, 3, 1);
    frmElemInfo* d = OpenElement(2);
    EXPECT_EQ(d->lblNLd->text(), "4");
    EXPECT_EQ(d->txtNld->text(), "1");
    EXPECT_EQ(d->txtLType->text(), "수직 분포 하중");
    // Pairs of table row and kind. Row 2 of the load table belongs to member 1, so member 2 has
    // rows 1 and 3. Loads carry their style as the kind; the temperature row is listed as 8 and
    // the fabrication error as 9, each counted from 1 in its own table.
    const std::vector<std::pair<int, int>> expected{{1, 2}, {3, 5}, {1, 8}, {1, 9}};
    ASSERT_EQ(Store.LoadListCount, 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Store.LoadListIndex[i], expected[size_t(i - 1)].first) << i;
        EXPECT_EQ(Store.LoadListKind[i], expected[size_t(i - 1)].second) << i;
    }
    // Starts with the second entry, since the first was checked on opening; three presses then
    // reach entry 4.
    const std::vector<const char*> kinds{"모멘트", "온도 변화", "제작 오차"};
    for (const char* kind : kinds) {
        ArrowUp(d->vsbNLd);
        EXPECT_EQ(d->txtLType->text(), kind);
    }
    EXPECT_EQ(d->txtNld->text(), "4");
}

// The kind texts of the three styles the list test leaves out, and the
// lower arrow stepping back to entry 1.
TEST_F(InfoTest, TheListNamesEveryLoadKindAndStepsBackToEntryOne) {
    GiveMemberLoad(2, 1, 1, 1);
    GiveMemberLoad(2, 3, 1, 1);
    GiveMemberLoad(2, 4, 1, 0);
    frmElemInfo* d = OpenElement(2);
    ASSERT_EQ(d->lblNLd->text(), "3");
    EXPECT_EQ(d->txtLType->text(), "수직 집중 하중");
    ArrowUp(d->vsbNLd);
    EXPECT_EQ(d->txtLType->text(), "수평 집중 하중");
    ArrowUp(d->vsbNLd);
    EXPECT_EQ(d->txtLType->text(), "수평 분포 하중");
    EXPECT_EQ(d->txtNld->text(), "3");
    QScrollBar* bar = d->vsbNLd;
    // Three presses near the bottom edge go from entry 3 to 2 and 1; the last one must have no
    // effect.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 3));
    EXPECT_EQ(d->txtNld->text(), "1");
    EXPECT_EQ(d->txtLType->text(), "수직 집중 하중");
    messages.expect({});
}

// Entries 1 and 2 are the member loads, 3 and 4 the temperatures, 5 the fabrication error.
// Removing entry 2 takes out load row 2, and the load of member 1 moves from row 3 to row 2, which
// the first check confirms.
TEST_F(InfoTest, RemoveTakesOutExactlyTheChosenRecord) {
    struct Case {
        const char* name;
        int entry;  // list position chosen
        std::function<void()> check;
    };
    const std::vector<Case> cases{
        {"member load", 2,
         [] {
             ASSERT_EQ(Store.ElementLoadCount, 2);
             EXPECT_EQ(Store.ElementLoads[1].Style, 2);
             EXPECT_EQ(Store.ElementLoads[2].Element, 1);
             EXPECT_EQ(Store.TemperatureCount, 2);
         }},
        {"second temperature row", 4,
         [] {
             ASSERT_EQ(Store.TemperatureCount, 1);
             EXPECT_EQ(Store.Temperatures[1].DeltaT, 20);
             EXPECT_EQ(Store.NonuniformTempCount, 0);
             EXPECT_EQ(Store.UniformTempCount, 1);
             EXPECT_EQ(Store.ElementLoadCount, 3);
         }},
        {"fabrication row", 5,
         [] {
             EXPECT_EQ(Store.FabricationErrorCount, 0);
             EXPECT_EQ(Store.TemperatureCount, 2);
             // Two temperature rows are still on the member, so its line must go back to the
             // temperature colour and not to the plain one.
             EXPECT_EQ(InputBoard()->linElem[2].BorderColor(), LineTemperature);
         }},
    };
    for (const Case& c : cases) {
        SetUp();
        GiveMemberLoad(2, 2, 1, 0);
        GiveMemberLoad(2, 5, 3, 1);
        GiveMemberLoad(1, 1, 1, 1);
        GiveTemperature(2, 1, 0.01, 20);
        GiveTemperature(2, 2, 0.02, 30);
        GiveFabrication(2, 0.5);
        // The helpers above only store rows, so the members are coloured here to give Remove a
        // colour to change.
        ColourElements();
        frmElemInfo* d = OpenElement(2);
        d->vsbNLd->setValue(c.entry);
        QTest::mouseClick(d->cmdRemove, Qt::LeftButton);
        SCOPED_TRACE(c.name);
        // A failed ASSERT inside the lambda leaves only the lambda; the checks below and the
        // TearDown of this case still run.
        c.check();
        EXPECT_EQ(Store.ElementInfoAction, 0);
        EXPECT_EQ(d->lblNLd->text(), "4");  // five entries before
        TearDown();
    }
}

TEST_F(InfoTest, ElementApplyKeepsExactValuesAndStoresNothingOnABadBox) {
    // Set before opening, because the weight box is disabled without it and would not take the
    // typed text.
    Store.SelfWeightFlag = 1;
    frmElemInfo* d = OpenElement(2);
    Type(d->txtEI, "4");
    Type(d->txtWeight, "x");
    QTest::mouseClick(d->cmdApp, Qt::LeftButton);
    ExpectOnly(NumberMessage);
    EXPECT_EQ(Store.ElemEI[2], 2.5);
    EXPECT_EQ(Store.MaterialCount, 1);
    EXPECT_TRUE(d->isVisible());
    Type(d->txtWeight, "1");
    QTest::mouseClick(d->cmdApp, Qt::LeftButton);
    messages.expect({});
    EXPECT_FALSE(d->isVisible());
    // The member gets a new row with the changed EI. Row 1 is not edited, as the other members use
    // it too.
    ASSERT_EQ(Store.MaterialCount, 2);
    // EA was left as shown ("1.23E+04") and stays 12345.
    EXPECT_EQ(Store.Materials[2].EA, 12345);
    EXPECT_EQ(Store.Materials[2].EI, 4);
    EXPECT_EQ(Store.Elements[2].Material, 2);
}

TEST_F(InfoTest, AFullMaterialTableKeepsTheElementDialogOpen) {
    Store.MaterialCount = Store.MaxMaterials;
    for (int m = 2; m <= Store.MaxMaterials; ++m) Store.Materials[m] = MaterialRecord{double(m), 1, 1, 1};
    frmElemInfo* d = OpenElement(2);
    Type(d->txtEA, "99");
    QTest::mouseClick(d->cmdApp, Qt::LeftButton);
    ExpectOnly(MaterialsFull);
    EXPECT_EQ(Store.ElemEA[2], 12345);
    EXPECT_TRUE(d->isVisible());
}

// Styles 1 to 5 are stored in order, so list entry and style agree; entry 6 is the temperature and
// 7 the fabrication error, which share one form.
TEST_F(InfoTest, ModifyOpensTheDialogOfTheKindAndComesBackModal) {
    GiveMemberLoad(2, 1, 3, 2.5);
    GiveMemberLoad(2, 2, 1, 0);
    GiveMemberLoad(2, 3, 1, 1);
    GiveMemberLoad(2, 4, 1, 0);
    GiveMemberLoad(2, 5, 1, 1);
    GiveTemperature(2, 1, 0.01, 20);
    GiveFabrication(2, 0.5);
    const std::vector<std::pair<int, const char*>> cases{{1, "frmElLdCon"}, {2, "frmElLdDisY"}, {3, "frmElLdConX"},
                                                         {4, "frmElLdDisX"}, {5, "frmElLdMnt"}, {6, "frmNonMech"},
                                                         {7, "frmNonMech"}};
    frmElemInfo* d = OpenElement(2);
    // OpenElement showed the form without a modal loop. It has to be hidden first, since Qt
    // applies modality when a window is shown and ModalScript acts on the active modal window
    // only.
    d->hide();
    for (const auto& [entry, form] : cases) {
        // Starts at -1, so a step that never ran cannot be mistaken for either of the real values,
        // 0 and 2.
        int action = -1;
        ModalScript script;
        script.on<frmElemInfo>([entry = entry](frmElemInfo* e) {
            e->vsbNLd->setValue(entry);
            QTest::mouseClick(e->cmdModify, Qt::LeftButton);
        });
        script.onNamed(form, [&action](QWidget* w) {
            // Read while the dialog is open: the value is 2 only for the duration of a modify, and
            // has to be 0 again once the dialogs have closed.
            action = Store.ElementInfoAction;
            QPushButton* cancel = nullptr;
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text() == "취소") cancel = b;
            ASSERT_NE(cancel, nullptr);
            QTest::mouseClick(cancel, Qt::LeftButton);
        });
        script.on<frmElemInfo>([](frmElemInfo* e) { QTest::mouseClick(e->cmdCancel, Qt::LeftButton); });
        // Blocks until the last step presses Cancel. The steps run from the event loop inside this
        // call, and the third one waits until the element form is the active modal window again.
        d->exec();
        EXPECT_FALSE(script.stuck()) << form;
        EXPECT_EQ(script.pending(), 0u) << form;
        EXPECT_EQ(action, 2) << form;
        EXPECT_EQ(Store.ElementInfoAction, 0) << form;
        FlushDeletes();
    }
}

class NonMechTest : public InfoTest {
protected:
    // In this mode the dialog adds to LoadElement and opens with a default alpha of 0.01.
    frmNonMech* OpenFromBoard(int member) {
        Store.EditMode = ModeAddElementLoad;
        Store.LoadElement = member;
        return Open<frmNonMech>();
    }
    // A null text leaves a box as the dialog filled it, whereas "" would empty it. The boxes are
    // ticked first because a text box may start disabled, and Qt drops keys sent to a disabled
    // widget.
    static void Fill(frmNonMech* d, bool temper, const char* alpha, const char* dT, bool fabri, const char* dL) {
        if (temper) Click(d->chkTemper);
        if (fabri) Click(d->chkFabri);
        if (alpha) Type(d->txtAlpha, alpha);
        if (dT) Type(d->txtDT, dT);
        if (dL) Type(d->txtDL, dL);
    }
};

TEST_F(NonMechTest, OKFromTheBoardAddsTheTickedNonZeroRows) {
    struct Case {
        const char* name;
        bool temper;
        const char* alpha;
        const char* dT;
        bool fabri;
        const char* dL;
        int temperatures, fabrications;
    };
    // The last two columns are the rows expected. A ticked kind with a zero value adds no row, and
    // the content of an unticked kind is not even checked, so the "x" there raises no message.
    const std::vector<Case> cases{
        {"defaults", true, nullptr, nullptr, false, nullptr, 0, 0},
        {"dT 20", true, nullptr, "20", false, nullptr, 1, 0},
        {"both", true, nullptr, "20", true, "0.5", 1, 1},
        {"bad dL unticked", true, nullptr, "20", false, "x", 1, 0},
        {"zero dL", false, nullptr, nullptr, true, "0", 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        frmNonMech* d = OpenFromBoard(2);
        EXPECT_EQ(d->windowTitle(), "Varkel  하중의 형태");
        EXPECT_EQ(d->txtAlpha->text(), "0.01");
        EXPECT_FALSE(d->txtAlpha->isEnabled());
        Fill(d, c.temper, c.alpha, c.dT, c.fabri, c.dL);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        SCOPED_TRACE(c.name);
        messages.expect({});
        EXPECT_FALSE(forms::isLoaded<frmNonMech>());
        ASSERT_EQ(Store.TemperatureCount, c.temperatures);
        EXPECT_EQ(Store.UniformTempCount, c.temperatures);
        ASSERT_EQ(Store.FabricationErrorCount, c.fabrications);
        if (c.temperatures) {
            const TemperatureRecord& t = Store.Temperatures[1];
            EXPECT_EQ(std::make_tuple(t.Element, t.Kind, t.Coeff, t.DeltaT), std::make_tuple(2, 1, 0.01, 20.0));
        }
        if (c.fabrications) {
            EXPECT_EQ(Store.FabricationErrors[1].Error, 0.5);
        }
        // With both kinds on the member the fabrication colour wins; with neither, the line must
        // keep the colour of its template.
        const int32_t color = c.fabrications ? LineNewFabrication : c.temperatures ? LineTemperature
                                                                                  : InputBoard()->linElem.tmpl().BorderColor();
        EXPECT_EQ(InputBoard()->linElem[2].BorderColor(), color);
        TearDown();
    }
}

// The temperature part is valid on the first OK. If it were stored before the bad length is found,
// the second OK would add it again and the count would be 2.
TEST_F(NonMechTest, ABadBoxStoresNothingAndACorrectedOKAddsOneOfEach) {
    frmNonMech* d = OpenFromBoard(2);
    Fill(d, true, nullptr, "20", true, "abc");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    ExpectOnly(NumberMessage);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(Store.TemperatureCount, 0);
    EXPECT_EQ(Store.FabricationErrorCount, 0);
    Type(d->txtDL, "0.5");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    messages.expect({});
    EXPECT_EQ(Store.TemperatureCount, 1);
    EXPECT_EQ(Store.FabricationErrorCount, 1);
}

TEST_F(NonMechTest, AFullTableRefusesTheAddAndKeepsTheDialogOpen) {
    struct Case {
        const char* name;
        bool temper, fabri;
        const char* prompt;
    };
    const std::vector<Case> cases{{"temperature", true, false, "온도차의 최대 갯수를 초과 했읍니다!"},
                                  {"fabrication", false, true, "제작오차의 최대 갯수를 초과 했읍니다!"}};
    for (const Case& c : cases) {
        SetUp();
        if (c.temper)
            for (int k = 0; k < Store.MaxTemperatures; ++k) GiveTemperature(1, 1, 0.01, 5);
        if (c.fabri)
            for (int k = 0; k < Store.MaxFabricationErrors; ++k) GiveFabrication(1, 0.1);
        // Only one of the tables is full in each case, so the counts are compared with those
        // before OK and not with fixed numbers.
        const int temperatures = Store.TemperatureCount, fabrications = Store.FabricationErrorCount;
        frmNonMech* d = OpenFromBoard(2);
        // Both ticked: the room left for one kind does not store it alone.
        Fill(d, true, nullptr, "20", true, "0.5");
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        SCOPED_TRACE(c.name);
        ExpectOnly(ShownMessage{c.prompt, 16, "Warning!"});
        EXPECT_EQ(Store.TemperatureCount, temperatures);
        EXPECT_EQ(Store.FabricationErrorCount, fabrications);
        EXPECT_TRUE(d->isVisible());
        TearDown();
    }
}

// Modify mode on member 2: temperature rows 1 (Kind 1) and 2 (Kind 2), and a
// fabrication row; the element information lists them as entries 1..3.
class ModifyNonMechTest : public NonMechTest {
protected:
    void SetUp() override {
        NonMechTest::SetUp();
        GiveTemperature(2, 1, 0.01, 20);
        GiveTemperature(2, 2, 0.02, 30);
        GiveFabrication(2, 0.5);
        Store.EditMode = ModeModify;
        Store.CurrentElement = Store.LoadElement = 2;
        // Must come last: it builds the list for the chosen member from the rows added above, and
        // OpenEntry reads its row numbers from that list.
        CollectMemberLoads();
    }
    // Sets the state that the element information's Modify would leave behind. List position and
    // table row differ: entry 3 gives LoopJ 3 but LoopK 1, the first fabrication row.
    frmNonMech* OpenEntry(int j) {
        Store.ElementInfoAction = 2;
        Store.LoopJ = j;
        Store.LoopK = Store.LoadListIndex[j];
        return Open<frmNonMech>();
    }
};

TEST_F(ModifyNonMechTest, ModifyOpensWithTheRowAndTheOtherKindDisabled) {
    frmNonMech* d = OpenEntry(2);
    // The box of the row being modified opens unticked, and OK with it unticked removes the row. A
    // test that wants to keep the row must tick it first.
    EXPECT_FALSE(d->chkTemper->isChecked());
    EXPECT_FALSE(d->chkFabri->isEnabled());
    EXPECT_EQ(d->txtAlpha->text(), ".02");
    EXPECT_EQ(d->txtDT->text(), "30");
    Click(d->chkTemper);
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    // The Kind-2 row comes back as Kind 1 and moves between the counts.
    EXPECT_EQ(Store.Temperatures[2].Kind, 1);
    EXPECT_EQ(Store.Temperatures[2].Coeff, 0.02);
    // The uniform count goes from 1 to 2 and the nonuniform one from 1 to 0; the total stays at 2.
    EXPECT_EQ(Store.UniformTempCount, 2);
    EXPECT_EQ(Store.NonuniformTempCount, 0);
    EXPECT_EQ(Store.FabricationErrorCount, 1);
}

TEST_F(ModifyNonMechTest, AnUnchangedBoxGivesBackTheStoredValue) {
    // Values the general format cannot show exactly.
    Store.Temperatures[1].Coeff = 1.2345678901234567e-5;
    Store.Temperatures[1].DeltaT = 20.000000000000004;
    // In double precision this is 0.30000000000000004, so a box showing .3 and read back would
    // give a different number and fail the exact comparison.
    Store.FabricationErrors[1].Error = 0.1 + 0.2;
    for (int entry : {1, 3}) {
        frmNonMech* d = OpenEntry(entry);
        Click(entry == 3 ? d->chkFabri : d->chkTemper);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        messages.expect({});
        FlushDeletes();
    }
    EXPECT_EQ(Store.Temperatures[1].Coeff, 1.2345678901234567e-5);
    EXPECT_EQ(Store.Temperatures[1].DeltaT, 20.000000000000004);
    EXPECT_EQ(Store.FabricationErrors[1].Error, 0.1 + 0.2);
}

TEST_F(ModifyNonMechTest, UntickedOrZeroRemovesOnlyThatRow) {
    struct Case {
        const char* name;
        int entry;
        bool tick;
        const char* value;
        int temperatures, fabrications;
    };
    // For "alpha 0" the temperature difference is still 20; one zero factor is enough to drop the
    // row.
    const std::vector<Case> cases{{"unticked temperature", 1, false, nullptr, 1, 1},
                                  {"alpha 0", 1, true, "0", 1, 1},
                                  {"unticked fabrication", 3, false, nullptr, 2, 0}};
    for (const Case& c : cases) {
        SetUp();
        frmNonMech* d = OpenEntry(c.entry);
        if (c.tick) Click(c.entry == 3 ? d->chkFabri : d->chkTemper);
        if (c.value) Type(c.entry == 3 ? d->txtDL : d->txtAlpha, c.value);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        SCOPED_TRACE(c.name);
        messages.expect({});
        EXPECT_EQ(Store.TemperatureCount, c.temperatures);
        EXPECT_EQ(Store.FabricationErrorCount, c.fabrications);
        if (c.entry == 1) {
            EXPECT_EQ(Store.Temperatures[1].Coeff, 0.02);  // row 2 moved up
        }
        TearDown();
    }
}

TEST_F(ModifyNonMechTest, AddingFromTheElementInformationStartsWithEmptyBoxes) {
    // With no modify under way, the same form adds a row. Unlike when opened from the board, alpha
    // starts empty and enabled, so OK without an alpha is refused as a bad number.
    Store.ElementInfoAction = 0;
    frmNonMech* d = Open<frmNonMech>();
    EXPECT_EQ(d->txtAlpha->text(), "");
    EXPECT_TRUE(d->txtAlpha->isEnabled());
    Click(d->chkTemper);
    Type(d->txtDT, "5");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    ExpectOnly(NumberMessage);
    EXPECT_EQ(Store.TemperatureCount, 2);
    Type(d->txtAlpha, "0.03");
    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    ASSERT_EQ(Store.TemperatureCount, 3);
    EXPECT_EQ(Store.Temperatures[3].Element, 2);
    // The count was 1 from the fixture's first row; the new row joins it as uniform, and the
    // fixture's second row is the nonuniform one.
    EXPECT_EQ(Store.UniformTempCount, 2);
}

TEST_F(InfoTest, ADoubleClickOpensTheNodeAndASupportRemovedThereRefreshesTheFlags) {
    GiveSupport(3, 1, 1, 0);
    Store.EditMode = ModeModify;
    InputBoard()->ClickKind = 1;
    // The click lies exactly on node 3 at (10, 0), so the double click opens the node and not a
    // member.
    Store.ClickX = 10;
    Store.ClickY = 0;
    int hadBefore = -1, hadAfter = -1;
    bool secondStartsEmpty = false;
    ModalScript script;
    script.on<frmInfoNode>([&hadBefore](frmInfoNode* d) {
        hadBefore = Store.NodeHasSupport;
        QTest::mouseClick(d->cmdSupp, Qt::LeftButton);
    });
    // The support starts with both directions ticked, so one click on each clears them. With no
    // restraint left, OK removes the support.
    script.on<frmSupp>([](frmSupp* s) {
        Click(s->chkXdirection);
        Click(s->chkYdirection);
        Click(s->cmdOK);
    });
    // This step runs once the node form is active again. The flag must have been refreshed by
    // then, or the second visit would open on a support that no longer exists.
    script.on<frmInfoNode>([&hadAfter](frmInfoNode* d) {
        hadAfter = Store.NodeHasSupport;
        QTest::mouseClick(d->cmdSupp, Qt::LeftButton);
    });
    script.on<frmSupp>([&secondStartsEmpty](frmSupp* s) {
        secondStartsEmpty = !s->chkXdirection->isChecked() && !s->chkYdirection->isChecked();
        Click(s->cmdCancle);
    });
    script.on<frmInfoNode>([](frmInfoNode* d) { QTest::mouseClick(d->cmdCancel, Qt::LeftButton); });
    // Runs the whole chain of nested dialogs and returns after the last step has closed the node
    // form, so the checks can follow directly.
    InputBoard()->picInput_DblClick();
    FlushDeletes();
    EXPECT_FALSE(script.stuck());
    EXPECT_EQ(script.pending(), 0u);
    EXPECT_EQ(hadBefore, 1);
    EXPECT_EQ(hadAfter, 0);
    EXPECT_TRUE(secondStartsEmpty);
    EXPECT_EQ(Store.SupportCount, 0);
    // One past the now empty table, the same rule as for a node without a support.
    EXPECT_EQ(Store.CurrentSupport, 1);
    messages.expect({});
}

TEST_F(InfoTest, AddAfterModifyAddsANewLoadFromTheBoardsDoubleClick) {
    GiveTemperature(2, 1, 0.01, 20);
    Store.EditMode = ModeModify;
    InputBoard()->ClickKind = 1;
    Store.ClickX = 7.5;  // on member 2-3, beside every node
    Store.ClickY = 0;
    InputBoard()->picInput->PointerX = 7.5;  // the pointer there too
    InputBoard()->picInput->PointerY = 0;
    ModalScript script;
    script.on<frmElemInfo>([](frmElemInfo* e) { QTest::mouseClick(e->cmdModify, Qt::LeftButton); });
    script.on<frmNonMech>([](frmNonMech* d) {
        Click(d->chkTemper);
        Type(d->txtDT, "25");
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    script.on<frmElemInfo>([](frmElemInfo* e) { QTest::mouseClick(e->cmdAdd, Qt::LeftButton); });
    script.on<frmSELoad>([](frmSELoad* d) {
        Click(d->optNonMecha);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    // This second visit has to add a row. If the modify state of the first visit were still in
    // force, it would act on the temperature entry instead.
    script.on<frmNonMech>([](frmNonMech* d) {
        Click(d->chkFabri);
        Type(d->txtDL, "0.5");
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    QString listed;
    script.on<frmElemInfo>([&listed](frmElemInfo* e) {
        // Read inside the step, while the form is still open; 2 stands for the changed temperature
        // and the new fabrication error.
        listed = e->lblNLd->text();
        QTest::mouseClick(e->cmdCancel, Qt::LeftButton);
    });
    InputBoard()->picInput_DblClick();
    FlushDeletes();
    EXPECT_FALSE(script.stuck());
    EXPECT_EQ(script.pending(), 0u);
    EXPECT_EQ(Store.TemperatureCount, 1);
    EXPECT_EQ(Store.Temperatures[1].DeltaT, 25);
    ASSERT_EQ(Store.FabricationErrorCount, 1);
    EXPECT_EQ(Store.FabricationErrors[1].Element, 2);
    EXPECT_EQ(listed, "2");
    EXPECT_FALSE(forms::isLoaded<frmSELoad>());
    EXPECT_FALSE(forms::isLoaded<frmNonMech>());
    messages.expect({});
}

TEST_F(InfoTest, ScreenshotOfBothDialogs) {
    GiveTemperature(2, 1, 0.01, 20);
    GiveMemberLoad(2, 1, 3, 2.5);
    frmInfoNode* node = OpenNode(2);
    frmElemInfo* element = OpenElement(2);
    // Lets pending layout and paint events run before the two windows are grabbed.
    QApplication::processEvents();
    const QImage a = node->grab().toImage();
    const QImage b = element->grab().toImage();
    // Side by side with a gap of 10, as high as the taller one: windows 400 and 300 wide give a
    // picture 710 wide. The white fill shows in the gap and below the shorter window.
    QImage both(a.width() + b.width() + 10, std::max(a.height(), b.height()), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter p(&both);
    p.drawImage(0, 0, a);
    p.drawImage(a.width() + 10, 0, b);
    // The painter has to let go of the image before it is saved.
    p.end();
    const char* dir = std::getenv("VARKEL_SCREENSHOT_DIR");
    // The folder from the environment must already exist, since saving does not create it and a
    // failed save fails the test. Without the variable the picture goes to the temporary folder.
    EXPECT_TRUE(both.save(QDir(dir ? QString::fromLocal8Bit(dir) : QDir::tempPath()).filePath("info-dialogs.png")));
    EXPECT_GT(a.width(), 100);
    EXPECT_GT(b.height(), 100);
}

}  // namespace
