// The program's bindings of the platform seams to Qt.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>
#include <string>

class QWidget;

// Message boxes and the beep through Qt.
void InstallQtMessageBoxes();
// The window a message box belongs to: the active one, never the splash.
QWidget* MessageBoxParent();

// The data keep the font names "굴림", "굴림체" and "바탕"; an installed
// Korean font stands in for them.
QString InstalledFontFamily(const std::string& name);
QFont ProgramFont(const std::string& name, int pointSize, bool bold);

// Colours are stored as 32-bit values with red in the low byte.
inline QColor ColorFromRgb(int32_t rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}
inline int32_t RgbFromColor(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }
