#include "support/screenshot.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

QString screenshot_dir() {
    const char* env = std::getenv("VARKEL_SCREENSHOT_DIR");
    const QString dir = env && *env ? QString::fromLocal8Bit(env)
                                    : QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir;
}

namespace {

// Share of the pixels of `a` and `b` (same size) that differ clearly.
double differing_share(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 1;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const QRgb* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const QRgb* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            differing += std::abs(qRed(p[x]) - qRed(q[x])) > 24 || std::abs(qGreen(p[x]) - qGreen(q[x])) > 24 ||
                         std::abs(qBlue(p[x]) - qBlue(q[x])) > 24;
    }
    return static_cast<double>(differing) / (static_cast<double>(a.width()) * a.height());
}

// The window as the screen shows it, frame included. A window just shown or
// restored is mapped, framed and painted some events later; until then the
// screen holds black or whatever lay there, so the grab waits until the
// client part on the screen shows what the window paints.
QPixmap grab_from_screen(QWidget* window) {
    if (!QTest::qWaitForWindowExposed(window, 5000))
        std::fprintf(stderr, "screenshot: %s never exposed\n", qPrintable(window->objectName()));
    QPixmap picture;
    double share = 1;
    QElapsedTimer clock;
    clock.start();
    window->raise();
    do {
        window->repaint();
        QCoreApplication::processEvents();
        const QImage own = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect frame = window->frameGeometry();
        picture = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        const QPoint client = window->geometry().topLeft() - frame.topLeft();
        const QImage shown = picture.toImage()
                                 .copy(QRect(client, window->size()))
                                 .convertToFormat(QImage::Format_RGB32)
                                 .scaled(own.size());
        share = differing_share(own, shown);
        if (share < 0.02) return picture;
        QTest::qWait(50);
    } while (clock.elapsed() < 5000);
    // A busy X server or a window stacked under another: the picture is for
    // people, not a check, so take the window's own drawing, frame left out.
    std::fprintf(stderr, "screenshot: the screen never showed %s as it paints itself (%d%% of its pixels differ)\n",
                 qPrintable(window->objectName()), static_cast<int>(share * 100));
    return window->grab();
}

}  // namespace

QImage save_screenshot(QWidget* window, const QString& name) {
    QCoreApplication::processEvents();
    const QPixmap picture = QGuiApplication::platformName() == "xcb" && window->screen() ? grab_from_screen(window)
                                                                                         : window->grab();
    picture.save(QDir(screenshot_dir()).filePath(name + ".png"));
    return picture.toImage();
}
