#pragma once
// "Copy to PID" before a plant frame shows: the questions about settings changed since the last
// completed tuning, and the frame (with its option preset) that the controller's location names.
#include "engine/TuningSnapshot.h"
#include "hostcopy/transfer/PlantFrames.h"
#include "model/Settings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvex {

// The main window's box texts as they stand, compared exactly: "10" and "10.0" differ.
struct CopyBoxTexts {
    std::string Kp;
    std::string Theta;
    std::string Tau;
    std::string Ts;
    std::string A;
    std::string VD;
    std::string KD;
};

// One question per changed setting, in the order they are asked; the disturbance, system, method,
// criterion, units and the other coefficient boxes do not matter to the copy.
std::vector<std::string> CopyQuestions(ProcessType process, const ControllerForm& controller,
                                       const CopyBoxTexts& boxes, const TuningSnapshot& snapshot);

struct FrameChoice {
    PlantFrameId frame;
    const char* preset = nullptr; // option to select; nullptr leaves the frame's selection as it is
};

// The frame of an exact location ("optimiser" matches, "Optimiser" does not); none for a location
// that names no loop. The host is read only for "FC3", "PC9" and "TC1 fuel".
std::optional<FrameChoice> ChooseFrame(std::string_view location, ActionBasis proportional,
                                       const IHostPlantWindow& host);

} // namespace morvex
