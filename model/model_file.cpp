/*
 * Turns a model store into the text of a model file and puts that text on disk. WriteModelFile
 * refuses an unknown AnalysisType, builds the whole text in memory, refuses it if a value could
 * not be read back, and only then touches the disk. ModelWriter emits the sections in file order,
 * each row through a short-lived LineWriter that places values at fixed columns, and both append
 * to one shared string. The first unwritable value is noted along the way. The text goes to a
 * temporary file in the same folder, which is then renamed over the old one.
 */
#include "model/model_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <cstdio>
#include <string>

#include "model/ModelStore.h"
#include "model/analysis_types.h"
#include "platform/msgbox.h"
#include "platform/number_format.h"

namespace {

// One line of the file being built. Columns count from 1 in characters, as
// the number texts are plain ASCII.
// The first value the writer met that its file could not give back.
struct UnwritableValue {
    int line = 0;  // 0: none
    std::string section, text;
};

// Holds no position of its own: the column comes from the shared text, so each row can be a fresh
// temporary. Calls chain until end(), which returns nothing; a row without end() would run into
// the next one.
class LineWriter {
public:
    LineWriter(std::string& out, UnwritableValue& unwritable) : out_(out), unwritable_(unwritable) {}

    LineWriter& text(const std::string& t) {
        out_ += t;
        return *this;
    }
    LineWriter& value(double v) {
        const std::string t = FileNumber(v);
        // Noted before the text is appended, so the line count is still that of this value's line.
        // Later bad values are passed over, and the value is written in any case so that building
        // goes on to the end.
        if (!Storable(v) && unwritable_.line == 0) note_unwritable(t);
        return text(t);
    }
    LineWriter& value(int32_t v) { return text(FileNumber(v)); }

    // Blanks up to column n; a line already past it goes on at column n of
    // a new line.
    LineWriter& at(int n) {
        // For instance, a 12-character X text at column 10 leaves the row at column 22; at(20) for
        // Y then breaks the line and puts 19 blanks before Y.
        if (column() > n) out_ += "\r\n";
        while (column() < n) out_ += ' ';
        return *this;
    }
    template <typename T>
    LineWriter& at(int n, T v) {
        return at(n).value(v);
    }

    // Two print zones: the second value from column 15, or from the next
    // zone start when the first value is 14 characters or longer.
    template <typename A, typename B>
    LineWriter& zones(A a, B b) {
        value(a);
        // Characters already in the row. The next line rounds up to a zone start with at least one
        // blank between: 13 used give 14 * (27 / 14) + 1 = 15, while 14 used give 14 * (28 / 14) +
        // 1 = 29.
        const int used = column() - 1;
        at(14 * ((used + 1 + 13) / 14) + 1);
        return value(b);
    }

    void end() { out_ += "\r\n"; }

private:
    void note_unwritable(const std::string& t) {
        // One more than the line feeds so far, which is the row under construction. Rows broken by
        // at() count too, so the number matches the finished file.
        unwritable_.line = 1 + static_cast<int>(std::count(out_.begin(), out_.end(), '\n'));
        // The nearest earlier line that starts with % names the section; with no such match the
        // text's own first line, %FILE, serves. The header has already been ended, so its carriage
        // return is found.
        const size_t head = out_.rfind("\n%");
        const size_t start = head == std::string::npos ? 0 : head + 1;
        unwritable_.section = out_.substr(start, out_.find('\r', start) - start);
        const size_t first = t.find_first_not_of(' ');
        unwritable_.text = first == std::string::npos ? t : t.substr(first, t.find_last_not_of(' ') - first + 1);
    }

    int column() const {
        const size_t start = out_.rfind('\n');
        return static_cast<int>(out_.size() - (start == std::string::npos ? 0 : start + 1)) + 1;
    }

    std::string& out_;
    UnwritableValue& unwritable_;
};

// Meant to write once into an empty string: line numbers are counted from the start of out_, so
// text already in it would shift the reported lines.
class ModelWriter {
public:
    ModelWriter(ModelStore& s, std::string& out) : s_(s), out_(out) {}
    const UnwritableValue& unwritable() const { return unwritable_; }

