/*
 * Prints the input board from its page setup dialog: it starts the printout, maps board pixels to
 * the page through the dialog's own Print functions, replays the board and closes. The replay
 * holds a pointer to the dialog, so it must not outlive it.
 */
#include "printing/frmSetPrint.h"

#include <QCheckBox>
#include <QLineEdit>

#include "model/ModelStore.h"
#include "platform/qt_platform.h"
#include "printing/board_replay.h"
#include "printing/frmPreView.h"
#include "printing/page.h"

using namespace printing;

// The layout keeps sizing the dialog: the sheet sketch takes the width of
// the printer's paper.
frmSetPrint::frmSetPrint() : PageSetupBase("frmSetPrint", "용지설정-입력창") {}

void frmSetPrint::Form_Load() {
    txtTopic->setText(Q("[입력창] " + Store.DisplayTitle));
    LoadPage();
}

void frmSetPrint::cmdOK_Click() {
    // If the printout does not start, the dialog stays open with its settings.
    if (!StartPrintout("바탕")) return;
    Page& p = page();
    if (const InputBoardObjects* board = InputBoardPicture()) {
        BoardReplay r{p, *board};
        r.scaleRatio = ScaleRatio;
        r.baseDrawWidth = BaseDrawWidth;
        r.springLineScale = SpringLineScale;
        // Must be set before GridPoints runs, which reads it to leave out points where lines
        // follow.
        r.gridLinesToo = chkGridLine->isChecked();
        r.X = [this](double x) { return static_cast<double>(PrintX(x)); };
        r.Y = [this](double y) { return static_cast<double>(PrintY(y)); };
        r.Length = [this](double len) { return static_cast<double>(PrintLength(len)); };
        r.LineWidth = [this](double w) { return static_cast<double>(PrintLineWidth(w)); };
        if (chkGridPoint->isChecked()) r.GridPoints();
        if (chkGridLine->isChecked()) r.GridLines();
        r.Items();
    }
    forms::unload_form(this, this, forms::vbFormCode);
}

void frmSetPrint::picPaper_DblClick() {
    forms::run_modal<frmPreView>();
}
