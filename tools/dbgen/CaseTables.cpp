#include "dbgen/CaseTables.h"

#include "dbgen/Rounding.h"
#include "database/given/StatedCells.h"

#include <algorithm>
#include <cmath>

namespace morvex::dbgen {
namespace {

using given::Rule;
using given::Shape;
using given::Table;

constexpr Table kTables[] = {Table::Kc, Table::Ti, Table::Td, Table::MV, Table::PV};
constexpr int kRepairPasses = 60;
constexpr double kRunApart = 0.99; // percent, short of a point after rounding

class Repairer {
public:
    explicit Repairer(CaseTables& tables) : tables_(tables) {}

    // Returns whether it moved a cell.
    bool Mend(const given::Breach& breach)
    {
        const Shape& s = *breach.shape;
        const int r = breach.row;
        const int c = breach.column;
        switch (s.rule) {
        case Rule::Within:
        case Rule::OpenWithin:
            return Set(s.table, r, c, std::clamp(Get(s.table, r, c), s.low, s.high));
        case Rule::FirstLargest:
            return Set(s.table, r, c, Get(s.table, r, 1)) || Set(s.table, r, 1, Get(s.table, r, c));
        case Rule::Estimate:
            return MendEstimate(s);
        case Rule::Exceeds:
        case Rule::NotBelow: {
            const int left = given::RegionOf(s).column0;
            const double q = s.rule == Rule::Exceeds ? Quantum(s.table, Get(s.table, r, left)) : 0;
            return Set(s.table, r, c, Get(s.table, r, left) + q) || Set(s.table, r, left, Get(s.table, r, c) - q);
        }
        case Rule::Count:
            return false; // counts follow from the stated cells and the bounds
        case Rule::Reaches:
            return MendReach(s, s.low) || MendReach(s, s.high);
        default:
            break;
        }
        const bool across = s.rule == Rule::FallsAcross || s.rule == Rule::NeverRisesAcross ||
                            s.rule == Rule::NeverFallsAcross;
        if (s.rule != Rule::MaxRise && s.rule != Rule::MaxFall)
            return MendChain(s, r, c, across);
        const int r0 = across ? r : r - 1;
        const int c0 = across ? c - 1 : c;
        const double before = Get(s.table, r0, c0);
        const double after = Get(s.table, r, c);
        return Set(s.table, r, c, Keeping(s, before, +1)) || Set(s.table, r0, c0, Keeping(s, after, -1));
    }

