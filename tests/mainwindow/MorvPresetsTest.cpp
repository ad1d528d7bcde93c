/*
 * Checks that clicking each system preset forces the menu items, coefficient boxes and units that
 * system allows, while items the preset leaves open keep the engineer's choice. The PresetRows
 * table drives the main test. Each row names a click handler, the items expected to be checked
 * and, as strings of '1' and '0', which items stay enabled. EnabledFlags rebuilds those strings
 * from the window in the same order so the two can be compared. The other tests click presets one
 * after another on the SettingsFixture window, showing how a preset treats earlier choices, typed
 * coefficients, unit questions and settings it forbids.
 */
#include "SettingsFixture.h"

#include "mainwindow/MorvItemGroups.h"

#include <QLabel>

#include <array>

namespace {

using ItemFlags = std::array<bool, 8>;

// One preset's expected outcome. Each flag string has one character per menu item, in the order
// EnabledFlags is given in the main test, so a row's "100" for the types means only NonInteractive
// stays enabled.
struct PresetRow {
    void (Morv::*click)();
    const char* name;
    const char* typesEnabled;   // ideal, series, parallel: "1" enabled
    MenuItem Morv::*type;       // checked afterwards
    MenuItem Morv::*proportional;
    const char* proportionalEnabled; // on E, on PV
    MenuItem Morv::*derivative;
    const char* derivativeEnabled;
    const char* actionsEnabled; // PID, PI, P only, I only
    QLineEdit* Morv::*shownBox; // nullptr: none shown
    const char* shownText;
    bool shownEnabled;
    MenuItem Morv::*gain;
    MenuItem Morv::*ti;
    MenuItem Morv::*td;
    const char* unitsEnabled; // Gain, PB, Ti minutes, repeats, seconds, Td minutes, repeats, seconds
};

// Each system chosen from the state at start: ideal, P and D on PV, PID, gain and minutes.
const PresetRow PresetRows[] = {
    {&Morv::Standard_Click, "Standard", "111", &Morv::NonInteractive, &Morv::ProportionalOnPV, "11",
     &Morv::DerivativeOnPV, "11", "1111", nullptr, "", false, &Morv::Gain, &Morv::TiMinutes, &Morv::TdMinutes,
     "11111111"},
    {&Morv::ABBMOD300_Click, "ABBMOD300", "010", &Morv::Interactive, &Morv::ProportionalOnPV, "11",
     &Morv::DerivativeOnPV, "11", "1110", &Morv::txtA, "0.06", false, &Morv::Gain, &Morv::TiMinutes,
     &Morv::TdMinutes, "10100100"},
    {&Morv::ABB800xA_Click, "ABB800xA", "100", &Morv::NonInteractive, &Morv::ProportionalOnPV, "11",
     &Morv::DerivativeOnPV, "01", "1110", &Morv::txtTfil, "0", true, &Morv::Gain, &Morv::TiSeconds,
     &Morv::TdSeconds, "10001001"},
    {&Morv::Emerson_Click, "Emerson", "110", &Morv::NonInteractive, &Morv::ProportionalOnPV, "11",
     &Morv::DerivativeOnPV, "11", "1111", &Morv::txtA, "0.1", false, &Morv::Gain, &Morv::TiSeconds,
     &Morv::TdSeconds, "10001001"},
    {&Morv::Eurotherm_Click, "Eurotherm", "100", &Morv::NonInteractive, &Morv::ProportionalOnError, "10",
     &Morv::DerivativeOnPV, "01", "1110", nullptr, "", false, &Morv::PB, &Morv::TiSeconds, &Morv::TdSeconds,
     "01001001"},
    {&Morv::Foxboro_Click, "Foxboro", "110", &Morv::NonInteractive, &Morv::ProportionalOnPV, "11",
     &Morv::DerivativeOnPV, "01", "1111", &Morv::txtKD, "10", true, &Morv::PB, &Morv::TiMinutes, &Morv::TdMinutes,
     "01100100"},
    {&Morv::Contronic_Click, "Contronic", "010", &Morv::Interactive, &Morv::ProportionalOnPV, "11",
     &Morv::DerivativeOnPV, "11", "1100", &Morv::txtVD, "0.5", true, &Morv::Gain, &Morv::TiMinutes,
     &Morv::TdMinutes, "10101101"},
    {&Morv::Melody_Click, "Melody", "100", &Morv::NonInteractive, &Morv::ProportionalOnPV, "11",
     &Morv::DerivativeOnPV, "11", "1110", &Morv::txtVD, "2", true, &Morv::Gain, &Morv::TiMinutes, &Morv::TdMinutes,
     "10101101"},
    {&Morv::HoneywellTDC2000_Click, "HoneywellTDC2000", "010", &Morv::Interactive, &Morv::ProportionalOnPV, "11",
     &Morv::DerivativeOnPV, "11", "1110", &Morv::txtA, "0.125", false, &Morv::Gain, &Morv::TiMinutes,
     &Morv::TdMinutes, "10100100"},
    {&Morv::HoneywellAM_Click, "HoneywellAM", "110", &Morv::NonInteractive, &Morv::ProportionalOnPV, "11",
     &Morv::DerivativeOnPV, "11", "1111", nullptr, "", false, &Morv::Gain, &Morv::TiMinutes, &Morv::TdMinutes,
     "10100100"},
    {&Morv::HoneywellHPM_Click, "HoneywellHPM", "110", &Morv::NonInteractive, &Morv::ProportionalOnPV, "11",
     &Morv::DerivativeOnPV, "11", "1111", &Morv::txtA, "0.0625", false, &Morv::Gain, &Morv::TiMinutes,
     &Morv::TdMinutes, "10100100"},
    {&Morv::Siemens_Click, "Siemens", "010", &Morv::Interactive, &Morv::ProportionalOnError, "10",
     &Morv::DerivativeOnError, "10", "1110", &Morv::txtDiffGain, "5", true, &Morv::Gain, &Morv::TiSeconds,
     &Morv::TdSeconds, "10001001"},
    {&Morv::Valmet_Click, "Valmet", "010", &Morv::Interactive, &Morv::ProportionalOnError, "10",
     &Morv::DerivativeOnPV, "01", "1110", &Morv::txtTdf, "10", true, &Morv::Gain, &Morv::TiSeconds,
     &Morv::TdSeconds, "10001001"},
    {&Morv::Yokogawa_Click, "Yokogawa", "100", &Morv::NonInteractive, &Morv::ProportionalOnPV, "11",
     &Morv::DerivativeOnPV, "01", "1110", nullptr, "", false, &Morv::PB, &Morv::TiSeconds, &Morv::TdSeconds,
     "01001001"},
};

// Builds a '1'/'0' string from each item's enabled state, one character per item in list order; an
// empty list gives an empty string. Comparing whole strings makes a failure show every item of the
// group at once.
std::string EnabledFlags(const Morv& window, std::initializer_list<MenuItem Morv::*> items)
{
    std::string flags;
    for (MenuItem Morv::*item : items)
        flags += (window.*item).isEnabled() ? '1' : '0';
    return flags;
}

class MorvPresetsTest : public SettingsFixture {};

TEST_F(MorvPresetsTest, EachSystemPutsItsPresetInForce)
{
    // The six boxes that presets may show; each is checked on every row, whether or not the row
    // names it.
    const std::array<QLineEdit* Morv::*, 6> coefficientBoxes{&Morv::txtA, &Morv::txtVD, &Morv::txtKD,
                                                             &Morv::txtTfil, &Morv::txtTdf, &Morv::txtDiffGain};
    // SCOPED_TRACE adds the row name to any failure in the loop. A fresh platform and window per
    // row means each preset is applied to the start state, not to the previous row's result.
    for (const PresetRow& row : PresetRows) {
        SCOPED_TRACE(row.name);
        morvex::ScriptedPlatform platform;
        Morv w(platform.platform());
        (w.*row.click)();
        const Morv& shown = w;

        // Types "010" means only Interactive may be chosen; row.type names the item that must end
        // up checked.
        EXPECT_EQ(EnabledFlags(shown, {&Morv::NonInteractive, &Morv::Interactive, &Morv::Parallel}), row.typesEnabled);
        EXPECT_TRUE((w.*row.type).isChecked());
        EXPECT_TRUE((w.*row.proportional).isChecked());
        EXPECT_EQ(EnabledFlags(shown, {&Morv::ProportionalOnError, &Morv::ProportionalOnPV}), row.proportionalEnabled);
        EXPECT_TRUE((w.*row.derivative).isChecked());
        EXPECT_EQ(EnabledFlags(shown, {&Morv::DerivativeOnError, &Morv::DerivativeOnPV}), row.derivativeEnabled);
        EXPECT_EQ(EnabledFlags(shown, {&Morv::PID, &Morv::PI, &Morv::Ponly, &Morv::Ionly}), row.actionsEnabled);
        // Every row's action flags begin with '1', keeping PID enabled, and PID is the start
        // action, so it stays checked.
        EXPECT_TRUE(w.PID.isChecked());

        // Exactly the row's box is visible. For a row with nullptr no box matches, so all six must
        // be hidden; the streamed object name identifies a failing box.
        for (QLineEdit* Morv::*box : coefficientBoxes)
            EXPECT_EQ(!(w.*box)->isHidden(), box == row.shownBox) << (w.*box)->objectName().toStdString();
        // Text and enabled state are checked only for the shown box: one row shows txtTfil as "0"
        // and editable, while the txtA rows show a fixed value that cannot be edited.
        if (row.shownBox) {
            EXPECT_EQ(Text(w.*row.shownBox), row.shownText);
            EXPECT_EQ((w.*row.shownBox)->isEnabled(), row.shownEnabled);
        }

        EXPECT_TRUE((w.*row.gain).isChecked());
        EXPECT_TRUE((w.*row.ti).isChecked());
        EXPECT_TRUE((w.*row.td).isChecked());
        // A units string such as "01001001" leaves only PB, TiSeconds and TdSeconds enabled, so
        // the checked items above are the only choices left.
        EXPECT_EQ(EnabledFlags(shown, {&Morv::Gain, &Morv::PB, &Morv::TiMinutes, &Morv::TiRepeats, &Morv::TiSeconds,
                                       &Morv::TdMinutes, &Morv::TdRepeats, &Morv::TdSeconds}),
                  row.unitsEnabled);
        // Whatever units the system shows, the search keeps the limits it had at start.
        EXPECT_DOUBLE_EQ(w.SearchLimits.KcMin, 0.0001);
        EXPECT_DOUBLE_EQ(w.SearchLimits.KcMax, 1000);
        EXPECT_DOUBLE_EQ(w.SearchLimits.TiMin, 0.001);
        EXPECT_DOUBLE_EQ(w.SearchLimits.TiMax, 1000);
        EXPECT_DOUBLE_EQ(w.SearchLimits.TdMax, 100);
        // Applying any preset to the start state raises no question.
        EXPECT_TRUE(platform.dialogs->shown().empty());
    }
}

TEST_F(MorvPresetsTest, SiemensForcesEverySettingItDoesNotAllow)
{
    window.Ionly_Click();
    window.Siemens_Click();
    EXPECT_TRUE(window.Interactive.isChecked());
    EXPECT_TRUE(window.ProportionalOnError.isChecked());
    EXPECT_TRUE(window.DerivativeOnError.isChecked());
    EXPECT_TRUE(window.PID.isChecked());
    EXPECT_FALSE(window.Ionly.isEnabled());
    EXPECT_FALSE(window.txtDiffGain->isHidden());
    EXPECT_FALSE(window.lblDiffGain->isHidden());
    EXPECT_TRUE(window.TiSeconds.isChecked());
    EXPECT_TRUE(window.TdSeconds.isChecked());
}

TEST_F(MorvPresetsTest, AskedOnlyForTheUnitsThatChange)
{
    // With a gain of 4 typed, a preset that switches Gain to PB asks whether to convert it; the
    // default Yes turns 4 into 100 / 4 = 25.
    window.txtKc->setText(QStringLiteral("4"));
    window.Eurotherm_Click();
    // ASSERT stops the test here, so shown()[0] below is never read from an empty list.
    ASSERT_EQ(Messages().size(), 1U);
    const morvex::Message& question = scripted.dialogs->shown()[0];
    EXPECT_EQ(question.title, "Units change");
    EXPECT_EQ(question.text, "Do you want the controller gain currently\rdisplayed to be converted to the new units?");
    EXPECT_EQ(question.icon, morvex::MessageIcon::None);
    EXPECT_EQ(question.buttons, morvex::MessageButtons::YesNo);
    EXPECT_EQ(question.defaultAnswer, morvex::MessageAnswer::Yes);
    EXPECT_EQ(Text(window.txtKc), "25");
    EXPECT_TRUE(window.PB.isChecked());

    // Both later presets also use PB, so the gain is neither asked about nor converted again, and
    // the count stays at one even though their Ti units differ.
    window.Foxboro_Click();
    window.Yokogawa_Click();
    EXPECT_EQ(Messages().size(), 1U);
    EXPECT_EQ(Text(window.txtKc), "25");
}

TEST_F(MorvPresetsTest, ForcedItemsBringTheirOwnEffects)
{
    // PI and Parallel are chosen first; the preset's types "110" disable Parallel, so
    // NonInteractive is forced.
    window.PI_Click();
    window.Parallel_Click();
    window.HoneywellHPM_Click();
    EXPECT_TRUE(window.NonInteractive.isChecked());
    EXPECT_EQ(Text(window.txtA), "0.0625");
    // The preset still writes its coefficient into txtA, but with PI chosen the box stays hidden,
    // as WithPIOnlyTheIntegralUnitsAreImposed shows for all six boxes.
    EXPECT_TRUE(window.txtA->isHidden());

    // This preset's actions "1111" allow Ionly, so it survives; Ti then stays in minutes with that
    // item disabled, instead of taking the row's seconds.
    window.Ionly_Click();
    window.Emerson_Click();
    EXPECT_TRUE(window.Ionly.isChecked());
    EXPECT_TRUE(window.TiMinutes.isChecked());
    EXPECT_FALSE(window.TiMinutes.isEnabled());

    // This preset's actions "1110" disable Ionly, so PID is forced and the whole preset applies:
    // txtVD is shown with "2" and Td is in minutes.
    window.Melody_Click();
    EXPECT_TRUE(window.PID.isChecked());
    EXPECT_EQ(Text(window.txtVD), "2");
    EXPECT_FALSE(window.txtVD->isHidden());
    EXPECT_TRUE(window.TdMinutes.isChecked());
}

TEST_F(MorvPresetsTest, CoefficientBoxesKeepOrRewriteTheirTexts)
{
    // Interactive is kept from the first preset because the second allows all three types. txtA
    // comes back visible and editable, with the first preset's "0.06" untouched.
    window.ABBMOD300_Click();
    window.Standard_Click();
    EXPECT_FALSE(window.txtA->isHidden());
    EXPECT_TRUE(window.txtA->isEnabled());
    EXPECT_EQ(Text(window.txtA), "0.06");
    EXPECT_TRUE(window.Interactive.isChecked());

    // Once NonInteractive is chosen, the same preset hides txtA together with its label lblA.
    window.NonInteractive_Click();
    window.Standard_Click();
    EXPECT_TRUE(window.txtA->isHidden());
    EXPECT_TRUE(window.lblA->isHidden());

    // A preset that shows no coefficient box still rewrites txtA's text, here to "0.1", while
    // keeping the box hidden under NonInteractive.
    window.HoneywellAM_Click();
    EXPECT_TRUE(window.txtA->isHidden());
    EXPECT_EQ(Text(window.txtA), "0.1");
    // Under Interactive the same preset shows txtA but keeps it disabled.
    window.Interactive_Click();
    window.HoneywellAM_Click();
    EXPECT_FALSE(window.txtA->isHidden());
    EXPECT_FALSE(window.txtA->isEnabled());

    // Moving between two presets that both show txtVD rewrites its text to the second one's "0.5".
    // TiSeconds becomes enabled, but Ti stays in minutes, since the minutes item is also allowed.
    window.Melody_Click();
    window.Contronic_Click();
    EXPECT_EQ(Text(window.txtVD), "0.5");
    EXPECT_TRUE(window.TiSeconds.isEnabled());
    EXPECT_FALSE(window.TiSeconds.isChecked());

    // Clicking the same preset again overwrites an edited txtKD with the preset's "10".
    window.Foxboro_Click();
    window.txtKD->setText(QStringLiteral("50"));
    window.Foxboro_Click();
    EXPECT_EQ(Text(window.txtKD), "10");

    // A derivative choice the preset forbids (flags "01") is replaced by DerivativeOnPV.
    window.DerivativeOnError_Click();
    window.Yokogawa_Click();
    EXPECT_TRUE(window.DerivativeOnPV.isChecked());
    EXPECT_FALSE(window.DerivativeOnError.isEnabled());
}

TEST_F(MorvPresetsTest, WithPIOnlyTheIntegralUnitsAreImposed)
{
    // Under PI every coefficient box stays hidden and Ti follows the preset's seconds, while Td
    // keeps its minutes.
    window.PI_Click();
    window.Siemens_Click();
    for (QLineEdit* box : {window.txtA, window.txtVD, window.txtKD, window.txtTfil, window.txtTdf, window.txtDiffGain})
        EXPECT_TRUE(box->isHidden()) << box->objectName().toStdString();
    EXPECT_TRUE(window.TiSeconds.isChecked());
    EXPECT_TRUE(window.TdMinutes.isChecked());
}

// Every settings item's handler checks its own item, so a click on any item, made after a click on
// another item of its group, shows whether the click reached that item's own handler.
TEST_F(MorvPresetsTest, ClickingAnySettingsItemRunsItsOwnHandler)
{
    // For item i, the next item of the group (wrapping to the first) is triggered first, so item i
    // starts unchecked and its own trigger must then check it. A one-item group triggers the same
    // item twice, and each item gets a fresh window.
    const auto clickEach = [](const auto& group) {
        for (std::size_t i = 0; i < group.size(); ++i) {
            morvex::ScriptedPlatform platform;
            Morv w(platform.platform());
            (w.*group[(i + 1) % group.size()]).action()->trigger();
            MenuItem& item = w.*group[i];
            item.action()->trigger();
            EXPECT_TRUE(item.isChecked()) << item.action()->text().toStdString();
        }
    };
    clickEach(morvex::ProcessItems);
    clickEach(morvex::SystemItems);
    clickEach(morvex::TypeItems);
    clickEach(morvex::ProportionalItems);
    clickEach(morvex::DerivativeItems);
    clickEach(morvex::ActionItems);
    clickEach(morvex::DisturbanceItems);
    clickEach(morvex::MethodItems);
    clickEach(morvex::IterationItems);
    clickEach(morvex::UnitItems);
    // Criterion items are listed directly here, leaving out QuarterDecay, the one item that starts
    // disabled.
    clickEach(std::array{&Morv::IAE, &Morv::ISE, &Morv::ITAE, &Morv::ITSE, &Morv::SettlingTime});
}

TEST_F(MorvPresetsTest, RendersASystemsPresetForAReviewer)
{
    // A gain of 2 is typed before the preset, so the saved image shows the value converted to PB
    // alongside the preset's items.
    window.txtKc->setText(QStringLiteral("2"));
    window.Foxboro_Click();
    window.show();
    // Waiting until the window is exposed lets grab() capture the drawn window; the PNG is written
    // under MORVEX_SHOTS_DIR for inspection.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(window.grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/foxboro.png")));
}

} // namespace
