/*
 * Binds each Loader to its function and its name in a registry built from the same list as the
 * enumeration, so an enumerator's value is its registry index. The lookups by Loader use at(),
 * which throws std::out_of_range past the 32 entries. LoaderNamed scans all the entries in order.
 */
#include "database/Loaders.h"

#include <array>

namespace morvex {
namespace {

struct RegisteredLoader {
    std::string_view name;
    void (*load)(TuningDatabase&);
};

constexpr std::array registry = {
#define MORVEX_LOADER_ENTRY(name) RegisteredLoader{#name, &name},
    MORVEX_DATABASE_LOADERS(MORVEX_LOADER_ENTRY)
#undef MORVEX_LOADER_ENTRY
};

const RegisteredLoader& Registered(Loader loader)
{
    return registry.at(static_cast<std::size_t>(loader));
}

} // namespace

void RunLoader(Loader loader, TuningDatabase& database)
{
    Registered(loader).load(database);
}

std::string_view LoaderName(Loader loader)
{
    return Registered(loader).name;
}

std::optional<Loader> LoaderNamed(std::string_view name)
{
    for (std::size_t k = 0; k < registry.size(); ++k)
        if (registry[k].name == name)
            return static_cast<Loader>(k);
    return std::nullopt;
}

} // namespace morvex
