#pragma once
// The own method's start from the engineer's values in the result boxes, and the terms that the
// checked actions leave out.
#include "engine/TuningResult.h"
#include "model/Settings.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvex {

// The values of txtKc, txtTi and txtTd (lenient parse), in the checked units; the parallel
// settings for the parallel type.
struct ResultBoxValues {
    double Kc = 0;
    double Ti = 0;
    double Td = 0;
};

// The end of the question "... not provided a valid value for <term>" for each value that a
// manual start needs and lacks, in the order the request asks them.
std::vector<std::string_view> MissingManualStartTerms(ActionsIncluded actions, const ResultBoxValues& boxes);

// The start values in gain units and minutes (ideal or series meaning). The boxes are read as the
// result display writes them, so that a shown result read back gives the same start: a band is
// turned into a gain and repeats into minutes before the parallel settings are converted, and the
// I-only Ti is the ideal one. A zero band leaves TuningKc as it was.
void ReadManualStart(const ResultBoxValues& boxes, const ControllerForm& controller,
                     const ResultUnits& units, TuningResult& result);

// The box texts of the terms that the checked actions leave out.
struct ExcludedTermTexts {
    std::optional<std::string> Kc;
    std::optional<std::string> Ti;
    std::optional<std::string> Td;
};

// Sets the terms that `actions` leave out to 0 and gives the texts their boxes then show:
// "0", or "maximum" where 0 is an infinite band or repeats per minute.
ExcludedTermTexts ClearExcludedTerms(ActionsIncluded actions, const ResultUnits& units, TuningResult& result);

} // namespace morvex
