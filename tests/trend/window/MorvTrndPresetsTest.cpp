// The trend window's System items: each system's preset put in force on the trend window's own
// settings, chosen as a user chooses it after "Copy to trend".
#include "TrendFixture.h"

#include "mainwindow/MorvItemGroups.h"
#include "trend/window/MorvTrndItemGroups.h"

#include <QLabel>

using namespace morvex;

namespace {

using enum ControlSystemType;
using enum AlgorithmType;
using enum ActionBasis;

constexpr std::array<QLineEdit* MorvTrnd::*, 6> CoefficientBoxes{&MorvTrnd::txtA, &MorvTrnd::txtVD,
                                                                 &MorvTrnd::txtKD, &MorvTrnd::txtTfil,
                                                                 &MorvTrnd::txtTdf, &MorvTrnd::txtDiffGain};
constexpr std::array<QLabel* MorvTrnd::*, 6> CoefficientLabels{&MorvTrnd::lblA, &MorvTrnd::lblVD, &MorvTrnd::lblKD,
                                                               &MorvTrnd::lblTfil, &MorvTrnd::lblTdf,
                                                               &MorvTrnd::lblDiffGain};

struct PresetRow {
    const char* name;
    ControlSystemType system;
    AlgorithmType startType; // the trend window's marks before the item is chosen: this type, P on PV,
    ActionBasis startDerivative; // this D basis and I only
    AlgorithmType type;     // checked afterwards
    const char* typesEnabled; // ideal, series, parallel (parallel was enabled before)
    ActionBasis proportional;
    const char* proportionalEnabled; // on E, on PV
    ActionBasis derivative;
    const char* derivativeEnabled;
    ActionsIncluded actions;
    const char* actionsEnabled; // PID, PI, P only, I only
    int shownBox;               // index into CoefficientBoxes; -1 for none
    const char* shownText;      // nullptr: the text copied from the main window
    bool aEnabled;              // txtA, when shown
    bool seconds;               // Ti and Td units chosen as seconds
};

const PresetRow PresetRows[] = {
    {"Standard series", Standard, Interactive, OnError, Interactive, "111", OnPV, "11", OnError, "11",
     ActionsIncluded::Ionly, "1111", 0, nullptr, true, false},
    {"Standard ideal", Standard, NonInteractive, OnError, NonInteractive, "111", OnPV, "11", OnError, "11",
     ActionsIncluded::Ionly, "1111", -1, nullptr, false, false},
    {"ABBMOD300", ABBMOD300, NonInteractive, OnPV, Interactive, "011", OnPV, "11", OnPV, "11", ActionsIncluded::PID,
     "1110", 0, "0.06", false, false},
    {"ABB800xA", ABB800xA, Interactive, OnError, NonInteractive, "101", OnPV, "11", OnPV, "01", ActionsIncluded::PID,
     "1110", 3, nullptr, false, false},
    {"Emerson parallel", Emerson, Parallel, OnError, Parallel, "111", OnPV, "11", OnError, "11",
     ActionsIncluded::Ionly, "1111", 0, "0.1", false, false},
    {"Eurotherm", Eurotherm, Interactive, OnError, NonInteractive, "101", OnError, "10", OnPV, "01",
     ActionsIncluded::PID, "1110", -1, nullptr, false, false},
    {"Foxboro", Foxboro, Interactive, OnError, Interactive, "111", OnPV, "11", OnPV, "01", ActionsIncluded::Ionly,
     "1111", 2, nullptr, false, false},
    // The type item shows txtA; the box step hides it again.
    {"Contronic", Contronic, NonInteractive, OnPV, Interactive, "010", OnPV, "11", OnPV, "11", ActionsIncluded::PID,
     "1100", 1, "0.5", false, false},
    {"Melody", Melody, Interactive, OnError, NonInteractive, "101", OnPV, "11", OnError, "11", ActionsIncluded::PID,
     "1110", 1, nullptr, false, false},
    // Forces both bases to the error, where the main window allows the PV.
    {"HoneywellTDC2000", HoneywellTDC2000, NonInteractive, OnPV, Interactive, "011", OnError, "10", OnError, "10",
     ActionsIncluded::PID, "1110", 0, "0.1", false, false},
    {"HoneywellAM ideal", HoneywellAM, NonInteractive, OnPV, NonInteractive, "111", OnPV, "11", OnPV, "11",
     ActionsIncluded::Ionly, "1111", -1, nullptr, false, false},
    {"HoneywellAM series", HoneywellAM, Interactive, OnPV, Interactive, "111", OnPV, "11", OnPV, "11",
     ActionsIncluded::Ionly, "1111", 0, "0.1", false, false},
    {"HoneywellHPM parallel", HoneywellHPM, Parallel, OnPV, NonInteractive, "110", OnPV, "11", OnPV, "11",
     ActionsIncluded::Ionly, "1111", 0, "0.0625", false, false},
    {"HoneywellHPM series", HoneywellHPM, Interactive, OnPV, Interactive, "110", OnPV, "11", OnPV, "11",
     ActionsIncluded::Ionly, "1111", 0, "0.1", false, false},
    {"Siemens", Siemens, NonInteractive, OnPV, Interactive, "010", OnError, "10", OnError, "10", ActionsIncluded::PID,
     "1110", 5, nullptr, false, true},
    {"Valmet", Valmet, Parallel, OnError, Interactive, "010", OnError, "10", OnPV, "01", ActionsIncluded::PID, "1110",
     4, nullptr, false, true},
    {"Yokogawa", Yokogawa, Interactive, OnError, NonInteractive, "101", OnPV, "11", OnPV, "01", ActionsIncluded::PID,
     "1110", -1, nullptr, false, false},
};

template <std::size_t N>
std::string EnabledFlags(const MorvTrnd& window, const TrendItemGroup<N>& group)
{
    std::string flags;
    for (MenuItem MorvTrnd::*item : group)
        flags += (window.*item).isEnabled() ? '1' : '0';
    return flags;
}

class MorvTrndPresetsTest : public TrendFixture {
protected:
    // The main window tuned for the system as its own preset leaves it, and copied to the trend.
    MorvTrnd* CopySystem(ControlSystemType system)
    {
        (main.*SystemItems[static_cast<std::size_t>(system)]).action()->trigger();
        Tune();
        MorvTrnd* trend = CopyToTrend();
        scripted.dialogs->clear();
        return trend;
    }

