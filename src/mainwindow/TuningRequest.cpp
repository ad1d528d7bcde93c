/*
 * Runs one "Tune controller" request against the main window's boxes and check marks, as a
 * TuningRequest built afresh for each click. Run first clears old estimates and checks the
 * request, then either tunes with a published method or, for the Vossmere method, passes through
 * its own phases: the start values, an optional estimate from the tuning database, the Nelder-Mead
 * search, and the display. Each own-method phase returns a Next that picks the phase to follow,
 * and End stops the request after a refusal or a No answer. The settings are copied once, when the
 * object is built, and only the iteration mode is changed afterwards, when the user agrees to an
 * automatic start. Refusals open a failure message, and RefuseIn also hands the focus back to the
 * offending box.
 */
#include "mainwindow/TuningRequest.h"

#include "database/EstimateReview.h"
#include "database/OwnMethodEstimate.h"
#include "display/CoefficientChecks.h"
#include "display/General.h"
#include "display/NumberText.h"
#include "engine/ManualStart.h"
#include "engine/NelderMeadSearch.h"
#include "engine/RequestChecks.h"
#include "engine/ResultDisplay.h"
#include "engine/methods/PublishedMethod.h"
#include "engine/SearchSetUp.h"
#include "mainwindow/BoxFocus.h"
#include "mainwindow/EstimateReviewQuestions.h"
#include "mainwindow/Morv.h"
#include "mainwindow/MorvSnapshotBoxes.h"
#include "mainwindow/BoxValues.h"
#include "model/ArithmeticFault.h"
#include "model/ControllerSteps.h"
#include "model/ModelRun.h"
#include "platform/Colours.h"

#include <QLineEdit>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace morvex {
namespace {

const QString kFailureTitle = QStringLiteral("Morvex failure");
const QString kQuestionTitle = QStringLiteral("Morvex");
const QString kWarningTitle = QStringLiteral("Morvex warning");

// Dialog texts separate their lines with a carriage return, so the checks' lines are joined on
// '\r'. An empty list gives an empty string.
QString Joined(const std::vector<std::string>& lines)
{
    QStringList joined;
    for (const std::string& line : lines)
        joined << QString::fromStdString(line);
    return joined.join(QLatin1Char('\r'));
}

class TuningRequest {
public:
    // The settings are read from the marks only here, so a mark changed while the window yields
    // during the search does not alter this request's settings.
    explicit TuningRequest(Morv& window) : w_(window), settings_(window.CheckedSettings()) {}

    void Run()
    {
        // Cleared before any check, so overshoots estimated by an earlier request cannot be shown
        // once this one ends early or takes another path.
        w_.EstimatedOvershoots = {};
        if (!CheckTuningRequest())
            return;
        // Only the own method reads search limits from the boxes. A false return ends the request;
        // the highlights are not reset first.
        if (settings_.method == TuningMethod::Vossmere && !w_.TakeSearchLimitsFromBoxes())
            return;
        // Highlights from an earlier result are cleared here, so that ShowTuningResult and the
        // search mark only the limits that this request reaches.
        ResetLimitHighlights();
        if (settings_.method != TuningMethod::Vossmere) {
            if (TunePublishedMethod())
                Finish();
            return;
        }

        // With a manual start the request goes straight to Search. Otherwise the database estimate
        // runs, and it may go on to Search, to Display (estimate only, with no iteration), or to
        // End.
        Next next = PrepareOwnMethodStart();
        if (next == Next::Estimate)
            next = EstimateFromDatabase();
        if (next == Next::Search)
            SearchAndShow();
        else if (next == Next::Display)
            Finish();
    }

private:
    enum class Next { End, Estimate, Search, Display };

    // Checks are handled in the order CommonChecks returns them. A question lets the request go on
    // only on Yes, and the first refusal ends it with the remaining checks never seen.
    bool CheckTuningRequest()
    {
        const ModelValues values{ValueOf(w_.txtKp), ValueOf(w_.txtTheta), ValueOf(w_.txtTau), ValueOf(w_.txtTs)};
        for (const RequestCheck& check : CommonChecks(settings_, values)) {
            if (check.form == CheckForm::Question) {
                if (!AskQuestion(kQuestionTitle, Joined(check.lines)))
                    return false;
                continue;
            }
            RefuseCheck(check);
            return false;
        }
        return true;
    }

