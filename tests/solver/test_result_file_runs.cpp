// Whole runs: ANALYSIS, then OUTPUT, compared with the reports kept in
// tests/fixtures/solver_out: the layout (line count, columns, number
// formats, texts) exactly, the numbers parsed and held to a tolerance, so
// that another LAPACK build's last bits pass. Each report was checked by
// hand; the tests also rebuild the lines that carry the mechanics from
// closed-form results, so a changed report cannot pass by regenerating
// the fixture alone. The models are chosen so that every E14.7 value is
// exact in binary or far from a rounding edge of its seven digits, and no
// value that statics makes zero is left to rounding. Eigenvalues are
// written with all seventeen digits; their last bits belong to the LAPACK
// build, which is why numbers are not compared as text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "solver_model.h"
#include "solver_switches.h"

namespace varkel::test {
namespace {

namespace fs = std::filesystem;


fs::path fixture(const std::string& name)
{
    return fs::path(__FILE__).parent_path().parent_path() / "fixtures" / "solver_out" / name;
}

std::string read_all(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// E14.7 written out from the value: sign, "0.", seven correctly rounded
// digits, E and a two-digit exponent, right-justified in 14 columns.
std::string e14(double v)
{
    if (v == 0.0) return " 0.0000000E+00";
    const double a = std::fabs(v);
    int exponent = static_cast<int>(std::floor(std::log10(a))) + 1;
    long long digits = std::llround(a / std::pow(10.0, exponent - 7));
    if (digits >= 10000000) {
        digits /= 10;
        ++exponent;
    }
    if (digits < 1000000) {
        digits = std::llround(a / std::pow(10.0, exponent - 8));
        --exponent;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s0.%07lldE%c%02d", v < 0 ? "-" : "", digits, exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    const std::string s(buf);
    return std::string(14 - s.size(), ' ') + s;
}

const std::string kNoDof = "       ?      ";

// A node, support or element-end row: I8, 4X, then three 14-column fields.
std::string row(int number, const std::string& a, const std::string& b, const std::string& c)
{
    char head[16];
    std::snprintf(head, sizeof head, "%8d    ", number);
    return head + a + b + c;
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// Runs the analysis and writes its report into the temporary folder.
std::string run_and_write(SolverModel& m, int type, const fs::path& out)
{
    m.run(type);
    EXPECT_EQ(m.SolverError, 0) << out;
    fs::create_directories(out.parent_path());
    std::vector<char> file(255, ' ');
    const std::string path = out.string();
    std::copy(path.begin(), path.end(), file.begin());
    OUTPUT(file.data(), &m.AnalysisType, &m.FreeDofCount, &m.NumberedDofCount, &m.DofPerNode, &m.TotalDof,
           &m.MaxNodes, &m.MaxElements, &m.MaxSupports, &m.NodeCount, &m.ElementCount, &m.SupportCount,
           m.Nodes.data(), m.Elements.data(), m.Displacements.data(), m.Supports.data(), m.EigenValues.data(),
           m.EigenVectors.data(), m.ElementEndForces.data(), m.ModeOrder.data());
    return read_all(out);
}

// A report line taken apart: its layout, with every digit of a number
// written as 9 and every sign of a number as ~, and the numbers with the
// unit of their last written digit.
struct ParsedLine {
    std::string layout;
    std::vector<double> values, units;
};

// The length of the number [-+]?(\d+\.?\d*|\.\d+)([EeDd][-+]?\d+)? that
// starts at `at`, or 0. Scanned by hand: std::regex trips GCC 12's
// -Wmaybe-uninitialized at -O2.
std::size_t number_at(const std::string& line, std::size_t at)
{
    auto digit = [&](std::size_t i) { return i < line.size() && line[i] >= '0' && line[i] <= '9'; };
    auto digits = [&](std::size_t i) {
        while (digit(i)) ++i;
        return i;
    };
    std::size_t i = at;
    if (i < line.size() && (line[i] == '-' || line[i] == '+')) ++i;
    if (digit(i)) {
        i = digits(i);
        if (i < line.size() && line[i] == '.') i = digits(i + 1);
    } else if (i < line.size() && line[i] == '.' && digit(i + 1)) {
        i = digits(i + 1);
    } else {
        return 0;
    }
    if (i < line.size() && std::string_view("EeDd").find(line[i]) != std::string_view::npos) {
        std::size_t e = i + 1;
        if (e < line.size() && (line[e] == '-' || line[e] == '+')) ++e;
        if (digit(e)) i = digits(e);
    }
    return i - at;
}

ParsedLine parse_line(const std::string& line)
{
    ParsedLine p{line, {}, {}};
    for (std::size_t position = 0; position < line.size();) {
        const std::size_t length = number_at(line, position);
        if (length == 0) {
            ++position;
            continue;
        }
        std::string token = line.substr(position, length);
        for (std::size_t k = 0; k < token.size(); ++k) {
            char& c = p.layout[position + k];
            if (c >= '0' && c <= '9') c = '9';
            if (c == '-' || c == '+') c = '~';
        }
        // a leading sign and a blank take the same column
        if (token[0] == '-' || token[0] == '+') p.layout[position] = ' ';
        for (char& c : token)
            if (c == 'D' || c == 'd') c = 'E';
        const std::size_t e = token.find_first_of("Ee");
        const std::string mantissa = token.substr(0, e);
        const std::size_t dot = mantissa.find('.');
        const int decimals = dot == std::string::npos ? 0 : static_cast<int>(mantissa.size() - dot - 1);
        const int exponent = e == std::string::npos ? 0 : std::stoi(token.substr(e + 1));
        p.values.push_back(std::stod(token));
        p.units.push_back(std::pow(10.0, exponent - decimals));
        position += length;
    }
    return p;
}

// Kept and written reports agree when every line has the same layout and
// every number lies within one unit of its last written digit, 1e-10 of its
// size, or 1e-10 of the largest number of its line (rounding noise of a
// value that is zero in exact arithmetic).
// Returns whether they agreed.
bool expect_same_report(const std::string& written, const std::string& kept, const std::string& name)
{
    const std::vector<std::string> w = lines_of(written), k = lines_of(kept);
    EXPECT_EQ(w.size(), k.size()) << name << ": number of lines";
    if (w.size() != k.size()) return false;
    bool same = true;
    for (std::size_t i = 0; i < w.size(); ++i) {
        const ParsedLine pw = parse_line(w[i]), pk = parse_line(k[i]);
        same = same && pw.layout == pk.layout;
        EXPECT_EQ(pw.layout, pk.layout) << name << " line " << i + 1 << " written [" << w[i] << "] kept [" << k[i]
                                        << "]";
        if (pw.values.size() != pk.values.size()) continue;
        double lineMax = 0.0;
        for (double v : pk.values) lineMax = std::max(lineMax, std::fabs(v));
        for (std::size_t j = 0; j < pk.values.size(); ++j) {
            const double tol = std::max({pk.units[j], 1e-10 * std::fabs(pk.values[j]), 1e-10 * lineMax});
            same = same && std::fabs(pw.values[j] - pk.values[j]) <= tol;
            EXPECT_NEAR(pw.values[j], pk.values[j], tol)
                << name << " line " << i + 1 << " number " << j + 1 << ": written [" << w[i] << "] kept [" << k[i]
                << "]";
        }
    }
    return same;
}

const fs::path kOutDir = process_temp_dir() / "runs";

// The report compared with its fixture; when it differs it stays in the
// temporary folder for a look.
std::vector<std::string> run_and_report(SolverModel& m, int type, const std::string& name)
{
    const fs::path out = kOutDir / name;
    const std::string written = run_and_write(m, type, out);
    const std::string kept = read_all(fixture(name));
    EXPECT_FALSE(kept.empty()) << "no fixture " << fixture(name);
    if (expect_same_report(written, kept, name))
        fs::remove(out);
    else
        ADD_FAILURE() << name << " differs from its fixture; the report written is " << out;
    return lines_of(written);
}

// Where the rows of a static report are: three lines before the node rows,
// six between them and the reactions, eight before the first element title.
struct StaticReport {
    std::vector<std::string> lines;
    int nodes, supports;
    std::string node(int i) const { return at(2 + i); }
    std::string reaction(int s) const { return at(2 + nodes + 6 + s); }
    // end 1 or 2 of element e
    std::string end(int e, int side) const { return at(2 + nodes + 6 + supports + 9 + 3 * (e - 1) + side); }
    std::string at(int k) const
    {
        return k < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(k)] : std::string("<none>");
    }
};

// Cantilever beam of span L in two members, tip load P down.
TEST(ResultFileRuns, CantileverBeamPrintsBeamTheoryDeflectionsWithoutAnAxialColumn)
{
    const double L = 2.0, EI = 1.0, P = 3.0;
    SolverModel m;
    m.material(1, 1.0, EI);
    m.node(0, 0);
    m.node(L / 2, 0);
    m.node(L, 0);
    m.member(1, 2, kBeam);
    m.member(2, 3, kBeam);
    m.support(1, 1, 1, 1);
    m.joint_load(3, 0, -P, 0);
    const StaticReport r{run_and_report(m, kLinear, "cantilever_beam.out"), 3, 1};

    // v(x) = -P x^2 (3L - x) / 6EI, theta(x) = -P x (2L - x) / 2EI; a beam has no X equation
    auto v = [&](double x) { return -P * x * x * (3 * L - x) / (6 * EI); };
    auto theta = [&](double x) { return -P * x * (2 * L - x) / (2 * EI); };
    EXPECT_EQ(r.node(1), row(1, kNoDof, e14(0.0), e14(0.0)));
    EXPECT_EQ(r.node(2), row(2, kNoDof, e14(v(L / 2)), e14(theta(L / 2))));
    // tip: -P L^3 / 3EI and -P L^2 / 2EI
    EXPECT_EQ(r.node(3), row(3, kNoDof, e14(-P * L * L * L / (3 * EI)), e14(-P * L * L / (2 * EI))));
    // the wall holds P up and the moment P L
    EXPECT_EQ(r.reaction(1), row(1, e14(0.0), e14(P), e14(P * L)));
    // M(x) = -P (L - x): end moments P L and P L / 2 at the first member, P L / 2 and 0 at the second
    EXPECT_EQ(r.end(1, 1), row(1, e14(0.0), e14(P), e14(P * L)));
    EXPECT_EQ(r.end(1, 2), row(2, e14(0.0), e14(-P), e14(-P * L / 2)));
    EXPECT_EQ(r.end(2, 1), row(2, e14(0.0), e14(P), e14(P * L / 2)));
    EXPECT_EQ(r.end(2, 2), row(3, e14(0.0), e14(-P), e14(0.0)));
}

// Triangle truss, span 6, height 4, on a pin and a roller, load (F, -P) at
// the apex (the push across keeps the pin's X reaction away from zero).
TEST(ResultFileRuns, TriangleTrussPrintsTheBarForcesOfJointEquilibrium)
{
    const double P = 8.0, F = 3.0, EA = 2.0;
    SolverModel m;
    m.material(1, EA, 1.0);
    m.node(0, 0);
    m.node(6, 0);
    m.node(3, 4);
    m.member(1, 2, kTruss);
    m.member(1, 3, kTruss);
    m.member(2, 3, kTruss);
    m.support(1, 1, 1, 0);
    m.support(2, 0, 1, 0);
    m.joint_load(3, F, -P, 0);
    const StaticReport r{run_and_report(m, kLinear, "triangle_truss.out"), 3, 2};

    // joint 3 (cosines 0.6, 0.8): N13 + N23 = -P / 0.8, N13 - N23 = F / 0.6
    const double N13 = (-P / 0.8 + F / 0.6) / 2, N23 = (-P / 0.8 - F / 0.6) / 2;
    // moments about node 1: 6 R2y = 3 P + 4 F; joint 2 across: N12 = -0.6 N23
    const double R2y = (3 * P + 4 * F) / 6, R1y = P - R2y, R1x = -F, N12 = -0.6 * N23;
    // stretches N L / EA: u2 of the chord; at the apex 0.6 u3 + 0.8 v3 (left
    // diagonal) and -0.6 (u3 - u2) + 0.8 v3 (right diagonal)
    const double u2 = N12 * 6 / EA, d13 = N13 * 5 / EA, d23 = N23 * 5 / EA;
    const double u3 = (d13 - d23 + 0.6 * u2) / 1.2, v3 = (d13 - 0.6 * u3) / 0.8;
    EXPECT_EQ(r.node(1), row(1, e14(0.0), e14(0.0), kNoDof));
    EXPECT_EQ(r.node(2), row(2, e14(u2), e14(0.0), kNoDof));
    EXPECT_EQ(r.node(3), row(3, e14(u3), e14(v3), kNoDof));
    EXPECT_EQ(r.reaction(1), row(1, e14(R1x), e14(R1y), e14(0.0)));
    EXPECT_EQ(r.reaction(2), row(2, e14(0.0), e14(R2y), e14(0.0)));
    // axial only: -N at the first node, N at the second
    const double N[3] = {N12, N13, N23};
    const int ends[3][2] = {{1, 2}, {1, 3}, {2, 3}};
    for (int e = 1; e <= 3; ++e) {
        EXPECT_EQ(r.end(e, 1), row(ends[e - 1][0], e14(-N[e - 1]), e14(0.0), e14(0.0))) << e;
        EXPECT_EQ(r.end(e, 2), row(ends[e - 1][1], e14(N[e - 1]), e14(0.0), e14(0.0))) << e;
    }
}

// L-shaped frame: column of height h fixed at node 1, beam of span b
// cantilevering from its top; load (F, -P) and a couple C at the tip, q
// down on the beam. Determinate, and no end force is zero.
TEST(ResultFileRuns, CantileverFramePrintsTheReactionsOfStaticsAndTheTipOfVirtualWork)
{
    const double h = 3.0, b = 4.0, F = 1.0, P = 2.0, C = 1.0, q = 0.5, EA = 8.0, EI = 4.0;
    SolverModel m;
    m.material(1, EA, EI);
    m.node(0, 0);
    m.node(0, h);
    m.node(b, h);
    m.member(1, 2, kFrame);
    m.member(2, 3, kFrame);
    m.support(1, 1, 1, 1);
    m.joint_load(3, F, -P, C);
    m.member_load(2, 2, 0, -q, -q, 0, 0);
    const StaticReport r{run_and_report(m, kLinear, "cantilever_frame.out"), 3, 1};

    // sum X, sum Y, moments about node 1
    const double Rx = -F, Ry = P + q * b, Rm = P * b + F * h + q * b * b / 2 - C;
    EXPECT_EQ(r.reaction(1), row(1, e14(Rx), e14(Ry), e14(Rm)));
    // column (up, member y = global -X): axial Ry, shear -Rx, top moment h F - Rm
    EXPECT_EQ(r.end(1, 1), row(1, e14(Ry), e14(-Rx), e14(Rm)));
    EXPECT_EQ(r.end(1, 2), row(2, e14(-Ry), e14(Rx), e14(h * F - Rm)));
    // beam: the tip load as it stands, the corner takes the rest
    EXPECT_EQ(r.end(2, 1), row(2, e14(-F), e14(Ry), e14(Rm - h * F)));
    EXPECT_EQ(r.end(2, 2), row(3, e14(F), e14(-P), e14(C)));
    // unit loads at the tip (virtual work); M = -14 + x in the column,
    // -11 + 4x - x^2/4 in the beam, N = -4 and +1:
    //   u3 = int (-14 + x)(x - 3) / EI + 1 * 1 * 4 / EA       = 58.5 / EI + 4 / EA
    //   v3 = int (-14 + x) 4 / EI + int M (4 - x) / EI - 4 * 3 / EA = -(602/3) / EI - 12 / EA
    //   theta3 = (int_0^3 (-14 + x) + int_0^4 M) / EI             = -(329/6) / EI
    EXPECT_EQ(r.node(3), row(3, e14(58.5 / EI + 4 / EA), e14(-602.0 / 3 / EI - 12 / EA), e14(-329.0 / 6 / EI)));
    EXPECT_EQ(r.node(1), row(1, e14(0), e14(0), e14(0)));
}

// Cantilever column of height L in two members, top load P down, H across
// and a clockwise couple C.
TEST(ResultFileRuns, SecondOrderCantileverColumnCarriesItsSwayMoment)
{
    const double L = 4.0, EI = 10.0, EA = 1000.0, P = 0.75, H = 0.1, C = -0.2;
    SolverModel m;
    m.material(1, EA, EI);
    m.node(0, 0);
    m.node(0, L / 2);
    m.node(0, L);
    m.member(1, 2, kFrame);
    m.member(2, 3, kFrame);
    m.support(1, 1, 1, 1);
    m.joint_load(3, H, -P, C);
    m.NonlinearTolerance = 1e-12;
    const StaticReport r{run_and_report(m, kNonlinear, "second_order_column.out"), 3, 1};

    // EI u'' + P u = P delta + H (L - y) - C, u(0) = u'(0) = 0:
    // delta = H / (P k) (tan kL - kL) - C (1 - cos kL) / (P cos kL), k = sqrt(P / EI)
    const double k = std::sqrt(P / EI);
    const double exact = H / (P * k) * (std::tan(k * L) - k * L) - C * (1 - std::cos(k * L)) / (P * std::cos(k * L));
    const double sway = std::stod(r.node(3).substr(12, 14));
    EXPECT_NEAR(sway, exact, exact * 5e-4);  // two cubic members: 2.4e-4
    // P / Pcr = 0.49 amplifies the first-order sway H L^3 / 3EI - C L^2 / 2EI
    EXPECT_GT(sway, 1.5 * (H * L * L * L / (3 * EI) - C * L * L / (2 * EI)));
    // both members carry N = -P; the wall holds H and P
    EXPECT_EQ(r.end(1, 2).substr(12, 14), e14(-P));
    EXPECT_EQ(r.end(2, 2).substr(12, 14), e14(-P));
    EXPECT_EQ(r.end(2, 2).substr(40, 14), e14(C));
    EXPECT_EQ(r.reaction(1).substr(0, 40), row(1, e14(-H), e14(P), ""));
    // and the moment of the deformed shape, H L + P delta - C, to the
    // rounding of the two printed values (half a unit of their 7th digit)
    const double wall = std::stod(r.reaction(1).substr(40, 14));
    EXPECT_NEAR(wall, H * L + P * sway - C, 0.5e-6 + P * 0.5e-7);
}

// The report of an eigen run: one block per mode, the value on the ninth line.
constexpr std::size_t kValueLine = 8;
std::size_t block_size(int nodes) { return 12 + static_cast<std::size_t>(nodes); }

struct Mode {
    double value;
    std::vector<std::string> rows;
};
Mode mode_block(const std::vector<std::string>& lines, int k, int nodes)
{
    const std::size_t first = static_cast<std::size_t>(k - 1) * block_size(nodes);
    Mode m{0.0, {}};
    if (lines.size() < first + block_size(nodes)) return m;
    EXPECT_EQ(lines[first + 3], std::string(43, '-'));
    char number[8];
    std::snprintf(number, sizeof number, "%6d", k);
    EXPECT_EQ(lines[first + 5], number);
    m.value = std::stod(lines[first + kValueLine]);
    for (int i = 0; i < nodes; ++i) m.rows.push_back(lines[first + 12 + static_cast<std::size_t>(i)]);
    return m;
}

// The general QZ eigensolver writes the same report as the symmetric one
// (the fixture), but for the last bits of the values written with all
// seventeen digits.
void expect_general_solver_report(SolverModel m, int type, const std::vector<std::string>& symmetric, int nodes)
{
    const fs::path out = kOutDir / ("general_" + std::to_string(type) + ".out");
    std::vector<std::string> general;
    {
        const GeneralEigensolver qz;
        general = lines_of(run_and_write(m, type, out));
    }
    fs::remove(out);
    ASSERT_EQ(general.size(), symmetric.size());
    for (std::size_t i = 0; i < general.size(); ++i) {
        if (i % block_size(nodes) == kValueLine) {
            const double g = std::stod(general[i]), s = std::stod(symmetric[i]);
            EXPECT_NEAR(g, s, 1e-14 * s) << "line " << i + 1;
        } else {
            EXPECT_EQ(general[i], symmetric[i]) << "line " << i + 1;
        }
    }
}

// Pinned column of height L in one frame member, load P down at the top.
TEST(ResultFileRuns, PinnedColumnBucklesAtTheOneMemberValueTwelve)
{
    const double L = 2.0, EI = 4.0, P = 1.0;
    SolverModel m;
    m.material(1, 100.0, EI);
    m.node(0, 0);
    m.node(0, L);
    m.member(1, 2, kFrame);
    m.support(1, 1, 1, 0);
    m.support(2, 1, 0, 0);
    m.joint_load(2, 0, -P, 0);
    const SolverModel input = m;
    const std::vector<std::string> lines = run_and_report(m, kBuckling, "pinned_column_buckling.out");
    ASSERT_EQ(lines.size(), 2 * block_size(2)) << "two modes; the axial direction has none";
    EXPECT_EQ(lines[7], " EIGEN VALUE");
    // cubic member, consistent geometric stiffness: 12 EI / P L^2 with end
    // rotations (1, -1), and 60 EI / P L^2 with (1, 1); supports print 0
    const Mode first = mode_block(lines, 1, 2), second = mode_block(lines, 2, 2);
    EXPECT_NEAR(first.value, 12 * EI / (P * L * L), 1e-12);
    EXPECT_NEAR(second.value, 60 * EI / (P * L * L), 1e-11);
    const std::vector<std::string> shape1 = {row(1, e14(0), e14(0), e14(1)), row(2, e14(0), e14(0), e14(-1))};
    const std::vector<std::string> shape2 = {row(1, e14(0), e14(0), e14(1)), row(2, e14(0), e14(0), e14(1))};
    EXPECT_EQ(first.rows, shape1);
    EXPECT_EQ(second.rows, shape2);
    expect_general_solver_report(input, kBuckling, lines, 2);
}

// Simply supported beam of span L in one member, mass mbar per length.
TEST(ResultFileRuns, SimplySupportedBeamVibratesAtRootOneHundredTwenty)
{
    const double L = 2.0, EI = 16.0, mbar = 1.0;  // EI / (mbar L^4) = 1
    SolverModel m;
    m.material(1, 100.0, EI, 1.0, mbar);
    m.node(0, 0);
    m.node(L, 0);
    m.member(1, 2, kBeam);
    m.support(1, 1, 1, 0);
    m.support(2, 0, 1, 0);
    const SolverModel input = m;
    const std::vector<std::string> lines = run_and_report(m, kVibration, "supported_beam_vibration.out");
    ASSERT_EQ(lines.size(), 2 * block_size(2));
    EXPECT_EQ(lines[7], " NATURAL FREQUENCY");
    // consistent mass: omega = sqrt(120 EI / mbar L^4) with end rotations
    // (1, -1), sqrt(2520 EI / mbar L^4) with (1, 1); the file holds omega
    const double s = EI / (mbar * L * L * L * L);
    const Mode first = mode_block(lines, 1, 2), second = mode_block(lines, 2, 2);
    EXPECT_NEAR(first.value, std::sqrt(120 * s), 1e-12);
    EXPECT_NEAR(second.value, std::sqrt(2520 * s), 1e-11);
    const std::vector<std::string> shape1 = {row(1, kNoDof, e14(0), e14(1)), row(2, kNoDof, e14(0), e14(-1))};
    const std::vector<std::string> shape2 = {row(1, kNoDof, e14(0), e14(1)), row(2, kNoDof, e14(0), e14(1))};
    EXPECT_EQ(first.rows, shape1);
    EXPECT_EQ(second.rows, shape2);
    expect_general_solver_report(input, kVibration, lines, 2);
}

}  // namespace
}  // namespace varkel::test
