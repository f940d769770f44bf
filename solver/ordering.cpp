#include "ordering.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "element_matrices.h"

namespace varkel::solver {

namespace {

using Graph = std::vector<std::vector<int>>;

// Neighbour lists in one array: the list of v is adj[start[v]..start[v+1]).
struct CompactGraph {
    std::vector<int> start, adj;
    std::size_t size() const { return start.empty() ? 0 : start.size() - 1; }
    std::span<const int> operator[](int v) const
    {
        const auto b = static_cast<std::size_t>(start[static_cast<std::size_t>(v)]);
        const auto e = static_cast<std::size_t>(start[static_cast<std::size_t>(v) + 1]);
        return std::span<const int>(adj).subspan(b, e - b);
    }
};

// Breadth-first levels from root over the vertices not yet placed; returns
// the depth, the vertices in visiting order, and leaves dist set for them
// (the caller resets it).
template <class G>
int bfs_levels(const G& nb, const std::vector<char>& placed, int root, std::vector<int>& dist,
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

template <class G>
std::vector<int> rcm(const G& nb)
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

}  // namespace

std::vector<int> reverse_cuthill_mckee(const Graph& nb) { return rcm(nb); }

BandOrdering order_free_equations(const Model& m)
{
    const int N = std::max(0, m.FreeDofCount);
    // Free equations that a member or a node ties together, counted, then
    // filled into one array.
    CompactGraph nb;
    nb.start.assign(static_cast<std::size_t>(N) + 1, 0);
    auto free_in = [N](const int32_t* eq, int count, int* out) {
        int k = 0;
        for (int a = 0; a < count; ++a)
            if (eq[a] >= 1 && eq[a] <= N) out[k++] = eq[a] - 1;
        return k;
    };
    auto each_tie = [&](auto visit) {
        int f[6];
        for (int i = 1; i <= m.ElementCount; ++i) visit(f, free_in(m.Elements[i].EquationNo, element_order(m, i), f));
        for (int n = 1; n <= m.NodeCount; ++n) visit(f, free_in(m.Nodes[n].EquationNo, std::min(m.NodeDofCount, 6), f));
    };
    each_tie([&](const int* f, int k) {
        for (int a = 0; a < k; ++a) nb.start[static_cast<std::size_t>(f[a]) + 1] += k - 1;
    });
    for (std::size_t v = 1; v < nb.start.size(); ++v) nb.start[v] += nb.start[v - 1];
    nb.adj.assign(static_cast<std::size_t>(nb.start.back()), 0);
    std::vector<int> fill(nb.start.begin(), nb.start.end() - 1);
    each_tie([&](const int* f, int k) {
        for (int a = 0; a < k; ++a)
            for (int b = 0; b < k; ++b)
                if (f[b] != f[a]) nb.adj[static_cast<std::size_t>(fill[static_cast<std::size_t>(f[a])]++)] = f[b];
    });
    // Each list without its repeats (a node's own tie, parallel members). The
    // order inside a list does not matter: the ordering ranks neighbours by
    // degree and number.
    std::vector<int> seen(static_cast<std::size_t>(N), -1);
    int out = 0;
    for (int v = 0; v < N; ++v) {
        const int b = nb.start[static_cast<std::size_t>(v)], e = fill[static_cast<std::size_t>(v)];
        nb.start[static_cast<std::size_t>(v)] = out;
        for (int k = b; k < e; ++k) {
            const int w = nb.adj[static_cast<std::size_t>(k)];
            if (seen[static_cast<std::size_t>(w)] == v) continue;
            seen[static_cast<std::size_t>(w)] = v;
            nb.adj[static_cast<std::size_t>(out++)] = w;
        }
    }
    nb.start[static_cast<std::size_t>(N)] = out;
    nb.adj.resize(static_cast<std::size_t>(out));
    BandOrdering bo;
    bo.order = rcm(nb);
    bo.where.assign(static_cast<std::size_t>(N), 0);
    for (int k = 0; k < N; ++k) bo.where[static_cast<std::size_t>(bo.order[static_cast<std::size_t>(k)])] = k;
    for (int a = 0; a < N; ++a)
        for (int e : nb[a]) bo.kd = std::max(bo.kd, std::abs(bo.where[static_cast<std::size_t>(a)] - bo.where[static_cast<std::size_t>(e)]));
    return bo;
}

}  // namespace varkel::solver
