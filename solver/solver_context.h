// The working state of one solver call. The routines never touch the
// caller's arrays: a call copies the records it needs into a Model, prepares
// and analyses that copy, and writes back only the result fields (the
// eigensolver works in the result array of the vectors itself). The copies
// are sized by what the model needs (generated records included), so the
// preparation can never run past a capacity of the caller's arrays.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "varkel/records.h"

namespace varkel::solver {

// 1-based array over a vector; element 0 is never used.
template <class T>
class Array1 {
public:
    void resize(int bound) { items_.assign(static_cast<std::size_t>(bound < 0 ? 0 : bound) + 1, T{}); }
    int bound() const { return static_cast<int>(items_.size()) - 1; }
    T& operator[](int k)
    {
        assert(k >= 1 && k <= bound());
        return items_[static_cast<std::size_t>(k)];
    }
    const T& operator[](int k) const
    {
        assert(k >= 1 && k <= bound());
        return items_[static_cast<std::size_t>(k)];
    }
    // Address of element 1 (for LAPACK and BLAS).
    T* data() { return items_.data() + 1; }
    const T* data() const { return items_.data() + 1; }

private:
    std::vector<T> items_ = std::vector<T>(1);
};

// Square matrix of order 6 in member axes, 1-based, column by column.
struct Mat6 {
    double a[36] = {};
    double& operator()(int i, int j) { return a[(j - 1) * 6 + (i - 1)]; }
    double operator()(int i, int j) const { return a[(j - 1) * 6 + (i - 1)]; }
    void clear()
    {
        for (double& x : a) x = 0.0;
    }
};

// Member-end vector: u1, v1, theta1, u2, v2, theta2, 1-based.
struct Vec6 {
    double v[6] = {};
    double& operator()(int i) { return v[i - 1]; }
    double operator()(int i) const { return v[i - 1]; }
    void clear()
    {
        for (double& x : v) x = 0.0;
    }
};

// Dense square global matrix, 1-based, column by column. Its order is the
// number of equations the model numbers, not the capacity of the arrays.
class DenseMatrix {
public:
    DenseMatrix() = default;
    explicit DenseMatrix(int order) { resize(order); }
    void resize(int order)
    {
        n_ = order < 0 ? 0 : order;
        a_.assign(static_cast<std::size_t>(n_) * static_cast<std::size_t>(n_), 0.0);
    }
    void clear() { a_.assign(a_.size(), 0.0); }
    int order() const { return n_; }
    int ld() const { return n_ > 0 ? n_ : 1; }
    double& operator()(int i, int j)
    {
        assert(i >= 1 && i <= n_ && j >= 1 && j <= n_);
        return a_[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(n_) + static_cast<std::size_t>(i - 1)];
    }
    double operator()(int i, int j) const
    {
        assert(i >= 1 && i <= n_ && j >= 1 && j <= n_);
        return a_[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(n_) + static_cast<std::size_t>(i - 1)];
    }
    void add(int i, int j, double v) { (*this)(i, j) += v; }
    double* data() { return a_.data(); }
    const double* data() const { return a_.data(); }
    bool empty() const { return n_ == 0; }

private:
    int n_ = 0;
    std::vector<double> a_;
};

// Analysis types.
inline constexpr int kLinear = -1;
inline constexpr int kNonlinear = 0;
inline constexpr int kBuckling = 1;
inline constexpr int kInfluence = 2;
inline constexpr int kVibration = 3;

// Element types.
inline constexpr int kBeam = 1;
inline constexpr int kTruss = 2;
inline constexpr int kFrame = 3;

// Options, layout constants, capacities and counts: what the caller passes
// beside the record arrays, held once for the caller's view and the working
// copy so that load_model copies them in one assignment.
struct ModelSizes {
    int AnalysisType = kLinear;
    int SelfWeightFlag = 0;
    int CoordsPerNode = 2;
    int NodeDofCount = 3;
    int DofPerNode = 3;
    int TotalDof = 0;  // caller's length of every DOF array

    // Caller's capacities (bounds of the caller's arrays).
    int MaxNodes = 0, MaxElements = 0, MaxMaterials = 0, MaxElementLoads = 0,
        MaxDiscontinuities = 0, MaxJointLoads = 0, MaxSprings = 0, MaxSupports = 0,
        MaxFabricationErrors = 0, MaxTemperatures = 0;

