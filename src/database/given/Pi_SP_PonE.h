/*
 * Holds the stated values and the shape rules for the PI set-point-change tables with proportional
 * action on error. The cells array gives known Kc·Kp, Ti/τ, MV and PV overshoot values, placed by
 * θ/τ and ts/(60τ). The shapes array gives the rules that CheckShapes tests each written table
 * against. A rule's low and high numbers act as bounds, a tolerance, a step limit or a count,
 * depending on the rule. Checker also marks every stated cell, so an OpenWithin rule can skip it.
 */
#pragma once
// PI, set-point change, proportional action on error (every algorithm form).
#include "database/given/Stated.h"

namespace morvex::given {

// Each row names a table and how its numbers are laid out from the starting θ/τ and ts/(60τ), with
// the numbers in one space-separated string. Fill rows carry a single value and one more number.
// Once LayOut turns loaded rows into single cells, Checker marks each of them as stated. So a row
// added here also exempts its cells from the MV OpenWithin bound of 14.99 below.
inline constexpr Stated Pi_SP_PonE_cells[] = {
    // The telling rows.
    {Table::Kc, Run::Across, 0, 0, "1.12 0.857 0.651 0.499 0.388"},
    {Table::Kc, Run::Across, 0.5, 0, "0.732 0.599 0.494 0.449 0.404"},
    {Table::Kc, Run::Across, 1, 0, "0.59 0.524 0.459 0.394 0.328"},
    {Table::Kc, Run::Across, 2, 0, "0.438 0.399 0.349 0.333 0.314"},
    {Table::Kc, Run::Across, 4, 0, "0.349 0.327 0.309 0.297 0.267"},
    {Table::Kc, Run::Across, 10, 0, "0.314 0.305 0.296 0.29 0.28"},
    {Table::Ti, Run::Across, 0, 0, "0.811 0.733 0.652 0.576 0.509"},
    {Table::Ti, Run::Across, 0.5, 0, "0.981 0.891 0.82 0.769 0.729"},
    {Table::Ti, Run::Across, 1, 0, "1.16 1.12 1.05 0.954 0.915"},
    {Table::Ti, Run::Across, 2, 0, "1.53 1.46 1.35 1.31 1.33"},
    {Table::Ti, Run::Across, 4, 0, "2.24 2.15 2.09 2.04 1.92"},
    {Table::Ti, Run::Across, 10, 0, "4.57 4.5 4.43 4.35 4.31"},
    {Table::MV, Run::Across, 0, 0, "15 15 15 15 15"},
    {Table::MV, Run::Across, 0.5, 0, "15 15 15 15 15"},
    {Table::MV, Run::Across, 1, 0, "15 15 15 12.77 10.5"},
    {Table::MV, Run::Across, 2, 0, "8 8.55 7.24 7.03 7.07"},
    {Table::MV, Run::Across, 4, 0, "4.38 4.27 4.37 4.31 4.18"},
    {Table::MV, Run::Across, 10, 0, "3.75 3.69 3.64 3.91 3.58"},
    {Table::PV, Run::Across, 0, 0, "0.8 0.71 0.67 0.66 0.64"},
    {Table::PV, Run::Across, 0.5, 0, "0.1 0.13 0.24 1.82 2.4"},
    {Table::PV, Run::Across, 1, 0, "1.95 2.67 3.54 3.53 2.73"},
    {Table::PV, Run::Across, 2, 0, "3.26 3.58 3.53 3.75 4.42"},
    {Table::PV, Run::Across, 4, 0, "3.2 3.16 3.3 3.33 3.47"},
    {Table::PV, Run::Across, 10, 0, "3.53 3.48 3.43 3.7 3.38"},
    // Kc·Kp: the smallest cell, the rises of column 0.25, the early peaks, the two rows whose
    // gain rises at the last step and the four cells around θ/τ 0.75.
    {Table::Kc, Run::Down, 3, 1, "0.261"},
    {Table::Kc, Run::Down, 1.5, 0.25, "0.433 0.439"},
    {Table::Kc, Run::Down, 2.8, 0.25, "0.353 0.354"},
    {Table::Kc, Run::Down, 3, 0.25, "0.343 0.347"},
    {Table::Kc, Run::Down, 3.8, 0.25, "0.331 0.334"},
    {Table::Kc, Run::Down, 0.05, 0.5, "0.671"},
    {Table::Kc, Run::Down, 0.15, 0.75, "0.541"},
    {Table::Kc, Run::Down, 0.25, 1, "0.46"},
    {Table::Kc, Run::Across, 1.7, 0.75, "0.34 0.348"},
    {Table::Kc, Run::Across, 3.8, 0.75, "0.281 0.282"},
    {Table::Kc, Run::Across, 0.7, 0, "0.652 0.558"},
    {Table::Kc, Run::Across, 0.8, 0, "0.626 0.544"},
    // Ti/τ: the rise at the last step of row 0.4.
    {Table::Ti, Run::Across, 0.4, 0.75, "0.743 0.747"},
    // MV overshoot: the 81 cells at the limit and the named cells below it.
    {Table::MV, Run::Fill, 0, 0, "15", 1.2},
    {Table::MV, Run::Fill, 0, 0.25, "15", 0.1},
    {Table::MV, Run::Down, 0.15, 0.25, "14.92"},
    {Table::MV, Run::Fill, 0.2, 0.25, "15", 1.3},
    {Table::MV, Run::Fill, 0, 0.5, "15", 0.8},
    {Table::MV, Run::Down, 0.9, 0.5, "14.02 15"},
    {Table::MV, Run::Fill, 0, 0.75, "15", 0.9},
    {Table::MV, Run::Down, 1.1, 0.75, "14.39 15 9.71"},
    {Table::MV, Run::Fill, 0, 1, "15", 0.8},
    {Table::MV, Run::Down, 1.3, 1, "13.83 6.89"},
    {Table::MV, Run::Down, 1.3, 0, "14.25"},
    {Table::MV, Run::Down, 3.9, 1, "3.35"},
    // PV overshoot: bounds and the analog column.
    {Table::PV, Run::Down, 0.15, 0.75, "0.03"},
    {Table::PV, Run::Down, 1.3, 1, "6.18"},
    {Table::PV, Run::Down, 0.1, 0, "0.82"},
    {Table::PV, Run::Down, 0.6, 0, "0.09"},
    {Table::PV, Run::Down, 1.3, 0, "3.65"},
};

// Read against Check, the first four numbers bound the region in θ/τ and ts/(60τ), followed by
// low, high, the excepted θ/τ rows and the soft flag. The Kc Falls row on column 0.25 skips the
// steps into θ/τ 1.6, 2.9, 3.1 and 3.9, where that column's stated gains rise. The Ti Estimate row
// needs the interpolated Ti/τ at θ/τ 0.75, ts/(60τ) 0.1 to lie within 0.00005 of 1.026, that is
// between 1.02595 and 1.02605. The Count row wants exactly 81 cells equal to 15.
inline constexpr Shape Pi_SP_PonE_shapes[] = {
    {Table::Kc, Rule::Within, 0, 10, 0, 1, 0.261, 1.12},
    {Table::Kc, Rule::Reaches, 0, 10, 0, 1, 0.261, 1.12},
    {Table::Kc, Rule::Falls, 0, 10, 0, 0},
    {Table::Kc, Rule::Falls, 0, 10, 0.25, 0.25, 0, 0, "1.6 2.9 3.1 3.9"},
    {Table::Kc, Rule::FallsAcross, 0, 10, 0, 1, 0, 0, "1.7 3.8"},
    {Table::Ti, Rule::Within, 0, 10, 0, 1, 0.509, 4.57},
    {Table::Ti, Rule::Reaches, 0, 10, 0, 1, 0.509, 4.57},
    {Table::Ti, Rule::Rises, 0, 10, 0, 0},
    {Table::Ti, Rule::NeverFalls, 0, 10, 0.25, 0.25},
    {Table::Ti, Rule::NeverRisesAcross, 0, 10, 0, 1, 0, 0, "0.4 0.7 0.8 1.4 1.7 2 2.4 3.4"},
    {Table::Ti, Rule::Estimate, 0.75, 0.75, 0.1, 0.1, 1.026, 0.00005},
    {Table::MV, Rule::Within, 0, 10, 0, 1, 3.35, 15},
    {Table::MV, Rule::OpenWithin, 0, 10, 0, 1, 3.35, 14.99},
    {Table::MV, Rule::Count, 0, 10, 0, 1, 81, 15},
    // The run of the stored tuning at θ/τ 3.9 lies just below the stated 4.38 at θ/τ 4.
    {Table::MV, Rule::Falls, 1.3, 10, 0, 0, 0, 0, "4"},
    {Table::MV, Rule::Within, 1.3, 10, 0, 0, 0, 14.99},
    {Table::MV, Rule::Within, 1.4, 10, 0.25, 0.25, 0, 14.99},
    {Table::MV, Rule::Within, 1.1, 10, 0.5, 0.5, 0, 14.99},
    {Table::MV, Rule::Within, 1.3, 10, 0.75, 0.75, 0, 14.99},
    {Table::MV, Rule::Within, 0.9, 10, 1, 1, 0, 14.99},
    {Table::PV, Rule::Within, 0, 10, 0, 1, 0.03, 6.18},
    {Table::PV, Rule::Within, 0, 0.1, 0, 0, 0.8, 0.82},
    {Table::PV, Rule::Within, 0, 0.8, 0, 0, 0, 0.99},
    {Table::PV, Rule::Within, 0, 0.7, 0.25, 0.25, 0, 0.99},
    {Table::PV, Rule::Within, 0, 0.5, 0.5, 0.5, 0, 0.99},
    {Table::PV, Rule::Within, 0, 0.4, 0.75, 0.75, 0, 0.99},
    {Table::PV, Rule::Within, 0, 0.2, 1, 1, 0, 0.99},
    {Table::PV, Rule::Within, 1.4, 4, 0, 0, 3.16, 3.59},
    {Table::PV, Rule::Within, 1.1, 10, 0.75, 1, 2.05, 6.18},
    {Table::PV, Rule::Estimate, 0.75, 0.75, 0.1, 0.1, 0.75, 0.00005},
};

} // namespace morvex::given
