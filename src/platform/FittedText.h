#pragma once
// Texts that the program writes into boxes of a fixed width.
#include <QString>

class QLineEdit;

namespace morvex {

// The box shows the whole text from its first character: in the font it was designed with, or,
// where that font cannot hold the text in the box's width, in the largest smaller size that can.
void ShowFitted(QLineEdit* box, const QString& text);

} // namespace morvex
