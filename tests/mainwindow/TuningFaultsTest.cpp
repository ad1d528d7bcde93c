// Inputs a user can type that once ended a tuning request in a meaningless result: each now ends in
// a sound tuning or in a refusal that names its box.
#include "SettingsFixture.h"

#include "display/General.h"
#include "model/ModelRun.h"

#include <QPushButton>

#include <cmath>

namespace {

class TuningFaultsTest : public SettingsFixture {
protected:
    void TypeModel(const char* kp, const char* theta, const char* tau, const char* ts)
    {
        window.txtKp->setText(QString::fromUtf8(kp));
        window.txtTheta->setText(QString::fromUtf8(theta));
        window.txtTau->setText(QString::fromUtf8(tau));
        window.txtTs->setText(QString::fromUtf8(ts));
    }

    void Tune()
    {
        window.cmdTune->click();
    }
};

// Eurotherm's derivative lag diverges for Td below ts/120 minutes, where the stored estimate of
// these models lies.
TEST_F(TuningFaultsTest, AStartWhereEveryTrialDivergesSearchesOutOfIt)
{
    window.Eurotherm_Click();
    for (const char* ts : {"2", "1"}) {
        TypeModel("1", "2", "10", ts);
        window.IterateAutoStart_Click();
        Tune();
        EXPECT_TRUE(Messages().empty()) << ts;
        const double penalty = window.BestTuning.BestPenalty;
        EXPECT_NE(Text(window.txtPenalty).find("E-"), std::string::npos) << Text(window.txtPenalty);

        // No worse than a search from the same Kc and Ti and a Td of 12 s, where the lag settles.
        window.IterateManualStart_Click();
        window.txtTd->setText(QStringLiteral("12"));
        Tune();
        EXPECT_LE(penalty, window.BestTuning.BestPenalty) << ts;
    }
}

TEST_F(TuningFaultsTest, ASearchWithNoTrialInRangeEndsInARefusal)
{
    window.Eurotherm_Click();
    TypeModel("1", "2", "10", "2");
    window.IterateManualStart_Click();
    window.txtKc->setText(QStringLiteral("50"));
    window.txtTi->setText(QStringLiteral("600"));
    window.txtTd->setText(QStringLiteral("0.01"));
    window.txtMaxIterations->setText(QStringLiteral("1"));
    Tune();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Every trial of the search diverged: the derivative lag is "
                                                   "unstable.\rRaise minimum Td and tune again."});
    for (QLineEdit* box : {window.txtKc, window.txtTi, window.txtTd, window.txtPenalty})
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    EXPECT_TRUE(window.cmdTune->isEnabled());
    EXPECT_FALSE(window.cmdTrend->isEnabled());
}

} // namespace
