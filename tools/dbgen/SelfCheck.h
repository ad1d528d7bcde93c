#pragma once
// The report of a generator run: how well the optimisation reproduces the stated cells, what the
// shape repairs moved, and which shapes still break.
#include "dbgen/CaseTables.h"
#include "dbgen/Midpoints.h"

#include <string>
#include <vector>

namespace morvex::dbgen {

struct CaseReport {
    const given::StatedLoader* loader;
    const CaseTables* tables;
    std::vector<given::Breach> repaired;     // hard breaches of the optimised cells, before the repair
    std::vector<given::Breach> hardBreaches; // after the repair
    std::vector<given::Breach> softBreaches; // reported, never forced
    PerPoint<PointResult> runs{};            // the model run of every point's stored tuning
    std::vector<Midpoint> unstable;          // estimates halfway between points that do not settle
};

struct RunFigures {
    double seconds;    // wall clock
    double cpuSeconds; // all threads
    int threads;
    int reoptimised;   // point searches after a shape repair moved a constant
};

std::string SelfCheckReport(const std::vector<CaseReport>& cases, const RunFigures& figures);

} // namespace morvex::dbgen
