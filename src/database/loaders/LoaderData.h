#pragma once
// The form in which a loader holds its data. It is written by hand for the integrating
// correlations and by the database generator (tools/) for the self-regulating tables.
//
// One file per self-regulating loader, database/loaders/<loader name>.cpp, defining the loader
// of Loaders.h:
//
//   #include "database/loaders/LoaderData.h"
//
//   namespace morvex {
//   namespace {
//   // Kc·Kp
//   constexpr TableCells Kc = {{
//       {49, 11.1, 6.05, ...},  // ts/(60·τ) = 0: 47 cells, θ/τ = 0, 0.05, ..., 3.9, 4, 10
//       {2.68, ...},            // ts/(60·τ) = 0.25
//       {...},                  // 0.5
//       {...},                  // 0.75
//       {...},                  // 1
//   }};
//   constexpr TableCells Ti = ...;  // Ti/τ, then Td (Td/τ), MVovershoot, PVovershoot (percent)
//   } // namespace
//
//   void PID_int_load(TuningDatabase& database)
//   {
//       StoreTables(database, {.Kc = &Kc, .Ti = &Ti, .Td = &Td, .MVovershoot = &MVovershoot});
//   }
//
//   } // namespace morvex
//
// - The tables come in the order Kc, Ti, Td, MVovershoot, PVovershoot, only those that the case
//   reads: PID all five, PI no Td, P only no Ti and Td, I only no Kc and Td, and a load-change
//   case no PVovershoot. StoreTables stores them in that order, each column by column and each
//   column from row 1 to row 47.
// - Cells are literals exactly as published (0.0000194 stays 0.0000194).
// - UniformCells(v) stands for a table that holds v in every cell.
// - An integrating loader (all in IntegratingLoaders.cpp) stores pairs of coefficients, row 1
//   columns 1 and 2 of a table:
//   StoreCoefficients(database, {.Kc = CoefficientPair{a, b}, .Ti = ..., .Td = ...,
//                                .PVovershoot = CoefficientPair{g, h}}), only the pairs its case reads.
#include "database/Loaders.h"
#include "database/TuningDatabase.h"

#include <array>
#include <optional>

namespace morvex {

using TableColumn = std::array<double, DatabaseRowCount>;     // rows 1..47
using TableCells = std::array<TableColumn, DatabaseColumnCount>; // columns 1..5

constexpr TableCells UniformCells(double value)
{
    TableCells cells{};
    for (auto& column : cells)
        column.fill(value);
    return cells;
}

// The tables of a self-regulating case; a table left out is not written.
struct SelfRegulatingTables {
    const TableCells* Kc = nullptr;
    const TableCells* Ti = nullptr;
    const TableCells* Td = nullptr;
    const TableCells* MVovershoot = nullptr;
    const TableCells* PVovershoot = nullptr;
};

void StoreTables(TuningDatabase& database, const SelfRegulatingTables& tables);

struct CoefficientPair {
    double column1;
    double column2;
};

// The correlation coefficients of an integrating case; a pair left out is not written.
struct IntegratingCoefficients {
    std::optional<CoefficientPair> Kc = std::nullopt;
    std::optional<CoefficientPair> Ti = std::nullopt;
    std::optional<CoefficientPair> Td = std::nullopt;
    std::optional<CoefficientPair> PVovershoot = std::nullopt;
};

void StoreCoefficients(TuningDatabase& database, const IntegratingCoefficients& coefficients);

} // namespace morvex
