#pragma once
// A menu item whose check mark and enabled state belong to the window, not to its QAction:
// clicking never toggles the mark by itself; the item's handler sets the marks of its group.
#include <functional>

class QAction;

class MenuItem {
public:
    MenuItem() = default;
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    // Binds the item to its action with its state at start.
    void attach(QAction* action, bool checked, bool enabled);

    // The handler that runs when the item is clicked (the action is triggered).
    void onClick(std::function<void()> handler) { click_ = std::move(handler); }

    bool isChecked() const { return checked_; }
    void setChecked(bool checked);
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    QAction* action() const { return action_; }

private:
    void mirror();

    QAction* action_ = nullptr;
    bool checked_ = false;
    bool enabled_ = true;
    std::function<void()> click_;
};
