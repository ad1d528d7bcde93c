#pragma once
// "Copy" of a plant frame: checks the main window's scan interval and tuning against the host
// loop's limits and writes them into the host's fields of the selected option. Every check comes
// before the first write, so a refused copy leaves the host as it was.
#include "hostcopy/transfer/PlantFrames.h"

#include <optional>
#include <string>

namespace morvex {

// The texts of the main window's boxes, as shown: no unit is converted anywhere in a copy.
struct TransferInputs {
    std::string Ts;
    std::string Kc;
    std::string Ti;
    std::string Td;
};

enum class TransferBox { Ts, Kc, Ti, Td };

struct TransferRefusal {
    TransferBox box; // takes the focus, its text selected, before the message
    std::string title;
    std::string message; // lines joined by "\r", a deadtime message's by "\n"
    FrameAfter frame;
};

// Runs the copy for the selected option (nullptr: none selected) and, for a distillation loop,
// records what the host then shows in the store. On success the frame is to be hidden.
std::optional<TransferRefusal> RunTransfer(const PlantFrame& frame, const PlantOption* selected,
                                           const TransferInputs& inputs, IHostPlantWindow& host,
                                           LoopTuningStore& store);

} // namespace morvex
