// "Plot", "Stop" and "Refresh": the checks of a plot, its scan loop with the live traces and
// result boxes, and the end of the plot.
#include "trend/window/MorvTrnd.h"

#include "mainwindow/BoxEvents.h"
#include "mainwindow/BoxValues.h"
#include "mainwindow/Morv.h"
#include "platform/TwipCanvas.h"
#include "trend/sim/TrendCriteria.h"
#include "trend/sim/TrendScan.h"
#include "trend/window/MorvTrndItemGroups.h"
#include "trend/window/TrendCanvasSink.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace morvex;

namespace {

// Repeats wins if both items are checked. Minutes is the result both when the minutes item is
// checked and when no item in the group is, as at load.
TimeUnits CheckedTimeUnits(const MenuItem& repeats, const MenuItem& seconds)
{
    if (repeats.isChecked())
        return TimeUnits::Repeats;
    return seconds.isChecked() ? TimeUnits::Seconds : TimeUnits::Minutes;
}

// The controls a running plot disables, and enables again at its end.
QLineEdit* MorvTrnd::*const PlotBoxes[] = {
    &MorvTrnd::txtKp,  &MorvTrnd::txtTheta, &MorvTrnd::txtTau, &MorvTrnd::txtTs,  &MorvTrnd::txtKc,
    &MorvTrnd::txtTi,  &MorvTrnd::txtTd,    &MorvTrnd::txtA,   &MorvTrnd::txtVD,  &MorvTrnd::txtKD,
    &MorvTrnd::txtTdf, &MorvTrnd::txtDiffGain, &MorvTrnd::txtEndTime, &MorvTrnd::txtPVupper,
    &MorvTrnd::txtPVlower, &MorvTrnd::txtMVupper, &MorvTrnd::txtMVlower,
};
// Disabling a menu's bar action greys its title, so none of its items or submenus can be reached
// while a plot runs. This includes the type, basis and units submenus, which sit under Algorithm
// and Units.
QMenu* MorvTrnd::*const PlotMenus[] = {&MorvTrnd::Process,   &MorvTrnd::System, &MorvTrnd::Algorithm,
                                       &MorvTrnd::Disturbance, &MorvTrnd::Method, &MorvTrnd::Criterion,
                                       &MorvTrnd::Units,     &MorvTrnd::Trends};
// cmdStop is not in this list; setPlotting enables it on its own, opposite to these buttons.
QPushButton* MorvTrnd::*const PlotButtons[] = {&MorvTrnd::cmdRestore, &MorvTrnd::cmdRefresh, &MorvTrnd::cmdPlot,
                                               &MorvTrnd::cmdClose};

} // namespace

// Each group has one item checked once "Copy to trend" has filled the window.
TrendAlgorithm MorvTrnd::CheckedAlgorithm() const
{
    // Any group with no checked item leaves its field at TrendAlgorithm's own default, through
    // value_or.
    TrendAlgorithm a;
    a.type = CheckedOf<AlgorithmType>(*this, TrendTypeItems).value_or(a.type);
    a.proportional = CheckedOf<ActionBasis>(*this, TrendProportionalItems).value_or(a.proportional);
    a.derivative = CheckedOf<ActionBasis>(*this, TrendDerivativeItems).value_or(a.derivative);
    a.actions = CheckedOf<morvex::ActionsIncluded>(*this, TrendActionItems).value_or(a.actions);
    return a;
}

TrendPlotInputs MorvTrnd::PlotInputs() const
{
    TrendPlotInputs in;
    // Anything but a checked Integrating item, including no mark at all, counts as
    // self-regulating.
    in.process = Integrating.isChecked() ? ProcessType::Integrating : ProcessType::SelfRegulating;
    in.disturbance = CheckedOf<DisturbanceType>(*this, TrendDisturbanceItems).value_or(in.disturbance);
    in.actions = CheckedAlgorithm().actions;
    in.parallel = Parallel.isChecked();
    in.units = {PB.isChecked() ? GainUnits::PB : GainUnits::Gain, CheckedTimeUnits(TiRepeats, TiSeconds),
                CheckedTimeUnits(TdRepeats, TdSeconds)};
    // Only the exact label text "hours" selects hours; any other text does not.
    in.endTimeInHours = lblTrendScale->text() == QLatin1String("hours");
    in.KcIsMaximum = txtKc->text() == QLatin1String("maximum");
    in.Kp = ValueOf(txtKp);
    in.Theta = ValueOf(txtTheta);
    in.Tau = ValueOf(txtTau);
    in.Ts = ValueOf(txtTs);
    in.Kc = ValueOf(txtKc);
    in.Ti = ValueOf(txtTi);
    in.Td = ValueOf(txtTd);
    in.A = ValueOf(txtA);
    in.VD = ValueOf(txtVD);
    in.KD = ValueOf(txtKD);
    in.Tfil = ValueOf(txtTfil);
    in.Tdf = ValueOf(txtTdf);
    in.DiffGain = ValueOf(txtDiffGain);
    in.EndTime = ValueOf(txtEndTime);
    in.PVlower = ValueOf(txtPVlower);
    in.PVupper = ValueOf(txtPVupper);
    in.MVlower = ValueOf(txtMVlower);
    in.MVupper = ValueOf(txtMVupper);
    return in;
}

