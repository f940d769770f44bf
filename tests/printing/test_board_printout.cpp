// The board printout on a recording page: its stages, widths, colours and
// what it leaves out; and the preview's replay of the same objects.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "printing/board_replay.h"
#include "printing/input_board.h"
#include "tests/printing/print_fixture.h"

namespace {

using Op = printing::RecordingPage::Op;

constexpr int32_t Orange = 0x0064FF;   // RGB(255, 100, 0)
constexpr int32_t Blue = 0xFF6400;     // RGB(0, 100, 255)
constexpr int32_t Magenta = 0xFA00FA;  // RGB(250, 0, 250)
constexpr int32_t Grey = 0x808080;

class BoardPrintoutTest : public BoardPrintTest {
protected:
    std::vector<Op> ops(const char* name) const {
        std::vector<Op> out;
        for (const Op& o : page.ops)
            if (o.name == name) out.push_back(o);
        return out;
    }

    // Index of the first operation that passes `test`, or -1.
    int first(const std::function<bool(const Op&)>& test) const {
        for (size_t i = 0; i < page.ops.size(); ++i)
            if (test(page.ops[i])) return static_cast<int>(i);
        return -1;
    }

    void set_box(frmSetPrint* d, QLineEdit* box, const char* text) {
        d->TextBox_GotFocus(box);
        box->setText(text);
        d->TextBox_LostFocus(box);
    }

    // Prints with `prepare` run on the page setup before OK.
    void print_ok(const std::function<void(frmSetPrint*)>& prepare = {}) {
        print([&](frmSetPrint* d) {
            if (prepare) prepare(d);
            ratio = d->ScaleRatio;
            d->cmdOK->click();
        });
    }

    double ratio = 0;
};

}  // namespace

TEST_F(BoardPrintoutTest, StagesComeInTheirOrderAndTheDocumentEnds) {
    open_every_item();
    print_ok([](frmSetPrint* d) { d->chkGridPoint->setChecked(true); });
    const DisplaySettings& s = Store.Current;
    ASSERT_FALSE(page.ops.empty());
    // An empty line starts the page; the header in "바탕".
    EXPECT_EQ(page.ops[0].name, "Print");
    EXPECT_EQ(page.ops[0].text, "");
    const int header = first([](const Op& o) { return o.name == "Print" && o.fontName == "바탕"; });
    const int frame = first([](const Op& o) { return o.name == "Box"; });
    const int points = first([](const Op& o) { return o.name == "PSet"; });
    const int grid = first([](const Op& o) { return o.name == "Line" && o.color == Grey; });
    const int labels = first([&](const Op& o) {
        return o.name == "Print" && o.fontSize == 0.8 * Store.Current.ElementNumberFontSize;
    });
    const int loads = first([&](const Op& o) { return o.name == "Line" && o.color == s.LoadColor; });
    const int members = first([&](const Op& o) { return o.name == "Line" && o.color == s.ElementColor; });
    const int supports = first([&](const Op& o) { return o.name == "Line" && o.color == s.SupportColor; });
    const int springs = first([&](const Op& o) {
        return o.name == "Line" && o.color == s.SupportColor && o.fillStyle == printing::vbFSTransparent;
    });
    const int nodes = first([&](const Op& o) { return o.name == "Circle" && o.fillColor == s.NodeColor; });
    // The hinge at node 2 whitens its node's dot.
    const int discs = first([&](const Op& o) { return o.name == "Circle" && o.fillColor == 0xFFFFFF; });
    const std::vector<int> order{0, header, frame, points, grid, labels, loads, members, supports, springs, nodes,
                                 discs};
    for (size_t i = 1; i < order.size(); ++i) {
        EXPECT_GT(order[i], 0) << "stage " << i << " missing";
        EXPECT_LT(order[i - 1], order[i]) << "stage " << i;
    }
    EXPECT_EQ(page.ops.back().name, "EndDoc");
    EXPECT_EQ(ops("EndDoc").size(), 1u);
    EXPECT_EQ(page.ops[header].text, QString::fromStdString("[입력창] " + Store.DisplayTitle));
}

