// Mirror and rotate a held selection about its pivot, in board pixels; the
// nodes take their model points back through the board mapping.
#include <QString>

#include <algorithm>
#include <functional>

#include "board/frmInp.h"
#include "board/selection.h"
#include "model/ModelStore.h"

namespace {

struct Point {
    double x, y;
};

enum class Writes { X, Y, Both };

// Board y grows downwards: the quarter turn to the left is (x, y) ->
// (cx + (y - cy), cy - (x - cx)).
void transform_selection(frmInp& b, const QString& status, Writes writes,
                         const std::function<Point(Point, Point)>& turn) {
    SetBoardStatus(3, status);
    WaitCursor wait;
    SelectionState& s = b.Selection;
    const Point pivot{s.SelectionCentreX, s.SelectionCentreY};
    for (int k = 1; k <= s.SelectedNodeCount; ++k) {
        SelectionNodeRecord& e = s.SelectedNodes[k];
        const Point p = turn(Point{e.X, e.Y}, pivot);
        e.X = static_cast<float>(p.x);
        e.Y = static_cast<float>(p.y);
        NodeRecord& node = Store.Nodes[e.Node];
        if (writes != Writes::Y) node.Coord[0] = BoardToModelX(e.X);
        if (writes != Writes::X) node.Coord[1] = BoardToModelY(e.Y);
    }
    // The rectangle goes with the nodes (also about a pivot off its centre),
    // its edges kept in order.
    const Point a = turn(Point{s.SelectionLeft, s.SelectionTop}, pivot);
    const Point c = turn(Point{s.SelectionRight, s.SelectionBottom}, pivot);
    s.SelectionLeft = std::min(a.x, c.x);
    s.SelectionRight = std::max(a.x, c.x);
    s.SelectionTop = std::min(a.y, c.y);
    s.SelectionBottom = std::max(a.y, c.y);
    s.SelectionCentreX = (s.SelectionLeft + s.SelectionRight) / 2;
    s.SelectionCentreY = (s.SelectionTop + s.SelectionBottom) / 2;
    PlaceSelectionLines(s.SelectionLeft, s.SelectionTop, s.SelectionRight, s.SelectionBottom);
    RedrawModel();
    HighlightSelection(0);
    Store.ModelDirty = VbTrue;
    CheckSelection();
}

}  // namespace

void frmInp::mnuEditMirrorH_Click() {
    transform_selection(*this, "좌우 대칭이동", Writes::X, [](Point p, Point c) { return Point{2 * c.x - p.x, p.y}; });
}

void frmInp::mnuEditMirrorV_Click() {
    transform_selection(*this, "상하 대칭이동", Writes::Y, [](Point p, Point c) { return Point{p.x, 2 * c.y - p.y}; });
}

void frmInp::mnuEditRotate90_Click() {
    transform_selection(*this, "90도 회전", Writes::Both,
                        [](Point p, Point c) { return Point{c.x + (p.y - c.y), c.y - (p.x - c.x)}; });
}

void frmInp::mnuEditRotate180_Click() {
    transform_selection(*this, "180도 회전", Writes::Both,
                        [](Point p, Point c) { return Point{2 * c.x - p.x, 2 * c.y - p.y}; });
}

void frmInp::mnuEditRotate270_Click() {
    transform_selection(*this, "270도 회전", Writes::Both,
                        [](Point p, Point c) { return Point{c.x - (p.y - c.y), c.y + (p.x - c.x)}; });
}
