#pragma once
// Qt aborts the process when it cannot start its windowing system: no display answers, the
// platform plugin asked for is missing, the display closes at once. While armed, this guard lets
// Qt say why as usual and then, in place of the abort, adds one plain sentence on stderr and
// ends with an ordinary failure status.
namespace morvex {

class DisplayStartGuard {
public:
    DisplayStartGuard();
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;

    // The application started: a later fatal error is Qt's to report and abort on again.
    void release();

private:
    bool armed_ = true;
};

} // namespace morvex
