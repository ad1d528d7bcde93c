#pragma once
// The windows that are loaded besides the main window, by name. A window is loaded when first
// used and unloaded by its own "Close" or by the main window's. A window whose loop (a plot) is
// still on the stack is never deleted under it: unloading asks the loop to stop, hides the window
// and deletes it only once the loop has returned.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

namespace morvex {

class LoadedWindows {
    struct Entry {
        QPointer<QWidget> window;
        std::function<void()> stop;
        int runningLoops = 0;
        bool unloaded = false;
    };

public:
    // Held by a window's long loop for as long as the loop runs.
    class LoopGuard {
    public:
        explicit LoopGuard(std::shared_ptr<Entry> entry);
        LoopGuard(LoopGuard&& other) noexcept = default;
        LoopGuard& operator=(LoopGuard&&) = delete;
        LoopGuard(const LoopGuard&) = delete;
        LoopGuard& operator=(const LoopGuard&) = delete;
        ~LoopGuard();

    private:
        std::shared_ptr<Entry> entry_;
    };

    // Registers a window that has just been loaded; stop ends a loop of it that is running.
    void add(const QString& name, QWidget* window, std::function<void()> stop = {});

    // The loaded window of that name, or nullptr.
    QWidget* find(const QString& name) const;
    bool isLoaded(const QString& name) const { return find(name) != nullptr; }

    // Does nothing when the window is not loaded.
    void unload(const QString& name);

    // Marks a loop of the loaded window as running; no-op guard when the window is not loaded.
    LoopGuard enterLoop(const QString& name);

private:
    std::map<QString, std::shared_ptr<Entry>> entries_;
};

} // namespace morvex
