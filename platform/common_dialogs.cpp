#include "platform/common_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

#include "platform/qt_platform.h"

namespace common_dialogs {

namespace {

// An empty handler, the state at start, means that the real dialogs are shown.
Handler& handler() {
    static Handler h;
    return h;
}

// Reduces "*.vkl" or ".vkl" to "vkl", the bare form for Qt's default suffix; text without such a
// prefix passes unchanged.
QString suffix_of(const std::string& defaultExt) {
    QString s = Q(defaultExt);
    if (s.startsWith("*.")) s = s.mid(2);
    else if (s.startsWith('.')) s = s.mid(1);
    return s;
}

std::optional<std::string> file_dialog(QWidget* parent, Kind kind, const std::string& title,
                                       const std::string& fileName, const std::string& filter,
                                       const std::string& defaultExt) {
    Request r;
    r.kind = kind;
    r.title = title;
    r.fileName = fileName;
    r.filter = filter;
    r.defaultExt = defaultExt;
    if (handler()) {
        std::optional<Answer> a = handler()(r);
        if (!a) return std::nullopt;
        return a->path;
    }
    QFileDialog dialog(parent, Q(title), QString(), Q(QtFilter(filter)));
    dialog.setAcceptMode(kind == Kind::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must allow a name that does not exist yet, while opening insists on an existing file.
    dialog.setFileMode(kind == Kind::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks its own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setDefaultSuffix(suffix_of(defaultExt));
    if (!fileName.empty()) dialog.selectFile(Q(fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return S(dialog.selectedFiles().first());
}

}  // namespace

Handler SetHandler(Handler h) {
    // The old handler is handed back so that a caller can put it in place again when done.
    Handler old = std::move(handler());
    handler() = std::move(h);
    return old;
}

std::string QtFilter(const std::string& filter) {
    const QStringList parts = Q(filter).split('|');
    QStringList out;
    // Steps through description and pattern in pairs. A last part without a partner is dropped,
    // and an empty filter gives an empty result.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        // Qt separates patterns by blanks, so "Text|*.txt;*.dat" becomes "Text (*.txt *.dat)". A
        // description already ending in its pattern, like "Text(*.txt)", is kept as it is so the
        // pattern is not shown twice.
        const QString pattern = QString(parts[i + 1]).replace(';', ' ');
        // Qt reads the patterns from the last parentheses of the description.
        if (description.endsWith("(" + pattern + ")")) out << description;
        else out << description + " (" + pattern + ")";
    }
    return S(out.join(";;"));
}

std::optional<std::string> ShowOpen(QWidget* parent, const std::string& title, const std::string& fileName,
                                    const std::string& filter, const std::string& defaultExt) {
    return file_dialog(parent, Kind::Open, title, fileName, filter, defaultExt);
}

std::optional<std::string> ShowSave(QWidget* parent, const std::string& title, const std::string& fileName,
                                    const std::string& filter, const std::string& defaultExt) {
    return file_dialog(parent, Kind::Save, title, fileName, filter, defaultExt);
}

std::optional<int32_t> ShowColor(QWidget* parent, int32_t initial) {
    Request r;
    r.kind = Kind::Color;
    r.color = initial;
    if (handler()) {
        std::optional<Answer> a = handler()(r);
        if (!a) return std::nullopt;
        return a->color;
    }
    const QColor c = QColorDialog::getColor(ColorFromRgb(initial), parent);
    // Qt reports Cancel as an invalid colour.
    if (!c.isValid()) return std::nullopt;
    return RgbFromColor(c);
}

std::optional<Answer> ShowFont(QWidget* parent, const std::string& name, int size, bool bold) {
    Request r;
    r.kind = Kind::Font;
    r.fontName = name;
    r.fontSize = size;
    r.fontBold = bold;
    if (handler()) return handler()(r);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, ProgramFont(name, size, bold), parent);
    if (!ok) return std::nullopt;
    Answer a;
    a.fontName = S(f.family());
    a.fontSize = f.pointSize();
    a.fontBold = f.bold();
    a.fontItalic = f.italic();
    a.fontUnderline = f.underline();
    a.fontStrikeout = f.strikeOut();
    // Qt's font dialog offers no colour: the text stays black.
    a.fontColor = 0;
    return a;
}

namespace {

// What the printer and page dialogs may change, from one printer to another.
void copy_printer(const QPrinter& from, QPrinter& to) {
    to.setOutputFormat(from.outputFormat());
    to.setOutputFileName(from.outputFileName());
    // Setting a valid printer name switches a QPrinter to native output, so for a PDF printer it
    // would undo the format copied above.
    if (from.outputFormat() == QPrinter::NativeFormat) to.setPrinterName(from.printerName());
    to.setPageLayout(from.pageLayout());
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
    to.setPageOrder(from.pageOrder());
    to.setResolution(from.resolution());
}

}  // namespace

bool ShowPrinter(QWidget* parent, int32_t flags) {
    // The printer cannot be changed while it holds a document.
    if (ProgramPrinter().printerState() == QPrinter::Active) return false;
    Request r;
    r.kind = Kind::Printer;
    r.flags = flags;
    if (handler()) {
        const std::optional<Answer> a = handler()(r);
        if (!a) return false;
        if (!a->path.empty()) {
            ProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
            ProgramPrinter().setOutputFileName(Q(a->path));
        }
        ShowPageSetup(parent);
        return true;
    }
    // The dialog edits a copy; Cancel leaves the program's printer as it was.
    QPrinter copy(QPrinter::HighResolution);
    copy_printer(ProgramPrinter(), copy);
    QPrintDialog dialog(&copy, parent);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    // The flags hide "print to file" because elsewhere it writes raw printer
    // data; here it is the PDF printer, which must stay on offer.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    if (dialog.exec() != QDialog::Accepted) return false;
    copy_printer(copy, ProgramPrinter());
    ShowPageSetup(parent);
    return true;
}

bool ShowPageSetup(QWidget* parent) {
    if (ProgramPrinter().printerState() == QPrinter::Active) return false;
    Request r;
    r.kind = Kind::PageSetup;
    if (handler()) return handler()(r).has_value();
    QPrinter copy(QPrinter::HighResolution);
    copy_printer(ProgramPrinter(), copy);
    QPageSetupDialog dialog(&copy, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    ProgramPrinter().setPageLayout(copy.pageLayout());
    return true;
}

QPrinter& ProgramPrinter() {
    // Built on the first call. As a global it would be constructed before the Qt application
    // object, which a QPrinter needs.
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool PrinterUsable() {
    const QPrinter& p = ProgramPrinter();
    if (p.outputFormat() == QPrinter::PdfFormat) return !p.outputFileName().isEmpty();
    return p.isValid();
}

}  // namespace common_dialogs
