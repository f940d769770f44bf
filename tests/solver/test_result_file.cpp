// The result file through OUTPUT, with hand-filled result arrays. Expected
// lines follow from the record layouts: I8 and 4X give 12 columns before
// the first value, each E14.7 value is " 0.ddddddd E+xx" right-justified in
// 14 columns, and every line ends with CR LF.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "solver_model.h"
#include "varkel/solver_api.h"

namespace {

namespace fs = std::filesystem;
using varkel::ElementRecord;
using varkel::NodeRecord;
using varkel::SupportRecord;
using varkel::test::kLinear;
using varkel::test::kBuckling;
using varkel::test::kInfluence;
using varkel::test::kVibration;

// Blank-padded 255-character name, as the program hands it over.
std::vector<char> padded_name(const std::string& path)
{
    std::vector<char> name(255, ' ');
    std::copy(path.begin(), path.end(), name.begin());
    return name;
}

std::string read_all(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Lines of a CR LF file; fails the test on a bare LF.
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t lf = text.find('\n', start);
        EXPECT_NE(lf, std::string::npos) << "last line without an end";
        if (lf == std::string::npos) break;
        EXPECT_TRUE(lf > start && text[lf - 1] == '\r') << "line " << lines.size() + 1 << " not ended by CR LF";
        lines.push_back(text.substr(start, lf - start - 1));
        start = lf + 1;
    }
    return lines;
}

