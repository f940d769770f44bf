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
    std::function<void()> refreshFontCaptions;  // reset step 8
    // An analysis input changed: every ModelDirty = -1, and the options of
    // the next run. The display part and the run's own mark do not come here.
    std::function<void()> analysisInputsChanged;

    // the input board, while it exists
    std::function<void()> applyBoardTemplates;  // reset step 7
    std::function<void()> clearBoardObjects;    // clear steps 1..8 (objects only)
};

extern ProgramPort Port;

// The entry when set; otherwise nothing.
template <typename F, typename... A>
void CallPort(const F& entry, A&&... args) {
    if (entry) entry(std::forward<A>(args)...);
}
