#pragma once
// Measurement noise. The uniform generator is never seeded: every start of the program repeats
// the same sequence, and each plot goes on where the previous one stopped.
#include <cstdint>

namespace morvex {

// A small xorshift generator of single-precision numbers on [0, 1).
class UniformGenerator {
public:
    float next()
    {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 7;
        state_ ^= state_ << 17;
        // The top 24 bits: every float of the form k / 2^24, never 1.
        return static_cast<float>(state_ >> 40) * (1.0f / 16777216.0f);
    }

private:
    std::uint64_t state_ = 0x2545F4914F6CDD1DULL;
};

// The one generator of the program.
UniformGenerator& TrendNoiseGenerator();

// A near-normal deviate of mean 0 and standard deviation 1: twelve uniforms less 6.
inline double NormalDeviate(UniformGenerator& uniform)
{
    double sum = 0;
    for (int k = 0; k < 12; ++k)
        sum += uniform.next();
    return sum - 6;
}

} // namespace morvex
