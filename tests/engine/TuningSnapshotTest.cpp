/*
 * Checks the names recorded with a tuning request. ControllerKey joins a form's algorithm,
 * proportional and derivative bases and actions into one string, and the other key functions name
 * single settings. RecordTuningSnapshot stores the typed boxes and those keys in a TuningSnapshot.
 * Recording twice shows that an unset criterion keeps the earlier one.
 */
#include "engine/TuningSnapshot.h"

#include <gtest/gtest.h>

namespace morvex {
namespace {

TEST(TuningSnapshot, ControllerKeyJoinsTypeBasesAndActions)
{
    EXPECT_EQ(ControllerKey({}), "non-interactivePonPVDonPVPID");
    const struct {
        ControllerForm form;
        const char* key;
    } cases[] = {
        {{AlgorithmType::Interactive, ActionBasis::OnError, ActionBasis::OnError, ActionsIncluded::PI}, "interactivePonEDonEPI"},
        {{AlgorithmType::Parallel, ActionBasis::OnPV, ActionBasis::OnError, ActionsIncluded::Ponly}, "parallelPonPVDonEP"},
        {{AlgorithmType::NonInteractive, ActionBasis::OnError, ActionBasis::OnPV, ActionsIncluded::Ionly}, "non-interactivePonEDonPVI"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ControllerKey(c.form), c.key);
}

TEST(TuningSnapshot, KeysAreTheItemNames)
{
    EXPECT_EQ(ProcessKey(ProcessType::SelfRegulating), "self-regulating");
    EXPECT_EQ(ProcessKey(ProcessType::Integrating), "integrating");
    EXPECT_EQ(SystemKey(ControlSystemType::Standard), "Standard");
    EXPECT_EQ(SystemKey(ControlSystemType::HoneywellTDC2000), "HoneywellTDC2000");
    EXPECT_EQ(SystemKey(ControlSystemType::Siemens), "Siemens");
    EXPECT_EQ(SystemKey(ControlSystemType::Yokogawa), "Yokogawa");
    EXPECT_EQ(MethodKey(TuningMethod::Vossmere), "Vossmere");
    EXPECT_EQ(MethodKey(TuningMethod::ZieglerNicholsClosed), "ZieglerNicholsClosed");
    EXPECT_EQ(CriterionKey(TuningCriterion::SettlingTime), "SettlingTime");
    EXPECT_EQ(CriterionKey(TuningCriterion::QuarterDecay), "QuarterDecay");
}

TEST(TuningSnapshot, RecordsTheBoxesAndKeysOfTheRequest)
{
    // Going by the checks, theta is "2.5", tau "10", ts "8", derivative gain "5" and 98 the
    // settling percentage.
    SnapshotBoxes boxes{"1", "2.5", "10", "", "8", "0.1", "2", "10", "0", "10", "5", 98};
    TuningSettings settings;
    TuningSnapshot snap;
    RecordTuningSnapshot(settings, boxes, snap);
    EXPECT_EQ(snap.SnapProcess, "self-regulating");
    EXPECT_EQ(snap.SnapTau, "10");
    EXPECT_EQ(snap.SnapTheta, "2.5");
    EXPECT_EQ(snap.SnapTs, "8");
    EXPECT_EQ(snap.SnapDiffGain, "5");
    EXPECT_EQ(snap.SnapSystem, "Standard");
    EXPECT_EQ(snap.SnapController, "non-interactivePonPVDonPVPID");
    EXPECT_EQ(snap.SnapMethod, "Vossmere");
    EXPECT_EQ(snap.SnapCriterion, "ITAE");
    EXPECT_EQ(snap.SnapSettlingPercentage, 98);

    // An integrating process records no lag; IMC checks no criterion and keeps the last one.
    settings.process = ProcessType::Integrating;
    settings.method = TuningMethod::IMC;
    settings.criterion.reset();
    boxes.Lambda = "3";
    RecordTuningSnapshot(settings, boxes, snap);
    EXPECT_EQ(snap.SnapProcess, "integrating");
    EXPECT_EQ(snap.SnapTau, "");
    EXPECT_EQ(snap.SnapLambda, "3");
    EXPECT_EQ(snap.SnapMethod, "IMC");
    EXPECT_EQ(snap.SnapCriterion, "ITAE");
}

} // namespace
} // namespace morvex
