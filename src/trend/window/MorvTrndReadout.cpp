// The pointer readout over the two pictures: the time and the axis value under the pointer in two
// small boxes that follow it.
#include "trend/window/MorvTrnd.h"

#include "mainwindow/BoxValues.h"
#include "platform/ControlDesign.h"
#include "platform/EventHook.h"
#include "platform/Twips.h"
#include "platform/TwipCanvas.h"
#include "trend/sim/TrendReadout.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

using namespace morvex;

namespace {

// A long run or a wide range needs more digits than a readout's designed width holds: the box then
// grows to the right of where it follows the pointer, moving left only as far as keeps it inside
// the window. A text wider than the window shows from its first character. The box grows before it
// takes the text, so that its font stays the design's (KeepTextFitted).
void ShowGrown(QLineEdit* box, QPoint at, int designWidth, const QString& text)
{
    const int width = std::max(tw(designWidth), design::WidthShowing(box, text));
    const int inside = std::min(at.x(), box->parentWidget()->width() - width);
    box->setGeometry(std::max(inside, 0), at.y(), width, box->height());
    box->setText(text);
}

} // namespace

void MorvTrnd::picPV_MouseMove(int /*Button*/, int /*Shift*/, float X, float Y)
{
    showReadout(X, Y, txtPVupper, txtPVlower, PVReadoutOffset);
}

void MorvTrnd::picMV_MouseMove(int /*Button*/, int /*Shift*/, float X, float Y)
{
    showReadout(X, Y, txtMVupper, txtMVlower, MVReadoutOffset);
}

void MorvTrnd::showReadout(double X, double Y, const QLineEdit* upper, const QLineEdit* lower, double offset)
{
    setCursor(Qt::CrossCursor);
    txtTrendTime->show();
    txtValue->show();
    ShowGrown(txtTrendTime, QPoint(tw(static_cast<int>(std::lround(TrendTimeLeft(X)))), txtTrendTime->y()),
              TrendTimeBoxWidth,
              QString::fromStdString(TrendTimeText(X, ValueOf(txtStartTime), ValueOf(txtEndTime),
                                                   lblTrendScale->text() == QLatin1String("hours"))));
    ShowGrown(txtValue, QPoint(tw(TrendValueLeft), tw(static_cast<int>(std::lround(TrendValueTop(Y, offset))))),
              TrendValueBoxWidth, QString::fromStdString(TrendValueText(Y, ValueOf(lower), ValueOf(upper))));
}

void MorvTrnd::attachPictureHandlers()
{
    const std::pair<TwipCanvas*, void (MorvTrnd::*)(int, int, float, float)> pictures[] = {
        {picPV, &MorvTrnd::picPV_MouseMove}, {picMV, &MorvTrnd::picMV_MouseMove}};
    for (const auto& picture : pictures) {
        InstallEventHook(picture.first, QEvent::MouseMove, [this, handler = picture.second](QEvent* event) {
            const auto* move = static_cast<QMouseEvent*>(event);
            const QPointF at = move->position() * TwipsPerPixel;
            (this->*handler)(static_cast<int>(move->buttons()), static_cast<int>(move->modifiers()),
                             static_cast<float>(at.x()), static_cast<float>(at.y()));
            return true;
        });
    }
}
