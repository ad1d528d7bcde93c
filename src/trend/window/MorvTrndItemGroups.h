#pragma once
// The radio groups of the trend window's settings menus, each indexed by its setting's enum.
#include "mainwindow/ItemGroup.h"
#include "model/SystemPreset.h"
#include "trend/window/MorvTrnd.h"

namespace morvex {

template <std::size_t N>
using TrendItemGroup = ItemGroupOf<MorvTrnd, N>;

// In the order of ControlSystemType (the menu shows Melody before Contronic).
inline constexpr TrendItemGroup<14> TrendSystemItems{
    &MorvTrnd::Standard, &MorvTrnd::ABBMOD300, &MorvTrnd::ABB800xA, &MorvTrnd::Emerson,
    &MorvTrnd::Eurotherm, &MorvTrnd::Foxboro, &MorvTrnd::Contronic, &MorvTrnd::Melody,
    &MorvTrnd::HoneywellTDC2000, &MorvTrnd::HoneywellAM, &MorvTrnd::HoneywellHPM, &MorvTrnd::Siemens,
    &MorvTrnd::Valmet, &MorvTrnd::Yokogawa};
inline constexpr TrendItemGroup<3> TrendTypeItems{&MorvTrnd::NonInteractive, &MorvTrnd::Interactive,
                                                  &MorvTrnd::Parallel};
inline constexpr TrendItemGroup<2> TrendProportionalItems{&MorvTrnd::ProportionalOnError, &MorvTrnd::ProportionalOnPV};
inline constexpr TrendItemGroup<2> TrendDerivativeItems{&MorvTrnd::DerivativeOnError, &MorvTrnd::DerivativeOnPV};
inline constexpr TrendItemGroup<4> TrendActionItems{&MorvTrnd::PID, &MorvTrnd::PI, &MorvTrnd::Ponly,
                                                    &MorvTrnd::Ionly};
inline constexpr TrendItemGroup<2> TrendDisturbanceItems{&MorvTrnd::ChangeSP, &MorvTrnd::ChangeLoad};
// In the order of TuningCriterion (DecayRatio stands for QuarterDecay).
inline constexpr TrendItemGroup<6> TrendCriterionItems{&MorvTrnd::IAE, &MorvTrnd::ISE, &MorvTrnd::ITAE,
                                                       &MorvTrnd::ITSE, &MorvTrnd::SettlingTime,
                                                       &MorvTrnd::DecayRatio};
inline constexpr TrendItemGroup<UnitItemCount> TrendUnitItems{
    &MorvTrnd::Gain, &MorvTrnd::PB, &MorvTrnd::TiMinutes, &MorvTrnd::TiRepeats,
    &MorvTrnd::TiSeconds, &MorvTrnd::TdMinutes, &MorvTrnd::TdRepeats, &MorvTrnd::TdSeconds};

} // namespace morvex
