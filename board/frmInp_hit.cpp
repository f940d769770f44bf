// Hit-testing of a click point (ClickX, ClickY) against nodes and members.
#include "board/frmInp.h"

#include <algorithm>
#include <cmath>

#include "model/ModelStore.h"
#include "platform/msgbox.h"

namespace {

// Members are caught within this distance across their axis (model units).
constexpr double AxisTolerance = 0.1;

bool between(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }

enum class Test { Hit, Miss, OffAxis };

Test inclined_test(double x2, double y2) {
    Store.PickDX = x2 - Store.ClickX;
    Store.PickDY = y2 - Store.ClickY;
    if (Store.PickDX != 0) {
        const double diff = Store.ElementDY / Store.ElementDX - Store.PickDY / Store.PickDX;
        return std::fabs(diff) < 0.2 * Store.BoardZoom ? Test::Hit : Test::OffAxis;
    }
    // A click on end node 2 itself has no slope to compare: it is on the member.
    if (Store.PickDY == 0) return Test::Hit;
    return std::fabs(Store.ElementDX) < Store.ElementDY / Store.PickDY ? Test::Hit : Test::OffAxis;
}

Test member_test(int i) {
    const ElementRecord& e = Store.Elements[i];
    const double x1 = Store.Nodes[e.Node[0]].Coord[0], y1 = Store.Nodes[e.Node[0]].Coord[1];
    const double x2 = Store.Nodes[e.Node[1]].Coord[0], y2 = Store.Nodes[e.Node[1]].Coord[1];
    Store.ElementDX = x2 - x1;
    Store.ElementDY = y2 - y1;
    const double cx = Store.ClickX, cy = Store.ClickY;
    if (Store.ElementDX == 0) {
        const bool hit = x2 >= cx - AxisTolerance && x1 <= cx + AxisTolerance && between(cy, y1, y2);
        return hit ? Test::Hit : Test::Miss;
    }
    if (Store.ElementDY == 0) {
        const bool hit = between(cx, x1, x2) && cy - AxisTolerance <= y2 && y2 <= cy + AxisTolerance;
        return hit ? Test::Hit : Test::Miss;
    }
    if (!between(cx, x1, x2) || !between(cy, y1, y2)) return Test::Miss;
    return inclined_test(x2, y2);
}

}  // namespace

bool NodeHit(int n) {
    frmInp* f = InputBoard();
    const ShapeObject& dot = f->shpNode.isLoaded(n) ? f->shpNode[n] : f->shpNode.tmpl();
    const double gs = Store.Current.GridSpacing;
    const double halfX = dot.Width() / 20 * gs;
    const double halfY = dot.Height() / 20 * gs;
    const NodeRecord& node = Store.Nodes[n];
    return node.Coord[0] - halfX < Store.ClickX && Store.ClickX < node.Coord[0] + halfX &&
           node.Coord[1] - halfY < Store.ClickY && Store.ClickY < node.Coord[1] + halfY;
}

bool NodeAtClickPoint() {
    for (int n = 1; n <= Store.NodeCount; ++n)
        if (Store.Nodes[n].Coord[0] == Store.ClickX && Store.Nodes[n].Coord[1] == Store.ClickY) return true;
    return false;
}

void FindElementAt(int& member) {
    member = 0;
    for (int i = 1; i <= Store.ElementCount; ++i) {
        const Test t = member_test(i);
        if (t == Test::Hit) {
            Store.ElementPickResult = 1;
            member = i;
            return;
        }
        if (t == Test::OffAxis && i == Store.ElementCount) {
            Store.ElementPickResult = 0;
            return;
        }
    }
    Store.ElementPickResult = -1;
}

void PickElement(int& member) {
    FindElementAt(member);
    if (Store.ElementPickResult == 1) {
        Store.ElementPickResult = 0;
        return;
    }
    Beep();
    const char* prompt = Store.ElementPickResult == -1 ? "부재를 선택해주세요!" : "부재의 중립축을 선택해 주세요!";
    Store.MsgAnswer = MsgBox(prompt, 16, "Warning!");
    Store.ElementPickResult = 1;
}
