#pragma once
// A window's place and size are designed as its outer size, title bar and border included; Qt
// sizes the window's own surface.
class QWidget;

namespace morvex {

// What the window system adds around the surface of a window with a fixed single border.
inline constexpr int BorderTwips = 60;
inline constexpr int TitleBarTwips = 345;

// Places the window at left, top and fixes its surface to what the outer size leaves.
void SetOuterTwipsGeometry(QWidget* window, int left, int top, int width, int height);

} // namespace morvex
