/*
 * Builds the plain-text self-check report from each case's tables and model runs, without changing
 * them. For each table a case writes, TallyTable sorts every stated cell into exact, close or
 * beyond, and into telling or patterned, and lists large misses. ListRunsApart compares stored
 * overshoots with the run of the stored tuning. SelfCheckReport drives both per case, adds held
 * points, unsettled midpoints and shape breaches, and ends with a summary line that main prints on
 * its own.
 */
#include "dbgen/SelfCheck.h"

#include "dbgen/Rounding.h"

#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>

namespace morvex::dbgen {
namespace {

using given::Table;

// Indexed by the integer value of given::Table, so the order must follow that enumeration.
constexpr const char* kTableNames[] = {"Kc", "Ti", "Td", "MV", "PV"};
// kClose and kFar are compared with Deviation's result, so for overshoot tables they apply to the
// difference divided by the stated value (at least 1).
constexpr double kClose = 0.03;    // relative
constexpr double kFar = 0.10;      // relative: such a mismatch is listed
constexpr double kOvershootPoint = 0.5; // percent: overshoots closer than this count as close
constexpr double kRunApart = 1;    // percent: a stored overshoot this far from its run is listed

// Each stated cell lands in exactly one of exact, close and beyond, so those three add up to
// stated.
struct Tally {
    int stated = 0, exact = 0, close = 0, beyond = 0;
    Tally& operator+=(const Tally& o)
    {
        stated += o.stated;
        exact += o.exact;
        close += o.close;
        beyond += o.beyond;
        return *this;
    }
};

// Telling cells against patterned ones: the MV limit and the zeros say little of how well the
// optimisation reproduces a table, as nearly any tuning near the limit gives them.
struct Tallies {
    Tally telling, patterned;
    Tallies& operator+=(const Tallies& o)
    {
        telling += o.telling;
        patterned += o.patterned;
        return *this;
    }
};

bool IsOvershoot(Table t) { return t == Table::MV || t == Table::PV; }

// The class depends only on the stated value, by exact equality: any zero, or an MV cell exactly
// at kMVovershootLimit.
bool Patterned(Table t, double stated) { return stated == 0 || (t == Table::MV && stated == kMVovershootLimit); }

// Overshoots: a difference up to half a point gives 0, otherwise it is divided by the stated value
// but never by less than 1, e.g. stated 0.5, found 2 gives 1.5. Constants: a stated 0 gives 0 only
// if found is exactly 0 and 1 otherwise, so it is beyond and listed. Stated 2.0, found 2.05 gives
// 0.025, close.
double Deviation(Table t, double stated, double found)
{
    const double d = std::abs(found - stated);
    if (IsOvershoot(t))
        return d <= kOvershootPoint ? 0 : d / std::max(std::abs(stated), 1.0);
    return stated == 0 ? (found == 0 ? 0 : 1) : d / std::abs(stated);
}

// Walks column by column from index 1, so misses are listed in that order.
void TallyTable(std::ostringstream& misses, const CaseReport& report, Table t, Tallies& tallies)
{
    const int k = static_cast<int>(t);
    for (int c = 1; c <= DatabaseColumnCount; ++c)
        for (int r = 1; r <= DatabaseRowCount; ++r) {
            if (!report.tables->IsStated(t, r, c))
                continue;
            const double stated = given::TableOf(report.tables->cells, t)(r, c);
            const double found = report.tables->optimised[k][r][c];
            Tally& tally = Patterned(t, stated) ? tallies.patterned : tallies.telling;
            ++tally.stated;
            const double deviation = Deviation(t, stated, found);
            // Equality is tested first, so an overshoot within half a point that is not equal
            // counts as close, not exact.
            if (found == stated)
                ++tally.exact;
            else if (deviation <= kClose)
                ++tally.close;
            else
                ++tally.beyond;
            // kFar is above kClose, so only beyond cells are listed; the stated value is printed
            // as the loader states it.
            if (deviation > kFar)
                misses << "    " << kTableNames[k] << " at θ/τ " << TuningDatabase::ThetaTauGrid[r] << ", ts/(60τ) "
                       << TuningDatabase::TsTauGrid[c] << ": stated " << report.tables->stated[k][r][c]
                       << ", optimised " << Literal(found) << '\n';
        }
}

// A stated overshoot apart from its run: whether the point states its constants as well.
const char* Whose(const given::StatedLoader& loader, int row, int column)
{
    const Held held = StatedConstants(loader)[row][column];
    // Labels for all searched constants stated, some stated, or none.
    return HoldsAll(loader, held) ? " (stated, as are the constants)"
           : held.Any()           ? " (stated, as are some constants)"
                                  : " (stated, the constants optimised)";
}

// The points whose stored overshoots lie more than a point from what their stored tuning gives.
int ListRunsApart(std::ostringstream& out, const CaseReport& report)
{
    int apart = 0;
    for (int c = 1; c <= DatabaseColumnCount; ++c)
        for (int r = 1; r <= DatabaseRowCount; ++r)
            for (Table t : {Table::MV, Table::PV}) {
                if (!report.loader->Writes(t))
                    continue;
                const PointResult& run = report.runs[r][c];
                const double cell = given::TableOf(report.tables->cells, t)(r, c);
                // A negative run overshoot becomes 0, as stored cells record no overshoot as 0.
                const double got = std::max(0.0, t == Table::MV ? run.mvOvershoot : run.pvOvershoot); // none is 0
                // Kept out of the list only with a finite penalty and a stored value within one
                // point of the run, e.g. stored 14 against a run of 15.5 is listed; a non-finite
                // penalty always lists the cell.
                if (std::isfinite(run.penalty) && std::abs(got - cell) <= kRunApart)
                    continue;
                ++apart;
                out << "    " << kTableNames[static_cast<int>(t)] << " at θ/τ " << TuningDatabase::ThetaTauGrid[r]
                    << ", ts/(60τ) " << TuningDatabase::TsTauGrid[c] << ": stored " << Literal(cell)
                    << (report.tables->IsStated(t, r, c) ? Whose(*report.loader, r, c) : "") << ", run " << got << " (penalty "
                    << run.penalty << ")\n";
            }
    return apart;
}

// "Kc Falls 3, MV OpenWithin 1": how many breaches each shape of the list had.
std::string ByShape(const std::vector<given::Breach>& breaches)
{
    std::map<std::string, int> counts;
    for (const given::Breach& breach : breaches) {
        const std::string text = given::Describe(breach);
        // The key is the text before " at row"; without that marker find gives npos and the whole
        // text is the key. The map merges equal shapes and sorts them alphabetically.
        ++counts[text.substr(0, text.find(" at row"))];
    }
    std::ostringstream out;
    for (const auto& [shape, count] : counts)
        out << (out.str().empty() ? "" : "; ") << shape << " x" << count;
    return out.str();
}

std::string Percent(int part, int whole)
{
    std::ostringstream out;
    // Rounded to whole percent, e.g. 7 of 9 prints "78 %"; an empty whole prints 0 % and avoids
    // dividing by zero.
    out << std::fixed << std::setprecision(0) << (whole == 0 ? 0.0 : 100.0 * part / whole) << " %";
    return out.str();
}

void PutTally(std::ostringstream& out, const char* what, const Tally& tally)
{
    out << what << ' ' << std::setw(3) << tally.stated << ": exact " << std::setw(3) << tally.exact << ", close "
        << std::setw(3) << tally.close << ", beyond " << std::setw(3) << tally.beyond;
}

} // namespace

std::string SelfCheckReport(const std::vector<CaseReport>& cases, const RunFigures& figures)
{
    std::ostringstream out;
    // The 100 minutes and 15 % are literals, not read from the figures. After this, fixed with one
    // decimal stays in force on out for any double written straight to it; the int tallies are
    // unaffected.
    out << "Self-check of the generated tables of the own method\n"
           "=====================================================\n\n"
           "Every grid point optimised on the stated basis (ITAE, standard equation, MV overshoot limit\n"
           "15 %, no PV limit, no range penalties, Kp = 1, lag " << 100 << " minutes), with the constants\n"
           "that the point states held; after the shape repairs the points whose constants a repair\n"
           "moved are searched again with those held, and the overshoot cells that no entry states come\n"
           "from a run of the stored constants. 'exact' counts stated cells that a free optimisation\n"
           "gives as stored (no search starts from the stated cell it is compared with), 'close' those\n"
           "within 3 % (overshoots within 0.5 points), 'beyond' the rest; 'telling' cells are all but the\n"
           "'patterned' ones, the MV limit 15 and the zeros. 'morvex_dbgen --verify yes' re-optimises a\n"
           "sample of the committed points.\n\n"
        << "Run: " << std::fixed << std::setprecision(1) << figures.seconds << " s on " << figures.threads
        << " threads (" << figures.cpuSeconds << " s of processor time); " << figures.reoptimised
        << " point searches after shape repairs and for estimates between points.\n\n";
    Tallies all;
    int repairs = 0;
    int breaches = 0;
    int repairedShapes = 0;
    int heldPoints = 0;
    int runsApart = 0;
    int unstable = 0;
    for (const CaseReport& report : cases) {
        out << report.loader->name << '\n';
        std::ostringstream misses;
        for (int k = 0; k < kTableCount; ++k) {
            const Table t = static_cast<Table>(k);
            if (!report.loader->Writes(t))
                continue;
            Tallies tallies;
            TallyTable(misses, report, t, tallies);
            all += tallies;
            repairs += report.tables->repaired[k];
            // std::left pads the name to three characters; std::right restores right alignment for
            // PutTally's counts.
            out << "  " << std::left << std::setw(3) << kTableNames[k] << std::right;
            PutTally(out, "telling", tallies.telling);
            PutTally(out, ";  patterned", tallies.patterned);
            out << ";  cells moved by shapes " << report.tables->repaired[k] << '\n';
        }
        const PerPoint<Held> stated = StatedConstants(*report.loader);
        int held = 0;
        for (int r = 1; r <= DatabaseRowCount; ++r)
            for (int c = 1; c <= DatabaseColumnCount; ++c)
                held += stated[r][c].Any() && !HoldsAll(*report.loader, stated[r][c]) ? 1 : 0;
        heldPoints += held;
        out << "  points optimised with stated constants held: " << held << '\n';
        if (!misses.str().empty())
            out << "  stated cells a free optimisation misses by more than 10 %:\n" << misses.str();
        std::ostringstream apart;
        runsApart += ListRunsApart(apart, report);
        if (!apart.str().empty())
            out << "  overshoots more than a point from the run of the stored tuning:\n" << apart.str();
        for (const Midpoint& m : report.unstable)
            out << "  estimate halfway between θ/τ " << Literal(TuningDatabase::ThetaTauGrid[m.row0]) << ", ts/(60τ) "
                << Literal(TuningDatabase::TsTauGrid[m.column0]) << " and θ/τ "
                << Literal(TuningDatabase::ThetaTauGrid[m.row1]) << ", ts/(60τ) "
                << Literal(TuningDatabase::TsTauGrid[m.column1]) << " does not settle: MV overshoot "
                << Literal(Stored(Table::PV, m.run.mvOvershoot)) << '\n';
        unstable += static_cast<int>(report.unstable.size());
        // repaired holds the hard breaches found before the repair, so this counts broken shapes;
        // the cells moved come from tables->repaired.
        if (!report.repaired.empty())
            out << "  hard shapes the optimised cells broke, repaired: " << ByShape(report.repaired) << '\n';
        if (!report.softBreaches.empty())
            out << "  soft shapes not met (reported only): " << ByShape(report.softBreaches) << '\n';
        repairedShapes += static_cast<int>(report.repaired.size());
        for (const given::Breach& breach : report.hardBreaches)
            out << "  shape still broken: " << given::Describe(breach) << '\n';
        breaches += static_cast<int>(report.hardBreaches.size());
        out << '\n';
    }
    // Sums over every case; a case set without stated cells prints 0 % through Percent.
    const Tally& t = all.telling;
    const Tally& p = all.patterned;
    out << "Summary: " << t.stated << " telling stated cells, " << t.exact << " reproduced exactly ("
        << Percent(t.exact, t.stated) << "), " << t.exact + t.close << " within 3 % (" << Percent(t.exact + t.close, t.stated)
        << "); " << p.stated << " patterned, " << p.exact << " exactly (" << Percent(p.exact, p.stated) << "), "
        << p.exact + p.close << " within 3 % (" << Percent(p.exact + p.close, p.stated) << "); " << heldPoints
        << " points optimised with stated constants held; " << repairedShapes
        << " breaches of hard shapes repaired by moving " << repairs << " generated cells, " << figures.reoptimised
        << " point searches after them; " << runsApart << " overshoot cells more than a point from their run; " << unstable
        << " estimates halfway between points that do not settle; "
        << breaches << " hard shapes still broken.\n";
    return out.str();
}

} // namespace morvex::dbgen
