#include "database/loaders/LoaderData.h"

namespace morvex {

// The optimised tables of this case are not generated yet; until they are, its cells read as empty.
void I_load(TuningDatabase& database)
{
    StoreTables(database, {.Ti = &UnfilledCells,
                           .MVovershoot = &UnfilledCells});
}

} // namespace morvex
