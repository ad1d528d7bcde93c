/*
 * Drives the Morv main window's copy-to-PID flow end to end through Qt. A tuning is made, a
 * FakeHostPlantWindow names the calling loop, cmdCopy opens that loop's plant frame, and the
 * frame's transfer button either copies into the host or refuses. ScriptedPlatform records each
 * message with its text, title, icon, buttons and parent window, and answers from a queue. It also
 * runs whileShown while a message is up, so tests can inspect focus and frame visibility at that
 * moment. Further tests check the frames' designed captions, tips, default selections and layout,
 * and save screenshots under MORVEX_SHOTS_DIR.
 */
#include "mainwindow/Morv.h"

#include "hostcopy/transfer/FakeHostPlantWindow.h"
#include "platform/DesignFrame.h"
#include "platform/ScriptedPlatform.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

using namespace morvex;

namespace {

// Morv is built on the scripted platform, so all its messages go to scripted.dialogs; the host is
// attached only by TuneFor.
class CopyToPid : public ::testing::Test {
protected:
    ScriptedPlatform scripted;
    Morv window{scripted.platform()};
    FakeHostPlantWindow host;

    // Focus assertions in later tests need the window to be shown and active before any of them
    // runs.
    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A tuning request by a published method, which completes at once.
    void Tune()
    {
        window.txtKp->setText("1");
        window.txtTheta->setText("1");
        window.txtTau->setText("5");
        window.txtTs->setText("10");
        window.CohenCoon_Click();
        window.cmdTune_Click();
        // Clears whatever messages the tuning raised, so later counts see only those of the copy.
        scripted.dialogs->clear();
    }

    // The host names the loop, then a tuning request completes.
    void TuneFor(const char* location)
    {
        // With a host attached and the loop named, the completed tuning enables cmdCopy;
        // StaysDisabledWithoutAHost shows it stays disabled with no host.
        window.setHost(&host);
        window.hostSetCallSource(QString::fromLatin1(location));
        Tune();
        ASSERT_TRUE(window.cmdCopy->isEnabled());
    }

