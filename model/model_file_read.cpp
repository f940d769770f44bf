#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "model/ModelStore.h"
#include "model/model_file.h"
#include "model/settings_file.h"
#include "platform/msgbox.h"
#include "platform/number_format.h"
#include "platform/text_codec.h"

namespace {

// Why a reading ends before the stamp line. Thrown inside the reader only.
struct SectionOutOfOrder {
    std::string message;
};
// Carries the list's name as the user sees it, because one message text serves the lists whose
// count is refused.
struct CountBeyondCapacity {
    std::string name;
};
// Covers running out of text, a value that does not parse and a number outside its bounds. They
// share one message, so nothing more is carried.
struct Unreadable {};
// A signal rather than an error: display_head() throws it and read() catches it around display(),
// so it does not reach ReadModelText.
struct StampReached {};

// The file as lines (ended by CR LF, CR CR LF, LF or CR) and a position in
// them, found one line at a time. Values are taken across line ends; a whole
// line is taken from the position on.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) { load(0); }

    // Gives what is left of the current line, which is the whole line unless a number was taken
    // from it, and moves on. The view points into the text itself, so it stays valid after the
    // move.
    std::string_view line() {
        if (at_end()) throw Unreadable{};
        std::string_view rest = line_.substr(col_);
        next_line();
        return rest;
    }

    // Looks at where the current line starts: a last line with no line end still counts as text,
    // while a line end at the very end opens no extra empty line.
    bool at_end() const { return start_ >= text_.size(); }
    bool ends_with_line_end() const { return text_.ends_with('\r') || text_.ends_with('\n'); }
    // 1-based number of the line the last value was read from.
    int value_line() const { return value_line_; }

    // Compares the first characters of the next line with the section name.
    bool head(std::string_view name) { return line().starts_with(name); }

    std::string text() { return TextValue(line()); }

    // With "3, 4.5" the first call stops behind the comma; the second takes 4.5 and moves to the
    // next line, so a line() call after it gets a fresh line and not an empty remainder.
    double number() {
        skip_separators();
        // Noted before the delimiter is consumed, since that may already move row_ on.
        value_line_ = static_cast<int>(row_) + 1;
        std::string_view l = line_;
        const size_t start = col_;
        while (col_ < l.size() && !separator(l[col_])) ++col_;
        const std::optional<double> v = ParseNumber(l.substr(start, col_ - start));
        if (!v) throw Unreadable{};
        // The value's own delimiter goes with it: blanks, then one comma or
        // the line end.
        while (col_ < l.size() && blank(l[col_])) ++col_;
        if (col_ < l.size() && l[col_] == ',') ++col_;
        if (col_ >= l.size()) next_line();
        return *v;
    }

    int32_t whole() {
        const double v = number();
        // Tested before rounding so that the result fits in 32 bits: 2147483647.5 would round up
        // to 2147483648, one too many. The negated form also refuses NaN, for which both
        // comparisons are false.
        if (!(v > -2147483648.5 && v < 2147483647.5)) throw Unreadable{};
        return RoundHalfEven(v);
    }

private:
    static bool blank(char c) { return c == ' ' || c == '\t'; }
    static bool separator(char c) { return blank(c) || c == ','; }

    // Cuts out the line that begins at start, without its line end, and works out where the next
    // one begins. Past the end line_ becomes empty and next_ stays, so at_end() remains true.
    void load(size_t start) {
        start_ = start;
        if (at_end()) {
            line_ = {};
            return;
        }
        size_t end = start;
        while (end < text_.size() && text_[end] != '\r' && text_[end] != '\n') ++end;
        line_ = text_.substr(start, end - start);
        next_ = end;
        if (end >= text_.size()) return;
        next_ = end + 1;
        if (text_[end] != '\r') return;
        // CR CR LF is tested first, or the second CR would make an empty line of its own. For
        // "12\r\r\n" end is 2, and next_ becomes 3 and then 5.
        if (text_.substr(next_, 2) == "\r\n") next_ += 2;
        else if (next_ < text_.size() && text_[next_] == '\n') ++next_;
    }

