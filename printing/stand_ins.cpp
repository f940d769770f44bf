/*
 * Gives four modal dialogs their object names and captions. The constructors set a general
 * caption; when one of the two result dialogs loads, Form_Load looks up ActiveWindowName in a
 * table and replaces the caption if a row matches. The name must therefore be in Store before the
 * dialog loads.
 */
#include "printing/stand_ins.h"

#include <array>
#include <string>

#include "model/ModelStore.h"
#include "platform/qt_platform.h"

namespace {

struct WindowCaptions {
    const char* name;
    const char* setup;
    const char* preview;
};

constexpr std::array<WindowCaptions, 7> Captions{{
    {"Deflection", "용지설정-처짐곡선", "미리보기-처짐곡선"},
    {"Axial", "용지설정-축력도", "미리보기-축력도"},
    {"Moment", "용지설정-모멘트도", "미리보기-모멘트도"},
    {"Shear", "용지설정-전단력도", "미리보기-전단력도"},
    {"DBuckl", "용지설정-좌굴형상", "미리보기-좌굴형상"},
    {"Dynamic", "용지설정-진동모드", "미리보기-진동모드"},
    {"Influence", "용지설정-출력창", "미리보기-영향선"},
}};

// Compares the full name, case included, and returns null when no row matches, in which case the
// caller leaves the constructor's caption standing.
const WindowCaptions* captions_of(const std::string& name) {
    for (const WindowCaptions& c : Captions)
        if (name == c.name) return &c;
    return nullptr;
}

}  // namespace

frmSetPrint::frmSetPrint() {
    setObjectName("frmSetPrint");
    setWindowTitle("용지설정-입력창");
    setModal(true);
}

frmPreView::frmPreView() {
    setObjectName("frmPreView");
    setWindowTitle("미리보기-입력창");
    setModal(true);
}

frmSetPrintOut::frmSetPrintOut() {
    setObjectName("frmSetPrintOut");
    setWindowTitle("용지설정-출력창");
    setModal(true);
}

void frmSetPrintOut::Form_Load() {
    if (const WindowCaptions* c = captions_of(Store.ActiveWindowName)) setWindowTitle(c->setup);
}

frmPreViewOut::frmPreViewOut() {
    setObjectName("frmPreViewOut");
    setWindowTitle("미리보기-출력창");
    setModal(true);
}

void frmPreViewOut::Form_Load() {
    if (const WindowCaptions* c = captions_of(Store.ActiveWindowName)) setWindowTitle(c->preview);
}
