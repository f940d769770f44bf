// Records Qt's warnings while it lives, for tests of faults Qt only reports
// on the console.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class WarningLog {
public:
    WarningLog() : previous_(qInstallMessageHandler(&WarningLog::handle)) { active() = this; }
    ~WarningLog() {
        qInstallMessageHandler(previous_);
        active() = nullptr;
    }
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    // The warnings that contain `text`.
    QStringList with(const QString& text) const { return lines_.filter(text); }

private:
    static WarningLog*& active() {
        static WarningLog* log = nullptr;
        return log;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        WarningLog* log = active();
        if (log && type == QtWarningMsg) log->lines_ << message;
        if (log && log->previous_) log->previous_(type, context, message);
    }

    QtMessageHandler previous_;
    QStringList lines_;
};
