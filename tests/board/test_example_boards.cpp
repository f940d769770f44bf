// The shipped examples as File Open shows them on the board: every load
// symbol lies on the picture, so the user sees where each load acts.
#include "board/load_symbols.h"
#include "tests/symbols/symbol_board_fixture.h"

#include <string>

#include "app/lifecycle.h"
#include "model/model_file.h"

// Opens each shipped example model, rebuilds the board and checks that the load lines it shows end
// inside the picture. The global Store holds the model and the fixture's board holds the drawn
// lines; open() replaces the first and redraws the second, so the line checks must come after it.
// A table says which kinds of load each example has, and a picture of the board is grabbed for
// each one.
class ExampleBoards : public SymbolBoardTest {
protected:
    void SetUp() override {
        SymbolBoardTest::SetUp();
        Store.Cfg = Capacities{};
        SizeModelStore(Store);
    }

    ModelReadStatus open(const std::string& name) {
        ClearModel(Store);
        ResetModelDefaults(Store);
        // Taken after the defaults are set and before the file is read, so the previous size is
        // the default one, not that of the example opened before.
        Store.PrevBoardWidth = Store.Current.BoardWidth;
        Store.PrevBoardHeight = Store.Current.BoardHeight;
        const ModelReadStatus status = ReadModelFile(std::string(VARKEL_SOURCE_DIR) + "/examples/" + name, Store);
        ResizeBoardCanvas();
        RebuildBoard();
        return status;
    }

    // The edges count as inside. A NaN coordinate fails these comparisons, so it is reported as
    // off the picture.
    bool on_picture(double x, double y) const {
        return 0 <= x && x <= board->ScaleWidth() && 0 <= y && y <= board->ScaleHeight();
    }

    // Every visible line of a load array with both ends on the picture.
    ::testing::AssertionResult lines_on_picture(ObjectArray<LineObject>& lines, int count) {
        int shown = 0;
        for (int i = 1; i <= count; ++i) {
            const LineObject& l = lines[i];
            if (!l.Visible()) continue;
            ++shown;
            if (!on_picture(l.X1(), l.Y1()) || !on_picture(l.X2(), l.Y2()))
                return ::testing::AssertionFailure() << "line " << i << " (" << l.X1() << ", " << l.Y1() << ")-("
                                                     << l.X2() << ", " << l.Y2() << ") leaves the picture";
        }
        // Without this, a file whose loads all stayed hidden would pass, as hidden lines are
        // skipped above.
        if (shown == 0) return ::testing::AssertionFailure() << "no load line shown";
        return ::testing::AssertionSuccess();
    }
};

TEST_F(ExampleBoards, LoadSymbolsStayOnThePicture) {
    struct Case {
        const char* file;
        bool jointLoads;
        bool memberLoads;
    };
    const Case cases[] = {
        {"portal-frame.vkl", true, true},
        {"hinged-frame.vkl", true, true},
        {"roof-truss.vkl", true, false},
        {"continuous-beam.vkl", false, true},
        {"simple-beam.vkl", false, true},
        {"column-buckling.vkl", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // ASSERT ends the whole test, so a file that does not read completely also stops the ones
        // after it.
        ASSERT_EQ(open(c.file), ModelReadStatus::Complete);
        script.expect({});
        EXPECT_TRUE(objects_match());
        if (c.jointLoads) {
            EXPECT_TRUE(lines_on_picture(board->linLoad, 8 * Store.JointLoadCount));
        }
        if (c.memberLoads) {
            EXPECT_TRUE(lines_on_picture(board->linElemLd, 17 * Store.ElementLoadCount));
        }

        // The structure and its loads as the user sees them.
        const double ox = Store.BoardOriginX, oy = Store.BoardOriginY;
        const QRectF source(ox - 200, oy - 300, 700, 400);
        // Keeps the part before the first dot: "roof-truss.vkl" gives "example-board-roof-truss".
        const QString name = QString("example-board-%1").arg(QString(c.file).section('.', 0, 0));
        grab_board(board, source, name);
    }
}
