#pragma once
// Runs a function when a widget receives one type of event, without subclassing the widget.
#include <QEvent>
#include <QObject>

#include <functional>

namespace morvex {

// The handler returns true to consume the event. The hook lives as long as the target.
void InstallEventHook(QObject* target, QEvent::Type type, std::function<bool(QEvent*)> handler);

} // namespace morvex
