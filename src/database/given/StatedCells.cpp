/*
 * Splits each stated entry into single grid cells. The entry's start is matched exactly to a θ/τ
 * row and a ts/(60τ) column. Its space-separated literals are parsed and placed down the column,
 * across the row, or filled down the column. A bad breakpoint, literal or overrun throws
 * std::invalid_argument.
 */
#include "database/given/StatedCells.h"

#include "database/TuningDatabase.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace morvex::given {
namespace {

template <std::size_t N>
int IndexOf(const std::array<double, N>& grid, double ratio, const char* what)
{
    // Index 0 is never matched, so the index found is the row or column number itself. The match
    // is exact, so a ratio only matches the very same double.
    for (std::size_t i = 1; i < N; ++i)
        if (grid[i] == ratio)
            return static_cast<int>(i);
    throw std::invalid_argument(std::string(what) + " " + std::to_string(ratio) + " is no breakpoint");
}

void RequireOnGrid(int row, int column)
{
    // A run starts at a breakpoint that was found and only grows, so only the upper bounds can be
    // crossed. A Down run of three literals from row 46 reaches row 48 and throws.
    if (row > DatabaseRowCount || column > DatabaseColumnCount)
        throw std::invalid_argument("a stated run leaves the grid");
}

} // namespace

double Parse(std::string_view literal)
{
    double value = 0;
    const auto [end, error] = std::from_chars(literal.data(), literal.data() + literal.size(), value);
    // The literal must be used up whole, so a trailing character or an empty literal throws
    // instead of yielding a prefix.
    if (error != std::errc() || end != literal.data() + literal.size())
        throw std::invalid_argument("not a number: " + std::string(literal));
    return value;
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!text.empty()) {
        const auto start = text.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        // Only the space character separates words, so "0.5  1.2 " gives two words, and both are
        // views into the caller's text.
        const auto end = std::min(text.find(' '), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

int RowOf(double thetaTau) { return IndexOf(TuningDatabase::ThetaTauGrid, thetaTau, "θ/τ"); }
int ColumnOf(double tsTau) { return IndexOf(TuningDatabase::TsTauGrid, tsTau, "ts/(60τ)"); }

std::vector<StatedCell> LayOut(std::span<const Stated> entries)
{
    std::vector<StatedCell> cells;
    for (const Stated& entry : entries) {
        const int row = RowOf(entry.theta);
        const int column = ColumnOf(entry.ts);
        const auto words = Words(entry.values);
        if (entry.run == Run::Fill) {
            if (words.size() != 1)
                throw std::invalid_argument("a fill takes one literal");
            // The end row comes from RowOf, so a fill cannot leave the grid. A through below theta
            // adds no cells.
            for (int r = row; r <= RowOf(entry.through); ++r)
                cells.push_back({entry.table, r, column, words[0], Parse(words[0])});
            continue;
        }
        for (std::size_t k = 0; k < words.size(); ++k) {
            const int step = static_cast<int>(k);
            const int r = entry.run == Run::Down ? row + step : row;
            const int c = entry.run == Run::Across ? column + step : column;
            RequireOnGrid(r, c);
            cells.push_back({entry.table, r, c, words[k], Parse(words[k])});
        }
    }
    return cells;
}

} // namespace morvex::given
