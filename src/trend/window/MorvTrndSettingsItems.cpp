// The handlers of the trend window's System, Algorithm, Disturbance, Criterion and Units items.
// PI and P only have none: clicking them changes nothing.
#include "trend/window/MorvTrnd.h"

#include "mainwindow/ItemClick.h"

using namespace morvex;

namespace {

// Pairs each item with its click handler. The Method items, PI, P only and the trace items under
// Trends are not in this table, so they get no handler here. Handlers that ApplyPreset calls
// directly, such as PID_Click, still run from there.
const ItemClick<MorvTrnd> ItemHandlers[] = {
    {&MorvTrnd::Standard, &MorvTrnd::Standard_Click},
    {&MorvTrnd::ABBMOD300, &MorvTrnd::ABBMOD300_Click},
    {&MorvTrnd::ABB800xA, &MorvTrnd::ABB800xA_Click},
    {&MorvTrnd::Emerson, &MorvTrnd::Emerson_Click},
    {&MorvTrnd::Eurotherm, &MorvTrnd::Eurotherm_Click},
    {&MorvTrnd::Foxboro, &MorvTrnd::Foxboro_Click},
    {&MorvTrnd::Contronic, &MorvTrnd::Contronic_Click},
    {&MorvTrnd::Melody, &MorvTrnd::Melody_Click},
    {&MorvTrnd::HoneywellTDC2000, &MorvTrnd::HoneywellTDC2000_Click},
    {&MorvTrnd::HoneywellAM, &MorvTrnd::HoneywellAM_Click},
    {&MorvTrnd::HoneywellHPM, &MorvTrnd::HoneywellHPM_Click},
    {&MorvTrnd::Siemens, &MorvTrnd::Siemens_Click},
    {&MorvTrnd::Valmet, &MorvTrnd::Valmet_Click},
    {&MorvTrnd::Yokogawa, &MorvTrnd::Yokogawa_Click},
    {&MorvTrnd::NonInteractive, &MorvTrnd::NonInteractive_Click},
    {&MorvTrnd::Interactive, &MorvTrnd::Interactive_Click},
    {&MorvTrnd::Parallel, &MorvTrnd::Parallel_Click},
    {&MorvTrnd::ProportionalOnError, &MorvTrnd::ProportionalOnError_Click},
    {&MorvTrnd::ProportionalOnPV, &MorvTrnd::ProportionalOnPV_Click},
    {&MorvTrnd::DerivativeOnError, &MorvTrnd::DerivativeOnError_Click},
    {&MorvTrnd::DerivativeOnPV, &MorvTrnd::DerivativeOnPV_Click},
    {&MorvTrnd::PID, &MorvTrnd::PID_Click},
    {&MorvTrnd::Ionly, &MorvTrnd::Ionly_Click},
    {&MorvTrnd::ChangeSP, &MorvTrnd::ChangeSP_Click},
    {&MorvTrnd::ChangeLoad, &MorvTrnd::ChangeLoad_Click},
    {&MorvTrnd::IAE, &MorvTrnd::IAE_Click},
    {&MorvTrnd::ISE, &MorvTrnd::ISE_Click},
    {&MorvTrnd::ITAE, &MorvTrnd::ITAE_Click},
    {&MorvTrnd::ITSE, &MorvTrnd::ITSE_Click},
    {&MorvTrnd::SettlingTime, &MorvTrnd::SettlingTime_Click},
    {&MorvTrnd::DecayRatio, &MorvTrnd::DecayRatio_Click},
    {&MorvTrnd::Gain, &MorvTrnd::Gain_Click},
    {&MorvTrnd::PB, &MorvTrnd::PB_Click},
    {&MorvTrnd::TiMinutes, &MorvTrnd::TiMinutes_Click},
    {&MorvTrnd::TiRepeats, &MorvTrnd::TiRepeats_Click},
    {&MorvTrnd::TiSeconds, &MorvTrnd::TiSeconds_Click},
    {&MorvTrnd::TdMinutes, &MorvTrnd::TdMinutes_Click},
    {&MorvTrnd::TdRepeats, &MorvTrnd::TdRepeats_Click},
    {&MorvTrnd::TdSeconds, &MorvTrnd::TdSeconds_Click},
};

} // namespace

// Connects every pair in ItemHandlers in one call. A System item's click reaches ApplyPreset
// through its handler, which in turn may call the type, basis, action and units handlers listed
// here.
void MorvTrnd::attachSettingsItems()
{
    AttachClicks(*this, ItemHandlers);
}
