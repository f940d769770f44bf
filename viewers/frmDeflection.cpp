/*
 * Draws the deflected structure over the original one and lets the user pick a node's marker or
 * change the deflection ratio. Loading first builds Store.DisplayNodes, the list of markers, then
 * fits the view, computes the ratio and draws; the later steps read scale, origin and ratio back
 * from Store, so that order matters. A ratio change calls the solver again for the curves and
 * moves the objects already loaded instead of loading new ones. A press is remembered, and the
 * click on release is tested against the markers. Unloading after a finished run resets the lists.
 */
#include "viewers/frmDeflection.h"

#include <QMouseEvent>

#include <cmath>

#include "model/ModelStore.h"
#include "model/solver_binding.h"
#include "platform/mouse_codes.h"
#include "viewers/frmDeflRatio.h"
#include "viewers/frmDispl2.h"

namespace {

// Slot of member k (1..Count) at discontinuity d: after the nodes, in the
// order the solver writes released member ends.
int slot_of(int d, int k) {
    // With 5 nodes and 2 member ends at the first discontinuity, the first end at the second one
    // has slot 5 + 2 + 1 = 8.
    int before = 0;
    for (int e = 1; e < d; ++e) before += Store.DiscontinuityElements[static_cast<size_t>(e)].Count;
    return Store.NodeCount + before + k;
}

void append(int node, int slot, int d) {
    // A slot past the node records has no displacement to show.
    if (slot < 1 || slot > Store.Nodes.upper()) return;
    Store.DisplayNodes.push_back({node, slot, d});
    ++Store.DisplayNodeCount;
}

}  // namespace

void BuildDisplayNodeList() {
    ModelStore& s = Store;
    // The member counts must be complete before the node loop, because slot_of adds up those of
    // the earlier discontinuities. Entry 0 is an unused filler, here and in DisplayNodes, so that
    // indexes run from 1.
    s.DiscontinuityElements.assign(static_cast<size_t>(s.DiscontinuityCount) + 1, DiscontinuityElementsRecord{});
    for (int d = 1; d <= s.DiscontinuityCount; ++d) {
        DiscontinuityElementsRecord& r = s.DiscontinuityElements[static_cast<size_t>(d)];
        for (int m = 1; m <= s.ElementCount; ++m)
            for (int k = 0; k < 2; ++k)
                if (s.Elements[m].Node[k] == s.Discontinuities[d].Node) {
                    ++r.Count;
                    r.Element.push_back(m);
                }
    }

    s.DisplayNodes.assign(1, DisplayNodeRecord{});
    s.DisplayNodeCount = 0;
    for (int n = 1; n <= s.NodeCount; ++n) {
        int d = 0;
        for (int i = 1; i <= s.DiscontinuityCount && d == 0; ++i)
            if (s.Discontinuities[i].Node == n) d = i;
        if (d == 0) {
            append(n, n, 0);
            continue;
        }
        const DiscontinuityRecord& r = s.Discontinuities[d];
        const int count = s.DiscontinuityElements[static_cast<size_t>(d)].Count;
        // With a translation released, each member end can move on its own and gets an entry. With
        // only the rotation released the ends stay together, so the first end's slot serves for
        // them all; no release or no member gives no entry.
        if (r.Release[0] == 1 || r.Release[1] == 1) {
            for (int k = 1; k <= count; ++k) append(n, slot_of(d, k), d);
        } else if (r.Release[2] == 1 && count > 0) {
            append(n, slot_of(d, 1), d);
        }
    }
}

frmDeflection::frmDeflection()
    : DeformedShapeWindow(ResultFrameLayout{8295, 6015, 7995, 5655, 255, 255, 0}, true), ShpDefl(scene) {
    setObjectName("frmDeflection");
    setWindowTitle("Varkel  Output[처짐곡선]");
    mnuDeflRatio = mnuView->addAction("처짐비율 (&R)");
    mnuDeflRatio->setObjectName("mnuDeflRatio");
    connect(mnuDeflRatio, &QAction::triggered, this, [this] { mnuDeflRatio_Click(); });
    mnuPrintPreView->setText("미리보기(&P)");

    ShpDefl.tmpl().setShape(3);
    ShpDefl.tmpl().setFillStyle(0);
    ShpDefl.tmpl().setBorderColor(0);
    picMove->viewport()->installEventFilter(this);

    // PrintObjects fills in the base class's arrays by address; ShpDefl belongs to this class and
    // is added here.
    printing::ResultWindowObjects objects = PrintObjects(true);
    objects.ShpDefl = &ShpDefl;
    HandOverObjects(printing::ResultKind::Deflection, objects);
}

void frmDeflection::Form_Load() {
    BuildDisplayNodeList();
    SetUpDeflectionView();
}

void frmDeflection::SetUpDeflectionView() {
    if (!(Store.AnalysisType == AnalysisLinear || Store.AnalysisType == AnalysisNonlinear) || Store.AnalysisDone != 1) return;
    Store.OpenWindows(6) = 1;

    apply_templates(Store.Current.SupportColor, Store.Current.DeformedShapeColor);
    ShpDefl.tmpl().setFillColor(Store.Current.DeformedShapeColor);

    const ViewTransform fit = FitDeformedView();
    ComputeDeflectionRatio(fit.Box);
    DrawOriginalStructure();
    DrawDeflectedStructure();
}

