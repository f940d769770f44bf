// The result preview of real windows after real analyses of the examples:
// the same objects at the same places as on the printed page, at either
// size, opened from the window's menu or from its page setup's sketch.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/ModelStore.h"
#include "model/program_port.h"
#include "platform/common_dialogs.h"
#include "printing/frmPreViewOut.h"
#include "printing/frmSetPrintOut.h"
#include "printing/page.h"
#include "printing/result_window.h"
#include "support/message_script.h"
#include "tests/printing/print_fixture.h"
#include "viewers/analysed_model.h"
#include "viewers/frmDBuckl.h"
#include "viewers/frmDeflection.h"
#include "viewers/frmForce.h"
#include "viewers/frmInfluence.h"
#include "viewers/test_deflection_support.h"

using printing::ResultKind;
using printing::ResultWindowObjects;

namespace {

// A twip is 1/1440 inch, so one dot at 600 dpi is 1440 / 600 = 2.4 twips. Page positions in twips
// are divided by this to index the rendered page: 2400 twips is dot 1000.
constexpr double TwipsPerDot = 2.4;  // the 600 dpi page

// Red sits in the low byte, unlike Qt's own QRgb, where blue does: 0x0000FF gives QColor(255, 0,
// 0).
QColor rgb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Some pixel within `radius` of (x, y) has the colour.
bool color_near(const QImage& image, QPointF at, int32_t color, int radius) {
    const QColor want = rgb(color);
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy) {
            const int px = static_cast<int>(std::lround(at.x())) + dx, py = static_cast<int>(std::lround(at.y())) + dy;
            // A sample close to an edge is still searched on the part of its square that lies
            // inside the image. A point wholly outside finds nothing and gives false.
            if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) continue;
            const QColor c = image.pixelColor(px, py);
            // Each channel may differ by up to 8, so a small shift in shade still matches.
            if (std::abs(c.red() - want.red()) <= 8 && std::abs(c.green() - want.green()) <= 8 &&
                std::abs(c.blue() - want.blue()) <= 8)
                return true;
        }
    return false;
}

