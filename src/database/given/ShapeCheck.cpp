/*
 * Tests the shape rules of a stated table set against a built tuning database and collects each
 * breach as a rule, row, column and message. CheckShapes builds one Checker, which first marks
 * every stated cell. It then runs each rule whose table the loader writes, skipping soft rules
 * unless withSoft is set. Check maps a rule to its region of θ/τ rows and ts columns. It then
 * tests each cell against bounds or a count, or walks steps along rows or down columns through
 * StepKeeps, where NaN cells pass every step.
 */
#include "database/given/ShapeCheck.h"

#include "database/GridLookup.h"
#include "database/given/StatedCells.h"

#include <array>
#include <cmath>
#include <sstream>

namespace morvex::given {
namespace {

constexpr double kSlack = 1e-9; // differences of parsed literals are not exact


// Whether the step from `before` to `after` keeps the shape's direction.
bool StepKeeps(Rule rule, double before, double after, double limit)
{
    if (std::isnan(before) || std::isnan(after))
        return true; // an empty cell is not known yet
    switch (rule) {
    case Rule::Falls:
    // Falls and Rises are strict, so two equal neighbouring cells break them, while the Never
    // rules allow ties.
    case Rule::FallsAcross: return after < before;
    case Rule::Rises: return after > before;
    case Rule::NeverRises:
    case Rule::NeverRisesAcross: return after <= before;
    case Rule::NeverFalls:
    case Rule::NeverFallsAcross: return after >= before;
    // FirstLargest reuses the NeverRises test, but Check passes the row's column-1 cell as before
    // for every comparison.
    case Rule::FirstLargest: return after <= before;
    // With limit 0.003, a step from 0.450 to 0.453 passes and one from 0.450 to 0.454 fails.
    case Rule::MaxRise: return after - before <= limit + kSlack;
    case Rule::MaxFall: return before - after <= limit + kSlack;
    default: return true;
    }
}

bool Across(Rule rule)
{
    return rule == Rule::FallsAcross || rule == Rule::NeverRisesAcross || rule == Rule::NeverFallsAcross;
}

std::string Text(const char* what, double value)
{
    std::ostringstream out;
    out << what << ' ' << value;
    return out.str();
}

class Checker {
public:
    Checker(const StatedLoader& loader, const TuningDatabase& db) : db_(db)
    {
        for (const StatedCell& cell : LayOut(loader.cells))
            stated_[static_cast<int>(cell.table)][cell.row][cell.column] = true;
    }

