// Hit-testing of a click point (ClickX, ClickY) against nodes and members.
#include "board/frmInp.h"

#include <algorithm>
#include <cmath>

#include "model/ModelStore.h"
#include "platform/msgbox.h"
#include "platform/board_items.h"

namespace {

// Members are caught within this distance across their axis (model units).
constexpr double AxisTolerance = 0.1;

// The ends may come in either order and both count as inside.
bool between(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }

// OffAxis means the click lies in the box spanned by the member's ends but not close enough to its
// line.
enum class Test { Hit, Miss, OffAxis };

// `r` holds the member's dX, dY; the test adds pickDX, pickDY.
Test inclined_test(double x2, double y2, double cx, double cy, MemberAtClick& r) {
    r.pickDX = x2 - cx;
    r.pickDY = y2 - cy;
    if (r.pickDX != 0) {
        const double diff = r.dY / r.dX - r.pickDY / r.pickDX;
        return std::fabs(diff) < 0.2 * Store.BoardZoom ? Test::Hit : Test::OffAxis;
    }
    // A click on end node 2 itself has no slope to compare: it is on the member.
    if (r.pickDY == 0) return Test::Hit;
    return std::fabs(r.dX) < r.dY / r.pickDY ? Test::Hit : Test::OffAxis;
}

Test member_test(int i, double cx, double cy, MemberAtClick& r) {
    const ElementRecord& e = Store.Elements[i];
    const double x1 = Store.Nodes[e.Node[0]].Coord[0], y1 = Store.Nodes[e.Node[0]].Coord[1];
    const double x2 = Store.Nodes[e.Node[1]].Coord[0], y2 = Store.Nodes[e.Node[1]].Coord[1];
    r.dX = x2 - x1;
    r.dY = y2 - y1;
    if (r.dX == 0) {
        const bool hit = x2 >= cx - AxisTolerance && x1 <= cx + AxisTolerance && between(cy, y1, y2);
        return hit ? Test::Hit : Test::Miss;
    }
    if (r.dY == 0) {
        const bool hit = between(cx, x1, x2) && cy - AxisTolerance <= y2 && y2 <= cy + AxisTolerance;
        return hit ? Test::Hit : Test::Miss;
    }
    if (!between(cx, x1, x2) || !between(cy, y1, y2)) return Test::Miss;
    return inclined_test(x2, y2, cx, cy, r);
}

}  // namespace

bool NodeHit(int n) {
    frmInp* f = InputBoard();
    const ShapeObject& dot = f->shpNode.isLoaded(n) ? f->shpNode[n] : f->shpNode.tmpl();
    const double gs = Store.Current.GridSpacing;
    const double halfX = dot.Width() / BoardPixelsPerGrid * gs;
    const double halfY = dot.Height() / BoardPixelsPerGrid * gs;
    const NodeRecord& node = Store.Nodes[n];
    return node.Coord[0] - halfX < Store.ClickX && Store.ClickX < node.Coord[0] + halfX &&
           node.Coord[1] - halfY < Store.ClickY && Store.ClickY < node.Coord[1] + halfY;
}

// Compares exactly, without the reach that NodeHit allows around a node.
bool NodeAtClickPoint() {
    for (int n = 1; n <= Store.NodeCount; ++n)
        if (Store.Nodes[n].Coord[0] == Store.ClickX && Store.Nodes[n].Coord[1] == Store.ClickY) return true;
    return false;
}

MemberAtClick FindElementAt() { return FindElementAt(Store.ClickX, Store.ClickY); }

MemberAtClick FindElementAt(double x, double y) {
    MemberAtClick r;
    for (int i = 1; i <= Store.ElementCount; ++i) {
        const Test t = member_test(i, x, y, r);
        if (t == Test::Hit) {
            r.found = MemberFound::Hit;
            r.member = i;
            return r;
        }
        if (t == Test::OffAxis && i == Store.ElementCount) {
            r.found = MemberFound::OffAxis;
            return r;
        }
    }
    r.found = MemberFound::Nothing;
    return r;
}

// An inclined member passes through few snap points, so the pointer's own
// position is tested first; a member along the grid is still caught from
// half a snap step away, where only the snapped point lies on it.
MemberAtClick FindElementAtPointer() {
    const BoardPicture* picture = InputBoard()->picInput;
    const MemberAtClick own = FindElementAt(picture->PointerX, picture->PointerY);
    if (own.found == MemberFound::Hit) return own;
    const MemberAtClick snapped = FindElementAt();
    return snapped.found == MemberFound::Hit ? snapped : own;
}

int PickElement() {
    const MemberAtClick r = FindElementAtPointer();
    if (r.found == MemberFound::Hit) return r.member;
    Beep();
    const char* prompt = r.found == MemberFound::Nothing ? "부재를 선택해주세요!" : "부재의 중립축을 선택해 주세요!";
    Store.MsgAnswer = MsgBox(prompt, 16, "Warning!");
    return 0;
}
