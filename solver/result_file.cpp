// The ".out" result file: displacements, reactions and member end forces of
// a static run, or eigenvalue and eigenvector per mode of an eigen run.
// Numbers are written in the fixed-column layouts of a Fortran formatted
// report (Iw and Ew.d fields), lines end with CR LF.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "varkel/solver_api.h"

namespace {

// Written out explicitly; together with the binary open mode in write_file this gives the same
// line ends on every platform.
constexpr const char* kEol = "\r\n";

// Iw: right-justified in w characters, asterisks when it does not fit.
std::string int_field(long long value, int w)
{
    std::string s = std::to_string(value);
    // The minus sign counts towards the width: -123 in three characters gives ***, 123 fits
    // exactly.
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

std::string right_justify(const std::string& s, int w)
{
    if (static_cast<int>(s.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - s.size(), ' ') + s;
}

// Ew.d: 0.d1..dd E+xx, mantissa below 1; exponents beyond two digits drop
// the letter E (0.1234567+100), as a Fortran runtime writes them.
std::string real_field(double value, int w, int d)
{
    // NaN and infinity are handled first because their printed form has no exponent for the
    // parsing below to find.
    if (std::isnan(value)) return right_justify("NaN", w);
    if (std::isinf(value)) return right_justify(value < 0 ? "-Infinity" : "Infinity", w);

    std::string mantissa;
    int exponent = 0;
    // Negative zero counts as positive, so it prints as 0.0000000E+00 without a sign.
    const bool negative = std::signbit(value) && value != 0.0;
    if (value == 0.0) {
        mantissa = std::string(static_cast<std::size_t>(d), '0');
    } else {
        // d significant digits, correctly rounded, as d1.d2..dd e x.
        char buf[64];
        // snprintf does the rounding, including a carry into a new digit: with d = 7, 9.99999999
        // becomes 1.000000e+01 and then 0.1000000E+02.
        std::snprintf(buf, sizeof buf, "%.*e", d - 1, std::fabs(value));
        const std::string s(buf);
        const std::size_t epos = s.find('e');
        // Takes the digit before the point and those after it, skipping the point itself:
        // 1.234568e+04 gives 1234568.
        mantissa = s.substr(0, 1) + (d > 1 ? s.substr(2, epos - 2) : std::string());
        // Moving the point one place left, from 1.234568 to 0.1234568, raises the exponent by one,
        // so e+04 becomes E+05.
        exponent = std::atoi(s.c_str() + epos + 1) + 1;
    }
    std::string text = negative ? "-0." : "0.";
    text += mantissa;
    const int magnitude = std::abs(exponent);
    const char sign = exponent < 0 ? '-' : '+';
    char ebuf[16];
    // The test uses the shifted exponent, so 1e99 already needs three digits and prints as
    // 0.1000000+100. Both forms take four characters, which keeps the field width the same.
    if (magnitude <= 99)
        std::snprintf(ebuf, sizeof ebuf, "E%c%02d", sign, magnitude);
    else
        std::snprintf(ebuf, sizeof ebuf, "%c%03d", sign, magnitude);
    text += ebuf;
    return right_justify(text, w);
}

// A negative number fills all 14 characters (sign, 0., seven digits, four for the exponent), so
// neighbouring columns can touch without a blank.
std::string e14(double v) { return real_field(v, 14, 7); }

// The 14-character column of a DOF the node does not have.
const std::string kNoDof = std::string(7, ' ') + "?" + std::string(6, ' ');

// Collects the whole report in memory, so the file is written in one go after the last line is
// known.
class Report {
public:
    void text(const std::string& s) { out_ += s + kEol; }
    void empty(int n = 1)
    {
        for (int i = 0; i < n; ++i) out_ += kEol;
    }
    // A list-directed real: enough digits to give the double back exactly.
    void real(double v)
    {
        char buf[64];
        // One digit before the point and 16 after it make 17 significant digits: 0.1 prints as
        // 1.0000000000000001E-01.
        std::snprintf(buf, sizeof buf, " %.16E", v);
        out_ += std::string(buf) + kEol;
    }
    const std::string& str() const { return out_; }

private:
    std::string out_;
};

// The arguments of OUTPUT by value, with node, element and support counts already limited to their
// array bounds. The pointers refer to the caller's arrays and are not owned.
struct OutputArgs {
    int AnalysisType = 0;
    int FreeDofCount = 0;
    int NumberedDofCount = 0;
    int DofPerNode = 0;
    int TotalDof = 0;
    int MaxNodes = 0;
    int MaxElements = 0;
    int MaxSupports = 0;
    int NodeCount = 0;
    int ElementCount = 0;
    int SupportCount = 0;
    const varkel::NodeRecord* Nodes = nullptr;
    const varkel::ElementRecord* Elements = nullptr;
    const double* Displacements = nullptr;
    const varkel::SupportRecord* Supports = nullptr;
    const double* EigenValues = nullptr;
    const double* EigenVectors = nullptr;
    const double* ElementEndForces = nullptr;
    const int32_t* ModeOrder = nullptr;
};

int clamp_count(int count, int bound) { return count < 0 ? 0 : (count > bound ? bound : count); }

// One row per node; v is indexed by equation number 1..size.
void WRITE_NODE_ROW(Report& r, int NodeCount, const varkel::NodeRecord* Nodes, const std::vector<double>& v)
{
    const int size = static_cast<int>(v.size());
    for (int i = 1; i <= NodeCount; ++i) {
        std::string line = int_field(i, 8) + std::string(4, ' ');
        for (int j = 0; j < 3; ++j) {
            // EquationNo holds 1-based numbers, hence q - 1 below. Nodes that share an equation
            // print the same value.
            const int q = Nodes[i - 1].EquationNo[j];
            // An equation number outside the vector cannot be printed; it
            // shows as a missing DOF rather than reading past the array.
            line += (q >= 1 && q <= size) ? e14(v[static_cast<std::size_t>(q - 1)]) : kNoDof;
        }
        r.text(line);
    }
}

void node_table_header(Report& r, const char* third)
{
    r.text(std::string(5, ' ') + "NODE" + std::string(11, ' ') + "X" + std::string(13, ' ') + "Y" +
           std::string(10, ' ') + third);
}

void write_static(Report& r, const OutputArgs& a)
{
    r.text(" 1. DISPLACEMENT");
    r.empty();
    node_table_header(r, "ROTATION");
    // The copy has TotalDof entries, and its size is the limit WRITE_NODE_ROW checks equation
    // numbers against.
    std::vector<double> disp(a.Displacements ? a.Displacements : nullptr,
                             a.Displacements ? a.Displacements + a.TotalDof : nullptr);
    WRITE_NODE_ROW(r, a.NodeCount, a.Nodes, disp);

    r.empty(3);
    r.text(" 2. REACTION FORCE");
    r.empty();
    node_table_header(r, "MOMENT");
    for (int s = 1; s <= a.SupportCount; ++s) {
        const varkel::SupportRecord& sup = a.Supports[s - 1];
        r.text(int_field(sup.Node, 8) + std::string(4, ' ') + e14(sup.Reaction[0]) + e14(sup.Reaction[1]) +
               e14(sup.Reaction[2]));
    }

    r.empty(3);
    r.text(" 3. END FORCE OF ELEMENT ");
    r.text(std::string(6, ' ') + "(AXIAL force is TENSILE if AXIAL force at the 2nd " + "node of each element");
    r.text(std::string(7, ' ') + "is POSITIVE and COMPRESSIVE " + "if NEGATIVE)");
    r.empty();
    r.text(std::string(5, ' ') + "NODE" + std::string(9, ' ') + "AXIAL" + std::string(9, ' ') + "SHEAR" +
           std::string(8, ' ') + "MOMENT");
    // The array is stored by columns with MaxElements rows, so the stride is the array bound and
    // not ElementCount. With MaxElements = 10, element 3 and component 4 sit at 3 * 10 + 2 = 32.
    auto force = [&](int e, int c) {
        return a.ElementEndForces[static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(a.MaxElements) +
                                  static_cast<std::size_t>(e - 1)];
    };
    // The force array is taken to have 2 * DofPerNode columns. With fewer than six, zeros are
    // printed instead of reading past its end.
    const bool have_columns = 2 * a.DofPerNode >= 6;
    for (int e = 1; e <= a.ElementCount; ++e) {
        r.text(std::string(4, ' ') + "ELEMENT NO. = " + int_field(e, 3));
        for (int end = 0; end < 2; ++end) {
            // The first end uses components 1..3, the second 4..6.
            const int c0 = 3 * end;
            std::string line = int_field(a.Elements[e - 1].Node[end], 8) + std::string(4, ' ');
            for (int c = 1; c <= 3; ++c) line += e14(have_columns ? force(e, c0 + c) : 0.0);
            r.text(line);
        }
    }
}

void write_eigen(Report& r, const OutputArgs& a)
{
    const int N = clamp_count(a.FreeDofCount, a.TotalDof);
    const int NT = clamp_count(a.NumberedDofCount, a.TotalDof);
    // Sized to TotalDof and zero-filled, so entries above NT print as zero. NT is the same for
    // every mode, so no value of an earlier mode survives.
    std::vector<double> column(static_cast<std::size_t>(a.TotalDof > 0 ? a.TotalDof : 0), 0.0);
    for (int k = 1; k <= N; ++k) {
        // ModeOrder maps the printed position k to the 1-based column j of the eigenvalue and
        // eigenvector arrays. An entry outside 1..TotalDof is skipped, and the modes after it keep
        // their own numbers k.
        const int j = a.ModeOrder[k - 1];
        if (j <= 0 || j > a.TotalDof) continue;
        r.empty(3);
        r.text(std::string(43, '-'));
        r.text(" MODE");
        r.text(int_field(k, 6));
        r.empty();
        const double lambda = a.EigenValues[j - 1];
        // Type 1 prints the eigenvalue itself; type 3, the other one that gets here, prints its
        // square root as the frequency.
        if (a.AnalysisType == 1) {
            r.text(" EIGEN VALUE");
            r.real(lambda);
        } else {
            r.text(" NATURAL FREQUENCY");
            r.real(std::sqrt(lambda));
        }
        r.empty();
        r.text(" EIGEN VECTOR");
        node_table_header(r, "ROTATION");
        // Eigenvectors are stored by columns of TotalDof entries: with TotalDof = 12, j = 3 starts
        // at offset 24.
        const double* col = a.EigenVectors + static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(a.TotalDof);
        for (int i = 1; i <= NT; ++i) column[static_cast<std::size_t>(i - 1)] = col[i - 1];
        WRITE_NODE_ROW(r, a.NodeCount, a.Nodes, column);
    }
}

// File name: trailing blanks (and any NULs) are not part of it.
std::string trimmed_name(const char* FileName)
{
    // Reads 255 characters whatever they contain, so the caller's buffer must be at least that
    // long even for a short, NUL-terminated name.
    std::string name(FileName, 255);
    // The cut at the first NUL comes before the blanks are stripped, so blanks in front of the NUL
    // are removed as well.
    const std::size_t nul = name.find('\0');
    if (nul != std::string::npos) name.resize(nul);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// Writes the report next to its destination first and moves it over only
// when it is complete, so a failure never leaves a half-written or emptied
// file behind.
bool write_file(const std::string& name, const std::string& content)
{
    // The temporary file sits in the same directory, so the rename does not have to cross file
    // systems.
    const std::string temp = name + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(content.data(), 1, content.size(), f) == content.size();
    // fclose writes out what is still buffered, so a full disk may show up only here. It runs even
    // after a short write, so the handle is released either way.
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || std::rename(temp.c_str(), name.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

// Checks just the arrays that the writer for this analysis type reads; an eigen run may pass null
// for Elements, Supports or the force array.
bool arrays_present(const OutputArgs& a)
{
    if (a.AnalysisType == -1 || a.AnalysisType == 0)
        return a.Nodes && a.Elements && a.Displacements && a.Supports && a.ElementEndForces;
    if (a.AnalysisType == 1 || a.AnalysisType == 3)
        return a.Nodes && a.EigenValues && a.EigenVectors && a.ModeOrder;
    // No writer runs for other types, so no array is needed.
    return true;
}

}  // namespace

// Scalars arrive by pointer and must all be present, because they are read before the analysis
// type is known. There is no return value: failures are reported on standard output alone.
extern "C" void OUTPUT(
    char* FileName, int32_t* AnalysisType, int32_t* FreeDofCount, int32_t* NumberedDofCount,
    int32_t* DofPerNode, int32_t* TotalDof, int32_t* MaxNodes, int32_t* MaxElements,
    int32_t* MaxSupports, int32_t* NodeCount, int32_t* ElementCount, int32_t* SupportCount,
    varkel::NodeRecord* Nodes, varkel::ElementRecord* Elements, double* Displacements,
    varkel::SupportRecord* Supports, double* EigenValues, double* EigenVectors,
    double* ElementEndForces, int32_t* ModeOrder)
{
    if (!FileName || !AnalysisType || !FreeDofCount || !NumberedDofCount || !DofPerNode || !TotalDof ||
        !MaxNodes || !MaxElements || !MaxSupports || !NodeCount || !ElementCount || !SupportCount) {
        std::printf(" OUTPUT: MISSING ARGUMENT, NO RESULT FILE WRITTEN\n");
        return;
    }
    OutputArgs a;
    a.AnalysisType = *AnalysisType;
    a.FreeDofCount = *FreeDofCount;
    a.NumberedDofCount = *NumberedDofCount;
    a.DofPerNode = *DofPerNode;
    // A negative size becomes 0, so the vectors built from it are empty and every equation number
    // prints as a missing DOF.
    a.TotalDof = *TotalDof < 0 ? 0 : *TotalDof;
    a.MaxNodes = *MaxNodes;
    a.MaxElements = *MaxElements;
    a.MaxSupports = *MaxSupports;
    // Counts beyond the bounds of the arrays would read past them.
    a.NodeCount = clamp_count(*NodeCount, *MaxNodes);
    a.ElementCount = clamp_count(*ElementCount, *MaxElements);
    a.SupportCount = clamp_count(*SupportCount, *MaxSupports);
    a.Nodes = Nodes;
    a.Elements = Elements;
    a.Displacements = Displacements;
    a.Supports = Supports;
    a.EigenValues = EigenValues;
    a.EigenVectors = EigenVectors;
    a.ElementEndForces = ElementEndForces;
    a.ModeOrder = ModeOrder;

    const std::string name = trimmed_name(FileName);
    if (!arrays_present(a)) {
        std::printf(" OUTPUT: MISSING ARRAY, NO RESULT FILE WRITTEN\n");
        return;
    }

    // For an analysis type other than -1, 0, 1 and 3 the report stays empty, and an empty file is
    // written.
    Report r;
    if (a.AnalysisType == -1 || a.AnalysisType == 0)
        write_static(r, a);
    else if (a.AnalysisType == 1 || a.AnalysisType == 3)
        write_eigen(r, a);

    // An empty name counts as a failure before any file is opened.
    if (name.empty() || !write_file(name, r.str()))
        std::printf(" OUTPUT: CANNOT WRITE THE RESULT FILE %s\n", name.c_str());
    // Flushes messages at once, so they appear even if the calling program uses its own output
    // buffering.
    std::fflush(stdout);
}
