// The board's page setup: the ratio, band and position of the printout, the
// sheet sketch and its dragging, and the page mapping.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <string>

#include "model/ModelStore.h"
#include "platform/forms.h"
#include "printing/frmSetPrint.h"
#include "printing/page.h"
#include "platform/number_format.h"
#include "support/dialog_script.h"
#include "support/message_script.h"
#include "tests/printing/print_fixture.h"

namespace {

// Drives the page setup dialog against a RecordingPage, so a printout becomes a list of operations
// the tests can inspect. SetUp installs that page and fills the global Store with a region and
// title. A test then opens the dialog, types, clicks or drags, and compares the dialog's twip
// values with the texts in its boxes. Handlers are mostly called directly; the Enter and Esc test
// sends real key events instead. The page and the Store must be prepared before open(), because
// the opening values are derived from them.
class PageSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        printing::SetProgramPage(&page);
        region(600, 400);
        Store.DisplayTitle = "portal";
    }

    void TearDown() override {
        // The form goes first, while its page is still installed. The page is a member of this
        // fixture, so the program's pointer to it must be cleared before the fixture dies.
        forms::unload<frmSetPrint>();
        FlushPrintDeletes();
        printing::SetProgramPage(nullptr);
    }

    // A region of w x h board pixels from (100, 200).
    static void region(double w, double h) {
        // The edges, sizes and aspect describe one rectangle and must agree: 600 x 400 gives edges
        // at 700 and 600 and an aspect of 0.667.
        Store.RegionLeft = Store.PrintRegionLeft = 100;
        Store.RegionTop = Store.PrintRegionTop = 200;
        Store.RegionRight = 100 + w;
        Store.RegionBottom = 200 + h;
        Store.PrintRegionWidth = w;
        Store.PrintRegionHeight = h;
        Store.PrintRegionAspect = h / w;
    }

    frmSetPrint* open() {
        frmSetPrint* d = forms::load<frmSetPrint>();
        d->show();
        return d;
    }

    // A value typed into a box and the box left.
    static void leave(frmSetPrint* d, QLineEdit* box, const QString& text) {
        // The handlers run in the order a user would cause them, without needing real window
        // focus. The new text is judged when the box is left.
        d->TextBox_GotFocus(box);
        box->setText(text);
        d->TextBox_LostFocus(box);
    }

    static void enter(frmSetPrint* d, QLineEdit* box, const QString& text) {
        d->TextBox_GotFocus(box);
        box->setText(text);
        // Ends with Return instead of leaving the box. The two paths are not interchangeable: the
        // header band has a tighter limit here.
        d->TextBox_KeyPress(box, Qt::Key_Return);
    }

    printing::RecordingPage page;
    MessageScript messages;
};

}  // namespace

TEST_F(PageSetupTest, OpeningFitsTheRegionBelowTheBand) {
    // A text line of 453.6 twips gives a band of 567: available height
    // 15633, 15633 / 11520 = 1.357 > 0.667, so the width limits:
    // fit 11520 / 9000 = 1.28, MaxRatio 1.279.
    page.lineHeight = 453.6;
    // The line height is set before opening because the band is worked out then: 453.6 + 113.4 =
    // 567 twips, shown as 10 mm.
    frmSetPrint* d = open();
    EXPECT_EQ(d->windowTitle(), "용지설정-입력창");
    EXPECT_EQ(d->txtTopic->text(), "[입력창] portal");
    EXPECT_DOUBLE_EQ(d->HeaderMargin, 567);
    EXPECT_EQ(d->txtTopicMargin->text(), " 10");
    EXPECT_EQ(d->txtLeft->text(), "0");
    EXPECT_EQ(d->txtTop->text(), "0");
    // 600 board pixels at 15 twips each; the height is 400 x 15 = 6000.
    EXPECT_DOUBLE_EQ(d->RegionWidthTwips, 9000);
    EXPECT_DOUBLE_EQ(d->RegionHeightTwips, 6000);
    EXPECT_NEAR(d->MaxRatio, 1.279, 1e-12);
    // The dialog opens at full size when that fits, even though a larger ratio would be allowed.
    EXPECT_EQ(d->ScaleRatio, 1);
    // Texts are compared exactly, including the leading blank that the ratio and the opening band
    // carry and the position boxes do not.
    EXPECT_EQ(d->txtScaleRatio->text(), " 1");
    EXPECT_FALSE(d->chkGridPoint->isChecked());
    EXPECT_TRUE(d->chkGridLine->isChecked());
    EXPECT_TRUE(d->cmdOK->isDefault());

    // A ratio above the limit is lowered to the limit, not refused, and the limit keeps its third
    // decimal.
    leave(d, d->txtScaleRatio, "2");
    EXPECT_NEAR(d->ScaleRatio, 1.279, 1e-12);
    EXPECT_EQ(d->txtScaleRatio->text(), " 1.279");
    EXPECT_EQ(d->lblMaxRatio->text(), "/  1.279");
    // 9000 x 1.279 = 11511 twips, / 57.6 = 199.8; 7674 / 57.6 = 133.2.
    EXPECT_EQ(d->lblWidth->text(), "너비 :  200 mm");
    EXPECT_EQ(d->lblHeight->text(), "길이 :  133mm");
    messages.expect({});
}