// Distance from p to the segment, not to its endless line: the projection t is clamped to 0..1, so
// beyond an end the distance is taken to that end. For a line from (0,0) to (10,0) and p = (13,4),
// t is 1 and the result is 5. A zero-length line is treated as a point, which also avoids dividing
// by zero.
double distance(QPointF p, const LineObject& l) {
    const QPointF a(l.X1(), l.Y1()), b(l.X2(), l.Y2());
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

QPointF middle(const LineObject& l) { return {(l.X1() + l.X2()) / 2, (l.Y1() + l.Y2()) / 2}; }

// A point of the picture and the colour both pages show there.
struct Sample {
    // Names the object in failure messages. The tests also compare it with "result line" and
    // "support", so those texts must stay in step with samples_of.
    const char* what;
    // In pixels of the full-size picture; the half-size check divides it by 2.
    QPointF at;
    int32_t color;
};

// What the replays draw, by the stage that draws it: a later stage may
// cover an earlier one, on paper or in the preview, whose orders differ.
struct Stages {
    // The array is borrowed from the window and may be null when the window has no such objects;
    // clear_after skips it then. Stages must therefore not outlive the window's objects.
    struct Lines {
        int stage;
        const ObjectArray<LineObject>* a;
    };
    struct Shapes {
        int stage;
        const ObjectArray<ShapeObject>* a;
    };
    std::vector<Lines> lines;
    std::vector<Shapes> shapes;

    explicit Stages(const ResultWindowObjects& w)
        : lines{{0, w.linOriginal}, {1, w.linSpring}, {2, w.linSupp}, {3, w.linDefl}, {4, w.linSpring1},
                {5, w.linSupp1}},
          shapes{{1, w.shpSpring}, {2, w.shpRoll}, {4, w.shpSpring1}, {5, w.shpRoll1}, {6, w.ShpDefl},
                 {6, w.shpOrgNode}} {}

    // Whether `at` lies clear of everything stages after `stage` draw but
    // the lines of `own`.
    bool clear_after(QPointF at, int stage, const ObjectArray<LineObject>* own) const {
        for (const Lines& l : lines) {
            // The candidate's own array has to be left out. When the result line is tested from
            // stage 0, its array at stage 3 counts as later, and each line lies at distance 0 from
            // its own middle, so none would ever pass.
            if (!l.a || l.a == own || l.stage <= stage) continue;
            // Slot 0 is passed over, as in the other loops here. Hidden lines count as covering
            // too, which can only reject a usable point, not accept a covered one.
            for (int k = 1; k < l.a->slots(); ++k)
                if (l.a->isLoaded(k) && distance(at, (*l.a)[k]) < 8) return false;
        }
        for (const Shapes& s : shapes) {
            if (!s.a || s.stage <= stage) continue;
            for (int k = 1; k < s.a->slots(); ++k) {
                if (!s.a->isLoaded(k)) continue;
                const ShapeObject& o = (*s.a)[k];
                const QPointF c(o.Left() + o.Width() / 2, o.Top() + o.Height() / 2);
                // The shape is taken as a circle of half its longer side plus 6 pixels to spare: a
                // 10 by 6 shape keeps points within 11 pixels of its centre out.
                if (std::hypot(at.x() - c.x(), at.y() - c.y()) < std::max(o.Width(), o.Height()) / 2 + 6)
                    return false;
            }
        }
        return true;
    }
};

// The middle of the first line of `a` (visible ones only when asked) that
// no later stage covers.
std::optional<Sample> clear_line(const char* what, const Stages& stages, const ObjectArray<LineObject>* a,
                                 int stage, bool visibleOnly, int32_t color) {
    // A kind of object the window doesn't have gives no sample rather than a failure. Callers that
    // need one check for it themselves.
    if (!a) return std::nullopt;
    for (int k = 1; k < a->slots(); ++k) {
        if (!a->isLoaded(k) || (visibleOnly && !(*a)[k].Visible())) continue;
        const LineObject& l = (*a)[k];
        // Lines under 2 pixels long are passed over, collapsed ones included.
        if (std::hypot(l.X2() - l.X1(), l.Y2() - l.Y1()) < 2) continue;
        const QPointF m = middle(l);
        if (stages.clear_after(m, stage, a)) return Sample{what, m, color};
    }
    return std::nullopt;
}

// One window to try and the example that fills it. `name` must be what Store.ActiveWindowName
// holds once the preview has been opened from the menu, as the first test compares the two. It
// also goes into the picture file names.
struct WindowCase {
    const char* example;
    const char* name;
    ResultKind kind;
    ResultFrame* (*open)();
    void (*close)();
};

// Gives every window type the same plain function signature, so that the table can hold it as a
// pointer. Events are processed after show() so that those already queued are handled before a
// test reads positions or opens a dialog.
template <typename F>
ResultFrame* open_window() {
    F* w = forms::load<F>();
    w->show();
    QApplication::processEvents();
    return w;
}

// Other tests pick entries by position: 0 is the simple beam, 5 the hinged frame and 6 the
// column's buckling. Add new cases at the end, or change those indices too.
const WindowCase Windows[] = {
    {"simple-beam.vkl", "Deflection", ResultKind::Deflection, open_window<frmDeflection>,
     viewers_test::close_window<frmDeflection>},
    {"portal-frame.vkl", "Moment", ResultKind::Moment, open_window<frmMoment>, viewers_test::close_window<frmMoment>},
    {"portal-frame.vkl", "Shear", ResultKind::Shear, open_window<frmShear>, viewers_test::close_window<frmShear>},
    {"portal-frame.vkl", "Axial", ResultKind::Axial, open_window<frmAxial>, viewers_test::close_window<frmAxial>},
    {"roof-truss.vkl", "Axial", ResultKind::Axial, open_window<frmAxial>, viewers_test::close_window<frmAxial>},
    {"hinged-frame.vkl", "Deflection", ResultKind::Deflection, open_window<frmDeflection>,
     viewers_test::close_window<frmDeflection>},
    {"column-buckling.vkl", "DBuckl", ResultKind::ModeShape, open_window<frmDBuckl>,
     viewers_test::close_window<frmDBuckl>},
    {"beam-vibration.vkl", "Dynamic", ResultKind::ModeShape, open_window<frmDBuckl>,
     viewers_test::close_window<frmDBuckl>},
    {"beam-influence.vkl", "Influence", ResultKind::Influence, open_window<frmInfluence>,
     viewers_test::close_window<frmInfluence>},
};

// The objects each replay draws in a colour of its own, where nothing
// drawn later lies.
std::vector<Sample> samples_of(const WindowCase& c, const ResultWindowObjects& w) {
    const DisplaySettings& d = Store.Current;
    const Stages stages(w);
    // With truss marks, only visible result lines are sampled; otherwise hidden ones are accepted
    // as well. An unset port function counts as no marks.
    const bool trussMarks = Port.trussMarks && Port.trussMarks(c.name);
    // The influence line comes last in the preview but second on paper.
    const int resultStage = c.kind == ResultKind::Influence ? 0 : 3;
    std::vector<Sample> s;
    // Must be the first sample pushed, because the first test expects the front one to be the
    // result line.
    if (auto r = clear_line("result line", stages, w.linDefl, resultStage, trussMarks, d.DeformedShapeColor))
        s.push_back(*r);
    if (auto r = clear_line("structure", stages, w.linOriginal, 0, false, d.DeformedStructureColor)) s.push_back(*r);
    // Undisplaced supports take the structure's colour, except in the influence window, where they
    // have the support colour.
    const int32_t undisplaced = c.kind == ResultKind::Influence ? d.SupportColor : d.DeformedStructureColor;
    if (auto r = clear_line("support", stages, w.linSupp, 2, true, undisplaced)) s.push_back(*r);
    // Bears the same name as the undisplaced supports, so either one satisfies a test that looks
    // for a "support".
    if (auto r = clear_line("support", stages, w.linSupp1, 5, true, d.SupportColor)) s.push_back(*r);
    // A marker's inside, drawn last.
    if (w.ShpDefl)
        for (int e = 1; e <= Store.DisplayNodeCount && e < w.ShpDefl->slots(); ++e)
            if (w.ShpDefl->isLoaded(e) && (*w.ShpDefl)[e].Visible()) {
                const ShapeObject& m = (*w.ShpDefl)[e];
                s.push_back({"marker", {m.Left() + m.Width() / 2, m.Top() + m.Height() / 2}, d.DeformedShapeColor});
                break;
            }
    return s;
}

class ResultPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        pdf = dir.filePath("result.pdf");
        PrintToPdf(pdf);
    }
    // The program's printer is shared between tests, so its output name is cleared here; it would
    // otherwise still point into this test's temporary folder, which goes away with the fixture.
    void TearDown() override {
        common_dialogs::ProgramPrinter().setOutputFileName(QString());
        forms::unload<frmPreViewOut>();
        forms::unload<frmSetPrintOut>();
        FlushPrintDeletes();
    }

    // Reads and analyses the example, then opens the window.
    ResultFrame* open(const WindowCase& c) {
        if (!viewers_test::read_example(c.example)) return nullptr;
        if (!viewers_test::run_analysis(Store.AnalysisType)) return nullptr;
        Store.SelectedMode = 1;
        return c.open();
    }

    // The menu's preview; `act` runs while it is up, before it closes.
    void preview_from_menu(ResultFrame* w, const std::function<void(frmPreViewOut*)>& act) {
        // The handler has to be in place before the click, as the preview runs its own modal loop.
        // Other dialogs pass through it untouched.
        OnModal modal([&](QWidget* shown) {
            if (auto* p = dynamic_cast<frmPreViewOut*>(shown)) {
                // Whatever a test wants to keep has to be taken inside `act`, since the preview is
                // closed straight after it. The tests take deep copies of the picture for that
                // reason.
                act(p);
                p->close();
            }
        });
        w->mnuPrintPreView_Click();
        FlushPrintDeletes();
    }

    // Prints with OK; `map` gets the dialog's mapping while it is open.
    void print_ok(ResultFrame* w, const std::function<void(frmSetPrintOut*)>& map) {
        OnModal modal([&](QWidget* shown) {
            if (auto* d = dynamic_cast<frmSetPrintOut*>(shown)) {
                // Called before OK is clicked, while the dialog still holds the scale and position
                // that the page will be printed with.
                map(d);
                d->cmdOK->click();
            }
        });
        w->mnuPrintStart_Click();
        FlushPrintDeletes();
    }

    QImage render(const QString& name) { return RenderPdfPage(pdf, dir.filePath("page"), name); }

    MessageScript script;
    viewers_test::AnalysedModel model;
    QTemporaryDir dir;
    QString pdf;
};

