/*
 * Supplies the Qt side of the program's message boxes, beep and fonts. InstallQtMessageBoxes hands
 * two callbacks to the message box layer, so it has to run before a box is expected to appear
 * through Qt. A box request then arrives as packed integer flags, which are turned into a
 * QMessageBox, and the button pressed goes back as a vb result code. Fonts are resolved
 * separately, by testing the wanted family against those installed.
 */
#include "platform/qt_platform.h"

#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPointer>

#include "platform/msgbox.h"

namespace {

int show_message_box(const std::string& prompt, int buttons, const std::string& title) {
    // On the heap: a parent unloaded while the box waits deletes its
    // children, and the guard then tells the box is gone.
    QPointer<QMessageBox> box = new QMessageBox(MessageBoxParent());
    box->setWindowTitle(Q(title));
    box->setText(Q(prompt).replace(QChar(13), QChar('\n')));
    // The flags add up in one integer: 20 is 16 + 4, so 20 & 0x70 gives 16, the critical icon, and
    // 20 & 7 gives 4, Yes and No.
    switch (buttons & 0x70) {
        case 16: box->setIcon(QMessageBox::Critical); break;
        case 32: box->setIcon(QMessageBox::Question); break;
        case 48: box->setIcon(QMessageBox::Warning); break;
        case 64: box->setIcon(QMessageBox::Information); break;
        default: box->setIcon(QMessageBox::NoIcon); break;
    }
    switch (buttons & 7) {
        case 1: box->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
        case 3: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
        case 4: box->setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
        default: box->setStandardButtons(QMessageBox::Ok); break;
    }
    const int pressed = box->exec();
    // The box went away with its parent, so no answer exists: a box with only OK counts as
    // confirmed, one with a choice as cancelled.
    if (!box) return (buttons & 7) == 0 ? vbOK : vbCancel;
    delete box.data();
    switch (pressed) {
        case QMessageBox::Cancel: return vbCancel;
        case QMessageBox::Yes: return vbYes;
        case QMessageBox::No: return vbNo;
        default: return vbOK;
    }
}

}  // namespace

QWidget* MessageBoxParent() {
    QWidget* active = QApplication::activeWindow();
    // The splash unloads itself on its first tick, which may come while a
    // box of the start-up waits for its answer.
    if (active && active->windowType() == Qt::SplashScreen) return nullptr;
    return active;
}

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
    // With no substitute installed the wanted name is returned unchanged, and Qt's own font
    // matching decides.
    return wanted;
}

QFont ProgramFont(const std::string& name, int pointSize, bool bold) {
    QFont font(InstalledFontFamily(name));
    // QFont rejects sizes of zero or less, so such a value keeps the default size.
    if (pointSize > 0) font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}