    void Click(QPushButton* button)
    {
        // A button in a hidden frame must not count as clicked, so its visibility is asserted
        // first.
        ASSERT_TRUE(button->isVisible()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void ClickInFrame(QGroupBox* frame, const char* name) { Click(frame->findChild<QPushButton*>(name)); }

    QRadioButton* Option(QGroupBox* frame, const char* name) { return frame->findChild<QRadioButton*>(name); }

    void SetTuning(const char* kc, const char* ti, const char* td)
    {
        window.txtKc->setText(kc);
        window.txtTi->setText(ti);
        window.txtTd->setText(td);
    }
};

TEST_F(CopyToPid, StaysDisabledWithoutAHost)
{
    Tune();
    EXPECT_TRUE(window.cmdTrend->isEnabled());
    EXPECT_FALSE(window.cmdCopy->isEnabled());
    // With no host, nothing names the loop and the call source stays "unknown".
    EXPECT_EQ(window.txtCallSource->text(), "unknown");
}

TEST_F(CopyToPid, ShowsTheLocationsFrameWithTheHostsArrangementAndCopiesIntoTheHost)
{
    // The host's selection decides which of the frame's options is checked when the frame opens;
    // with optPC8auto it is optFC3toPC8.
    host.selected = {"optPC8auto"};
    TuneFor("FC3");
    Click(window.cmdCopy);
    EXPECT_TRUE(scripted.dialogs->shown().empty());
    ASSERT_TRUE(window.fraH1Fuel->isVisible());
    EXPECT_EQ(window.fraH1Fuel->title(), "Heater fuel controls");
    EXPECT_TRUE(Option(window.fraH1Fuel, "optFC3toPC8")->isChecked());

    // The screenshot catches the frame just as cmdCopy opened it.
    EXPECT_TRUE(window.grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/copy-to-pid.png")));

    // Kc typed as 2.50 is written as parsed (2.5), and Ts comes from the tuned 10.
    SetTuning("2.50", "3", "0.5");
    ClickInFrame(window.fraH1Fuel, "cmdH1FuelTransfer");
    EXPECT_TRUE(scripted.dialogs->shown().empty());
    EXPECT_EQ(host.writes,
              (std::vector<std::string>{"txtTs=10", "txtFC3toPC8Kc=2.5", "txtFC3toPC8Ti=3", "txtFC3toPC8Td=0.5"}));
    // A successful copy hides the frame without showing any message.
    EXPECT_TRUE(window.fraH1Fuel->isHidden());
}

TEST_F(CopyToPid, AsksAboutEachChangedSettingAndNoShowsNoFrame)
{
    TuneFor("LC1");
    // An empty Kp counts as a changed process and reads back as 0 afterwards. Ts 10.0 against the
    // tuned 10 still draws the scan-interval question.
    window.txtKp->clear();
    window.txtTs->setText("10.0");
    QWidget* focusWhileAsked = nullptr;
    // Captures where the focus sits while each question is up; it must be cmdTune.
    scripted.dialogs->whileShown = [&](const Message&) { focusWhileAsked = QApplication::focusWidget(); };
    // Yes to the process question, then No to the scan-interval one: the copy stops and no frame
    // opens.
    scripted.dialogs->queueAnswer(MessageAnswer::Yes);
    scripted.dialogs->queueAnswer(MessageAnswer::No);
    Click(window.cmdCopy);

    EXPECT_EQ(window.txtKp->text(), "0");
    const auto& shown = scripted.dialogs->shown();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].text, "Not tuned for changed process - proceed anyway?");
    EXPECT_EQ(shown[1].text, "Not tuned for changed scan interval - proceed anyway?");
    for (const Message& message : shown) {
        EXPECT_EQ(message.title, "Copy warning");
        EXPECT_EQ(message.icon, MessageIcon::Information);
        EXPECT_EQ(message.buttons, MessageButtons::YesNo);
        EXPECT_EQ(message.defaultAnswer, MessageAnswer::No);
    }
    EXPECT_EQ(focusWhileAsked, window.cmdTune);
    EXPECT_TRUE(window.fraDrum->isHidden());

    // Both questions come back because the boxes are still changed; two Yes answers open the drum
    // frame with its LC1 option checked.
    scripted.dialogs->clear();
    scripted.dialogs->queueAnswer(MessageAnswer::Yes);
    scripted.dialogs->queueAnswer(MessageAnswer::Yes);
    Click(window.cmdCopy);
    EXPECT_TRUE(window.fraDrum->isVisible());
    EXPECT_TRUE(Option(window.fraDrum, "optLC1")->isChecked());
}

// The main window's boxes as a copy reads them.
struct ShownTuning {
    const char* ts;
    const char* kc;
    const char* ti;
    const char* td;
};

// What the host reports of itself; every base, every buffer and every deadtime box alike.
struct HostValues {
    // These defaults pass every check: base 1, buffer 100 and an empty deadtime box.
    double base = 1;
    std::int16_t buffer = 100;
    const char* deadtime = "";
};

// frame and refusedBox are pointers to Morv members, bound to the fixture's window inside
// copyRefused. shownWhileRefused says whether the frame is visible while the message is up, and
// shownAfter whether it is visible once the message is answered.
struct RefusalCase {
    const char* location;
    QGroupBox* Morv::*frame;
    const char* transfer;
    ShownTuning shown;
    HostValues hostValues;
    QLineEdit* Morv::*refusedBox;
    const char* title;
    const char* message;
    bool shownWhileRefused;
    bool shownAfter;
};

// Bases no scan interval can be computed from; like 0 and -1, they are refused as not a positive
// number of seconds.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// A refusal puts the focus into the refused box with its text selected, shows its message under
// the loop's tag and hides the frame, but where the frame's own terms say otherwise. A host value
// the copy cannot compute with, and a tuning no controller can run with, are refused the same way.
const RefusalCase refusalCases[] = {
    {"LC1", &Morv::fraDrum, "cmdDrumTransfer", {"601", "1", "1", "0"}, {}, &Morv::txtTs, "LC1",
     "Scan interval must be\rbetween 1 and 600 seconds", true, false},
    {"FC18", &Morv::fraCompressorFC18, "cmdCompressorTransferFC18", {"10", "1", "1", "31"}, {}, &Morv::txtTd, "FC18",
     "Derivative time must\rnot exceed 30 minutes", true, true},
    {"ASC", &Morv::fraCompressorASC, "cmdCompressorTransferASC", {"10", "1", "1", "31"}, {}, &Morv::txtTd, "ASC",
     "Derivative time must\rnot exceed 30 minutes", false, false},

    {"LC1", &Morv::fraDrum, "cmdDrumTransfer", {"10", "1", "1", "0"}, {.base = NaN}, &Morv::txtTs, "LC1",
     "Host scan interval base DrumScanBase\rmust be a positive number of seconds", true, false},
    {"QC5", &Morv::fraEffluent, "cmdEffluentTransfer", {"10", "1", "1", "0"}, {.base = Infinity}, &Morv::txtTs,
     "QC5", "Host scan interval base EffluentScanBase\rmust be a positive number of seconds", true, false},
    {"FC18", &Morv::fraCompressorFC18, "cmdCompressorTransferFC18", {"10", "1", "1", "0"}, {.base = 0},
     &Morv::txtTs, "FC18", "Host scan interval base CompressorScanBase\rmust be a positive number of seconds", true,
     false},
    {"TC1", &Morv::fraHeater, "cmdHeaterTransfer", {"10", "1", "1", "0"}, {.base = -1}, &Morv::txtTs, "TC1",
     "Host scan interval base HeaterScanBase\rmust be a positive number of seconds", true, false},
    {"TC1", &Morv::fraHeater, "cmdHeaterTransfer", {"10", "1", "1", "0"}, {.deadtime = "1e307"}, &Morv::txtTs,
     "TC1", "Host deadtime txtFY2theta is\routside the range of numbers", true, false},
    {"QC1", &Morv::fraReactor, "cmdReactorTransfer", {"10", "1", "1", "0"}, {.deadtime = "1e999"}, &Morv::txtTs,
     "QC1", "Host deadtime txtIMCTheta is\routside the range of numbers", true, true},
    {"QC1", &Morv::fraReactor, "cmdReactorTransfer", {"10", "1", "1", "0"}, {.buffer = 2, .deadtime = "1"},
     &Morv::txtTs, "QC1", "Host buffer length HostDeadtimeBufferLength\rmust be greater than 2 scans", true, true},
    {"optimiser", &Morv::fraOptimiser, "cmdOptimserTransfer", {"10", "1", "1", "0"}, {.buffer = -5}, &Morv::txtTs,
     "", "Host buffer length TY1DeadtimeBufferLength\rmust be greater than 2 scans", true, false},

    {"LC1", &Morv::fraDrum, "cmdDrumTransfer", {"10", "-1e400", "1", "0"}, {}, &Morv::txtKc, "LC1",
     "Controller gain must\rnot be negative", true, false},
    {"ASC", &Morv::fraCompressorASC, "cmdCompressorTransferASC", {"10", "-0.5", "1", "0"}, {}, &Morv::txtKc, "ASC",
     "Controller gain must\rnot be negative", true, false},
    {"TC1", &Morv::fraHeater, "cmdHeaterTransfer", {"10", "1", "1e400", "0"}, {}, &Morv::txtTi, "TC1",
     "Integral time is\routside the range of numbers", true, false},
    {"FC18", &Morv::fraCompressorFC18, "cmdCompressorTransferFC18", {"10", "1", "1", "-1e400"}, {}, &Morv::txtTd,
     "FC18", "Derivative time must\rnot be negative", true, true},
    {"QC5", &Morv::fraEffluent, "cmdEffluentTransfer", {"10", "maximum", "0", "-0.1"}, {}, &Morv::txtTd, "QC5",
     "Derivative time must\rnot be negative", true, false},
};

TEST_F(CopyToPid, ARefusedCopyMarksTheBoxAndWritesNothing)
{
    // Each case starts with every frame hidden and a fresh host, so no frame from an earlier case
    // is left open.
    auto copyRefused = [this](const RefusalCase& c) {
        scripted.dialogs->whileShown = nullptr;
        for (const PlantFrame& design : PlantFrames())
            window.frameOf(design.id)->hide();
        host = FakeHostPlantWindow();
        // The same base, buffer length and deadtime text go to every entry the fake holds and to
        // every deadtime box, so whichever one the frame reads, it sees the case's value.
        for (auto& base : host.bases)
            base.second = c.hostValues.base;
        for (auto& buffer : host.buffers)
            buffer.second = c.hostValues.buffer;
        for (const char* box : {"txtFY2theta", "txtIMCTheta", "txtSmithProcessTheta", "txtMIMOTY1theta",
                                "txtMIMOFY1theta"})
            host.texts[box] = c.hostValues.deadtime;
        TuneFor(c.location);
        Click(window.cmdCopy);
        QGroupBox* frame = window.*c.frame;
        ASSERT_TRUE(frame->isVisible());
        // The boxes change only after cmdCopy has opened the frame, so the transfer raises the
        // refusal alone, one message in all.
        window.txtTs->setText(c.shown.ts);
        SetTuning(c.shown.kc, c.shown.ti, c.shown.td);
        QLineEdit* box = window.*c.refusedBox;
        bool shownWhileRefused = false;
        // Checked at the moment the message shows: focus is already in the refused box, with all
        // its text selected.
        scripted.dialogs->whileShown = [&](const Message&) {
            shownWhileRefused = frame->isVisible();
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(box->selectedText(), box->text());
        };
        ClickInFrame(frame, c.transfer);
        EXPECT_TRUE(host.writes.empty());
        ASSERT_EQ(scripted.dialogs->shown().size(), 1U);
        const Message& message = scripted.dialogs->shown()[0];
        EXPECT_EQ(message.title.toStdString(), c.title);
        EXPECT_EQ(message.text.toStdString(), c.message);
        EXPECT_EQ(message.icon, MessageIcon::Exclamation);
        EXPECT_EQ(message.buttons, MessageButtons::Ok);
        // ASC's derivative refusal hides its frame before the message, while FC18's and QC1's keep
        // the frame shown throughout.
        EXPECT_EQ(shownWhileRefused, c.shownWhileRefused);
        EXPECT_EQ(frame->isVisible(), c.shownAfter);
    };
    for (const RefusalCase& c : refusalCases) {
        SCOPED_TRACE(std::string(c.location) + ": " + c.message);
        copyRefused(c);
    }
    scripted.dialogs->whileShown = nullptr;
    EXPECT_TRUE(window.grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/copy-to-pid-refused.png")));
}

// The window manager activates another window while the message of a refused copy is up: once it
// is answered the user is in the refused box, its window the active one.
TEST_F(CopyToPid, ARefusedCopyLeavesTheUserInTheBoxWhateverTheWindowManagerDoes)
{
    // A second top-level window that takes activation while the message is up.
    QWidget elsewhere;
    elsewhere.show();
    TuneFor("LC1");
    Click(window.cmdCopy);
    window.txtTs->setText("601");
    SetTuning("1", "1", "0");
    scripted.dialogs->whileShown = [&](const Message&) {
        elsewhere.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &elsewhere; }));
    };
    ClickInFrame(window.fraDrum, "cmdDrumTransfer");
    // Lets the activation and focus changes queued after the message take effect before anything
    // is asserted.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_EQ(scripted.dialogs->shown().size(), 1U);
    // The message is shown over the main window, not over the window that was active when it
    // appeared.
    EXPECT_EQ(scripted.dialogs->shown()[0].over, &window);
    EXPECT_EQ(QApplication::activeWindow(), &window);
    EXPECT_EQ(QApplication::focusWidget(), window.txtTs);
    EXPECT_EQ(window.txtTs->selectedText(), window.txtTs->text());
}

