/*
 * Replaces the process-wide common dialog handler with one that records each request and replies
 * from a queue. The handler appends to shown_ and takes the front of answers_, while expect()
 * compares the requests from index checked_ onward and moves that index to the end. Answers must
 * be queued before the code under test opens its dialog, since the handler replies at once. The
 * destructor reports what is left in either list.
 */
#include "support/dialog_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <utility>

namespace {

std::string listed(const ShownDialogs& dialogs) {
    std::ostringstream os;
    if (dialogs.empty()) os << "  (none)\n";
    for (const common_dialogs::Request& r : dialogs) os << "  " << r << '\n';
    return os.str();
}

}  // namespace

DialogScript::DialogScript() {
    // The handler captures this, so it must not outlive the script. The handler it replaces is
    // kept for the destructor, which lets scripts nest if they end in reverse order.
    previous_ = common_dialogs::SetHandler(
        [this](const common_dialogs::Request& r) -> std::optional<common_dialogs::Answer> {
            // Recorded before the queue is looked at, so a dialog without an answer still has to
            // be expected.
            shown_.push_back(r);
            if (answers_.empty()) {
                ADD_FAILURE() << "dialog with no queued answer: " << r;
                return std::nullopt;
            }
            // A queued cancel is itself an empty optional and uses up one place in the queue.
            std::optional<common_dialogs::Answer> a = answers_.front();
            answers_.pop_front();
            return a;
        });
}

DialogScript::~DialogScript() {
    // Put back first, while the members the lambda uses still exist.
    common_dialogs::SetHandler(std::move(previous_));
    if (checked_ < shown_.size())
        ADD_FAILURE() << "dialogs shown that the test never checked:\n"
                      << listed(ShownDialogs(shown_.begin() + static_cast<std::ptrdiff_t>(checked_), shown_.end()));
    if (!answers_.empty()) ADD_FAILURE() << answers_.size() << " queued dialog answer(s) no dialog used";
}

void DialogScript::choose(const std::string& path) {
    common_dialogs::Answer a;
    a.path = path;
    answers_.push_back(a);
}

void DialogScript::cancel() { answers_.push_back(std::nullopt); }

void DialogScript::answer(const common_dialogs::Answer& a) { answers_.push_back(a); }

void DialogScript::font(const Font& f) {
    common_dialogs::Answer a;
    a.fontName = f.name;
    a.fontSize = f.size;
    a.fontBold = f.bold;
    a.fontItalic = f.italic;
    a.fontUnderline = f.underline;
    a.fontStrikeout = f.strikeout;
    a.fontColor = f.color;
    answers_.push_back(a);
}

void DialogScript::expect(const ShownDialogs& dialogs, std::string_view context, std::source_location where) {
    // With three dialogs shown and checked_ at 1, this copies the second and third.
    const ShownDialogs seen(shown_.begin() + static_cast<std::ptrdiff_t>(checked_), shown_.end());
    checked_ = shown_.size();
    if (seen == dialogs) return;
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << "dialogs shown:\n" << listed(seen) << "expected:\n" << listed(dialogs) << context;
}

std::ostream& operator<<(std::ostream& os, const common_dialogs::Request& r) {
    // Indexed by the numeric value of Kind, so the names must keep the enum's order.
    static const char* const kinds[] = {"open", "save", "color", "font", "printer", "page setup"};
    return os << kinds[static_cast<int>(r.kind)] << " | " << r.title << " | " << r.fileName << " | " << r.filter
              << " | " << r.defaultExt << " | " << r.flags << " | " << r.color << " | " << r.fontName << " "
              << r.fontSize << (r.fontBold ? " bold" : "");
}

common_dialogs::Request FileDialogRequest(common_dialogs::Kind kind, const std::string& title,
                                          const std::string& fileName, const std::string& filter,
                                          const std::string& defaultExt) {
    common_dialogs::Request r;
    r.kind = kind;
    r.title = title;
    r.fileName = fileName;
    r.filter = filter;
    r.defaultExt = defaultExt;
    return r;
}

void InstallFailingDialogs() {
    common_dialogs::SetHandler([](const common_dialogs::Request& r) -> std::optional<common_dialogs::Answer> {
        ADD_FAILURE() << "common dialog with no script: " << r;
        return std::nullopt;
    });
}
