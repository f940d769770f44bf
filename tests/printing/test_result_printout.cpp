// The result printouts on a recording page: the page setup each window
// opens, the stages of the four replays with their colours and widths, what
// they leave out, and the preview's replay of the same objects.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "model/ModelStore.h"
#include "model/program_port.h"
#include "platform/forms.h"
#include "printing/frmSetPrintOut.h"
#include "printing/page.h"
#include "printing/result_replay.h"
#include "printing/result_window.h"
#include "support/store_fixture.h"

namespace {

using printing::ResultKind;
using Op = printing::RecordingPage::Op;

constexpr int32_t StructureColor = 0x808080;
constexpr int32_t ShapeColor = 0xFF0000;
constexpr int32_t SupportColor = 0x008000;

void line(ObjectArray<LineObject>& a, int i, double x1, double y1, double x2, double y2, bool visible = true) {
    LineObject& l = a.Load(i);
    l.setLine(x1, y1, x2, y2);
    l.setVisible(visible);
}

void shape(ObjectArray<ShapeObject>& a, int i, double left, double top, double w, double h, bool visible = true) {
    ShapeObject& s = a.Load(i);
    s.move(left, top, w, h);
    s.setVisible(visible);
}

// A small picture with every kind of object a result window makes: two
// members, their curve in two segments each, two supports and a spring at
// the undisplaced and displaced nodes, three markers and three node circles.
// Hidden objects are set where a stage must leave them out.
struct SmallPicture {
    SmallPicture() {
        line(linOriginal, 1, 10, 10, 110, 10);
        line(linOriginal, 2, 110, 10, 110, 110, false);  // hidden: structure prints anyway
        linDefl.tmpl().setBorderWidth(2);
        for (int j = 1; j <= 4; ++j) line(linDefl, j, 10 + 25 * (j - 1), 20, 10 + 25 * j, 20, j != 4);
        // Support 1 shows lines 1 and 2, support 2 line 9 and roller 3.
        for (int j = 1; j <= 16; ++j) line(linSupp, j, 10, 10, 20, 20 + j, j == 1 || j == 2 || j == 9);
        for (int j = 1; j <= 4; ++j) shape(shpRoll, j, 100, 100, 6, 6, j == 3);
        for (int j = 1; j <= 16; ++j) line(linSupp1, j, 15, 15, 25, 25 + j, j != 2);
        for (int j = 1; j <= 4; ++j) shape(shpRoll1, j, 150, 120, 8, 10, j == 3);
        for (int j = 1; j <= 27; ++j) line(linSpring, j, 30, 30, 40, 40 + j, j <= 2);
        for (int j = 1; j <= 3; ++j) shape(shpSpring, j, 50, 50, 4, 4, j == 1);
        for (int j = 1; j <= 27; ++j) line(linSpring1, j, 35, 35, 45, 45 + j, j == 1 || j == 5);
        for (int j = 1; j <= 3; ++j) shape(shpSpring1, j, 55, 55, 4, 4, j == 2);
        for (int j = 1; j <= 3; ++j) shape(ShpDefl, j, 60 + 10 * j, 60, 9, 9, j != 2);
        for (int j = 1; j <= 3; ++j) shape(shpOrgNode, j, 80 + 10 * j, 80, 6, 6);

        objects.linOriginal = &linOriginal;
        objects.linDefl = &linDefl;
        objects.linSupp = &linSupp;
        objects.shpRoll = &shpRoll;
        objects.linSpring = &linSpring;
        objects.shpSpring = &shpSpring;
        objects.linSupp1 = &linSupp1;
        objects.shpRoll1 = &shpRoll1;
        objects.linSpring1 = &linSpring1;
        objects.shpSpring1 = &shpSpring1;
        objects.ShpDefl = &ShpDefl;
        objects.shpOrgNode = &shpOrgNode;
    }

