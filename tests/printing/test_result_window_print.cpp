// The result windows' print and preview commands after real analyses, on a
// recording page: the hand-off ends the document, the main window's Print
// reaches the window named last, and the replay walks what each window drew.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "app/frmMain.h"
#include "model/ModelStore.h"
#include "printing/frmPreViewOut.h"
#include "printing/frmSetPrintOut.h"
#include "printing/page.h"
#include "printing/result_replay.h"
#include "support/message_script.h"
#include "tests/printing/print_fixture.h"
#include "viewers/analysed_model.h"
#include "viewers/frmDBuckl.h"
#include "viewers/frmDeflection.h"
#include "viewers/frmForce.h"
#include "viewers/test_deflection_support.h"

namespace {

using Op = printing::RecordingPage::Op;

class ResultWindowPrintTest : public ::testing::Test {
protected:
    void SetUp() override {
        main = forms::load<frmMain>();
        // After the main window's first load, which sizes the store.
        model = std::make_unique<viewers_test::AnalysedModel>();
        printing::SetProgramPage(&page);
    }

    void TearDown() override {
        forms::unload<frmSetPrintOut>();
        forms::unload<frmPreViewOut>();
        viewers_test::close_window<frmDeflection>();
        viewers_test::close_window<frmDBuckl>();
        viewers_test::close_window<frmAxial>();
        FlushPrintDeletes();
        printing::SetProgramPage(nullptr);
        Store.ActiveWindowName.clear();
    }

    // Runs `command` with OK (or Cancel) pressed on the page setup it shows.
    void through_page_setup(const std::function<void()>& command, bool ok = true) {
        shown = false;
        OnModal modal([&](QWidget* w) {
            if (auto* d = dynamic_cast<frmSetPrintOut*>(w)) {
                shown = true;
                (ok ? d->cmdOK : d->cmdCancel)->click();
            }
        });
        command();
        FlushPrintDeletes();
    }

    std::vector<Op> lines_in(int32_t color) const {
        std::vector<Op> out;
        for (const Op& o : page.ops)
            if (o.name == "Line" && o.color == color) out.push_back(o);
        return out;
    }

    // The structure stage: the lines that follow the frame in one width.
    static size_t structure_lines(const std::vector<Op>& ops) {
        size_t i = 0;
        while (i < ops.size() && ops[i].name != "Box") ++i;
        const size_t first = i + 1;
        size_t n = 0;
        for (i = first; i < ops.size() && ops[i].name == "Line" && ops[i].drawWidth == ops[first].drawWidth &&
                        ops[i].color == Store.Current.DeformedStructureColor;
             ++i)
            ++n;
        return n;
    }

    std::vector<QString> texts() const {
        std::vector<QString> out;
        for (const Op& o : page.ops)
            if (o.name == "Print") out.push_back(o.text);
        return out;
    }

    frmMain* main = nullptr;
    MessageScript script;
    std::unique_ptr<viewers_test::AnalysedModel> model;
    printing::RecordingPage page;
    bool shown = false;
};

}  // namespace

TEST_F(ResultWindowPrintTest, PrintEndsTheDocumentPrintedOrCancelled) {
    ASSERT_TRUE(viewers_test::read_example("simple-beam.vkl"));
    ASSERT_TRUE(viewers_test::run_analysis(Store.AnalysisType));
    Store.DisplayTitle = "simple-beam.vkl";
    frmDeflection* w = forms::load<frmDeflection>();
    w->show();
    QApplication::processEvents();

    through_page_setup([w] { w->mnuPrintStart_Click(); });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(forms::isLoaded<frmSetPrintOut>());
    ASSERT_FALSE(page.ops.empty());
    EXPECT_EQ(page.ops.back().name, "EndDoc");
    EXPECT_EQ(texts(), (std::vector<QString>{"", "[처짐곡선] simple-beam.vkl"}));
    // One structure line per member the window drew, the curve's segments.
    EXPECT_EQ(structure_lines(page.ops), static_cast<size_t>(w->linOriginal.loadedCount()));
    EXPECT_EQ(lines_in(Store.Current.DeformedShapeColor).size(), static_cast<size_t>(w->linDefl.loadedCount()));

    page.ops.clear();
    through_page_setup([w] { w->mnuPrintStart_Click(); }, false);
    EXPECT_TRUE(shown);
    ASSERT_EQ(page.ops.size(), 1u);
    EXPECT_EQ(page.ops[0].name, "EndDoc");
    script.expect({});
}

