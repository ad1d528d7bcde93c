/*
 * Gives a box its in-use or out-of-use look; the overshoot variant greys or colours it but never
 * changes whether it is enabled.
 */
#include "trend/window/TrendBoxes.h"

#include "platform/Colours.h"

#include <QLineEdit>

namespace morvex {

void PutOutOfUse(QLineEdit* box)
{
    box->clear();
    box->setEnabled(false);
    SetGreyed(box);
}

void PutInUse(QLineEdit* box, const QString& text)
{
    box->setText(text);
    box->setEnabled(true);
    SetWindowColours(box);
}

void SetOvershootInUse(QLineEdit* box, bool used)
{
    if (used) {
        SetWindowColours(box);
        return;
    }
    box->clear();
    SetGreyed(box);
}

} // namespace morvex
