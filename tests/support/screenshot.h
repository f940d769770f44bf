// Pictures of windows for people to look at, written to VARKEL_SCREENSHOT_DIR
// (else to screenshots/ beside the test binary).
#pragma once

#include <QImage>
#include <QString>

class QWidget;

// The folder the pictures go to, created when missing.
QString screenshot_dir();

// Saves `window` as <name>.png and returns the picture. On a real X server
// the screen is grabbed over the window's frame, so the title bar and what
// the window manager made of the window are in the picture; the grab waits
// until the screen shows the window as it paints itself, and the test fails
// when it never does. Elsewhere the widget paints itself.
QImage save_screenshot(QWidget* window, const QString& name);
