/*
 * Minimises a model run's penalty over Kc, Ti and Td with a four-vertex Nelder-Mead simplex.
 * Search builds a regular simplex around the start. Each iteration then reflects the worst vertex
 * through the centroid of the other three, expands, contracts or shrinks according to the
 * penalties, re-ranks the vertices and tests each slot's relative spread. Unless the hook stops
 * it, the centroid of the final simplex is run once more after the loop. Every run goes through a
 * TrialSource: CallerRuns calls the model directly, while LaneRuns names the points that may come
 * next through Ahead and closes each batch with Settle. Each trial is offered to the shared
 * BestTuning, which keeps the lowest penalty seen.
 */
#include "engine/NelderMeadSearch.h"

#include "model/ArithmeticFault.h"

#include <array>
#include <cmath>
#include <span>
#include <string>

namespace morvex {
namespace {

// Each Point holds the three coordinates in slots 0 to 2 and the penalty in slot kPenalty; Rank
// and TestConvergence treat all four slots alike.
constexpr int kCoordinates = 3; // Kc, Ti, Td
constexpr int kSlots = 4;       // the coordinates and the penalty
constexpr int kVertices = 4;
constexpr int kPenalty = 3;
// Each starting edge is this fraction of the start's coordinate, so a coordinate that starts at 0
// gets no spread.
constexpr double kEdgeFactor = 0.15;
// Relative spread each coordinate must reach for convergence; the penalty's tolerance comes from
// the settings instead.
constexpr double kCoordinateTolerance = 0.005;

using Point = std::array<double, kSlots>;
using Roles = std::array<int, kSlots>; // the vertex holding the role, per slot

// Turns any NaN or infinity into an ArithmeticFault naming the value, and nothing in the search
// catches it.
void RequireFinite(double x, const char* what)
{
    if (!std::isfinite(x))
        throw ArithmeticFault(std::string(what) + " is not finite");
}

// Where the search's trials run. Ahead names trials that may be needed soon, and Settle ends an
// iteration: a source that runs trials ahead keeps only the runs the search goes on to make.
class TrialSource {
public:
    virtual ~TrialSource() = default;
    virtual void Ahead(std::span<const Point>) {}
    virtual void Run(Point& point, double& mvOvershoot, double& pvOvershoot) = 0;
    virtual void Settle() {}
};

class CallerRuns final : public TrialSource {
public:
    // Only a reference is kept, so the call must outlive this source.
    explicit CallerRuns(const ModelRunCall& modelRun) : modelRun_(modelRun) {}

    void Run(Point& point, double& mvOvershoot, double& pvOvershoot) override
    {
        // The run writes the penalty into the point's last slot and may raise the coordinates in
        // place, so the caller sees the point as it was run.
        modelRun_(point[0], point[1], point[2], point[kPenalty], mvOvershoot, pvOvershoot);
    }

private:
    const ModelRunCall& modelRun_;
};

class LaneRuns final : public TrialSource {
public:
    explicit LaneRuns(const LaneModelRun& modelRun)
        : shown_(modelRun.shown), lanes_(modelRun.Lanes, modelRun.run, modelRun.startLane)
    {
    }

    // Hands at most MaxBatch points to the lanes and skips any with a non-finite coordinate, since
    // Trial refuses such a point before running it.
    void Ahead(std::span<const Point> points) override
    {
        std::array<TrialInput, TrialLanes::MaxBatch> inputs{};
        std::size_t count = 0;
        for (const Point& p : points)
            if (count < inputs.size() && std::isfinite(p[0]) && std::isfinite(p[1]) && std::isfinite(p[2]))
                inputs[count++] = {p[0], p[1], p[2]};
        lanes_.Ahead(std::span(inputs.data(), count));
    }

    void Run(Point& point, double& mvOvershoot, double& pvOvershoot) override
    {
        const ModelRunResult run = lanes_.Take(point[0], point[1], point[2]);
        // Unlike CallerRuns, the coordinates are not written back; only the penalty slot and the
        // two overshoots take the run's result.
        point[kPenalty] = run.PenaltyTrial;
        mvOvershoot = run.MVovershootTrial;
        pvOvershoot = run.PVovershootTrial;
        // The shown hook sees each trial before the search offers it, in the order the search runs
        // them.
        if (shown_)
            shown_(point[0], point[1], point[2], run);
    }

