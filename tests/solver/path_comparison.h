// The results of two runs of one model side by side: the banded and the
// dense factorisation must agree within a tolerance relative to the
// largest displacement, the largest force (reactions, end forces and axial
// forces together, at least 1: a model whose forces are all zero in exact
// arithmetic has only rounding noise there) and the largest eigenvalue and
// mode-shape entry.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "solver_model.h"

namespace varkel::test {

// The shapes of the lowest modes only: a high mode close to its neighbours
// turns the last bits of the axial forces into far larger changes of its
// shape on either path.
constexpr int kComparedShapes = 20;

inline double largest(const std::vector<double>& v)
{
    double s = 0;
    for (double x : v) s = std::max(s, std::fabs(x));
    return s;
}

// Every entry of a within rel x scale of b (scale: the largest magnitude of
// b unless given).
inline void expect_close(const std::vector<double>& a, const std::vector<double>& b, double rel,
                         const std::string& what, double scale = -1)
{
    ASSERT_EQ(a.size(), b.size()) << what;
    if (scale < 0) scale = largest(b);
    std::size_t worst = 0;
    double worstDiff = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const double diff = std::fabs(a[k] - b[k]);
        // A value that is no number on either path fails at once.
        if (!std::isfinite(diff)) {
            worstDiff = std::numeric_limits<double>::infinity();
            worst = k;
            break;
        }
        if (diff > worstDiff) {
            worstDiff = diff;
            worst = k;
        }
    }
    EXPECT_LE(worstDiff, rel * scale) << what << ": entry " << worst << " banded " << a[worst] << " dense "
                                      << b[worst];
}

struct RunResults {
    int error, free;
    std::vector<double> displacements, reactions, endForces, axial, eigenvalues, vectors;
};

inline RunResults results_of(const SolverModel& m)
{
    RunResults r{m.SolverError, m.FreeDofCount, {}, {}, {}, {}, {}, {}};
    for (int n = 1; n <= m.NodeCount; ++n)
        for (int j = 1; j <= 3; ++j) r.displacements.push_back(m.disp(n, j));
    for (int s = 1; s <= m.SupportCount; ++s)
        for (int j = 1; j <= 3; ++j) r.reactions.push_back(m.reaction(s, j));
    for (int e = 1; e <= m.ElementCount; ++e) {
        r.axial.push_back(m.axial(e));
        for (int j = 1; j <= 6; ++j) r.endForces.push_back(m.end_force(e, j));
    }
    if ((m.AnalysisType == kBuckling || m.AnalysisType == kVibration) && m.SolverError == 0)
        for (int k = 1; k <= m.FreeDofCount; ++k) {
            const int col = m.ModeOrder[SolverModel::idx(k)];
            if (col < 1) break;  // the positive eigenvalues are all listed first
            r.eigenvalues.push_back(m.eigenvalue_of_mode(k));
            if (k > kComparedShapes) continue;
            for (int q = 1; q <= m.FreeDofCount; ++q)
                r.vectors.push_back(
                    m.EigenVectors[SolverModel::idx(q) + SolverModel::idx(col) * static_cast<std::size_t>(m.TotalDof)]);
        }
    return r;
}

// Same error flag and equation count; then every kind of result.
inline void expect_same_results(const SolverModel& banded, const SolverModel& dense, double rel,
                                const std::string& what)
{
    const RunResults b = results_of(banded), d = results_of(dense);
    ASSERT_EQ(b.error, d.error) << what << ": SolverError";
    ASSERT_EQ(b.free, d.free) << what;
    const double force = std::max({largest(d.axial), largest(d.reactions), largest(d.endForces), 1.0});
    expect_close(b.displacements, d.displacements, rel, what + " displacements");
    expect_close(b.axial, d.axial, rel, what + " axial forces", force);
    expect_close(b.reactions, d.reactions, rel, what + " reactions", force);
    expect_close(b.endForces, d.endForces, rel, what + " end forces", force);
    expect_close(b.eigenvalues, d.eigenvalues, rel, what + " eigenvalues");
    expect_close(b.vectors, d.vectors, rel, what + " mode shapes");
}

}  // namespace varkel::test