    void Check(const Shape& s, std::vector<Breach>& out) const
    {
        const DatabaseTable& t = TableOf(db_, s.table);
        if (s.rule == Rule::Estimate) {
            const double v = Interpolate(db_, s.table, s.fromTheta, s.fromTs);
            // The negated test would be true for NaN, so a NaN estimate is skipped first and an
            // uncomputable point raises no breach.
            if (!std::isnan(v) && !(std::abs(v - s.low) <= s.high))
                out.push_back({&s, 0, 0, Text("estimate", v)});
            return;
        }
        const Region g = RegionOf(s);
        switch (s.rule) {
        case Rule::Within:
        case Rule::OpenWithin:
            for (int r = g.row0; r <= g.row1; ++r)
                for (int c = g.column0; c <= g.column1; ++c) {
                    // Skipping stated cells lets OpenWithin bound only the other cells, such as MV
                    // below 14.99 everywhere except the stated 15s.
                    if (s.rule == Rule::OpenWithin && stated_[static_cast<int>(s.table)][r][c])
                        continue;
                    if (!t.isEmpty(r, c) && !(t(r, c) >= s.low && t(r, c) <= s.high))
                        out.push_back({&s, r, c, Text("outside the bounds:", t(r, c))});
                }
            return;
        case Rule::Reaches:
            // Low and high are each looked for within 1e-9, and each one no cell holds gives its
            // own breach.
            for (const double extreme : {s.low, s.high}) {
                bool found = false, whole = true; // a table with empty cells may hold it there
                for (int r = g.row0; r <= g.row1; ++r)
                    for (int c = g.column0; c <= g.column1; ++c) {
                        found |= std::abs(t(r, c) - extreme) <= kSlack;
                        whole &= !t.isEmpty(r, c);
                    }
                if (!found && whole)
                    out.push_back({&s, 0, 0, Text("no cell holds", extreme)});
            }
            return;
        case Rule::Count: {
            int n = 0;
            for (int r = g.row0; r <= g.row1; ++r)
                for (int c = g.column0; c <= g.column1; ++c)
                    n += t(r, c) == s.high ? 1 : 0;
            // Cells are matched to high by exact equality, so 14.999 does not count as 15; low
            // holds the expected number of matches.
            if (n != static_cast<int>(s.low))
                out.push_back({&s, 0, 0, Text("count", n)});
            return;
        }
        case Rule::Exceeds:
        case Rule::NotBelow:
            // Exceeds and NotBelow compare only the region's first and last columns of each row,
            // not the steps between them.
            for (int r = g.row0; r <= g.row1; ++r) {
                const double a = t(r, g.column0);
                const double b = t(r, g.column1);
                if (!std::isnan(a) && !std::isnan(b) && !(s.rule == Rule::Exceeds ? b > a : b >= a))
                    out.push_back({&s, r, g.column1, Text("against its left cell:", b)});
            }
            return;
        case Rule::FirstLargest:
            // The region's columns are ignored here: every column from 2 on is compared with
            // column 1 of the same row.
            for (int r = g.row0; r <= g.row1; ++r)
                for (int c = 2; c <= DatabaseColumnCount; ++c)
                    if (!StepKeeps(s.rule, t(r, 1), t(r, c), 0))
                        out.push_back({&s, r, c, Text("above the analog cell:", t(r, c))});
            return;
        default:
            break;
        }
        // Across rules skip an excepted row entirely, whereas the column walk below skips only the
        // step into an excepted row.
        if (Across(s.rule)) {
            for (int r = g.row0; r <= g.row1; ++r)
                if (!Excepted(s, r))
                    for (int c = g.column0 + 1; c <= g.column1; ++c)
                        if (!StepKeeps(s.rule, t(r, c - 1), t(r, c), s.high))
                            out.push_back({&s, r, c, Text("step to", t(r, c))});
            return;
        }
        // Every other rule, MaxRise and MaxFall included, walks down each column comparing a cell
        // with the one above it, with high as the step limit.
        for (int c = g.column0; c <= g.column1; ++c)
            for (int r = g.row0 + 1; r <= g.row1; ++r)
                if (!Excepted(s, r) && !StepKeeps(s.rule, t(r - 1, c), t(r, c), s.high))
                    out.push_back({&s, r, c, Text("step to", t(r, c))});
    }

private:
    const TuningDatabase& db_;
    // Sized one beyond the row and column counts so indices up to DatabaseRowCount and
    // DatabaseColumnCount fit, with one plane per table.
    std::array<std::array<std::array<bool, DatabaseColumnCount + 1>, DatabaseRowCount + 1>, 5> stated_{};
};

} // namespace

DatabaseTable& TableOf(TuningDatabase& db, Table t)
{
    switch (t) {
    case Table::Kc: return db.KcTable;
    case Table::Ti: return db.TiTable;
    case Table::Td: return db.TdTable;
    case Table::MV: return db.MVovershootTable;
    case Table::PV: break;
    }
    // PV, and any value outside the listed ones, returns the PV table.
    return db.PVovershootTable;
}

const DatabaseTable& TableOf(const TuningDatabase& db, Table t)
{
    // Casting away const shares the switch; only a const reference leaves this overload.
    return TableOf(const_cast<TuningDatabase&>(db), t);
}

double Interpolate(const TuningDatabase& db, Table t, double x, double y)
{
    const GridPoint point = LocateOnGrid(x, y);
    // Kc goes through InterpolateLogarithm and is exponentiated back; a missing result becomes
    // NaN, which exp keeps as NaN.
    if (t == Table::Kc)
        return std::exp(InterpolateLogarithm(db.KcTable, point).value_or(std::nan("")));
    return morvex::Interpolate(TableOf(db, t), point).value_or(std::nan(""));
}

bool Excepted(const Shape& s, int row)
{
    // Each word is parsed and compared exactly with the row's θ/τ grid value, so it must parse
    // equal to that value. An empty list excepts nothing.
    for (std::string_view word : Words(s.except))
        if (Parse(word) == TuningDatabase::ThetaTauGrid[row])
            return true;
    return false;
}

Region RegionOf(const Shape& s)
{
    return {RowOf(s.fromTheta), RowOf(s.toTheta), ColumnOf(s.fromTs), ColumnOf(s.toTs)};
}

std::string Describe(const Breach& breach)
{
    // Both name lists are indexed by enum value, so their order must match the declaration order
    // of Table and Rule.
    static constexpr const char* tables[] = {"Kc", "Ti", "Td", "MV", "PV"};
    static constexpr const char* rules[] = {"Within", "OpenWithin", "Falls", "Rises", "NeverRises",
                                            "NeverFalls", "FallsAcross", "NeverRisesAcross",
                                            "NeverFallsAcross", "FirstLargest", "MaxRise", "MaxFall",
                                            "Estimate", "Count", "Exceeds", "NotBelow", "Reaches"};
    std::ostringstream out;
    out << "table " << tables[static_cast<int>(breach.shape->table)] << ", rule "
        << rules[static_cast<int>(breach.shape->rule)] << " at row " << breach.row << " column " << breach.column
        << ": " << breach.what;
    return out.str();
}

std::vector<Breach> CheckShapes(const StatedLoader& loader, const TuningDatabase& db, bool withSoft)
{
    const Checker checker(loader, db);
    std::vector<Breach> breaches;
    // Shapes run in the loader's order, and the breaches keep that order.
    for (const Shape& s : loader.shapes)
        if (loader.Writes(s.table) && (withSoft || !s.soft))
            checker.Check(s, breaches);
    return breaches;
}

} // namespace morvex::given