    QGraphicsScene scene;
    ObjectArray<LineObject> linOriginal{&scene}, linDefl{&scene}, linSupp{&scene}, linSupp1{&scene},
        linSpring{&scene}, linSpring1{&scene};
    ObjectArray<ShapeObject> shpRoll{&scene}, shpRoll1{&scene}, shpSpring{&scene}, shpSpring1{&scene},
        ShpDefl{&scene}, shpOrgNode{&scene};
    printing::ResultWindowObjects objects;
};

// Consecutive operations of one kind, colour, width and fill, counted.
struct OpRun {
    std::string name;
    int32_t color;
    int width;
    int count;
    bool filled = false;
    int32_t fill = 0;
    bool operator==(const OpRun&) const = default;
};

std::ostream& operator<<(std::ostream& os, const OpRun& r) {
    os << r.name << " c=" << std::hex << r.color << std::dec << " w=" << r.width << " x" << r.count;
    if (r.filled) os << " fill=" << std::hex << r.fill << std::dec;
    return os;
}

// The runs after the frame: what the replay drew.
std::vector<OpRun> runs_after_frame(const std::vector<Op>& ops) {
    std::vector<OpRun> out;
    bool framed = false;
    for (const Op& o : ops) {
        if (!framed) {
            framed = o.name == "Box";
            continue;
        }
        const bool filled = o.name == "Circle" && o.fillStyle == printing::vbFSSolid;
        OpRun r{o.name, o.color, o.drawWidth, 1, filled, filled ? o.fillColor : 0};
        if (!out.empty() && out.back().name == r.name && out.back().color == r.color &&
            out.back().width == r.width && out.back().filled == r.filled && out.back().fill == r.fill)
            ++out.back().count;
        else
            out.push_back(r);
    }
    return out;
}

class ResultPrintoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        SizeSmallStore(Store);
        ResetModelDefaults(Store);
        Store.Current.DeformedStructureColor = StructureColor;
        Store.Current.DeformedShapeColor = ShapeColor;
        Store.Current.SupportColor = SupportColor;
        Store.Current.DeformedStructureLineWidth = 2;
        Store.Current.DeformedShapeLineWidth = 2;
        Store.DisplayNodeCount = 3;
        Store.DisplayTitle = "frame";
        Store.PrintRegionLeft = Store.PrintRegionTop = 0;
        Store.PrintRegionWidth = 533;
        Store.PrintRegionHeight = 377;
        printing::SetProgramPage(&page);
        // The board hides node 2's dot.
        Port.boardShowsDot = [](int n) { return n != 2; };
    }

    void TearDown() override {
        Port.boardShowsDot = nullptr;
        Port.trussMarks = nullptr;
        for (ResultKind k : {ResultKind::Axial, ResultKind::Shear, ResultKind::Moment, ResultKind::Deflection,
                             ResultKind::ModeShape, ResultKind::Influence})
            printing::SetResultWindow(k, nullptr);
        forms::unload<frmSetPrintOut>();
        printing::SetProgramPage(nullptr);
        Store.ActiveWindowName.clear();
    }

    frmSetPrintOut* open(const char* name) {
        Store.ActiveWindowName = name;
        return forms::load<frmSetPrintOut>();
    }

    static void type(frmSetPrintOut* d, QLineEdit* box, const char* text) {
        d->TextBox_GotFocus(box);
        box->setText(text);
        d->TextBox_KeyPress(box, Qt::Key_Return);
        d->TextBox_LostFocus(box);
    }

    // OK on the page setup of `name`, at `ratio` when given.
    void print(const char* name, double ratio = 1) {
        frmSetPrintOut* d = open(name);
        if (ratio != 1) type(d, d->txtScaleRatio, std::to_string(ratio).c_str());
        ASSERT_DOUBLE_EQ(d->ScaleRatio, ratio);
        mapping = {d->PrintLeft, d->PrintTop, d->HeaderMargin, d->ScaleRatio};
        d->cmdOK_Click();
    }

    // Picture pixels to page twips as the page setup maps them (15 twips a pixel).
    struct Mapping {
        double left = 0, top = 0, band = 0, ratio = 1;
        double x(double px) const { return left + ratio * 15 * px; }
        double y(double py) const { return band + top + ratio * 15 * py; }
        double len(double l) const { return l * ratio * 15; }
    } mapping;

    std::vector<Op> ops(const char* name) const {
        std::vector<Op> out;
        for (const Op& o : page.ops)
            if (o.name == name) out.push_back(o);
        return out;
    }

    printing::RecordingPage page;
    SmallPicture picture;
};

}  // namespace

