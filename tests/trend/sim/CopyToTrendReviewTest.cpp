/*
 * Tests the review made before a tuning is copied to the trend plot. A snapshot recorded at tuning
 * time is compared with the current settings and boxes. The result is either one refusal, with a
 * focus and a message, or a list of proceed-anyway questions. A Tuned object records a snapshot of
 * fixed boxes when it is built, and each test changes settings or boxes, sometimes records again,
 * and then reads the questions or the refusal.
 */
#include "trend/sim/CopyToTrendReview.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace morvex;

namespace {

// A tuning of the default settings, recorded as a request records it.
struct Tuned {
    // Recording at construction means every test starts from a snapshot that matches its boxes and
    // settings, so an unchanged review asks nothing.
    Tuned()
    {
        boxes = {"1", "1", "4", "", "1", "0.1", "2", "10", "0", "10", "5", 98};
        RecordTuningSnapshot(settings, boxes, snapshot);
    }

    // Fails the test if the review refuses, since a refusal leaves no questions to compare;
    // returns the questions in the order the review gives them.
    std::vector<std::string> Questions() const
    {
        const CopyToTrendReview review = ReviewCopyToTrend(settings, boxes, snapshot);
        EXPECT_FALSE(review.refusal);
        return {review.questions.begin(), review.questions.end()};
    }

    TuningSettings settings;
    SnapshotBoxes boxes;
    TuningSnapshot snapshot;
};

// Builds the text every expected question shares, for example "Not tuned using the same method -
// proceed anyway?".
std::string Proceed(const std::string& what)
{
    return "Not tuned " + what + " - proceed anyway?";
}

TEST(CopyToTrendReview, UnchangedSettingsAskNothing)
{
    EXPECT_TRUE(Tuned().Questions().empty());
}

TEST(CopyToTrendReview, EachChangedSettingAsksItsOneQuestion)
{
    struct Case {
        const char* change;
        std::function<void(Tuned&)> apply;
        std::string question; // empty: nothing asked
    };
    const std::string dynamics = Proceed("for changed process dynamics");
    // Kp, deadtime and lag share the dynamics question, and the controller type and actions share
    // the controller question. Lambda and the settling percentage ask nothing without IMC or the
    // settling-time criterion, and a changed disturbance or gain unit asks nothing.
    const Case cases[] = {
        {"Kp retyped", [](Tuned& t) { t.boxes.Kp = "1.0"; }, dynamics},
        {"deadtime", [](Tuned& t) { t.boxes.Theta = "2"; }, dynamics},
        {"lag", [](Tuned& t) { t.boxes.Tau = "5"; }, dynamics},
        {"lambda without IMC", [](Tuned& t) { t.boxes.Lambda = "3"; }, ""},
        {"system", [](Tuned& t) { t.settings.system = ControlSystemType::Foxboro; },
         Proceed("for changed system")},
        {"type", [](Tuned& t) { t.settings.controller.algorithm = AlgorithmType::Interactive; },
         Proceed("for changed controller")},
        {"actions", [](Tuned& t) { t.settings.controller.actions = ActionsIncluded::PI; },
         Proceed("for changed controller")},
        {"a", [](Tuned& t) { t.boxes.A = "0.2"; }, Proceed("for changed value of 'a'")},
        {"VD", [](Tuned& t) { t.boxes.VD = "3"; }, Proceed("for changed value of 'VD'")},
        {"KD", [](Tuned& t) { t.boxes.KD = "1"; }, Proceed("for changed value of 'KD'")},
        {"Tfil", [](Tuned& t) { t.boxes.Tfil = "1"; }, Proceed("for changed value of 'Tfil'")},
        {"Tdf", [](Tuned& t) { t.boxes.Tdf = "1"; }, Proceed("for changed value of 'Tdf'")},
        {"DiffGain", [](Tuned& t) { t.boxes.DiffGain = "6"; }, Proceed("for changed value of 'DiffGain'")},
        {"scan interval", [](Tuned& t) { t.boxes.Ts = "2"; }, Proceed("for changed scan interval")},
        {"method", [](Tuned& t) { t.settings.method = TuningMethod::CohenCoon; },
         Proceed("using the same method")},
        {"criterion", [](Tuned& t) { t.settings.criterion = TuningCriterion::IAE; },
         Proceed("using the same criterion")},
        {"settling % without its criterion", [](Tuned& t) { t.boxes.SettlingPercentage = 95; }, ""},
        {"disturbance", [](Tuned& t) { t.settings.disturbance = DisturbanceType::ChangeLoad; }, ""},
        {"units", [](Tuned& t) { t.settings.units.gain = GainUnits::PB; }, ""},
    };
    for (const Case& c : cases) {
        // A fresh Tuned for each case, so only one change is in play at a time.
        Tuned tuned;
        c.apply(tuned);
        const std::vector<std::string> expected =
            c.question.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.question};
        EXPECT_EQ(tuned.Questions(), expected) << c.change;
    }
}

