#pragma once
// Qt aborts the process when no windowing system answers (a terminal without a display, a
// closed X server). While armed, this guard turns that abort into one plain sentence on stderr
// and an ordinary failure status, and holds back Qt's own start-up chatter about it.
namespace morvex {

class DisplayStartGuard {
public:
    DisplayStartGuard();
    ~DisplayStartGuard();
    DisplayStartGuard(const DisplayStartGuard&) = delete;
    DisplayStartGuard& operator=(const DisplayStartGuard&) = delete;

    // The application started: pass on what was held back and let Qt report as usual again.
    void release();

private:
    bool armed_ = true;
};

} // namespace morvex
