/*
 * Keeps one tool button per action in the order added, with null entries standing for gaps between
 * groups. AddButton only creates and records a button; LayOut places them all and sizes the box,
 * so it must run after the keys are added and again when the height changes.
 */
#include "board/tool_box.h"

#include <QAction>
#include <QToolButton>
#include <algorithm>

#include "platform/icons.h"

namespace {

constexpr int IconSize = 24;
constexpr int Margin = 2;  // around the buttons, in the box's own colour
constexpr int Gap = 6;     // between groups of keys

}  // namespace

ToolBox::ToolBox(QWidget* parent) : QWidget(parent) {
    // Opaque: the grid and the axes of the picture behind must not show.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
}

void ToolBox::AddButton(QAction* action) {
    if (!action) {
        buttons_.push_back(nullptr);
        return;
    }
    auto* button = new QToolButton(this);
    button->setDefaultAction(action);
    button->setIconSize(QSize(IconSize, IconSize));
    button->setAutoRaise(true);
    button->setObjectName("Toolbox_" + action->objectName());
    buttons_.push_back(button);
}

// Each key gets the largest size hint as its cell. With cells of 30 by 30 and a height of 100,
// keys start at 2, 32 and 62; a fourth would end at 122, past 98, and opens column 1.
void ToolBox::LayOut(int height) {
    QSize cell(0, 0);
    for (QToolButton* b : buttons_)
        if (b) cell = cell.expandedTo(b->sizeHint());
    const int bottom = std::max(height - Margin, cell.height() + Margin);
    int column = 0, y = Margin;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        QToolButton* b = buttons_[i];
        if (!b) {
            // A gap at the top of a column is dropped.
            if (y > Margin) y += Gap;
            continue;
        }
        if (y + cell.height() > bottom && y > Margin) {
            ++column;
            y = Margin;
        }
        b->setGeometry(Margin + column * cell.width(), y, cell.width(), cell.height());
        y += cell.height();
    }
    resize(2 * Margin + (column + 1) * cell.width(), height);
}

QToolButton* ToolBox::ButtonOf(const QAction* action) const {
    for (QToolButton* b : buttons_)
        if (b && b->defaultAction() == action) return b;
    return nullptr;
}

QIcon BoardKeyIcon(const QString& key) { return SvgIcon(":/board/keys/" + key.toLower() + ".svg"); }
