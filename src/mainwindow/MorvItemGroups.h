/*
 * Compile-time tables name the Morv menu items that make up each radio group, so code can check or
 * enable an item by its setting's enum value instead of by name. A member pointer's position is
 * the enum value it answers to, so reordering either an entry here or an enumerator changes which
 * item a value marks. ItemGroup fixes the owner to Morv, and N is the number of items. The gain
 * and PB items, and the Ti and Td items, also appear in UnitItems.
 */
#pragma once
// The radio groups of the main window's settings menus, each indexed by its setting's enum.
#include "mainwindow/ItemGroup.h"
#include "mainwindow/Morv.h"
#include "model/Settings.h"
#include "model/SystemPreset.h"

#include <array>
#include <cstddef>

namespace morvex {

template <std::size_t N>
using ItemGroup = ItemGroupOf<Morv, N>;

inline constexpr ItemGroup<2> ProcessItems{&Morv::SelfRegulating, &Morv::Integrating};
inline constexpr ItemGroup<14> SystemItems{
    &Morv::Standard, &Morv::ABBMOD300, &Morv::ABB800xA, &Morv::Emerson, &Morv::Eurotherm,
    &Morv::Foxboro, &Morv::Contronic, &Morv::Melody, &Morv::HoneywellTDC2000, &Morv::HoneywellAM,
    &Morv::HoneywellHPM, &Morv::Siemens, &Morv::Valmet, &Morv::Yokogawa};
inline constexpr ItemGroup<3> TypeItems{&Morv::NonInteractive, &Morv::Interactive, &Morv::Parallel};
inline constexpr ItemGroup<2> ProportionalItems{&Morv::ProportionalOnError, &Morv::ProportionalOnPV};
inline constexpr ItemGroup<2> DerivativeItems{&Morv::DerivativeOnError, &Morv::DerivativeOnPV};
inline constexpr ItemGroup<4> ActionItems{&Morv::PID, &Morv::PI, &Morv::Ponly, &Morv::Ionly};
inline constexpr ItemGroup<2> DisturbanceItems{&Morv::ChangeSP, &Morv::ChangeLoad};
inline constexpr ItemGroup<6> MethodItems{&Morv::Vossmere, &Morv::IMC, &Morv::SmithMurrill,
                                          &Morv::CohenCoon, &Morv::ZieglerNicholsOpen,
                                          &Morv::ZieglerNicholsClosed};
inline constexpr ItemGroup<6> CriterionItems{&Morv::IAE, &Morv::ISE, &Morv::ITAE,
                                             &Morv::ITSE, &Morv::SettlingTime, &Morv::QuarterDecay};
inline constexpr ItemGroup<3> IterationItems{&Morv::EstimateOnly, &Morv::IterateAutoStart,
                                             &Morv::IterateManualStart};
inline constexpr ItemGroup<2> GainItems{&Morv::Gain, &Morv::PB};
inline constexpr ItemGroup<3> TiItems{&Morv::TiMinutes, &Morv::TiRepeats, &Morv::TiSeconds};
inline constexpr ItemGroup<3> TdItems{&Morv::TdMinutes, &Morv::TdRepeats, &Morv::TdSeconds};
// All three unit groups are joined in one group, so the unit items can be handled together; the
// pointers come in the same order as GainItems, TiItems and TdItems.
inline constexpr ItemGroup<UnitItemCount> UnitItems{&Morv::Gain, &Morv::PB, &Morv::TiMinutes,
                                                    &Morv::TiRepeats, &Morv::TiSeconds, &Morv::TdMinutes,
                                                    &Morv::TdRepeats, &Morv::TdSeconds};

} // namespace morvex
