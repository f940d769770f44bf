// Discontinuity marks on the input board: labels, slide marks and white dots
// by the released directions, from the full drawing and from the drawing of
// a record just added, and the redraw of a changed record.
#include "board/load_symbols.h"
#include "tests/symbols/symbol_board_fixture.h"

#include <string>

namespace {

constexpr int32_t kWhite = 0xFFFFFF;

// One row gives the release flags of a record (1 = released) and the mark they should produce. x,
// y and r go into Release[0], Release[1] and Release[2].
struct ReleaseCase {
    int x, y, r;
    const char* label;  // nullptr: no label
    int slide;          // 0 none, 1 along X, 2 along Y
    // Unchanged means visible in the current node colour. Hidden also expects that colour, but
    // with the dot invisible. White means visible and filled white.
    enum { Unchanged, Hidden, White } dot;
};

// All eight flag combinations. A white dot goes with r = 1. Slide marks appear when exactly one of
// x and y is released and r is 0, and that is also when the dot is hidden. A label needs x and y
// together, or one of them with r. SlideMarksKeepTheirPixelsAtEveryZoom picks rows 3 and 5 by
// index, so keep the order.
const ReleaseCase kReleaseTable[] = {
    {1, 1, 1, "X , Y", 0, ReleaseCase::White},  {1, 1, 0, "X , Y", 0, ReleaseCase::Unchanged},
    {1, 0, 1, "X", 0, ReleaseCase::White},      {1, 0, 0, nullptr, 1, ReleaseCase::Hidden},
    {0, 1, 1, "Y", 0, ReleaseCase::White},      {0, 1, 0, nullptr, 2, ReleaseCase::Hidden},
    {0, 0, 1, nullptr, 0, ReleaseCase::White},  {0, 0, 0, nullptr, 0, ReleaseCase::Unchanged},
};

}  // namespace

class DiscontinuitySymbols : public SymbolBoardTest {
protected:
    // Appends to the store alone and draws nothing, so a test has to call a drawer afterwards. The
    // count is raised before it is used as the index, so records are numbered from 1.
    int add_record(int node, int x, int y, int r) {
        const int d = ++Store.DiscontinuityCount;
        Store.Discontinuities[d].Node = node;
        Store.Discontinuities[d].Release[0] = x;
        Store.Discontinuities[d].Release[1] = y;
        Store.Discontinuities[d].Release[2] = r;
        return d;
    }

    // Each record owns two consecutive lines and two circles, picked by j = 1 or 2: record 1 has
    // elements 1 and 2, record 3 has 5 and 6.
    LineObject& disc_line(int d, int j) { return board->linDisc[2 * (d - 1) + j]; }
    ShapeObject& disc_circle(int d, int j) { return board->shpDisc[2 * (d - 1) + j]; }

    // The mark of record d at node n (drawn at (x0, y0)) as the table says.
    void expect_mark(int d, int n, const ReleaseCase& c, double x0, double y0) {
        // The dot is indexed by node while the label, lines and circles are indexed by record, so
        // d and n must not be swapped.
        const ShapeObject& dot = board->shpNode[n];
        const LabelObject& label = board->lblFDisc[d];
        if (c.label) {
            EXPECT_EQ(label.Caption(), QString::fromUtf8(c.label));
            EXPECT_TRUE(label.Visible());
            // The label's lower right corner touches the upper left corner of the dot's box.
            EXPECT_EQ(label.Left() + label.Width(), dot.Left());
            EXPECT_EQ(label.Top() + label.Height(), dot.Top());
        } else {
            EXPECT_FALSE(label.Visible());
        }
        const bool slide = c.slide != 0;
        for (int j = 1; j <= 2; ++j) {
            EXPECT_EQ(disc_line(d, j).Visible(), slide) << j;
            EXPECT_EQ(disc_circle(d, j).Visible(), slide) << j;
        }
        // Two rails 16 px long, 4 px either side of the centre, with two 6 px circles between
        // them. For a node at (100, 200) the rails run from x = 92 to 108 at y = 196 and 204, and
        // the circles span 93 to 99 and 101 to 107.
        if (c.slide == 1) {
            EXPECT_TRUE(same_line(disc_line(d, 1), {x0 - 8, y0 - 4, x0 + 8, y0 - 4}));
            EXPECT_TRUE(same_line(disc_line(d, 2), {x0 - 8, y0 + 4, x0 + 8, y0 + 4}));
            EXPECT_EQ(disc_circle(d, 1).Left(), x0 - 7);
            EXPECT_EQ(disc_circle(d, 2).Left(), x0 + 1);
            EXPECT_EQ(disc_circle(d, 1).Top(), y0 - 3);
            EXPECT_EQ(disc_circle(d, 2).Top(), y0 - 3);
        } else if (c.slide == 2) {
            // The same figure turned a quarter: upright rails left and right of the node, circles
            // one above the other.
            EXPECT_TRUE(same_line(disc_line(d, 1), {x0 - 4, y0 - 8, x0 - 4, y0 + 8}));
            EXPECT_TRUE(same_line(disc_line(d, 2), {x0 + 4, y0 - 8, x0 + 4, y0 + 8}));
            EXPECT_EQ(disc_circle(d, 1).Left(), x0 - 3);
            EXPECT_EQ(disc_circle(d, 2).Left(), x0 - 3);
            EXPECT_EQ(disc_circle(d, 1).Top(), y0 - 7);
            EXPECT_EQ(disc_circle(d, 2).Top(), y0 + 1);
        }
        if (slide) {
            for (int j = 1; j <= 2; ++j) {
                EXPECT_EQ(disc_line(d, j).BorderWidth(), 2);
                EXPECT_EQ(disc_circle(d, j).Width(), 6);
                EXPECT_EQ(disc_circle(d, j).Height(), 6);
            }
        }
        // The fill is checked for a hidden dot too, so a drawer that whitens a dot and then hides
        // it fails.
        EXPECT_EQ(dot.Visible(), c.dot != ReleaseCase::Hidden);
        EXPECT_EQ(dot.FillColor(), c.dot == ReleaseCase::White ? kWhite : Store.Current.NodeColor);
    }
};