// LiveInputs is read again before every scan. The noise option, the noise deviation box and the
// main window's settling percentage are not disabled by setPlotting, so changes to them take
// effect at the next scan.
TrendLiveInputs MorvTrnd::LiveInputs() const
{
    TrendLiveInputs live;
    live.system = CheckedOf<ControlSystemType>(*this, TrendSystemItems).value_or(live.system);
    live.algorithm = CheckedAlgorithm();
    live.process = Integrating.isChecked() ? ProcessType::Integrating : ProcessType::SelfRegulating;
    live.disturbance = CheckedOf<DisturbanceType>(*this, TrendDisturbanceItems).value_or(live.disturbance);
    live.PVlower = ValueOf(txtPVlower);
    live.PVupper = ValueOf(txtPVupper);
    live.MVlower = ValueOf(txtMVlower);
    live.MVupper = ValueOf(txtMVupper);
    live.noiseOn = optNoiseOn->isChecked();
    live.noiseStandardDeviation = ValueOf(txtNoiseStandardDeviation);
    live.settlingPercentage = ValueOf(main_.txtSettlingPercentage);
    return live;
}

// Maps the box named in a refusal to this window's control. It covers nine values; any value
// outside them falls back to txtKc.
QLineEdit* MorvTrnd::PlotBox(TrendPlotBox box) const
{
    switch (box) {
    case TrendPlotBox::txtTau:
        return txtTau;
    case TrendPlotBox::txtTs:
        return txtTs;
    case TrendPlotBox::txtKc:
        return txtKc;
    case TrendPlotBox::txtTi:
        return txtTi;
    case TrendPlotBox::txtEndTime:
        return txtEndTime;
    case TrendPlotBox::txtPVupper:
        return txtPVupper;
    case TrendPlotBox::txtPVlower:
        return txtPVlower;
    case TrendPlotBox::txtMVupper:
        return txtMVupper;
    case TrendPlotBox::txtMVlower:
        return txtMVlower;
    }
    return txtKc;
}

