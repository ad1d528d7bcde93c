/*
 * The Kc and MV fills run from θ/τ 0 to 10 in all five columns, so both tables are stated whole.
 * PV is stated only in part and is described further by the shapes.
 */
#pragma once
// P only, set-point change: a constant gain and MV overshoot, and the PV overshoot it gives.
#include "database/given/Stated.h"

namespace morvex::given {

inline constexpr Stated P_SP_cells[] = {
    // The constant tables.
    {Table::Kc, Run::Fill, 0, 0, "0.15", 10},
    {Table::Kc, Run::Fill, 0, 0.25, "0.15", 10},
    {Table::Kc, Run::Fill, 0, 0.5, "0.15", 10},
    {Table::Kc, Run::Fill, 0, 0.75, "0.15", 10},
    {Table::Kc, Run::Fill, 0, 1, "0.15", 10},
    {Table::MV, Run::Fill, 0, 0, "15", 10},
    {Table::MV, Run::Fill, 0, 0.25, "15", 10},
    {Table::MV, Run::Fill, 0, 0.5, "15", 10},
    {Table::MV, Run::Fill, 0, 0.75, "15", 10},
    {Table::MV, Run::Fill, 0, 1, "15", 10},
    // PV overshoot: the telling rows, the 66 zeros, the first positive cell of each column and
    // the values that recur.
    {Table::PV, Run::Across, 0, 0, "0 0 0 0 0"},
    {Table::PV, Run::Across, 0.5, 0, "0 0 0 0 0.02"},
    {Table::PV, Run::Across, 1, 0, "0 0.08 0.44 1.07 2.38"},
    {Table::PV, Run::Across, 2, 0, "4.78 5.58 6.6 7.07 9.27"},
    {Table::PV, Run::Across, 4, 0, "13.03 13.36 13.72 13.58 14.23"},
    {Table::PV, Run::Across, 10, 0, "14.99 15 15 15 15"},
    {Table::PV, Run::Fill, 0, 0, "0", 1},
    {Table::PV, Run::Fill, 0, 0.25, "0", 0.9},
    {Table::PV, Run::Fill, 0, 0.5, "0", 0.7},
    {Table::PV, Run::Fill, 0, 0.75, "0", 0.6},
    {Table::PV, Run::Fill, 0, 1, "0", 0.45},
    {Table::PV, Run::Down, 1.1, 0, "0.05"},
    {Table::PV, Run::Down, 0.8, 0.5, "0.02"},
    {Table::PV, Run::Down, 0.7, 0.75, "0.04"},
    {Table::PV, Run::Across, 2.5, 0.5, "9.27 9.23 9.18"},
    {Table::PV, Run::Fill, 3, 0.5, "11.53", 3.2},
    {Table::PV, Run::Down, 3, 0.75, "12.3"},
    {Table::PV, Run::Down, 3.1, 1, "12.66"},
    {Table::PV, Run::Down, 3.3, 1, "12.66"},
    {Table::PV, Run::Down, 3.5, 1, "12.66"},
};

// The bounds run from the zeros to the 15s of row 10. The OpenWithin lower bound of 0.01 lies
// below the smallest stated positive values, 0.02 at (0.5, 1) and (0.8, 0.5).
inline constexpr Shape P_SP_shapes[] = {
    {Table::PV, Rule::Within, 0, 10, 0, 1, 0, 15},
    {Table::PV, Rule::OpenWithin, 0, 10, 0, 1, 0.01, 15},
    {Table::PV, Rule::Count, 0, 10, 0, 1, 66, 0},
    {Table::PV, Rule::NeverFalls, 0, 10, 0, 0.5},
    {Table::PV, Rule::MaxFall, 0, 10, 0.75, 0.75, 0, 0.26},
    {Table::PV, Rule::MaxFall, 0, 10, 1, 1, 0, 0.4},
    {Table::PV, Rule::NeverFallsAcross, 0, 10, 0, 1, 0, 0, "2.5 2.6 3.4 3.5 3.6 3.7 3.8 3.9 4"},
    {Table::PV, Rule::Count, 2, 2.5, 0, 1, 5, 9.27, {}, true},
    {Table::PV, Rule::Count, 3, 3.8, 0, 1, 10, 12.89, {}, true},
};

} // namespace morvex::given
