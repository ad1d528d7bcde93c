#pragma once

namespace morvex {

// Where the phase lag of Kp·e^(−θs)/(τs + 1) reaches 180°: ω on the grid of the frequency scan
// (the first sample past the crossover) and the ultimate gain there per unit process gain.
struct UltimateFrequency {
    double omega = 0; // radians per minute
    double gainTimesKp = 0; // Ku·Kp, positive
};

// θ > 0 and τ > 0, both in minutes.
UltimateFrequency UltimateFrequencySearch(double theta, double tau);

} // namespace morvex
