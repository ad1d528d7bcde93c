// The trend window's Algorithm, Disturbance and Criterion items: they move check marks, which the
// next plot reads, and adjust the boxes those marks use; the criterion items show a value of the
// last plot. The System presets force settings through the Algorithm items.
#include "trend/window/MorvTrnd.h"

#include "mainwindow/BoxValues.h"
#include "mainwindow/Morv.h"
#include "trend/sim/TrendCriteria.h"
#include "trend/window/MorvTrndItemGroups.h"
#include "trend/window/PenaltyCaptions.h"
#include "trend/window/TrendBoxes.h"

#include <QLabel>
#include <QLineEdit>

using namespace morvex;

void MorvTrnd::NonInteractive_Click()
{
    CheckOnly(*this, TrendTypeItems, AlgorithmType::NonInteractive);
    // Emerson filters its ideal derivative by a as well.
    if (Emerson.isChecked())
        return;
    txtA->hide();
    lblA->hide();
}

void MorvTrnd::Interactive_Click()
{
    CheckOnly(*this, TrendTypeItems, AlgorithmType::Interactive);
    txtA->show();
    lblA->show();
}

void MorvTrnd::Parallel_Click()
{
    CheckOnly(*this, TrendTypeItems, AlgorithmType::Parallel);
}

void MorvTrnd::ProportionalOnError_Click()
{
    CheckOnly(*this, TrendProportionalItems, ActionBasis::OnError);
}

void MorvTrnd::ProportionalOnPV_Click()
{
    CheckOnly(*this, TrendProportionalItems, ActionBasis::OnPV);
}

void MorvTrnd::DerivativeOnError_Click()
{
    CheckOnly(*this, TrendDerivativeItems, ActionBasis::OnError);
}

void MorvTrnd::DerivativeOnPV_Click()
{
    CheckOnly(*this, TrendDerivativeItems, ActionBasis::OnPV);
}

// Kc and Td come back as the main window shows them now: what was typed here before is lost.
void MorvTrnd::PID_Click()
{
    CheckOnly(*this, TrendActionItems, morvex::ActionsIncluded::PID);
    PutInUse(txtKc, main_.txtKc->text());
    PutInUse(txtTd, main_.txtTd->text());
}

void MorvTrnd::Ionly_Click()
{
    CheckOnly(*this, TrendActionItems, morvex::ActionsIncluded::Ionly);
    PutOutOfUse(txtKc);
    PutOutOfUse(txtTd);
}

// An SP change has an MV overshoot only on a self-regulating process; both have a PV overshoot.
void MorvTrnd::ChangeSP_Click()
{
    CheckOnly(*this, TrendDisturbanceItems, DisturbanceType::ChangeSP);
    SetOvershootInUse(txtMVovershoot, SelfRegulating.isChecked());
    SetOvershootInUse(txtPVovershoot, true);
}

// A load change has only an MV overshoot, whatever the process.
void MorvTrnd::ChangeLoad_Click()
{
    CheckOnly(*this, TrendDisturbanceItems, DisturbanceType::ChangeLoad);
    SetOvershootInUse(txtMVovershoot, true);
    SetOvershootInUse(txtPVovershoot, false);
}

// Shows the value the last plot left for the criterion (0 before any plot); nothing is recomputed.
void MorvTrnd::ShowCriterion(TuningCriterion criterion)
{
    const auto index = static_cast<std::size_t>(criterion);
    CheckOnly(*this, TrendCriterionItems, criterion);
    lblPenalty->setText(QString::fromLatin1(PenaltyCaptions[index]));
    SetTextIf(txtPenalty, CriterionText(RunState.TrendCriteria, criterion));
}

void MorvTrnd::IAE_Click()
{
    ShowCriterion(TuningCriterion::IAE);
}

void MorvTrnd::ISE_Click()
{
    ShowCriterion(TuningCriterion::ISE);
}

void MorvTrnd::ITAE_Click()
{
    ShowCriterion(TuningCriterion::ITAE);
}

void MorvTrnd::ITSE_Click()
{
    ShowCriterion(TuningCriterion::ITSE);
}

void MorvTrnd::SettlingTime_Click()
{
    ShowCriterion(TuningCriterion::SettlingTime);
}

void MorvTrnd::DecayRatio_Click()
{
    ShowCriterion(TuningCriterion::QuarterDecay);
}
