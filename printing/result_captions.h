// Captions of the result page setup and preview, by the window they print.
#pragma once

#include <string>

namespace printing {

struct WindowCaptions {
    const char* name;
    const char* setup;
    const char* preview;
    // Printed before the display title; it ends with a blank.
    const char* header;
};

// Null for a name that is no result window.
const WindowCaptions* CaptionsOf(const std::string& activeWindowName);

}  // namespace printing