TEST_F(PageSetupTest, RegionTooLargeOpensAtTheLargestRatio) {
    // 1200 pixels are 18000 twips, wider than the page at full size, so the opening ratio has to
    // drop below 1.
    region(1200, 800);
    frmSetPrint* d = open();
    // fit 11520 / 18000 = 0.64.
    EXPECT_NEAR(d->ScaleRatio, 0.639, 1e-12);
}

TEST_F(PageSetupTest, TypedRatiosRoundToHundredthsHalfToEven) {
    frmSetPrint* d = open();
    // 0.125 is exact in binary, so it is a true tie: 12.5 hundredths go to the even 12. Every case
    // lies below the limit of 1.279, so only rounding is tested.
    const struct {
        const char* typed;
        double ratio;
    } cases[] = {{"0.456", 0.46}, {"0.125", 0.12}, {"1.1", 1.1}, {"0.5", 0.5}};
    for (const auto& c : cases) {
        leave(d, d->txtScaleRatio, c.typed);
        EXPECT_DOUBLE_EQ(d->ScaleRatio, c.ratio) << c.typed;
    }
}

TEST_F(PageSetupTest, PositionBoxesTakeWholeMillimetresOnThePage) {
    frmSetPrint* d = open();
    leave(d, d->txtLeft, "12.6");
    EXPECT_NEAR(d->PrintLeft, 737.1, 1e-9);  // 13 mm
    // 204 mm = 11566.8 twips reaches past the page width of 11520.
    for (const char* refused : {"-1", "204"}) {
        leave(d, d->txtLeft, refused);
        EXPECT_NEAR(d->PrintLeft, 737.1, 1e-9) << refused;
        EXPECT_EQ(d->txtLeft->text(), "13") << refused;
    }
    // 203 mm is 11510.1 twips, the last whole millimetre inside the width of 11520. Likewise 285
    // mm is 16159.5, just inside the height of 16200.
    leave(d, d->txtLeft, "203");
    EXPECT_NEAR(d->PrintLeft, 203 * 56.7, 1e-9);
    leave(d, d->txtTop, "285");
    EXPECT_NEAR(d->PrintTop, 285 * 56.7, 1e-9);
    leave(d, d->txtTop, "286");  // 16216.2 > 16200
    EXPECT_NEAR(d->PrintTop, 285 * 56.7, 1e-9);
    EXPECT_EQ(d->txtTop->text(), "285");
    // The sketch follows: the picture's box starts at the new position.
    EXPECT_NEAR(d->SketchPicture.left(), 283 + 203 * 56.7, 1e-6);
}

TEST_F(PageSetupTest, HeaderBandKeepsRoomForOneLine) {
    // A text line of 240 twips: the band opens at 353.4 twips, 6 mm.
    frmSetPrint* d = open();
    EXPECT_EQ(d->txtTopicMargin->text(), " 6");
    // 1 mm = 56.7 < 240 + 113.4: round(240 / 56.7) + 2 = 6 mm.
    leave(d, d->txtTopicMargin, "1");
    EXPECT_EQ(d->txtTopicMargin->text(), "6");
    // The smallest typed band is a whole 6 x 56.7 = 340.2 twips, while the opening band stays at
    // an unrounded 353.4. Both show as 6.
    EXPECT_NEAR(d->HeaderMargin, 340.2, 1e-9);
    // Zero is exempt from the one-line minimum and means no band at all.
    leave(d, d->txtTopicMargin, "0");
    EXPECT_EQ(d->HeaderMargin, 0);
    EXPECT_EQ(d->txtTopicMargin->text(), "0");
    leave(d, d->txtTopicMargin, "20");
    EXPECT_NEAR(d->HeaderMargin, 1134, 1e-9);
}

