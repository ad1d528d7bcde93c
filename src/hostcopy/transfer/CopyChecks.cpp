/*
 * Supports copying tuning into a host plant window. CopyQuestions compares the current settings
 * with a snapshot taken when tuning was done, and returns one warning for each difference.
 * ChooseFrame looks up a controller location and returns the plant frame to show, along with an
 * option name to select there, or nullptr when there is none. Some presets read the host's current
 * options, so the choice depends on the host's state at the time of the call.
 */
#include "hostcopy/transfer/CopyChecks.h"

namespace morvex {
namespace {

using Preset = const char* (*)(ActionBasis proportional, const IHostPlantWindow& host);

struct LocationRow {
    std::string_view location;
    PlantFrameId frame;
    // Returns the option name to select, or nullptr to choose none.
    Preset preset;
};

const char* NoPreset(ActionBasis, const IHostPlantWindow&)
{
    return nullptr;
}

// A pointer template argument must point to an object with linkage, not a string literal. That is
// why named arrays are used below.
template <const char* Option>
const char* Always(ActionBasis, const IHostPlantWindow&)
{
    return Option;
}

const char* HeaterPreset(ActionBasis proportional, const IHostPlantWindow&)
{
    // Only OnError picks the error option; any other ActionBasis gives the PV one.
    return proportional == ActionBasis::OnError ? "optTC1proponE" : "optTC1proponPV";
}

const char* FC3Preset(ActionBasis, const IHostPlantWindow& host)
{
    // Depends on whether the host has optPC8auto set when the call is made.
    return host.Option("optPC8auto") ? "optFC3toPC8" : "optFC3";
}

// PC9 under valve-position control has no option of its own: the frame keeps what is selected.
const char* PC9Preset(ActionBasis, const IHostPlantWindow& host)
{
    return host.Option("optPC9split") ? "optPC9SplitRange" : nullptr;
}

// The arrangements are tested in turn and a later match replaces an earlier one.
const char* TC1FuelPreset(ActionBasis, const IHostPlantWindow& host)
{
    const char* preset = nullptr;
    if (host.Option("optPC8man") && host.Option("optFC3man"))
        preset = "optTC1toHC4";
    if (host.Option("optFC3auto"))
        preset = "optTC1toFC3";
    // For example, with optPC8auto and optFC3man set, the result is "optTC1toPC8". When none of
    // the arrangements match, the result is nullptr.
    if (host.Option("optPC8auto") && host.Option("optFC3man"))
        preset = "optTC1toPC8";
    return preset;
}

// These give Always its template arguments; see the note on Always.
constexpr char optFC22[] = "optFC22";
constexpr char optPC8[] = "optPC8";
constexpr char optVPC1[] = "optVPC1";

using P = PlantFrameId;

// Searched in order by exact text, and the first match wins, so each location should appear once.
// Several locations share a frame and differ only in preset.
const LocationRow locations[] = {
    {"LC1", P::Drum, NoPreset},
    {"TC1", P::Heater, HeaterPreset},
    {"FC3", P::H1Fuel, FC3Preset},
    {"FC22", P::H1Fuel, Always<optFC22>},
    {"PC8", P::H1Fuel, Always<optPC8>},
    {"PC9", P::H1Fuel, PC9Preset},
    {"TC1 fuel", P::H1Fuel, TC1FuelPreset},
    {"VPC1", P::H1Fuel, Always<optVPC1>},
    {"TC10", P::Reactor, NoPreset},
    {"QC1", P::Reactor, NoPreset},
    {"QC5", P::Effluent, NoPreset},
    {"LC2", P::Distillation, NoPreset},
    {"LC3", P::Distillation, NoPreset},
    {"TC2", P::Distillation, NoPreset},
    {"TC3", P::Distillation, NoPreset},
    {"QC2", P::Distillation, NoPreset},
    {"QC3", P::Distillation, NoPreset},
    {"optimiser", P::Optimiser, NoPreset},
    {"FC18", P::CompressorFC18, NoPreset},
    {"ASC", P::CompressorASC, NoPreset},
    {"LC5", P::Boiler, NoPreset},
    {"PC6", P::Boiler, NoPreset},
    {"QC11", P::Boiler, NoPreset},
};

} // namespace

std::vector<std::string> CopyQuestions(ProcessType process, const ControllerForm& controller,
                                       const CopyBoxTexts& boxes, const TuningSnapshot& snapshot)
{
    const char* changedProcess = "Not tuned for changed process - proceed anyway?";
    std::vector<std::string> questions;
    // Adds a question only when its condition holds, keeping the order of the calls.
    auto ask = [&](bool changed, const char* question) {
        if (changed)
            questions.emplace_back(question);
    };
    // Both process questions are asked when the process type and its boxes changed together.
    ask(process == ProcessType::SelfRegulating && snapshot.SnapProcess != "self-regulating", changedProcess);
    ask(process == ProcessType::Integrating && snapshot.SnapProcess != "integrating", changedProcess);
    // This shares its wording with the two questions above, so the same text can appear up to
    // three times.
    ask(boxes.Kp != snapshot.SnapKp || boxes.Theta != snapshot.SnapTheta || boxes.Tau != snapshot.SnapTau,
        changedProcess);
    // Compares the key built from the current controller form with the one saved at tuning time.
    ask(ControllerKey(controller) != snapshot.SnapController, "Not tuned for changed controller - proceed anyway?");
    ask(boxes.A != snapshot.SnapA, "Not tuned for changed value of 'a' - proceed anyway?");
    ask(boxes.VD != snapshot.SnapVD, "Not tuned for changed value of 'VD' - proceed anyway?");
    ask(boxes.KD != snapshot.SnapKD, "Not tuned for changed value of 'KD' - proceed anyway?");
    ask(boxes.Ts != snapshot.SnapTs, "Not tuned for changed scan interval - proceed anyway?");
    return questions;
}

std::optional<FrameChoice> ChooseFrame(std::string_view location, ActionBasis proportional,
                                       const IHostPlantWindow& host)
{
    // Linear search over locations; the preset is run only for the matching row.
    for (const LocationRow& row : locations)
        if (row.location == location)
            return FrameChoice{row.frame, row.preset(proportional, host)};
    // An unknown location gives no frame.
    return std::nullopt;
}

} // namespace morvex