std::string pad(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
const std::string kQ = pad(7) + "?" + pad(6);

struct ResultSet {
    int AnalysisType = kLinear;
    int FreeDofCount = 0;
    int NumberedDofCount = 0;
    int DofPerNode = 3;
    int MaxNodes = 0, MaxElements = 0, MaxSupports = 0;
    int NodeCount = 0, ElementCount = 0, SupportCount = 0;
    std::vector<NodeRecord> Nodes;
    std::vector<ElementRecord> Elements;
    std::vector<SupportRecord> Supports;
    std::vector<double> Displacements, EigenValues, EigenVectors, ElementEndForces;
    std::vector<int32_t> ModeOrder;

    int TotalDof() const { return DofPerNode * MaxNodes; }

    void size(int nodes, int elements, int supports)
    {
        MaxNodes = nodes;
        MaxElements = elements;
        MaxSupports = supports;
        Nodes.assign(static_cast<std::size_t>(nodes), NodeRecord{});
        Elements.assign(static_cast<std::size_t>(elements), ElementRecord{});
        Supports.assign(static_cast<std::size_t>(supports), SupportRecord{});
        const auto t = static_cast<std::size_t>(TotalDof());
        Displacements.assign(t, 0.0);
        EigenValues.assign(t, 0.0);
        EigenVectors.assign(t * t, 0.0);
        ModeOrder.assign(t, -1);
        ElementEndForces.assign(static_cast<std::size_t>(elements) * 2 * static_cast<std::size_t>(DofPerNode), 0.0);
    }
    void node_eq(int n, int x, int y, int r)
    {
        Nodes[static_cast<std::size_t>(n - 1)].EquationNo[0] = x;
        Nodes[static_cast<std::size_t>(n - 1)].EquationNo[1] = y;
        Nodes[static_cast<std::size_t>(n - 1)].EquationNo[2] = r;
    }
    double& end_force(int e, int c)
    {
        return ElementEndForces[static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(MaxElements) +
                                static_cast<std::size_t>(e - 1)];
    }
    double& eigvec(int i, int j)
    {
        return EigenVectors[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(TotalDof()) +
                            static_cast<std::size_t>(i - 1)];
    }

    void write(const std::string& path)
    {
        std::vector<char> name = padded_name(path);
        int32_t td = TotalDof();
        OUTPUT(name.data(), &AnalysisType, &FreeDofCount, &NumberedDofCount, &DofPerNode, &td, &MaxNodes,
               &MaxElements, &MaxSupports, &NodeCount, &ElementCount, &SupportCount, Nodes.data(),
               Elements.data(), Displacements.data(), Supports.data(), EigenValues.data(), EigenVectors.data(),
               ElementEndForces.data(), ModeOrder.data());
    }
};

class ResultFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = varkel::test::process_temp_dir() /
               ("out_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string path(const std::string& leaf) const { return (dir_ / leaf).string(); }

    fs::path dir_;
};

// A horizontal beam of one member on two nodes: no X equation at either node.
// Equations 1, 2 (node 2 Y, R) free; 3, 4 (node 1 Y, R) restrained.
TEST_F(ResultFile, StaticRunWritesTheThreeTablesOfABeam)
{
    ResultSet r;
    r.size(2, 1, 1);
    r.NodeCount = 2;
    r.ElementCount = 1;
    r.SupportCount = 1;
    r.FreeDofCount = 2;
    r.NumberedDofCount = 4;
    r.node_eq(1, -1, 3, 4);
    r.node_eq(2, -1, 1, 2);
    r.Displacements[0] = -0.5;    // node 2 Y
    r.Displacements[1] = -0.375;  // node 2 R
    r.Elements[0].Node[0] = 1;
    r.Elements[0].Node[1] = 2;
    r.Supports[0].Node = 1;
    r.Supports[0].Reaction[1] = 1.0;
    r.Supports[0].Reaction[2] = 2.0;
    r.end_force(1, 2) = 1.0;
    r.end_force(1, 3) = 2.0;
    r.end_force(1, 5) = -1.0;
    r.write(path("beam.out"));

    const std::vector<std::string> expected = {
        " 1. DISPLACEMENT",
        "",
        "     NODE           X             Y          ROTATION",
        "       1    " + kQ + " 0.0000000E+00 0.0000000E+00",
        "       2    " + kQ + "-0.5000000E+00-0.3750000E+00",
        "",
        "",
        "",
        " 2. REACTION FORCE",
        "",
        "     NODE           X             Y          MOMENT",
        "       1     0.0000000E+00 0.1000000E+01 0.2000000E+01",
        "",
        "",
        "",
        " 3. END FORCE OF ELEMENT ",
        "      (AXIAL force is TENSILE if AXIAL force at the 2nd node of each element",
        "       is POSITIVE and COMPRESSIVE if NEGATIVE)",
        "",
        "     NODE         AXIAL         SHEAR        MOMENT",
        "    ELEMENT NO. =   1",
        "       1     0.0000000E+00 0.1000000E+01 0.2000000E+01",
        "       2     0.0000000E+00-0.1000000E+01 0.0000000E+00",
    };
    EXPECT_EQ(lines_of(read_all(path("beam.out"))), expected);
}

// Every combination of present and missing DOFs, one node each, in the
// order of the layout table (x, y, r; "-" = no equation). Node i with all
// three present holds the values 10i+1, 10i+2, 10i+3 at its equations.
TEST_F(ResultFile, NodeRowsShowAQuestionMarkForEveryMissingDof)
{
    struct Case {
        bool x, y, r;
    };
    const Case cases[] = {{false, false, false}, {false, false, true}, {false, true, false}, {false, true, true},
                          {true, false, false},  {true, false, true},  {true, true, false},  {true, true, true}};
    ResultSet r;
    r.size(8, 1, 1);
    r.NodeCount = 8;
    int next = 0;
    std::vector<std::string> rows;
    for (int i = 1; i <= 8; ++i) {
        const Case& c = cases[i - 1];
        int eq[3] = {-1, -1, -1};
        const bool present[3] = {c.x, c.y, c.r};
        std::string row = pad(7) + std::to_string(i) + pad(4);
        for (int j = 0; j < 3; ++j) {
            if (!present[j]) {
                row += kQ;
                continue;
            }
            eq[j] = ++next;
            r.Displacements[static_cast<std::size_t>(next - 1)] = 10.0 * i + j + 1;
            // 10i+j+1 has two digits: 0.ab00000E+02
            const int v = 10 * i + j + 1;
            row += " 0." + std::to_string(v) + "00000E+02";
        }
        r.node_eq(i, eq[0], eq[1], eq[2]);
        rows.push_back(row);
    }
    r.FreeDofCount = r.NumberedDofCount = next;
    r.write(path("rows.out"));

    const std::vector<std::string> lines = lines_of(read_all(path("rows.out")));
    ASSERT_GE(lines.size(), 11u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(3 + i)], rows[static_cast<std::size_t>(i)]);
}

