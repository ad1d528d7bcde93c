/*
 * Tests the loaders that fill the five tables of a TuningDatabase, and the lookup between loaders
 * and their names. Integrating loaders are checked cell by cell. Their published coefficients must
 * sit in columns 1 and 2 of row 1 of the Kc, Ti, Td and PV-overshoot tables, and every other cell
 * must stay empty, including the whole MV table. Self-regulating loaders run on a database whose
 * cells all hold a sentinel, so the test can see which tables each loader overwrites in full and
 * which it leaves alone.
 */
#include "database/Loaders.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

using namespace morvex;

namespace {

// Expected value for a cell a loader must leave empty, compared through ExpectEqualOrBothEmpty.
constexpr double none = DatabaseTable::Empty;

// The correlation coefficients as published: Kc (k1, k2), Ti (i1, i2), Td (d1, d2) and the PV
// overshoot (p1, p2); none where the case stores nothing.
struct IntegratingCase {
    Loader loader;
    // Each pair of coefficients starts at the offset paired with its table in the test below, for
    // example Ti at 2, so coefficients[2] and [3] are expected in TiTable cells (1,1) and (1,2).
    std::array<double, 8> coefficients;
};

constexpr IntegratingCase integratingCases[] = {
    {Loader::integrating_PID_non_load,
     {0.0147032, 3.4217552, 7.5495237, 0.7611043, 0.3507996, 5.1797206, none, none}},
    {Loader::integrating_PID_non_SP_PonPV_DonPV,
     {0.02153, 1.5868, 2.3081, 0.78495, 0.3865, 0.31707, 0.0906, 3.3458}},
    {Loader::integrating_PID_non_SP_PonPV_DonE,
     {0.0253, 2.0783, 1.3395, 0.94638, 0.30548, 1.15277, 2.1509, 5.3593}},
    {Loader::integrating_PID_non_SP_PonE_DonPV,
     {0.019465, 1.5226, 2.526, 0.78368, 0.36548, 0.26716, -15.578, 85.979}},
    {Loader::integrating_PID_non_SP_PonE_DonE,
     {0.019031, 1.496, 2.513, 0.83226, 0.37389, 0.27386, -8.8643, 77.159}},
    {Loader::integrating_PID_int_load,
     {0.0098833, 1.728535, 6.5639275, 0.6962177, 0.7960594, 1.4429915, none, none}},
    {Loader::integrating_PID_int_SP_PonPV_DonPV,
     {0.016198, 1.3069, 1.9496, 0.78409, 0.50088, 0.34735, -0.0327, 3.2861}},
    {Loader::integrating_PID_int_SP_PonPV_DonE,
     {0.015796, 1.2879, 2.0632, 0.79348, 0.50851, 0.33864, 1.3828, 3.2194}},
    {Loader::integrating_PID_int_SP_PonE_DonPV,
     {0.01518, 1.3915, 1.961, 0.65995, 0.51603, 0.46805, -4.5664, 64.875}},
    {Loader::integrating_PID_int_SP_PonE_DonE,
     {0.01503, 1.2429, 2.2322, 0.86721, 0.46329, 0.36597, -0.9507, 74.626}},
    {Loader::integrating_Pi_load,
     {0.0076837, 0.7243288, 15.465135, 0.6747033, none, none, none, none}},
    {Loader::integrating_Pi_SP_PonPV,
     {0.012082, 0.84633, 3.384, 0.54312, none, none, 0.8493, 2.7808}},
    {Loader::integrating_Pi_SP_PonE,
     {0.011848, 0.85402, 4.5254, 0.57816, none, none, -2.0002, 59.386}},
    {Loader::integrating_P_load, {0.010585, 0.552236, none, none, none, none, none, none}},
    {Loader::integrating_P_SP, {0.0087307, 0.69664, none, none, none, none, 0.1869, 5.7399}},
};

// A NaN expectation is checked with isnan on the actual value, because NaN never compares equal to
// itself and EXPECT_EQ would always fail.
void ExpectEqualOrBothEmpty(double actual, double expected, std::string_view where)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << where << " holds " << actual;
    else
        EXPECT_EQ(actual, expected) << where;
}

// Whether a loader wrote every cell of rows 1..47 by columns 1..5, none, or something else.
enum class Written { Nothing, EveryCell };

// Sentinel placed by FilledWith in every cell, including row 0 and column 0; any cell that no
// longer holds it counts as written.
constexpr double untouched = -12345;

// Scans the full grid including index 0. A change in row 0 or column 0 fails at once. A count that
// is neither 0 nor all 47 × 5 = 235 inner cells fails the EXPECT_EQ but still returns EveryCell,
// so the caller's comparison alone does not catch a partial write.
Written WhatWasWritten(const DatabaseTable& table)
{
    int written = 0;
    for (int row = 0; row <= DatabaseRowCount; ++row)
        for (int column = 0; column <= DatabaseColumnCount; ++column) {
            const bool inside = row >= 1 && column >= 1;
            if (table(row, column) != untouched) {
                EXPECT_TRUE(inside) << "row " << row << " column " << column;
                ++written;
            }
        }
    if (written == 0)
        return Written::Nothing;
    EXPECT_EQ(written, DatabaseRowCount * DatabaseColumnCount);
    return Written::EveryCell;
}

// Stores the value at index 0 as well as in rows 1..47 and columns 1..5, so WhatWasWritten can
// detect writes outside the inner grid.
TuningDatabase FilledWith(double value)
{
    TuningDatabase database;
    for (DatabaseTable* table : {&database.KcTable, &database.TiTable, &database.TdTable,
                                 &database.MVovershootTable, &database.PVovershootTable})
        for (int row = 0; row <= DatabaseRowCount; ++row)
            for (int column = 0; column <= DatabaseColumnCount; ++column)
                table->store(row, column, value);
    return database;
}

} // namespace

