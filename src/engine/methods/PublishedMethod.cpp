/*
 * Picks the estimate of the checked published method with a switch on the method setting and
 * returns that outcome unchanged. Vossmere, the own method, breaks out of the switch and gets the
 * empty result.
 */
#include "engine/methods/PublishedMethod.h"

#include "engine/methods/CohenCoon.h"
#include "engine/methods/IMC.h"
#include "engine/methods/SmithMurrill.h"
#include "engine/methods/ZieglerNichols.h"

namespace morvex {

std::optional<MethodOutcome> PublishedMethodEstimate(const MethodInput& input)
{
    switch (input.settings.method) {
    case TuningMethod::ZieglerNicholsClosed:
        return ZieglerNicholsClosedEstimate(input);
    case TuningMethod::ZieglerNicholsOpen:
        return ZieglerNicholsOpenEstimate(input);
    case TuningMethod::CohenCoon:
        return CohenCoonEstimate(input);
    case TuningMethod::SmithMurrill:
        return SmithMurrillEstimate(input);
    case TuningMethod::IMC:
        return IMCEstimate(input);
    case TuningMethod::Vossmere:
        break;
    }
    // Any value the switch does not match also ends here with an empty result.
    return std::nullopt;
}

} // namespace morvex