    void next_line() {
        ++row_;
        col_ = 0;
        load(next_);
    }

    // Leaves col_ on the first character of a value, crossing line ends as needed, so number() has
    // at least one character to parse.
    void skip_separators() {
        for (;;) {
            if (at_end()) throw Unreadable{};
            while (col_ < line_.size() && separator(line_[col_])) ++col_;
            if (col_ < line_.size()) return;
            next_line();
        }
    }

    // A view, not a copy: the string behind it has to outlive the cursor and the views that line()
    // has handed out.
    std::string_view text_;
    std::string_view line_;
    // Offsets in text_ of the first character of the current line and of the line after it.
    size_t start_ = 0, next_ = 0;
    size_t row_ = 0;
    size_t col_ = 0;
    int value_line_ = 0;
};

class ModelReader {
public:
    ModelReader(std::string_view text, ModelStore& s) : in_(text), s_(s) {}

    // Returns EarlyEnd or Complete; every other end is thrown.
    ModelReadStatus read() {
        // Each call leaves the cursor where the next section begins, so the values a method takes
        // have to match the file's layout exactly, or the next heading is looked for in the wrong
        // place.
        file_line();
        analysis();
        nodes();
        materials();
        elements();
        supports();
        divisions();
        settlements();
        discontinuities();
        springs();
        joint_loads();
        element_loads();
        fixed_end_forces();
        fabrication_errors();
        temperatures();
        try {
            display();
        } catch (const StampReached&) {
            return ModelReadStatus::EarlyEnd;
        }
        // Every value is read by now: a file that lost its stamp line is
        // whole, unless it was cut inside the last value's line.
        if (in_.at_end() && !in_.ends_with_line_end()) throw Unreadable{};
        // Takes the line where the stamp stands without checking what it says; text after it is
        // left unread.
        if (!in_.at_end()) in_.line();
        return ModelReadStatus::Complete;
    }

    // The first display value that was refused (line 0 when none).
    int refused_line() const { return refused_line_; }
    const char* refused_reason() const { return refused_reason_; }

private:
    // The line is used up whether it matches or not. Only its beginning is compared, so further
    // text on a heading line does no harm.
    void expect_head(std::string_view name, const char* message) {
        if (!in_.head(name)) throw SectionOutOfOrder{message};
    }

    // A count is refused before any of its rows is stored.
    int32_t count(int32_t capacity, const char* name) {
        // Both bounds are checked before the caller assigns the result, so a refused count leaves
        // the one in the store as it was. Zero is accepted and gives a list without rows.
        const int32_t n = in_.whole();
        if (n < 0) throw Unreadable{};
        if (n > capacity) throw CountBeyondCapacity{name};
        return n;
    }

    // The comment line, the count and the column line of a list.
    int32_t list_head(int32_t capacity, const char* name) {
        in_.line();
        const int32_t n = count(capacity, name);
        // The count took its own line end along, so this is the column line. It is expected for an
        // empty list as well.
        in_.line();
        return n;
    }

    // Records are numbered from 1 and the result is used as an array index. Rows may come in any
    // order, and a number given twice overwrites the earlier row.
    int32_t record_number(int32_t bound) {
        const int32_t k = in_.whole();
        if (k < 1 || k > bound) throw Unreadable{};
        return k;
    }

    // Compares with the count in the store at the time of the call, so it is of use only after the
    // section that sets that count.
    int32_t node_reference() { return checked(in_.whole(), s_.NodeCount); }
    int32_t element_reference() { return checked(in_.whole(), s_.ElementCount); }
    static int32_t checked(int32_t k, int32_t count) {
        if (k < 1 || k > count) throw Unreadable{};
        return k;
    }

    void file_line() {
        expect_head("%FILE", " '%FILE 이름' 쓰는 순서로 시작되는 Varkel 입력파일 양식으로 파일을 작성하시오");
    }

