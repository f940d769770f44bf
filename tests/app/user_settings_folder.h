// A scratch user configuration folder for one test: the settings writer
// and reader use the user's copy there instead of the program folder's.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/qt_platform.h"

#include <fstream>
#include <string>
#include <vector>

class UserSettingsFolder {
public:
    UserSettingsFolder() {
        had_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        old_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home_.path().toUtf8());
        folder_ = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        QDir().mkpath(folder_);
    }
    ~UserSettingsFolder() {
        if (had_) qputenv("XDG_CONFIG_HOME", old_);
        else qunsetenv("XDG_CONFIG_HOME");
    }
    // The user's copy, read and written in place of the program folder's.
    std::string path() const { return QDir(folder_).filePath("VklConfig.txt").toStdString(); }
    void copy_shipped() const {
        QFile::remove(Q(path()));
        QFile::copy(QString(VARKEL_SOURCE_DIR) + "/config/VklConfig.txt", Q(path()));
        QFile(Q(path())).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

private:
    QTemporaryDir home_;
    QString folder_;
    QByteArray old_;
    bool had_ = false;
};

inline std::vector<std::string> lines_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