    void Settle() override { lanes_.Settle(); }

private:
    const std::function<void(double, double, double, const ModelRunResult&)>& shown_;
    TrialLanes lanes_;
};

class Search {
public:
    Search(TrialSource& trials, BestTuning& best) : trials_(trials), best_(best) {}

    SearchOutcome Run(const SearchStart& start, const SearchSettings& settings,
                      const IterationHook& onIteration)
    {
        // With the default ToleranceRequired of 7 the penalties must agree to a relative spread of
        // 1e-7, while each coordinate needs 0.005.
        tolerance_ = {kCoordinateTolerance, kCoordinateTolerance, kCoordinateTolerance,
                      std::pow(10.0, -settings.ToleranceRequired)};
        StartSimplex(start);
        // Both role tables start at vertex 0 so Rank has a holder to compare against; Rank never
        // resets them.
        low_.fill(0);
        high_.fill(0);
        Rank();

        SearchOutcome outcome;
        IterationProgress progress;
        // A do-while, so one iteration is made even when MaxIterations is 0 or less.
        do {
            ++progress.IterationCount;
            Iterate();
            // Ends the iteration's trials before ranking, so the hook is reached only after them.
            trials_.Settle();
            Rank();
            TestConvergence(progress);
            // A true return sets Stopped and skips both the limit flag and the final centroid run.
            if (onIteration(progress)) {
                outcome.Stopped = true;
                break;
            }
        } while (progress.IterationCount < settings.MaxIterations && !progress.Converged);

        outcome.IterationCount = progress.IterationCount;
        outcome.Converged = progress.Converged;
        if (!outcome.Stopped) {
            // MaxIterations is a double, so a limit of 2.5 ends the loop after three iterations
            // and is reported as reached.
            outcome.IterationLimitReached = progress.IterationCount >= settings.MaxIterations;
            RunFinalCentroid();
        }
        // The count includes the four starting runs and the final centroid run.
        outcome.ModelRuns = runs_;
        return outcome;
    }

private:
    void StartSimplex(const SearchStart& start)
    {
        Point& first = simplex_[0];
        first = {start.Kc, start.Ti, start.Td, 0};
        std::array<double, kCoordinates> edge{};
        // E.g. a start of Kc 2, Ti 10, Td 0 gives edges of 0.3, 1.5 and 0, so Td stays 0 at every
        // starting vertex.
        for (int k = 0; k < kCoordinates; ++k)
            edge[k] = kEdgeFactor * first[k]; // from the start as it came, before the run raises it

        // A regular simplex whose edges measure 1 in units of each coordinate's edge.
        const double n = kCoordinates;
        std::array<double, kCoordinates> longStep{};
        std::array<double, kCoordinates> shortStep{};
        for (int k = 0; k < kCoordinates; ++k) {
            // For n = 3 the long step is about 0.943 and the short one about 0.236 times the edge;
            // vertex j moves coordinate j-1 by the long step and the others by the short one.
            longStep[k] = edge[k] * (n - 1 + std::sqrt(n + 1)) / (n * std::sqrt(2.0));
            shortStep[k] = edge[k] * (std::sqrt(n + 1) - 1) / (n * std::sqrt(2.0));
        }
        const auto placeVertices = [&] {
            for (int j = 1; j < kVertices; ++j)
                for (int k = 0; k < kCoordinates; ++k)
                    simplex_[j][k] = first[k] + (k == j - 1 ? longStep[k] : shortStep[k]);
        };
        // The vertices as they are when the run leaves the start as it is, the usual case.
        placeVertices();
        trials_.Ahead(simplex_);

        // The first trial is recorded whatever its penalty, so best_ always starts from the start
        // point; the later vertices are only offered.
        Trial(first);
        Record(first);
        // Placed again after the first run, since that run may have raised a coordinate of the
        // start in place; the edges stay those of the start as typed.
        placeVertices();
        for (int j = 1; j < kVertices; ++j) {
            Trial(simplex_[j]);
            Offer(simplex_[j]);
        }
        trials_.Settle();
    }

