#pragma once
// The pointer readout over the trend pictures: the time and the axis value under the pointer and
// where their two boxes go, all in twips of the window.
#include <string>

namespace morvex {

// The time at picture x, in the unit of the end time, as " Hh : Mm : Ss".
std::string TrendTimeText(double x, double startTime, double endTime, bool hours);

// Left of txtTrendTime: it follows the pointer along the time axis.
double TrendTimeLeft(double x);

// The value of the range at picture y ("##0.0"); a ruler, not a trace's value.
std::string TrendValueText(double y, double lower, double upper);

// Top of txtValue beside the pointer; the offset is that of the picture (PV 1200, MV 3840).
double TrendValueTop(double y, double offset);

// The width of txtTrendTime as designed, in twips: room for a time below 100 hours.
inline constexpr int TrendTimeBoxWidth = 1215;

// The place and width of txtValue as designed, in twips: left of the pictures, room for a value
// below 100,000.
inline constexpr int TrendValueLeft = 120;
inline constexpr int TrendValueBoxWidth = 735;

inline constexpr double PVReadoutOffset = 1200;
inline constexpr double MVReadoutOffset = 3840;

} // namespace morvex
