// The offers of full iteration that an estimate-only request makes on the committed tables.
#include "database/EstimateReview.h"
#include "database/OwnMethodEstimate.h"
#include "database/given/StatedLoaders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace morvex::given {
namespace {

// Indices into kFirstLines. Matching runs from Deadtime to PVIncreased in this order, so each
// expected list in kCases must follow it.
enum Question { Deadtime, ScanInterval, MVViolated, MVIncreased, PVViolated, PVIncreased };

// A question only has to start with one of these lines, so its text may carry more after the first
// line.
constexpr const char* kFirstLines[] = {
    "Deadtime much larger than lag - tuning may be unreliable.",
    "Scan interval large compared to lag - tuning may be unreliable.",
    "Estimated MV overshoot has violated the limit you set.",
    "You have increased the MV overshoot limit - better tuning may be possible.",
    "Estimated PV overshoot has violated the limit you set.",
    "You have increased the PV overshoot limit - better tuning may be possible.",
};

// A request with τ = 1 minute and Kp = 1 at θ/τ and ts/(60τ), with the two overshoot limits.
struct Case {
    std::string_view loader;
    double thetaTau, tsTau;
    double mvLimit, pvLimit;
    // Expected questions in enum order; an empty list means the review asks nothing.
    std::vector<Question> asked;
};

// The first two rows differ only in the MV limit, 15 against 16, and only the second expects
// MVIncreased. A PV limit raised from 100 to 101 expects nothing. Several rows expect two or three
// questions, listed in enum order.
const Case kCases[] = {
    {"PID_non_SP_PonPV_DonPV", 0, 0, 15, 100, {}},
    {"PID_non_SP_PonPV_DonPV", 0, 0, 16, 100, {MVIncreased}},
    {"PID_non_SP_PonPV_DonPV", 0.7, 1, 14, 100, {MVViolated}},
    {"PID_non_SP_PonPV_DonPV", 2, 0, 16, 100, {}},
    {"PID_non_SP_PonPV_DonPV", 2, 0, 15, 2, {PVViolated}},
    {"PID_non_SP_PonPV_DonPV", 16, 0, 15, 100, {Deadtime}},
    {"PID_non_SP_PonPV_DonPV", 0, 1.25, 15, 100, {ScanInterval}},
    {"PID_non_SP_PonPV_DonPV", 0, 0, 15, 101, {}},
    {"PID_non_SP_PonE_DonPV", 0.1, 0.25, 16, 100, {MVIncreased}},
    {"PID_non_SP_PonE_DonPV", 0.9, 1, 16, 100, {MVIncreased}},
    {"PID_non_SP_PonE_DonPV", 1.5, 1, 15, 5, {PVViolated}},
    {"PID_non_SP_PonE_DonE", 0, 0.5, 14.9, 100, {}},
    {"PID_non_SP_PonE_DonE", 0, 0.5, 16, 100, {}},
    {"PID_non_SP_PonE_DonE", 3, 0, 16, 100, {MVIncreased}},
    {"PID_non_SP_PonE_DonE", 0, 0, 15, 0.5, {PVViolated}},
    {"PID_non_load", 4.5, 0, 16, 100, {MVIncreased}},
    {"PID_non_load", 0, 0, 10, 0.1, {MVViolated}},
    {"Pi_SP_PonPV", 0.7, 1.25, 15, 100, {ScanInterval, MVViolated}},
    {"Pi_SP_PonPV", 1.1, 0, 16, 100, {MVIncreased}},
    {"Pi_SP_PonPV", 1.2, 0, 16, 100, {}},
    {"Pi_SP_PonPV", 1, 0, 15, 2, {PVViolated}},
    {"Pi_SP_PonE", 1.3, 1.1, 15, 100, {ScanInterval, MVViolated}},
    {"Pi_SP_PonE", 0.15, 0.25, 16, 100, {MVIncreased}},
    {"Pi_load", 2, 0, 10, 100, {}},
    {"Pi_load", 0.7, 0.5, 14, 0.1, {MVViolated}},
    {"P_SP", 3, 0.6, 14, 100, {MVViolated}},
    {"P_SP", 3, 0.6, 16, 100, {MVIncreased}},
    {"P_load", 12, 2, 16, 0.1, {Deadtime, ScanInterval, MVIncreased}},
    {"I_SP", 0.5, 1.25, 15, 100, {ScanInterval, MVViolated}},
    {"I_SP", 0, 0, 15, 9, {PVViolated}},
    {"I_SP", 0, 0, 20, 100, {MVIncreased}},
    {"I_load", 0, 0, 15, 0.1, {}},
};

// Copies the stated loader's form and disturbance and asks for an estimate only; the process keeps
// its default.
TuningSettings SettingsOf(const StatedLoader& loader)
{
    TuningSettings settings;
    settings.controller = {loader.algorithm, loader.proportional, loader.derivative, loader.actions};
    settings.disturbance = loader.disturbance;
    settings.iteration = IterationMode::EstimateOnly;
    return settings;
}

TEST(EstimateQuestions, FollowTheCommittedTablesStrictly)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.loader) + " at θ/τ " + std::to_string(c.thetaTau) + ", ts/(60τ) " +
                     std::to_string(c.tsTau));
        // Linear search by name in which the last match wins. If the name is missing, ASSERT_NE
        // returns from the test and skips the remaining cases.
        const StatedLoader* loader = nullptr;
        for (const StatedLoader& l : kStatedLoaders)
            if (l.name == c.loader)
                loader = &l;
        ASSERT_NE(loader, nullptr);
        const TuningSettings settings = SettingsOf(*loader);
        TuningDatabase db;
        const EstimateOutcome outcome =
            OwnMethodEstimate(db, settings, {1, c.thetaTau, 1, 60 * c.tsTau}, SearchLimits{});
        ASSERT_TRUE(outcome.estimate);
        // Theta, Tau and Ts repeat the request so the review sees the same process. A, VD and KD
        // are fixed across cases, and the three maxima are 1e6.
        const ReviewBoxes boxes{.Theta = c.thetaTau,
                                .Tau = 1,
                                .Ts = 60 * c.tsTau,
                                .MVovershootMax = c.mvLimit,
                                .PVovershootMax = c.pvLimit,
                                .A = 0.1,
                                .VD = 0.5,
                                .KD = 10,
                                .Pmax = 1e6,
                                .Imax = 1e6,
                                .Dmax = 1e6};
        std::vector<Question> asked;
        // Each returned question is matched against every first line, so a question matching two
        // prefixes would add two entries.
        for (const std::string& question : ReviewEstimate(settings, boxes, *outcome.estimate))
            for (int q = Deadtime; q <= PVIncreased; ++q)
                if (question.starts_with(kFirstLines[q]))
                    asked.push_back(static_cast<Question>(q));
        EXPECT_EQ(asked, c.asked);
    }
}

} // namespace
} // namespace morvex::given
