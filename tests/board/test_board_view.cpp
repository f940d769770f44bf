// The board window: grid, origin, zoom, mapping, snap, scrolling, tool box
// and closing.
#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>

#include "board_fixture.h"
#include "platform/msgbox.h"

namespace {

// Slots count from 1 here, so slot 0 is left out. The isLoaded test must come first: the && then
// keeps Visible from being asked of a slot that holds no line.
int visible_lines(const ObjectArray<LineObject>& lines) {
    int n = 0;
    for (int i = 1; i < lines.slots(); ++i) n += lines.isLoaded(i) && lines[i].Visible();
    return n;
}

}  // namespace

TEST_F(BoardTest, SquareBoardHasItsGridDotsAndOriginAtTheCentre) {
    EXPECT_EQ(board->windowTitle(), "Varkel   [입력판]");
    EXPECT_EQ(board->ScaleWidth(), 2000);
    EXPECT_EQ(board->ScaleHeight(), 2000);
    // N(1 + 2000 / 100) = 21 lines each way, the last on the picture edge.
    EXPECT_EQ(board->linHorgrd.loadedCount(), 21);
    EXPECT_EQ(board->linVergrd.loadedCount(), 21);
    EXPECT_EQ(visible_lines(board->linHorgrd), 21);
    EXPECT_EQ(board->linHorgrd[1].Y1(), 100);
    EXPECT_EQ(board->linHorgrd[21].Y1(), 2100);
    EXPECT_EQ(board->linVergrd[7].X1(), 700);
    EXPECT_EQ(board->linVergrd[7].Y2(), 2000);
    EXPECT_EQ(board->linHorgrd[3].X2(), 2000);

    EXPECT_EQ(Store.BoardOriginX, 1000);
    EXPECT_EQ(Store.BoardOriginY, 1000);
    // The axes are the grid lines through the origin, solid and twice as wide.
    for (int i = 1; i <= 21; ++i) {
        const bool axis = i == 10;
        EXPECT_EQ(board->linHorgrd[i].BorderStyle(), axis ? 1 : 3) << i;
        EXPECT_EQ(board->linHorgrd[i].BorderWidth(), axis ? 2 : 1) << i;
        EXPECT_EQ(board->linVergrd[i].BorderStyle(), axis ? 1 : 3) << i;
    }
    EXPECT_EQ(board->linHorgrd[4].BorderColor(), 0x808080);
    EXPECT_EQ(board->linHorgrd[4].DrawMode(), vbMaskPen);

    // 100 x 100 dot positions, every 20 pixels, the last at the edge.
    const auto& dots = board->picInput->dots();
    ASSERT_EQ(dots.size(), 10000u);
    EXPECT_EQ(dots.front(), QPoint(20, 20));
    EXPECT_EQ(dots.back(), QPoint(2000, 2000));
    // Colours carry red in the low byte: 0x800000 is a dark blue, and the 0x0000FF of linHmg below
    // is pure red.
    EXPECT_EQ(board->picInput->DotColor, 0x800000);

    EXPECT_EQ(board->linVmg->X1(), 1000);
    EXPECT_EQ(board->linVmg->Y2(), 2000);
    EXPECT_EQ(board->linHmg->Y1(), 1000);
    EXPECT_EQ(board->linHmg->BorderColor(), 0x0000FF);
    // Drawing the grid and placing the origin on opening must not count as a change to the model,
    // or closing an untouched board would ask about saving.
    EXPECT_EQ(Store.ModelDirty, VbFalse);
    script.expect({});
}

