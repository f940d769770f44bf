// The rectangle of the board picture that a printout or preview shows: whole
// 100-pixel cells around the node dots, aligned with the board's grid lines.
#include "board/print_region.h"


#include "model/ModelStore.h"
#include "board/frmInp.h"
#include "platform/number_format.h"

namespace {

// Rounded to a whole pixel (half to even), then the last two digits cleared.
double cleared(double pixels) {
    const int whole = RoundHalfEven(pixels);
    return static_cast<double>(whole / 100 * 100);
}

struct ExtremeNodes {
    int minX = 1, maxX = 1, minY = 1, maxY = 1;
};

// Strict comparisons: among equal coordinates the lowest node number stays.
ExtremeNodes extreme_nodes() {
    ExtremeNodes e;
    auto x = [](int n) { return Store.Nodes[n].Coord[0]; };
    auto y = [](int n) { return Store.Nodes[n].Coord[1]; };
    for (int i = 2; i <= Store.NodeCount; ++i) {
        if (x(i) > x(e.maxX)) e.maxX = i;
        else if (x(i) < x(e.minX)) e.minX = i;
        if (y(i) > y(e.maxY)) e.maxY = i;
        else if (y(i) < y(e.minY)) e.minY = i;
    }
    return e;
}

}  // namespace

void ComputeInputPrintRegion() {
    ModelStore& s = Store;
    const ExtremeNodes e = extreme_nodes();
    const ObjectArray<ShapeObject>& dots = InputBoard()->shpNode;
    const ShapeObject& left = dots[e.minX];
    const ShapeObject& right = dots[e.maxX];
    const ShapeObject& top = dots[e.maxY];
    const ShapeObject& bottom = dots[e.minY];
    // Model Y grows upwards, picture y downwards: the highest node is on top.
    s.RegionLeft = cleared(left.Left());
    s.RegionRight = cleared(right.Left() + right.Width()) + 100;
    s.RegionTop = cleared(top.Top());
    s.RegionBottom = cleared(bottom.Top() + top.Height()) + 100;

    s.PrintRegionLeft = s.RegionLeft;
    s.PrintRegionTop = s.RegionTop;
    s.PrintRegionWidth = s.RegionRight - s.RegionLeft;
    s.PrintRegionHeight = s.RegionBottom - s.RegionTop;
    s.PrintRegionAspect = s.PrintRegionHeight / s.PrintRegionWidth;
}
