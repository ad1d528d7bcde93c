/*
 * Renders one loader's tables as C++ source text: a header comment and include, one constexpr
 * TableCells per table the loader writes, and a function named after the loader that hands those
 * tables to StoreTables. Stated cells are printed exactly as their entry wrote them, and every
 * other cell as the shortest literal that reads back to its stored value.
 */
#include "dbgen/LoaderSource.h"

#include "dbgen/Rounding.h"

#include <sstream>

namespace morvex::dbgen {
namespace {

using given::Table;

struct TableName {
    Table table;
    const char* name;  // the loader-data field and constant
    const char* means; // what a cell holds
};

// Fixes the order in which tables are emitted, both as definitions and as StoreTables fields.
constexpr TableName kNames[] = {
    {Table::Kc, "Kc", "Kc·Kp"},
    {Table::Ti, "Ti", "Ti/τ"},
    {Table::Td, "Td", "Td/τ"},
    {Table::MV, "MVovershoot", "MV overshoot, percent"},
    {Table::PV, "PVovershoot", "PV overshoot, percent"},
};

// Index 0 is blank so that the 1-based column number indexes its label directly.
constexpr const char* kColumnNames[] = {"", "0", "0.25", "0.5", "0.75", "1"};
constexpr int kCellsPerLine = 10;

std::string CellText(const CaseTables& tables, Table t, int r, int c)
{
    // A non-empty stated text is copied verbatim, so an entry keeps its own spelling rather than
    // the generated literal.
    const std::string& stated = tables.stated[static_cast<int>(t)][r][c];
    return stated.empty() ? Literal(given::TableOf(tables.cells, t)(r, c)) : stated;
}

// The one literal of a table whose every cell holds it, else empty.
std::string UniformText(const CaseTables& tables, Table t)
{
    const std::string first = CellText(tables, t, 1, 1);
    for (int c = 1; c <= DatabaseColumnCount; ++c)
        for (int r = 1; r <= DatabaseRowCount; ++r)
            if (CellText(tables, t, r, c) != first)
                return {};
    return first;
}

void WriteTable(std::ostringstream& out, const CaseTables& tables, const TableName& name)
{
    out << "// " << name.means << '\n';
    // Every cell's text is non-empty, so an empty result means the cells differ.
    const std::string uniform = UniformText(tables, name.table);
    if (!uniform.empty()) {
        out << "constexpr TableCells " << name.name << " = UniformCells(" << uniform << ");\n";
        return;
    }
    out << "constexpr TableCells " << name.name << " = {{\n";
    for (int c = 1; c <= DatabaseColumnCount; ++c) {
        out << "    // ts/(60·τ) = " << kColumnNames[c] << ", θ/τ = 0, 0.05, ..., 4, 10\n    {";
        for (int r = 1; r <= DatabaseRowCount; ++r) {
            // A line break goes before rows 11, 21 and so on: for r = 11, (11 − 1) % 10 = 0.
            if (r > 1)
                out << ((r - 1) % kCellsPerLine == 0 ? ",\n     " : ", ");
            out << CellText(tables, name.table, r, c);
        }
        out << "},\n";
    }
    out << "}};\n";
}

} // namespace

std::string LoaderSource(const given::StatedLoader& loader, const CaseTables& tables)
{
    std::ostringstream out;
    out << "// Written by tools/dbgen (morvex_dbgen): the cells known exactly as they stand, every other\n"
           "// cell the optimum of its grid point. Regenerate rather than edit.\n"
           "#include \"database/loaders/LoaderData.h\"\n\n"
           "namespace morvex {\nnamespace {\n\n";
    for (const TableName& name : kNames)
        if (loader.Writes(name.table)) {
            WriteTable(out, tables, name);
            out << '\n';
        }
    out << "} // namespace\n\nvoid " << loader.name << "(TuningDatabase& database)\n{\n    StoreTables(database, {";
    // Puts a comma before every field but the first.
    bool first = true;
    for (const TableName& name : kNames)
        if (loader.Writes(name.table)) {
            out << (first ? "" : ", ") << '.' << name.name << " = &" << name.name;
            first = false;
        }
    out << "});\n}\n\n} // namespace morvex\n";
    return out.str();
}

} // namespace morvex::dbgen