TEST_F(BoardTest, OriginWindowsAreNotSymmetric) {
    struct Case {
        double width, height, originX, originY;
        int rows, columns;
    };
    // X axis: first y with H/2 - 50 < y < H/2 + 100; Y axis: first x with
    // W/2 - 100 < x < W/2 + 50.
    const Case cases[] = {
        {2000, 2100, 1000, 1100, 22, 21},
        {2100, 2000, 1000, 1000, 21, 22},
        {1500, 1500, 700, 800, 16, 16},
    };
    // At 2000 x 2100 the X axis needs 1000 < y < 1150. The bounds are strict, so the line at 1000
    // is passed over and 1100 is taken. At 1500 x 1500 the windows 700 < y < 850 and 650 < x < 800
    // give 800 and 700, so even a square board can have unequal origins.
    for (const Case& c : cases) {
        open_board(10, c.width, c.height);
        EXPECT_EQ(Store.BoardOriginX, c.originX) << c.width << " x " << c.height;
        EXPECT_EQ(Store.BoardOriginY, c.originY) << c.width << " x " << c.height;
        EXPECT_EQ(board->linHorgrd.loadedCount(), c.rows);
        EXPECT_EQ(board->linVergrd.loadedCount(), c.columns);
    }
}

TEST_F(BoardTest, ZoomRePlacesGridAndModelAndMarksTheModelChanged) {
    add_node(1, 2);
    add_node(-3, 0);
    ASSERT_TRUE(add_member(1, 2));
    // Kept to compare addresses after each zoom; it stays valid only as long as the line object is
    // not destroyed and loaded anew.
    const LineObject* firstLine = &board->linHorgrd[1];

    struct Case {
        double zoom, size, origin, step;
        const char* status;
    };
    // Each case starts from the zoom the one before it left, so the steps are 1 to 2, 2 to 0.5 and
    // 0.5 back to 1. Size, origin and step all scale with the zoom, which keeps the number of
    // lines at 21.
    const Case cases[] = {
        {2, 4000, 2000, 200, "확대.축소 1:2"},
        {0.5, 1000, 500, 50, "확대.축소 1:0.5"},
        {1, 2000, 1000, 100, "확대.축소 1:1"},
    };
    for (const Case& c : cases) {
        // Both values are put wrong on purpose before each command: the flag must be set again and
        // the half-begun mode dropped by the zoom itself, not left over from the previous case.
        Store.ModelDirty = VbFalse;
        Store.EditMode = ModeAddElement;
        if (c.zoom == 2) board->mnuViewZoom12_Click();
        else if (c.zoom == 1) board->mnuViewZoom11_Click();
        else board->mnuViewZoomHalf_Click();
        EXPECT_EQ(Store.BoardZoom, c.zoom);
        EXPECT_EQ(board->ScaleWidth(), c.size);
        EXPECT_EQ(board->ScaleHeight(), c.size);
        EXPECT_EQ(Store.BoardOriginX, c.origin);
        EXPECT_EQ(Store.BoardOriginY, c.origin);
        EXPECT_EQ(board->linHorgrd[3].Y1(), 3 * c.step);
        EXPECT_EQ(board->linVergrd[3].Y2(), c.size);
        EXPECT_EQ(Store.ModelDirty, VbTrue);
        EXPECT_EQ(Store.EditMode, ModeIdle);
        EXPECT_EQ(status(2), c.status);
        // The grid objects are moved, not rebuilt.
        EXPECT_EQ(&board->linHorgrd[1], firstLine);
        EXPECT_EQ(board->linHorgrd.loadedCount(), 21);

        // Node 1 at (1, 2): 20 x zoom pixels a grid step, y upwards.
        const ShapeObject& dot = board->shpNode[1];
        // Left and Top are the corner of the dot, so half its size is added to get the centre. At
        // zoom 2 node 1 is centred on x = 2000 + 40 = 2040 and y = 2000 - 80 = 1920.
        EXPECT_DOUBLE_EQ(dot.Left() + dot.Width() / 2, c.origin + 20 * c.zoom);
        EXPECT_DOUBLE_EQ(dot.Top() + dot.Height() / 2, c.origin - 40 * c.zoom);
        const LineObject& member = board->linElem[1];
        EXPECT_DOUBLE_EQ(member.X1(), c.origin + 20 * c.zoom);
        EXPECT_DOUBLE_EQ(member.Y1(), c.origin - 40 * c.zoom);
        // The member's second end is node 2 at (-3, 0): three grid steps left of the origin and on
        // the X axis.
        EXPECT_DOUBLE_EQ(member.X2(), c.origin - 60 * c.zoom);
        EXPECT_DOUBLE_EQ(member.Y2(), c.origin);
        // Zoom changes only the picture; the model coordinates stay as entered.
        EXPECT_EQ(Store.Nodes[1].Coord[0], 1);
        EXPECT_EQ(Store.Nodes[1].Coord[1], 2);
        EXPECT_TRUE(objects_match());
    }
    script.expect({});
}