TEST_F(ResultWindowPrintTest, BucklingAndVibrationShapesPrintAlikeUnderTheirHeaders) {
    ASSERT_TRUE(viewers_test::read_example("beam-vibration.vkl"));
    ASSERT_TRUE(viewers_test::run_analysis(Store.AnalysisType));
    ASSERT_EQ(Store.AnalysisType, AnalysisVibration);
    Store.DisplayTitle = "";
    Store.SelectedMode = 1;
    frmDBuckl* w = forms::load<frmDBuckl>();
    ASSERT_GT(w->linDefl.loadedCount(), 0);

    // The main window's Print with "Dynamic" prints the vibration shape.
    Store.ActiveWindowName = "Dynamic";
    through_page_setup([this] { main->mnuPrintStart_Click(); });
    EXPECT_TRUE(shown);
    EXPECT_EQ(texts(), (std::vector<QString>{"", "[진동모드] "}));
    EXPECT_EQ(lines_in(Store.Current.DeformedShapeColor).size(), static_cast<size_t>(w->linDefl.loadedCount()));
    const std::vector<Op> vibration = page.ops;

    // Named by a buckling run, the same window prints the same operations.
    page.ops.clear();
    Store.AnalysisType = AnalysisBuckling;
    through_page_setup([w] { w->mnuPrintStart_Click(); });
    EXPECT_EQ(Store.ActiveWindowName, "DBuckl");
    EXPECT_EQ(texts(), (std::vector<QString>{"", "[좌굴형상] "}));
    ASSERT_EQ(page.ops.size(), vibration.size());
    for (size_t i = 0; i < page.ops.size(); ++i) {
        if (page.ops[i].name == "Print") continue;
        EXPECT_EQ(page.ops[i].name, vibration[i].name) << i;
        EXPECT_EQ(page.ops[i].args, vibration[i].args) << i;
        EXPECT_EQ(page.ops[i].color, vibration[i].color) << i;
        EXPECT_EQ(page.ops[i].drawWidth, vibration[i].drawWidth) << i;
    }
    script.expect({});
}

TEST_F(ResultWindowPrintTest, AMemberAddedOnTheBoardLeavesTheWindowsMembers) {
    ASSERT_TRUE(viewers_test::read_example("portal-frame.vkl"));
    ASSERT_TRUE(viewers_test::run_analysis(Store.AnalysisType));
    frmDeflection* w = forms::load<frmDeflection>();
    const int members = w->linOriginal.loadedCount();
    ASSERT_EQ(members, Store.ElementCount);
    const int segments = w->linDefl.loadedCount();
    const int markers = Store.DisplayNodeCount;

    // A node and a member drawn on the board while the window is open.
    NodeRecord& n = Store.Nodes[++Store.NodeCount];
    n.Coord[0] = 20;
    n.Coord[1] = 20;
    ElementRecord& e = Store.Elements[++Store.ElementCount];
    e = Store.Elements[1];
    e.Node[1] = Store.NodeCount;

    through_page_setup([w] { w->mnuPrintStart_Click(); });
    EXPECT_EQ(structure_lines(page.ops), static_cast<size_t>(members));
    EXPECT_EQ(lines_in(Store.Current.DeformedShapeColor).size(), static_cast<size_t>(segments));

    // The preview's replay of the same window finishes the same way.
    printing::RecordingPage preview;
    preview.Box(0, 0, 0, 0);  // op 0, before the replay
    const printing::ResultWindowObjects* objects = printing::ResultWindowPicture(printing::ResultKind::Deflection);
    ASSERT_NE(objects, nullptr);
    printing::ResultReplay r{preview, *objects};
    r.preview = true;
    r.X = r.Y = r.Length = r.LineWidth = [](double v) { return v; };
    r.Deflection();
    int curve = 0, marked = 0;
    for (const Op& o : preview.ops) {
        curve += o.name == "Line" && o.color == Store.Current.DeformedShapeColor;
        marked += o.name == "Circle" && o.fillStyle == printing::vbFSSolid && o.fillColor == Store.Current.DeformedShapeColor;
    }
    // Its first lines are the window's members, each where the window has it.
    ASSERT_GT(preview.ops.size(), static_cast<size_t>(members));
    for (int k = 1; k <= members; ++k) {
        const LineObject& l = w->linOriginal[k];
        EXPECT_EQ(preview.ops[static_cast<size_t>(k)].args, (std::vector<double>{l.X1(), l.Y1(), l.X2(), l.Y2()}))
            << k;
    }
    EXPECT_EQ(curve, segments);
    int shownMarkers = 0;
    for (int k = 1; k <= markers; ++k) shownMarkers += w->ShpDefl[k].Visible();
    EXPECT_EQ(marked, shownMarkers);
    script.expect({});
}

