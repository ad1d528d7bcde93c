#include "database/loaders/LoaderData.h"

namespace morvex {
namespace {
constexpr TableCells Kc = UniformCells(0.15);
constexpr TableCells MVovershoot = UniformCells(15);
} // namespace

// The PV overshoot table of this case is not generated yet; until it is, its cells read as empty.
void P_SP(TuningDatabase& database)
{
    StoreTables(database, {.Kc = &Kc, .MVovershoot = &MVovershoot, .PVovershoot = &UnfilledCells});
}

} // namespace morvex
