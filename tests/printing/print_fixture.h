// A model with every item kind on the input board, printed onto a recording
// page (or the program's printer writing a PDF), with the modal page setup
// and preview answered by the test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/lifecycle.h"
#include "board/board_fixture.h"
#include "board/print_region.h"
#include "model/model_file.h"
#include "platform/common_dialogs.h"
#include "printing/frmPreView.h"
#include "printing/frmSetPrint.h"
#include "printing/page.h"

inline void FlushPrintDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Runs `act` on each modal dialog as it comes up.
class OnModal {
public:
    explicit OnModal(std::function<void(QWidget*)> act) : act_(std::move(act)) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == last_) return;
            last_ = w;
            act_(w);
        });
        timer_.start();
    }

private:
    std::function<void(QWidget*)> act_;
    QPointer<QWidget> last_;
    QTimer timer_;
};

// Written under VARKEL_SCREENSHOT_DIR, else the temporary folder.
inline QString PictureFile(const QString& name) {
    const char* dir = std::getenv("VARKEL_SCREENSHOT_DIR");
    return QDir(dir ? QString::fromLocal8Bit(dir) : QDir::tempPath()).filePath(name);
}

// The program's printer writes `file`: 600 dpi, 8 x 11.25 inches
// (11,520 x 16,200 twips), all printable.
inline void PrintToPdf(const QString& file) {
    QPrinter& p = common_dialogs::ProgramPrinter();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setResolution(600);
    p.setPageLayout(
        QPageLayout(QPageSize(QSizeF(8, 11.25), QPageSize::Inch), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    p.setOutputFileName(file);
}

// The PDF's page as a picture at 600 dpi without smoothing, rendered beside
// `stem` and kept as `name` for people to look at.
inline QImage RenderPdfPage(const QString& pdf, const QString& stem, const QString& name) {
    QProcess p;
    p.start("pdftoppm", {"-r", "600", "-aa", "no", "-aaVector", "no", "-png", "-singlefile", pdf, stem});
    p.waitForFinished(60000);
    QImage image(stem + ".png");
    if (!image.isNull()) image.save(PictureFile(name));
    return image;
}

class BoardPrintTest : public BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        Store.Cfg = Capacities{};
        SizeModelStore(Store);
        printing::SetProgramPage(&page);
    }

    void TearDown() override {
        forms::unload<frmPreView>();
        forms::unload<frmSetPrint>();
        FlushPrintDeletes();
        printing::SetProgramPage(nullptr);
        BoardTest::TearDown();
    }

    void open_model(const std::string& path) {
        ClearModel(Store);
        ResetModelDefaults(Store);
        Store.PrevBoardWidth = Store.Current.BoardWidth;
        Store.PrevBoardHeight = Store.Current.BoardHeight;
        ASSERT_NE(ReadModelFile(path, Store), ModelReadStatus::Stopped) << path;
        ResizeBoardCanvas();
        board->NodeNumbersShown = board->ElementNumbersShown = true;
        RebuildBoard();
    }

    // Every item kind, its nodes well inside the board.
    void open_every_item() {
        open_model(std::string(VARKEL_FIXTURES) + "/open-every-section.vkl");
        Store.BoardOriginX = 300;
        Store.BoardOriginY = 700;
        RebuildBoard();
    }

    // The board's print command with `act` on its page setup.
    void print(const std::function<void(frmSetPrint*)>& act) {
        OnModal modal([&](QWidget* w) {
            if (auto* d = dynamic_cast<frmSetPrint*>(w)) act(d);
        });
        board->mnuPrintStart_Click();
        FlushPrintDeletes();
    }

    printing::RecordingPage page;
};
