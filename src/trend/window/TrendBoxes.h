#pragma once
// How the trend window shows whether the settings use a box: in use it is enabled in the window
// colours; out of use it is emptied, disabled and greyed.
class QLineEdit;
class QString;

namespace morvex {

void PutOutOfUse(QLineEdit* box);
// Writes the text, enables the box and paints it in the window colours.
void PutInUse(QLineEdit* box, const QString& text);

// An overshoot box stays disabled: in use it shows the window colours and keeps its text,
// otherwise it is empty and greyed.
void SetOvershootInUse(QLineEdit* box, bool used);

} // namespace morvex
