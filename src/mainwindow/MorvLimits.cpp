// The six search-limit boxes: a box left under the own method checks its value against its unit
// and against the other box of its pair, and stores it into the search limits in gain and minutes.
// A box entered while its pair is inverted lets its next leave pass, so that a refusal by the
// other box of the pair is not followed by a second one.
#include "mainwindow/Morv.h"

#include "display/KeyFilter.h"
#include "display/NumberText.h"
#include "mainwindow/MorvSettingsBoxes.h"

#include <QLineEdit>

#include <optional>
#include <string_view>
#include <vector>

using namespace morvex;

namespace {

// TakeSearchLimitsFromBoxes walks the boxes in this order, so the first refusal met in this order
// is the only one shown.
constexpr LimitBox LimitBoxes[] = {LimitBox::Pmin, LimitBox::Pmax, LimitBox::Imin,
                                   LimitBox::Imax, LimitBox::Dmin, LimitBox::Dmax};

// A pair counts as inverted when the lower value is greater than or equal to the upper value. For
// example, 2 and 2 is inverted, while 1 and 2 is not.
bool PairInverted(const Morv& window, LimitColumn column)
{
    const LimitPairControls& pair = LimitPairOf(column);
    return Val((window.*pair.lower)->text().toStdString()) >= Val((window.*pair.upper)->text().toStdString());
}

// There is no refusal unless the pair is inverted. When it is, the message depends on which box is
// being checked and on the gain units.
std::optional<std::string_view> OrderRefusal(const Morv& window, LimitBox box, GainUnits gain)
{
    if (!PairInverted(window, ColumnOf(box)))
        return std::nullopt;
    return LimitOrderRefusal(box, gain);
}

// The box text is read again and passed to StoreLimit along with the units, whether the algorithm
// is parallel, and GainRange. StoreLimit writes the converted value into SearchLimits.
void StoreBox(Morv& window, LimitBox box, const TuningSettings& settings)
{
    StoreLimit(window.SearchLimits, box, Val(LimitBoxOf(window, box)->text().toStdString()), settings.units,
               settings.controller.algorithm == AlgorithmType::Parallel, GainRange(window));
}

} // namespace

// Returns a reference to the box's entry in LimitOrderSkipFlags, so callers can both set and clear
// it.
bool& Morv::SkipCheck(LimitBox box)
{
    return LimitOrderSkipFlags[static_cast<std::size_t>(box)];
}

// Records this box as the last one entered in its column, which TakeSearchLimitsFromBoxes uses to
// decide which box gets the order check. If the pair is already inverted on entry, the next leave
// skips the order check.
void Morv::LimitGotFocus(LimitBox box)
{
    lastLimitEntered_[static_cast<std::size_t>(ColumnOf(box))] = box;
    if (PairInverted(*this, ColumnOf(box)))
        SkipCheck(box) = true;
}

// Any accepted key clears the skip flag, so an edited box is order-checked again when left. A
// refused key leaves the flag as it was.
void Morv::LimitKeyPress(LimitBox box, int& KeyAscii)
{
    if (FilterKey(KeyFilter::Real, KeyAscii))
        SkipCheck(box) = false;
}

// The zero check is never skipped. If it refuses, the skip flag stays set for a later leave. The
// skip flag is used up once, and only a value that passes both checks is stored.
void Morv::LimitLostFocus(LimitBox box)
{
    if (!OwnMethodChecked(*this))
        return;
    QLineEdit* left = LimitBoxOf(*this, box);
    const TuningSettings settings = CheckedSettings();
    if (const auto refusal = LimitZeroRefusal(box, settings.units, Val(left->text().toStdString()))) {
        Refuse(left, *refusal);
        return;
    }
    if (SkipCheck(box)) {
        SkipCheck(box) = false;
        return;
    }
    if (const auto refusal = OrderRefusal(*this, box, settings.units.gain)) {
        Refuse(left, *refusal);
        return;
    }
    StoreBox(*this, box, settings);
}

// Only live pairs are checked, and the order check runs only for the box last entered in each
// column, so an inverted pair is refused once. Storing waits until every box has passed, so a
// refusal returns false with SearchLimits unchanged.
bool Morv::TakeSearchLimitsFromBoxes()
{
    const TuningSettings settings = CheckedSettings();
    std::vector<LimitBox> inUse;
    for (LimitBox box : LimitBoxes) {
        if (!LimitPairLive(*this, ColumnOf(box)))
            continue;
        QLineEdit* shown = LimitBoxOf(*this, box);
        auto refusal = LimitZeroRefusal(box, settings.units, Val(shown->text().toStdString()));
        if (!refusal && lastLimitEntered_[static_cast<std::size_t>(ColumnOf(box))] == box)
            refusal = OrderRefusal(*this, box, settings.units.gain);
        if (refusal) {
            Refuse(shown, *refusal);
            return false;
        }
        inUse.push_back(box);
    }
    for (LimitBox box : inUse)
        StoreBox(*this, box, settings);
    return true;
}

// Each of the six boxes forwards its focus and key events to the shared limit handlers, passing
// its own LimitBox.
void Morv::txtPmin_GotFocus()
{
    LimitGotFocus(LimitBox::Pmin);
}

void Morv::txtPmin_KeyPress(int& KeyAscii)
{
    LimitKeyPress(LimitBox::Pmin, KeyAscii);
}

void Morv::txtPmin_LostFocus()
{
    LimitLostFocus(LimitBox::Pmin);
}

void Morv::txtPmax_GotFocus()
{
    LimitGotFocus(LimitBox::Pmax);
}

void Morv::txtPmax_KeyPress(int& KeyAscii)
{
    LimitKeyPress(LimitBox::Pmax, KeyAscii);
}

void Morv::txtPmax_LostFocus()
{
    LimitLostFocus(LimitBox::Pmax);
}

void Morv::txtImin_GotFocus()
{
    LimitGotFocus(LimitBox::Imin);
}

void Morv::txtImin_KeyPress(int& KeyAscii)
{
    LimitKeyPress(LimitBox::Imin, KeyAscii);
}

void Morv::txtImin_LostFocus()
{
    LimitLostFocus(LimitBox::Imin);
}

void Morv::txtImax_GotFocus()
{
    LimitGotFocus(LimitBox::Imax);
}

void Morv::txtImax_KeyPress(int& KeyAscii)
{
    LimitKeyPress(LimitBox::Imax, KeyAscii);
}

void Morv::txtImax_LostFocus()
{
    LimitLostFocus(LimitBox::Imax);
}

void Morv::txtDmin_GotFocus()
{
    LimitGotFocus(LimitBox::Dmin);
}

void Morv::txtDmin_KeyPress(int& KeyAscii)
{
    LimitKeyPress(LimitBox::Dmin, KeyAscii);
}

void Morv::txtDmin_LostFocus()
{
    LimitLostFocus(LimitBox::Dmin);
}

void Morv::txtDmax_GotFocus()
{
    LimitGotFocus(LimitBox::Dmax);
}

void Morv::txtDmax_KeyPress(int& KeyAscii)
{
    LimitKeyPress(LimitBox::Dmax, KeyAscii);
}

void Morv::txtDmax_LostFocus()
{
    LimitLostFocus(LimitBox::Dmax);
}