    // The order of these calls is the order of the sections in the file, so it is part of the
    // format.
    void write(std::time_t now) {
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
        display();
        stamp(now);
    }

private:
    LineWriter row() { return LineWriter(out_, unwritable_); }
    void line(const std::string& t) { row().text(t).end(); }
    template <typename T>
    void value_line(T v) {
        row().value(v).end();
    }

    // A text value that breaks its line would shift every section after it.
    static std::string one_line(std::string t) {
        for (char& c : t)
            if (c == '\r' || c == '\n') c = ' ';
        return t;
    }

    void file_line() { line("%FILE: " + one_line(s_.FileTitle)); }

    // The extra lines after the type depend on it: tolerance and iteration limit for the nonlinear
    // analysis, force type and point for the influence line, nothing for the others. A reader must
    // take the type first.
    void analysis() {
        line("%ANALYSIS Type ( -1:Linear Equil. 0:Nonlinear Equil. 1:Eigenvalue 2:Influence line ) >");
        value_line(s_.AnalysisType);
        if (s_.AnalysisType == AnalysisNonlinear) {
            line("-- Error tolerance     MAXimum iteration number");
            row().value(s_.NonlinearTolerance).value(s_.NonlinearMaxIterations).end();
        } else if (s_.AnalysisType == AnalysisInfluence) {
            line("%INFLUENCE");
            line("-- The force type ( Axial force:1, Shear:2, Moment:3 )");
            value_line(s_.Influence.ForceType);
            line(" --   X-coord      Y-coord");
            row().zones(s_.Influence.Coord[0], s_.Influence.Coord[1]).end();
        }
    }

    void nodes() {
        line("%NODE");
        line("-- Number of Nodal Point ");
        value_line(s_.NodeCount);
        line("Node    X-coord    Y-coord  ");
        for (int k = 1; k <= s_.NodeCount; ++k) {
            const NodeRecord& n = s_.Nodes[k];
            row().at(1, k).at(10, n.Coord[0]).at(20, n.Coord[1]).end();
        }
    }

    void materials() {
        line("%MATERIAL ");
        line("-- The Number of Material Type  &  Weight_Consider(if structure consider: 1,unless :0) ");
        // SelfWeightFlag stands beside the count because it decides the table below: EA and EI for
        // 0, with Area and WeightPerArea added for 1.
        row().zones(s_.MaterialCount, s_.SelfWeightFlag).end();
        if (s_.SelfWeightFlag == 0) {
            line("- Type         EA         EI");
            for (int k = 1; k <= s_.MaterialCount; ++k) {
                const MaterialRecord& m = s_.Materials[k];
                row().at(1, k).at(16, m.EA).at(26, m.EI).end();
            }
        } else if (s_.SelfWeightFlag == 1) {
            line("- Type         EA         EI       Area       Weight Per Area");
            for (int k = 1; k <= s_.MaterialCount; ++k) {
                const MaterialRecord& m = s_.Materials[k];
                row().at(1, k).at(16, m.EA).at(26, m.EI).at(35, m.Area).at(49, m.WeightPerArea).end();
            }
        }
    }

    void elements() {
        line("%ELEMENT (Element type -- beam:1, truss:2, frame:3 ) > ");
        line("-- Number of Element");
        value_line(s_.ElementCount);
        line("__NO. Element_Type  Material_type   Left_Node  Right_Node");
        for (int k = 1; k <= s_.ElementCount; ++k) {
            const ElementRecord& e = s_.Elements[k];
            row().at(1, k).at(11, e.ElementType).at(25, e.Material).at(40, e.Node[0]).at(50, e.Node[1]).end();
        }
    }

    void supports() {
        line("%SUPPORT CONDITION  ( Fixed:1, Free:0 )");
        line("-- The Number of Support Node");
        value_line(s_.SupportCount);
        line("- Node   X-dir    Y-dir   Rotate-dir  Support_dir(information for graphic)");
        for (int k = 1; k <= s_.SupportCount; ++k) {
            const SupportRecord& p = s_.Supports[k];
            // SupportDir comes from a companion array with the same index k, so the two must be
            // kept in step or a support is saved with another one's direction.
            row().at(4, p.Node).at(12, p.Fix[0]).at(21, p.Fix[1]).at(31, p.Fix[2]).at(42, s_.SupportDir[k]).end();
        }
    }

    void divisions() {
        line("%DIVISION ");
        value_line(s_.Divisions);
    }

