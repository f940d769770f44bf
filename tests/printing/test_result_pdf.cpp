// Every result window printed for real after a run of an example model: a
// PDF through the program's printer, rendered without smoothing, checked for
// its page, its printable area and its colours at the mapped places, and
// compared with the picture the window's preview shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/frmMain.h"
#include "board/frmInp.h"
#include "board/lifecycle_board.h"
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

namespace {

using printing::ResultKind;

constexpr double Dpi = 600;
constexpr double TwipsPerDot = 1440 / Dpi;
// Letter paper with half-inch margins: the printable area starts 300 dots in.
constexpr int Margin = 300;
constexpr int PageDotsWide = 5100, PageDotsHigh = 6600;

QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QColor rgb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

bool near_color(const QColor& c, const QColor& want, int tol = 8) {
    return std::abs(c.red() - want.red()) <= tol && std::abs(c.green() - want.green()) <= tol &&
           std::abs(c.blue() - want.blue()) <= tol;
}

// Some pixel within `radius` of (x, y) has the colour.
bool color_near(const QImage& image, QPointF at, const QColor& want, int radius) {
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy) {
            const int px = static_cast<int>(std::lround(at.x())) + dx, py = static_cast<int>(std::lround(at.y())) + dy;
            if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) continue;
            if (near_color(image.pixelColor(px, py), want)) return true;
        }
    return false;
}

// What a pass over the page finds: drawn (not white) pixels outside the
// printable area, and pixels of the colours that must not be printed.
struct PageScan {
    int outside = 0;
    int forbidden = 0;
};

PageScan scan(const QImage& image, const std::vector<QColor>& forbidden) {
    PageScan s;
    const QImage rgb32 = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb32.width(), h = rgb32.height();
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb32.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb c = line[x] & 0xFFFFFF;
            if (c == 0xFFFFFF) continue;
            // The frame's line is centred on the printable area's left edge:
            // half of its 2 dots lies one dot beyond it.
            const bool inside = x >= Margin - 1 && x < w - Margin && y >= Margin && y < h - Margin;
            if (!inside) ++s.outside;
            for (const QColor& f : forbidden) s.forbidden += near_color(QColor(c), f, 4);
        }
    }
    return s;
}

QPointF middle(const LineObject& l) { return {(l.X1() + l.X2()) / 2, (l.Y1() + l.Y2()) / 2}; }

// An object's place in the window's picture and the colour it must have there.
struct Sample {
    const char* what;
    QPointF at;
    QColor color;
    bool inPreview = true;
};

