// The trend window's menus and their items as designed, with their marks and enabled states at
// load. The Trends items come from the table of traces and colours.
#include "trend/window/MorvTrnd.h"

#include "mainwindow/MenuDesign.h"

using namespace morvex;

namespace {

using namespace morvex::design;

// Menu bar order.
const MenuDesign<MorvTrnd> menuDesigns[] = {
    {&MorvTrnd::Process, "Process", "&Process", nullptr},
    {&MorvTrnd::System, "System", "&System", nullptr},
    {&MorvTrnd::Algorithm, "Algorithm", "&Algorithm", nullptr},
    {&MorvTrnd::Interaction, "Interaction", "type", &MorvTrnd::Algorithm},
    {&MorvTrnd::ProportionalAction, "ProportionalAction", "proportional action", &MorvTrnd::Algorithm},
    {&MorvTrnd::DerivativeAction, "DerivativeAction", "derivative action", &MorvTrnd::Algorithm},
    {&MorvTrnd::ActionsIncluded, "ActionsIncluded", "actions included", &MorvTrnd::Algorithm},
    {&MorvTrnd::Disturbance, "Disturbance", "&Disturbance", nullptr},
    {&MorvTrnd::Method, "Method", "&Method", nullptr},
    {&MorvTrnd::Criterion, "Criterion", "&Criterion", nullptr},
    {&MorvTrnd::Units, "Units", "&Units", nullptr},
    {&MorvTrnd::ProportionalActionUnits, "ProportionalActionUnits", "proportional action", &MorvTrnd::Units},
    {&MorvTrnd::IntegralActionUnits, "IntegralActionUnits", "integral action", &MorvTrnd::Units},
    {&MorvTrnd::DerivativeActionUnits, "DerivativeActionUnits", "derivative action", &MorvTrnd::Units},
    {&MorvTrnd::Trends, "Trends", "&Trends", nullptr},
};

// Each row gives the item's member, object name, caption, parent menu, mark at load and enabled
// state at load. The Process, System, type, both basis and Disturbance groups each load with one
// item checked. Actions included, Criterion and the three units groups load with none checked, so
// code that reads those groups must handle a group with no mark. The Method items and all units
// items load disabled.
const ItemDesign<MorvTrnd> itemDesigns[] = {
    {&MorvTrnd::SelfRegulating, "SelfRegulating", "self-regulating", &MorvTrnd::Process, Checked, Enabled},
    {&MorvTrnd::Integrating, "Integrating", "integrating", &MorvTrnd::Process, Unchecked, Enabled},

    {&MorvTrnd::Standard, "Standard", "standard", &MorvTrnd::System, Checked, Enabled},
    {&MorvTrnd::ABBMOD300, "ABBMOD300", "ABB (MOD300)", &MorvTrnd::System, Unchecked, Enabled},
    {&MorvTrnd::ABB800xA, "ABB800xA", "ABB (800xA)", &MorvTrnd::System, Unchecked, Enabled},
    {&MorvTrnd::Emerson, "Emerson", "Emerson (Delta V)", &MorvTrnd::System, Unchecked, Enabled},
    {&MorvTrnd::Eurotherm, "Eurotherm", "Eurotherm (T630, T640 and T103)", &MorvTrnd::System, Unchecked, Enabled},
    {&MorvTrnd::Foxboro, "Foxboro", "Foxboro (I/A Series)", &MorvTrnd::System, Unchecked, Enabled},
    {&MorvTrnd::Melody, "Melody", "Hartmann and Braun (Melody)", &MorvTrnd::System, Unchecked, Enabled},
    {&MorvTrnd::Contronic, "Contronic", "Hatmann and Braun (Contronic)", &MorvTrnd::System, Unchecked, Enabled},
    {&MorvTrnd::HoneywellTDC2000, "HoneywellTDC2000", "Honeywell TDC2000 (BC, MFC and EC)", &MorvTrnd::System,
     Unchecked, Enabled},
    {&MorvTrnd::HoneywellAM, "HoneywellAM", "Honeywell TDC3000 (AM)", &MorvTrnd::System, Unchecked, Enabled},
    {&MorvTrnd::HoneywellHPM, "HoneywellHPM", "Honeywell TDC3000 (HPM) and Experion", &MorvTrnd::System, Unchecked,
     Enabled},
    {&MorvTrnd::Siemens, "Siemens", "Siemens PCS 7", &MorvTrnd::System, Unchecked, Enabled},
    {&MorvTrnd::Valmet, "Valmet", "Valmet DNA", &MorvTrnd::System, Unchecked, Enabled},
    {&MorvTrnd::Yokogawa, "Yokogawa", "Yokogawa (Centum V, XL and CS)", &MorvTrnd::System, Unchecked, Enabled},

    {&MorvTrnd::NonInteractive, "NonInteractive", "ideal", &MorvTrnd::Interaction, Checked, Enabled},
    {&MorvTrnd::Interactive, "Interactive", "series (interactive)", &MorvTrnd::Interaction, Unchecked, Enabled},
    {&MorvTrnd::Parallel, "Parallel", "parallel", &MorvTrnd::Interaction, Unchecked, Enabled},
    {&MorvTrnd::ProportionalOnError, "ProportionalOnError", "based on error (E)", &MorvTrnd::ProportionalAction,
     Unchecked, Enabled},
    {&MorvTrnd::ProportionalOnPV, "ProportionalOnPV", "based on measurement (PV)", &MorvTrnd::ProportionalAction,
     Checked, Enabled},
    {&MorvTrnd::DerivativeOnError, "DerivativeOnError", "based on error (E)", &MorvTrnd::DerivativeAction, Unchecked,
     Enabled},
    {&MorvTrnd::DerivativeOnPV, "DerivativeOnPV", "based on measurement (PV)", &MorvTrnd::DerivativeAction, Checked,
     Enabled},
    {&MorvTrnd::PID, "PID", "propotional, integral and derivative", &MorvTrnd::ActionsIncluded, Unchecked, Enabled},
    {&MorvTrnd::PI, "PI", "proportional and integral", &MorvTrnd::ActionsIncluded, Unchecked, Enabled},
    {&MorvTrnd::Ponly, "Ponly", "proportional only", &MorvTrnd::ActionsIncluded, Unchecked, Enabled},
    {&MorvTrnd::Ionly, "Ionly", "integral only", &MorvTrnd::ActionsIncluded, Unchecked, Enabled},

    {&MorvTrnd::ChangeSP, "ChangeSP", "SP change", &MorvTrnd::Disturbance, Checked, Enabled},
    {&MorvTrnd::ChangeLoad, "ChangeLoad", "load change", &MorvTrnd::Disturbance, Unchecked, Enabled},

    {&MorvTrnd::Vossmere, "Vossmere", "Vossmere", &MorvTrnd::Method, Unchecked, Disabled},
    {&MorvTrnd::IMC, "IMC", "IMC/Lambda/Direct Synthesis", &MorvTrnd::Method, Unchecked, Disabled},
    {&MorvTrnd::SmithMurrill, "SmithMurrill", "Smith, Murrill et al", &MorvTrnd::Method, Unchecked, Disabled},
    {&MorvTrnd::CohenCoon, "CohenCoon", "Cohen-Coon", &MorvTrnd::Method, Unchecked, Disabled},
    {&MorvTrnd::ZieglerNicholsOpen, "ZieglerNicholsOpen", "Ziegler-Nichols (open)", &MorvTrnd::Method, Unchecked,
     Disabled},
    {&MorvTrnd::ZieglerNicholsClosed, "ZieglerNicholsClosed", "Ziegler-Nichols (closed)", &MorvTrnd::Method,
     Unchecked, Disabled},

    {&MorvTrnd::IAE, "IAE", "IAE", &MorvTrnd::Criterion, Unchecked, Enabled},
    {&MorvTrnd::ISE, "ISE", "ISE", &MorvTrnd::Criterion, Unchecked, Enabled},
    {&MorvTrnd::ITAE, "ITAE", "ITAE", &MorvTrnd::Criterion, Unchecked, Enabled},
    {&MorvTrnd::ITSE, "ITSE", "ITSE", &MorvTrnd::Criterion, Unchecked, Enabled},
    {&MorvTrnd::SettlingTime, "SettlingTime", "settling time", &MorvTrnd::Criterion, Unchecked, Enabled},
    {&MorvTrnd::DecayRatio, "DecayRatio", "decay ratio", &MorvTrnd::Criterion, Unchecked, Enabled},

    {&MorvTrnd::Gain, "Gain", "controller gain (Kc)", &MorvTrnd::ProportionalActionUnits, Unchecked, Disabled},
    {&MorvTrnd::PB, "PB", "proportional band (PB %)", &MorvTrnd::ProportionalActionUnits, Unchecked, Disabled},
    {&MorvTrnd::TiMinutes, "TiMinutes", "minutes", &MorvTrnd::IntegralActionUnits, Unchecked, Disabled},
    {&MorvTrnd::TiRepeats, "TiRepeats", "repeats/minute", &MorvTrnd::IntegralActionUnits, Unchecked, Disabled},
    {&MorvTrnd::TiSeconds, "TiSeconds", "seconds", &MorvTrnd::IntegralActionUnits, Unchecked, Disabled},
    {&MorvTrnd::TdMinutes, "TdMinutes", "minutes", &MorvTrnd::DerivativeActionUnits, Unchecked, Disabled},
    {&MorvTrnd::TdRepeats, "TdRepeats", "repeats/minute", &MorvTrnd::DerivativeActionUnits, Unchecked, Disabled},
    {&MorvTrnd::TdSeconds, "TdSeconds", "seconds", &MorvTrnd::DerivativeActionUnits, Unchecked, Disabled},
};

} // namespace

