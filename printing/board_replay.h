// The input board's drawing objects replayed onto a page: the printout
// through the page mapping of its page setup, the preview in board pixels of
// the print region. One replay; the two differ only where the printout's
// paper asks for other widths, sizes and colours.
#pragma once

#include <functional>

#include "printing/input_board.h"
#include "printing/page.h"

namespace printing {

struct BoardReplay {
    BoardReplay(Page& p, const InputBoardObjects& b) : page(p), board(b) {}

    Page& page;
    const InputBoardObjects& board;
    bool preview = false;
    // The preview's zoom; the printout's ratio and thinnest line.
    double previewZoom = 1;
    double scaleRatio = 1;
    double baseDrawWidth = 1;
    double springLineScale = 1;
    bool gridLinesToo = false;  // the printout leaves out points on printed lines
    // Board pixels to page units, lengths and line widths.
    std::function<double(double)> X, Y, Length, LineWidth;

    void GridPoints();
    void GridLines();
    void NumberLabels();
    void JointLoads();
    void ElementLoads();
    void Elements();
    void Supports();
    void Springs();
    void Nodes();
    void Discontinuities();
    // Everything over the grid in the printout's order: labels and loads
    // first, under the members and symbols.
    void Items();
};

}  // namespace printing
