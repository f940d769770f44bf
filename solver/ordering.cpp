#include "ordering.h"

#include <algorithm>
#include <cstdlib>

#include "element_matrices.h"

namespace varkel::solver {

namespace {

using Graph = std::vector<std::vector<int>>;

// Breadth-first levels from root over the vertices not yet placed; returns
// the depth, the vertices in visiting order, and leaves dist set for them
// (the caller resets it).
int bfs_levels(const Graph& nb, const std::vector<char>& placed, int root, std::vector<int>& dist,
               std::vector<int>& visited)
{
    visited.clear();
    visited.push_back(root);
    dist[root] = 0;
    int depth = 0;
    for (std::size_t k = 0; k < visited.size(); ++k) {
        const int v = visited[k];
        const int dv = dist[v];
        depth = std::max(depth, dv);
        for (int w : nb[v])
            if (!placed[w] && dist[w] < 0) {
                dist[w] = dv + 1;
                visited.push_back(w);
            }
    }
    return depth;
}

void reset(std::vector<int>& dist, const std::vector<int>& visited)
{
    for (int v : visited) dist[v] = -1;
}

}  // namespace

std::vector<int> reverse_cuthill_mckee(const Graph& nb)
{
    const std::size_t n = nb.size();
    auto degree = [&](int v) { return nb[v].size(); };
    auto fewer = [&](int a, int b) { return degree(a) < degree(b) || (degree(a) == degree(b) && a < b); };
    std::vector<int> order;
    order.reserve(n);
    std::vector<char> placed(n, 0);
    std::vector<int> dist(n, -1), visited, next;
    for (int s = 0; s < static_cast<int>(n); ++s) {
        if (placed[s]) continue;
        // A start far from the rest of its component (George and Liu): the
        // lowest degree of the component, then the lowest-degree vertex of
        // the last level while that lengthens the level structure.
        bfs_levels(nb, placed, s, dist, visited);
        int root = *std::min_element(visited.begin(), visited.end(), fewer);
        reset(dist, visited);
        int depth = bfs_levels(nb, placed, root, dist, visited);
        for (;;) {
            int candidate = -1;
            for (int v : visited)
                if (dist[v] == depth && (candidate < 0 || fewer(v, candidate))) candidate = v;
            reset(dist, visited);
            const int d = bfs_levels(nb, placed, candidate, dist, next);
            reset(dist, next);
            if (d <= depth) break;
            root = candidate;
            depth = bfs_levels(nb, placed, root, dist, visited);
        }
        // Cuthill-McKee from the root, neighbours by rising degree.
        const std::size_t first = order.size();
        order.push_back(root);
        placed[root] = 1;
        for (std::size_t k = first; k < order.size(); ++k) {
            next.clear();
            for (int w : nb[order[k]])
                if (!placed[w]) {
                    placed[w] = 1;
                    next.push_back(w);
                }
            std::sort(next.begin(), next.end(), fewer);
            order.insert(order.end(), next.begin(), next.end());
        }
    }
    std::reverse(order.begin(), order.end());
    return order;
}

BandOrdering order_free_equations(const Model& m)
{
    const int N = std::max(0, m.FreeDofCount);
    // Free equations that a member or a node ties together.
    Graph nb(N);
    auto tie = [&](const int32_t* eq, int count) {
        for (int a = 0; a < count; ++a) {
            const int ea = eq[a];
            if (ea < 1 || ea > N) continue;
            for (int b = 0; b < count; ++b) {
                const int eb = eq[b];
                if (eb >= 1 && eb <= N && eb != ea) nb[ea - 1].push_back(eb - 1);
            }
        }
    };
    for (int i = 1; i <= m.ElementCount; ++i) tie(m.Elements[i].EquationNo, element_order(m, i));
    for (int n = 1; n <= m.NodeCount; ++n) tie(m.Nodes[n].EquationNo, std::min(m.NodeDofCount, 6));
    for (auto& list : nb) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    BandOrdering b;
    b.order = reverse_cuthill_mckee(nb);
    b.where.assign(N, 0);
    for (int k = 0; k < N; ++k) b.where[b.order[k]] = k;
    for (int a = 0; a < N; ++a)
        for (int e : nb[a]) b.kd = std::max(b.kd, std::abs(b.where[a] - b.where[e]));
    return b;
}

}  // namespace varkel::solver
