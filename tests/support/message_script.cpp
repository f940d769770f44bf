#include "support/message_script.h"

#include <ostream>

#include "platform/msgbox.h"

MessageScript::MessageScript() {
    SetMsgBoxHandler([this](const std::string& prompt, int buttons, const std::string& title) {
        shown_.push_back({prompt, buttons, title});
        if (answers_.empty()) return vbOK;
        int reply = answers_.front();
        answers_.pop_front();
        return reply;
    });
    SetBeepHandler([this] { ++beeps_; });
}

MessageScript::~MessageScript() {
    SetMsgBoxHandler(nullptr);
    SetBeepHandler(nullptr);
}

std::ostream& operator<<(std::ostream& os, const ShownMessage& m) {
    return os << m.title << " | " << m.buttons << " | " << m.prompt;
}