void MorvTrnd::cmdPlot_Click()
{
    const TrendPlotInputs in = PlotInputs();
    // The checks run before anything is cleared or disabled. A refused plot therefore leaves the
    // window and its last results exactly as they were.
    if (const auto refusal = CheckTrendPlot(in)) {
        boxEvents_->refuse(PlotBox(refusal->box), *main_.platform().dialogs,
                           {QStringLiteral("Trend failure"), QString::fromStdString(refusal->message),
                            MessageIcon::Information});
        return;
    }

    // Reset before the loop, because cmdStop_Click leaves "Stop" in Tag and the loop tests for it.
    Tag = QStringLiteral("Continue");
    txtPVovershoot->clear();
    txtMVovershoot->clear();
    txtPenalty->clear();
    // RunState is a member, so the clip flags it gathers are still available for endPlot after the
    // loop.
    TrendRunState& s = RunState;
    TrendLiveInputs live = LiveInputs();
    TrendPlot plot = SetUpTrendPlot(in, live, s);
    setPlotting(true);

    // Closing the main window during the plot hides this window and stops the loop; the window
    // is deleted only once the loop has returned.
    const auto guard = main_.LoadedWindows.enterLoop(QString::fromLatin1(WindowName));
    Platform& platform = main_.platform();
    TrendCanvasSink sink(*picPV, *picMV);
    TrendScanEnd end = TrendScanEnd::Ran;
    // Scans are numbered 1 to ScanCount inclusive. If ScanCount is zero or negative, no scan runs,
    // end stays Ran, and endPlot still runs.
    for (std::int32_t i = 1; i <= plot.ScanCount; ++i) {
        // Lets pending events run between scans. A Stop click, a pointer readout or the program
        // ending is only handled here, so without this call Tag would never change during the
        // loop.
        platform.yield();
        // The test comes after the yield, so a Stop handled there ends the loop before another
        // scan runs. In that case end keeps the last scan's value.
        if (Tag == QLatin1String("Stop") || platform.app->isEnding())
            break;
        live = LiveInputs();
        sink.setColours(ShownColours());
        // Any result other than Ran ends the loop, and that result is passed to StoppedPlotNote.
        end = RunTrendScan(i, plot, s, live, TrendNoiseGenerator(), sink);
        if (end != TrendScanEnd::Ran)
            break;
        // The penalty and overshoot texts are recomputed after each completed scan, using the
        // current Criterion mark, process and disturbance.
        const TrendResultTexts texts =
            ResultTexts(plot, s, CheckedOf<TuningCriterion>(*this, TrendCriterionItems), live.process, live.disturbance);
        SetTextIf(txtPenalty, texts.penalty);
        SetTextIf(txtPVovershoot, texts.PVovershoot);
        SetTextIf(txtMVovershoot, texts.MVovershoot);
    }
    // Reached on every way out of the loop: all scans done, Stop, the program ending, or a scan
    // that did not run.
    endPlot(s, StoppedPlotNote(end, s.SimTime, in.endTimeInHours));
}

// An excluded trace gets no colour (an empty optional); every other trace gets its entry in
// TraceColour.
std::array<std::optional<ColourCode>, TrendTraceCount> MorvTrnd::ShownColours() const
{
    std::array<std::optional<ColourCode>, TrendTraceCount> colours{};
    for (std::size_t t = 0; t < TrendTraceCount; ++t)
        if (!TraceExcluded(static_cast<TrendTrace>(t)))
            colours[t] = TraceColour[t];
    return colours;
}

void MorvTrnd::setPlotting(bool plotting)
{
    for (QLineEdit* MorvTrnd::*box : PlotBoxes)
        (this->*box)->setEnabled(!plotting);
    for (QMenu* MorvTrnd::*menu : PlotMenus)
        (this->*menu)->menuAction()->setEnabled(!plotting);
    for (QPushButton* MorvTrnd::*button : PlotButtons)
        (this->*button)->setEnabled(!plotting);
    cmdStop->setEnabled(plotting);
}

void MorvTrnd::endPlot(const TrendRunState& s, const std::string& stoppedNote)
{
    // No notes while the program ends under the plot.
    Platform& platform = main_.platform();
    // Notes are skipped while the program ends, but the controls are still restored below.
    if (!platform.app->isEnding()) {
        if (!stoppedNote.empty())
            platform.dialogs->inform(QStringLiteral("Morvex"), QString::fromStdString(stoppedNote),
                                     MessageIcon::Information);
        // The stopped note, the MV note and the PV note can all appear, one after another in that
        // order.
        if (s.MVClipped)
            platform.dialogs->inform(QStringLiteral("Morvex"), QStringLiteral("MV saturated, expand\rrange for full response"),
                                     MessageIcon::Information);
        if (s.PVClipped)
            platform.dialogs->inform(QStringLiteral("Morvex"), QStringLiteral("PV saturated, expand\rrange for full response"),
                                     MessageIcon::Information);
    }
    setPlotting(false);
    // This must follow setPlotting(false), which has just enabled every box. txtTau stays disabled
    // for an integrating process, and txtA stays disabled while the system item tested here is
    // checked.
    txtTau->setEnabled(SelfRegulating.isChecked());
    txtA->setEnabled(!Emerson.isChecked());
}

void MorvTrnd::cmdStop_Click()
{
    // Only sets the tag. The loop sees it after its next yield, so the scan already in progress
    // still finishes.
    Tag = QStringLiteral("Stop");
}

// Clears only the pictures and result boxes. RunState and all settings are left as they are.
void MorvTrnd::cmdRefresh_Click()
{
    picPV->clear();
    picMV->clear();
    txtPVovershoot->clear();
    txtMVovershoot->clear();
    txtPenalty->clear();
}
