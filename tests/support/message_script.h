// Stands in for the message boxes and the beep during a test: answers are
// queued in, every message shown is recorded. The running test fails on a
// message it never checked, on a question it gave no answer for and on an
// answer it queued that no message used.
#pragma once

#include <cstddef>
#include <deque>
#include <ostream>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/msgbox.h"

struct ShownMessage {
    std::string prompt;
    int buttons = 0;
    std::string title;
    bool operator==(const ShownMessage&) const = default;
};

using ShownMessages = std::vector<ShownMessage>;

class MessageScript {
public:
    MessageScript();
    // Fails the running test on what is left unchecked or unused.
    ~MessageScript();
    MessageScript(const MessageScript&) = delete;
    MessageScript& operator=(const MessageScript&) = delete;

    // The answer to the next message. A message with only an OK button
    // needs none; a question does.
    void answer(int reply) { answers_.push_back(reply); }

    // Fails the running test unless the messages shown since the last check
    // are exactly these (text, buttons and icon, title), in this order.
    // They count as checked either way.
    void expect(const ShownMessages& messages, std::string_view context = {},
                std::source_location where = std::source_location::current());

    // The messages shown since the last check, counted as checked: for a
    // helper that hands them to its caller to compare whole.
    ShownMessages take();

    // Beeps since the script began.
    int beeps() const { return beeps_; }
    // Queued answers no message has used yet.
    size_t pending() const { return answers_.size(); }

private:
    MsgBoxHandler previous_;
    std::deque<int> answers_;
    ShownMessages shown_;
    size_t checked_ = 0;
    int beeps_ = 0;
};

// Prints as "title | buttons | prompt" in failure messages.
std::ostream& operator<<(std::ostream& os, const ShownMessage& m);

// Installs, for the whole test run, the handler that stands in while no
// script does: a message box then fails the running test.
void InstallFailingMessageBoxes();