    void RefuseCheck(const RequestCheck& check)
    {
        // A check with no focus box only opens the message. Otherwise the box is looked up by its
        // object name among the window's children, and the message opens over it.
        if (check.focusBox.empty())
            Refuse(Joined(check.lines));
        else
            RefuseIn(w_.findChild<QLineEdit*>(QString::fromStdString(check.focusBox)), Joined(check.lines));
    }

    void ResetLimitHighlights()
    {
        // All six limit boxes are whitened, but the overshoot limit boxes only when the process
        // and disturbance put them in use.
        for (QLineEdit* box : {w_.txtPmin, w_.txtPmax, w_.txtImin, w_.txtImax, w_.txtDmin, w_.txtDmax})
            SetBackColor(box, Colour::White);
        const OvershootBoxes used = OvershootBoxesInUse(settings_.process, settings_.disturbance);
        if (used.MV)
            SetBackColor(w_.txtMVovershootMax, Colour::White);
        if (used.PV)
            SetBackColor(w_.txtPVovershootMax, Colour::White);
        SetBackColor(w_.txtMaxIterations, Colour::White);
    }

    // The checked published method's questions, then its refusal or its tuning. False when the
    // request ended.
    bool TunePublishedMethod()
    {
        // An empty Lambda box gives no lambda at all, which is distinct from a lambda of 0.
        const std::optional<double> lambda =
            w_.txtLambda->text().isEmpty() ? std::nullopt : std::optional(ValueOf(w_.txtLambda));
        // Only IMC has its lambda range-checked here, and a lambda of 0 or below passes this test.
        if (settings_.method == TuningMethod::IMC && lambda && OutsideModelRange(*lambda)) {
            RefuseIn(w_.txtLambda, QStringLiteral("Lambda must lie between 1E-09 and 1E+09 minutes."));
            return false;
        }
        const MethodInput input{settings_, ValueOf(w_.txtKp), ValueOf(w_.txtTheta), ValueOf(w_.txtTau),
                                ValueOf(w_.txtTs), lambda};
        const MethodOutcome outcome = *PublishedMethodEstimate(input);
        // All questions come before any refusal or result, and a No to any one of them ends the
        // request with the later questions unasked.
        for (const std::string& question : outcome.questions)
            if (!AskQuestion(kQuestionTitle, QString::fromStdString(question)))
                return false;
        if (const auto* refusal = std::get_if<MethodRefusal>(&outcome.end)) {
            Refuse(QString::fromStdString(refusal->text));
            return false;
        }
        // The outcome ends in either a refusal or a tuning. Once the refusal case has returned,
        // the tuning alternative is the one taken.
        w_.TuningResult = std::get<TuningResult>(outcome.end);
        return true;
    }

