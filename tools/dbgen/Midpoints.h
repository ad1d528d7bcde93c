#pragma once
// The estimates halfway between neighbouring grid points: the lookup mixes the two points'
// constants there (the gain geometrically), and that mix must still be a stable loop.
#include "dbgen/CaseTables.h"

#include <vector>

namespace morvex::dbgen {

// An estimate whose controller output runs beyond this overshoot sits on its clamps: the loop
// does not settle.
inline constexpr double kStableMVovershoot = 100;

struct Midpoint {
    int row0, column0; // one grid point
    int row1, column1; // its neighbour one row down or one column right
    PointResult run;   // of the estimate halfway between them
};

// The tuning the lookup gives halfway between two points' tunings.
Tuning Halfway(const Tuning& a, const Tuning& b);

// Whether every estimate halfway between the point, with `tuning` in its cells, and its
// neighbours in `db` settles.
bool SettlesAround(const given::StatedLoader& loader, const TuningDatabase& db, int row, int column, const Tuning& tuning);

// Every midpoint of neighbouring grid points whose estimate does not settle.
std::vector<Midpoint> UnstableMidpoints(const given::StatedLoader& loader, const CaseTables& tables);

// Where the estimate halfway between two points does not settle, searches the constants of one
// of them that no entry states and no repair moved again, for its own penalty with the
// midpoint's estimate kept well off the clamps; returns how many points it searched.
int SettleMidpoints(const given::StatedLoader& loader, CaseTables& tables);

} // namespace morvex::dbgen
