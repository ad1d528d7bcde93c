// "Plot", "Stop", "Refresh" and the pointer readout of the trend window, as a user reaches them.
#include "TrendFixture.h"

#include "platform/ShownWhole.h"
#include "platform/TwipCanvas.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>

#include <string>

using namespace morvex;

namespace {

class MorvTrndPlotTest : public TrendFixture {
protected:
    // Set by SetUp to the window CopyToTrend returns; each test reaches the trend window through
    // this pointer.
    MorvTrnd* trend = nullptr;

    void SetUp() override
    {
        // Tune runs before CopyToTrend, the same order the long-run test below follows when it
        // copies again, so the window opens on a tuned main window.
        Tune();
        trend = CopyToTrend();
        // ASSERT_TRUE in SetUp ends the test before its body runs, so no test dereferences a null
        // window.
        ASSERT_TRUE(trend);
    }

    // setText replaces the whole text at once and emits textChanged but not textEdited. The
    // Latin-1 conversion suits the plain ASCII the tests type.
    static void Type(QLineEdit* box, const char* text) { box->setText(QString::fromLatin1(text)); }

    // How many pixels of the picture show the colour.
    static int Pixels(TwipCanvas* picture, QColor colour)
    {
        // grab renders the widget as it currently draws. The comparison below is exact, so blended
        // edge pixels of another shade are not counted.
        const QImage image = picture->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == colour;
        return count;
    }