TEST_F(CopyToPid, CancelHidesTheFrameAndKeepsItsSelection)
{
    TuneFor("QC5");
    Click(window.cmdCopy);
    // click() selects the radio button as a user would, which unchecks optNormal.
    Option(window.fraEffluent, "optLinear")->click();
    ClickInFrame(window.fraEffluent, "cmdEffluentCancel");
    EXPECT_TRUE(window.fraEffluent->isHidden());
    EXPECT_TRUE(host.writes.empty());

    // Reopening the frame shows the choice made before Cancel.
    Click(window.cmdCopy);
    EXPECT_TRUE(Option(window.fraEffluent, "optLinear")->isChecked());
    EXPECT_FALSE(Option(window.fraEffluent, "optNormal")->isChecked());
}

TEST_F(CopyToPid, TheDistillationFrameRecordsTheHostLoop)
{
    // With QC2 reverse acting on the host, the record takes Ts 10 from the main window and negates
    // the gain to -3.
    host.selected = {"optQC2reverse"};
    TuneFor("QC2");
    Click(window.cmdCopy);
    Option(window.fraDistillation, "optQC2")->click();
    SetTuning("3", "2", "0");
    ClickInFrame(window.fraDistillation, "cmdDistillationTransfer");
    EXPECT_TRUE(window.fraDistillation->isHidden());
    EXPECT_EQ(window.LoopTuningStore[DistillationLoop::QC2].Ts, 10);
    EXPECT_EQ(window.LoopTuningStore[DistillationLoop::QC2].Kc, -3);
}