// The example is part of the name because the axial window appears twice in the table:
// "result-preview-Axial-portal-frame" and "result-preview-Axial-roof-truss" would otherwise
// overwrite each other.
QString stem_of(const WindowCase& c) {
    return QString("result-preview-%1-%2").arg(c.name, QString(c.example).section('.', 0, 0));
}

}  // namespace

// Takes sample points from the window's objects once, then looks for each colour in three
// pictures: the half and full preview and the printed page. Only the page needs a mapping, read
// from the print dialog.
TEST_F(ResultPreviewTest, EveryWindowShowsItsObjectsWhereThePageHasThem) {
    for (const WindowCase& c : Windows) {
        SCOPED_TRACE(std::string(c.example) + " " + c.name);
        ResultFrame* w = open(c);
        ASSERT_NE(w, nullptr);
        const ResultWindowObjects* objects = printing::ResultWindowPicture(c.kind);
        ASSERT_NE(objects, nullptr);
        const std::vector<Sample> samples = samples_of(c, *objects);
        // Every replay has its result lines; the deformed shapes their supports too.
        ASSERT_FALSE(samples.empty());
        EXPECT_STREQ(samples.front().what, "result line");
        // The force diagrams are let off here: they need a result line but no support sample.
        if (c.kind != ResultKind::Axial && c.kind != ResultKind::Shear && c.kind != ResultKind::Moment) {
            EXPECT_TRUE(std::any_of(samples.begin(), samples.end(),
                                    [](const Sample& s) { return std::string(s.what) == "support"; }));
        }

        // The preview opens at half size and each click switches it, so two clicks must bring back
        // exactly the first picture.
        QImage half, full, again;
        preview_from_menu(w, [&](frmPreViewOut* p) {
            half = p->Picture->Image().copy();
            p->picPrinter_Click();
            full = p->Picture->Image().copy();
            p->grab().save(PictureFile(stem_of(c) + "-window.png"));
            p->picPrinter_Click();
            again = p->Picture->Image().copy();
        });
        EXPECT_EQ(Store.ActiveWindowName, c.name);
        const double W = Store.PrintRegionWidth, H = Store.PrintRegionHeight;
        ASSERT_EQ(full.size(), QSize(static_cast<int>(W), static_cast<int>(H)));
        // Full size cuts fractions off, half size rounds up, so an odd last pixel keeps its place:
        // 301 wide gives 301 and 151.
        EXPECT_EQ(half.size(), QSize(static_cast<int>(std::ceil(W / 2)), static_cast<int>(std::ceil(H / 2))));
        EXPECT_EQ(again, half);
        half.save(PictureFile(stem_of(c) + "-half.png"));
        full.save(PictureFile(stem_of(c) + "-full.png"));

        std::vector<QPointF> onPage;
        // PrintX and PrintY give twips on the page, turned into dots here. They must be asked
        // while the dialog is open.
        print_ok(w, [&](frmSetPrintOut* d) {
            for (const Sample& s : samples) onPage.emplace_back(d->PrintX(s.at.x()) / TwipsPerDot,
                                                                d->PrintY(s.at.y()) / TwipsPerDot);
        });
        const QImage page = render(stem_of(c) + "-page.png");
        ASSERT_FALSE(page.isNull());
        // If the print dialog never came up, onPage is empty; stopping here keeps the loop below
        // from reading past its end.
        ASSERT_EQ(onPage.size(), samples.size());
        for (size_t i = 0; i < samples.size(); ++i) {
            const Sample& s = samples[i];
            EXPECT_TRUE(color_near(half, s.at / 2, s.color, 1)) << s.what << " " << s.at.x() << "," << s.at.y();
            EXPECT_TRUE(color_near(full, s.at, s.color, 1)) << s.what;
            // The wider radius makes up for the finer page: at ratio 1 a picture pixel is 15
            // twips, or 15 / 2.4 = 6.25 dots, so 6 dots is about the one pixel allowed in the
            // previews.
            EXPECT_TRUE(color_near(page, onPage[i], s.color, 6)) << s.what;
        }
        c.close();
    }
    script.expect({});
}

