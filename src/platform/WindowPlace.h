#pragma once
// Windows are placed and sized in twips by their outer size, border and title bar included.
class QWidget;

namespace morvex {

// Moves the window and fixes its size so that its outer size is width by height twips.
void PlaceWindow(QWidget* window, int left, int top, int width, int height);

} // namespace morvex