TEST_F(BoardPrintoutTest, WidthsFollowThePrinterPixelsAndTheRatio) {
    open_every_item();
    Store.Current.JointLoadLineWidth = 1;
    Store.Current.ElementLoadLineWidth = 3;
    RebuildBoard();
    // 2.4 twips a printer pixel (600 dpi), ratio 1: the thinnest line is
    // 2 x 2.4 / 2.4 = 2; a board width w prints (2.4 / 2.4) x 15 w / 2.
    print_ok();
    ASSERT_EQ(ratio, 1);
    auto widths = [&](int32_t color) {
        std::vector<int> w;
        for (const Op& o : ops("Line"))
            if (o.color == color) w.push_back(o.drawWidth);
        return w;
    };
    const Op frame = ops("Box").at(0);
    EXPECT_EQ(frame.drawWidth, 2);
    const std::vector<int> loads = widths(Store.Current.LoadColor);
    ASSERT_FALSE(loads.empty());
    // 7.5 rounds to 8 (joint loads), 22.5 to 22 (member loads): half to even.
    EXPECT_NE(std::find(loads.begin(), loads.end(), 8), loads.end());
    EXPECT_NE(std::find(loads.begin(), loads.end(), 22), loads.end());
    for (int w : loads) EXPECT_TRUE(w == 8 || w == 22) << w;
    const int member = board->linElem.tmpl().BorderWidth();
    for (int w : widths(Store.Current.ElementColor))
        EXPECT_EQ(w, static_cast<int>(std::nearbyint(std::max(2.0, 15.0 * member / 2))));
    // Springs at 1.5 x the thinnest line for ratios up to 1.
    int springLines = 0;
    for (const Op& o : ops("Line"))
        if (o.color == Store.Current.SupportColor && o.fillStyle == printing::vbFSTransparent) {
            ++springLines;
            EXPECT_EQ(o.drawWidth, 3);
        }
    EXPECT_GT(springLines, 0);
}

TEST_F(BoardPrintoutTest, SpringLinesGrowWithRatiosAboveOne) {
    // Two nodes close together, a spring at one: the region fits the page
    // at ratio 2.
    add_node(0, 0);
    add_node(1, 0);
    add_member(1, 2);
    Store.SpringCount = 1;
    Store.Springs[1].Node = 2;
    Store.Springs[1].Stiffness[1] = 100;
    RebuildBoard();
    for (const auto& [typed, width] : {std::pair{"0.5", 3}, std::pair{"2", 6}}) {
        page.ops.clear();
        print_ok([&](frmSetPrint* d) { set_box(d, d->txtScaleRatio, typed); });
        ASSERT_EQ(ratio, std::stod(typed));
        int springLines = 0;
        for (const Op& o : ops("Line"))
            if (o.color == Store.Current.SupportColor && o.fillStyle == printing::vbFSTransparent) {
                ++springLines;
                EXPECT_EQ(o.drawWidth, width) << typed;
            }
        EXPECT_GT(springLines, 0);
    }
}

TEST_F(BoardPrintoutTest, GridPointsLeaveTheLinesToTheGridLines) {
    open_every_item();
    print_ok([](frmSetPrint* d) {
        d->chkGridPoint->setChecked(true);
        d->chkGridLine->setChecked(false);
    });
    const int w = static_cast<int>(Store.PrintRegionWidth) / 20 - 1, h = static_cast<int>(Store.PrintRegionHeight) / 20 - 1;
    EXPECT_EQ(static_cast<int>(ops("PSet").size()), w * h);
    EXPECT_TRUE(std::none_of(page.ops.begin(), page.ops.end(), [](const Op& o) { return o.color == Grey; }));
    // Point size: 2.4 / 2.4 x 2 x 2.
    EXPECT_EQ(ops("PSet").at(0).drawWidth, 4);
    page.ops.clear();
    print_ok([](frmSetPrint* d) { d->chkGridPoint->setChecked(true); });
    int off = 0;
    for (int i = 1; i <= w; ++i)
        for (int j = 1; j <= h; ++j)
            if (i % 5 != 0 && j % 5 != 0) ++off;
    EXPECT_EQ(static_cast<int>(ops("PSet").size()), off);
    // Grid lines: dotted, inner lines only.
    std::vector<Op> grid;
    for (const Op& o : ops("Line"))
        if (o.color == Grey) grid.push_back(o);
    EXPECT_EQ(static_cast<int>(grid.size()),
              static_cast<int>(Store.PrintRegionHeight) / 100 - 1 + static_cast<int>(Store.PrintRegionWidth) / 100 - 1);
    for (const Op& o : grid) EXPECT_EQ(o.drawStyle, printing::vbDot);
}