    void analysis() {
        expect_head("%ANALYSIS", "%ANALYSIS (해석 방법)을 입력할 순서 입니다!");
        s_.AnalysisType = in_.whole();
        // A type the writer refuses would open a model that can never be saved.
        if (s_.AnalysisType < AnalysisLinear || s_.AnalysisType > AnalysisVibration)
            throw SectionOutOfOrder{"해석 종류는 -1,0,1,2,3 만 사용합니다. 입력 화일을 확인하세요!"};
        if (s_.AnalysisType == AnalysisNonlinear) {
            in_.text();
            s_.NonlinearTolerance = in_.number();
            s_.NonlinearMaxIterations = in_.whole();
        } else if (s_.AnalysisType == AnalysisInfluence) {
            expect_head("%INFLUENCE", "%INFLUENCE 입력 순서이다");
            in_.line();
            s_.Influence.ForceType = in_.whole();
            in_.line();
            s_.Influence.Coord[0] = in_.number();
            s_.Influence.Coord[1] = in_.number();
        }
    }

    void nodes() {
        expect_head("%NODE", "%NODE 입력될 순서 입니다. ");
        s_.NodeCount = list_head(s_.MaxNodes, "절점");
        for (int i = 1; i <= s_.NodeCount; ++i) {
            NodeRecord& n = s_.Nodes[record_number(s_.MaxNodes)];
            n.Coord[0] = in_.number();
            n.Coord[1] = in_.number();
        }
    }

    void materials() {
        expect_head("%MATERIAL", "%MATERIAL 입력될 순서 입니다. ");
        in_.line();
        s_.MaterialCount = count(s_.MaxMaterials, "재료종류");
        s_.SelfWeightFlag = in_.whole();
        // Only the two known flags have a column line and rows: with any
        // other the next line is already the member section.
        if (s_.SelfWeightFlag != 0 && s_.SelfWeightFlag != 1) return;
        in_.line();
        for (int i = 1; i <= s_.MaterialCount; ++i) {
            MaterialRecord& m = s_.Materials[record_number(s_.MaxMaterials)];
            m.EA = in_.number();
            m.EI = in_.number();
            // With flag 1 a row has five values: the record number, EA, EI, Area and
            // WeightPerArea. With 0 it has three, and the last two fields keep what the store had.
            if (s_.SelfWeightFlag == 1) {
                m.Area = in_.number();
                m.WeightPerArea = in_.number();
            }
        }
    }

    // Members are numbered by their rows, so the records in use are checked
    // once the section is read: a record no row names has no nodes.
    void elements() {
        expect_head("%ELEMENT", "%ELEMENT 가 입력될 순서 입니다. ");
        s_.ElementCount = list_head(s_.MaxElements, "부재");
        for (int i = 1; i <= s_.ElementCount; ++i) {
            ElementRecord& e = s_.Elements[record_number(s_.MaxElements)];
            e.ElementType = in_.whole();
            e.Material = in_.whole();
            e.Node[0] = in_.whole();
            e.Node[1] = in_.whole();
        }
        // With a count of 3 and rows numbered 1, 2 and 2, record 3 of a cleared store still has no
        // nodes and is refused here. The check has to come before the loop below that uses
        // Material as an index.
        for (int i = 1; i <= s_.ElementCount; ++i) {
            const ElementRecord& e = s_.Elements[i];
            checked(e.Node[0], s_.NodeCount);
            checked(e.Node[1], s_.NodeCount);
            checked(e.Material, s_.MaterialCount);
        }
        // The type of member 1 stands for the whole structure. The test is on the capacity because
        // record 1 is looked at even when the list is empty.
        if (s_.MaxElements >= 1) s_.StructureKind = s_.Elements[1].ElementType;
        for (int i = 1; i <= s_.ElementCount; ++i) {
            const MaterialRecord& m = s_.Materials[s_.Elements[i].Material];
            // Copies per member, taken once here: a later change to the material record does not
            // reach them by itself.
            s_.ElemEA[i] = m.EA;
            s_.ElemEI[i] = m.EI;
            s_.ElemArea[i] = m.Area;
            s_.ElemWeight[i] = m.WeightPerArea;
        }
    }

