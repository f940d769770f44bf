// What the node, member and load dialogs share: reading numbers from their
// boxes, the messages they give about them, the capacity refusal and the
// object blocks they create on the board.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/drawing_objects.h"

class QAbstractButton;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QWidget;

// The number in a box; nothing when its text does not convert (an empty box
// included).
std::optional<double> BoxNumber(const QLineEdit* box);

// "숫자를 정확히 입력해 주세요." with title "Varkel" and code 16.
void ShowNumberMessage();

// The numbers a dialog wrote into its boxes. A box still holding the text
// the dialog wrote gives back the value it was written from, not the
// rounding the text shows.
class WrittenNumbers {
public:
    void write(QLineEdit* box, double value, const std::string& text);
    // The value written, or else the number the text converts to.
    std::optional<double> read(const QLineEdit* box) const;

private:
    struct Written {
        QString text;
        double value;
    };
    std::unordered_map<const QLineEdit*, Written> written_;
};

// A list bar whose top end is its last entry: the up arrow, the trough above
// the thumb and the keys step to the next entry.
void StepTowardThumb(QScrollBar* bar);

// A number still being typed: the empty text, "-" and, where dotToo, ".".
bool UnfinishedNumber(const QString& text, bool dotToo);

// The refusal of an add beyond a list's capacity, as the board gives it:
// a beep, then name + "의 최대 갯수를 초과 했읍니다!" ("Warning!", 16).
void CapacityWarning(const std::string& name);
// True (after the warning) when a list of `count` records holds `capacity`.
bool ListFull(int count, int capacity, const std::string& name);

// The row of a dialog's OK (the default button) and Cancel buttons.
QHBoxLayout* OkCancelRow(QWidget* parent, const char* ok, const char* cancel, QPushButton*& okButton,
                         QPushButton*& cancelButton);

// 1 ticked, 0 not.
int Tick(const QAbstractButton* box);

// The objects of item k with perItem objects per item: loaded when missing,
// unloaded when present.
template <typename T>
void LoadItemObjects(ObjectArray<T>& objects, int perItem, int k) {
    for (int j = perItem * (k - 1) + 1; j <= perItem * k; ++j)
        if (!objects.isLoaded(j)) objects.Load(j);
}

template <typename T>
void UnloadItemObjects(ObjectArray<T>& objects, int perItem, int k) {
    for (int j = perItem * (k - 1) + 1; j <= perItem * k; ++j) objects.Unload(j);
}
