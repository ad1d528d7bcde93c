// Random models and settings through "Tune controller", as a user could type and pick them: every
// request ends in a finite tuning or in a refusal, never in "Unexpected error", a non-finite or
// negative constant or the penalty of a search that never left a diverging region.
#include "SettingsFixture.h"

#include "display/NumberText.h"

#include <QPushButton>

#include <array>
#include <cmath>
#include <random>
#include <sstream>

namespace {

using Group = std::vector<MenuItem Morv::*>;

const std::vector<Group> kSettingGroups = {
    {&Morv::SelfRegulating, &Morv::Integrating},
    {&Morv::Standard, &Morv::ABBMOD300, &Morv::ABB800xA, &Morv::Emerson, &Morv::Eurotherm, &Morv::Foxboro,
     &Morv::Contronic, &Morv::Melody, &Morv::HoneywellTDC2000, &Morv::HoneywellAM, &Morv::HoneywellHPM,
     &Morv::Siemens, &Morv::Valmet, &Morv::Yokogawa},
    {&Morv::NonInteractive, &Morv::Interactive, &Morv::Parallel},
    {&Morv::ProportionalOnError, &Morv::ProportionalOnPV},
    {&Morv::DerivativeOnError, &Morv::DerivativeOnPV},
    {&Morv::PID, &Morv::PI, &Morv::Ponly, &Morv::Ionly},
    {&Morv::ChangeSP, &Morv::ChangeLoad},
    {&Morv::Vossmere, &Morv::IMC, &Morv::SmithMurrill, &Morv::CohenCoon, &Morv::ZieglerNicholsOpen,
     &Morv::ZieglerNicholsClosed},
    {&Morv::IAE, &Morv::ISE, &Morv::ITAE, &Morv::ITSE, &Morv::SettlingTime},
    {&Morv::EstimateOnly, &Morv::IterateAutoStart, &Morv::IterateManualStart},
    {&Morv::Gain, &Morv::PB},
    {&Morv::TiMinutes, &Morv::TiRepeats, &Morv::TiSeconds},
    {&Morv::TdMinutes, &Morv::TdRepeats, &Morv::TdSeconds},
};

// Pasted texts the key filters would not let through, and extremes.
const std::array<const char*, 6> kPasted = {"-2", "-10", "1e400", "1e-310", "1e-320", "9e15"};

// A value as a user would type or paste it: digits and a point, now and then zero or extreme.
std::string Typed(std::mt19937& random, double lowExponent, double highExponent)
{
    std::uniform_real_distribution<double> exponent(lowExponent, highExponent);
    switch (random() % 14) {
    case 0:
        return "0";
    case 1:
        return "";
    case 2:
        return kPasted[random() % kPasted.size()];
    default:
        return morvex::GeneralText(std::pow(10.0, exponent(random)));
    }
}

class TuneControllerSweep : public SettingsFixture {
protected:
    void Pick(std::mt19937& random, std::ostringstream& log)
    {
        for (const Group& group : kSettingGroups) {
            MenuItem& item = window.*group[random() % group.size()];
            if (!item.isEnabled())
                continue;
            item.action()->trigger();
            log << item.action()->objectName().toStdString() << ' ';
        }
    }

    void Type(QLineEdit* box, const std::string& text, std::ostringstream& log)
    {
        box->setText(QString::fromStdString(text));
        log << box->objectName().toStdString() << "=\"" << text << "\" ";
    }

    // The failure of a request, if any.
    std::string Fault(std::size_t messagesBefore) const
    {
        const auto& shown = scripted.dialogs->shown();
        for (std::size_t i = messagesBefore; i < shown.size(); ++i) {
            if (shown[i].text == QLatin1String("Unexpected error"))
                return "Unexpected error";
            if (shown[i].title == QLatin1String("Morvex failure"))
                return {}; // a refusal
        }
        if (!window.cmdTrend->isEnabled())
            return {}; // ended by a No or by a refusal of its own
        const morvex::TuningSettings settings = window.CheckedSettings();
        const morvex::ActionsIncluded actions = settings.controller.actions;
        std::vector<QLineEdit*> used;
        if (actions != morvex::ActionsIncluded::Ionly)
            used.push_back(window.txtKc);
        if (actions != morvex::ActionsIncluded::Ponly)
            used.push_back(window.txtTi);
        if (actions == morvex::ActionsIncluded::PID)
            used.push_back(window.txtTd);
        // A deadtime of 0 lets some published methods give infinite gain with no integral time.
        const bool gainUnbounded = Text(window.txtKc) == "maximum" || Text(window.txtKc) == "minimum";
        for (QLineEdit* box : used) {
            const std::string text = Text(box);
            if (gainUnbounded && (box == window.txtKc || text == "0"))
                continue;
            if (box == window.txtTd && window.TdRepeats.isChecked() && text == "maximum")
                continue; // no derivative action, in repeats per minute
            const double value = morvex::Val(text);
            if (text.empty() || text.find_first_not_of("0123456789.E+-") != std::string::npos
                || !std::isfinite(value) || value < 0 || (box != window.txtTd && value == 0))
                return box->objectName().toStdString() + " shows \"" + text + "\"";
        }
        if (Text(window.txtPenalty).find("E+3") != std::string::npos)
            return "penalty " + Text(window.txtPenalty);
        return {};
    }
};

TEST_F(TuneControllerSweep, EveryRequestEndsInAFiniteTuningOrARefusal)
{
    std::mt19937 random(17);
    window.txtMaxIterations->setText(QStringLiteral("4"));
    for (int i = 0; i < 400; ++i) {
        std::ostringstream log;
        Pick(random, log);
        Type(window.txtKp, Typed(random, -4, 3), log);
        Type(window.txtTheta, Typed(random, -3, 2.5), log);
        if (window.txtTau->isEnabled())
            Type(window.txtTau, Typed(random, -3, 3), log);
        Type(window.txtTs, Typed(random, -2, 3.5), log);
        if (window.txtLambda->isVisible() || !window.txtLambda->isHidden())
            Type(window.txtLambda, Typed(random, -2, 2), log);
        for (QLineEdit* box : {window.txtKc, window.txtTi, window.txtTd})
            Type(box, Typed(random, -2, 3), log);
        const std::size_t before = scripted.dialogs->shown().size();
        window.cmdTrend->setEnabled(false);
        window.cmdTune->click();
        const std::string fault = Fault(before);
        EXPECT_TRUE(fault.empty()) << "case " << i << ": " << fault << "\n  " << log.str();
    }
}

} // namespace
