/*
 * Tests RunTransfer, which checks a scan interval and a PID tuning typed as text against one plant
 * frame's bounds. When every check passes, it writes them into the host's fields and records some
 * loops in a LoopTuningStore. Each test goes through the TransferTest fixture with a
 * FakeHostPlantWindow whose bases, buffers, texts, selected options and echoes act as the host's
 * state, and whose writes list records each field written as "name=value". A refusal comes back as
 * a TransferRefusal naming the refused box, the message, the title and what becomes of the frame.
 * The tests are table-driven, so a new case needs only a new row.
 */
#include "hostcopy/transfer/TransferSequence.h"

#include "hostcopy/transfer/FakeHostPlantWindow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace morvex {
namespace {

// Finds a frame's option by a linear search on its name. An unknown name fails the current test
// but still returns null so the loop carries on, and the copy then runs with no option selected.
const PlantOption* OptionNamed(const PlantFrame& frame, const char* name)
{
    for (const PlantOption& option : frame.options)
        if (std::strcmp(option.name, name) == 0)
            return &option;
    ADD_FAILURE() << frame.name << " has no option " << name;
    return nullptr;
}

// The host and store live for a whole test, across all its table rows, so each row clears
// host.writes itself; the store keeps whatever earlier rows recorded.
class TransferTest : public ::testing::Test {
protected:
    FakeHostPlantWindow host;
    LoopTuningStore store;