    void supports() {
        expect_head("%SUPPORT", "%SUPPORT 입력 할 순서입니다.");
        s_.SupportCount = list_head(s_.MaxSupports, "지점");
        for (int k = 1; k <= s_.SupportCount; ++k) {
            SupportRecord& p = s_.Supports[k];
            // The file has no column for the angle.
            p.Angle = 0;
            p.Node = node_reference();
            for (int i = 0; i < 3; ++i) p.Fix[i] = in_.whole();
            // Kept beside the record under the same index k, so the two have to be moved or
            // removed together.
            s_.SupportDir[k] = in_.whole();
        }
    }

    void divisions() {
        expect_head("%DIVISION", "%DIVISION 입력이 필요합니다");
        s_.Divisions = in_.whole();
    }

    void settlements() {
        expect_head("%SETTLEMENT", "%SETTLEMENT 입력 할 순서이다.");
        // Shares the limit of the supports but is a list of its own; whether the node has a
        // support is not checked.
        s_.SettlementCount = list_head(s_.MaxSupports, "지점침하");
        for (int k = 1; k <= s_.SettlementCount; ++k) {
            SettlementRecord& t = s_.Settlements[k];
            t.Node = node_reference();
            for (int i = 0; i < 3; ++i) t.Settle[i] = in_.number();
        }
    }

    void discontinuities() {
        expect_head("%DISCONTINUITY", "%DISCONTINUITY 입력할 순서이다");
        s_.DiscontinuityCount = list_head(s_.MaxDiscontinuities, "불연속");
        for (int k = 1; k <= s_.DiscontinuityCount; ++k) {
            DiscontinuityRecord& d = s_.Discontinuities[k];
            d.Node = node_reference();
            for (int i = 0; i < 3; ++i) d.Release[i] = in_.whole();
        }
    }

    void springs() {
        expect_head("%SPRING", "%SPRING 입력 될 순서이다");
        s_.SpringCount = list_head(s_.MaxSprings, "스프링");
        for (int k = 1; k <= s_.SpringCount; ++k) {
            SpringRecord& p = s_.Springs[k];
            p.Node = node_reference();
            for (int i = 0; i < 3; ++i) p.Stiffness[i] = in_.number();
            s_.SpringSideX[k] = in_.whole();
            s_.SpringSideY[k] = in_.whole();
            s_.SpringSideR[k] = in_.whole();
        }
    }

    void joint_loads() {
        expect_head("%JOINTLOAD", "%JOINTLOAD 입력 순서이다");
        s_.JointLoadCount = list_head(s_.MaxJointLoads, "절점하중");
        for (int k = 1; k <= s_.JointLoadCount; ++k) {
            JointLoadRecord& j = s_.JointLoads[k];
            j.Node = node_reference();
            for (int i = 0; i < 3; ++i) j.Load[i] = in_.number();
            s_.JointLoadSideX[k] = in_.whole();
            s_.JointLoadSideY[k] = in_.whole();
        }
    }

    void element_loads() {
        expect_head("%ELEMENTLOAD", "%ELEMENTLOAD 입력 할 순서이다");
        s_.ElementLoadCount = list_head(s_.MaxElementLoads, "부재하중");
        for (int k = 1; k <= s_.ElementLoadCount; ++k) {
            ElementLoadRecord& l = s_.ElementLoads[k];
            l.Element = element_reference();
            l.Style = in_.whole();
            for (int i = 0; i < 4; ++i) l.Value[i] = in_.number();
            l.CoordSystem = in_.whole();
            s_.ElementLoadSide[k] = in_.whole();
        }
    }

    void fixed_end_forces() {
        expect_head("%GENERIC", "'%GENERIC 입력 순서입니다");
        // Limited by MaxElementLoads on its own count: the member loads already read are not
        // subtracted.
        s_.FixedEndForceCount = list_head(s_.MaxElementLoads, "고정단력");
        for (int k = 1; k <= s_.FixedEndForceCount; ++k) {
            FixedEndForceRecord& f = s_.FixedEndForces[k];
            f.Element = element_reference();
            for (int i = 0; i < 6; ++i) f.Force[i] = in_.number();
        }
    }

