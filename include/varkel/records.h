// Record layouts shared by the program and the solver library. The arrays
// cross the library boundary in place, so every byte offset is fixed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace varkel {

#pragma pack(push, 1)

// With packing at 1 there is no padding, so a field's offset is the sum of the sizes before it.
// Here 24 bytes of Coord, 48 of Displacement and 24 of EquationNo give 96.
struct NodeRecord {
    double Coord[3];
    double Displacement[6];
    int32_t EquationNo[6];
};

// The doubles come first, then the integers: 24 + 8 + 48 + 16 = 96 bytes. EquationNo has twelve
// entries, twice the six of a NodeRecord, for the two nodes in Node.
struct ElementRecord {
    double Length;
    double InitialElongation;
    double AxialForce;
    int32_t Node[2];
    int32_t EquationNo[12];
    int32_t Material;
    int32_t ElementType;
    int32_t EndCode;
    int32_t Orientation;
};

struct MaterialRecord {
    double EA;
    double EI;
    double Area;
    double WeightPerArea;
};

// At 84 bytes the size is not a multiple of 8, so the second record of an array starts at byte 84
// and its doubles are not 8-byte aligned. A plain double pointer to such a field may therefore be
// misaligned.
struct SupportRecord {
    double Angle;
    double Reaction[6];
    int32_t Node;
    // Entries count from 0. RemoveDiscontinuity hides the node's shape when the third one, Fix[2],
    // is 1.
    int32_t Fix[6];
};

struct SpringRecord {
    double Stiffness[6];
    int32_t Node;
};

// Tied to a support by Node and not by position: RemoveSupport searches for the node and removes
// each match. The layout equals that of SpringRecord, but the types are not interchangeable.
struct SettlementRecord {
    double Settle[6];
    int32_t Node;
};

// Holds integers only, so packing changes nothing here: 4 + 24 = 28 bytes.
struct DiscontinuityRecord {
    int32_t Node;
    int32_t Release[6];
};

// Carries an Element besides the Node, which DiscontinuityRecord lacks, so a release can be tied
// to one member at a node.
struct EndReleaseRecord {
    double Load[6];
    int32_t Node;
    int32_t Element;
    int32_t Release[6];
    int32_t Origin;
};

struct JointLoadRecord {
    double Load[6];
    int32_t Node;
    int32_t Origin;
};

// frmTypeElLd fills in Element and a Style from 1 to 5 before the value dialog opens. The four
// doubles and four integers make 48 bytes.
struct ElementLoadRecord {
    double Value[4];
    int32_t Element;
    int32_t CoordSystem;
    int32_t Style;
    int32_t Origin;
};

struct FixedEndForceRecord {
    double Force[12];
    int32_t Element;
};

// Packing matters here: three records take 36 bytes, where 8-byte alignment of the double would
// make them 48.
struct FabricationErrorRecord {
    double Error;
    int32_t Element;
};

struct TemperatureRecord {
    double Coeff;
    double DeltaT;
    double Thickness;
    double UpperTemp;
    double LowerTemp;
    int32_t Element;
    int32_t Kind;
};

struct InfluenceRecord {
    double Coord[3];
    int32_t Element;
    int32_t ForceType;
    int32_t Node;
    int32_t Support;
};

#pragma pack(pop)

// These checks stop the build when a field is resized, added or moved, before the program and the
// library can disagree on the layout. Size alone would miss two swapped fields of equal size, so
// the offsets are checked as well.
static_assert(sizeof(NodeRecord) == 96);
static_assert(offsetof(NodeRecord, Coord) == 0);
static_assert(offsetof(NodeRecord, Displacement) == 24);
static_assert(offsetof(NodeRecord, EquationNo) == 72);

static_assert(sizeof(ElementRecord) == 96);
static_assert(offsetof(ElementRecord, Length) == 0);
static_assert(offsetof(ElementRecord, InitialElongation) == 8);
static_assert(offsetof(ElementRecord, AxialForce) == 16);
static_assert(offsetof(ElementRecord, Node) == 24);
static_assert(offsetof(ElementRecord, EquationNo) == 32);
// Twelve 4-byte equation numbers from byte 32 end at 80.
static_assert(offsetof(ElementRecord, Material) == 80);
static_assert(offsetof(ElementRecord, ElementType) == 84);
static_assert(offsetof(ElementRecord, EndCode) == 88);
static_assert(offsetof(ElementRecord, Orientation) == 92);