TEST_F(BoardTest, PressesSnapToTheStepOfZoomAndPitch) {
    struct Case {
        double zoom, pitch, pixel, snapped;
    };
    const Case cases[] = {
        {1, 20, 1009, 1000}, {1, 20, 1010, 1020}, {1, 20, 0, 0},
        {2, 20, 59, 40},     {2, 20, 60, 80},
        {0.5, 20, 14, 10},   {0.5, 20, 15, 20},   {0.5, 20, 4, 0},
        // Step 1: N(x + 0.5) moves an odd pixel to the next even one.
        {0.5, 2, 3, 4},      {0.5, 2, 5, 6},      {0.5, 2, 4, 4},
        {1, 4, 1001, 1000},  {1, 4, 1002, 1004},  {1, 10, 1015, 1020},
        // A step below one pixel keeps the pressed pixel.
        {0.5, 1, 7, 7},      {0.5, 1, 8, 8},
    };
    // The step is zoom x pitch, and a pixel halfway between two steps goes up. With step 20, 1009
    // + 10 = 1019 drops back to 1000, while 1010 + 10 = 1020 stays. With step 40 the change comes
    // between 59 and 60.
    for (const Case& c : cases) {
        Store.BoardZoom = c.zoom;
        Store.Current.SnapPitch = c.pitch;
        EXPECT_EQ(SnapToGrid(c.pixel), c.snapped) << "zoom " << c.zoom << " pitch " << c.pitch << " x " << c.pixel;
    }
}

TEST_F(BoardTest, PictureToModelHoldsHundredthsOfAGridStepTiesToEven) {
    struct Case {
        double origin, zoom, spacing;
        // Single precision, which holds the half pixel of the 1000.5 case exactly, so that case is
        // a true tie.
        float pixel;
        double x, y;
    };
    const Case cases[] = {
        {1000, 1, 1, 1030, 1.5, -1.5},
        {1000, 2, 1, 1001, 0.02, -0.02},     // N(2.5) = 2
        {1000, 2, 1, 1003, 0.08, -0.08},     // N(7.5) = 8
        {1000, 1, 1, 1000.5f, 0.02, -0.02},  // N(2.5) = 2
        {1000, 1, 2, 1030, 3, -3},
        {1000, 0.5, 1, 990, -1, 1},
        {2000, 2, 0.5, 2100, 1.25, -1.25},
    };
    // The distance from the origin is divided by 20 x zoom, rounded to hundredths and only then
    // multiplied by the spacing. Pixel 1001 at zoom 2 is 1 / 40 = 0.025 steps, held as 0.02; pixel
    // 1030 at zoom 1 and spacing 2 is 1.5 steps, or 3 units. Y has the opposite sign because
    // pixels count downwards.
    for (const Case& c : cases) {
        Store.BoardOriginX = Store.BoardOriginY = c.origin;
        Store.BoardZoom = c.zoom;
        Store.Current.GridSpacing = c.spacing;
        EXPECT_DOUBLE_EQ(BoardToModelX(c.pixel), c.x) << c.pixel;
        EXPECT_DOUBLE_EQ(BoardToModelY(c.pixel), c.y) << c.pixel;
    }
    // And forwards: x = origin + X * 20 * zoom / spacing.
    Store.BoardOriginX = 1000;
    // Differs from the X origin so that a mix-up of the two would show. 1.25 x 20 x 2 / 0.5 = 100
    // pixels, added to 1000 for X and taken from 1100 for Y.
    Store.BoardOriginY = 1100;
    Store.BoardZoom = 2;
    Store.Current.GridSpacing = 0.5;
    EXPECT_DOUBLE_EQ(ModelToBoardX(1.25), 1100);
    EXPECT_DOUBLE_EQ(ModelToBoardY(1.25), 1000);
}

