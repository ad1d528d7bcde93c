/*
 * Holds one constant preset per control system in a table whose rows must follow
 * ControlSystemType, which is checked at compile time, so PresetOf can index the table directly.
 * Each row combines a forced algorithm type, the allowed bases and actions, one coefficient box
 * description and the unit items the menus allow. These are built from the named masks below.
 * PresetBoxText picks a box's ideal or series text.
 */
#include "model/SystemPreset.h"

#include "model/EnumOrder.h"

namespace morvex {

namespace {

using enum ControlSystemType;
using enum BasisAllowed;
using enum CoefficientBox;
using enum BoxShownWhen;
using enum BoxEnabling;

// Masks indexed by AlgorithmType (non-interactive, interactive, parallel); only the Standard row
// allows the parallel form.
constexpr std::array<bool, 3> Ideal{true, false, false};
constexpr std::array<bool, 3> Series{false, true, false};
constexpr std::array<bool, 3> IdealOrSeries{true, true, false};
constexpr std::array<bool, 3> AnyType{true, true, true};

constexpr std::array<bool, 4> AllActions{true, true, true, true};
constexpr std::array<bool, 4> NoIOnly{true, true, true, false};
constexpr std::array<bool, 4> PIDOrPI{true, true, false, false};

//                                               Gain   PB     TiMin  TiRep  TiSec  TdMin  TdRep  TdSec
constexpr std::array<bool, UnitItemCount> AllUnits{true, true, true, true, true, true, true, true};
constexpr std::array<bool, UnitItemCount> GainMinutes{true, false, true, false, false, true, false, false};
constexpr std::array<bool, UnitItemCount> GainSeconds{true, false, false, false, true, false, false, true};
constexpr std::array<bool, UnitItemCount> BandMinutes{false, true, true, false, false, true, false, false};
constexpr std::array<bool, UnitItemCount> BandSeconds{false, true, false, false, true, false, false, true};
// Allows minutes or seconds for both times, but never repeats.
constexpr std::array<bool, UnitItemCount> GainEitherTime{true, false, true, false, true, true, false, true};

// Used only by rows whose hasBox is false, Eurotherm and Yokogawa.
constexpr CoefficientBoxPreset NoBox{A, PID, "", "", false, LeftAlone, true, false, false};

// The rows use NonInteractive as the forced ideal form and Interactive as the forced series form.
constexpr AlgorithmType IdealForced = AlgorithmType::NonInteractive;
constexpr AlgorithmType SeriesForced = AlgorithmType::Interactive;
constexpr GainUnits InGain = GainUnits::Gain;
constexpr GainUnits InBand = GainUnits::PB;
constexpr TimeUnits InMinutes = TimeUnits::Minutes;
constexpr TimeUnits InSeconds = TimeUnits::Seconds;

// Box columns: box, shown when, text (ideal, series), text every time, enabling when shown,
// hidden when not shown, shown again by the PID item, text written by the PID item.
constexpr std::array<SystemPreset, 14> Presets{{
    {Standard, AnyType, IdealForced, Both, Both, AllActions, true,
     {A, PIDAndSeries, "", "", false, Enabled, true, true, false}, InGain, InMinutes, AllUnits},
    {ABBMOD300, Series, SeriesForced, Both, Both, NoIOnly, true,
     {A, PID, "0.06", "0.06", false, Disabled, false, true, false}, InGain, InMinutes, GainMinutes},
    {ABB800xA, Ideal, IdealForced, Both, OnPVOnly, NoIOnly, true,
     {Tfil, PID, "", "", false, LeftAlone, false, true, false}, InGain, InSeconds, GainSeconds},
    {Emerson, IdealOrSeries, IdealForced, Both, Both, AllActions, true,
     {A, PID, "0.1", "0.1", false, Disabled, false, true, false}, InGain, InSeconds, GainSeconds},
    {Eurotherm, Ideal, IdealForced, OnErrorOnly, OnPVOnly, NoIOnly, false, NoBox, InBand, InSeconds, BandSeconds},
    {Foxboro, IdealOrSeries, IdealForced, Both, OnPVOnly, AllActions, true,
     {KD, PID, "10", "10", false, LeftAlone, false, true, false}, InBand, InMinutes, BandMinutes},
    {Contronic, Series, SeriesForced, Both, Both, PIDOrPI, true,
     {VD, PID, "0.5", "0.5", false, LeftAlone, false, true, true}, InGain, InMinutes, GainEitherTime},
    {Melody, Ideal, IdealForced, Both, Both, NoIOnly, true,
     {VD, PID, "2", "2", false, LeftAlone, false, true, true}, InGain, InMinutes, GainEitherTime},
    {HoneywellTDC2000, Series, SeriesForced, Both, Both, NoIOnly, true,
     {A, PID, "0.125", "0.125", false, Disabled, false, true, false}, InGain, InMinutes, GainMinutes},
    {HoneywellAM, IdealOrSeries, IdealForced, Both, Both, AllActions, true,
     {A, PIDAndSeries, "0.1", "0.1", true, Disabled, true, true, false}, InGain, InMinutes, GainMinutes},
    {HoneywellHPM, IdealOrSeries, IdealForced, Both, Both, AllActions, true,
     {A, PID, "0.0625", "0.1", false, Disabled, false, true, false}, InGain, InMinutes, GainMinutes},
    {Siemens, Series, SeriesForced, OnErrorOnly, OnErrorOnly, NoIOnly, true,
     {DiffGain, PID, "", "", false, LeftAlone, false, false, false}, InGain, InSeconds, GainSeconds},
    {Valmet, Series, SeriesForced, OnErrorOnly, OnPVOnly, NoIOnly, true,
     {Tdf, PID, "", "", false, LeftAlone, false, true, false}, InGain, InSeconds, GainSeconds},
    {Yokogawa, Ideal, IdealForced, Both, OnPVOnly, NoIOnly, false, NoBox, InBand, InSeconds, BandSeconds},
}};

// Fails the build unless each row's system matches its position, which PresetOf relies on.
static_assert(InEnumOrder(Presets, &SystemPreset::system), "one preset per system, in the order of ControlSystemType");

} // namespace

const std::array<SystemPreset, 14>& SystemPresets()
{
    return Presets;
}

const SystemPreset& PresetOf(ControlSystemType system)
{
    // Indexes directly by the enum value, which is valid because of the assertion above.
    return Presets[static_cast<std::size_t>(system)];
}

std::string_view PresetBoxText(const CoefficientBoxPreset& box, AlgorithmType type)
{
    // Only the Interactive type takes the series text; NonInteractive and Parallel both take the
    // ideal text. HoneywellHPM is the only row whose two texts differ, 0.0625 against 0.1.
    return type == AlgorithmType::Interactive ? box.seriesText : box.idealText;
}

} // namespace morvex
