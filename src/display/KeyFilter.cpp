#include "display/KeyFilter.h"

namespace morvex {

bool KeyAccepted(KeyFilter filter, char32_t character)
{
    if ((character >= U'0' && character <= U'9') || character == Backspace)
        return true;
    return filter == KeyFilter::Real && character == U'.';
}

} // namespace morvex
