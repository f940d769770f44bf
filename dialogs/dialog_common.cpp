#include "dialogs/dialog_common.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "model/ModelStore.h"
#include "platform/msgbox.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"

std::optional<double> BoxNumber(const QLineEdit* box) { return ParseNumber(S(box->text())); }

void ShowNumberMessage() { Store.MsgAnswer = MsgBox("숫자를 정확히 입력해 주세요.", 16, "Varkel"); }

bool UnfinishedNumber(const QString& text, bool dotToo) {
    return text.isEmpty() || text == "-" || (dotToo && text == ".");
}

void CapacityWarning(const std::string& name) {
    Beep();
    Store.MsgAnswer = MsgBox(name + "의 최대 갯수를 초과 했읍니다!", 16, "Warning!");
}

bool ListFull(int count, int capacity, const std::string& name) {
    if (count < capacity) return false;
    CapacityWarning(name);
    return true;
}

int Tick(const QAbstractButton* box) { return box->isChecked() ? 1 : 0; }

QHBoxLayout* OkCancelRow(QWidget* parent, const char* ok, const char* cancel, QPushButton*& okButton,
                         QPushButton*& cancelButton) {
    auto* row = new QHBoxLayout();
    okButton = new QPushButton(ok, parent);
    cancelButton = new QPushButton(cancel, parent);
    okButton->setDefault(true);
    okButton->setAutoDefault(true);
    cancelButton->setAutoDefault(false);
    row->addWidget(okButton);
    row->addWidget(cancelButton);
    return row;
}
