/*
 * Cells and shapes for the I-only load case, in the same form as the set-point case but covering
 * only Ti and MV overshoot.
 */
#pragma once
// I only, load change.
#include "database/given/Stated.h"

namespace morvex::given {

// The 51 MV cells at 15 are 13 in ts/τ 0 (θ/τ 0 to 0.7), 12 in 0.25, 11 in 0.5, 8 in 0.75 and 7 in
// 1. The gap at (0.5, 0.5) is the 14.16 of the telling row.
inline constexpr Stated I_load_cells[] = {
    // The telling rows.
    {Table::Ti, Run::Across, 0, 0, "1.07 1.08 1.11 1.14 1.24"},
    {Table::Ti, Run::Across, 0.5, 0, "2 2.01 2.09 2 1.99"},
    {Table::Ti, Run::Across, 1, 0, "3.09 3.11 3.23 3.2 3.03"},
    {Table::Ti, Run::Across, 2, 0, "5.27 5.28 5.28 5.35 5.32"},
    {Table::Ti, Run::Across, 4, 0, "9.25 9.24 9.25 9.22 9.27"},
    {Table::Ti, Run::Across, 10, 0, "19.3 19.3 19.2 19.3 19.2"},
    {Table::MV, Run::Across, 0, 0, "15 15 15 15 13.53"},
    {Table::MV, Run::Across, 0.5, 0, "15 15 14.16 15 15"},
    {Table::MV, Run::Across, 1, 0, "12.22 11.99 10.91 10.69 14.52"},
    {Table::MV, Run::Across, 2, 0, "8.49 8.53 8.65 7.73 9.16"},
    {Table::MV, Run::Across, 4, 0, "6.81 6.91 6.99 6.87 7.33"},
    {Table::MV, Run::Across, 10, 0, "9.1 9.18 9.53 9.16 9.78"},
    // Ti/τ: the one level step.
    {Table::Ti, Run::Down, 0.05, 1, "1.24"},
    // MV overshoot: the 51 cells at the limit, and the analog column leaving it.
    {Table::MV, Run::Fill, 0, 0, "15", 0.7},
    {Table::MV, Run::Down, 0.8, 0, "14.03"},
    {Table::MV, Run::Fill, 0, 0.25, "15", 0.6},
    {Table::MV, Run::Fill, 0, 0.5, "15", 0.45},
    {Table::MV, Run::Down, 0.6, 0.5, "15"},
    {Table::MV, Run::Fill, 0, 0.75, "15", 0.15},
    {Table::MV, Run::Fill, 0.25, 0.75, "15", 0.35},
    {Table::MV, Run::Down, 0.5, 0.75, "15"},
    {Table::MV, Run::Fill, 0.1, 1, "15", 0.25},
    {Table::MV, Run::Fill, 0.4, 1, "15", 0.5},
    {Table::MV, Run::Down, 3.6, 1, "6.31"},
};

// The Ti bounds are row 0's 1.07 and row 10's 19.3. θ/τ 0.05 is where ts/τ 1 repeats 1.24 from θ/τ
// 0, which is the level step stated above.
inline constexpr Shape I_load_shapes[] = {
    {Table::Ti, Rule::Within, 0, 10, 0, 1, 1.07, 19.3},
    {Table::Ti, Rule::Reaches, 0, 10, 0, 1, 1.07, 19.3},
    {Table::Ti, Rule::Rises, 0, 10, 0, 1, 0, 0, "0.05"},
    {Table::Ti, Rule::NeverFalls, 0, 10, 1, 1},
    {Table::MV, Rule::Within, 0, 10, 0, 1, 6.31, 15},
    {Table::MV, Rule::OpenWithin, 0, 10, 0, 1, 6.31, 14.99},
    {Table::MV, Rule::Count, 0, 10, 0, 1, 51, 15},
    {Table::MV, Rule::NeverRises, 0, 4, 0, 0},
};

} // namespace morvex::given
