/*
 * Copies a loader's data into the database. StoreTables writes each supplied table cell by cell,
 * column by column. StoreCoefficients writes each supplied pair into row 1, columns 1 and 2. A
 * null table or an empty pair is skipped, so that database table keeps what it held.
 */
#include "database/loaders/LoaderData.h"

namespace morvex {
namespace {

void StoreTable(DatabaseTable& table, const TableCells* cells)
{
    if (cells == nullptr)
        return;
    for (int column = 1; column <= DatabaseColumnCount; ++column)
        for (int row = 1; row <= DatabaseRowCount; ++row)
            table.store(row, column, (*cells)[column - 1][row - 1]);
}

void StorePair(DatabaseTable& table, const std::optional<CoefficientPair>& pair)
{
    if (!pair)
        return;
    table.store(1, 1, pair->column1);
    table.store(1, 2, pair->column2);
}

} // namespace

void StoreTables(TuningDatabase& database, const SelfRegulatingTables& tables)
{
    StoreTable(database.KcTable, tables.Kc);
    StoreTable(database.TiTable, tables.Ti);
    StoreTable(database.TdTable, tables.Td);
    StoreTable(database.MVovershootTable, tables.MVovershoot);
    StoreTable(database.PVovershootTable, tables.PVovershoot);
}

void StoreCoefficients(TuningDatabase& database, const IntegratingCoefficients& coefficients)
{
    StorePair(database.KcTable, coefficients.Kc);
    StorePair(database.TiTable, coefficients.Ti);
    StorePair(database.TdTable, coefficients.Td);
    StorePair(database.PVovershootTable, coefficients.PVovershoot);
}

} // namespace morvex
