// How a window looks to the window manager of a real X server: the boxes
// and functions the program asks for (_MOTIF_WM_HINTS) and the actions the
// window manager grants (_NET_WM_ALLOWED_ACTIONS).
#pragma once

#include <QStringList>
#include <optional>

class QWidget;

// True when the tests run on an X server with a window manager that
// announces itself.
bool window_manager_running();

// The Motif hints as the program set them on the window.
struct MotifHints {
    static constexpr unsigned FunctionsGiven = 1, DecorationsGiven = 2;
    // Functions: 1 all, 2 resize, 4 move, 8 minimise, 16 maximise, 32 close.
    static constexpr unsigned FuncAll = 1, FuncMinimize = 8, FuncMaximize = 16, FuncClose = 32;
    // Decorations: 1 all, 2 border, 4 resize handles, 8 title, 16 menu,
    // 32 minimise box, 64 maximise box.
    static constexpr unsigned DecorAll = 1, DecorTitle = 8, DecorMinimize = 32, DecorMaximize = 64;
    unsigned flags = 0, functions = 0, decorations = 0;
};
std::optional<MotifHints> motif_hints(QWidget* window);

// The granted actions without their "_NET_WM_ACTION_" prefix ("MOVE",
// "CLOSE", "MINIMIZE", "MAXIMIZE_HORZ", ...), waited for up to a few seconds
// once the window is shown; nothing when the window manager never set them.
std::optional<QStringList> allowed_actions(QWidget* window);