void frmDeflection::DrawOriginalStructure() {
    draw_member_lines();
    DeformedSymbolObjects w = Symbols();
    DrawOriginalSupports(w);
    DrawOriginalSprings(w);
}

void frmDeflection::DrawDeflectedStructure() {
    DeformedSymbolObjects w = Symbols();
    DrawDisplacedSupports(w);

    Store.DiagramKind = 4;
    draw_curves(CallDiagram, [](int) { return ratio_factors(); }, true);

    // The size is set before place_markers, which centres each marker by its own width and height;
    // a line width of 2 gives 8 pixels.
    const double size = 4 * linDefl.tmpl().BorderWidth();
    for (int e = 1; e <= Store.DisplayNodeCount; ++e) {
        ShapeObject& marker = ShpDefl.Load(e);
        marker.setWidth(size);
        marker.setHeight(size);
    }
    place_markers();
    for (int e = 1; e <= Store.DisplayNodeCount; ++e) {
        const DisplayNodeRecord& entry = Store.DisplayNodes[static_cast<size_t>(e)];
        // A marker from a discontinuity is shown even where the input board hides the node's dot,
        // as at a single released direction.
        ShpDefl[e].setVisible(board_shows_dot(entry.Node) || entry.Discontinuity != 0);
    }
    DrawDisplacedSprings(w);
}

void frmDeflection::place_markers() {
    const double S = Store.DeformedViewScale, Ox = Store.DeformedViewOriginX, Oy = Store.DeformedViewOriginY;
    const double R = Store.DeflectionRatio;
    for (int e = 1; e <= Store.DisplayNodeCount; ++e) {
        // A window left empty (results of another run) has no markers.
        if (!ShpDefl.isLoaded(e)) continue;
        const DisplayNodeRecord& entry = Store.DisplayNodes[static_cast<size_t>(e)];
        ShapeObject& marker = ShpDefl[e];
        const NodeRecord& node = Store.Nodes[entry.Node];
        const NodeRecord& slot = Store.Nodes[entry.Slot];
        // The base point comes from the node and the movement from the slot, which differ at a
        // released end. The ratio turns displacement directly into pixels, apart from the scale:
        // 100 + 50 * 4 + 200 * 0.05 - 8 / 2 = 306.
        const float left = static_cast<float>(Ox + S * node.Coord[0] + R * slot.Displacement[0] - marker.Width() / 2);
        const float top = static_cast<float>(Oy - S * node.Coord[1] - R * slot.Displacement[1] - marker.Height() / 2);
        if (!std::isfinite(left) || !std::isfinite(top)) continue;
        marker.setLeft(left);
        marker.setTop(top);
    }
}

void frmDeflection::picMove_MouseDown(int Button, int Shift, float x, float y) {
    (void)Shift;
    if (Button == 2) return;
    PressX = x;
    PressY = y;
    Store.ClickX = x;
    Store.ClickY = y;
}

void frmDeflection::picMove_Click() {
    for (int e = 1; e <= Store.DisplayNodeCount; ++e) {
        if (!ShpDefl.isLoaded(e)) continue;
        const ShapeObject& m = ShpDefl[e];
        if (PressX > m.Left() && PressX < m.Left() + m.Width() && PressY > m.Top() && PressY < m.Top() + m.Height()) {
            // CurrentNode receives the index in DisplayNodes, not a node number, since several
            // entries can belong to one node. Where markers overlap, the lowest index wins.
            Store.CurrentNode = e;
            forms::run_modal<frmDispl2>();
            return;
        }
    }
}

void frmDeflection::mnuDeflRatio_Click() {
    if (!forms::run_modal<frmDeflRatio>()) return;

    // The kind is shared through Store, so it is set again before the solver is called.
    Store.DiagramKind = 4;
    draw_curves(CallDiagram, [](int) { return ratio_factors(); }, false);
    place_markers();
    // The displaced symbols follow the curve to the new ratio.
    DeformedSymbolObjects w = Symbols();
    ReplaceDisplacedSupports(w, Zoom());
    ReplaceDisplacedSprings(w, Zoom());
}

bool frmDeflection::eventFilter(QObject* watched, QEvent* event) {
    if (watched == picMove->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* e = static_cast<QMouseEvent*>(event);
            // Markers are kept in scene coordinates, so the viewport position is converted first;
            // that also covers a scrolled picture.
            const QPointF p = picMove->mapToScene(e->position().toPoint());
            picMove_MouseDown(MouseButtonCode(e->button()), ShiftCode(e->modifiers()), static_cast<float>(p.x()),
                              static_cast<float>(p.y()));
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* e = static_cast<QMouseEvent*>(event);
            if (e->button() == Qt::LeftButton) picMove_Click();
            return true;
        }
    }
    return DeformedShapeWindow::eventFilter(watched, event);
}

void frmDeflection::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)UnloadMode;
    Cancel = 0;
    if (Store.AnalysisDone == 1) {
        Store.OpenWindows(6) = 0;
        SetMainMenuCaption("mnuOutDeflection", "처짐곡선 (&D)");
        // Back to the filler entry alone; Form_Load builds the lists again.
        Store.DisplayNodes.assign(1, DisplayNodeRecord{});
        Store.DisplayNodeCount = 0;
        Store.DiscontinuityElements.assign(1, DiscontinuityElementsRecord{});
    }
    Store.ActiveWindowName.clear();
}
