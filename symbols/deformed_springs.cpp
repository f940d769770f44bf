#include <array>

#include "model/ModelStore.h"
#include "symbols/deformed_anchor.h"
#include "symbols/deformed_symbols.h"
#include "symbols/object_blocks.h"
#include "symbols/symbol_geometry.h"

namespace {

constexpr int kLines = 27, kCircles = 3;

enum class Placement { Undisplaced, Displaced };
enum class Sizing { LineWidth, NodeCircle };

struct SpringSet {
    ObjectArray<LineObject>& lines;
    ObjectArray<ShapeObject>& circles;
};

SpringSet set_of(DeformedSymbolObjects& w, Placement p) {
    if (p == Placement::Undisplaced) return {*w.linSpring, *w.shpSpring};
    return {*w.linSpring1, *w.shpSpring1};
}

// Circle sizes and stem of the rotational spring: from the member-line
// width B (2B + 4i, stem 2B + 10) or from node circle 1 (its size + 4i,
// stem the circle template's height + 10).
struct RotationalSizes {
    std::array<double, 3> widths{}, heights{};
    double stem = 0;
};

RotationalSizes sizes_of(const DeformedSymbolObjects& w, Sizing sizing) {
    RotationalSizes r;
    if (sizing == Sizing::LineWidth) {
        const double B = w.linOriginal0 ? w.linOriginal0->BorderWidth() : 1;
        for (int i = 1; i <= 3; ++i) r.widths[static_cast<size_t>(i - 1)] = r.heights[static_cast<size_t>(i - 1)] = 2 * B + 4 * i;
        r.stem = 2 * B + 10;
        return r;
    }
    const ObjectArray<ShapeObject>& nodes = *w.shpOrgNode;
    // Without a node circle 1 there is no spring either; the circle it
    // would have had stands in.
    const double B = w.linOriginal0 ? w.linOriginal0->BorderWidth() : 1;
    const double W1 = nodes.isLoaded(1) ? nodes[1].Width() : 3 * B + 1;
    const double H1 = nodes.isLoaded(1) ? nodes[1].Height() : 3 * B + 1;
    for (int i = 1; i <= 3; ++i) {
        r.widths[static_cast<size_t>(i - 1)] = W1 + 4 * i;
        r.heights[static_cast<size_t>(i - 1)] = H1 + 4 * i;
    }
    r.stem = nodes.tmpl().Height() + 10;
    return r;
}

bool spring_placeable(int k, const SpringSet& set) {
    if (k < 1 || k > Store.SpringCount || !deformed::node_in_use(Store.Springs[k].Node)) return false;
    return BlockLoaded(set.lines, kLines * (k - 1), kLines) && BlockLoaded(set.circles, kCircles * (k - 1), kCircles);
}

void place_lines(const SpringSet& set, int base, const SymbolSegment* lines, int count, bool show,
                 bool supportColor, SymbolPoint anchor, double zoom) {
    for (int j = 1; j <= count; ++j) {
        LineObject& line = set.lines[base + j];
        PlaceLine(line, deformed::scaled_about(lines[j - 1], anchor, zoom));
        if (!show) continue;
        line.setBorderWidth(1);
        if (supportColor) line.setBorderColor(Store.Current.SupportColor);
        line.setVisible(true);
    }
}

// The coil factor that keeps the far end of an X (axis 0) or Y (axis 1)
// spring where the undisplaced symbol has it: the node moved m pixels
// toward the far end shortens the 21 px coil to 21 - m.
double coil_factor(int axis, int side, double u, double v) {
    double m;
    if (axis == 0) m = SpringSideX(side) == 1 ? u : -u;
    else m = SpringSideY(side) == 1 ? -v : v;
    return (21 - m) / 21;
}

// Spring k at its anchor; show finishes and shows the parts drawn (a first
// drawing), otherwise only the geometry moves. A zoomed window gets the
// zoom-1 figure enlarged about the anchor, its coil set for the displacement
// the zoom-1 figure would see.
void place_spring(int k, const SpringSet& set, Placement p, const RotationalSizes& sizes, bool show,
                  double zoom = 1) {
    if (!spring_placeable(k, set)) return;
    const SpringRecord& r = Store.Springs[k];
    const SymbolPoint anchor =
        p == Placement::Undisplaced ? deformed::undisplaced_anchor(r.Node) : deformed::displaced_anchor(r.Node);
    if (!deformed::finite(anchor)) return;
    const NodeRecord& node = Store.Nodes[r.Node];
    const double u = Store.DeflectionRatio * node.Displacement[0] / zoom;
    const double v = Store.DeflectionRatio * node.Displacement[1] / zoom;
    const bool undisplaced = p == Placement::Undisplaced;
    const int lineBase = kLines * (k - 1);

    if (r.Stiffness[0] != 0) {
        const int side = Store.SpringSideX[k];
        const double f = undisplaced ? 1 : coil_factor(0, side, u, v);
        const auto lines = SpringCoilSymbol(anchor, 0, side, f);
        place_lines(set, lineBase, lines.data(), 11, show, undisplaced, anchor, zoom);
    }
    if (r.Stiffness[1] != 0) {
        const int side = Store.SpringSideY[k];
        const double f = undisplaced ? 1 : coil_factor(1, side, u, v);
        const auto lines = SpringCoilSymbol(anchor, 1, side, f);
        place_lines(set, lineBase + 11, lines.data(), 11, show, false, anchor, zoom);
    }
    if (r.Stiffness[2] != 0) {
        const RotationalSpringFigure figure =
            RotationalSpringSymbol(anchor, Store.SpringSideR[k], sizes.widths, sizes.heights, sizes.stem);
        const int circleBase = kCircles * (k - 1);
        for (int i = 1; i <= kCircles; ++i) {
            ShapeObject& circle = set.circles[circleBase + i];
            const SymbolBox& box = figure.circles[static_cast<size_t>(i - 1)];
            circle.setHeight(Single(zoom * box.height));
            circle.setWidth(Single(zoom * box.width));
            if (show) circle.setBorderWidth(1);
            circle.setLeft(Single(anchor.x - circle.Width() / 2));
            circle.setTop(Single(anchor.y - circle.Height() / 2));
            if (show) circle.setVisible(true);
        }
        place_lines(set, lineBase + 22, figure.lines.data(), 5, show, false, anchor, zoom);
    }
}

void draw_springs(DeformedSymbolObjects& w, Placement p, Sizing sizing) {
    const SpringSet set = set_of(w, p);
    for (Store.LoopK = 1; Store.LoopK <= Store.SpringCount; ++Store.LoopK) {
        const int k = Store.LoopK;
        for (int j = 1; j <= kLines; ++j) LoadFresh(set.lines, kLines * (k - 1) + j);
        for (int i = 1; i <= kCircles; ++i) LoadFresh(set.circles, kCircles * (k - 1) + i);
        // Sized after the objects exist: node circle 1 is already placed.
        place_spring(k, set, p, sizes_of(w, sizing), true);
    }
}

}  // namespace

void DrawOriginalSprings(DeformedSymbolObjects& w) { draw_springs(w, Placement::Undisplaced, Sizing::LineWidth); }
void DrawDisplacedSprings(DeformedSymbolObjects& w) { draw_springs(w, Placement::Displaced, Sizing::LineWidth); }

void DrawOriginalSpringsByNodeCircle(DeformedSymbolObjects& w) {
    draw_springs(w, Placement::Undisplaced, Sizing::NodeCircle);
}

void DrawDisplacedSpringsByNodeCircle(DeformedSymbolObjects& w) {
    draw_springs(w, Placement::Displaced, Sizing::NodeCircle);
}

void ReplaceDisplacedSprings(DeformedSymbolObjects& w, double zoom) {
    const SpringSet set = set_of(w, Placement::Displaced);
    const RotationalSizes sizes = sizes_of(w, Sizing::LineWidth);
    for (int k = 1; k <= Store.SpringCount; ++k) place_spring(k, set, Placement::Displaced, sizes, false, zoom);
}
