#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>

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

// Start-up reads the user's copy of the settings first; a damaged copy gives
// the built-in values and one message naming the file and the line.
TEST(Startup, DamagedSettingsGiveTheBuiltInValuesAndOneMessage) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QByteArray oldHome = qgetenv("XDG_CONFIG_HOME");
    const bool hadHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.path().toUtf8());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    ASSERT_TRUE(folder.startsWith(home.path())) << folder.toStdString();
    ASSERT_TRUE(QDir().mkpath(folder));

    QFile shipped(QString(VARKEL_SOURCE_DIR) + "/config/VklConfig.txt");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = shipped.readAll().split('\n');
    ASSERT_GT(lines.size(), 43);
    lines[4] = "wide\r";
    const std::string path = QDir(folder).filePath("VklConfig.txt").toStdString();
    QFile copy(QString::fromStdString(path));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(lines.join('\n'));
    copy.close();

    Store.ModelDirty = VbFalse;
    forms::unload<frmMain>();
    MessageScript script;
    Main("");
    EXPECT_EQ(script.shown(),
              (std::vector<ShownMessage>{{"설정 파일 " + path + " 의 5번째 줄을 읽을 수 없습니다.\r기본값으로 시작합니다.", 48,
                                          "Varkel"}}));
    EXPECT_EQ(Store.SettingsPath, path);
    EXPECT_EQ(Store.Defaults, DisplaySettings{});
    EXPECT_EQ(Store.MaxNodes, Capacities{}.MaxNodes);
    frmMain* main = forms::find<frmMain>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->StatusPanel(1), "프로그램 시작");

    forms::unload<frmIntroduction>();
    Store.ModelDirty = VbFalse;
    forms::unload<frmMain>();
    QApplication::processEvents();
    if (hadHome) qputenv("XDG_CONFIG_HOME", oldHome);
    else qunsetenv("XDG_CONFIG_HOME");
}