class ResultPdfTest : public ::testing::Test {
protected:
    void SetUp() override {
        main = forms::load<frmMain>();
        model = std::make_unique<viewers_test::AnalysedModel>();
        pdf = dir.filePath("result.pdf");
        QPrinter& p = common_dialogs::ProgramPrinter();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setResolution(static_cast<int>(Dpi));
        p.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0.5, 0.5, 0.5, 0.5),
                                    QPageLayout::Inch));
        p.setOutputFileName(pdf);
    }

    void TearDown() override {
        common_dialogs::ProgramPrinter().setOutputFileName(QString());
        forms::unload<frmSetPrintOut>();
        viewers_test::close_window<frmDeflection>();
        viewers_test::close_window<frmDBuckl>();
        viewers_test::close_window<frmInfluence>();
        viewers_test::close_window<frmAxial>();
        viewers_test::close_window<frmShear>();
        viewers_test::close_window<frmMoment>();
        forms::load<frmInp>()->ClearItemObjects();
        FlushPrintDeletes();
        Store.ActiveWindowName.clear();
    }

    // The example read as the program opens it, onto the board, and run.
    static void open_example(const char* name) {
        forms::load<frmInp>()->ClearItemObjects();
        ASSERT_TRUE(viewers_test::read_example(name));
        ResizeBoardCanvas();
        RebuildBoard();
        ASSERT_TRUE(viewers_test::run_analysis(Store.AnalysisType));
        Store.DisplayTitle = name;
    }

    // The window's print command with OK, keeping the page mapping.
    void print(ResultFrame* w) {
        OnModal modal([&](QWidget* d) {
            if (auto* s = dynamic_cast<frmSetPrintOut*>(d)) {
                left = s->PrintLeft;
                top = s->HeaderMargin + s->PrintTop;
                ratio = s->ScaleRatio;
                s->cmdOK->click();
            }
        });
        w->mnuPrintStart_Click();
        FlushPrintDeletes();
    }

    // A picture point on the rendered page, in dots.
    QPointF dots(QPointF p) const {
        return {Margin + (left + ratio * 15 * p.x()) / TwipsPerDot, Margin + (top + ratio * 15 * p.y()) / TwipsPerDot};
    }

    QImage render(const QString& stem) {
        const QString out = dir.filePath("page");
        run("pdftoppm", {"-r", QString::number(Dpi), "-aa", "no", "-aaVector", "no", "-png", "-singlefile", pdf, out});
        // A letter page at 600 dpi is above the reader's default 128 MB.
        QImageReader::setAllocationLimit(512);
        QImage image(out + ".png");
        if (!image.isNull()) image.save(PictureFile(stem + ".png"));
        if (qEnvironmentVariableIsSet("VARKEL_SCREENSHOT_DIR")) {
            QFile::remove(PictureFile(stem + ".pdf"));
            QFile::copy(pdf, PictureFile(stem + ".pdf"));
        }
        return image;
    }

    // The picture of the window's preview, opened from its menu and
    // clicked to full size.
    QImage preview(ResultFrame* w, const QString& stem) {
        QImage image;
        OnModal modal([&](QWidget* d) {
            if (auto* p = dynamic_cast<frmPreViewOut*>(d)) {
                p->picPrinter_Click();
                EXPECT_EQ(p->PreviewZoom, 1);
                image = p->Picture->Image();
                p->close();
            }
        });
        w->mnuPrintPreView_Click();
        FlushPrintDeletes();
        image.save(PictureFile(stem + ".png"));
        return image;
    }

    // Distance from p to the nearest visible result line, in picture pixels.
    static double clearance(const printing::ResultWindowObjects& o, QPointF p) {
        double best = 1e9;
        for (int j = 1; j < o.linDefl->slots(); ++j) {
            if (!o.linDefl->isLoaded(j) || !(*o.linDefl)[j].Visible()) continue;
            const LineObject& l = (*o.linDefl)[j];
            const QPointF a(l.X1(), l.Y1()), d(l.X2() - l.X1(), l.Y2() - l.Y1());
            const double len2 = d.x() * d.x() + d.y() * d.y();
            double t = len2 > 0 ? QPointF::dotProduct(p - a, d) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const QPointF q = a + t * d - p;
            best = std::min(best, std::hypot(q.x(), q.y()));
        }
        return best;
    }

    // The samples of a window: a member, a result line, a support line and
    // a node circle where the window shows them, each clear of the result
    // lines drawn over them.
    static std::vector<Sample> samples(ResultKind kind) {
        const printing::ResultWindowObjects& o = *printing::ResultWindowPicture(kind);
        std::vector<Sample> out;
        QPointF member;
        double clear = 0;
        for (int k = 1; k < o.linOriginal->slots(); ++k)
            for (int i = 2; i <= 8; ++i) {
                const LineObject& l = (*o.linOriginal)[k];
                const QPointF p(l.X1() + i / 10.0 * (l.X2() - l.X1()), l.Y1() + i / 10.0 * (l.Y2() - l.Y1()));
                if (const double c = clearance(o, p); c > clear) clear = c, member = p;
            }
        if (clear > 5) out.push_back({"member", member, rgb(Store.Current.DeformedStructureColor)});
        // The visible result line nearest the middle of the array, away
        // from the supports at the structure's ends.
        const int mid = o.linDefl->slots() / 2;
        for (int d = 0; d < 2 * mid + 2; ++d) {
            const int j = d % 2 ? mid - (d + 1) / 2 : mid + d / 2;
            if (j < 1 || !o.linDefl->isLoaded(j) || !(*o.linDefl)[j].Visible()) continue;
            out.push_back({"result line", middle((*o.linDefl)[j]), rgb(Store.Current.DeformedShapeColor)});
            break;
        }
        // Supports in the support colour: displaced ones, or the influence's undisplaced.
        const ObjectArray<LineObject>* supports = kind == ResultKind::Influence ? o.linSupp : o.linSupp1;
        if (supports)
            for (int j = 1; j < supports->slots(); ++j)
                if (o.linSupp->isLoaded(j) && (*o.linSupp)[j].Visible() && supports->isLoaded(j) &&
                    clearance(o, middle((*supports)[j])) > 4) {
                    out.push_back({"support line", middle((*supports)[j]), rgb(Store.Current.SupportColor)});
                    break;
                }
        // A node circle's fill, where the board shows the dot.
        if (o.shpOrgNode)
            for (int n = 1; n < o.shpOrgNode->slots(); ++n) {
                const ShapeObject& c = (*o.shpOrgNode)[n];
                const QPointF centre(c.Left() + c.Width() / 2, c.Top() + c.Height() / 2);
                // On paper the node circles come after the line, in the
                // preview before it: there only one clear of it counts.
                if (Port.boardShowsDot && Port.boardShowsDot(n)) {
                    out.push_back({"node circle", centre, rgb(Store.Current.DeformedStructureColor),
                                   clearance(o, centre) > c.Width()});
                    break;
                }
            }
        return out;
    }

    // Prints `w`, checks the PDF and its picture, and the preview against it.
    void check(ResultFrame* w, ResultKind kind, const QString& stem, size_t sampled) {
        SCOPED_TRACE(stem.toStdString());
        w->show();
        QApplication::processEvents();
        print(w);
        ASSERT_TRUE(QFile::exists(pdf));
        const QString info = run("pdfinfo", {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
        const QImage page = render("result-print-" + stem);
        ASSERT_EQ(page.size(), QSize(PageDotsWide, PageDotsHigh));
        // Nothing beyond the printable area; the on-screen diagram colour
        // (red, as the truss's compression) and the truss's tension colour
        // appear nowhere on paper.
        const PageScan found = scan(page, {rgb(Store.Current.DiagramColor), QColor(0, 250, 250)});
        EXPECT_EQ(found.outside, 0);
        EXPECT_EQ(found.forbidden, 0);

        const std::vector<Sample> s = samples(kind);
        std::string names;
        for (const Sample& one : s) names += std::string(one.what) + "; ";
        ASSERT_EQ(s.size(), sampled) << names;
        const QImage shown = preview(w, "result-print-" + stem + "-preview");
        ASSERT_EQ(shown.size(), QSize(static_cast<int>(Store.PrintRegionWidth), static_cast<int>(Store.PrintRegionHeight)));
        for (const Sample& one : s) {
            EXPECT_TRUE(color_near(page, dots(one.at), one.color, 6)) << one.what;
            // The same object at the same place of the preview's picture.
            if (one.inPreview) {
                EXPECT_TRUE(color_near(shown, one.at, one.color, 1)) << one.what;
            }
        }
        QFile::remove(pdf);
    }

    frmMain* main = nullptr;
    std::unique_ptr<viewers_test::AnalysedModel> model;
    MessageScript script;
    QTemporaryDir dir;
    QString pdf;
    double left = 0, top = 0, ratio = 1;
};

}  // namespace