    // Looks up the frame by id and turns a null option name into a null option; the write cases
    // show that such a copy writes at most the scan interval, e.g. Effluent writes only txtTs and
    // Reactor writes nothing.
    std::optional<TransferRefusal> Copy(PlantFrameId id, const char* option, TransferInputs inputs)
    {
        const PlantFrame& frame = PlantFrameOf(id);
        return RunTransfer(frame, option ? OptionNamed(frame, option) : nullptr, inputs, host, store);
    }
};

// The checks of the common sequence, each at and beyond its bound, on the drum frame.
struct CheckCase {
    // Host scan-interval base for the drum: Ts must be at least the base and a multiple of it, so
    // base 2 refuses 1 and 5 but takes 2.
    double base;
    TransferInputs inputs;
    // Empty when the copy must succeed; otherwise the box the refusal must name.
    std::optional<TransferBox> refusedBox;
    const char* message;
};

// Rows come in pass/refuse pairs around each bound: Ts up to 600 and a multiple of the base, Kc up
// to 1000 with "maximum" allowed, Ti either zero or at least 0.01, and Td up to 30. An empty Ts
// fails the range check, while 5.5 fails the multiple check.
const CheckCase checkCases[] = {
    {1, {"600", "2", "1", "0"}, std::nullopt, nullptr},
    {1, {"601", "2", "1", "0"}, TransferBox::Ts, "Scan interval must be\rbetween 1 and 600 seconds"},
    {2, {"2", "2", "1", "0"}, std::nullopt, nullptr},
    {2, {"1", "2", "1", "0"}, TransferBox::Ts, "Scan interval must be\rbetween 2 and 600 seconds"},
    {1, {"", "2", "1", "0"}, TransferBox::Ts, "Scan interval must be\rbetween 1 and 600 seconds"},
    {2, {"5", "2", "1", "0"}, TransferBox::Ts, "Scan interval must be\ra multiple of 2 seconds"},
    {1, {"5.5", "2", "1", "0"}, TransferBox::Ts, "Scan interval must be\ra multiple of 1 seconds"},
    {1, {"5", "1000", "1", "0"}, std::nullopt, nullptr},
    {1, {"5", "maximum", "1", "0"}, std::nullopt, nullptr},
    {1, {"5", "1000.5", "1", "0"}, TransferBox::Kc, "Controller gain must\rnot exceed 1000"},
    {1, {"5", "2", "0", "0"}, std::nullopt, nullptr},
    {1, {"5", "2", "0.01", "0"}, std::nullopt, nullptr},
    {1, {"5", "2", "0.005", "0"}, TransferBox::Ti, "Integral time must be zero\ror greater than 0.01 minutes"},
    {1, {"5", "2", "1", "30"}, std::nullopt, nullptr},
    {1, {"5", "2", "1", "30.01"}, TransferBox::Td, "Derivative time must\rnot exceed 30 minutes"},
    // The first failing check is the one reported.
    {2, {"5", "5000", "0.001", "99"}, TransferBox::Ts, "Scan interval must be\ra multiple of 2 seconds"},
    {1, {"5", "5000", "0.001", "99"}, TransferBox::Kc, "Controller gain must\rnot exceed 1000"},
};

TEST_F(TransferTest, ChecksTheScanIntervalAndTuningInOrderAndARefusedCopyWritesNothing)
{
    for (const CheckCase& c : checkCases) {
        // The table has no ids, so each row is named by its four inputs.
        SCOPED_TRACE(c.inputs.Ts + " " + c.inputs.Kc + " " + c.inputs.Ti + " " + c.inputs.Td);
        // Cleared per row so that a refused row can assert that nothing at all was written.
        host.writes.clear();
        host.bases[HostBase::Drum] = c.base;
        const auto refusal = Copy(PlantFrameId::Drum, "optLC1", c.inputs);
        ASSERT_EQ(refusal.has_value(), c.refusedBox.has_value());
        if (!refusal) {
            // A drum copy to optLC1 writes Ts followed by that option's three tuning fields, four
            // writes in all.
            EXPECT_EQ(host.writes.size(), 4U);
            continue;
        }
        EXPECT_EQ(refusal->box, *c.refusedBox);
        EXPECT_EQ(refusal->message, c.message);
        // Drum refusals here carry the LC1 tag and hide the frame only after the message.
        EXPECT_EQ(refusal->title, "LC1");
        EXPECT_EQ(refusal->frame, FrameAfter::HideAfterMessage);
        // All checks run before the first write, so a refusal leaves the host untouched.
        EXPECT_TRUE(host.writes.empty());
    }
}

// What each frame writes for one of its options, in order: the numbers as parsed, not as typed,
// with "maximum" as 1000 and no unit converted.
struct WriteCase {
    PlantFrameId frame;
    const char* option;
    TransferInputs inputs;
    std::vector<std::string> writes;
};

// Each row shows a frame's own field scheme. Most frames write txtTs first, Boiler and
// Distillation write a per-loop scan field, and Reactor and CompressorFC18 write no scan interval
// at all. Distillation with no option writes nothing, and its LC2toBoth option writes indexed
// fields such as txtLC2toBothKc(0).
const WriteCase writeCases[] = {
    {PlantFrameId::Drum, "optLC1", {"10", "2.50", "0", "0.5"},
     {"txtTs=10", "txtLC1KClinearTight=2.5", "txtLC1TIlinearTight=0", "txtLC1TDlinearTight=0.5"}},
    {PlantFrameId::Heater, "optTC1proponPV", {"5", "maximum", "3", "0"},
     {"txtTs=5", "txtTC1PVKc=1000", "txtTC1PVTi=3", "txtTC1PVTd=0"}},
    {PlantFrameId::Effluent, "optLinear", {"5", "1", "2", "3"},
     {"txtTs=5", "txtLinearKc=1", "txtLinearTi=2", "txtLinearTd=3"}},
    {PlantFrameId::Effluent, nullptr, {"5", "1", "2", "3"}, {"txtTs=5"}},
    {PlantFrameId::H1Fuel, "optTC1toFC3", {"300", "1", "2", "3"},
     {"txtTs=300", "txtTC1toFC3Kc=1", "txtTC1toFC3Ti=2", "txtTC1toFC3Td=3"}},
    {PlantFrameId::H1Fuel, "optPC9A", {"5", "1", "2", "3"},
     {"txtTs=5", "txtPC9toValveAKc=1", "txtPC9toValveATi=2", "txtPC9toValveATd=3"}},
    {PlantFrameId::H1Fuel, nullptr, {"5", "1", "2", "3"}, {"txtTs=5"}},
    {PlantFrameId::Reactor, "optQC1PIDPVAdapt", {"5", "1", "2", "3"},
     {"txtPIDPVKcAdapt=1", "txtPIDPVTiAdapt=2", "txtPIDPVTdAdapt=3"}},
    {PlantFrameId::Reactor, nullptr, {"5", "1", "2", "3"}, {}},
    {PlantFrameId::Boiler, "optQC11toFC23", {"60", "1", "2", "3"},
     {"txtQC11Ts=60", "txtQC11toFC23Kc=1", "txtQC11toFC23Ti=2", "txtQC11toFC23Td=3"}},
    {PlantFrameId::Boiler, "optQC11toRC23", {"60", "1", "2", "3"},
     {"txtQC11Ts=60", "txtQC11toRC23Kc=1", "txtQC11toRC23Ti=2", "txtQC11toRC23Td=3"}},
    {PlantFrameId::Optimiser, "optMISOmultiplePID2", {"5", "1", "2", "3"},
     {"txtTs=5", "txtMISOmultiplePID2Kc=1", "txtMISOmultiplePID2Ti=2", "txtMISOmultiplePID2Td=3"}},
    {PlantFrameId::Optimiser, nullptr, {"5", "1", "2", "3"}, {"txtTs=5"}},
    {PlantFrameId::CompressorASC, "optSpeed", {"5", "1", "2", "3"},
     {"txtTs=5", "txtSpeedKc=1", "txtSpeedTi=2", "txtSpeedTd=3"}},
    {PlantFrameId::CompressorASC, nullptr, {"5", "1", "2", "3"}, {"txtTs=5"}},
    {PlantFrameId::CompressorFC18, "optHC5", {"60", "1", "2", "3"}, {"txtHC5Kc=1", "txtHC5Ti=2", "txtHC5Td=3"}},
    {PlantFrameId::CompressorFC18, nullptr, {"5", "1", "2", "3"}, {}},
    {PlantFrameId::Distillation, "optLC2toBoth", {"600", "1", "2", "3"},
     {"txtLC2Ts=600", "txtLC2toBothKc(0)=1", "txtLC2toBothTi(0)=2", "txtLC2toBothTd(0)=3"}},
    {PlantFrameId::Distillation, "optTC2toRC6", {"5", "1", "2", "3"},
     {"txtTC2Ts=5", "txtTC2toRC6Kc=1", "txtTC2toRC6Ti=2", "txtTC2toRC6Td=3"}},
    {PlantFrameId::Distillation, nullptr, {"5", "1", "2", "3"}, {}},
};

TEST_F(TransferTest, EachFrameWritesTheScanIntervalAndTheSelectedOptionsTuningInOrder)
{
    for (const WriteCase& c : writeCases) {
        SCOPED_TRACE(std::string(PlantFrameOf(c.frame).name) + " " + (c.option ? c.option : "no option"));
        host.writes.clear();
        // Every row passes its checks, so the refusal must be empty before the writes are compared
        // in order.
        EXPECT_FALSE(Copy(c.frame, c.option, c.inputs).has_value());
        EXPECT_EQ(host.writes, c.writes);
    }
}

// Every option of every frame writes its own fields, each a control the host has.
TEST_F(TransferTest, EveryOptionReachesItsHostFields)
{
    // These stay selected on the host for the whole sweep, so the Distillation level loops also
    // take the branch that reads their tuning back.
    host.selected = {"optLC2tuning(0)", "optLC3tuning(0)"};
    for (const PlantFrame& frame : PlantFrames())
        for (const PlantOption& option : frame.options) {
            host.writes.clear();
            // Ts 60 with Kc 1, Ti 2 and Td 3 lies within the smallest scan maximum in the range
            // table (60), so each option is expected to be accepted.
            EXPECT_FALSE(RunTransfer(frame, &option, {"60", "1", "2", "3"}, host, store).has_value()) << option.name;
            ASSERT_GE(host.writes.size(), 3U) << option.name;
            // rfind(prefix, 0) == 0 is a prefix test: the last write must start with the option's
            // own Td field, so derivative time goes last and to that option's field.
            EXPECT_EQ(host.writes.back().rfind(option.fields.Td, 0), 0U) << option.name;
        }
}

// A null option means nothing is selected. The empty titles then show that H1Fuel, Optimiser and
// Distillation take their tag only from the option, while Heater and CompressorASC always use a
// fixed tag.
struct TitleCase {
    PlantFrameId frame;
    const char* option;
    const char* title;
};

// Gain 5000 is refused under the loop's tag; frames with a fixed tag use it whatever is selected.
const TitleCase titleCases[] = {
    {PlantFrameId::H1Fuel, "optFC22", "FC22"},        {PlantFrameId::H1Fuel, "optTC1toFC3", "TC1"},
    {PlantFrameId::H1Fuel, nullptr, ""},              {PlantFrameId::Heater, nullptr, "TC1"},
    {PlantFrameId::Effluent, "optNormal", "QC5"},     {PlantFrameId::Reactor, "optTC10", "QC1"},
    {PlantFrameId::Boiler, "optLC5toRC24", "LC5"},    {PlantFrameId::Boiler, "optPC6", "PC6"},
    {PlantFrameId::Optimiser, "optSISO", "SISO PID1"}, {PlantFrameId::Optimiser, "optMISOmultiplePID2", "MISO PID2"},
    {PlantFrameId::Optimiser, nullptr, ""},           {PlantFrameId::Distillation, "optLC3toFC7", "LC3"},
    {PlantFrameId::Distillation, nullptr, ""},        {PlantFrameId::CompressorFC18, "optSC1", "FC18"},
    {PlantFrameId::CompressorASC, nullptr, "ASC"},
};

TEST_F(TransferTest, RefusalsAreTitledByTheLoopTag)
{
    for (const TitleCase& c : titleCases) {
        // Gain 5000 fails the Kc check on every frame, so each row yields a refusal whose title
        // can be compared.
        const auto refusal = Copy(c.frame, c.option, {"5", "5000", "1", "0"});
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->title, c.title) << PlantFrameOf(c.frame).name << " " << (c.option ? c.option : "");
    }
}

