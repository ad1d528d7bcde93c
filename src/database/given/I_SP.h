/*
 * Cells stated for the I-only set-point case and shapes of its tables, kept as constant data in
 * θ/τ and ts/τ coordinates (0.45, 10) rather than row and column indices. Only Ti and the two
 * overshoot tables appear, since the case has no Kc or Td.
 */
#pragma once
// I only, set-point change.
#include "database/given/Stated.h"

namespace morvex::given {

// The MV cells at 15 add up to the 33 of the Count shape. There are 9 in ts/τ 0 (θ/τ 0 to 0.4) and
// 7 in 0.25. There are 7 in 0.5, 6 in 0.75 (0 to 0.15 and 0.35 to 0.4) and 4 in 1 (0.1 to 0.2 and
// 0.5). The 15s of the telling rows fall among these.
inline constexpr Stated I_SP_cells[] = {
    // The telling rows.
    {Table::Ti, Run::Across, 0, 0, "1.48 1.48 1.51 1.52 1.62"},
    {Table::Ti, Run::Across, 0.5, 0, "2.31 2.28 2.36 2.38 2.19"},
    {Table::Ti, Run::Across, 1, 0, "3.45 3.42 3.5 3.3 3.44"},
    {Table::Ti, Run::Across, 2, 0, "5.51 5.54 5.5 5.42 5.66"},
    {Table::Ti, Run::Across, 4, 0, "9.41 9.45 9.42 9.24 9.56"},
    {Table::Ti, Run::Across, 10, 0, "19.5 19.5 19.6 19.6 19.5"},
    {Table::MV, Run::Across, 0, 0, "15 15 15 15 13.36"},
    {Table::MV, Run::Across, 0.5, 0, "14.26 14.87 13.84 12.55 15"},
    {Table::MV, Run::Across, 1, 0, "9.93 10.35 9.79 11.4 11.36"},
    {Table::MV, Run::Across, 2, 0, "7.51 7.36 7.78 7.91 7.35"},
    {Table::MV, Run::Across, 4, 0, "6.38 6.25 6.49 6.95 6.33"},
    {Table::MV, Run::Across, 10, 0, "8.71 8.76 8.67 8.45 9.11"},
    {Table::PV, Run::Across, 0, 0, "9.03 9.07 9.12 9.54 8.45"},
    {Table::PV, Run::Across, 0.5, 0, "10.67 11.15 10.5 9.72 11.52"},
    {Table::PV, Run::Across, 1, 0, "8.34 8.71 8.29 9.69 9.82"},
    {Table::PV, Run::Across, 2, 0, "6.92 6.8 7.18 7.35 6.89"},
    {Table::PV, Run::Across, 4, 0, "6.2 6.07 6.32 6.76 6.19"},
    {Table::PV, Run::Across, 10, 0, "8.66 8.71 8.63 8.4 9.07"},
    // MV overshoot: the 33 cells at the limit, and the analog column leaving it.
    {Table::MV, Run::Fill, 0, 0, "15", 0.4},
    {Table::MV, Run::Down, 0.45, 0, "14.99"},
    {Table::MV, Run::Fill, 0, 0.25, "15", 0.25},
    {Table::MV, Run::Down, 0.35, 0.25, "15"},
    {Table::MV, Run::Fill, 0, 0.5, "15", 0.25},
    {Table::MV, Run::Down, 0.4, 0.5, "15"},
    {Table::MV, Run::Fill, 0, 0.75, "15", 0.15},
    {Table::MV, Run::Fill, 0.35, 0.75, "15", 0.4},
    {Table::MV, Run::Fill, 0.1, 1, "15", 0.2},
    {Table::MV, Run::Down, 0.5, 1, "15"},
    {Table::MV, Run::Down, 3.9, 1, "5.68"},
    // PV overshoot: bounds and the analog column.
    {Table::PV, Run::Down, 3.9, 1, "5.54"},
    {Table::PV, Run::Down, 0.6, 0.75, "11.64"},
    {Table::PV, Run::Down, 0.45, 0, "11.02"},
    {Table::PV, Run::Down, 2.5, 0, "6.78 6.79"},
};

// The bounds are extremes stated above. Ti runs from 1.48 (θ/τ 0) to 19.6 (θ/τ 10). MV falls to
// 5.68 at (3.9, 1), and 14.99 at (0.45, 0) is its largest value below 15. PV runs from 5.54 at
// (3.9, 1) to 11.64 at (0.6, 0.75).
inline constexpr Shape I_SP_shapes[] = {
    {Table::Ti, Rule::Within, 0, 10, 0, 1, 1.48, 19.6},
    {Table::Ti, Rule::Reaches, 0, 10, 0, 1, 1.48, 19.6},
    {Table::Ti, Rule::Rises, 0, 10, 0, 1},
    {Table::MV, Rule::Within, 0, 10, 0, 1, 5.68, 15},
    {Table::MV, Rule::OpenWithin, 0, 10, 0, 1, 5.68, 14.99},
    {Table::MV, Rule::Count, 0, 10, 0, 1, 33, 15},
    {Table::MV, Rule::NeverRises, 0, 4, 0, 0},
    {Table::PV, Rule::Within, 0, 10, 0, 1, 5.54, 11.64},
    // The run of the stored tuning at θ/τ 4 levels off with the one above it.
    {Table::PV, Rule::Falls, 0.45, 4, 0, 0, 0, 0, "2.6 4"},
    {Table::MV, Rule::MaxRise, 0, 4, 0.25, 0.25, 0, 2},
    {Table::MV, Rule::MaxFall, 0, 4, 0.25, 0.25, 0, 2},
    {Table::MV, Rule::MaxRise, 0, 4, 0.5, 0.5, 0, 2.19},
    {Table::MV, Rule::MaxFall, 0, 4, 0.5, 0.5, 0, 2.19},
    {Table::MV, Rule::MaxRise, 0, 4, 0.75, 0.75, 0, 3.38},
    {Table::MV, Rule::MaxFall, 0, 4, 0.75, 0.75, 0, 3.38},
    {Table::MV, Rule::MaxRise, 0, 4, 1, 1, 0, 4.98},
    {Table::MV, Rule::MaxFall, 0, 4, 1, 1, 0, 4.98},
};

} // namespace morvex::given