    Next PrepareOwnMethodStart()
    {
        const ModelValues values{ValueOf(w_.txtKp), ValueOf(w_.txtTheta), ValueOf(w_.txtTau), ValueOf(w_.txtTs)};
        // The own method's entry refusal sees the Ts box both as text and as a value.
        if (const auto refusal = OwnMethodEntryRefusal(settings_, TextOf(w_.txtTs), values)) {
            Refuse(Joined(refusal->lines));
            return Next::End;
        }
        if (settings_.iteration == IterationMode::IterateManualStart) {
            const ResultBoxValues boxes{ValueOf(w_.txtKc), ValueOf(w_.txtTi), ValueOf(w_.txtTd)};
            // Each term missing from the manual start gets its own question. A No ends the
            // request. A Yes moves both iteration marks and the copied settings to the automatic
            // start, and the loop still asks about any later missing terms.
            for (std::string_view term : MissingManualStartTerms(settings_.controller.actions, boxes)) {
                const QString question = QStringLiteral("You have selected iteration based on a manual estimate but "
                                                        "have not provided a valid value for ")
                    + QString::fromUtf8(term.data(), static_cast<int>(term.size()))
                    + QStringLiteral("\rDo you want to iterate with automatically selected estimates?");
                if (!AskQuestion(kWarningTitle, question))
                    return Next::End;
                w_.IterateAutoStart.setChecked(true);
                w_.IterateManualStart.setChecked(false);
                settings_.iteration = IterationMode::IterateAutoStart;
            }
            // The range check runs only when the manual start survived the questions, because an
            // automatic start replaces these values anyway.
            if (settings_.iteration == IterationMode::IterateManualStart && !ManualStartInRange())
                return Next::End;
            // Read even after a switch to the automatic start, whose estimate then replaces them.
            ReadManualStart(boxes, settings_.controller, settings_.units, w_.TuningResult);
        }
        // Terms that the controller's actions leave out are cleared from the result, and their
        // boxes are rewritten only where ClearExcludedTerms returns a text.
        const ExcludedTermTexts texts = ClearExcludedTerms(settings_.controller.actions, settings_.units, w_.TuningResult);
        SetTextIf(w_.txtKc, texts.Kc);
        SetTextIf(w_.txtTi, texts.Ti);
        SetTextIf(w_.txtTd, texts.Td);
        return settings_.iteration == IterationMode::IterateManualStart ? Next::Search : Next::Estimate;
    }

    // Pasted extremes in the start boxes would leave the range of a double in the conversions.
    bool ManualStartInRange()
    {
        const ActionsIncluded actions = settings_.controller.actions;
        // A term the actions exclude gets a null box and is skipped: Ionly skips Kc, Ponly skips
        // Ti, and only PID checks Td. The gain term is named PB or Kc to match the gain units.
        const std::pair<QLineEdit*, QString> starts[] = {
            {actions != ActionsIncluded::Ionly ? w_.txtKc : nullptr,
             settings_.units.gain == GainUnits::PB ? QStringLiteral("PB") : QStringLiteral("Kc")},
            {actions != ActionsIncluded::Ponly ? w_.txtTi : nullptr, QStringLiteral("Ti")},
            {actions == ActionsIncluded::PID ? w_.txtTd : nullptr, QStringLiteral("Td")}};
        for (const auto& [box, term] : starts) {
            if (box && OutsideModelRange(ValueOf(box))) {
                RefuseIn(box, QStringLiteral("Start value of ") + term + QStringLiteral(" must be 0 or lie\rbetween 1E-09 and 1E+09."));
                return false;
            }
        }
        return true;
    }

    // Zero and negative values pass. A positive value fails only below kLeastModelValue or above
    // kGreatestModelValue, so an empty start box that reads as 0 is accepted.
    static bool OutsideModelRange(double x)
    {
        return x > 0 && (x < kLeastModelValue || x > kGreatestModelValue);
    }

    // The own method's automatic start, and the review of an estimate that is not to be iterated.
    Next EstimateFromDatabase()
    {
        const EstimateInput input{ValueOf(w_.txtKp), ValueOf(w_.txtTheta), ValueOf(w_.txtTau), ValueOf(w_.txtTs)};
        // A missing estimate ends the request with the refusal text the database gave. Otherwise
        // the estimate's tuning and overshoots replace the window's current ones.
        const EstimateOutcome outcome = OwnMethodEstimate(w_.TuningDatabase, settings_, input, w_.SearchLimits);
        if (!outcome.estimate) {
            Refuse(QString::fromStdString(outcome.refusal));
            return Next::End;
        }
        w_.TuningResult = outcome.estimate->tuning;
        w_.EstimatedOvershoots = outcome.estimate->overshoots;
        // Only the estimate-only mode reaches the review. Every other mode that gets here (the
        // automatic start) goes on to the search.
        if (settings_.iteration != IterationMode::EstimateOnly)
            return Next::Search;
        const ReviewBoxes boxes{ValueOf(w_.txtTheta), ValueOf(w_.txtTau), ValueOf(w_.txtTs),
                                ValueOf(w_.txtMVovershootMax), ValueOf(w_.txtPVovershootMax), ValueOf(w_.txtA),
                                ValueOf(w_.txtTfil), ValueOf(w_.txtVD), ValueOf(w_.txtKD),
                                ValueOf(w_.txtPmin), ValueOf(w_.txtPmax), ValueOf(w_.txtImin),
                                ValueOf(w_.txtImax), ValueOf(w_.txtDmin), ValueOf(w_.txtDmax)};
        // The review reads its many boxes as they stand now. Yes to the full iteration leads to
        // the search, and No shows the estimate as it is.
        const bool iterate = AskFullIteration(*w_.platform().dialogs, ReviewEstimate(settings_, boxes, *outcome.estimate));
        return iterate ? Next::Search : Next::Display;
    }