TEST_F(ResultPreviewTest, SketchShowsWhatTheMenuShowsWhateverThePageSays) {
    const WindowCase& c = Windows[5];  // the hinged frame: supports, springs, markers
    ResultFrame* w = open(c);
    ASSERT_NE(w, nullptr);
    QImage fromMenu;
    preview_from_menu(w, [&](frmPreViewOut* p) { fromMenu = p->Picture->Image().copy(); });

    QImage fromSketch;
    double zoom = 0, ratio = 0, left = 0;
    QString caption;
    // One handler answers both dialogs in turn: first the page setup, then the preview that its
    // sketch opens on top of it.
    OnModal modal([&](QWidget* shown) {
        if (auto* d = dynamic_cast<frmSetPrintOut*>(shown)) {
            // Another ratio and position first; the preview ignores both.
            for (auto [box, text] : {std::pair{d->txtScaleRatio, "0.5"}, std::pair{d->txtLeft, "20"}}) {
                // Focus, text and loss of focus follow the order of a user's typing; the ratio and
                // position are read only after the box has been left.
                d->TextBox_GotFocus(box);
                box->setText(text);
                d->TextBox_LostFocus(box);
            }
            ratio = d->ScaleRatio;
            left = d->PrintLeft;
            // Outside this handler, so that the preview's own modal loop is answered.
            QTimer::singleShot(0, d, [d] {
                d->picPaper_DblClick();
                // Reached only when the double-click call has returned, that is after the preview
                // has been closed by the other branch.
                d->cmdCancel->click();
            });
        } else if (auto* p = dynamic_cast<frmPreViewOut*>(shown)) {
            fromSketch = p->Picture->Image().copy();
            zoom = p->PreviewZoom;
            caption = p->windowTitle();
            p->close();
        }
    });
    w->mnuPrintStart_Click();
    FlushPrintDeletes();
    // These two checks show that the typed values were taken. Without them, equal pictures would
    // not prove that the preview ignores the page's settings.
    EXPECT_EQ(ratio, 0.5);
    EXPECT_GT(left, 0);
    ASSERT_FALSE(fromSketch.isNull());
    EXPECT_EQ(zoom, 0.5);
    EXPECT_EQ(caption, "미리보기-처짐곡선");
    EXPECT_EQ(fromSketch, fromMenu);
    EXPECT_FALSE(QFile::exists(pdf));  // cancelled
    c.close();
    script.expect({});
}

