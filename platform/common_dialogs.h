// The common dialogs (file open and save, colour, font, printer setup) in one
// place, so that tests can answer them from a script. Filters are written as
// the program gives them: "description|pattern|description|pattern".
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace common_dialogs {

enum class Kind { Open, Save, Color, Font, Printer, PageSetup };

struct Request {
    Kind kind = Kind::Open;
    std::string title;
    std::string fileName;    // file dialogs: the proposed name
    std::string filter;      // file dialogs
    std::string defaultExt;  // file dialogs, as "*.vkl"
    int32_t flags = 0;       // printer dialog
    int32_t color = 0;       // colour dialog: the colour shown first
    std::string fontName;    // font dialog
    int fontSize = 0;
    bool fontBold = false;

    bool operator==(const Request&) const = default;
};

// What the dialog gave back; no value means Cancel.
struct Answer {
    std::string path;      // file dialogs
    int32_t color = 0;     // colour dialog, red in the low byte
    std::string fontName;  // font dialog
    int fontSize = 0;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    bool fontStrikeout = false;
    int32_t fontColor = 0;  // the effects colour, red in the low byte
};

using Handler = std::function<std::optional<Answer>(const Request&)>;

// Installs a handler in place of the real dialogs; returns the previous one.
Handler SetHandler(Handler handler);

std::optional<std::string> ShowOpen(QWidget* parent, const std::string& title, const std::string& fileName,
                                    const std::string& filter, const std::string& defaultExt);
std::optional<std::string> ShowSave(QWidget* parent, const std::string& title, const std::string& fileName,
                                    const std::string& filter, const std::string& defaultExt);
std::optional<int32_t> ShowColor(QWidget* parent, int32_t initial);
// The font dialog with its effects (underline, strikeout, colour) shown.
std::optional<Answer> ShowFont(QWidget* parent, const std::string& name, int size, bool bold);
// The printer dialog, then the page dialog for paper, orientation and
// margins; the choice becomes the program's printer. False when the printer
// dialog is cancelled; Cancel in the page dialog keeps the printer chosen.
// The dialog offers the PDF output (Qt's print to file) beside the system's
// printers: without one it is the only way to print. A scripted answer with
// a path stands for that output written to the path.
bool ShowPrinter(QWidget* parent, int32_t flags);
// The page dialog alone. False on Cancel.
bool ShowPageSetup(QWidget* parent);

// The printer every printout of the program goes to.
QPrinter& ProgramPrinter();
// Whether a printout can reach paper or a file: a system printer, or the
// PDF output with a file to write.
bool PrinterUsable();

// "입력 파일(*.vkl)|*.vkl|모든 파일(*.*)|*.*" in the form Qt's file dialogs take.
std::string QtFilter(const std::string& filter);

}  // namespace common_dialogs
