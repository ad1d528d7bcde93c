#pragma once
// The ten plant frames of the main window as data: each frame's options with the host fields they
// write, its limits and host checks, and what a refused copy does with the frame. One transfer
// sequence runs over this table for every frame.
#include "hostcopy/transfer/HostPlantWindow.h"
#include "hostcopy/transfer/LoopTuningStore.h"

#include <optional>
#include <span>

namespace morvex {

enum class PlantFrameId {
    H1Fuel, Drum, Heater, Reactor, Effluent, Optimiser, CompressorFC18, CompressorASC, Boiler, Distillation
};

// Place of a control inside its frame, in twips.
struct FramePlace {
    int left = 0;
    int top = 0;
    int width = 0;
};

struct HostTuningFields {
    const char* Kc;
    const char* Ti;
    const char* Td;
};

struct PlantOption {
    constexpr PlantOption(const char* name, const char* caption, FramePlace place, const char* tag,
                          HostTuningFields fields, bool fieldsAreArrays = false, const char* scanField = nullptr,
                          std::optional<DistillationLoop> readBack = std::nullopt)
        : name(name), caption(caption), place(place), tag(tag), fields(fields), fieldsAreArrays(fieldsAreArrays),
          scanField(scanField), readBack(readBack)
    {
    }

    const char* name;
    const char* caption;
    FramePlace place;
    const char* tag; // title of the frame's messages; nullptr where the frame has a fixed one
    HostTuningFields fields;
    bool fieldsAreArrays;  // the host's Kc, Ti and Td are element 0 of control arrays
    const char* scanField; // the loop's own scan-interval field, written with its tuning
    std::optional<DistillationLoop> readBack;
};

struct DeadtimeCheck {
    const char* box; // host text box, minutes
    HostBuffer buffer;
    const char* secondLine;
};

// What a refusal does with the frame.
enum class FrameAfter { HideAfterMessage, HideBeforeMessage, StayShown };

// By the check that refused; a refused scan interval always hides the frame after its message.
struct RefusalFrame {
    FrameAfter deadtime;
    FrameAfter gainOrTi;
    FrameAfter td;
};

struct PlantFrame {
    PlantFrameId id;
    const char* name;
    const char* caption;
    const char* transferButton;
    const char* cancelButton;
    const char* transferToolTip;
    std::span<const PlantOption> options; // in the order a copy tests them
    const char* designSelected;           // nullptr: no option selected at start
    const char* fixedTag;                 // nullptr: the selected option's tag
    int maxTs;
    HostBase base;
    std::span<const DeadtimeCheck> deadtime;
    bool writesHostTs; // the host's single scan-interval field "txtTs"
    RefusalFrame afterRefusal;
};

std::span<const PlantFrame> PlantFrames();
const PlantFrame& PlantFrameOf(PlantFrameId id);

// The host options a distillation loop's read-back consults; its scan interval is read from the
// option's own scan-interval field.
struct DistillationLoopHost {
    const char* reverseOption;
    const char* tuningOption; // element 0 of an option array; nullptr: the loop always reads back
};
const DistillationLoopHost& HostOf(DistillationLoop loop);

} // namespace morvex
