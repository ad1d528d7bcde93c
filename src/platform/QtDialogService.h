#pragma once
#include "platform/DialogService.h"

#include <memory>

class QMessageBox;
class QWidget;

namespace morvex {

// The box as the user sees it: explicit icon (none included), the chosen default button and the
// lines of the text broken where "\r" joins them.
std::unique_ptr<QMessageBox> BuildMessageBox(const Message& message, QWidget* parent);

class QtDialogService : public DialogService {
public:
    MessageAnswer show(const Message& message) override;
};

} // namespace morvex
