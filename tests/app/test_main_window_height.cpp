// The main window's height after the toolbar and status-bar toggles and a
// minimise and restore: the client holds the menu bar and exactly the bars
// that are shown, one below the other, none over another. CTest runs these
// also on an X server with a window manager, where the window has a frame.
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QWindow>

#include "main_window_fixture.h"
#include "support/screenshot.h"

namespace {

struct Bars {
    bool toolbar, status;
};

}  // namespace

class MainWindowHeight : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
        // The window manager frames the window some events after the map.
        QTest::qWait(QGuiApplication::platformName() == "xcb" ? 200 : 0);
        menu = main->menuBar()->sizeHint().height();
        toolbar = main->Toolbar1->sizeHint().height();
        status = main->sbrInp->sizeHint().height();
    }

    int client_height(Bars b) const { return menu + (b.toolbar ? toolbar : 0) + (b.status ? status : 0); }

    // Waits until the window system has given the window the height `b`
    // calls for (at once offscreen; a little later under a window manager).
    void settle(Bars b) {
        // A height that never comes shows in the checks that follow.
        (void)QTest::qWaitFor([&] { return main->height() == client_height(b) && !main->isMinimized(); }, 2000);
        QTest::qWait(QGuiApplication::platformName() == "xcb" ? 50 : 0);
    }

    void minimise_and_restore() {
        main->showMinimized();
        ASSERT_TRUE(QTest::qWaitFor([&] { return main->isMinimized(); }, 2000));
        // The window manager takes the window off the screen some events
        // later; a restore asked for before that is lost and the window
        // stays minimised on the screen.
        if (QGuiApplication::platformName() == "xcb") {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !main->windowHandle()->isExposed(); }, 2000));
        }
        EXPECT_EQ(Store.MainWindowState, 1);
        main->showNormal();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !main->isMinimized() && main->windowHandle()->isExposed(); }, 2000));
        EXPECT_EQ(Store.MainWindowState, 0);
    }

    void check_layout(Bars b) {
        EXPECT_EQ(main->Toolbar1->isHidden(), !b.toolbar);
        EXPECT_EQ(main->sbrInp->isHidden(), !b.status);
        EXPECT_EQ(main->height(), client_height(b));
        // The window's own layout, asked what the shown bars need below the
        // menu bar, adds no room of its own: the exact height is the bars'.
        EXPECT_EQ(menu + main->layout()->sizeHint().height(), client_height(b));
        EXPECT_EQ(menu + main->layout()->minimumSize().height(), client_height(b));
        // The outer height, frame included: the frame's own height plus the client below the menu bar.
        EXPECT_EQ(main->OuterHeightTwips(),
                  Store.MainFrameHeight + static_cast<int>(PixelsToTwips(client_height(b) - menu)));
        // The menu bar whole at the top, where the mouse can open "파일".
        EXPECT_EQ(main->menuBar()->geometry(), QRect(0, 0, main->width(), menu));
        const QPoint file = main->menuBar()->actionGeometry(main->mnuFile->menuAction()).center();
        EXPECT_EQ(main->childAt(main->menuBar()->mapTo(main, file)), main->menuBar());
        int top = menu;
        if (b.toolbar) {
            EXPECT_EQ(main->Toolbar1->geometry(), QRect(0, top, main->width(), toolbar));
            top += toolbar;
        }
        if (b.status) {
            EXPECT_EQ(main->sbrInp->geometry(), QRect(0, top, main->width(), status));
            top += status;
        }
        EXPECT_EQ(top, main->height());
    }

    int menu = 0, toolbar = 0, status = 0;
};

// From a fresh start: T toggles the toolbar, S the status bar, M minimises
// and restores the window.
TEST_F(MainWindowHeight, EveryToggleOrderKeepsEachBarWholeAndTheWindowAsHighAsThem) {
    struct Case {
        const char* steps;
        Bars end;
    };
    const Case cases[] = {
        {"T", {false, true}},   {"TT", {true, true}},  {"S", {true, false}}, {"SS", {true, true}},
        {"TS", {false, false}}, {"ST", {false, false}}, {"TSTS", {true, true}}, {"TSS", {false, true}}, {"M", {true, true}},
        {"TM", {false, true}},  {"SM", {true, false}}, {"TSM", {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Bars bars{true, true};
        settle(bars);
        check_layout(bars);
        for (const char* step = c.steps; *step; ++step) {
            SCOPED_TRACE(*step);
            if (*step == 'T') {
                main->mnuFileToolbar_Click();
                bars.toolbar = !bars.toolbar;
            } else if (*step == 'S') {
                main->mnuFileStatusBar_Click();
                bars.status = !bars.status;
            } else {
                minimise_and_restore();
            }
            settle(bars);
            check_layout(bars);
            save_screenshot(main, QString("main-window-%1").arg(QString::fromLatin1(c.steps, step - c.steps + 1)));
        }
        EXPECT_EQ(bars.toolbar, c.end.toolbar);
        EXPECT_EQ(bars.status, c.end.status);
        EXPECT_EQ(main->mnuFileToolbar->text(), bars.toolbar ? "Toolbar 감추기(&T)" : "Toolbar 보이기(&T)");
        EXPECT_EQ(main->mnuFileStatusBar->text(), bars.status ? "상태바 감추기(&H)" : "상태바 보이기(&H)");
        // Back to both bars for the next order.
        if (!bars.toolbar) main->mnuFileToolbar_Click();
        if (!bars.status) main->mnuFileStatusBar_Click();
    }
    messages.expect({});
}
