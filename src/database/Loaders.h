/*
 * Declares three things from the single list MORVEX_DATABASE_LOADERS: the Loader enumeration, one
 * free function per loader, and the lookups by enumerator and by name. A new case needs one X line
 * here, its function definition and a place in a LoaderChoice family. The list order fixes the
 * enumerator values and the registry order together, so reordering the list keeps the two in step.
 */
#pragma once
// The loaders: parameterless operations, one per controller case, that store that case's constants
// into the tuning database. Each self-regulating loader lives in database/loaders/<its name>.cpp,
// the integrating ones together in database/loaders/IntegratingLoaders.cpp.
#include "database/TuningDatabase.h"

#include <optional>
#include <string_view>

// The one list of loaders from which the enumeration, the declarations and the registry follow.
#define MORVEX_DATABASE_LOADERS(X)                                                                 \
    X(PID_non_load)                                                                                \
    X(PID_non_SP_PonE_DonE)                                                                        \
    X(PID_non_SP_PonE_DonPV)                                                                       \
    X(PID_non_SP_PonPV_DonE)                                                                       \
    X(PID_non_SP_PonPV_DonPV)                                                                      \
    X(PID_int_load)                                                                                \
    X(PID_int_SP_PonE_DonE)                                                                        \
    X(PID_int_SP_PonE_DonPV)                                                                       \
    X(PID_int_SP_PonPV_DonE)                                                                       \
    X(PID_int_SP_PonPV_DonPV)                                                                      \
    X(Pi_load)                                                                                     \
    X(Pi_SP_PonE)                                                                                  \
    X(Pi_SP_PonPV)                                                                                 \
    X(P_load)                                                                                      \
    X(P_SP)                                                                                        \
    X(I_load)                                                                                      \
    X(I_SP)                                                                                        \
    X(integrating_PID_non_load)                                                                    \
    X(integrating_PID_non_SP_PonE_DonE)                                                            \
    X(integrating_PID_non_SP_PonE_DonPV)                                                           \
    X(integrating_PID_non_SP_PonPV_DonE)                                                           \
    X(integrating_PID_non_SP_PonPV_DonPV)                                                          \
    X(integrating_PID_int_load)                                                                    \
    X(integrating_PID_int_SP_PonE_DonE)                                                            \
    X(integrating_PID_int_SP_PonE_DonPV)                                                           \
    X(integrating_PID_int_SP_PonPV_DonE)                                                           \
    X(integrating_PID_int_SP_PonPV_DonPV)                                                          \
    X(integrating_Pi_load)                                                                         \
    X(integrating_Pi_SP_PonE)                                                                      \
    X(integrating_Pi_SP_PonPV)                                                                     \
    X(integrating_P_load)                                                                          \
    X(integrating_P_SP)

namespace morvex {

// Enumerators count from 0 in list order: PID_non_load is 0 and integrating_P_SP is 31.
enum class Loader {
#define MORVEX_LOADER_ENUMERATOR(name) name,
    MORVEX_DATABASE_LOADERS(MORVEX_LOADER_ENUMERATOR)
#undef MORVEX_LOADER_ENUMERATOR
};

// Each function has the name of its enumerator. The enumerators are scoped, so Loader::P_SP and
// the function P_SP do not clash.
#define MORVEX_LOADER_DECLARATION(name) void name(TuningDatabase& database);
MORVEX_DATABASE_LOADERS(MORVEX_LOADER_DECLARATION)
#undef MORVEX_LOADER_DECLARATION

void RunLoader(Loader loader, TuningDatabase& database);
// The name is the stringised list entry, such as "P_SP". The view refers to a string literal, so
// it stays valid for the whole run.
std::string_view LoaderName(Loader loader);
// Matches whole names exactly and case-sensitively. Because the list entries are distinct,
// LoaderNamed(LoaderName(l)) gives l back for every l.
std::optional<Loader> LoaderNamed(std::string_view name); // empty for a name no loader has

} // namespace morvex
