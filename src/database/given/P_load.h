#pragma once
// P only, load change: the optimised gain and the constant MV overshoot at the limit.
#include "database/given/Stated.h"

namespace morvex::given {

inline constexpr Stated P_load_cells[] = {
    // The telling rows of Kc·Kp.
    {Table::Kc, Run::Across, 0, 0, "115 4.2 1.92 1.18 0.819"},
    {Table::Kc, Run::Across, 0.5, 0, "1.18 0.923 0.734 0.635 0.611"},
    {Table::Kc, Run::Across, 1, 0, "0.578 0.508 0.445 0.426 0.33"},
    {Table::Kc, Run::Across, 2, 0, "0.289 0.271 0.253 0.248 0.21"},
    {Table::Kc, Run::Across, 4, 0, "0.17 0.167 0.163 0.163 0.158"},
    {Table::Kc, Run::Across, 10, 0, "0.15 0.15 0.15 0.15 0.15"},
    // The analog column's steep start.
    {Table::Kc, Run::Down, 0.05, 0, "11.5 5.97 4.01 3.01"},
    // The level stretches.
    {Table::Kc, Run::Fill, 0, 1, "0.819", 0.4},
    {Table::Kc, Run::Fill, 1, 1, "0.33", 1.4},
    {Table::Kc, Run::Fill, 2, 1, "0.21", 2.7},
    {Table::Kc, Run::Fill, 3, 1, "0.171", 3.8},
    {Table::Kc, Run::Fill, 0, 0.75, "1.18", 0.2},
    {Table::Kc, Run::Fill, 1.5, 0.75, "0.285", 1.7},
    {Table::Kc, Run::Fill, 2.3, 0.75, "0.21", 2.7},
    {Table::Kc, Run::Fill, 3, 0.75, "0.178", 3.6},
    {Table::Kc, Run::Fill, 3.8, 0.75, "0.163", 4},
    {Table::Kc, Run::Fill, 0, 0.5, "1.92", 0.1},
    {Table::Kc, Run::Fill, 2, 0.5, "0.253", 2.1},
    {Table::Kc, Run::Fill, 2.5, 0.5, "0.21", 2.7},
    {Table::Kc, Run::Fill, 3, 0.5, "0.186", 3.3},
    {Table::Kc, Run::Fill, 3.5, 0.5, "0.171", 3.8},
    {Table::Kc, Run::Fill, 3.5, 0.25, "0.178", 3.6},
    {Table::Kc, Run::Fill, 3.8, 0.25, "0.171", 3.9},
    // The largest rise along a row and the cell equal to the PI load-change gain.
    {Table::Kc, Run::Down, 0.4, 0.75, "0.734"},
    {Table::Kc, Run::Down, 0.6, 1, "0.521"},
    // The constant MV overshoot.
    {Table::MV, Run::Fill, 0, 0, "15", 10},
    {Table::MV, Run::Fill, 0, 0.25, "15", 10},
    {Table::MV, Run::Fill, 0, 0.5, "15", 10},
    {Table::MV, Run::Fill, 0, 0.75, "15", 10},
    {Table::MV, Run::Fill, 0, 1, "15", 10},
};

inline constexpr Shape P_load_shapes[] = {
    {Table::Kc, Rule::Within, 0, 10, 0, 1, 0.15, 115},
    {Table::Kc, Rule::Reaches, 0, 10, 0, 1, 0.15, 115},
    {Table::Kc, Rule::Within, 0, 4, 0, 1, 0.151, 115},
    {Table::Kc, Rule::NeverRises, 0, 10, 0, 1},
    {Table::Kc, Rule::Falls, 0, 10, 0, 0},
};

} // namespace morvex::given
