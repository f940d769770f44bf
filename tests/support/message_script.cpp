/*
 * Routes message boxes and beeps to a script that records each message and replies from a queue of
 * button codes. expect() and take() share the index checked_, so a message handed out by one is
 * not seen again by the other. What remains past that index, or in the queue, fails the test on
 * destruction.
 */
#include "support/message_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "platform/msgbox.h"

namespace {

// The low three bits hold the button set and 0 means OK alone: 36 (4 + 32) gives 4, a question,
// while 16 is just an icon and gives 0.
bool is_question(int buttons) { return (buttons & 7) != 0; }

// The answer a question gets when the test gave none: the one that changes
// nothing, so that the failure stays the only effect.
int refusal(int buttons) { return (buttons & 7) == 4 ? vbNo : vbCancel; }

std::string listed(const ShownMessages& messages, size_t from = 0) {
    std::ostringstream os;
    if (from >= messages.size()) os << "  (none)\n";
    for (size_t i = from; i < messages.size(); ++i) os << "  " << messages[i] << '\n';
    return os.str();
}

}  // namespace

MessageScript::MessageScript() {
    previous_ = SetMsgBoxHandler([this](const std::string& prompt, int buttons, const std::string& title) {
        shown_.push_back({prompt, buttons, title});
        // A queued answer goes to whichever message comes next, even one with only OK, so the
        // queue must follow the order of display.
        if (answers_.empty()) {
            if (!is_question(buttons)) return vbOK;
            ADD_FAILURE() << "question with no queued answer: " << shown_.back();
            return refusal(buttons);
        }
        int reply = answers_.front();
        answers_.pop_front();
        return reply;
    });
    SetBeepHandler([this] { ++beeps_; });
}

MessageScript::~MessageScript() {
    SetMsgBoxHandler(std::move(previous_));
    SetBeepHandler(nullptr);
    if (checked_ < shown_.size()) ADD_FAILURE() << "messages shown that the test never checked:\n" << listed(shown_, checked_);
    if (!answers_.empty()) ADD_FAILURE() << answers_.size() << " queued answer(s) no message used";
}

void MessageScript::expect(const ShownMessages& messages, std::string_view context, std::source_location where) {
    // take() advances checked_ before the comparison, so a mismatch is not reported again by the
    // destructor.
    const ShownMessages seen = take();
    if (seen == messages) return;
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << "messages shown:\n" << listed(seen) << "expected:\n" << listed(messages) << context;
}

ShownMessages MessageScript::take() {
    ShownMessages seen(shown_.begin() + static_cast<std::ptrdiff_t>(checked_), shown_.end());
    checked_ = shown_.size();
    return seen;
}

std::ostream& operator<<(std::ostream& os, const ShownMessage& m) {
    return os << m.title << " | " << m.buttons << " | " << m.prompt;
}

void InstallFailingMessageBoxes() {
    // Captures nothing, so it can stay installed for any length of time.
    SetMsgBoxHandler([](const std::string& prompt, int buttons, const std::string& title) {
        ADD_FAILURE() << "message box with no script: " << ShownMessage{prompt, buttons, title};
        return is_question(buttons) ? refusal(buttons) : vbOK;
    });
}
