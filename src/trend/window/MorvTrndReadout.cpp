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

// A long run needs more digits than the designed width holds: the box then grows to the right of
// where it follows the pointer, moving left only as far as keeps it inside the window.
void ShowTime(QLineEdit* box, int left, const QString& text)
{
    const int width = std::max(tw(TrendTimeBoxWidth), design::WidthShowing(box, text));
    const int inside = std::min(left, box->parentWidget()->width() - width);
    box->setGeometry(std::max(inside, 0), box->y(), width, box->height());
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
    ShowTime(txtTrendTime, tw(static_cast<int>(std::lround(TrendTimeLeft(X)))),
             QString::fromStdString(TrendTimeText(X, ValueOf(txtStartTime), ValueOf(txtEndTime),
                                                  lblTrendScale->text() == QLatin1String("hours"))));
    txtValue->setText(QString::fromStdString(TrendValueText(Y, ValueOf(lower), ValueOf(upper))));
    txtValue->move(txtValue->x(), tw(static_cast<int>(std::lround(TrendValueTop(Y, offset)))));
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
