#include "dbgen/SelfCheck.h"

#include "dbgen/Rounding.h"

#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>

namespace morvex::dbgen {
namespace {

using given::Table;

constexpr const char* kTableNames[] = {"Kc", "Ti", "Td", "MV", "PV"};
constexpr double kClose = 0.03;    // relative
constexpr double kFar = 0.10;      // relative: such a mismatch is listed
constexpr double kOvershootPoint = 0.5; // percent: overshoots closer than this count as close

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

bool IsOvershoot(Table t) { return t == Table::MV || t == Table::PV; }

double Deviation(Table t, double stated, double found)
{
    const double d = std::abs(found - stated);
    if (IsOvershoot(t))
        return d <= kOvershootPoint ? 0 : d / std::max(std::abs(stated), 1.0);
    return stated == 0 ? (found == 0 ? 0 : 1) : d / std::abs(stated);
}

void TallyTable(std::ostringstream& misses, const CaseReport& report, Table t, Tally& tally)
{
    const int k = static_cast<int>(t);
    for (int c = 1; c <= DatabaseColumnCount; ++c)
        for (int r = 1; r <= DatabaseRowCount; ++r) {
            if (!report.tables->IsStated(t, r, c))
                continue;
            const double stated = given::TableOf(report.tables->cells, t)(r, c);
            const double found = report.tables->optimised[k][r][c];
            ++tally.stated;
            const double deviation = Deviation(t, stated, found);
            if (found == stated)
                ++tally.exact;
            else if (deviation <= kClose)
                ++tally.close;
            else
                ++tally.beyond;
            if (deviation > kFar)
                misses << "    " << kTableNames[k] << " at θ/τ " << TuningDatabase::ThetaTauGrid[r] << ", ts/(60τ) "
                       << TuningDatabase::TsTauGrid[c] << ": stated " << report.tables->stated[k][r][c]
                       << ", optimised " << Literal(found) << '\n';
        }
}

// "Kc Falls 3, MV OpenWithin 1": how many breaches each shape of the list had.
std::string ByShape(const std::vector<given::Breach>& breaches)
{
    std::map<std::string, int> counts;
    for (const given::Breach& breach : breaches) {
        const std::string text = given::Describe(breach);
        ++counts[text.substr(0, text.find(" at row"))];
    }
    std::ostringstream out;
    for (const auto& [shape, count] : counts)
        out << (out.str().empty() ? "" : "; ") << shape << " x" << count;
    return out.str();
}

} // namespace

std::string SelfCheckReport(const std::vector<CaseReport>& cases, double seconds, int threads)
{
    std::ostringstream out;
    out << "Self-check of the generated tables of the own method\n"
           "=====================================================\n\n"
           "Every grid point optimised on the stated basis (ITAE, standard equation, MV overshoot limit\n"
           "15 %, no PV limit, no range penalties, Kp = 1, lag " << 100 << " minutes); the stated cells then\n"
           "replace the optimised ones verbatim. 'exact' counts stated cells that the optimisation itself\n"
           "gives as stored (no search starts from the stated cell it is compared with), 'close' those\n"
           "within 3 % (overshoots within 0.5 points), 'beyond' the rest. 'morvex_dbgen --verify yes'\n"
           "re-optimises a sample of the committed generated points.\n\n"
        << "Run: " << std::fixed << std::setprecision(1) << seconds << " s on " << threads << " threads.\n\n";
    Tally all;
    int repairs = 0;
    int breaches = 0;
    int repairedShapes = 0;
    for (const CaseReport& report : cases) {
        out << report.loader->name << '\n';
        std::ostringstream misses;
        for (int k = 0; k < kTableCount; ++k) {
            const Table t = static_cast<Table>(k);
            if (!report.loader->Writes(t))
                continue;
            Tally tally;
            TallyTable(misses, report, t, tally);
            all += tally;
            repairs += report.tables->repaired[k];
            out << "  " << std::left << std::setw(3) << kTableNames[k] << std::right << " stated " << std::setw(3)
                << tally.stated << "  exact " << std::setw(3) << tally.exact << "  close " << std::setw(3)
                << tally.close << "  beyond " << std::setw(3) << tally.beyond << "  cells moved by shapes "
                << report.tables->repaired[k] << '\n';
        }
        if (!misses.str().empty())
            out << "  stated cells the optimisation misses by more than 10 %:\n" << misses.str();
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
    out << "Summary: " << all.stated << " stated cells, " << all.exact << " reproduced exactly, " << all.close
        << " within 3 %, " << all.beyond << " beyond; " << repairedShapes << " breaches of hard shapes repaired by moving "
        << repairs << " generated cells; "
        << breaches << " hard shapes still broken.\n";
    return out.str();
}

} // namespace morvex::dbgen
