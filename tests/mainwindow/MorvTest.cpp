/*
 * Tests a Morv window built on a ScriptedPlatform, whose dialogs record every message and whose
 * app records whether the program is ending. The tests cover the start state (placement in twips,
 * colours, shared hidden places, default texts and search limits) and the menu groups. They also
 * cover how a MenuItem click runs its handler, and how the Close button and close requests behave
 * with loaded windows and during tuning. The rest cover the busy cursor and whether captions fit,
 * and a screenshot is saved. The Tag string, "Stop" or "Tune", is the state that close and cursor
 * behaviour depend on.
 */
#include "mainwindow/Morv.h"

#include "platform/Colours.h"
#include "platform/ScriptedPlatform.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using namespace morvex;

namespace {

// Converts a widget's pixel position to twips so places compare with the designed twips values;
// static_cast drops any fraction.
QPoint TwipsPlace(const QWidget* widget)
{
    return {static_cast<int>(TwipsFromPixels(widget->x())), static_cast<int>(TwipsFromPixels(widget->y()))};
}

// scripted is declared before window, so it is built first and destroyed last, outliving the
// window that holds its platform.
class MorvTest : public ::testing::Test {
protected:
    ScriptedPlatform scripted;
    Morv window{scripted.platform()};
};

TEST_F(MorvTest, StartsWithTheDesignedStateAndTheStartUpDefaults)
{
    // Left, Top, Width and Height report twips: the window starts at the origin, 9720 by 4800.
    EXPECT_EQ(window.Left(), 0);
    EXPECT_EQ(window.Top(), 0);
    EXPECT_EQ(window.Width(), 9720);
    EXPECT_EQ(window.Height(), 4800);
    EXPECT_EQ(window.windowTitle(), "Morvex");
    EXPECT_EQ(window.Tag, "Stop");
    EXPECT_FALSE(window.cmdTrend->isEnabled());
    EXPECT_FALSE(window.cmdCopy->isEnabled());
    EXPECT_FALSE(window.cmdStop->isEnabled());
    EXPECT_TRUE(window.cmdTune->isEnabled());
    EXPECT_TRUE(window.cmdClose->isEnabled());
    EXPECT_EQ(window.cmdCopy->toolTip(), "copy selected tuning to controller");

    // Each box is paired with its start text; the streamed object name identifies a failing box.
    // txtKp starts empty, so no model is entered at start.
    const std::pair<QLineEdit*, const char*> texts[] = {
        {window.txtPmin, "0.0001"}, {window.txtPmax, "1000"},         {window.txtImin, "0.001"},
        {window.txtImax, "1000"},   {window.txtDmin, "0"},            {window.txtDmax, "100"},
        {window.txtMVovershootMax, "15"}, {window.txtPVovershootMax, "100"}, {window.txtMaxIterations, "500"},
        {window.txtToleranceRequired, "7"}, {window.txtSettlingPercentage, "98"}, {window.txtCallSource, "unknown"},
        {window.txtKp, ""},         {window.txtA, "0.1"},             {window.txtDiffGain, "5"},
    };
    for (auto [box, text] : texts)
        EXPECT_EQ(box->text(), text) << box->objectName().toStdString();

    // The search limits hold the same numbers as the limit boxes' start texts; they are compared
    // exactly because both are the start defaults.
    const SearchLimits& limits = window.SearchLimits;
    EXPECT_EQ(limits.KcMin, 0.0001);
    EXPECT_EQ(limits.KcMax, 1000);
    EXPECT_EQ(limits.TiMin, 0.001);
    EXPECT_EQ(limits.TiMax, 1000);
    EXPECT_EQ(limits.TdMin, 0);
    EXPECT_EQ(limits.TdMax, 100);
    EXPECT_EQ(window.SavedSettings.SavedPVovershootMax, 100);
    EXPECT_EQ(window.SimulationSetup.DeadtimeBufferLength, 84000);
    EXPECT_EQ(window.SimulationSetup.StepsPerScan, 5);
    EXPECT_EQ(window.SimulationSetup.OutputMin, -100);
    EXPECT_EQ(window.SimulationSetup.PVMax, 100);
}

TEST_F(MorvTest, LambdaAndSettlingPercentageShareOneHiddenPlace)
{
    // The lambda and settling-percentage widgets share one column at x 6840 twips and all start
    // hidden; the settling label and box sit at y 120 and 360.
    for (QWidget* widget : {static_cast<QWidget*>(window.lblLambda[0]), static_cast<QWidget*>(window.lblSettlingPercentage),
                            static_cast<QWidget*>(window.txtLambda), static_cast<QWidget*>(window.txtSettlingPercentage)}) {
        EXPECT_TRUE(widget->isHidden()) << widget->objectName().toStdString();
        EXPECT_EQ(TwipsPlace(widget).x(), 6840) << widget->objectName().toStdString();
    }
    EXPECT_EQ(TwipsPlace(window.lblSettlingPercentage).y(), 120);
    EXPECT_EQ(TwipsPlace(window.txtSettlingPercentage).y(), 360);
    EXPECT_TRUE(window.txtCallSource->isHidden());
    EXPECT_FALSE(window.txtCallSource->isEnabled());
}

TEST_F(MorvTest, BoxesAndFramesHaveTheirDesignedColours)
{
    EXPECT_EQ(BackColor(window.picDisplay), Colour::LightGrey);
    EXPECT_EQ(BackColor(window.txtCallSource), Colour::White);
    EXPECT_EQ(BackColor(window.txtKp), Colour::WindowBackground);
    EXPECT_EQ(BackColor(window.lblA), Colour::LightGrey);
    // Label 7 carries the Greek letter theta, compared through UTF-8.
    EXPECT_EQ(window.Label[7]->text(), QString::fromUtf8("θ"));
    // All ten process frames start hidden, stacked at one place and size, each with a light grey
    // background.
    for (QGroupBox* frame : {window.fraH1Fuel, window.fraDrum, window.fraHeater, window.fraReactor, window.fraEffluent,
                          window.fraOptimiser, window.fraCompressorFC18, window.fraCompressorASC, window.fraBoiler,
                          window.fraDistillation}) {
        EXPECT_TRUE(frame->isHidden());
        EXPECT_EQ(TwipsPlace(frame), QPoint(240, 2880));
        EXPECT_EQ(frame->size(), QSize(tw(9255), tw(1095)));
        EXPECT_EQ(BackColor(frame), Colour::LightGrey);
    }
}

TEST_F(MorvTest, BoxesStayInFrontOfTheLabelsTheyOverlap)
{
    // Every direct child is shown first, since childAt skips hidden widgets and would otherwise
    // miss a label that starts hidden.
    for (QWidget* child : window.picDisplay->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->show();
    for (QLineEdit* box : window.picDisplay->findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        const QRect place = box->geometry();
        // At each corner of each box the topmost child must be a line edit; a label stacked above
        // would be found instead. QRect's right and bottom lie on the last pixel, so all four
        // corners are inside the box.
        for (QPoint corner : {place.topLeft(), place.topRight(), place.bottomLeft(), place.bottomRight()})
            EXPECT_TRUE(qobject_cast<QLineEdit*>(window.picDisplay->childAt(corner)))
                << box->objectName().toStdString() << " is covered at " << corner.x() << "," << corner.y();
    }
}

TEST_F(MorvTest, MenusStartWithOneMarkPerGroupAndOnlyQuarterDecayDisabled)
{
    // Twelve groups are paired by index with designedMarks. Exactly that item of each group is
    // checked, and each MenuItem's mark must agree with its QAction's.
    const std::vector<std::vector<MenuItem*>> groups = {
        {&window.SelfRegulating, &window.Integrating},
        {&window.NonInteractive, &window.Interactive, &window.Parallel},
        {&window.ProportionalOnError, &window.ProportionalOnPV},
        {&window.DerivativeOnError, &window.DerivativeOnPV},
        {&window.PID, &window.PI, &window.Ponly, &window.Ionly},
        {&window.ChangeSP, &window.ChangeLoad},
        {&window.Vossmere, &window.IMC, &window.SmithMurrill, &window.CohenCoon, &window.ZieglerNicholsOpen,
         &window.ZieglerNicholsClosed},
        {&window.IAE, &window.ISE, &window.ITAE, &window.ITSE, &window.SettlingTime, &window.QuarterDecay},
        {&window.EstimateOnly, &window.IterateAutoStart, &window.IterateManualStart},
        {&window.Gain, &window.PB},
        {&window.TiMinutes, &window.TiRepeats, &window.TiSeconds},
        {&window.TdMinutes, &window.TdRepeats, &window.TdSeconds},
    };
    const MenuItem* designedMarks[] = {&window.SelfRegulating, &window.NonInteractive, &window.ProportionalOnPV,
                                       &window.DerivativeOnPV, &window.PID, &window.ChangeSP, &window.Vossmere,
                                       &window.ITAE, &window.IterateAutoStart, &window.Gain, &window.TiMinutes,
                                       &window.TdMinutes};
    for (std::size_t g = 0; g < groups.size(); ++g)
        for (MenuItem* item : groups[g]) {
            EXPECT_EQ(item->isChecked(), item == designedMarks[g]) << item->action()->objectName().toStdString();
            EXPECT_EQ(item->action()->isChecked(), item->isChecked());
        }
    EXPECT_TRUE(window.Standard.isChecked());
    EXPECT_FALSE(window.Siemens.isChecked());
    EXPECT_EQ(window.Contronic.action()->text(), "Hatrmann and Braun (Contronic)");
    EXPECT_EQ(window.HelpIMC.action()->text(), "IMC/Lamda/Direct Synthesis");

    int items = 0;
    // Counts every named action that does not hold a submenu (62 in all), each enabled except
    // QuarterDecay; unnamed actions are skipped.
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->menu() || action->objectName().isEmpty())
            continue;
        ++items;
        EXPECT_EQ(action->isEnabled(), action->objectName() != "QuarterDecay") << action->objectName().toStdString();
    }
    EXPECT_EQ(items, 62);

