#pragma once
// What the generator finds at one grid point, in the tables' own units.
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

} // namespace morvex::dbgen
