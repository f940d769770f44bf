/*
 * Passes message boxes and beeps to replaceable handlers, kept in function-local statics so that
 * they exist at first use; without one, a message is answered on the console and a beep does
 * nothing.
 */
#include "platform/msgbox.h"

#include <cstdio>

namespace {

MsgBoxHandler& handler() {
    static MsgBoxHandler h;
    return h;
}

std::function<void()>& beep_handler() {
    static std::function<void()> h;
    return h;
}

// Without a window system the message goes to the error stream and the
// first button answers.
int answer_on_console(const std::string& prompt, int buttons, const std::string& title) {
    std::fprintf(stderr, "[%s] %s\n", title.c_str(), prompt.c_str());
    // The low three bits hold the button set: 36 is 32 + 4, so Yes answers.
    switch (buttons & 7) {
        case 3:
        case 4: return vbYes;
        default: return vbOK;
    }
}

}  // namespace

int MsgBox(std::string_view prompt, int buttons, std::string_view title) {
    std::string p(prompt), t(title);
    return handler() ? handler()(p, buttons, t) : answer_on_console(p, buttons, t);
}

MsgBoxHandler SetMsgBoxHandler(MsgBoxHandler h) {
    MsgBoxHandler old = std::move(handler());
    handler() = std::move(h);
    return old;
}

void Beep() {
    if (beep_handler()) beep_handler()();
}

void SetBeepHandler(std::function<void()> h) { beep_handler() = std::move(h); }