TEST_F(BoardTest, PressOnThePictureSetsTheSnappedClickPoint) {
    QWidget* surface = board->picInput->viewport();
    // With the step of 20, 1009 snaps down to 1000 and 1031 up to 1040. Y is then (1000 - 1040) /
    // 20 = -2, below the origin.
    QTest::mousePress(surface, Qt::LeftButton, Qt::NoModifier, QPoint(1009, 1031));
    EXPECT_EQ(board->picInput->CurrentX, 1000);
    EXPECT_EQ(board->picInput->CurrentY, 1040);
    EXPECT_DOUBLE_EQ(Store.ClickX, 0);
    EXPECT_DOUBLE_EQ(Store.ClickY, -2);
    EXPECT_EQ(Store.MouseButton, 1);
    EXPECT_EQ(board->ClickKind, 1);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::NoModifier, QPoint(1009, 1031));

    // Shift with the left button gives ClickKind 2 in place of 1. 1072 snaps to 1080, so X is
    // (1080 - 1000) / 20 = 4.
    QTest::mousePress(surface, Qt::LeftButton, Qt::ShiftModifier, QPoint(1072, 951));
    EXPECT_DOUBLE_EQ(Store.ClickX, 4);
    EXPECT_DOUBLE_EQ(Store.ClickY, 2);  // 951 snaps to 960: (1000 - 960) / 20
    EXPECT_EQ(board->ClickKind, 2);
    QTest::mouseRelease(surface, Qt::LeftButton, Qt::ShiftModifier, QPoint(1072, 951));

    // This press has to follow the Shift press: the 2 still found in ClickKind is what that one
    // left, and a plain left press in between would have made it 1.
    QTest::mousePress(surface, Qt::RightButton, Qt::NoModifier, QPoint(1000, 1000));
    EXPECT_EQ(Store.MouseButton, 2);
    EXPECT_EQ(board->ClickKind, 2);  // only the left button sets it
    QTest::mouseRelease(surface, Qt::RightButton, Qt::NoModifier, QPoint(1000, 1000));
}

TEST_F(BoardTest, ScrollBarsMoveThePictureAndOriginCommandCentresIt) {
    board->hsbGRid->setValue(300);
    board->vsbGrid->setValue(250);
    // The picture is moved against the bar: its position is the negative of the bar's value.
    EXPECT_EQ(board->picInput->x(), -300);
    EXPECT_EQ(board->picInput->y(), -250);

    board->mnuViewOrigin_Click();
    EXPECT_EQ(status(2), "원점 찾기");
    for (QScrollBar* bar : {board->hsbGRid, board->vsbGrid}) {
        // Recomputed the way the command has to do it. nearbyint sends halves to the even number
        // in the default rounding mode, whereas std::round would send them away from zero and
        // differ by one on some odd ranges.
        const int middle = static_cast<int>(std::nearbyint((bar->maximum() - bar->minimum()) / 2.0 + bar->minimum()));
        EXPECT_EQ(bar->value(), middle);
    }
    EXPECT_EQ(board->picInput->x(), -board->hsbGRid->value());
    EXPECT_EQ(board->picInput->y(), -board->vsbGrid->value());

    // Halves of odd ranges go to the even whole number: (1129 / 2) - 28 =
    // 536.5 gives 536, 1103 / 2 = 551.5 gives 552.
    board->hsbGRid->setRange(-28, 1101);
    board->vsbGrid->setRange(0, 1103);
    board->mnuViewOrigin_Click();
    EXPECT_EQ(board->hsbGRid->value(), 536);
    EXPECT_EQ(board->vsbGrid->value(), 552);
}

