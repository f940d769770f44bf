// The board printed for real, into a PDF through the program's printer, and
// its preview window; the two show the same objects at the same places.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>

#include <cmath>
#include <string>
#include <utility>

#include "app/frmMain.h"
#include "model/program_port.h"
#include "platform/common_dialogs.h"
#include "support/dialog_script.h"
#include "support/warning_log.h"
#include "platform/number_format.h"
#include "printing/board_replay.h"
#include "printing/input_board.h"
#include "tests/printing/print_fixture.h"

namespace {

// A twip is 1/1440 inch, so one dot is 1440 / 600 = 2.4 twips.
constexpr double TwipsPerDot = 2.4;  // 600 dpi

// Returns the standard output only. If the program cannot be started the result is empty, and the
// callers' text checks fail instead of the test hanging; the wait ends after 60 seconds at the
// latest.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

bool near_color(const QColor& c, int r, int g, int b, int tol = 8) {
    return std::abs(c.red() - r) <= tol && std::abs(c.green() - g) <= tol && std::abs(c.blue() - b) <= tol;
}

// Some pixel within `radius` of (x, y) has the colour.
bool color_near(const QImage& image, double x, double y, int r, int g, int b, int radius = 6, int tol = 8) {
    for (int dx = -radius; dx <= radius; ++dx)
        for (int dy = -radius; dy <= radius; ++dy) {
            const int px = static_cast<int>(std::lround(x)) + dx, py = static_cast<int>(std::lround(y)) + dy;
            if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) continue;
            if (near_color(image.pixelColor(px, py), r, g, b, tol)) return true;
        }
    return false;
}

// Colours keep red in the lowest byte: 0x0000FF is red, 0xFF0000 is blue.
QColor rgb(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Sends the board through the real printer into a PDF in a temporary folder of its own, then maps
// board points onto the rendered page. print_ok has to run before dots is used, because it fills
// mapX and mapY, and calling an empty std::function throws.
class BoardPdfTest : public BoardPrintTest {
protected:
    void SetUp() override {
        BoardPrintTest::SetUp();
        // The base class has just installed its recording page; taking it out again lets the print
        // reach the program's printer. This must come after the base SetUp.
        printing::SetProgramPage(nullptr);
        pdf = dir.filePath("board.pdf");
        PrintToPdf(pdf);
        Store.DisplayTitle = "every item";
    }

    void TearDown() override {
        QPrinter& p = common_dialogs::ProgramPrinter();
        // The printer outlives the test, so it must not keep the name of a file in a folder that
        // is about to be removed.
        p.setOutputFileName(QString());
        BoardPrintTest::TearDown();
    }

    // The page as a picture at 600 dpi, without smoothing.
    QImage render(const QString& name) { return RenderPdfPage(pdf, dir.filePath("page"), name); }

    // Prints with OK and keeps what the mapping needs.
    void print_ok() {
        // The values are read while the page setup is open and before OK is clicked, since the
        // dialog does not outlast the print.
        print([&](frmSetPrint* d) {
            left = d->PrintX(Store.RegionLeft);
            top = d->PrintY(Store.RegionTop);
            width = d->PrintedWidth;
            height = d->PrintedHeight;
            // A board pixel is 15 twips at scale 1. With a ratio of 0.5, a point 100 pixels right
            // of the region's left edge lies 100 x 15 x 0.5 = 750 twips right of PrintLeft, which
            // is 312.5 dots. Margins and ratio are copied, but Store.RegionLeft is read at each
            // call, so the region must still be the printed one when a point is mapped.
            mapX = [d, l = d->PrintLeft, r = d->ScaleRatio](double x) { return l + r * 15 * (x - Store.RegionLeft); };
            // Down the page the header margin comes on top of the print offset; across the page
            // there is no such term.
            mapY = [h = d->HeaderMargin, t = d->PrintTop, r = d->ScaleRatio](double y) {
                return h + t + r * 15 * (y - Store.RegionTop);
            };
            d->cmdOK->click();
        });
    }

    // A board point on the rendered page, in dots.
    QPointF dots(double x, double y) const { return {mapX(x) / TwipsPerDot, mapY(y) / TwipsPerDot}; }

    QTemporaryDir dir;
    QString pdf;
    double left = 0, top = 0, width = 0, height = 0;
    std::function<double(double)> mapX, mapY;
};

// The point at fraction f of the line: 0 is its first end, 1 its second.
QPointF along(const LineObject& l, double f) { return {l.X1() + f * (l.X2() - l.X1()), l.Y1() + f * (l.Y2() - l.Y1())}; }

}  // namespace

