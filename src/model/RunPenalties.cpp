/*
 * Turns each limit a model run breaks into a penalty proportional to the excess, added to the
 * run's penalty through two helpers: one for a single upper limit and one for a range. A value
 * exactly at a limit adds nothing.
 */
#include "model/RunPenalties.h"

namespace morvex {

namespace {

void AddExcess(double& penalty, double value, double limit)
{
    if (value > limit)
        penalty += PenaltyPerUnit * (value - limit);
}

// Example: Kc 0.00005 with KcMin 0.0001 adds 1000000 × 0.00005 = 50.
void AddOutside(double& penalty, double value, double min, double max)
{
    if (value < min)
        penalty += PenaltyPerUnit * (min - value);
    AddExcess(penalty, value, max);
}

} // namespace

void AddOvershootPenalties(double& penalty, ProcessType process, DisturbanceType disturbance,
                           double MVovershoot, double PVovershoot, double MVovershootLimit,
                           double PVovershootLimit)
{
    if (process == ProcessType::SelfRegulating || disturbance == DisturbanceType::ChangeLoad)
        AddExcess(penalty, MVovershoot, MVovershootLimit);
    if (disturbance == DisturbanceType::ChangeSP)
        AddExcess(penalty, PVovershoot, PVovershootLimit);
}

void AddRangePenalties(double& penalty, ActionsIncluded actions, double Kc, double Ti, double Td,
                       const SearchLimits& limits)
{
    if (actions != ActionsIncluded::Ionly)
        AddOutside(penalty, Kc, limits.KcMin, limits.KcMax);
    if (actions != ActionsIncluded::Ponly)
        AddOutside(penalty, Ti, limits.TiMin, limits.TiMax);
    if (actions == ActionsIncluded::PID) {
        AddOutside(penalty, Td, limits.TdMin, limits.TdMax);
        // Example: Td 2 with Ti 2 exceeds 1.9 by 0.1 and adds 100000, on top of any penalty for Td
        // being out of its range.
        AddExcess(penalty, Td, 0.95 * Ti);
    }
}

} // namespace morvex
