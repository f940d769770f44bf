// A symmetric structure with repeated natural frequencies: the pin-ended
// double cross of the free-vibration benchmarks (eight arms of 5 m at 45
// degrees, four frame members an arm, square section 0.125 m, E = 200 GPa,
// rho = 8000 kg/m^3, the outer ends pinned). Its published frequencies are
// 11.336, 17.709 (x7), 45.345 and 57.390 (x7) Hz. Which of the equal
// eigenvalues come out bitwise equal depends on the BLAS threads, so ctest
// runs these tests with one and with four OpenBLAS threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "solver_model.h"

namespace varkel::test {
namespace {

namespace fs = std::filesystem;


SolverModel double_cross()
{
    const double E = 200e9, a = 0.125, rho = 8000.0, arm = 5.0;
    const double A = a * a, I = a * a * a * a / 12.0;
    SolverModel m(Capacities{.Nodes = 40, .Elements = 40});
    m.material(1, E * A, E * I, A, rho * A);  // the mass per length is rho A
    // Each arm is numbered from its pinned end inward: with this numbering
    // one BLAS thread gives a bitwise-equal pair among the lowest modes.
    const int centre = m.node(0, 0);
    for (int k = 0; k < 8; ++k) {
        const double angle = k * M_PI / 4.0, c = std::cos(angle), s = std::sin(angle);
        const int outer = m.node(arm * c, arm * s);
        for (int p = 3; p >= 1; --p) m.node(arm * p / 4.0 * c, arm * p / 4.0 * s);
        m.support(outer, 1, 1, 0);
        for (int p = 0; p < 3; ++p) m.member(outer + p, outer + p + 1, kFrame);
        m.member(outer + 3, centre, kFrame);
    }
    return m;
}

const double kPublishedHz[16] = {11.336, 17.709, 17.709, 17.709, 17.709, 17.709, 17.709, 17.709,
                                 45.345, 57.390, 57.390, 57.390, 57.390, 57.390, 57.390, 57.390};

std::string blas_threads()
{
    const char* t = std::getenv("OPENBLAS_NUM_THREADS");
    return t ? t : "unset";
}

TEST(RepeatedModes, DoubleCrossKeepsEveryModeOfItsRepeatedFrequencies)
{
    SolverModel m = double_cross();
    m.run(kVibration);
    ASSERT_EQ(m.SolverError, 0);
    // 33 nodes x 3 DOFs less two at each of the eight pinned ends
    ASSERT_EQ(m.FreeDofCount, 83);
    const int N = m.FreeDofCount;
    // the stiffness is positive definite: every eigenvalue is positive and
    // ModeOrder(1..N) names each column once
    std::vector<int> seen(static_cast<std::size_t>(N) + 1, 0);
    for (int k = 1; k <= N; ++k) {
        const int col = m.ModeOrder[SolverModel::idx(k)];
        ASSERT_GE(col, 1) << "mode " << k << " with " << blas_threads() << " BLAS threads";
        ASSERT_LE(col, N);
        ++seen[static_cast<std::size_t>(col)];
        if (k > 1) {
            EXPECT_LE(m.eigenvalue_of_mode(k - 1), m.eigenvalue_of_mode(k)) << "mode " << k;
        }
    }
    for (int col = 1; col <= N; ++col) EXPECT_EQ(seen[static_cast<std::size_t>(col)], 1) << "column " << col;
    for (int k = 1; k <= 16; ++k) {
        const double hz = std::sqrt(m.eigenvalue_of_mode(k)) / (2 * M_PI);
        EXPECT_NEAR(hz, kPublishedHz[k - 1], 0.01 * kPublishedHz[k - 1])
            << "mode " << k << " with " << blas_threads() << " BLAS threads";
    }

    // the result file numbers its mode blocks 1, 2, ... without a gap
    const fs::path out = process_temp_dir() / ("double_cross_" + blas_threads() + ".out");
    fs::create_directories(out.parent_path());
    std::vector<char> file(255, ' ');
    const std::string path = out.string();
    std::copy(path.begin(), path.end(), file.begin());
    OUTPUT(file.data(), &m.AnalysisType, &m.FreeDofCount, &m.NumberedDofCount, &m.DofPerNode, &m.TotalDof,
           &m.MaxNodes, &m.MaxElements, &m.MaxSupports, &m.NodeCount, &m.ElementCount, &m.SupportCount,
           m.Nodes.data(), m.Elements.data(), m.Displacements.data(), m.Supports.data(), m.EigenValues.data(),
           m.EigenVectors.data(), m.ElementEndForces.data(), m.ModeOrder.data());
    std::ifstream in(out, std::ios::binary);
    std::vector<int> numbers;
    std::vector<double> frequencies;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == " MODE" && std::getline(in, line)) numbers.push_back(std::stoi(line));
        if (line.rfind(" NATURAL FREQUENCY", 0) == 0 && std::getline(in, line)) frequencies.push_back(std::stod(line));
    }
    in.close();
    fs::remove(out);
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(N));
    ASSERT_EQ(frequencies.size(), static_cast<std::size_t>(N));
    for (int k = 1; k <= N; ++k) EXPECT_EQ(numbers[static_cast<std::size_t>(k - 1)], k);
    // the file holds omega = 2 pi f
    for (int k = 1; k <= 16; ++k)
        EXPECT_NEAR(frequencies[static_cast<std::size_t>(k - 1)] / (2 * M_PI), kPublishedHz[k - 1],
                    0.01 * kPublishedHz[k - 1])
            << "block " << k;
}

}  // namespace
}  // namespace varkel::test
