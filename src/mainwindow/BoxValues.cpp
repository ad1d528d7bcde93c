/*
 * Reads a box's text as std::string or as a number through Val, writes texts, and paints limit
 * boxes yellow or white.
 */
#include "mainwindow/BoxValues.h"

#include "display/NumberText.h"
#include "platform/Colours.h"

#include <QLineEdit>

namespace morvex {
namespace {

constexpr ColourCode Yellow = 0x00FFFF; // &HBBGGRR: red and green 255, blue 0

} // namespace

double ValueOf(const QLineEdit* box)
{
    return Val(TextOf(box));
}

std::string TextOf(const QLineEdit* box)
{
    // Converts through toStdString, which gives UTF-8.
    return box->text().toStdString();
}

void SetText(QLineEdit* box, const std::string& text)
{
    box->setText(QString::fromStdString(text));
}

void SetTextIf(QLineEdit* box, const std::optional<std::string>& text)
{
    if (text)
        SetText(box, *text);
}

void MarkReached(QLineEdit* box, bool reached)
{
    SetBackColor(box, reached ? Yellow : Colour::White);
}

} // namespace morvex
