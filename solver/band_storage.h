// Storage of the reordered free block in LAPACK band layouts, and of the
// entries that couple a restrained equation with any other.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

#include "solver_context.h"

namespace varkel::solver {

// Storage that large bands take in huge pages where the system grants them:
// a band of tens of megabytes otherwise costs a page fault per 4 KB when it
// is first written, a fifth of a large static solve.
template <class T>
struct HugePageAllocator {
    using value_type = T;
    HugePageAllocator() = default;
    template <class U>
    HugePageAllocator(const HugePageAllocator<U>&)
    {
    }
    T* allocate(std::size_t n);
    void deallocate(T* p, std::size_t n);
    template <class U>
    bool operator==(const HugePageAllocator<U>&) const
    {
        return true;
    }
};

// An n x n matrix of half-bandwidth kd, places 0..n-1. SymmetricLower holds
// the diagonal and the kd subdiagonals (dpbtrf's "L" layout, kd + 1 rows);
// entries above the diagonal are those below it, as in every stiffness
// matrix. General holds the whole band with kd more rows above it for the
// fill-in of the LU with row interchanges (dgbtrf's layout, 3 kd + 1 rows).
class BandMatrix {
public:
    enum class Layout { SymmetricLower, General };

    // Sizes the storage, every entry zero.
    void shape(int n, int kd, Layout layout);
    void clear();
    Layout layout() const { return layout_; }
    int order() const { return n_; }
    int kd() const { return kd_; }
    int ld() const { return ld_; }
    double* data() { return ab_.data(); }
    const double* data() const { return ab_.data(); }
    // The rows of the general layout from the first one dlangb and dgbcon read.
    const double* general_band() const { return ab_.data() + kd_; }
    std::size_t size() const { return ab_.size(); }

    // A(i, j) += v; for SymmetricLower only i >= j is kept.
    void add(int i, int j, double v);
    // The stored entry (i, j): |i - j| <= kd, and i >= j for SymmetricLower.
    double& entry(int i, int j) { return ab_[offset(i, j)]; }
    double at(int i, int j) const;

private:
    std::size_t offset(int i, int j) const
    {
        const int row = layout_ == Layout::General ? 2 * kd_ + i - j : i - j;
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(ld_) + static_cast<std::size_t>(row);
    }

    Layout layout_ = Layout::General;
    int n_ = 0, kd_ = 0, ld_ = 1;
    std::vector<double, HugePageAllocator<double>> ab_;
};

// Entries K(i, j) with i or j a restrained equation (1..NT numbering), kept
// sorted by row and column: the free rows first, then the restrained ones.
class RestrainedCouplings {
public:
    struct Entry {
        int i, j;
        double v;
    };
    // The entries the members and nodes of m can reach, all zero.
    void build(const Model& m);
    void clear();
    void add(int i, int j, double v);
    double at(int i, int j) const;
    // W(i) -= K(i, j) d(j) over restrained j, for free i.
    void subtract_restrained_columns(const Array1<double>& d, Array1<double>& W) const;
    // w(i) += K(i, j) d(j) over all numbered j, for restrained i.
    void add_restrained_rows(const Array1<double>& d, std::vector<double>& w) const;
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<Entry>::const_iterator first_restrained_row() const;

    int N_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace varkel::solver