    QStringList bar;
    // Menu bar titles in order, with & marking each accelerator.
    for (QAction* action : window.menuBar()->actions())
        bar << action->text();
    EXPECT_EQ(bar, QStringList({"&Process", "&System", "&Algorithm", "&Disturbance", "&Method", "&Criterion",
                                "&Iteration", "&Units", "&Help"}));
    // The Help menu ends with the HelpMethod submenu.
    EXPECT_EQ(window.Help->actions().last()->menu(), window.HelpMethod);
}

TEST_F(MorvTest, AClickRunsTheItemsHandlerAndNeverTogglesItsMark)
{
    int clicks = 0;
    // onClick sets the item's handler and trigger runs it. SelfRegulating starts checked and stays
    // checked after its trigger, so a click does not toggle the mark.
    window.SelfRegulating.onClick([&] { ++clicks; });
    // With an empty handler, Integrating's trigger leaves it unchecked.
    window.Integrating.onClick({}); // an item whose handler sets no mark
    window.SelfRegulating.action()->trigger();
    window.Integrating.action()->trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(window.SelfRegulating.isChecked());
    EXPECT_TRUE(window.SelfRegulating.action()->isChecked());
    EXPECT_FALSE(window.Integrating.isChecked());
    EXPECT_FALSE(window.Integrating.action()->isChecked());

    // Only a handler that sets the marks itself moves them, and the QAction marks follow.
    window.Integrating.onClick([&] {
        window.Integrating.setChecked(true);
        window.SelfRegulating.setChecked(false);
    });
    window.Integrating.action()->trigger();
    EXPECT_TRUE(window.Integrating.action()->isChecked());
    EXPECT_FALSE(window.SelfRegulating.action()->isChecked());
}