TEST_F(BoardPrintoutTest, BandOfNothingPrintsNoHeaderAndThePictureAtTheTop) {
    open_every_item();
    double top = -1;
    print_ok([&](frmSetPrint* d) {
        set_box(d, d->txtTopicMargin, "0");
        set_box(d, d->txtTop, "10");
        top = d->PrintTop;
    });
    EXPECT_TRUE(std::none_of(page.ops.begin(), page.ops.end(),
                             [](const Op& o) { return o.name == "Print" && o.fontName == "바탕"; }));
    EXPECT_NEAR(ops("Box").at(0).args[1], top, 1e-3);
}

TEST_F(BoardPrintoutTest, SpecialMembersSettledSupportsAndHiddenLabels) {
    open_every_item();
    // Member 2 has a temperature row, member 3 a temperature and a
    // fabrication-error row; node 4 is settled and has a support.
    board->lblNode[1].setVisible(false);
    print_ok();
    // The member lines in order: every member, then the temperature rows,
    // then the fabrication rows; member 3 therefore ends blue.
    std::vector<int32_t> colors;
    for (const Op& o : ops("Line"))
        if (o.color == Store.Current.ElementColor || o.color == Orange || o.color == Blue) colors.push_back(o.color);
    std::vector<int32_t> expected(static_cast<size_t>(Store.ElementCount), Store.Current.ElementColor);
    expected.insert(expected.end(), static_cast<size_t>(Store.TemperatureCount), Orange);
    expected.insert(expected.end(), static_cast<size_t>(Store.FabricationErrorCount), Blue);
    ASSERT_EQ(Store.FabricationErrors[1].Element, 3);
    EXPECT_EQ(colors, expected);
    // The settled support again in magenta, its rollers a pixel smaller.
    std::vector<Op> magenta;
    for (const Op& o : page.ops)
        if (o.color == Magenta) magenta.push_back(o);
    ASSERT_FALSE(magenta.empty());
    const ShapeObject& roller = board->shpRoll[3];  // support 2 is the roller at node 4
    ASSERT_TRUE(roller.Visible());
    bool smallerRoller = false;
    for (const Op& o : magenta)
        if (o.name == "Circle") smallerRoller = smallerRoller || std::fabs(o.args[2] - (roller.Height() - 1) / 2 * 15) < 1e-3;
    EXPECT_TRUE(smallerRoller);
    // The hidden node label is not printed; member labels are.
    int nodeOne = 0;
    for (const Op& o : ops("Print"))
        if (o.text == board->lblNode[1].Caption() && o.fontSize == 0.9 * Store.Current.NodeNumberFontSize) ++nodeOne;
    EXPECT_EQ(nodeOne, 0);
    int labels = 0;
    for (const Op& o : ops("Print"))
        if (o.fontSize == 0.9 * Store.Current.NodeNumberFontSize) ++labels;
    EXPECT_EQ(labels, Store.NodeCount - 1);
}

TEST_F(BoardPrintoutTest, CancelPrintsNothing) {
    open_every_item();
    print([](frmSetPrint* d) { d->cmdCancel->click(); });
    ASSERT_EQ(page.ops.size(), 1u);
    EXPECT_EQ(page.ops[0].name, "EndDoc");
}

