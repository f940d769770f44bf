/*
 * Reads window properties by running the xprop tool and parsing the text it prints. The query for
 * one property sits inside a loop that asks again until a value appears or five seconds pass;
 * motif_hints and allowed_actions go through that loop, while window_manager_running asks the root
 * window once and does not wait. A failed run, a timeout and an unreadable value come out as
 * nullopt alike.
 */
#include "support/window_manager.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QWidget>

namespace {

// xprop's line for one property, e.g. "NAME(ATOM) = a, b, c",
// "NAME(WINDOW): window id # 0x..." or "NAME:  not found.".
std::optional<QString> xprop_line(const QStringList& where, const char* name) {
    QProcess xprop;
    xprop.start("xprop", where + QStringList{name});
    // An xprop that cannot be started makes waitForFinished return false, so it gives nothing,
    // like one that exits with an error.
    if (!xprop.waitForFinished(5000) || xprop.exitCode() != 0) return std::nullopt;
    return QString::fromLocal8Bit(xprop.readAllStandardOutput()).trimmed();
}

// The comma-separated values after " = ", waited for while the property is
// not set yet.
std::optional<QStringList> property_values(QWidget* window, const char* name) {
    const QStringList where{"-id", QString::number(window->winId())};
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        const std::optional<QString> line = xprop_line(where, name);
        if (!line) return std::nullopt;
        // "NAME:  not found." has no " = " and leads to another try, whereas a failed run above
        // ends the wait at once.
        if (const int eq = line->indexOf(" = "); eq >= 0) {
            QStringList values;
            for (const QString& v : line->mid(eq + 3).split(',', Qt::SkipEmptyParts)) values << v.trimmed();
            return values;
        }
        QTest::qWait(20);
    }
    return std::nullopt;
}

}  // namespace

bool window_manager_running() {
    if (QGuiApplication::platformName() != "xcb") return false;
    const std::optional<QString> check = xprop_line({"-root"}, "_NET_SUPPORTING_WM_CHECK");
    return check && check->contains("window id");
}

std::optional<MotifHints> motif_hints(QWidget* window) {
    const std::optional<QStringList> values = property_values(window, "_MOTIF_WM_HINTS");
    if (!values || values->size() < 3) return std::nullopt;
    MotifHints h;
    bool ok[3];
    // Base 0 accepts both "0x2" and "2".
    h.flags = (*values)[0].toUInt(&ok[0], 0);
    h.functions = (*values)[1].toUInt(&ok[1], 0);
    h.decorations = (*values)[2].toUInt(&ok[2], 0);
    if (!ok[0] || !ok[1] || !ok[2]) return std::nullopt;
    return h;
}

std::optional<QStringList> allowed_actions(QWidget* window) {
    std::optional<QStringList> values = property_values(window, "_NET_WM_ALLOWED_ACTIONS");
    if (values)
        for (QString& v : *values) v.remove("_NET_WM_ACTION_");
    return values;
}