TEST_F(ResultPrintoutTest, CaptionAndHeaderFollowTheWindowPrinted) {
    struct Case {
        const char* name;
        const char* caption;
        const char* prefix;
    };
    const Case cases[] = {
        {"Deflection", "용지설정-처짐곡선", "[처짐곡선] "}, {"Axial", "용지설정-축력도", "[축력도] "},
        {"Moment", "용지설정-모멘트도", "[모멘트도} "},     {"Shear", "용지설정-전단력도", "[전단력도] "},
        {"DBuckl", "용지설정-좌굴형상", "[좌굴형상] "},     {"Dynamic", "용지설정-진동모드", "[진동모드] "},
        {"Influence", "용지설정-출력창", "[영향선] "},
    };
    for (const char* title : {"frame", ""}) {
        Store.DisplayTitle = title;
        for (const Case& c : cases) {
            frmSetPrintOut* d = open(c.name);
            EXPECT_EQ(d->windowTitle().toStdString(), c.caption) << c.name;
            EXPECT_EQ(d->txtTopic->text().toStdString(), std::string(c.prefix) + title) << c.name;
            forms::unload<frmSetPrintOut>();
        }
    }
    // Another name keeps the design caption and has no prefix to give.
    for (const char* name : {"Input", "", "axial"}) {
        frmSetPrintOut* d = open(name);
        EXPECT_EQ(d->windowTitle().toStdString(), "용지설정-출력창") << name;
        EXPECT_EQ(d->txtTopic->text().toStdString(), "") << name;
        forms::unload<frmSetPrintOut>();
    }
}

TEST_F(ResultPrintoutTest, EachOpeningStartsAfreshWithoutGridOrIcon) {
    frmSetPrintOut* d = open("Deflection");
    // Changed at one opening...
    type(d, d->txtScaleRatio, "0.5");
    type(d, d->txtLeft, "12");
    type(d, d->txtTop, "7");
    type(d, d->txtTopicMargin, "20");
    d->cmdCancel->click();
    forms::unload<frmSetPrintOut>();
    // ...and gone at the next.
    d = open("Deflection");
    EXPECT_EQ(d->ScaleRatio, 1);
    EXPECT_EQ(d->PrintLeft, 0);
    EXPECT_EQ(d->PrintTop, 0);
    EXPECT_EQ(d->txtLeft->text(), "0");
    EXPECT_EQ(d->txtTop->text(), "0");
    // Band: a text line of 240 twips + 113.4 = 353.4 twips, 6 mm at 56.7 a mm.
    EXPECT_DOUBLE_EQ(d->HeaderMargin, 353.4);
    EXPECT_EQ(d->txtTopicMargin->text(), " 6");
    for (QCheckBox* box : {d->chkGridPoint, d->chkGridLine}) {
        EXPECT_FALSE(box->isChecked());
        EXPECT_FALSE(box->isEnabled());
    }
    EXPECT_TRUE(d->windowIcon().isNull());
    // Region and its aspect from the whole picture.
    EXPECT_EQ(Store.RegionLeft, 0);
    EXPECT_EQ(Store.RegionTop, 0);
    EXPECT_EQ(Store.RegionRight, 533);
    EXPECT_EQ(Store.RegionBottom, 377);
    EXPECT_DOUBLE_EQ(Store.PrintRegionAspect, 377.0 / 533);
    EXPECT_TRUE(d->cmdOK->isDefault());
}

TEST_F(ResultPrintoutTest, TheRatioIsLimitedByTheWidthOrTheHeight) {
    frmSetPrintOut* d = open("Deflection");
    type(d, d->txtTopicMargin, "10");
    // 533 x 377 px = 7995 x 5655 twips; band 567 twips; portrait page
    // 11520 x 16200: aspect 0.707 < 15633 / 11520, so the width limits:
    // 11520 / 7995 = 1.4409, MaxRatio round(1440.9) / 1000 - 0.001 = 1.44.
    EXPECT_DOUBLE_EQ(d->MaxRatio, 1.44);
    EXPECT_EQ(d->ScaleRatio, 1);
    // 7995 / 57.6 = 138.8 mm and 5655 / 57.6 = 98.2 mm.
    EXPECT_EQ(d->lblWidth->text(), "너비 :  139 mm");
    EXPECT_EQ(d->lblHeight->text(), "길이 :  98mm");
    forms::unload<frmSetPrintOut>();

    // 533 x 1500 px on the landscape page 16200 x 11520: 22500 twips high,
    // aspect 2.81 > (11520 - 567) / 16200, so the height limits:
    // 10953 / 22500 = 0.4868, MaxRatio 0.487 - 0.001 = 0.486.
    Store.PrintRegionHeight = 1500;
    page.orientation = 2;
    d = open("Deflection");
    type(d, d->txtTopicMargin, "10");
    EXPECT_DOUBLE_EQ(d->MaxRatio, 0.486);
    EXPECT_DOUBLE_EQ(d->ScaleRatio, 0.486);
    EXPECT_LE(d->PrintedHeight, 11520 - d->HeaderMargin);
}

