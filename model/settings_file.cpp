/*
 * Reads the settings text into the store's default layer and configured capacities, and writes
 * such a file back. Reading starts from built-in values, splits the text into at most 42 lines,
 * stores each line by its number, then checks the capacities in a second pass before the result
 * reaches the store. Writing puts out the same values in the same order, so the line numbers in
 * the reader and the sequence in the writer must change together. The store overload of the writer
 * takes the current display settings and active capacities, not the defaults and configured ones
 * that reading fills.
 */
#include "model/settings_file.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "model/ModelStore.h"
#include "platform/number_format.h"

namespace {

constexpr int ValueLines = 42;
constexpr int FirstCapacityLine = 32;

// Largest capacity the store accepts: the eigen matrices grow with the square
// of 3 x MaxNodes, so larger values cannot be allocated on a student machine.
constexpr int32_t CapacityLimits[] = {5000, 10000, 5000, 1000, 5000, 2000, 10000, 10000, 5000, 5000};

// tm_year counts from 1900 and tm_mon from 0, hence the two offsets. A four-digit year gives 10
// characters, which the padding of the stamp line builds on.
std::string date_text(const std::tm& t) {
    char b[32];
    std::snprintf(b, sizeof b, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return b;
}

std::string time_text(const std::tm& t) {
    char b[32];
    std::snprintf(b, sizeof b, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
    return b;
}

int32_t* capacity_field(Capacities& c, int line) {
    int32_t* fields[] = {&c.MaxNodes, &c.MaxElements, &c.MaxSprings, &c.MaxMaterials, &c.MaxSupports,
                         &c.MaxDiscontinuities, &c.MaxJointLoads, &c.MaxElementLoads,
                         &c.MaxFabricationErrors, &c.MaxTemperatures, &c.DofPerNode};
    return fields[line - FirstCapacityLine];
}

// Accepts the words in either case, with or without the # marks, and otherwise a number, where 0
// is false and anything else, such as -1 or 1, is true. On failure out is left untouched, so the
// built-in value survives.
bool read_bool(std::string_view text, int16_t& out) {
    std::string word(text);
    for (char& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (word == "true" || word == "#true#") { out = VbTrue; return true; }
    if (word == "false" || word == "#false#") { out = VbFalse; return true; }
    if (auto v = ParseNumber(text)) { out = *v != 0 ? VbTrue : VbFalse; return true; }
    return false;
}

// Stores one value line into the default layer; false when it holds no value
// of the right kind.
bool store_line(int line, std::string_view text, DisplaySettings& d, Capacities& c) {
    // The unit name is taken from the whole line before it is split into values, so an empty line
    // does not count as bad here.
    if (line == 1) {
        d.GridUnitName = TextValue(text);
        return true;
    }
    auto values = SplitValues(text);
    if (values.empty()) return false;
    if (line == 17) return read_bool(values[0], d.NodeNumberFontBold);
    if (line == 19) return read_bool(values[0], d.ElementNumberFontBold);
    auto v = ParseNumber(values[0]);
    // Infinity and NaN stop here, so the range tests below compare ordinary numbers only.
    if (!v || !std::isfinite(*v)) return false;
    const double x = *v;
    // A board outside what the graphics dialog offers (1 to 100 cells of
    // 100 pixels) would be drawn as that many grid lines.
    if ((line == 20 || line == 21) && !BoardSizeUsable(x)) return false;
    if ((line == 22 || line == 23) && !(x > 0)) return false;
    if (line != 20 && line != 21 && line != 22 && line != 23 && !(x > -2147483648.5 && x < 2147483647.5))
        return false;
    auto whole = [&](int32_t& field) { field = RoundHalfEven(x); };
    switch (line) {
        case 2: whole(d.NodeSymbolSize); break;
        case 3: whole(d.ElementLineWidth); break;
        case 4: whole(d.JointLoadLineWidth); break;
        case 5: whole(d.ElementLoadLineWidth); break;
        case 6: whole(d.JointMomentLineWidth); break;
        case 7: whole(d.ElementMomentLineWidth); break;
        case 8: d.UnitLoadLength = RoundHalfEven(x); break;
        case 9: whole(d.MomentSymbolWidth); break;
        case 10: whole(d.MomentSymbolHeight); break;
        case 11: whole(d.ElementColor); break;
        case 12: whole(d.NodeColor); break;
        case 13: whole(d.LoadColor); break;
        case 14: whole(d.SupportColor); break;
        case 15: whole(d.DiscontinuityColor); break;
        case 16: whole(d.NodeNumberFontSize); break;
        case 18: whole(d.ElementNumberFontSize); break;
        case 20: d.BoardWidth = x; break;
        case 21: d.BoardHeight = x; break;
        case 22: d.GridSpacing = x; break;
        case 23: d.SnapPitch = x; break;
        case 24: whole(d.DiagramStructureColor); break;
        case 25: whole(d.DeformedStructureColor); break;
        case 26: whole(d.DiagramColor); break;
        case 27: whole(d.DeformedShapeColor); break;
        case 28: whole(d.DeformedShapeLineWidth); break;
        case 29: whole(d.DiagramLineWidth); break;
        case 30: whole(d.DiagramStructureLineWidth); break;
        case 31: whole(d.DeformedStructureLineWidth); break;
        default: whole(*capacity_field(c, line)); break;
    }
    return true;
}

bool capacity_usable(int line, int32_t value) {
    if (line == 42) return value == 3;  // the records hold three values a node
    return value >= 1 && value <= CapacityLimit(line);
}

// Lines ended by CR LF, CR CR LF, LF or CR alone, as the model files.
std::vector<std::string> read_lines(std::ifstream& in) {
    std::vector<std::string> lines;
    std::string line;
    char ch;
    // The 42 values and the stamp are well under this; more is not read.
    constexpr std::size_t MostBytes = 64 * 1024;
    std::size_t bytes = 0;
    // Stopping at 42 lines keeps the stamp line from being taken for a value.
    while (static_cast<int>(lines.size()) < ValueLines && bytes++ < MostBytes && in.get(ch)) {
        if (ch == '\n') {
            lines.push_back(line);
            line.clear();
        } else if (ch == '\r') {
            lines.push_back(line);
            line.clear();
            // A second CR is swallowed as part of CR CR LF. If no LF follows, the two CRs were two
            // line ends, so an empty line is added to keep the later line numbers right: "5", CR,
            // CR, "7" gives "5", "" and "7".
            if (in.peek() == '\r') {
                in.get(ch);
                if (in.peek() != '\n') lines.emplace_back();
            }
            if (in.peek() == '\n') in.get(ch);
        } else {
            line += ch;
        }
    }
    // A last line without a line end still counts as a value line.
    if (!line.empty() && static_cast<int>(lines.size()) < ValueLines) lines.push_back(line);
    return lines;
}

}  // namespace

int32_t CapacityLimit(int line) { return CapacityLimits[line - FirstCapacityLine]; }

void ApplyBuiltInSettings(ModelStore& s) {
    s.Defaults = DisplaySettings{};
    s.Cfg = Capacities{};
}

SettingsReadResult ReadSettingsFile(const std::string& path, ModelStore& s) {
    SettingsReadResult result;
    // Done before the file is opened, so that the early return for a missing file leaves the store
    // complete.
    ApplyBuiltInSettings(s);

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.ok = false;
        result.message = "설정 파일 " + path + " 을(를) 찾을 수 없습니다." + "\r" + "기본값으로 시작합니다.";
        return result;
    }
    std::vector<std::string> lines = read_lines(in);

    // Every good line counts; a bad or missing one keeps its built-in value.
    DisplaySettings d;
    // The lines go into local copies that start with the built-in values. store_line writes a
    // field only after its checks pass, so a refused line simply leaves that value standing.
    Capacities c;
    for (int line = 1; line <= ValueLines; ++line) {
        const bool present = line <= static_cast<int>(lines.size());
        if (present && store_line(line, lines[static_cast<size_t>(line - 1)], d, c)) continue;
        if (result.firstBadLine == 0) {
            result.firstBadLine = line;
            result.message = "설정 파일 " + path + " 의 " + std::to_string(line) + "번째 줄을 읽을 수 없습니다." +
                             "\r" + "읽을 수 없는 줄은 기본값으로 시작합니다.";
        }
    }

    // A capacity the store cannot be sized with keeps its built-in value.
    Capacities builtIn;
    for (int line = FirstCapacityLine; line <= ValueLines; ++line) {
        int32_t* field = capacity_field(c, line);
        if (!capacity_usable(line, *field)) {
            if (result.firstBadLine == 0) {
                result.firstBadLine = line;
                result.message = "설정 파일 " + path + " 의 " + std::to_string(line) + "번째 줄의 용량 " +
                                 std::to_string(*field) + " 은(는) 사용할 수 없습니다." + "\r" +
                                 "기본값 " + std::to_string(*capacity_field(builtIn, line)) +
                                 " 을(를) 사용합니다.";
            }
            *field = *capacity_field(builtIn, line);
        }
    }
    result.ok = result.firstBadLine == 0;
    s.Defaults = d;
    s.Cfg = c;
    return result;
}

std::string SettingsStampLine(std::time_t now) {
    std::tm t{};
    localtime_r(&now, &t);
    std::string line = "******** " + date_text(t);
    // "******** " and a ten-character date make 19 characters, so normally one blank is added and
    // the time starts at column 21. Text of 20 or more characters moves to a new line, and
    // lineStart makes the padding count from there.
    if (line.size() >= 20) line += "\r\n";
    const size_t lineStart = line.rfind('\n') == std::string::npos ? 0 : line.rfind('\n') + 1;
    while (line.size() - lineStart < 20) line += ' ';
    return line + time_text(t) + "*************************";
}

bool WriteSettingsFile(const std::string& path, const ModelStore& s, std::time_t now) {
    // Filled by position, so this order must match the order of the members in Capacities.
    const Capacities active{s.MaxNodes, s.MaxElements, s.MaxSprings, s.MaxMaterials, s.MaxSupports,
                            s.MaxDiscontinuities, s.MaxJointLoads, s.MaxElementLoads, s.MaxFabricationErrors,
                            s.MaxTemperatures, s.DofPerNode};
    return WriteSettingsFile(path, s.Current, active, now);
}

bool WriteSettingsFile(const std::string& path, const DisplaySettings& d, const Capacities& c, std::time_t now) {
    auto boolean = [](int16_t v) { return std::string(v ? "True" : "False"); };
    std::ostringstream out;
    auto put = [&](const std::string& text) { out << text << "\r\n"; };

    put(d.GridUnitName);
    for (int32_t v : {d.NodeSymbolSize, d.ElementLineWidth, d.JointLoadLineWidth, d.ElementLoadLineWidth,
                      d.JointMomentLineWidth, d.ElementMomentLineWidth})
        put(FileNumber(v));
    put(FileNumber(d.UnitLoadLength));
    for (int32_t v : {d.MomentSymbolWidth, d.MomentSymbolHeight, d.ElementColor, d.NodeColor, d.LoadColor,
                      d.SupportColor, d.DiscontinuityColor, d.NodeNumberFontSize})
        put(FileNumber(v));
    put(boolean(d.NodeNumberFontBold));
    put(FileNumber(d.ElementNumberFontSize));
    put(boolean(d.ElementNumberFontBold));
    for (double v : {d.BoardWidth, d.BoardHeight, d.GridSpacing, d.SnapPitch}) put(FileNumber(v));
    for (int32_t v : {d.DiagramStructureColor, d.DeformedStructureColor, d.DiagramColor, d.DeformedShapeColor,
                      d.DeformedShapeLineWidth, d.DiagramLineWidth, d.DiagramStructureLineWidth,
                      d.DeformedStructureLineWidth})
        put(FileNumber(v));
    for (int32_t v : {c.MaxNodes, c.MaxElements, c.MaxSprings, c.MaxMaterials, c.MaxSupports,
                      c.MaxDiscontinuities, c.MaxJointLoads, c.MaxElementLoads, c.MaxFabricationErrors,
                      c.MaxTemperatures, c.DofPerNode})
        put(FileNumber(v));
    put(SettingsStampLine(now));

    // Written beside the old file and renamed over it, so a failed write
    // leaves the old settings in place.
    const std::string temp = path + ".tmp";
    {
        // The inner block closes the stream before the rename. The flush comes before the second
        // check so that a write error held back by buffering, such as a full disk, is noticed
        // while the old file is still in place.
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        if (!file) return false;
        file << out.str();
        file.flush();
        if (!file) {
            std::remove(temp.c_str());
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}