static_assert(sizeof(MaterialRecord) == 32);
static_assert(offsetof(MaterialRecord, EA) == 0);
static_assert(offsetof(MaterialRecord, EI) == 8);
static_assert(offsetof(MaterialRecord, Area) == 16);
static_assert(offsetof(MaterialRecord, WeightPerArea) == 24);

static_assert(sizeof(SupportRecord) == 84);
static_assert(offsetof(SupportRecord, Angle) == 0);
static_assert(offsetof(SupportRecord, Reaction) == 8);
static_assert(offsetof(SupportRecord, Node) == 56);
static_assert(offsetof(SupportRecord, Fix) == 60);

static_assert(sizeof(SpringRecord) == 52);
static_assert(offsetof(SpringRecord, Stiffness) == 0);
static_assert(offsetof(SpringRecord, Node) == 48);

static_assert(sizeof(SettlementRecord) == 52);
static_assert(offsetof(SettlementRecord, Settle) == 0);
static_assert(offsetof(SettlementRecord, Node) == 48);

static_assert(sizeof(DiscontinuityRecord) == 28);
static_assert(offsetof(DiscontinuityRecord, Node) == 0);
static_assert(offsetof(DiscontinuityRecord, Release) == 4);

static_assert(sizeof(EndReleaseRecord) == 84);
static_assert(offsetof(EndReleaseRecord, Load) == 0);
static_assert(offsetof(EndReleaseRecord, Node) == 48);
static_assert(offsetof(EndReleaseRecord, Element) == 52);
static_assert(offsetof(EndReleaseRecord, Release) == 56);
// Origin follows the six Release integers: 56 + 24 = 80.
static_assert(offsetof(EndReleaseRecord, Origin) == 80);

static_assert(sizeof(JointLoadRecord) == 56);
static_assert(offsetof(JointLoadRecord, Load) == 0);
static_assert(offsetof(JointLoadRecord, Node) == 48);
static_assert(offsetof(JointLoadRecord, Origin) == 52);

static_assert(sizeof(ElementLoadRecord) == 48);
static_assert(offsetof(ElementLoadRecord, Value) == 0);
static_assert(offsetof(ElementLoadRecord, Element) == 32);
static_assert(offsetof(ElementLoadRecord, CoordSystem) == 36);
static_assert(offsetof(ElementLoadRecord, Style) == 40);
static_assert(offsetof(ElementLoadRecord, Origin) == 44);

// Twelve doubles fill 96 bytes and Element adds 4, so consecutive records lie 100 bytes apart.
static_assert(sizeof(FixedEndForceRecord) == 100);
static_assert(offsetof(FixedEndForceRecord, Force) == 0);
static_assert(offsetof(FixedEndForceRecord, Element) == 96);

static_assert(sizeof(FabricationErrorRecord) == 12);
static_assert(offsetof(FabricationErrorRecord, Error) == 0);
static_assert(offsetof(FabricationErrorRecord, Element) == 8);

static_assert(sizeof(TemperatureRecord) == 48);
static_assert(offsetof(TemperatureRecord, Coeff) == 0);
static_assert(offsetof(TemperatureRecord, DeltaT) == 8);
static_assert(offsetof(TemperatureRecord, Thickness) == 16);
static_assert(offsetof(TemperatureRecord, UpperTemp) == 24);
static_assert(offsetof(TemperatureRecord, LowerTemp) == 32);
static_assert(offsetof(TemperatureRecord, Element) == 40);
static_assert(offsetof(TemperatureRecord, Kind) == 44);

// Three doubles and four integers: 24 + 16 = 40.
static_assert(sizeof(InfluenceRecord) == 40);
static_assert(offsetof(InfluenceRecord, Coord) == 0);
static_assert(offsetof(InfluenceRecord, Element) == 24);
static_assert(offsetof(InfluenceRecord, ForceType) == 28);
static_assert(offsetof(InfluenceRecord, Node) == 32);
static_assert(offsetof(InfluenceRecord, Support) == 36);

}  // namespace varkel
