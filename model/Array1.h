// 1-based arrays of the model store. Sized once at start-up; data() is the
// address of element 1, which is what the solver library receives.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

template <typename T>
class Array1 {
public:
    Array1() = default;

    // Every element starts zeroed (value-initialised), the records included.
    void resize(int upper) {
        items_.assign(upper > 0 ? static_cast<size_t>(upper) : 0, T{});
    }
    int upper() const { return static_cast<int>(items_.size()); }
    bool contains(int k) const { return k >= 1 && k <= upper(); }

    T& operator[](int k) {
        assert(contains(k));
        return items_[static_cast<size_t>(k - 1)];
    }
    const T& operator[](int k) const {
        assert(contains(k));
        return items_[static_cast<size_t>(k - 1)];
    }
    T* data() { return items_.data(); }
    const T* data() const { return items_.data(); }

private:
    std::vector<T> items_;
};

// Column-order two-dimensional array: (i, j) with i varying fastest.
template <typename T>
class Array2 {
public:
    void resize(int rows, int cols) {
        rows_ = rows > 0 ? rows : 0;
        cols_ = cols > 0 ? cols : 0;
        items_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(cols_), T{});
    }
    int rows() const { return rows_; }
    int cols() const { return cols_; }

    T& operator()(int i, int j) {
        assert(i >= 1 && i <= rows_ && j >= 1 && j <= cols_);
        return items_[static_cast<size_t>(j - 1) * static_cast<size_t>(rows_) + static_cast<size_t>(i - 1)];
    }
    const T& operator()(int i, int j) const {
        assert(i >= 1 && i <= rows_ && j >= 1 && j <= cols_);
        return items_[static_cast<size_t>(j - 1) * static_cast<size_t>(rows_) + static_cast<size_t>(i - 1)];
    }
    T* data() { return items_.data(); }
    const T* data() const { return items_.data(); }
    void fill(const T& value) { std::fill(items_.begin(), items_.end(), value); }

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<T> items_;
};
