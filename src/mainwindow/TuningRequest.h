#pragma once
// One click of "Tune controller": the request's phases in their order, on the main window's boxes
// and check marks.
class Morv;

namespace morvex {

// Throws what the search's set-up, its model runs or the display after it throw.
void RunTuningRequest(Morv& window);

} // namespace morvex