// E14.7 of the values a run can produce, through the reaction table:
// d = 7 digits after "0.", exponent so that the mantissa lies in [0.1, 1).
TEST_F(ResultFile, RealFieldsFollowTheE147Layout)
{
    struct Case {
        double value;
        const char* field;
    };
    const Case cases[] = {
        {1.0, " 0.1000000E+01"},
        {-1.5, "-0.1500000E+01"},
        {0.0, " 0.0000000E+00"},
        {123456.789, " 0.1234568E+06"},     // rounded in the 7th digit
        {-0.000123456749, "-0.1234567E-03"},  // 8th digit 4: rounded down
        {0.99999996, " 0.1000000E+01"},     // rounding carries into the exponent
        {1e-120, " 0.1000000-119"},         // three-digit exponent drops the E
        {-2.5e150, "-0.2500000+151"},
        {9.87654321e99, " 0.9876543+100"},
    };
    const int n = static_cast<int>(std::size(cases));
    ResultSet r;
    r.size(1, 1, n);
    r.SupportCount = n;
    for (int s = 0; s < n; ++s) {
        r.Supports[static_cast<std::size_t>(s)].Node = s + 1;
        r.Supports[static_cast<std::size_t>(s)].Reaction[0] = cases[s].value;
    }
    r.write(path("fields.out"));
    const std::vector<std::string> lines = lines_of(read_all(path("fields.out")));
    // 1 title, 1 empty, 1 header, 0 node rows, 3 empty, title, empty, header
    const std::size_t first = 9;
    ASSERT_GE(lines.size(), first + static_cast<std::size_t>(n));
    for (int s = 0; s < n; ++s) {
        const std::string& line = lines[first + static_cast<std::size_t>(s)];
        ASSERT_EQ(line.size(), 12u + 3 * 14u);
        EXPECT_EQ(line.substr(12, 14), cases[s].field) << "value " << cases[s].value;
    }
}

// I3 cannot hold 1000: the element line shows three asterisks.
TEST_F(ResultFile, ElementNumberAbove999FillsItsFieldWithAsterisks)
{
    ResultSet r;
    r.size(2, 1000, 1);
    r.ElementCount = 1000;
    for (auto& e : r.Elements) {
        e.Node[0] = 1;
        e.Node[1] = 2;
    }
    r.write(path("many.out"));
    const std::vector<std::string> lines = lines_of(read_all(path("many.out")));
    ASSERT_GE(lines.size(), 3u);
    // each element: its title line and two end lines
    EXPECT_EQ(lines[lines.size() - 6], "    ELEMENT NO. = 999");
    EXPECT_EQ(lines[lines.size() - 3], "    ELEMENT NO. = ***");
}

// Buckling, ModeOrder = (1, 5, -1, 2): blocks for modes 1, 2 and 4; the
// eigenvalue is printed with every digit of the double.
TEST_F(ResultFile, EigenRunWritesOneBlockPerOrderedModeAndSkipsTheGaps)
{
    ResultSet r;
    r.size(2, 1, 1);
    r.AnalysisType = kBuckling;
    r.NodeCount = 2;
    r.FreeDofCount = 4;
    r.NumberedDofCount = 6;
    r.node_eq(1, 5, 6, 1);
    r.node_eq(2, 2, 3, 4);
    r.ModeOrder[0] = 1;
    r.ModeOrder[1] = 5;
    r.ModeOrder[2] = -1;
    r.ModeOrder[3] = 2;
    r.EigenValues[0] = 12.0;
    r.EigenValues[1] = 48.0;
    r.EigenValues[4] = 1.0 / 3.0;
    r.eigvec(1, 1) = 1.0;   // node 1 rotation
    r.eigvec(2, 1) = -0.5;  // node 2 X
    r.eigvec(5, 1) = 7.0;   // restrained rows print what the column holds
    r.write(path("buckle.out"));

    const std::vector<std::string> lines = lines_of(read_all(path("buckle.out")));
    const std::string header = "     NODE           X             Y          ROTATION";
    auto block = [&](int mode, const std::string& value, const std::vector<std::string>& rows) {
        std::vector<std::string> b = {"", "", "", std::string(43, '-'), " MODE",
                                      "     " + std::to_string(mode), "", " EIGEN VALUE", value, "",
                                      " EIGEN VECTOR", header};
        b.insert(b.end(), rows.begin(), rows.end());
        return b;
    };
    const std::string zero = " 0.0000000E+00";
    std::vector<std::string> expected = block(1, " 1.2000000000000000E+01",
                                              {"       1    " + std::string(" 0.7000000E+01") + zero +
                                                   " 0.1000000E+01",
                                               "       2    -0.5000000E+00" + zero + zero});
    const auto b2 = block(2, " 3.3333333333333331E-01", {"       1    " + zero + zero + zero,
                                                         "       2    " + zero + zero + zero});
    const auto b4 = block(4, " 4.8000000000000000E+01", {"       1    " + zero + zero + zero,
                                                         "       2    " + zero + zero + zero});
    expected.insert(expected.end(), b2.begin(), b2.end());
    expected.insert(expected.end(), b4.begin(), b4.end());
    EXPECT_EQ(lines, expected);
    // the printed value reads back as the same double
    EXPECT_EQ(std::stod(lines[8]), 12.0);
    EXPECT_EQ(std::stod(expected[22]), 1.0 / 3.0);
}