TEST_F(CopyToPid, FramesShowTheirDesignedCaptionsAndTips)
{
    // Captions are compared exactly as designed, spelling included.
    const std::pair<QGroupBox*, const char*> captions[] = {
        {window.fraDrum, "Drum controls"},           {window.fraReactor, "Reactor controls"},
        {window.fraOptimiser, "Optimser controls"}, {window.fraCompressorASC, "Compressor anti-surge control"},
    };
    for (auto [frame, caption] : captions)
        EXPECT_EQ(frame->title(), caption);
    // Designed default selections, seen on a window whose frames have not been opened by a copy.
    EXPECT_TRUE(Option(window.fraBoiler, "optLC5toFC24")->isChecked());
    EXPECT_FALSE(Option(window.fraHeater, "optTC1proponE")->isChecked());
    EXPECT_EQ(window.fraDrum->findChild<QPushButton*>("cmdDrumTransfer")->toolTip(),
              "copies selected tuning to selected control");
    EXPECT_EQ(window.fraBoiler->findChild<QPushButton*>("cmdBoilerTransfer")->toolTip(),
              "copies selected tuning to selected controller");
    EXPECT_EQ(window.fraBoiler->findChild<QPushButton*>("cmdBoilerCancel")->toolTip(), "cancels copy");
    // The label's text is compared with its spacing kept.
    EXPECT_EQ(window.fraCompressorASC->findChild<QLabel*>("lblSpeed")->text(), " speed vs   dP");
}

