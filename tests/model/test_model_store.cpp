/*
 * Checks the model store's record layout, its sizing, and what reset and clear change or leave
 * alone. SizeSmallStore allocates the arrays first, since the tests then write to records by
 * index. Records count from 1. Store and Port are shared by the whole process: resetting or
 * clearing Store calls the hooks in Port, while a local ModelStore must not. Tests that set hooks
 * remove them again before they end.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "model/program_port.h"
#include "support/store_fixture.h"

// Reads the fields back through raw bytes, so a reordered or resized field fails here. Element 3
// starts after two records of 96 bytes and its first node number is 24 bytes in: 2 x 96 + 24 =
// 216.
TEST(ModelStore, RecordFieldsLieAtTheirByteOffsets) {
    ModelStore s;
    SizeSmallStore(s);
    s.Elements[3].Node[0] = 77;
    const auto* bytes = reinterpret_cast<const unsigned char*>(s.Elements.data());
    int32_t atOffset = 0;
    // memcpy reads the bytes without breaking the aliasing rules, as a cast to an int32_t pointer
    // could.
    std::memcpy(&atOffset, bytes + 96 * 2 + 24, sizeof atOffset);
    EXPECT_EQ(atOffset, 77);

    s.Supports[2].Fix[2] = 1;
    const auto* supports = reinterpret_cast<const unsigned char*>(s.Supports.data());
    // One support record of 84 bytes, then 60 to the Fix array, then two 4-byte entries: byte 152.
    std::memcpy(&atOffset, supports + 84 + 60 + 8, sizeof atOffset);
    EXPECT_EQ(atOffset, 1);
}

TEST(ModelStore, SizingLeavesRoomForReleasedEndsAndResetClearsOnlyTheNodes) {
    ModelStore s;
    SizeSmallStore(s, 100, 10);
    // 120 is 100 plus 2 x 10. The extra records do not count towards the degrees of freedom, which
    // stay at 3 x 100.
    EXPECT_EQ(s.Nodes.upper(), 120);
    EXPECT_EQ(s.TotalDof, 300);
    EXPECT_EQ(s.EigenVectors.rows(), 300);
    EXPECT_EQ(s.ElementEndForces.cols(), 6);
    EXPECT_EQ(s.LoadListKind.upper(), 8 + 6 + 4);

    // Nodes 100 and 101 lie on either side of the limit and 120 is the last record; reset clears
    // up to 100 and leaves the rest.
    s.Nodes[100].Coord[0] = 5;
    s.Nodes[101].Coord[0] = 6;
    s.Nodes[120].Displacement[2] = 7;
    ResetModelDefaults(s);
    EXPECT_EQ(s.Nodes[100].Coord[0], 0);
    EXPECT_EQ(s.Nodes[101].Coord[0], 6);
    EXPECT_EQ(s.Nodes[120].Displacement[2], 7);
}

// The values set first differ from the defaults, so a field that reset forgets keeps its odd value
// and fails.
TEST(ModelStore, ResetGivesTheDefaults) {
    ModelStore s;
    SizeSmallStore(s);
    s.NonlinearTolerance = 3;
    s.Elements[1].Material = 3;
    s.Elements[1].ElementType = 3;
    s.Materials[1] = {5, 6, 7, 8};
    s.StructureKind = 3;
    s.Divisions = 4;
    s.AnalysisType = AnalysisBuckling;
    s.SelfWeightFlag = 1;
    s.NodeCount = 4;
    s.MaterialCount = 3;
    // Reset copies this colour from Defaults to Current, which is where it is checked below.
    s.Defaults.NodeColor = 0x123456;
    s.Current.BoardWidth = 999;
    s.Defaults.BoardWidth = 2000;

    ResetModelDefaults(s);
    EXPECT_EQ(s.NonlinearTolerance, 1E-07);
    EXPECT_EQ(s.DefaultWeight, 0.1);
    EXPECT_EQ(s.NonlinearMaxIterations, 20);
    EXPECT_EQ(s.Elements[1].Material, 1);
    EXPECT_EQ(s.Elements[1].ElementType, 2);
    EXPECT_EQ(s.Materials[1].EA, 1);
    EXPECT_EQ(s.Materials[1].EI, 1);
    EXPECT_EQ(s.Materials[1].Area, 1);
    EXPECT_EQ(s.Materials[1].WeightPerArea, 1);
    EXPECT_EQ(s.StructureKind, 2);
    EXPECT_EQ(s.Divisions, 20);
    EXPECT_EQ(s.AnalysisType, AnalysisLinear);
    EXPECT_EQ(s.SelfWeightFlag, 0);
    EXPECT_EQ(s.NodeCount, 0);
    // One material remains, not zero, because reset elements refer to material 1.
    EXPECT_EQ(s.MaterialCount, 1);
    EXPECT_EQ(s.Current.NodeColor, 0x123456);
    // The board size takes its default only at start-up.
    EXPECT_EQ(s.Current.BoardWidth, 999);
    EXPECT_EQ(s.NodeNumberFontName, "굴림");
}

// A count of 0 is enough to make the support list empty; the old records stay in memory behind it.
TEST(ModelStore, ResetKeepsSupportRecordsButNotTheirCount) {
    ModelStore s;
    SizeSmallStore(s);
    s.SupportCount = 3;
    s.Supports[2].Node = 9;
    ResetModelDefaults(s);
    EXPECT_EQ(s.SupportCount, 0);
    EXPECT_EQ(s.Supports[2].Node, 9);
}

TEST(ModelStore, ClearModelEmptiesItemsInUseAndTurnsRotationSpringsAbove) {
    // The program's own store: its clearing reaches the board through the port.
    ModelStore& s = Store;
    SizeSmallStore(s);
    s.SpringCount = 2;
    // Springs 1 and 2 are within the count and both end up with side 1, whatever they held before.
    s.SpringSideR[1] = 3;
    s.SpringSideR[2] = 0;
    s.SpringSideR[3] = 2;  // not in use: untouched
    s.Springs[1].Stiffness[0] = 10;
    s.ElementCount = 1;
    s.Elements[1] = {};
    s.Elements[1].Node[0] = 1;
    s.Elements[1].Material = 2;
    s.EditMode = ModeAddElementLoad;
    int cleared = 0;
    // The hook notes the spring count at the moment it is called. It would see 0 if the counts
    // were cleared first.
    Port.clearBoardObjects = [&] { cleared = s.SpringCount; };

    ClearModel(s);
    // The hook refers to local variables, so it must be gone before this test returns.
    Port.clearBoardObjects = nullptr;
    EXPECT_EQ(cleared, 2) << "board objects go before the counts";
    EXPECT_EQ(s.SpringSideR[1], 1);
    EXPECT_EQ(s.SpringSideR[2], 1);
    EXPECT_EQ(s.SpringSideR[3], 2);
    EXPECT_EQ(s.Springs[1].Stiffness[0], 0);
    EXPECT_EQ(s.SpringCount, 0);
    EXPECT_EQ(s.ElementCount, 0);
    EXPECT_EQ(s.Elements[1].Material, 1);
    EXPECT_EQ(s.Elements[1].Node[0], 0);
    EXPECT_EQ(s.EditMode, ModeIdle);
}

TEST(ModelStore, AScratchStoreNeverReachesTheWindows) {
    int calls = 0;
    Port.clearBoardObjects = [&] { ++calls; };
    Port.applyBoardTemplates = [&] { ++calls; };
    Port.setStatusPanel = [&](int, const std::string&) { ++calls; };
    ModelStore s;
    SizeSmallStore(s);
    ResetModelDefaults(s);
    ClearModel(s);
    // Nothing may have been called up to here, although the same two functions ran on the local
    // store.
    EXPECT_EQ(calls, 0);
    SizeSmallStore(Store);
    ResetModelDefaults(Store);
    ClearModel(Store);
    EXPECT_EQ(calls, 3) << "templates and status on reset, objects on clear";
    // Puts back empty hooks, since the ones above refer to the local counter.
    Port = ProgramPort{};
}
