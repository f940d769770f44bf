// Shared pieces of the model- and settings-file tests: file access, a fixed clock, a model
// with every section in use, and the checks every read must pass.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/ModelStore.h"
#include "support/store_fixture.h"

namespace model_file_test {

// The records are packed: their fields are compared as copies, never
// through references or pointers of their own type.
template <typename T>
T value(T v) {
    return v;
}

// Compares n elements of T, not n bytes, so both blocks must hold at least n * sizeof(T) bytes.
// The test is !=, which makes 0.0 equal to -0.0 and a NaN unequal even to itself. With n = 0 the
// result is true.
template <typename T>
bool same(const void* a, const void* b, int n) {
    for (int i = 0; i < n; ++i) {
        T x, y;
        // Copying into a local T avoids reading through a misaligned pointer into a packed record.
        std::memcpy(&x, static_cast<const char*>(a) + i * sizeof(T), sizeof(T));
        std::memcpy(&y, static_cast<const char*>(b) + i * sizeof(T), sizeof(T));
        if (x != y) return false;
    }
    return true;
}

// Binary mode keeps CR LF as it stands in the file. A file that cannot be opened gives an empty
// string, with no error of its own.
inline std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces any existing content. The temporary stream closes at the end of the statement, so the
// text can be read back as soon as this returns.
inline void spit(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string fixture(const std::string& name) { return std::string(VARKEL_FIXTURES) + "/" + name; }
inline std::string golden_path() { return fixture("expected/every-section.vkl"); }

// 2026-12-21 09:05:07 local time.
inline std::time_t fixed_time() {
    std::tm t{};
    // Years count from 1900 and months from 0, so 126 and 11 stand for December 2026.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 21;
    t.tm_hour = 9;
    t.tm_min = 5;
    t.tm_sec = 7;
    // A negative value lets mktime work out daylight saving itself, so the hour stays 9 in
    // whatever zone the test runs.
    t.tm_isdst = -1;
    return std::mktime(&t);
}

// The store as Open leaves it before the read: small capacities, reset.
inline void fresh_store(ModelStore& s) {
    // The capacities are set before the defaults, and every test model starts from this state.
    SizeSmallStore(s);
    ResetModelDefaults(s);
}

// Lines of a CR LF text without their line ends, and back.
inline std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find("\r\n", pos);
        // A last line without CR LF runs to the end of the text, and pos then passes the size and
        // ends the loop. A final CR LF adds no empty line: "a\r\nb" and "a\r\nb\r\n" both give a
        // and b.
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

// Every line gets a CR LF, the last one too, so a text that lacked the final one gains it on the
// way through lines_of and back.
inline std::string text_of(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// The model of the golden file: every section in use, values that show the
// number format (.5, -.25, 1E-05, a value too long for its column) and the
// temperature rows out of kind order.
inline void build_every_section_model(ModelStore& s) {
    // Fields not set below keep their reset values, such as the sides of the first joint load, so
    // the model depends on this call coming first.
    fresh_store(s);
    s.FileTitle = "golden.vkl";
    s.AnalysisType = AnalysisInfluence;
    s.Influence.ForceType = 3;
    s.Influence.Coord[0] = 2.5;
    s.Influence.Coord[1] = -0.75;

    s.NodeCount = 4;
    const double xy[4][2] = {{0, 0}, {4, 0}, {4, 3}, {123456.789012345, 3.5}};
    for (int k = 1; k <= 4; ++k) {
        // Records count from 1 and the table from 0, so node 4 takes row 3.
        s.Nodes[k].Coord[0] = xy[k - 1][0];
        s.Nodes[k].Coord[1] = xy[k - 1][1];
    }
    s.MaterialCount = 2;
    s.SelfWeightFlag = 1;
    // The values follow the record's field order, so a change to that order alters the model
    // without a compile error.
    s.Materials[1] = MaterialRecord{200000000, 0.0004, 0.01, 78.5};
    s.Materials[2] = MaterialRecord{1e-05, 2.5, 0.5, 0.125};

    s.ElementCount = 3;
    // Each row holds type, material and the two end nodes: the third member is of type 2, uses
    // material 2 and joins nodes 3 and 4.
    const int32_t members[3][4] = {{3, 1, 1, 2}, {3, 1, 2, 3}, {2, 2, 3, 4}};
    for (int k = 1; k <= 3; ++k) {
        ElementRecord& e = s.Elements[k];
        e.ElementType = members[k - 1][0];
        e.Material = members[k - 1][1];
        e.Node[0] = members[k - 1][2];
        e.Node[1] = members[k - 1][3];
    }

    s.SupportCount = 2;
    s.Supports[1].Node = 1;
    s.Supports[1].Fix[0] = s.Supports[1].Fix[1] = s.Supports[1].Fix[2] = 1;
    s.SupportDir[1] = 0;
    s.Supports[2].Node = 4;
    s.Supports[2].Fix[0] = 0;
    // Node 4 is held in Y alone, the same direction in which it settles below.
    s.Supports[2].Fix[1] = 1;
    s.Supports[2].Fix[2] = 0;
    s.SupportDir[2] = 1;

    s.Divisions = 10;

    s.SettlementCount = 1;
    s.Settlements[1].Node = 4;
    s.Settlements[1].Settle[1] = -0.01;

    s.DiscontinuityCount = 1;
    s.Discontinuities[1].Node = 2;
    s.Discontinuities[1].Release[2] = 1;

    s.SpringCount = 1;
    s.Springs[1].Node = 3;
    s.Springs[1].Stiffness[1] = 1500;
    s.SpringSideX[1] = 1;
    s.SpringSideY[1] = 0;
    s.SpringSideR[1] = 2;

    s.JointLoadCount = 2;
    s.JointLoads[1].Node = 2;
    s.JointLoads[1].Load[0] = 10;
    s.JointLoads[2].Node = 3;
    s.JointLoads[2].Load[1] = -5;
    s.JointLoads[2].Load[2] = 2.5;
    s.JointLoadSideX[2] = 1;
    s.JointLoadSideY[2] = 1;

    s.ElementLoadCount = 2;
    s.ElementLoads[1] = ElementLoadRecord{{-3, -3, 0, 0}, 2, 1, 2, 0};
    s.ElementLoadSide[1] = 1;
    s.ElementLoads[2] = ElementLoadRecord{{10, 2, 0, 0}, 1, 0, 1, 0};
    s.ElementLoadSide[2] = 0;

    s.FixedEndForceCount = 1;
    s.FixedEndForces[1] = FixedEndForceRecord{{1, 2, 3, -4, -5, -6}, 3};

    s.FabricationErrorCount = 1;
    s.FabricationErrors[1] = FabricationErrorRecord{-0.002, 3};

    s.TemperatureCount = 3;
    // The last field is the kind and runs 2, 1, 1, which puts the rows out of kind order. The
    // field before it is the member, 1 to 3.
    s.Temperatures[1] = TemperatureRecord{1.2e-05, 0, 0.5, 20, -10, 1, 2};
    s.Temperatures[2] = TemperatureRecord{1.2e-05, 30, 0, 0, 0, 2, 1};
    s.Temperatures[3] = TemperatureRecord{1e-05, -15, 0, 0, 0, 3, 1};

    DisplaySettings& d = s.Current;
    d.NodeColor = 255;
    d.ElementColor = 0;
    d.LoadColor = 33023;
    d.SupportColor = 32768;
    d.DiscontinuityColor = 16711935;
    d.BoardWidth = 3000;
    d.BoardHeight = 2500;
    d.GridSpacing = 0.5;
    d.SnapPitch = 10;
    // The two trailing blanks belong to the value and must survive editing.
    d.GridUnitName = "Meter  ";
    d.NodeSymbolSize = 8;
    d.ElementLineWidth = 3;
    d.JointLoadLineWidth = 3;
    d.ElementLoadLineWidth = 2;
    d.UnitLoadLength = 37.5;
    d.JointMomentLineWidth = 2;
    d.ElementMomentLineWidth = 1;
    d.MomentSymbolHeight = 24;
    d.MomentSymbolWidth = 28;
}

// After any read, stopped or not, no count may lie beyond its array.
inline void expect_within_capacities(const ModelStore& s) {
    // EXPECT is used and not ASSERT, so one run reports every count that is out of range.
    EXPECT_LE(s.NodeCount, s.MaxNodes);
    EXPECT_LE(s.ElementCount, s.MaxElements);
    EXPECT_LE(s.MaterialCount, s.MaxMaterials);
    EXPECT_LE(s.SupportCount, s.MaxSupports);
    // Settlements have no capacity of their own and share that of the supports. Fixed-end forces
    // likewise share that of the element loads.
    EXPECT_LE(s.SettlementCount, s.MaxSupports);
    EXPECT_LE(s.DiscontinuityCount, s.MaxDiscontinuities);
    EXPECT_LE(s.SpringCount, s.MaxSprings);
    EXPECT_LE(s.JointLoadCount, s.MaxJointLoads);
    EXPECT_LE(s.ElementLoadCount, s.MaxElementLoads);
    EXPECT_LE(s.FixedEndForceCount, s.MaxElementLoads);
    EXPECT_LE(s.FabricationErrorCount, s.MaxFabricationErrors);
    EXPECT_LE(s.TemperatureCount, s.MaxTemperatures);
    // A negative count would pass all the upper limits above, so the lower one is tested
    // separately.
    for (int32_t n : {s.NodeCount, s.ElementCount, s.MaterialCount, s.SupportCount, s.SettlementCount,
                      s.DiscontinuityCount, s.SpringCount, s.JointLoadCount, s.ElementLoadCount,
                      s.FixedEndForceCount, s.FabricationErrorCount, s.TemperatureCount})
        EXPECT_GE(n, 0);
}

// After a whole read every reference of a record in use names a record in use.
inline void expect_references_valid(const ModelStore& s) {
    // Numbers start at 1, so a reference left at 0 fails, and with no nodes in use every node
    // reference does.
    auto node = [&](int32_t k) { return k >= 1 && k <= s.NodeCount; };
    auto member = [&](int32_t k) { return k >= 1 && k <= s.ElementCount; };
    // The loops index up to the counts, so the counts must already be known to lie within the
    // capacities.
    for (int i = 1; i <= s.ElementCount; ++i) {
        EXPECT_TRUE(node(s.Elements[i].Node[0]) && node(s.Elements[i].Node[1])) << "member " << i;
        EXPECT_TRUE(s.Elements[i].Material >= 1 && s.Elements[i].Material <= s.MaterialCount) << "member " << i;
    }
    for (int i = 1; i <= s.SupportCount; ++i) EXPECT_TRUE(node(s.Supports[i].Node));
    for (int i = 1; i <= s.SettlementCount; ++i) EXPECT_TRUE(node(s.Settlements[i].Node));
    for (int i = 1; i <= s.DiscontinuityCount; ++i) EXPECT_TRUE(node(s.Discontinuities[i].Node));
    for (int i = 1; i <= s.SpringCount; ++i) EXPECT_TRUE(node(s.Springs[i].Node));
    for (int i = 1; i <= s.JointLoadCount; ++i) EXPECT_TRUE(node(s.JointLoads[i].Node));
    // From here on the records refer to members and no longer to nodes.
    for (int i = 1; i <= s.ElementLoadCount; ++i) EXPECT_TRUE(member(s.ElementLoads[i].Element));
    for (int i = 1; i <= s.FixedEndForceCount; ++i) EXPECT_TRUE(member(s.FixedEndForces[i].Element));
    for (int i = 1; i <= s.FabricationErrorCount; ++i) EXPECT_TRUE(member(s.FabricationErrors[i].Element));
    for (int i = 1; i <= s.TemperatureCount; ++i) EXPECT_TRUE(member(s.Temperatures[i].Element));
}

}  // namespace model_file_test
