#pragma once
// The report of a generator run: how well the optimisation reproduces the stated cells, what the
// shape repairs moved, and which shapes still break.
#include "dbgen/CaseTables.h"

#include <string>
#include <vector>

namespace morvex::dbgen {

struct CaseReport {
    const given::StatedLoader* loader;
    const CaseTables* tables;
    std::vector<given::Breach> repaired;     // hard breaches of the optimised cells, before the repair
    std::vector<given::Breach> hardBreaches; // after the repair
    std::vector<given::Breach> softBreaches; // reported, never forced
};

std::string SelfCheckReport(const std::vector<CaseReport>& cases, double seconds, int threads);

} // namespace morvex::dbgen
