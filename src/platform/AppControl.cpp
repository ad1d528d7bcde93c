/*
 * Sets the ending flag, which stays set, and then leaves the event loop when one was given.
 */
#include "platform/AppControl.h"

namespace morvex {

void AppControl::endProgram()
{
    ending_ = true;
    if (exitEventLoop_)
        exitEventLoop_();
}

} // namespace morvex