TEST_F(ResultPrintoutTest, HeaderInThePrintersFontCentredAboveTheFrame) {
    page.FontName = "Printer Sans";
    page.FontSize = 9;
    print("Moment");
    const std::vector<Op> texts = ops("Print");
    ASSERT_EQ(texts.size(), 2u);
    // The first, empty line opens the page.
    EXPECT_EQ(texts[0].text, "");
    const QString header = "[모멘트도} frame";
    EXPECT_EQ(texts[1].text, header);
    EXPECT_EQ(texts[1].fontName, "Printer Sans");
    // (353.4 - 113.4) / 20 = 12 points; restored afterwards.
    EXPECT_EQ(texts[1].fontSize, 12);
    EXPECT_EQ(page.FontSize, 9);
    EXPECT_EQ(page.FontName, "Printer Sans");
    // Centred over the picture (7995 twips wide) and in the band; the
    // recording page measures 120 twips a character and 240 a line.
    EXPECT_DOUBLE_EQ(texts[1].args[0], 7995.0 / 2 - 120.0 * header.size() / 2);
    EXPECT_DOUBLE_EQ(texts[1].args[1], 353.4 / 2 - 240.0 / 2);
    // The frame B wide about the picture, below the band.
    const std::vector<Op> boxes = ops("Box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].drawWidth, 2);
    const double frame[] = {0, 353.4, 7995, 5655};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(boxes[0].args[static_cast<size_t>(i)], frame[i], 1e-3) << i;
}

TEST_F(ResultPrintoutTest, BandZeroPrintsNoHeaderAndTheFrameAtTheTop) {
    frmSetPrintOut* d = open("Axial");
    type(d, d->txtTopicMargin, "0");
    type(d, d->txtTop, "5");
    d->cmdOK_Click();
    const std::vector<Op> texts = ops("Print");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "");
    const std::vector<Op> boxes = ops("Box");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(boxes[0].args[1], 5 * 56.7);
}

TEST_F(ResultPrintoutTest, AnotherNameOrAWindowNotLoadedPrintsHeaderAndFrameOnly) {
    // Every window's objects are there; the name picks none of them.
    for (ResultKind k : {ResultKind::Axial, ResultKind::Deflection, ResultKind::ModeShape, ResultKind::Influence})
        printing::SetResultWindow(k, &picture.objects);
    for (const char* name : {"Input", ""}) {
        page.ops.clear();
        print(name);
        EXPECT_TRUE(runs_after_frame(page.ops).empty()) << name;
        EXPECT_EQ(ops("Box").size(), 1u) << name;
    }
    // A name whose window is not loaded.
    printing::SetResultWindow(ResultKind::Deflection, nullptr);
    page.ops.clear();
    print("Deflection");
    EXPECT_EQ(ops("Box").size(), 1u);
    EXPECT_TRUE(runs_after_frame(page.ops).empty());
    EXPECT_FALSE(forms::isLoaded<frmSetPrintOut>());
}

namespace {

// Runs of equal operations merged, as runs_after_frame gives them.
std::vector<OpRun> merged(const std::vector<OpRun>& runs) {
    std::vector<OpRun> out;
    for (const OpRun& r : runs) {
        if (!out.empty() && out.back().name == r.name && out.back().color == r.color &&
            out.back().width == r.width && out.back().filled == r.filled && out.back().fill == r.fill)
            out.back().count += r.count;
        else
            out.push_back(r);
    }
    return out;
}

// What each replay draws of SmallPicture, stage by stage, at the widths given.
struct DeformedWidths {
    int structure, springs, supportLines, rollers, curve, displacedSprings, displacedLines, last;
};

// Deflection and mode shape: `last` is the markers' or the node circles' width.
std::vector<OpRun> deformed_runs(const DeformedWidths& w, int32_t fore, int32_t lastFill) {
    return merged({
        {"Line", StructureColor, w.structure, 2},  // hidden members print too
        // springs: the two visible lines, then the visible circle
        {"Line", StructureColor, w.springs, 2},
        {"Circle", StructureColor, w.springs, 1},
        // support 1: two lines; support 2: a line, then its roller
        {"Line", StructureColor, w.supportLines, 3},
        {"Circle", StructureColor, w.rollers, 1, true, StructureColor},
        {"Line", ShapeColor, w.curve, 4},  // hidden segments print too
        // displaced symbols where the undisplaced line shows, visible or not
        {"Line", SupportColor, w.displacedSprings, 2},
        {"Circle", SupportColor, w.displacedSprings, 1},
        {"Line", SupportColor, w.displacedLines, 3},
        {"Circle", SupportColor, w.rollers, 1, true, SupportColor},
        // markers 1 and 3, or node circles 1 and 3 where the board shows the dot
        {"Circle", fore, w.last, 2, true, lastFill},
    });
}

struct InfluenceWidths {
    int structure, line, supportLines, rollers, nodes, springs;
};

std::vector<OpRun> influence_runs(const InfluenceWidths& w, int32_t fore) {
    return merged({
        {"Line", StructureColor, w.structure, 2},
        {"Line", ShapeColor, w.line, 4},
        {"Line", SupportColor, w.supportLines, 3},
        {"Circle", SupportColor, w.rollers, 1, true, SupportColor},
        {"Circle", fore, w.nodes, 2, true, StructureColor},
        {"Line", SupportColor, w.springs, 2},
        {"Circle", SupportColor, w.springs, 1},
    });
}

std::vector<OpRun> force_runs(int structure, int diagram) {
    return merged({{"Line", StructureColor, structure, 2}, {"Line", ShapeColor, diagram, 4}});
}

}  // namespace

