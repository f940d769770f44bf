// Small helpers of the symbol drawers over blocks of drawing objects.
#pragma once

#include "platform/drawing_objects.h"
#include "symbols/symbol_geometry.h"
#include "platform/board_items.h"

// Object i as a fresh hidden copy of its template, also when it was loaded.
template <typename T>
void LoadFresh(ObjectArray<T>& objects, int i) {
    objects.Reload(i);
}

// Objects base + 1 .. base + count all exist.
template <typename T>
bool BlockLoaded(const ObjectArray<T>& objects, int base, int count) {
    for (int j = 1; j <= count; ++j)
        if (!objects.isLoaded(base + j)) return false;
    return true;
}

template <typename T>
void HideBlock(ObjectArray<T>& objects, int base, int count) {
    for (int j = 1; j <= count; ++j)
        if (objects.isLoaded(base + j)) objects[base + j].setVisible(false);
}

// Objects hold single-precision coordinates.
inline double Single(double v) { return static_cast<double>(static_cast<float>(v)); }

inline void PlaceLine(LineObject& line, const SymbolSegment& s) {
    line.setLine(Single(s.from.x), Single(s.from.y), Single(s.to.x), Single(s.to.y));
}

// Places a support figure into the block of support k (8 lines, 2 rollers):
// end points of the kind's lines, then the rollers sized from the figure,
// each circle's width taken from the height it reports back. With `show`
// the lines also get width 2 and every placed object is made visible.
inline void PlaceSupportFigure(ObjectArray<LineObject>& lines, ObjectArray<ShapeObject>& rollers, int k,
                               const SupportFigure& figure, bool show) {
    const int lineBase = SupportLines * (k - 1);
    for (int j = 1; j <= figure.lineCount; ++j)
        PlaceLine(lines[lineBase + j], figure.lines[static_cast<size_t>(j - 1)]);
    if (show) {
        for (int j = 1; j <= figure.lineCount; ++j) {
            lines[lineBase + j].setBorderWidth(2);
            lines[lineBase + j].setVisible(true);
        }
    }
    if (figure.rollerCount == 0) return;
    const int rollerBase = SupportRollers * (k - 1);
    for (int j = 1; j <= 2; ++j) {
        ShapeObject& roller = rollers[rollerBase + j];
        const SymbolPoint c = figure.rollerCentres[static_cast<size_t>(j - 1)];
        roller.setHeight(Single(figure.rollerDiameter));
        roller.setWidth(roller.Height());
        roller.setTop(Single(c.y - roller.Height() / 2));
        roller.setLeft(Single(c.x - roller.Width() / 2));
    }
    if (show)
        for (int j = 1; j <= 2; ++j) rollers[rollerBase + j].setVisible(true);
}