TEST_F(DiscontinuitySymbols, EveryReleaseRowFromBothDrawers) {
    for (const bool last : {false, true})
        for (const ReleaseCase& c : kReleaseTable) {
            SCOPED_TRACE(testing::Message() << (last ? "last " : "all ") << c.x << c.y << c.r);
            ClearModel(Store);
            // This first record releases rotation, so its dot turns white if it is drawn. That
            // tells the two drawers apart: the full drawing must whiten it, the drawing of the
            // last record must leave it alone.
            const int other = node_at(3, 0);
            add_record(other, 0, 0, 1);
            const int n = node_at(0, 0);  // at (100, 200)
            const int d = add_record(n, c.x, c.y, c.r);
            if (last) {
                LoadDiscontinuityObjects(1);
                DrawLastDiscontinuity();
                EXPECT_FALSE(board->shpNode[other].FillColor() == kWhite);
            } else {
                Store.EditMode = ModeIdle;
                DrawDiscontinuities();
                EXPECT_EQ(board->shpNode[other].FillColor(), kWhite);
            }
            expect_mark(d, n, c, 100, 200);
            EXPECT_TRUE(objects_match());
        }
}

TEST_F(DiscontinuitySymbols, MarksCreatedForEveryRecordTakeTheCurrentColor) {
    // The colour changed since the board gave its templates theirs.
    const int32_t color = 0x00C000;
    // If the template already had this colour, the checks below would pass without the drawer
    // setting it.
    ASSERT_NE(board->linDisc.tmpl().BorderColor(), color);
    Store.Current.DiscontinuityColor = color;
    const int n = node_at(0, 0);
    // X alone is a combination that shows both lines and circles, so both colours can be read.
    const int d = add_record(n, 1, 0, 0);
    Store.EditMode = ModeIdle;
    DrawDiscontinuities();
    for (int j = 1; j <= 2; ++j) {
        EXPECT_EQ(disc_line(d, j).BorderColor(), color) << j;
        EXPECT_EQ(disc_circle(d, j).FillColor(), color) << j;
    }
    EXPECT_TRUE(objects_match());
}

TEST_F(DiscontinuitySymbols, SlideMarksKeepTheirPixelsAtEveryZoom) {
    const int a = node_at(1, 1), b = node_at(4, -2);
    add_record(a, 1, 0, 0);
    add_record(b, 0, 1, 0);
    Store.EditMode = ModeIdle;
    DrawDiscontinuities();
    for (const double zoom : {0.5, 2.0}) {
        Store.BoardZoom = zoom;
        RedrawModel();
        // One grid step is 20 px times the zoom, and Y grows upwards in the model but downwards on
        // the board. At zoom 2, s is 40, so node a at (1, 1) lies at (140, 160) and node b at (4,
        // -2) at (260, 280). The offsets inside expect_mark stay the same at both zooms.
        const double s = 20 * zoom;
        expect_mark(1, a, kReleaseTable[3], 100 + s, 200 - s);
        expect_mark(2, b, kReleaseTable[5], 100 + 4 * s, 200 + 2 * s);
    }
}

