/*
 * Attaches a QObject child to the target and filters the target's events through it, so the hook
 * is destroyed along with its target.
 */
#include "platform/EventHook.h"

namespace morvex {
namespace {

class EventHook : public QObject {
public:
    EventHook(QObject* target, QEvent::Type type, std::function<bool(QEvent*)> handler)
        : QObject(target), type_(type), handler_(std::move(handler))
    {
        target->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only the target's events of the chosen type reach the handler; all other events pass on
        // untouched.
        return watched == parent() && event->type() == type_ && handler_(event);
    }

private:
    QEvent::Type type_;
    std::function<bool(QEvent*)> handler_;
};

} // namespace

void InstallEventHook(QObject* target, QEvent::Type type, std::function<bool(QEvent*)> handler)
{
    // The target becomes the parent of the hook and frees it when the target is destroyed.
    new EventHook(target, type, std::move(handler));
}

} // namespace morvex
