#pragma once
// What the generator finds at one grid point, in the tables' own units.
#include "database/given/Stated.h"

namespace morvex::dbgen {

struct Tuning {
    double kc = 0; // Kc·Kp
    double ti = 0; // Ti/τ
    double td = 0; // Td/τ
};

struct PointResult {
    Tuning tuning;
    double penalty = 0;
    double mvOvershoot = 0; // percent
    double pvOvershoot = 0; // percent
    bool tdAtFloor = false; // the derivative time stayed at the model run's floor
};

// The result's value for a table, before the rounding of the store.
inline double OptimisedValue(given::Table t, const PointResult& r)
{
    switch (t) {
    case given::Table::Kc: return r.tuning.kc;
    case given::Table::Ti: return r.tuning.ti;
    case given::Table::Td: return r.tdAtFloor ? 0 : r.tuning.td;
    case given::Table::MV: return r.mvOvershoot;
    case given::Table::PV: break;
    }
    return r.pvOvershoot;
}

} // namespace morvex::dbgen
