#pragma once
// The rows of the control-system notes window: what each named system's PID block offers, and
// the notes that its algorithm, P action and D action buttons show.
#include <array>

namespace morvex {

struct SystemRow {
    const char* key;    // the buttons are cmd<key>Algorithm, cmd<key>Paction, cmd<key>Daction
    const char* system; // the row's label
    const char* title;  // the notes' message-box title
    std::array<const char*, 3> captions; // algorithm, P action, D action
    std::array<const char*, 3> units;    // P, I, D
    std::array<const char*, 3> notes;    // lines joined by "\r"
};

extern const std::array<SystemRow, 13> SystemRows;

} // namespace morvex
