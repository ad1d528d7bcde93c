/*
 * Starts from the application font, so only the size, stretch and weight differ from it.
 */
#include "platform/DesignFont.h"

#include <QApplication>

namespace morvex {

QFont DesignFont(bool bold)
{
    QFont font = QApplication::font();
    font.setPointSizeF(8.25);
    font.setStretch(QFont::SemiCondensed);
    font.setBold(bold);
    return font;
}

} // namespace morvex
