/*
 * Picks the loader for a controller case from two constant families of loaders, one per process
 * type, that share one layout. Choose indexes a family by the actions, by the algorithm for PID,
 * by the disturbance and, for set-point changes, by the proportional and derivative bases. The two
 * public functions differ only in which family they pass.
 */
#include "database/LoaderChoice.h"

namespace morvex {
namespace {

// The loaders of one process type, indexed by the action bases where the case depends on them
// ([proportional][derivative], 0 = on error, 1 = on PV).
struct LoaderFamily {
    Loader idealPIDload;
    Loader idealPIDsetPoint[2][2];
    Loader seriesPIDload;
    Loader seriesPIDsetPoint[2][2];
    Loader PIload;
    Loader PIsetPoint[2];
    Loader Pload;
    Loader PsetPointOnError;
    std::optional<Loader> Iload;
    std::optional<Loader> IsetPoint;
};

// The initialisers follow LoaderFamily's field order. The inner pairs are
// [proportional][derivative], so the second entry of the first pair is the PonE_DonPV loader.
constexpr LoaderFamily selfRegulating = {
    Loader::PID_non_load,
    {{Loader::PID_non_SP_PonE_DonE, Loader::PID_non_SP_PonE_DonPV},
     {Loader::PID_non_SP_PonPV_DonE, Loader::PID_non_SP_PonPV_DonPV}},
    Loader::PID_int_load,
    {{Loader::PID_int_SP_PonE_DonE, Loader::PID_int_SP_PonE_DonPV},
     {Loader::PID_int_SP_PonPV_DonE, Loader::PID_int_SP_PonPV_DonPV}},
    Loader::Pi_load,
    {Loader::Pi_SP_PonE, Loader::Pi_SP_PonPV},
    Loader::P_load,
    Loader::P_SP,
    Loader::I_load,
    Loader::I_SP,
};

constexpr LoaderFamily integrating = {
    Loader::integrating_PID_non_load,
    {{Loader::integrating_PID_non_SP_PonE_DonE, Loader::integrating_PID_non_SP_PonE_DonPV},
     {Loader::integrating_PID_non_SP_PonPV_DonE, Loader::integrating_PID_non_SP_PonPV_DonPV}},
    Loader::integrating_PID_int_load,
    {{Loader::integrating_PID_int_SP_PonE_DonE, Loader::integrating_PID_int_SP_PonE_DonPV},
     {Loader::integrating_PID_int_SP_PonPV_DonE, Loader::integrating_PID_int_SP_PonPV_DonPV}},
    Loader::integrating_Pi_load,
    {Loader::integrating_Pi_SP_PonE, Loader::integrating_Pi_SP_PonPV},
    Loader::integrating_P_load,
    Loader::integrating_P_SP,
    std::nullopt,
    std::nullopt,
};

int BasisIndex(ActionBasis basis)
{
    return basis == ActionBasis::OnPV ? 1 : 0;
}

std::optional<Loader> Choose(const LoaderFamily& family, const ControllerForm& controller,
                             DisturbanceType disturbance)
{
    const bool load = disturbance == DisturbanceType::ChangeLoad;
    const int p = BasisIndex(controller.proportional);
    const int d = BasisIndex(controller.derivative);
    // The derivative basis matters only for PID. The proportional basis matters only for set-point
    // changes.
    switch (controller.actions) {
    case ActionsIncluded::PID:
        // The ideal tables serve the parallel form as well.
        if (controller.algorithm == AlgorithmType::Interactive)
            return load ? family.seriesPIDload : family.seriesPIDsetPoint[p][d];
        return load ? family.idealPIDload : family.idealPIDsetPoint[p][d];
    case ActionsIncluded::PI:
        return load ? family.PIload : family.PIsetPoint[p];
    case ActionsIncluded::Ponly:
        if (load)
            return family.Pload;
        // A load change takes Pload whatever the basis; only the set-point case on PV has no
        // loader.
        if (controller.proportional == ActionBasis::OnPV)
            return std::nullopt;
        return family.PsetPointOnError;
    case ActionsIncluded::Ionly:
        return load ? family.Iload : family.IsetPoint;
    }
    // Reached only for an actions value outside the four cases, which then yields empty.
    return std::nullopt;
}

} // namespace

std::optional<Loader> ChooseSelfRegulatingLoader(const ControllerForm& controller,
                                                 DisturbanceType disturbance)
{
    return Choose(selfRegulating, controller, disturbance);
}

std::optional<Loader> ChooseIntegratingLoader(const ControllerForm& controller,
                                              DisturbanceType disturbance)
{
    return Choose(integrating, controller, disturbance);
}

} // namespace morvex
