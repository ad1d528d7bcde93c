#pragma once
// The traces of a trend plot and their colours. Each trace has a submenu of nine items: eight
// colours and "exclude". A colour item writes its colour; "exclude" writes none, so the trace's
// colour stays for when it is drawn again.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace morvex {

// The traces in the order the plot computes and draws them.
enum class TrendTrace { SP, PV, MV, P, I, D, PI };
inline constexpr std::size_t TrendTraceCount = 7;

// &HBBGGRR: red in the low byte.
using RgbColour = std::uint32_t;

namespace TrendColour {
inline constexpr RgbColour Black = 0;
inline constexpr RgbColour Red = 255;
inline constexpr RgbColour Green = 65280;
inline constexpr RgbColour Yellow = 65535;
inline constexpr RgbColour Blue = 16711680;
inline constexpr RgbColour Magenta = 16711935;
inline constexpr RgbColour Cyan = 16776960;
inline constexpr RgbColour White = 16777215;
} // namespace TrendColour

// One colour per trace, indexed by TrendTrace. A colour never written reads 0 (black).
using TraceColours = std::array<RgbColour, TrendTraceCount>;

// A column of every trace's submenu, in menu order.
struct TraceItemColumn {
    const char* caption;
    std::optional<RgbColour> colour; // none: "exclude"
};
inline constexpr std::size_t TraceItemColumnCount = 9;
inline constexpr std::size_t ExcludeColumn = 8;
extern const std::array<TraceItemColumn, TraceItemColumnCount> TraceItemColumns;

// A trace's submenu: its name and caption, and the prefix of its items' names.
struct TraceSubmenu {
    const char* name;
    const char* caption;
    const char* itemPrefix;
};
extern const std::array<TraceSubmenu, TrendTraceCount> TraceSubmenus;

// "PVgreen", "Iexclude"; the D trace's blue item is "dBlue".
std::string TraceItemName(TrendTrace trace, std::size_t column);

// The column checked when the window loads: SP blue, PV red, MV green, the four parts excluded.
std::size_t DesignColumn(TrendTrace trace);

// Loading the window gives SP, PV and MV their colours; the parts keep what they had.
void LoadTraceColours(TraceColours& colours);

// Choosing an item: a colour item writes its colour to the trace, "exclude" writes nothing.
void ChooseTraceItem(TraceColours& colours, TrendTrace trace, std::size_t column);

} // namespace morvex