struct RangeCase {
    PlantFrameId frame;
    const char* passes;
    const char* refused;
    const char* message;
};

// Each frame's scan-interval maximum is paired with the first value beyond it; every message here
// gives 1 as the lower bound.
const RangeCase rangeCases[] = {
    {PlantFrameId::H1Fuel, "300", "301", "Scan interval must be\rbetween 1 and 300 seconds"},
    {PlantFrameId::Distillation, "600", "601", "Scan interval must be\rbetween 1 and 600 seconds"},
    {PlantFrameId::Boiler, "60", "61", "Scan interval must be\rbetween 1 and 60 seconds"},
    {PlantFrameId::Optimiser, "300", "301", "Scan interval must be\rbetween 1 and 300 seconds"},
    {PlantFrameId::CompressorFC18, "60", "61", "Scan interval must be\rbetween 1 and 60 seconds"},
    {PlantFrameId::CompressorASC, "60", "61", "Scan interval must be\rbetween 1 and 60 seconds"},
};

TEST_F(TransferTest, EachFrameTakesScanIntervalsUpToItsMaximum)
{
    for (const RangeCase& c : rangeCases) {
        SCOPED_TRACE(PlantFrameOf(c.frame).name);
        // No option is selected, so only the common checks and any scan-interval write take part.
        EXPECT_FALSE(Copy(c.frame, nullptr, {c.passes, "1", "1", "0"}).has_value());
        const auto refusal = Copy(c.frame, nullptr, {c.refused, "1", "1", "0"});
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->message, c.message);
    }
}

