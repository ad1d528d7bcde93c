#include "engine/methods/UltimateFrequencySearch.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace morvex {
namespace {

constexpr double kPi = 3.141592654;
constexpr double kScanStep = 0.0001; // radians per minute
constexpr double kScanStartPastPole = 0.01;
// A longer scan is replaced by a bisection placed on the same grid: tiny deadtimes would take
// billions of steps, and below about 1e-12 minutes a step no longer changes ω at all.
constexpr double kMaxScanSteps = 1e6;

// Zero at the crossover, negative between the pole of tan(ωθ) at π/(2θ) and the crossover.
double ScanFunction(double omega, double theta, double tau)
{
    return tau * omega + std::tan(omega * theta);
}

// The phase lag beyond 180°: it rises with ω everywhere, so it has one root, the crossover. That
// is where τω + tan(ωθ) changes sign, at π itself: the scan's rounded constant would put tiny
// deadtimes several samples off.
double PhaseExcess(double omega, double theta, double tau)
{
    return theta * omega + std::atan(tau * omega) - std::numbers::pi;
}

bool Crossed(double previous, double next)
{
    return next == 0 || std::signbit(previous) != std::signbit(next);
}

std::optional<UltimateFrequency> Scan(double start, double theta, double tau, double maxSteps)
{
    double omega = start;
    double previous = ScanFunction(omega, theta, tau);
    for (double step = 0; step < maxSteps; ++step) {
        omega += kScanStep;
        const double next = ScanFunction(omega, theta, tau);
        if (Crossed(previous, next))
            return UltimateFrequency {omega, -1 / std::cos(omega * theta)};
        previous = next;
    }
    return std::nullopt;
}

// The crossover lies between π/(2θ), where the lag's phase is still short of 90°, and π/θ.
double Crossover(double theta, double tau)
{
    double below = kPi / (2 * theta);
    double above = kPi / theta;
    for (int halving = 0; halving < 200; ++halving) {
        const double middle = below + (above - below) / 2;
        if (middle <= below || middle >= above)
            break;
        (PhaseExcess(middle, theta, tau) < 0 ? below : above) = middle;
    }
    return above;
}

// The grid can place the crossover where its step is finer than the interval that holds the
// crossover, and where ω is small enough for a step to be told from its neighbours.
bool GridPlacesCrossover(double theta)
{
    constexpr double kLargestResolvedOmega = 1e9;
    return kScanStep <= kPi / (2 * theta) && kPi / theta <= kLargestResolvedOmega;
}

// The crossover moved to the first sample of the scan's grid at or past it. The gain is the
// reciprocal of the model's amplitude ratio: unlike −1/cos(ωθ) it stays true when the crossover
// lies close to the pole of the tangent, less than a step from it.
UltimateFrequency CrossoverOnScanGrid(double start, double theta, double tau)
{
    const double crossover = Crossover(theta, tau);
    const auto gainAt = [tau](double omega) { return std::hypot(1.0, tau * omega); };
    if (!GridPlacesCrossover(theta))
        return {crossover, gainAt(crossover)};
    const auto sample = [start](double n) { return start + n * kScanStep; };
    double n = std::ceil((crossover - start) / kScanStep);
    while (PhaseExcess(sample(n), theta, tau) < 0)
        ++n;
    while (PhaseExcess(sample(n - 1), theta, tau) >= 0)
        --n;
    return {sample(n), gainAt(sample(n))};
}

} // namespace

UltimateFrequency UltimateFrequencySearch(double theta, double tau)
{
    const double start = kPi / (2 * theta) + kScanStartPastPole;
    const bool startsBeforeCrossover = theta * start < kPi && ScanFunction(start, theta, tau) < 0;
    // Bounded by the steps to the crossover itself, not to the half turn: a short deadtime with a
    // long lag crosses over soon after the start, and its scan must give its own sample and gain.
    if (startsBeforeCrossover && GridPlacesCrossover(theta)
        && (Crossover(theta, tau) - start) / kScanStep < kMaxScanSteps) {
        if (const auto scanned = Scan(start, theta, tau, kMaxScanSteps))
            return *scanned;
    }
    return CrossoverOnScanGrid(start, theta, tau);
}

} // namespace morvex
