/*
 * Gives the stated cells and the shape rules for the PI load-change tables, which hold Kc·Kp, Ti/τ
 * and MV overshoot but no PV overshoot rows. Loaded cells become the stated-cell marks that
 * OpenWithin skips. CheckShapes tests the shapes against whichever of these tables the loader
 * writes. None is flagged soft, so each one runs whenever its table is written.
 */
#pragma once
// PI, load change (every algorithm form and basis).
#include "database/given/Stated.h"

namespace morvex::given {

// The 74 cells at the limit named below are the number the MV Count rule expects to equal 15. A
// change here that moves MV cells to or from 15 has to move that count with it.
inline constexpr Stated Pi_load_cells[] = {
    // The telling rows.
    {Table::Kc, Run::Across, 0, 0, "44 3.27 1.33 0.797 0.507"},
    {Table::Kc, Run::Across, 0.5, 0, "1.13 0.877 0.688 0.693 0.567"},
    {Table::Kc, Run::Across, 1, 0, "0.797 0.694 0.576 0.579 0.423"},
    {Table::Kc, Run::Across, 2, 0, "0.5 0.448 0.411 0.38 0.301"},
    {Table::Kc, Run::Across, 4, 0, "0.368 0.351 0.33 0.303 0.295"},
    {Table::Kc, Run::Across, 10, 0, "0.318 0.31 0.302 0.295 0.29"},
    {Table::Ti, Run::Across, 0, 0, "0.0539 0.423 0.42 0.432 0.386"},
    {Table::Ti, Run::Across, 0.5, 0, "0.892 0.863 0.82 0.89 0.794"},
    {Table::Ti, Run::Across, 1, 0, "1.24 1.21 1.14 1.18 1.02"},
    {Table::Ti, Run::Across, 2, 0, "1.61 1.53 1.49 1.43 1.25"},
    {Table::Ti, Run::Across, 4, 0, "2.3 2.25 2.17 2.05 2.05"},
    {Table::Ti, Run::Across, 10, 0, "4.62 4.56 4.5 4.42 4.43"},
    {Table::MV, Run::Across, 0, 0, "15 15 15 15 15"},
    {Table::MV, Run::Across, 0.5, 0, "15 15 15 15 15"},
    {Table::MV, Run::Across, 1, 0, "15 14.96 13.35 14.02 13.65"},
    {Table::MV, Run::Across, 2, 0, "8.1 7.77 7.57 6.66 5.62"},
    {Table::MV, Run::Across, 4, 0, "4.53 4.69 4.87 4.24 5.17"},
    {Table::MV, Run::Across, 10, 0, "3.63 3.6 3.54 3.47 3.56"},
    // Kc·Kp: the smallest cell, the steep analog start, the peaks and the cell that stands out.
    {Table::Kc, Run::Down, 2.9, 1, "0.288"},
    {Table::Kc, Run::Down, 0.05, 0, "7.79 4.13 2.81"},
    {Table::Kc, Run::Down, 1.2, 0, "0.717"},
    {Table::Kc, Run::Down, 0.15, 0.75, "1.07"},
    {Table::Kc, Run::Down, 0.3, 1, "0.822"},
    {Table::Kc, Run::Down, 0.05, 0.5, "1.6 1.1"},
    {Table::Kc, Run::Down, 0.6, 1, "0.521"},
    // Ti/τ: the analog column's start and the cell at 1.7.
    {Table::Ti, Run::Down, 0.05, 0, "0.405"},
    {Table::Ti, Run::Down, 1.7, 0, "1.52"},
    // MV overshoot: the 74 cells at the limit and the named cells below it.
    {Table::MV, Run::Fill, 0, 0, "15", 1.1},
    {Table::MV, Run::Fill, 0, 0.25, "15", 0.9},
    {Table::MV, Run::Fill, 0, 0.5, "15", 0.9},
    {Table::MV, Run::Fill, 0, 0.75, "15", 0.7},
    {Table::MV, Run::Fill, 0, 1, "15", 0.7},
    {Table::MV, Run::Down, 1.1, 1, "15 7.45"},
    {Table::MV, Run::Down, 1.2, 0, "14.18"},
    {Table::MV, Run::Down, 0.8, 0.75, "11.19"},
};

// Several rules here bound step size rather than direction. MaxRise on column 0.25 lets the gain
// rise by at most 0.003 from one θ/τ row to the next. MaxFall on columns 0.5 to 1 lets Ti/τ drop
// by at most 0.14. Both allow 1e-9 of slack. The Kc Estimate goes through the logarithmic
// interpolation, and its result must lie within 0.00005 of 0.5336 at θ/τ 0.75, ts/(60τ) 0.75.
inline constexpr Shape Pi_load_shapes[] = {
    {Table::Kc, Rule::Within, 0, 10, 0, 1, 0.288, 44},
    {Table::Kc, Rule::Reaches, 0, 10, 0, 1, 0.288, 44},
    {Table::Kc, Rule::Falls, 0, 10, 0, 0},
    {Table::Kc, Rule::MaxRise, 0, 10, 0.25, 0.25, 0, 0.003},
    {Table::Kc, Rule::Rises, 0, 0.15, 0.75, 0.75},
    {Table::Kc, Rule::Rises, 0, 0.3, 1, 1},
    {Table::Kc, Rule::Estimate, 0.75, 0.75, 0.75, 0.75, 0.5336, 0.00005},
    {Table::Ti, Rule::Within, 0, 10, 0, 1, 0.0539, 4.62},
    {Table::Ti, Rule::Reaches, 0, 10, 0, 1, 0.0539, 4.62},
    {Table::Ti, Rule::Rises, 0, 10, 0, 0},
    {Table::Ti, Rule::NeverFalls, 0, 10, 0.25, 0.25},
    {Table::Ti, Rule::MaxFall, 0, 10, 0.5, 1, 0, 0.14},
    {Table::Ti, Rule::Estimate, 0.75, 0.75, 0.75, 0.75, 0.9565, 0.00005},
    {Table::MV, Rule::Within, 0, 10, 0, 1, 3.47, 15},
    {Table::MV, Rule::OpenWithin, 0, 10, 0, 1, 3.47, 14.99},
    {Table::MV, Rule::Count, 0, 10, 0, 1, 74, 15},
    {Table::MV, Rule::Falls, 1.2, 10, 0, 0},
    {Table::MV, Rule::MaxRise, 0, 10, 0.25, 1, 0, 2.38},
};

} // namespace morvex::given
