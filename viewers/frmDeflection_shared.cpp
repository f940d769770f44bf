// What the deflection, mode-shape and influence-line windows share.
#include <QApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/ModelStore.h"
#include "board/frmInp.h"
#include "model/solver_binding.h"
#include "viewers/frmDeflection.h"
#include "viewers/view_fit.h"

namespace {

// Rejects 0 and anything past either count, so with 9 numbered equations of 12 in total a 10
// fails; -1 passes as it stands.
bool numbered(int32_t equation) {
    return equation == -1 || (equation >= 1 && equation <= Store.NumberedDofCount && equation <= Store.TotalDof);
}

bool finite(float v) { return std::isfinite(v); }

// Shapes as the window was laid out: circles, the rollers filled.
void circle(ShapeObject& s, int fillStyle) {
    s.setShape(3);
    s.setFillStyle(fillStyle);
}

}  // namespace

DeformedShapeWindow::DeformedShapeWindow(const ResultFrameLayout& layout, bool whitePicture)
    : ResultFrame(layout),
      linOriginal(scene),
      linDefl(scene),
      linSupp(scene),
      shpRoll(scene),
      linSpring(scene),
      shpSpring(scene),
      linSupp1(scene),
      shpRoll1(scene),
      linSpring1(scene),
      shpSpring1(scene),
      shpOrgNode(scene) {
    scene->setBackgroundBrush(whitePicture ? QBrush(Qt::white) : QApplication::palette().brush(QPalette::Base));

    circle(shpRoll.tmpl(), 0);
    circle(shpRoll1.tmpl(), 0);
    shpRoll1.tmpl().setBorderColor(0);
    shpRoll1.tmpl().setFillColor(0x808080);
    linSupp1.tmpl().setBorderColor(0x808080);
    // A spring circle template is 255 twips across with a clear inside.
    for (ShapeObject* s : {&shpSpring.tmpl(), &shpSpring1.tmpl()}) {
        circle(*s, 1);
        // 255 twips at 15 twips a pixel are 17 pixels.
        s->setWidth(17);
        s->setHeight(17);
        s->setBorderWidth(1);
    }
    circle(shpOrgNode.tmpl(), 0);
    shpOrgNode.tmpl().setWidth(17);
    shpOrgNode.tmpl().setHeight(17);

    // The undeformed members and the displaced symbols darken where they
    // cross what lies beneath.
    linOriginal.tmpl().setDrawMode(vbMaskPen);
    linSupp1.tmpl().setDrawMode(vbMaskPen);
    shpRoll1.tmpl().setDrawMode(vbMaskPen);
    linSpring1.tmpl().setDrawMode(vbMaskPen);
    shpSpring1.tmpl().setDrawMode(vbMaskPen);
}

// Builds a fresh bundle of addresses of this window's own arrays, so it must not outlive the
// window. Drawing and moving the symbols both go through it and so act on the same objects.
DeformedSymbolObjects DeformedShapeWindow::Symbols() {
    DeformedSymbolObjects w;
    w.linSupp = &linSupp;
    w.shpRoll = &shpRoll;
    w.linSupp1 = &linSupp1;
    w.shpRoll1 = &shpRoll1;
    w.linSpring = &linSpring;
    w.shpSpring = &shpSpring;
    w.linSpring1 = &linSpring1;
    w.shpSpring1 = &shpSpring1;
    w.linOriginal0 = &linOriginal.tmpl();
    w.shpOrgNode = &shpOrgNode;
    return w;
}

// The lower bound keeps the division by this number in place_member_curve valid when
// Store.Divisions is 0. Segment indexes and point loops use this value, not Store.Divisions, and
// must go on agreeing with each other.
int DeformedShapeWindow::divisions() const { return std::clamp(Store.Divisions, 1, 20); }

