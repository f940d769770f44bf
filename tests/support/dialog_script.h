// Stands in for the common dialogs during a test: answers are queued in,
// every dialog shown is recorded. A dialog with no queued answer is
// cancelled (and recorded, so a test that expects none sees it).
#pragma once

#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/common_dialogs.h"

class DialogScript {
public:
    DialogScript();
    ~DialogScript();
    DialogScript(const DialogScript&) = delete;
    DialogScript& operator=(const DialogScript&) = delete;

    // The next file dialog returns this path.
    void choose(const std::string& path);
    // The next dialog of any kind is cancelled.
    void cancel();
    // The next dialog of any kind is confirmed with this answer.
    void answer(const common_dialogs::Answer& a);
    // The next font dialog is confirmed with this font and these effects.
    struct Font {
        std::string name;
        int size = 9;
        bool bold = false, italic = false, underline = false, strikeout = false;
        int32_t color = 0;
    };
    void font(const Font& f);

    const std::vector<common_dialogs::Request>& shown() const { return shown_; }
    size_t pending() const { return answers_.size(); }
    void clear() { shown_.clear(); }

private:
    std::deque<std::optional<common_dialogs::Answer>> answers_;
    std::vector<common_dialogs::Request> shown_;
};

std::ostream& operator<<(std::ostream& os, const common_dialogs::Request& r);
