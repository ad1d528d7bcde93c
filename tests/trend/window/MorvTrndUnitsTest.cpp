// The trend window's Units items, chosen from the menu: the check mark moves within its group and,
// on Yes, the one value its box shows is converted.
#include "TrendFixture.h"

#include "trend/window/MorvTrndItemGroups.h"

using namespace morvex;

namespace {

// Holds one conversion: the item checked first, the box it applies to, the text in that box, the
// item chosen, the answer to the question and the text expected afterwards.
struct UnitCase {
    const char* name;
    MenuItem MorvTrnd::*from; // checked before
    QLineEdit* MorvTrnd::*box;
    const char* text;
    MenuItem MorvTrnd::*chosen;
    MessageAnswer answer;
    const char* expected;
};

const UnitCase UnitCases[] = {
    {"PB 0 to gain", &MorvTrnd::PB, &MorvTrnd::txtKc, "0", &MorvTrnd::Gain, MessageAnswer::Yes, "10000"},
    {"PB 50 to gain", &MorvTrnd::PB, &MorvTrnd::txtKc, "50", &MorvTrnd::Gain, MessageAnswer::Yes, "2"},
    {"gain 3 to PB", &MorvTrnd::Gain, &MorvTrnd::txtKc, "3", &MorvTrnd::PB, MessageAnswer::Yes, "33.3"},
    {"a word reads as 0", &MorvTrnd::Gain, &MorvTrnd::txtKc, "maximum", &MorvTrnd::PB, MessageAnswer::Yes, "10000"},
    {"PB kept on No", &MorvTrnd::PB, &MorvTrnd::txtKc, "50", &MorvTrnd::Gain, MessageAnswer::No, "50"},
    {"Ti minutes to seconds", &MorvTrnd::TiMinutes, &MorvTrnd::txtTi, "2.5", &MorvTrnd::TiSeconds, MessageAnswer::Yes,
     "150"},
    {"Ti kept on No", &MorvTrnd::TiMinutes, &MorvTrnd::txtTi, "2.5", &MorvTrnd::TiSeconds, MessageAnswer::No, "2.5"},
    {"Ti seconds to repeats", &MorvTrnd::TiSeconds, &MorvTrnd::txtTi, "7", &MorvTrnd::TiRepeats, MessageAnswer::Yes,
     "8.57"},
    {"Ti seconds to minutes", &MorvTrnd::TiSeconds, &MorvTrnd::txtTi, "2", &MorvTrnd::TiMinutes, MessageAnswer::Yes,
     "0.0333"},
    {"Ti repeats 0 to minutes", &MorvTrnd::TiRepeats, &MorvTrnd::txtTi, "0", &MorvTrnd::TiMinutes, MessageAnswer::Yes,
     "200"},
    {"Td minutes 0 to repeats", &MorvTrnd::TdMinutes, &MorvTrnd::txtTd, "0", &MorvTrnd::TdRepeats, MessageAnswer::Yes,
     "200"},
    {"Td minutes 0 to seconds stays 0", &MorvTrnd::TdMinutes, &MorvTrnd::txtTd, "0", &MorvTrnd::TdSeconds,
     MessageAnswer::Yes, "0"},
    {"Td repeats to seconds", &MorvTrnd::TdRepeats, &MorvTrnd::txtTd, "4", &MorvTrnd::TdSeconds, MessageAnswer::Yes,
     "15"},
    {"Td seconds 0 to repeats", &MorvTrnd::TdSeconds, &MorvTrnd::txtTd, "0", &MorvTrnd::TdRepeats, MessageAnswer::Yes,
     "200"},
    {"a checked time item asks and converts nothing", &MorvTrnd::TdMinutes, &MorvTrnd::txtTd, "2.50",
     &MorvTrnd::TdMinutes, MessageAnswer::Yes, "2.50"},
};

// Names the quantity the question mentions: txtKc is controller gain, txtTi is integral time, and
// any other box is derivative time.
const char* QuantityOf(const MorvTrnd& trend, const QLineEdit* box)
{
    if (box == trend.txtKc)
        return "controller gain";
    return box == trend.txtTi ? "integral time" : "derivative time";
}

class MorvTrndUnitsTest : public TrendFixture {
protected:
    // A copied tuning, with every unit item enabled as a Siemens or Valmet preset may leave the
    // item copied over enabled beside the one it checked.
    MorvTrnd* OpenWithUnitItemsEnabled()
    {
        // Every unit item is enabled after the copy, so each case's chosen item can be triggered
        // whatever the copy left disabled.
        Tune();
        MorvTrnd* trend = CopyToTrend();
        for (MenuItem MorvTrnd::*item : TrendUnitItems)
            (trend->*item).setEnabled(true);
        return trend;
    }
};

TEST_F(MorvTrndUnitsTest, ConvertsTheShownValueOnYesAndMovesTheMark)
{
    MorvTrnd* trend = OpenWithUnitItemsEnabled();
    ASSERT_TRUE(trend);
    for (const UnitCase& c : UnitCases) {
        SCOPED_TRACE(c.name);
        ClearMarks(*trend, TrendUnitItems); // only the chosen item's own group counts
        (trend->*c.from).setChecked(true);
        (trend->*c.box)->setText(QString::fromLatin1(c.text));
        // Clears the dialogs and queues exactly one answer, so the single-question check below
        // counts only this choice.
        scripted.dialogs->clear();
        scripted.dialogs->queueAnswer(c.answer);
        (trend->*c.chosen).action()->trigger();

        // Every case asks exactly once, including the already checked time item, which then
        // converts nothing.
        ASSERT_EQ(scripted.dialogs->shown().size(), 1U);
        const Message& question = scripted.dialogs->shown()[0];
        EXPECT_EQ(question.title, "Units change");
        EXPECT_EQ(question.text.toStdString(), std::string("Do you want the ") + QuantityOf(*trend, trend->*c.box)
                                                   + " currently\rdisplayed to be converted to the new units?");
        EXPECT_EQ(question.icon, MessageIcon::None);
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_EQ(question.defaultAnswer, MessageAnswer::Yes);
        EXPECT_EQ(Text(trend->*c.box), c.expected);
        EXPECT_TRUE((trend->*c.chosen).isChecked());
        // When the chosen item was already checked, there is no previous mark that should
        // disappear.
        if (c.from != c.chosen) {
            EXPECT_FALSE((trend->*c.from).isChecked());
        }
    }
}

// An empty Ti box moves the mark to repeats with no question. Triggering the already checked Gain
// asks nothing and leaves the text, the marks and the enabled states as they were.
TEST_F(MorvTrndUnitsTest, AsksNothingAboutAnEmptyBoxOrACheckedGainItem)
{
    MorvTrnd* trend = OpenWithUnitItemsEnabled();
    ASSERT_TRUE(trend);
    trend->txtTi->clear();
    trend->TiRepeats.action()->trigger();
    EXPECT_TRUE(trend->TiRepeats.isChecked());
    EXPECT_FALSE(trend->TiMinutes.isChecked());

    trend->Gain.action()->trigger(); // checked by the copy, with "2.5" in the box
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Text(trend->txtKc), "2.5");
    EXPECT_TRUE(trend->Gain.isChecked());
    EXPECT_TRUE(trend->PB.isEnabled()) << "the items change no Enabled state";
}

} // namespace
