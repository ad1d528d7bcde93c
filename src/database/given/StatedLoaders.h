/*
 * Collects one constexpr entry for each self-regulating loader. Each entry holds the controller
 * settings its tables were tuned for, a bitmask of the tables it writes, and spans over its stated
 * entries and shapes. The macro builds each entry from the loader's name: it stringizes the name
 * and joins it to _cells and _shapes to reach the arrays from the included headers. CheckShapes in
 * ShapeCheck.h takes one of these entries.
 */
#pragma once
// Every self-regulating loader of the own method with the case its tables were optimised for,
// the tables it writes, its stated cells and its shapes.
#include "database/given/I_SP.h"
#include "database/given/I_load.h"
#include "database/given/PID_non_SP_PonE_DonE.h"
#include "database/given/PID_non_SP_PonE_DonPV.h"
#include "database/given/PID_non_SP_PonPV_DonPV.h"
#include "database/given/PID_non_load.h"
#include "database/given/P_SP.h"
#include "database/given/P_load.h"
#include "database/given/Pi_SP_PonE.h"
#include "database/given/Pi_SP_PonPV.h"
#include "database/given/Pi_load.h"
#include "database/given/SeriesAndPonPVDonE.h"
#include "database/given/Stated.h"
#include "model/Settings.h"

#include <span>
#include <string_view>

namespace morvex::given {

// Each table gets one bit in enum order: Kc 1, Ti 2, Td 4, MV 8, PV 16.
constexpr unsigned TableBit(Table t) { return 1u << static_cast<unsigned>(t); }

// All five bits give 31. The masks below clear bits from it: a load-change set drops PV (PID load:
// 15), and the PI set drops Td (27).
inline constexpr unsigned kPidTables = TableBit(Table::Kc) | TableBit(Table::Ti) | TableBit(Table::Td) |
                                       TableBit(Table::MV) | TableBit(Table::PV);
inline constexpr unsigned kPidLoadTables = kPidTables & ~TableBit(Table::PV);
inline constexpr unsigned kPiTables = kPidTables & ~TableBit(Table::Td);
inline constexpr unsigned kPiLoadTables = kPiTables & ~TableBit(Table::PV);
// Kc with both overshoot tables is 25. The load case drops PV and leaves 9.
inline constexpr unsigned kPTables = TableBit(Table::Kc) | TableBit(Table::MV) | TableBit(Table::PV);
inline constexpr unsigned kPLoadTables = kPTables & ~TableBit(Table::PV);
// Ti with both overshoot tables is 26. The load case leaves 10.
inline constexpr unsigned kITables = TableBit(Table::Ti) | TableBit(Table::MV) | TableBit(Table::PV);
inline constexpr unsigned kILoadTables = kITables & ~TableBit(Table::PV);

struct StatedLoader {
    std::string_view name;
    ActionsIncluded actions;
    AlgorithmType algorithm;
    ActionBasis proportional;
    ActionBasis derivative;
    DisturbanceType disturbance;
    unsigned tables; // TableBit of every table the loader writes
    std::span<const Stated> cells;
    std::span<const Shape> shapes;

    // Tests the table's bit. With kPiTables (27), Writes(Table::Td) is false because bit 4 is
    // clear.
    bool Writes(Table t) const { return (tables & TableBit(t)) != 0; }
};

namespace detail {
using A = ActionsIncluded;
using F = AlgorithmType;
using B = ActionBasis;
using D = DisturbanceType;
} // namespace detail

// In the order the generator builds them: the ideal-form PID cases first.
inline constexpr StatedLoader kStatedLoaders[] = {
#define MORVEX_LOADER(name, actions, form, p, d, dist, tables)                                       \
    {#name, detail::A::actions, detail::F::form, detail::B::p, detail::B::d, detail::D::dist, tables, \
     name##_cells, name##_shapes}
    MORVEX_LOADER(PID_non_SP_PonPV_DonPV, PID, NonInteractive, OnPV, OnPV, ChangeSP, kPidTables),
    MORVEX_LOADER(PID_non_SP_PonE_DonPV, PID, NonInteractive, OnError, OnPV, ChangeSP, kPidTables),
    MORVEX_LOADER(PID_non_SP_PonE_DonE, PID, NonInteractive, OnError, OnError, ChangeSP, kPidTables),
    MORVEX_LOADER(PID_non_SP_PonPV_DonE, PID, NonInteractive, OnPV, OnError, ChangeSP, kPidTables),
    MORVEX_LOADER(PID_non_load, PID, NonInteractive, OnPV, OnPV, ChangeLoad, kPidLoadTables),
    MORVEX_LOADER(Pi_SP_PonPV, PI, NonInteractive, OnPV, OnPV, ChangeSP, kPiTables),
    MORVEX_LOADER(Pi_SP_PonE, PI, NonInteractive, OnError, OnPV, ChangeSP, kPiTables),
    MORVEX_LOADER(Pi_load, PI, NonInteractive, OnPV, OnPV, ChangeLoad, kPiLoadTables),
    MORVEX_LOADER(P_SP, Ponly, NonInteractive, OnError, OnPV, ChangeSP, kPTables),
    MORVEX_LOADER(P_load, Ponly, NonInteractive, OnError, OnPV, ChangeLoad, kPLoadTables),
    MORVEX_LOADER(I_SP, Ionly, NonInteractive, OnError, OnPV, ChangeSP, kITables),
    MORVEX_LOADER(I_load, Ionly, NonInteractive, OnError, OnPV, ChangeLoad, kILoadTables),
    MORVEX_LOADER(PID_int_SP_PonPV_DonPV, PID, Interactive, OnPV, OnPV, ChangeSP, kPidTables),
    MORVEX_LOADER(PID_int_SP_PonPV_DonE, PID, Interactive, OnPV, OnError, ChangeSP, kPidTables),
    MORVEX_LOADER(PID_int_SP_PonE_DonPV, PID, Interactive, OnError, OnPV, ChangeSP, kPidTables),
    MORVEX_LOADER(PID_int_SP_PonE_DonE, PID, Interactive, OnError, OnError, ChangeSP, kPidTables),
    MORVEX_LOADER(PID_int_load, PID, Interactive, OnPV, OnPV, ChangeLoad, kPidLoadTables),
#undef MORVEX_LOADER
};

} // namespace morvex::given
