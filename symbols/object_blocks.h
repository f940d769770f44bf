// Small helpers of the symbol drawers over blocks of drawing objects.
#pragma once

#include "platform/drawing_objects.h"
#include "symbols/symbol_geometry.h"

// Object i as a fresh hidden copy of its template, also when it was loaded.
template <typename T>
void LoadFresh(ObjectArray<T>& objects, int i) {
    objects.Load(i);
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
