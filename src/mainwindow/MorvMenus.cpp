// The main window's nine menus and their items as designed, with their marks and enabled states
// at start. The items' handlers are attached by the code of each settings group.
#include "mainwindow/Morv.h"

#include "mainwindow/MenuDesign.h"

namespace {

using namespace morvex::design;

// Menu bar order.
const MenuDesign<Morv> menuDesigns[] = {
    {&Morv::Process, "Process", "&Process", nullptr},
    {&Morv::System, "System", "&System", nullptr},
    {&Morv::Algorithm, "Algorithm", "&Algorithm", nullptr},
    {&Morv::Interaction, "Interaction", "type", &Morv::Algorithm},
    {&Morv::ProportionalAction, "ProportionalAction", "proportional action", &Morv::Algorithm},
    {&Morv::DerivativeAction, "DerivativeAction", "derivative action", &Morv::Algorithm},
    {&Morv::ActionsIncluded, "ActionsIncluded", "actions included", &Morv::Algorithm},
    {&Morv::Disturbance, "Disturbance", "&Disturbance", nullptr},
    {&Morv::Method, "Method", "&Method", nullptr},
    {&Morv::Criterion, "Criterion", "&Criterion", nullptr},
    {&Morv::Iteration, "Iteration", "&Iteration", nullptr},
    {&Morv::Units, "Units", "&Units", nullptr},
    {&Morv::ProportionalActionUnits, "ProportionalActionUnits", "proportional action", &Morv::Units},
    {&Morv::IntegralActionUnits, "IntegralActionUnits", "integral action", &Morv::Units},
    {&Morv::DerivativeActionUnits, "DerivativeActionUnits", "derivative action", &Morv::Units},
    {&Morv::Help, "Help", "&Help", nullptr},
    {&Morv::HelpMethod, "HelpMethod", "tuning method", &Morv::Help},
};

// Each row gives the member, object name, caption, parent menu, start mark and enabled state.
// Every radio group starts with exactly one item checked, and the Help items start unchecked. The
// Method, Criterion and Iteration rows match the Vossmere layout in MethodLayouts: ITAE is checked
// and quarter decay is the only disabled criterion, and iterate (auto start) is checked with all
// three iteration items enabled.
const ItemDesign<Morv> itemDesigns[] = {
    {&Morv::SelfRegulating, "SelfRegulating", "self-regulating", &Morv::Process, Checked, Enabled},
    {&Morv::Integrating, "Integrating", "integrating", &Morv::Process, Unchecked, Enabled},

    {&Morv::Standard, "Standard", "standard", &Morv::System, Checked, Enabled},
    {&Morv::ABBMOD300, "ABBMOD300", "ABB (MOD300)", &Morv::System, Unchecked, Enabled},
    {&Morv::ABB800xA, "ABB800xA", "ABB (800xA)", &Morv::System, Unchecked, Enabled},
    {&Morv::Emerson, "Emerson", "Emerson (Delta V)", &Morv::System, Unchecked, Enabled},
    {&Morv::Eurotherm, "Eurotherm", "Eurotherm (T630, T640 and T103)", &Morv::System, Unchecked, Enabled},
    {&Morv::Foxboro, "Foxboro", "Foxboro (I/A Series)", &Morv::System, Unchecked, Enabled},
    {&Morv::Contronic, "Contronic", "Hatrmann and Braun (Contronic)", &Morv::System, Unchecked, Enabled},
    {&Morv::Melody, "Melody", "Hartmann and Braun (Melody)", &Morv::System, Unchecked, Enabled},
    {&Morv::HoneywellTDC2000, "HoneywellTDC2000", "Honeywell TDC2000 (BC, MFC and EC)", &Morv::System, Unchecked,
     Enabled},
    {&Morv::HoneywellAM, "HoneywellAM", "Honeywell TDC3000 (AM)", &Morv::System, Unchecked, Enabled},
    {&Morv::HoneywellHPM, "HoneywellHPM", "Honeywell TDC3000 (HPM) and Experion", &Morv::System, Unchecked, Enabled},
    {&Morv::Siemens, "Siemens", "Siemens PCS 7", &Morv::System, Unchecked, Enabled},
    {&Morv::Valmet, "Valmet", "Valmet DNA", &Morv::System, Unchecked, Enabled},
    {&Morv::Yokogawa, "Yokogawa", "Yokogawa (Centum V, XL and CS)", &Morv::System, Unchecked, Enabled},

    {&Morv::NonInteractive, "NonInteractive", "ideal", &Morv::Interaction, Checked, Enabled},
    {&Morv::Interactive, "Interactive", "series (interactive)", &Morv::Interaction, Unchecked, Enabled},
    {&Morv::Parallel, "Parallel", "parallel", &Morv::Interaction, Unchecked, Enabled},
    {&Morv::ProportionalOnError, "ProportionalOnError", "based on error (E)", &Morv::ProportionalAction, Unchecked,
     Enabled},
    {&Morv::ProportionalOnPV, "ProportionalOnPV", "based on measurement (PV)", &Morv::ProportionalAction, Checked,
     Enabled},
    {&Morv::DerivativeOnError, "DerivativeOnError", "based on error (E)", &Morv::DerivativeAction, Unchecked, Enabled},
    {&Morv::DerivativeOnPV, "DerivativeOnPV", "based on measurement (PV)", &Morv::DerivativeAction, Checked, Enabled},
    {&Morv::PID, "PID", "proportional, integral and derivative", &Morv::ActionsIncluded, Checked, Enabled},
    {&Morv::PI, "PI", "proportional and integral", &Morv::ActionsIncluded, Unchecked, Enabled},
    {&Morv::Ponly, "Ponly", "proportional only", &Morv::ActionsIncluded, Unchecked, Enabled},
    {&Morv::Ionly, "Ionly", "integral only", &Morv::ActionsIncluded, Unchecked, Enabled},

    {&Morv::ChangeSP, "ChangeSP", "SP change", &Morv::Disturbance, Checked, Enabled},
    {&Morv::ChangeLoad, "ChangeLoad", "load change", &Morv::Disturbance, Unchecked, Enabled},

    {&Morv::Vossmere, "Vossmere", "Vossmere", &Morv::Method, Checked, Enabled},
    {&Morv::IMC, "IMC", "IMC/Lambda/Direct Synthesis", &Morv::Method, Unchecked, Enabled},
    {&Morv::SmithMurrill, "SmithMurrill", "Smith, Murrill et al", &Morv::Method, Unchecked, Enabled},
    {&Morv::CohenCoon, "CohenCoon", "Cohen-Coon", &Morv::Method, Unchecked, Enabled},
    {&Morv::ZieglerNicholsOpen, "ZieglerNicholsOpen", "Ziegler-Nichols (open)", &Morv::Method, Unchecked, Enabled},
    {&Morv::ZieglerNicholsClosed, "ZieglerNicholsClosed", "Ziegler-Nichols (closed)", &Morv::Method, Unchecked,
     Enabled},

    {&Morv::IAE, "IAE", "minimum IAE", &Morv::Criterion, Unchecked, Enabled},
    {&Morv::ISE, "ISE", "minimum ISE", &Morv::Criterion, Unchecked, Enabled},
    {&Morv::ITAE, "ITAE", "minimum ITAE", &Morv::Criterion, Checked, Enabled},
    {&Morv::ITSE, "ITSE", "minimum ITSE", &Morv::Criterion, Unchecked, Enabled},
    {&Morv::SettlingTime, "SettlingTime", "minimum settling time", &Morv::Criterion, Unchecked, Enabled},
    {&Morv::QuarterDecay, "QuarterDecay", "quarter decay", &Morv::Criterion, Unchecked, Disabled},

    {&Morv::EstimateOnly, "EstimateOnly", "estimate only", &Morv::Iteration, Unchecked, Enabled},
    {&Morv::IterateAutoStart, "IterateAutoStart", "iterate (auto start)", &Morv::Iteration, Checked, Enabled},
    {&Morv::IterateManualStart, "IterateManualStart", "iterate (manual start)", &Morv::Iteration, Unchecked, Enabled},

    {&Morv::Gain, "Gain", "controller gain (Kc)", &Morv::ProportionalActionUnits, Checked, Enabled},
    {&Morv::PB, "PB", "proportional band (PB %)", &Morv::ProportionalActionUnits, Unchecked, Enabled},
    {&Morv::TiMinutes, "TiMinutes", "minutes", &Morv::IntegralActionUnits, Checked, Enabled},
    {&Morv::TiRepeats, "TiRepeats", "repeats/minute", &Morv::IntegralActionUnits, Unchecked, Enabled},
    {&Morv::TiSeconds, "TiSeconds", "seconds", &Morv::IntegralActionUnits, Unchecked, Enabled},
    {&Morv::TdMinutes, "TdMinutes", "minutes", &Morv::DerivativeActionUnits, Checked, Enabled},
    {&Morv::TdRepeats, "TdRepeats", "repeats/minute", &Morv::DerivativeActionUnits, Unchecked, Enabled},
    {&Morv::TdSeconds, "TdSeconds", "seconds", &Morv::DerivativeActionUnits, Unchecked, Enabled},

    {&Morv::HelpProcess, "HelpProcess", "process", &Morv::Help, Unchecked, Enabled},
    {&Morv::HelpAlgorithm, "HelpAlgorithm", "control algorithm", &Morv::Help, Unchecked, Enabled},
    {&Morv::ControlSystem, "ControlSystem", "control system", &Morv::Help, Unchecked, Enabled},
    {&Morv::HelpCriteria, "HelpCriteria", "tuning criteria", &Morv::Help, Unchecked, Enabled},
    {&Morv::HelpVossmere, "HelpVossmere", "Vossmere", &Morv::HelpMethod, Unchecked, Enabled},
    {&Morv::HelpIMC, "HelpIMC", "IMC/Lamda/Direct Synthesis", &Morv::HelpMethod, Unchecked, Enabled},
    {&Morv::HelpSmithMurrill, "HelpSmithMurrill", "Smith, Murrill et al", &Morv::HelpMethod, Unchecked, Enabled},
    {&Morv::HelpCC, "HelpCC", "Cohen-Coon", &Morv::HelpMethod, Unchecked, Enabled},
    {&Morv::HelpZNopen, "HelpZNopen", "Ziegler-Nichols (open loop)", &Morv::HelpMethod, Unchecked, Enabled},
    {&Morv::HelpZNclosed, "HelpZNclosed", "Ziegler-Nichols (closed loop)", &Morv::HelpMethod, Unchecked, Enabled},
};

} // namespace

// BuildMenus receives the menu bar and both tables. In menuDesigns, each submenu row comes after
// its parent's row, and each item row names its parent menu by member pointer.
void Morv::buildMenus()
{
    BuildMenus(*this, menuBar(), menuDesigns, itemDesigns);
}
