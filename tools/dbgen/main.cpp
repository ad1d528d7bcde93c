// morvex_dbgen: optimises every grid point of the own method's self-regulating cases and writes
// their loaders' source and a self-check report.
//
//   morvex_dbgen [--threads N] [--root DIR] [--only NAME[,NAME...]] [--verify yes]
//
// The loaders go to DIR/src/database/loaders/<name>.cpp and the report to
// DIR/tools/dbgen/self-check.txt; DIR defaults to the working directory. With --verify nothing is
// written: a sample of the committed loaders' generated points is re-optimised and compared, and
// the exit status tells whether every one holds.
#include "dbgen/CaseOptimiser.h"
#include "dbgen/CaseTables.h"
#include "dbgen/HeldRepairs.h"
#include "dbgen/LoaderSource.h"
#include "dbgen/SelfCheck.h"
#include "dbgen/Verify.h"

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using morvex::given::StatedLoader;

struct Options {
    int threads = 4; // other builds share the machine
    std::string root = ".";
    std::string only;
    bool verify = false;
};

Options Parse(int argc, char** argv)
{
    Options options;
    for (int k = 1; k + 1 < argc; k += 2) {
        const std::string key = argv[k];
        if (key == "--threads")
            options.threads = std::max(1, std::atoi(argv[k + 1]));
        else if (key == "--root")
            options.root = argv[k + 1];
        else if (key == "--verify")
            options.verify = std::string(argv[k + 1]) == "yes";
        else if (key == "--only")
            options.only = std::string(",").append(argv[k + 1]).append(",");
        else
            throw std::invalid_argument("unknown option " + key);
    }
    return options;
}

void Write(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    file << text;
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

} // namespace

int main(int argc, char** argv)
{
    using namespace morvex;
    try {
        const Options options = Parse(argc, argv);
        std::vector<StatedLoader> loaders;
        for (const StatedLoader& loader : given::kStatedLoaders)
            if (options.only.empty() || options.only.find("," + std::string(loader.name) + ",") != std::string::npos)
                loaders.push_back(loader);

        if (options.verify) {
            const dbgen::VerifyOutcome outcome = dbgen::VerifyCommitted(loaders, options.threads);
            std::cout << outcome.text;
            return outcome.passed ? 0 : 1;
        }

        const auto start = std::chrono::steady_clock::now();
        const std::clock_t cpuStart = std::clock();
        const auto optimum = dbgen::OptimiseCases(loaders, options.threads);

        std::vector<dbgen::CaseTables> tables;
        tables.reserve(loaders.size());
        std::vector<dbgen::CaseReport> reports;
        for (std::size_t n = 0; n < loaders.size(); ++n) {
            tables.push_back(dbgen::Assemble(loaders[n], optimum[n]));
            reports.push_back({&loaders[n], &tables.back(), given::CheckShapes(loaders[n], tables.back().cells, false), {}, {}, {}, {}});
        }
        int reoptimised = dbgen::RepairHoldingMoved(loaders, tables, options.threads);
        for (std::size_t n = 0; n < loaders.size(); ++n) {
            reoptimised += dbgen::SettleMidpoints(loaders[n], tables[n]);
            reoptimised += dbgen::ReleaseOverLimit(loaders[n], tables[n]);
        }
        dbgen::PolishRounding(loaders, tables, options.threads);
        for (std::size_t n = 0; n < loaders.size(); ++n) {
            dbgen::Repair(loaders[n], tables[n]);
            // A repair of the overshoots can move a constant again; the second run sees it.
            for (int pass = 0; pass < 2; ++pass) {
                reports[n].runs = dbgen::StoreOvershoots(loaders[n], tables[n]);
                reports[n].hardBreaches = dbgen::Repair(loaders[n], tables[n]);
            }
            reports[n].unstable = dbgen::UnstableMidpoints(loaders[n], tables[n]);
            for (given::Breach& breach : given::CheckShapes(loaders[n], tables[n].cells, true))
                if (breach.shape->soft)
                    reports[n].softBreaches.push_back(std::move(breach));
            Write(options.root + "/src/database/loaders/" + std::string(loaders[n].name) + ".cpp",
                  dbgen::LoaderSource(loaders[n], tables[n]));
        }
        const dbgen::RunFigures figures{
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC, options.threads, reoptimised};
        const std::string report = dbgen::SelfCheckReport(reports, figures);
        Write(options.root + "/tools/dbgen/self-check.txt", report);
        std::cout << report.substr(report.rfind("Summary"));
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "morvex_dbgen: " << e.what() << '\n';
        return 1;
    }
}
