#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>

#include "model/ModelStore.h"
#include "app/frmIntroduction.h"
#include "app/frmMain.h"
#include "model/settings_file.h"
#include "app/startup.h"
#include "platform/msgbox.h"
#include "platform/qt_platform.h"
#include "support/message_script.h"

TEST(Startup, MainWindowLoadsTheStoreAndSaysProgramStart) {
    MessageScript script;
    // As at a real start: the board stays loaded between tests, and a model
    // left modified would make the load's closing of the board ask about it.
    Store.ModelDirty = VbFalse;
    // The board tests keep one main window loaded; this load must be a first.
    forms::unload<frmMain>();
    ASSERT_TRUE(ReadSettingsFile(std::string(VARKEL_SOURCE_DIR) + "/config/VklConfig.txt", Store).ok);
    frmMain* main = forms::load<frmMain>();
    EXPECT_EQ(main->windowTitle(), "Varkel   [구조 해석 교육용 프로그램 ]");
    EXPECT_EQ(main->StatusPanel(1), "프로그램 시작");
    EXPECT_EQ(Store.MaxNodes, 200);
    EXPECT_EQ(Store.Nodes.upper(), 300);
    EXPECT_EQ(Store.TotalDof, 600);
    script.expect(std::vector<ShownMessage>{});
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

// Start-up reads the user's copy of the settings first; a damaged copy does
// not hide the program folder's file: that one is read, with one message
// naming the damaged copy and its line.
TEST(Startup, DamagedUserSettingsFallBackToTheProgramFolderFile) {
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
    lines[1] = " 9 \r";  // a good line of the damaged copy is not used either
    lines[4] = "wide\r";
    const std::string path = QDir(folder).filePath("VklConfig.txt").toStdString();
    QFile copy(QString::fromStdString(path));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(lines.join('\n'));
    copy.close();

    const std::string program = QDir(QCoreApplication::applicationDirPath()).filePath("VklConfig.txt").toStdString();
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(program)));
    Store.ModelDirty = VbFalse;
    forms::unload<frmMain>();
    MessageScript script;
    Main("");
    script.expect(std::vector<ShownMessage>{{"설정 파일 " + path + " 의 5번째 줄을 읽을 수 없습니다.\r" +
                                              "프로그램 폴더의 설정 파일 " + program + " 을(를) 사용합니다.",
                                          48, "Varkel"}});
    EXPECT_EQ(Store.SettingsPath, program);
    EXPECT_EQ(Store.Defaults, DisplaySettings{});  // the shipped file's values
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

// A message of the start-up (a damaged model named on the command line) is
// shown while the splash is up; the splash's first tick unloads it while
// the box still waits. The real Qt box runs here, answered once the splash
// has gone.
TEST(Startup, MessageBoxShownOverTheSplashOutlivesIt) {
    frmIntroduction* splash = forms::load<frmIntroduction>();
    splash->show();
    splash->activateWindow();
    QElapsedTimer clock;
    clock.start();
    while (QApplication::activeWindow() != splash && clock.elapsed() < 2000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(QApplication::activeWindow(), splash);
    EXPECT_EQ(MessageBoxParent(), nullptr);

    bool answeredAfterSplash = false;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || forms::isLoaded<frmIntroduction>() || clock.elapsed() < 200) return;
        answeredAfterSplash = true;
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(20);
    MsgBoxHandler scripted = SetMsgBoxHandler(nullptr);
    InstallQtMessageBoxes();
    const int reply = MsgBox("열 수 없는 화일", 48, "Varkel");
    SetMsgBoxHandler(scripted);
    answer.stop();
    EXPECT_EQ(reply, vbOK);
    EXPECT_TRUE(answeredAfterSplash);
    EXPECT_FALSE(forms::isLoaded<frmIntroduction>());
}

// The built program on a model file that makes the reader speak: it must
// still be running with its main window and the message painted, past the
// splash's first tick, until it is ended from outside. The painting log of
// Qt tells which windows were flushed to the screen.
TEST(Startup, ProgramStartedOnADamagedFileKeepsRunning) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString damaged = scratch.filePath("damaged-header.vkl");
    QFile header(damaged);
    ASSERT_TRUE(header.open(QIODevice::WriteOnly));
    header.write("FILE without its percent sign\r\n%ANALYSIS\r\n -1 \r\n");
    header.close();
    const QString program = QString(VARKEL_PROGRAM_DIR) + "/Varkel";
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();

    const QString fixtures = VARKEL_FIXTURES;
    for (const QString& model : {damaged, scratch.filePath("no such model.vkl"), fixtures + "/node-count-1e9.vkl",
                                 fixtures + "/letter-in-number.vkl",
                                 fixtures + "/board-width-1e10.vkl"}) {
        QProcess varkel;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("QT_LOGGING_RULES", "qt.widgets.painting=true");
        env.insert("XDG_CONFIG_HOME", scratch.path());
        varkel.setProcessEnvironment(env);
        varkel.setProcessChannelMode(QProcess::MergedChannels);
        varkel.start(program, {model});
        ASSERT_TRUE(varkel.waitForStarted(10000));
        QByteArray log;
        QElapsedTimer clock;
        clock.start();
        auto painted = [&](const char* window) { return log.contains(QByteArray(") of ") + window + "("); };
        while (varkel.state() == QProcess::Running && clock.elapsed() < 30000 &&
               !(painted("frmMain") && painted("QMessageBox"))) {
            varkel.waitForReadyRead(100);
            log += varkel.readAll();
        }
        EXPECT_TRUE(painted("frmMain")) << model.toStdString();
        EXPECT_TRUE(painted("QMessageBox")) << model.toStdString();
        // The splash ticks after 10 ms; a second is well past it.
        EXPECT_FALSE(varkel.waitForFinished(1000)) << model.toStdString();
        log += varkel.readAll();
        EXPECT_EQ(varkel.state(), QProcess::Running) << model.toStdString();
        EXPECT_FALSE(log.contains("AddressSanitizer")) << model.toStdString();
        EXPECT_FALSE(log.contains("free()")) << model.toStdString();
        varkel.terminate();
        if (!varkel.waitForFinished(10000)) varkel.kill();
        varkel.waitForFinished(10000);
    }
}
