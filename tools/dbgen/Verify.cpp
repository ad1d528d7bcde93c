#include "dbgen/Verify.h"

#include "dbgen/Parallel.h"
#include "dbgen/PointSearch.h"
#include "dbgen/Seeds.h"
#include "database/Loaders.h"
#include "database/given/StatedCells.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace morvex::dbgen {
namespace {

constexpr int kSampleRows[] = {2, 9, 14, 20, 27, 33, 40, 45};
constexpr double kPenaltyExcess = 0.02; // the stored constants may score this much worse
constexpr double kConstantsApart = 0.05; // or lie this close to the re-optimised ones
constexpr double kTdApart = 0.005;       // Td/τ, absolutely

struct Sample {
    int row = 0, column = 0;
    bool checked = false, passed = false;
    std::string note;
};

bool Near(double a, double b, double relative) { return std::abs(a - b) <= relative * std::abs(b); }

Sample Check(const given::StatedLoader& loader, const TuningDatabase& db, int row, int column, SimulationState& state)
{
    Sample s;
    s.row = row;
    s.column = column;
    const Tuning stored{SearchesKc(loader) ? db.KcTable(row, column) : 0, SearchesTi(loader) ? db.TiTable(row, column) : 0,
                        SearchesTd(loader) ? db.TdTable(row, column) : 0};
    PointSearch point(loader, TuningDatabase::ThetaTauGrid[row], TuningDatabase::TsTauGrid[column], state);
    const PointResult own = point.Run(stored);
    const PointResult again = point.Search(UsableStart(loader, stored));
    const bool scores = own.penalty <= again.penalty * (1 + kPenaltyExcess);
    const bool close = (!SearchesKc(loader) || Near(stored.kc, again.tuning.kc, kConstantsApart)) &&
                       (!SearchesTi(loader) || Near(stored.ti, again.tuning.ti, kConstantsApart)) &&
                       (!SearchesTd(loader) || std::abs(stored.td - again.tuning.td) <= kTdApart);
    s.checked = true;
    s.passed = scores || close;
    std::ostringstream note;
    note << "θ/τ " << TuningDatabase::ThetaTauGrid[row] << ", ts/(60τ) " << TuningDatabase::TsTauGrid[column]
         << ": stored " << stored.kc << ' ' << stored.ti << ' ' << stored.td << " (penalty " << own.penalty
         << "), re-optimised " << again.tuning.kc << ' ' << again.tuning.ti << ' ' << again.tuning.td << " (penalty "
         << again.penalty << ')';
    s.note = note.str();
    return s;
}

} // namespace

VerifyOutcome VerifyCommitted(std::span<const given::StatedLoader> loaders, int threads)
{
    std::vector<TuningDatabase> committed(loaders.size());
    std::vector<std::vector<Sample>> samples(loaders.size());
    std::vector<std::function<void()>> tasks;
    for (std::size_t n = 0; n < loaders.size(); ++n) {
        RunLoader(LoaderNamed(loaders[n].name).value(), committed[n]);
        tasks.emplace_back([&, n] {
            SimulationState state(SimulationSetup{}.DeadtimeBufferLength);
            // Only points whose constants are all generated: a stated one holds the others away
            // from the optimum that a free search finds.
            PerPoint<bool> stated{};
            for (const given::StatedCell& cell : given::LayOut(loaders[n].cells))
                if (cell.table == given::Table::Kc || cell.table == given::Table::Ti || cell.table == given::Table::Td)
                    stated[cell.row][cell.column] = true;
            for (int row : kSampleRows)
                for (int column = 1; column <= DatabaseColumnCount; ++column)
                    if (!stated[row][column])
                        samples[n].push_back(Check(loaders[n], committed[n], row, column, state));
        });
    }
    RunAll(tasks, threads);

    VerifyOutcome outcome;
    std::ostringstream out;
    for (std::size_t n = 0; n < loaders.size(); ++n) {
        int passed = 0;
        for (const Sample& s : samples[n])
            passed += s.passed ? 1 : 0;
        out << loaders[n].name << ": " << passed << " of " << samples[n].size() << " sampled generated points hold\n";
        for (const Sample& s : samples[n])
            if (!s.passed) {
                out << "  " << s.note << '\n';
                outcome.passed = false;
            }
    }
    outcome.text = out.str();
    return outcome;
}

} // namespace morvex::dbgen
