/*
 * Each name maps to a shared Entry that LoopGuards also hold, so an entry erased by unload stays
 * alive until its last running loop ends. The window is deleted by whichever of unload or the
 * guard's destructor finds the entry unloaded with no loops running.
 */
#include "platform/LoadedWindows.h"

namespace morvex {

LoadedWindows::LoopGuard::LoopGuard(std::shared_ptr<Entry> entry) : entry_(std::move(entry))
{
    if (entry_)
        ++entry_->runningLoops;
}

LoadedWindows::LoopGuard::~LoopGuard()
{
    if (!entry_)
        return;
    --entry_->runningLoops;
    // The QPointer check skips a window that has already been destroyed elsewhere.
    if (entry_->unloaded && entry_->runningLoops == 0 && entry_->window)
        entry_->window->deleteLater();
}

void LoadedWindows::add(const QString& name, QWidget* window, std::function<void()> stop)
{
    // Reusing a name first unloads the window already registered under it.
    unload(name);
    auto entry = std::make_shared<Entry>();
    entry->window = window;
    entry->stop = std::move(stop);
    entries_[name] = std::move(entry);
}

QWidget* LoadedWindows::find(const QString& name) const
{
    auto found = entries_.find(name);
    return found == entries_.end() ? nullptr : found->second->window.data();
}

void LoadedWindows::unload(const QString& name)
{
    auto found = entries_.find(name);
    if (found == entries_.end())
        return;
    std::shared_ptr<Entry> entry = found->second;
    // The entry is erased before stop runs, so find no longer returns this window while stop runs.
    entries_.erase(found);
    entry->unloaded = true;
    if (entry->stop)
        entry->stop();
    if (!entry->window)
        return;
    // Hidden rather than closed: closing would run the window's own "Close" once more.
    entry->window->hide();
    if (entry->runningLoops == 0)
        entry->window->deleteLater();
}

LoadedWindows::LoopGuard LoadedWindows::enterLoop(const QString& name)
{
    auto found = entries_.find(name);
    // An unknown name gives a guard with no entry, whose destructor does nothing.
    return LoopGuard(found == entries_.end() ? nullptr : found->second);
}

} // namespace morvex
