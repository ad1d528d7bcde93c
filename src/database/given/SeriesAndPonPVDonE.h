#pragma once
// The series-form PID cases and the ideal-form case with P on PV and D on error: few cells are
// known exactly (the corners, the analog cell at θ/τ 1 and those of the worked examples). The
// load-change case keeps no PV overshoot, which no lookup reads.
#include "database/given/Stated.h"

namespace morvex::given {

inline constexpr Stated PID_int_load_cells[] = {
    // The corners and the analog cell at θ/τ 1.
    {Table::Kc, Run::Across, 0, 0, "49"},
    {Table::Kc, Run::Across, 0, 1, "0.507"},
    {Table::Kc, Run::Across, 1, 0, "0.611"},
    {Table::Kc, Run::Across, 10, 0, "0.225"},
    {Table::Kc, Run::Across, 10, 1, "0.187"},
    {Table::Ti, Run::Across, 0, 0, "0.0376"},
    {Table::Ti, Run::Across, 0, 1, "0.386"},
    {Table::Ti, Run::Across, 1, 0, "0.704"},
    {Table::Ti, Run::Across, 10, 0, "2.88"},
    {Table::Ti, Run::Across, 10, 1, "2.58"},
    {Table::Td, Run::Across, 0, 0, "0.00856"},
    {Table::Td, Run::Across, 0, 1, "0"},
    {Table::Td, Run::Across, 1, 0, "0.564"},
    {Table::Td, Run::Across, 10, 0, "2.51"},
    {Table::Td, Run::Across, 10, 1, "2.39"},
    {Table::MV, Run::Across, 0, 0, "15"},
    {Table::MV, Run::Across, 0, 1, "15"},
    {Table::MV, Run::Across, 1, 0, "15"},
    {Table::MV, Run::Across, 10, 0, "10.46"},
    {Table::MV, Run::Across, 10, 1, "9.66"},
    // The analog column as the worked examples use it.
    {Table::Kc, Run::Down, 0.05, 0, "11.1 6.05"},
    {Table::Kc, Run::Down, 0.35, 0, "1.71 1.47"},
    {Table::Kc, Run::Down, 4, 0, "0.28"},
    {Table::Kc, Run::Across, 0, 0.25, "2.68"},
    {Table::Ti, Run::Down, 0.35, 0, "0.549 0.556"},
    {Table::Td, Run::Down, 0.35, 0, "0.231 0.268"},
    {Table::MV, Run::Down, 0.35, 0, "15 15"},
};

inline constexpr Shape PID_int_load_shapes[] = {
    {Table::Kc, Rule::Within, 0, 10, 0, 1, 0.187, 49},
    {Table::Kc, Rule::Reaches, 0, 10, 0, 1, 0.187, 49},
    {Table::Ti, Rule::Within, 0, 10, 0, 1, 0.0376, 2.88},
    {Table::Ti, Rule::Reaches, 0, 10, 0, 1, 0.0376, 2.88},
    {Table::Td, Rule::Within, 0, 10, 0, 1, 0, 2.51},
    {Table::Td, Rule::Reaches, 0, 10, 0, 1, 0, 2.51},
    {Table::MV, Rule::Within, 0, 10, 0, 1, 0, 15},
    // The runs of the stored tunings fall below the least stated overshoot in places: reported.
    {Table::MV, Rule::Within, 0, 10, 0, 1, 3.71, 15, {}, true},
    // The runs all six tables share: the gain falls along each row and down each column, where
    // Td/τ and Ti/τ rise; but the optimum's Ti/τ and Td/τ are rugged on the model there, and
    // forcing their runs flattens the columns into tunings far from it: they are reported only.
    {Table::Kc, Rule::NeverRises, 0, 10, 0, 1},
    {Table::Kc, Rule::NeverRisesAcross, 0, 10, 0, 1},
    {Table::Ti, Rule::NeverFalls, 0, 10, 0, 1, 0, 0, {}, true},
    {Table::Td, Rule::NeverFalls, 0, 10, 0, 1, 0, 0, {}, true},
};

inline constexpr Stated PID_int_SP_PonE_DonE_cells[] = {
    // The corners and the analog cell at θ/τ 1.
    {Table::Kc, Run::Across, 0, 0, "1.13"},
    {Table::Kc, Run::Across, 0, 1, "0.388"},
    {Table::Kc, Run::Across, 1, 0, "0.591"},
    {Table::Kc, Run::Across, 10, 0, "0.312"},
    {Table::Kc, Run::Across, 10, 1, "0.158"},
    {Table::Ti, Run::Across, 0, 0, "0.829"},
    {Table::Ti, Run::Across, 0, 1, "0.509"},
    {Table::Ti, Run::Across, 1, 0, "1.16"},
    {Table::Ti, Run::Across, 10, 0, "4.54"},
    {Table::Ti, Run::Across, 10, 1, "2.23"},
    {Table::Td, Run::Across, 0, 0, "0"},
    {Table::Td, Run::Across, 0, 1, "0"},
    {Table::Td, Run::Across, 1, 0, "0.0115"},
    {Table::Td, Run::Across, 10, 0, "0.0422"},
    {Table::Td, Run::Across, 10, 1, "2.76"},
    {Table::MV, Run::Across, 0, 0, "15"},
    {Table::MV, Run::Across, 0, 1, "15"},
    {Table::MV, Run::Across, 1, 0, "15"},
    {Table::MV, Run::Across, 10, 0, "15"},
    {Table::MV, Run::Across, 10, 1, "11.19"},
    {Table::PV, Run::Across, 0, 0, "0.64"},
    {Table::PV, Run::Across, 0, 1, "0.64"},
    {Table::PV, Run::Across, 1, 0, "1.92"},
    {Table::PV, Run::Across, 10, 0, "3.51"},
    {Table::PV, Run::Across, 10, 1, "7.07"},
};

inline constexpr Shape PID_int_SP_PonE_DonE_shapes[] = {
    {Table::Kc, Rule::Within, 0, 10, 0, 1, 0.158, 1.13},
    {Table::Kc, Rule::Reaches, 0, 10, 0, 1, 0.158, 1.13},
    {Table::Ti, Rule::Within, 0, 10, 0, 1, 0.392, 4.54},
    // The optimum on the model keeps Ti/τ above the stated least, and holding the nearest cell
    // there leaves its point a PV overshoot far beyond the stated ones. Reported only.
    {Table::Ti, Rule::Reaches, 0, 10, 0, 1, 0.392, 4.54, {}, true},
    {Table::Td, Rule::Within, 0, 10, 0, 1, 0, 2.76},
    {Table::Td, Rule::Reaches, 0, 10, 0, 1, 0, 2.76},
    {Table::MV, Rule::Within, 0, 10, 0, 1, 0, 15},
    // The runs of the stored tunings fall below the least stated overshoot in places: reported.
    {Table::MV, Rule::Within, 0, 10, 0, 1, 5.18, 15, {}, true},
    {Table::PV, Rule::Within, 0, 10, 0, 1, 0.01, 7.39},
    {Table::PV, Rule::Within, 0, 0.5, 0, 1, 0, 1.66},
    // The runs all six tables share: the gain falls along each row and down each column (a
    // column changes to its second optimum once, where the gain and Ti/τ step down and Td/τ
    // up). Td/τ and Ti/τ rise down each column, but the second optimum is rugged on the model
    // and Ti/τ steps down into it: these two are reported only.
    {Table::Kc, Rule::NeverRises, 0, 10, 0, 1},
    {Table::Kc, Rule::NeverRisesAcross, 0, 10, 0, 1},
    {Table::Ti, Rule::NeverFalls, 0, 10, 0, 1, 0, 0, {}, true},
    {Table::Td, Rule::NeverFalls, 0, 10, 0, 1, 0, 0, {}, true},
};

inline constexpr Stated PID_int_SP_PonE_DonPV_cells[] = {
    // The corners and the analog cell at θ/τ 1.
    {Table::Kc, Run::Across, 0, 0, "1.14"},
    {Table::Kc, Run::Across, 0, 1, "0.388"},
    {Table::Kc, Run::Across, 1, 0, "0.581"},
    {Table::Kc, Run::Across, 10, 0, "0.29"},
    {Table::Kc, Run::Across, 10, 1, "0.253"},
    {Table::Ti, Run::Across, 0, 0, "0.796"},
    {Table::Ti, Run::Across, 0, 1, "0.509"},
    {Table::Ti, Run::Across, 1, 0, "1.03"},
    {Table::Ti, Run::Across, 10, 0, "3.71"},
    {Table::Ti, Run::Across, 10, 1, "3.53"},
    {Table::Td, Run::Across, 0, 0, "0.0191"},
    {Table::Td, Run::Across, 0, 1, "0"},
    {Table::Td, Run::Across, 1, 0, "0.212"},
    {Table::Td, Run::Across, 10, 0, "1.63"},
    {Table::Td, Run::Across, 10, 1, "1.28"},
    {Table::MV, Run::Across, 0, 0, "15"},
    {Table::MV, Run::Across, 0, 1, "15"},
    {Table::MV, Run::Across, 1, 0, "15"},
    {Table::MV, Run::Across, 10, 0, "7.36"},
    {Table::MV, Run::Across, 10, 1, "4.68"},
    {Table::PV, Run::Across, 0, 0, "0.89"},
    {Table::PV, Run::Across, 0, 1, "0.63"},
    {Table::PV, Run::Across, 1, 0, "0.52"},
    {Table::PV, Run::Across, 10, 0, "4.18"},
    {Table::PV, Run::Across, 10, 1, "4.39"},
    // A cell far from its neighbours, kept as it stands.
    {Table::Kc, Run::Across, 1.7, 1, "0.037"},
};

inline constexpr Shape PID_int_SP_PonE_DonPV_shapes[] = {
    {Table::Kc, Rule::Within, 0, 10, 0, 1, 0.037, 1.14},
    {Table::Kc, Rule::Reaches, 0, 10, 0, 1, 0.037, 1.14},
    {Table::Ti, Rule::Within, 0, 10, 0, 1, 0.452, 3.71},
    {Table::Ti, Rule::Reaches, 0, 10, 0, 1, 0.452, 3.71},
    {Table::Td, Rule::Within, 0, 10, 0, 1, 0, 1.63},
    {Table::Td, Rule::Reaches, 0, 10, 0, 1, 0, 1.63},
    {Table::MV, Rule::Within, 0, 10, 0, 1, 0, 15},
    // The runs of the stored tunings fall below the least stated overshoot in places: reported.
    {Table::MV, Rule::Within, 0, 10, 0, 1, 3.43, 15, {}, true},
    {Table::PV, Rule::Within, 0, 10, 0, 1, 0.01, 5.06},
    {Table::PV, Rule::Within, 0, 0.5, 0, 1, 0, 1.66},
    // The runs all six tables share: the gain falls along each row and down each column (a
    // column changes to its second optimum once, where the gain and Ti/τ step down and Td/τ
    // up). Td/τ and Ti/τ rise down each column, but the second optimum is rugged on the model
    // and Ti/τ steps down into it: these two are reported only.
    {Table::Kc, Rule::NeverRises, 0, 10, 0, 0.75},
    // ... and in the last column but into and out of the stated cell far from its neighbours.
    {Table::Kc, Rule::NeverRises, 0, 10, 1, 1, 0, 0, "1.7 1.8"},
    {Table::Kc, Rule::NeverRisesAcross, 0, 10, 0, 1},
    {Table::Ti, Rule::NeverFalls, 0, 10, 0, 1, 0, 0, {}, true},
    {Table::Td, Rule::NeverFalls, 0, 10, 0, 1, 0, 0, {}, true},
};

inline constexpr Stated PID_int_SP_PonPV_DonE_cells[] = {
    // The corners and the analog cell at θ/τ 1.
    {Table::Kc, Run::Across, 0, 0, "6.79"},
    {Table::Kc, Run::Across, 0, 1, "0.507"},
    {Table::Kc, Run::Across, 1, 0, "0.607"},
    {Table::Kc, Run::Across, 10, 0, "0.151"},
    {Table::Kc, Run::Across, 10, 1, "0.118"},
    {Table::Ti, Run::Across, 0, 0, "0.693"},
    {Table::Ti, Run::Across, 0, 1, "0.441"},
    {Table::Ti, Run::Across, 1, 0, "0.783"},
    {Table::Ti, Run::Across, 10, 0, "1.93"},
    {Table::Ti, Run::Across, 10, 1, "1.65"},
    {Table::Td, Run::Across, 0, 0, "0.26"},
    {Table::Td, Run::Across, 0, 1, "0.00219"},
    {Table::Td, Run::Across, 1, 0, "0.516"},
    {Table::Td, Run::Across, 10, 0, "3.49"},
    {Table::Td, Run::Across, 10, 1, "3.32"},
    {Table::MV, Run::Across, 0, 0, "15"},
    {Table::MV, Run::Across, 0, 1, "15"},
    {Table::MV, Run::Across, 1, 0, "15"},
    {Table::MV, Run::Across, 10, 0, "4.77"},
    {Table::MV, Run::Across, 10, 1, "4.36"},
    {Table::PV, Run::Across, 0, 0, "0"},
    {Table::PV, Run::Across, 0, 1, "0.19"},
    {Table::PV, Run::Across, 1, 0, "0.65"},
    {Table::PV, Run::Across, 10, 0, "4.45"},
    {Table::PV, Run::Across, 10, 1, "4.17"},
};

inline constexpr Shape PID_int_SP_PonPV_DonE_shapes[] = {
    {Table::Kc, Rule::Within, 0, 10, 0, 1, 0.116, 6.79},
    // The gain falls along each row and down each column, so the stated corner at θ/τ 10,
    // ts/(60τ) 1 is the least: the stated least gain cannot occur. Reported only.
    {Table::Kc, Rule::Reaches, 0, 10, 0, 1, 0.116, 6.79, {}, true},
    {Table::Ti, Rule::Within, 0, 10, 0, 1, 0.259, 1.93},
    {Table::Ti, Rule::Reaches, 0, 10, 0, 1, 0.259, 1.93},
    {Table::Td, Rule::Within, 0, 10, 0, 1, 0.00026, 3.49},
    {Table::Td, Rule::Reaches, 0, 10, 0, 1, 0.00026, 3.49},
    {Table::MV, Rule::Within, 0, 10, 0, 1, 0, 15},
    // The runs of the stored tunings fall below the least stated overshoot in places: reported.
    {Table::MV, Rule::Within, 0, 10, 0, 1, 3.68, 15, {}, true},
    // The optimum on the model, whose PV overshoot nothing limits, goes beyond these bounds at
    // the last scan interval: reported only.
    {Table::PV, Rule::Within, 0, 10, 0, 1, 0, 4.59, {}, true},
    {Table::PV, Rule::Within, 0, 0.5, 0, 1, 0, 1.66, {}, true},
    // The runs all six tables share: the gain falls along each row and down each column (a
    // column changes to its second optimum once, where the gain and Ti/τ step down and Td/τ
    // up). Td/τ and Ti/τ rise down each column, but the second optimum is rugged on the model
    // and Ti/τ steps down into it: these two are reported only.
    {Table::Kc, Rule::NeverRises, 0, 10, 0, 1},
    {Table::Kc, Rule::NeverRisesAcross, 0, 10, 0, 1},
    {Table::Ti, Rule::NeverFalls, 0, 10, 0, 1, 0, 0, {}, true},
    {Table::Td, Rule::NeverFalls, 0, 10, 0, 1, 0, 0, {}, true},
};

inline constexpr Stated PID_int_SP_PonPV_DonPV_cells[] = {
    // The corners and the analog cell at θ/τ 1.
    {Table::Kc, Run::Across, 0, 0, "11.1"},
    {Table::Kc, Run::Across, 0, 1, "0.507"},
    {Table::Kc, Run::Across, 1, 0, "0.688"},
    {Table::Kc, Run::Across, 10, 0, "0.251"},
    {Table::Kc, Run::Across, 10, 1, "0.214"},
    {Table::Ti, Run::Across, 0, 0, "0.751"},
    {Table::Ti, Run::Across, 0, 1, "0.441"},
    {Table::Ti, Run::Across, 1, 0, "0.801"},
    {Table::Ti, Run::Across, 10, 0, "2.94"},
    {Table::Ti, Run::Across, 10, 1, "2.72"},
    {Table::Td, Run::Across, 0, 0, "0.113"},
    {Table::Td, Run::Across, 0, 1, "7e-07"},
    {Table::Td, Run::Across, 1, 0, "0.471"},
    {Table::Td, Run::Across, 10, 0, "2.68"},
    {Table::Td, Run::Across, 10, 1, "2.47"},
    {Table::MV, Run::Across, 0, 0, "15"},
    {Table::MV, Run::Across, 0, 1, "15"},
    {Table::MV, Run::Across, 1, 0, "15"},
    {Table::MV, Run::Across, 10, 0, "3.68"},
    {Table::MV, Run::Across, 10, 1, "3.83"},
    {Table::PV, Run::Across, 0, 0, "0"},
    {Table::PV, Run::Across, 0, 1, "0.19"},
    {Table::PV, Run::Across, 1, 0, "0.34"},
    {Table::PV, Run::Across, 10, 0, "3.32"},
    {Table::PV, Run::Across, 10, 1, "3.5"},
};

inline constexpr Shape PID_int_SP_PonPV_DonPV_shapes[] = {
    {Table::Kc, Rule::Within, 0, 10, 0, 1, 0.199, 11.1},
    // The gain falls along each row and down each column, so the stated corner at θ/τ 10,
    // ts/(60τ) 1 is the least: the stated least gain cannot occur. Reported only.
    {Table::Kc, Rule::Reaches, 0, 10, 0, 1, 0.199, 11.1, {}, true},
    {Table::Ti, Rule::Within, 0, 10, 0, 1, 0.362, 2.94},
    // The optimum on the model keeps Ti/τ above the stated least, and holding the nearest cell
    // there leaves its point a PV overshoot far beyond the stated ones. Reported only.
    {Table::Ti, Rule::Reaches, 0, 10, 0, 1, 0.362, 2.94, {}, true},
    {Table::Td, Rule::Within, 0, 10, 0, 1, 7e-07, 2.68},
    {Table::Td, Rule::Reaches, 0, 10, 0, 1, 7e-07, 2.68},
    {Table::MV, Rule::Within, 0, 10, 0, 1, 0, 15},
    // The runs of the stored tunings fall below the least stated overshoot in places: reported.
    {Table::MV, Rule::Within, 0, 10, 0, 1, 3.4, 15, {}, true},
    {Table::PV, Rule::Within, 0, 10, 0, 1, 0, 4.72},
    {Table::PV, Rule::Within, 0, 0.5, 0, 1, 0, 1.66},
    // The runs all six tables share: the gain falls along each row and down each column (a
    // column changes to its second optimum once, where the gain and Ti/τ step down and Td/τ
    // up). Td/τ and Ti/τ rise down each column, but the second optimum is rugged on the model
    // and Ti/τ steps down into it: these two are reported only.
    {Table::Kc, Rule::NeverRises, 0, 10, 0, 1},
    {Table::Kc, Rule::NeverRisesAcross, 0, 10, 0, 1},
    {Table::Ti, Rule::NeverFalls, 0, 10, 0, 1, 0, 0, {}, true},
    {Table::Td, Rule::NeverFalls, 0, 10, 0, 1, 0, 0, {}, true},
};

inline constexpr Stated PID_non_SP_PonPV_DonE_cells[] = {
    // The corners and the analog cell at θ/τ 1.
    {Table::Kc, Run::Across, 0, 0, "2.38"},
    {Table::Kc, Run::Across, 0, 1, "0.507"},
    {Table::Kc, Run::Across, 1, 0, "0.776"},
    {Table::Kc, Run::Across, 10, 0, "0.279"},
    {Table::Kc, Run::Across, 10, 1, "0.39"},
    {Table::Ti, Run::Across, 0, 0, "0.703"},
    {Table::Ti, Run::Across, 0, 1, "0.441"},
    {Table::Ti, Run::Across, 1, 0, "1.13"},
    {Table::Ti, Run::Across, 10, 0, "3.93"},
    {Table::Ti, Run::Across, 10, 1, "4.78"},
    {Table::Td, Run::Across, 0, 0, "0.00469"},
    {Table::Td, Run::Across, 0, 1, "0.000506"},
    {Table::Td, Run::Across, 1, 0, "0.000392"},
    {Table::Td, Run::Across, 10, 0, "0.0413"},
    {Table::Td, Run::Across, 10, 1, "1.17"},
    {Table::MV, Run::Across, 0, 0, "15"},
    {Table::MV, Run::Across, 0, 1, "15"},
    {Table::MV, Run::Across, 1, 0, "15"},
    {Table::MV, Run::Across, 10, 0, "15"},
    {Table::MV, Run::Across, 10, 1, "15"},
    {Table::PV, Run::Across, 0, 0, "0.06"},
    {Table::PV, Run::Across, 0, 1, "0.19"},
    {Table::PV, Run::Across, 1, 0, "2.14"},
    {Table::PV, Run::Across, 10, 0, "3.75"},
    {Table::PV, Run::Across, 10, 1, "9.48"},
    // Cells quoted beside the other ideal-form tables: Td/τ at θ/τ 4 and Ti/τ at 0.5 (the
    // smallest of the four set-point tables there), and the analog MV column at the limit.
    {Table::Td, Run::Down, 4, 0, "0.03"},
    {Table::Ti, Run::Down, 0.5, 0, "0.875"},
    {Table::MV, Run::Fill, 0, 0, "15", 10},
};

inline constexpr Shape PID_non_SP_PonPV_DonE_shapes[] = {
    {Table::Kc, Rule::Within, 0, 10, 0, 1, 0.279, 2.45},
    {Table::Kc, Rule::Reaches, 0, 10, 0, 1, 0.279, 2.45},
    {Table::Ti, Rule::Within, 0, 10, 0, 1, 0.441, 4.9},
    {Table::Ti, Rule::Reaches, 0, 10, 0, 1, 0.441, 4.9},
    {Table::Td, Rule::Within, 0, 10, 0, 1, 0, 1.32},
    {Table::Td, Rule::Reaches, 0, 10, 0, 1, 0, 1.32},
    {Table::MV, Rule::Within, 0, 10, 0, 1, 0, 15},
    // The runs of the stored tunings fall below the least stated overshoot in places: reported.
    {Table::MV, Rule::Within, 0, 10, 0, 1, 5.13, 15, {}, true},
    {Table::PV, Rule::Within, 0, 10, 0, 1, 0, 9.48},
    {Table::PV, Rule::Within, 0, 0.5, 0, 1, 0, 1.66},
    {Table::Td, Rule::Within, 0, 10, 0, 0, 0, 0.0499},
    // The runs all six tables share: the gain falls along each row and down each column, where
    // Td/τ and Ti/τ rise. Here the stated cells break the run along the row θ/τ 10, where the
    // gain rises from 0.279 (analog) to 0.39 (ts/(60τ) 1), and the optimum's gain at the first
    // scan interval lies above the analog one in most rows; down the columns the optimum is
    // rugged on the model, and forcing the runs flattens the tables into tunings far from it.
    // They are reported only.
    {Table::Kc, Rule::NeverRises, 0, 10, 0, 1, 0, 0, {}, true},
    {Table::Kc, Rule::NeverRisesAcross, 0, 10, 0, 1, 0, 0, {}, true},
    {Table::Ti, Rule::NeverFalls, 0, 10, 0, 1, 0, 0, {}, true},
    {Table::Td, Rule::NeverFalls, 0, 10, 0, 1, 0, 0, {}, true},
    {Table::MV, Rule::Count, 0, 10, 0, 1, 191, 15, {}, true},
};

} // namespace morvex::given