// One host deadtime box, given in minutes, together with the buffer length it must fit into and
// the scan interval tried. A refusal names the minimum scan interval and the loop whose deadtime
// is too long.
struct DeadtimeCase {
    PlantFrameId frame;
    const char* box;
    const char* minutes;
    // The host buffer the deadtime box is checked against; the Optimiser's TY1 and FY1 boxes each
    // have a buffer of their own.
    HostBuffer buffer;
    std::int16_t length;
    const char* ts;
    const char* message; // nullptr: passes
    // Read only when message is set.
    FrameAfter after;
};

// The minimum is the whole part plus one, even where the deadtime fits exactly.
const DeadtimeCase deadtimeCases[] = {
    {PlantFrameId::Heater, "txtFY2theta", "10", HostBuffer::HostDeadtime, 100, "5",
     "Minimum scan interval is  7 seconds\nEither increase scan interval or reduce FY2 deadtime",
     FrameAfter::HideAfterMessage},
    {PlantFrameId::Heater, "txtFY2theta", "10", HostBuffer::HostDeadtime, 100, "7", nullptr, {}},
    {PlantFrameId::Reactor, "txtIMCTheta", "5", HostBuffer::HostDeadtime, 50, "2",
     "Minimum scan interval is  7 seconds\nEither increase scan interval or reduce internal model controller "
     "deadtime",
     FrameAfter::StayShown},
    {PlantFrameId::Reactor, "txtIMCTheta", "5", HostBuffer::HostDeadtime, 50, "7", nullptr, {}},
    {PlantFrameId::Reactor, "txtIMCTheta", "4", HostBuffer::HostDeadtime, 50, "5", nullptr, {}},
    {PlantFrameId::Reactor, "txtSmithProcessTheta", "5", HostBuffer::HostDeadtime, 50, "2",
     "Minimum scan interval is  7 seconds\nEither increase scan interval or reduce Smith predictor deadtime",
     FrameAfter::StayShown},
    {PlantFrameId::Optimiser, "txtMIMOTY1theta", "2", HostBuffer::TY1Deadtime, 62, "1",
     "Minimum scan interval is  3 seconds\nEither increase scan interval or reduce TY1 deadtime",
     FrameAfter::HideAfterMessage},
    {PlantFrameId::Optimiser, "txtMIMOTY1theta", "2", HostBuffer::TY1Deadtime, 62, "2", nullptr, {}},
    {PlantFrameId::Optimiser, "txtMIMOFY1theta", "2", HostBuffer::FY1Deadtime, 62, "1",
     "Minimum scan interval is  3 seconds\nEither increase scan interval or reduce FY1 deadtime",
     FrameAfter::HideAfterMessage},
    {PlantFrameId::Optimiser, "txtMIMOFY1theta", "", HostBuffer::FY1Deadtime, 3, "1", nullptr, {}},
};