// Vibration prints the circular frequency sqrt(lambda): sqrt(120) for 120.
TEST_F(ResultFile, VibrationRunPrintsTheSquareRootOfTheEigenvalue)
{
    ResultSet r;
    r.size(1, 1, 1);
    r.AnalysisType = kVibration;
    r.NodeCount = 1;
    r.FreeDofCount = 1;
    r.NumberedDofCount = 1;
    r.node_eq(1, -1, 1, -1);
    r.ModeOrder[0] = 1;
    r.EigenValues[0] = 120.0;
    r.eigvec(1, 1) = 1.0;
    r.write(path("vib.out"));
    const std::vector<std::string> lines = lines_of(read_all(path("vib.out")));
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[7], " NATURAL FREQUENCY");
    EXPECT_EQ(std::stod(lines[8]), std::sqrt(120.0));
    EXPECT_EQ(lines[12], "       1    " + kQ + " 0.1000000E+01" + kQ);
}

// An influence-line run writes no record: the file is there and empty,
// also when a file of that name held an earlier report.
TEST_F(ResultFile, InfluenceRunLeavesAnEmptyFile)
{
    {
        std::ofstream old(path("infl.out"));
        old << "an earlier report\r\n";
    }
    ResultSet r;
    r.size(1, 1, 1);
    r.AnalysisType = kInfluence;
    r.write(path("infl.out"));
    ASSERT_TRUE(fs::exists(path("infl.out")));
    EXPECT_EQ(fs::file_size(path("infl.out")), 0u);
}

// A name that cannot be written: a line on standard output, nothing
// created, and what was there before stays.
TEST_F(ResultFile, UnwritableNameIsReportedAndChangesNothing)
{
    ResultSet r;
    r.size(1, 1, 1);
    r.NodeCount = 1;
    r.node_eq(1, -1, -1, -1);

    ::testing::internal::CaptureStdout();
    r.write(path("missing_folder/x.out"));
    const std::string said = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(said.find("CANNOT WRITE THE RESULT FILE"), std::string::npos);
    EXPECT_FALSE(fs::exists(path("missing_folder")));

    // a folder of that name is not replaced by the report
    fs::create_directories(path("taken.out"));
    std::ofstream(path("taken.out/keep")) << "x";
    ::testing::internal::CaptureStdout();
    r.write(path("taken.out"));
    const std::string said2 = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(said2.find("CANNOT WRITE THE RESULT FILE"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(path("taken.out")));
    EXPECT_TRUE(fs::exists(path("taken.out/keep")));
    EXPECT_FALSE(fs::exists(path("taken.out.tmp")));
}

// The name arrives blank-padded; the blanks are not part of it.
TEST_F(ResultFile, TrailingBlanksOfTheNameAreDropped)
{
    ResultSet r;
    r.size(1, 1, 1);
    r.NodeCount = 1;
    r.node_eq(1, -1, -1, -1);
    r.write(path("name.out"));
    EXPECT_TRUE(fs::exists(path("name.out")));
    EXPECT_FALSE(fs::exists(path("name.out ")));
}

}  // namespace