bool DeformedShapeWindow::member_has_results(int i) const {
    const ElementRecord& el = Store.Elements[i];
    const int a = el.Node[0], b = el.Node[1];
    if (a < 1 || a > Store.NodeCount || b < 1 || b > Store.NodeCount) return false;
    const double* p = Store.Nodes[a].Coord;
    const double* q = Store.Nodes[b].Coord;
    if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(q[0]) || !std::isfinite(q[1])) return false;
    // The comparison is exact: only coinciding nodes are refused, and a very short member still
    // passes.
    if (p[0] == q[0] && p[1] == q[1]) return false;
    // A member added after the run has no equations of its own.
    for (int j = 0; j < 6; ++j)
        if (!numbered(el.EquationNo[j])) return false;
    return true;
}

bool DeformedShapeWindow::values_finite() const {
    // A curve of n segments has n + 1 points; row 1 holds the x and row 2 the y displacements.
    for (int a = 1; a <= divisions() + 1; ++a)
        if (!std::isfinite(Store.DiagramValues(1, a)) || !std::isfinite(Store.DiagramValues(2, a))) return false;
    return true;
}

printing::ResultWindowObjects DeformedShapeWindow::PrintObjects(bool displaced) const {
    printing::ResultWindowObjects o;
    o.linOriginal = &linOriginal;
    o.linDefl = &linDefl;
    o.linSupp = &linSupp;
    o.shpRoll = &shpRoll;
    o.linSpring = &linSpring;
    o.shpSpring = &shpSpring;
    if (displaced) {
        o.linSupp1 = &linSupp1;
        o.shpRoll1 = &shpRoll1;
        o.linSpring1 = &linSpring1;
        o.shpSpring1 = &shpSpring1;
    }
    return o;
}

bool DeformedShapeWindow::board_shows_dot(int n) {
    frmInp* board = forms::find<frmInp>();
    // The board's own dot decides when it is loaded, so this picture agrees with what the board
    // shows.
    if (board && board->shpNode.isLoaded(n)) return board->shpNode[n].Visible();
    // Without the board's dot, the rule the board applies: hidden under a
    // rotation-fixed support and at a single released direction.
    for (int k = 1; k <= Store.SupportCount; ++k)
        if (Store.Supports[k].Node == n && Store.Supports[k].Fix[2] == 1) return false;
    for (int d = 1; d <= Store.DiscontinuityCount; ++d) {
        const DiscontinuityRecord& r = Store.Discontinuities[d];
        // Release 1, 0, 0 adds up to 1 and hides the dot; 0, 0, 1 is the rotation alone and keeps
        // it, and 1, 1, 0 adds up to 2 and keeps it too.
        if (r.Node == n && r.Release[0] + r.Release[1] + r.Release[2] == 1 && r.Release[2] != 1) return false;
    }
    return true;
}

ViewTransform DeformedShapeWindow::FitDeformedView() {
    FitRule rule;
    rule.numerator = 0.65;
    rule.denominator = 1;
    const ViewTransform t = FitStructureView(Store, picMove->width(), picMove->height(), rule);
    // Kept in Store because the drawing methods take scale and origin from there. The returned
    // transform gives the caller the box that ComputeDeflectionRatio needs.
    Store.DeformedViewScale = t.Scale;
    Store.DeformedViewOriginX = t.OriginX;
    Store.DeformedViewOriginY = t.OriginY;
    return t;
}

