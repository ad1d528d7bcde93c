/*
 * Checks the fixed breakpoint grids and the basic storage of a TuningDatabase. The θ/τ row grid
 * must rise strictly from 0 at row 1 to 10 at row 47, and the ts/τ columns must step by 0.25 from
 * 0. Every table must start empty, and a store must change only its own cell.
 */
#include "database/TuningDatabase.h"

#include <gtest/gtest.h>

using morvex::TuningDatabase;

TEST(TuningDatabase, GridsRiseStrictlyFromZeroToTheirLastBreakpoint)
{
    const auto& rows = TuningDatabase::ThetaTauGrid;
    EXPECT_EQ(rows[1], 0);
    EXPECT_EQ(rows[11], 0.5);
    EXPECT_EQ(rows[46], 4);
    EXPECT_EQ(rows[47], 10);
    for (int i = 2; i <= morvex::DatabaseRowCount; ++i)
        EXPECT_LT(rows[i - 1], rows[i]) << "row " << i;

    // Column j holds (j - 1) · 0.25, so column 5 is 1.0; index 0 is not checked.
    const auto& columns = TuningDatabase::TsTauGrid;
    for (int j = 1; j <= morvex::DatabaseColumnCount; ++j)
        EXPECT_EQ(columns[j], (j - 1) * 0.25) << "column " << j;
}

TEST(TuningDatabase, CellsAreEmptyUntilStoredAndKeepWhatWasStored)
{
    TuningDatabase database;
    EXPECT_TRUE(database.KcTable.isEmpty(1, 1));
    EXPECT_TRUE(database.PVovershootTable.isEmpty(47, 5));

    database.KcTable.store(47, 5, 0.187);
    EXPECT_FALSE(database.KcTable.isEmpty(47, 5));
    EXPECT_EQ(database.KcTable(47, 5), 0.187);
    // A store into KcTable leaves the same cell of TiTable empty, so the tables do not share
    // cells.
    EXPECT_TRUE(database.TiTable.isEmpty(47, 5));
}
