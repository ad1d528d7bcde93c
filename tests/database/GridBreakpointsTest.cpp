#include "database/TuningDatabase.h"

#include <gtest/gtest.h>

using morvex::TuningDatabase;

// The lookup compares ratios with ">=", so every breakpoint must be the double nearest its decimal
// value (0.8, not 0.5 + 0.1 + 0.1 + 0.1).
TEST(TuningDatabase, EveryBreakpointIsTheNearestDoubleOfItsDecimal)
{
    const auto& rows = TuningDatabase::ThetaTauGrid;
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(rows[i], (i - 1) / 20.0) << "row " << i;
    for (int i = 11; i <= 46; ++i)
        EXPECT_EQ(rows[i], (i - 6) / 10.0) << "row " << i;
    EXPECT_EQ(rows[8], 0.35);
    EXPECT_EQ(rows[9], 0.4);
    EXPECT_EQ(rows[16], 1);
    EXPECT_EQ(rows[26], 2);
    EXPECT_EQ(rows[36], 3);
}
