#pragma once
// The main window's boxes that the record of a tuning keeps, as they stand.
#include "engine/TuningSnapshot.h"

class Morv;

namespace morvex {

SnapshotBoxes SnapshotBoxesOf(const Morv& window);

} // namespace morvex
