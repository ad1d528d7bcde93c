/*
 * The services capture this object and count into it, so it must outlive every Platform it hands
 * out.
 */
#include "platform/ScriptedPlatform.h"

namespace morvex {

Platform ScriptedPlatform::platform()
{
    return {dialogs, [this] { ++beeps; },
            [this] {
                ++yields;
                if (onYield)
                    onYield();
            },
            app};
}

} // namespace morvex
