/*
 * Checks the main window's entry boxes: which characters each one admits while typing, the ranges
 * the coefficient and settling-percentage leave handlers enforce, and how overshoot and iteration
 * values are formatted and kept. Refusals are observed through the scripted dialog service,
 * including where the focus and selection are while the message is up. Some tests show the window
 * so that real focus changes drive the leave handlers.
 */
#include "SettingsFixture.h"

namespace {

class MorvEntryFieldsTest : public SettingsFixture {};

// Every box filters what is typed into it, through the window's own key handling.
TEST_F(MorvEntryFieldsTest, EveryBoxAdmitsTheCharactersOfItsKindOfNumber)
{
    // Settling time and IMC make the settling-percentage and λ boxes visible so that they can take
    // keys.
    window.SettlingTime_Click();
    window.IMC_Click(); // shows the λ box
    // Each box paired with what "1-2a.5" should leave in it: 12.5 where the point is admitted, 125
    // where it is not.
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {window.txtKp, "12.5"},      {window.txtTheta, "12.5"},   {window.txtTau, "12.5"},
        {window.txtTs, "12.5"},      {window.txtLambda, "12.5"},  {window.txtNoiseStandardDeviation, "12.5"},
        {window.txtKc, "12.5"},      {window.txtTi, "12.5"},      {window.txtTd, "12.5"},
        {window.txtA, "12.5"},       {window.txtVD, "12.5"},      {window.txtKD, "12.5"},
        {window.txtDiffGain, "12.5"}, {window.txtTdf, "12.5"},    {window.txtTfil, "125"},
        {window.txtSettlingPercentage, "125"},
    };
    for (auto [box, expected] : boxes) {
        box->setEnabled(true);
        box->clear();
        // The beep count is one more than the number of refused characters: 3 when '-' and 'a' are
        // dropped, 4 when '.' is dropped too.
        scripted.beeps = 0;
        QTest::keyClicks(box, "1-2a.5");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(Text(box), expected) << box->objectName().toStdString();
        EXPECT_EQ(scripted.beeps, expected == std::string("125") ? 4 : 3) << box->objectName().toStdString();
    }

    // Vossmere enables the limit, overshoot, iteration and tolerance boxes.
    window.Vossmere_Click();
    for (QLineEdit* box : {window.txtMVovershootMax, window.txtPVovershootMax, window.txtMaxIterations,
                           window.txtToleranceRequired, window.txtPmin, window.txtDmax}) {
        box->clear();
        QTest::keyClicks(box, "1.2x");
        // The 'x' is always dropped; the point is kept only in Pmin and Dmax, so the other boxes
        // read 12.
        const std::string expected = box == window.txtPmin || box == window.txtDmax ? "1.2" : "12";
        EXPECT_EQ(Text(box), expected) << box->objectName().toStdString();
    }
}

// One leave-handler case: the system to select, the box and its leave handler, the text to leave,
// and the refusal expected.
struct RangeRow {
    void (Morv::*system)();
    QLineEdit* Morv::*box;
    void (Morv::*leave)();
    const char* text;
    const char* message; // nullptr: passes
};

