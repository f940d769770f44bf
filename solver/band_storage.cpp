/*
 * Stores the banded free block in LAPACK column layouts, and the entries that involve restrained
 * equations in a sorted list. BandMatrix needs shape, and RestrainedCouplings needs build, before
 * values are added; clear then zeroes the values but keeps the structure for another assembly.
 * Large bands get their memory from HugePageAllocator.
 */
#include "band_storage.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "element_matrices.h"

namespace varkel::solver {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Rounds up to whole 2 MB pages: 3 MB becomes 4 MB.
std::size_t in_huge_pages(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

}  // namespace

template <class T>
T* HugePageAllocator<T>::allocate(std::size_t n)
{
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kHugePage) return static_cast<T*>(::operator new(bytes));
    void* p = ::operator new(in_huge_pages(bytes), std::align_val_t{kHugePage});
#if defined(__linux__)
    // Only advice to the kernel: if it is declined, the memory works with ordinary pages, so the
    // result is not checked.
    madvise(p, in_huge_pages(bytes), MADV_HUGEPAGE);
#endif
    return static_cast<T*>(p);
}

template <class T>
void HugePageAllocator<T>::deallocate(T* p, std::size_t n)
{
    // Has to make the same size test as allocate, since memory from the aligned operator new must
    // go back through the aligned delete.
    if (n * sizeof(T) < kHugePage)
        ::operator delete(p);
    else
        ::operator delete(p, std::align_val_t{kHugePage});
}

template struct HugePageAllocator<double>;

// For n = 5 and kd = 2 the general layout takes 7 rows, 35 values, and the symmetric one 3 rows,
// 15 values.
void BandMatrix::shape(int n, int kd, Layout layout)
{
    layout_ = layout;
    n_ = std::max(0, n);
    kd_ = std::max(0, kd);
    ld_ = layout == Layout::General ? 3 * kd_ + 1 : kd_ + 1;
    ab_.assign(static_cast<std::size_t>(ld_) * static_cast<std::size_t>(n_), 0.0);
}

void BandMatrix::clear() { std::fill(ab_.begin(), ab_.end(), 0.0); }

void BandMatrix::add(int i, int j, double v)
{
    assert(std::abs(i - j) <= kd_);
    // Assembly delivers both (i, j) and (j, i); dropping the upper one keeps the stored value from
    // being counted twice.
    if (layout_ == Layout::SymmetricLower && i < j) return;
    ab_[offset(i, j)] += v;
}

double BandMatrix::at(int i, int j) const
{
    if (std::abs(i - j) > kd_) return 0.0;
    if (layout_ == Layout::SymmetricLower && i < j) std::swap(i, j);
    return ab_[offset(i, j)];
}

namespace {

bool by_place(const RestrainedCouplings::Entry& a, const RestrainedCouplings::Entry& b)
{
    return a.i < b.i || (a.i == b.i && a.j < b.j);
}

}  // namespace

// Pairs of two free equations are left out, as they belong to the band. With N_ = 3, equations 2
// and 5 give (2, 5), (5, 2) and (5, 5), but not (2, 2).
void RestrainedCouplings::build(const Model& m)
{
    N_ = std::max(0, m.FreeDofCount);
    entries_.clear();
    auto tie = [&](const int32_t* eq, int count) {
        for (int a = 0; a < count; ++a)
            for (int b = 0; b < count; ++b)
                if (eq[a] > 0 && eq[b] > 0 && (eq[a] > N_ || eq[b] > N_)) entries_.push_back({eq[a], eq[b], 0.0});
    };
    for (int i = 1; i <= m.ElementCount; ++i) tie(m.Elements[i].EquationNo, element_order(m, i));
    for (int n = 1; n <= m.NodeCount; ++n) tie(m.Nodes[n].EquationNo, std::min(m.NodeDofCount, 6));
    // Sorting comes first because unique removes only neighbouring duplicates; the lookups rely on
    // the same order.
    std::sort(entries_.begin(), entries_.end(), by_place);
    entries_.erase(std::unique(entries_.begin(), entries_.end(),
                               [](const Entry& a, const Entry& b) { return a.i == b.i && a.j == b.j; }),
                   entries_.end());
}

void RestrainedCouplings::clear()
{
    for (Entry& e : entries_) e.v = 0.0;
}

void RestrainedCouplings::add(int i, int j, double v)
{
    const Entry key{i, j, 0.0};
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, by_place);
    // Only an entry that neither a member nor a node reaches is new here.
    if (it == entries_.end() || it->i != i || it->j != j) it = entries_.insert(it, key);
    it->v += v;
}

double RestrainedCouplings::at(int i, int j) const
{
    const Entry key{i, j, 0.0};
    const auto it = std::lower_bound(entries_.begin(), entries_.end(), key, by_place);
    return it != entries_.end() && it->i == i && it->j == j ? it->v : 0.0;
}

std::vector<RestrainedCouplings::Entry>::const_iterator RestrainedCouplings::first_restrained_row() const
{
    // Columns count from 1, so column 0 sorts ahead of every entry in the first restrained row.
    return std::lower_bound(entries_.begin(), entries_.end(), Entry{N_ + 1, 0, 0.0}, by_place);
}

// The free rows hold only restrained columns, so no column test is needed. A coupling of 50 with a
// settlement of 0.01 lowers W by 0.5.
void RestrainedCouplings::subtract_restrained_columns(const Array1<double>& d, Array1<double>& W) const
{
    const auto end = first_restrained_row();
    for (auto e = entries_.begin(); e != end; ++e)
        if (d[e->j] != 0.0) W[e->i] -= e->v * d[e->j];
}

void RestrainedCouplings::add_restrained_rows(const Array1<double>& d, std::vector<double>& w) const
{
    for (auto e = first_restrained_row(); e != entries_.end(); ++e)
        if (d[e->j] != 0.0) w[static_cast<std::size_t>(e->i)] += e->v * d[e->j];
}

}  // namespace varkel::solver
