#pragma once
// What the last completed tuning request was made for; "Copy to trend" and "Copy to PID"
// compare the current settings with it.
#include "model/Settings.h"

#include <string>

namespace morvex {

struct TuningSnapshot {
    std::string SnapProcess;
    std::string SnapKp;
    std::string SnapTheta;
    std::string SnapTau;
    std::string SnapLambda;
    std::string SnapTs;
    std::string SnapA;
    std::string SnapVD;
    std::string SnapKD;
    std::string SnapTfil;
    std::string SnapTdf;
    std::string SnapDiffGain;
    std::string SnapSystem;
    std::string SnapController;
    std::string SnapMethod;
    std::string SnapCriterion;
    double SnapSettlingPercentage = 0;
};

// The texts of the model and coefficient boxes, as typed, and the settling percentage's value.
struct SnapshotBoxes {
    std::string Kp;
    std::string Theta;
    std::string Tau;
    std::string Lambda;
    std::string Ts;
    std::string A;
    std::string VD;
    std::string KD;
    std::string Tfil;
    std::string Tdf;
    std::string DiffGain;
    double SettlingPercentage = 0;
};

std::string ProcessKey(ProcessType process);
std::string SystemKey(ControlSystemType system);
// Type, P basis, D basis and actions joined: "non-interactivePonPVDonPVPID".
std::string ControllerKey(const ControllerForm& controller);
std::string MethodKey(TuningMethod method);
std::string CriterionKey(TuningCriterion criterion);

// Records a completed request. Without a checked criterion (IMC) the criterion key keeps the
// value of the last request that had one.
void RecordTuningSnapshot(const TuningSettings& settings, const SnapshotBoxes& boxes, TuningSnapshot& snapshot);

} // namespace morvex