TEST_F(PageSetupTest, EnterHoldsTheBandToHalfThePageWidth) {
    frmSetPrint* d = open();
    // 122 mm = 6917.4 twips: above half the width (5760), below three quarters (8640).
    enter(d, d->txtTopicMargin, "122");
    EXPECT_NEAR(d->HeaderMargin, 353.4, 1e-9);
    EXPECT_EQ(d->txtTopicMargin->text(), "6");
    // The same text is accepted when the box is left, since that path allows up to three quarters
    // of the width.
    leave(d, d->txtTopicMargin, "122");
    EXPECT_NEAR(d->HeaderMargin, 6917.4, 1e-9);
}

TEST_F(PageSetupTest, TextThatIsNoNumberIsRefusedSilently) {
    frmSetPrint* d = open();
    leave(d, d->txtLeft, "5");
    leave(d, d->txtTop, "7");
    leave(d, d->txtTopicMargin, "9");
    leave(d, d->txtScaleRatio, "0.8");
    // Valid entries come first, so a refusal has distinct, non-default values to fall back to.
    const double left = d->PrintLeft, top = d->PrintTop, band = d->HeaderMargin, ratio = d->ScaleRatio;
    // 1e999 overflows a double, and nan makes every range comparison false, so range checks alone
    // would not reliably catch them.
    for (const char* text : {"", "abc", "1e999", "nan"}) {
        leave(d, d->txtLeft, text);
        leave(d, d->txtTop, text);
        leave(d, d->txtTopicMargin, text);
        leave(d, d->txtScaleRatio, text);
        EXPECT_EQ(d->PrintLeft, left) << text;
        EXPECT_EQ(d->PrintTop, top) << text;
        EXPECT_EQ(d->HeaderMargin, band) << text;
        EXPECT_EQ(d->ScaleRatio, ratio) << text;
        EXPECT_EQ(d->txtLeft->text(), "5") << text;
        EXPECT_EQ(d->txtTop->text(), "7") << text;
        EXPECT_EQ(d->txtTopicMargin->text(), "9") << text;
        // A ratio below one is written back without its leading zero, so 0.8 reads " .8".
        EXPECT_EQ(d->txtScaleRatio->text(), " .8") << text;
    }
    messages.expect({});
}

TEST_F(PageSetupTest, RatioOfNothingOrLessIsRefused) {
    frmSetPrint* d = open();
    leave(d, d->txtScaleRatio, "0.7");
    // 0.004 is positive as typed but rounds to 0.00, so the check has to apply to the rounded
    // ratio.
    for (const char* text : {"0", "-1", "0.004"}) {
        leave(d, d->txtScaleRatio, text);
        EXPECT_DOUBLE_EQ(d->ScaleRatio, 0.7) << text;
        EXPECT_EQ(d->txtScaleRatio->text(), " .7") << text;
    }
}

TEST_F(PageSetupTest, LandscapeBandThatLeavesNoRoomIsRefused) {
    frmSetPrint* d = open();
    d->optLandscape->click();
    ASSERT_EQ(page.orientation, 2);
    // 206 mm = 11680.2 twips: under three quarters of the width 16200, but
    // higher than the page (11520).
    leave(d, d->txtTopicMargin, "206");
    EXPECT_NEAR(d->HeaderMargin, 353.4, 1e-9);
    EXPECT_GT(d->MaxRatio, 0);
    // A band that a change of printer leaves without room goes back to one line.
    d->optPortrait->click();
    // Set directly, because typing would refuse it: 12000 exceeds three quarters of the portrait
    // width. It fits the portrait height of 16200 but not the landscape height of 11520.
    d->HeaderMargin = 12000;
    d->optLandscape->click();
    EXPECT_NEAR(d->HeaderMargin, 353.4, 1e-9);
    EXPECT_EQ(d->txtTopicMargin->text(), " 6");
    EXPECT_GT(d->MaxRatio, 0);
}

TEST_F(PageSetupTest, OrientationReshapesTheSketchAndKeepsTheRatio) {
    frmSetPrint* d = open();
    // 1.2 fits both ways, below 1.279 in portrait and about 1.8 in landscape, so turning the page
    // has no reason to lower it.
    leave(d, d->txtScaleRatio, "1.2");
    EXPECT_NEAR(d->picPaper->height(), 277, 1);
    EXPECT_NEAR(d->picPaper->width(), 277 * 11520.0 / 16200, 1);
    // The 566 is a border of 283 on both sides of the paper, in the sketch's twip units.
    EXPECT_EQ(d->SketchScaleWidth, 11520 + 566);
    d->optLandscape->click();
    EXPECT_TRUE(d->optLandscape->isChecked());
    EXPECT_NEAR(d->picPaper->width(), 277 * 11520.0 / 16200, 1);
    EXPECT_EQ(d->SketchScaleWidth, 11520 + 566);
    EXPECT_EQ(d->SketchScaleHeight, 16200 + 566);
    EXPECT_DOUBLE_EQ(d->ScaleRatio, 1.2);
    // Upright sketch: the picture lies turned, its top along the right side.
    EXPECT_NEAR(d->SketchPicture.right(), d->SketchScaleWidth - 283 - d->HeaderMargin, 1e-6);
    // The sheet stays upright in landscape, so the picture's extent across the sketch is its
    // printed height, 6000 x 1.2 = 7200 twips.
    EXPECT_NEAR(d->SketchPicture.width(), d->PrintedHeight, 1e-6);
    // Clicking the option that is already on changes nothing.
    const QRectF before = d->SketchPicture;
    d->optLandscape->click();
    EXPECT_EQ(d->SketchPicture, before);
    EXPECT_EQ(page.orientation, 2);
}