    void settlements() {
        line("%SETTLEMENT");
        line("-- The number of Settled Dof");
        value_line(s_.SettlementCount);
        line("-- Node   X-dir_Settle    Y-dir_Settle  Moment-dir_Settle");
        for (int k = 1; k <= s_.SettlementCount; ++k) {
            const SettlementRecord& t = s_.Settlements[k];
            row().at(4, t.Node).at(15, t.Settle[0]).at(32, t.Settle[1]).at(50, t.Settle[2]).end();
        }
    }

    void discontinuities() {
        line("%DISCONTINUITY ( Discontinuous:1, Continuous:0 )");
        line("-- The number of discontinuity ");
        value_line(s_.DiscontinuityCount);
        line("--- Node  X-dir  Y-dir  Rotate-dir   X-LOAD  Y-load   Moment");
        for (int k = 1; k <= s_.DiscontinuityCount; ++k) {
            const DiscontinuityRecord& d = s_.Discontinuities[k];
            row().at(6, d.Node).at(13, d.Release[0]).at(21, d.Release[1]).at(30, d.Release[2]).end();
        }
    }

    void springs() {
        line("%SPRING ELEMENT ");
        line("--The number of Spring Element");
        value_line(s_.SpringCount);
        line("--Node    X-dir   Y-dir   Moment-dir    X-Spring  Y-Spring   R-Spring");
        for (int k = 1; k <= s_.SpringCount; ++k) {
            const SpringRecord& p = s_.Springs[k];
            row().at(3, p.Node).at(12, p.Stiffness[0]).at(21, p.Stiffness[1]).at(32, p.Stiffness[2])
                .at(41, s_.SpringSideX[k]).at(59, s_.SpringSideY[k]).at(77, s_.SpringSideR[k]).end();
        }
    }

    void joint_loads() {
        line("%JOINTLOAD acting at nodes ");
        line(" -- The number of loaded NODE ");
        value_line(s_.JointLoadCount);
        line("-- Node     X-dir     Y-dir    Moment   X-Locate  Y-Locate");
        for (int k = 1; k <= s_.JointLoadCount; ++k) {
            const JointLoadRecord& j = s_.JointLoads[k];
            row().at(4, j.Node).at(13, j.Load[0]).at(23, j.Load[1]).at(34, j.Load[2])
                .at(43, s_.JointLoadSideX[k]).at(53, s_.JointLoadSideY[k]).end();
        }
    }

    void element_loads() {
        line("%ELEMENTLOAD  acting at members >");
        line("-- The number of loaded Member");
        value_line(s_.ElementLoadCount);
        line(" --Element Load_style   Value1    Value2    Value3    Value4    Coord    Y - Loca");
        for (int k = 1; k <= s_.ElementLoadCount; ++k) {
            const ElementLoadRecord& l = s_.ElementLoads[k];
            row().at(6, l.Element).at(15, l.Style).at(26, l.Value[0]).at(36, l.Value[1]).at(46, l.Value[2])
                .at(56, l.Value[3]).at(66, l.CoordSystem).at(78, s_.ElementLoadSide[k]).end();
        }
    }

    void fixed_end_forces() {
        line("%GENERIC Input _Fixed End Force");
        line("-- The number of loaded Member");
        value_line(s_.FixedEndForceCount);
        line("-- Member  Left_X     Left_Y      Left_Moment     Right_X    Right_Y      Right_Moment   ");
        for (int k = 1; k <= s_.FixedEndForceCount; ++k) {
            const FixedEndForceRecord& f = s_.FixedEndForces[k];
            row().at(5, f.Element).at(12, f.Force[0]).at(23, f.Force[1]).at(38, f.Force[2])
                .at(56, f.Force[3]).at(67, f.Force[4]).at(82, f.Force[5]).end();
        }
    }

    void fabrication_errors() {
        line("%FABRICATION Error  ");
        line("-- The number of Fabrication Error");
        value_line(s_.FabricationErrorCount);
        line("-- Member    Error");
        for (int k = 1; k <= s_.FabricationErrorCount; ++k) {
            const FabricationErrorRecord& f = s_.FabricationErrors[k];
            row().at(5, f.Element).at(14, f.Error).end();
        }
    }

