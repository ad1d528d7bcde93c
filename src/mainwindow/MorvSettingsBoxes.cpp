/*
 * Connects the settings enumerations to the window's boxes through tables of member pointers, each
 * indexed by its enumeration's value, so each table's order must follow its enumeration. Limit
 * pairs and kept boxes also name a field of SavedSettings. Blanking a kept box can store its value
 * there, and putting it in use writes that value back. A live limit pair always shows its saved
 * values. ShownOrKeptPair and GainRange read the boxes while a pair is live and read SavedSettings
 * while it is blank.
 */
#include "mainwindow/MorvSettingsBoxes.h"

#include "display/NumberText.h"
#include "mainwindow/BoxValues.h"
#include "mainwindow/MorvItemGroups.h"
#include "platform/Colours.h"

#include <QLabel>
#include <QLineEdit>

namespace morvex {

namespace {

// Indexed by LimitColumn.
constexpr std::array<LimitPairControls, 3> LimitPairs{{
    {&Morv::txtPmin, &Morv::txtPmax, &SavedSettings::SavedPmin, &SavedSettings::SavedPmax},
    {&Morv::txtImin, &Morv::txtImax, &SavedSettings::SavedImin, &SavedSettings::SavedImax},
    {&Morv::txtDmin, &Morv::txtDmax, &SavedSettings::SavedDmin, &SavedSettings::SavedDmax},
}};

// The box and its label are shown or hidden together by SetCoefficientBoxVisible.
struct CoefficientControls {
    QLineEdit* Morv::*box;
    QLabel* Morv::*label;
};

// Indexed by CoefficientBox.
constexpr std::array<CoefficientControls, CoefficientBoxCount> CoefficientBoxes{{
    {&Morv::txtA, &Morv::lblA},
    {&Morv::txtVD, &Morv::lblVD},
    {&Morv::txtKD, &Morv::lblKD},
    {&Morv::txtTfil, &Morv::lblTfil},
    {&Morv::txtTdf, &Morv::lblTdf},
    {&Morv::txtDiffGain, &Morv::lblDiffGain},
}};

// The reached box is only painted or cleared here, never written.
struct KeptBoxControls {
    QLineEdit* Morv::*box;
    double SavedSettings::*kept;
    QLineEdit* Morv::*reached;
};

// Indexed by KeptBox.
constexpr std::array<KeptBoxControls, 4> KeptBoxes{{
    {&Morv::txtMVovershootMax, &SavedSettings::SavedMVovershootMax, &Morv::txtMVovershoot},
    {&Morv::txtPVovershootMax, &SavedSettings::SavedPVovershootMax, &Morv::txtPVovershoot},
    {&Morv::txtMaxIterations, &SavedSettings::SavedMaxIterations, &Morv::txtIterations},
    {&Morv::txtToleranceRequired, &SavedSettings::SavedToleranceRequired, &Morv::txtToleranceActual},
}};

// Parses both boxes' text with Val; it is used only while the pair is live.
ValuePair BoxValues(const Morv& window, const LimitPairControls& pair)
{
    return {Val((window.*pair.lower)->text().toStdString()), Val((window.*pair.upper)->text().toStdString())};
}

} // namespace

bool OwnMethodChecked(const Morv& window)
{
    return window.Vossmere.isChecked();
}

const LimitPairControls& LimitPairOf(LimitColumn column)
{
    return LimitPairs[static_cast<std::size_t>(column)];
}

// ColumnOf picks the pair, and IsMinimumBox picks its lower or upper box.
QLineEdit* LimitBoxOf(Morv& window, LimitBox box)
{
    const LimitPairControls& pair = LimitPairOf(ColumnOf(box));
    return window.*(IsMinimumBox(box) ? pair.lower : pair.upper);
}

// Shows the saved values, not the boxes' earlier text. SetLimitPairBlank writes nothing to
// SavedSettings, so what appears here is whatever last stored those fields.
void SetLimitPairLive(Morv& window, LimitColumn column)
{
    const LimitPairControls& pair = LimitPairOf(column);
    const ValuePair kept = KeptPair(window, column);
    for (auto [box, value] : {std::pair{window.*pair.lower, kept.lo}, std::pair{window.*pair.upper, kept.hi}}) {
        SetText(box, GeneralText(value));
        SetBackColor(box, Colour::WindowBackground);
        box->setEnabled(true);
    }
}

void SetLimitPairBlank(Morv& window, LimitColumn column)
{
    const LimitPairControls& pair = LimitPairOf(column);
    for (QLineEdit* box : {window.*pair.lower, window.*pair.upper}) {
        box->clear();
        SetBackColor(box, Colour::ButtonFace);
        box->setEnabled(false);
    }
}

// Judged by the lower box alone, since SetLimitPairLive and SetLimitPairBlank always set both
// boxes together.
bool LimitPairLive(const Morv& window, LimitColumn column)
{
    return (window.*LimitPairOf(column).lower)->isEnabled();
}

ValuePair KeptPair(const Morv& window, LimitColumn column)
{
    const LimitPairControls& pair = LimitPairOf(column);
    return {window.SavedSettings.*pair.savedLower, window.SavedSettings.*pair.savedUpper};
}

ValuePair ShownOrKeptPair(const Morv& window, LimitColumn column)
{
    return LimitPairLive(window, column) ? BoxValues(window, LimitPairOf(column)) : KeptPair(window, column);
}

BoundPair GainRange(const Morv& window)
{
    return PairLimits(LimitColumn::Proportional, window.CheckedSettings().units,
                      ShownOrKeptPair(window, LimitColumn::Proportional), 0);
}

// The reached box is repainted but neither cleared nor enabled.
void PutKeptBoxInUse(Morv& window, KeptBox kept, ColourCode colour)
{
    const KeptBoxControls& controls = KeptBoxes[static_cast<std::size_t>(kept)];
    QLineEdit* box = window.*controls.box;
    SetText(box, GeneralText(window.SavedSettings.*controls.kept));
    SetBackColor(box, colour);
    box->setEnabled(true);
    SetBackColor(window.*controls.reached, colour);
}

// Saving only from an enabled box keeps a second blanking from overwriting the saved value with
// the empty text of a box that is already blank.
void BlankKeptBox(Morv& window, KeptBox kept, ColourCode colour, bool keepValue)
{
    const KeptBoxControls& controls = KeptBoxes[static_cast<std::size_t>(kept)];
    QLineEdit* box = window.*controls.box;
    if (keepValue && box->isEnabled())
        window.SavedSettings.*controls.kept = Val(box->text().toStdString());
    box->clear();
    SetBackColor(box, colour);
    box->setEnabled(false);
    (window.*controls.reached)->clear();
    SetBackColor(window.*controls.reached, colour);
}

QLineEdit* CoefficientBoxOf(Morv& window, CoefficientBox box)
{
    return window.*CoefficientBoxes[static_cast<std::size_t>(box)].box;
}

void SetCoefficientBoxVisible(Morv& window, CoefficientBox box, bool visible)
{
    const CoefficientControls& controls = CoefficientBoxes[static_cast<std::size_t>(box)];
    (window.*controls.box)->setVisible(visible);
    (window.*controls.label)->setVisible(visible);
}

// Does nothing unless IMC is checked. The tau, theta and A texts go unparsed to LambdaSuggestion,
// and when it gives no value the λ box keeps its text.
void RefreshLambda(Morv& window, LambdaRule rule)
{
    if (!window.IMC.isChecked())
        return;
    const std::string tau = window.txtTau->text().toStdString();
    const std::string theta = window.txtTheta->text().toStdString();
    const std::string a = window.txtA->text().toStdString();
    const std::optional<double> lambda =
        LambdaSuggestion(rule, {window.CheckedSettings().controller, tau, theta, a});
    if (lambda)
        SetText(window.txtLambda, GeneralText(*lambda));
}

// labels[0] takes the upper line and labels[1] the lower line.
void SetCaptions(const std::array<QLabel*, 2>& labels, const char* upper, const char* lower)
{
    labels[0]->setText(QString::fromUtf8(upper));
    labels[1]->setText(QString::fromUtf8(lower));
}

} // namespace morvex