    // Positions are given in twips, as the window is laid out, and divided by TwipsPerPixel into
    // the fractional pixel Qt expects. sendEvent delivers the move synchronously, so the readout
    // has already updated when this returns.
    static void MovePointer(QWidget* picture, int xTwips, int yTwips)
    {
        const QPointF at(static_cast<double>(xTwips) / TwipsPerPixel, static_cast<double>(yTwips) / TwipsPerPixel);
        QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(picture, &move);
    }
};

// The colours counted below: the test messages name blue as the SP, red as the PV and green as the
// MV.
const QColor Red(255, 0, 0), Green(0, 255, 0), Blue(0, 0, 255);

TEST_F(MorvTrndPlotTest, PlotsTheDefaultTuningWithNoiseAndFillsTheResults)
{
    Type(trend->txtNoiseStandardDeviation, "0.1");
    trend->optNoiseOn->click();
    trend->show();
    trend->cmdPlot->click();

    // 121.5 minutes of 1-second scans, raised to 2.4 s by the lag of 4 minutes.
    EXPECT_EQ(scripted.yields, 3037);
    // No note dialog means neither range was cut and nothing overflowed.
    EXPECT_TRUE(Messages().empty());
    // The noise goes on from earlier plots, so the values vary with the order of the tests.
    EXPECT_EQ(trend->lblPenalty->text(), "ITAE (%)");
    EXPECT_FALSE(Text(trend->txtPenalty).empty());
    EXPECT_FALSE(Text(trend->txtPVovershoot).empty());
    EXPECT_FALSE(Text(trend->txtMVovershoot).empty());
    // The time and value readouts stay hidden because no pointer move over a picture has been
    // sent.
    EXPECT_TRUE(trend->txtTrendTime->isHidden());
    EXPECT_TRUE(trend->txtValue->isHidden());
    EXPECT_GT(Pixels(trend->picPV, Blue), 100) << "SP, under the PV once it settles";
    EXPECT_GT(Pixels(trend->picPV, Red), 400) << "PV";
    EXPECT_GT(Pixels(trend->picMV, Green), 400) << "MV";
    // Red on the MV picture would be the PV trace, so zero proves each picture draws only its own
    // traces.
    EXPECT_EQ(Pixels(trend->picMV, Red), 0) << "the parts are excluded";
    // This cut takes the right-hand part of the PV picture, where the PV has settled on the SP.
    // Any blue left there would mean the SP was drawn last.
    const QImage settled = trend->picPV->grab().toImage().copy(tw(2400), 0, tw(4800), tw(2655));
    int settledSP = 0;
    for (int y = 0; y < settled.height(); ++y)
        for (int x = 0; x < settled.width(); ++x)
            settledSP += settled.pixelColor(x, y) == Blue;
    EXPECT_EQ(settledSP, 0) << "the settled PV is drawn over the SP";
    EXPECT_TRUE(trend->cmdPlot->isEnabled());
    EXPECT_FALSE(trend->cmdStop->isEnabled());
    // save returns false if the shots directory cannot be written, so this also fails when no
    // screenshot is produced.
    EXPECT_TRUE(trend->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/trend-plot.png")));
}

TEST_F(MorvTrndPlotTest, WhilePlottingOnlyStopTheNoiseAndTfilStayUsable)
{
    trend->show();
    std::vector<std::pair<std::string, bool>> during;
    // onYield runs at every yield of the plot loop. Only the third yield records the states, so
    // the plot is truly under way, then clicks Stop from inside the loop.
    scripted.onYield = [&] {
        if (scripted.yields != 3)
            return;
        for (QWidget* control : std::initializer_list<QWidget*>{
                 trend->txtKp, trend->txtTau, trend->txtKc, trend->txtA, trend->txtEndTime, trend->txtPVupper,
                 trend->txtMVlower, trend->cmdPlot, trend->cmdRefresh, trend->cmdRestore, trend->cmdClose,
                 trend->txtTfil, trend->txtNoiseStandardDeviation, trend->optNoiseOn, trend->cmdStop})
            during.emplace_back(control->objectName().toStdString(), control->isEnabled());
        // A QMenu's enabled state is read through its menuAction, which is what the menu bar
        // shows.
        during.emplace_back("Trends", trend->Trends->menuAction()->isEnabled());
        during.emplace_back("System", trend->System->menuAction()->isEnabled());
        trend->cmdStop->click();
    };
    trend->cmdPlot->click();

    EXPECT_EQ(scripted.yields, 3) << "the loop leaves right after the yield in which Stop was clicked";
    EXPECT_EQ(during, (std::vector<std::pair<std::string, bool>>{
                          {"txtKp", false}, {"txtTau", false}, {"txtKc", false}, {"txtA", false},
                          {"txtEndTime", false}, {"txtPVupper", false}, {"txtMVlower", false}, {"cmdPlot", false},
                          {"cmdRefresh", false}, {"cmdRestore", false}, {"cmdClose", false}, {"txtTfil", true},
                          {"txtNoiseStandardDeviation", true}, {"optNoiseOn", true}, {"cmdStop", true},
                          {"Trends", false}, {"System", false}}));
    EXPECT_EQ(trend->Tag, "Stop");
    // After the loop ends, the tuning boxes, Plot and Close are usable again while Stop is not.
    for (QWidget* control : std::initializer_list<QWidget*>{trend->txtKp, trend->txtTau, trend->txtA, trend->txtPVupper,
                                                            trend->cmdPlot, trend->cmdClose})
        EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_FALSE(trend->cmdStop->isEnabled());
    EXPECT_FALSE(Text(trend->txtPenalty).empty()) << "the criteria of the scans that ran";
}

TEST_F(MorvTrndPlotTest, RefusesWithTheFocusInTheBox)
{
    // Its squared run length left the numbers and the criterion box showed "-nan".
    const std::string endTimeOf301Digits = "1" + std::string(300, '0');
    // Pointers to members let one loop check several different boxes of the same window.
    const struct {
        QLineEdit* MorvTrnd::*box;
        const char* text;
        const char* message;
    } cases[] = {
        {&MorvTrnd::txtTau, "0", "Lag cannot be zero."},
        {&MorvTrnd::txtKc, "maximum", "Kc must be defined"},
        {&MorvTrnd::txtEndTime, "", "End time must be after start"},
        {&MorvTrnd::txtEndTime, endTimeOf301Digits.c_str(), "End time is too long to compute"},
        {&MorvTrnd::txtEndTime, "1e308", "End time is too long to compute"},
        {&MorvTrnd::txtPVupper, "1e308", "PV plot range is too wide to draw"},
    };
    trend->show();
    for (const auto& k : cases) {
        SCOPED_TRACE(k.message);
        // The box's text is put back at the end of each pass, so every case changes only one box
        // of an otherwise valid tuning.
        const QString kept = (trend->*k.box)->text();
        Type(trend->*k.box, k.text);
        // Dialogs are cleared first, so the size check counts only what this one click showed.
        scripted.dialogs->clear();
        trend->cmdPlot->click();
        ASSERT_EQ(scripted.dialogs->shown().size(), 1u);
        const Message& shown = scripted.dialogs->shown().front();
        EXPECT_EQ(shown.title, "Trend failure");
        EXPECT_EQ(shown.text.toStdString(), k.message);
        EXPECT_EQ(shown.icon, MessageIcon::Information);
        EXPECT_EQ(QApplication::focusWidget(), trend->*k.box);
        // The focus is in the refused box with its whole text selected, so the next keystroke
        // replaces the bad entry.
        EXPECT_EQ((trend->*k.box)->selectedText(), (trend->*k.box)->text());
        // No yield means the refusal comes before any scan runs.
        EXPECT_EQ(scripted.yields, 0);
        (trend->*k.box)->setText(kept);
    }
}

TEST_F(MorvTrndPlotTest, ACutResponseIsNotedAtTheEndAndRefreshWipesThePictures)
{
    // An MV ceiling of 110 and a PV ceiling of 99 cut both responses. The notes then come after
    // the plot, MV first, with \r breaking each line.
    Type(trend->txtMVupper, "110");
    Type(trend->txtPVupper, "99");
    trend->show();
    trend->cmdPlot->click();
    EXPECT_EQ(Messages(), (std::vector<std::string>{"MV saturated, expand\rrange for full response",
                                                    "PV saturated, expand\rrange for full response"}));
    EXPECT_EQ(scripted.dialogs->shown().front().title, "Morvex");
    ASSERT_GT(Pixels(trend->picPV, Red), 0);

    // Refresh clears the traces and result boxes but redraws the grey grid.
    trend->cmdRefresh->click();
    EXPECT_EQ(Pixels(trend->picPV, Red), 0);
    EXPECT_EQ(Pixels(trend->picMV, Green), 0);
    EXPECT_GT(Pixels(trend->picPV, QColor(128, 128, 128)), 0) << "the grid stays";
    EXPECT_EQ(Text(trend->txtPenalty), "");
    EXPECT_EQ(Text(trend->txtMVovershoot), "");
}

TEST_F(MorvTrndPlotTest, PointerOverAPictureReadsTheTimeAndTheAxisValue)
{
    trend->show();
    Type(trend->txtEndTime, "90");
    // The picture spans 7200 twips of width for the end time, so x 3600 of 90 minutes reads 45
    // minutes. y runs from 120 at the top to 2520 at the bottom, so 1320 is mid-scale, 100.0 on
    // this PV range.
    MovePointer(trend->picPV, 3600, 1320);
    EXPECT_EQ(trend->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(trend->txtTrendTime->isVisible());
    EXPECT_EQ(Text(trend->txtTrendTime), " 0h : 45m : 0s");
    EXPECT_EQ(Text(trend->txtValue), "100.0");
    EXPECT_EQ(trend->txtTrendTime->x(), tw(4140));
    EXPECT_EQ(trend->txtValue->y(), tw(2388));

    Type(trend->txtMVlower, "-100");
    // x 7200 is the end, 90 minutes. y 120 is the top, which reads 200.0 here with the MV lower
    // limit typed as -100.
    MovePointer(trend->picMV, 7200, 120);
    EXPECT_EQ(Text(trend->txtTrendTime), " 1h : 30m : 0s");
    EXPECT_EQ(Text(trend->txtValue), "200.0");
    EXPECT_EQ(trend->txtValue->y(), tw(3948));

    // A move over a control outside both pictures hides the readout again.
    MovePointer(trend->cmdPlot, 2, 2);
    EXPECT_TRUE(trend->txtTrendTime->isHidden());
}

// A run of more than 99 hours needs more room than the time box has by design; every digit must
// show, from the first, whatever the pointer's place.
TEST_F(MorvTrndPlotTest, TheTimeReadoutShowsEveryDigitOfALongRun)
{
    trend->hide(); // "Copy to trend" proposes the end time only to a window not showing
    Tune("1", "10", "240");
    ASSERT_EQ(CopyToTrend(), trend);
    // The copy proposes 117.8 in hours. 6675 of 7200 twips is about 109.21 hours, which shows as
    // 109h 12m 37s.
    ASSERT_EQ(Text(trend->txtEndTime), "117.8");
    ASSERT_EQ(trend->lblTrendScale->text(), "hours");
    trend->show();
    const struct {
        int x;
        const char* endTime;
        const char* shown;
    } cases[] = {
        {6675, "117.8", " 109h : 12m : 37s"},
        {7200, "1234567890123", " 1234567890123h : 0m : 0s"},
        {7200, "1234567890123456789", " 1.23456789012346E+18h : 0m : 0s"},
    };
    QLineEdit* box = trend->txtTrendTime;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.shown);
        Type(trend->txtEndTime, k.endTime);
        MovePointer(trend->picPV, k.x, 1320);
        ASSERT_EQ(Text(box), k.shown);
        ExpectShownWhole(box);
    }
    Type(trend->txtEndTime, "117.8");
    MovePointer(trend->picPV, 6675, 1320);
    EXPECT_EQ(box->x(), tw(6856)) << "the box still follows the pointer";
    EXPECT_TRUE(trend->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/trend-readout-109h.png")));
    // The width is kept so the next move can prove the box narrows for a shorter time.
    const int longTime = box->width();
    MovePointer(trend->picPV, 0, 1320);
    EXPECT_EQ(Text(box), " 0h : 0m : 0s");
    EXPECT_LT(box->width(), longTime) << "a shorter time narrows the box again";
    EXPECT_GE(box->width(), tw(1215)) << "never below the design";
}

// A range wider than five digits needs more room than the value box has by design; every digit
// must show, from the first, over either picture.
TEST_F(MorvTrndPlotTest, TheValueReadoutShowsEveryDigitOfAWideRange)
{
    trend->show();
    const struct {
        TwipCanvas* MorvTrnd::*picture;
        QLineEdit* MorvTrnd::*upper;
        QLineEdit* MorvTrnd::*lower;
        const char* upperText;
        const char* lowerText;
        int y;
        const char* shown;
    } cases[] = {
        {&MorvTrnd::picPV, &MorvTrnd::txtPVupper, &MorvTrnd::txtPVlower, "10000000", "0", 1320, "5000000.0"},
        {&MorvTrnd::picPV, &MorvTrnd::txtPVupper, &MorvTrnd::txtPVlower, "1000000000000000000000000000000", "0", 120,
         "1000000000000000000000000000000.0"},
        {&MorvTrnd::picPV, &MorvTrnd::txtPVupper, &MorvTrnd::txtPVlower, "0", "-10000000", 2520, "-10000000.0"},
        {&MorvTrnd::picMV, &MorvTrnd::txtMVupper, &MorvTrnd::txtMVlower, "10000000", "-10000000", 1320, "0.0"},
        {&MorvTrnd::picMV, &MorvTrnd::txtMVupper, &MorvTrnd::txtMVlower, "10000000", "-10000000", 2520,
         "-10000000.0"},
    };
    QLineEdit* box = trend->txtValue;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.shown);
        Type(trend->*k.upper, k.upperText);
        Type(trend->*k.lower, k.lowerText);
        MovePointer(trend->*k.picture, 3600, k.y);
        ASSERT_EQ(Text(box), k.shown);
        ExpectShownWhole(box);
        // The left edge stays fixed while the box widens toward the picture.
        EXPECT_EQ(box->x(), tw(120)) << "the box grows to the right, over the picture";
        EXPECT_GE(box->width(), tw(735)) << "never below the design";
        if (std::string(k.shown) == "5000000.0") {
            EXPECT_TRUE(trend->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/trend-readout-5000000.png")));
        }
    }
    // This is the top after the last case at y 2520. A narrow value at the same y must land at the
    // same top.
    const int grownTop = box->y();
    Type(trend->txtMVupper, "100");
    Type(trend->txtMVlower, "-100");
    MovePointer(trend->picMV, 3600, 2520);
    ASSERT_EQ(Text(box), "-100.0");
    EXPECT_EQ(grownTop, box->y()) << "the grown box follows the pointer as the designed one does";
}

// A gain far beyond any tuning drives the MV and PV through ranges opened wide: the criterion and
// the overshoots reach numbers written with every digit.
TEST_F(MorvTrndPlotTest, TheResultBoxesShowEveryDigitOfAWildRun)
{
    Type(trend->txtKc, "1000000000000");
    // The ranges are opened to plus and minus 1e15 so the wild gain runs without saturation notes
    // and the results grow large.
    for (QLineEdit* upper : {trend->txtPVupper, trend->txtMVupper})
        Type(upper, "1000000000000000");
    for (QLineEdit* lower : {trend->txtPVlower, trend->txtMVlower})
        Type(lower, "-1000000000000000");
    trend->show();
    trend->cmdPlot->click();
    EXPECT_EQ(Text(trend->txtPenalty), "13000000000000");
    EXPECT_EQ(Text(trend->txtPVovershoot), "129000000000000");
    for (QLineEdit* box : {trend->txtPenalty, trend->txtMVovershoot, trend->txtPVovershoot})
        ExpectShownWhole(box);
    EXPECT_TRUE(trend->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/trend-wild-results.png")));
}

// The largest number has 309 digits, more than the window is wide: the readout then shows them from
// the first, as far as the window reaches.
TEST_F(MorvTrndPlotTest, TheValueReadoutOfTheLargestRangeShowsItsFirstDigits)
{
    trend->show();
    // Four hundred nines exceed the largest double, so the readout works from that largest value.
    // It is written with 15 significant digits followed by zeros.
    Type(trend->txtPVupper, std::string(400, '9').c_str());
    MovePointer(trend->picPV, 3600, 120);
    QLineEdit* box = trend->txtValue;
    ASSERT_EQ(Text(box), "179769313486232" + std::string(294, '0') + ".0");
    // The box is wider than the window here, so it starts at the window's left edge.
    EXPECT_EQ(box->x(), 0);
    // grab paints the box before cursorPositionAt reads which character sits at its left edge.
    // Position 0 there means the first digit shows.
    box->grab();
    EXPECT_EQ(box->cursorPositionAt(QPoint(2, box->height() / 2)), 0);
    EXPECT_TRUE(trend->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/trend-readout-largest.png")));
}

TEST_F(MorvTrndPlotTest, ClosingTheMainWindowDuringAPlotEndsItWithoutNotes)
{
    Type(trend->txtMVupper, "110");
    trend->show();
    const QPointer<MorvTrnd> watched(trend);
    // Closing the main window from inside the second yield ends the program while the plot loop is
    // running.
    scripted.onYield = [&] {
        if (scripted.yields == 2)
            main.cmdClose->click();
    };
    trend->cmdPlot->click();
    EXPECT_EQ(scripted.yields, 2);
    EXPECT_TRUE(scripted.app->isEnding());
    EXPECT_TRUE(Messages().empty()) << "no saturation note while the program ends";
    EXPECT_FALSE(trend->isVisible());
    // Pending deleteLater calls run here. The QPointer turns null once the trend window is
    // actually deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(watched);
}

// A gain or a noise typed near the largest number overflows the controller within a few scans, a
// lesser noise the squared error: the plot ends there, says when and why, and the result boxes
// show numbers.
TEST_F(MorvTrndPlotTest, AnOverflowingPlotEndsSayingWhyWithNumbersInTheResults)
{
    // The noise goes on from earlier plots, so the scan at which it overflows varies.
    const std::string output = "the controller\routput left the range of numbers";
    // The note for an overflow of the squared error rather than of the controller output.
    const std::string criteria = "the criteria\rleft the range of numbers";
    const struct {
        MenuItem MorvTrnd::*criterion;
        const char* Kc;
        const char* noise;
        std::string note;
    } cases[] = {
        {&MorvTrnd::ITAE, "1e308", "0", "Plot stopped at 0.04 minutes: " + output},
        {&MorvTrnd::DecayRatio, "1e308", "0", "Plot stopped at 0.04 minutes: " + output},
        {&MorvTrnd::ITAE, "2.5", "1e308", output},
        {&MorvTrnd::ISE, "2.5", "1e200", criteria},
    };
    trend->show();
    trend->optNoiseOn->click();
    for (const auto& k : cases) {
        (trend->*k.criterion).action()->trigger();
        SCOPED_TRACE(trend->lblPenalty->text().toStdString() + " " + k.note);
        Type(trend->txtKc, k.Kc);
        Type(trend->txtNoiseStandardDeviation, k.noise);
        // yields is a fixture counter, so it is zeroed each pass. Otherwise the limit below would
        // add up over the cases.
        scripted.yields = 0;
        scripted.dialogs->clear();
        trend->cmdPlot->click();
        // Far fewer than the run's thousands of yields shows the plot ended soon after the
        // overflow.
        EXPECT_LT(scripted.yields, 100);
        ASSERT_FALSE(Messages().empty());
        const std::string note = Messages().front();
        EXPECT_TRUE(note.starts_with("Plot stopped at ") && note.ends_with(k.note)) << note;
        EXPECT_EQ(scripted.dialogs->shown().front().title, "Morvex");
        EXPECT_EQ(scripted.dialogs->shown().front().icon, MessageIcon::Information);
        for (const QLineEdit* box : {trend->txtPenalty, trend->txtPVovershoot, trend->txtMVovershoot}) {
            bool number = true;
            box->text().toDouble(&number);
            // A text that parses as a double could still be "inf" or "nan". Both contain an n, so
            // rejecting any n leaves only finite numbers.
            EXPECT_TRUE(number && !box->text().contains(QLatin1String("n"), Qt::CaseInsensitive))
                << box->objectName().toStdString() << " " << Text(box);
        }
        EXPECT_TRUE(trend->cmdPlot->isEnabled());
        EXPECT_TRUE(trend->cmdClose->isEnabled());
        EXPECT_FALSE(trend->cmdStop->isEnabled());
    }
}

// Integral only in proportional-band units: the gain box is emptied and disabled, and the plot runs
// without asking for a band there.
TEST_F(MorvTrndPlotTest, IntegralOnlyInBandUnitsPlots)
{
    main.PB.action()->trigger();
    main.Ionly.action()->trigger();
    // The integral-only, band-unit choice is recorded as the tuning before the copy, so the trend
    // window takes it over.
    RecordAsTuned();
    ASSERT_EQ(CopyToTrend(), trend);
    // Dialogs from the copy are cleared, so the Messages check after Plot sees only what the plot
    // showed.
    scripted.dialogs->clear();
    ASSERT_TRUE(trend->PB.isChecked());
    // In band units with integral only, the gain box is disabled, and the plot must still run
    // without a value there.
    ASSERT_FALSE(trend->txtKc->isEnabled());
    trend->show();
    trend->cmdPlot->click();
    EXPECT_TRUE(Messages().empty());
    EXPECT_GT(scripted.yields, 0);
    EXPECT_FALSE(Text(trend->txtPenalty).empty());
}

} // namespace