TEST_F(PageSetupTest, DraggingOnTheSketchMovesThePrintout) {
    struct Case {
        int orientation;
        double dx, dy, left, top;
    };
    // In landscape 100 to the right and 50 down lowers the top by 100 and
    // moves the printout 50 to the right on the page.
    const Case cases[] = {{1, 100, 50, 100, 50}, {2, 100, 50, 50, -100}};
    for (const Case& c : cases) {
        // Set before opening, since the dialog takes its orientation from the page.
        page.orientation = c.orientation;
        frmSetPrint* d = open();
        // The grab area is the picture and header together.
        const QRectF outline = d->SketchPicture.united(d->SketchHeader);
        const QPointF at = outline.center();
        d->picPaper_MouseDown(1, 0, at.x(), at.y());
        // -1 marks a drag in progress and 0 none. The four outline lines are loaded on the press
        // and unloaded on the release.
        ASSERT_EQ(d->SketchDragging, -1);
        for (int i = 1; i <= 4; ++i) EXPECT_TRUE(d->linMove.isLoaded(i) && d->linMove[i].Visible());
        d->picPaper_MouseMove(1, 0, at.x() + c.dx, at.y() + c.dy);
        d->picPaper_MouseUp(1, 0, at.x() + c.dx, at.y() + c.dy);
        EXPECT_EQ(d->SketchDragging, 0);
        EXPECT_NEAR(d->PrintLeft, c.left, 1e-9) << c.orientation;
        // Dragging may leave a negative position, here -100 twips, shown as -2 mm, although the
        // left box refuses a typed -1.
        EXPECT_NEAR(d->PrintTop, c.top, 1e-9) << c.orientation;
        EXPECT_EQ(d->txtLeft->text(), QString::number(RoundHalfEven(c.left / 56.7)));
        EXPECT_EQ(d->txtTop->text(), QString::number(RoundHalfEven(c.top / 56.7)));
        for (int i = 1; i <= 4; ++i) EXPECT_FALSE(d->linMove.isLoaded(i));
        // The form is unloaded in each round so the next one starts at position 0 with the other
        // orientation.
        forms::unload<frmSetPrint>();
        FlushPrintDeletes();
    }
}

TEST_F(PageSetupTest, PressOutsideTheOutlineOrMovesWithoutAPressDoNothing) {
    frmSetPrint* d = open();
    d->picPaper_MouseMove(1, 0, 500, 500);
    d->picPaper_MouseUp(1, 0, 600, 600);
    EXPECT_EQ(d->PrintLeft, 0);
    d->picPaper_MouseDown(1, 0, 100, 100);  // in the border, outside the printout
    EXPECT_EQ(d->SketchDragging, 0);
    EXPECT_FALSE(d->linMove.isLoaded(1));
    d->picPaper_MouseUp(1, 0, 300, 300);
    EXPECT_EQ(d->PrintLeft, 0);
    EXPECT_EQ(d->PrintTop, 0);
}

TEST_F(PageSetupTest, MappingScalesBoardPixelsOntoThePage) {
    frmSetPrint* d = open();
    leave(d, d->txtScaleRatio, "0.5");
    leave(d, d->txtLeft, "10");
    // 15 twips a board pixel, at half size.
    EXPECT_FLOAT_EQ(d->PrintX(100 + 40), static_cast<float>(567 + 0.5 * 15 * 40));
    EXPECT_FLOAT_EQ(d->PrintY(200 + 40), static_cast<float>(d->HeaderMargin + 0.5 * 15 * 40));
    EXPECT_FLOAT_EQ(d->PrintLength(8), 60);
    // 2.4 twips a printer pixel: (2.4 / 2.4) x (15 x 0.5 x 4 / 2) = 15, but
    // never under the thinnest line.
    d->BaseDrawWidth = 2;
    EXPECT_FLOAT_EQ(d->PrintLineWidth(4), 15);
    // 0.2 pixels would give 0.75, so the thinnest width of 2 applies.
    EXPECT_FLOAT_EQ(d->PrintLineWidth(0.2), 2);
}