    void fabrication_errors() {
        expect_head("%FABRICATION", "%FABRICATION 입력 순서이다");
        s_.FabricationErrorCount = list_head(s_.MaxFabricationErrors, "제작오차");
        for (int k = 1; k <= s_.FabricationErrorCount; ++k) {
            FabricationErrorRecord& f = s_.FabricationErrors[k];
            f.Element = element_reference();
            f.Error = in_.number();
        }
    }

    // Uniform rows first, then the nonuniform ones after them. The fields a
    // row's kind does not use are cleared.
    void temperatures() {
        // The heading line, taken without comparing its name.
        in_.line();
        const int32_t uniform = list_head(s_.MaxTemperatures, "온도차");
        s_.UniformTempCount = uniform;
        s_.NonuniformTempCount = 0;
        s_.TemperatureCount = uniform;
        for (int k = 1; k <= uniform; ++k) {
            TemperatureRecord t{};
            t.Element = element_reference();
            t.Coeff = in_.number();
            t.DeltaT = in_.number();
            t.Kind = 1;
            s_.Temperatures[k] = t;
        }
        // Both kinds share one array, so this list may fill only what the first one left. With
        // room for 10 and 6 uniform rows, at most 4 nonuniform rows fit, in records 7 to 10.
        const int32_t nonuniform = list_head(s_.MaxTemperatures - uniform, "온도차");
        s_.NonuniformTempCount = nonuniform;
        s_.TemperatureCount = uniform + nonuniform;
        for (int k = uniform + 1; k <= uniform + nonuniform; ++k) {
            TemperatureRecord t{};
            t.Element = element_reference();
            t.Coeff = in_.number();
            t.Thickness = in_.number();
            t.UpperTemp = in_.number();
            t.LowerTemp = in_.number();
            t.Kind = 2;
            s_.Temperatures[k] = t;
        }
    }

    // Each section is looked for once, in its order; a line that is not the
    // one looked for is passed over, and the stamp line ends the reading.
    void display() {
        // A reference into the store, so each value takes effect at once, even if a later one ends
        // the reading.
        DisplaySettings& d = s_.Current;
        if (display_head("%C"))
            for (int32_t* v : {&d.NodeColor, &d.ElementColor, &d.LoadColor, &d.SupportColor, &d.DiscontinuityColor})
                *v = in_.whole();
        if (display_head("%G")) {
            board_value(d.BoardWidth, BoardSizeUsable, BoardSizeReason);
            board_value(d.BoardHeight, BoardSizeUsable, BoardSizeReason);
            board_value(d.GridSpacing, pitch_usable, PitchReason);
            board_value(d.SnapPitch, pitch_usable, PitchReason);
            // With SnapPitch last on its line, the cursor is already on the next one, and the name
            // is that whole line.
            d.GridUnitName = in_.text();
        }
        if (display_head("%S")) {
            d.NodeSymbolSize = in_.whole();
            d.ElementLineWidth = in_.whole();
        }
        if (display_head("%L")) {
            d.JointLoadLineWidth = in_.whole();
            d.ElementLoadLineWidth = in_.whole();
            d.UnitLoadLength = in_.number();
            d.JointMomentLineWidth = in_.whole();
            d.ElementMomentLineWidth = in_.whole();
            d.MomentSymbolHeight = in_.whole();
            d.MomentSymbolWidth = in_.whole();
        }
    }

    static constexpr const char* BoardSizeReason = "입력판의 크기는 100 에서 10000 픽셀 사이여야 합니다.";
    static constexpr const char* PitchReason = "격자 간격과 스냅 간격은 0보다 커야 합니다.";
    // The first test refuses zero, negative values and NaN, the second infinity.
    static bool pitch_usable(double x) { return x > 0 && std::isfinite(x); }

    // A board value the board cannot be drawn with leaves the one it had.
    void board_value(double& field, bool (*usable)(double), const char* reason) {
        // The number is taken before it is judged, so the values after a refused one stay in step.
        // A SnapPitch of 0 is read, and the old pitch stays. Only the first refusal is remembered.
        const double v = in_.number();
        if (usable(v)) {
            field = v;
        } else if (refused_line_ == 0) {
            refused_line_ = in_.value_line();
            refused_reason_ = reason;
        }
    }