TEST_F(TransferTest, HostDeadtimesMustFitTheirBuffersAtTheScanInterval)
{
    for (const DeadtimeCase& c : deadtimeCases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.minutes + " min, ts " + c.ts);
        // A fresh host per row, so each row sets just one deadtime box and one buffer, and
        // everything else stays as the fake starts it.
        FakeHostPlantWindow fresh;
        fresh.texts[c.box] = c.minutes;
        fresh.buffers[c.buffer] = c.length;
        const PlantFrame& frame = PlantFrameOf(c.frame);
        // Each row copies to the frame's first option.
        const auto refusal = RunTransfer(frame, &frame.options[0], {c.ts, "1", "1", "0"}, fresh, store);
        ASSERT_EQ(refusal.has_value(), c.message != nullptr);
        if (!refusal)
            continue;
        // Deadtime refusals point at the scan-interval box, because raising Ts is one of the two
        // remedies the message offers.
        EXPECT_EQ(refusal->box, TransferBox::Ts);
        EXPECT_EQ(refusal->message, c.message);
        EXPECT_EQ(refusal->frame, c.after);
        EXPECT_TRUE(fresh.writes.empty());
    }
}

// How a refusal leaves its frame: hidden before the message, hidden after it, or left shown.
struct FrameAfterCase {
    PlantFrameId frame;
    TransferInputs inputs;
    FrameAfter after;
};

// FC18 hides its frame on a scan-interval refusal but keeps it shown on tuning refusals. ASC hides
// after the message for gain but before it for derivative time. Reactor hides after the message
// for Td 40, though its deadtime refusals keep the frame shown.
const FrameAfterCase frameAfterCases[] = {
    {PlantFrameId::Reactor, {"5", "1", "1", "40"}, FrameAfter::HideAfterMessage},
    {PlantFrameId::CompressorFC18, {"61", "1", "1", "0"}, FrameAfter::HideAfterMessage},
    {PlantFrameId::CompressorFC18, {"5", "5000", "1", "0"}, FrameAfter::StayShown},
    {PlantFrameId::CompressorFC18, {"5", "1", "0.001", "0"}, FrameAfter::StayShown},
    {PlantFrameId::CompressorFC18, {"5", "1", "1", "31"}, FrameAfter::StayShown},
    {PlantFrameId::CompressorASC, {"5", "5000", "1", "0"}, FrameAfter::HideAfterMessage},
    {PlantFrameId::CompressorASC, {"5", "1", "1", "31"}, FrameAfter::HideBeforeMessage},
};