TEST_F(ResultWindowPrintTest, TrussMarksInTheShapeColorOnlyForMembersWithForce) {
    // Pulled sideways at the roller B: AB carries the load, AC and CB
    // (no load at C, two bars not in line) carry none.
    viewers_test::triangle_truss(*model, 2, 1, 0);
    ASSERT_TRUE(model->analyse());
    frmAxial* w = forms::load<frmAxial>();
    for (int m = 1; m <= 4; ++m) {
        EXPECT_FALSE(w->linDefl[ForceWindow::TrussMarkIndex(1, m)].Visible());
        EXPECT_FALSE(w->linDefl[ForceWindow::TrussMarkIndex(2, m)].Visible());
        ASSERT_TRUE(w->linDefl[ForceWindow::TrussMarkIndex(3, m)].Visible());
    }
    through_page_setup([w] { w->mnuPrintStart_Click(); });
    const std::vector<Op> marks = lines_in(Store.Current.DeformedShapeColor);
    ASSERT_EQ(marks.size(), 4u);
    // Member 3's marks, where the window has them: 15 twips a pixel at
    // ratio 1, below the band of a 240-twip text line + 113.4.
    const double band = 240 + 113.4;
    for (int m = 1; m <= 4; ++m) {
        const LineObject& l = w->linDefl[ForceWindow::TrussMarkIndex(3, m)];
        const std::vector<double>& a = marks[static_cast<size_t>(m - 1)].args;
        EXPECT_NEAR(a[0], 15 * l.X1(), 1e-2) << m;
        EXPECT_NEAR(a[1], band + 15 * l.Y1(), 1e-2) << m;
        EXPECT_NEAR(a[2], 15 * l.X2(), 1e-2) << m;
        EXPECT_NEAR(a[3], band + 15 * l.Y2(), 1e-2) << m;
    }
    // No tension or compression colour on paper.
    for (const Op& o : page.ops) EXPECT_NE(o.color, w->linDefl[ForceWindow::TrussMarkIndex(3, 1)].BorderColor());
    script.expect({});
}

TEST_F(ResultWindowPrintTest, TheSketchsDoubleClickShowsThePreviewOverThePageSetup) {
    ASSERT_TRUE(viewers_test::read_example("simple-beam.vkl"));
    ASSERT_TRUE(viewers_test::run_analysis(Store.AnalysisType));
    frmDeflection* w = forms::load<frmDeflection>();
    std::string caption;
    bool setupUnder = false;
    OnModal modal([&](QWidget* d) {
        if (auto* s = dynamic_cast<frmSetPrintOut*>(d)) {
            // Outside this handler, whose timer waits for it to return.
            QTimer::singleShot(0, s, [&setupUnder, s] {
                s->picPaper_DblClick();
                // Back from the preview, the page setup is still open.
                setupUnder = s->isVisible();
                s->cmdCancel->click();
            });
        } else if (auto* p = dynamic_cast<frmPreViewOut*>(d)) {
            caption = p->windowTitle().toStdString();
            p->close();
        }
    });
    w->mnuPrintStart_Click();
    FlushPrintDeletes();
    EXPECT_EQ(caption, "미리보기-처짐곡선");
    EXPECT_TRUE(setupUnder);
    // Cancelled: nothing printed, the document ended.
    ASSERT_EQ(page.ops.size(), 1u);
    EXPECT_EQ(page.ops[0].name, "EndDoc");
    script.expect({});
}
