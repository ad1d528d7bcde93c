/*
 * Runs the request checks in a fixed order, plus the own method's few extra refusals. CommonChecks
 * returns as soon as a refusal holds, so a refusal always comes alone. Only after all the refusals
 * pass does it collect the questions that apply. OwnMethodEntryRefusal gives the first of its
 * refusals or none.
 */
#include "engine/RequestChecks.h"

#include "engine/methods/MethodChecks.h"

namespace morvex {

std::vector<RequestCheck> CommonChecks(const TuningSettings& s, const ModelValues& v)
{
    const bool integrating = s.process == ProcessType::Integrating;
    const ControllerForm& c = s.controller;
    std::vector<RequestCheck> checks;
    // Appends the refusal and returns a copy of the list, which holds nothing else at that point.
    const auto refuse = [&](RequestCheck check) {
        checks.push_back(std::move(check));
        return checks;
    };

    // Zero is tested before the sign, so each gets its own message.
    if (v.Kp == 0)
        return refuse({CheckForm::Refusal, {"Process gain cannot be zero."}, "txtKp"});
    // Only a pasted text brings a sign past the key filters.
    if (v.Kp < 0)
        return refuse({CheckForm::Refusal, {"Process gain cannot be negative."}, "txtKp"});
    if (v.Ts < 0)
        return refuse({CheckForm::Refusal, {"Scan interval cannot be negative."}, "txtTs"});
    // Pasted extremes would leave the range of a double inside the methods' formulas.
    const auto outOfRange = [](double x) { return x > 0 && (x < kLeastModelValue || x > kGreatestModelValue); };
    if (outOfRange(v.Kp))
        return refuse({CheckForm::Refusal, {"Process gain must lie between 1E-09 and 1E+09."}, "txtKp"});
    if (outOfRange(v.Theta))
        return refuse({CheckForm::Refusal, {"Deadtime must be 0 or lie between", "1E-09 and 1E+09 minutes."},
                       "txtTheta"});
    // An integrating process has no lag, so its Tau is not tested.
    if (!integrating && outOfRange(v.Tau))
        return refuse({CheckForm::Refusal, {"Lag must lie between 1E-09 and 1E+09 minutes."}, "txtTau"});
    if (outOfRange(v.Ts))
        return refuse({CheckForm::Refusal, {"Scan interval must be 0 or lie between", "1E-09 and 1E+09 seconds."},
                       "txtTs"});
    if (!integrating && v.Tau == 0)
        return refuse({CheckForm::Refusal, {"Lag cannot be zero."}, "txtTau"});
    // E.g. an integrating process with no deadtime and a scan interval of 0.01 seconds is refused.
    if (integrating && v.Theta == 0 && v.Ts < 0.05)
        return refuse({CheckForm::Refusal, {"If deadtime is zero, scan interval", "must be at least 0.05 seconds"},
                       "txtTheta"});
    // No box takes the focus, since the clash is between settings rather than in one value.
    if (c.actions == ActionsIncluded::Ponly && c.proportional == ActionBasis::OnPV
        && s.disturbance == DisturbanceType::ChangeSP)
        return refuse({CheckForm::Refusal,
                       {"Proportional only controller based on", "PV will not respond to SP changes."}, ""});

    // Questions do not end the list, so both may be returned together.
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

std::optional<RequestCheck> OwnMethodEntryRefusal(const TuningSettings& settings, const std::string& tsText,
                                                  const ModelValues& values)
{
    // Tried in order: the integral-only clash first, then the missing scan-interval text, then
    // negative model times.
    if (settings.controller.actions == ActionsIncluded::Ionly && settings.process == ProcessType::Integrating)
        return RequestCheck{CheckForm::Refusal,
                            {"Vossmere cannot tune an 'integral only'", "controller on an integrating process."}, ""};
    if (tsText.empty())
        return RequestCheck{CheckForm::Refusal, {"Scan interval not defined."}, ""};
    if (HasNegativeModelTime(settings.process, values.Theta, values.Tau))
        return RequestCheck{CheckForm::Refusal, {kNegativeTimesRefusal}, ""};
    return std::nullopt;
}

} // namespace morvex
