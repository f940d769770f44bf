/*
 * Prints the picture of the active result window through the page layout of the base dialog.
 * Form_Load turns the Store's print region from origin and size into the edges that PrintX and
 * PrintY measure from, then LoadPage works out the ratio and position. On OK, StartPrintout writes
 * the header and frame, and a replay of the window's drawing objects follows on the same page.
 */
#include "printing/frmSetPrintOut.h"

#include <QCheckBox>
#include <QIcon>
#include <QLineEdit>

#include <optional>

#include "model/ModelStore.h"
#include "platform/qt_platform.h"
#include "printing/frmPreViewOut.h"
#include "printing/result_captions.h"
#include "printing/result_replay.h"

using namespace printing;

frmSetPrintOut::frmSetPrintOut() : PageSetupBase("frmSetPrintOut", "용지설정-출력창") {
    setWindowIcon(QIcon());
    // A result printout has no grid.
    for (QCheckBox* box : {chkGridPoint, chkGridLine}) {
        // The base constructor checks chkGridLine, so the boxes must be cleared here and not
        // merely disabled.
        box->setChecked(false);
        box->setEnabled(false);
    }
}

void frmSetPrintOut::Form_Load() {
    if (const WindowCaptions* c = CaptionsOf(Store.ActiveWindowName)) {
        setWindowTitle(c->setup);
        txtTopic->setText(Q(c->header + Store.DisplayTitle));
    }
    Store.RegionLeft = Store.PrintRegionLeft;
    Store.RegionTop = Store.PrintRegionTop;
    Store.RegionRight = Store.PrintRegionLeft + Store.PrintRegionWidth;
    Store.RegionBottom = Store.PrintRegionHeight + Store.PrintRegionTop;
    // Height over width, so a region 400 wide and 300 high gives 0.75. It must be set before
    // LoadPage, whose ratio limit compares it with the page.
    Store.PrintRegionAspect = Store.PrintRegionHeight / Store.PrintRegionWidth;
    LoadPage();
}

namespace {

// The replay of `kind`'s window through this dialog's page mapping; null
// while the window is not loaded.
template <typename Draw>
void replay(frmSetPrintOut& d, ResultKind kind, Draw draw) {
    const ResultWindowObjects* window = ResultWindowPicture(kind);
    if (!window) return;
    ResultReplay r{ProgramPage(), *window};
    // StartPrintout sets both of these, so a replay has to come after it. The mappings below hold
    // the dialog by reference, and r ends with this call.
    r.baseDrawWidth = d.BaseDrawWidth;
    r.springLineScale = d.SpringLineScale;
    r.X = [&d](double x) { return static_cast<double>(d.PrintX(x)); };
    r.Y = [&d](double y) { return static_cast<double>(d.PrintY(y)); };
    r.Length = [&d](double len) { return static_cast<double>(d.PrintLength(len)); };
    r.LineWidth = [&d](double w) { return static_cast<double>(d.PrintLineWidth(w)); };
    draw(r);
}

}  // namespace

void frmSetPrintOut::PrintForceDiagram(ResultKind window) {
    replay(*this, window, [](ResultReplay& r) { r.ForceDiagram(); });
}

void frmSetPrintOut::PrintDeflection() {
    replay(*this, ResultKind::Deflection, [](ResultReplay& r) { r.Deflection(); });
}

void frmSetPrintOut::PrintModeShape() {
    replay(*this, ResultKind::ModeShape, [](ResultReplay& r) { r.ModeShape(); });
}

void frmSetPrintOut::PrintInfluenceLine() {
    replay(*this, ResultKind::Influence, [](ResultReplay& r) { r.InfluenceLine(); });
}

void frmSetPrintOut::cmdOK_Click() {
    // The header keeps the printer's font.
    if (!StartPrintout(nullptr)) return;
    // Another name prints the header and the frame only.
    const std::optional<ResultKind> kind = ResultKindOf(Store.ActiveWindowName);
    // An empty kind equals none of these values, so it falls through the whole chain.
    if (kind == ResultKind::Deflection) PrintDeflection();
    else if (kind == ResultKind::Axial || kind == ResultKind::Shear || kind == ResultKind::Moment)
        PrintForceDiagram(*kind);
    else if (kind == ResultKind::ModeShape) PrintModeShape();
    else if (kind == ResultKind::Influence) PrintInfluenceLine();
    // This closes the dialog without ending the document; EndPrinterDocument does that afterwards.
    forms::unload_form(this, this, forms::vbFormCode);
}

void frmSetPrintOut::picPaper_DblClick() {
    forms::run_modal<frmPreViewOut>();
}
