/*
 * Redraws the lines and shapes of a result window on a page, in stages that four whole replays put
 * together. Each stage walks its object arrays from index 1, maps positions through X and Y, and
 * takes its width from the screen settings in preview or from its caller on paper. Fill style,
 * fill colour and draw width are state on the shared page, so a stage sets what it needs before
 * drawing. The replays work out paper widths before a stage looks at the preview flag, so
 * LineWidth must be set for previews too, or the empty function throws.
 */
#include "printing/result_replay.h"

#include <algorithm>

#include "model/ModelStore.h"
#include "model/program_port.h"
#include "platform/board_items.h"

namespace printing {

namespace {

// Only what the window created counts; a missing object is a hidden one.
template <typename T>
bool shown(const ObjectArray<T>* a, int i) {
    return a && a->isLoaded(i) && (*a)[i].Visible();
}

template <typename T>
int last_index(const ObjectArray<T>* a) {
    // A null array gives 0, so loops that start at 1 do not run.
    return a ? a->slots() - 1 : 0;
}

// Symbols the window created: groups of `lines` lines and `circles` circles.
template <typename L, typename C>
int groups(const ObjectArray<L>* a, int lines, const ObjectArray<C>* b, int circles) {
    // Rounds up so that a partly filled last group still counts: with 27 lines to a group, a last
    // index of 28 gives (28 + 26) / 27 = 2.
    const int n = (last_index(a) + lines - 1) / lines;
    const int m = (last_index(b) + circles - 1) / circles;
    // The larger count wins, since a group may have only lines or only circles.
    return std::max(n, m);
}

const DisplaySettings& settings() { return Store.Current; }

}  // namespace

// The line template carries the curve width; a window without these lines counts as width 1.
int ResultReplay::CurveWidth() const { return window.linDefl ? window.linDefl->tmpl().BorderWidth() : 1; }

void ResultReplay::Structure(double paperWidth) {
    const ObjectArray<LineObject>* a = window.linOriginal;
    page.SetDrawWidth(preview ? settings().DeformedStructureLineWidth : paperWidth);
    for (int k = 1; k <= last_index(a); ++k) {
        // Being loaded is enough here: a hidden line is drawn as well.
        if (!a->isLoaded(k)) continue;
        const LineObject& l = (*a)[k];
        page.Line(X(l.X1()), Y(l.Y1()), X(l.X2()), Y(l.Y2()), settings().DeformedStructureColor, l.DrawMode());
    }
}

void ResultReplay::ResultLines(double paperWidth) {
    const ObjectArray<LineObject>* a = window.linDefl;
    const bool marks = Port.trussMarks && Port.trussMarks(Store.ActiveWindowName);
    page.SetDrawWidth(preview ? settings().DeformedShapeLineWidth : paperWidth);
    for (int k = 1; k <= last_index(a); ++k) {
        // Visibility counts only for a window with truss marks; in other windows hidden lines are
        // drawn too.
        if (!a->isLoaded(k) || (marks && !(*a)[k].Visible())) continue;
        const LineObject& l = (*a)[k];
        page.Line(X(l.X1()), Y(l.Y1()), X(l.X2()), Y(l.Y2()), settings().DeformedShapeColor, l.DrawMode());
    }
}

namespace {

void line_of(ResultReplay& r, const LineObject& l, int32_t color) {
    r.page.Line(r.X(l.X1()), r.Y(l.Y1()), r.X(l.X2()), r.Y(l.Y2()), color, l.DrawMode());
}

void circle_of(ResultReplay& r, const ShapeObject& s, int32_t color) {
    r.page.Circle(r.X(s.Left() + s.Width() / 2), r.Y(s.Top() + s.Height() / 2), r.Length(s.Height() / 2), color,
                  s.DrawMode());
}

// The preview draws rollers smaller than their shape by its zoom; `size` is
// the shape whose width and height place it, `at` the one whose corner does.
void roller_of(ResultReplay& r, const ShapeObject& at, const ShapeObject& size, int32_t color) {
    // The preview radius is already in picture pixels and skips Length. For a 10 by 10 shape at
    // zoom 0.5 the centre lies (10 - 0.75) / 2 = 4.625 across and (10 - 0.5) / 2 = 4.75 down from
    // the corner, with a radius of 4.75 instead of 5.
    if (r.preview) {
        const double z = r.previewZoom;
        r.page.Circle(r.X(at.Left() + (size.Width() - 1.5 * z) / 2), r.Y(at.Top() + (size.Height() - z) / 2),
                      (at.Height() - z) / 2, color, at.DrawMode());
    } else {
        r.page.Circle(r.X(at.Left() + size.Width() / 2), r.Y(at.Top() + size.Height() / 2),
                      r.Length(at.Height() / 2), color, at.DrawMode());
    }
}

}  // namespace

void ResultReplay::Springs(int32_t color, double paperWidth) {
    const ResultWindowObjects& w = window;
    page.FillStyle = vbFSTransparent;
    page.SetDrawWidth(preview ? 1 : paperWidth);
    // The 27 and 3 must agree with SpringLines and SpringCircles, which set the index ranges
    // below; otherwise symbols are missed or looked for in vain. As the count is rounded up, j can
    // run past the last slot, and shown relies on isLoaded to reject it.
    for (int s = 1; s <= groups(w.linSpring, 27, w.shpSpring, 3); ++s) {
        for (int j = SpringLines * (s - 1) + 1; j <= SpringLines * s; ++j)
            if (shown(w.linSpring, j)) line_of(*this, (*w.linSpring)[j], color);
        for (int j = SpringCircles * (s - 1) + 1; j <= SpringCircles * s; ++j)
            if (shown(w.shpSpring, j)) circle_of(*this, (*w.shpSpring)[j], color);
    }
}

void ResultReplay::Supports(int32_t color, double paperLineWidth) {
    const ResultWindowObjects& w = window;
    page.FillStyle = vbFSSolid;
    page.FillColor = color;
    for (int p = 1; p <= groups(w.linSupp, 8, w.shpRoll, 2); ++p) {
        // Set again for each support, because the rollers of the one before left their own width
        // on the page.
        page.SetDrawWidth(preview ? 2 : paperLineWidth);
        for (int j = SupportLines * (p - 1) + 1; j <= SupportLines * p; ++j)
            if (shown(w.linSupp, j)) line_of(*this, (*w.linSupp)[j], color);
        page.SetDrawWidth(preview ? 1 : baseDrawWidth);
        for (int j = SupportRollers * (p - 1) + 1; j <= SupportRollers * p; ++j)
            if (shown(w.shpRoll, j)) roller_of(*this, (*w.shpRoll)[j], (*w.shpRoll)[j], color);
    }
}

void ResultReplay::DisplacedSprings() {
    const ResultWindowObjects& w = window;
    const int32_t color = settings().SupportColor;
    page.FillStyle = vbFSTransparent;
    page.SetDrawWidth(preview ? 1 : 1.5 * springLineScale * baseDrawWidth);
    // A displaced line needs only to be loaded; whether it is drawn follows the visibility of the
    // undisplaced line with the same index. The circles go by their own visibility.
    for (int s = 1; s <= groups(w.linSpring1, 27, w.shpSpring1, 3); ++s) {
        for (int j = SpringLines * (s - 1) + 1; j <= SpringLines * s; ++j)
            if (w.linSpring1 && w.linSpring1->isLoaded(j) && shown(w.linSpring, j))
                line_of(*this, (*w.linSpring1)[j], color);
        for (int j = SpringCircles * (s - 1) + 1; j <= SpringCircles * s; ++j)
            if (shown(w.shpSpring1, j)) circle_of(*this, (*w.shpSpring1)[j], color);
    }
}

void ResultReplay::DisplacedSupports() {
    const ResultWindowObjects& w = window;
    const int32_t color = settings().SupportColor;
    page.FillStyle = vbFSSolid;
    page.FillColor = color;
    for (int p = 1; p <= groups(w.linSupp1, 8, w.shpRoll1, 2); ++p) {
        // Dividing by 2.0 keeps the fraction, so a curve width of 3 gives 1.5 and not 1.
        page.SetDrawWidth(preview ? 2 : 0.8 * LineWidth(CurveWidth() / 2.0));
        for (int j = SupportLines * (p - 1) + 1; j <= SupportLines * p; ++j)
            if (w.linSupp1 && w.linSupp1->isLoaded(j) && shown(w.linSupp, j))
                line_of(*this, (*w.linSupp1)[j], color);
        page.SetDrawWidth(preview ? 1 : baseDrawWidth);
        for (int j = SupportRollers * (p - 1) + 1; j <= SupportRollers * p; ++j) {
            if (!shown(w.shpRoll1, j)) continue;
            const ShapeObject& at = (*w.shpRoll1)[j];
            // The undisplaced roller sizes it; without one, its own size.
            const ShapeObject& size = w.shpRoll && w.shpRoll->isLoaded(j) ? (*w.shpRoll)[j] : at;
            roller_of(*this, at, size, color);
        }
    }
}

void ResultReplay::Markers() {
    const ObjectArray<ShapeObject>* a = window.ShpDefl;
    page.FillStyle = vbFSSolid;
    page.FillColor = settings().DeformedShapeColor;
    page.SetDrawWidth(preview ? 1 : baseDrawWidth);
    // Bounded by both the node count and the array, so markers loaded beyond the current nodes are
    // left out.
    const int last = std::min(Store.DisplayNodeCount, last_index(a));
    for (int e = 1; e <= last; ++e) {
        if (!shown(a, e)) continue;
        const ShapeObject& m = (*a)[e];
        // A marker 6 wide gets a radius of 3 pixels in the preview, but that of 2 pixels, mapped
        // by Length, on paper.
        const double radius = preview ? m.Width() / 2 : Length(m.Width() / 3);
        page.Circle(X(m.Left() + m.Width() / 2), Y(m.Top() + m.Height() / 2), radius, page.ForeColor, m.DrawMode());
    }
}

void ResultReplay::NodeCircles() {
    const ObjectArray<ShapeObject>* a = window.shpOrgNode;
    page.FillStyle = vbFSSolid;
    page.FillColor = settings().DeformedStructureColor;
    page.SetDrawWidth(preview ? 1 : baseDrawWidth);
    for (int n = 1; n <= last_index(a); ++n) {
        // The board decides which nodes have a circle, not the shape's own visibility; with no
        // boardShowsDot connected, none is drawn.
        if (!a->isLoaded(n) || !Port.boardShowsDot || !Port.boardShowsDot(n)) continue;
        const ShapeObject& c = (*a)[n];
        page.Circle(X(c.Left() + c.Width() / 2), Y(c.Top() + c.Height() / 2), Length(c.Width() / 2), page.ForeColor,
                    c.DrawMode());
    }
}

void ResultReplay::ForceDiagram() {
    // Held as a double so that w / 3 below keeps its fraction.
    const double w = settings().DeformedStructureLineWidth;
    Structure(LineWidth(w) / 2);
    ResultLines(LineWidth(w / 3));
}

// Later stages land over earlier ones: the undisplaced structure and its symbols first, then the
// curve, then the displaced symbols, and the markers last.
void ResultReplay::Deflection() {
    const DisplaySettings& d = settings();
    const double sb = springLineScale * baseDrawWidth;
    Structure(0.8 * LineWidth(d.DeformedStructureLineWidth));
    Springs(d.DeformedStructureColor, sb);
    Supports(d.DeformedStructureColor, sb);
    ResultLines(0.8 * LineWidth(CurveWidth()));
    DisplacedSprings();
    DisplacedSupports();
    Markers();
}

void ResultReplay::ModeShape() {
    const DisplaySettings& d = settings();
    const double sb = springLineScale * baseDrawWidth;
    Structure(sb);
    Springs(d.DeformedStructureColor, sb);
    Supports(d.DeformedStructureColor, sb);
    // The preview shows the node circles under the mode shape.
    if (preview) NodeCircles();
    // Drawn after the preview's node circles but before the printed ones, so moving this call
    // changes what overlaps what in one of the two outputs.
    ResultLines(0.8 * LineWidth(CurveWidth()));
    DisplacedSprings();
    DisplacedSupports();
    if (!preview) NodeCircles();
}

void ResultReplay::InfluenceLine() {
    const DisplaySettings& d = settings();
    const double w = d.DeformedStructureLineWidth;
    const double springs = 1.5 * springLineScale * baseDrawWidth;
    Structure(0.8 * LineWidth(w));
    // The preview puts the influence line over the symbols and stops here. On paper the line comes
    // first and the supports, node circles and springs go over it.
    if (preview) {
        Springs(d.SupportColor, springs);
        Supports(d.SupportColor, LineWidth(w / 2));
        NodeCircles();
        ResultLines(LineWidth(w / 3));
        return;
    }
    ResultLines(LineWidth(w / 3));
    Supports(d.SupportColor, LineWidth(w / 2));
    NodeCircles();
    Springs(d.SupportColor, springs);
}

}  // namespace printing