TEST_F(PageSetupTest, EnterConfirmsABoxThenPrintsAndEscCancels) {
    frmSetPrint* d = open();
    d->activateWindow();
    d->txtScaleRatio->setFocus();
    QApplication::processEvents();
    // While a box is being edited, OK is not the default button, so the first Return only confirms
    // the box. Afterwards OK is the default again and the second Return prints.
    EXPECT_FALSE(d->cmdOK->isDefault());
    d->txtScaleRatio->setText("0.9");
    QTest::keyClick(d->txtScaleRatio, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(d->ScaleRatio, 0.9);
    EXPECT_TRUE(d->cmdOK->isDefault());
    EXPECT_TRUE(page.ops.empty());
    QTest::keyClick(d->txtScaleRatio, Qt::Key_Return);
    // Printing closes the dialog, so d must not be used after this until it is opened again.
    FlushPrintDeletes();
    EXPECT_FALSE(page.ops.empty());
    EXPECT_FALSE(forms::isLoaded<frmSetPrint>());

    page.ops.clear();
    d = open();
    QTest::keyClick(d, Qt::Key_Escape);
    FlushPrintDeletes();
    EXPECT_FALSE(forms::isLoaded<frmSetPrint>());
    EXPECT_TRUE(page.ops.empty());
}

TEST_F(PageSetupTest, OnlyOrientationSurvivesAnOpening) {
    frmSetPrint* d = open();
    d->optLandscape->click();
    leave(d, d->txtScaleRatio, "0.5");
    leave(d, d->txtLeft, "10");
    leave(d, d->txtTopicMargin, "0");
    d->chkGridPoint->setChecked(true);
    d->chkGridLine->setChecked(false);
    d->cmdCancel->click();
    FlushPrintDeletes();
    ASSERT_FALSE(forms::isLoaded<frmSetPrint>());
    d = open();
    EXPECT_TRUE(d->optLandscape->isChecked());
    EXPECT_EQ(d->ScaleRatio, 1);
    EXPECT_EQ(d->PrintLeft, 0);
    EXPECT_NEAR(d->HeaderMargin, 353.4, 1e-9);
    EXPECT_FALSE(d->chkGridPoint->isChecked());
    EXPECT_TRUE(d->chkGridLine->isChecked());
}

TEST_F(PageSetupTest, PrinterSetupReshapesTheSketchToThePrinter) {
    DialogScript dialogs;
    frmSetPrint* d = open();
    // One answer is queued for each of the two dialogs the button opens, the printer's and then
    // the paper's.
    dialogs.answer({});
    dialogs.answer({});
    // The chosen printer's paper turned: the sketch follows.
    page.orientation = 2;
    d->cmdSetup->click();
    common_dialogs::Request printer;
    printer.kind = common_dialogs::Kind::Printer;
    printer.flags = 1311494;
    common_dialogs::Request paper;
    paper.kind = common_dialogs::Kind::PageSetup;
    dialogs.expect({printer, paper});
    EXPECT_TRUE(d->optLandscape->isChecked());
    EXPECT_EQ(d->SketchScaleHeight, 16200 + 566);
}

TEST_F(PageSetupTest, Screenshots) {
    region(600, 400);
    frmSetPrint* d = open();
    d->grab().save(PictureFile("page-setup-portrait.png"));
    d->optLandscape->click();
    d->grab().save(PictureFile("page-setup-landscape.png"));
    const QPointF at = d->SketchPicture.center();
    d->picPaper_MouseDown(1, 0, at.x(), at.y());
    // No release follows, so the picture is taken in the middle of the drag.
    d->picPaper_MouseMove(1, 0, at.x() - 1500, at.y() + 2000);
    const QImage dragging = d->grab().toImage();
    dragging.save(PictureFile("page-setup-dragging.png"));
    // The blue picture shows on the sketch.
    const QPointF px = d->picPaper->mapTo(d, QPoint(0, 0));
    // Pixels per sketch twip across; the vertical scale is worked out separately from the height.
    const double k = d->picPaper->width() / d->SketchScaleWidth;
    const QPoint blue(static_cast<int>(px.x() + d->SketchPicture.center().x() * k),
                      static_cast<int>(px.y() + d->SketchPicture.center().y() * d->picPaper->height() /
                                                    d->SketchScaleHeight));
    EXPECT_EQ(dragging.pixelColor(blue), QColor(0, 0, 255));
}
