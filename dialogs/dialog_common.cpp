/*
 * Gives the dialogs their shared ways of reading, checking and refusing input. Numbers go through
 * BoxNumber, or through WrittenNumbers where a rounded display must not replace the stored value;
 * ListFull guards an add and warns by itself. Message answers land in Store.MsgAnswer.
 */
#include "dialogs/dialog_common.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "model/ModelStore.h"
#include "platform/msgbox.h"
#include "platform/number_format.h"
#include "platform/qt_platform.h"

std::optional<double> BoxNumber(const QLineEdit* box) { return ParseNumber(S(box->text())); }

void ShowNumberMessage() { Store.MsgAnswer = MsgBox("숫자를 정확히 입력해 주세요.", 16, "Varkel"); }

void WrittenNumbers::write(QLineEdit* box, double value, const std::string& text) {
    // The text is read back from the box, so the later comparison uses what the box really holds,
    // even if it altered the string.
    box->setText(Q(text));
    written_[box] = Written{box->text(), value};
}

std::optional<double> WrittenNumbers::read(const QLineEdit* box) const {
    const auto it = written_.find(box);
    if (it != written_.end() && it->second.text == box->text()) return it->second.value;
    return BoxNumber(box);
}

// Value 1 sits at the bottom end. Qt emits actionTriggered after moving the slider position but
// before taking it as the value, so the handler can replace the step: from 3, a single step "add"
// goes to 2 and "sub" to 4.
void StepTowardThumb(QScrollBar* bar) {
    bar->setInvertedAppearance(true);
    bar->setInvertedControls(false);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar](int action) {
        const int v = bar->value(), line = bar->singleStep(), page = bar->pageStep();
        switch (action) {
            case QAbstractSlider::SliderSingleStepAdd: bar->setSliderPosition(v - line); break;
            case QAbstractSlider::SliderSingleStepSub: bar->setSliderPosition(v + line); break;
            case QAbstractSlider::SliderPageStepAdd: bar->setSliderPosition(v - page); break;
            case QAbstractSlider::SliderPageStepSub: bar->setSliderPosition(v + page); break;
            default: break;
        }
    });
}

bool UnfinishedNumber(const QString& text, bool dotToo) {
    return text.isEmpty() || text == "-" || (dotToo && text == ".");
}

void CapacityWarning(const std::string& name) {
    Beep();
    Store.MsgAnswer = MsgBox(name + "의 최대 갯수를 초과 했읍니다!", 16, "Warning!");
}

// Call before the count is raised: with a capacity of 50, a count of 49 passes and 50 is refused.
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
