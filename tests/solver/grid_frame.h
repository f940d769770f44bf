// A plane grid frame: bays of 6 m, storeys of 3.5 m, clamped bases, every
// beam under a uniform load and a horizontal load at every floor. Nodes may
// be numbered row by row or in a shuffled order, as a board-drawn model
// numbers them in click order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "solver_model.h"

namespace varkel::test {

struct GridFrame {
    int columns, levels;  // node lines across, node rows up (row 0 the bases)
    bool shuffled = false;
};

inline SolverModel grid_frame(const GridFrame& g, bool eigenArrays = false)
{
    const int nodes = g.columns * g.levels;
    const int beams = (g.columns - 1) * (g.levels - 1), posts = g.columns * (g.levels - 1);
    Capacities caps;
    caps.Nodes = nodes;
    caps.Elements = beams + posts;
    caps.Materials = 2;
    caps.ElementLoads = beams;
    caps.JointLoads = g.levels;
    caps.Supports = g.columns;
    caps.EigenArrays = eigenArrays;
    SolverModel m(caps);
    m.material(1, 2.0e6, 4.0e4, 0.05, 0.4);  // columns
    m.material(2, 1.5e6, 6.0e4, 0.04, 0.3);  // beams
    // number[k] is the node number of grid point k (row by row from the base)
    std::vector<int> number(static_cast<std::size_t>(nodes));
    std::iota(number.begin(), number.end(), 1);
    if (g.shuffled) {
        std::mt19937 random(20261226u);
        for (int k = nodes - 1; k > 0; --k)
            std::swap(number[static_cast<std::size_t>(k)],
                      number[static_cast<std::size_t>(random() % static_cast<unsigned>(k + 1))]);
    }
    std::vector<int> point(static_cast<std::size_t>(nodes));  // grid point of node number n - 1
    for (int k = 0; k < nodes; ++k) point[static_cast<std::size_t>(number[static_cast<std::size_t>(k)] - 1)] = k;
    for (int n = 0; n < nodes; ++n) {
        const int k = point[static_cast<std::size_t>(n)];
        m.node(6.0 * (k % g.columns), 3.5 * (k / g.columns));
    }
    auto at = [&](int col, int row) { return number[static_cast<std::size_t>(row * g.columns + col)]; };
    for (int row = 1; row < g.levels; ++row) {
        for (int col = 0; col < g.columns; ++col) m.member(at(col, row - 1), at(col, row), kFrame, 1);
        for (int col = 0; col + 1 < g.columns; ++col) {
            const int beam = m.member(at(col, row), at(col + 1, row), kFrame, 2);
            m.member_load(beam, 2, 1, 12.0, 12.0);  // downward
        }
        m.joint_load(at(0, row), 8.0, 0, 0);
    }
    for (int col = 0; col < g.columns; ++col) m.support(at(col, 0), 1, 1, 1);
    return m;
}

}  // namespace varkel::test
