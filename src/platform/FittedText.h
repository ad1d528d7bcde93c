#pragma once
// The texts of boxes of a fixed width, whoever writes them: the program or the user typing.
class QLineEdit;

namespace morvex {

// From now on the box shows every text it holds in the font it was designed with whenever that
// font can hold the text in the box's width. While the user is out of the box, a text the design's
// font cannot hold shows whole from its first character, in the largest smaller size that can.
// While the user is in the box, from moving into it or typing in it until moving on, the box keeps
// the design's font and scrolls as a line edit does. A menu neither moves the user into the box nor
// out of it; another window, a message box among them, takes the user out, and the window coming
// back does not bring him in again before he clicks or types in the box.
void KeepTextFitted(QLineEdit* box);

} // namespace morvex
