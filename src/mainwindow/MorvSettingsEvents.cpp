// The settings menus' items and the entry boxes, joined to their handlers.
#include "mainwindow/Morv.h"

#include "mainwindow/BoxEvents.h"
#include "mainwindow/ItemClick.h"

#include <QLineEdit>

using namespace morvex;

namespace {

// Every item of the groups that CheckedSettings reads is paired here with its click handler, and
// AttachClicks takes the whole table. An item left out of this table gets no handler from it.
const ItemClick<Morv> ItemClicks[] = {
    {&Morv::SelfRegulating, &Morv::SelfRegulating_Click},
    {&Morv::Integrating, &Morv::Integrating_Click},
    {&Morv::Standard, &Morv::Standard_Click},
    {&Morv::ABBMOD300, &Morv::ABBMOD300_Click},
    {&Morv::ABB800xA, &Morv::ABB800xA_Click},
    {&Morv::Emerson, &Morv::Emerson_Click},
    {&Morv::Eurotherm, &Morv::Eurotherm_Click},
    {&Morv::Foxboro, &Morv::Foxboro_Click},
    {&Morv::Contronic, &Morv::Contronic_Click},
    {&Morv::Melody, &Morv::Melody_Click},
    {&Morv::HoneywellTDC2000, &Morv::HoneywellTDC2000_Click},
    {&Morv::HoneywellAM, &Morv::HoneywellAM_Click},
    {&Morv::HoneywellHPM, &Morv::HoneywellHPM_Click},
    {&Morv::Siemens, &Morv::Siemens_Click},
    {&Morv::Valmet, &Morv::Valmet_Click},
    {&Morv::Yokogawa, &Morv::Yokogawa_Click},
    {&Morv::NonInteractive, &Morv::NonInteractive_Click},
    {&Morv::Interactive, &Morv::Interactive_Click},
    {&Morv::Parallel, &Morv::Parallel_Click},
    {&Morv::ProportionalOnError, &Morv::ProportionalOnError_Click},
    {&Morv::ProportionalOnPV, &Morv::ProportionalOnPV_Click},
    {&Morv::DerivativeOnError, &Morv::DerivativeOnError_Click},
    {&Morv::DerivativeOnPV, &Morv::DerivativeOnPV_Click},
    {&Morv::PID, &Morv::PID_Click},
    {&Morv::PI, &Morv::PI_Click},
    {&Morv::Ponly, &Morv::Ponly_Click},
    {&Morv::Ionly, &Morv::Ionly_Click},
    {&Morv::ChangeSP, &Morv::ChangeSP_Click},
    {&Morv::ChangeLoad, &Morv::ChangeLoad_Click},
    {&Morv::Vossmere, &Morv::Vossmere_Click},
    {&Morv::IMC, &Morv::IMC_Click},
    {&Morv::SmithMurrill, &Morv::SmithMurrill_Click},
    {&Morv::CohenCoon, &Morv::CohenCoon_Click},
    {&Morv::ZieglerNicholsOpen, &Morv::ZieglerNicholsOpen_Click},
    {&Morv::ZieglerNicholsClosed, &Morv::ZieglerNicholsClosed_Click},
    {&Morv::IAE, &Morv::IAE_Click},
    {&Morv::ISE, &Morv::ISE_Click},
    {&Morv::ITAE, &Morv::ITAE_Click},
    {&Morv::ITSE, &Morv::ITSE_Click},
    {&Morv::SettlingTime, &Morv::SettlingTime_Click},
    {&Morv::QuarterDecay, &Morv::QuarterDecay_Click},
    {&Morv::EstimateOnly, &Morv::EstimateOnly_Click},
    {&Morv::IterateAutoStart, &Morv::IterateAutoStart_Click},
    {&Morv::IterateManualStart, &Morv::IterateManualStart_Click},
    {&Morv::Gain, &Morv::Gain_Click},
    {&Morv::PB, &Morv::PB_Click},
    {&Morv::TiMinutes, &Morv::TiMinutes_Click},
    {&Morv::TiRepeats, &Morv::TiRepeats_Click},
    {&Morv::TiSeconds, &Morv::TiSeconds_Click},
    {&Morv::TdMinutes, &Morv::TdMinutes_Click},
    {&Morv::TdRepeats, &Morv::TdRepeats_Click},
    {&Morv::TdSeconds, &Morv::TdSeconds_Click},
};

// One row per entry box. keyPress takes the key code by reference, so the handler can change it,
// and either focus handler may be null.
struct BoxHandlers {
    QLineEdit* Morv::*box;
    void (Morv::*keyPress)(int&);
    void (Morv::*gotFocus)();
    void (Morv::*lostFocus)();
};

// Every row has a key handler. Only the six limit boxes have a got-focus handler, and rows with
// nullptr in the last place have no lost-focus handler.
const BoxHandlers EntryBoxes[] = {
    {&Morv::txtKp, &Morv::txtKp_KeyPress, nullptr, nullptr},
    {&Morv::txtTheta, &Morv::txtTheta_KeyPress, nullptr, &Morv::txtTheta_LostFocus},
    {&Morv::txtTau, &Morv::txtTau_KeyPress, nullptr, &Morv::txtTau_LostFocus},
    {&Morv::txtTs, &Morv::txtTs_KeyPress, nullptr, &Morv::txtTs_LostFocus},
    {&Morv::txtLambda, &Morv::txtLambda_KeyPress, nullptr, nullptr},
    {&Morv::txtNoiseStandardDeviation, &Morv::txtNoiseStandardDeviation_KeyPress, nullptr, nullptr},
    {&Morv::txtKc, &Morv::txtKc_KeyPress, nullptr, nullptr},
    {&Morv::txtTi, &Morv::txtTi_KeyPress, nullptr, nullptr},
    {&Morv::txtTd, &Morv::txtTd_KeyPress, nullptr, nullptr},
    {&Morv::txtA, &Morv::txtA_KeyPress, nullptr, &Morv::txtA_LostFocus},
    {&Morv::txtVD, &Morv::txtVD_KeyPress, nullptr, &Morv::txtVD_LostFocus},
    {&Morv::txtKD, &Morv::txtKD_KeyPress, nullptr, &Morv::txtKD_LostFocus},
    {&Morv::txtDiffGain, &Morv::txtDiffGain_KeyPress, nullptr, &Morv::txtDiffGain_LostFocus},
    {&Morv::txtTdf, &Morv::txtTdf_KeyPress, nullptr, nullptr},
    {&Morv::txtTfil, &Morv::txtTfil_KeyPress, nullptr, nullptr},
    {&Morv::txtSettlingPercentage, &Morv::txtSettlingPercentage_KeyPress, nullptr,
     &Morv::txtSettlingPercentage_LostFocus},
    {&Morv::txtMVovershootMax, &Morv::txtMVovershootMax_KeyPress, nullptr, &Morv::txtMVovershootMax_LostFocus},
    {&Morv::txtPVovershootMax, &Morv::txtPVovershootMax_KeyPress, nullptr, &Morv::txtPVovershootMax_LostFocus},
    {&Morv::txtMaxIterations, &Morv::txtMaxIterations_KeyPress, nullptr, &Morv::txtMaxIterations_LostFocus},
    {&Morv::txtToleranceRequired, &Morv::txtToleranceRequired_KeyPress, nullptr,
     &Morv::txtToleranceRequired_LostFocus},
    {&Morv::txtPmin, &Morv::txtPmin_KeyPress, &Morv::txtPmin_GotFocus, &Morv::txtPmin_LostFocus},
    {&Morv::txtPmax, &Morv::txtPmax_KeyPress, &Morv::txtPmax_GotFocus, &Morv::txtPmax_LostFocus},
    {&Morv::txtImin, &Morv::txtImin_KeyPress, &Morv::txtImin_GotFocus, &Morv::txtImin_LostFocus},
    {&Morv::txtImax, &Morv::txtImax_KeyPress, &Morv::txtImax_GotFocus, &Morv::txtImax_LostFocus},
    {&Morv::txtDmin, &Morv::txtDmin_KeyPress, &Morv::txtDmin_GotFocus, &Morv::txtDmin_LostFocus},
    {&Morv::txtDmax, &Morv::txtDmax_KeyPress, &Morv::txtDmax_GotFocus, &Morv::txtDmax_LostFocus},
};

// A null handler becomes an empty function, so BoxEvents gets nothing to call for that event. The
// function keeps the raw window pointer, so it is valid only while the window lives.
std::function<void()> Bound(Morv* window, void (Morv::*handler)())
{
    if (!handler)
        return {};
    return [window, handler] { (window->*handler)(); };
}

} // namespace

// Attaches the menu items first. It then creates one BoxEvents for all the entry boxes, and gives
// each box its key, got-focus and lost-focus handlers in that order.
void Morv::attachSettingsHandlers()
{
    AttachClicks(*this, ItemClicks);

    // Constructed with the window as its argument; boxEvents_ holds the one instance that every
    // box is attached to.
    boxEvents_ = new BoxEvents(this);
    for (const BoxHandlers& row : EntryBoxes) {
        // Copied out of the row for the lambda. It is called without a null check, which holds
        // because every row of EntryBoxes has a key handler.
        const auto keyPress = row.keyPress;
        // Bound wraps the focus handlers, but the key handler needs its own lambda because it
        // takes the key code argument.
        boxEvents_->attach(this->*row.box, {[this, keyPress](int& KeyAscii) { (this->*keyPress)(KeyAscii); },
                                            Bound(this, row.gotFocus), Bound(this, row.lostFocus)});
    }
}
