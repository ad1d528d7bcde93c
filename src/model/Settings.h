/*
 * Each enum names the choices of one group of check marks, and the structs group them into the
 * controller form, the units the results are shown in and the whole request. The default member
 * values give a self-regulating process on the standard system, with a non-interactive PID acting
 * on PV, a set-point change and ITAE as the criterion.
 */
#pragma once
// The settings of one tuning request, gathered once from the main window's check marks.
#include <optional>

namespace morvex {

enum class ProcessType { SelfRegulating, Integrating };

// The preset table is indexed by this enum and must follow its order, which a compile-time
// assertion checks.
enum class ControlSystemType {
    Standard, ABBMOD300, ABB800xA, Emerson, Eurotherm, Foxboro, Contronic,
    Melody, HoneywellTDC2000, HoneywellAM, HoneywellHPM, Siemens, Valmet, Yokogawa
};

// The presets' typesAllowed and actionsAllowed arrays are indexed by AlgorithmType and by
// ActionsIncluded, so the order of these two enums must not change.
enum class AlgorithmType { NonInteractive, Interactive, Parallel };
enum class ActionBasis { OnError, OnPV };
enum class ActionsIncluded { PID, PI, Ponly, Ionly };
enum class DisturbanceType { ChangeSP, ChangeLoad };
enum class TuningMethod { Vossmere, IMC, SmithMurrill, CohenCoon, ZieglerNicholsOpen, ZieglerNicholsClosed };
enum class TuningCriterion { IAE, ISE, ITAE, ITSE, SettlingTime, QuarterDecay };
enum class IterationMode { EstimateOnly, IterateAutoStart, IterateManualStart };
enum class GainUnits { Gain, PB };
enum class TimeUnits { Minutes, Repeats, Seconds };

struct ControllerForm {
    AlgorithmType algorithm = AlgorithmType::NonInteractive;
    ActionBasis proportional = ActionBasis::OnPV;
    ActionBasis derivative = ActionBasis::OnPV;
    ActionsIncluded actions = ActionsIncluded::PID;
};

struct ResultUnits {
    GainUnits gain = GainUnits::Gain;
    TimeUnits ti = TimeUnits::Minutes;
    TimeUnits td = TimeUnits::Minutes;
};

struct TuningSettings {
    ProcessType process = ProcessType::SelfRegulating;
    ControlSystemType system = ControlSystemType::Standard;
    ControllerForm controller;
    DisturbanceType disturbance = DisturbanceType::ChangeSP;
    TuningMethod method = TuningMethod::Vossmere;
    std::optional<TuningCriterion> criterion = TuningCriterion::ITAE; // none while IMC is the method
    IterationMode iteration = IterationMode::IterateAutoStart;
    ResultUnits units;
};

} // namespace morvex