    // Where a table must not rise down its columns nor along its rows, each generated cell lies
    // between the stated cells that it must not fall below (below it, to its right) and those
    // it must not rise above; holding it there first keeps the step repairs of the two
    // directions from undoing each other's work.
    void HoldBetweenStated(const given::StatedLoader& loader, Table t)
    {
        // Whether a hard shape keeps the step into the cell (r, c) from rising: down from the
        // cell above, or along the row from the cell to the left.
        const auto kept = [&](Rule rule, int r, int c) {
            for (const Shape& s : loader.shapes) {
                if (s.table != t || s.soft || s.rule != rule || given::Excepted(s, r))
                    continue;
                const given::Region g = given::RegionOf(s);
                if (rule == Rule::NeverRises ? g.row0 < r && r <= g.row1 && g.column0 <= c && c <= g.column1
                                             : g.column0 < c && c <= g.column1 && g.row0 <= r && r <= g.row1)
                    return true;
            }
            return false;
        };
        PerPoint<double> low{}, high{};
        for (int r = DatabaseRowCount; r >= 1; --r)
            for (int c = DatabaseColumnCount; c >= 1; --c) {
                double v = tables_.IsStated(t, r, c) ? Get(t, r, c) : -HUGE_VAL;
                if (r < DatabaseRowCount && kept(Rule::NeverRises, r + 1, c))
                    v = std::max(v, low[r + 1][c]);
                if (c < DatabaseColumnCount && kept(Rule::NeverRisesAcross, r, c + 1))
                    v = std::max(v, low[r][c + 1]);
                low[r][c] = v;
            }
        for (int r = 1; r <= DatabaseRowCount; ++r)
            for (int c = 1; c <= DatabaseColumnCount; ++c) {
                double v = tables_.IsStated(t, r, c) ? Get(t, r, c) : HUGE_VAL;
                if (r > 1 && kept(Rule::NeverRises, r, c))
                    v = std::min(v, high[r - 1][c]);
                if (c > 1 && kept(Rule::NeverRisesAcross, r, c))
                    v = std::min(v, high[r][c - 1]);
                high[r][c] = v;
            }
        for (int r = 1; r <= DatabaseRowCount; ++r)
            for (int c = 1; c <= DatabaseColumnCount; ++c)
                if (low[r][c] <= high[r][c])
                    Set(t, r, c, std::clamp(Get(t, r, c), low[r][c], high[r][c]));
    }

private:
    // Makes the run of steps through the breached one monotone, moving generated cells only: each
    // is first held between the stated cells before and after it in the run, then raised (or
    // lowered) to its predecessor where it still breaks the direction.
    bool MendChain(const Shape& s, int r, int c, bool across)
    {
        const given::Region g = given::RegionOf(s);
        const int first = across ? g.column0 : g.row0;
        const int last = across ? g.column1 : g.row1;
        const int at = across ? c : r;
        const auto cell = [&](int k) { return across ? std::pair(r, k) : std::pair(k, c); };
        const auto skipped = [&](int k) { return across ? given::Excepted(s, r) : given::Excepted(s, k); };
        int begin = at - 1;
        while (begin > first && !skipped(begin))
            --begin;
        int end = at;
        while (end < last && !skipped(end + 1))
            ++end;

        // In w = sign·v the run must not fall (and must rise, for a strict rule).
        const bool falls = s.rule == Rule::Falls || s.rule == Rule::FallsAcross || s.rule == Rule::NeverRises ||
                           s.rule == Rule::NeverRisesAcross;
        const double sign = falls ? -1 : 1;
        const bool strict = s.rule == Rule::Falls || s.rule == Rule::FallsAcross || s.rule == Rule::Rises;
        const auto w = [&](int k) { return sign * Get(s.table, cell(k).first, cell(k).second); };
        const auto fixed = [&](int k) { return tables_.IsStated(s.table, cell(k).first, cell(k).second); };
        const auto step = [&](int k) { return strict ? Quantum(s.table, std::abs(w(k))) : 0.0; };
        bool moved = false;
        const auto put = [&](int k, double value) {
            moved |= Set(s.table, cell(k).first, cell(k).second, sign * value);
        };
        for (int k = begin; k <= end; ++k) {
            if (fixed(k))
                continue;
            double low = -HUGE_VAL, high = HUGE_VAL;
            for (int j = begin; j < k; ++j)
                if (fixed(j))
                    low = std::max(low, w(j) + step(j));
            for (int j = k + 1; j <= end; ++j)
                if (fixed(j))
                    high = std::min(high, w(j) - step(j));
            if (low <= high)
                put(k, std::clamp(w(k), low, high));
        }
        if (!strict)
            for (int a = begin; a <= end; ++a) {
                if (fixed(a))
                    continue;
                int b = a;
                while (b < end && !fixed(b + 1))
                    ++b;
                PoolViolators(a, b, w, put);
                a = b;
            }
        for (int k = begin + 1; k <= end; ++k)
            if (!fixed(k) && w(k) < w(k - 1) + step(k - 1))
                put(k, w(k - 1) + step(k - 1));
        return moved;
    }

