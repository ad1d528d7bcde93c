#pragma once
// Whether a box shows its whole text, as a user would read it.
#include <QLineEdit>
#include <QStyle>
#include <gtest/gtest.h>

// Unscrolled and inside its window: the text and the cursor after it fit inside the frame and the
// margin a line edit keeps on each side, the first character sits at the left edge of the box and
// the last at its right.
inline void ExpectShownWhole(QLineEdit* box)
{
    SCOPED_TRACE(box->objectName().toStdString() + " \"" + box->text().toStdString() + "\"");
    const int text = box->fontMetrics().horizontalAdvance(box->text());
    const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
    EXPECT_LE(text + 1, box->contentsRect().width() - 2 * frame - 4);
    // A line edit scrolls when it paints.
    box->grab();
    const int middle = box->height() / 2;
    EXPECT_EQ(box->cursorPositionAt(QPoint(frame + 1, middle)), 0);
    EXPECT_EQ(box->cursorPositionAt(QPoint(box->width() - frame - 1, middle)), box->text().size());
    EXPECT_GE(box->x(), 0);
    EXPECT_LE(box->geometry().right(), box->parentWidget()->width());
}