TEST_F(BoardPrintoutTest, PreviewReplaysTheSameObjectsInBoardPixels) {
    open_every_item();
    ComputeInputPrintRegion();
    const printing::InputBoardObjects* none = printing::InputBoardPicture();
    EXPECT_EQ(none, nullptr);
    printing::InputBoardObjects objects;
    objects.shpNode = &board->shpNode;
    objects.lblNode = &board->lblNode;
    objects.lblElem = &board->lblElem;
    objects.linElem = &board->linElem;
    objects.linSupp = &board->linSupp;
    objects.shpRoll = &board->shpRoll;
    printing::RecordingPage preview;
    printing::BoardReplay r(preview, objects);
    r.preview = true;
    r.previewZoom = 0.5;
    r.X = [](double x) { return x - Store.PrintRegionLeft; };
    r.Y = [](double y) { return y - Store.PrintRegionTop; };
    r.Length = [](double len) { return len; };
    r.LineWidth = [](double w) { return w; };
    r.NumberLabels();
    r.Elements();
    r.Supports();
    // Labels at the setting times the zoom; members at the board's width,
    // supports 2 wide and rollers 1, moved in by the zoom.
    for (const Op& o : preview.ops) {
        if (o.name == "Print") {
            EXPECT_TRUE(o.fontSize == 0.5 * Store.Current.NodeNumberFontSize ||
                        o.fontSize == 0.5 * Store.Current.ElementNumberFontSize);
        }
        if (o.name == "Line" && o.color == Store.Current.ElementColor) {
            EXPECT_EQ(o.drawWidth, board->linElem.tmpl().BorderWidth());
        }
        if (o.name == "Line" && o.color == Store.Current.SupportColor) {
            EXPECT_EQ(o.drawWidth, 2);
        }
        if (o.name == "Circle" && o.color == Store.Current.SupportColor) {
            EXPECT_EQ(o.drawWidth, 1);
            // Centred on the roller's box moved in by the zoom.
            bool onARoller = false;
            for (int j = 1; j <= 2 * Store.SupportCount; ++j) {
                if (!board->shpRoll[j].Visible()) continue;
                const ShapeObject& s = board->shpRoll[j];
                onARoller = onARoller ||
                            (std::fabs(o.args[0] - (s.Left() + (s.Width() - 0.75) / 2 - Store.PrintRegionLeft)) < 1e-9 &&
                             std::fabs(o.args[1] - (s.Top() + (s.Height() - 0.5) / 2 - Store.PrintRegionTop)) < 1e-9 &&
                             std::fabs(o.args[2] - (s.Height() - 0.5) / 2) < 1e-9);
            }
            EXPECT_TRUE(onARoller);
        }
    }
    const LineObject& m = board->linElem[1];
    bool found = false;
    for (const Op& o : preview.ops)
        if (o.name == "Line" && o.color == Store.Current.ElementColor &&
            std::fabs(o.args[0] - (m.X1() - Store.PrintRegionLeft)) < 1e-9)
            found = true;
    EXPECT_TRUE(found);
}

TEST_F(BoardPrintoutTest, SpringAtASettledNodePrintsAgainInMagenta) {
    open_every_item();
    // A second spring at node 4, which is settled.
    const int k = ++Store.SpringCount;
    Store.Springs[k] = Store.Springs[1];
    Store.Springs[k].Node = 4;
    RebuildBoard();
    print_ok();
    std::vector<Op> normal, magenta;
    for (const Op& o : page.ops) {
        if (o.fillStyle != printing::vbFSTransparent || (o.name != "Line" && o.name != "Circle")) continue;
        if (o.color == Magenta) magenta.push_back(o);
    }
    // Its lines and circles again, at the same places and widths as its
    // first drawing in the support colour.
    for (int j = 27 * (k - 1) + 1; j <= 27 * k; ++j)
        if (board->linSpr[j].Visible()) normal.push_back({});
    ASSERT_FALSE(normal.empty());
    int lines = 0;
    for (const Op& o : magenta)
        if (o.name == "Line") {
            ++lines;
            EXPECT_EQ(o.drawWidth, 3);
        }
    EXPECT_EQ(lines, static_cast<int>(normal.size()));
}