TEST_F(ResultPreviewTest, NeedsNoPrinter) {
    const WindowCase& c = Windows[0];
    ResultFrame* w = open(c);
    ASSERT_NE(w, nullptr);
    QImage withPrinter;
    preview_from_menu(w, [&](frmPreViewOut* p) { withPrinter = p->Picture->Image().copy(); });
    // Without a printer (here no valid one can be made): the printer's page
    // records whatever would reach it, and nothing may.
    printing::RecordingPage printer;
    // The program keeps a pointer to this local object, so it has to be cleared before the test
    // returns. Keep ASSERT lines, which return early, out of the stretch up to that reset.
    printing::SetProgramPage(&printer);
    QImage without;
    preview_from_menu(w, [&](frmPreViewOut* p) { without = p->Picture->Image().copy(); });
    printing::SetProgramPage(nullptr);
    EXPECT_TRUE(printer.ops.empty());
    ASSERT_FALSE(without.isNull());
    EXPECT_EQ(without, withPrinter);
    c.close();
    script.expect({});  // and no printer message
}

// Picture pixels of colour `colour` in column x of the image, within `reach` of row y.
int run_in_column(const QImage& image, int x, int y, int reach, int32_t color) {
    // Unlike color_near, the match is exact, so blended edge pixels would not count. The rows are
    // cut to the image, for instance 0 to 13 for y = 5 and reach 8, but x is not and must lie
    // inside it.
    const QColor want = rgb(color);
    int n = 0;
    for (int row = std::max(0, y - reach); row <= std::min(image.height() - 1, y + reach); ++row)
        if (image.pixelColor(x, row) == want) ++n;
    return n;
}