// Widths through the page mapping: B = max(1, 4.8 / t), S = max(1, ratio),
// W(w) = max(B, (2.4 / t) x 15 x ratio x w / 2) with t the printer's twips a
// dot (2.4 at 600 dpi, 4.8 at 300, 7.2 at 200); structure and shape widths 2;
// widths rounded half to even, never below 1.
TEST_F(ResultPrintoutTest, StagesWidthsByDotsAndRatio) {
    const int32_t fore = page.ForeColor;
    struct Case {
        const char* name;
        ResultKind kind;
        double twipsPerDot, ratio;
        std::vector<OpRun> runs;
    };
    const Case cases[] = {
        // 600 dpi, ratio 1: B 2, S 1, W(w) = 7.5 w. Structure and curve
        // 0.8 W(2) = 12, springs S B 2, displaced 1.5 S B 3, displaced
        // support lines 0.8 W(1) = 6, rollers and markers B.
        {"Deflection", ResultKind::Deflection, 2.4, 1, deformed_runs({12, 2, 2, 2, 12, 3, 6, 2}, fore, ShapeColor)},
        // 300 dpi: B 1, W(w) = 3.75 w: 6, 1, 1, 1, 6, 1.5 -> 2, 3, 1.
        {"Deflection", ResultKind::Deflection, 4.8, 1, deformed_runs({6, 1, 1, 1, 6, 2, 3, 1}, fore, ShapeColor)},
        // 200 dpi: B 1 (4.8 / 7.2 < 1), W(w) = 2.5 w: 4, 1, 1, 1, 4, 2, 2, 1.
        {"Deflection", ResultKind::Deflection, 7.2, 1, deformed_runs({4, 1, 1, 1, 4, 2, 2, 1}, fore, ShapeColor)},
        // 600 dpi, ratio 0.5: S stays 1, W(w) = 3.75 w shrinks: 6, 2, 2, 2, 6, 3, 3, 2.
        {"Deflection", ResultKind::Deflection, 2.4, 0.5, deformed_runs({6, 2, 2, 2, 6, 3, 3, 2}, fore, ShapeColor)},
        // 300 dpi, ratio 0.1: W(2) = 0.75 is raised to B = 1; 0.8 of it rounds to 1.
        {"Deflection", ResultKind::Deflection, 4.8, 0.1, deformed_runs({1, 1, 1, 1, 1, 2, 1, 1}, fore, ShapeColor)},
        // Mode shape: structure S B, node circles B.
        {"DBuckl", ResultKind::ModeShape, 2.4, 1, deformed_runs({2, 2, 2, 2, 12, 3, 6, 2}, fore, StructureColor)},
        {"Dynamic", ResultKind::ModeShape, 4.8, 1, deformed_runs({1, 1, 1, 1, 6, 2, 3, 1}, fore, StructureColor)},
        {"DBuckl", ResultKind::ModeShape, 7.2, 1, deformed_runs({1, 1, 1, 1, 4, 2, 2, 1}, fore, StructureColor)},
        // Influence: 0.8 W(2), W(2 / 3), W(2 / 2), B, B, 1.5 S B.
        {"Influence", ResultKind::Influence, 2.4, 1, influence_runs({12, 5, 8, 2, 2, 3}, fore)},  // 7.5 -> 8
        {"Influence", ResultKind::Influence, 4.8, 1, influence_runs({6, 2, 4, 1, 1, 2}, fore)},   // 2.5 -> 2, 3.75 -> 4
        {"Influence", ResultKind::Influence, 7.2, 1, influence_runs({4, 2, 2, 1, 1, 2}, fore)},   // 1.67 -> 2, 2.5 -> 2
        {"Influence", ResultKind::Influence, 2.4, 0.5, influence_runs({6, 2, 4, 2, 2, 3}, fore)},
        // Force windows: W(2) / 2 and W(2 / 3).
        {"Axial", ResultKind::Axial, 2.4, 1, force_runs(8, 5)},    // 7.5 -> 8, 5
        {"Shear", ResultKind::Shear, 4.8, 1, force_runs(4, 2)},    // 3.75 -> 4, 2.5 -> 2
        {"Moment", ResultKind::Moment, 7.2, 1, force_runs(2, 2)},  // 2.5 -> 2, 1.67 -> 2
        {"Axial", ResultKind::Axial, 2.4, 0.5, force_runs(4, 2)},  // 3.75 -> 4, 2.5 -> 2
        // 300 dpi, ratio 0.1: W(2) = 1 (raised to B), half of it 0.5 rounds
        // to 0 and is drawn 1 wide; W(2 / 3) is B.
        {"Moment", ResultKind::Moment, 4.8, 0.1, force_runs(1, 1)},
        // 600 dpi, ratio 0.1: W(2) = 2 (B), half 1; W(2 / 3) = B = 2.
        {"Axial", ResultKind::Axial, 2.4, 0.1, force_runs(1, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.twipsPerDot) + " twips a dot, ratio " +
                     std::to_string(c.ratio));
        page.ops.clear();
        page.twipsPerPixel = c.twipsPerDot;
        printing::SetResultWindow(c.kind, &picture.objects);
        print(c.name, c.ratio);
        printing::SetResultWindow(c.kind, nullptr);
        EXPECT_EQ(runs_after_frame(page.ops), c.runs);
        // The frame is B wide: 2 at 600 dpi, 1 at 300 and 200.
        const std::vector<Op> boxes = ops("Box");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].drawWidth, c.twipsPerDot == 2.4 ? 2 : 1);
    }
}

