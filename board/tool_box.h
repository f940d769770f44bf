// The board's tool box: one picture button per key, at the left edge of the
// board window, in as many columns as the window's height needs so that
// every key stays on screen however small the window is.
#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>
#include <vector>

class QAction;
class QToolButton;

class ToolBox : public QWidget {
public:
    explicit ToolBox(QWidget* parent);

    // A button for `action`; a null action is a gap between groups.
    void AddButton(QAction* action);
    // Places the buttons top to bottom in columns of at most `height` pixels
    // and takes the width they need.
    void LayOut(int height);
    // The button that shows `action`, or null.
    QToolButton* ButtonOf(const QAction* action) const;

private:
    std::vector<QToolButton*> buttons_;  // null: a gap
};

// The picture of a board key, drawn from the program's resources (an empty
// icon for a key that has none).
QIcon BoardKeyIcon(const QString& key);