    void Iterate()
    {
        // Only the penalty's high role picks the worst vertex; the coordinate roles serve the
        // convergence test.
        const int worst = high_[kPenalty];
        std::array<double, kCoordinates> centroid{};
        for (int k = 0; k < kCoordinates; ++k) {
            double sum = 0;
            for (int j = 0; j < kVertices; ++j)
                if (j != worst)
                    sum += simplex_[j][k];
            // Divided by the three vertices other than the worst.
            centroid[k] = sum / 3;
        }

        Point trial{};
        for (int k = 0; k < kCoordinates; ++k)
            trial[k] = 2 * centroid[k] - simplex_[worst][k];
        // The expansion as it is when the run leaves the reflection as it is, and the contraction.
        std::array<Point, 3> ahead{trial, {}, {}};
        for (int k = 0; k < kCoordinates; ++k) {
            ahead[1][k] = 2 * trial[k] - centroid[k];
            ahead[2][k] = 0.5 * simplex_[worst][k] + 0.5 * centroid[k];
        }
        // Names the reflection, expansion and contraction before any of them runs; only those the
        // comparisons below reach are run.
        trials_.Ahead(ahead);
        TrialAndOffer(trial);

        // The best and worst penalties are read at each comparison: the worst vertex may have
        // been the best one too, when all penalties were equal.
        if (trial[kPenalty] <= BestPenalty()) {
            // The reflection replaces the worst vertex before the expansion is built, so the
            // expansion is measured from the reflected point and kept only when its penalty is at
            // most the best one as read then.
            simplex_[worst] = trial;
            for (int k = 0; k < kCoordinates; ++k)
                trial[k] = 2 * simplex_[worst][k] - centroid[k];
            TrialAndOffer(trial);
            if (trial[kPenalty] <= BestPenalty())
                simplex_[worst] = trial;
        } else if (trial[kPenalty] <= WorstPenalty()) {
            // A reflection no better than the best but no worse than the worst is kept as it is.
            simplex_[worst] = trial;
        } else {
            for (int k = 0; k < kCoordinates; ++k)
                trial[k] = 0.5 * simplex_[worst][k] + 0.5 * centroid[k];
            // The contraction lies halfway back toward the centroid; if it is worse than the worst
            // penalty, a shrink follows instead.
            TrialAndOffer(trial);
            if (trial[kPenalty] <= WorstPenalty())
                simplex_[worst] = trial;
            else
                Shrink();
        }
    }

    // Every vertex moves halfway to the best one, which keeps its place but is run again too.
    void Shrink()
    {
        // Taken before the loop, so every vertex moves toward the best vertex's place as it was
        // ranked.
        const int bestVertex = low_[kPenalty];
        std::array<Point, kVertices> ahead{};
        for (int j = 0; j < kVertices; ++j)
            for (int k = 0; k < kCoordinates; ++k)
                ahead[j][k] = 0.5 * simplex_[j][k] + 0.5 * simplex_[bestVertex][k];
        trials_.Ahead(ahead);
        // Each vertex is moved and run in turn; the best one lands on itself.
        for (int j = 0; j < kVertices; ++j) {
            for (int k = 0; k < kCoordinates; ++k)
                simplex_[j][k] = 0.5 * simplex_[j][k] + 0.5 * simplex_[bestVertex][k];
            TrialAndOffer(simplex_[j]);
        }
    }

    // A vertex takes a role only with a strictly smaller (larger) value than the vertex that
    // holds it, so on ties the holder keeps it.
    void Rank()
    {
        // Each slot is ranked on its own, so the lowest Kc and the lowest penalty may be different
        // vertices.
        for (int k = 0; k < kSlots; ++k) {
            for (int j = 0; j < kVertices; ++j) {
                if (simplex_[j][k] < simplex_[low_[k]][k])
                    low_[k] = j;
                if (simplex_[j][k] > simplex_[high_[k]][k])
                    high_[k] = j;
            }
        }
    }