    // Counts; in a Model they grow during the preparation and are restored
    // by PREOUTPUT.
    int NodeCount = 0, ElementCount = 0, SpringCount = 0, SupportCount = 0,
        DiscontinuityCount = 0, EndReleaseCount = 0, JointLoadCount = 0,
        ElementLoadCount = 0, FixedEndForceCount = 0, FabricationErrorCount = 0,
        TemperatureCount = 0, SettlementCount = 0;
};

struct Model : ModelSizes {
    // Record copies; bounds cover the generated records (see load_model).
    Array1<NodeRecord> Nodes;
    Array1<ElementRecord> Elements;
    Array1<MaterialRecord> Materials;
    Array1<SupportRecord> Supports;
    Array1<SpringRecord> Springs;
    Array1<SettlementRecord> Settlements;
    Array1<DiscontinuityRecord> Discontinuities;
    Array1<EndReleaseRecord> EndReleases;
    Array1<JointLoadRecord> JointLoads;
    Array1<ElementLoadRecord> ElementLoads;
    Array1<FixedEndForceRecord> FixedEndForces;
    Array1<FabricationErrorRecord> FabricationErrors;
    Array1<TemperatureRecord> Temperatures;
    InfluenceRecord Influence{};
    int ElementTypeNodes[4] = {0, 2, 2, 2};  // 1-based, types 1..3

    // Results of the preparation and the analysis.
    int SolverError = 0;
    // First node whose releases leave a member end connected by nothing.
    int UnconnectedEndNode = 0;
    int FreeDofCount = 0;      // N
    int NumberedDofCount = 0;  // NT
    Array1<double> Displacements;  // by equation number, bound >= NT

    // Saved by POSTINPUT for PREOUTPUT.
    int SavedElementLoadCount = 0;
    int SavedEndReleaseCount = 0;
    std::vector<int> ConvertedBeams;  // [0] = count, [1..] = beams turned into frames
    // The load and end-release records as passed, put back by PREOUTPUT.
    std::vector<ElementLoadRecord> SavedElementLoads;
    std::vector<EndReleaseRecord> SavedEndReleases;

    // Member end forces in member axes, by element (STORE_END_FORCES).
    Array1<Vec6> ElementEndForces;

    // Released-end records written after NodeCount (NODE_DISPLACEMENTS).
    int ReleasedEndCount = 0;
};

// The caller's arrays and counts, as the exported routines receive them.
// Pointers to arrays a routine does not receive may be null (their count
// must then be 0).
struct CallerModel : ModelSizes {
    NodeRecord* Nodes = nullptr;
    ElementRecord* Elements = nullptr;
    SpringRecord* Springs = nullptr;
    MaterialRecord* Materials = nullptr;
    SupportRecord* Supports = nullptr;
    DiscontinuityRecord* Discontinuities = nullptr;
    EndReleaseRecord* EndReleases = nullptr;
    JointLoadRecord* JointLoads = nullptr;
    ElementLoadRecord* ElementLoads = nullptr;
    FixedEndForceRecord* FixedEndForces = nullptr;
    InfluenceRecord* Influence = nullptr;
    FabricationErrorRecord* FabricationErrors = nullptr;
    TemperatureRecord* Temperatures = nullptr;
    SettlementRecord* Settlements = nullptr;
    const int32_t* ElementTypeNodes = nullptr;  // 3 entries, or null for all 2
    const double* Displacements = nullptr;      // TotalDof entries, or null
};

// Checks the caller's counts and cross references and copies the records
// 1..count of every list into `model`, with room for what the preparation
// and the influence-line split append (one node, one element, one joint load
// and one end-release record per member end at a node), and Displacements
// when the caller passes them. Returns false after
// writing a line on standard output when the input cannot be analysed.
bool load_model(const CallerModel& caller, Model& model);

// Writes `text` as one line on the library's standard output.
void report(const char* text);

// Records the caller's Nodes array holds after NodeCount (MaxNodes +
// 2 x MaxDiscontinuities - NodeCount): the room for released-end records.
int released_end_room(const CallerModel& caller);

}  // namespace varkel::solver