    // The two tables of the file hold the rows grouped by kind, whatever
    // their order in the list.
    void temperatures() {
        // Counted afresh, since the file needs a row count before each table. Kinds 2, 1, 2 give 1
        // uniform and 2 nonuniform: record 2 goes in the first table, records 1 and 3 in the
        // second, in list order.
        int32_t uniform = 0, nonuniform = 0;
        for (int k = 1; k <= s_.TemperatureCount; ++k) {
            if (s_.Temperatures[k].Kind == 1) ++uniform;
            if (s_.Temperatures[k].Kind == 2) ++nonuniform;
        }
        // The counts are stored back, which is why writing needs a store that is not const.
        s_.UniformTempCount = uniform;
        s_.NonuniformTempCount = nonuniform;

        line("%TEMPERATURE Variation ");
        line("-- The number of Temperature Variation");
        value_line(uniform);
        line("-- Member   Coeff.      DeltaT");
        for (int k = 1; k <= s_.TemperatureCount; ++k) {
            const TemperatureRecord& t = s_.Temperatures[k];
            if (t.Kind == 1) row().at(5, t.Element).at(13, t.Coeff).at(26, t.DeltaT).end();
        }
        line("-- The number of Nonuniform Temperature Variation");
        value_line(nonuniform);
        line("-- Member    Coeff.   Thickness    Upper_temp    Lower_temp");
        for (int k = 1; k <= s_.TemperatureCount; ++k) {
            const TemperatureRecord& t = s_.Temperatures[k];
            if (t.Kind == 2)
                row().at(5, t.Element).at(14, t.Coeff).at(24, t.Thickness).at(38, t.UpperTemp)
                    .at(52, t.LowerTemp).end();
        }
    }

    void display() {
        const DisplaySettings& d = s_.Current;
        line("%Color");
        // These values carry no labels in the file, so their position alone gives them meaning; a
        // new one in the middle would shift those after it.
        for (int32_t v : {d.NodeColor, d.ElementColor, d.LoadColor, d.SupportColor, d.DiscontinuityColor})
            value_line(v);
        line("%GRID");
        for (double v : {d.BoardWidth, d.BoardHeight, d.GridSpacing, d.SnapPitch}) value_line(v);
        line(one_line(d.GridUnitName));
        line("%SIZE");
        value_line(d.NodeSymbolSize);
        value_line(d.ElementLineWidth);
        line("%Load");
        value_line(d.JointLoadLineWidth);
        value_line(d.ElementLoadLineWidth);
        value_line(d.UnitLoadLength);
        // MomentSymbolHeight goes before MomentSymbolWidth, the reverse of their order in
        // DisplaySettings.
        for (int32_t v : {d.JointMomentLineWidth, d.ElementMomentLineWidth, d.MomentSymbolHeight,
                          d.MomentSymbolWidth})
            value_line(v);
    }

    void stamp(std::time_t now) {
        std::tm t{};
        localtime_r(&now, &t);
        char date[32], time[32];
        std::snprintf(date, sizeof date, "%04d-%02d-%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
        std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
        // The lead of 9 characters and the 10 of the date end at column 19, so at(20) adds no
        // blank and the time follows directly.
        row().text("******** ").text(date).at(20).text(time).text("*************************").end();
    }

    ModelStore& s_;
    std::string& out_;
    UnwritableValue unwritable_;
};

// write() may take only part of the data, so the loop goes on from done until nothing is left. A
// call interrupted by a signal is repeated; another error or a return of 0 ends in failure. Empty
// text succeeds without a write.
bool write_all(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A new file beside the old one, so the rename that replaces it stays on
// the same file system. Its name is short whatever the model's name is, so
// it fits the folder's name limit. Created with the usual permissions
// (umask applies).
int create_temporary(const std::string& folder, std::string& tempPath) {
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + "/.~vkl" + std::to_string(::getpid()) + "-" + std::to_string(++serial);
        // O_EXCL makes open() fail on a name that exists, so no other file is overwritten. That
        // case alone is retried, with the next serial; other errors return at once and leave errno
        // for the caller's message.
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Past a file-size limit the write fails instead of the signal ending the
// program; the handler in place before comes back afterwards.
class FileSizeSignalIgnored {
public:
    // Changes the signal's handling for the whole process, so the object should live only as long
    // as the write. With SIGXFSZ ignored, write() fails with EFBIG instead.
    FileSizeSignalIgnored() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &old_);
    }
    ~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &old_, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
    FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

private:
    struct sigaction old_ {};
};

// Why a save did not happen, for the line after the write-error message
// (empty: the message alone says it).
struct WriteFailure {
    std::string reason;
};

// The file a save replaces: a symbolic link's target, so the link stays.
std::string file_to_replace(const std::string& path) {
    std::error_code error;
    // rename() over a link would replace the link itself, hence the resolved target. When the path
    // cannot be resolved it is used as given.
    if (std::filesystem::is_symlink(path, error)) {
        const std::filesystem::path target = std::filesystem::canonical(path, error);
        if (!error) return target.string();
    }
    return path;
}

std::string folder_of(const std::string& file) {
    const std::filesystem::path parent = std::filesystem::path(file).parent_path();
    // A bare file name has no parent path, and "/" plus the temporary name would then lie in the
    // root folder; "." keeps it in the current one.
    return parent.empty() ? std::string(".") : parent.string();
}

// Owner and group as the old file had them: the owner is kept only for the
// superuser, the group for its members; otherwise the new file's stand.
void keep_owner(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) return;
    if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0) return;
}

