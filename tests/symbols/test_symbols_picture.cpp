// The board as the user sees it with every support kind and springs on every
// side, at zoom 1 and 2: the picture is saved and its pixels checked where
// the symbols lie.
#include "tests/symbols/symbol_board_fixture.h"

#include <QColor>

#include "platform/qt_platform.h"

class SymbolsPicture : public SymbolBoardTest {
protected:
    void SetUp() override {
        SymbolBoardTest::SetUp();
        Store.Cfg.MaxNodes = 20;
        Store.Cfg.MaxSupports = 10;
        Store.Cfg.MaxSprings = 10;
        SizeModelStore(Store);
        ResetModelDefaults(Store);
        Store.EditMode = ModeIdle;
    }

    // Seven supports in a row (kinds 1..7 on a side each), springs below.
    void build_model() {
        const int fixes[7][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}};
        const int sides[7] = {3, 0, 1, 2, 3, 0, 2};
        for (int k = 0; k < 7; ++k) {
            const int n = node_at(3 * k, 0);
            add_support(n, fixes[k][0], fixes[k][1], fixes[k][2], sides[k]);
        }
        add_spring(node_at(0, -6), 1, 1, 1, 1, 1, 0);
        add_spring(node_at(6, -6), 1, 1, 1, 0, 0, 1);
        add_spring(node_at(12, -6), 0, 0, 1, 0, 0, 2);
        add_spring(node_at(18, -6), 0, 0, 1, 0, 0, 3);
        Store.EditMode = ModeIdle;
    }

    static bool is_color(const QImage& image, double x, double y, int32_t rgb) {
        return image.pixelColor(static_cast<int>(x), static_cast<int>(y)) == ColorFromRgb(rgb);
    }
};

TEST_F(SymbolsPicture, EverySupportKindAndSpringSideAtZoomOneAndTwo) {
    build_model();
    for (const double zoom : {1.0, 2.0}) {
        zoom == 1 ? board->mnuViewZoom11_Click() : board->mnuViewZoom12_Click();
        ASSERT_EQ(Store.BoardZoom, zoom);
        const double ox = Store.BoardOriginX, oy = Store.BoardOriginY, step = 20 * zoom;
        const QRectF source(ox - 60, oy - 60, 18 * step + 120, 6 * step + 140);
        const QImage image =
            grab_board(board, source, QString("support-and-spring-symbols-zoom-%1").arg(zoom));
        const int32_t green = Store.Current.SupportColor;
        // The fixed support's wall (left side) and the pin's ground line.
        const double fixedX = ox + 18 * step, pinX = ox + 15 * step;
        EXPECT_TRUE(is_color(image, fixedX - source.left(), oy + 5 - source.top(), green)) << zoom;
        EXPECT_TRUE(is_color(image, pinX + 5 - source.left(), oy + 10 - source.top(), green)) << zoom;
        // The wall of the first X spring, 41 px right of its node.
        EXPECT_TRUE(is_color(image, ox + 41 - source.left(), oy + 6 * step + 5 - source.top(), green)) << zoom;
        // Nothing of a symbol far from every node.
        EXPECT_FALSE(is_color(image, ox + 1.5 * step - source.left(), oy - 40 - source.top(), green)) << zoom;
        EXPECT_TRUE(objects_match());
    }
}
