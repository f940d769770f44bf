// Anchors of the deformed-shape windows' symbols.
#pragma once

#include <cmath>

#include "model/ModelStore.h"
#include "symbols/symbol_geometry.h"

namespace deformed {

inline bool node_in_use(int n) { return n >= 1 && n <= Store.NodeCount; }

inline bool finite(SymbolPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Node n where the window's transform maps it.
inline SymbolPoint undisplaced_anchor(int n) {
    const NodeRecord& r = Store.Nodes[n];
    return ViewAnchor(r.Coord[0], r.Coord[1], Store.DeformedViewScale, Store.DeformedViewOriginX,
                      Store.DeformedViewOriginY);
}

// Node n moved by DeflectionRatio times its displacement (y upward).
inline SymbolPoint displaced_anchor(int n) {
    const NodeRecord& r = Store.Nodes[n];
    return DisplacedAnchor(undisplaced_anchor(n), Store.DeflectionRatio, r.Displacement[0], r.Displacement[1]);
}

// p moved away from the anchor a by the factor z: a figure drawn at zoom-1
// sizes enlarged about its anchor.
inline SymbolPoint scaled_about(SymbolPoint p, SymbolPoint a, double z) {
    return {a.x + z * (p.x - a.x), a.y + z * (p.y - a.y)};
}

inline SymbolSegment scaled_about(SymbolSegment s, SymbolPoint a, double z) {
    return {scaled_about(s.from, a, z), scaled_about(s.to, a, z)};
}

}  // namespace deformed