TEST_F(BoardTest, SelectionColorsDifferFromTheItemColors) {
    struct Case {
        int32_t node, element, selectedNode, selectedElement;
    };
    // Colours with red in the low byte.
    const Case cases[] = {
        {0xFF00FF, 0x00FF00, 0x800080, 0x008000},  // RGB(255,0,255) and RGB(0,255,0)
        {0xFF0000, 0x000000, 0xFF00FF, 0x00FF00},
    };
    // The first case gives the items the very colours that the second case shows as selection
    // colours, so darker ones must be used instead. Form_Load is called again by hand because it
    // picks these colours from the current settings.
    for (const Case& c : cases) {
        Store.Current.NodeColor = c.node;
        Store.Current.ElementColor = c.element;
        board->Form_Load();
        EXPECT_EQ(Store.SelectedNodeColor, c.selectedNode);
        EXPECT_EQ(Store.SelectedElementColor, c.selectedElement);
        EXPECT_EQ(board->shpNode.tmpl().FillColor(), c.node);
    }
}

TEST_F(BoardTest, ScrollRangesFollowTheWindowAndTheToolBox) {
    QWidget* area = board->ClientArea;
    const int SW = area->width(), SH = area->height();
    const int VW = board->vsbGrid->width(), HH = board->hsbGRid->height();
    const int TW = board->Toolbox->width();
    // With a width of 0 the minimum -TW would equal the 0 expected for a hidden box, and the
    // checks below could not tell the two states apart.
    ASSERT_GT(TW, 0);
    EXPECT_EQ(board->mnuViewToolBox->text(), "도구박스 감추기(&T)");
    EXPECT_EQ(board->hsbGRid->minimum(), -TW);
    EXPECT_EQ(board->hsbGRid->x(), TW);
    EXPECT_EQ(board->hsbGRid->width(), SW - TW - VW);
    // At this maximum the right edge of the picture stands at 2000 - (2000 - SW + VW) = SW - VW,
    // just where the vertical bar begins, so no column of it stays hidden behind the bar.
    EXPECT_EQ(board->hsbGRid->maximum(), 2000 - SW + VW);
    EXPECT_EQ(board->vsbGrid->maximum(), 2000 - SH + HH);
    EXPECT_EQ(board->vsbGrid->x(), SW - VW);
    // picTemp fills the corner square left between the ends of the two bars.
    EXPECT_EQ(board->picTemp->geometry(), QRect(SW - VW, SH - HH, VW, HH));
    // At its minimum the picture starts just right of the tool box.
    board->hsbGRid->setValue(board->hsbGRid->minimum() + 10);
    // The bar is moved 10 away first because a Qt scroll bar reports a new value only when it
    // changes; were it already at the minimum, setting that again would not move the picture.
    board->hsbGRid->setValue(board->hsbGRid->minimum());
    EXPECT_EQ(board->picInput->x(), TW);

    board->mnuViewToolBox_Click();
    EXPECT_EQ(board->mnuViewToolBox->text(), "도구박스 보이기(&T)");
    EXPECT_FALSE(board->Toolbox->isVisible());
    // Without the box nothing covers the left edge, so the range begins at 0 and the bar takes
    // over the width of the box.
    EXPECT_EQ(board->hsbGRid->minimum(), 0);
    EXPECT_EQ(board->hsbGRid->x(), 0);
    EXPECT_EQ(board->hsbGRid->width(), SW - VW);

    // The toggle goes by its state, whatever the caption reads.
    board->mnuViewToolBox->setText("도구 박스 감추기(&T)");
    board->mnuViewToolBox_Click();
    EXPECT_EQ(board->mnuViewToolBox->text(), "도구박스 감추기(&T)");
    EXPECT_TRUE(board->Toolbox->isVisible());
    EXPECT_EQ(board->hsbGRid->minimum(), -TW);

    // Keyed buttons, separators counted in the positions.
    ASSERT_NE(board->ToolboxButton("Node_Add"), nullptr);
    EXPECT_EQ(board->ToolboxButtonAt(1), board->ToolboxButton("Node_Add"));
    EXPECT_EQ(board->ToolboxButtonAt(21), board->ToolboxButton("Undo"));
    EXPECT_EQ(board->ToolboxButtonAt(28), board->ToolboxButton("Rotate"));
    // A key that no button has gives a null pointer, so callers must test the result before using
    // it.
    EXPECT_EQ(board->ToolboxButton("Nothing"), nullptr);
}