TEST_F(BoardPdfTest, OnePageWithTheHeaderTheFrameAndTheBoardsColors) {
    open_every_item();
    print_ok();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString info = run("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains("576 x 810 pts")) << info.toStdString();
    const QString text = run("pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.contains("[입력창] every item")) << text.toStdString();
    for (int k = 1; k <= Store.NodeCount; ++k)
        EXPECT_TRUE(text.contains(board->lblNode[k].Caption())) << k;

    const QImage page = render("board-print.png");
    ASSERT_EQ(page.width(), 4800);
    ASSERT_EQ(page.height(), 6750);
    // The frame where the mapping puts it.
    EXPECT_TRUE(color_near(page, left / TwipsPerDot, (top + height / 2) / TwipsPerDot, 0, 0, 0, 3));
    EXPECT_TRUE(color_near(page, (left + width) / TwipsPerDot, (top + height / 2) / TwipsPerDot, 0, 0, 0, 3));
    // Members 1 and 2 with a temperature change, 3 with a fabrication error too.
    const QPointF m1 = along(board->linElem[1], 0.25), m2 = along(board->linElem[2], 0.25),
                  m3 = along(board->linElem[3], 0.25);
    EXPECT_TRUE(color_near(page, dots(m1.x(), m1.y()).x(), dots(m1.x(), m1.y()).y(), 255, 100, 0));
    EXPECT_TRUE(color_near(page, dots(m2.x(), m2.y()).x(), dots(m2.x(), m2.y()).y(), 255, 100, 0));
    EXPECT_TRUE(color_near(page, dots(m3.x(), m3.y()).x(), dots(m3.x(), m3.y()).y(), 0, 100, 255));
    // The node dot of node 3 (node 1 is clamped and shows none), and the
    // settled support at node 4 in magenta.
    ASSERT_TRUE(board->shpNode[3].Visible());
    const ShapeObject& dot = board->shpNode[3];
    const QPointF d1 = dots(dot.Left() + dot.Width() / 2, dot.Top() + dot.Height() / 2);
    const QColor node = rgb(Store.Current.NodeColor);
    EXPECT_TRUE(color_near(page, d1.x(), d1.y(), node.red(), node.green(), node.blue(), 4));
    bool magenta = false, lowestSupport = false;
    double lowest = -1e9;
    const LineObject* low = nullptr;
    for (int j = 1; j <= 8 * Store.SupportCount; ++j) {
        const LineObject& l = board->linSupp[j];
        if (!l.Visible()) continue;
        const QPointF p = along(l, 0.5);
        if (j > 8) magenta = magenta || color_near(page, dots(p.x(), p.y()).x(), dots(p.x(), p.y()).y(), 250, 0, 250);
        if (std::max(l.Y1(), l.Y2()) > lowest) lowest = std::max(l.Y1(), l.Y2()), low = &l;
    }
    EXPECT_TRUE(magenta);
    // The support that reaches lowest is printed, also where it passes the frame.
    ASSERT_NE(low, nullptr);
    const QPointF lp = low->Y1() > low->Y2() ? QPointF(low->X1(), low->Y1()) : QPointF(low->X2(), low->Y2());
    const QColor support = rgb(Store.Current.SupportColor);
    lowestSupport = color_near(page, dots(lp.x(), lp.y()).x(), dots(lp.x(), lp.y()).y(), support.red(),
                                support.green(), support.blue()) ||
                    color_near(page, dots(lp.x(), lp.y()).x(), dots(lp.x(), lp.y()).y(), 250, 0, 250);
    EXPECT_TRUE(lowestSupport);
    script.expect({});
}

TEST_F(BoardPdfTest, MemberLinesCombineWithTheGridBeneath) {
    open_every_item();
    board->ClearItemObjects();
    Store.TemperatureCount = Store.UniformTempCount = Store.NonuniformTempCount = 0;
    Store.FabricationErrorCount = 0;
    Store.Current.ElementColor = 0x00FF00;  // green
    RebuildBoard();
    print_ok();
    const QImage page = render("board-print-mask.png");
    // The member is drawn with the mask pen: green AND grey (128, 128, 128)
    // is (0, 128, 0) where it crosses a grid line, green elsewhere. Member 3
    // has no load along it.
    const LineObject& m = board->linElem[3];
    const double x = Store.RegionLeft + 100.0 * std::ceil((std::min(m.X1(), m.X2()) - Store.RegionLeft) / 100 + 1e-9);
    ASSERT_LT(x, std::max(m.X1(), m.X2()));
    const double y = m.Y1() + (x - m.X1()) * (m.Y2() - m.Y1()) / (m.X2() - m.X1());
    EXPECT_TRUE(color_near(page, dots(x, y).x(), dots(x, y).y(), 0, 128, 0, 3, 2));
    int green = 0;
    for (int i = 1; i < 50; ++i) {
        const QPointF at = along(m, i / 50.0);
        if (color_near(page, dots(at.x(), at.y()).x(), dots(at.x(), at.y()).y(), 0, 255, 0, 1, 2)) ++green;
    }
    EXPECT_GT(green, 25);
    script.expect({});
}

TEST_F(BoardPdfTest, CancelWritesNoFile) {
    open_every_item();
    print([](frmSetPrint* d) { d->cmdCancel->click(); });
    // The output name was set long before, but no file appears until something is printed.
    EXPECT_FALSE(QFile::exists(pdf));
    script.expect({});
}

TEST_F(BoardPdfTest, MainPrintPrintsTheBoardOnlyWhenTheBoardWasLastUsed) {
    open_every_item();
    Store.ActiveWindowName = "";
    // No OnModal exists yet, so nothing would answer a page setup: with no window name stored, the
    // command has to return without opening one.
    main->mnuPrintStart_Click();
    FlushPrintDeletes();
    EXPECT_FALSE(QFile::exists(pdf));
    Store.ActiveWindowName = "Input";
    // Has to stay alive until the command below returns, as it clicks OK from its timer while the
    // page setup is open.
    OnModal modal([](QWidget* w) {
        if (auto* d = dynamic_cast<frmSetPrint*>(w)) d->cmdOK->click();
    });
    main->mnuPrintStart_Click();
    FlushPrintDeletes();
    EXPECT_TRUE(QFile::exists(pdf));
}

// With no printer to print to (the PDF output without a file, as the program
// starts on a machine without printers) the page setup says so before the
// page is laid out, and its printer button leads to the PDF output: the file
// chosen in the printer dialog gets the board.
TEST_F(BoardPdfTest, WithoutAPrinterTheSetupButtonLeadsToThePdfOutput) {
    open_every_item();
    common_dialogs::ProgramPrinter().setOutputFileName(QString());
    ASSERT_FALSE(common_dialogs::PrinterUsable());
    DialogScript dialogs;
    common_dialogs::Answer pdfOutput;
    pdfOutput.path = pdf.toStdString();
    dialogs.answer(pdfOutput);
    dialogs.answer({});  // the page dialog keeps the paper
    ShownMessages beforeLayout;
    print([&](frmSetPrint* d) {
        beforeLayout = script.take();
        d->cmdSetup->click();
        left = d->PrintX(Store.RegionLeft);
        top = d->PrintY(Store.RegionTop);
        height = d->PrintedHeight;
        mapX = [d, l = d->PrintLeft, r = d->ScaleRatio](double x) { return l + r * 15 * (x - Store.RegionLeft); };
        mapY = [h = d->HeaderMargin, t = d->PrintTop, r = d->ScaleRatio](double y) {
            return h + t + r * 15 * (y - Store.RegionTop);
        };
        d->cmdOK->click();
    });
    EXPECT_EQ(beforeLayout, (ShownMessages{{"사용할 수 있는 프린터가 없습니다. [설정]에서 PDF 파일로 인쇄할 수 있습니다.", 48,
                                            "Varkel"}}));
    common_dialogs::Request printer, pageSetup;
    printer.kind = common_dialogs::Kind::Printer;
    printer.flags = 1311494;
    pageSetup.kind = common_dialogs::Kind::PageSetup;
    dialogs.expect({printer, pageSetup});
    script.expect({});
    EXPECT_EQ(common_dialogs::ProgramPrinter().outputFormat(), QPrinter::PdfFormat);
    ASSERT_TRUE(QFile::exists(pdf));

    const QImage page = render("board-print-without-printer.png");
    ASSERT_EQ(page.width(), 4800);
    // The frame, the three members in their colours and node 3's dot.
    EXPECT_TRUE(color_near(page, left / TwipsPerDot, (top + height / 2) / TwipsPerDot, 0, 0, 0, 3));
    const QPointF m1 = along(board->linElem[1], 0.25), m3 = along(board->linElem[3], 0.25);
    EXPECT_TRUE(color_near(page, dots(m1.x(), m1.y()).x(), dots(m1.x(), m1.y()).y(), 255, 100, 0));
    EXPECT_TRUE(color_near(page, dots(m3.x(), m3.y()).x(), dots(m3.x(), m3.y()).y(), 0, 100, 255));
    const ShapeObject& dot = board->shpNode[3];
    const QPointF d3 = dots(dot.Left() + dot.Width() / 2, dot.Top() + dot.Height() / 2);
    const QColor node = rgb(Store.Current.NodeColor);
    EXPECT_TRUE(color_near(page, d3.x(), d3.y(), node.red(), node.green(), node.blue(), 4));
}

// A print command that reaches the board while its page setup is up (a
// second click or key) is dropped: it must neither run the page setup inside
// itself nor end the document the first one prints.
TEST_F(BoardPdfTest, APrintCommandDuringAPrintoutIsDropped) {
    open_every_item();
    WarningLog log;
    bool stillUp = false;
    print([&](frmSetPrint* d) {
        board->mnuPrintStart_Click();
        stillUp = forms::find<frmSetPrint>() == d && d->isVisible();
        d->cmdOK->click();
    });
    EXPECT_TRUE(stillUp);
    EXPECT_EQ(log.with("Recursive call").join("; ").toStdString(), "");
    ASSERT_TRUE(QFile::exists(pdf));
    const QString info = run("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    script.expect({});
}

// While the printer holds a document its settings cannot change: the page
// setup's orientation options and printer button then leave it alone.
TEST_F(BoardPdfTest, ThePageSetupLeavesAPrinterThatHoldsADocumentAlone) {
    open_every_item();
    ComputeInputPrintRegion();
    frmSetPrint* d = forms::load<frmSetPrint>();
    d->show();
    ASSERT_TRUE(d->optPortrait->isChecked());
    DialogScript dialogs;
    WarningLog log;
    {
        QPainter printout(&common_dialogs::ProgramPrinter());
        ASSERT_TRUE(printout.isActive());
        d->optLandscape->click();
        d->cmdSetup->click();
    }
    dialogs.expect({});
    EXPECT_EQ(common_dialogs::ProgramPrinter().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(common_dialogs::ProgramPrinter().outputFileName(), pdf);
    EXPECT_EQ(log.with("Cannot be changed while printer is active").join("; ").toStdString(), "");
    forms::unload<frmSetPrint>();
    script.expect({});
}

TEST_F(BoardPdfTest, PrinterThatCannotPrintSaysSo) {
    open_every_item();
    const QString missing = dir.filePath("no-such-folder/board.pdf");
    // Replaces the name set in SetUp by one in a folder that does not exist, so the printer cannot
    // open its file. The page setup itself still works and is confirmed with OK.
    common_dialogs::ProgramPrinter().setOutputFileName(missing);
    print_ok();
    EXPECT_FALSE(QFile::exists(missing));
    script.expect({{"인쇄할 수 없습니다. 프린터를 확인해 주세요.", 16, "Varkel"}});
}

namespace {

// Opens the preview from the board's menu and closes it again. A test puts its checks or picture
// copies into `act` beforehand; they run while the window is up.
class BoardPreviewTest : public BoardPdfTest {
protected:
    frmPreView* preview_from_board() {
        // Stays null when no preview came up, which is how a caller can tell.
        frmPreView* shown = nullptr;
        QImage image;
        OnModal modal([&](QWidget* w) {
            if (auto* p = dynamic_cast<frmPreView*>(w)) {
                shown = p;
                act(p);
                // Closing ends the preview's modal loop; without it the menu command would not
                // return.
                p->close();
            }
        });
        board->mnuPrintPreView_Click();
        FlushPrintDeletes();
        return shown;
    }

    std::function<void(frmPreView*)> act = [](frmPreView*) {};
};

// Picture centre as shown in the window's client area.
QPointF shown_centre(const frmPreView* p) {
    return {p->picPrinter->x() + p->picPrinter->width() / 2.0, p->picPrinter->y() + p->picPrinter->height() / 2.0};
}

}  // namespace

// A Preview command that reaches the board while its preview is up leaves
// that preview open and runs no second one inside it.
TEST_F(BoardPreviewTest, APreviewCommandWhileThePreviewIsUpLeavesItOpen) {
    open_every_item();
    WarningLog log;
    bool stillUp = false;
    act = [&](frmPreView* p) {
        board->mnuPrintPreView_Click();
        stillUp = forms::find<frmPreView>() == p && p->isVisible();
    };
    ASSERT_NE(preview_from_board(), nullptr);
    EXPECT_TRUE(stillUp);
    EXPECT_EQ(log.with("Recursive call").join("; ").toStdString(), "");
}

// The load of the preview puts the members over the loads; a double-click
// replays the loads over the members. A joint load whose shaft lies along
// its member (green member, red load) shows which came last: the member's
// mask pen over the red shaft leaves black (green AND red), the red shaft
// drawn last stays red.
TEST_F(BoardPreviewTest, DoubleClickReplaysTheLoadsOverTheMembers) {
    open_model(std::string(VARKEL_FIXTURES) + "/load-along-member.vkl");
    Store.BoardOriginX = 300;
    Store.BoardOriginY = 700;
    RebuildBoard();
    // The shaft: the longest of the arrow's three lines, along the member.
    const LineObject* shaft = nullptr;
    for (int j = 1; j <= 3; ++j) {
        const LineObject& l = board->linLoad[j];
        if (!shaft || std::fabs(l.X2() - l.X1()) > std::fabs(shaft->X2() - shaft->X1())) shaft = &l;
    }
    ASSERT_NE(shaft, nullptr);
    ASSERT_EQ(shaft->Y1(), shaft->Y2());
    ASSERT_EQ(shaft->Y1(), board->linElem[1].Y1());
    ASSERT_GT(std::fabs(shaft->X2() - shaft->X1()), 20);
    QImage atLoad, afterTwoDoubleClicks;
    act = [&](frmPreView* p) {
        atLoad = p->Picture->Image().copy();
        p->picPrinter_DblClick();
        p->picPrinter_DblClick();  // half size again, in the double-click's order
        afterTwoDoubleClicks = p->Picture->Image().copy();
    };
    ASSERT_NE(preview_from_board(), nullptr);
    ASSERT_EQ(atLoad.size(), afterTwoDoubleClicks.size());
    int memberLast = 0, loadLast = 0;
    const int samples = 10;
    for (int i = 2; i < samples - 1; ++i) {
        const QPointF at = along(*shaft, static_cast<double>(i) / samples);
        const double x = (at.x() - Store.PrintRegionLeft) / 2, y = (at.y() - Store.PrintRegionTop) / 2;
        if (color_near(atLoad, x, y, 0, 0, 0, 0, 8)) ++memberLast;
        if (color_near(afterTwoDoubleClicks, x, y, 255, 0, 0, 0, 8)) ++loadLast;
    }
    EXPECT_EQ(memberLast, samples - 3);
    EXPECT_EQ(loadLast, samples - 3);
    atLoad.save(PictureFile("board-preview-members-over-loads.png"));
    afterTwoDoubleClicks.save(PictureFile("board-preview-loads-over-members.png"));
}

TEST_F(BoardPreviewTest, HalfThenFullThenHalfSizeCentredInTheWindow) {
    // A region of 300 x 200 board pixels.
    printing::InputBoardObjects objects;
    const auto boardRegion = std::exchange(Port.computeBoardPrintRegion, [] {
        Store.PrintRegionLeft = Store.RegionLeft = 100;
        Store.PrintRegionTop = Store.RegionTop = 100;
        Store.PrintRegionWidth = 300;
        Store.PrintRegionHeight = 200;
        Store.RegionRight = 400;
        Store.RegionBottom = 300;
        Store.PrintRegionAspect = 200.0 / 300;
    });
    printing::SetInputBoard(&objects);
    frmPreView* p = forms::load<frmPreView>();
    p->show();
    struct Step {
        int w, h;
    };
    const Step steps[] = {{150, 100}, {300, 200}, {150, 100}};
    for (size_t i = 0; i < 3; ++i) {
        if (i > 0) p->picPrinter_DblClick();
        EXPECT_EQ(p->picPrinter->width(), steps[i].w) << i;
        EXPECT_EQ(p->picPrinter->height(), steps[i].h) << i;
        EXPECT_EQ(p->Picture->Image().width(), steps[i].w) << i;
        const QPointF c = shown_centre(p);
        EXPECT_NEAR(c.x(), (p->width() - p->vsbGrid->width()) / 2.0, 1) << i;
        EXPECT_NEAR(c.y(), (p->height() - p->hsbGRid->height()) / 2.0, 1) << i;
        // Smaller than the window: the ranges go negative.
        EXPECT_LT(p->HScrollMax, 0) << i;
    }
    // Larger than the window: the bars reach every part, starting centred.
    p->picPrinter_DblClick();
    p->resize(200, 150);
    EXPECT_GT(p->HScrollMax, 0);
    EXPECT_EQ(p->hsbGRid->maximum(), p->HScrollMax);
    EXPECT_EQ(p->hsbGRid->value(), RoundHalfEven(p->HScrollMax / 2.0));
    p->hsbGRid->setValue(p->HScrollMax);
    EXPECT_EQ(p->picPrinter->x(), -p->HScrollMax);
    forms::unload<frmPreView>();
    printing::SetInputBoard(nullptr);
    Port.computeBoardPrintRegion = boardRegion;
}

TEST_F(BoardPreviewTest, OpensAtZoomOneWithGridAndTheBoardsObjects) {
    open_every_item();
    board->mnuViewZoom12->trigger();
    ASSERT_NE(Store.BoardZoom, 1);
    QImage half;
    act = [&](frmPreView* p) { half = p->Picture->Image().copy(); };
    ASSERT_NE(preview_from_board(), nullptr);
    EXPECT_EQ(Store.BoardZoom, 1);
    ASSERT_EQ(half.width(), static_cast<int>(Store.PrintRegionWidth / 2));
    // Grid points every 20 board pixels in dark blue.
    int points = 0;
    for (int i = 1; i < 5; ++i)
        if (color_near(half, 10.0 * i, 10, 0, 0, 128, 1, 4)) ++points;
    EXPECT_GE(points, 3);
    // The orange member at the same place relative to the region as on paper.
    print_ok();
    const QImage page = render("board-print-for-preview.png");
    const QPointF m2 = along(board->linElem[2], 0.25);
    EXPECT_TRUE(color_near(half, (m2.x() - Store.PrintRegionLeft) / 2, (m2.y() - Store.PrintRegionTop) / 2, 255, 100,
                            0, 2));
    EXPECT_TRUE(color_near(page, dots(m2.x(), m2.y()).x(), dots(m2.x(), m2.y()).y(), 255, 100, 0));
    half.save(PictureFile("board-preview-half.png"));
}

TEST_F(BoardPreviewTest, FullSizeShowsTheSameObjectsTwiceAsLarge) {
    open_every_item();
    QImage half, full;
    act = [&](frmPreView* p) {
        half = p->Picture->Image().copy();
        p->picPrinter_DblClick();
        full = p->Picture->Image().copy();
        p->grab().save(PictureFile("board-preview-window.png"));
    };
    preview_from_board();
    ASSERT_EQ(full.width(), 2 * half.width());
    const QPointF m3 = along(board->linElem[3], 0.25);
    const double x = m3.x() - Store.PrintRegionLeft, y = m3.y() - Store.PrintRegionTop;
    EXPECT_TRUE(color_near(half, x / 2, y / 2, 0, 100, 255, 2));
    EXPECT_TRUE(color_near(full, x, y, 0, 100, 255, 2));
    full.save(PictureFile("board-preview-full.png"));
}

TEST_F(BoardPreviewTest, PageSetupSketchOpensTheSamePreview) {
    open_every_item();
    QImage fromBoard, fromSketch;
    act = [&](frmPreView* p) { fromBoard = p->Picture->Image().copy(); };
    preview_from_board();
    // One handler serves both dialogs: first the page setup, then the preview opened on top of it.
    OnModal modal([&](QWidget* w) {
        if (auto* d = dynamic_cast<frmSetPrint*>(w)) {
            // Outside this handler, so that the preview's own modal loop is answered.
            QTimer::singleShot(0, d, [d] {
                d->picPaper_DblClick();
                // Clicked in the same call as the double-click, so the timer gets no turn in
                // between to find the page setup active again and treat it as a new dialog.
                d->cmdCancel->click();
            });
        } else if (auto* p = dynamic_cast<frmPreView*>(w)) {
            fromSketch = p->Picture->Image().copy();
            p->close();
        }
    });
    board->mnuPrintStart_Click();
    FlushPrintDeletes();
    // Without this a preview that never opened would show up only as a confusing difference
    // between pictures.
    ASSERT_FALSE(fromSketch.isNull());
    EXPECT_EQ(fromSketch, fromBoard);
}

TEST_F(BoardPreviewTest, SymbolsPastTheRegionAreCutOff) {
    open_every_item();
    // Node 1's dot ends just above a 100-pixel line: the region ends there
    // and the clamp drawn below the node reaches past it.
    Store.BoardOriginY = 695;
    RebuildBoard();
    QImage half;
    act = [&](frmPreView* p) { half = p->Picture->Image().copy(); };
    preview_from_board();
    const double bottom = Store.PrintRegionTop + Store.PrintRegionHeight;
    EXPECT_EQ(half.height(), static_cast<int>(Store.PrintRegionHeight / 2));
    const LineObject* past = nullptr;
    for (int j = 1; j <= 8; ++j) {
        const LineObject& l = board->linSupp[j];
        if (l.Visible() && std::max(l.Y1(), l.Y2()) > bottom && std::min(l.Y1(), l.Y2()) < bottom) past = &l;
    }
    ASSERT_NE(past, nullptr);
    // The line shows up to the picture's last row, nothing of it beyond.
    const double t = (bottom - 1 - past->Y1()) / (past->Y2() - past->Y1());
    const double x = past->X1() + t * (past->X2() - past->X1());
    const QColor support = rgb(Store.Current.SupportColor);
    EXPECT_TRUE(color_near(half, (x - Store.PrintRegionLeft) / 2, half.height() - 1, support.red(), support.green(),
                            support.blue(), 2));
}