TEST_F(DiscontinuitySymbols, ChangedRecordIsRedrawnWithFreshDots) {
    const int a = node_at(0, 0), b = node_at(3, 0), c = node_at(6, 0);
    add_record(a, 1, 0, 0);
    add_record(b, 0, 0, 1);
    add_record(c, 1, 0, 0);
    Store.EditMode = ModeIdle;
    DrawDiscontinuities();
    // Makes sure the dot starts hidden, so that finding it visible later proves the redraw brought
    // it back.
    ASSERT_FALSE(board->shpNode[a].Visible());

    // The node dialog turns record 1 from X only into rotation only.
    Store.Discontinuities[1].Release[0] = 0;
    Store.Discontinuities[1].Release[2] = 1;
    // The mode, the two flags and LoopK together put the drawer in the state of a changed record.
    // Node a and its record are both number 1 here.
    Store.EditMode = ModeModify;
    Store.DiscontinuityState = 1;
    Store.NodeHasDiscontinuity = 1;
    Store.LoopK = 1;
    DrawDiscontinuities();
    for (int j = 1; j <= 2; ++j) {
        EXPECT_FALSE(disc_line(1, j).Visible());
        EXPECT_FALSE(disc_circle(1, j).Visible());
    }
    EXPECT_TRUE(board->shpNode[a].Visible());
    EXPECT_EQ(board->shpNode[a].FillColor(), kWhite);
    // Record 2 was not edited, yet its white dot has to survive the redraw.
    EXPECT_EQ(board->shpNode[b].FillColor(), kWhite);
    // The other X release keeps its mark and its dot stays hidden under it.
    EXPECT_TRUE(disc_line(3, 1).Visible());
    EXPECT_FALSE(board->shpNode[c].Visible());
    EXPECT_EQ(board->shpNode[c].FillColor(), Store.Current.NodeColor);
    EXPECT_TRUE(objects_match());
}

TEST_F(DiscontinuitySymbols, NodeMoveAndFullRedrawDrawInPlace) {
    const int a = node_at(0, 0), b = node_at(3, 0);
    add_record(a, 1, 0, 0);
    add_record(b, 0, 1, 0);
    Store.EditMode = ModeIdle;
    DrawDiscontinuities();
    // The baseline for the later comparisons: a redraw that left old marks behind or lost some
    // would change the number of scene items.
    const int items = static_cast<int>(board->Scene->items().size());
    Store.Nodes[a].Coord[1] = 1;
    Store.Nodes[b].Coord[1] = 1;
    Store.EditMode = ModeMoveNode;
    // Both nodes have moved up to y = 1, pixel 180, but just the second is up for redrawing. Its
    // upright rail starts at 172, while the mark of record 1 still sits at 196 for the old place.
    Store.LoopK = 2;
    DrawDiscontinuities();
    EXPECT_EQ(disc_line(2, 1).Y1(), 180 - 8);
    EXPECT_EQ(disc_line(1, 1).Y1(), 200 - 4);
    Store.EditMode = ModeIdle;
    // With this flag set the first mark catches up as well, from 196 to 176, and the item count
    // stays as it was.
    Store.RedrawingAll = 1;
    DrawDiscontinuities();
    Store.RedrawingAll = 0;
    EXPECT_EQ(disc_line(1, 1).Y1(), 180 - 4);
    EXPECT_EQ(static_cast<int>(board->Scene->items().size()), items);
    // While a node deletion has the marks redrawn they move in place: a
    // colour no drawer writes stays on the same object.
    disc_line(1, 1).setBorderColor(0x123456);
    // y = 2 is pixel 160, so the upper rail is expected at 156.
    Store.Nodes[a].Coord[1] = 2;
    Store.EditMode = ModeRemoveNode;
    Store.DeletingNode = 1;
    DrawDiscontinuities();
    Store.DeletingNode = 0;
    EXPECT_EQ(disc_line(1, 1).Y1(), 160 - 4);
    EXPECT_EQ(disc_line(1, 1).BorderColor(), 0x123456);
    Store.EditMode = ModeIdle;
    // Drawing every record again outside those states replaces the objects.
    DrawDiscontinuities();
    EXPECT_EQ(static_cast<int>(board->Scene->items().size()), items);
    EXPECT_TRUE(objects_match());
}

TEST_F(DiscontinuitySymbols, NoDiscontinuityDrawsNothing) {
    const int n = node_at(0, 0);
    for (const int mode : {ModeIdle, ModeMoveNode, ModeModify}) {
        Store.EditMode = mode;
        // The flags and LoopK point at a record 1 although none was added. In all three modes both
        // drawers must go by the records, load no label or line, and leave the dot visible.
        Store.DiscontinuityState = 1;
        Store.NodeHasDiscontinuity = 1;
        Store.LoopK = 1;
        DrawDiscontinuities();
        DrawLastDiscontinuity();
        EXPECT_EQ(board->lblFDisc.loadedCount(), 0);
        EXPECT_EQ(board->linDisc.loadedCount(), 0);
        EXPECT_TRUE(board->shpNode[n].Visible());
    }
    EXPECT_TRUE(objects_match());
}
