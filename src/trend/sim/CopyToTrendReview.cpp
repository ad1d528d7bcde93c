/*
 * Checks the main window's settings and box texts against the snapshot of the last tuning before
 * they are copied to the trend window. Refusal stops the copy at the first hard fault, checked in
 * a fixed order. Otherwise every mismatch adds one warning question, and the questions are
 * collected in the order they will be asked.
 */
#include "trend/sim/CopyToTrendReview.h"

#include "display/NumberText.h"

namespace morvex {

namespace {

// The checks run in order and the first failing one wins, so a zero gain hides every later fault.
std::optional<CopyRefusal> Refusal(const TuningSettings& settings, const SnapshotBoxes& boxes,
                                   const TuningSnapshot& snapshot)
{
    const bool selfRegulating = settings.process == ProcessType::SelfRegulating;
    // The gain is checked for both process types; the lag only for a self-regulating process.
    if (Val(boxes.Kp) == 0)
        return CopyRefusal{RefusalFocus::Kp, "Process gain is zero"};
    if (selfRegulating && Val(boxes.Tau) == 0)
        return CopyRefusal{RefusalFocus::Tau, "Process lag is zero"};
    // The snapshot must have been tuned for the process type now selected, compared by the key
    // ProcessKey gives.
    if (selfRegulating && snapshot.SnapProcess != ProcessKey(ProcessType::SelfRegulating))
        return CopyRefusal{RefusalFocus::Tune, "Not tuned for self-regulating process"};
    if (!selfRegulating && snapshot.SnapProcess != ProcessKey(ProcessType::Integrating))
        return CopyRefusal{RefusalFocus::Tune, "Not tuned for integrating process"};
    return std::nullopt;
}

// One possible question, and whether this review asks it.
struct Question {
    bool asked;
    std::string_view message;
};

} // namespace

CopyToTrendReview ReviewCopyToTrend(const TuningSettings& settings, const SnapshotBoxes& boxes,
                                    const TuningSnapshot& snapshot)
{
    CopyToTrendReview review;
    review.refusal = Refusal(settings, boxes, snapshot);
    if (review.refusal)
        return review;

    const bool selfRegulating = settings.process == ProcessType::SelfRegulating;
    // The lag counts only for a self-regulating process, as in the refusal checks.
    const bool dynamicsChanged = boxes.Kp != snapshot.SnapKp || boxes.Theta != snapshot.SnapTheta
                                 || (selfRegulating && boxes.Tau != snapshot.SnapTau);
    // An unset criterion is compared with the snapshot's criterion as an empty key.
    const std::string criterion = settings.criterion ? CriterionKey(*settings.criterion) : std::string();
    // The array order is the order of asking. For example, a changed gain and a changed system
    // give the dynamics question first, then the system one. Lambda counts only under IMC, and
    // settling % only with the settling time criterion.
    const Question questions[] = {
        {dynamicsChanged, "Not tuned for changed process dynamics - proceed anyway?"},
        {settings.method == TuningMethod::IMC && boxes.Lambda != snapshot.SnapLambda,
         "Not tuned for changed value of lambda - proceed anyway?"},
        {SystemKey(settings.system) != snapshot.SnapSystem, "Not tuned for changed system - proceed anyway?"},
        {ControllerKey(settings.controller) != snapshot.SnapController,
         "Not tuned for changed controller - proceed anyway?"},
        {boxes.A != snapshot.SnapA, "Not tuned for changed value of 'a' - proceed anyway?"},
        {boxes.VD != snapshot.SnapVD, "Not tuned for changed value of 'VD' - proceed anyway?"},
        {boxes.KD != snapshot.SnapKD, "Not tuned for changed value of 'KD' - proceed anyway?"},
        {boxes.Tfil != snapshot.SnapTfil, "Not tuned for changed value of 'Tfil' - proceed anyway?"},
        {boxes.Tdf != snapshot.SnapTdf, "Not tuned for changed value of 'Tdf' - proceed anyway?"},
        {boxes.DiffGain != snapshot.SnapDiffGain, "Not tuned for changed value of 'DiffGain' - proceed anyway?"},
        {boxes.Ts != snapshot.SnapTs, "Not tuned for changed scan interval - proceed anyway?"},
        {MethodKey(settings.method) != snapshot.SnapMethod, "Not tuned using the same method - proceed anyway?"},
        {settings.criterion == TuningCriterion::SettlingTime
             && boxes.SettlingPercentage != snapshot.SnapSettlingPercentage,
         "Not tuned using the same settling % - proceed anyway?"},
        {criterion != snapshot.SnapCriterion, "Not tuned using the same criterion - proceed anyway?"},
    };
    // Only questions whose condition holds are kept, in array order. When none holds, the list
    // stays empty.
    for (const Question& question : questions)
        if (question.asked)
            review.questions.push_back(question.message);
    return review;
}

} // namespace morvex
