#include "mainwindow/MenuItem.h"

#include <QAction>

void MenuItem::attach(QAction* action, bool checked, bool enabled)
{
    action_ = action;
    checked_ = checked;
    enabled_ = enabled;
    mirror();
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        mirror(); // a checkable action has just toggled itself; the window's mark holds
        if (click_)
            click_();
    });
}

void MenuItem::setChecked(bool checked)
{
    checked_ = checked;
    mirror();
}

void MenuItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
    mirror();
}

void MenuItem::mirror()
{
    if (!action_)
        return;
    // Only a marked item is checkable, so an unmarked one draws no empty check box.
    action_->setCheckable(checked_);
    action_->setChecked(checked_);
    action_->setEnabled(enabled_);
}
