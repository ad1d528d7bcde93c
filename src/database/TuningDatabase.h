#pragma once
// The own method's store of optimised tuning constants: a grid of deadtime-to-lag ratios (rows)
// by scan-interval-to-lag ratios (columns) and five tables of cells over it. The main window holds
// one for the whole run; only the loaders write the tables, and only the estimates read them.
#include <array>
#include <cmath>
#include <limits>

namespace morvex {

inline constexpr int DatabaseRowCount = 47;    // rows 1..47, θ/τ
inline constexpr int DatabaseColumnCount = 5;  // columns 1..5, ts/(60·τ)

// A table of rows 0..47 by columns 0..5; row 0 and column 0 are not used. A cell is empty until
// a loader stores into it, and an empty cell reads as NaN so that an estimate can see it and
// refuse instead of computing with it. Tables are never cleared: a cell keeps what the last
// loader that wrote it stored.
class DatabaseTable {
public:
    static constexpr double Empty = std::numeric_limits<double>::quiet_NaN();

    constexpr DatabaseTable()
    {
        for (auto& row : cells_)
            row.fill(Empty);
    }

    constexpr double operator()(int row, int column) const { return cells_[row][column]; }
    constexpr void store(int row, int column, double value) { cells_[row][column] = value; }
    bool isEmpty(int row, int column) const { return std::isnan(cells_[row][column]); }

private:
    std::array<std::array<double, DatabaseColumnCount + 1>, DatabaseRowCount + 1> cells_{};
};

struct TuningDatabase {
    // Each breakpoint is its own literal rather than a running sum of steps, so that a ratio
    // lying on a breakpoint (θ/τ = 0.3, say) compares equal to it and selects its own row.
    static constexpr std::array<double, DatabaseRowCount + 1> ThetaTauGrid = {
        0, // unused
        0,   0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5,
        0.6, 0.7,  0.8, 0.9,  1,   1.1,  1.2, 1.3,  1.4, 1.5,
        1.6, 1.7,  1.8, 1.9,  2,   2.1,  2.2, 2.3,  2.4, 2.5,
        2.6, 2.7,  2.8, 2.9,  3,   3.1,  3.2, 3.3,  3.4, 3.5,
        3.6, 3.7,  3.8, 3.9,  4,   10};
    static constexpr std::array<double, DatabaseColumnCount + 1> TsTauGrid = {
        0, // unused
        0, 0.25, 0.5, 0.75, 1};

    DatabaseTable KcTable;          // Kc·Kp
    DatabaseTable TiTable;          // Ti/τ
    DatabaseTable TdTable;          // Td/τ
    DatabaseTable MVovershootTable; // percent
    DatabaseTable PVovershootTable; // percent
};

} // namespace morvex
