/*
 * Draws the selected buckling or vibration mode over the undeformed structure. Form_Load checks
 * the run and Store.SelectedMode, and DrawModeShapeView then fits the structure, finds the largest
 * displacement, derives Store.DeflectionRatio from it and draws both shapes. Each member is named
 * to the solver in Store.DiagramElement and its values are read from Store.DiagramValues before
 * the next call. ShowModal holds its caller in a local event loop that hideEvent or the destructor
 * ends.
 */
#include "viewers/frmDBuckl.h"

#include <QHideEvent>

#include <algorithm>
#include <cmath>

#include "model/program_port.h"
#include "platform/qt_platform.h"
#include "model/solver_binding.h"

namespace {

bool mode_run() { return Store.AnalysisDone == 1 && (Store.AnalysisType == AnalysisBuckling || Store.AnalysisType == AnalysisVibration); }

}  // namespace

frmDBuckl::frmDBuckl() : DeformedShapeWindow(ResultFrameLayout{8295, 6000, 7995, 5655, 255, 255, 0}, false) {
    setObjectName("frmDBuckl");
    setWindowTitle("Varkel 좌굴 형상");
    printing::ResultWindowObjects objects = PrintObjects(true);
    objects.shpOrgNode = &shpOrgNode;
    HandOverObjects(printing::ResultKind::ModeShape, objects);
}

QString frmDBuckl::WindowName() const {
    if (Store.AnalysisType == AnalysisBuckling) return "DBuckl";
    if (Store.AnalysisType == AnalysisVibration) return "Dynamic";
    return Q(Store.ActiveWindowName);
}

QString frmDBuckl::PrintStatusText() const {
    if (Store.AnalysisType == AnalysisBuckling) return " 좌굴형상도 인쇄";
    if (Store.AnalysisType == AnalysisVibration) return " 진동모드 인쇄";
    // Other runs leave panel 1 as it stands.
    return Port.statusPanel ? Q(Port.statusPanel(1)) : QString();
}

void frmDBuckl::Form_Load() {
    if (!mode_run()) return;
    if (Store.AnalysisType == AnalysisVibration) setWindowTitle("Varkel 진동 모드 ");

    apply_templates(Store.Current.DeformedStructureColor, Store.Current.SupportColor);

    // A mode the run did not produce has no shape to draw.
    if (Store.SelectedMode < 1 || Store.SelectedMode > Store.TotalDof) return;
    DrawModeShapeView();
}

// The order matters: the fit puts scale and origin in Store and yields the box, the ratio needs
// that box, and both drawing steps read what the first two stored.
void frmDBuckl::DrawModeShapeView() {
    const ViewTransform fit = FitDeformedView();
    ComputeModeShapeRatio(fit.Box);
    DrawOriginalStructureAndNodes();
    DrawModeShape();
}

void frmDBuckl::ComputeModeShapeRatio(const NodeBox& box) {
    Store.DiagramMax = 0;
    for (int i = 1; i <= Store.ElementCount; ++i) {
        if (!member_has_results(i)) continue;
        Store.DiagramElement = i;
        if (!CallModeShape(Store)) break;
        if (!values_finite()) continue;
        for (int a = 1; a <= divisions() + 1; ++a)
            Store.DiagramMax = std::max(Store.DiagramMax, std::hypot(Store.DiagramValues(1, a), Store.DiagramValues(2, a)));
    }
    // A mode with practically no translation gets ratio 0, which lays the curve on the members and
    // avoids a division by zero below.
    if (Store.DiagramMax < 1e-10) {
        Store.DeflectionRatio = 0;
        return;
    }
    const double R = box.XRange() > box.YRange() ? 400 : 300;
    // The largest displacement is drawn R / 11 pixels long: with R = 400 and DiagramMax = 2 the
    // ratio is 18.18 and the peak 36.4 pixels.
    Store.DeflectionRatio = R / (11 * Store.DiagramMax);
}

void frmDBuckl::DrawModeShape() {
    draw_curves(CallModeShape, [](int) { return ratio_factors(); }, true);
    // The solver has put the mode's node values into the node records.
    DeformedSymbolObjects w = Symbols();
    DrawDisplacedSupports(w);
    DrawDisplacedSpringsByNodeCircle(w);
}

void frmDBuckl::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)UnloadMode;
    Cancel = 0;
    Store.ActiveWindowName.clear();
}

void frmDBuckl::ShowModal() {
    setWindowModality(Qt::ApplicationModal);
    show();
    // The loop lives on the stack; modalLoop_ is a QPointer and turns null when it goes. Nothing
    // after exec may touch a member, since the destructor may be what ended the loop.
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
}

frmDBuckl::~frmDBuckl() {
    if (modalLoop_) modalLoop_->quit();
}

void frmDBuckl::hideEvent(QHideEvent* event) {
    DeformedShapeWindow::hideEvent(event);
    // Minimising hides the window on screen only (a spontaneous event); the
    // modal show ends when the window is hidden or unloaded by the program.
    if (!event->spontaneous() && modalLoop_) modalLoop_->quit();
}
