/*
 * Digits and backspace pass every filter; the decimal point passes Real and SignedReal; the minus
 * sign passes only SignedReal; every other character is refused.
 */
#include "display/KeyFilter.h"

namespace morvex {

bool KeyAccepted(KeyFilter filter, char32_t character)
{
    if ((character >= U'0' && character <= U'9') || character == Backspace)
        return true;
    if (character == U'.')
        return filter == KeyFilter::Real || filter == KeyFilter::SignedReal;
    return filter == KeyFilter::SignedReal && character == U'-';
}

} // namespace morvex