    void SearchAndShow()
    {
        // The busy state is entered only after the coefficient and set-up checks pass, so a
        // refusal there leaves the window as it was.
        if (!SearchCanRun())
            return;
        w_.EnterBusyState();
        PrepareSetUp();
        if (const std::optional<RequestCheck> refusal = RunSearch()) {
            w_.EndFailedSearch();
            // A failed search clears the result, penalty and overshoot boxes, so no half-finished
            // tuning stays on show beside the refusal.
            for (QLineEdit* box : {w_.txtKc, w_.txtTi, w_.txtTd, w_.txtPenalty, w_.txtMVovershoot, w_.txtPVovershoot})
                box->clear();
            RefuseCheck(*refusal);
            return;
        }
        Finish();
    }

    SetUpInputs SetUpBoxes() const
    {
        // Read from the boxes at each call, so SearchCanRun and PrepareSetUp both see the values
        // as they stand at that moment.
        return {settings_.process,  settings_.disturbance, ValueOf(w_.txtTau), ValueOf(w_.txtTheta),
                ValueOf(w_.txtTs),  ValueOf(w_.txtA),      ValueOf(w_.txtVD),  ValueOf(w_.txtKD),
                ValueOf(w_.txtTfil), ValueOf(w_.txtTdf)};
    }

    // The coefficient boxes in use may hold a value their own check refuses (typed and never
    // left), and the run may be one that cannot be simulated: both are refused before the search.
    bool SearchCanRun()
    {
        const std::pair<QLineEdit*, CheckedEntry> coefficients[] = {
            {w_.txtA, CheckedEntry::A}, {w_.txtVD, CheckedEntry::VD}, {w_.txtKD, CheckedEntry::KD},
            {w_.txtDiffGain, CheckedEntry::DiffGain}, {w_.txtSettlingPercentage, CheckedEntry::SettlingPercentage}};
        // Hidden boxes belong to entries the current system does not use and are skipped. The
        // first visible box that its own check refuses ends the request with the focus in that
        // box.
        for (const auto& [box, entry] : coefficients) {
            if (box->isHidden())
                continue;
            if (const auto refusal = EntryRefusal(entry, ValueOf(box), settings_.system)) {
                RefuseIn(box, QString::fromUtf8(refusal->data(), static_cast<qsizetype>(refusal->size())));
                return false;
            }
        }
        // The set-up is checked before PrepareSimulationSetup builds it, so a run that cannot be
        // simulated never reaches the search.
        if (const auto refusal = SetUpRefusal(SetUpBoxes(), w_.SimulationSetup)) {
            RefuseCheck(*refusal);
            return false;
        }
        return true;
    }

    void PrepareSetUp()
    {
        PrepareSimulationSetup(SetUpBoxes(), w_.SimulationSetup);
        // The outputs of the last search are cleared, then the window is yielded to before the
        // search starts.
        for (QLineEdit* box : {w_.txtMVovershoot, w_.txtPVovershoot, w_.txtIterations, w_.txtToleranceActual,
                               w_.txtPenalty})
            box->clear();
        w_.platform().yield();
    }

