/*
 * Keeps one borrowed pointer per result kind in a table shared by the set, release and lookup
 * functions, and maps window names to kinds. A registered object must outlive its entry, because
 * lookups hand out the stored pointer itself.
 */
#include "printing/result_window.h"

#include <array>

namespace printing {

namespace {

std::array<const ResultWindowObjects*, 6>& windows() {
    static std::array<const ResultWindowObjects*, 6> w{};
    return w;
}

// The enumerators count from 0 to 5 in declaration order, so they index the six slots directly; a
// further kind needs a longer array.
size_t slot(ResultKind kind) { return static_cast<size_t>(kind); }

}  // namespace

std::optional<ResultKind> ResultKindOf(const std::string& name) {
    if (name == "Axial") return ResultKind::Axial;
    if (name == "Shear") return ResultKind::Shear;
    if (name == "Moment") return ResultKind::Moment;
    if (name == "Deflection") return ResultKind::Deflection;
    if (name == "DBuckl" || name == "Dynamic") return ResultKind::ModeShape;
    if (name == "Influence") return ResultKind::Influence;
    return std::nullopt;
}

void SetResultWindow(ResultKind kind, const ResultWindowObjects* objects) { windows()[slot(kind)] = objects; }

void ReleaseResultWindow(ResultKind kind, const ResultWindowObjects* objects) {
    if (windows()[slot(kind)] == objects) windows()[slot(kind)] = nullptr;
}

const ResultWindowObjects* ResultWindowPicture(ResultKind kind) { return windows()[slot(kind)]; }

}  // namespace printing
