// The program's printer made usable for a test about something other than
// a missing printer: the PDF output into a scratch file. Without it the page
// setup would first say that no printer can be used.
#pragma once

#include <QPrinter>
#include <QTemporaryDir>

#include "platform/common_dialogs.h"

class UsablePrinter {
public:
    UsablePrinter() {
        QPrinter& p = common_dialogs::ProgramPrinter();
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(dir_.filePath("printout.pdf"));
    }
    ~UsablePrinter() { common_dialogs::ProgramPrinter().setOutputFileName(QString()); }
    UsablePrinter(const UsablePrinter&) = delete;
    UsablePrinter& operator=(const UsablePrinter&) = delete;

private:
    QTemporaryDir dir_;
};