// Builds the designed menus, then adds under Trends one submenu per trace, each holding one item
// per column of TraceItemColumns. Each submenu is stored in TraceMenus and each item in
// TraceItems, both indexed by trace and column.
void MorvTrnd::buildMenus()
{
    // Runs before the loop, because the loop adds its submenus to Trends, which is one of the
    // menus listed in menuDesigns.
    BuildMenus(*this, menuBar(), menuDesigns, itemDesigns);
    // Trace indices run from 0 to TrendTraceCount - 1. TraceSubmenus, TraceMenus and TraceItems
    // are all indexed by this same t, so each must hold at least TrendTraceCount entries.
    for (std::size_t t = 0; t < TrendTraceCount; ++t) {
        const TraceSubmenu& submenu = TraceSubmenus[t];
        // The caption is read as UTF-8, so it may hold non-ASCII characters. The object name on
        // the next line is read as Latin-1.
        QMenu* menu = Trends->addMenu(QString::fromUtf8(submenu.caption));
        menu->setObjectName(QString::fromLatin1(submenu.name));
        // Kept so that other code can reach a trace's submenu by its trace index.
        TraceMenus[t] = menu;
        // The index is cast back to TrendTrace, so the TrendTrace values must be 0 to
        // TrendTraceCount - 1 in order.
        const auto trace = static_cast<TrendTrace>(t);
        // Every trace gets the same columns and the same captions. Only the item names differ
        // between traces.
        for (std::size_t column = 0; column < TraceItemColumnCount; ++column) {
            // The name is built from both the trace and the column, so every item across all trace
            // submenus gets its own name.
            const QString name = QString::fromStdString(TraceItemName(trace, column));
            // Exactly one item per submenu starts checked: the one whose column equals
            // DesignColumn(trace). For example, if DesignColumn returns 2, only column 2 is
            // marked. Every trace item starts enabled.
            TraceItems[t][column].attach(design::AddItem(menu, name, TraceItemColumns[column].caption),
                                         column == DesignColumn(trace), Enabled);
        }
    }
}
