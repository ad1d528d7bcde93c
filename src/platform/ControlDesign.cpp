/*
 * Builds line edits, labels and buttons at design places given in twips, and applies the shared
 * flags for visibility, enabling, alignment, weight and colour. Boxes are also handed to
 * KeepTextFitted, so their text keeps fitting their fixed width. FitBefore, BoxChrome and
 * WidthShowing measure in pixels with each widget's own font, for moving labels and sizing boxes
 * after they are built.
 */
#include "platform/ControlDesign.h"

#include "platform/Colours.h"
#include "platform/DesignFont.h"
#include "platform/FittedText.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace morvex::design {

namespace {

// Left wins when both alignment flags are set, and neither flag gives centred text.
Qt::Alignment HorizontalAlignment(unsigned flags)
{
    if (flags & LeftAligned)
        return Qt::AlignLeft;
    if (flags & RightAligned)
        return Qt::AlignRight;
    return Qt::AlignHCenter;
}

} // namespace

void ApplyFlags(QWidget* widget, unsigned flags)
{
    // Both states are set on every call, so calling again with other flags undoes the earlier
    // ones.
    widget->setHidden((flags & Hidden) != 0);
    widget->setEnabled((flags & Disabled) == 0);
}

QLineEdit* MakeBox(QWidget* parent, const char* name, int top, int left, int width, const char* text, unsigned flags,
                   const char* toolTip)
{
    auto* box = new QLineEdit(QString::fromUtf8(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(TwipsRect(left, top, width, BoxHeight));
    // Boxes are bold unless PlainFont is given, the opposite of labels, which are plain unless
    // Bold is given.
    box->setFont(DesignFont((flags & PlainFont) == 0));
    box->setAlignment(HorizontalAlignment(flags) | Qt::AlignVCenter);
    if (toolTip)
        box->setToolTip(QString::fromUtf8(toolTip));
    SetBackColor(box, (flags & WhiteBack) ? Colour::White : Colour::WindowBackground);
    SetForeColor(box, Colour::WindowText);
    ApplyFlags(box, flags);
    // The hook is installed after the constructor has set the text, so that first text is not
    // refitted until something changes it.
    KeepTextFitted(box);
    return box;
}

void FitBefore(QLabel* label, const QWidget* box)
{
    const int gap = tw(60);
    const int text = label->fontMetrics().horizontalAdvance(label->text());
    const int right = box->x() - gap;
    // A caption that ends at or before the gap keeps its place. Otherwise its right edge is pinned
    // to the gap and its width becomes exactly the text width: with the box at x 200, a gap of 4
    // pixels and text 120 wide, the label gets left 76 and width 120.
    if (label->x() + text <= right)
        return;
    const int left = right - text;
    label->setGeometry(left, label->y(), right - left, label->height());
}

int BoxChrome(const QLineEdit* box)
{
    // A line edit keeps 2 pixels beside its text on each side, inside its frame and margins, and
    // draws a 1-pixel cursor after the text.
    constexpr int TextMargin = 2;
    constexpr int Cursor = 1;
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    const QMargins margins = box->textMargins() + box->contentsMargins();
    // With a frame of 1 pixel and no margins, this gives 1 + 2 * (2 + 1) = 7 pixels.
    return Cursor + 2 * (TextMargin + frame) + margins.left() + margins.right();
}

int WidthShowing(const QLineEdit* box, const QString& text)
{
    // Qt aligns a text without scrolling it only while the widest overhang of any glyph of the
    // font fits as well.
    const QFontMetrics metrics = box->fontMetrics();
    // Negative bearings are glyph overhangs, so only they add width; positive bearings are clamped
    // to 0.
    return metrics.horizontalAdvance(text) + std::max(0, -metrics.minLeftBearing()) +
           std::max(0, -metrics.minRightBearing()) + BoxChrome(box);
}

QLabel* MakeLabel(QWidget* parent, const char* name, int top, int left, int width, const char* caption,
                  unsigned flags)
{
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(TwipsRect(left, top, width, LabelHeight));
    label->setFont(DesignFont((flags & Bold) != 0));
    label->setAlignment(HorizontalAlignment(flags) | Qt::AlignTop);
    if (flags & Opaque) {
        // Without autofill a label paints no background, so the light grey set next would not
        // show.
        label->setAutoFillBackground(true);
        SetBackColor(label, Colour::LightGrey);
    }
    ApplyFlags(label, flags);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int top, int left, int width, const char* caption,
                        unsigned flags, const char* toolTip)
{
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(TwipsRect(left, top, width, ButtonHeight));
    // Buttons always use the plain design font and take no alignment or colour flags; only Hidden
    // and Disabled apply to them.
    button->setFont(DesignFont(false));
    if (toolTip)
        button->setToolTip(QString::fromUtf8(toolTip));
    ApplyFlags(button, flags);
    return button;
}

} // namespace morvex::design
