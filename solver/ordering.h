// The order of the free equations in the band: reverse Cuthill-McKee over
// the graph of the equations that a member or a node ties together.
#pragma once

#include <vector>

#include "solver_context.h"

namespace varkel::solver {

// Orders vertices 0..n-1 of a graph, given by sorted neighbour lists, so that
// neighbours get close numbers: order[k] is the vertex placed k-th.
std::vector<int> reverse_cuthill_mckee(const std::vector<std::vector<int>>& neighbours);

struct BandOrdering {
    std::vector<int> order;  // order[k]: the free equation (0-based) placed k-th
    std::vector<int> where;  // where[e]: the place of free equation e (0-based)
    int kd = 0;              // half-bandwidth of the reordered free block
};

// The ordering of the free equations 1..FreeDofCount of m.
BandOrdering order_free_equations(const Model& m);

}  // namespace varkel::solver
