// Stands in for the common dialogs during a test: answers are queued in,
// every dialog shown is recorded. The running test fails on a dialog it
// never checked, on a dialog it queued no answer for (that one is
// cancelled) and on an answer it queued that no dialog used.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <ostream>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/common_dialogs.h"

using ShownDialogs = std::vector<common_dialogs::Request>;

class DialogScript {
public:
    DialogScript();
    // Fails the running test on what is left unchecked or unused.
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

    // Fails the running test unless the dialogs shown since the last check
    // are exactly these requests, in this order. They count as checked
    // either way.
    void expect(const ShownDialogs& dialogs, std::string_view context = {},
                std::source_location where = std::source_location::current());

    // Queued answers no dialog has used yet.
    size_t pending() const { return answers_.size(); }

private:
    common_dialogs::Handler previous_;
    std::deque<std::optional<common_dialogs::Answer>> answers_;
    ShownDialogs shown_;
    size_t checked_ = 0;
};

std::ostream& operator<<(std::ostream& os, const common_dialogs::Request& r);

// The request a file dialog makes, for a test to expect.
common_dialogs::Request FileDialogRequest(common_dialogs::Kind kind, const std::string& title,
                                          const std::string& fileName, const std::string& filter,
                                          const std::string& defaultExt);

// Installs, for the whole test run, the handler that stands in while no
// script does: a common dialog then fails the running test and is cancelled.
void InstallFailingDialogs();
