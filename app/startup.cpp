/*
 * Decides which settings file is read and written, then brings the program up. Main reads the
 * settings into the global Store before it loads a window. The paths come from the Qt application
 * object and its name, so both must be set up before these functions are called.
 */
#include "app/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>
#include <ctime>

#include "model/ModelStore.h"
#include "app/frmIntroduction.h"
#include "app/frmMain.h"
#include "model/settings_file.h"
#include "platform/msgbox.h"
#include "platform/qt_platform.h"

namespace {

const char* const SettingsName = "VklConfig.txt";

// Only composes the path; neither the folder nor the file need exist yet.
std::string user_settings_path() {
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return S(QDir(dir).filePath(SettingsName));
}

}  // namespace

std::string ProgramFolder() { return S(QCoreApplication::applicationDirPath()); }

std::string SettingsReadPath() {
    const std::string user = user_settings_path();
    if (QFileInfo::exists(Q(user))) return user;
    return S(QDir(Q(ProgramFolder())).filePath(SettingsName));
}

std::string SettingsWritePath() { return S(QDir(Q(ProgramFolder())).filePath(SettingsName)); }

Capacities ActiveCapacities() {
    // The values are matched to the fields by position, so this order must follow the declaration
    // of Capacities.
    return Capacities{Store.MaxNodes, Store.MaxElements, Store.MaxSprings, Store.MaxMaterials,
                      Store.MaxSupports, Store.MaxDiscontinuities, Store.MaxJointLoads,
                      Store.MaxElementLoads, Store.MaxFabricationErrors, Store.MaxTemperatures,
                      Store.DofPerNode};
}

bool SaveSettingsAsDefaults() { return SaveSettingsAsDefaults(ActiveCapacities()); }

bool SaveSettingsAsDefaults(const Capacities& capacities) {
    const std::time_t now = std::time(nullptr);
    const std::string user = user_settings_path();
    // The defaults change only with the file, so a failed write changes nothing.
    auto written = [&capacities, now](const std::string& path) {
        Store.SettingsPath = path;
        if (!WriteSettingsFile(path, Store.Current, capacities, now)) return false;
        Store.Defaults = Store.Current;
        // Only the defaults get the whole number; Current keeps its fraction. Under the usual
        // rounding mode halves go to the even neighbour, so 2.5 becomes 2 and 3.5 becomes 4.
        Store.Defaults.UnitLoadLength = std::nearbyint(Store.Current.UnitLoadLength);
        // The Max values in Store are left alone here, so ActiveCapacities still reports the
        // running sizes.
        Store.Cfg = capacities;
        return true;
    };
    // Once the user has a copy of his own, that copy is the one read first.
    if (!QFileInfo::exists(Q(user)) && written(SettingsWritePath())) return true;
    // Reached when the user's copy exists already or the program folder could not be written. The
    // configuration folder may not exist yet, and the write needs it.
    QDir().mkpath(QFileInfo(Q(user)).absolutePath());
    if (written(user)) return true;
    MsgBox("설정 파일 " + SettingsWritePath() + " 에 쓸 수 없습니다.", 48, "Varkel");
    return false;
}

void Main(const std::string& commandLine) {
    Store.SettingsPath = SettingsReadPath();
    SettingsReadResult read = ReadSettingsFile(Store.SettingsPath, Store);
    const std::string program = SettingsWritePath();
    // The second read is tried only if the failed file was not the program folder's own, as
    // reading that one again would gain nothing.
    if (!read.ok && Store.SettingsPath != program && QFileInfo::exists(Q(program))) {
        // A damaged copy of the user's does not hide the program folder's file.
        const std::string fault = read.message.substr(0, read.message.find('\r'));
        const SettingsReadResult shipped = ReadSettingsFile(program, Store);
        Store.SettingsPath = program;
        // Only the part of the first message before its first '\r' is kept, or all of it when
        // there is none, so "A\rB" contributes "A". If the second file fails too, its message is
        // added below.
        read.message = fault + "\r" + "프로그램 폴더의 설정 파일 " + program + " 을(를) 사용합니다.";
        if (!shipped.ok) read.message += "\r" + shipped.message;
    }
    if (!read.message.empty()) MsgBox(read.message, 48, "Varkel");

    Store.BoardZoom = 1;
    Store.Current.BoardWidth = Store.Defaults.BoardWidth;
    Store.Current.BoardHeight = Store.Defaults.BoardHeight;

    // Ending the program destroys every window without its close handling.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { forms::destroy_all(); });

    forms::load<frmIntroduction>()->show();
    frmMain* main = forms::load<frmMain>();
    main->show();

    Store.OpenCommandLinePending = VbTrue;
    // The menu handler takes no argument, so the path has to be in Store before the click.
    Store.CommandLinePath = commandLine;
    if (!commandLine.empty()) main->mnuFileOpen_Click();
}