    void TestConvergence(IterationProgress& progress) const
    {
        progress.Converged = true;
        for (int k = 0; k < kSlots; ++k) {
            const double h = simplex_[high_[k]][k];
            const double l = simplex_[low_[k]][k];
            // E.g. h = 1.01 and l = 0.99 give 2 × 0.02 / 2 = 0.02, above the 0.005 coordinate
            // tolerance; a zero sum counts as no spread.
            const double spread = h + l == 0 ? 0 : std::abs(2 * (h - l) / (h + l));
            RequireFinite(spread, "spread");
            // Every slot must be within its tolerance; the loop goes on past a failure so
            // PenaltySpread is always set.
            if (spread > tolerance_[k])
                progress.Converged = false;
            if (k == kPenalty)
                progress.PenaltySpread = spread;
        }
    }

    void RunFinalCentroid()
    {
        Point centroid{};
        for (int k = 0; k < kSlots; ++k) {
            double sum = 0;
            // Averages all four slots, but the run overwrites the penalty slot with the centroid's
            // own penalty.
            for (const Point& vertex : simplex_)
                sum += vertex[k];
            centroid[k] = sum / kVertices;
        }
        TrialAndOffer(centroid);
    }

    void Trial(Point& point)
    {
        for (int k = 0; k < kCoordinates; ++k)
            RequireFinite(point[k], "trial point");
        // The overshoots land in members that Record reads, so a Record must follow the Trial of
        // the same point.
        trials_.Run(point, mvOvershoot_, pvOvershoot_);
        ++runs_;
        for (double x : point)
            RequireFinite(x, "model run result");
        RequireFinite(mvOvershoot_, "MV overshoot");
        RequireFinite(pvOvershoot_, "PV overshoot");
    }

    void TrialAndOffer(Point& point)
    {
        Trial(point);
        Offer(point);
    }

    void Offer(const Point& point)
    {
        // Strictly lower only: a tie keeps the earlier trial.
        if (point[kPenalty] < best_.BestPenalty)
            Record(point);
    }

    void Record(const Point& point)
    {
        best_ = {point[0], point[1], point[2], point[kPenalty], mvOvershoot_, pvOvershoot_};
    }

    double BestPenalty() const { return simplex_[low_[kPenalty]][kPenalty]; }
    double WorstPenalty() const { return simplex_[high_[kPenalty]][kPenalty]; }

    TrialSource& trials_;
    BestTuning& best_;
    std::array<Point, kVertices> simplex_{};
    Roles low_{};
    Roles high_{};
    Point tolerance_{};
    double mvOvershoot_ = 0;
    double pvOvershoot_ = 0;
    int runs_ = 0;
};

} // namespace

SearchOutcome NelderMeadSearch(const SearchStart& start, const SearchSettings& settings,
                               const ModelRunCall& modelRun, const IterationHook& onIteration,
                               BestTuning& best)
{
    // The source lives on this stack frame for the whole search.
    CallerRuns trials(modelRun);
    return Search(trials, best).Run(start, settings, onIteration);
}

SearchOutcome NelderMeadSearch(const SearchStart& start, const SearchSettings& settings, const LaneModelRun& modelRun,
                               const IterationHook& onIteration, BestTuning& best)
{
    LaneRuns trials(modelRun);
    return Search(trials, best).Run(start, settings, onIteration);
}

EstimatedOvershoots OvershootsOfBest(const BestTuning& best, const TuningSettings& settings, double kp)
{
    // E.g. Kp 1 and Kc 1 give a final value of 0.5, and a raw MV overshoot of 0.6 then gives (0.6
    // - 0.5) × 100 / 0.5 = 20 %.
    double finalValue = 1;
    if (settings.controller.actions == ActionsIncluded::Ponly && settings.process == ProcessType::SelfRegulating)
        finalValue = 1 - 1 / (1 + kp * best.BestKc);
    // A zero gain makes the P-only final value 0, which would divide by zero below.
    if (finalValue == 0 || !std::isfinite(finalValue))
        throw ArithmeticFault("no final value of the best trial");
    return {(best.BestMVovershoot - finalValue) * 100 / finalValue,
            (best.BestPVovershoot - finalValue) * 100 / finalValue};
}

} // namespace morvex