TEST_F(ResultPdfTest, ForceAndDeflectionWindowsOfThePortalFrame) {
    open_example("portal-frame.vkl");
    // member and diagram; the deflection's displaced supports too
    check(forms::load<frmAxial>(), ResultKind::Axial, "axial", 2);
    check(forms::load<frmShear>(), ResultKind::Shear, "shear", 2);
    check(forms::load<frmMoment>(), ResultKind::Moment, "moment", 2);
    check(forms::load<frmDeflection>(), ResultKind::Deflection, "deflection", 3);
    script.expect({});
}

TEST_F(ResultPdfTest, TrussMarksOfTheRoofTruss) {
    open_example("roof-truss.vkl");
    ASSERT_EQ(Store.StructureKind, 2);
    check(forms::load<frmAxial>(), ResultKind::Axial, "axial-truss", 2);
    script.expect({});
}

TEST_F(ResultPdfTest, ModeShapesOfBothAnalysesAndTheInfluenceLine) {
    struct Case {
        const char* example;
        const char* stem;
        size_t sampled;
    };
    for (const Case& c : {Case{"column-buckling.vkl", "buckling", 4}, Case{"beam-vibration.vkl", "vibration", 4}}) {
        open_example(c.example);
        // The first listed mode, as the list's view shows it: the lowest
        // critical load or frequency, not the solver's first column.
        Store.SelectedMode = Store.ModeOrder[1];
        check(forms::load<frmDBuckl>(), ResultKind::ModeShape, c.stem, c.sampled);
        viewers_test::close_window<frmDBuckl>();
    }
    open_example("beam-influence.vkl");
    check(forms::load<frmInfluence>(), ResultKind::Influence, "influence", 4);
    script.expect({});
}

TEST_F(ResultPdfTest, PrinterThatCannotPrintSaysSo) {
    open_example("simple-beam.vkl");
    frmDeflection* w = forms::load<frmDeflection>();
    const QString missing = dir.filePath("no-such-folder/result.pdf");
    common_dialogs::ProgramPrinter().setOutputFileName(missing);
    print(w);
    EXPECT_FALSE(QFile::exists(missing));
    script.expect({{"인쇄할 수 없습니다. 프린터를 확인해 주세요.", 16, "Varkel"}});
}
