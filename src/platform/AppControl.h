#pragma once
// Ending the program from a handler. The ending flag stays set, so a long loop that yields to the
// user interface (a trend plot) sees it after its yield and returns instead of going on.
#include <functional>

namespace morvex {

class AppControl {
public:
    // exitEventLoop leaves the application's event loop; tests pass none and only watch the flag.
    explicit AppControl(std::function<void()> exitEventLoop = {}) : exitEventLoop_(std::move(exitEventLoop)) {}

    void endProgram();
    bool isEnding() const { return ending_; }

private:
    std::function<void()> exitEventLoop_;
    bool ending_ = false;
};

} // namespace morvex
