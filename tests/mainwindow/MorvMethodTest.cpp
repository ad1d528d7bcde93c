/*
 * Checks what each tuning-method handler does to the criterion and iteration menu items, the λ box
 * and label, and the limit, overshoot, iteration and penalty boxes. Also checks what returning to
 * the own method restores and what it leaves alone. Flags turns a group of menu items into a
 * string of '0' and '1', so a whole group's checked or enabled state compares against one table
 * entry.
 */
#include "SettingsFixture.h"

#include <QLabel>

using morvex::BackColor;
namespace Colour = morvex::Colour;

namespace {

// Reads one state per item, in list order, through a pointer to the window's member item and a
// pointer to the MenuItem getter.
std::string Flags(const Morv& window, std::initializer_list<MenuItem Morv::*> items, bool (MenuItem::*state)() const)
{
    std::string flags;
    for (MenuItem Morv::*item : items)
        flags += ((window.*item).*state)() ? '1' : '0';
    return flags;
}

// Expected states for one method. The flag strings follow the orders given in their comments, and
// limitsInUse covers the limit, overshoot, iteration, tolerance and penalty boxes.
struct MethodRow {
    void (Morv::*click)();
    const char* name;
    const char* criteriaChecked; // IAE, ISE, ITAE, ITSE, settling time, quarter decay
    const char* criteriaEnabled;
    const char* iterationsChecked; // estimate, auto start, manual start
    const char* iterationsEnabled;
    bool lambdaShown;
    bool limitsInUse;
};

class MorvMethodTest : public SettingsFixture {};

TEST_F(MorvMethodTest, EachMethodSetsTheCriteriaIterationsAndBoxesItUses)
{
    const MethodRow rows[] = {
        {&Morv::IMC_Click, "IMC", "000000", "000000", "100", "100", true, false},
        {&Morv::SmithMurrill_Click, "SmithMurrill", "001000", "111001", "100", "100", false, false},
        {&Morv::CohenCoon_Click, "CohenCoon", "000001", "000001", "100", "100", false, false},
        {&Morv::ZieglerNicholsOpen_Click, "ZieglerNicholsOpen", "000001", "000001", "100", "100", false, false},
        {&Morv::ZieglerNicholsClosed_Click, "ZieglerNicholsClosed", "000001", "000001", "100", "100", false, false},
        {&Morv::Vossmere_Click, "Vossmere", "001000", "111110", "010", "111", false, true},
    };
    const auto criteria = {&Morv::IAE, &Morv::ISE, &Morv::ITAE, &Morv::ITSE, &Morv::SettlingTime, &Morv::QuarterDecay};
    const auto iterations = {&Morv::EstimateOnly, &Morv::IterateAutoStart, &Morv::IterateManualStart};
    for (const MethodRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Penalty text is set before each click, so the test sees whether the handler clears it.
        window.txtPenalty->setText(QStringLiteral("1.5"));
        (window.*row.click)();
        EXPECT_EQ(Flags(window, criteria, &MenuItem::isChecked), row.criteriaChecked);
        EXPECT_EQ(Flags(window, criteria, &MenuItem::isEnabled), row.criteriaEnabled);
        EXPECT_EQ(Flags(window, iterations, &MenuItem::isChecked), row.iterationsChecked);
        EXPECT_EQ(Flags(window, iterations, &MenuItem::isEnabled), row.iterationsEnabled);
        EXPECT_EQ(!window.txtLambda->isHidden(), row.lambdaShown);
        EXPECT_EQ(!window.lblLambda[1]->isHidden(), row.lambdaShown);
        for (QLineEdit* box : {window.txtPmax, window.txtDmin, window.txtMVovershootMax, window.txtPVovershootMax,
                               window.txtMaxIterations, window.txtToleranceRequired}) {
            EXPECT_EQ(box->isEnabled(), row.limitsInUse) << box->objectName().toStdString();
            EXPECT_EQ(BackColor(box), row.limitsInUse ? Colour::WindowBackground : Colour::ButtonFace);
        }
        EXPECT_EQ(BackColor(window.txtPenalty), row.limitsInUse ? Colour::WindowBackground : Colour::ButtonFace);
        // Methods that do not use the limits empty the penalty box.
        EXPECT_EQ(window.txtPenalty->text().isEmpty(), !row.limitsInUse);
    }
    // After the last row (Vossmere), the boxes show 1000, 15 and 7, and λ is left blank.
    EXPECT_EQ(Text(window.txtPmax), "1000");
    EXPECT_EQ(Text(window.txtMVovershootMax), "15");
    EXPECT_EQ(Text(window.txtToleranceRequired), "7");
    EXPECT_TRUE(window.txtLambda->text().isEmpty());
}

TEST_F(MorvMethodTest, TheOwnMethodRestoresKeptValuesButNotTheSearchLimits)
{
    // Box and limit both set to 50. Vossmere restores the box text from kept values but leaves
    // SearchLimits at 50.
    window.txtPmax->setText(QStringLiteral("50"));
    window.SearchLimits.KcMax = 50;
    window.SavedSettings.SavedMaxIterations = 750;
    window.Vossmere_Click();
    EXPECT_EQ(Text(window.txtPmax), "1000");
    EXPECT_EQ(Text(window.txtMaxIterations), "750");
    EXPECT_EQ(window.SearchLimits.KcMax, 50);

    // Settling time shows its percentage box and label; Vossmere rechecks ITAE and hides the box
    // again.
    window.SettlingTime_Click();
    EXPECT_FALSE(window.txtSettlingPercentage->isHidden());
    EXPECT_FALSE(window.lblSettlingPercentage->isHidden());
    window.Vossmere_Click();
    EXPECT_TRUE(window.ITAE.isChecked());
    EXPECT_TRUE(window.txtSettlingPercentage->isHidden());
}

TEST_F(MorvMethodTest, TheOwnMethodPutsInUseOnlyTheOvershootLimitsTheProcessUses)
{
    window.Integrating_Click(); // SP change: the MV limit is blanked
    window.Vossmere_Click();
    // The unused MV limit is disabled and drawn LightGrey rather than ButtonFace.
    EXPECT_FALSE(window.txtMVovershootMax->isEnabled());
    EXPECT_EQ(BackColor(window.txtMVovershootMax), Colour::LightGrey);
    EXPECT_TRUE(window.txtPVovershootMax->isEnabled());

    // Self-regulating with a load change puts both overshoot limits in use.
    window.SelfRegulating_Click();
    window.ChangeLoad_Click();
    window.Vossmere_Click();
    EXPECT_TRUE(window.txtMVovershootMax->isEnabled());
    EXPECT_TRUE(window.txtPVovershootMax->isEnabled());
}

TEST_F(MorvMethodTest, CriterionItemsMoveTheMarkAndShowTheSettlingPercentageOnlyForSettlingTime)
{
    window.SmithMurrill_Click();
    // Criterion items act as a group: checking QuarterDecay clears ITAE, and the settling box
    // stays hidden.
    window.QuarterDecay_Click();
    EXPECT_TRUE(window.QuarterDecay.isChecked());
    EXPECT_FALSE(window.ITAE.isChecked());
    EXPECT_TRUE(window.txtSettlingPercentage->isHidden());

    window.IMC_Click();
    // With tau 10 and theta 2, clicking IMC again renews λ: 9.42 with proportional on error, then
    // 8.5 after PI.
    window.txtTau->setText(QStringLiteral("10"));
    window.txtTheta->setText(QStringLiteral("2"));
    window.ProportionalOnError_Click();
    window.IMC_Click();
    EXPECT_EQ(Text(window.txtLambda), "9.42");
    window.PI_Click();
    window.IMC_Click();
    EXPECT_EQ(Text(window.txtLambda), "8.5");

    // Iteration items behave as a group as well.
    window.IterateManualStart_Click();
    EXPECT_TRUE(window.IterateManualStart.isChecked());
    EXPECT_FALSE(window.EstimateOnly.isChecked());
}

} // namespace
