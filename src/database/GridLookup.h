#pragma once
// Where a process's ratios fall on the database grid, and the value of a table there.
#include "database/TuningDatabase.h"

#include <optional>

namespace morvex {

// Rows i-1..i and columns j-1..j surround the point; the weights place it between them. Beyond
// the last breakpoints the last interval continues: wx rises above 1 and wy falls below 0.
struct GridPoint {
    int i;     // 2..47
    int j;     // 2..5
    double wx; // 0 at row i-1, 1 at row i
    double wy; // 1 at column j-1, 0 at column j
};

// x = θ/τ and y = ts/(60·τ). A ratio on a breakpoint selects the interval that ends there.
GridPoint LocateOnGrid(double x, double y);

// Bilinear inside the grid, linear beyond it; empty when one of the four cells is empty.
std::optional<double> Interpolate(const DatabaseTable& table, const GridPoint& point);

// The same on the natural logarithms of the cells, so that a gain interpolates geometrically.
std::optional<double> InterpolateLogarithm(const DatabaseTable& table, const GridPoint& point);

// The least of the four cells around the point (they are not empty where Interpolate gave a value).
double LeastSurroundingCell(const DatabaseTable& table, const GridPoint& point);

} // namespace morvex
