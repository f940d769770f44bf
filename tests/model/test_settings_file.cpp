/*
 * Reads and writes the settings text file in a temporary folder and checks which values survive.
 * WriteSettingsFile takes the display values from Current, while ReadSettingsFile puts them into
 * Defaults and the array capacities into Cfg. A read reports ok, the first bad line and a message.
 * Lines count from 1 and the position of a line decides its meaning, so the tests damage the
 * shipped file by line number.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "model/ModelStore.h"
#include "model/settings_file.h"
#include "support/store_fixture.h"
#include "test_model_file_helpers.h"

namespace {

using model_file_test::fixed_time;
using model_file_test::slurp;
using model_file_test::spit;

// Reads the settings file from the source tree, whose path is fixed at build time. The tests
// change copies of this text, not the file itself.
std::string shipped() { return slurp(std::string(VARKEL_SOURCE_DIR) + "/config/VklConfig.txt"); }

}  // namespace

// Ties the shipped file to the member defaults of DisplaySettings and Capacities: changing a
// default in one place only makes this fail.
TEST(SettingsFile, ShippedFileEqualsTheBuiltInValues) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("VklConfig.txt").toStdString();
    spit(path, shipped());
    ModelStore s;
    SettingsReadResult r = ReadSettingsFile(path, s);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(s.Defaults, DisplaySettings{});
    EXPECT_EQ(s.Cfg, Capacities{});
    // The two blanks at the end belong to the value, so the reader must not trim them.
    EXPECT_EQ(s.Defaults.GridUnitName, "Meter  ");
}

TEST(SettingsFile, WriteThenReadReproducesEveryValueButRoundsLine8) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("VklConfig.txt").toStdString();
    ModelStore s;
    SizeSmallStore(s);
    s.Current.GridUnitName = "kN, cm";
    s.Current.NodeSymbolSize = 8;
    // Halfway between 1 and 2, to show the rounding: half to even gives 2 here, and would also
    // give 2 for 2.5.
    s.Current.UnitLoadLength = 1.5;
    s.Current.NodeNumberFontBold = VbTrue;
    s.Current.ElementNumberFontBold = VbFalse;
    // A board width with a fraction comes back unchanged, unlike the unit load length above.
    s.Current.BoardWidth = 2500.5;
    s.Current.GridSpacing = 0.25;
    s.Current.SnapPitch = 10;
    s.Current.DiagramColor = 0x00FF00;
    s.Current.DeformedStructureLineWidth = 3;
    ASSERT_TRUE(WriteSettingsFile(path, s, fixed_time()));

    const std::string text = slurp(path);
    // Numbers are written with a blank on either side and without a zero before the decimal point.
    EXPECT_NE(text.find("\r\n .25 \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nTrue\r\n"), std::string::npos) << "line 17 from -1";

    ModelStore back;
    SettingsReadResult r = ReadSettingsFile(path, back);
    ASSERT_TRUE(r.ok) << r.message;
    // Starts from what was written and then changes just the two values that do not survive the
    // trip.
    DisplaySettings expected = s.Current;
    expected.GridUnitName = "kN";  // a text value ends at a comma
    expected.UnitLoadLength = 2;   // read as a whole number, half to even
    EXPECT_EQ(back.Defaults, expected);
    // The capacities come from SizeSmallStore, so they show that the file's own numbers were read
    // and not the built-in ones, such as 200 nodes.
    EXPECT_EQ(back.Cfg.MaxNodes, 10);
    EXPECT_EQ(back.Cfg.MaxElements, 12);
    EXPECT_EQ(back.Cfg.MaxTemperatures, 6);
    EXPECT_EQ(back.Cfg.DofPerNode, 3);
}

TEST(SettingsFile, StampLineHasTheTimeAtColumn21) {
    const std::string line = SettingsStampLine(fixed_time());
    EXPECT_EQ(line, "******** 2026-12-21 09:05:07*************************");
    // find counts from 0, so 20 means column 21: 8 stars, a blank, 10 characters of date and
    // another blank come before the time.
    EXPECT_EQ(line.find("09:05:07"), 20u);
}

TEST(SettingsFile, DamagedFilesGiveTheDefaultsAndOneMessage) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("VklConfig.txt").toStdString();
    std::string text = shipped();
    std::vector<std::string> lines;
    // Relies on every line, the last one included, ending in CR LF; that is what brings pos
    // exactly to the end of the text.
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find("\r\n", pos);
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    // Puts the first n lines together again, each with its line end, so a smaller n gives a file
    // cut off cleanly between lines.
    auto join = [](const std::vector<std::string>& ls, size_t n) {
        std::string out;
        for (size_t i = 0; i < n && i < ls.size(); ++i) out += ls[i] + "\r\n";
        return out;
    };
    std::vector<std::string> word = lines;
    word[4] = "wide";

    // With write false no file exists at all. No line can be blamed then, so the bad line number
    // is 0 although the read fails.
    struct Case {
        const char* name;
        bool write;
        std::string content;
        int badLine;
    };
    const Case cases[] = {
        {"missing", false, "", 0},
        {"short", true, join(lines, 30), 31},
        {"word in line 5", true, join(word, 43), 5},
    };
    for (const Case& c : cases) {
        // Removes the file of the previous case, so that the missing file is really missing.
        std::remove(path.c_str());
        if (c.write) spit(path, c.content);
        ModelStore s;
        // A value unlike the default, to prove that even a failed read sets Defaults and does not
        // leave old values there.
        s.Defaults.NodeSymbolSize = 99;
        SettingsReadResult r = ReadSettingsFile(path, s);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.firstBadLine, c.badLine) << c.name;
        EXPECT_NE(r.message.find(path), std::string::npos) << c.name;
        // Good lines are kept, but in the shipped file they equal the built-in values, so one
        // comparison serves all three cases.
        EXPECT_EQ(s.Defaults, DisplaySettings{}) << c.name;
        EXPECT_EQ(s.Cfg, Capacities{}) << c.name;
    }
}

TEST(SettingsFile, UnusableCapacitiesAreReplacedByTheBuiltInOnes) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("VklConfig.txt").toStdString();
    std::string text = shipped();
    // line 32 (nodes) 0, line 42 (dof per node) 6
    size_t pos = 0;
    for (int line = 1; line < 32; ++line) pos = text.find("\r\n", pos) + 2;
    text.replace(pos, text.find("\r\n", pos) - pos, " 0 ");
    for (int line = 32; line < 42; ++line) pos = text.find("\r\n", pos) + 2;
    text.replace(pos, text.find("\r\n", pos) - pos, " 6 ");
    spit(path, text);

    ModelStore s;
    SettingsReadResult r = ReadSettingsFile(path, s);
    EXPECT_FALSE(r.ok);
    // Both lines are bad, but only the first is reported, while both values fall back to the
    // built-in ones.
    EXPECT_EQ(r.firstBadLine, 32);
    EXPECT_NE(r.message.find("32"), std::string::npos);
    EXPECT_EQ(s.Cfg.MaxNodes, 200);
    EXPECT_EQ(s.Cfg.DofPerNode, 3);
}

// A damaged line costs only its own value: every good line is kept, the bad
// ones keep the built-in value, and the message names the first bad line.
// Board sizes outside 100..10000 pixels and a grid spacing or snap pitch that
// is not positive and finite count as bad. Line ends as in model files.
TEST(SettingsFile, BadLinesKeepTheirBuiltInValueAndGoodLinesCount) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("VklConfig.txt").toStdString();
    std::vector<std::string> shippedLines;
    const std::string text = shipped();
    for (size_t pos = 0; pos < text.size();) {
        const size_t end = text.find("\r\n", pos);
        shippedLines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    // The cases rely on fixed line numbers, so a shipped file with more or fewer lines stops the
    // test here.
    ASSERT_EQ(shippedLines.size(), 43u);
    const DisplaySettings builtIn;

    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> lines;  // line number, text
        std::string eol;
        size_t keep;  // lines written
        int badLine;
        double width, height, spacing, snap;
    } cases[] = {
        {"word in line 5", {{5, "wide"}}, "\r\n", 43, 5, 2000, 2000, builtIn.GridSpacing, builtIn.SnapPitch},
        {"width 1E+10", {{20, " 1E+10 "}}, "\r\n", 43, 20, 2000, 2000, builtIn.GridSpacing, builtIn.SnapPitch},
        {"height 99, width 10000", {{20, " 10000 "}, {21, " 99 "}}, "\r\n", 43, 21, 10000, 2000,
         builtIn.GridSpacing, builtIn.SnapPitch},
        {"width 100, height 2147483647", {{20, " 100 "}, {21, " 2147483647 "}}, "\r\n", 43, 21, 100, 2000,
         builtIn.GridSpacing, builtIn.SnapPitch},
        {"spacing 0, snap -5", {{22, " 0 "}, {23, " -5 "}}, "\r\n", 43, 22, 2000, 2000, builtIn.GridSpacing,
         builtIn.SnapPitch},
        {"snap 1E+400", {{22, " 25 "}, {23, " 1E+400 "}}, "\r\n", 43, 23, 2000, 2000, 25, builtIn.SnapPitch},
        {"short file", {}, "\r\n", 30, 31, 2000, 2000, builtIn.GridSpacing, builtIn.SnapPitch},
        {"CR line ends", {{20, " 3000 "}}, "\r", 43, 0, 3000, 2000, builtIn.GridSpacing, builtIn.SnapPitch},
        {"CR CR LF line ends", {{20, " 3000 "}}, "\r\r\n", 43, 0, 3000, 2000, builtIn.GridSpacing,
         builtIn.SnapPitch},
        {"LF line ends", {{21, " 4000 "}}, "\n", 43, 0, 2000, 4000, builtIn.GridSpacing, builtIn.SnapPitch},
    };
    for (const Case& c : cases) {
        std::vector<std::string> lines = shippedLines;
        // Every case changes this line, so a reader that drops all values after one bad line gives
        // the built-in size instead of 9.
        lines[1] = " 9 ";  // node symbol size, a good line in every case
        for (const auto& [n, t] : c.lines) lines[static_cast<size_t>(n - 1)] = t;
        std::string content;
        // The line end of the case is used throughout the file, including after the last line.
        for (size_t i = 0; i < c.keep; ++i) content += lines[i] + c.eol;
        spit(path, content);
        ModelStore s;
        SettingsReadResult r = ReadSettingsFile(path, s);
        EXPECT_EQ(r.ok, c.badLine == 0) << c.what;
        EXPECT_EQ(r.firstBadLine, c.badLine) << c.what;
        // The full message is compared only when a line is bad; it names the first one even if
        // several are.
        if (c.badLine != 0) {
            EXPECT_EQ(r.message, "설정 파일 " + path + " 의 " + std::to_string(c.badLine) +
                                     "번째 줄을 읽을 수 없습니다.\r읽을 수 없는 줄은 기본값으로 시작합니다.")
                << c.what;
        }
        EXPECT_EQ(s.Defaults.NodeSymbolSize, 9) << c.what;
        EXPECT_EQ(s.Defaults.BoardWidth, c.width) << c.what;
        EXPECT_EQ(s.Defaults.BoardHeight, c.height) << c.what;
        EXPECT_EQ(s.Defaults.GridSpacing, c.spacing) << c.what;
        EXPECT_EQ(s.Defaults.SnapPitch, c.snap) << c.what;
        EXPECT_EQ(s.Defaults.ElementLoadLineWidth, builtIn.ElementLoadLineWidth) << c.what;
        EXPECT_EQ(s.Cfg, Capacities{}) << c.what;
    }
}
