#pragma once
// The optional slow check of the committed loaders: re-optimises a sample of their generated
// grid points from the committed constants and compares.
#include "database/given/StatedLoaders.h"

#include <span>
#include <string>

namespace morvex::dbgen {

struct VerifyOutcome {
    std::string text;
    bool passed = true;
};

VerifyOutcome VerifyCommitted(std::span<const given::StatedLoader> loaders, int threads);

} // namespace morvex::dbgen
