#pragma once
// A case's tables: the stated cells verbatim, every other cell from the optimisation as stored,
// then moved where the case's hard shapes require it.
#include "dbgen/Seeds.h"
#include "dbgen/Tuning.h"
#include "database/TuningDatabase.h"
#include "database/given/ShapeCheck.h"

#include <array>
#include <string>

namespace morvex::dbgen {

inline constexpr int kTableCount = 5;

struct CaseTables {
    TuningDatabase cells;                                  // the tables the loader writes
    std::array<PerPoint<std::string>, kTableCount> stated; // a stated cell's literal, else empty
    std::array<PerPoint<double>, kTableCount> optimised;   // the optimisation's own value, as stored
    std::array<int, kTableCount> repaired{};               // generated cells that a shape moved

    bool IsStated(given::Table t, int row, int column) const
    {
        return !stated[static_cast<int>(t)][row][column].empty();
    }
};

CaseTables Assemble(const given::StatedLoader& loader, const PerPoint<PointResult>& optimum);

// Moves generated cells (never stated ones) until the loader's hard shapes hold, as far as they
// can; returns the hard breaches that remain.
std::vector<given::Breach> Repair(const given::StatedLoader& loader, CaseTables& tables);

} // namespace morvex::dbgen
