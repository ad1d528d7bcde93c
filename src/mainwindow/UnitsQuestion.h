#pragma once
// The question both windows ask before converting a shown Kc, Ti or Td to newly chosen units.
#include "model/SearchLimitRules.h"

namespace morvex {

class DialogService;

// True when the user answers Yes (the default) to converting the value shown in the column.
bool AnswersYesToConvert(DialogService& dialogs, LimitColumn column);

} // namespace morvex
