// Inputs a user can type that once ended a tuning request in a meaningless result: each now ends in
// a sound tuning or in a refusal that names its box.
#include "SettingsFixture.h"

#include "display/General.h"
#include "display/NumberText.h"
#include "model/ModelRun.h"

#include <QPushButton>

#include <array>
#include <cmath>
#include <functional>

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
        if (std::string(ts) == "2") {
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            EXPECT_TRUE(window.grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/eurotherm-diverging-start.png")));
        }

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

struct RefusalRow {
    const char* what;
    std::function<void(Morv&)> settings;
    std::array<const char*, 4> model; // Kp, θ, τ, ts as typed or pasted
    const char* message;
    QLineEdit* Morv::*focus; // the box that holds the focus while the message shows, if any
};

TEST_F(TuningFaultsTest, RequestsThatCannotBeTunedAreRefusedNamingTheBox)
{
    const auto type = [](QLineEdit* Morv::*box, const char* text) {
        return [box, text](Morv& w) { (w.*box)->setText(QString::fromUtf8(text)); };
    };
    const auto choose = [](MenuItem Morv::*item) { return [item](Morv& w) { (w.*item).action()->trigger(); }; };
    const RefusalRow rows[] = {
        {"scan longer than the run", {}, {"1", "0", "0.1", "200"},
         "Scan interval must be shorter than the\rsimulated run of 176 seconds.", &Morv::txtTs},
        {"negative lag", {}, {"1", "2", "-10", "2"}, "Deadtime and lag cannot be negative.", nullptr},
        {"negative deadtime", {}, {"1", "-2", "10", "2"}, "Deadtime and lag cannot be negative.", nullptr},
        {"run beyond 32 bits", {}, {"1", "2", "10000000", "2"}, "Lag and deadtime are too long to simulate.",
         &Morv::txtTau},
        {"integrating run beyond 32 bits", choose(&Morv::Integrating), {"1", "10000000", "", "2"},
         "Deadtime and scan interval are too long to simulate.", &Morv::txtTheta},
        {"zero VD", [&](Morv& w) { choose(&Morv::Contronic)(w); type(&Morv::txtVD, "0")(w); }, {"1", "2", "10", "2"},
         "Coefficient 'VD' must be beytween 0.5 and 20", &Morv::txtVD},
        {"zero KD", [&](Morv& w) { choose(&Morv::Foxboro)(w); type(&Morv::txtKD, "0")(w); }, {"1", "2", "10", "2"},
         "Coefficient 'KD' must be between 0.1 and 100", &Morv::txtKD},
        {"zero DiffGain", [&](Morv& w) { choose(&Morv::Siemens)(w); type(&Morv::txtDiffGain, "0")(w); },
         {"1", "2", "10", "2"}, "Coefficient 'DiffGain' must be between 1 and 10", &Morv::txtDiffGain},
        {"P only, Kp Kc below 1e-16",
         [&](Morv& w) {
             choose(&Morv::Ponly)(w);
             choose(&Morv::ProportionalOnError)(w);
             TabInto(w.txtPmin);
             w.txtPmin->clear();
             QTest::keyClicks(w.txtPmin, "0");
             TabInto(w.txtPmax);
             w.txtPmax->clear();
             QTest::keyClicks(w.txtPmax, "0.0000001");
             TabInto(w.txtKp);
             ASSERT_EQ(w.SearchLimits.KcMax, 1e-7);
             choose(&Morv::IterateManualStart)(w);
             type(&Morv::txtKc, "0.0000001")(w);
         },
         {"0.000000001", "2", "10", "2"}, "Process gain is too small to tune a\rproportional only controller.",
         &Morv::txtKp},
        {"lag beyond a double", {}, {"1", "2", "1e400", "2"}, "Lag must lie between 1E-09 and 1E+09 minutes.",
         &Morv::txtTau},
        {"denormal lag", choose(&Morv::EstimateOnly), {"1", "2", "1e-310", "2"},
         "Lag must lie between 1E-09 and 1E+09 minutes.", &Morv::txtTau},
        {"closed loop, deadtime below 1e-308", choose(&Morv::ZieglerNicholsClosed), {"1", "1e-309", "10", "2"},
         "Deadtime must be 0 or lie between\r1E-09 and 1E+09 minutes.", &Morv::txtTheta},
        {"pasted negative gain", {}, {"-1", "2", "10", "2"}, "Process gain cannot be negative.", &Morv::txtKp},
        {"lambda beyond a double", [&](Morv& w) { choose(&Morv::IMC)(w); type(&Morv::txtLambda, "1e400")(w); },
         {"1", "2", "10", "2"}, "Lambda must lie between 1E-09 and 1E+09 minutes.", &Morv::txtLambda},
        {"manual start beyond a double",
         [&](Morv& w) {
             choose(&Morv::IterateManualStart)(w);
             type(&Morv::txtKc, "1")(w);
             type(&Morv::txtTi, "10")(w);
             type(&Morv::txtTd, "1e400")(w);
         },
         {"1", "2", "10", "2"}, "Start value of Td must be 0 or lie\rbetween 1E-09 and 1E+09.", &Morv::txtTd},
    };
    for (const RefusalRow& row : rows) {
        morvex::ScriptedPlatform platform;
        Morv w(platform.platform());
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        if (row.settings)
            row.settings(w);
        const std::array<QLineEdit*, 4> boxes{w.txtKp, w.txtTheta, w.txtTau, w.txtTs};
        for (std::size_t i = 0; i < boxes.size(); ++i)
            boxes[i]->setText(QString::fromUtf8(row.model[i]));
        QWidget* focusWhileShown = nullptr;
        platform.dialogs->whileShown = [&](const morvex::Message&) { focusWhileShown = QApplication::focusWidget(); };
        platform.dialogs->clear();
        w.cmdTune->click();
        ASSERT_FALSE(platform.dialogs->shown().empty()) << row.what;
        EXPECT_EQ(platform.dialogs->shown().back().text.toStdString(), row.message) << row.what;
        if (row.focus) {
            EXPECT_EQ(focusWhileShown, w.*row.focus) << row.what;
        }
        EXPECT_FALSE(w.cmdTrend->isEnabled()) << row.what;
        EXPECT_TRUE(w.cmdTune->isEnabled()) << row.what;
    }
}

// Beyond the table's last scan-interval column the integral time continued below 0.
TEST_F(TuningFaultsTest, AnEstimateFarBeyondTheGridKeepsAPositiveIntegralTime)
{
    window.EstimateOnly_Click();
    TypeModel("1", "0", "10", "3000");
    for (int i = 0; i < 5; ++i)
        scripted.dialogs->queueAnswer(morvex::MessageAnswer::No);
    Tune();
    EXPECT_GT(morvex::Val(Text(window.txtTi)), 0) << Text(window.txtTi);
    EXPECT_GT(morvex::Val(Text(window.txtKc)), 0) << Text(window.txtKc);
}

// An extreme lag has no lambda to suggest; the request refuses the lag itself.
TEST_F(TuningFaultsTest, AnExtremeLagSuggestsNoLambda)
{
    ShowWindow();
    TypeModel("1", "2", "10", "2");
    window.IMC.action()->trigger();
    const std::string suggested = Text(window.txtLambda);
    ASSERT_FALSE(suggested.empty());
    TabInto(window.txtTau);
    window.txtTau->setText(QStringLiteral("1e400"));
    TabInto(window.txtTheta);
    EXPECT_EQ(Text(window.txtLambda), suggested);
}

} // namespace
