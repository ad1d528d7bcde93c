#pragma once
// What the settings items do to the main window's boxes: limit pairs made live or blank and
// read back, result boxes shown or painted out, coefficient boxes shown or hidden, the λ box
// refreshed.
#include "display/DisplayUnits.h"
#include "mainwindow/Morv.h"
#include "model/LambdaSuggestion.h"
#include "model/SearchLimitRules.h"
#include "model/Settings.h"
#include "model/SystemPreset.h"
#include "platform/Colours.h"

class QLabel;
class QLineEdit;

namespace morvex {

bool OwnMethodChecked(const Morv& window);

struct LimitPairControls {
    QLineEdit* Morv::*lower;
    QLineEdit* Morv::*upper;
    double SavedSettings::*savedLower;
    double SavedSettings::*savedUpper;
};
const LimitPairControls& LimitPairOf(LimitColumn column);
QLineEdit* LimitBoxOf(Morv& window, LimitBox box);

// Live: the kept values in the window colour, enabled. Blank: empty, button face, disabled.
void SetLimitPairLive(Morv& window, LimitColumn column);
void SetLimitPairBlank(Morv& window, LimitColumn column);
bool LimitPairLive(const Morv& window, LimitColumn column);

ValuePair KeptPair(const Morv& window, LimitColumn column);
// The values a pair shows, or its kept values while it is blank.
ValuePair ShownOrKeptPair(const Morv& window, LimitColumn column);

// The gain range of the P limits, for the relations of the parallel form.
BoundPair GainRange(const Morv& window);

// A box whose value is kept while it is blanked, with the box beside it that shows what the search
// reached for it.
enum class KeptBox { MVovershootMax, PVovershootMax, MaxIterations, ToleranceRequired };

// The kept value back in the box, which is enabled; both boxes painted `colour`.
void PutKeptBoxInUse(Morv& window, KeptBox kept, ColourCode colour);
// Both boxes emptied and painted `colour`, the entry box disabled. `keepValue` first keeps the
// value of a box that is in use (a blanked box has no value to keep).
void BlankKeptBox(Morv& window, KeptBox kept, ColourCode colour, bool keepValue);

QLineEdit* CoefficientBoxOf(Morv& window, CoefficientBox box);
void SetCoefficientBoxVisible(Morv& window, CoefficientBox box, bool visible);

// Writes the suggested λ while the IMC method is checked and a suggestion can be made.
void RefreshLambda(Morv& window, LambdaRule rule);

// A label pair's two lines.
void SetCaptions(const std::array<QLabel*, 2>& labels, const char* upper, const char* lower);

} // namespace morvex
