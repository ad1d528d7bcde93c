// "Restore": the model, noise, scan interval, tuning and algorithm read back from the main window
// as they stand, so that the next plot shows the tuned case again. Enabled states, colours and
// captions stay as they are.
#include "trend/window/MorvTrnd.h"

#include "mainwindow/Morv.h"

#include <QLineEdit>

namespace {

struct TextCopy {
    QLineEdit* Morv::*from;
    QLineEdit* MorvTrnd::*to;
};

// Copied when visible in this window: a hidden coefficient box belongs to another system.
const TextCopy CoefficientCopies[] = {
    {&Morv::txtA, &MorvTrnd::txtA},         {&Morv::txtVD, &MorvTrnd::txtVD},
    {&Morv::txtKD, &MorvTrnd::txtKD},       {&Morv::txtTfil, &MorvTrnd::txtTfil},
    {&Morv::txtTdf, &MorvTrnd::txtTdf},     {&Morv::txtDiffGain, &MorvTrnd::txtDiffGain},
};

struct MarkCopy {
    MenuItem Morv::*from;
    MenuItem MorvTrnd::*to;
};

const MarkCopy MarkCopies[] = {
    {&Morv::NonInteractive, &MorvTrnd::NonInteractive},
    {&Morv::Interactive, &MorvTrnd::Interactive},
    {&Morv::Parallel, &MorvTrnd::Parallel},
    {&Morv::ProportionalOnError, &MorvTrnd::ProportionalOnError},
    {&Morv::ProportionalOnPV, &MorvTrnd::ProportionalOnPV},
    {&Morv::DerivativeOnError, &MorvTrnd::DerivativeOnError},
    {&Morv::DerivativeOnPV, &MorvTrnd::DerivativeOnPV},
    {&Morv::ChangeSP, &MorvTrnd::ChangeSP},
    {&Morv::ChangeLoad, &MorvTrnd::ChangeLoad},
};

} // namespace

// Under I only the gain box stays empty, as the hand-over and the I only item leave it, and the
// integral time, which an I only controller runs on, is read back as for the other actions.
void MorvTrnd::cmdRestore_Click()
{
    auto take = [this](QLineEdit* Morv::*from, QLineEdit* to) { to->setText((main_.*from)->text()); };
    take(&Morv::txtKp, txtKp);
    take(&Morv::txtTheta, txtTheta);
    if (SelfRegulating.isChecked())
        take(&Morv::txtTau, txtTau);
    take(&Morv::txtNoiseStandardDeviation, txtNoiseStandardDeviation);
    take(&Morv::txtTs, txtTs);
    if (!Ionly.isChecked())
        take(&Morv::txtKc, txtKc);
    if (!Ponly.isChecked())
        take(&Morv::txtTi, txtTi);
    if (PID.isChecked())
        take(&Morv::txtTd, txtTd);
    for (const TextCopy& copy : CoefficientCopies)
        if (!(this->*copy.to)->isHidden())
            take(copy.from, this->*copy.to);
    for (const MarkCopy& copy : MarkCopies)
        (this->*copy.to).setChecked((main_.*copy.from).isChecked());
}
