// The six search-limit boxes: a box left under the own method checks its value against its unit
// and against the other box of its pair, and stores it into the search limits in gain and minutes.
// A box entered while its pair is inverted lets its next leave pass, so that a refusal by the
// other box of the pair is not followed by a second one.
#include "mainwindow/Morv.h"

#include "display/KeyFilter.h"
#include "display/NumberText.h"
#include "mainwindow/MorvSettingsBoxes.h"

#include <QLineEdit>

using namespace morvex;

namespace {

bool PairInverted(const Morv& window, LimitColumn column)
{
    const LimitPairControls& pair = LimitPairOf(column);
    return Val((window.*pair.lower)->text().toStdString()) >= Val((window.*pair.upper)->text().toStdString());
}

} // namespace

bool& Morv::SkipCheck(LimitBox box)
{
    return LimitOrderSkipFlags[static_cast<std::size_t>(box)];
}

void Morv::LimitGotFocus(LimitBox box)
{
    if (PairInverted(*this, ColumnOf(box)))
        SkipCheck(box) = true;
}

void Morv::LimitKeyPress(LimitBox box, int& KeyAscii)
{
    if (FilterKey(KeyFilter::Real, KeyAscii))
        SkipCheck(box) = false;
}

void Morv::LimitLostFocus(LimitBox box)
{
    if (!OwnMethodChecked(*this))
        return;
    QLineEdit* left = LimitBoxOf(*this, box);
    const double value = Val(left->text().toStdString());
    const TuningSettings settings = CheckedSettings();
    if (const auto refusal = LimitZeroRefusal(box, settings.units, value)) {
        Refuse(left, *refusal);
        return;
    }
    if (SkipCheck(box)) {
        SkipCheck(box) = false;
        return;
    }
    if (PairInverted(*this, ColumnOf(box))) {
        Refuse(left, LimitOrderRefusal(box, settings.units.gain));
        return;
    }
    StoreLimit(SearchLimits, box, value, settings.units, settings.controller.algorithm == AlgorithmType::Parallel,
               GainRange(*this));
}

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