TEST_F(TransferTest, CompressorFramesKeepOrHideTheFrameOnTheirOwnTerms)
{
    for (const FrameAfterCase& c : frameAfterCases) {
        const auto refusal = Copy(c.frame, nullptr, c.inputs);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->frame, c.after) << PlantFrameOf(c.frame).name << " " << refusal->message;
    }
}

TEST_F(TransferTest, DistillationRecordsWhatTheHostShowsWithTheLoopsAction)
{
    // optTC3reverse marks TC3 as reverse acting: the stored gain is negated, while the host field
    // keeps the typed value.
    host.selected = {"optTC3reverse"};
    ASSERT_FALSE(Copy(PlantFrameId::Distillation, "optTC3toRC7", {"5", "2", "1.5", "0.25"}).has_value());
    EXPECT_EQ(host.texts["txtTC3toRC7Kc"], "2");
    const LoopTuning& tc3 = store[DistillationLoop::TC3];
    EXPECT_EQ(tc3.Ts, 5);
    EXPECT_EQ(tc3.Kc, -2);
    EXPECT_EQ(tc3.Ti, 1.5);
    EXPECT_EQ(tc3.Td, 0.25);

    // QC2's reverse option is not selected, so its gain is stored as typed.
    ASSERT_FALSE(Copy(PlantFrameId::Distillation, "optQC2", {"5", "4", "1", "0"}).has_value());
    EXPECT_EQ(store[DistillationLoop::QC2].Kc, 4);
}

TEST_F(TransferTest, LevelLoopsReadTheirTuningBackOnlyWhileTheHostTunesThem)
{
    // LC3's tuning option and its reverse option are both selected, so this copy records LC3 in
    // full, with the gain negated.
    host.selected = {"optLC3tuning(0)", "optLC3reverse"};
    ASSERT_FALSE(Copy(PlantFrameId::Distillation, "optLC3toFC8", {"8", "3", "2", "1"}).has_value());
    const LoopTuning& lc3 = store[DistillationLoop::LC3];
    EXPECT_EQ(lc3.Ts, 8);
    EXPECT_EQ(lc3.Kc, -3);
    EXPECT_EQ(lc3.Ti, 2);
    EXPECT_EQ(lc3.Td, 1);
    // A fresh store row holds zeros, so a Ts of 0 on the other loops shows that only LC3 was
    // touched.
    for (DistillationLoop other : {DistillationLoop::LC2, DistillationLoop::TC2, DistillationLoop::QC3})
        EXPECT_EQ(store[other].Ts, 0);

    // LC2's tuning option not selected: only its scan interval is recorded.
    store[DistillationLoop::LC2] = {3, 7, 6, 5};
    ASSERT_FALSE(Copy(PlantFrameId::Distillation, "optLC2toFC5", {"9", "1", "1", "1"}).has_value());
    const LoopTuning& lc2 = store[DistillationLoop::LC2];
    // Ts takes the new 9, while the preset 7, 6 and 5 survive, proving only the scan interval was
    // written.
    EXPECT_EQ(lc2.Ts, 9);
    EXPECT_EQ(lc2.Kc, 7);
    EXPECT_EQ(lc2.Ti, 6);
    EXPECT_EQ(lc2.Td, 5);
}

TEST_F(TransferTest, ARecordedScanIntervalIsRoundedHalfToEven)
{
    // The store records what the host echoes back for txtQC3Ts, not the typed 5. Ties go to the
    // even neighbour (2.5 becomes 2, 3.5 becomes 4), 2.6 becomes 3, and 99999 is clamped to 32767,
    // the largest std::int16_t.
    const std::pair<const char*, std::int16_t> cases[] = {{"2.5", 2}, {"3.5", 4}, {"2.6", 3}, {"99999", 32767}};
    for (auto [shown, recorded] : cases) {
        host.echoes["txtQC3Ts"] = shown;
        ASSERT_FALSE(Copy(PlantFrameId::Distillation, "optQC3", {"5", "1", "1", "0"}).has_value());
        EXPECT_EQ(store[DistillationLoop::QC3].Ts, recorded) << shown;
    }
}

} // namespace
} // namespace morvex