TEST_F(ResultPrintoutTest, SymbolsGoOneByOneAtTheirMappedPlaces) {
    // Support 1 gets a visible roller: its lines, its roller, then support 2's.
    picture.shpRoll[1].setVisible(true);
    picture.shpRoll1[1].setVisible(true);
    // The deformed window draws its structure and displaced symbols with
    // the mask pen; one structure line and one displaced support line here.
    picture.linOriginal[1].setDrawMode(vbMaskPen);
    picture.linSupp1[1].setDrawMode(vbMaskPen);
    printing::SetResultWindow(ResultKind::Deflection, &picture.objects);
    print("Deflection");
    const Mapping& m = mapping;
    std::vector<std::string> supports;
    for (const Op& o : page.ops)
        if ((o.name == "Line" || o.name == "Circle") && o.color == StructureColor && o.drawWidth == 2)
            supports.push_back(o.name);
    // springs: 2 lines, 1 circle; supports: 2 lines, roller, 1 line, roller
    EXPECT_EQ(supports, (std::vector<std::string>{"Line", "Line", "Circle", "Line", "Line", "Circle", "Line",
                                                  "Circle"}));

    const std::vector<Op> circles = ops("Circle");
    auto circle_at = [&](double cx, double cy) -> const Op* {
        for (const Op& o : circles)
            if (std::fabs(o.args[0] - cx) < 1e-3 && std::fabs(o.args[1] - cy) < 1e-3) return &o;
        return nullptr;
    };
    // Undisplaced roller 1 (100, 100, 6 x 6): centre (103, 103), radius 3 px.
    const Op* roller = circle_at(m.x(103), m.y(103));
    ASSERT_NE(roller, nullptr);
    EXPECT_DOUBLE_EQ(roller->args[2], m.len(3));
    // Displaced roller 3 at the shpRoll1 corner (150, 120) plus half the
    // undisplaced roller's 6 x 6, radius half its own height 10.
    const Op* displaced = circle_at(m.x(153), m.y(123));
    ASSERT_NE(displaced, nullptr);
    EXPECT_EQ(displaced->color, SupportColor);
    EXPECT_DOUBLE_EQ(displaced->args[2], m.len(5));
    // Marker 3 (90, 60, 9 x 9): centre (94.5, 64.5), radius a third of its width.
    const Op* marker = circle_at(m.x(94.5), m.y(64.5));
    ASSERT_NE(marker, nullptr);
    EXPECT_NEAR(marker->args[2], m.len(3), 1e-3);
    // Marker 2 is hidden; no marker beyond DisplayNodeCount.
    EXPECT_EQ(circle_at(m.x(84.5), m.y(64.5)), nullptr);
    // Spring circle (50, 50, 4 x 4) and a structure line end to end.
    EXPECT_NE(circle_at(m.x(52), m.y(52)), nullptr);
    const Op member = ops("Line")[0];
    const double ends[] = {m.x(10), m.y(10), m.x(110), m.y(10)};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(member.args[static_cast<size_t>(i)], ends[i], 1e-3) << i;
    // The mask pen of the objects goes to the page with them, and only theirs.
    EXPECT_EQ(member.drawMode, vbMaskPen);
    auto line_at = [&](double x1, double y1, double x2, double y2) -> const Op* {
        for (const Op& o : page.ops)
            if (o.name == "Line" && std::fabs(o.args[0] - m.x(x1)) < 1e-3 && std::fabs(o.args[1] - m.y(y1)) < 1e-3 &&
                std::fabs(o.args[2] - m.x(x2)) < 1e-3 && std::fabs(o.args[3] - m.y(y2)) < 1e-3)
                return &o;
        return nullptr;
    };
    // Displaced support lines 1 and 9 (15, 15)-(25, 26) and (15, 15)-(25, 34).
    const Op* masked = line_at(15, 15, 25, 26);
    const Op* copied = line_at(15, 15, 25, 34);
    ASSERT_NE(masked, nullptr);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(masked->drawMode, vbMaskPen);
    EXPECT_EQ(copied->drawMode, vbCopyPen);
}

