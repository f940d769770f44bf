// The board as the user sees it with every member-load style in both axes,
// joint loads and every discontinuity mark: the picture is saved and its
// pixels checked where the symbols lie.
#include "board/load_symbols.h"
#include "tests/symbols/symbol_board_fixture.h"

#include "platform/qt_platform.h"

class LoadSymbolsPicture : public SymbolBoardTest {
protected:
    void SetUp() override {
        SymbolBoardTest::SetUp();
        Store.Cfg.MaxNodes = 40;
        Store.Cfg.MaxElements = 20;
        Store.Cfg.MaxElementLoads = 20;
        Store.Cfg.MaxJointLoads = 10;
        Store.Cfg.MaxDiscontinuities = 10;
        SizeModelStore(Store);
        ResetModelDefaults(Store);
        Store.EditMode = ModeIdle;
        Store.Current.UnitLoadLength = 1;
    }

    void load(int element, int style, int coords, int side, double v1, double v2, double v3 = 0, double v4 = 0) {
        const int k = ++Store.ElementLoadCount;
        Store.ElementLoads[k] = ElementLoadRecord{{v1, v2, v3, v4}, element, coords, style, 0};
        Store.ElementLoadSide[k] = side;
    }

    // Ten members in two rows: the top row in global axes, the bottom row in
    // member axes; one style per member (4 twice: uniform and trapezoid).
    void build_model() {
        for (int row = 0; row < 2; ++row)
            for (int m = 0; m < 5; ++m) {
                const int a = node_at(6 * m, -6 * row), b = node_at(6 * m + 4, -6 * row + (m == 3 ? 2 : 0));
                add_member(a, b);
                const int e = Store.ElementCount, cs = row;
                switch (m) {
                    case 0: load(e, 1, cs, 1, 1, 2); break;
                    case 1: load(e, 2, cs, 1, 0.5, 1.5); break;
                    case 2: load(e, 3, cs, 1, 1, 2); break;
                    case 3: load(e, 4, cs, 1, 1, 1, 0.5, 0.5); break;
                    default: load(e, 5, cs, 0, 1, 2); break;
                }
            }
        // Joint loads on the nodes of the first member.
        Store.JointLoadCount = 1;
        Store.JointLoads[1].Node = 1;
        Store.JointLoads[1].Load[0] = 1, Store.JointLoads[1].Load[1] = -1, Store.JointLoads[1].Load[2] = 1;
        Store.JointLoadSideX[1] = 0, Store.JointLoadSideY[1] = 0;
        // Every release row at nodes of their own.
        const int rel[7][3] = {{1, 1, 1}, {1, 1, 0}, {1, 0, 1}, {1, 0, 0}, {0, 1, 1}, {0, 1, 0}, {0, 0, 1}};
        for (int i = 0; i < 7; ++i) {
            const int n = node_at(4 * i, -12);
            const int d = ++Store.DiscontinuityCount;
            Store.Discontinuities[d].Node = n;
            for (int j = 0; j < 3; ++j) Store.Discontinuities[d].Release[j] = rel[i][j];
        }
        // Every object created and drawn, as after File Open.
        LoadJointLoadObjects(1);
        Store.EditMode = ModeIdle;
        DrawJointLoads();
        DrawElementLoad();
        DrawDiscontinuities();
    }

    static bool is_color(const QImage& image, double x, double y, int32_t rgb) {
        return image.pixelColor(static_cast<int>(x), static_cast<int>(y)) == ColorFromRgb(rgb);
    }
};

TEST_F(LoadSymbolsPicture, EveryLoadStyleInBothAxesAndEveryDiscontinuityMark) {
    build_model();
    EXPECT_TRUE(objects_match());
    for (const double zoom : {1.0, 2.0}) {
        zoom == 1 ? board->mnuViewZoom11_Click() : board->mnuViewZoom12_Click();
        const double ox = Store.BoardOriginX, oy = Store.BoardOriginY, step = 20 * zoom;
        const QRectF source(ox - 60, oy - 3 * step - 40, 28 * step + 120, 15 * step + 100);
        const QImage image = grab_board(board, source, QString("load-and-discontinuity-symbols-zoom-%1").arg(zoom));
        const int32_t red = Store.Current.LoadColor;
        // The style-1 arrow above the first member at a = 2, from its tail on
        // the member up to its tip one grid step above.
        EXPECT_TRUE(is_color(image, ox + 2 * step - source.left(), oy - step / 2 - source.top(), red)) << zoom;
        // The X slide mark's upper line 4 px above its node, 5 px aside.
        const double slideX = ox + 12 * step, slideY = oy + 12 * step;
        EXPECT_TRUE(is_color(image, slideX + 5 - source.left(), slideY - 4 - source.top(),
                              Store.Current.DiscontinuityColor))
            << zoom;
        EXPECT_TRUE(objects_match());
    }
}
