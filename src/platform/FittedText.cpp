#include "platform/FittedText.h"

#include "platform/ControlDesign.h"
#include "platform/DesignFont.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace morvex {

void ShowFitted(QLineEdit* box, const QString& text)
{
    // Quarter points, as point sizes are designed; the floor only ends the loop for a text no size
    // can hold, which then shows as far as the box reaches.
    constexpr double Step = 0.25;
    constexpr double Smallest = 1;
    QFont font = DesignFont(box->font().bold());
    const int room = box->width() - design::BoxChrome(box);
    while (QFontMetrics(font).horizontalAdvance(text) > room && font.pointSizeF() > Smallest)
        font.setPointSizeF(font.pointSizeF() - Step);
    box->setFont(font);
    box->setText(text);
    // A line edit scrolls its cursor into view: at the end of a text that only just fits, the
    // first character could slip out at the left.
    box->setCursorPosition(0);
}

} // namespace morvex
