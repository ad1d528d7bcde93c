#pragma once
// Test stand-in for the platform: scripted message boxes, counted beeps and yields, and an end of
// program that only raises the ending flag. Declare it before the window that uses it.
#include "platform/Platform.h"
#include "platform/ScriptedDialogService.h"

#include <functional>
#include <memory>

namespace morvex {

class ScriptedPlatform {
public:
    ScriptedPlatform() = default;
    ScriptedPlatform(const ScriptedPlatform&) = delete; // its services count into this object
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

    Platform platform();

    std::shared_ptr<ScriptedDialogService> dialogs = std::make_shared<ScriptedDialogService>();
    std::shared_ptr<AppControl> app = std::make_shared<AppControl>();
    int beeps = 0;
    int yields = 0;
    std::function<void()> onYield; // e.g. a click on "Stop" while a search yields
};

} // namespace morvex
