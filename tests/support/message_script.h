// Stands in for the message boxes and the beep during a test: answers are
// queued in, every message shown is recorded. A message nobody expected
// fails the test when the script is checked.
#pragma once

#include <deque>
#include <string>
#include <vector>

struct ShownMessage {
    std::string prompt;
    int buttons = 0;
    std::string title;
    bool operator==(const ShownMessage&) const = default;
};

class MessageScript {
public:
    MessageScript();
    ~MessageScript();
    MessageScript(const MessageScript&) = delete;
    MessageScript& operator=(const MessageScript&) = delete;

    // The answer to the next message (vbOK when none is queued).
    void answer(int reply) { answers_.push_back(reply); }

    const std::vector<ShownMessage>& shown() const { return shown_; }
    int beeps() const { return beeps_; }
    void clear() { shown_.clear(); beeps_ = 0; }

private:
    std::deque<int> answers_;
    std::vector<ShownMessage> shown_;
    int beeps_ = 0;
};

// Prints as "title | buttons | prompt" in failure messages.
std::ostream& operator<<(std::ostream& os, const ShownMessage& m);
