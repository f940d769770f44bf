// A result window's drawing objects replayed onto a page: the printout
// through the page mapping of its page setup, the preview in picture pixels.
// One replay; the preview differs only in its screen widths, its smaller
// rollers and markers and the order of two replays.
#pragma once

#include <cstdint>
#include <functional>

#include "printing/page.h"
#include "printing/result_window.h"

namespace printing {

struct ResultReplay {
    ResultReplay(Page& p, const ResultWindowObjects& w) : page(p), window(w) {}

    Page& page;
    const ResultWindowObjects& window;
    bool preview = false;
    double previewZoom = 1;
    // The printout's thinnest line (B) and spring scale (S).
    double baseDrawWidth = 1;
    double springLineScale = 1;
    // Picture pixels to page units, lengths and printer line widths (W).
    std::function<double(double)> X, Y, Length, LineWidth;

    // Whole replays, stage by stage.
    void ForceDiagram();
    void Deflection();
    void ModeShape();
    void InfluenceLine();

    // The stages. `paperWidth` is the printout's width; the preview draws
    // at its own screen width.
    void Structure(double paperWidth);
    // linDefl: the diagram, curve or influence line, or a truss's visible marks.
    void ResultLines(double paperWidth);
    void Springs(int32_t color, double paperWidth);
    // Lines at `paperLineWidth`, rollers at B, filled in the colour.
    void Supports(int32_t color, double paperLineWidth);
    // The symbols at the displaced nodes, where the undisplaced ones show.
    void DisplacedSprings();
    void DisplacedSupports();
    void Markers();
    void NodeCircles();

    // The curve width of a deformed-shape window: its linDefl template's.
    int CurveWidth() const;
};

}  // namespace printing
