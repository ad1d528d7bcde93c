/*
 * Checks the stated cells of every loader in kStatedLoaders. Once laid out, they must fall on
 * tables the loader writes, never give one cell two values, keep at most four significant figures,
 * not be negative, and on their own break no hard shape. A last test traces LayOut on hand-made
 * entries down a column, across a row and through a fill, and checks that it refuses an off-grid
 * row or a run past the last column.
 */
#include "database/given/ShapeCheck.h"
#include "database/given/StatedCells.h"
#include "database/given/StatedLoaders.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace morvex::given {
namespace {

// Counts every digit of the literal, less leading zeros, and less trailing zeros only when there
// is no point: "0.0120" gives 3, "1500" gives 2, and a literal of zeros alone gives 0.
int SignificantFigures(std::string_view literal)
{
    std::string digits;
    for (char ch : literal)
        if (ch >= '0' && ch <= '9')
            digits += ch;
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return 0;
    std::string significant = digits.substr(first);
    if (literal.find('.') == std::string_view::npos)
        while (significant.size() > 1 && significant.back() == '0')
            significant.pop_back();
    return static_cast<int>(significant.size());
}

// Holds only the loader's stated cells and nothing the loader computes, so the shapes judge those
// values by themselves.
TuningDatabase StatedOnly(const StatedLoader& loader)
{
    TuningDatabase db;
    for (const StatedCell& cell : LayOut(loader.cells))
        TableOf(db, cell.table).store(cell.row, cell.column, cell.value);
    return db;
}

TEST(StatedCells, LieOnTheGridOfTablesTheLoaderWritesAndNeverContradictEachOther)
{
    for (const StatedLoader& loader : kStatedLoaders) {
        SCOPED_TRACE(std::string(loader.name));
        std::map<std::tuple<Table, int, int>, double> seen;
        for (const StatedCell& cell : LayOut(loader.cells)) {
            EXPECT_TRUE(loader.Writes(cell.table)) << cell.row << ',' << cell.column;
            // emplace keeps the first value for a cell, so a repeated cell passes only if it
            // repeats that value.
            const auto [at, inserted] = seen.emplace(std::tuple(cell.table, cell.row, cell.column), cell.value);
            EXPECT_EQ(at->second, cell.value) << "row " << cell.row << " column " << cell.column;
            EXPECT_LE(SignificantFigures(cell.literal), 4) << cell.literal;
            EXPECT_GE(cell.value, 0) << cell.literal;
        }
    }
}

TEST(StatedCells, KeepEveryHardShapeAmongThemselves)
{
    for (const StatedLoader& loader : kStatedLoaders) {
        SCOPED_TRACE(std::string(loader.name));
        for (const Breach& breach : CheckShapes(loader, StatedOnly(loader), false))
            ADD_FAILURE() << Describe(breach);
    }
}

TEST(StatedCells, AreLaidDownColumnsAcrossRowsAndThroughFills)
{
    constexpr Stated entries[] = {
        {Table::Kc, Run::Down, 0.45, 0.25, "1 2 3"},
        {Table::Ti, Run::Across, 10, 0.5, "4 5 6"},
        {Table::MV, Run::Fill, 3.9, 1, "15", 10},
    };
    const auto cells = LayOut(entries);
    // Three cells down, three across and three from the fill.
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[2].row, 12); // 0.45, 0.5, then 0.6
    EXPECT_EQ(cells[2].column, 2);
    EXPECT_EQ(cells[5].row, 47);
    EXPECT_EQ(cells[5].column, 5);
    EXPECT_EQ(cells[8].row, 47);
    EXPECT_EQ(cells[8].literal, "15");

    // θ/τ 0.33 is not a row of the grid.
    constexpr Stated offGrid[] = {{Table::Kc, Run::Down, 0.33, 0, "1"}};
    EXPECT_THROW(LayOut(offGrid), std::invalid_argument);
    // Three cells across from 0.75 would run past the last column.
    constexpr Stated beyond[] = {{Table::Kc, Run::Across, 0, 0.75, "1 2 3"}};
    EXPECT_THROW(LayOut(beyond), std::invalid_argument);
}

} // namespace
} // namespace morvex::given
