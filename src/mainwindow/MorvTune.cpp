// The main window's side of a tuning request: "Tune controller", "Stop" and the busy state of the
// own method's search.
#include "mainwindow/Morv.h"

#include "display/NumberText.h"
#include "engine/ResultDisplay.h"
#include "mainwindow/BoxValues.h"
#include "mainwindow/TuningRequest.h"
#include "platform/EventHook.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace morvex;

namespace {

// The settings menus that a search disables; the Help menu stays usable.
constexpr QMenu* Morv::*SettingsMenus[] = {&Morv::Process, &Morv::System,    &Morv::Algorithm, &Morv::Disturbance,
                                           &Morv::Method,  &Morv::Criterion, &Morv::Iteration, &Morv::Units};

} // namespace

void Morv::attachTuning()
{
    connect(cmdTune, &QPushButton::clicked, this, &Morv::cmdTune_Click);
    connect(cmdStop, &QPushButton::clicked, this, &Morv::cmdStop_Click);
    cmdStop->setMouseTracking(true);
    // The moves over "Stop" are its own: passed on to the window, they would bring the hourglass
    // straight back.
    cmdStop->setAttribute(Qt::WA_NoMousePropagation);
    InstallEventHook(cmdStop, QEvent::MouseMove, [this](QEvent*) {
        cmdStop_MouseMove();
        return false;
    });
}

// Failures are expected only from the busy state on (a run longer than 32-bit seconds, a run
// that overflows); any failure ends the request as unexpected instead of the program.
void Morv::cmdTune_Click()
{
    try {
        RunTuningRequest(*this);
    } catch (...) {
        ReportUnexpectedError();
    }
}

void Morv::setSettingsMenusEnabled(bool enabled)
{
    for (QMenu* Morv::*menu : SettingsMenus)
        (this->*menu)->menuAction()->setEnabled(enabled);
}

void Morv::EnterBusyState()
{
    setCursor(Qt::WaitCursor);
    Tag = QStringLiteral("Tune");
    picDisplay->setEnabled(false);
    cmdTune->setEnabled(false);
    cmdTrend->setEnabled(false);
    cmdStop->setEnabled(true);
    cmdCopy->setEnabled(false);
    cmdClose->setEnabled(false);
    setSettingsMenusEnabled(false);
}

void Morv::LeaveBusyState()
{
    picDisplay->setEnabled(true);
    cmdTune->setEnabled(true);
    cmdTrend->setEnabled(true);
    cmdStop->setEnabled(false);
    const QString source = txtCallSource->text();
    if (source != QLatin1String("manual process model") && source != QLatin1String("unknown")
        && source != QLatin1String("external process model"))
        cmdCopy->setEnabled(true);
    cmdClose->setEnabled(true);
    setSettingsMenusEnabled(true);
    Tag = QStringLiteral("Stop");
    unsetCursor();
}

// "Stop" is disabled too: the search it would stop has ended, and the best trial it would show
// may be that of an abandoned or an earlier search.
void Morv::ReportUnexpectedError()
{
    EndFailedSearch();
    platform_.dialogs->inform(QStringLiteral("Morvex failure"), QStringLiteral("Unexpected error"),
                              MessageIcon::Critical);
}

void Morv::EndFailedSearch()
{
    picDisplay->setEnabled(true);
    cmdTune->setEnabled(true);
    cmdClose->setEnabled(true);
    setSettingsMenusEnabled(true);
    cmdStop->setEnabled(false);
    Tag = QStringLiteral("Stop");
    unsetCursor();
}

void Morv::cmdStop_Click()
{
    Tag = QStringLiteral("Stop");
    const TuningSettings settings = CheckedSettings();
    const ShownTuning shown = ShowInUnits({BestTuning.BestKc, false, BestTuning.BestTi, BestTuning.BestTd},
                                          settings.controller, settings.units);
    SetText(txtKc, shown.Kc);
    SetText(txtTi, shown.Ti);
    SetText(txtTd, shown.Td);
    SetText(txtPenalty, FormatNumber(BestTuning.BestPenalty, "#.0000000 E+00#"));
    if (settings.process == ProcessType::SelfRegulating)
        SetText(txtMVovershoot, FormatNumber((BestTuning.BestMVovershoot - 1) * 100, "###.00"));
    const double pv = settings.disturbance == DisturbanceType::ChangeSP ? (BestTuning.BestPVovershoot - 1) * 100
                                                                        : BestTuning.BestPVovershoot * 100;
    SetText(txtPVovershoot, FormatNumber(pv, "##0.00"));
    txtToleranceActual->clear();
}

void Morv::cmdStop_MouseMove()
{
    unsetCursor();
}