// Counts coloured pixels down one column at mid-span in both sizes. The widths 3 and 5 are
// expected unchanged at half size: the picture shrinks, the pens do not.
TEST_F(ResultPreviewTest, LineWidthsAreScreenPixelsAtBothSizes) {
    ASSERT_TRUE(viewers_test::read_example("simple-beam.vkl"));
    ASSERT_TRUE(viewers_test::run_analysis(Store.AnalysisType));
    Store.Current.DeformedStructureLineWidth = 3;
    Store.Current.DeformedShapeLineWidth = 5;
    ResultFrame* w = open_window<frmDeflection>();
    const ResultWindowObjects* objects = printing::ResultWindowPicture(ResultKind::Deflection);
    ASSERT_NE(objects, nullptr);
    // The beam is level; mid-span its curve is level too and well below it.
    const LineObject& beam = (*objects->linOriginal)[1];
    // An exact count of 3 holds only for a level line; a sloping one would cover more rows.
    ASSERT_EQ(beam.Y1(), beam.Y2());
    const int mid = Store.Divisions / 2;
    const LineObject& before = (*objects->linDefl)[mid];
    const LineObject& after = (*objects->linDefl)[mid + 1];
    // The joint of the two middle segments, where the curve is measured; both of them can put
    // pixels in this column.
    const double xm = before.X2(), ym = before.Y2();
    ASSERT_GT(ym - beam.Y1(), 20);
    // The vertical run of a line of width w at slope s is w * sqrt(1 + s^2).
    const double slope = std::max(std::abs(before.Y2() - before.Y1()) / std::abs(before.X2() - before.X1()),
                                  std::abs(after.Y2() - after.Y1()) / std::abs(after.X2() - after.X1()));
    // A level curve gives 5 rows, and a slope of 0.75 would give 5 * 1.25 = 6.25. The check below
    // allows one row either way for rounding.
    const double curveRun = 5 * std::sqrt(1 + slope * slope);

    std::vector<QImage> images;
    preview_from_menu(w, [&](frmPreViewOut* p) {
        images.push_back(p->Picture->Image().copy());
        p->picPrinter_Click();
        images.push_back(p->Picture->Image().copy());
    });
    ASSERT_EQ(images.size(), 2u);
    const DisplaySettings& d = Store.Current;
    for (size_t i = 0; i < images.size(); ++i) {
        const double zoom = i == 0 ? 0.5 : 1;
        const int x = static_cast<int>(std::lround(xm * zoom));
        EXPECT_EQ(run_in_column(images[i], x, static_cast<int>(beam.Y1() * zoom), 8, d.DeformedStructureColor), 3)
            << zoom;
        EXPECT_NEAR(run_in_column(images[i], x, static_cast<int>(ym * zoom), 8, d.DeformedShapeColor), curveRun, 1)
            << zoom;
    }
    viewers_test::close_window<frmDeflection>();
    script.expect({});
}

TEST_F(ResultPreviewTest, BucklingAndVibrationNamesShowTheSameWindow) {
    ResultFrame* w = open(Windows[6]);  // the column's buckling shape
    ASSERT_NE(w, nullptr);
    // The preview is loaded directly here, not through the window's menu, so the test itself must
    // set the region's size and the active window's name beforehand.
    Store.PrintRegionWidth = w->picMove->width();
    Store.PrintRegionHeight = w->picMove->height();
    std::vector<std::pair<QString, QImage>> shown;
    for (const char* name : {"DBuckl", "Dynamic"}) {
        Store.ActiveWindowName = name;
        frmPreViewOut* p = forms::load<frmPreViewOut>();
        shown.emplace_back(p->windowTitle(), p->Picture->Image().copy());
        // Unloaded in each round so that the next load builds a new window from the changed name.
        forms::unload<frmPreViewOut>();
    }
    EXPECT_EQ(shown[0].first, "미리보기-좌굴형상");
    EXPECT_EQ(shown[1].first, "미리보기-진동모드");
    EXPECT_EQ(shown[0].second, shown[1].second);
    // Both the mode shape.
    const ObjectArray<LineObject>& shape = *printing::ResultWindowPicture(ResultKind::ModeShape)->linDefl;
    ASSERT_TRUE(shape.isLoaded(1));
    // A newly loaded preview is at half size, hence the halved point. Finding the shape's colour
    // there rules out two equal but empty pictures.
    EXPECT_TRUE(color_near(shown[0].second, middle(shape[1]) / 2, Store.Current.DeformedShapeColor, 1));
    Windows[6].close();
    script.expect({});
}