    // The refusal of a search that found no result to show.
    std::optional<RequestCheck> RunSearch()
    {
        const TuningResult& start = w_.TuningResult;
        // A start flagged KcIsMaximum ends the request by throwing ArithmeticFault to the caller
        // of RunTuningRequest.
        if (start.KcIsMaximum)
            throw ArithmeticFault("the start gain is not a number");

        // The boxes change only while the window yields, so the runs read them as they stood then.
        ModelRunInputs inputs = w_.ModelRunInputsOfBoxes();
        const int lanes = SearchLanes();
        std::vector<SimulationState> laneStates;
        // Lane 0 runs on the window's own SimulationState, and every other lane gets a state of
        // its own, so with 4 lanes three extra states are built. Each is sized from the window's
        // dead-time buffer minus one.
        for (int lane = 1; lane < lanes; ++lane)
            laneStates.emplace_back(static_cast<std::int32_t>(w_.SimulationState.DeadtimeBuffer.size() - 1));
        const LaneModelRun modelRun{
            lanes,
            [&](int lane, double& kc, double& ti, double& td) {
                SimulationState& state =
                    lane == 0 ? w_.SimulationState : laneStates[static_cast<std::size_t>(lane - 1)];
                return ModelRun(inputs, w_.SimulationSetup, w_.SearchLimits, kc, ti, td, state);
            },
            [&](double kc, double ti, double td, const ModelRunResult& run) {
                w_.ShowTrial(inputs.settings, kc, ti, td, run);
            }};
        // Called once per iteration. It shows the count, and shows the tolerance reached as -log10
        // of the penalty spread to three significant figures (a spread of 0.001 shows 3); a spread
        // of 0 is skipped. Inputs are captured by reference, so after the yield the later runs
        // read the boxes anew. Returning true stops the search when the window's Tag reads "Stop".
        const IterationHook onIteration = [&](const IterationProgress& progress) {
            SetText(w_.txtIterations, std::to_string(progress.IterationCount));
            if (progress.PenaltySpread > 0)
                SetText(w_.txtToleranceActual, GeneralText(SigFig3(-*Log10(progress.PenaltySpread))));
            w_.platform().yield();
            inputs = w_.ModelRunInputsOfBoxes();
            return w_.Tag == QLatin1String("Stop");
        };
        const SearchSettings limits{ValueOf(w_.txtToleranceRequired), ValueOf(w_.txtMaxIterations)};
        // A stored Td below where the system's own derivative lag settles would start the search
        // among diverging trials only, and the way out would drag Kc and Ti far off with it.
        double startTd = start.TuningTd;
        // Only the automatic start raises Td to the least following Td. A manual start keeps the
        // Td the user typed.
        if (settings_.iteration == IterationMode::IterateAutoStart)
            startTd = std::max(startTd, LeastFollowingTd(settings_.system, settings_.controller.actions,
                                                         w_.SimulationSetup.ScanInterval));
        const SearchOutcome outcome =
            NelderMeadSearch({start.TuningKc, start.TuningTi, startTd}, limits, modelRun, onIteration, w_.BestTuning);
        // A search stopped by the user does not mark the iteration-limit box.
        if (!outcome.Stopped)
            MarkReached(w_.txtMaxIterations, outcome.IterationLimitReached);

        const BestTuning& best = w_.BestTuning;
        // Written as a negated less-than so that a NaN penalty is also taken as a search in which
        // every trial diverged.
        if (!(best.BestPenalty < InfeasiblePenalty))
            return RequestCheck{CheckForm::Refusal,
                                {"Every trial of the search diverged: the derivative lag is unstable.",
                                 "Raise minimum Td and tune again."},
                                ""};
        // The steady offset 1/(1 + Kp Kc) of a proportional-only loop is the whole step when Kp Kc
        // vanishes beside 1: there is no final value to measure the overshoots against.
        if (settings_.controller.actions == ActionsIncluded::Ponly && settings_.process == ProcessType::SelfRegulating
            && 1 + ValueOf(w_.txtKp) * best.BestKc == 1)
            return RequestCheck{CheckForm::Refusal, {"Process gain is too small to tune a", "proportional only controller."},
                                "txtKp"};
        w_.TuningResult = {best.BestKc, false, best.BestTi, best.BestTd};
        // The overshoots of the best tuning replace any earlier estimate, so the display shows
        // those of the tuning found.
        w_.EstimatedOvershoots = OvershootsOfBest(best, settings_, ValueOf(w_.txtKp));
        SetText(w_.txtPenalty, FormatNumber(best.BestPenalty, "#.0000000 E+00#"));
        return std::nullopt;
    }

