// The one way up: what the rooms below the main window may ask of the top.
// The main window fills its part when it loads, the input board its own part
// while it exists; an unset entry does nothing (or answers empty).
#pragma once

#include <functional>
#include <string>
#include <utility>

struct ProgramPort {
    // Status panels 1..4 of the main window: the one writer of that bar.
    std::function<void(int, const std::string&)> setStatusPanel;
    std::function<std::string(int)> statusPanel;
    // A main-menu item by its name (mnuOutDeflection, mnuOutBuckl, ...).
    std::function<void(const std::string&, const std::string&)> setMenuCaption;
    std::function<void(const std::string&, bool)> setMenuEnabled;
    std::function<void()> showAnalysisDialog;
    // The File menu's Save and Save As.
    std::function<void()> saveModel;
    std::function<void()> saveModelAs;
    // Result window k (OpenWindows index 3..7) closed, its main-menu item
    // given the plain caption (empty: leave the caption).
    std::function<void(int, const std::string&)> closeResultWindow;
    std::function<void()> closeResultWindows;  // reset step 10
    std::function<void()> restoreBoardIfMinimised;  // reset step 11
    // An analysis input changed: every ModelDirty = -1, and the options of
    // the next run. The display part and the run's own mark do not come here.
    std::function<void()> analysisInputsChanged;

    // the input board, while it exists
    std::function<void()> applyBoardTemplates;  // reset step 7
    std::function<void()> clearBoardObjects;    // clear steps 1..8 (objects only)

    // What the printouts and previews ask of the windows they print; each
    // window fills its own entries.
    std::function<void()> boardZoom11;              // the board's View 1:1
    std::function<void()> computeBoardPrintRegion;  // the region around the items
    // The thickness of the board's horizontal or vertical scroll bar.
    std::function<int(bool horizontal)> boardScrollBarThickness;
    // Whether the board shows node n's dot; a node without one is hidden.
    std::function<bool(int)> boardShowsDot;
    // Whether the force window of that name holds a truss's arrow marks in
    // its result lines instead of a diagram.
    std::function<bool(const std::string&)> trussMarks;
};

extern ProgramPort Port;

// The entry when set; otherwise nothing.
template <typename F, typename... A>
void CallPort(const F& entry, A&&... args) {
    if (entry) entry(std::forward<A>(args)...);
}
