#pragma once
// Starting points of the searches, spread over the grid from a case's stated cells.
#include "dbgen/Tuning.h"
#include "database/TuningDatabase.h"
#include "database/given/StatedLoaders.h"

#include <array>
#include <optional>

namespace morvex::dbgen {

template <typename T>
using PerPoint = std::array<std::array<T, DatabaseColumnCount + 1>, DatabaseRowCount + 1>; // [row][column]

// For each table the case searches: the stated cells of the other points, filled along each row
// that holds any (linearly between them, level beyond) and then down each column; Kc·Kp on its
// logarithm.
PerPoint<Tuning> SeedsOf(const given::StatedLoader& loader);

// The constants stated at each point, of the tables the case searches: a search there holds them.
PerPoint<Held> StatedConstants(const given::StatedLoader& loader);

// Whether `held` leaves none of the constants the case searches free.
bool HoldsAll(const given::StatedLoader& loader, const Held& held);

// Which constants the case searches; the others start (and stay) at 0.
bool SearchesKc(const given::StatedLoader& loader);
bool SearchesTi(const given::StatedLoader& loader);
bool SearchesTd(const given::StatedLoader& loader);

// A start the search can move in every coordinate the case uses: no such coordinate 0 or at
// the run's floor, the others exactly 0.
Tuning UsableStart(const given::StatedLoader& loader, const Tuning& t);

} // namespace morvex::dbgen
