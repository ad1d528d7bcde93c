/*
 * Checks the trace item table and the colour slots it feeds. Every pair of trace and column must
 * have its own name. Choosing an item writes its colour into that trace's slot, while the exclude
 * column leaves the slot as it is. Loading resets only the first three slots.
 */
#include "trend/sim/TraceColours.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace morvex;

namespace {

TEST(TraceColours, NamesSixtyThreeItemsOneOfThemIrregular)
{
    std::set<std::string> names;
    for (std::size_t t = 0; t < TrendTraceCount; ++t)
        for (std::size_t column = 0; column < TraceItemColumnCount; ++column)
            names.insert(TraceItemName(static_cast<TrendTrace>(t), column));
    // The set can only reach the product of traces and columns if no two pairs share a name.
    EXPECT_EQ(names.size(), TrendTraceCount * TraceItemColumnCount);
    for (const char* name : {"SPblack", "PVgreen", "MVwhite", "Pexclude", "Icyan", "dBlue", "Dred", "PIexclude"})
        EXPECT_TRUE(names.count(name)) << name;
    EXPECT_FALSE(names.count("Dblue"));
}

TEST(TraceColours, AColourItemWritesItsColourAndExcludeKeepsTheTraceColour)
{
    TraceColours colours{};
    LoadTraceColours(colours);
    EXPECT_EQ(colours, (TraceColours{TrendColour::Blue, TrendColour::Red, TrendColour::Green, 0, 0, 0, 0}));

    ChooseTraceItem(colours, TrendTrace::SP, ExcludeColumn);
    EXPECT_EQ(colours[0], TrendColour::Blue);
    ChooseTraceItem(colours, TrendTrace::SP, 1);
    EXPECT_EQ(colours[0], 255U);
    ChooseTraceItem(colours, TrendTrace::I, 6);
    EXPECT_EQ(colours[static_cast<std::size_t>(TrendTrace::I)], 16776960U);
    ChooseTraceItem(colours, TrendTrace::PV, 0);
    EXPECT_EQ(colours[1], 0U);

    LoadTraceColours(colours);
    EXPECT_EQ(colours, (TraceColours{TrendColour::Blue, TrendColour::Red, TrendColour::Green, 0, 16776960U, 0, 0}))
        << "loading again resets SP, PV and MV only";
    for (std::size_t t = 0; t < TrendTraceCount; ++t)
        EXPECT_EQ(DesignColumn(static_cast<TrendTrace>(t)) == ExcludeColumn, t >= 3);
}

} // namespace
