#pragma once
// The cells of the own method's tables that are known exactly, and the shapes that every table
// keeps, as data: the table generator writes these cells verbatim and repairs its own cells to
// the shapes; the tests check the committed loaders against both.
#include <string_view>

namespace morvex::given {

enum class Table { Kc, Ti, Td, MV, PV };

// How the literals of one entry are laid on the grid, starting at the cell (theta, ts):
// Down the column one grid row per literal, Across the row one column per literal, or one
// literal Filled down the column from theta through `through`.
enum class Run { Down, Across, Fill };

struct Stated {
    Table table;
    Run run;
    double theta;            // θ/τ of the first cell
    double ts;               // ts/(60τ) of the first cell
    std::string_view values; // literals as stored, separated by spaces
    double through = 0;      // last θ/τ of a Fill
};

enum class Rule {
    Within,       // every cell of the region lies in [low, high]
    OpenWithin,   // every cell of the region that no entry states lies in [low, high]
    Falls,        // down each column of the region every step falls, but into the rows listed
    Rises,        // ... every step rises
    NeverRises,   // ... no step rises
    NeverFalls,   // ... no step falls
    FallsAcross,  // along each row of the region every step falls, but in the rows listed
    NeverRisesAcross,
    NeverFallsAcross,
    FirstLargest, // in each row of the region no cell exceeds the analog one (ts/(60τ) = 0)
    MaxRise,      // down each column of the region no rise exceeds `high`
    MaxFall,      // ... no fall exceeds `high`
    Estimate,     // the lookup at (fromTheta, fromTs) gives `low`, within `high`
    Count,        // `low` cells of the region equal `high`
    Exceeds,      // in each row of the region the cell at toTs lies above the one at fromTs
    NotBelow,     // ... does not lie below it
    Reaches,      // some cell of the region holds `low` and some holds `high`: a stated range
};

// One shape of a table over the region of rows fromTheta..toTheta and columns fromTs..toTs.
// A soft shape is reported by the generator, never forced, and not checked by the tests.
struct Shape {
    Table table;
    Rule rule;
    double fromTheta = 0;
    double toTheta = 10;
    double fromTs = 0;
    double toTs = 1;
    double low = 0;
    double high = 0;
    std::string_view except = {}; // θ/τ of the rows (or the row of a step's end) the rule skips
    bool soft = false;
};

} // namespace morvex::given