    // The marks a "Restore" or the trend window's own items may leave before a preset runs.
    static void SetStartMarks(MorvTrnd& trend, const PresetRow& row)
    {
        const std::array<void (MorvTrnd::*)(), 3> types{&MorvTrnd::NonInteractive_Click, &MorvTrnd::Interactive_Click,
                                                        &MorvTrnd::Parallel_Click};
        (trend.*types[static_cast<std::size_t>(row.startType)])();
        trend.Parallel.setEnabled(true);
        trend.ProportionalOnPV_Click();
        if (row.startDerivative == OnError)
            trend.DerivativeOnError_Click();
        else
            trend.DerivativeOnPV_Click();
        trend.Ionly_Click();
    }
};

TEST_F(MorvTrndPresetsTest, EachSystemPutsItsPresetInForceOnTheTrendWindow)
{
    for (const PresetRow& row : PresetRows) {
        SCOPED_TRACE(row.name);
        MorvTrnd* trend = CopySystem(row.system);
        ASSERT_TRUE(trend);
        SetStartMarks(*trend, row);
        MenuItem& item = trend->*TrendSystemItems[static_cast<std::size_t>(row.system)];
        ASSERT_TRUE(item.isEnabled()) << "only the copied system can be chosen";
        item.action()->trigger();

        for (std::size_t i = 0; i < TrendSystemItems.size(); ++i)
            EXPECT_EQ((trend->*TrendSystemItems[i]).isChecked(), i == static_cast<std::size_t>(row.system));
        EXPECT_EQ(CheckedOf<AlgorithmType>(*trend, TrendTypeItems), row.type);
        EXPECT_EQ(EnabledFlags(*trend, TrendTypeItems), row.typesEnabled);
        EXPECT_EQ(CheckedOf<ActionBasis>(*trend, TrendProportionalItems), row.proportional);
        EXPECT_EQ(EnabledFlags(*trend, TrendProportionalItems), row.proportionalEnabled);
        EXPECT_EQ(CheckedOf<ActionBasis>(*trend, TrendDerivativeItems), row.derivative);
        EXPECT_EQ(EnabledFlags(*trend, TrendDerivativeItems), row.derivativeEnabled);
        EXPECT_EQ(CheckedOf<ActionsIncluded>(*trend, TrendActionItems), row.actions);
        EXPECT_EQ(EnabledFlags(*trend, TrendActionItems), row.actionsEnabled);
        if (row.actions == ActionsIncluded::PID) {
            EXPECT_EQ(Text(trend->txtKc), Text(main.txtKc)) << "forced to PID, Kc comes back from the main window";
            EXPECT_TRUE(trend->txtTd->isEnabled());
        }

        for (std::size_t i = 0; i < CoefficientBoxes.size(); ++i) {
            const bool shown = static_cast<int>(i) == row.shownBox;
            EXPECT_EQ((trend->*CoefficientBoxes[i])->isVisible(), shown) << i;
            EXPECT_EQ((trend->*CoefficientLabels[i])->isVisible(), shown) << i;
        }
        if (row.shownBox >= 0) {
            QLineEdit* box = trend->*CoefficientBoxes[static_cast<std::size_t>(row.shownBox)];
            const QLineEdit* copied = main.findChild<QLineEdit*>(box->objectName());
            EXPECT_EQ(Text(box), row.shownText ? row.shownText : Text(copied));
            if (row.shownBox == 0) {
                EXPECT_EQ(box->isEnabled(), row.aEnabled);
            }
        }

        // Only Siemens and Valmet choose units: gain and seconds, as their main window presets
        // leave them already; the seconds items ask even then, the checked gain item asks nothing.
        for (std::size_t i = 0; i < UnitItems.size(); ++i)
            EXPECT_EQ((trend->*TrendUnitItems[i]).isChecked(), (main.*UnitItems[i]).isChecked()) << i;
        const std::vector<std::string> secondsQuestions{
            "Do you want the integral time currently\rdisplayed to be converted to the new units?",
            "Do you want the derivative time currently\rdisplayed to be converted to the new units?"};
        EXPECT_EQ(Messages(), row.seconds ? secondsQuestions : std::vector<std::string>{});
        if (row.system == HoneywellTDC2000) {
            EXPECT_TRUE(trend->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/trend_tdc2000.png")));
        }
    }
}

TEST_F(MorvTrndPresetsTest, ContronicKeepsACheckedProportionalOnly)
{
    main.Ponly.action()->trigger();
    main.Contronic.action()->trigger();
    Tune();
    MorvTrnd* trend = CopyToTrend();
    ASSERT_TRUE(trend);
    trend->Contronic.action()->trigger();
    EXPECT_TRUE(trend->Ponly.isChecked());
    EXPECT_FALSE(trend->Ponly.isEnabled());
    EXPECT_TRUE(trend->txtVD->isVisible()) << "the box shows whatever actions are included";
}

TEST_F(MorvTrndPresetsTest, ValmetMovesOnlyTheUnitsItsActionsUse)
{
    for (const auto& [actions, questions] :
         {std::pair{&Morv::PI, std::vector<std::string>{"Do you want the integral time currently\rdisplayed to be "
                                                        "converted to the new units?"}},
          std::pair{&Morv::Ponly, std::vector<std::string>{}}}) {
        (main.*actions).action()->trigger();
        MorvTrnd* trend = CopySystem(Valmet);
        ASSERT_TRUE(trend);
        trend->Valmet.action()->trigger();
        EXPECT_EQ(Messages(), questions);
        EXPECT_TRUE(trend->Gain.isChecked());
    }
}

TEST_F(MorvTrndPresetsTest, EverySystemPlotsItsTuningThroughTheWindow)
{
    // Kc 1.5, Ti 4 min and Td 0.4 min typed in whatever units each system shows, on Kp 1, θ 1, τ 4
    // over 40 minutes: each system's own equation settles the loop at the set point.
    for (std::size_t system = 0; system < TrendSystemItems.size(); ++system) {
        SCOPED_TRACE(system);
        MorvTrnd* trend = CopySystem(static_cast<ControlSystemType>(system));
        ASSERT_TRUE(trend);
        (trend->*TrendSystemItems[system]).action()->trigger();
        trend->txtKc->setText(trend->PB.isChecked() ? QStringLiteral("66.7") : QStringLiteral("1.5"));
        trend->txtTi->setText(trend->TiSeconds.isChecked() ? QStringLiteral("240") : QStringLiteral("4"));
        trend->txtTd->setText(trend->TdSeconds.isChecked() ? QStringLiteral("24") : QStringLiteral("0.4"));
        trend->txtEndTime->setText(QStringLiteral("40"));
        // Wide enough for the kicks of the systems that act on the error.
        trend->txtMVupper->setText(QStringLiteral("2000"));
        trend->txtMVlower->setText(QStringLiteral("-2000"));
        scripted.dialogs->clear();
        trend->cmdPlot->click();

        EXPECT_TRUE(Messages().empty());
        EXPECT_NEAR(trend->RunState.TrendPV, 100, 0.5);
        EXPECT_FALSE(Text(trend->txtPenalty).empty());
        if (system == static_cast<std::size_t>(Foxboro)) {
            EXPECT_TRUE(trend->grab().save(QStringLiteral(MORVEX_SHOTS_DIR "/trend_foxboro_plot.png")));
        }
    }
}

} // namespace