TEST_F(BoardTest, WindowEventsSetActiveNameAndIdleStatus) {
    board->Form_Activate();
    EXPECT_EQ(Store.ActiveWindowName, "Input");
    // A click on the corner square is enough to bring back the idle status text.
    QTest::mouseClick(board->picTemp, Qt::LeftButton);
    EXPECT_EQ(status(2), "입력 대기 상태");
}

// Adds to the board fixture a model of two nodes and one member, marked as open in OpenWindows(1),
// so that each test can tell from the counts and shapes whether closing cleared it or left it
// alone.
class BoardCloseTest : public BoardTest {
protected:
    void draw_small_model() {
        add_node(0, 0);
        add_node(4, 0);
        ASSERT_TRUE(add_member(1, 2));
        Store.EditMode = ModeIdle;
        Store.OpenWindows(1) = 1;
    }
    // Looks at the counts and at a drawn dot, and turns false as soon as one of them is gone. It
    // fits only the model of draw_small_model.
    bool model_kept() const { return Store.NodeCount == 2 && Store.ElementCount == 1 && board->shpNode.isLoaded(2); }
};

TEST_F(BoardCloseTest, UnchangedModelIsClearedAndTheBoardHidden) {
    draw_small_model();
    Store.ModelDirty = VbFalse;
    board->close();
    script.expect({});
    // Closing hides the form but does not unload it, which is why board can still be read in the
    // checks that follow.
    EXPECT_TRUE(forms::isLoaded<frmInp>());
    EXPECT_FALSE(board->isVisible());
    EXPECT_EQ(Store.NodeCount, 0);
    EXPECT_EQ(Store.ElementCount, 0);
    EXPECT_EQ(Store.OpenWindows(1), 0);
    EXPECT_EQ(Store.ActiveWindowName, "");
    EXPECT_TRUE(objects_match());
    EXPECT_EQ(board->shpNode.loadedCount(), 0);
}

TEST_F(BoardCloseTest, SaveQuestionAnswersDecideTheClose) {
    struct Case {
        const char* title;
        int answer;
        bool saveSucceeds;
        const char* prompt;
        bool closed;
        int saveCalls, saveAsCalls;
    };
    // The file title selects both the question and the way to save: noname.vkl gets this text and
    // Save As, another title gets the shorter text and a plain save.
    const char* newFile = " 문서가 변경되었습니다. 새화일을 먼저 저장하시겠습니까?";
    const char* named = " 문서가 변경되었습니다. 먼저 저장하시겠습니까?";
    const Case cases[] = {
        {"noname.vkl", vbNo, false, newFile, true, 0, 0},
        {"frame.vkl", vbNo, false, named, true, 0, 0},
        {"noname.vkl", vbCancel, false, newFile, false, 0, 0},
        {"frame.vkl", vbYes, true, named, true, 1, 0},
        {"noname.vkl", vbYes, true, newFile, true, 0, 1},
        // Save As cancelled or a failed write: the model must survive.
        {"noname.vkl", vbYes, false, newFile, false, 0, 1},
        {"frame.vkl", vbYes, false, named, false, 1, 0},
    };
    for (const Case& c : cases) {
        // A new board for each case, since the one before may have been hidden and its model
        // cleared.
        open_board();
        draw_small_model();
        Store.FileTitle = c.title;
        Store.ModelDirty = VbTrue;
        int saveCalls = 0, saveAsCalls = 0;
        // The save functions return nothing, so a cleared ModelDirty is the only sign of success
        // that the closing code gets; a failed or cancelled save is one that leaves it set.
        Port.saveModel = [&] { ++saveCalls; if (c.saveSucceeds) Store.ModelDirty = VbFalse; };
        Port.saveModelAs = [&] { ++saveAsCalls; if (c.saveSucceeds) Store.ModelDirty = VbFalse; };
        // The question carries the board's own caption as its title, read here before the close
        // can alter anything.
        const std::string caption = board->windowTitle().toStdString();
        // The answer has to be waiting before close is called, because the question is asked and
        // answered inside that call.
        script.answer(c.answer);

        board->close();
        SCOPED_TRACE(std::string(c.title) + " answer " + std::to_string(c.answer));
        script.expect({ShownMessage{c.prompt, 35, caption}});
        EXPECT_EQ(Store.MsgAnswer, c.answer);
        EXPECT_EQ(saveCalls, c.saveCalls);
        EXPECT_EQ(saveAsCalls, c.saveAsCalls);
        EXPECT_EQ(board->isVisible(), !c.closed);
        EXPECT_EQ(model_kept(), !c.closed);
        EXPECT_TRUE(forms::isLoaded<frmInp>());
        if (c.closed) {
            EXPECT_EQ(Store.ModelDirty, VbFalse);
            EXPECT_EQ(Store.OpenWindows(1), 0);
        } else if (c.answer == vbYes) {
            // The two ways of staying open differ in OpenWindows(1): after a save that did not
            // succeed it is still 1, after Cancel it is 0. In both the model is still marked as
            // changed.
            EXPECT_EQ(Store.ModelDirty, VbTrue);
            EXPECT_EQ(Store.OpenWindows(1), 1);
        } else {
            EXPECT_EQ(Store.ModelDirty, VbTrue);
            EXPECT_EQ(Store.OpenWindows(1), 0);
        }
        EXPECT_TRUE(objects_match());
    }
}

