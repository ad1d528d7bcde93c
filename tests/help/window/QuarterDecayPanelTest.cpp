// The criteria window's demonstration as the user sees it on the panel.
#include "mainwindow/Morv.h"
#include "platform/ScriptedPlatform.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace morvex;

namespace {

// The fixture builds the main window on a scripted platform. Members are constructed in
// declaration order, so `scripted` must stay above `window`, which is handed `scripted.platform()`
// as it is built.
class QuarterDecayPanelTest : public ::testing::Test {
protected:
    ScriptedPlatform scripted;
    Morv window{scripted.platform()};

    // Opens the criteria window through its Help action and grabs the `picQuarterDecay` child as
    // an image. If the window or the panel is missing, it records a non-fatal failure and returns
    // a null image, so callers must check `isNull()`.
    QImage OpenAndGrabPanel()
    {
        window.HelpCriteria.action()->trigger();
        QWidget* criteria = window.LoadedWindows.find(QStringLiteral("MorvCriteria"));
        EXPECT_NE(criteria, nullptr);
        if (!criteria)
            return {};
        QWidget* panel = criteria->findChild<QWidget*>(QStringLiteral("picQuarterDecay"));
        EXPECT_NE(panel, nullptr);
        return panel ? panel->grab().toImage() : QImage{};
    }

    // Only looks the window up, without opening it, so it returns null once the window has been
    // closed and deleted.
    static QWidget* Criteria(Morv& w) { return w.LoadedWindows.find(QStringLiteral("MorvCriteria")); }
};

// Whether the colour lies on a pixel near the point given in panel twips.
bool ColourNear(const QImage& image, int xTwips, int yTwips, QColor colour)
{
    // Searches a 5×5 pixel square centred on the converted point, so a trace drawn up to two
    // pixels off still matches. The colour must match exactly, and points outside the image are
    // skipped.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const QPoint p(tw(xTwips) + dx, tw(yTwips) + dy);
            if (image.rect().contains(p) && image.pixelColor(p) == colour)
                return true;
        }
    return false;
}

TEST_F(QuarterDecayPanelTest, DrawsTheSetPointRedAndTheResponseGreenWithItsLegend)
{
    const QImage panel = OpenAndGrabPanel();
    ASSERT_FALSE(panel.isNull());
    const struct {
        int x;
        int y;
        QColor colour;
        const char* what;
    } points[] = {
        {300, 3000, Qt::red, "SP drawn over PV before the step"},
        {600, 3000, Qt::green, "PV still zero after the step"},
        {2000, 1100, Qt::red, "SP after the step"},
        {1060, 241, Qt::green, "first PV peak"},
        {1500, 1525, Qt::green, "PV trough"},
        {1920, 907, Qt::green, "second PV peak"},
        {2940, 2760, Qt::red, "SP legend"},
        {2940, 3000, Qt::green, "PV legend"},
    };
    // Each entry's description is streamed into the failure message, so a missed point names the
    // trace part it checks.
    for (const auto& point : points)
        EXPECT_TRUE(ColourNear(panel, point.x, point.y, point.colour)) << point.what;
    // The panel keeps its drawing, so the load needs no yield, which could let "Close" delete
    // the window while it is being built.
    EXPECT_EQ(scripted.yields, 0);
}

TEST_F(QuarterDecayPanelTest, ReopeningDrawsTheSameTraces)
{
    const QImage first = OpenAndGrabPanel();
    Criteria(window)->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    // Flushes deferred deletions so that the closed window is really gone before the null check
    // and the reopen.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Criteria(window), nullptr);
    const QImage second = OpenAndGrabPanel();
    EXPECT_FALSE(second.isNull());
    // Compares every pixel, so the reopened panel must draw exactly what the first one drew.
    EXPECT_EQ(first, second);
}

} // namespace
