// What the result printouts and previews read of a result window: its
// drawing objects. Each window hands them over when it is created and takes
// them back when it goes; printing never includes a window, and asks what
// the objects do not carry through the program port.
#pragma once

#include <optional>
#include <string>

#include "platform/drawing_objects.h"

namespace printing {

// The six windows; "DBuckl" and "Dynamic" both name the mode shape.
enum class ResultKind { Axial, Shear, Moment, Deflection, ModeShape, Influence };

// The window an ActiveWindowName prints; nothing for another name.
std::optional<ResultKind> ResultKindOf(const std::string& activeWindowName);

// The arrays a window does not have stay null.
struct ResultWindowObjects {
    const ObjectArray<LineObject>* linOriginal = nullptr;
    const ObjectArray<LineObject>* linDefl = nullptr;
    const ObjectArray<LineObject>* linSupp = nullptr;
    const ObjectArray<ShapeObject>* shpRoll = nullptr;
    const ObjectArray<LineObject>* linSpring = nullptr;
    const ObjectArray<ShapeObject>* shpSpring = nullptr;
    const ObjectArray<LineObject>* linSupp1 = nullptr;
    const ObjectArray<ShapeObject>* shpRoll1 = nullptr;
    const ObjectArray<LineObject>* linSpring1 = nullptr;
    const ObjectArray<ShapeObject>* shpSpring1 = nullptr;
    const ObjectArray<ShapeObject>* ShpDefl = nullptr;
    const ObjectArray<ShapeObject>* shpOrgNode = nullptr;
};

// Set by a window when it is created.
void SetResultWindow(ResultKind kind, const ResultWindowObjects* objects);
// Taken back when the window goes; a newer window of the kind keeps its place.
void ReleaseResultWindow(ResultKind kind, const ResultWindowObjects* objects);
// The window's objects; null while it is not loaded.
const ResultWindowObjects* ResultWindowPicture(ResultKind kind);

}  // namespace printing
