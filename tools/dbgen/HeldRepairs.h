#pragma once
// Keeps every point's stored constants one tuning after the shape repairs: where a repair moves
// a constant, the point's other generated constants are searched again with it held, and the
// overshoot cells come from a run of the constants as finally stored.
#include "dbgen/CaseTables.h"

#include <span>
#include <vector>

namespace morvex::dbgen {

// Repairs the shapes of every case and re-optimises the points whose constants a repair moved,
// round after round while the repairs move more; returns how many point searches it ran.
int RepairHoldingMoved(std::span<const given::StatedLoader> loaders, std::vector<CaseTables>& tables, int threads);

// Where a point's stored tuning still runs more than a point past the MV limit, searches it again
// with one of the constants a repair moved set free, and keeps the result where the hard shapes
// still hold; returns how many points it mended.
int ReleaseOverLimit(const given::StatedLoader& loader, CaseTables& tables);

// Moves the generated constants of every point by steps of their last stored figure while that
// lowers the penalty of their run: three significant figures can push a tuning on the MV limit
// just beyond it, where the penalty is steep.
void PolishRounding(std::span<const given::StatedLoader> loaders, std::vector<CaseTables>& tables, int threads);

// Writes into every MV and PV cell that no entry states the overshoot of the point's stored
// tuning, rounded as the tables round; returns each point's run.
PerPoint<PointResult> StoreOvershoots(const given::StatedLoader& loader, CaseTables& tables);

} // namespace morvex::dbgen