TEST_F(BoardCloseTest, OpenResultWindowsAreClosedWithTheirPlainCaptions) {
    draw_small_model();
    std::vector<std::pair<int, std::string>> closed;
    // Records the calls in the order they come, so the comparison below also checks that the
    // windows are closed by rising number and that number 4, which is not open, is left out.
    Port.closeResultWindow = [&](int k, const std::string& caption) { closed.emplace_back(k, caption); };
    Store.OpenWindows(3) = 1;
    Store.OpenWindows(5) = 1;
    Store.OpenWindows(6) = 1;
    Store.OpenWindows(7) = 1;
    board->close();
    const std::vector<std::pair<int, std::string>> expected = {
        {3, "축력도 (&A)"}, {5, "모멘트도 (&M)"}, {6, "처짐곡선 (&D)"}, {7, ""}};
    EXPECT_EQ(closed, expected);
    EXPECT_FALSE(board->isVisible());
}

TEST_F(BoardTest, NewBoardSizeRebuildsTheGridLinesWithoutTouchingTheModel) {
    add_node(1, 1);
    Store.ModelDirty = VbFalse;
    // A model opened with another board size: the caller names the old size.
    Store.PrevBoardWidth = Store.Current.BoardWidth;
    Store.PrevBoardHeight = Store.Current.BoardHeight;
    Store.Current.BoardWidth = 1200;
    // 3050 is no multiple of 100 and makes the row count a tie: 31.5 goes to the even 32.
    Store.Current.BoardHeight = 3050;
    board->picInput->resize(1200, 3050);
    // The flag is raised only around the rebuild. The picture itself was resized by the caller
    // just before, so the new size is in place when the lines are laid out.
    Store.ResizingBoard = 1;
    RebuildView();
    Store.ResizingBoard = 0;
    // N(1 + 3050 / 100) = N(31.5) = 32 rows, N(13) = 13 columns.
    EXPECT_EQ(board->linHorgrd.loadedCount(), 32);
    EXPECT_TRUE(board->linHorgrd.loadedExactly(32));
    EXPECT_TRUE(board->linVergrd.loadedExactly(13));
    EXPECT_EQ(board->linVergrd[13].Y2(), 3050);
    // X axis: 1475 < y < 1625 gives 1500; Y axis: 500 < x < 650 gives 600.
    EXPECT_EQ(Store.BoardOriginX, 600);
    EXPECT_EQ(Store.BoardOriginY, 1500);
    // Only whole dot steps count: 1200 / 20 = 60 across, and 3050 / 20 = 152.5 gives 152 down.
    EXPECT_EQ(board->picInput->dots().size(), 60u * 152u);
    EXPECT_EQ(Store.ModelDirty, VbFalse);
    // Without the redraw the node keeps its place until the model is redrawn.
    EXPECT_DOUBLE_EQ(board->shpNode[1].Left() + board->shpNode[1].Width() / 2, 1020);
    RedrawModel();
    // The node at X = 1 lies 20 pixels right of the origin, so it moves from 1000 + 20 to 600 + 20
    // once it is redrawn.
    EXPECT_DOUBLE_EQ(board->shpNode[1].Left() + board->shpNode[1].Width() / 2, 620);
    EXPECT_TRUE(objects_match());
}

