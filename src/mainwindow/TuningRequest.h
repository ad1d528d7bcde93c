#pragma once
// One click of "Tune controller": the request's phases in their order, on the main window's boxes
// and check marks.
class Morv;

namespace morvex {

void RunTuningRequest(Morv& window);

} // namespace morvex
