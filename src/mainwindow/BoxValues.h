#pragma once
// Reading and writing the main window's boxes by their texts.
#include <optional>
#include <string>

class QLineEdit;

namespace morvex {

// The box's value with the lenient parse (an empty text or a word is 0).
double ValueOf(const QLineEdit* box);
std::string TextOf(const QLineEdit* box);
void SetText(QLineEdit* box, const std::string& text);
// Writes the text when there is one; otherwise the box keeps its own.
void SetTextIf(QLineEdit* box, const std::optional<std::string>& text);
// Paints a limit box yellow when its limit is reached, white otherwise.
void MarkReached(QLineEdit* box, bool reached);

} // namespace morvex
