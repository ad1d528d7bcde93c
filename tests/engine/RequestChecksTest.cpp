/*
 * Checks the request checks made before tuning. CommonChecks turns settings and model values into
 * an ordered list of messages, each a refusal or a question, with a box to focus.
 * OwnMethodEntryRefusal returns at most one refusal. Expected texts are kept as line lists and
 * compared whole, so any change of wording or line breaks in the checks must be mirrored here.
 */
#include "engine/RequestChecks.h"

#include <gtest/gtest.h>

namespace morvex {
namespace {

using Lines = std::vector<std::string>;
const Lines kKp{"Process gain cannot be zero."};
const Lines kLag{"Lag cannot be zero."};
const Lines kDeadtime{"If deadtime is zero, scan interval", "must be at least 0.05 seconds"};
const Lines kPOnly{"Proportional only controller based on", "PV will not respond to SP changes."};
// Both questions end with a blank line before the prompt, and the test tells questions from
// refusals by comparing against these two lists.
const Lines kLoad{"Tuning a proportional on error controller", "for load changes will mean that it may",
                  "respond too rapidly to set-point changes.", "", "Do you want to proceed anyway?"};
const Lines kTdc{"In TDC2000 Basic Controller, proportional", "and derivative actions must both be based",
                 "on error or both based on PV.", "", "Do you want to proceed?"};

// Builds default settings with one change applied. It takes a plain function pointer, so only
// capture-less lambdas fit.
TuningSettings With(void (*change)(TuningSettings&))
{
    TuningSettings s;
    change(s);
    return s;
}

TEST(RequestChecks, CommonChecksInOrder)
{
    const auto integrating = With([](TuningSettings& s) { s.process = ProcessType::Integrating; });
    const auto pOnly = With([](TuningSettings& s) { s.controller.actions = ActionsIncluded::Ponly; });
    const auto pOnErrorLoad = With([](TuningSettings& s) {
        s.controller.proportional = ActionBasis::OnError;
        s.disturbance = DisturbanceType::ChangeLoad;
    });
    const auto tdcPOnError = With([](TuningSettings& s) {
        s.system = ControlSystemType::HoneywellTDC2000;
        s.controller.proportional = ActionBasis::OnError;
    });
    const auto tdcDOnError = With([](TuningSettings& s) {
        s.system = ControlSystemType::HoneywellTDC2000;
        s.controller.derivative = ActionBasis::OnError;
    });
    const auto tdcBothOnError = With([](TuningSettings& s) {
        s.system = ControlSystemType::HoneywellTDC2000;
        s.controller.proportional = s.controller.derivative = ActionBasis::OnError;
    });
    // Puts a load disturbance together with proportional on error under that system, so that both
    // questions arise in one request.
    const auto tdcPOnErrorLoad = With([](TuningSettings& s) {
        s.system = ControlSystemType::HoneywellTDC2000;
        s.controller.proportional = ActionBasis::OnError;
        s.disturbance = DisturbanceType::ChangeLoad;
    });

    const struct {
        const char* what;
        TuningSettings settings;
        // Going by which zero raises which message and focus box, the values read as gain,
        // deadtime, lag and scan interval.
        ModelValues values;
        std::vector<Lines> messages;
        std::string focus; // of the first message
    } cases[] = {
        {"a sound request", {}, {1, 2, 10, 1}, {}, ""},
        {"zero gain, before everything", pOnly, {0, 0, 0, 0}, {kKp}, "txtKp"},
        {"zero lag", {}, {1, 2, 0, 1}, {kLag}, "txtTau"},
        {"no lag check when integrating", integrating, {1, 2, 0, 1}, {}, ""},
        {"no deadtime check when self-regulating", {}, {1, 0, 10, 0}, {}, ""},
        {"integrating, no deadtime, scan too short", integrating, {1, 0, 0, 0.049}, {kDeadtime}, "txtTheta"},
        {"integrating, no deadtime, scan of 0.05", integrating, {1, 0, 0, 0.05}, {}, ""},
        {"P only on PV for SP changes", pOnly, {1, 2, 10, 1}, {kPOnly}, ""},
        {"P on error for load changes", pOnErrorLoad, {1, 2, 10, 1}, {kLoad}, ""},
        {"TDC2000, P on error, D on PV", tdcPOnError, {1, 2, 10, 1}, {kTdc}, ""},
        {"TDC2000, P on PV, D on error", tdcDOnError, {1, 2, 10, 1}, {kTdc}, ""},
        {"TDC2000, both on error", tdcBothOnError, {1, 2, 10, 1}, {}, ""},
        {"both questions", tdcPOnErrorLoad, {1, 2, 10, 1}, {kLoad, kTdc}, ""},
    };
    // With P only and every value zero, only the gain refusal comes back, although the lag is zero
    // too. Questions accumulate instead, with the load question before the system one. The
    // deadtime case has a floor of 0.05 s: 0.049 refuses and 0.05 passes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto checks = CommonChecks(c.settings, c.values);
        ASSERT_EQ(checks.size(), c.messages.size());
        for (std::size_t i = 0; i < checks.size(); ++i) {
            EXPECT_EQ(checks[i].lines, c.messages[i]);
            // Only the load and system messages are questions; every other expected message must
            // be a refusal.
            const bool question = c.messages[i] == kLoad || c.messages[i] == kTdc;
            EXPECT_EQ(checks[i].form, question ? CheckForm::Question : CheckForm::Refusal);
        }
        // Only the first message's focus box is checked; questions and the P-only refusal expect
        // an empty one.
        if (!checks.empty()) {
            EXPECT_EQ(checks.front().focusBox, c.focus);
        }
    }
}

TEST(RequestChecks, OwnMethodEntryRefusals)
{
    const auto integratingIonly = With([](TuningSettings& s) {
        s.process = ProcessType::Integrating;
        s.controller.actions = ActionsIncluded::Ionly;
    });
    // The second argument is the scan interval as text: empty refuses and "0" passes. The
    // integrating I-only refusal comes back even with an empty scan.
    const auto refusal = OwnMethodEntryRefusal(integratingIonly, "", {});
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->lines, (Lines{"Vossmere cannot tune an 'integral only'", "controller on an integrating process."}));

    const auto noScan = OwnMethodEntryRefusal({}, "", {});
    ASSERT_TRUE(noScan);
    EXPECT_EQ(noScan->lines, Lines{"Scan interval not defined."});
    EXPECT_FALSE(OwnMethodEntryRefusal({}, "0", {}));
}

} // namespace
} // namespace morvex
