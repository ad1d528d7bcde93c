// The trend window as loaded and shown by "Copy to trend": its design, menus, colours,
// activation and "Close".
#include "TrendFixture.h"

#include "platform/Colours.h"
#include "platform/TwipCanvas.h"
#include "platform/Twips.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>

using namespace morvex;

namespace {

// Adds nothing to TrendFixture. Each test uses the fixture's main window and scripted platform.
class MorvTrndTest : public TrendFixture {};

// Collects the object names of every checked action among the menu's descendant actions. The tests
// use it to compare a menu's check marks with an expected list.
std::vector<std::string> CheckedItems(const QMenu* menu)
{
    std::vector<std::string> checked;
    for (const QAction* action : menu->findChildren<QAction*>())
        if (action->isChecked())
            checked.push_back(action->objectName().toStdString());
    return checked;
}

TEST_F(MorvTrndTest, FirstCopyToTrendOpensTheDesignedWindowAtTheTopLeft)
{
    // The default settings tuned for a model typed into the untouched main window.
    main.txtKp->setText("1");
    main.txtTheta->setText("1");
    main.txtTau->setText("4");
    main.txtTs->setText("1");
    // Tuning enables Copy to trend. The dialogs are cleared afterwards, so Messages() below can
    // only see what the copy itself raises.
    main.cmdTune->click();
    ASSERT_TRUE(main.cmdTrend->isEnabled());
    scripted.dialogs->clear();
    MorvTrnd* trend = CopyToTrend();
    ASSERT_TRUE(trend);
    EXPECT_TRUE(trend->isVisible());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(trend->windowTitle(), "Trend results");
    // Position and size are read in twips. The first copy places the window at 0,0 with the
    // designed 9720 by 7320 size.
    EXPECT_EQ(trend->Left(), 0);
    EXPECT_EQ(trend->Top(), 0);
    EXPECT_EQ(trend->Width(), 9720);
    EXPECT_EQ(trend->Height(), 7320);
    // Tag starts as "Continue". The main window's Close later sets it to "Stop", as a test below
    // checks.
    EXPECT_EQ(trend->Tag, "Continue");
    // The window flags carry neither a close button nor minimise and maximise buttons.
    EXPECT_FALSE(trend->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(trend->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(BackColor(trend->centralWidget()), Colour::LightGrey);

    // Holds seven colours, one per trace, with SP at index 0 as the colour tests show. The four
    // controller parts start at 0 while their exclude items are checked.
    EXPECT_EQ(trend->TraceColour, (TraceColours{16711680, 255, 65280, 0, 0, 0, 0}));
    EXPECT_EQ(CheckedItems(trend->Trends),
              (std::vector<std::string>{"SPblue", "PVred", "MVgreen", "Pexclude", "Iexclude", "Dexclude", "PIexclude"}));
    EXPECT_TRUE(trend->Option1->isChecked());
    EXPECT_FALSE(trend->optNoiseOn->isChecked());
    EXPECT_EQ(Text(trend->txtNoiseStandardDeviation), "") << "the design 0 is overwritten by the main window's box";
    EXPECT_EQ(Text(trend->txtPVupper), "200");
    EXPECT_EQ(Text(trend->txtPVlower), "0");
    EXPECT_EQ(Text(trend->txtStartTime), "0");
    EXPECT_FALSE(trend->txtStartTime->isEnabled());
    EXPECT_FALSE(trend->cmdStop->isEnabled());
    EXPECT_TRUE(trend->cmdPlot->isEnabled());
    // Both pointer readouts start hidden. A pointer move over the background or a control hides
    // them again, as the last test checks.
    EXPECT_TRUE(trend->txtTrendTime->isHidden());
    EXPECT_TRUE(trend->txtValue->isHidden());
    EXPECT_EQ(BackColor(trend->txtValue), Colour::White);

    // The PV and MV pictures share every coordinate except the top.
    for (auto [picture, top] : {std::pair{trend->picPV, 960}, std::pair{trend->picMV, 3600}})
        EXPECT_EQ(picture->geometry(), TwipsRect(1080, top, 7215, 2655)) << picture->objectName().toStdString();
    EXPECT_EQ(trend->txtTrendTime->geometry(), TwipsRect(2520, 6240, 1215, 285));
    EXPECT_EQ(trend->txtValue->geometry(), TwipsRect(120, 1440, 735, 285));

    // The exact tooltip text expected for each control. The two overshoot labels are looked up by
    // object name through findChild.
    const std::pair<QWidget*, const char*> tips[] = {
        {trend->txtKp, "process gain"},
        {trend->txtTheta, "process deadtime (minutes)"},
        {trend->txtTau, "process lag (minutes)"},
        {trend->txtTs, "controller scan interval (seconds)"},
        {trend->txtKc, "controller gain"},
        {trend->txtTi, "controller integral time (minutes)"},
        {trend->txtTd, "controller derivative time (minutes)"},
        {trend->txtNoiseStandardDeviation, "standard deviation of noise"},
        {trend->txtPVupper, "upper limit of PV trend range"},
        {trend->txtPVlower, "lower limit of PV trend range"},
        {trend->txtMVupper, "upper limit of MV trend range"},
        {trend->txtMVlower, "lower limit of MV trend range"},
        {trend->txtStartTime, "trend start time"},
        {trend->txtEndTime, "trend end time"},
        {trend->txtPenalty, "integral over time of absolute error"},
        {trend->lblPenalty, "integral over time of absolute error"},
        {trend->txtMVovershoot, "manipulated variable overshoot (% of steady state change)"},
        {trend->txtPVovershoot, "process variable overshoot (% of steady state change)"},
        {trend->findChild<QLabel*>("lblMVovershoot"), "MV overshoot (% of steady state change)"},
        {trend->findChild<QLabel*>("lblPVovershoot"), "PV overshoot (% of steady state change)"},
        {trend->cmdPlot, "trends selected controller response"},
        {trend->cmdRefresh, "clears previously drawn trends"},
        {trend->cmdRestore, "restores original process model and tuning"},
        {trend->cmdStop, "stops trending"},
        {trend->cmdClose, "returns to tuning module"},
    };
    // ASSERT stops at the first control that was not found, before toolTip is called on a null
    // pointer.
    for (auto [control, tip] : tips) {
        ASSERT_TRUE(control);
        EXPECT_EQ(control->toolTip(), tip) << control->objectName().toStdString();
    }

    // Saves a picture of the window into the shots directory; the test fails if the save fails.
    EXPECT_TRUE(trend->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/trend.png")));
}

TEST_F(MorvTrndTest, MenusAreBuiltAsDesignedWithTheirCaptionsAndStates)
{
    Tune();
    MorvTrnd* trend = CopyToTrend();
    ASSERT_TRUE(trend);
    QStringList bar;
    for (QAction* action : trend->menuBar()->actions())
        bar << action->text();
    // The menu bar's top-level captions, compared in order and with their & accelerator markers.
    EXPECT_EQ(bar, QStringList({"&Process", "&System", "&Algorithm", "&Disturbance", "&Method", "&Criterion",
                                "&Units", "&Trends"}));
    QStringList systems;
    for (QAction* action : trend->System->actions())
        systems << action->objectName();
    // Contronic must come directly after Melody in the System menu.
    EXPECT_EQ(systems.indexOf("Melody") + 1, systems.indexOf("Contronic"));
    // Captions are compared character for character with the design.
    EXPECT_EQ(trend->Contronic.action()->text(), "Hatmann and Braun (Contronic)");
    EXPECT_EQ(trend->PID.action()->text(), "propotional, integral and derivative");
    EXPECT_EQ(trend->DecayRatio.action()->text(), "decay ratio");
    // TraceItem(trace, column) gives the colour item for a trace and a column; here, column 4 of D
    // is dBlue.
    EXPECT_EQ(trend->TraceItem(TrendTrace::D, 4).action()->objectName(), "dBlue");
    EXPECT_EQ(trend->TraceMenus[6]->title(), "P+I action");
    EXPECT_EQ(trend->TraceMenus[6]->objectName(), "PIaction");
    // Counts only leaf items: actions that open a submenu are skipped, and so are actions with no
    // object name. The expected total of 112 is written as a sum of per-group terms.
    int items = 0;
    for (QAction* action : trend->findChildren<QAction*>())
        items += !action->menu() && !action->objectName().isEmpty();
    EXPECT_EQ(items, 2 + 14 + 3 + 4 + 4 + 2 + 6 + 6 + 8 + 63);
}

// Choosing a trace's item checks that item alone in the trace's submenu. The item's column decides
// whether the stored colour changes.
TEST_F(MorvTrndTest, ColourItemsCheckOnlyThemselvesAndWriteTheirColourAsAUserChoosesThem)
{
    Tune();
    MorvTrnd* trend = CopyToTrend();
    ASSERT_TRUE(trend);
    auto choose = [&](TrendTrace trace, std::size_t column) { trend->TraceItem(trace, column).action()->trigger(); };
    // Excluding SP keeps its stored colour, which still reads 16711680.
    choose(TrendTrace::SP, ExcludeColumn);
    EXPECT_TRUE(trend->TraceExcluded(TrendTrace::SP));
    EXPECT_EQ(trend->TraceColour[0], 16711680U);
    // Choosing column 1 (SPred) writes 255 into SP's entry. Choosing it a second time keeps it as
    // the only checked item.
    choose(TrendTrace::SP, 1);
    EXPECT_FALSE(trend->TraceExcluded(TrendTrace::SP));
    EXPECT_EQ(CheckedItems(trend->TraceMenus[0]), std::vector<std::string>{"SPred"});
    EXPECT_EQ(trend->TraceColour[0], 255U);
    choose(TrendTrace::SP, 1);
    EXPECT_EQ(CheckedItems(trend->TraceMenus[0]), std::vector<std::string>{"SPred"}) << "choosing it again keeps it";

    // Walks every column of every trace. A column whose colour is empty must leave the trace's
    // previous colour in place, which is why value_or(before) is used.
    for (std::size_t t = 0; t < TrendTraceCount; ++t)
        for (std::size_t column = 0; column < TraceItemColumnCount; ++column) {
            const auto trace = static_cast<TrendTrace>(t);
            const RgbColour before = trend->TraceColour[t];
            choose(trace, column);
            EXPECT_EQ(CheckedItems(trend->TraceMenus[t]), std::vector<std::string>{TraceItemName(trace, column)});
            EXPECT_EQ(trend->TraceColour[t], TraceItemColumns[column].colour.value_or(before));
        }
    choose(TrendTrace::I, 6);

    trend->cmdClose->click();
    // Runs pending events so the Close click has finished before Trend() is checked.
    QApplication::processEvents();
    EXPECT_FALSE(Trend()) << "Close unloads the window";
    EXPECT_TRUE(Messages().empty());
    trend = CopyToTrend();
    ASSERT_TRUE(trend);
    EXPECT_EQ(CheckedItems(trend->Trends),
              (std::vector<std::string>{"SPblue", "PVred", "MVgreen", "Pexclude", "Iexclude", "Dexclude", "PIexclude"}));
    EXPECT_EQ(trend->TraceColour, (TraceColours{16711680, 255, 65280, 16777215, 16776960, 16777215, 16777215}))
        << "loading again sets SP, PV and MV back; the parts keep their colours but start excluded";
}

// The main window's Close sets the trend window's Tag to "Stop", hides the window and removes it
// from Trend(). The object itself is only deleted when deferred deletes run.
TEST_F(MorvTrndTest, TheMainWindowsCloseUnloadsTheTrendWindowAndStopsItsPlot)
{
    Tune();
    MorvTrnd* trend = CopyToTrend();
    ASSERT_TRUE(trend);
    // A QPointer becomes null once its object is deleted, which lets the test observe the
    // deletion.
    const QPointer<MorvTrnd> watched(trend);
    main.cmdClose->click();
    EXPECT_EQ(trend->Tag, "Stop");
    EXPECT_FALSE(trend->isVisible());
    EXPECT_FALSE(Trend());
    // Delivers pending deleteLater events so the trend window is actually destroyed before the
    // check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watched);
}

// The checks show that activating the trend window after the main window or after the MorvProcess
// help window empties Penalty and both overshoot boxes. Coming from an unrelated widget keeps
// them, and the model boxes are never touched.
TEST_F(MorvTrndTest, ComingBackFromTheMainWindowEmptiesTheResultBoxesButNotFromAnyOtherWindow)
{
    main.show();
    Tune();
    MorvTrnd* trend = CopyToTrend();
    ASSERT_TRUE(trend);
    auto fill = [&] {
        for (QLineEdit* box : {trend->txtPenalty, trend->txtMVovershoot, trend->txtPVovershoot})
            box->setText("1.5");
        trend->txtKp->setText("3");
    };
    // Until the application has seen the change of window, as the user's click would make it.
    auto activate = [](QWidget* window) {
        window->activateWindow();
        // Polls up to 100 times with 5 ms waits, about half a second, until the window system
        // reports the new focus window.
        for (int i = 0; i < 100 && QGuiApplication::focusWindow() != window->windowHandle(); ++i)
            QTest::qWait(5);
        ASSERT_EQ(QGuiApplication::focusWindow(), window->windowHandle());
    };

    activate(trend);
    fill();
    activate(&main);
    activate(trend);
    for (QLineEdit* box : {trend->txtPenalty, trend->txtMVovershoot, trend->txtPVovershoot})
        EXPECT_EQ(Text(box), "") << box->objectName().toStdString();
    EXPECT_EQ(Text(trend->txtKp), "3") << "nothing else changes";

    fill();
    QWidget other; // a message box of the trend window, or another program's window
    other.setObjectName("other");
    other.show();
    activate(&other);
    activate(trend);
    for (QLineEdit* box : {trend->txtPenalty, trend->txtMVovershoot, trend->txtPVovershoot})
        EXPECT_EQ(Text(box), "1.5") << box->objectName().toStdString();

    // The main window's help item loads a MorvProcess window, which the test finds among
    // LoadedWindows.
    main.HelpProcess.action()->trigger();
    QWidget* help = main.LoadedWindows.find("MorvProcess");
    ASSERT_TRUE(help);
    activate(help);
    activate(trend);
    for (QLineEdit* box : {trend->txtPenalty, trend->txtMVovershoot, trend->txtPVovershoot})
        EXPECT_EQ(Text(box), "") << box->objectName().toStdString() << " after a help window";

    trend->txtPenalty->setText("2");
    // Copy to trend also empties Penalty when it shows the window again.
    main.cmdTrend->click();
    EXPECT_EQ(Text(trend->txtPenalty), "") << "shown again by Copy to trend";
}

// A window manager may still offer to minimise the window; "Copy to trend" brings it back.
TEST_F(MorvTrndTest, CopyToTrendBringsBackAMinimisedTrendWindowRaisedAndActive)
{
    main.show();
    Tune();
    MorvTrnd* trend = CopyToTrend();
    ASSERT_TRUE(trend);
    // The flags are captured here so the test can check that bringing the window back leaves them
    // unchanged.
    const Qt::WindowFlags flags = trend->windowFlags();
    EXPECT_TRUE(flags.testFlags(Qt::CustomizeWindowHint | Qt::WindowTitleHint))
        << "without the customising hint a window system adds its own buttons";
    EXPECT_FALSE(flags & (Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));

    // Minimises the trend window and activates the main window, waiting until both states hold
    // before the click.
    trend->showMinimized();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    ASSERT_TRUE(trend->windowState() & Qt::WindowMinimized);
    // A real mouse click on Copy to trend must un-minimise, show and activate the trend window.
    QTest::mouseClick(main.cmdTrend, Qt::LeftButton);
    EXPECT_FALSE(trend->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(trend->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(trend));
    EXPECT_EQ(trend->windowFlags(), flags);
    EXPECT_TRUE(trend->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/trend-after-minimised.png")));
}

TEST_F(MorvTrndTest, PointerOverTheBackgroundOrAControlGivesBackTheArrowAndHidesTheReadouts)
{
    Tune();
    MorvTrnd* trend = CopyToTrend();
    ASSERT_TRUE(trend);
    // Before each move, the cross cursor is set and both readouts are shown. A move over each
    // control, or over the background, must undo both.
    for (QWidget* control : {static_cast<QWidget*>(trend->cmdPlot), static_cast<QWidget*>(trend->txtTfil),
                             static_cast<QWidget*>(trend->txtEndTime), trend->centralWidget()}) {
        trend->setCursor(Qt::CrossCursor);
        trend->txtTrendTime->show();
        trend->txtValue->show();
        // A plain move at 2,2 inside the control, with the matching global position and no buttons
        // pressed.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), control->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &move);
        EXPECT_EQ(trend->cursor().shape(), Qt::ArrowCursor) << control->objectName().toStdString();
        EXPECT_TRUE(trend->txtTrendTime->isHidden()) << control->objectName().toStdString();
        EXPECT_TRUE(trend->txtValue->isHidden()) << control->objectName().toStdString();
    }
}

} // namespace
