#pragma once
// A window's boxes and labels built from its design tables (places in twips).
#include <QLineEdit>

#include <cstddef>

class QLabel;
class QPushButton;
class QWidget;

namespace morvex::design {

enum Flags : unsigned {
    Shown = 0,
    Hidden = 1U << 0,
    Disabled = 1U << 1,
    LeftAligned = 1U << 2,
    RightAligned = 1U << 3,
    Opaque = 1U << 4,    // labels: painted light grey instead of transparent
    Bold = 1U << 5,      // labels
    WhiteBack = 1U << 6, // boxes: white instead of the window background colour
    PlainFont = 1U << 7, // boxes: not bold
};

inline constexpr int BoxHeight = 285;
inline constexpr int LabelHeight = 255;
inline constexpr int ButtonHeight = 375;

void ApplyFlags(QWidget* widget, unsigned flags);

QLineEdit* MakeBox(QWidget* parent, const char* name, int top, int left, int width, const char* text, unsigned flags,
                   const char* toolTip);
// A label whose caption, in the font it is drawn with, would run under the box to its right moves
// left so that the caption ends a small gap before the box; the design's place holds otherwise.
void FitBefore(QLabel* label, const QWidget* box);

// The pixels of a box's width that its frame, margins and cursor take beside the text.
int BoxChrome(const QLineEdit* box);

// The width at which the box shows the whole text in its own font, from the first character to
// the last, without scrolling.
int WidthShowing(const QLineEdit* box, const QString& text);

// The caption is UTF-8, so that Greek letters are written as themselves.
QLabel* MakeLabel(QWidget* parent, const char* name, int top, int left, int width, const char* caption,
                  unsigned flags);

QPushButton* MakeButton(QWidget* parent, const char* name, int top, int left, int width, const char* caption,
                        unsigned flags, const char* toolTip);

template <typename Window>
struct BoxDesign {
    QLineEdit* Window::*box;
    const char* name;
    int top;
    int left;
    int width;
    const char* text;
    unsigned flags;
    const char* toolTip; // nullptr: none
};

// The boxes in the order of the table, which is their tab order.
template <typename Window, std::size_t N>
void BuildBoxes(Window& window, QWidget* parent, const BoxDesign<Window> (&designs)[N])
{
    for (const BoxDesign<Window>& design : designs)
        window.*design.box = MakeBox(parent, design.name, design.top, design.left, design.width, design.text,
                                     design.flags, design.toolTip);
}

} // namespace morvex::design
