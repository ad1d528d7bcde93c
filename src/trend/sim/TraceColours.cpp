/*
 * Tables for the trace colour menus: the colour columns, one submenu per trace, and the item names
 * built from both. Choosing an item sets that trace's colour, except in the exclude column. The
 * designed defaults make SP blue, PV red and MV green.
 */
#include "trend/sim/TraceColours.h"

namespace morvex {

// A column's index is its position in this table. The last column has no colour.
const std::array<TraceItemColumn, TraceItemColumnCount> TraceItemColumns{{
    {"black", TrendColour::Black},
    {"red", TrendColour::Red},
    {"green", TrendColour::Green},
    {"yellow", TrendColour::Yellow},
    {"blue", TrendColour::Blue},
    {"magenta", TrendColour::Magenta},
    {"cyan", TrendColour::Cyan},
    {"white", TrendColour::White},
    {"exclude", std::nullopt},
}};

// Indexed by TrendTrace, so the rows must follow that enum's order.
const std::array<TraceSubmenu, TrendTraceCount> TraceSubmenus{{
    {"SPtrend", "SP", "SP"},
    {"PVtrend", "PV", "PV"},
    {"MVtrend", "MV", "MV"},
    {"Paction", "P action", "P"},
    {"Iaction", "I action", "I"},
    {"Daction", "D action", "D"},
    {"PIaction", "P+I action", "PI"},
}};

namespace {

// Positions in TraceItemColumns.
constexpr std::size_t RedColumn = 1;
constexpr std::size_t GreenColumn = 2;
constexpr std::size_t BlueColumn = 4;

std::size_t IndexOf(TrendTrace trace)
{
    return static_cast<std::size_t>(trace);
}

} // namespace

std::string TraceItemName(TrendTrace trace, std::size_t column)
{
    // The D trace's blue item has a name of its own instead of the prefix plus "blue".
    if (trace == TrendTrace::D && column == BlueColumn)
        return "dBlue";
    // at() throws std::out_of_range for a trace or column past the end of its table.
    return std::string(TraceSubmenus.at(IndexOf(trace)).itemPrefix) + TraceItemColumns.at(column).caption;
}

// The column marked at the start for each trace. Traces other than SP, PV and MV start at exclude.
std::size_t DesignColumn(TrendTrace trace)
{
    switch (trace) {
    case TrendTrace::SP:
        return BlueColumn;
    case TrendTrace::PV:
        return RedColumn;
    case TrendTrace::MV:
        return GreenColumn;
    default:
        return ExcludeColumn;
    }
}

// Sets only SP, PV and MV; the other traces keep the colours they held.
void LoadTraceColours(TraceColours& colours)
{
    colours[IndexOf(TrendTrace::SP)] = TrendColour::Blue;
    colours[IndexOf(TrendTrace::PV)] = TrendColour::Red;
    colours[IndexOf(TrendTrace::MV)] = TrendColour::Green;
}

void ChooseTraceItem(TraceColours& colours, TrendTrace trace, std::size_t column)
{
    // The exclude column has no colour, so choosing it leaves the trace's colour unchanged.
    if (const std::optional<RgbColour> colour = TraceItemColumns.at(column).colour)
        colours[IndexOf(trace)] = *colour;
}

} // namespace morvex