    // Makes the stretch of cells first..last non-decreasing in w at the least squared change:
    // each run that breaks the direction takes its mean, so a noisy stretch keeps its level
    // where raising each cell to its predecessor would carry one high value down the stretch.
    template <typename W, typename Put>
    static void PoolViolators(int first, int last, const W& w, const Put& put)
    {
        struct Block {
            double sum;
            int count;
            double Mean() const { return sum / count; }
        };
        std::vector<Block> blocks;
        for (int k = first; k <= last; ++k) {
            blocks.push_back({w(k), 1});
            while (blocks.size() > 1 && blocks[blocks.size() - 2].Mean() > blocks.back().Mean()) {
                blocks[blocks.size() - 2].sum += blocks.back().sum;
                blocks[blocks.size() - 2].count += blocks.back().count;
                blocks.pop_back();
            }
        }
        int k = first;
        for (const Block& block : blocks)
            for (int n = 0; n < block.count; ++n)
                put(k++, block.Mean());
    }

    // Where no cell holds the extreme of a stated range, the generated cell nearest to it takes it.
    bool MendReach(const Shape& s, double extreme)
    {
        const given::Region g = given::RegionOf(s);
        int row = 0, column = 0;
        double nearest = HUGE_VAL;
        for (int r = g.row0; r <= g.row1; ++r)
            for (int c = g.column0; c <= g.column1; ++c) {
                const double apart = std::abs(Get(s.table, r, c) - extreme);
                if (apart == 0)
                    return false;
                if (!tables_.IsStated(s.table, r, c) && apart < nearest) {
                    nearest = apart;
                    row = r;
                    column = c;
                }
            }
        return row != 0 && Set(s.table, row, column, extreme);
    }

    // The value a step's far end takes (direction +1) or its near end (-1) to keep the shape.
    double Keeping(const Shape& s, double other, int direction) const
    {
        const double q = Quantum(s.table, other);
        switch (s.rule) {
        case Rule::Falls:
        case Rule::FallsAcross: return other - direction * q;
        case Rule::Rises: return other + direction * q;
        case Rule::MaxRise: return other + direction * s.high;
        case Rule::MaxFall: return other - direction * s.high;
        default: return other; // never rises, never falls: level
        }
    }

    // Shares the residual of the lookup out over the generated cells among its four corners,
    // in proportion to their weights, on four significant figures where three do not reach.
    bool MendEstimate(const Shape& s)
    {
        const double x = s.fromTheta;
        const double y = s.fromTs;
        const bool log = s.table == Table::Kc;
        const auto value = [&] {
            const double v = given::Interpolate(tables_.cells, s.table, x, y);
            return log ? std::log(v) : v;
        };
        const double target = log ? std::log(s.low) : s.low;
        bool moved = false;
        for (int figures = 3; figures <= 4; ++figures) {
            struct Corner { int r, c; double w; };
            std::vector<Corner> corners;
            double weights = 0;
            for (int r = 1; r <= DatabaseRowCount; ++r)
                for (int c = 1; c <= DatabaseColumnCount; ++c) {
                    if (tables_.IsStated(s.table, r, c))
                        continue;
                    DatabaseTable& t = given::TableOf(tables_.cells, s.table);
                    const double keep = t(r, c);
                    const double base = value();
                    t.store(r, c, log ? keep * std::exp(1.0) : keep + 1);
                    const double w = value() - base;
                    t.store(r, c, keep);
                    if (w != 0) {
                        corners.push_back({r, c, w});
                        weights += w;
                    }
                }
            if (corners.empty())
                return false;
            for (std::size_t k = 0; k < corners.size(); ++k) {
                const double shift = (target - value()) / weights;
                const Corner& at = corners[k];
                const double v = Get(s.table, at.r, at.c);
                moved |= Set(s.table, at.r, at.c, log ? v * std::exp(shift) : v + shift, figures);
                weights -= at.w; // later corners take what rounding leaves
            }
            if (std::abs(given::Interpolate(tables_.cells, s.table, x, y) - s.low) <= s.high)
                break;
        }
        return moved;
    }

    double Get(Table t, int r, int c) const { return given::TableOf(tables_.cells, t)(r, c); }