// A fresh database per case keeps earlier loaders' cells out of the check.
TEST(IntegratingLoaders, StoreTheirCoefficientsInRowOneAndNothingElse)
{
    for (const IntegratingCase& c : integratingCases) {
        TuningDatabase database;
        RunLoader(c.loader, database);
        // The int is the table's offset into coefficients; -1 for the MV table means that no cell
        // of it holds a coefficient, so the whole table is expected empty.
        const std::pair<const DatabaseTable*, int> tables[] = {{&database.KcTable, 0},
                                                               {&database.TiTable, 2},
                                                               {&database.TdTable, 4},
                                                               {&database.PVovershootTable, 6},
                                                               {&database.MVovershootTable, -1}};
        for (const auto& [table, first] : tables)
            for (int row = 1; row <= DatabaseRowCount; ++row)
                for (int column = 1; column <= DatabaseColumnCount; ++column) {
                    // Only cells (1,1) and (1,2) carry a coefficient. For example, TdTable with
                    // offset 4 expects coefficients[5] at column 2, and none everywhere else.
                    const bool coefficient = first >= 0 && row == 1 && column <= 2;
                    ExpectEqualOrBothEmpty(
                        (*table)(row, column),
                        coefficient ? c.coefficients[first + column - 1] : none,
                        std::string(LoaderName(c.loader)) + " cell " + std::to_string(row) +
                            "," + std::to_string(column) + " of table " + std::to_string(first));
                }
    }
}

// Every case writes the MV table. Load-change cases leave PV alone, cases without D leave Td
// alone, P-only cases leave Ti alone, and I-only cases leave Kc and Td alone.
TEST(SelfRegulatingLoaders, WriteWholeTablesOfTheirFamilyOnlyAndNoPVForALoadChange)
{
    constexpr Written Y = Written::EveryCell;
    constexpr Written N = Written::Nothing;
    struct Case {
        Loader loader;
        std::array<Written, 5> tables; // Kc, Ti, Td, MV, PV
    } const cases[] = {
        {Loader::PID_non_load, {Y, Y, Y, Y, N}},
        {Loader::PID_int_load, {Y, Y, Y, Y, N}},
        {Loader::PID_non_SP_PonE_DonE, {Y, Y, Y, Y, Y}},
        {Loader::PID_non_SP_PonE_DonPV, {Y, Y, Y, Y, Y}},
        {Loader::PID_non_SP_PonPV_DonE, {Y, Y, Y, Y, Y}},
        {Loader::PID_non_SP_PonPV_DonPV, {Y, Y, Y, Y, Y}},
        {Loader::PID_int_SP_PonE_DonE, {Y, Y, Y, Y, Y}},
        {Loader::PID_int_SP_PonE_DonPV, {Y, Y, Y, Y, Y}},
        {Loader::PID_int_SP_PonPV_DonE, {Y, Y, Y, Y, Y}},
        {Loader::PID_int_SP_PonPV_DonPV, {Y, Y, Y, Y, Y}},
        {Loader::Pi_load, {Y, Y, N, Y, N}},
        {Loader::Pi_SP_PonE, {Y, Y, N, Y, Y}},
        {Loader::Pi_SP_PonPV, {Y, Y, N, Y, Y}},
        {Loader::P_load, {Y, N, N, Y, N}},
        {Loader::P_SP, {Y, N, N, Y, Y}},
        {Loader::I_load, {N, Y, N, Y, N}},
        {Loader::I_SP, {N, Y, N, Y, Y}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(LoaderName(c.loader));
        // A fresh sentinel-filled database per loader, so that tables written by an earlier case
        // are not counted again.
        TuningDatabase database = FilledWith(untouched);
        RunLoader(c.loader, database);
        EXPECT_EQ(WhatWasWritten(database.KcTable), c.tables[0]);
        EXPECT_EQ(WhatWasWritten(database.TiTable), c.tables[1]);
        EXPECT_EQ(WhatWasWritten(database.TdTable), c.tables[2]);
        EXPECT_EQ(WhatWasWritten(database.MVovershootTable), c.tables[3]);
        EXPECT_EQ(WhatWasWritten(database.PVovershootTable), c.tables[4]);
    }
}

// Samples corner and middle cells of the P-only tables, relying on the whole-table writes checked
// above.
TEST(SelfRegulatingLoaders, ProportionalOnlyTablesHoldTheirUniformValues)
{
    TuningDatabase database;
    RunLoader(Loader::P_SP, database);
    EXPECT_EQ(database.KcTable(1, 1), 0.15);
    EXPECT_EQ(database.KcTable(47, 5), 0.15);
    EXPECT_EQ(database.MVovershootTable(23, 3), 15);

    // Runs on the same database as P_SP, so any cell P_load leaves unwritten would still show
    // P_SP's value.
    RunLoader(Loader::P_load, database);
    EXPECT_EQ(database.MVovershootTable(47, 1), 15);
}

// Round-trips a sample of names. A prefix of real names must find no loader, so the lookup needs
// the whole name.
TEST(Loaders, AreFoundByTheirNames)
{
    for (Loader loader : {Loader::PID_non_load, Loader::I_SP, Loader::integrating_P_SP})
        EXPECT_EQ(LoaderNamed(LoaderName(loader)), loader);
    EXPECT_FALSE(LoaderNamed("PID_non_SP"));
}
