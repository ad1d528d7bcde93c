/*
 * Holds the data behind PlantFrames(): one option table per frame, the deadtime checks of the
 * heater, reactor and optimiser, the ten frames in PlantFrameId order, and the host options of the
 * six distillation loops in DistillationLoop order. The three accessors index the last two tables
 * by enumeration value, so a row moved out of order hands back another frame's or loop's data.
 * RunTransfer reads a frame's row and the selected option's row: it checks the scan interval
 * against the frame's base and maxTs, runs the frame's deadtime checks, then writes the option's
 * fields and, for a distillation option, reads them back through the loop table.
 */
#include "hostcopy/transfer/PlantFrames.h"

#include <array>
#include <cstddef>

namespace morvex {
namespace {

using L = DistillationLoop;

// Tool tip of the H1Fuel, Drum and Heater frames' Copy button; the other seven frames use
// ToController.
constexpr const char* ToControl = "copies selected tuning to selected control";
constexpr const char* ToController = "copies selected tuning to selected controller";

// The frame has no fixed tag, so each option's tag titles its refusal messages, and options of one
// loop share a title: the two FC3 options are both titled "FC3", the three PC9 options "PC9".
// Every field here is a plain text box with no scan field of its own, so the scan interval goes
// only to the host's "txtTs".
const PlantOption h1FuelOptions[] = {
    {"optFC3", "FC3 (direct to HC4)", {240, 360, 2055}, "FC3", {"txtFC3Kc", "txtFC3Ti", "txtFC3Td"}},
    {"optFC3toPC8", "FC3 (cascaded to PC8)", {240, 600, 2055}, "FC3",
     {"txtFC3toPC8Kc", "txtFC3toPC8Ti", "txtFC3toPC8Td"}},
    {"optFC22", "FC22", {2520, 360, 735}, "FC22", {"txtFC22Kc", "txtFC22Ti", "txtFC22Td"}},
    {"optPC8", "PC8", {2520, 600, 735}, "PC8", {"txtPC8Kc", "txtPC8Ti", "txtPC8Td"}},
    {"optPC9SplitRange", "PC9 (split range)", {3480, 120, 1575}, "PC9",
     {"txtPC9splitKc", "txtPC9splitTi", "txtPC9splitTd"}},
    {"optPC9A", "PC9A", {3480, 360, 1575}, "PC9", {"txtPC9toValveAKc", "txtPC9toValveATi", "txtPC9toValveATd"}},
    {"optPC9B", "PC9B", {3480, 600, 1575}, "PC9", {"txtPC9toValveBKc", "txtPC9toValveBTi", "txtPC9toValveBTd"}},
    {"optTC1toHC4", "TC1 (direct to HC4)", {5160, 240, 1995}, "TC1",
     {"txtTC1toHC4Kc", "txtTC1toHC4Ti", "txtTC1toHC4Td"}},
    {"optTC1toPC8", "TC1 (cascaded to PC8)", {5160, 480, 1995}, "TC1",
     {"txtTC1toPC8Kc", "txtTC1toPC8Ti", "txtTC1toPC8Td"}},
    {"optTC1toFC3", "TC1 (cascaded to FC3)", {5160, 720, 1995}, "TC1",
     {"txtTC1toFC3Kc", "txtTC1toFC3Ti", "txtTC1toFC3Td"}},
    {"optVPC1", "VPC1", {3480, 840, 735}, "VPC1", {"txtVPC1Kc", "txtVPC1Ti", "txtVPC1Td"}},
};

// The only option is also the frame's designSelected, so a copy finds it checked unless the user
// clears it; its nullptr tag leaves the title to the frame's fixed "LC1".
const PlantOption drumOptions[] = {
    {"optLC1", "LC1 linear (tight)", {1920, 480, 2055}, nullptr,
     {"txtLC1KClinearTight", "txtLC1TIlinearTight", "txtLC1TDlinearTight"}},
};

// Both options write different host fields but share the frame's fixed "TC1" title, hence the
// nullptr tags.
const PlantOption heaterOptions[] = {
    {"optTC1proponE", "TC1 (proportional on E)", {1920, 480, 2055}, nullptr, {"txtTC1EKc", "txtTC1ETi", "txtTC1ETd"}},
    {"optTC1proponPV", "TC1 (proportional on PV)", {4200, 480, 2175}, nullptr,
     {"txtTC1PVKc", "txtTC1PVTi", "txtTC1PVTd"}},
};

// Each caption appears twice: the option whose fields end in "Adapt" sits at top 720, under its
// partner at top 360 with the same left and width. Only the field names tell the pair apart in a
// copy.
const PlantOption reactorOptions[] = {
    {"optTC10", "TC10", {1080, 360, 735}, nullptr, {"txtTC10Kc", "txtTC10Ti", "txtTC10Td"}},
    {"optTC10Adapt", "TC10", {1080, 720, 735}, nullptr, {"txtTC10KcAdapt", "txtTC10TiAdapt", "txtTC10TdAdapt"}},
    {"optQC1PIDE", "QC1 PI-D", {2400, 360, 1335}, nullptr, {"txtPIDEKc", "txtPIDETi", "txtPIDETd"}},
    {"optQC1PIDEAdapt", "QC1 PI-D", {2400, 720, 1335}, nullptr, {"txtPIDEKcAdapt", "txtPIDETiAdapt", "txtPIDETdAdapt"}},
    {"optQC1PIDPV", "QC1 I-PD", {3960, 360, 1135}, nullptr, {"txtPIDPVKc", "txtPIDPVTi", "txtPIDPVTd"}},
    {"optQC1PIDPVAdapt", "QC1 I-PD", {3960, 720, 1135}, nullptr,
     {"txtPIDPVKcAdapt", "txtPIDPVTiAdapt", "txtPIDPVTdAdapt"}},
    {"optQC1Smith", "QC1 Smith PI-D", {5400, 360, 1575}, nullptr, {"txtSmithKc", "txtSmithTi", "txtSmithTd"}},
    {"optQC1SmithAdapt", "QC1 Smith PI-D", {5400, 720, 1575}, nullptr,
     {"txtSmithKcAdapt", "txtSmithTiAdapt", "txtSmithTdAdapt"}},
};

// With no deadtime checks for this frame, a copy refuses only on the scan interval or the tuning.
const PlantOption effluentOptions[] = {
    {"optNormal", "normal PID", {2640, 480, 1095}, nullptr, {"txtNormalKc", "txtNormalTi", "txtNormalTd"}},
    {"optLinear", "linearised PV", {4080, 480, 1335}, nullptr, {"txtLinearKc", "txtLinearTi", "txtLinearTd"}},
};

// The frame has neither a fixed tag nor a designSelected option, so a refusal takes its title from
// the checked option, such as "MIMO PID2" for optMIMOPID2. The TY1 and FY1 deadtime checks run
// whichever option is checked.
const PlantOption optimiserOptions[] = {
    {"optSISO", "SISO PID", {1800, 360, 1215}, "SISO PID1", {"txtSISOPID1Kc", "txtSISOPID1Ti", "txtSISOPID1Td"}},
    {"optMISOmultiplePID1", "MISO (multiple) PID1", {3120, 360, 1815}, "MISO PID1",
     {"txtMISOmultiplePID1Kc", "txtMISOmultiplePID1Ti", "txtMISOmultiplePID1Td"}},
    {"optMISOmultiplePID2", "MISO (multiple) PID2", {3120, 720, 1815}, "MISO PID2",
     {"txtMISOmultiplePID2Kc", "txtMISOmultiplePID2Ti", "txtMISOmultiplePID2Td"}},
    {"optMIMOPID1", "MIMO PID1", {5280, 360, 1215}, "MIMO PID1", {"txtMIMOPID1Kc", "txtMIMOPID1Ti", "txtMIMOPID1Td"}},
    {"optMIMOPID2", "MIMO PID2", {5280, 720, 1215}, "MIMO PID2", {"txtMIMOPID2Kc", "txtMIMOPID2Ti", "txtMIMOPID2Td"}},
};

// The frame's fixed "FC18" titles every refusal. Its afterRefusal keeps the frame shown after a
// gain, Ti or Td refusal and hides it only after a deadtime message.
const PlantOption compressorFC18Options[] = {
    {"optHC2", "FC18 (cascaded to HC2)", {1800, 360, 2175}, nullptr, {"txtHC2Kc", "txtHC2Ti", "txtHC2Td"}},
    {"optHC5", "FC18 (cascaded to HC5)", {1800, 720, 2175}, nullptr, {"txtHC5Kc", "txtHC5Ti", "txtHC5Td"}},
    {"optHC1", "FC18 (cascaded to HC1)", {4440, 360, 2175}, nullptr, {"txtHC1Kc", "txtHC1Ti", "txtHC1Td"}},
    {"optSC1", "FC18 (cascaded to SC1)", {4440, 720, 2175}, nullptr, {"txtSC1Kc", "txtSC1Ti", "txtSC1Td"}},
};

// The speed and power options have no caption: labels beside them carry it, with a drawn root sign.
const PlantOption compressorASCOptions[] = {
    {"optdeltaP", "dP (FI17)", {960, 360, 1095}, nullptr, {"txtdeltaPKc", "txtdeltaPTi", "txtdeltaPTd"}},
    {"optPdischarge", "Pd (PI4)", {2160, 360, 975}, nullptr, {"txtPdischargeKc", "txtPdischargeTi", "txtPdischargeTd"}},
    {"optPdifference", "(Pd - Ps) versus dP", {3240, 360, 1695}, nullptr,
     {"txtPdifferenceKc", "txtPdifferenceTi", "txtPdifferenceTd"}},
    {"optPratio", "Pd/Ps versus h/Ps", {5040, 360, 1695}, nullptr, {"txtPratioKc", "txtPratioTi", "txtPratioTd"}},
    {"optSpeed", "", {1200, 720, 255}, nullptr, {"txtSpeedKc", "txtSpeedTi", "txtSpeedTd"}},
    {"optPower", "", {2880, 720, 255}, nullptr, {"txtPowerKc", "txtPowerTi", "txtPowerTd"}},
    {"optPolytropic", "surge line slope", {4800, 720, 1455}, nullptr,
     {"txtPolytropicKc", "txtPolytropicTi", "txtPolytropicTd"}},
};

// The frame does not write "txtTs", so each option's scanField is the only place the scan interval
// goes. The two LC5 options both write "txtLC5Ts" and the two QC11 options "txtQC11Ts". No option
// has a read-back.
const PlantOption boilerOptions[] = {
    {"optLC5toFC24", "LC5 cascaded to FC24", {360, 360, 2175}, "LC5",
     {"txtLC5toFC24Kc", "txtLC5toFC24Ti", "txtLC5toFC24Td"}, false, "txtLC5Ts"},
    {"optLC5toRC24", "LC5 cascaded to RC24", {360, 720, 2175}, "LC5",
     {"txtLC5toRC24Kc", "txtLC5toRC24Ti", "txtLC5toRC24Td"}, false, "txtLC5Ts"},
    {"optPC6", "PC6 cascaded to B1", {2640, 360, 1935}, "PC6", {"txtPC6toB1Kc", "txtPC6toB1Ti", "txtPC6toB1Td"},
     false, "txtPC6Ts"},
    {"optQC11toFC23", "QC11 cascaded to FC23", {4800, 360, 2175}, "QC11",
     {"txtQC11toFC23Kc", "txtQC11toFC23Ti", "txtQC11toFC23Td"}, false, "txtQC11Ts"},
    {"optQC11toRC23", "QC11 cascaded to RC23", {4800, 720, 2175}, "QC11",
     {"txtQC11toRC23Kc", "txtQC11toRC23Ti", "txtQC11toRC23Td"}, false, "txtQC11Ts"},
};

// Every option names a loop to read back, so after its fields are written RunTransfer stores what
// the host then shows under that loop. Options of one loop share its entry: a copy through
// optLC2toFC6 replaces whatever optLC2toFC5 stored. Only the LC2 and LC3 options have array
// fields, which are written and read at element 0.
const PlantOption distillationOptions[] = {
    {"optLC2toFC5", "LC2 (to FC5)", {120, 240, 1215}, "LC2", {"txtLC2toFC5Kc", "txtLC2toFC5Ti", "txtLC2toFC5Td"},
     true, "txtLC2Ts", L::LC2},
    {"optLC2toFC6", "LC2 (to FC6)", {120, 480, 1215}, "LC2", {"txtLC2toFC6Kc", "txtLC2toFC6Ti", "txtLC2toFC6Td"},
     true, "txtLC2Ts", L::LC2},
    {"optLC2toBoth", "LC2 (to both)", {120, 720, 1215}, "LC2",
     {"txtLC2toBothKc", "txtLC2toBothTi", "txtLC2toBothTd"}, true, "txtLC2Ts", L::LC2},
    {"optLC3toFC8", "LC3 (to FC8)", {1560, 360, 1215}, "LC3", {"txtLC3toFC8Kc", "txtLC3toFC8Ti", "txtLC3toFC8Td"},
     true, "txtLC3Ts", L::LC3},
    {"optLC3toFC7", "LC3 (to FC7)", {1560, 600, 1215}, "LC3", {"txtLC3toFC7Kc", "txtLC3toFC7Ti", "txtLC3toFC7Td"},
     true, "txtLC3Ts", L::LC3},
    {"optTC2toFC6", "TC2 (to FC6)", {3000, 120, 1215}, "TC2", {"txtTC2toFC6Kc", "txtTC2toFC6Ti", "txtTC2toFC6Td"},
     false, "txtTC2Ts", L::TC2},
    {"optTC2toFC5", "TC2 (to FC5)", {3000, 360, 1215}, "TC2", {"txtTC2toFC5Kc", "txtTC2toFC5Ti", "txtTC2toFC5Td"},
     false, "txtTC2Ts", L::TC2},
    {"optTC2toRC3", "TC2 (to RC3)", {3000, 600, 1335}, "TC2", {"txtTC2toRC3Kc", "txtTC2toRC3Ti", "txtTC2toRC3Td"},
     false, "txtTC2Ts", L::TC2},
    {"optTC2toRC6", "TC2 (to RC6)", {3000, 840, 1335}, "TC2", {"txtTC2toRC6Kc", "txtTC2toRC6Ti", "txtTC2toRC6Td"},
     false, "txtTC2Ts", L::TC2},
    {"optTC3toFC7", "TC3 (to FC7)", {4440, 240, 1215}, "TC3", {"txtTC3toFC7Kc", "txtTC3toFC7Ti", "txtTC3toFC7Td"},
     false, "txtTC3Ts", L::TC3},
    {"optTC3toFC8", "TC3 (to FC8)", {4440, 480, 1215}, "TC3", {"txtTC3toFC8Kc", "txtTC3toFC8Ti", "txtTC3toFC8Td"},
     false, "txtTC3Ts", L::TC3},
    {"optTC3toRC7", "TC3 (to RC7)", {4440, 720, 1335}, "TC3", {"txtTC3toRC7Kc", "txtTC3toRC7Ti", "txtTC3toRC7Td"},
     false, "txtTC3Ts", L::TC3},
    {"optQC2", "QC2", {5760, 480, 735}, "QC2", {"txtQC2Kc", "txtQC2Ti", "txtQC2Td"}, false, "txtQC2Ts", L::QC2},
    {"optQC3", "QC3", {6480, 480, 615}, "QC3", {"txtQC3Kc", "txtQC3Ti", "txtQC3Td"}, false, "txtQC3Ts", L::QC3},
};

// The box holds minutes; RunTransfer multiplies by 60 and refuses when deadtime over scan interval
// exceeds the buffer length less 2. With a length of 12 (room 10), 2 minutes (120 s) and a 10 s
// interval, 120/10 = 12 > 10, and the message gives floor(120/10) + 1 = 13 s.
const DeadtimeCheck heaterDeadtime[] = {
    {"txtFY2theta", HostBuffer::HostDeadtime, "Either increase scan interval or reduce FY2 deadtime"},
};

// The checks run in this order and the first that refuses supplies the second line of the message.
// Both measure against the same host deadtime buffer, and for this frame a deadtime refusal leaves
// the frame shown.
const DeadtimeCheck reactorDeadtime[] = {
    {"txtIMCTheta", HostBuffer::HostDeadtime,
     "Either increase scan interval or reduce internal model controller deadtime"},
    {"txtSmithProcessTheta", HostBuffer::HostDeadtime, "Either increase scan interval or reduce Smith predictor deadtime"},
};

// Each check measures against its own buffer, so a short TY1 buffer refuses even when the FY1
// buffer has room.
const DeadtimeCheck optimiserDeadtime[] = {
    {"txtMIMOTY1theta", HostBuffer::TY1Deadtime, "Either increase scan interval or reduce TY1 deadtime"},
    {"txtMIMOFY1theta", HostBuffer::FY1Deadtime, "Either increase scan interval or reduce FY1 deadtime"},
};

using F = FrameAfter;
// Hides the frame after the message whichever check refused. RunTransfer always hides after a scan
// interval refusal, whatever this says.
constexpr RefusalFrame HideAfterAnyRefusal{F::HideAfterMessage, F::HideAfterMessage, F::HideAfterMessage};

// In the order of PlantFrameId.
const PlantFrame frames[] = {
    {PlantFrameId::H1Fuel, "fraH1Fuel", "Heater fuel controls", "cmdH1FuelTransfer", "cmdH1FuelCancel", ToControl,
     h1FuelOptions, nullptr, nullptr, 300, HostBase::Heater, {}, true, HideAfterAnyRefusal},
    {PlantFrameId::Drum, "fraDrum", "Drum controls", "cmdDrumTransfer", "cmdDrumCancel", ToControl, drumOptions,
     "optLC1", "LC1", 600, HostBase::Drum, {}, true, HideAfterAnyRefusal},
    {PlantFrameId::Heater, "fraHeater", "Heater controls", "cmdHeaterTransfer", "cmdHeaterCancel", ToControl,
     heaterOptions, nullptr, "TC1", 300, HostBase::Heater, heaterDeadtime, true,
     HideAfterAnyRefusal},
    {PlantFrameId::Reactor, "fraReactor", "Reactor controls", "cmdReactorTransfer", "cmdReactorCancel", ToController,
     reactorOptions, nullptr, "QC1", 300, HostBase::Reactor, reactorDeadtime, false,
     {F::StayShown, F::HideAfterMessage, F::HideAfterMessage}},
    {PlantFrameId::Effluent, "fraEffluent", "Effluent controls", "cmdEffluentTransfer", "cmdEffluentCancel",
     ToController, effluentOptions, nullptr, "QC5", 300, HostBase::Effluent, {}, true, HideAfterAnyRefusal},
    {PlantFrameId::Optimiser, "fraOptimiser", "Optimser controls", "cmdOptimserTransfer", "cmdOptimserCancel",
     ToController, optimiserOptions, nullptr, nullptr, 300, HostBase::Optimiser, optimiserDeadtime, true,
     HideAfterAnyRefusal},
    {PlantFrameId::CompressorFC18, "fraCompressorFC18", "Compressor flow control", "cmdCompressorTransferFC18",
     "cmdCompressorCancelFC18", ToController, compressorFC18Options, nullptr, "FC18", 60, HostBase::Compressor, {},
     false, {F::HideAfterMessage, F::StayShown, F::StayShown}},
    {PlantFrameId::CompressorASC, "fraCompressorASC", "Compressor anti-surge control", "cmdCompressorTransferASC",
     "cmdCompressorCancelASC", ToController, compressorASCOptions, nullptr, "ASC", 60, HostBase::Compressor, {}, true,
     {F::HideAfterMessage, F::HideAfterMessage, F::HideBeforeMessage}},
    {PlantFrameId::Boiler, "fraBoiler", "Boiler controls", "cmdBoilerTransfer", "cmdBoilerCancel", ToController,
     boilerOptions, "optLC5toFC24", nullptr, 60, HostBase::Boiler, {}, false,
     HideAfterAnyRefusal},
    {PlantFrameId::Distillation, "fraDistillation", "Distillation controls", "cmdDistillationTransfer",
     "cmdDistillationCancel", ToController, distillationOptions, nullptr, nullptr, 600, HostBase::Distillation, {},
     false, HideAfterAnyRefusal},
};

// In the order of DistillationLoop.
const DistillationLoopHost distillationLoops[] = {
    {"optLC2reverse", "optLC2tuning"}, {"optLC3reverse", "optLC3tuning"}, {"optTC2reverse", nullptr},
    {"optTC3reverse", nullptr},        {"optQC2reverse", nullptr},        {"optQC3reverse", nullptr},
};

} // namespace

// Spans all ten rows in PlantFrameId order. attachHostCopy walks it to connect every frame's Copy
// and Cancel buttons.
std::span<const PlantFrame> PlantFrames()
{
    // The array converts to a span of all its elements.
    return frames;
}

// Indexes by the enumeration's value, so the id must be one of the ten enumerators and the rows
// must stay in their order.
const PlantFrame& PlantFrameOf(PlantFrameId id)
{
    // PlantFrameId::Reactor has the value 3, which is the fourth row, "fraReactor".
    return frames[static_cast<std::size_t>(id)];
}

// Only LC2 and LC3 have a tuning option. For them ReadBack records the scan interval but leaves
// Kc, Ti and Td as they were unless the host's element 0 of that option is selected. The other
// four loops always read back.
const DistillationLoopHost& HostOf(DistillationLoop loop)
{
    // DistillationLoop::TC2 has the value 2, which gives {"optTC2reverse", nullptr}.
    return distillationLoops[static_cast<std::size_t>(loop)];
}

} // namespace morvex
