#include "database/loaders/LoaderData.h"

namespace morvex {

// The optimised tables of this case are not generated yet; until they are, its cells read as empty.
void PID_int_SP_PonE_DonPV(TuningDatabase& database)
{
    StoreTables(database, {.Kc = &UnfilledCells,
                           .Ti = &UnfilledCells,
                           .Td = &UnfilledCells,
                           .MVovershoot = &UnfilledCells,
                           .PVovershoot = &UnfilledCells});
}

} // namespace morvex