TEST_F(MorvTest, CloseEndsTheProgramWithoutAskingAndLoadsNothing)
{
    // With no window loaded, Close ends the program at once, shows nothing and unloads nothing.
    window.cmdClose->click();
    EXPECT_TRUE(scripted.app->isEnding());
    EXPECT_TRUE(scripted.dialogs->shown().empty());
    for (const char* name : Morv::CloseUnloadOrder)
        EXPECT_FALSE(window.LoadedWindows.isLoaded(name));
}

TEST_F(MorvTest, CloseUnloadsTheLoadedWindowsInItsOrderEvenWhileAPlotRuns)
{
    std::vector<QString> unloaded;
    auto* trend = new QWidget;
    auto* help = new QWidget;
    // Two windows are added in the opposite order to the one Close unloads them in; each callback
    // records its name.
    window.LoadedWindows.add("MorvTrnd", trend, [&] { unloaded.push_back("MorvTrnd"); });
    window.LoadedWindows.add("MorvCC", help, [&] { unloaded.push_back("MorvCC"); });
    {
        // Holding enterLoop's result for the block stands for a plot still running in MorvTrnd
        // while Close runs.
        auto plot = window.LoadedWindows.enterLoop("MorvTrnd");
        // Close unloads MorvCC, then MorvTrnd, rather than following the order they were added in;
        // it still ends the program and hides the trend window.
        window.cmdClose_Click();
        EXPECT_EQ(unloaded, (std::vector<QString>{"MorvCC", "MorvTrnd"}));
        EXPECT_TRUE(scripted.app->isEnding());
        EXPECT_TRUE(trend->isHidden());
    }
    // Delivers pending deferred deletions before the fixture is destroyed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(MorvTest, CloseWhileTuningIsRefusedAndSoIsACloseRequest)
{
    // The window is shown so the test can check it is still visible after the refused close.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Tag "Tune" marks a run in progress. Both the Close button and close() are refused, each with
    // a message, so two messages are recorded; only the first is checked.
    window.Tag = "Tune";
    window.cmdClose_Click();
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(scripted.app->isEnding());
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(scripted.dialogs->shown().size(), 2U);
    const Message& refusal = scripted.dialogs->shown().front();
    EXPECT_EQ(refusal.title, "PID Morvex");
    EXPECT_EQ(refusal.text, "To exit first wait for tuning to finish or click on Stop");
    EXPECT_EQ(refusal.icon, MessageIcon::Information);
    EXPECT_EQ(refusal.buttons, MessageButtons::Ok);

    // Back at "Stop", close() is accepted and ends the program.
    window.Tag = "Stop";
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(scripted.app->isEnding());
}

TEST_F(MorvTest, MovingTheMouseShowsTheHourglassOnlyWhileBusy)
{
    // Sends a synthetic mouse move with no buttons to the central widget at (5,5).
    auto moveOverSurface = [&] {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window.centralWidget(), &move);
    };
    moveOverSurface();
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
    // Only once Tag is "Tune" does a move switch the cursor to WaitCursor.
    window.Tag = "Tune";
    moveOverSurface();
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
}

// Drawn in the font they have, these captions end before the box to their right.
TEST_F(MorvTest, LabelsBesideBoxesShowTheirWholeCaption)
{
    // Label and box pairs that share a row. Each caption's end, the label's x plus the text's
    // advance in the label's own font, must lie left of the box, and the label must not start left
    // of the edge.
    const std::pair<QLabel*, QLineEdit*> pairs[] = {
        {window.Label[3], window.txtPmax}, {window.Label[4], window.txtMVovershootMax},
        {window.Label[18], window.txtPenalty}, {window.Label[13], window.txtPmin}, {window.Label[14], window.txtMVovershoot}};
    for (const auto& [label, box] : pairs) {
        const int captionEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text());
        EXPECT_LT(captionEnd, box->x()) << label->text().toStdString();
        EXPECT_GE(label->x(), 0) << label->text().toStdString();
    }
}

TEST_F(MorvTest, RendersTheShownWindowForAReviewer)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Saves the exposed window as main.png under MORVEX_SHOTS_DIR.
    EXPECT_TRUE(window.grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/main.png")));
}

} // namespace