// In our font every caption must be readable in full, in the band the frame's border leaves free.
TEST_F(CopyToPid, FramesKeepTheirControlsInsideTheBorderClearOfTheCaptionAndOfEachOther)
{
    // Only direct children that are buttons or labels count as controls. Each must lie inside the
    // border and clear of the caption band, and no two may overlap; std::next makes each pair
    // compared once.
    for (const PlantFrame& design : PlantFrames()) {
        const auto* frame = qobject_cast<const DesignFrame*>(window.frameOf(design.id));
        ASSERT_TRUE(frame) << design.name;
        std::vector<const QWidget*> controls;
        for (const QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (qobject_cast<const QAbstractButton*>(child) || qobject_cast<const QLabel*>(child))
                controls.push_back(child);
        for (auto control = controls.begin(); control != controls.end(); ++control) {
            const QRect place = (*control)->geometry();
            const std::string name = std::string(design.name) + "." + (*control)->objectName().toStdString();
            EXPECT_TRUE(frame->insideBorder().contains(place)) << name;
            EXPECT_FALSE(place.intersects(frame->captionArea())) << name;
            for (auto other = std::next(control); other != controls.end(); ++other)
                EXPECT_FALSE(place.intersects((*other)->geometry())) << name << " and "
                                                                      << (*other)->objectName().toStdString();
        }

        for (const PlantOption& designed : design.options) {
            const auto* option = frame->findChild<QRadioButton*>(QLatin1String(designed.name));
            // Radio buttons sit at their designed top-left corner, converted from twips by a
            // TwipsRect of zero size.
            EXPECT_EQ(option->pos(), TwipsRect(designed.place.left, designed.place.top, 0, 0).topLeft()) << designed.name;
            QStyleOptionButton style;
            style.initFrom(option);
            style.text = option->text();
            // The style's contents rect is the room left for the caption beside the indicator; it
            // must be at least as wide as the text's advance and as tall as the font.
            const QRect text = option->style()->subElementRect(QStyle::SE_RadioButtonContents, &style, option);
            // An empty caption has no width to check.
            if (!option->text().isEmpty()) {
                EXPECT_GE(text.width(), option->fontMetrics().horizontalAdvance(option->text())) << designed.name;
            }
            EXPECT_GE(text.height(), option->fontMetrics().height()) << designed.name;
        }
        for (const QLabel* label : frame->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
                << label->objectName().toStdString();
    }
}

TEST_F(CopyToPid, RendersEachFrameForAReviewer)
{
    // Each frame is shown only long enough to grab it, then hidden again, so the frames never
    // overlap in a screenshot.
    for (const PlantFrame& design : PlantFrames()) {
        QGroupBox* frame = window.frameOf(design.id);
        frame->show();
        const QString file = QStringLiteral(MORVEX_SHOTS_DIR "/copy-to-pid-%1.png").arg(QLatin1String(design.name));
        EXPECT_TRUE(frame->grab().save(file)) << design.name;
        frame->hide();
    }
}

} // namespace
