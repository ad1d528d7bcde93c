#include "hostcopy/transfer/TransferSequence.h"

#include "display/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace morvex {
namespace {

// A number inside a message follows one blank, as the sign of a positive number would.
// Appended, not prepended: GCC 12 sees a false overlap in inserting at the front of a temporary.
std::string Str(double x)
{
    std::string text = " ";
    text += GeneralText(x);
    return text;
}

// Rounded to the nearest whole second, a half to the even neighbour; a text too large for the
// record is held at its limit instead of wrapping round.
std::int16_t WholeSeconds(double seconds)
{
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(std::nearbyint(seconds), lowest, highest));
}

struct Tuning {
    double Kc;
    double Ti;
    double Td;
};

void WriteTuning(const PlantOption& option, const Tuning& tuning, IHostPlantWindow& host)
{
    auto set = [&](const char* name, double value) {
        if (option.fieldsAreArrays)
            host.SetTextElement0(name, value);
        else
            host.SetText(name, value);
    };
    set(option.fields.Kc, tuning.Kc);
    set(option.fields.Ti, tuning.Ti);
    set(option.fields.Td, tuning.Td);
}

// The loop's entry takes what the host shows now, not what was written: the host may have
// changed it, and its sign tells the loop's action.
void ReadBack(const PlantOption& option, DistillationLoop loop, const IHostPlantWindow& host, LoopTuningStore& store)
{
    const DistillationLoopHost& loopHost = HostOf(loop);
    LoopTuning& entry = store[loop];
    entry.Ts = WholeSeconds(Val(host.Text(option.scanField)));
    if (loopHost.tuningOption && !host.OptionElement0(loopHost.tuningOption))
        return;
    auto read = [&](const char* name) {
        return Val(option.fieldsAreArrays ? host.TextElement0(name) : host.Text(name));
    };
    entry.Kc = read(option.fields.Kc);
    if (host.Option(loopHost.reverseOption))
        entry.Kc = -entry.Kc;
    entry.Ti = read(option.fields.Ti);
    entry.Td = read(option.fields.Td);
}

} // namespace

std::optional<TransferRefusal> RunTransfer(const PlantFrame& frame, const PlantOption* selected,
                                           const TransferInputs& inputs, IHostPlantWindow& host,
                                           LoopTuningStore& store)
{
    const std::string title = frame.fixedTag ? frame.fixedTag : selected ? selected->tag : "";
    auto refuse = [&](TransferBox box, std::string message, FrameAfter after) {
        return TransferRefusal{box, title, std::move(message), after};
    };

    const double ts = Val(inputs.Ts);
    const double base = host.ScanBase(frame.base);
    // Every bound on the scan interval is counted in the base, so a base outside its contract
    // leaves nothing to check against.
    if (!(base > 0) || !std::isfinite(base))
        return refuse(TransferBox::Ts,
                      std::string("Host scan interval base ") + NameOf(frame.base)
                          + "\rmust be a positive number of seconds",
                      FrameAfter::HideAfterMessage);
    if (ts > frame.maxTs || ts < base)
        return refuse(TransferBox::Ts,
                      "Scan interval must be\rbetween" + Str(base) + " and " + std::to_string(frame.maxTs) + " seconds",
                      FrameAfter::HideAfterMessage);
    if (std::floor(ts / base) != ts / base)
        return refuse(TransferBox::Ts, "Scan interval must be\ra multiple of" + Str(base) + " seconds",
                      FrameAfter::HideAfterMessage);

    for (const DeadtimeCheck& check : frame.deadtime) {
        const int length = host.BufferLength(check.buffer);
        if (length <= 2)
            return refuse(TransferBox::Ts,
                          std::string("Host buffer length ") + NameOf(check.buffer) + "\rmust be greater than 2 scans",
                          frame.afterRefusal.deadtime);
        const double deadtimeSeconds = Val(host.Text(check.box)) * 60;
        if (!std::isfinite(deadtimeSeconds))
            return refuse(TransferBox::Ts,
                          std::string("Host deadtime ") + check.box + " is\routside the range of numbers",
                          frame.afterRefusal.deadtime);
        const int room = length - 2;
        // The minimum is one more than the whole part even when the deadtime fits exactly.
        if (deadtimeSeconds / ts > room)
            return refuse(TransferBox::Ts,
                          "Minimum scan interval is " + Str(std::floor(deadtimeSeconds / room) + 1) + " seconds\n"
                              + check.secondLine,
                          frame.afterRefusal.deadtime);
    }

    const Tuning tuning{inputs.Kc == "maximum" ? 1000 : Val(inputs.Kc), Val(inputs.Ti), Val(inputs.Td)};
    // These go into a running plant's controller: a negative gain or time, or a number beyond what
    // the parse can hold, must never reach it.
    if (tuning.Kc > 1000)
        return refuse(TransferBox::Kc, "Controller gain must\rnot exceed 1000", frame.afterRefusal.gainOrTi);
    if (tuning.Kc < 0)
        return refuse(TransferBox::Kc, "Controller gain must\rnot be negative", frame.afterRefusal.gainOrTi);
    if (tuning.Ti != 0 && tuning.Ti < 0.01)
        return refuse(TransferBox::Ti, "Integral time must be zero\ror greater than 0.01 minutes",
                      frame.afterRefusal.gainOrTi);
    if (tuning.Ti >= std::numeric_limits<double>::max())
        return refuse(TransferBox::Ti, "Integral time is\routside the range of numbers", frame.afterRefusal.gainOrTi);
    if (tuning.Td > 30)
        return refuse(TransferBox::Td, "Derivative time must\rnot exceed 30 minutes", frame.afterRefusal.td);
    if (tuning.Td < 0)
        return refuse(TransferBox::Td, "Derivative time must\rnot be negative", frame.afterRefusal.td);

    if (frame.writesHostTs)
        host.SetText("txtTs", ts);
    if (!selected)
        return std::nullopt;
    if (selected->scanField)
        host.SetText(selected->scanField, ts);
    WriteTuning(*selected, tuning, host);
    if (selected->readBack)
        ReadBack(*selected, *selected->readBack, host, store);
    return std::nullopt;
}

} // namespace morvex
