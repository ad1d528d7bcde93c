#pragma once
// The window of a plant whose controllers are tuned here: another component, reached only through
// the names of its controls. It writes the controller's location into the main window itself; the
// copy writes scan intervals and tunings into its fields and reads a few of its settings.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace morvex {

// The host's base scan intervals, in seconds: a copied scan interval is a whole multiple of one.
enum class HostBase { Drum, Heater, Reactor, Effluent, Distillation, Boiler, Optimiser, Compressor };

// The lengths, in scans, of the host's deadtime buffers.
enum class HostBuffer { HostDeadtime, TY1Deadtime, FY1Deadtime };

// The host's own names for these values, in the order of their enumerations: a copy that refuses
// a value of the host names it.
constexpr const char* HostBaseNames[] = {"DrumScanBase",      "HeaterScanBase",       "ReactorScanBase",
                                         "EffluentScanBase",  "DistillationScanBase", "BoilerScanBase",
                                         "OptimiserScanBase", "CompressorScanBase"};
constexpr const char* HostBufferNames[] = {"HostDeadtimeBufferLength", "TY1DeadtimeBufferLength",
                                           "FY1DeadtimeBufferLength"};

constexpr const char* NameOf(HostBase base)
{
    return HostBaseNames[static_cast<std::size_t>(base)];
}

constexpr const char* NameOf(HostBuffer buffer)
{
    return HostBufferNames[static_cast<std::size_t>(buffer)];
}

class IHostPlantWindow {
public:
    virtual ~IHostPlantWindow() = default;

    // The named text box shows the number's own text (2.50 arrives as "2.5") as soon as this returns.
    virtual void SetText(std::string_view name, double value) = 0;
    // The same for element 0 of a named array of text boxes.
    virtual void SetTextElement0(std::string_view name, double value) = 0;

    virtual std::string Text(std::string_view name) const = 0;
    virtual std::string TextElement0(std::string_view name) const = 0;

    // Whether the named option button (or element 0 of a named array of them) is selected.
    virtual bool Option(std::string_view name) const = 0;
    virtual bool OptionElement0(std::string_view name) const = 0;

    // Positive seconds; a copy refuses any other base.
    virtual double ScanBase(HostBase base) const = 0;
    // Greater than 2; a copy that checks a deadtime against it refuses any other length.
    virtual std::int16_t BufferLength(HostBuffer buffer) const = 0;
};

} // namespace morvex
