// Qt's mouse buttons and modifier keys in the old toolkit's codes, which the
// pictures' handlers take: button 1 left, 2 right, 4 middle; shift 1 Shift,
// 2 Ctrl, 4 Alt.
#pragma once

#include <Qt>

// The button that pressed or released; 0 for any other button.
int MouseButtonCode(Qt::MouseButton button);
// The buttons held down, as a move reports them.
int MouseButtonsCode(Qt::MouseButtons buttons);
int ShiftCode(Qt::KeyboardModifiers modifiers);
