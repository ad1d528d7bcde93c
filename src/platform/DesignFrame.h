#pragma once
// A frame drawn the way its controls' designed places expect: the etched border line runs through
// the middle of the caption, whose background is erased behind the text, so a control placed a
// little below the frame's top sits just inside the line. Qt's group boxes put the caption above
// the border instead, which leaves the designed top rows on or over the line.
#include <QGroupBox>

namespace morvex {

class DesignFrame : public QGroupBox {
    Q_OBJECT

public:
    explicit DesignFrame(const QString& caption, QWidget* parent = nullptr);

    // Where the caption and its erased background lie, and the area inside the border line.
    QRect captionArea() const;
    QRect insideBorder() const;

    // Our font runs wider than the design's: an option button too narrow for its caption grows to
    // the width its style asks for, and no option reaches past the border or into the next control
    // on its row. Places stay as designed.
    void fitOptions();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int borderTop() const;
};

} // namespace morvex
