/*
 * Builds each point's start tuning for the search, and the constants that stated entries pin.
 * Stated cells are spread by linear interpolation along rows and then columns of the grid, with Kc
 * in logarithms so that it is interpolated geometrically. Each point's seed leaves its own stated
 * value out. UsableStart then zeroes the constants the case's actions don't use and lifts the
 * others to their least start.
 */
#include "dbgen/Seeds.h"

#include "database/TuningDatabase.h"
#include "database/given/StatedCells.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace morvex::dbgen {
namespace {

using given::Table;
using Known = PerPoint<std::optional<double>>;

// Linear through the known entries of a line (indices 1..n), level beyond its ends.
template <typename Get, typename Set>
void FillLine(int n, const double* at, Get get, Set set)
{
    // previous is the last known index, or 0 while none has been found; a line with no known entry
    // is left untouched.
    int previous = 0;
    for (int k = 1; k <= n; ++k) {
        if (!get(k))
            continue;
        if (previous == 0)
            for (int m = 1; m < k; ++m)
                set(m, *get(k));
        else
            for (int m = previous + 1; m < k; ++m) {
                // Weights by grid position, not by index: with at = 0, 1, 3 at previous, m and k,
                // w = 1/3.
                const double w = (at[m] - at[previous]) / (at[k] - at[previous]);
                set(m, *get(previous) + (*get(k) - *get(previous)) * w);
            }
        previous = k;
    }
    if (previous != 0)
        for (int m = previous + 1; m <= n; ++m)
            set(m, *get(previous));
}

Known Spread(Known known)
{
    const double* rows = TuningDatabase::ThetaTauGrid.data();
    const double* columns = TuningDatabase::TsTauGrid.data();
    for (int r = 1; r <= DatabaseRowCount; ++r)
        FillLine(DatabaseColumnCount, columns, [&](int c) { return known[r][c]; },
                 [&](int c, double v) { known[r][c] = v; });
    // The column pass runs after the row pass, so it also spreads the values the row pass filled
    // in; a row with no known entry is filled only here.
    for (int c = 1; c <= DatabaseColumnCount; ++c)
        FillLine(DatabaseRowCount, rows, [&](int r) { return known[r][c]; }, [&](int r, double v) { known[r][c] = v; });
    return known;
}

Known StatedOf(const given::StatedLoader& loader, Table table)
{
    Known known{};
    // Kc is kept as its logarithm so that interpolation between stated gains is geometric;
    // SeedTable exponentiates it back.
    for (const given::StatedCell& cell : given::LayOut(loader.cells))
        if (cell.table == table)
            known[cell.row][cell.column] = table == Table::Kc ? std::log(cell.value) : cell.value;
    return known;
}

// The seed of every point from the stated cells of the others, so that a stated cell never
// starts the search that the self-check compares with it.
PerPoint<double> SeedTable(const given::StatedLoader& loader, Table table, bool searched)
{
    PerPoint<double> seeds{};
    if (!searched)
        return seeds;
    const Known stated = StatedOf(loader, table);
    for (int r = 1; r <= DatabaseRowCount; ++r)
        for (int c = 1; c <= DatabaseColumnCount; ++c) {
            Known others = stated;
            others[r][c].reset();
            // With no other stated cell the seed is 0, which becomes exp(0) = 1 for Kc and is
            // lifted by UsableStart for any searched constant.
            const double v = Spread(others)[r][c].value_or(0);
            seeds[r][c] = table == Table::Kc ? std::exp(v) : v;
        }
    return seeds;
}

// The smallest start of each coordinate, as a ratio to τ (or the loop gain): well above the
// run's floor of 0.01 minutes, so that the simplex's first edges are not vanishingly small.
constexpr double kLeastKc = 0.01;
constexpr double kLeastTi = 0.01;
constexpr double kLeastTd = 0.0002;

} // namespace

bool SearchesKc(const given::StatedLoader& loader) { return loader.actions != ActionsIncluded::Ionly; }
bool SearchesTi(const given::StatedLoader& loader) { return loader.actions != ActionsIncluded::Ponly; }
bool SearchesTd(const given::StatedLoader& loader) { return loader.actions == ActionsIncluded::PID; }

Tuning UsableStart(const given::StatedLoader& loader, const Tuning& t)
{
    return {SearchesKc(loader) ? std::max(t.kc, kLeastKc) : 0, SearchesTi(loader) ? std::max(t.ti, kLeastTi) : 0,
            SearchesTd(loader) ? std::max(t.td, kLeastTd) : 0};
}

PerPoint<Held> StatedConstants(const given::StatedLoader& loader)
{
    const Known kc = StatedOf(loader, Table::Kc);
    const Known ti = StatedOf(loader, Table::Ti);
    const Known td = StatedOf(loader, Table::Td);
    PerPoint<Held> held{};
    for (int r = 1; r <= DatabaseRowCount; ++r)
        for (int c = 1; c <= DatabaseColumnCount; ++c) {
            // Kc is held only where it is stated; Ti and Td copy the optional, which is empty
            // where no entry states them.
            if (SearchesKc(loader) && kc[r][c])
                held[r][c].kc = std::exp(*kc[r][c]);
            if (SearchesTi(loader))
                held[r][c].ti = ti[r][c];
            if (SearchesTd(loader))
                held[r][c].td = td[r][c];
        }
    return held;
}

bool HoldsAll(const given::StatedLoader& loader, const Held& held)
{
    // True when every constant the case searches has a held value; an unused constant needs none.
    return (!SearchesKc(loader) || held.kc) && (!SearchesTi(loader) || held.ti) && (!SearchesTd(loader) || held.td);
}

PerPoint<Tuning> SeedsOf(const given::StatedLoader& loader)
{
    const PerPoint<double> kc = SeedTable(loader, Table::Kc, SearchesKc(loader));
    const PerPoint<double> ti = SeedTable(loader, Table::Ti, SearchesTi(loader));
    const PerPoint<double> td = SeedTable(loader, Table::Td, SearchesTd(loader));
    PerPoint<Tuning> seeds{};
    for (int r = 1; r <= DatabaseRowCount; ++r)
        for (int c = 1; c <= DatabaseColumnCount; ++c)
            seeds[r][c] = UsableStart(loader, {kc[r][c], ti[r][c], td[r][c]});
    return seeds;
}

} // namespace morvex::dbgen
