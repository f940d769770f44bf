/*
 * Saves models and checks the text produced, the messages shown and what is left on disk. The
 * layout tests build the text in memory with ModelFileText; the others save into a temporary
 * folder with WriteModelFile and compare bytes with a golden file or with the earlier contents. A
 * MessageScript is made before a save and is then asked which messages the save showed. fixed_time
 * supplies the time argument, so the text can be compared byte for byte. The failure tests share
 * one rule: a save that returns false leaves the earlier file as it was.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <filesystem>
#include <functional>
#include <limits>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/ModelStore.h"
#include "model/model_file.h"
#include "support/message_script.h"
#include "test_model_file_helpers.h"

using namespace model_file_test;

namespace {

// Follows the path in the message with nothing between them; a reason, where there is one, comes
// after it and a carriage return.
const std::string WriteError = "파일에 쓰는 도중 오류가 발생하였습니다.";

// Finds the first line equal to the given one and returns the line below it. When the line is
// absent, or is the last one, the result is a marker text that shows up in the failed comparison.
std::string line_after(const std::string& text, const std::string& line) {
    const std::vector<std::string> lines = lines_of(text);
    // Adding 1 on the left keeps an empty list out of the loop; size() - 1 would wrap round to a
    // huge unsigned number.
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == line) return lines[i + 1];
    return "(no line " + line + ")";
}

// A file size limit makes the write fail part-way, like a full disk.
class FileSizeLimit {
public:
    // Saves the old limit and signal handler before changing them, so that the destructor can put
    // both back.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        // By default SIGXFSZ ends the process when a write passes the limit. With the signal
        // ignored, the write itself returns an error, which the code under test can then report.
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        // Only the soft limit drops. The hard limit stays, so an ordinary user may raise the soft
        // one again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back before the handler: in the other order, a write in between could still
    // pass the low limit and end the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

}  // namespace

// Compares the whole file byte for byte, so a change of a blank, a line end or a number format in
// any section fails here. The empty script afterwards checks that a good save shows no message.
TEST(ModelFileWrite, EverySectionEqualsTheGoldenFile) {
    MessageScript script;
    QTemporaryDir dir;
    const std::string path = dir.filePath("golden.vkl").toStdString();
    ModelStore s;
    build_every_section_model(s);
    ASSERT_TRUE(WriteModelFile(path, s, fixed_time()));
    EXPECT_EQ(slurp(path), slurp(golden_path()));
    script.expect({});
    // Two rows of kind 1 and one of kind 2, whatever their order in the list.
    EXPECT_EQ(s.UniformTempCount, 2);
    EXPECT_EQ(s.NonuniformTempCount, 1);
}

// Only type 0 puts extra lines, a heading and its two values, between the type line and the nodes.
// Type 2 is not in this table; the influence coordinates are looked at in
// LongValuesMoveToTheNextZoneOrLine.
TEST(ModelFileWrite, AnalysisTypeDecidesTheLinesBeforeTheNodes) {
    const std::string typeHead =
        "%ANALYSIS Type ( -1:Linear Equil. 0:Nonlinear Equil. 1:Eigenvalue 2:Influence line ) >";
    struct Case {
        int32_t type;
        std::vector<std::string> lines;  // from the type line to %NODE
    };
    const Case cases[] = {
        {-1, {"-1 ", "%NODE"}},
        {0, {" 0 ", "-- Error tolerance     MAXimum iteration number", " 1E-07  20 ", "%NODE"}},
        {1, {" 1 ", "%NODE"}},
        {3, {" 3 ", "%NODE"}},
    };
    for (const Case& c : cases) {
        ModelStore s;
        fresh_store(s);
        s.AnalysisType = c.type;
        const std::vector<std::string> lines = lines_of(ModelFileText(s, fixed_time()));
        // Guards the iterator range below. Type 0 expects 4 lines, so the text must have at least
        // 6: two lines before the range and the 4 in it.
        ASSERT_GT(lines.size(), 1 + c.lines.size());
        EXPECT_EQ(lines[1], typeHead);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 2 + c.lines.size()), c.lines)
            << "type " << c.type;
    }
}

// Flag 0 gives a table with two value columns, flag 1 adds area and weight, and flag 2 leaves out
// the table with its heading, so %ELEMENT follows the count line directly.
TEST(ModelFileWrite, SelfWeightFlagDecidesTheMaterialTable) {
    struct Case {
        int32_t flag;
        std::vector<std::string> lines;  // after the count line, up to %ELEMENT
    };
    const Case cases[] = {
        {0, {"- Type         EA         EI", " 1              2.5       .25 "}},
        {1, {"- Type         EA         EI       Area       Weight Per Area",
             " 1              2.5       .25      3            -.5 "}},  // -.5 from column 49
        {2, {}},
    };
    for (const Case& c : cases) {
        ModelStore s;
        fresh_store(s);
        s.SelfWeightFlag = c.flag;
        // Four different values, one of them negative, so that swapped columns or a lost sign
        // would show.
        s.Materials[1] = MaterialRecord{2.5, 0.25, 3, -0.5};
        const std::vector<std::string> lines = lines_of(ModelFileText(s, fixed_time()));
        size_t at = 0;
        while (at < lines.size() && lines[at] != "%MATERIAL ") ++at;
        // Also catches a missing %MATERIAL heading: the search then stops at lines.size(), and at
        // + 2 is past the end.
        ASSERT_LT(at + 2, lines.size());
        // Two lines below the heading stand the material count and the flag. A positive number has
        // a blank in its sign place, so the flag's digit is in column 16 although its zone starts
        // at 15.
        EXPECT_EQ(lines[at + 2], " 1             " + std::to_string(c.flag) + " ") << "zones at 1 and 15";
        std::vector<std::string> table;
        // Collects what lies between the count line and the element section. Only the start of the
        // line is compared, so the rest of the %ELEMENT heading does not matter here.
        for (size_t i = at + 3; i < lines.size() && lines[i].rfind("%ELEMENT", 0) != 0; ++i) table.push_back(lines[i]);
        EXPECT_EQ(table, c.lines) << "flag " << c.flag;
    }
}

// A first value of 14 characters or more moves the second to the next zone;
// a value that runs past its column goes on at that column of a new line.
TEST(ModelFileWrite, LongValuesMoveToTheNextZoneOrLine) {
    ModelStore s;
    fresh_store(s);
    s.AnalysisType = AnalysisInfluence;
    s.Influence.Coord[0] = -1.23456789012345E-100;  // "-1.23456789012345E-100 ": 23 characters
    s.Influence.Coord[1] = 7;
    s.NodeCount = 1;
    s.Nodes[1].Coord[0] = 1234567.5;  // " 1234567.5 " from column 10 ends at column 20
    s.Nodes[1].Coord[1] = 2;
    const std::string text = ModelFileText(s, fixed_time());
    // Zones start at columns 1, 15 and 29. The first value fills columns 1 to 23, 5 blanks lead up
    // to 28, and the second value starts at 29.
    EXPECT_EQ(line_after(text, " --   X-coord      Y-coord"), "-1.23456789012345E-100 " + std::string(5, ' ') + " 7 ");
    EXPECT_EQ(line_after(text, "Node    X-coord    Y-coord  "), " 1        1234567.5 ");
    // line_after sees just one line, so the wrap is checked in the whole text. The Y value belongs
    // at column 20, which the X value has already filled; it therefore starts after 19 blanks on a
    // new line.
    EXPECT_NE(text.find(" 1        1234567.5 \r\n" + std::string(19, ' ') + " 2 \r\n"), std::string::npos);
}

// Types -2 and 4 lie just outside the accepted range of -1 to 3, and 100 lies far outside. The
// refusal must leave the file, the type and the changed mark alone, so the user can correct the
// model and still be asked to save it.
TEST(ModelFileWrite, RefusesAnAnalysisTypeItCannotHold) {
    for (int32_t type : {-2, 4, 100}) {
        MessageScript script;
        QTemporaryDir dir;
        const std::string path = dir.filePath("model.vkl").toStdString();
        spit(path, "previous contents");
        ModelStore s;
        fresh_store(s);
        s.AnalysisType = type;
        // Set before the call, because a save that wrongly cleared the mark would otherwise go
        // unnoticed.
        s.ModelDirty = VbTrue;
        EXPECT_FALSE(WriteModelFile(path, s, fixed_time()));
        script.expect(std::vector<ShownMessage>{{"해석 종류는 -1,0,1,2,3 만 사용합니다. 입력 화일을 확인하세요!", 0, "Varkel"}});
        EXPECT_EQ(slurp(path), "previous contents");
        EXPECT_EQ(s.AnalysisType, type);
        EXPECT_EQ(s.ModelDirty, VbTrue);
    }
}

TEST(ModelFileWrite, FailedWriteKeepsThePreviousFile) {
    MessageScript script;
    QTemporaryDir dir;
    const std::string path = dir.filePath("model.vkl").toStdString();
    spit(path, "previous contents");
    ModelStore s;
    build_every_section_model(s);
    // Starts as true so that the false checked below can only come from the call.
    bool written = true;
    {
        // The limit holds for the whole process, including a test log sent to a file. The inner
        // block lifts it before the results are checked and reported.
        FileSizeLimit limit(200);  // the model's text is far longer
        written = WriteModelFile(path, s, fixed_time());
    }
    EXPECT_FALSE(written);
    script.expect(std::vector<ShownMessage>{{path + WriteError, 0, "Varkel"}});
    EXPECT_EQ(slurp(path), "previous contents");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"model.vkl"}) << "no temporary file is left";
}

// The folder is never created, so no file can be opened at this path. The message is the same as
// for a write that fails part-way.
TEST(ModelFileWrite, MissingFolderGivesTheWriteMessage) {
    MessageScript script;
    QTemporaryDir dir;
    const std::string path = dir.filePath("no-such-folder/model.vkl").toStdString();
    ModelStore s;
    fresh_store(s);
    EXPECT_FALSE(WriteModelFile(path, s, fixed_time()));
    script.expect(std::vector<ShownMessage>{{path + WriteError, 0, "Varkel"}});
}

// Starts from an existing file of different length and content, so any remainder of the old text
// would break the comparison with the golden file.
TEST(ModelFileWrite, ReplacesTheFileAndLeavesNothingBeside) {
    MessageScript script;
    QTemporaryDir dir;
    const std::string path = dir.filePath("model.vkl").toStdString();
    spit(path, "previous contents");
    ModelStore s;
    build_every_section_model(s);
    ASSERT_TRUE(WriteModelFile(path, s, fixed_time()));
    EXPECT_EQ(slurp(path), slurp(golden_path()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"model.vkl"});
    script.expect({});
}

namespace {

// Masks out the file type bits, which st_mode also holds, and keeps the permission bits together
// with set-user-ID, set-group-ID and sticky.
mode_t mode_of(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

}  // namespace

// A file marked read-only and a folder that cannot be written are refused
// with the write message and the reason; nothing changes.
TEST(ModelFileWrite, ReadOnlyFileOrFolderIsRefusedAndNamed) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("model.vkl").toStdString();
    spit(path, "previous contents");
    // Mode 0444 does not stop the superuser from writing, and replacing a file by renaming needs
    // rights on the folder, not on the file. The refusal must therefore come from looking at the
    // mode.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    ModelStore s;
    build_every_section_model(s);
    {
        // The block ends this script before the one for the second save is made.
        MessageScript script;
        EXPECT_FALSE(WriteModelFile(path, s, fixed_time()));
        script.expect(std::vector<ShownMessage>{{path + WriteError + "\r" + path + " 파일은 읽기 전용입니다.", 0, "Varkel"}});
    }
    EXPECT_EQ(slurp(path), "previous contents");
    EXPECT_EQ(mode_of(path), 0444u);
    // Hidden files are listed too, so a temporary file whose name starts with a dot would be seen.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"model.vkl"});

    // No one, not even the superuser, creates files in /sys.
    MessageScript script;
    EXPECT_FALSE(WriteModelFile("/sys/varkel-model.vkl", s, fixed_time()));
    script.expect(std::vector<ShownMessage>{
                                  {"/sys/varkel-model.vkl" + WriteError + "\r/sys 폴더에 쓸 수 없습니다.", 0, "Varkel"}});
}

// A symbolic link stays a link and its target gets the model; the replaced
// file keeps its permissions and group.
TEST(ModelFileWrite, LinkTargetIsReplacedWithItsPermissionsAndGroup) {
    MessageScript script;
    QTemporaryDir dir;
    const std::string target = dir.filePath("target.vkl").toStdString();
    const std::string link = dir.filePath("link.vkl").toStdString();
    spit(target, "previous contents");
    // New files usually get 0644 or 0600, so 0640 on the saved file points to permissions taken
    // over from the old one.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    const bool superuser = ::geteuid() == 0;
    // The superuser can give the file a group that differs from the process's own, which makes a
    // lost group visible. An ordinary user may not choose freely, so there the test uses the group
    // it already runs with.
    const gid_t group = superuser ? 12345 : ::getegid();
    if (superuser) {
        // An owner of -1 tells chown to leave the owner unchanged.
        ASSERT_EQ(::chown(target.c_str(), static_cast<uid_t>(-1), group), 0);
    }
    // A relative target is resolved from the link's folder, not from the working directory; a save
    // that reads the link itself has to do the same.
    ASSERT_EQ(::symlink("target.vkl", link.c_str()), 0);
    ModelStore s;
    build_every_section_model(s);

    ASSERT_TRUE(WriteModelFile(link, s, fixed_time()));
    // is_symlink looks at the link without following it. Renaming a new file onto the link's name
    // would turn it into a regular file and fail here.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(slurp(target), slurp(golden_path()));
    EXPECT_EQ(mode_of(target), 0640u);
    struct stat st {};
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_gid, group);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
              (QStringList{"link.vkl", "target.vkl"}));
    script.expect({});
}

// Under a file-size limit, with SIGXFSZ as a program has it by default, the
// save is a failed write with its message, not the end of the process. Run
// in a child process, which the signal would kill.
TEST(ModelFileWrite, FileSizeLimitIsAFailedWriteNotTheEnd) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("model.vkl").toStdString();
    spit(path, "previous contents");
    ModelStore s;
    build_every_section_model(s);
    // fork copies unwritten stdio buffers, so text still waiting in them could be printed by both
    // processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // A failed expectation in the child would not reach the parent's test result, so the exit code
    // carries the verdict: 0 for a refused save with the right message, 3 for a save that claimed
    // success, 4 for a wrong message. _exit also skips the destructors, so the child does not
    // delete the temporary folder the parent still checks.
    if (child == 0) {
        // The child inherits the parent's handling of the signal, which might be to ignore it; the
        // test needs the default action, which kills.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 200;  // the model's text is far longer
        setrlimit(RLIMIT_FSIZE, &limit);
        MessageScript script;
        const bool written = WriteModelFile(path, s, fixed_time());
        const bool told = script.take() == std::vector<ShownMessage>{{path + WriteError, 0, "Varkel"}};
        ::_exit(written ? 3 : told ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit code, so this comes before WEXITSTATUS and names the
    // signal.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(slurp(path), "previous contents");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"model.vkl"});
}

// A name near the folder's limit of 255 bytes saves: the temporary name
// does not grow with it.
TEST(ModelFileWrite, LongestFileNamesSave) {
    MessageScript script;
    QTemporaryDir dir;
    // Only 5 bytes remain up to 255, so a temporary name made by adding a longer suffix to this
    // one could not be created.
    const std::string name = std::string(246, 'm') + ".vkl";  // 250 bytes
    const std::string path = dir.filePath(QString::fromStdString(name)).toStdString();
    spit(path, "previous contents");
    ModelStore s;
    build_every_section_model(s);
    ASSERT_TRUE(WriteModelFile(path, s, fixed_time()));
    EXPECT_EQ(slurp(path), slurp(golden_path()));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QString::fromStdString(name)});
    script.expect({});
}

// A value the file could not give back is refused before anything is
// written: the message names its section, the value and the line.
TEST(ModelFileWrite, ValueThatWouldNotReadBackIsRefused) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("model.vkl").toStdString();
    // The largest double shows why a finite value can be refused: rounded to 15 digits it becomes
    // 1.79769313486232E+308, slightly above the largest double, so reading it back would overflow.
    // Infinity and NaN have no number form to read.
    struct Case {
        const char* what;
        std::function<void(ModelStore&)> spoil;
        std::string message;  // after the file name
    } cases[] = {
        {"node X at the largest double", [](ModelStore& s) { s.Nodes[2].Coord[0] = std::numeric_limits<double>::max(); },
         "%NODE 의 값 1.79769313486232E+308(14번째 줄)"},
        {"infinite EA", [](ModelStore& s) { s.Materials[2].EA = std::numeric_limits<double>::infinity(); },
         "%MATERIAL  의 값 Inf(24번째 줄)"},
        {"NaN board width", [](ModelStore& s) { s.Current.BoardWidth = std::numeric_limits<double>::quiet_NaN(); },
         "%GRID 의 값 NaN(94번째 줄)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written anew for each case, so one case cannot affect the next one's check of the old
        // contents.
        spit(path, "previous contents");
        ModelStore s;
        build_every_section_model(s);
        c.spoil(s);
        MessageScript script;
        EXPECT_FALSE(WriteModelFile(path, s, fixed_time()));
        script.expect(std::vector<ShownMessage>{{path + " 파일에 저장하지 않았습니다.\r" + c.message +
                                                                  "은 파일에 쓰면 다시 읽을 수 없습니다. 값을 확인하세요!",
                                                              0, "Varkel"}});
        EXPECT_EQ(slurp(path), "previous contents");
    }
}