TEST(CopyToTrendReview, QuestionsOfTheMethodsOwnSettingsFollowTheirMethodAndCriterion)
{
    Tuned imc;
    imc.settings.method = TuningMethod::IMC;
    imc.settings.criterion.reset();
    imc.boxes.Lambda = "2";
    // Clearing the snapshot before recording keeps the criterion recorded by the constructor out
    // of it.
    imc.snapshot = {};
    RecordTuningSnapshot(imc.settings, imc.boxes, imc.snapshot);
    EXPECT_TRUE(imc.Questions().empty()) << "no criterion checked and none ever recorded";
    imc.boxes.Lambda = "3";
    EXPECT_EQ(imc.Questions(), std::vector<std::string>{Proceed("for changed value of lambda")});

    // Recording again without clearing the snapshot leaves the earlier criterion in it, so this
    // IMC request, with no criterion checked, still asks about the criterion.
    Tuned afterOwnMethod; // recorded ITAE, then an IMC request that keeps it
    afterOwnMethod.settings.method = TuningMethod::IMC;
    afterOwnMethod.settings.criterion.reset();
    RecordTuningSnapshot(afterOwnMethod.settings, afterOwnMethod.boxes, afterOwnMethod.snapshot);
    EXPECT_EQ(afterOwnMethod.Questions(), std::vector<std::string>{Proceed("using the same criterion")});

    Tuned settling;
    settling.settings.criterion = TuningCriterion::SettlingTime;
    RecordTuningSnapshot(settling.settings, settling.boxes, settling.snapshot);
    // 98.0 equals the recorded 98, so no question is asked.
    settling.boxes.SettlingPercentage = 98.0;
    EXPECT_TRUE(settling.Questions().empty()) << "the percentage compares as a number";
    settling.boxes.SettlingPercentage = 95;
    EXPECT_EQ(settling.Questions(), std::vector<std::string>{Proceed("using the same settling %")});
}

TEST(CopyToTrendReview, AnIntegratingProcessComparesNoLagAndEveryChangeIsAskedInOrder)
{
    Tuned tuned;
    tuned.settings.process = ProcessType::Integrating;
    RecordTuningSnapshot(tuned.settings, tuned.boxes, tuned.snapshot);
    tuned.boxes.Tau = "7";
    // An integrating process has no lag to compare, so a changed Tau asks nothing.
    EXPECT_TRUE(tuned.Questions().empty());

    // The edits are made as deadtime, scan interval, a, then method, but the questions come in the
    // review's own order: dynamics, a, scan interval, method.
    tuned.boxes.Theta = "3";
    tuned.boxes.Ts = "9";
    tuned.boxes.A = "0.5";
    tuned.settings.method = TuningMethod::SmithMurrill;
    EXPECT_EQ(tuned.Questions(),
              (std::vector<std::string>{Proceed("for changed process dynamics"), Proceed("for changed value of 'a'"),
                                        Proceed("for changed scan interval"), Proceed("using the same method")}));
}

TEST(CopyToTrendReview, RefusesAZeroGainOrLagAndAChangedProcessTypeBeforeAskingAnything)
{
    struct Case {
        std::function<void(Tuned&)> apply;
        RefusalFocus focus;
        const char* message;
    };
    // An empty Kp counts as zero gain and is refused before the zero lag; a changed process type
    // or an empty snapshot is refused with the Tune focus.
    const Case cases[] = {
        {[](Tuned& t) { t.boxes.Kp = "0.0"; }, RefusalFocus::Kp, "Process gain is zero"},
        {[](Tuned& t) { t.boxes.Kp = ""; t.boxes.Tau = "0"; }, RefusalFocus::Kp, "Process gain is zero"},
        {[](Tuned& t) { t.boxes.Tau = "0"; }, RefusalFocus::Tau, "Process lag is zero"},
        {[](Tuned& t) { t.settings.process = ProcessType::Integrating; }, RefusalFocus::Tune,
         "Not tuned for integrating process"},
        {[](Tuned& t) { t.snapshot = {}; }, RefusalFocus::Tune, "Not tuned for self-regulating process"},
    };
    for (const Case& c : cases) {
        Tuned tuned;
        // A changed scan interval would ask a question, so an empty question list shows that each
        // refusal stops the review before any question is asked.
        tuned.boxes.Ts = "changed too";
        c.apply(tuned);
        const CopyToTrendReview review = ReviewCopyToTrend(tuned.settings, tuned.boxes, tuned.snapshot);
        ASSERT_TRUE(review.refusal) << c.message;
        EXPECT_EQ(review.refusal->focus, c.focus);
        EXPECT_EQ(review.refusal->message, c.message);
        EXPECT_TRUE(review.questions.empty());
    }

    Tuned integrating;
    integrating.settings.process = ProcessType::Integrating;
    RecordTuningSnapshot(integrating.settings, integrating.boxes, integrating.snapshot);
    integrating.boxes.Tau = "";
    integrating.boxes.Theta = "0";
    integrating.boxes.Ts = "0";
    EXPECT_FALSE(ReviewCopyToTrend(integrating.settings, integrating.boxes, integrating.snapshot).refusal)
        << "an integrating process has no lag to refuse; zero deadtime and scan interval pass";
    // The snapshot records the integrating process, so going back to self-regulating is refused as
    // untuned even with a nonzero lag.
    integrating.settings.process = ProcessType::SelfRegulating;
    integrating.boxes.Tau = "4";
    EXPECT_EQ(ReviewCopyToTrend(integrating.settings, integrating.boxes, integrating.snapshot).refusal->message,
              "Not tuned for self-regulating process");
}

} // namespace
