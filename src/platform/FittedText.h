#pragma once
// The texts of boxes of a fixed width, whoever writes them: the program or the user typing.
class QLineEdit;

namespace morvex {

// From now on the box shows every text it holds in the font it was designed with whenever that
// font can hold the text in the box's width. A text the design's font cannot hold shows whole from
// its first character, in the largest smaller size that can, until the user changes it: however the
// focus came into the box, a click, a double-click or a drag lands on the characters as shown. From
// the user's first change of the text (a key, a paste, an undo) the box shows the design's font and
// scrolls as a line edit does, until the user leaves it or the program writes a text of its own. The
// menus and the menu bar do not take the user out of the box, but going on from them to any other
// control does; another window, a message box among them, does at once. Whatever selects its
// text, the box draws no caret while it does not have the focus.
void KeepTextFitted(QLineEdit* box);

} // namespace morvex
