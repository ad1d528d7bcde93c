#pragma once
// A picture drawn with lines in twips. The lines go into an image that the widget keeps, so a
// repaint shows them again; clear() erases them. Under the image the widget paints its
// background colour and, for the trend pictures, the fixed frame and grid of the plotting area.
#include "platform/Colours.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace morvex {

class TwipCanvas : public QWidget {
public:
    explicit TwipCanvas(QWidget* parent = nullptr);

    void setBackColour(ColourCode colour);
    // The trend pictures' plotting area: a solid grey frame at x 0 and 7200, y 120 and 2520
    // twips and a dotted grid every 600 twips across and at y 720, 1320 and 1920.
    void setTrendGrid(bool shown);

    // A line from (x1, y1) to (x2, y2) in twips, two pixels wide.
    void drawLine(double x1, double y1, double x2, double y2, ColourCode colour);

    // Many lines at once (a scan of a trend plot): those drawn between beginLines() and
    // endLines() share one painter, and the widget repaints once for all of them.
    void beginLines();
    void line(double x1, double y1, double x2, double y2, ColourCode colour);
    void endLines();
    // Erases every line drawn; the background, frame and grid stay.
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Keeps the image the size of the widget in device pixels, with what is drawn on it.
    void fitImage();
    void paintTrendGrid(QPainter& painter) const;

    QImage lines_;
    QPainter painter_;
    ColourCode penColour_ = 0;
    // What the open batch of lines has touched, in twips.
    double touchedLeft_ = 0, touchedTop_ = 0, touchedRight_ = 0, touchedBottom_ = 0;
    ColourCode backColour_ = Colour::LightGrey;
    bool trendGrid_ = false;
};

} // namespace morvex
