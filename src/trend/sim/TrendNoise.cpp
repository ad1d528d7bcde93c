#include "trend/sim/TrendNoise.h"

namespace morvex {

// Created on the first call and returned on every later one.
UniformGenerator& TrendNoiseGenerator()
{
    static UniformGenerator generator;
    return generator;
}

} // namespace morvex
