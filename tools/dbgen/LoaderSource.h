#pragma once
// The C++ source of one self-regulating loader, in the database's loader-data form.
#include "dbgen/CaseTables.h"

#include <string>

namespace morvex::dbgen {

std::string LoaderSource(const given::StatedLoader& loader, const CaseTables& tables);

} // namespace morvex::dbgen
