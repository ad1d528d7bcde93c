/*
 * Holds the fixed coefficient table for the Smith-Murrill power-law correlations, one row per
 * criterion, disturbance and set of actions. It hands the table out as a read-only span over
 * static storage, so a caller may keep the span for the life of the program.
 */
#include "engine/methods/SmithMurrillCoefficients.h"

namespace morvex {
namespace {

using enum TuningCriterion;
using enum ActionsIncluded;
constexpr auto SP = DisturbanceType::ChangeSP;
constexpr auto Load = DisturbanceType::ChangeLoad;
// An empty optional, so the quarter-decay row matches a set-point change and a load change alike.
constexpr std::optional<DisturbanceType> Either;

// Set-point rows exist only for IAE and ITAE with integral action. P-only rows leave C to F at
// zero, and PI rows leave E and F at zero, which makes Td = 0·τ·x⁰ = 0. The quoted bound is C/D
// rounded: for IAE set-point PI, 1.02/0.323 ≈ 3.16 gives "3.2", and for IAE set-point PID,
// 0.74/0.13 ≈ 5.69 gives "5.7".
constexpr SmithMurrillRow kRows[] = {
    // criterion, disturbance, actions, A, B, C, D, E, F, quoted bound
    {IAE, SP, PID, 1.086, 0.869, 0.74, 0.13, 0.348, 0.914, "5.7"},
    {IAE, SP, PI, 0.758, 0.861, 1.02, 0.323, 0, 0, "3.2"},
    {IAE, Load, PID, 1.435, 0.921, 0.878, 0.749, 0.482, 1.137, nullptr},
    {IAE, Load, PI, 0.984, 0.986, 0.608, 0.707, 0, 0, nullptr},
    {IAE, Load, Ponly, 0.902, 0.985, 0, 0, 0, 0, nullptr},
    {ISE, Load, PID, 1.495, 0.945, 1.101, 0.771, 0.56, 1.006, nullptr},
    {ISE, Load, PI, 1.305, 0.959, 0.492, 0.739, 0, 0, nullptr},
    {ISE, Load, Ponly, 1.411, 0.917, 0, 0, 0, 0, nullptr},
    {ITAE, SP, PID, 0.965, 0.855, 0.796, 0.147, 0.308, 0.929, "5.4"},
    {ITAE, SP, PI, 0.586, 0.916, 1.03, 0.165, 0, 0, "6.2"},
    {ITAE, Load, PID, 1.357, 0.947, 0.842, 0.738, 0.381, 0.995, nullptr},
    {ITAE, Load, PI, 0.859, 0.977, 0.674, 0.68, 0, 0, nullptr},
    {ITAE, Load, Ponly, 0.49, 1.084, 0, 0, 0, 0, nullptr},
    {QuarterDecay, Either, Ponly, 1.235, 0.924, 0, 0, 0, 0, nullptr},
};

} // namespace

std::span<const SmithMurrillRow> SmithMurrillCoefficients()
{
    return kRows;
}

} // namespace morvex