    // The result is shown before the busy state ends, and the snapshot is taken last, from the
    // boxes once they show the result.
    void Finish()
    {
        ShowTuningResult();
        w_.LeaveBusyState();
        RecordTuningSnapshot();
    }

    void ShowTuningResult()
    {
        // A reference, so the zeroing of a small Td below also changes the window's stored tuning
        // and not only the display.
        TuningResult& result = w_.TuningResult;
        if (settings_.method == TuningMethod::Vossmere) {
            const OvershootBoxes used = OvershootBoxesInUse(settings_.process, settings_.disturbance);
            if (used.MV)
                ShowOvershoot(w_.txtMVovershoot, w_.txtMVovershootMax, w_.EstimatedOvershoots.MV);
            if (used.PV)
                ShowOvershoot(w_.txtPVovershoot, w_.txtPVovershootMax, w_.EstimatedOvershoots.PV);

            const LimitHighlights reached = LimitsReached(result, w_.SearchLimits, settings_.units);
            MarkReached(w_.txtPmin, reached.Pmin);
            MarkReached(w_.txtPmax, reached.Pmax);
            MarkReached(w_.txtImin, reached.Imin);
            MarkReached(w_.txtImax, reached.Imax);
            MarkReached(w_.txtDmin, reached.Dmin);
            MarkReached(w_.txtDmax, reached.Dmax);

            // The large-gain advice is only informative and does not stop the display that
            // follows.
            if (LargeGainAdviceDue(result))
                w_.platform().dialogs->inform(kQuestionTitle,
                                              QStringLiteral("Controller gain is large, apply with caution.\r"
                                                             "Consider setting a maximum limit and retune.\r"
                                                             "Reduction in controller performance may be negligible."),
                                              MessageIcon::Information);
        }
        // A Td of 0.01 or less is stored and shown as 0. For example 0.005 becomes 0 before the
        // units conversion.
        if (result.TuningTd <= 0.01)
            result.TuningTd = 0;
        const ShownTuning shown = ShowInUnits(result, settings_.controller, settings_.units);
        SetText(w_.txtKc, shown.Kc);
        SetText(w_.txtTi, shown.Ti);
        SetText(w_.txtTd, shown.Td);
    }

    // An overshoot that was not estimated leaves its box empty and marks no limit.
    static void ShowOvershoot(QLineEdit* box, QLineEdit* limitBox, const std::optional<double>& percent)
    {
        const std::string text = percent ? OvershootText(*percent) : std::string();
        SetText(box, text);
        // A limit is marked only for an estimated overshoot, judged by comparing the limit box's
        // text with the overshoot text just shown.
        MarkReached(limitBox, percent && OvershootLimitReached(TextOf(limitBox), text));
    }

    void RecordTuningSnapshot()
    {
        morvex::RecordTuningSnapshot(settings_, SnapshotBoxesOf(w_), w_.TuningSnapshot);
    }

    void Refuse(const QString& text)
    {
        w_.platform().dialogs->inform(kFailureTitle, text, MessageIcon::Information);
    }

    // The box takes the focus back with its text selected, and the message opens over its window.
    void RefuseIn(QLineEdit* box, const QString& text)
    {
        BoxFocus::instance().refuse(box, *w_.platform().dialogs, {kFailureTitle, text, MessageIcon::Information});
    }

    bool AskQuestion(const QString& title, const QString& text)
    {
        // The question opens with Yes as its default answer, and only a Yes lets the request go
        // on.
        return w_.platform().dialogs->askYes(title, text, MessageIcon::None, MessageAnswer::Yes);
    }

    Morv& w_;
    TuningSettings settings_;
};

} // namespace

void RunTuningRequest(Morv& window)
{
    // A new object per call, so each click reads the settings from the check marks again.
    TuningRequest(window).Run();
}

} // namespace morvex