    // The stamp is looked for only here, between sections; inside a section the next text is taken
    // as a value. Text that runs out before the stamp throws Unreadable from line().
    bool display_head(std::string_view name) {
        const std::string_view l = in_.line();
        if (l.starts_with("**")) throw StampReached{};
        return l.starts_with(name);
    }

    Cursor in_;
    ModelStore& s_;
    int refused_line_ = 0;
    const char* refused_reason_ = "";
};

void show_capacity_message(const std::string& name) {
    Beep();
    MsgBox("열고자 하는 화일에서 " + name + "의 갯수가 기본설정값을 초과합니다." + "\r" +
               "기본설정값을 수정하고 다시 시도하십시오",
           16, "Warning!");
}

void show_read_error(const std::string& path) {
    MsgBox(path + " 파일을 읽는 도중 오류가 발생하였습니다.", 0, "Varkel");
}

void show_size_message(const std::string& path, std::uintmax_t size) {
    MsgBox(path + " 파일은 " + std::to_string(size) + " 바이트로, 모델 파일이 될 수 있는 크기(" +
               std::to_string(MaxModelFileBytes / (1024 * 1024)) + " MB)를 넘습니다.",
           0, "Varkel");
}

}  // namespace

ModelReadStatus ReadModelText(std::string_view bytes, const std::string& path, ModelStore& s) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);  // a UTF-8 byte-order mark
    // The reader holds views into this string, so it is declared ahead of the reader and outlives
    // it.
    const std::string text = DecodeModelText(bytes);
    try {
        ModelReader reader(text, s);
        const ModelReadStatus status = reader.read();
        // A refused board value is no failure: the notice is shown and the status stays Complete
        // or EarlyEnd. If the reading breaks off later, this point is not reached and only the
        // error message appears.
        if (reader.refused_line() != 0)
            MsgBox(path + " 파일의 " + std::to_string(reader.refused_line()) + "번째 줄의 값을 사용할 수 없습니다." +
                       "\r" + reader.refused_reason() + " 입력판은 지금의 설정을 유지합니다.",
                   48, "Varkel");
        return status;
    } catch (const SectionOutOfOrder& e) {
        MsgBox(e.message, 0, "Varkel");
    } catch (const CountBeyondCapacity& e) {
        show_capacity_message(e.name);
    } catch (const Unreadable&) {
        show_read_error(path);
    }
    return ModelReadStatus::Stopped;
}

ModelReadStatus ReadModelFile(const std::string& path, ModelStore& s) {
    // A folder, a device or a pipe is no model file: opening a pipe waits for
    // a writer, and a device like /dev/zero never ends.
    std::error_code kindError;
    if (!std::filesystem::is_regular_file(path, kindError)) {
        show_read_error(path);
        return ModelReadStatus::Stopped;
    }
    std::ifstream in(path, std::ios::binary);
    std::error_code sizeError;
    const std::uintmax_t size = std::filesystem::file_size(path, sizeError);
    if (in && !sizeError && size > MaxModelFileBytes) {
        show_size_message(path, size);
        return ModelReadStatus::Stopped;
    }
    std::string bytes;
    try {
        // At most one byte past the limit: a file that grows while it is read
        // is refused as too large.
        char chunk[65536];
        while (in && bytes.size() <= MaxModelFileBytes) {
            in.read(chunk, sizeof chunk);
            bytes.append(chunk, static_cast<size_t>(in.gcount()));
        }
    } catch (const std::exception&) {
        show_read_error(path);
        return ModelReadStatus::Stopped;
    }
    if (in.bad() || (!in.eof() && bytes.size() <= MaxModelFileBytes)) {
        show_read_error(path);
        return ModelReadStatus::Stopped;
    }
    if (bytes.size() > MaxModelFileBytes) {
        show_size_message(path, bytes.size());
        return ModelReadStatus::Stopped;
    }
    try {
        return ReadModelText(bytes, path, s);
    } catch (const std::bad_alloc&) {
        show_read_error(path);
        return ModelReadStatus::Stopped;
    }
}
