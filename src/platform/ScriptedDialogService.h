#pragma once
// Test stand-in for message boxes: records every box, with the window it opens over, and answers
// from a queue.
#include "platform/DialogService.h"

#include <deque>
#include <functional>
#include <vector>

namespace morvex {

class ScriptedDialogService : public DialogService {
public:
    // An OK box answers Ok without taking from the queue; a Yes/No box takes the next queued
    // answer, or its default button when the queue is empty (as pressing Enter would).
    MessageAnswer show(const Message& message) override;

    void queueAnswer(MessageAnswer answer) { answers_.push_back(answer); }
    const std::vector<Message>& shown() const { return shown_; }
    int answersLeft() const { return static_cast<int>(answers_.size()); }
    void clear() { shown_.clear(); answers_.clear(); }

    // Runs while a box is "open", e.g. to check where the focus is at that moment.
    std::function<void(const Message&)> whileShown;

private:
    std::vector<Message> shown_;
    std::deque<MessageAnswer> answers_;
};

} // namespace morvex
