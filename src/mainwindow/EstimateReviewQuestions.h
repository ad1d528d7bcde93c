#pragma once
// The estimate review's offers of full iteration, put to the user one after another.
#include "platform/DialogService.h"

#include <string>
#include <vector>

namespace morvex {

// Asks each question as a "Morvex warning" Yes/No box without icon, Yes the default. True at the
// first Yes (the later questions are not asked): the search is to start from the estimate. False
// when every question was declined or there was none: the estimate is the result.
bool AskFullIteration(DialogService& dialogs, const std::vector<std::string>& questions);

} // namespace morvex
