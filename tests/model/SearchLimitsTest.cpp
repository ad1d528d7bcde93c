/*
 * Checks that a default-built SearchLimits starts at the design bounds for Kc, Ti and Td.
 */
#include "model/SearchLimits.h"

#include <gtest/gtest.h>

TEST(SearchLimits, StartsAtTheDesignLimits)
{
    morvex::SearchLimits limits;
    EXPECT_EQ(limits.KcMin, 0.0001);
    EXPECT_EQ(limits.KcMax, 1000);
    EXPECT_EQ(limits.TiMin, 0.001);
    EXPECT_EQ(limits.TdMax, 100);
}
