/*
 * Tests the unit items. Switching Gain to PB, or Ti and Td to repeats or seconds, rewrites the
 * limit boxes and their captions while the stored search limits keep their start units. A shown
 * result is converted only when the answer is Yes. Each table row applies one unit item to a fresh
 * window; the other tests chain clicks on the SettingsFixture window and count the questions
 * raised.
 */
#include "SettingsFixture.h"

#include <QLabel>

namespace {

using morvex::SearchLimits;

// One unit item's expected limit texts, stored limits and captions; labels element 0 must read
// upperCaption and element 1 lowerCaption.
struct UnitRow {
    void (Morv::*click)();
    const char* name;
    QLineEdit* Morv::*lower;
    QLineEdit* Morv::*upper;
    const char* lowerText;
    const char* upperText;
    double SearchLimits::*lowerLimit;
    double SearchLimits::*upperLimit;
    double lowerValue;
    double upperValue;
    std::array<QLabel*, 2> Morv::*labels;
    const char* upperCaption;
    const char* lowerCaption;
};

class MorvUnitsTest : public SettingsFixture {};

TEST_F(MorvUnitsTest, EachUnitItemConvertsItsLimitsFromTheStartValues)
{
    // PB shows 100 / gain, so gain 1000 gives 0.1 and 0.0001 gives 1000000. Seconds show minutes
    // times 60, so Ti 0.001 to 1000 becomes 0.06 to 60000. In every row but TdRepeats the stored
    // limits equal the start values.
    const UnitRow rows[] = {
        {&Morv::PB_Click, "PB", &Morv::txtPmin, &Morv::txtPmax, "0.1", "1000000", &SearchLimits::KcMin,
         &SearchLimits::KcMax, 0.0001, 1000, &Morv::lblKc, "proportional", "band (%)"},
        {&Morv::TiRepeats_Click, "TiRepeats", &Morv::txtImin, &Morv::txtImax, "0.001", "1000", &SearchLimits::TiMin,
         &SearchLimits::TiMax, 0.001, 1000, &Morv::lblTi, "integral time", "repeats/minute"},
        {&Morv::TiSeconds_Click, "TiSeconds", &Morv::txtImin, &Morv::txtImax, "0.06", "60000", &SearchLimits::TiMin,
         &SearchLimits::TiMax, 0.001, 1000, &Morv::lblTi, "integral time", "(Ti seconds)"},
        {&Morv::TdRepeats_Click, "TdRepeats", &Morv::txtDmin, &Morv::txtDmax, "0.01", "100", &SearchLimits::TdMin,
         &SearchLimits::TdMax, 0.01, 100, &Morv::lblTd, "derivative time", "repeats/minute"},
        {&Morv::TdSeconds_Click, "TdSeconds", &Morv::txtDmin, &Morv::txtDmax, "0", "6000", &SearchLimits::TdMin,
         &SearchLimits::TdMax, 0, 100, &Morv::lblTd, "derivative time", "(Td seconds)"},
    };
    for (const UnitRow& row : rows) {
        SCOPED_TRACE(row.name);
        morvex::ScriptedPlatform platform;
        Morv w(platform.platform());
        (w.*row.click)();
        EXPECT_EQ(Text(w.*row.lower), row.lowerText);
        EXPECT_EQ(Text(w.*row.upper), row.upperText);
        EXPECT_DOUBLE_EQ(w.SearchLimits.*row.lowerLimit, row.lowerValue);
        EXPECT_DOUBLE_EQ(w.SearchLimits.*row.upperLimit, row.upperValue);
        EXPECT_EQ((w.*row.labels)[0]->text().toStdString(), row.upperCaption);
        EXPECT_EQ((w.*row.labels)[1]->text().toStdString(), row.lowerCaption);
        EXPECT_TRUE(platform.dialogs->shown().empty());
    }
}

TEST_F(MorvUnitsTest, AShownResultIsConvertedOnlyOnYes)
{
    // The queued No answers only the first question, so the 3 stays as typed while the units
    // become repeats. Later questions find no queued answer and take Yes, so seconds then shows 60
    // / 3 = 20.
    window.txtTi->setText(QStringLiteral("3"));
    scripted.dialogs->queueAnswer(morvex::MessageAnswer::No);
    window.TiRepeats_Click();
    EXPECT_EQ(Text(window.txtTi), "3");
    window.TiSeconds_Click();
    EXPECT_EQ(Text(window.txtTi), "20");
    window.txtTi->setText(QStringLiteral("0"));
    window.TiRepeats_Click();
    EXPECT_EQ(Text(window.txtTi), "200");
    // Each Ti click asks once, three questions in all; only the first one's wording is checked.
    ASSERT_EQ(Messages().size(), 3U);
    EXPECT_EQ(Messages()[0], "Do you want the integral time currently\rdisplayed to be converted to the new units?");

    // A non-numeric gain is converted as a word: maximum gain shows as minimum band. The two PB
    // clicks add only one question between them.
    window.txtKc->setText(QStringLiteral("maximum"));
    window.PB_Click();
    EXPECT_EQ(Text(window.txtKc), "minimum");
    window.PB_Click();
    EXPECT_EQ(Messages().size(), 4U);
}

TEST_F(MorvUnitsTest, ATimeItemAlreadyCheckedAsksAndPutsTheKeptLimitsBack)
{
    // TiMinutes is already checked, yet clicking it still asks. Ti 5 stays as it is, and the
    // edited Imax of 40 goes back to the kept 1000.
    window.txtTi->setText(QStringLiteral("5"));
    window.txtImax->setText(QStringLiteral("40"));
    window.TiMinutes_Click();
    EXPECT_EQ(Messages().size(), 1U);
    EXPECT_EQ(Text(window.txtTi), "5");
    EXPECT_EQ(Text(window.txtImax), "1000");
    EXPECT_DOUBLE_EQ(window.SearchLimits.TiMax, 1000);
}

// Blanked limit boxes hold no values: a unit change converts their kept values, so that the own
// method later shows and searches the limits the engineer had.
TEST_F(MorvUnitsTest, ASystemChosenUnderAPublishedMethodConvertsTheKeptLimits)
{
    // IMC blanks the limit boxes, so the preset's switch to PB and seconds has no text to convert;
    // the stored limits stay in gain and minutes.
    window.IMC_Click();
    window.Eurotherm_Click();
    EXPECT_TRUE(window.txtPmin->text().isEmpty());
    EXPECT_TRUE(window.txtImax->text().isEmpty());
    EXPECT_DOUBLE_EQ(window.SearchLimits.KcMin, 0.0001);
    EXPECT_DOUBLE_EQ(window.SearchLimits.KcMax, 1000);

    // Vossmere shows the limits again, converted from the kept values: 100 / 1000 = 0.1, 100 /
    // 0.0001 = 1000000, 0.001 × 60 = 0.06, 1000 × 60 = 60000 and 100 × 60 = 6000.
    window.Vossmere_Click();
    EXPECT_EQ(Text(window.txtPmin), "0.1");
    EXPECT_EQ(Text(window.txtPmax), "1000000");
    EXPECT_EQ(Text(window.txtImin), "0.06");
    EXPECT_EQ(Text(window.txtImax), "60000");
    EXPECT_EQ(Text(window.txtDmax), "6000");
    EXPECT_DOUBLE_EQ(window.SearchLimits.TiMin, 0.001);
    EXPECT_DOUBLE_EQ(window.SearchLimits.TdMax, 100);
}

} // namespace
