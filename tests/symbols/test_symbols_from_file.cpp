// Supports and springs as only a model file can bring them: no restraint at
// all, and sides outside what the support dialog offers.
#include "tests/symbols/symbol_board_fixture.h"

#include <string>

#include "app/lifecycle.h"
#include "model/model_file.h"
#include "symbols/symbol_geometry.h"

class SymbolsFromFile : public SymbolBoardTest {
protected:
    // As File Open does: an emptied model, the file, then the board rebuilt.
    ModelReadStatus open(const std::string& name) {
        ClearModel(Store);
        ResetModelDefaults(Store);
        const ModelReadStatus status = ReadModelFile(std::string(VARKEL_FIXTURES) + "/" + name, Store);
        RebuildBoard();
        return status;
    }

    SymbolPoint anchor(int node) const {
        return {ModelToBoardX(Store.Nodes[node].Coord[0]), ModelToBoardY(Store.Nodes[node].Coord[1])};
    }
};

TEST_F(SymbolsFromFile, SupportWithoutRestraintIsToldOncePerModel) {
    ASSERT_NE(open("support-without-restraint.vkl"), ModelReadStatus::Stopped);
    ASSERT_EQ(Store.SupportCount, 3);
    const ShownMessage warning{"정보가 부족합니다!", 16, "Warning!"};
    script.expect({warning});
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_EQ(Store.SupportKind[2], 0);
    EXPECT_TRUE(support_hidden(2));
    EXPECT_EQ(Store.SupportKind[1], 7);
    EXPECT_TRUE(supp_line(1, 1).Visible());
    EXPECT_EQ(Store.SupportKind[3], 2);
    EXPECT_TRUE(roller(3, 1).Visible());
    EXPECT_TRUE(objects_match());

    // Zooming redraws the same model: no second warning.
    board->mnuViewZoom12_Click();
    board->mnuViewZoom11_Click();
    script.expect({});
    EXPECT_TRUE(support_hidden(2));
    EXPECT_TRUE(objects_match());

    // Opening the file again is a new model, told again once.
    ASSERT_NE(open("support-without-restraint.vkl"), ModelReadStatus::Stopped);
    script.expect({warning});
}

TEST_F(SymbolsFromFile, SidesOutOfRangeDrawWhereTheDialogWouldPutThem) {
    ASSERT_NE(open("support-sides-out-of-range.vkl"), ModelReadStatus::Stopped);
    script.expect({});
    ASSERT_EQ(Store.SupportDir[1], 7);
    ASSERT_EQ(Store.SupportDir[2], -1);

    // Rotation only, side 7: below its node.
    const SymbolPoint a = anchor(Store.Supports[1].Node);
    EXPECT_TRUE(same_line(supp_line(1, 1), {a.x - 10, a.y, a.x - 10, a.y + 10}));
    EXPECT_TRUE(same_line(supp_line(1, 3), {a.x + 10, a.y + 10, a.x + 10, a.y}));
    // X and rotation, side -1: left of its node, the wall 17 px off.
    const SymbolPoint b = anchor(Store.Supports[2].Node);
    EXPECT_TRUE(same_line(supp_line(2, 5), {b.x - 17, b.y - 13, b.x - 17, b.y + 13}));
    EXPECT_EQ(roller(2, 1).Left(), b.x - 17);
    // X only, side 9: left of its node.
    const SymbolPoint c = anchor(Store.Supports[3].Node);
    EXPECT_TRUE(same_line(supp_line(3, 4), {c.x - 17, c.y + 13, c.x - 17, c.y - 13}));

    // The spring at the same node: X left, Y below, rotation right.
    ASSERT_EQ(Store.SpringCount, 1);
    const SymbolPoint s = anchor(Store.Springs[1].Node);
    EXPECT_TRUE(same_line(spring_line(1, 1), {s.x, s.y, s.x - 10, s.y}));
    EXPECT_TRUE(same_line(spring_line(1, 12), {s.x, s.y, s.x, s.y + 10}));
    const double h = board->shpNode.tmpl().Height();
    const double bottom = s.y + (h + 12) / 2;
    EXPECT_TRUE(same_line(spring_line(1, 23), {s.x, bottom, s.x + h + 10, bottom}));
    EXPECT_TRUE(objects_match());
}
