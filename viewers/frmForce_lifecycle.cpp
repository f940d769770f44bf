// Opening, fit, structure lines and closing of the force windows.
#include <cmath>

#include "viewers/frmForce.h"
#include "viewers/view_fit.h"

namespace {

float pixel(double v) { return static_cast<float>(v); }

bool finite_line(float x1, float y1, float x2, float y2) {
    return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

}  // namespace

// The timer starts even when InitForceWindow returns early for lack of results.
void ForceWindow::Form_Load() {
    InitForceWindow();
    Timer1->start();
}

// The order matters: templates are coloured before lines are loaded from them, the fit stores the
// scale and origin that drawing reads, and ComputeForceDiagram sets the ordinate scale before the
// diagram is drawn.
void ForceWindow::InitForceWindow() {
    if (Store.AnalysisDone != 1) return;
    Store.OpenWindows(design_.slot) = 1;
    if (design_.barsWhileOpening) {
        vsbPic->setValue(0);
        hsbPic->setValue(0);
        UpdatePicScrollBars();
    }
    apply_templates();
    const ViewTransform fit = FitForceView();
    if (design_.structureFirst) {
        DrawStructureLines();
        ComputeForceDiagram(fit.Box);
    } else {
        ComputeForceDiagram(fit.Box);
        DrawStructureLines();
    }
    // Chooses how linDefl is indexed: four marks per member for an axial window on structure kind
    // 2, else Divisions + 2 lines.
    truss_marks_ = design_.kind == 1 && Store.StructureKind == 2;
    if (truss_marks_) DrawTrussForces();
    else DrawForceDiagram();
    PickedElement = 0;
}

void ForceWindow::apply_templates() {
    const DisplaySettings& d = Store.Current;
    for (LineObject* t : {&linOriginal.tmpl(), &linIndiOri->tmpl()}) {
        t->setBorderColor(d.DiagramStructureColor);
        t->setBorderWidth(d.DiagramStructureLineWidth);
    }
    linIndiOri->Load(1);
    linDefl.tmpl().setBorderColor(d.DiagramColor);
    linDefl.tmpl().setBorderWidth(d.DiagramLineWidth);
    // These lines were loaded in build_panel, before the colours were known, so each is set along
    // with the template.
    for (int i = 0; i <= 22; ++i) {
        (*linIndiDef)[i].setBorderColor(d.DiagramColor);
        (*linIndiDef)[i].setBorderWidth(d.DiagramLineWidth);
    }
}

// Stores the view in this window's own fields; the returned Box goes on to ComputeForceDiagram.
ViewTransform ForceWindow::FitForceView() {
    FitRule rule;
    rule.proportional = design_.proportionalFit;
    rule.spanX = 350;
    rule.spanY = 250;
    rule.centreX = 204.5;
    rule.centreY = 179;
    const ViewTransform t = FitStructureView(Store, picMove->width(), picMove->height(), rule);
    Store.*design_.viewScale = t.Scale;
    Store.*design_.viewOriginX = t.OriginX;
    Store.*design_.viewOriginY = t.OriginY;
    return t;
}

void ForceWindow::DrawStructureLines() {
    const double S = Store.*design_.viewScale, Ox = Store.*design_.viewOriginX, Oy = Store.*design_.viewOriginY;
    for (int i = 1; i <= Store.ElementCount; ++i) {
        // Loaded before the checks, so a line's index equals its member number even when the
        // member is not drawn.
        LineObject& line = linOriginal.Load(i);
        const int a = Store.Elements[i].Node[0], b = Store.Elements[i].Node[1];
        // A member whose nodes are not in the model has nowhere to be drawn.
        if (a < 1 || a > Store.NodeCount || b < 1 || b > Store.NodeCount) continue;
        // Screen y grows downward, so model y is subtracted: Oy 179, S 10 and y 4 give 139.
        const float x1 = pixel(Ox + S * Store.Nodes[a].Coord[0]), y1 = pixel(Oy - S * Store.Nodes[a].Coord[1]);
        const float x2 = pixel(Ox + S * Store.Nodes[b].Coord[0]), y2 = pixel(Oy - S * Store.Nodes[b].Coord[1]);
        if (!finite_line(x1, y1, x2, y2)) continue;
        line.setLine(x1, y1, x2, y2);
        line.setVisible(true);
    }
}

void ForceWindow::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)UnloadMode;
    Cancel = 0;
    Timer1->stop();
    // Mirrors the test in InitForceWindow, which marks the slot open under the same condition.
    if (Store.AnalysisDone == 1) {
        Store.OpenWindows(design_.slot) = 0;
        SetMainMenuCaption(design_.menuItem, QString::fromUtf8(design_.plainMenuCaption));
    }
    // Cleared whether or not results exist.
    Store.ActiveWindowName.clear();
}
