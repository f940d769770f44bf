#include "platform/qt_platform.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>

#include "platform/msgbox.h"

namespace {

int show_message_box(const std::string& prompt, int buttons, const std::string& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(Q(title));
    box.setText(Q(prompt).replace(QChar(13), QChar('\n')));
    switch (buttons & 0x70) {
        case 16: box.setIcon(QMessageBox::Critical); break;
        case 32: box.setIcon(QMessageBox::Question); break;
        case 48: box.setIcon(QMessageBox::Warning); break;
        case 64: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
    }
    switch (buttons & 7) {
        case 1: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case 3: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
        case 4: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    switch (box.exec()) {
        case QMessageBox::Cancel: return vbCancel;
        case QMessageBox::Yes: return vbYes;
        case QMessageBox::No: return vbNo;
        default: return vbOK;
    }
}

}  // namespace

void InstallQtMessageBoxes() {
    SetMsgBoxHandler(show_message_box);
    SetBeepHandler([] { QApplication::beep(); });
}

QString InstalledFontFamily(const std::string& name) {
    const QString wanted = Q(name);
    const QStringList families = QFontDatabase::families();
    if (families.contains(wanted)) return wanted;
    const bool serif = name == "바탕";
    const QStringList korean = serif ? QStringList{"NanumMyeongjo", "Noto Serif CJK KR", "NanumGothic"}
                                     : QStringList{"NanumGothic", "NanumGothicCoding", "Noto Sans CJK KR"};
    for (const QString& f : korean)
        if (families.contains(f)) return f;
    return wanted;
}

QFont ProgramFont(const std::string& name, int pointSize, bool bold) {
    QFont font(InstalledFontFamily(name));
    if (pointSize > 0) font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}
