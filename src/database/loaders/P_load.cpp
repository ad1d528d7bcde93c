#include "database/loaders/LoaderData.h"

namespace morvex {
namespace {
constexpr TableCells MVovershoot = UniformCells(15);
} // namespace

// The gain table of this case is not generated yet; until it is, its cells read as empty.
void P_load(TuningDatabase& database)
{
    StoreTables(database, {.Kc = &UnfilledCells, .MVovershoot = &MVovershoot});
}

} // namespace morvex
