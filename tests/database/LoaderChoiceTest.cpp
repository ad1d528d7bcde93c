/*
 * Checks that each controller form and disturbance in choiceCases leads to the expected loader,
 * once for a self-regulating process and once for an integrating one. Each row becomes a
 * ControllerForm built from its algorithm, proportional basis, derivative basis and actions. Both
 * chooser functions get that same form and disturbance. Their results are compared by loader name,
 * and a chooser that returns no loader counts as the empty name. The rows show that the choice
 * ignores some fields in some cases, such as the P and D bases when the disturbance is a load
 * change.
 */
#include "database/LoaderChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

using namespace morvex;

namespace {

// Short aliases that keep each choiceCases row to two lines.
constexpr auto E = ActionBasis::OnError;
constexpr auto PV = ActionBasis::OnPV;
constexpr auto SP = DisturbanceType::ChangeSP;
constexpr auto Load = DisturbanceType::ChangeLoad;

// One row of the choice table: the four fields of a ControllerForm, the disturbance, and the name
// each chooser must return for them.
struct ChoiceCase {
    ActionsIncluded actions;
    AlgorithmType algorithm;
    DisturbanceType disturbance;
    ActionBasis proportional;
    ActionBasis derivative;
    std::string_view selfRegulating; // empty: refused before any loader
    std::string_view integrating;
};

// Parallel and NonInteractive rows expect the _non_ loaders and Interactive rows the _int_ ones.
// For a load change, PID rows with different P and D bases expect the same loader. PI rows that
// differ only in the D basis expect the same name. Ionly rows expect no integrating loader. The
// Ponly setpoint row with P on PV expects no loader of either kind.
constexpr ChoiceCase choiceCases[] = {
    {ActionsIncluded::PID, AlgorithmType::NonInteractive, Load, PV, E, "PID_non_load",
     "integrating_PID_non_load"},
    {ActionsIncluded::PID, AlgorithmType::Parallel, Load, E, PV, "PID_non_load",
     "integrating_PID_non_load"},
    {ActionsIncluded::PID, AlgorithmType::NonInteractive, SP, E, E, "PID_non_SP_PonE_DonE",
     "integrating_PID_non_SP_PonE_DonE"},
    {ActionsIncluded::PID, AlgorithmType::Parallel, SP, E, PV, "PID_non_SP_PonE_DonPV",
     "integrating_PID_non_SP_PonE_DonPV"},
    {ActionsIncluded::PID, AlgorithmType::NonInteractive, SP, PV, E, "PID_non_SP_PonPV_DonE",
     "integrating_PID_non_SP_PonPV_DonE"},
    {ActionsIncluded::PID, AlgorithmType::Parallel, SP, PV, PV, "PID_non_SP_PonPV_DonPV",
     "integrating_PID_non_SP_PonPV_DonPV"},
    {ActionsIncluded::PID, AlgorithmType::Interactive, Load, E, PV, "PID_int_load",
     "integrating_PID_int_load"},
    {ActionsIncluded::PID, AlgorithmType::Interactive, SP, E, E, "PID_int_SP_PonE_DonE",
     "integrating_PID_int_SP_PonE_DonE"},
    {ActionsIncluded::PID, AlgorithmType::Interactive, SP, E, PV, "PID_int_SP_PonE_DonPV",
     "integrating_PID_int_SP_PonE_DonPV"},
    {ActionsIncluded::PID, AlgorithmType::Interactive, SP, PV, E, "PID_int_SP_PonPV_DonE",
     "integrating_PID_int_SP_PonPV_DonE"},
    {ActionsIncluded::PID, AlgorithmType::Interactive, SP, PV, PV, "PID_int_SP_PonPV_DonPV",
     "integrating_PID_int_SP_PonPV_DonPV"},
    {ActionsIncluded::PI, AlgorithmType::Interactive, Load, PV, PV, "Pi_load",
     "integrating_Pi_load"},
    {ActionsIncluded::PI, AlgorithmType::Parallel, SP, E, PV, "Pi_SP_PonE",
     "integrating_Pi_SP_PonE"},
    {ActionsIncluded::PI, AlgorithmType::NonInteractive, SP, E, E, "Pi_SP_PonE",
     "integrating_Pi_SP_PonE"},
    {ActionsIncluded::PI, AlgorithmType::NonInteractive, SP, PV, E, "Pi_SP_PonPV",
     "integrating_Pi_SP_PonPV"},
    {ActionsIncluded::Ponly, AlgorithmType::Interactive, Load, PV, E, "P_load",
     "integrating_P_load"},
    {ActionsIncluded::Ponly, AlgorithmType::Parallel, SP, E, PV, "P_SP", "integrating_P_SP"},
    {ActionsIncluded::Ponly, AlgorithmType::NonInteractive, SP, PV, E, "", ""},
    {ActionsIncluded::Ionly, AlgorithmType::Interactive, Load, E, E, "I_load", ""},
    {ActionsIncluded::Ionly, AlgorithmType::Parallel, SP, PV, PV, "I_SP", ""},
    {ActionsIncluded::Ionly, AlgorithmType::NonInteractive, SP, E, E, "I_SP", ""},
};

// Maps an empty optional to an empty view, so a refused choice compares equal to an empty expected
// name such as "".
std::string_view NameOf(std::optional<Loader> loader)
{
    return loader ? LoaderName(*loader) : std::string_view{};
}

} // namespace

TEST(LoaderChoice, EachCombinationOfCheckMarksSelectsItsLoader)
{
    for (const ChoiceCase& c : choiceCases) {
        const ControllerForm form{c.algorithm, c.proportional, c.derivative, c.actions};
        // Each failure message names its row by the other kind's expected name, because both calls
        // share the same form and disturbance.
        EXPECT_EQ(NameOf(ChooseSelfRegulatingLoader(form, c.disturbance)), c.selfRegulating)
            << "self-regulating case for " << c.integrating;
        EXPECT_EQ(NameOf(ChooseIntegratingLoader(form, c.disturbance)), c.integrating)
            << "integrating case for " << c.selfRegulating;
    }
}
