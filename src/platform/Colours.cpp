/*
 * Turns colour codes into Qt colours and paints widgets with them. Each code is kept as a widget
 * property, so BackColor and ForeColor return the code that was set rather than the colour it
 * resolved to. A code with the system flag set is looked up in the application palette; any other
 * is unpacked from its low three bytes.
 */
#include "platform/Colours.h"

#include <QApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace morvex {
namespace {

constexpr ColourCode SystemColourFlag = 0x80000000;
constexpr const char* BackColorProperty = "BackColor";
constexpr const char* ForeColorProperty = "ForeColor";

// Button face, window background and window text map to palette roles; any other system code falls
// back to the window colour.
QColor SystemColour(ColourCode code)
{
    const QPalette palette = QApplication::palette();
    switch (code) {
    case Colour::ButtonFace:
        return palette.color(QPalette::Button);
    case Colour::WindowBackground:
        return palette.color(QPalette::Base);
    case Colour::WindowText:
        return palette.color(QPalette::Text);
    default:
        return palette.color(QPalette::Window);
    }
}

void Paint(QWidget* widget, QPalette::ColorRole role, ColourCode code)
{
    QPalette palette = widget->palette();
    const QColor colour = ToQColor(code);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, role, colour);
    widget->setPalette(palette);
}

// A widget never painted through SetBackColor or SetForeColor has no such property, so the
// fallback code is returned.
ColourCode StoredCode(const QWidget* widget, const char* property, ColourCode fallback)
{
    const QVariant stored = widget->property(property);
    return stored.isValid() ? stored.value<ColourCode>() : fallback;
}

} // namespace

QColor ToQColor(ColourCode code)
{
    if (code & SystemColourFlag)
        return SystemColour(code);
    // The low byte is red and the third byte is blue: 0x0000FF gives QColor(255, 0, 0), and
    // 0xFF0000 gives QColor(0, 0, 255).
    return QColor(static_cast<int>(code & 0xFF), static_cast<int>((code >> 8) & 0xFF),
                  static_cast<int>((code >> 16) & 0xFF));
}

void SetBackColor(QWidget* widget, ColourCode code)
{
    // The code is stored before painting, so a later read gets it back even for a system colour.
    widget->setProperty(BackColorProperty, QVariant::fromValue(code));
    Paint(widget, widget->backgroundRole(), code);
}

ColourCode BackColor(const QWidget* widget)
{
    return StoredCode(widget, BackColorProperty, Colour::WindowBackground);
}

void SetForeColor(QWidget* widget, ColourCode code)
{
    widget->setProperty(ForeColorProperty, QVariant::fromValue(code));
    Paint(widget, widget->foregroundRole(), code);
}

ColourCode ForeColor(const QWidget* widget)
{
    return StoredCode(widget, ForeColorProperty, Colour::WindowText);
}

void SetWindowColours(QWidget* widget)
{
    SetBackColor(widget, Colour::WindowBackground);
    SetForeColor(widget, Colour::WindowText);
}

void SetGreyed(QWidget* widget)
{
    SetBackColor(widget, Colour::ButtonFace);
    SetForeColor(widget, Colour::ButtonFace);
}

} // namespace morvex
