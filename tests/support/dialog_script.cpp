#include "support/dialog_script.h"

DialogScript::DialogScript() {
    common_dialogs::SetHandler([this](const common_dialogs::Request& r) -> std::optional<common_dialogs::Answer> {
        shown_.push_back(r);
        if (answers_.empty()) return std::nullopt;
        std::optional<common_dialogs::Answer> a = answers_.front();
        answers_.pop_front();
        return a;
    });
}

DialogScript::~DialogScript() { common_dialogs::SetHandler(nullptr); }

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

std::ostream& operator<<(std::ostream& os, const common_dialogs::Request& r) {
    static const char* const kinds[] = {"open", "save", "color", "font", "printer"};
    return os << kinds[static_cast<int>(r.kind)] << " | " << r.title << " | " << r.fileName << " | " << r.filter
              << " | " << r.defaultExt << " | " << r.flags;
}