// Scales the largest displacement at the curve points to a fixed length on screen. Members without
// results or with a non-finite value are passed over; if the routine is not available, the loop
// ends with the maximum found so far.
void DeformedShapeWindow::ComputeDeflectionRatio(const NodeBox& box) {
    Store.DiagramMax = 0;
    Store.DiagramKind = 4;
    for (int i = 1; i <= Store.ElementCount; ++i) {
        if (!member_has_results(i)) continue;
        Store.DiagramElement = i;
        if (!CallDiagram(Store)) break;
        if (!values_finite()) continue;
        for (int a = 1; a <= divisions() + 1; ++a) {
            const double dx = Store.DiagramValues(1, a), dy = Store.DiagramValues(2, a);
            Store.DiagramMax = std::max(Store.DiagramMax, dx * dx + dy * dy);
        }
    }
    // DiagramMax is a squared length, so the limit means a displacement below 0.00001. Ratio 0
    // then lays the curve on the undeformed members instead of dividing by nearly zero.
    if (Store.DiagramMax < 1e-10) {
        Store.DeflectionRatio = 0;
        return;
    }
    // For a structure wider than high whose largest displacement is 0.02, 400 / (11 * 0.02) gives
    // 1818, which draws it 400 / 11 = 36 pixels long; otherwise 300 / 11 gives 27.
    const double R = box.XRange() > box.YRange() ? 400 : 300;
    Store.DeflectionRatio = R / (11 * std::sqrt(Store.DiagramMax));
}

DeformedShapeWindow::Factors DeformedShapeWindow::ratio_factors() {
    const double R = Store.DeflectionRatio;
    return {R, 0, 0, R};
}

// Expects a member that passed member_has_results and whose segments are loaded. The points are
// all worked out before the first segment moves, so a non-finite one leaves the whole curve as it
// was rather than half moved.
void DeformedShapeWindow::place_member_curve(int i, const Factors& m, bool show) {
    const int div = divisions();
    const double S = Store.DeformedViewScale, Ox = Store.DeformedViewOriginX, Oy = Store.DeformedViewOriginY;
    const NodeRecord& A = Store.Nodes[Store.Elements[i].Node[0]];
    const NodeRecord& B = Store.Nodes[Store.Elements[i].Node[1]];
    const double DX = S * (B.Coord[0] - A.Coord[0]), DY = S * (B.Coord[1] - A.Coord[1]);

    std::vector<float> xs(static_cast<size_t>(div) + 2), ys(static_cast<size_t>(div) + 2);
    for (int a = 1; a <= div + 1; ++a) {
        const double dx = Store.DiagramValues(1, a), dy = Store.DiagramValues(2, a);
        // With 4 divisions point 3 has t = 0.5, the middle of the member. The displacement is
        // added in pixels and not multiplied by S; y is subtracted because the picture counts it
        // downward.
        const double t = static_cast<double>(a - 1) / div;
        const float x = static_cast<float>(Ox + S * A.Coord[0] + DX * t + m.xx * dx + m.xy * dy);
        const float y = static_cast<float>(Oy - S * A.Coord[1] - DY * t - (m.yx * dx + m.yy * dy));
        if (!finite(x) || !finite(y)) return;
        xs[static_cast<size_t>(a)] = x;
        ys[static_cast<size_t>(a)] = y;
    }
    for (int j = 1; j <= div; ++j) {
        LineObject& line = linDefl[SegmentIndex(i, j, div)];
        line.setLine(xs[static_cast<size_t>(j)], ys[static_cast<size_t>(j)], xs[static_cast<size_t>(j) + 1],
                     ys[static_cast<size_t>(j) + 1]);
        if (show) line.setVisible(true);
    }
}

void DeformedShapeWindow::draw_curves(bool (*call)(ModelStore&), const std::function<Factors(int)>& factors,
                                      bool first) {
    const int div = divisions();
    for (int i = 1; i <= Store.ElementCount; ++i) {
        // Loaded ahead of the checks, so that members without results have their segments too.
        // With 10 divisions member 3 owns indexes 21 to 30.
        if (first)
            for (int j = 1; j <= div; ++j) linDefl.Load(SegmentIndex(i, j, div));
        // The last segment stands for the whole member, since its segments are loaded together; a
        // member added after the first drawing fails here and is left out.
        if (!member_has_results(i) || !linDefl.isLoaded(SegmentIndex(i, div, div))) continue;
        Store.DiagramElement = i;
        // Without the routine the rest stays unplaced and hidden.
        if (!call(Store)) {
            for (int k = i + 1; first && k <= Store.ElementCount; ++k)
                for (int j = 1; j <= div; ++j) linDefl.Load(SegmentIndex(k, j, div));
            return;
        }
        if (values_finite()) place_member_curve(i, factors(i), first);
    }
}

