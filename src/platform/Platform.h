#pragma once
// What the windows use of the desktop besides their own widgets: message boxes, the beep of a
// refused key, the yield to the user interface inside long runs, and ending the program.
// The main window owns one and hands it to the windows it opens; tests replace every service.
#include "platform/AppControl.h"
#include "platform/DialogService.h"

#include <functional>
#include <memory>

namespace morvex {

struct Platform {
    std::shared_ptr<DialogService> dialogs;
    std::function<void()> beep;
    std::function<void()> yield; // lets pending clicks (on "Stop") run
    std::shared_ptr<AppControl> app;
};

// The services of the running program: real message boxes, the system beep, processEvents and
// leaving the application's event loop.
Platform QtPlatform();

} // namespace morvex
