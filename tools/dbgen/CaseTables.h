#pragma once
// A case's tables: the stated cells verbatim, every other cell from the optimisation as stored,
// then moved where the case's hard shapes require it.
#include "dbgen/CaseOptimiser.h"
#include "dbgen/Seeds.h"
#include "dbgen/Tuning.h"
#include "database/TuningDatabase.h"
#include "database/given/ShapeCheck.h"

#include <array>
#include <optional>
#include <string>

namespace morvex::dbgen {

inline constexpr int kTableCount = 5;

struct CaseTables {
    TuningDatabase cells;                                  // the tables the loader writes
    std::array<PerPoint<std::string>, kTableCount> stated; // a stated cell's literal, else empty
    std::array<PerPoint<double>, kTableCount> optimised;   // a free optimisation's own value, as stored
    std::array<PerPoint<bool>, kTableCount> moved{};       // generated cells that a shape repair moved
    std::array<int, kTableCount> repaired{};               // how many of them, per table
    // Once the overshoot cells come from the runs of the stored tunings, a repair keeps them
    // within this much of their run.
    std::optional<PerPoint<PointResult>> runs;

    bool IsStated(given::Table t, int row, int column) const
    {
        return !stated[static_cast<int>(t)][row][column].empty();
    }
};

CaseTables Assemble(const given::StatedLoader& loader, const CaseOptimum& optimum);

// The tuning a point's cells hold, with 0 for the constants the case does not use.
Tuning StoredTuning(const given::StatedLoader& loader, const TuningDatabase& db, int row, int column);
Tuning StoredTuning(const given::StatedLoader& loader, const CaseTables& tables, int row, int column);

// What a search at the point must keep: the constants stated there and those a repair moved.
Held KeptAt(const given::StatedLoader& loader, const CaseTables& tables, int row, int column);

// Moves generated cells (never stated ones) until the loader's hard shapes hold, as far as they
// can; returns the hard breaches that remain.
std::vector<given::Breach> Repair(const given::StatedLoader& loader, CaseTables& tables);

} // namespace morvex::dbgen
