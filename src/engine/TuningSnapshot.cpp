/*
 * Turns a completed tuning request into a snapshot of text keys and typed box texts, so that later
 * settings can be compared with it string by string. Each key function looks its enum value up in
 * a name table by the enum's underlying position. RecordTuningSnapshot calls those functions and
 * fills every snapshot field in place.
 */
#include "engine/TuningSnapshot.h"

#include <array>

namespace morvex {
namespace {

template <typename Enum, std::size_t N>
std::string NameOf(Enum value, const std::array<const char*, N>& names)
{
    // at() throws std::out_of_range for a value past the end of the table instead of reading
    // beyond it, so each table's order has to follow its enum's order; index 1 of the process
    // table gives "integrating".
    return names.at(static_cast<std::size_t>(value));
}

} // namespace

std::string ProcessKey(ProcessType process)
{
    return NameOf(process, std::array{"self-regulating", "integrating"});
}

std::string SystemKey(ControlSystemType system)
{
    return NameOf(system, std::array{"Standard", "ABBMOD300", "ABB800xA", "Emerson", "Eurotherm", "Foxboro",
                                     "Contronic", "Melody", "HoneywellTDC2000", "HoneywellAM", "HoneywellHPM",
                                     "Siemens", "Valmet", "Yokogawa"});
}

std::string ControllerKey(const ControllerForm& controller)
{
    // The four names are joined with no separator; non-interactive, PonE, DonPV and PI give
    // "non-interactivePonEDonPVPI".
    return NameOf(controller.algorithm, std::array{"non-interactive", "interactive", "parallel"})
        + NameOf(controller.proportional, std::array{"PonE", "PonPV"})
        + NameOf(controller.derivative, std::array{"DonE", "DonPV"})
        + NameOf(controller.actions, std::array{"PID", "PI", "P", "I"});
}

std::string MethodKey(TuningMethod method)
{
    return NameOf(method, std::array{"Vossmere", "IMC", "SmithMurrill", "CohenCoon", "ZieglerNicholsOpen",
                                     "ZieglerNicholsClosed"});
}

std::string CriterionKey(TuningCriterion criterion)
{
    return NameOf(criterion, std::array{"IAE", "ISE", "ITAE", "ITSE", "SettlingTime", "QuarterDecay"});
}

void RecordTuningSnapshot(const TuningSettings& settings, const SnapshotBoxes& boxes, TuningSnapshot& snapshot)
{
    const bool selfRegulating = settings.process == ProcessType::SelfRegulating;
    snapshot.SnapProcess = ProcessKey(settings.process);
    // An integrating process has no lag, so its snapshot stores an empty lag text whatever the box
    // holds, and two integrating requests always compare equal on lag.
    snapshot.SnapTau = selfRegulating ? boxes.Tau : std::string();
    snapshot.SnapKp = boxes.Kp;
    snapshot.SnapTheta = boxes.Theta;
    snapshot.SnapLambda = boxes.Lambda;
    snapshot.SnapSystem = SystemKey(settings.system);
    snapshot.SnapController = ControllerKey(settings.controller);
    snapshot.SnapA = boxes.A;
    snapshot.SnapVD = boxes.VD;
    snapshot.SnapKD = boxes.KD;
    snapshot.SnapTfil = boxes.Tfil;
    snapshot.SnapTdf = boxes.Tdf;
    snapshot.SnapDiffGain = boxes.DiffGain;
    snapshot.SnapTs = boxes.Ts;
    snapshot.SnapMethod = MethodKey(settings.method);
    // Without a criterion the field is left as it is and keeps the key of an earlier request.
    if (settings.criterion)
        snapshot.SnapCriterion = CriterionKey(*settings.criterion);
    snapshot.SnapSettlingPercentage = boxes.SettlingPercentage;
}

} // namespace morvex