// The old file is replaced only once the whole new text is on the disk: a
// failed write leaves it as it was. A file marked read-only is not replaced.
bool replace_file(const std::string& path, const std::string& text, WriteFailure& failure) {
    const std::string target = file_to_replace(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // rename() needs write permission only on the folder, so a read-only file would be replaced
    // without this test. The mode bits are checked separately because access() grants the
    // superuser writing even when no write bit is set.
    if (exists && ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0)) {
        failure.reason = target + " 파일은 읽기 전용입니다.";
        return false;
    }

    const std::string folder = folder_of(target);
    std::string tempPath;
    const int fd = create_temporary(folder, tempPath);
    if (fd < 0) {
        if (errno == EACCES || errno == EPERM || errno == EROFS) failure.reason = folder + " 폴더에 쓸 수 없습니다.";
        return false;
    }
    if (exists) {
        ::fchmod(fd, old.st_mode & 07777);
        keep_owner(fd, old);
    }

    bool ok = false;
    {
        const FileSizeSignalIgnored guard;
        // fsync() comes before the rename: otherwise a crash could leave the final name on data
        // that never reached the disk.
        ok = write_all(fd, text) && ::fsync(fd) == 0;
    }
    // close() stands first so that it runs even when writing failed; its own error counts as a
    // failed save as well.
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(tempPath.c_str());
    return ok;
}

}  // namespace

// Builds the same text as WriteModelFile for the same store and time, without its checks or
// messages.
std::string ModelFileText(ModelStore& s, std::time_t now) {
    std::string out;
    out.reserve(4096 + 120 * static_cast<size_t>(s.NodeCount + s.ElementCount + s.ElementLoadCount));
    ModelWriter(s, out).write(now);
    return out;
}

bool WriteModelFile(const std::string& path, ModelStore& s, std::time_t now) {
    // The five AnalysisType values are consecutive, -1 to 3, so a range test is enough.
    if (s.AnalysisType < AnalysisLinear || s.AnalysisType > AnalysisVibration) {
        MsgBox("해석 종류는 -1,0,1,2,3 만 사용합니다. 입력 화일을 확인하세요!", 0, "Varkel");
        return false;
    }
    std::string text;
    ModelWriter writer(s, text);
    writer.write(now);
    // Infinity, NaN or a number whose 15 digits are beyond the largest
    // double would leave a file that no longer opens.
    if (const UnwritableValue& bad = writer.unwritable(); bad.line != 0) {
        MsgBox(path + " 파일에 저장하지 않았습니다." + "\r" + bad.section + " 의 값 " + bad.text + "(" +
                   std::to_string(bad.line) + "번째 줄)은 파일에 쓰면 다시 읽을 수 없습니다. 값을 확인하세요!",
               0, "Varkel");
        return false;
    }
    WriteFailure failure;
    if (!replace_file(path, text, failure)) {
        const std::string message = path + "파일에 쓰는 도중 오류가 발생하였습니다.";
        MsgBox(failure.reason.empty() ? message : message + "\r" + failure.reason, 0, "Varkel");
        return false;
    }
    return true;
}
