#include "support/screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cstdlib>

QString screenshot_dir() {
    const char* env = std::getenv("VARKEL_SCREENSHOT_DIR");
    const QString dir = env && *env ? QString::fromLocal8Bit(env)
                                    : QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir;
}

QImage save_screenshot(QWidget* window, const QString& name) {
    QCoreApplication::processEvents();
    QPixmap picture;
    if (QGuiApplication::platformName() == "xcb" && window->screen()) {
        const QRect frame = window->frameGeometry();
        picture = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    } else {
        picture = window->grab();
    }
    picture.save(QDir(screenshot_dir()).filePath(name + ".png"));
    return picture.toImage();
}