    bool Set(Table t, int r, int c, double v, int figures = 3)
    {
        if (tables_.IsStated(t, r, c))
            return false;
        if (tables_.runs && (t == Table::MV || t == Table::PV)) {
            const PointResult& run = (*tables_.runs)[r][c];
            const double got = std::max(0.0, t == Table::MV ? run.mvOvershoot : run.pvOvershoot);
            v = std::clamp(v, got - kRunApart, got + kRunApart);
        }
        const double stored = Stored(t, v, figures);
        if (stored == Get(t, r, c))
            return false;
        given::TableOf(tables_.cells, t).store(r, c, stored);
        return true;
    }

    CaseTables& tables_;
};

} // namespace

CaseTables Assemble(const given::StatedLoader& loader, const CaseOptimum& optimum)
{
    CaseTables tables;
    for (Table t : kTables) {
        if (!loader.Writes(t))
            continue;
        DatabaseTable& cells = given::TableOf(tables.cells, t);
        for (int r = 1; r <= DatabaseRowCount; ++r)
            for (int c = 1; c <= DatabaseColumnCount; ++c) {
                tables.optimised[static_cast<int>(t)][r][c] = Stored(t, OptimisedValue(t, optimum.free[r][c]));
                cells.store(r, c, Stored(t, OptimisedValue(t, optimum.stored[r][c])));
            }
    }
    for (const given::StatedCell& cell : given::LayOut(loader.cells)) {
        tables.stated[static_cast<int>(cell.table)][cell.row][cell.column] = std::string(cell.literal);
        given::TableOf(tables.cells, cell.table).store(cell.row, cell.column, cell.value);
    }
    return tables;
}

Tuning StoredTuning(const given::StatedLoader& loader, const TuningDatabase& db, int row, int column)
{
    return {SearchesKc(loader) ? db.KcTable(row, column) : 0, SearchesTi(loader) ? db.TiTable(row, column) : 0,
            SearchesTd(loader) ? db.TdTable(row, column) : 0};
}

Tuning StoredTuning(const given::StatedLoader& loader, const CaseTables& tables, int row, int column)
{
    return StoredTuning(loader, tables.cells, row, column);
}

Held KeptAt(const given::StatedLoader& loader, const CaseTables& tables, int row, int column)
{
    const Tuning now = StoredTuning(loader, tables, row, column);
    const auto keep = [&](Table t) {
        return tables.IsStated(t, row, column) || tables.moved[static_cast<int>(t)][row][column];
    };
    Held held;
    if (SearchesKc(loader) && keep(Table::Kc))
        held.kc = now.kc;
    if (SearchesTi(loader) && keep(Table::Ti))
        held.ti = now.ti;
    if (SearchesTd(loader) && keep(Table::Td))
        held.td = now.td;
    return held;
}

std::vector<given::Breach> Repair(const given::StatedLoader& loader, CaseTables& tables)
{
    PerPoint<std::array<double, kTableCount>> before{};
    for (int r = 1; r <= DatabaseRowCount; ++r)
        for (int c = 1; c <= DatabaseColumnCount; ++c)
            for (Table t : kTables)
                before[r][c][static_cast<int>(t)] = given::TableOf(tables.cells, t)(r, c);

    Repairer repairer(tables);
    repairer.HoldBetweenStated(loader, Table::Kc);
    for (int pass = 0; pass < kRepairPasses; ++pass) {
        bool moved = false;
        for (const given::Breach& breach : given::CheckShapes(loader, tables.cells, false))
            moved |= repairer.Mend(breach);
        if (!moved)
            break;
    }

    for (Table t : kTables) {
        const int k = static_cast<int>(t);
        tables.repaired[k] = 0;
        for (int r = 1; r <= DatabaseRowCount; ++r)
            for (int c = 1; c <= DatabaseColumnCount; ++c) {
                if (loader.Writes(t) && given::TableOf(tables.cells, t)(r, c) != before[r][c][k])
                    tables.moved[k][r][c] = true;
                tables.repaired[k] += tables.moved[k][r][c] ? 1 : 0;
            }
    }
    return given::CheckShapes(loader, tables.cells, false);
}

} // namespace morvex::dbgen
