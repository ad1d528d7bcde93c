#include "engine/RequestChecks.h"

namespace morvex {

std::vector<RequestCheck> CommonChecks(const TuningSettings& s, const ModelValues& v)
{
    const bool integrating = s.process == ProcessType::Integrating;
    const ControllerForm& c = s.controller;
    std::vector<RequestCheck> checks;
    const auto refuse = [&](RequestCheck check) {
        checks.push_back(std::move(check));
        return checks;
    };

    if (v.Kp == 0)
        return refuse({CheckForm::Refusal, {"Process gain cannot be zero."}, "txtKp"});
    if (!integrating && v.Tau == 0)
        return refuse({CheckForm::Refusal, {"Lag cannot be zero."}, "txtTau"});
    if (integrating && v.Theta == 0 && v.Ts < 0.05)
        return refuse({CheckForm::Refusal, {"If deadtime is zero, scan interval", "must be at least 0.05 seconds"},
                       "txtTheta"});
    if (c.actions == ActionsIncluded::Ponly && c.proportional == ActionBasis::OnPV
        && s.disturbance == DisturbanceType::ChangeSP)
        return refuse({CheckForm::Refusal,
                       {"Proportional only controller based on", "PV will not respond to SP changes."}, ""});

    if (c.proportional == ActionBasis::OnError && s.disturbance == DisturbanceType::ChangeLoad)
        checks.push_back({CheckForm::Question,
                          {"Tuning a proportional on error controller", "for load changes will mean that it may",
                           "respond too rapidly to set-point changes.", "", "Do you want to proceed anyway?"},
                          ""});
    // The basic controller bases both actions on error or both on PV, either way round.
    if (s.system == ControlSystemType::HoneywellTDC2000 && c.proportional != c.derivative)
        checks.push_back({CheckForm::Question,
                          {"In TDC2000 Basic Controller, proportional", "and derivative actions must both be based",
                           "on error or both based on PV.", "", "Do you want to proceed?"},
                          ""});
    return checks;
}

std::optional<RequestCheck> OwnMethodEntryRefusal(const TuningSettings& settings, const std::string& tsText)
{
    if (settings.controller.actions == ActionsIncluded::Ionly && settings.process == ProcessType::Integrating)
        return RequestCheck{CheckForm::Refusal,
                            {"Vossmere cannot tune an 'integral only'", "controller on an integrating process."}, ""};
    if (tsText.empty())
        return RequestCheck{CheckForm::Refusal, {"Scan interval not defined."}, ""};
    return std::nullopt;
}

} // namespace morvex
