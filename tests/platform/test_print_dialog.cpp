// The real printer dialog of the program's printer setup, worked through its
// own widgets: without a system printer it must still offer the PDF output.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/common_dialogs.h"

TEST(PrinterDialog, OffersThePdfOutputWithoutASystemPrinter) {
    // A system printer would add entries to the list, and the test expects exactly one.
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a system printer is installed";
    QTemporaryDir dir;
    const QString file = dir.filePath("board.pdf");
    QPrinter& printer = common_dialogs::ProgramPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The printer is shared by the program, so the name is cleared first: the one checked at the
    // end can then only come from the dialog.
    printer.setOutputFileName(QString());

    QStringList offered;
    bool printerDialogSeen = false;
    QTimer timer;
    timer.setInterval(5);
    // ShowPrinter blocks until its dialogs close, so the timer works them from inside their event
    // loop.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal) return;
        if (auto* d = qobject_cast<QPrintDialog*>(modal)) {
            // The timer may fire again before the dialog is gone; its entries must not be
            // collected twice.
            if (printerDialogSeen) return;
            printerDialogSeen = true;
            auto* printers = d->findChild<QComboBox*>("printers");
            auto* name = d->findChild<QLineEdit*>("filename");
            if (printers)
                for (int i = 0; i < printers->count(); ++i) offered << printers->itemText(i);
            // Rejecting ends the modal loop, so a dialog without the expected widgets fails the
            // checks below instead of hanging the test.
            if (!printers || printers->count() == 0 || !name) return d->reject();
            printers->setCurrentIndex(printers->count() - 1);
            name->setText(file);
            d->accept();
        } else {
            modal->accept();  // the page dialog after it keeps the paper
        }
    });
    timer.start();
    // Without a handler the real dialogs open; the previous handler is put back before anything is
    // checked.
    const common_dialogs::Handler scripted = common_dialogs::SetHandler(nullptr);
    const bool chosen = common_dialogs::ShowPrinter(nullptr, 1311494);
    common_dialogs::SetHandler(scripted);
    timer.stop();

    EXPECT_TRUE(printerDialogSeen);
    EXPECT_EQ(offered.size(), 1) << offered.join(", ").toStdString();
    EXPECT_TRUE(chosen);
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), file);
    EXPECT_TRUE(common_dialogs::PrinterUsable());
    // Later users of the shared printer must not inherit a file in a folder that is removed with
    // this test.
    printer.setOutputFileName(QString());
}
