#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include "app/ModelStore.h"
#include "app/frmIntroduction.h"
#include "app/frmMain.h"
#include "app/settings_file.h"
#include "app/startup.h"
#include "support/message_script.h"

TEST(Startup, MainWindowLoadsTheStoreAndSaysProgramStart) {
    MessageScript script;
    // As at a real start: the board stays loaded between tests, and a model
    // left modified would make the load's closing of the board ask about it.
    Store.ModelDirty = VbFalse;
    ASSERT_TRUE(ReadSettingsFile(std::string(VARKEL_SOURCE_DIR) + "/config/VklConfig.txt", Store).ok);
    frmMain* main = forms::load<frmMain>();
    EXPECT_EQ(main->windowTitle(), "Varkel   [구조 해석 교육용 프로그램 ]");
    EXPECT_EQ(main->StatusPanel(1), "프로그램 시작");
    EXPECT_EQ(Store.MaxNodes, 200);
    EXPECT_EQ(Store.Nodes.upper(), 300);
    EXPECT_EQ(Store.TotalDof, 600);
    EXPECT_EQ(script.shown(), std::vector<ShownMessage>{});
    forms::unload<frmMain>();
}

TEST(Startup, SplashClosesOnItsFirstTick) {
    frmIntroduction* splash = forms::load<frmIntroduction>();
    EXPECT_EQ(splash->Timer1->interval(), 10);
    EXPECT_TRUE(splash->Timer1->isActive());
    splash->show();
    QElapsedTimer clock;
    clock.start();
    while (forms::isLoaded<frmIntroduction>() && clock.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(forms::isLoaded<frmIntroduction>());
}