TEST_F(ResultPrintoutTest, NodeCirclesAndMarkersOnlyWhereShown) {
    // Node circles: radius half the width, only where the board shows the dot.
    printing::SetResultWindow(ResultKind::Influence, &picture.objects);
    print("Influence");
    std::vector<double> centres;
    for (const Op& o : ops("Circle"))
        if (o.fillStyle == printing::vbFSSolid && o.fillColor == StructureColor) {
            centres.push_back(o.args[0]);
            EXPECT_DOUBLE_EQ(o.args[2], mapping.len(3));
        }
    // Circles 1 and 3 at x = 93 and 113 px; 2 has no dot on the board.
    EXPECT_EQ(centres, (std::vector<double>{mapping.x(93), mapping.x(113)}));
    // The influence window has no displaced symbols and no markers.
    int markers = 0;
    for (const Op& o : ops("Circle")) markers += o.fillStyle == printing::vbFSSolid && o.fillColor == ShapeColor;
    EXPECT_EQ(markers, 0);

    // Markers stop at DisplayNodeCount.
    Store.DisplayNodeCount = 1;
    page.ops.clear();
    printing::SetResultWindow(ResultKind::Deflection, &picture.objects);
    print("Deflection");
    markers = 0;
    for (const Op& o : ops("Circle")) markers += o.fillStyle == printing::vbFSSolid && o.fillColor == ShapeColor;
    EXPECT_EQ(markers, 1);
}

TEST_F(ResultPrintoutTest, TrussMarksOnlyWhenVisible) {
    bool marks = true;
    Port.trussMarks = [&marks](const std::string& name) { return marks && name == "Axial"; };
    printing::SetResultWindow(ResultKind::Axial, &picture.objects);
    // Segment 4 is hidden: as a mark of a member without force it stays off
    // the paper, as a diagram line it is printed.
    print("Axial");
    EXPECT_EQ(runs_after_frame(page.ops), merged({{"Line", StructureColor, 8, 2}, {"Line", ShapeColor, 5, 3}}));
    marks = false;
    page.ops.clear();
    print("Axial");
    EXPECT_EQ(runs_after_frame(page.ops), force_runs(8, 5));
}

