// The trend window's Algorithm, Disturbance and Criterion items, chosen from its menus after
// "Copy to trend".
#include "TrendFixture.h"

#include "platform/Colours.h"
#include "trend/window/MorvTrndItemGroups.h"

#include <QLabel>

using namespace morvex;

namespace {

// Fixture whose one helper brings up a trend window in a known state; tests that first change the
// main window's items repeat Tune and CopyToTrend themselves instead.
class MorvTrndAlgorithmTest : public TrendFixture {
protected:
    // A standard PID tuning copied over; the Standard item then enables every type, basis and
    // action, as a user would choose it first.
    MorvTrnd* OpenStandard()
    {
        // The order matters: the copy is made from the tuning just run, and Standard is triggered
        // on that copy, not on the main window.
        Tune();
        MorvTrnd* trend = CopyToTrend();
        trend->Standard.action()->trigger();
        return trend;
    }
};

TEST_F(MorvTrndAlgorithmTest, TypeItemsShowTheFilterFactorOnlyWhereItActs)
{
    MorvTrnd* trend = OpenStandard();
    ASSERT_TRUE(trend);
    trend->Interactive.action()->trigger();
    EXPECT_TRUE(trend->txtA->isVisible());
    EXPECT_TRUE(trend->lblA->isVisible());
    trend->Parallel.action()->trigger();
    // CheckedOf is asked for the AlgorithmType of the marked item in TrendTypeItems, so this
    // checks that the mark moved as well as what the box shows.
    EXPECT_EQ(CheckedOf<AlgorithmType>(*trend, TrendTypeItems), AlgorithmType::Parallel);
    EXPECT_TRUE(trend->txtA->isVisible()) << "parallel leaves the box as it is";
    trend->NonInteractive.action()->trigger();
    EXPECT_EQ(CheckedOf<AlgorithmType>(*trend, TrendTypeItems), AlgorithmType::NonInteractive);
    EXPECT_FALSE(trend->txtA->isVisible());
    EXPECT_FALSE(trend->lblA->isVisible());

    // Emerson filters its ideal derivative with a too.
    main.Emerson.action()->trigger();
    // The main window's Emerson choice reaches the trend window only through a new tuning and
    // copy, so the earlier trend pointer is replaced here; Interactive then NonInteractive repeats
    // the sequence that hid the box above.
    Tune();
    trend = CopyToTrend();
    trend->Interactive.action()->trigger();
    trend->NonInteractive.action()->trigger();
    EXPECT_TRUE(trend->txtA->isVisible());
}

// Each basis group holds an OnError and an OnPV item; triggering one clears the other in its own
// group, in both directions, while the proportional and derivative groups are set separately.
TEST_F(MorvTrndAlgorithmTest, BasisItemsMoveTheirMarkWithinTheirGroup)
{
    MorvTrnd* trend = OpenStandard();
    ASSERT_TRUE(trend);
    trend->ProportionalOnError.action()->trigger();
    trend->DerivativeOnError.action()->trigger();
    EXPECT_EQ(CheckedOf<ActionBasis>(*trend, TrendProportionalItems), ActionBasis::OnError);
    EXPECT_FALSE(trend->ProportionalOnPV.isChecked());
    EXPECT_EQ(CheckedOf<ActionBasis>(*trend, TrendDerivativeItems), ActionBasis::OnError);
    trend->ProportionalOnPV.action()->trigger();
    trend->DerivativeOnPV.action()->trigger();
    EXPECT_FALSE(trend->ProportionalOnError.isChecked());
    EXPECT_FALSE(trend->DerivativeOnError.isChecked());
}

TEST_F(MorvTrndAlgorithmTest, IntegralOnlyThenPIDBringsBackTheMainWindowsCurrentTuning)
{
    MorvTrnd* trend = OpenStandard();
    ASSERT_TRUE(trend);
    trend->Ionly.action()->trigger();
    for (QLineEdit* box : {trend->txtKc, trend->txtTd}) {
        EXPECT_EQ(Text(box), "");
        EXPECT_FALSE(box->isEnabled());
        // Back and fore colour both ButtonFace leave any text in the box invisible.
        EXPECT_EQ(BackColor(box), Colour::ButtonFace);
        EXPECT_EQ(ForeColor(box), Colour::ButtonFace);
    }
    EXPECT_EQ(CheckedOf<ActionsIncluded>(*trend, TrendActionItems), ActionsIncluded::Ionly);

    trend->txtTi->setText(QStringLiteral("9"));
    // The main window's texts change after the copy, so finding them in the trend window shows PID
    // reads the main window when it is chosen; "maximum" shows a non-numeric text is copied as it
    // stands, while txtTi keeps the trend window's own "9".
    main.txtKc->setText(QStringLiteral("maximum"));
    main.txtTd->setText(QStringLiteral("0.7"));
    trend->PID.action()->trigger();
    EXPECT_EQ(CheckedOf<ActionsIncluded>(*trend, TrendActionItems), ActionsIncluded::PID);
    EXPECT_EQ(Text(trend->txtKc), "maximum");
    EXPECT_EQ(Text(trend->txtTd), "0.7");
    EXPECT_EQ(Text(trend->txtTi), "9");
    for (QLineEdit* box : {trend->txtKc, trend->txtTd}) {
        EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(BackColor(box), Colour::WindowBackground);
        EXPECT_EQ(ForeColor(box), Colour::WindowText);
    }

    // PI and P only have no handler: choosing them changes nothing.
    trend->PI.action()->trigger();
    trend->Ponly.action()->trigger();
    EXPECT_EQ(CheckedOf<ActionsIncluded>(*trend, TrendActionItems), ActionsIncluded::PID);
    EXPECT_FALSE(trend->PI.isChecked());
    EXPECT_FALSE(trend->Ponly.isChecked());
}

TEST_F(MorvTrndAlgorithmTest, DisturbanceItemsPutTheOvershootsTheyHaveInUse)
{
    // Each case names a main-window process item and a trend-window disturbance item by member
    // pointer, and says which overshoot box stays in use: one in use keeps its text and normal
    // colours, one out of use is emptied and painted ButtonFace on ButtonFace.
    struct Case {
        const char* name;
        MenuItem Morv::*process;
        MenuItem MorvTrnd::*disturbance;
        bool mvInUse, pvInUse;
    };
    const Case cases[] = {
        {"self-regulating SP change", &Morv::SelfRegulating, &MorvTrnd::ChangeSP, true, true},
        {"self-regulating load change", &Morv::SelfRegulating, &MorvTrnd::ChangeLoad, true, false},
        {"integrating SP change", &Morv::Integrating, &MorvTrnd::ChangeSP, false, true},
        {"integrating load change", &Morv::Integrating, &MorvTrnd::ChangeLoad, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (main.*c.process).action()->trigger();
        // Tuning and copying anew in each case lets the process type chosen on the main window
        // reach a fresh trend window.
        Tune();
        MorvTrnd* trend = CopyToTrend();
        ASSERT_TRUE(trend);
        // Both boxes get known texts before the item is chosen, so an emptied box can be told from
        // one never filled.
        trend->txtMVovershoot->setText(QStringLiteral("12"));
        trend->txtPVovershoot->setText(QStringLiteral("34"));
        (trend->*c.disturbance).action()->trigger();
        EXPECT_TRUE((trend->*c.disturbance).isChecked());
        // ChangeSP and ChangeLoad share a group; in the load cases ChangeSP must have lost its
        // mark.
        EXPECT_EQ(trend->ChangeSP.isChecked(), c.disturbance == &MorvTrnd::ChangeSP);
        for (auto [box, inUse, text] : {std::tuple{trend->txtMVovershoot, c.mvInUse, "12"},
                                        std::tuple{trend->txtPVovershoot, c.pvInUse, "34"}}) {
            EXPECT_EQ(Text(box), inUse ? text : "") << box->objectName().toStdString();
            EXPECT_EQ(BackColor(box), inUse ? Colour::WindowBackground : Colour::ButtonFace);
            EXPECT_EQ(ForeColor(box), inUse ? Colour::WindowText : Colour::ButtonFace);
        }
    }
}

TEST_F(MorvTrndAlgorithmTest, CriterionItemsShowTheLastPlotsValueUnderTheirCaption)
{
    struct Case {
        MenuItem MorvTrnd::*item;
        const char* caption;
        const char* beforeAnyPlot;
        double value;
        const char* shown;
    };
    // Each value is shown to two significant figures: 123.4 becomes "120", 0.0004449 becomes
    // "0.00044", 25.5 becomes "26".
    const Case cases[] = {
        {&MorvTrnd::IAE, "IAE (%)", "0", 0.87791, "0.88"},
        {&MorvTrnd::ISE, "ISE (%)", "0", 123.4, "120"},
        {&MorvTrnd::ITAE, "ITAE (%)", "0", 0.055929, "0.056"},
        {&MorvTrnd::ITSE, "ITSE (%)", "0", 0.0004449, "0.00044"},
        {&MorvTrnd::SettlingTime, "settling time (mins)", "0", 15.3, "15"},
        {&MorvTrnd::DecayRatio, "decay ratio (%)", "0", 25.5, "26"},
    };
    MorvTrnd* trend = OpenStandard();
    ASSERT_TRUE(trend);
    const bool selfRegulating = trend->SelfRegulating.isChecked();
    // Before any plot every criterion shows "0", and exactly one item of TrendCriterionItems is
    // marked after each trigger.
    for (const Case& c : cases) {
        (trend->*c.item).action()->trigger();
        EXPECT_EQ(trend->lblPenalty->text().toStdString(), c.caption);
        EXPECT_EQ(Text(trend->txtPenalty), c.beforeAnyPlot) << c.caption;
        for (MenuItem MorvTrnd::*item : TrendCriterionItems)
            EXPECT_EQ((trend->*item).isChecked(), item == c.item);
    }

    TrendCriteriaValues& criteria = trend->RunState.TrendCriteria;
    // The values are listed in the order of the cases above, so triggering each item again must
    // show its own value.
    criteria = {0.87791, 123.4, 0.055929, 0.0004449, 15.3, 25.5};
    for (const Case& c : cases) {
        (trend->*c.item).action()->trigger();
        EXPECT_EQ(Text(trend->txtPenalty), c.shown) << c.caption;
    }
    // SelfRegulating was read before any criterion was chosen, so this compares against the
    // window's own starting mark.
    EXPECT_EQ(trend->SelfRegulating.isChecked(), selfRegulating) << "other groups keep their marks";
    EXPECT_TRUE(trend->PID.isChecked());
}

} // namespace
