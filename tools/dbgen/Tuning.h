#pragma once
// What the generator finds at one grid point, in the tables' own units.
#include "database/given/Stated.h"

#include <optional>

namespace morvex::dbgen {

// The MV overshoot, in percent, beyond which every generated run is penalised; the tables store
// no more than it.
inline constexpr double kMVovershootLimit = 15;

struct Tuning {
    double kc = 0; // Kc·Kp
    double ti = 0; // Ti/τ
    double td = 0; // Td/τ
};

// The constants a search keeps where they are: those a point states, and those a shape repair
// has moved. The others are searched.
struct Held {
    std::optional<double> kc, ti, td;

    bool Any() const { return kc || ti || td; }
    Tuning Apply(Tuning t) const
    {
        return {kc.value_or(t.kc), ti.value_or(t.ti), td.value_or(t.td)};
    }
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