TEST_F(ResultPrintoutTest, OnlyTheObjectsTheWindowCreatedAreWalked) {
    // The board gained a member, a node, a support and a spring after the
    // window drew: the counts are larger than what the window holds.
    Store.ElementCount = 5;
    Store.NodeCount = 6;
    Store.SupportCount = 4;
    Store.SpringCount = 3;
    Store.Divisions = 4;
    printing::SetResultWindow(ResultKind::ModeShape, &picture.objects);
    print("DBuckl");
    EXPECT_EQ(runs_after_frame(page.ops), deformed_runs({2, 2, 2, 2, 12, 3, 6, 2}, page.ForeColor, StructureColor));
}

// The same replay on a preview: screen widths (structure and shape widths 2,
// symbols 1, support lines 2), rollers smaller by the zoom, markers half
// their width, and the mode shape's node circles and the influence line in
// their own places.
TEST_F(ResultPrintoutTest, PreviewReplaysTheSameObjectsAtScreenWidths) {
    const int32_t fore = page.ForeColor;
    struct Case {
        ResultKind kind;
        std::vector<OpRun> runs;
    };
    const Case cases[] = {
        {ResultKind::Deflection, deformed_runs({2, 1, 2, 1, 2, 1, 2, 1}, fore, ShapeColor)},
        {ResultKind::ModeShape,
         merged({
             {"Line", StructureColor, 2, 2},
             {"Line", StructureColor, 1, 2},
             {"Circle", StructureColor, 1, 1},
             {"Line", StructureColor, 2, 3},
             {"Circle", StructureColor, 1, 1, true, StructureColor},
             {"Circle", fore, 1, 2, true, StructureColor},  // node circles before the shape
             {"Line", ShapeColor, 2, 4},
             {"Line", SupportColor, 1, 2},
             {"Circle", SupportColor, 1, 1},
             {"Line", SupportColor, 2, 3},
             {"Circle", SupportColor, 1, 1, true, SupportColor},
         })},
        {ResultKind::Influence,
         merged({
             {"Line", StructureColor, 2, 2},
             {"Line", SupportColor, 1, 2},  // springs before the supports
             {"Circle", SupportColor, 1, 1},
             {"Line", SupportColor, 2, 3},
             {"Circle", SupportColor, 1, 1, true, SupportColor},
             {"Circle", fore, 1, 2, true, StructureColor},
             {"Line", ShapeColor, 2, 4},  // the line last
         })},
        {ResultKind::Moment, force_runs(2, 2)},
    };
    for (double zoom : {0.5, 1.0}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(static_cast<int>(c.kind));
            page.ops.clear();
            page.Box(0, 0, 0, 0);  // runs_after_frame starts after a frame
            printing::ResultReplay r{page, picture.objects};
            r.preview = true;
            r.previewZoom = zoom;
            r.X = r.Y = r.Length = r.LineWidth = [](double v) { return v; };
            if (c.kind == ResultKind::Deflection) r.Deflection();
            if (c.kind == ResultKind::ModeShape) r.ModeShape();
            if (c.kind == ResultKind::Influence) r.InfluenceLine();
            if (c.kind == ResultKind::Moment) r.ForceDiagram();
            // The widths stay the same at both sizes.
            EXPECT_EQ(runs_after_frame(page.ops), c.runs) << zoom;
        }
        // Rollers smaller by the zoom: undisplaced roller 3 (100, 100, 6 x 6)
        // centred (100 + (6 - 1.5 z) / 2, 100 + (6 - z) / 2), radius (6 - z) / 2;
        // displaced at the shpRoll1 corner (150, 120) by shpRoll's size,
        // radius (10 - z) / 2; marker 1 (70, 60, 9 x 9) radius 4.5.
        page.ops.clear();
        printing::ResultReplay r{page, picture.objects};
        r.preview = true;
        r.previewZoom = zoom;
        r.X = r.Y = r.Length = r.LineWidth = [](double v) { return v; };
        r.Deflection();
        std::vector<std::vector<double>> circles;
        for (const Op& o : ops("Circle")) circles.push_back(o.args);
        const std::vector<double> roller{100 + (6 - 1.5 * zoom) / 2, 100 + (6 - zoom) / 2, (6 - zoom) / 2};
        const std::vector<double> displaced{150 + (6 - 1.5 * zoom) / 2, 120 + (6 - zoom) / 2, (10 - zoom) / 2};
        const std::vector<double> marker{74.5, 64.5, 4.5};
        EXPECT_NE(std::find(circles.begin(), circles.end(), roller), circles.end()) << zoom;
        EXPECT_NE(std::find(circles.begin(), circles.end(), displaced), circles.end()) << zoom;
        EXPECT_NE(std::find(circles.begin(), circles.end(), marker), circles.end()) << zoom;
    }
}
