/*
 * These tests cover two pieces of logic. `CopyQuestions` compares the current process type,
 * controller form and box texts with a tuning snapshot and returns the confirmation questions to
 * ask. `ChooseFrame` maps a location and its proportional basis, together with the host window's
 * selected options, to a plant frame and an optional preset. `FakeHostPlantWindow` supplies those
 * selections and fails the test on any unknown option name.
 */
#include "hostcopy/transfer/CopyChecks.h"

#include "hostcopy/transfer/FakeHostPlantWindow.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace morvex {
namespace {

// Expected question texts, shared by several cases.
const char* Process = "Not tuned for changed process - proceed anyway?";
const char* Controller = "Not tuned for changed controller - proceed anyway?";

// Holds the same values that each case's boxes start with, and the default controller must match
// its controller text, so the "nothing" case expects no question.
TuningSnapshot Tuned()
{
    TuningSnapshot snapshot;
    snapshot.SnapProcess = "self-regulating";
    snapshot.SnapKp = "1";
    snapshot.SnapTheta = "2";
    snapshot.SnapTau = "10";
    snapshot.SnapTs = "10";
    snapshot.SnapA = "0.1";
    snapshot.SnapVD = "2";
    snapshot.SnapKD = "10";
    snapshot.SnapController = "non-interactivePonPVDonPVPID";
    snapshot.SnapSystem = "Standard";
    snapshot.SnapLambda = "1";
    snapshot.SnapTfil = "0";
    return snapshot;
}

struct QuestionCase {
    const char* change;
    std::function<void(ProcessType&, ControllerForm&, CopyBoxTexts&)> apply;
    std::vector<std::string> questions;
};

TEST(CopyQuestions, AskOncePerChangedSettingInOrder)
{
    // Boxes are compared as text: retyping lag "10" as "10.0" still asks the process question. The
    // integrating case asks the process question twice, once for the type and once for the emptied
    // lag. The last case changes scan interval first, yet expects the order process, controller,
    // scan interval, so the question order is fixed and does not follow the order of changes.
    const QuestionCase cases[] = {
        {"nothing", [](auto&, auto&, auto&) {}, {}},
        {"Kp cleared to 0", [](auto&, auto&, CopyBoxTexts& b) { b.Kp = "0"; }, {Process}},
        {"lag", [](auto&, auto&, CopyBoxTexts& b) { b.Tau = "10.0"; }, {Process}},
        {"integrating, lag emptied",
         [](ProcessType& p, auto&, CopyBoxTexts& b) {
             p = ProcessType::Integrating;
             b.Tau = "";
         },
         {Process, Process}},
        {"controller", [](auto&, ControllerForm& c, auto&) { c.actions = ActionsIncluded::PI; }, {Controller}},
        {"a", [](auto&, auto&, CopyBoxTexts& b) { b.A = "0.2"; }, {"Not tuned for changed value of 'a' - proceed anyway?"}},
        {"VD", [](auto&, auto&, CopyBoxTexts& b) { b.VD = "3"; }, {"Not tuned for changed value of 'VD' - proceed anyway?"}},
        {"KD", [](auto&, auto&, CopyBoxTexts& b) { b.KD = "1"; }, {"Not tuned for changed value of 'KD' - proceed anyway?"}},
        {"scan interval retyped", [](auto&, auto&, CopyBoxTexts& b) { b.Ts = "10.0"; },
         {"Not tuned for changed scan interval - proceed anyway?"}},
        {"deadtime, algorithm and scan interval",
         [](auto&, ControllerForm& c, CopyBoxTexts& b) {
             b.Ts = "20";
             c.algorithm = AlgorithmType::Parallel;
             b.Theta = "3";
         },
         {Process, Controller, "Not tuned for changed scan interval - proceed anyway?"}},
    };
    for (const QuestionCase& c : cases) {
        // Each case starts from fresh values, so one case's changes never carry into the next.
        ProcessType process = ProcessType::SelfRegulating;
        ControllerForm controller;
        CopyBoxTexts boxes{"1", "2", "10", "10", "0.1", "2", "10"};
        c.apply(process, controller, boxes);
        EXPECT_EQ(CopyQuestions(process, controller, boxes, Tuned()), c.questions) << c.change;
    }
}

TEST(CopyQuestions, AnIntegratingProcessWithoutLagMatchesItsSnapshot)
{
    TuningSnapshot snapshot = Tuned();
    snapshot.SnapProcess = "integrating";
    snapshot.SnapTau = "";
    // With the snapshot also integrating and its lag also empty, nothing differs. In the next call
    // only the type differs, so exactly one process question is asked.
    EXPECT_TRUE(CopyQuestions(ProcessType::Integrating, {}, {"1", "2", "", "10", "0.1", "2", "10"}, snapshot).empty());
    // The other way round, only the process type question is asked for the type.
    EXPECT_EQ(CopyQuestions(ProcessType::SelfRegulating, {}, {"1", "2", "", "10", "0.1", "2", "10"}, snapshot),
              (std::vector<std::string>{Process}));
}

// A null `frame` means no frame is chosen, and a null `preset` means the frame opens with no
// option preset.
struct ChoiceCase {
    const char* location;
    std::set<std::string> hostSelected;
    ActionBasis proportional;
    std::optional<PlantFrameId> frame;
    const char* preset;
};

// The same location can give different results. TC1 picks its preset by the proportional basis,
// and FC3, PC9 and "TC1 fuel" pick by the host's selections. For "TC1 fuel", FC3 on auto gives
// `optTC1toFC3` whatever PC8 is, and with neither option selected no frame is chosen. Lookup is
// case-sensitive: "lc1" and "Optimiser" get no frame.
const ChoiceCase choiceCases[] = {
    {"LC1", {}, ActionBasis::OnPV, PlantFrameId::Drum, nullptr},
    {"TC1", {}, ActionBasis::OnError, PlantFrameId::Heater, "optTC1proponE"},
    {"TC1", {}, ActionBasis::OnPV, PlantFrameId::Heater, "optTC1proponPV"},
    {"FC3", {"optPC8auto"}, ActionBasis::OnPV, PlantFrameId::H1Fuel, "optFC3toPC8"},
    {"FC3", {"optPC8man"}, ActionBasis::OnPV, PlantFrameId::H1Fuel, "optFC3"},
    {"FC22", {}, ActionBasis::OnPV, PlantFrameId::H1Fuel, "optFC22"},
    {"PC8", {}, ActionBasis::OnPV, PlantFrameId::H1Fuel, "optPC8"},
    {"PC9", {"optPC9split"}, ActionBasis::OnPV, PlantFrameId::H1Fuel, "optPC9SplitRange"},
    {"PC9", {"optPC9VPC"}, ActionBasis::OnPV, PlantFrameId::H1Fuel, nullptr},
    {"TC1 fuel", {"optPC8man", "optFC3man"}, ActionBasis::OnPV, PlantFrameId::H1Fuel, "optTC1toHC4"},
    {"TC1 fuel", {"optPC8man", "optFC3auto"}, ActionBasis::OnPV, PlantFrameId::H1Fuel, "optTC1toFC3"},
    {"TC1 fuel", {"optPC8auto", "optFC3man"}, ActionBasis::OnPV, PlantFrameId::H1Fuel, "optTC1toPC8"},
    {"TC1 fuel", {"optPC8auto", "optFC3auto"}, ActionBasis::OnPV, PlantFrameId::H1Fuel, "optTC1toFC3"},
    {"TC1 fuel", {}, ActionBasis::OnPV, PlantFrameId::H1Fuel, nullptr},
    {"VPC1", {}, ActionBasis::OnPV, PlantFrameId::H1Fuel, "optVPC1"},
    {"TC10", {}, ActionBasis::OnPV, PlantFrameId::Reactor, nullptr},
    {"QC1", {}, ActionBasis::OnPV, PlantFrameId::Reactor, nullptr},
    {"QC5", {}, ActionBasis::OnPV, PlantFrameId::Effluent, nullptr},
    {"LC2", {}, ActionBasis::OnPV, PlantFrameId::Distillation, nullptr},
    {"QC3", {}, ActionBasis::OnPV, PlantFrameId::Distillation, nullptr},
    {"optimiser", {}, ActionBasis::OnPV, PlantFrameId::Optimiser, nullptr},
    {"Optimiser", {}, ActionBasis::OnPV, std::nullopt, nullptr},
    {"FC18", {}, ActionBasis::OnPV, PlantFrameId::CompressorFC18, nullptr},
    {"ASC", {}, ActionBasis::OnPV, PlantFrameId::CompressorASC, nullptr},
    {"LC5", {}, ActionBasis::OnPV, PlantFrameId::Boiler, nullptr},
    {"QC11", {}, ActionBasis::OnPV, PlantFrameId::Boiler, nullptr},
    {"lc1", {}, ActionBasis::OnPV, std::nullopt, nullptr},
    {"unknown", {}, ActionBasis::OnPV, std::nullopt, nullptr},
};

TEST(ChooseFrame, TheExactLocationNamesTheFrameAndTheHostsArrangementItsOption)
{
    for (const ChoiceCase& c : choiceCases) {
        // Locations repeat across rows, so the trace includes the selection count to tell the rows
        // apart.
        SCOPED_TRACE(std::string(c.location) + " with " + std::to_string(c.hostSelected.size()) + " host options");
        FakeHostPlantWindow host;
        host.selected = c.hostSelected;
        const auto choice = ChooseFrame(c.location, c.proportional, host);
        // This stops at the first row whose frame presence is wrong, before a missing choice could
        // be dereferenced. Rows expecting no frame are then skipped.
        ASSERT_EQ(choice.has_value(), c.frame.has_value());
        if (!choice)
            continue;
        EXPECT_EQ(choice->frame, *c.frame);
        // A null preset compares as an empty string, since `EXPECT_STREQ` is given no null pointer
        // here.
        EXPECT_STREQ(choice->preset ? choice->preset : "", c.preset ? c.preset : "");
    }
}

// A preset names an option of the frame it shows.
TEST(ChooseFrame, PresetsAreOptionsOfTheirFrame)
{
    // The host has no options selected, and the locations are checked with proportional action on
    // PV.
    FakeHostPlantWindow host;
    for (const char* location : {"FC3", "FC22", "PC8", "VPC1", "TC1"}) {
        const auto choice = ChooseFrame(location, ActionBasis::OnPV, host);
        ASSERT_TRUE(choice && choice->preset) << location;
        bool found = false;
        // Searches the chosen frame's option table by name. Once a match sets `found`, it stays
        // true.
        for (const PlantOption& option : PlantFrameOf(choice->frame).options)
            found = found || std::string(option.name) == choice->preset;
        EXPECT_TRUE(found) << location;
    }
}

} // namespace
} // namespace morvex
