/*
 * Places a pair of ratios on the database grid and reads a table there. LocateOnGrid finds the
 * bracketing rows and columns and the weights, and the three readers use the four cells that
 * GridPoint names, so a point must come from LocateOnGrid first. Both interpolations share one
 * bilinear formula and differ only in how each cell is transformed.
 */
#include "database/GridLookup.h"

#include <algorithm>

namespace morvex {
namespace {

// The first index from 2 up to last whose breakpoint is not below the ratio, else last.
template <std::size_t N>
int IntervalEnd(const std::array<double, N>& grid, int last, double ratio)
{
    // Starting at 2 keeps index - 1 a real breakpoint, so a ratio at or below the first breakpoint
    // still gets the first interval.
    for (int index = 2; index <= last; ++index)
        if (ratio <= grid[index])
            return index;
    return last;
}

template <typename CellValue>
std::optional<double> InterpolateCells(const DatabaseTable& table, const GridPoint& point,
                                       CellValue cellValue)
{
    const int i = point.i;
    const int j = point.j;
    for (const int row : {i - 1, i})
        for (const int column : {j - 1, j})
            if (table.isEmpty(row, column))
                return std::nullopt;
    const double a = cellValue(table(i - 1, j)) +
                     (cellValue(table(i - 1, j - 1)) - cellValue(table(i - 1, j))) * point.wy;
    const double b =
        cellValue(table(i, j)) + (cellValue(table(i, j - 1)) - cellValue(table(i, j))) * point.wy;
    return a - (a - b) * point.wx;
}

} // namespace

GridPoint LocateOnGrid(double x, double y)
{
    const auto& rows = TuningDatabase::ThetaTauGrid;
    const auto& columns = TuningDatabase::TsTauGrid;
    const int i = IntervalEnd(rows, DatabaseRowCount, x);
    const int j = IntervalEnd(columns, DatabaseColumnCount, y);
    // For θ/τ 0.025 and ts/τ 0: i = 2 (0.025 ≤ 0.05), j = 2, wx = 0.5 and wy = 1, so Interpolate
    // gives the mean of cells (1,1) and (2,1).
    return {i, j, (x - rows[i - 1]) / (rows[i] - rows[i - 1]),
            (columns[j] - y) / (columns[j] - columns[j - 1])};
}

std::optional<double> Interpolate(const DatabaseTable& table, const GridPoint& point)
{
    return InterpolateCells(table, point, [](double cell) { return cell; });
}

std::optional<double> InterpolateLogarithm(const DatabaseTable& table, const GridPoint& point)
{
    // The result stays a logarithm; nothing here exponentiates it.
    return InterpolateCells(table, point, [](double cell) { return std::log(cell); });
}

double LeastSurroundingCell(const DatabaseTable& table, const GridPoint& point)
{
    return std::min({table(point.i - 1, point.j - 1), table(point.i - 1, point.j), table(point.i, point.j - 1),
                     table(point.i, point.j)});
}

} // namespace morvex