// Must run before the drawing, because marker and node circle sizes are computed from the template
// widths set here. Spring circles take their colour on the border because they have a clear
// inside, rollers in the fill.
void DeformedShapeWindow::apply_templates(int32_t undisplacedColor, int32_t displacedColor) {
    const DisplaySettings& c = Store.Current;
    linDefl.tmpl().setBorderColor(c.DeformedShapeColor);
    linOriginal.tmpl().setBorderColor(c.DeformedStructureColor);
    shpOrgNode.tmpl().setFillColor(c.DeformedStructureColor);
    for (LineObject* t : {&linSupp.tmpl(), &linSpring.tmpl()}) t->setBorderColor(undisplacedColor);
    shpSpring.tmpl().setBorderColor(undisplacedColor);
    shpRoll.tmpl().setFillColor(undisplacedColor);
    for (LineObject* t : {&linSupp1.tmpl(), &linSpring1.tmpl()}) t->setBorderColor(displacedColor);
    shpSpring1.tmpl().setBorderColor(displacedColor);
    shpRoll1.tmpl().setFillColor(displacedColor);
    linDefl.tmpl().setBorderWidth(c.DeformedShapeLineWidth);
    linOriginal.tmpl().setBorderWidth(c.DeformedStructureLineWidth);
}

void DeformedShapeWindow::draw_member_lines() {
    const double S = Store.DeformedViewScale, Ox = Store.DeformedViewOriginX, Oy = Store.DeformedViewOriginY;
    for (int i = 1; i <= Store.ElementCount; ++i) {
        // Loaded even when the member is then skipped, so that each member has its entry; a
        // skipped line is not made visible here.
        LineObject& line = linOriginal.Load(i);
        const int a = Store.Elements[i].Node[0], b = Store.Elements[i].Node[1];
        if (a < 1 || a > Store.NodeCount || b < 1 || b > Store.NodeCount) continue;
        const float x1 = static_cast<float>(Ox + S * Store.Nodes[a].Coord[0]);
        const float y1 = static_cast<float>(Oy - S * Store.Nodes[a].Coord[1]);
        const float x2 = static_cast<float>(Ox + S * Store.Nodes[b].Coord[0]);
        const float y2 = static_cast<float>(Oy - S * Store.Nodes[b].Coord[1]);
        if (!finite(x1) || !finite(y1) || !finite(x2) || !finite(y2)) continue;
        line.setLine(x1, y1, x2, y2);
        line.setVisible(true);
    }
}

void DeformedShapeWindow::DrawOriginalStructureAndNodes() {
    const double S = Store.DeformedViewScale, Ox = Store.DeformedViewOriginX, Oy = Store.DeformedViewOriginY;
    // A line width of 1 gives circles of 4 pixels, a width of 2 gives 7.
    const double size = 3 * linOriginal.tmpl().BorderWidth() + 1;
    for (int n = 1; n <= Store.NodeCount; ++n) {
        ShapeObject& c = shpOrgNode.Load(n);
        c.setWidth(size);
        c.setHeight(size);
        const float x = static_cast<float>(Ox + S * Store.Nodes[n].Coord[0]);
        const float y = static_cast<float>(Oy - S * Store.Nodes[n].Coord[1]);
        if (!finite(x) || !finite(y)) continue;
        c.setLeft(static_cast<float>(x - size / 2));
        c.setTop(static_cast<float>(y - size / 2));
        c.setVisible(board_shows_dot(n));
    }
    draw_member_lines();
    DeformedSymbolObjects w = Symbols();
    DrawOriginalSupports(w);
    // Comes after the node loop, because these springs take their size from the circles loaded
    // there.
    DrawOriginalSpringsByNodeCircle(w);
}
