#pragma once
// The slow check of the committed loaders: re-optimises a sample of their grid points from the
// committed constants, with the stated ones held, and compares.
#include "database/given/StatedLoaders.h"

#include <span>
#include <string>

namespace morvex::dbgen {

struct VerifyOutcome {
    std::string text;
    bool passed = true;
};

// The rows sampled by default, in every column.
inline constexpr int kVerifyRows[] = {2, 9, 14, 20, 27, 33, 40, 45};

VerifyOutcome VerifyCommitted(std::span<const given::StatedLoader> loaders, int threads,
                              std::span<const int> rows = kVerifyRows);

} // namespace morvex::dbgen
