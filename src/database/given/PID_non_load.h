/*
 * Cells and shapes for the ideal-form PID load case, covering all five tables in θ/τ and ts/τ
 * coordinates. The MV overshoot table is given cell by cell. The others are given by their telling
 * rows, the steps named in the comments and the column peaks.
 */
#pragma once
// Ideal-form PID, load change (either basis of the actions).
#include "database/given/Stated.h"

namespace morvex::given {

// Every MV cell is covered: after each fill, the Down runs reach θ/τ 4 and then 10, with 19 values
// from 2.3 in ts/τ 0.5, 12 from 3 in 0.75 and 32 from 1 in 1. Their values other than 15 number 1,
// 1, 9, 11 and 30 by column, 52 in all, so 235 cells minus 52 gives the Count shape's 183. The
// three Td zeros sit at (0, 0.75), (0, 1) and (0.05, 0.75).
inline constexpr Stated PID_non_load_cells[] = {
    // The telling rows (the MV overshoot table is given whole below).
    {Table::Kc, Run::Across, 0, 0, "44 2.89 1.2 0.746 0.515"},
    {Table::Kc, Run::Across, 0.5, 0, "1.82 1.17 0.803 0.666 0.672"},
    {Table::Kc, Run::Across, 1, 0, "1.1 0.843 0.656 0.561 0.392"},
    {Table::Kc, Run::Across, 2, 0, "0.716 0.614 0.517 0.472 0.368"},
    {Table::Kc, Run::Across, 4, 0, "0.53 0.485 0.443 0.419 0.359"},
    {Table::Kc, Run::Across, 10, 0, "0.415 0.393 0.375 0.37 0.334"},
    {Table::Ti, Run::Across, 0, 0, "0.054 0.34 0.366 0.39 0.395"},
    {Table::Ti, Run::Across, 0.5, 0, "0.905 0.841 0.8 0.77 0.755"},
    {Table::Ti, Run::Across, 1, 0, "1.23 1.13 1.03 0.94 0.853"},
    {Table::Ti, Run::Across, 2, 0, "1.72 1.6 1.45 1.38 1.26"},
    {Table::Ti, Run::Across, 4, 0, "2.59 2.47 2.35 2.24 2.17"},
    {Table::Ti, Run::Across, 10, 0, "5.17 5.01 4.89 4.86 4.64"},
    {Table::Td, Run::Across, 0, 0, "0.008 0.017 0.036 0 0"},
    {Table::Td, Run::Across, 0.5, 0, "0.177 0.211 0.227 0.171 0.383"},
    {Table::Td, Run::Across, 1, 0, "0.28 0.306 0.361 0.44 0.451"},
    {Table::Td, Run::Across, 2, 0, "0.531 0.564 0.656 0.671 0.669"},
    {Table::Td, Run::Across, 4, 0, "0.883 0.929 0.957 1.1 0.983"},
    {Table::Td, Run::Across, 10, 0, "1.43 1.39 1.34 1.42 1.29"},
    // Kc·Kp: the steep start of the analog column, its one flat step, the column peaks.
    {Table::Kc, Run::Down, 0, 0, "44 11.8 7.08 4.94 3.82 3.16"},
    {Table::Kc, Run::Down, 3.7, 0, "0.545 0.545"},
    {Table::Kc, Run::Down, 0.1, 0.5, "1.42"},
    {Table::Kc, Run::Down, 0.25, 0.75, "0.971"},
    {Table::Kc, Run::Down, 0.35, 1, "0.711"},
    {Table::Kc, Run::Down, 0.45, 1, "0.627 0.672 0.534"},
    // Ti/τ: the start of the analog column, its one fall and every fall of the other columns.
    {Table::Ti, Run::Down, 0, 0, "0.054 0.273 0.389"},
    {Table::Ti, Run::Down, 3.8, 0, "2.55 2.53"},
    {Table::Ti, Run::Down, 0.1, 0.5, "0.633 0.455"},
    {Table::Ti, Run::Down, 0.45, 0.5, "0.802 0.8"},
    {Table::Ti, Run::Down, 0.25, 0.75, "0.712 0.64"},
    {Table::Ti, Run::Down, 0.35, 0.75, "0.714 0.708"},
    {Table::Ti, Run::Down, 0, 1, "0.395 0.39"},
    {Table::Ti, Run::Down, 0.4, 1, "0.712 0.654 0.755 0.755"},
    {Table::Ti, Run::Down, 0.7, 1, "0.788 0.776"},
    {Table::Ti, Run::Down, 2.4, 1, "1.46 1.45"},
    {Table::Ti, Run::Down, 3.9, 1, "2.17 2.17"},
    // Td/τ: the three zeros, the mean at 0.025, the analog column's one fall, far cells.
    {Table::Td, Run::Down, 0.05, 0, "0.034"},
    {Table::Td, Run::Down, 0.05, 0.75, "0"},
    {Table::Td, Run::Down, 3.9, 0, "0.901"},
    {Table::Td, Run::Down, 0.1, 0.5, "0.132 0.239 0.059"},
    {Table::Td, Run::Down, 0.3, 0.75, "0.274 0.328 0.165"},
    // MV overshoot: every cell; 15 but for the 52 listed.
    {Table::MV, Run::Fill, 0, 0, "15", 4},
    {Table::MV, Run::Down, 10, 0, "13.89"},
    {Table::MV, Run::Fill, 0, 0.25, "15", 4},
    {Table::MV, Run::Down, 10, 0.25, "12.77"},
    {Table::MV, Run::Fill, 0, 0.5, "15", 2.2},
    {Table::MV, Run::Down, 2.3, 0.5, "14.03 15 15 15 15 12.66 14.17 15 15 15 14.24 13.53 15 15 15 13.33 12.36 14.93 12.03"},
    {Table::MV, Run::Fill, 0, 0.75, "15", 2.9},
    {Table::MV, Run::Down, 3, 0.75, "14.88 15 14.01 12.15 11.37 10.51 11.51 11.14 12.64 13.88 13.97 12.01"},
    {Table::MV, Run::Fill, 0, 1, "15", 0.9},
    {Table::MV, Run::Down, 1, 1, "9 9.29 11.06 13.05 14.04 15 15 11.17 13.05 14.73 8.61 9.01 9.45 9.91 10.09 9.06 10.43 10.19 8.96 10.98 11.44 13.05 14.1 13.29 9.29 8.68 7.94 9.38 10.25 10.17 9.24 8.54"},
};

// The Estimate rows check interpolation at θ/τ 0.025 and ts/τ 0, halfway between rows 0 and 0.05:
// Ti is (0.054 + 0.273) / 2 = 0.1635 and Td is (0.008 + 0.034) / 2 = 0.021. Each listed θ/τ is
// where a stated run breaks its trend. Kc holds at 0.545 into 3.8, Ti falls to 2.53 at 3.9 and Td
// falls to 0.883 at 4. Ti's NeverFalls lists match the stated falls, as 0.455 at 0.15 in ts/τ 0.5,
// and Kc rises from 0.666 to 0.672 across row 0.5.
inline constexpr Shape PID_non_load_shapes[] = {
    {Table::Kc, Rule::Within, 0, 10, 0, 1, 0.334, 44},
    {Table::Kc, Rule::Reaches, 0, 10, 0, 1, 0.334, 44},
    {Table::Kc, Rule::NeverRises, 0, 10, 0, 0},
    {Table::Kc, Rule::Falls, 0, 10, 0, 0, 0, 0, "3.8"},
    {Table::Kc, Rule::FallsAcross, 0, 10, 0, 1, 0, 0, "0.5"},
    {Table::Kc, Rule::Within, 0, 10, 0.25, 0.25, 0, 2.89},
    {Table::Kc, Rule::Within, 0, 10, 0.5, 0.5, 0, 1.42},
    {Table::Kc, Rule::Within, 0, 10, 0.75, 0.75, 0, 0.971},
    {Table::Kc, Rule::Within, 0, 10, 1, 1, 0, 0.711},
    {Table::Ti, Rule::Within, 0, 10, 0, 1, 0.054, 5.17},
    {Table::Ti, Rule::Reaches, 0, 10, 0, 1, 0.054, 5.17},
    {Table::Ti, Rule::Rises, 0, 10, 0, 0, 0, 0, "3.9"},
    {Table::Ti, Rule::Rises, 0, 10, 0.25, 0.25},
    {Table::Ti, Rule::NeverFalls, 0, 10, 0.5, 0.5, 0, 0, "0.15 0.5"},
    {Table::Ti, Rule::NeverFalls, 0, 10, 0.75, 0.75, 0, 0, "0.3 0.4"},
    {Table::Ti, Rule::NeverFalls, 0, 10, 1, 1, 0, 0, "0.05 0.45 0.8 2.5"},
    {Table::Ti, Rule::FallsAcross, 0.45, 10, 0, 1},
    {Table::Td, Rule::Within, 0, 10, 0, 1, 0, 1.43},
    {Table::Td, Rule::Reaches, 0, 10, 0, 1, 0, 1.43},
    {Table::Td, Rule::OpenWithin, 0, 10, 0, 1, 1e-7, 1.43},
    {Table::Td, Rule::Rises, 0, 10, 0, 0, 0, 0, "4"},
    {Table::MV, Rule::Count, 0, 10, 0, 1, 183, 15},
    {Table::MV, Rule::Within, 0, 10, 0, 1, 7.94, 15},
    {Table::Ti, Rule::Estimate, 0.025, 0.025, 0, 0, 0.1635, 0.00005},
    {Table::Td, Rule::Estimate, 0.025, 0.025, 0, 0, 0.021, 0.00005},
};

} // namespace morvex::given
