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
#include "dbgen/LoaderSource.h"
#include "dbgen/SelfCheck.h"
#include "dbgen/Verify.h"

#include <chrono>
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
            options.only = "," + std::string(argv[k + 1]) + ",";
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
        const auto optimum = dbgen::OptimiseCases(loaders, options.threads);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

        std::vector<dbgen::CaseTables> tables;
        tables.reserve(loaders.size());
        std::vector<dbgen::CaseReport> reports;
        for (std::size_t n = 0; n < loaders.size(); ++n) {
            tables.push_back(dbgen::Assemble(loaders[n], optimum[n]));
            auto repaired = given::CheckShapes(loaders[n], tables.back().cells, false);
            auto breaches = dbgen::Repair(loaders[n], tables.back());
            std::vector<given::Breach> soft;
            for (given::Breach& breach : given::CheckShapes(loaders[n], tables.back().cells, true))
                if (breach.shape->soft)
                    soft.push_back(std::move(breach));
            Write(options.root + "/src/database/loaders/" + std::string(loaders[n].name) + ".cpp",
                  dbgen::LoaderSource(loaders[n], tables.back()));
            reports.push_back({&loaders[n], &tables.back(), std::move(repaired), std::move(breaches), std::move(soft)});
        }
        const std::string report = dbgen::SelfCheckReport(reports, seconds, options.threads);
        Write(options.root + "/tools/dbgen/self-check.txt", report);
        std::cout << report.substr(report.rfind("Summary"));
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "morvex_dbgen: " << e.what() << '\n';
        return 1;
    }
}
