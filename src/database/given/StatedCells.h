#pragma once
// Lays the stated entries of a loader on the database grid.
#include "database/given/Stated.h"

#include <span>
#include <string_view>
#include <vector>

namespace morvex::given {

struct StatedCell {
    Table table;
    int row;    // 1..47
    int column; // 1..5
    std::string_view literal;
    double value;
};

// The row (1..47) or column (1..5) whose breakpoint is exactly the ratio; throws
// std::invalid_argument when there is none.
int RowOf(double thetaTau);
int ColumnOf(double tsTau);

// The literals of a space-separated list, and the number a literal stands for (throws
// std::invalid_argument when it is none).
std::vector<std::string_view> Words(std::string_view text);
double Parse(std::string_view literal);

// Every cell that the entries state, in the entries' order (a cell stated twice appears twice).
// Throws std::invalid_argument when an entry starts off the grid or runs beyond it.
std::vector<StatedCell> LayOut(std::span<const Stated> entries);

} // namespace morvex::given