TEST_F(MorvEntryFieldsTest, CoefficientBoxesRefuseValuesOutsideTheirRange)
{
    // VD's range depends on the system: 0.5 to 20 under Contronic, only above 0 under Melody, and
    // unchecked under Standard.
    const RangeRow rows[] = {
        {&Morv::Standard_Click, &Morv::txtA, &Morv::txtA_LostFocus, "", nullptr},
        {&Morv::Standard_Click, &Morv::txtA, &Morv::txtA_LostFocus, "1.01", "Coefficient 'a' must be between 0 and 1"},
        {&Morv::Standard_Click, &Morv::txtDiffGain, &Morv::txtDiffGain_LostFocus, "",
         "Coefficient 'DiffGain' must be between 1 and 10"},
        {&Morv::Standard_Click, &Morv::txtKD, &Morv::txtKD_LostFocus, "0.09",
         "Coefficient 'KD' must be between 0.1 and 100"},
        {&Morv::Standard_Click, &Morv::txtSettlingPercentage, &Morv::txtSettlingPercentage_LostFocus, "89",
         "Settling percentage must be between 90 and 99"},
        {&Morv::Standard_Click, &Morv::txtSettlingPercentage, &Morv::txtSettlingPercentage_LostFocus, "99", nullptr},
        {&Morv::Contronic_Click, &Morv::txtVD, &Morv::txtVD_LostFocus, "0.4",
         "Coefficient 'VD' must be beytween 0.5 and 20"},
        {&Morv::Melody_Click, &Morv::txtVD, &Morv::txtVD_LostFocus, "0.4", nullptr},
        {&Morv::Melody_Click, &Morv::txtVD, &Morv::txtVD_LostFocus, "0", "Coefficient 'VD' must be greater than 0"},
        {&Morv::Standard_Click, &Morv::txtVD, &Morv::txtVD_LostFocus, "0", nullptr},
    };
    // Shown, so the focus checks during the dialog see real widget focus.
    ShowWindow();
    for (const RangeRow& row : rows) {
        (window.*row.system)();
        QLineEdit* box = window.*row.box;
        box->setVisible(true);
        box->setEnabled(true);
        box->setText(QString::fromUtf8(row.text));
        // Focus is moved away first, so the test can see whether a refusal hands it back to the
        // box.
        window.txtKp->setFocus();
        // Cleared for each row, so Messages() and shown()[0] belong to this row alone.
        scripted.dialogs->clear();
        bool focusedAndSelected = false;
        // Runs while the message is up. A refusal must already have put the focus in the box with
        // all its text selected.
        scripted.dialogs->whileShown = [&](const morvex::Message&) {
            focusedAndSelected = QApplication::focusWidget() == box && box->selectedText() == box->text();
        };
        (window.*row.leave)();
        const std::string trace = box->objectName().toStdString() + " " + row.text;
        if (!row.message) {
            EXPECT_TRUE(Messages().empty()) << trace;
            continue;
        }
        ASSERT_EQ(Messages(), std::vector<std::string>{row.message}) << trace;
        const morvex::Message& shown = scripted.dialogs->shown()[0];
        EXPECT_EQ(shown.title, "Morvex failure");
        EXPECT_EQ(shown.icon, morvex::MessageIcon::Exclamation);
        EXPECT_TRUE(focusedAndSelected) << trace;
        // A refused value is left in the box for the user to correct.
        EXPECT_EQ(Text(box), row.text);
    }
}

// Two boxes holding refused values: the focus moving from one to the other brings one refusal,
// not a refusal from each in turn without end.
TEST_F(MorvEntryFieldsTest, TwoRefusingBoxesDoNotTakeTheFocusFromEachOther)
{
    // Interactive shows the a box and settling time shows the percentage box, so both can hold
    // refused values.
    window.Interactive_Click();
    window.SettlingTime_Click();
    ShowWindow();
    window.txtA->setText(QStringLiteral("2"));
    window.txtSettlingPercentage->setText(QStringLiteral("50"));
    TabInto(window.txtA);
    TabInto(window.txtSettlingPercentage);
    // Several event passes, so any back-and-forth of focus between the two boxes would show up as
    // extra messages.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Coefficient 'a' must be between 0 and 1"});
    EXPECT_EQ(QApplication::focusWidget(), window.txtA);
}

TEST_F(MorvEntryFieldsTest, OvershootAndIterationBoxesKeepTheirValues)
{
    // Leaving the MV overshoot box formats it to two decimals; a blank box becomes 0.00 and saves
    // 0.
    window.txtMVovershootMax->setText(QStringLiteral("15"));
    window.txtMVovershootMax_LostFocus();
    EXPECT_EQ(Text(window.txtMVovershootMax), "15.00");
    window.txtMVovershootMax->clear();
    window.txtMVovershootMax_LostFocus();
    EXPECT_EQ(Text(window.txtMVovershootMax), "0.00");
    EXPECT_EQ(window.SavedSettings.SavedMVovershootMax, 0);

    // The PV overshoot box left blank stays blank, but its saved value is 100.
    window.txtPVovershootMax->clear();
    window.txtPVovershootMax_LostFocus();
    EXPECT_TRUE(window.txtPVovershootMax->text().isEmpty());
    EXPECT_EQ(window.SavedSettings.SavedPVovershootMax, 100);

    window.txtMaxIterations->setText(QStringLiteral("750"));
    window.txtMaxIterations_LostFocus();
    // Under IMC the box is not reformatted, so 30 stays as typed.
    window.IMC_Click();
    window.txtMVovershootMax->setText(QStringLiteral("30"));
    window.txtMVovershootMax_LostFocus();
    EXPECT_EQ(Text(window.txtMVovershootMax), "30");
    // Back under Vossmere the kept values return: 750 iterations, and MV overshoot 0 from the
    // blank left earlier. The 30 typed under IMC was not kept.
    window.Vossmere_Click();
    EXPECT_EQ(Text(window.txtMaxIterations), "750");
    EXPECT_EQ(Text(window.txtMVovershootMax), "0");
}

} // namespace