TEST_F(BoardTest, ZoomKeepsTheRelativeScrollPositionAndAPendingPick) {
    QScrollBar* h = board->hsbGRid;
    QScrollBar* v = board->vsbGrid;
    h->setValue(h->minimum() + (h->maximum() - h->minimum()) / 4);
    v->setValue(v->maximum());
    // The fraction is formed in single precision before the zoom, while the old range can still be
    // read. Working in double here could shift the rounded value expected below.
    const float fh = static_cast<float>(h->value() - h->minimum()) / static_cast<float>(h->maximum() - h->minimum());
    add_node(0, 0);
    // A member pick with its first node chosen, set by hand. Zooming resets the edit mode but must
    // leave these two fields alone, so that the pick can go on at the new scale.
    Store.ElementPickPhase = 2;
    Store.NewElementNode1 = 1;

    board->mnuViewZoom12_Click();
    // Minimum and maximum are read again here, after the zoom, so the old fraction is applied to
    // the new range. The vertical bar, at fraction 1, must land on its new maximum.
    EXPECT_EQ(h->value(), static_cast<int>(std::nearbyint(h->minimum() + fh * (h->maximum() - h->minimum()))));
    EXPECT_EQ(v->value(), v->maximum());
    EXPECT_EQ(board->picInput->x(), -h->value());
    EXPECT_EQ(board->picInput->y(), -v->value());
    EXPECT_EQ(Store.ElementPickPhase, 2);
    EXPECT_EQ(Store.NewElementNode1, 1);
}

TEST_F(BoardTest, BoardShortcutsBelongToItsOwnWindow) {
    // Being a window without a parent is what makes the shortcut context below work:
    // Qt::WindowShortcut answers only while the window that holds the action is the active one.
    EXPECT_TRUE(board->isWindow());
    EXPECT_EQ(board->parentWidget(), nullptr);
    struct Item {
        QAction* action;
        const char* keys;
        bool enabled;
    };
    // The enabled states are those of an empty board: there is nothing to undo, copy, cut, delete
    // or paste, while selecting and printing can be started.
    const Item items[] = {
        {board->mnuEditUndo, "Ctrl+U", false},  {board->mnuEditSelect, "Ctrl+S", true},
        {board->mnuEditCopy, "Ctrl+C", false},  {board->mnuEditCut, "Ctrl+X", false},
        {board->mnuEditDelete, "Del", false},   {board->mnuEditPaste, "Ctrl+V", false},
        {board->mnuEditMirrorH, "Ctrl+M", true}, {board->mnuEditRotate90, "Ctrl+R", true},
        {board->mnuPrintStart, "Ctrl+P", true},
    };
    for (const Item& item : items) {
        EXPECT_EQ(item.action->shortcut(), QKeySequence(item.keys)) << item.keys;
        EXPECT_EQ(item.action->shortcutContext(), Qt::WindowShortcut) << item.keys;
        EXPECT_EQ(item.action->isEnabled(), item.enabled) << item.keys;
    }
    EXPECT_FALSE(board->mnuEditMirror->isEnabled());
    EXPECT_FALSE(board->mnuEditRotate->isEnabled());
    EXPECT_FALSE(board->mnuInputNodePartDisc->isEnabled());
}
