#include "printing/result_captions.h"

#include <array>

namespace printing {

namespace {

// The array size must equal the number of rows: a spare entry would hold a null name, which the
// string comparison in CaptionsOf cannot take.
constexpr std::array<WindowCaptions, 7> Captions{{
    {"Deflection", "용지설정-처짐곡선", "미리보기-처짐곡선", "[처짐곡선] "},
    {"Axial", "용지설정-축력도", "미리보기-축력도", "[축력도] "},
    {"Moment", "용지설정-모멘트도", "미리보기-모멘트도", "[모멘트도} "},
    {"Shear", "용지설정-전단력도", "미리보기-전단력도", "[전단력도] "},
    {"DBuckl", "용지설정-좌굴형상", "미리보기-좌굴형상", "[좌굴형상] "},
    {"Dynamic", "용지설정-진동모드", "미리보기-진동모드", "[진동모드] "},
    {"Influence", "용지설정-출력창", "미리보기-영향선", "[영향선] "},
}};

}  // namespace

// Matches the whole name, case included. The result points into the constant table, so callers
// never free it.
const WindowCaptions* CaptionsOf(const std::string& name) {
    for (const WindowCaptions& c : Captions)
        if (name == c.name) return &c;
    return nullptr;
}

}  // namespace printing
